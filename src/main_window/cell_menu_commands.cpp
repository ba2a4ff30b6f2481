#include "main_window/cell_menu_commands.h"

#include "capture_paste/paste_variants.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "main_window/cell_paste.h"
#include "main_window/cell_selection.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;
namespace mode = capture_paste::paste_mode;

namespace {

bool isSlot(CellRef cell) {
    return cell.grid == CellGrid::ClipboardSlots;
}

// The Paste menu's mode that a menu command sets for its one click.
int clickModeOf(const QString& command) {
    static const std::pair<const char*, int> modes[] = {
        {menu_command::PasteAndTypeDown, mode::ThenDown},
        {menu_command::PasteAndTypeEnter, mode::ThenEnter},
        {menu_command::PasteAndTypeEnterTwice, mode::ThenBlankLine},
        {menu_command::PasteAndTypeTab, mode::ThenTab},
        {menu_command::PasteAndTypeSpace, mode::ThenSpace},
    };
    for (const auto& [text, value] : modes) {
        if (command == QLatin1String(text)) return value;
    }
    return mode::None;
}

// The text variant a menu command pastes at once.
int variantOf(const QString& command) {
    static const std::pair<const char*, int> variants[] = {
        {menu_command::PasteInUpperCase, mode::UpperCase},
        {menu_command::PasteInLowerCase, mode::LowerCase},
        {menu_command::PasteInProperCase, mode::ProperCase},
        {menu_command::PasteToDosWindow, mode::DosWindow},
        {menu_command::PasteToHtmlEditor, mode::HtmlEditor},
    };
    for (const auto& [text, value] : variants) {
        if (command == QLatin1String(text)) return value;
    }
    return mode::None;
}

}  // namespace

CellMenuCommands::CellMenuCommands(core::AppState& state, platform::FileSystem& files, CellPaste& paste,
                                   CellSelection& selection, core::MainWindowFramePort& frame,
                                   core::CellCaptionsPort& cells, core::FloatingColumnPort& column,
                                   core::DeleteConfirmationPort& confirm, CellMenuHost& host)
    : state_(state),
      files_(files),
      paste_(paste),
      selection_(selection),
      frame_(frame),
      cells_(cells),
      column_(column),
      confirm_(confirm),
      host_(host) {}

MenuOutcome CellMenuCommands::Run(CellRef cell, const QString& answer) {
    const QString command = answer;
    const QString clip = isSlot(cell) ? core::joinPath(place_.sheet.folders.ClipsFolder,
                                                       core::slotFileName(cell.index, core::ClipPart::Data))
                                      : core::joinPath(place_.sheet.folders.SheetFolder,
                                                       core::cellFileName(cell.index, core::ClipPart::Data));
    const QString thumb =
        isSlot(cell)
            ? core::joinPath(place_.sheet.folders.ClipsFolder,
                             core::slotFileName(cell.index, core::ClipPart::Description))
            : core::joinPath(place_.sheet.folders.SheetFolder,
                             core::cellFileName(cell.index, core::ClipPart::Description));

    if (const int variant = variantOf(command); variant != mode::None) {
        paste_.PasteVariant(variant, clip, thumb);
        return MenuOutcome::Done;
    }
    if (command == QLatin1String(menu_command::PastePlainText)) {
        state_.PastePlainMode = 1;
        return MenuOutcome::PasteRoad;
    }
    if (const int clickMode = clickModeOf(command); clickMode != mode::None) {
        state_.PasteSpecialMode = clickMode;
        return MenuOutcome::PasteRoad;
    }
    return MenuOutcome::Done;
}

}  // namespace ovanta::main_window
