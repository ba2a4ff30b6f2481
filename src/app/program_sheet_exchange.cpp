/*
 * Runs the export and import of the sheet on screen. The menu calls gather the sheet's folder,
 * marks and captions from the main window and pass them to the exchange, which calls back into
 * this object for its folder choice, messages, question and notice. After an import the main
 * window loads the sheet again if the result asks for it.
 */
#include "app/program_sheet_exchange.h"

#include "core/look/look_environment.h"
#include "core/look/notice_windows.h"
#include "core/store/app_state.h"
#include "main_window/cell_selection.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace ovanta::app {

ProgramSheetExchange::ProgramSheetExchange(ProgramSheetExchangeParts parts)
    : p_(parts), exchange_(parts.store, parts.outside, parts.mainWindow, *this, parts.app.ProgramTitle) {}

// Defined here because the header only declares PleaseWaitWindow, and deleting notice_ needs the
// full type.
ProgramSheetExchange::~ProgramSheetExchange() = default;

// An empty result covers both no main window and no folder set; either makes the callers do
// nothing.
QString ProgramSheetExchange::sheetFolder() const {
    const main_window::EditWindow* window = p_.mainWindow.window();
    return window ? window->sheet().folders.SheetFolder : QString();
}

void ProgramSheetExchange::ExportSheet() {
    const QString folder = sheetFolder();
    if (folder.isEmpty()) return;
    QList<int> marked;
    const capture_paste::CellMarks& marks = p_.mainWindow.selection().marks();
    // Marks are shared between grids, so they count only while MarkedGrid names the sheet. Marks
    // on cells 3 and 7 give {3, 7}; marks on another grid give an empty list.
    if (p_.app.MarkedGrid == int(core::CellGrid::Sheet))
        for (int cell = 0; cell < core::kSheetCellCount; ++cell)
            if (marks.marked(cell)) marked << cell;
    exchange_.ExportSheet(p_.app.Views.CurrentView.Sheet, folder, marked);
}

void ProgramSheetExchange::ImportSheet() {
    const QString folder = sheetFolder();
    main_window::EditWindow* window = p_.mainWindow.window();
    if (folder.isEmpty() || !window) return;
    QStringList captions;
    // Every cell adds an entry, blank or not, so that a caption's place in the list is its cell
    // number.
    for (int cell = 0; cell < core::kSheetCellCount; ++cell)
        captions << p_.mainWindow.CellCaption({core::CellGrid::Sheet, cell});
    const core::ExchangeResult result = exchange_.ImportSheet(folder, captions);
    if (result.reloadSheet) window->LoadSheet();
}

QString ProgramSheetExchange::BrowseForFolder() {
    return p_.dialogs.browseForFolder(p_.mainWindow.window(), p_.app.ProgramTitle);
}

void ProgramSheetExchange::ShowMessage(const QString& text) {
    p_.messages.show(text, platform::MessageStyle::Ok);
}

bool ProgramSheetExchange::AskYesNo(const QString& text) {
    // Its one question replaces the files of a folder: No is the default.
    return p_.messages.show(text, platform::MessageStyle::YesNoDefaultNo) == platform::MessageAnswer::Yes;
}

void ProgramSheetExchange::ShowPleaseWait(bool shown) {
    if (!shown) {
        // Deleting the window is what takes the notice off the screen.
        notice_.reset();
        return;
    }
    notice_ = std::make_unique<core::PleaseWaitWindow>(p_.look, core::PleaseWaitWindow::Kind::PleaseWait,
                                                       p_.look.monitor(p_.app.Views.MainMonitorIndex));
    // Set before showing: in Qt, changing a window flag hides a window that is already visible.
    if (p_.app.Views.CurrentView.OnTop == -1) notice_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    notice_->showNow();
}

}  // namespace ovanta::app
