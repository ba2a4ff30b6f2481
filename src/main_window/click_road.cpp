/*
 * Turns presses, double clicks and releases on the cell grids into selection changes, menus,
 * opened floating columns and pastes. A press only settles the selection; the release does the
 * work: it makes sure shown_ describes the clicked cell, sets the paste direction, pastes through
 * CellPaste in the mode held in s_, and lets finish() decide about minimising. Results of the
 * paste steps come back through s_.DialogResult and s_.ResultText, so these have to be cleared at
 * the right moments.
 */
#include "main_window/click_road.h"

#include <QStringList>

#include "core/formats/shared_codes.h"
#include "core/formats/view_records.h"
#include "core/store/clip_store_paths.h"
#include "core/store/settings_store.h"
#include "main_window/cell_paste.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kMacroView = 9;

// An exact comparison, not a bit test: Ctrl held together with another modifier does not count.
bool ctrlAlone(int shift) {
    return shift == modifier::Ctrl;
}

bool shiftAlone(int shift) {
    return shift == modifier::Shift;
}

}  // namespace

// The single-key lines are added only for keyboard method 1; release() passes view_.Keyboard == 1.
QString shortcutTipText(bool keyboardMethodOne) {
    QStringList lines{QStringLiteral("Ctrl + B      Backup/Restore "),
                      QStringLiteral("  Ctrl + G      Options(General) "),
                      QStringLiteral("  Ctrl + T      Options(Display) "),
                      QStringLiteral("  Ctrl + E      Options(Encryption) "),
                      QStringLiteral("  Ctrl + O      Options Onedrive "),
                      QStringLiteral("  Ctrl + Y      Year planner ")};
    if (keyboardMethodOne) {
        lines << QStringLiteral("  H      Hides buttons ") << QStringLiteral("  M      Context menu ")
              << QStringLiteral("  S      Changes button size ")
              << QStringLiteral("  Operate buttons with first character ")
              << QStringLiteral("  of button caption or R,G or B for ")
              << QStringLiteral("  the custom buttons ");
    }
    return lines.join(kCrLf);
}

ClickRoad::ClickRoad(ClickShared shared, ClickWindow& window, CellPaste& paste,
                     const core::SettingsState& settings, core::ViewRecord& view)
    : s_(shared), window_(window), paste_(paste), settings_(settings), view_(view) {}

// Only slots use ClipsFolder. A floating-column cell takes the same branch as a sheet cell, so
// places_.SheetFolder must already be the folder of the grid that was clicked.
QString ClickRoad::clipFile(CellRef cell) const {
    return cell.grid == CellGrid::ClipboardSlots
               ? core::joinPath(places_.ClipsFolder, core::slotFileName(cell.index, core::ClipPart::Data))
               : core::joinPath(places_.SheetFolder, core::cellFileName(cell.index, core::ClipPart::Data));
}

QString ClickRoad::thumbFile(CellRef cell) const {
    return cell.grid == CellGrid::ClipboardSlots
               ? core::joinPath(places_.ClipsFolder,
                                core::slotFileName(cell.index, core::ClipPart::Description))
               : core::joinPath(places_.SheetFolder,
                                core::cellFileName(cell.index, core::ClipPart::Description));
}

// Sets s_.ClipText along with shown_, because UseClip works by the text in ClipText.
void ClickRoad::showClip(const ShownClip& shown) {
    shown_ = shown;
    s_.ClipText = shown.ClipText;
}

void ClickRoad::sheetCellPressed(int index, int button, int /*shift*/, QPointF point) {
    press({CellGrid::Sheet, index}, button, point);
}

void ClickRoad::columnCellPressed(int index, int button, int /*shift*/, QPointF point) {
    press({CellGrid::FloatingColumn, index}, button, point);
}

void ClickRoad::columnCellReleased(int index, int button, int shift) {
    release({CellGrid::FloatingColumn, index}, button, shift);
}

void ClickRoad::slotPressed(int index, int button, int /*shift*/, QPointF point) {
    press({CellGrid::ClipboardSlots, index}, button, point);
}

void ClickRoad::press(CellRef cell, int /*button*/, QPointF point) {
    // Reset on each press, so the flag that doubleClick() reads belongs to the latest press. With
    // both buttons down the press ends before the selection is touched, unless a clip is being
    // picked.
    bothButtonsPressed_ = false;
    if (window_.BothMouseButtonsDown() && s_.PickedClipFile != QLatin1String(kPickingClip)) {
        bothButtonsPressed_ = true;
        return;
    }
    dragStart_ = point;
    const int grid = int(cell.grid);
    if (s_.MarkedGrid != grid) {
        window_.EndSelection();
        s_.MarkedGrid = grid;
    }
    // A press on a marked cell keeps the whole selection, so that the context menu opened on
    // release can still work on all marked cells.
    if (window_.MarkedCount() > 0 && !window_.IsMarked(cell)) window_.EndSelection();
    window_.SelectCell(cell);
    if (cell.grid == CellGrid::Sheet && settings_.Record.CurrentView == kMacroView) window_.HideMacroText();
}

void ClickRoad::sheetCellDoubleClicked(int index) {
    doubleClick({CellGrid::Sheet, index});
}

void ClickRoad::slotDoubleClicked(int index) {
    doubleClick({CellGrid::ClipboardSlots, index});
}

void ClickRoad::doubleClick(CellRef cell) {
    if (bothButtonsPressed_) return;
    // An occupied cell, or a pick that is under way or has just stored its file, keeps the window
    // open.
    if (window_.CellCaption(cell).isEmpty() && s_.PickedClipFile.isEmpty()) window_.Minimize();
}

void ClickRoad::sheetCellReleased(int index, int button, int shift, QPointF /*point*/) {
    release({CellGrid::Sheet, index}, button, shift);
}

void ClickRoad::slotReleased(int index, int button, int shift, QPointF /*point*/) {
    // A one-time request left in DialogResult: it is cleared before the deletion, so the next
    // release on a slot is an ordinary click again.
    if (s_.DialogResult == core::dialog_result::kQuietSlotDeletion) {
        s_.DialogResult = 0;
        window_.DeleteSlotsQuietly(index);
        return;
    }
    release({CellGrid::ClipboardSlots, index}, button, shift);
}

void ClickRoad::release(CellRef cell, int button, int shift) {
    const bool sheet = cell.grid == CellGrid::Sheet;
    const bool column = cell.grid == CellGrid::FloatingColumn;
    // The column's cells read their clips as the sheet's do.
    const bool cellClip = sheet || column;
    window_.StopTips();
    if (sheet && ctrlAlone(shift) && window_.CellCaption(cell).isEmpty()) {
        window_.ShowCellTip(cell, shortcutTipText(view_.Keyboard == 1));
        return;
    }
    // A mode set by a context-menu command lasts for this click only.
    savedSpecialMode_ = s_.PasteSpecialMode;
    savedPlainMode_ = s_.PastePlainMode;
    const auto putModesBack = [this] {
        s_.PasteSpecialMode = savedSpecialMode_;
        s_.PastePlainMode = savedPlainMode_;
    };
    if (view_.Keyboard == 1 && !column) {
        view_.MarkerCell = qint16(window_.CellPosition(cell));
        window_.PlaceMarker();
    }
    const bool picking = s_.PickedClipFile == QLatin1String(kPickingClip);
    // Any button but the left opens the menu first; a false answer ends the click there, a true
    // one lets it go on as a paste in the mode the menu set. While a clip is being picked, every
    // button picks.
    if (button != mouse::Left && !picking) {
        if (cell.grid == CellGrid::ClipboardSlots && lastSlotIndex_ < 0) return;
        if (!window_.ContextMenu(cell, button, shift)) return;
    }

    const QString clip = clipFile(cell);
    const QString thumb = thumbFile(cell);
    // A click reaches a cell that the hover did not read (keys, numbers, buttons): read it now.
    if (!(shown_.loaded && shown_.cell == cell) && window_.FileExists(clip))
        showClip(window_.ReadShownClip(cell, clip, thumb));
    // When this is false, shown_ describes another cell or nothing, so its kind and its special
    // flag must not be applied to this click.
    const bool sameShownCell = shown_.loaded && shown_.cell == cell;
    if (sheet && sameShownCell && shown_.ShownClipKind == QLatin1String("L")) {
        // A floating column: its cell opens it, or closes it when it is the open one.
        const QString remembered =
            window_.IsFloatingColumnOpen() ? window_.OpenFloatingColumnFolder() : QString();
        // Sheet 3, cell 12 gives the name 3L12, a folder of that name with a closing slash, and
        // the window file 3L12.ini. The slash matters, since the folder is compared as text with
        // the open column's.
        const QString name = QStringLiteral("%1L%2").arg(places_.Sheet).arg(cell.index);
        const QString folder = core::joinPath(places_.ListsFolder, name) + QLatin1Char('/');
        window_.EnsureFolder(folder);
        // Whatever column is open closes first; its folder was read above, so the next line can
        // still tell a click on the open column's own cell, which only closes it. With no column
        // open, the remembered folder is empty and never matches.
        window_.CloseFloatingColumn();
        if (folder == remembered) return;
        window_.OpenFloatingColumn(folder, name + QStringLiteral(".ini"), window_.CellCaption(cell));
        window_.Redraw();
        window_.SetWatcherEnabled(true);
        putModesBack();
        finish(cell, shift);
        return;
    }
    // A floating-column clip inside a floating column is neither opened nor pasted.
    if (column && sameShownCell && shown_.ShownClipKind == QLatin1String("L")) {
        putModesBack();
        return;
    }

    // The marks end only now, after the menu has had its chance to use them.
    if (window_.MarkedCount() > 0) window_.EndSelection();
    if (!window_.FileExists(clip)) return;
    if (picking) {
        // Storing the file replaces the kPickingClip marker and so ends the picking. If the
        // preview shows no picture, the marker stays and the next click can pick again.
        if (window_.PreviewShowsPicture()) {
            s_.PickedClipFile = clip;
            s_.PickedClipThumb = thumb;
        }
        return;
    }

    // PasteMode 0 pastes into the target, any other value does not, and Ctrl alone reverses this
    // for one click: mode 0 gives 1, with Ctrl 0; mode 1 gives 0, with Ctrl 1.
    s_.PasteIntoTarget = settings_.Record.PasteMode == 0 ? 1 : 0;
    if (cellClip) s_.CtrlClickInverted = ctrlAlone(shift);
    if (ctrlAlone(shift)) {
        s_.PasteIntoTarget = s_.PasteIntoTarget == 1 ? 0 : 1;
    }
    // The watcher stays off during the load and the paste. Both ways out below, the cancelled one
    // and the normal one, have to switch it on again.
    window_.SetWatcherEnabled(false);
    if (cellClip) {
        // Emptied first so that an older result is not taken for this clip's text. If it is still
        // empty after the load, ClipText keeps what showClip() put there.
        s_.ResultText.clear();
        paste_.LoadClipText(clip, thumb);
        if (s_.DialogResult == core::dialog_result::kCancelled) {
            s_.DialogResult = 0;
            putModesBack();
            window_.SetWatcherEnabled(true);
            return;
        }
        if (!s_.ResultText.isEmpty()) {
            s_.ClipText = s_.ResultText;
            s_.ResultText.clear();
        }
    }
    // A special clip ignores the paste mode and goes straight to the engine.
    const bool special = sameShownCell && shown_.ShownClipIsSpecial;
    if (special) {
        paste_.UseClip(clip, thumb, std::nullopt);
    } else {
        pasteByMode(s_.PasteSpecialMode, cell, clip, thumb, cell.grid != CellGrid::ClipboardSlots, std::nullopt);
    }
    window_.SetWatcherEnabled(true);
    // Only after pasteByMode() has read the mode may the saved ones return.
    putModesBack();
    finish(cell, shift);
}

void ClickRoad::finish(CellRef cell, int shift) {
    if (shiftAlone(shift)) s_.InvertMinimize = true;
    bool minimise = false;
    // For a sheet or column cell, a nonzero DialogResult is used up here and keeps the window from
    // minimising; for a slot it is left alone.
    if (cell.grid != CellGrid::ClipboardSlots && s_.DialogResult != 0) {
        s_.DialogResult = 0;
    } else {
        // AutoMinimize is -1 for on and 0 for off, and InvertMinimize reverses it once: with 0, a
        // Shift click minimises; with -1, a Shift click keeps the window open.
        minimise = (view_.AutoMinimize == -1 && !s_.InvertMinimize) ||
                   (view_.AutoMinimize == 0 && s_.InvertMinimize);
    }
    if (minimise) window_.Minimize();
    s_.InvertMinimize = false;
    if (window_.IsMinimized()) window_.HideViewer();
}

QString ClickRoad::pasteKeys() const {
    // In this key notation + is Shift and ^ is Ctrl: method 1 sends Shift+Insert, any other
    // Ctrl+V.
    return settings_.Record.PasteMethod == 1 ? QStringLiteral("+{INSERT}") : QStringLiteral("^(v)");
}

bool ClickRoad::pasteText(const QString& text) {
    // The text is put on the clipboard before the target is brought forward, and it stays there if
    // the focus fails. False tells the caller to send no further keys, as they would land in
    // another window.
    paste_.CopyTextWithMarker(text);
    if (!paste_.FocusTarget(settings_.PasteDelay)) return false;
    paste_.SendKeystrokes(pasteKeys());
    return true;
}

void ClickRoad::PasteInMode(int mode, CellRef cell, bool sourceBreaks,
                            std::optional<capture_paste::ImagePasteOption> imageOption) {
    // Pastes without the steps release() puts around it: the watcher, ClipText and the minimising
    // are left to the caller.
    pasteByMode(mode, cell, clipFile(cell), thumbFile(cell), sourceBreaks, imageOption);
}

void ClickRoad::pasteByMode(int mode, CellRef cell, const QString& clip, const QString& thumb,
                            bool sourceBreaks, std::optional<capture_paste::ImagePasteOption> imageOption) {
    const QString twoLines = kCrLf + kCrLf;
    const auto popWhenSoundOn = [this] {
        if (settings_.Record.SoundOnPaste == -1) paste_.PlayPop();
    };
    switch (mode) {
        case 0:
            paste_.UseClip(clip, thumb, imageOption);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            paste_.PasteVariant(mode, clip, thumb);
            break;
        case 6:
            if (pasteText(window_.CellCaption(cell))) popWhenSoundOn();
            break;
        case 7:
            // The full stop keeps the text from ending in line breaks, and the backspace then
            // removes it: "Tax" is pasted as "Tax", two breaks and a stop, leaving the cursor two
            // lines below the name.
            if (!pasteText(window_.CellCaption(cell) + twoLines + QLatin1Char('.'))) break;
            paste_.SendKeystrokes(QStringLiteral("{BS}"));
            // Gives the target time to take in the caption and the backspace before the clip
            // follows.
            paste_.PauseMs(settings_.PasteDelay);
            paste_.UseClip(clip, thumb, imageOption);
            break;
        case 8:
            paste_.UseClip(clip, thumb, imageOption);
            // The keys after the engine's paste go only to a target that still holds the focus;
            // the engine has reported one that never took it.
            if (!paste_.TargetHoldsFocus()) break;
            // Here the breaks come first and the caption ends the text, so no full stop is needed.
            // The target already holds the focus, so it is not brought forward again.
            paste_.CopyTextWithMarker(twoLines + window_.CellCaption(cell));
            paste_.SendKeystrokes(pasteKeys());
            break;
        case 9:
            // From release(), a slot's source is pasted alone, while that of a sheet or column
            // cell is followed by two line breaks.
            if (!sourceBreaks) {
                if (!pasteText(paste_.ReadClipNote(thumb))) break;
            } else {
                if (!pasteText(paste_.ReadClipNote(thumb) + twoLines + QLatin1Char('.'))) break;
                paste_.SendKeystrokes(QStringLiteral("{BS}"));
            }
            popWhenSoundOn();
            break;
        case 10:
            if (!pasteText(paste_.ReadClipNote(thumb) + twoLines + QLatin1Char('.'))) break;
            paste_.SendKeystrokes(QStringLiteral("{BS}"));
            paste_.UseClip(clip, thumb, imageOption);
            break;
        case 11:
            paste_.UseClip(clip, thumb, imageOption);
            if (!paste_.TargetHoldsFocus()) break;
            paste_.CopyTextWithMarker(twoLines + paste_.ReadClipNote(thumb));
            paste_.SendKeystrokes(pasteKeys());
            break;
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17: {
            // Indexed by mode - 12, so the table must keep the order of the case labels: 12 is
            // Right, 16 is Tab, 17 a space. Modes 14 and 15 both send Enter, and 15 sends a second
            // one below.
            static const char* const keys[] = {"{Right}", "{DOWN}", "{ENTER}", "{ENTER}", "{TAB}", " "};
            paste_.UseClip(clip, thumb, imageOption);
            if (!paste_.TargetHoldsFocus()) break;
            paste_.SendKeystrokes(QLatin1String(keys[mode - 12]));
            if (mode == 15) paste_.SendKeystrokes(QStringLiteral("{ENTER}"));
            break;
        }
        default:
            break;  // any other mode pastes nothing
    }
}

}  // namespace ovanta::main_window
