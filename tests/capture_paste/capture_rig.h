/*
 * Joins the real capture and watcher to in-memory doubles: a test puts blocks on the fake
 * clipboard, runs a tick and reads back the bytes stored for a slot or history cell. Members are
 * constructed in the order they are declared, and later ones take references to earlier ones, so
 * that order matters. The constructor then fills in the folders and windows, registers the clip
 * formats and calls build(). Tests that change the services or the block cap afterwards call
 * build() again before the next copy.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "capture_paste/clip_capture.h"
#include "capture_paste/clipboard_watcher.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/instance_command.h"
#include "core/formats/settings_record.h"
#include "core/store/app_state.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "core/store/numbered_names.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_text_editor_port.h"
#include "doubles/recording_year_planner_port.h"

namespace ovanta::testing {

// The watcher and the capture over the platform doubles, with a data folder in memory and
// another program's window in front.
struct CaptureRig {
    static constexpr platform::WindowId kEditor = 100;
    static constexpr platform::WindowId kOwnWindow = 7;

    FakePlatform fake;
    core::AppState state = [] {
        core::AppState s;
        s.ProgramFolder = "/opt/ovanta/";
        s.DataFolder = "/data/";
        s.ClipDataFolder = "/data/Clip_Data/";
        s.UserProfileFolder = "/home/u";
        return s;
    }();
    core::FileLayer files{fake.platform(), state};
    core::ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
    core::OwnClipboardMarker marker{guard};
    core::ClipFolders folders = core::ClipFolders::under("/data", "/data/Clip_Data");
    core::ClipboardSlots clipSlots{fake.files, folders.clipsFolder};
    core::ClipRings rings{fake.files, folders};
    RecordingMainWindowPort mainWindow;
    RecordingYearPlannerPort planner;
    RecordingScriptPort script;
    RecordingTextEditorPort textTools;
    core::SettingsState settings = [] {
        core::SettingsState s;
        s.Record = core::defaultSettingsRecord();
        // The delay is held outside the record as well, so it is seeded from the same defaults to
        // keep the two equal at the start.
        s.PasteDelay = s.Record.PasteDelayMs;
        return s;
    }();
    core::ViewState views = [] {
        core::ViewState v;
        // With -1 a new clip takes slot 0 and the others shift down; with 0 it goes after the last
        // one, up to slot 24.
        v.CurrentView.LatestFirst = -1;
        return v;
    }();
    core::AutoClipNames autoNames;
    core::CommandInbox inbox;
    std::unique_ptr<capture_paste::ClipCapture> capture;
    std::unique_ptr<capture_paste::ClipboardWatcher> watcher;
    capture_paste::WatcherServices watcherServices;
    capture_paste::CaptureServices captureServices;
    // Largest block in bytes that a capture keeps. Tests lower it to 500, so 300 Cyrillic letters
    // (602 bytes with the terminator) are refused.
    qsizetype maxBlockBytes = capture_paste::kMaxFormatBlockBytes;

    CaptureRig() {
        fake.files.addFolder("/data/Clip_Data/Clips");
        fake.files.addFolder("/data/Clip_Data/Group99");
        fake.windows.addWindow(kEditor, {"Report.txt - Text Editor", 4242, "editor"});
        fake.windows.addWindow(kOwnWindow, {"Ovanta", 1, "ovanta", true});
        // The title of this window is what captured descriptions give as their source.
        fake.windows.setForeground(kEditor);
        marker.RegisterClipFormats();
        build();
    }

    // Builds (again) the capture and the watcher, taking the services set meanwhile.
    void build() {
        // The capture is made first because the watcher is given a reference to it. One
        // main-window double fills several ports of both, so their calls share one log.
        capture = std::make_unique<capture_paste::ClipCapture>(capture_paste::CaptureContext{
            fake.platform(), state, files, guard, marker, clipSlots, rings, mainWindow, mainWindow,
            mainWindow, mainWindow, settings, views, autoNames, &planner, &script, &textTools,
            captureServices, maxBlockBytes});
        watcher = std::make_unique<capture_paste::ClipboardWatcher>(
            capture_paste::WatcherContext{fake.platform(), state, files, inbox, mainWindow, mainWindow, guard,
                                          marker, clipSlots, settings, views, &script, nullptr,
                                          watcherServices},
            *capture);
    }

    capture_paste::TickEnd tick() { return watcher->tick(); }

    quint32 htmlFormat() const { return marker.htmlFormat(); }

    // Another program copies a text: Unicode and ANSI text, as the desktop offers it.
    void copyText(const QString& text, QList<platform::ClipboardBlock> more = {}) {
        // The extra formats go in front of the two texts, so the first one is block 0 of the
        // clipboard contents.
        QList<platform::ClipboardBlock> blocks = more;
        blocks.append({platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)});
        blocks.append({platform::clipboard_format::Text, core::ansiTextFormat(text)});
        fake.clipboard.otherProgramSets(blocks);
    }

    // A missing file and an empty one both give empty bytes here; hasSlot() tells them apart.
    QByteArray slotFile(int slot, core::ClipPart part) const {
        return fake.files.contents(core::slotFiles(folders.clipsFolder, slot).path(part))
            .value_or(QByteArray());
    }
    QByteArray data(int slot) const { return slotFile(slot, core::ClipPart::Data); }
    QByteArray description(int slot) const { return slotFile(slot, core::ClipPart::Description); }
    bool hasSlot(int slot) const {
        return fake.files.contents(core::slotFiles(folders.clipsFolder, slot).data).has_value();
    }
    QByteArray history(int cell) const {
        return fake.files.contents(core::cellFiles(folders.historyFolder, cell).data).value_or(QByteArray());
    }
};

}  // namespace ovanta::testing
