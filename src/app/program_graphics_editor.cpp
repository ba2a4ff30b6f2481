/*
 * Connects the graphics editor to the rest of the program: finding a clip's files, updating the
 * sheet and clipboard slots after a save, showing pop-up menus, and choosing files for saving or
 * import. Cell files and the slot row come through the text editor's object, so both editors work
 * on the same ones. The canvas saver and spelling check are made on first use and kept. Saving as
 * a file takes a choice first, which is then either saved or given up; the numbered names run
 * through both and through import.
 */
#include "app/program_graphics_editor.h"

#include <algorithm>

#include "app/program_editor.h"
#include "capture_paste/clip_capture.h"
#include "capture_paste/picture_auto_save.h"
#include "core/formats/twips.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/clip_saver.h"
#include "core/store/clipboard_slots.h"
#include "core/store/numbered_names.h"
#include "graphics_editor/picture_import.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column.h"
#include "main_window/spelling.h"
#include "menus_options/popup_menu.h"
#include "platform/file_dialogs.h"

namespace ovanta::app {

core::ClipFileSet ProgramGraphicsEditorHost::clipFiles(core::CellRef cell) {
    return p_.editor.clipFiles(cell);
}

// A cell of the floating column opens the editor on the column's monitor. If the column has no
// window, the main window's monitor is used, as for the other grids.
core::MonitorInfo ProgramGraphicsEditorHost::editorMonitor(core::CellGrid grid) {
    if (grid == core::CellGrid::FloatingColumn) {
        if (const QWidget* column = p_.column.window())
            return core::dialogOpenerMonitor(p_.look, column->frameGeometry());
    }
    return core::dialogOpenerMonitor(p_.look, p_.mainWindow.Geometry());
}

void ProgramGraphicsEditorHost::LoadSheet() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->LoadSheet();
}

void ProgramGraphicsEditorHost::enableMainWindowMenus() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    for (int i = 0; i < core::kMenuBarLabelCount; ++i) window->SetMenuBarLabelEnabled(i, true);
    window->SetMinimiseBoxEnabled(true);
}

void ProgramGraphicsEditorHost::selectCell(core::CellRef cell) {
    // Cells of the floating column are not in the main window, so there is nothing to select
    // there.
    if (cell.grid == core::CellGrid::FloatingColumn) return;
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->selectCell(cell);
}

void ProgramGraphicsEditorHost::resizingNoticeClosed() {
    p_.tray.Add();
}

void ProgramGraphicsEditorHost::autoSaveGraphicEdit(const core::ClipFileSet& files, const QString& name) {
    // The saver is missing until the store is made, and the user's setting may rule out saving
    // graphic edits; either way nothing is written.
    if (!p_.autoSaver || !capture_paste::savesGraphicEdits(p_.app.Settings.Record.AutoSavePictures)) return;
    QString baseName = QStringLiteral("Graphic Edit");
    p_.autoSaver->AutoSaveGraphic({files.data, files.description, name}, baseName);
}

core::ClipboardSlots* ProgramGraphicsEditorHost::clipSlots() {
    return p_.editor.clipSlots();
}

void ProgramGraphicsEditorHost::newSlotClipPlaced(int slot, const QString& name, core::ColorRef colour) {
    core::ClipboardSlots* slotRow = clipSlots();
    if (!slotRow) return;
    // The slot indexes the row directly, so it must lie between 0 and kSlotCount - 1.
    core::SlotCell& placed = slotRow->row().cells[std::size_t(slot)];
    // The row keeps the caption already fitted to the cell, so it holds the same text the window
    // shows.
    placed.caption = p_.mainWindow.FitCellCaption(name);
    placed.backColor = colour;
    // Every slot is painted again from the row, not just the placed one, so the window agrees with
    // the row even if other slots changed as well.
    for (int n = 0; n < core::kSlotCount; ++n) {
        const core::SlotCell& cell = slotRow->row().cells[std::size_t(n)];
        p_.mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, n}, cell.caption);
        p_.mainWindow.SetCellBackColor({core::CellGrid::ClipboardSlots, n}, cell.backColor);
    }
    // Comes last, when the row already holds the new clip's caption and colour.
    if (p_.capture) p_.capture->RemindWhenSlotsFull();
}

// Unlike a newly placed clip, a saved one repaints its own slot alone and brings no reminder about
// full slots.
void ProgramGraphicsEditorHost::slotClipSaved(int slot, const QString& name, core::ColorRef colour) {
    core::ClipboardSlots* slotRow = clipSlots();
    if (!slotRow) return;
    core::SlotCell& saved = slotRow->row().cells[std::size_t(slot)];
    saved.caption = p_.mainWindow.FitCellCaption(name);
    saved.backColor = colour;
    p_.mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, slot}, saved.caption);
    p_.mainWindow.SetCellBackColor({core::CellGrid::ClipboardSlots, slot}, saved.backColor);
}

ProgramGraphicsEditorHost::ProgramGraphicsEditorHost(Parts parts) : p_(parts) {}

// Defined here, where ClipSaver and SpellCheck are complete types; the header only declares them,
// and unique_ptr cannot delete an incomplete type.
ProgramGraphicsEditorHost::~ProgramGraphicsEditorHost() = default;

main_window::SpellCheck& ProgramGraphicsEditorHost::spellCheck() {
    if (!spelling_)
        spelling_ = std::make_unique<main_window::SpellCheck>(main_window::SpellCheckContext{
            p_.app, p_.layer, p_.look.messages(), p_.dictionaries, p_.spellDialog});
    return *spelling_;
}

QString ProgramGraphicsEditorHost::ShowEditorMenu(graphics_editor::EditorMenu which,
                                                  const graphics_editor::EditorMenuState& state,
                                                  const core::MonitorInfo& monitor) {
    // The three copied flags decide which paste entries the canvas and graphic menus enable; the
    // text menu does not use them.
    const menus_options::EditorCopies copies{state.GraphicCopied, state.TextCopied, state.ColorCopied};
    switch (which) {
        case graphics_editor::EditorMenu::Canvas:
            return menus_options::PopupMenu(menus_options::menuCanvasDesign(),
                                            menus_options::menuCanvasEnabled(copies), p_.clock, p_.windows,
                                            monitor)
                .showModal();
        case graphics_editor::EditorMenu::Graphic:
            return menus_options::PopupMenu(menus_options::menuGraphicDesign(),
                                            menus_options::menuGraphicEnabled(copies, state.drawing),
                                            p_.clock, p_.windows, monitor)
                .showModal();
        // Leaves the switch for the return below, so a value outside the three cases also gets the
        // text menu and every path returns a string.
        case graphics_editor::EditorMenu::Text:
            break;
    }
    return menus_options::PopupMenu(menus_options::menuTextDesign(), {true}, p_.clock, p_.windows, monitor)
        .showModal();
}

core::ClipSaver& ProgramGraphicsEditorHost::saver() {
    if (!saver_) saver_ = std::make_unique<core::ClipSaver>(p_.files, p_.fileDialogs, p_.messages, p_.menus);
    return *saver_;
}

std::optional<core::CanvasFileChoice> ProgramGraphicsEditorHost::chooseCanvasFile(const QString& clipName,
                                                                                  QWidget* owner) {
    // The stored number is capped before the cast: 2 stays 2, while 7 becomes 3.
    const auto suggestion = core::SaveAsSuggestion(std::min<int>(p_.app.Settings.Record.SaveAsSuggestion, 3));
    return saver().chooseCanvasFile(clipName, p_.numberedNames, suggestion, owner);
}

core::SaveOutcome ProgramGraphicsEditorHost::saveCanvasAsFile(const core::CanvasFileChoice& choice,
                                                              const QImage& canvas,
                                                              std::optional<QRgb> transparentColour) {
    return saver().SaveCanvasAsFile(choice, canvas, transparentColour, p_.numberedNames);
}

void ProgramGraphicsEditorHost::canvasFileGivenUp(const core::CanvasFileChoice& choice) {
    // The choice carries the names as they were before it was made, so putting them back keeps an
    // abandoned save from using up a number.
    p_.numberedNames.restore(choice.before);
}

std::optional<QString> ProgramGraphicsEditorHost::chooseImportFile(QWidget* owner) {
    platform::OpenFileRequest request;
    request.owner = owner;
    request.title = graphics_editor::importDialogTitle();
    // Qt wants patterns parted by spaces inside brackets: a filter named Pictures with *.bmp;*.jpg
    // becomes "Pictures (*.bmp *.jpg)". The patterns are copied first because replace() changes
    // the string in place.
    for (const graphics_editor::ImportFilter& filter : graphics_editor::importFilters())
        request.filters.append(filter.name + QStringLiteral(" (") + QString(filter.patterns).replace(u';', u' ') +
                               QLatin1Char(')'));
    request.folder = graphics_editor::importDialogFolder(p_.numberedNames.NumberedFileName());
    const std::optional<QString> chosen = p_.fileDialogs.openFile(request);
    // The next import takes its starting folder from this name. A cancelled dialog leaves the name
    // as it was.
    if (chosen) p_.numberedNames.setNumberedFileName(*chosen);
    return chosen;
}

}  // namespace ovanta::app
