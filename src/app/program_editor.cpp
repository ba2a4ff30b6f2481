/*
 * Answers the text clip editor's requests from the store, the guarded clipboard, the log-on and
 * the windows. A cell's grid decides the route: column cells go to the floating column, slots and
 * sheet cells to the main window.
 */
#include "app/program_editor.h"

#include "capture_paste/clip_capture.h"
#include "core/clipboard/clipboard_guard.h"
#include "capture_paste/log_on_request.h"
#include "core/look/dialog_steps.h"
#include "core/ports/floating_column_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"

namespace ovanta::app {

core::ClipFileSet ProgramEditor::clipFiles(core::CellRef cell) {
    const core::ClipFolders folders = core::clipFoldersFor(core::storeRootsFor(p_.app));
    // Sheet cells leave the switch for the return below it, which uses the sheet now shown; a
    // CellRef carries no sheet number of its own.
    switch (cell.grid) {
        case core::CellGrid::ClipboardSlots:
            return core::clipFilesFor(folders, core::kSourceSlots, cell.index);
        case core::CellGrid::FloatingColumn:
            return core::cellFiles(p_.column.FloatingColumnFolder(), cell.index);
        case core::CellGrid::Sheet:
            break;
    }
    return core::clipFilesFor(folders, p_.app.Views.CurrentView.Sheet, cell.index);
}

bool ProgramEditor::putTextOnClipboard(const QString& text) {
    return p_.guard.setContents({{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}}) ==
           platform::ClipboardError::None;
}

std::optional<QString> ProgramEditor::clipboardText() {
    const platform::ClipboardResult<QByteArray> data = p_.guard.data(platform::clipboard_format::UnicodeText);
    // A failed read gives nothing, which the editor can tell apart from a successful read of empty
    // text.
    if (!data.ok()) return std::nullopt;
    return platform::fromUnicodeTextFormat(data.value);
}

bool ProgramEditor::ensureClipKey() {
    return capture_paste::EnsureClipKey(p_.app, p_.files, p_.sound, p_.protection, capture_paste::LogOnRoad::Editor);
}

bool ProgramEditor::storeNewSlotClip(const QString& text, const QString& source) {
    if (!p_.capture) return false;
    // Only Stored counts as success; every other end of the capture, like a capture not yet made,
    // gives false.
    return p_.capture->StoreEditedText(text, source) == capture_paste::CaptureEnd::Stored;
}

void ProgramEditor::refresh(core::CellGrid grid) {
    if (grid == core::CellGrid::FloatingColumn) {
        p_.column.ReloadList();
        return;
    }
    // Slots and sheet cells share this path: loading the sheet refreshes the window for both.
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->LoadSheet();
}

void ProgramEditor::selectCell(core::CellRef cell) {
    // The main window shows no column cells, so there is nothing to select there.
    if (cell.grid == core::CellGrid::FloatingColumn) return;
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->selectCell(cell);
}

core::MonitorInfo ProgramEditor::MainWindowMonitor() {
    return core::dialogOpenerMonitor(p_.look, p_.mainWindow.Geometry());
}

void ProgramEditor::SetClipboardTimer(bool on) {
    p_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on);
}

}  // namespace ovanta::app
