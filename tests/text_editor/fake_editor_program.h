#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

#include "core/look/colour_choosers.h"
#include "core/store/clip_store_paths.h"
#include "text_editor/editor_windows.h"

namespace ovanta::testing {

// The program behind the editor: the clips of one sheet folder, a clipboard of its own that can
// be locked, and counts of what the editor asked of the main window.
class FakeEditorProgram : public text_editor::EditorProgram {
public:
    FakeEditorProgram(core::ColorChoosers& colours, core::MonitorInfo monitor, QString sheetFolder)
        : colours_(colours), monitor_(monitor), sheetFolder_(std::move(sheetFolder)) {}

    int refreshes = 0;
    int settingsSaved = 0;
    // The editor's text on the clipboard; none while it holds no text.
    std::optional<QString> clipboard;
    // The clipboard's guard gives up.
    bool clipboardLocked = false;
    // Each switch of the clipboard watcher, on or off.
    QList<bool> clipboardTimer;

    core::ClipFileSet clipFiles(core::CellRef cell) override {
        return core::cellFiles(sheetFolder_, cell.index);
    }
    core::ClipboardSlots* clipSlots() override { return nullptr; }
    bool ensureClipKey() override { return true; }
    bool storeNewSlotClip(const QString&, const QString&) override { return false; }
    void refresh(core::CellGrid) override { ++refreshes; }
    void selectCell(core::CellRef) override {}
    void SaveSettings() override { ++settingsSaved; }
    core::MonitorInfo MainWindowMonitor() override { return monitor_; }
    core::ColorChoosers& colourChoosers() override { return colours_; }
    bool putTextOnClipboard(const QString& text) override {
        if (clipboardLocked) return false;
        clipboard = text;
        return true;
    }
    std::optional<QString> clipboardText() override { return clipboard; }
    void SetClipboardTimer(bool on) override { clipboardTimer.append(on); }

private:
    core::ColorChoosers& colours_;
    core::MonitorInfo monitor_;
    QString sheetFolder_;
};

}  // namespace ovanta::testing
