#include "main_window/clip_menu_items.h"

#include <initializer_list>

#include "core/formats/shared_codes.h"

namespace ovanta::main_window {

using namespace clip_menu;

namespace {

constexpr int kHistorySheet = 99;
constexpr int kDeletedSheet = 98;
constexpr int kHotKeySheet = 20;
constexpr int kMacroSheet = 21;

QString blanked(const char* text) {
    return QStringLiteral("    ") + QLatin1String(text);
}

void enable(ClipMenuItems& items, std::initializer_list<int> which, bool enabled) {
    for (int item : which) items[std::size_t(item)].enabled = enabled;
}

void enableRange(ClipMenuItems& items, int first, int last, bool enabled) {
    for (int item = first; item <= last; ++item) items[std::size_t(item)].enabled = enabled;
}

void caption(ClipMenuItems& items, int item, const char* text) {
    items[std::size_t(item)].caption = blanked(text);
}

// The paste variants of one clip: the text ones, and the ones that paste whatever the clip is.
void enablePasteVariants(ClipMenuItems& items, const CellMenuFacts& f, bool withFFButton) {
    const bool one = f.markedCount < 2 && !f.empty;
    enable(items, {UpperCase, LowerCase, ProperCase, PlainText, DosWindow, HtmlEditor}, one && isTextLike(f));
    enable(items, {TypeEnter, TypeEnterTwice, TypeDown, TypeTab, TypeSpace}, one);
    if (withFFButton) enable(items, {FFButton}, one);
    enable(items, {SaveAs}, !f.empty);
}

void disableForEncryptedOrScript(ClipMenuItems& items, const CellMenuFacts& f) {
    if (f.encryptedOrScript) enableRange(items, UpperCase, TypeSpace, false);
}

void prepareRingSheet(ClipMenuItems& items, const CellMenuFacts& f) {
    const bool history = f.sheet == SheetKind::History;
    enable(items, {Edit, Cut}, history && !f.empty);
    enable(items, {Copy}, !f.empty);
    enable(items, {Paste}, history);
    enable(items, {Delete, Rename, InsertBlank, NewEncrypted, FFButton}, false);
    enableRange(items, CopyColumn, PasteSheet, false);
    enable(items, {SelectAll, Sort, SelectColumn}, true);
    caption(items, Sort, history ? "Clear &History Sheet" : "Clear &Deleted Clips");
    enable(items, {BulkPasteShow, BulkPasteLast}, f.markedCount > 1 && !f.empty);
    enablePasteVariants(items, f, false);
}

void prepareOrdinarySheet(ClipMenuItems& items, const CellMenuFacts& f) {
    const int m = f.markedCount;
    const bool e = f.empty;
    const bool ordinary = f.sheet == SheetKind::Ordinary;
    caption(items, Edit, m >= 2 ? "Combine" : e ? "New Text Clip" : "Edit");
    caption(items, Cut, e ? "New Floating Column" : "Cut");
    caption(items, Copy, e ? "New Script" : "C&opy");
    enable(items, {Edit, Cut, Copy, SelectAll, Rename}, true);
    enable(items, {Paste}, e && f.moveListHasClips);
    enable(items, {Delete}, !e);
    caption(items, Rename, m >= 2 ? "Highlight / &Rename" : e ? "New &Graphic Clip" : "Rename / Highlight");
    enable(items, {Sort}, m >= 2 || (m < 2 && f.hasPicture) || (e && m == 0));
    caption(items, Sort,
            e && m == 0             ? "New Date/&Time Clip"
            : m < 2 && f.hasPicture ? "View in Picture Browser"
                                    : "Sort A to Z");
    enable(items, {BulkPasteShow}, m >= 2);
    enable(items, {BulkPasteLast}, m >= 2 && f.bulkPasteChosen);
    enable(items, {SelectColumn}, ordinary);
    enable(items, {InsertBlank}, ordinary && !e && m < 2 && f.emptyCellExists);
    enable(items, {NewEncrypted}, (e && m == 0) || (!e && m < 2 && f.hasText));
    if (!e && m < 2) caption(items, NewEncrypted, "Split Clip");
    enablePasteVariants(items, f, true);
    enableRange(items, CopyColumn, PasteSheet, false);
}

}  // namespace

ClipMenuItems loadedClipMenuItems() {
    static const char* const captions[kItemCount] = {"Edit",
                                                     "Cut",
                                                     "C&opy",
                                                     "Paste",
                                                     "Delete",
                                                     "Select &All",
                                                     "Rename / Highlight",
                                                     "Sort A to Z",
                                                     "Bulk Paste (Show Options)",
                                                     "B&ulk Paste (Last Options)",
                                                     "Select Colu&mn",
                                                     "Insert Blank Cell",
                                                     "New Encr&ypted Clip",
                                                     "Paste in Upper Case",
                                                     "Paste in Lower Case",
                                                     "Paste in Proper Case",
                                                     "Paste and Type Enter",
                                                     "Paste and Type Enter * 2",
                                                     "Paste Plain Text",
                                                     "Paste and Type Down",
                                                     "Paste to DOS Window",
                                                     "Paste to HTML Editor",
                                                     "Save As....",
                                                     "Paste and Type Tab",
                                                     "Paste and Type Space",
                                                     "Use for FF Button Action",
                                                     "Copy Column",
                                                     "Paste Column",
                                                     "Copy Sheet",
                                                     "Paste Sheet"};
    ClipMenuItems items;
    for (int i = 0; i < kItemCount; ++i) items[std::size_t(i)] = {blanked(captions[i]), true};
    enable(items, {BulkPasteLast, SelectColumn, SaveAs, TypeSpace, FFButton, InsertBlank}, false);
    enableRange(items, CopyColumn, PasteSheet, false);
    return items;
}

SheetKind sheetKindOf(int viewSheet) {
    switch (viewSheet) {
        case kHistorySheet:
            return SheetKind::History;
        case kDeletedSheet:
            return SheetKind::DeletedClips;
        case kHotKeySheet:
            return SheetKind::HotKeys;
        case kMacroSheet:
            return SheetKind::Macros;
        default:
            return SheetKind::Ordinary;
    }
}

bool isTextLike(const CellMenuFacts& facts) {
    return !facts.hasPicture || (facts.hasText && facts.mixedClipPaste > 1);
}

bool isEncryptedOrScriptPreview(const QString& previewText) {
    return previewText == QLatin1String("Encrypted") ||
           previewText.left(10).toLower() == QLatin1String("[[script]]");
}

ClipMenuItems prepareSheetCellMenu(const CellMenuFacts& facts) {
    ClipMenuItems items = loadedClipMenuItems();
    enable(items, {SelectColumn}, true);
    enable(items, {InsertBlank}, !facts.empty && facts.markedCount < 2 && facts.emptyCellExists);
    if (facts.floatingColumn) {
        enableRange(items, Edit, BulkPasteLast, false);
        enableRange(items, NewEncrypted, FFButton, false);
        enable(items, {Cut, Copy, Delete, Rename}, true);
        return items;
    }
    if (facts.sheet == SheetKind::History || facts.sheet == SheetKind::DeletedClips) {
        prepareRingSheet(items, facts);
    } else {
        prepareOrdinarySheet(items, facts);
    }
    disableForEncryptedOrScript(items, facts);
    return items;
}

ClipMenuItems prepareColumnCellMenu(const CellMenuFacts& facts) {
    ClipMenuItems items = loadedClipMenuItems();
    const int m = facts.markedCount;
    const bool e = facts.empty;
    const bool one = m < 2;
    caption(items, Edit, !one ? "Combine" : e ? "New Text Clip" : "Edit");
    enable(items, {Cut, Delete}, !e);
    enable(items, {Copy}, true);
    if (e) caption(items, Copy, "New Script");
    enable(items, {Paste}, e && facts.moveListHasClips);
    caption(items, Rename, !one ? "Highlight / &Rename" : e ? "New &Graphic Clip" : "Rename / Highlight");
    if (!one) {
        enable(items, {Sort}, true);
    } else if (e && m == 0) {
        caption(items, Sort, "New Date/&Time Clip");
        enable(items, {Sort}, true);
    } else if (facts.hasPicture) {
        caption(items, Sort, "View in Picture Browser");
        enable(items, {Sort}, true);
    } else {
        enable(items, {Sort}, false);
    }
    enable(items, {BulkPasteShow}, !one);
    enable(items, {BulkPasteLast}, !one && facts.bulkPasteChosen);
    enable(items, {InsertBlank}, !e && one && facts.emptyCellExists);
    if (e && m == 0) {
        enable(items, {NewEncrypted}, true);
    } else if (!e && one) {
        caption(items, NewEncrypted, "Split Clip");
        enable(items, {NewEncrypted}, facts.hasText);
    } else {
        enable(items, {NewEncrypted}, false);
    }
    enablePasteVariants(items, facts, false);
    enable(items, {FFButton}, false);
    disableForEncryptedOrScript(items, facts);
    enable(items, {PasteColumn}, facts.copyColumnHolds);
    enable(items, {CopySheet, PasteSheet}, false);
    return items;
}

std::optional<ClipMenuItems> prepareSlotMenu(const CellMenuFacts& facts) {
    if (facts.lastSlotIndex < 0) return std::nullopt;
    ClipMenuItems items = loadedClipMenuItems();
    const int m = facts.markedCount;
    const bool used = facts.slot <= facts.lastSlotIndex;
    caption(items, Edit, !used ? "Switch Clipboard Order" : m >= 2 ? "Combine" : "Edit");
    enable(items, {Edit, SelectAll, Sort}, true);
    enable(items, {Cut, Copy, Delete}, used);
    enable(items, {Paste, SelectColumn, InsertBlank}, false);
    enableRange(items, CopyColumn, PasteSheet, false);
    enable(items, {Rename}, m < 2 && used);
    caption(items, Sort, "C&lear the Clipboard Slots");
    enable(items, {BulkPasteShow}, m >= 2);
    enable(items, {BulkPasteLast}, m >= 2 && facts.bulkPasteChosen);
    enable(items, {NewEncrypted}, !facts.empty && m < 2 && facts.hasText);
    if (!facts.empty && m < 2) caption(items, NewEncrypted, "Split Clip");
    enablePasteVariants(items, facts, true);
    disableForEncryptedOrScript(items, facts);
    return items;
}

QString menuResultText(const QString& caption) {
    qsizetype start = 0;
    while (start < caption.size() && caption.at(start) == QLatin1Char(' ')) ++start;
    QString text = caption.mid(start).toLower();
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp >= 0) text.remove(amp, 1);
    return text;
}

ClipMenuAnswer menuAnswer(const ClipMenuItems& items, int item, int button) {
    if (item < 0 || item >= kItemCount) return {};
    ClipMenuAnswer answer;
    answer.ResultText = menuResultText(items[std::size_t(item)].caption);
    if (item == SaveAs && button == 2) answer.RequestCode = core::request_code::kSaveAsRestart;
    return answer;
}

}  // namespace ovanta::main_window
