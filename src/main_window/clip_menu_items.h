#pragma once

#include <QString>

#include <array>
#include <optional>

#include "core/ports/port_types.h"

namespace ovanta::main_window {

// The 30 items of the clip context menu Menuclips, by their index in its control array.
namespace clip_menu {
inline constexpr int kItemCount = 30;
enum Item : int {
    Edit = 0,
    Cut = 1,
    Copy = 2,
    Paste = 3,
    Delete = 4,
    SelectAll = 5,
    Rename = 6,
    Sort = 7,
    BulkPasteShow = 8,
    BulkPasteLast = 9,
    SelectColumn = 10,
    InsertBlank = 11,
    NewEncrypted = 12,
    UpperCase = 13,
    LowerCase = 14,
    ProperCase = 15,
    TypeEnter = 16,
    TypeEnterTwice = 17,
    PlainText = 18,
    TypeDown = 19,
    DosWindow = 20,
    HtmlEditor = 21,
    SaveAs = 22,
    TypeTab = 23,
    TypeSpace = 24,
    FFButton = 25,
    CopyColumn = 26,
    PasteColumn = 27,
    CopySheet = 28,
    PasteSheet = 29,
};
}  // namespace clip_menu

// One item: its caption as stored (four leading blanks, "&" before the letter it underlines)
// and whether it can be chosen.
struct ClipMenuItem {
    QString caption;
    bool enabled = true;

    friend bool operator==(const ClipMenuItem&, const ClipMenuItem&) = default;
};
using ClipMenuItems = std::array<ClipMenuItem, clip_menu::kItemCount>;

// The items as the menu's load leaves them: design captions; items 9, 10, 22, 24, 25 and the
// hidden 11 and 26..29 disabled, the others enabled.
ClipMenuItems loadedClipMenuItems();

// The sheet shown, by ViewRecord.Sheet.
enum class SheetKind { Ordinary, HotKeys, Macros, History, DeletedClips };
SheetKind sheetKindOf(int viewSheet);

// What the preparation of the menu reads of the clicked cell and the program, all taken when
// the menu is prepared.
struct CellMenuFacts {
    bool empty = false;              // E: the cell's caption is empty
    int markedCount = 0;             // M: MarkedCount
    bool hasPicture = false;         // P: ShownClipHasPicture
    bool hasText = false;            // T: ShownClipHasText
    int mixedClipPaste = 0;          // SettingsRecord.MixedClipPaste
    bool encryptedOrScript = false;  // X: see isEncryptedOrScriptPreview
    SheetKind sheet = SheetKind::Ordinary;
    bool floatingColumn = false;    // F: ShownClipKind "L"
    bool moveListHasClips = false;  // MoveList holds at least one record
    bool bulkPasteChosen = false;   // BulkPasteSettings.Chosen
    bool emptyCellExists = false;   // one of the 533 sheet cells (62 column cells) is empty
    bool copyColumnHolds = false;   // the column copy buffer CopyColumnFolder holds a file
    // Clipboard slots only: the slot clicked and LastSlotIndex (-1 none used).
    int slot = 0;
    int lastSlotIndex = -1;
};

// Not a picture, or a text too with MixedClipPaste above 1: the clip pastes as text.
bool isTextLike(const CellMenuFacts& facts);
// The X rule over the preview's text: "Encrypted", or "[[script]]" in any case at the start.
bool isEncryptedOrScriptPreview(const QString& previewText);

// The items and captions for a sheet cell of the main window.
ClipMenuItems prepareSheetCellMenu(const CellMenuFacts& facts);
// The items and captions for a cell of the floating column.
ClipMenuItems prepareColumnCellMenu(const CellMenuFacts& facts);
// The items and captions for a clipboard slot; nothing when no slot is used (no menu opens).
std::optional<ClipMenuItems> prepareSlotMenu(const CellMenuFacts& facts);

// The menu's answer. ResultText: the chosen caption in lower case, without its leading blanks
// and its first "&"; empty when nothing was chosen. RequestCode: request_code::kSaveAsRestart
// when "Save As...." was chosen with the right button, else 0.
struct ClipMenuAnswer {
    QString ResultText;
    qint32 RequestCode = 0;

    bool chosen() const { return !ResultText.isEmpty(); }
    friend bool operator==(const ClipMenuAnswer&, const ClipMenuAnswer&) = default;
};

// The ResultText of a caption.
QString menuResultText(const QString& caption);
// The answer when the item is chosen with this mouse button (1 left, 2 right).
ClipMenuAnswer menuAnswer(const ClipMenuItems& items, int item, int button);

// The modal menu: shown over the prepared items for its owner (the main window, or the floating
// column's window), it answers once it closes.
class ClipMenuShow {
public:
    virtual ~ClipMenuShow() = default;
    virtual ClipMenuAnswer ShowMenuclips(const ClipMenuItems& items, core::GridWindow owner) = 0;
};

}  // namespace ovanta::main_window
