#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "capture_paste/clip_activation.h"
#include "capture_paste/key_clips.h"
#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/paste_engine.h"
#include "capture_paste/paste_variants.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/clip_data_file.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_protection_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_text_editor_port.h"
#include "support/described_keys.h"

namespace ovanta::testing {

// Password dialogs that log the user on with the given password when they answer yes.
class LoggingOnProtectionPort : public RecordingProtectionPort {
public:
    explicit LoggingOnProtectionPort(core::AppState& state) : state_(state) {}
    QString password = QStringLiteral("secret word");

    bool ShowGetPassword() override { return logOn(RecordingProtectionPort::ShowGetPassword()); }
    bool ShowMainPasswordForm() override { return logOn(RecordingProtectionPort::ShowMainPasswordForm()); }

private:
    bool logOn(bool yes) {
        if (yes) state_.Keys.MakeClipKey(password);
        return yes;
    }
    core::AppState& state_;
};

// The slot clips the editor saved, by data file.
class OwnSlotClipsDouble : public capture_paste::OwnSlotClips {
public:
    QStringList savedByEditor;
    bool SavedByEditor(const QString& clipFile) const override { return savedByEditor.contains(clipFile); }
};

// The paste engine and the roads into it over doubles of every service: one target window
// in front, a clip store under /data/Clip_Data/.
class PasteFixture : public ::testing::Test {
protected:
    static constexpr platform::WindowId target = 42;
    static constexpr platform::WindowId otherWindow = 7;

    PasteFixture() {
        fake.windows.addWindow(target, {.title = "Editor"});
        fake.windows.addWindow(otherWindow, {.title = "Terminal"});
        fake.windows.setForeground(target);
        state.ProgramFolder = QStringLiteral("/prog/");
        state.UserProfileFolder = QStringLiteral("/home/al");
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        state.TempFolder = QStringLiteral("/run/ovanta/");
        state.TargetWindow = target;
        state.Settings.Record.PasteDelayMs = 100;  // as loaded: the target's delay starts from it
        state.Settings.PasteDelay = 100;
        fake.files.addFolder(folders.clipsFolder);
        fake.files.addFolder(folders.historyFolder);
        fake.files.addFolder(folders.sheetFolder(0));
        fake.files.addFolder(state.TempFolder);
    }

    // Writes a clip's two files; the description is a Unicode one unless ansi.
    core::ClipFileSet addClip(const core::ClipFileSet& files, const QByteArray& data, bool ansi = false,
                              const QString& name = QString(), const QString& source = QString()) {
        fake.files.addFile(files.data, data);
        fake.files.addFile(files.description, "preview");
        core::ClipFiles clipFiles(fake.files);
        if (!ansi) clipFiles.WriteClipNote(files.description, source, name, 0, core::TrailerWrite::Append);
        return files;
    }
    core::ClipFileSet slot(int n) const { return core::slotFiles(folders.clipsFolder, n); }
    core::ClipFileSet cell(int n) const { return core::cellFiles(folders.sheetFolder(0), n); }
    core::ClipFileSet addTextClip(const core::ClipFileSet& files, const QString& text) {
        return addClip(files, core::textClipData(core::unicodeTextContent(text)));
    }
    core::ClipFileSet addFormatClip(const core::ClipFileSet& files,
                                    const QList<core::ClipFormatBlock>& blocks) {
        return addClip(files, core::formatListClipData(blocks));
    }

    bool paste(const core::ClipFileSet& files) { return engine.PasteClip(files.data, files.description); }
    std::string keys() const { return describeKeys(fake.keyInjector.sent()); }

    // The formats on the clipboard, in order, registered ones by their names.
    QStringList clipboardFormats() {
        QStringList names;
        for (const platform::ClipboardBlock& block : fake.clipboard.contents()) {
            const QString name = fake.clipboard.formatName(block.format);
            names << (name.isEmpty() ? QString::number(block.format) : name);
        }
        return names;
    }
    QByteArray clipboardData(const QString& name) {
        for (const platform::ClipboardBlock& block : fake.clipboard.contents()) {
            const QString blockName = fake.clipboard.formatName(block.format);
            if ((blockName.isEmpty() ? QString::number(block.format) : blockName) == name) return block.data;
        }
        return {};
    }
    QString clipboardText() { return platform::fromUnicodeTextFormat(clipboardData(QStringLiteral("13"))); }

    FakePlatform fake;
    testing::NoKeyboardHook hook;
    core::AppState state;
    core::ClipFolders folders =
        core::ClipFolders::under(QStringLiteral("/data/"), QStringLiteral("/data/Clip_Data/"));
    RecordingScriptPort script;
    RecordingTextEditorPort editor;
    LoggingOnProtectionPort protection{state};
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    capture_paste::KeystrokeSender sender{fake.keyInjector, fake.globalKeys, fake.clock, hook};
    capture_paste::KeyClipSender keyClips{sender,     fake.windows, fake.clock,
                                          fake.sound, script,       QStringLiteral("/prog/pop.wav")};
    capture_paste::PasteEngine engine{
        state,
        capture_paste::PasteServices{fake.files, guard, marker, fake.windows, fake.clock, fake.sound, sender,
                                     keyClips, protection, fake.messageBox},
        folders};
    capture_paste::LinkLauncher links{fake.shell, QStringLiteral("/home/al"), [](const QString& name) {
                                          return name == u"TOOLS" ? QStringLiteral("/opt/tools") : QString();
                                      }};
    OwnSlotClipsDouble ownSlotClips;
    RecordingMainWindowPort column;  // the floating column that a collection's clip opens
    capture_paste::ClipActivation activation{state,    fake.files, fake.messageBox, fake.sound,
                                             script,   protection, keyClips,        links,
                                             engine,   folders,    ownSlotClips,    column};
    capture_paste::PasteVariants variants{
        state,
        capture_paste::VariantServices{fake.files, guard, marker, fake.windows, fake.clock, fake.sound,
                                       sender, script, editor},
        activation};
};

// A small picture in a given size, each pixel coloured by its place.
inline QImage testPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 90));
    return image;
}

}  // namespace ovanta::testing
