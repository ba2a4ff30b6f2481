/*
 * Joins the editing session, the editor's window and the menu tools into one editor. A request
 * goes first to the session, which reads the clip or refuses, and only then fills the window;
 * saving and closing run the other way, from the window's boxes through fields() into the session.
 * Text passes storedText on its way out of the box and shownText on its way in, and positions pass
 * mapPosition, because the two forms count line ends differently. Dialogs run event loops in which
 * the window can go, so window_ is tested again after several of them.
 */
#include "text_editor/editor_windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include "capture_paste/multi_clip_dialogs.h"
#include "core/formats/twips.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "main_window/spell_form.h"
#include "text_editor/ask_action_form.h"
#include "text_editor/line_sort.h"
#include "text_editor/text_positions.h"

namespace ovanta::text_editor {

namespace {

constexpr qint32 kEditorRefusedClose = 39;  // RequestCode: the main window stayed open for the editor

}  // namespace

// The other members are built from parts of c_, so c_ has to be declared before them in the class.
// The session, the spelling and the tools receive this object while it is still under
// construction.
EditorWindows::EditorWindows(EditorWindowsContext context)
    : c_(std::move(context)),
      session_(EditorSessionContext{c_.state, c_.files, c_.layer, c_.cells, c_.shell, *this, c_.scriptCheck}),
      find_(c_.look, c_.state, c_.program),
      spell_({c_.state, c_.layer, c_.look.messages(), c_.dictionaries, *this}),
      tools_({c_.look, c_.state, c_.files, c_.tools}, *this),
      mail_(c_.state, c_.files, c_.look.messages(), c_.mail) {}

EditorWindows::~EditorWindows() {
    // The drop-down was made with the window as its owner, so it goes first. A pointer that has
    // already become null deletes nothing.
    delete dropDown_.data();
    delete window_.data();
}

// The window is made at the first need and then used again for later clips. The signals are
// connected only when it is made, so one click does not save twice. The exit button and the
// window's own close both lead to closeEditor and so to the same question.
EditClip& EditorWindows::makeWindow() {
    if (window_) return *window_;
    window_ = new EditClip(c_.look, c_.state.Settings.Record, c_.program.colourChoosers(), *this, c_.logonTemplate);
    QObject::connect(window_, &EditClip::saveClicked, window_, [this](bool andExit) { save(andExit); });
    QObject::connect(window_, &EditClip::exitClicked, window_, [this] { closeEditor(); });
    QObject::connect(window_, &EditClip::closeAsked, window_, [this] { closeEditor(); });
    return *window_;
}

void EditorWindows::ShowEditClip(const core::ClipEditRequest& request) {
    const OpenOutcome outcome = session_.open(request);
    // A refused request brings the edit that is already open to the front, so the user can finish
    // it.
    if (outcome == OpenOutcome::Refused) {
        showMessage(kEditInProgressRefusal.toString());
        ReturnToEditor(onTop());
        return;
    }
    // A cancelled log-on ends here without a message, and the window is not touched.
    if (outcome != OpenOutcome::Opened) return;
    fillWindow(request);
}

void EditorWindows::fillWindow(const core::ClipEditRequest& request) {
    EditClip& w = makeWindow();
    const EditorDocument& doc = session_.document();
    w.loadFrame();
    tools_.editorLoaded();
    w.Text1->setPlainText(shownText(doc.text));
    w.ClipName->setText(doc.name);
    w.Text2->setText(doc.source);
    w.selectColor(core::ColorRef(doc.colour));
    // Either source is enough: the request may call the clip encrypted, or the session may have
    // found it so while reading.
    w.setEncrypted(request.EditClipEncrypted || doc.encrypted);
    // Changing a window flag hides a window that is shown, so show has to come after it.
    w.setWindowFlag(Qt::WindowStaysOnTopHint, onTop());
    w.show();
    w.raise();
    w.activateWindow();
    w.Text1->setFocus();
    // The session hands out the script start once, so the answer is kept: it tells startEditing
    // whether this is a new script and then supplies the text.
    const auto start = session_.takeNewScriptStart();
    w.startEditing(start.has_value());
    if (start) {
        w.Text1->setPlainText(shownText(start->text));
        QTextCursor cursor = w.Text1->textCursor();
        // The caret is given as a stored position. 12 lies after the ten characters of
        // "[[Script]]" and its CR LF; the box counts that line end as one, so there it is 11.
        cursor.setPosition(mapPosition(start->text, start->caret, PositionTo::Shown));
        w.Text1->setTextCursor(cursor);
    }
    // Called once by hand, so that its work does not wait for the first tick.
    w.TimerPosn_Timer();
}

EditorFields EditorWindows::fields() const {
    EditorFields f;
    if (!window_) return f;
    f.text = storedText(window_->Text1->toPlainText());
    f.name = window_->ClipName->text();
    if (const auto colour = window_->chosenColor()) f.colour = qint32(*colour);
    f.source = window_->Text2->text();
    return f;
}

void EditorWindows::save(bool andExit) {
    if (!window_ || !session_.isOpen()) return;
    const SaveResult result = session_.SaveBtn_Click(fields(), andExit);
    // A kept fault returns before the box is written again, so the user goes on from the text as
    // it stands there.
    if (result.outcome == SaveOutcome::KeptForFix) {
        window_->Text1->setFocus();
        return;
    }
    // Setting the whole text moves the caret to the start and drops the box's own undo steps, so
    // it is done only when the script check or the offer changed something. An empty result is not
    // put back.
    if (!result.text.isEmpty() && result.text != storedText(window_->Text1->toPlainText()))
        window_->Text1->setPlainText(shownText(result.text));
    if (result.unload) {
        session_.unload();
        tools_.editorUnloaded();
        window_->unload();
    }
}

// True means that no edit is open any more, so a caller may go on closing. With no edit to begin
// with, the window is just unloaded and no question is asked.
bool EditorWindows::closeEditor() {
    if (!session_.isOpen()) {
        if (window_) window_->unload();
        return true;
    }
    if (session_.QueryClose(fields()) == CloseDecision::Stay) {
        if (window_) window_->Text1->setFocus();
        return false;
    }
    // A save made by the question may already have ended the edit.
    if (session_.isOpen()) session_.unload();
    tools_.editorUnloaded();
    if (window_) window_->unload();
    return true;
}

bool EditorWindows::checkLeftLine(QString& text, int& caret) {
    // With checking off the line passes untouched, and true lets the key go on.
    if (!session_.scriptChecking()) return true;
    return c_.scriptCheck.CheckChangedLine(text, caret);
}

bool EditorWindows::UnloadEditor() {
    return closeEditor();
}

void EditorWindows::SetEditorSelection(core::TextSelection selection) {
    if (!window_) return;
    const QString stored = storedText(window_->Text1->toPlainText());
    QTextCursor cursor = window_->Text1->textCursor();
    // The start becomes the fixed end of the selection and the end becomes the caret. In "a", CR
    // LF, "b" the stored position 3 is position 2 in the box.
    cursor.setPosition(mapPosition(stored, selection.start, PositionTo::Shown));
    cursor.setPosition(mapPosition(stored, selection.end, PositionTo::Shown), QTextCursor::KeepAnchor);
    window_->Text1->setTextCursor(cursor);
}

core::TextSelection EditorWindows::EditorSelection() {
    if (!window_) return {};
    const QString stored = storedText(window_->Text1->toPlainText());
    const QTextCursor cursor = window_->Text1->textCursor();
    // The start is the lower position even when the user selected backwards, so the direction is
    // lost when the selection is set again.
    return {mapPosition(stored, cursor.selectionStart(), PositionTo::Stored),
            mapPosition(stored, cursor.selectionEnd(), PositionTo::Stored)};
}

void EditorWindows::SetControlsEnabled(bool enabled) {
    if (window_) window_->setControlsEnabled(enabled);
}

void EditorWindows::SetTimerEnabled(core::TextEditorTimer timer, bool enabled) {
    if (!window_) return;
    // The editor's Timer1 does nothing that TimerPosn does not; only TimerPosn is switched.
    if (timer != core::TextEditorTimer::TimerPosn) return;
    // Without an open edit a request to start the timer stops it instead, so it does not run over
    // a window that holds no clip.
    if (enabled && session_.isOpen()) {
        window_->TimerPosn->start();
    } else {
        window_->TimerPosn->stop();
    }
}

void EditorWindows::ReturnToEditor(bool top) {
    if (!window_ || !session_.isOpen()) return;
    // A minimised window has to be restored first, since showing it does not undo the minimising.
    if (window_->isMinimized()) window_->showNormal();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, top);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool EditorWindows::IsEditorWindow(platform::WindowId id) const {
    // The visible test stands before winId, which would create a native window for one that has
    // none yet. An id of 0 matches nothing.
    return window_ && id != 0 && window_->isVisible() && platform::WindowId(window_->winId()) == id;
}

void EditorWindows::ActivateTextEditor() {
    if (!window_ || !session_.isOpen()) return;
    // The code is set before the window is activated, so that whoever handles the activation can
    // answer it. If it has changed afterwards, the answer has been given and no message is shown
    // here; if it is still 39, it is cleared and the message follows.
    c_.state.RequestCode = kEditorRefusedClose;
    ReturnToEditor(onTop());
    // The activation's answer to RequestCode 39.
    if (c_.state.RequestCode != kEditorRefusedClose) return;
    c_.state.RequestCode = 0;
    c_.look.SetMessageMonitor(core::pixelsToTwips(editorRect()));
    // The editor takes no input while the message is up. The pointer is tested again afterwards
    // because the message runs its own loop.
    window_->setEnabled(false);
    c_.look.messages().show(kEditorOpenOnClose.toString(), platform::MessageStyle::Ok);
    if (window_) window_->setEnabled(true);
}

void EditorWindows::showMessage(const QString& text) {
    // Without a visible editor the monitor set for messages stays as it was.
    if (window_ && window_->isVisible()) c_.look.SetMessageMonitor(core::pixelsToTwips(editorRect()));
    c_.look.messages().show(text, platform::MessageStyle::Ok);
}

core::SaveChangesAnswer EditorWindows::askSaveChanges() {
    // The question is placed by the editor's rectangle, so a minimised editor is brought back
    // first.
    if (window_ && window_->isMinimized()) window_->showNormal();
    return c_.saveChanges.ShowSaveChanges(core::pixelsToTwips(editorRect()));
}

bool EditorWindows::askShortcutOnly(OfferKind kind) {
    AskActionForm form(c_.look, kind, editorRect(), onTop(), window_);
    form.exec();
    return form.shortcutOnly();
}

void EditorWindows::showShortcutMark(const QString& text) {
    if (!window_) return;
    window_->Text1->setPlainText(shownText(text));
    // One second for the user to see the mark; no typing meanwhile.
    QEventLoop wait;
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    // Painting and timers go on during the second; keys and clicks are held back, not thrown away,
    // and arrive afterwards.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void EditorWindows::EdMenuFind() {
    if (window_) find_.EdMenuFind(*window_, onTop());
}

void EditorWindows::EdMenuFindNext() {
    if (window_) find_.EdMenuFindNext(*window_);
}

void EditorWindows::EdMenuReplace() {
    if (window_) find_.EdMenuReplace(*window_, onTop());
}

void EditorWindows::EdMenuSpellCheck() {
    if (!window_) return;
    c_.look.SetMessageMonitor(core::pixelsToTwips(editorRect()));
    main_window::PlainTextSpellBox text(*window_->Text1);
    main_window::LineEditSpellBox name(*window_->ClipName);
    main_window::LineEditSpellBox source(*window_->Text2);
    // Cleared first, so that a raised flag after the checks can only come from this spelling run.
    c_.state.SwallowKeyPress = false;
    // The text, the name and the source are checked in that order, and a false answer ends the run
    // before the next box. Only the call for the source passes true.
    if (spell_.SpellCheckBox(text, window_, false) && spell_.SpellCheckBox(name, window_, false))
        spell_.SpellCheckBox(source, window_, true);
    // The Esc that cancelled the dialog is released over the editor, which must not take it.
    if (c_.state.SwallowKeyPress) SetSwallowKeyPress();
    c_.state.DialogResult = 0;
}

main_window::SpellAnswer EditorWindows::ask(const QString& word, const QStringList& suggestions, QWidget* owner) {
    // The place is taken before the timer starts, because the timer puts the pointer back there.
    spellCursorPos_ = c_.tools.PointerPosition();
    c_.tools.StartSpellPointerTimer();
    return c_.spellDialog.ask(word, suggestions, owner);
}

// The rectangle is in screen pixels and is empty without a window. Monitor and message calls want
// twips, so their callers convert it.
QRect EditorWindows::editorRect() const {
    if (!window_) return {};
    return QRect(window_->pos(), window_->size());
}

void EditorWindows::ShowEditorDropDown(int entry) {
    if (!window_) return;
    if (dropDownItems(entry).empty()) return;
    // The open menu goes before the new entry is marked. DropDownUnloaded clears the mark when the
    // entries are equal, so opening the same menu twice in the other order could lose it.
    if (dropDown_) dropDown_->Unload();
    if (entry == kEncEmailMenu) {
        // The entry is marked before the mail part looks at the text, which may take a while or
        // ask something. If no menu is to be shown the mark is taken off again, otherwise the
        // strip would count a menu as open that does not exist.
        window_->menuBar().EditorOpenMenu = entry;
        const bool shown = mail_.EdMenuEncryptForEmail(storedText(window_->Text1->toPlainText()));
        if (!window_) return;
        if (!shown) {
            window_->menuBar().EditorOpenMenu = 0;
            return;
        }
    }
    EditClip& w = *window_;
    auto* menu = new EditorDropDown(c_.look, entry, *this, &w);
    dropDown_ = menu;
    // Under its own label, one pixel below the strip, on the editor's monitor.
    const QLabel* label = w.MainMenu[std::size_t(entry - 1)];
    const QPoint under(label->mapToGlobal(QPoint(0, 0)).x(),
                       w.NewMenu->mapToGlobal(QPoint(0, w.NewMenu->height())).y() + 1);
    // The main monitor is the starting value, which stands unless FindFormMonitor puts the
    // editor's monitor in its place.
    core::MonitorInfo monitor = c_.look.monitor(c_.look.MainMonitorIndex);
    c_.look.monitorTable().FindFormMonitor(core::pixelsToTwips(editorRect()), monitor);
    const QRect screen = core::twipsToPixels(monitor.box());
    w.menuBar().EditorOpenMenu = entry;
    // The items get their state before the menu opens, so none is seen enabled and then greyed.
    if (entry == kEditMenu) setUpEditMenu(*menu);
    if (entry == kEncEmailMenu) setUpEncEmailMenu(*menu);
    menu->open(under, screen, onTop());
}

void EditorWindows::UnloadEditorDropDown(int entry) {
    // A request for another entry than the open one does nothing, so a late call cannot close the
    // menu that followed.
    if (dropDown_ && dropDown_->entry() == entry) dropDown_->Unload();
}

// The numbers are those of the menu strip's labels. Only labels that run a command are listed; the
// others do nothing here.
void EditorWindows::RunEditorMenuCommand(int label) {
    switch (label) {
        case 3:
            EdMenuFont();
            break;
        case 4:
            EdMenuScriptHelper();
            break;
        case 5:
            EdMenuScriptChecking();
            break;
        case 7:
            EdMenuSpellCheck();
            break;
        case 8:
            ShowEncEmailMenu();
            break;
        default:
            break;
    }
}

// The caller has already tested window_. The facts are gathered once as the menu opens, and the
// answer array has the same order as the menu's items.
void EditorWindows::setUpEditMenu(EditorDropDown& menu) {
    SetSwallowKeyPress();
    EditClip& w = *window_;
    EditMenuFacts facts;
    facts.clipboardHasText = clipboardText().has_value();
    facts.hasSelection = w.hasSelection();
    facts.snapshotCount = int(w.undoHistory().UndoSnapshots().size());
    facts.undoPosition = w.undoHistory().UndoPosition();
    facts.textDiffersFromFirstSnapshot = w.textDiffersFromSnapshot();
    facts.findNextAvailable = FindNextAvailable();
    const std::array<bool, kEditMenuItemCount> on = EditMenuEnabled(facts);
    for (int i = 0; i < kEditMenuItemCount; ++i) {
        if (on[std::size_t(i)]) {
            menu.Enable(i);
        } else {
            menu.Disable(i);
        }
    }
}

// ShowEditorDropDown has passed the current text to the mail part before this, so the captions and
// switches are fetched after that text was looked at.
void EditorWindows::setUpEncEmailMenu(EditorDropDown& menu) {
    const EncEmailMenuState state = mail_.takeMenuState();
    menu.setCaption(EncEmailEncrypt, state.encryptCaption);
    menu.setCaption(EncEmailDecrypt, state.decryptCaption);
    if (state.encrypt) {
        menu.Enable(EncEmailEncrypt);
    } else {
        menu.Disable(EncEmailEncrypt);
    }
    if (state.decrypt) {
        menu.Enable(EncEmailDecrypt);
    } else {
        menu.Disable(EncEmailDecrypt);
    }
}

void EditorWindows::EdMenuEncrypt() {
    if (!window_) return;
    const bool minimise = mail_.EdMenuEncrypt(storedText(window_->Text1->toPlainText()),
                                              c_.state.Views.CurrentView.AutoMinimize == -1);
    // The main window follows the editor down only when the mail part says so; -1 is the view's
    // form of a setting that is on.
    if (!minimise || !window_) return;
    window_->showMinimized();
    c_.mail.minimiseMainWindow();
}

void EditorWindows::EdMenuDecrypt() {
    if (!window_) return;
    const std::optional<QString> text = mail_.EdMenuDecrypt(storedText(window_->Text1->toPlainText()));
    if (!text || !window_) return;
    window_->Text1->setPlainText(shownText(*text));
    // Setting the text has dropped the box's own undo steps, so a snapshot makes the decrypted
    // text a step of the editor's undo.
    window_->TakeSnap();
}

void EditorWindows::EdMenuCorrespondents() {
    if (window_) c_.mail.ShowCorrespondents(editorRect(), onTop());
}

void EditorWindows::EdMenuEncOptions() {
    if (window_) c_.mail.ShowEEncryptOptions(editorRect(), onTop());
}

// The index is the item's place within its own menu, so the same number means different commands
// under different entries. Unknown entries and indexes are ignored.
void EditorWindows::DropDownCommand(int entry, int index) {
    switch (entry) {
        case kFileMenu:
            switch (index) {
                case 0:
                    save(false);
                    break;
                case 1:
                    EdSaveAs();
                    break;
                case 2:
                case 3:
                    // Items 2 and 3 become orientation 0, portrait, and 1, landscape.
                    PrintSub(index - 2);
                    break;
                case 4:
                    EdPrintSetup();
                    break;
                case 5:
                    closeEditor();
                    break;
                default:
                    break;
            }
            break;
        case kEditMenu:
            switch (index) {
                case EditCaptureMouse:
                    EdMenuMouse();
                    break;
                case EditUndo:
                    if (window_) window_->EdMenuUndo();
                    break;
                case EditRedo:
                    if (window_) window_->EdMenuRedo();
                    break;
                case EditCut:
                    if (window_) window_->EdMenuCut();
                    break;
                case EditCopy:
                    if (window_) window_->EdMenuCopy();
                    break;
                case EditPaste:
                    if (window_) window_->EdMenuPaste();
                    break;
                case EditSelectAll:
                    if (window_) window_->EdMenuSelectAll();
                    break;
                case EditFind:
                    EdMenuFind();
                    break;
                case EditFindNext:
                    EdMenuFindNext();
                    break;
                case EditReplace:
                    EdMenuReplace();
                    break;
                default:
                    break;
            }
            break;
        case kTabKeyMenu:
            switch (index) {
                case 0:
                    EdMenuTabOptions();
                    break;
                case 1:
                    EdMenuTabToClipName();
                    break;
                case 2:
                    EdMenuTabToColor();
                    break;
                default:
                    break;
            }
            break;
        case kEncEmailMenu:
            switch (index) {
                case EncEmailEncrypt:
                    EdMenuEncrypt();
                    break;
                case EncEmailDecrypt:
                    EdMenuDecrypt();
                    break;
                case EncEmailCorrespondents:
                    EdMenuCorrespondents();
                    break;
                case EncEmailOptions:
                    EdMenuEncOptions();
                    break;
                default:
                    break;
            }
            break;
        case kFormatMenu:
            switch (index) {
                case 0:
                    EdMenuSplit();
                    break;
                case 1:
                    EdMenuFont();
                    break;
                case 2:
                    EdMenuSort();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void EditorWindows::DropDownArrows(const QString& direction) {
    if (window_) window_->Arrows(direction);
}

void EditorWindows::SetSwallowKeyPress() {
    // This is the menu strip's own flag, separate from the one in the shared state that the tools
    // raise.
    if (window_) window_->menuBar().SwallowKeyPress = true;
}

void EditorWindows::DropDownUnloaded(int entry) {
    if (entry == kEncEmailMenu) mail_.forget();
    // The mark is cleared only while it still names this menu, since another one may have taken it
    // over.
    if (window_ && window_->menuBar().EditorOpenMenu == entry) window_->menuBar().EditorOpenMenu = 0;
    if (window_ && window_->isVisible()) window_->activateWindow();
}

void EditorWindows::RunCleanUp(CleanUpButton button) {
    if (!window_) return;
    EditClip& w = *window_;
    QApplication::setOverrideCursor(button == CleanUpButton::StripLineFeedsBtn ? Qt::BusyCursor
                                                                               : Qt::WaitCursor);
    const QString before = storedText(w.Text1->toPlainText());
    // The selection is read in stored positions, so it fits the stored text that the clean-up
    // works on. It has to be read before the box is written, which loses it.
    const core::TextSelection selection = EditorSelection();
    w.TabPosition = cleanUpButton(button).tabPosition;
    const CleanUpVariants variants{w.LineFeedsAlternate, w.WordWrapAlternate};
    const CleanUpRun run = runCleanUp(button, before, selection.start, selection.end, variants,
                                      [this](const QString& text) { return c_.script.ProperCase(text); });
    w.Text1->setPlainText(shownText(run.text));
    if (run.restoreSelection) {
        const int length = int(run.text.size());
        // The text may have become shorter, so both ends are held to its length: a selection from
        // 40 to 60 in a text now 50 long becomes 40 to 50.
        SetEditorSelection({std::min(selection.start, length), std::min(selection.end, length)});
    }
    // Quoted e-mail lines begin with this sign, so a clip name that begins with it is emptied too.
    if (button == CleanUpButton::StripEmailBtn && w.ClipName->text().startsWith(QLatin1Char('>')))
        w.ClipName->clear();
    // Override cursors are stacked, so the one set above needs exactly one restore.
    QApplication::restoreOverrideCursor();
    w.TakeSnap();
    w.Text1->setFocus();
}

void EditorWindows::EdMenuSort() {
    if (!window_) return;
    EditClip& w = *window_;
    const int top = w.Text1->verticalScrollBar()->value();
    const QString before = storedText(w.Text1->toPlainText());
    const core::TextSelection selection = EditorSelection();
    const QString sorted = SortLines(before, selection.start, selection.end, lineCollator());
    // A text that is already in order is left alone, which keeps the selection and the box's undo
    // steps.
    if (sorted == before) return;
    w.Text1->setPlainText(shownText(sorted));
    // The scroll and the caret as they were.
    w.Text1->verticalScrollBar()->setValue(top);
    // The selection is not put back, since its lines may have moved; only a caret stays, where the
    // selection began.
    const int caret = std::min(selection.start, int(sorted.size()));
    SetEditorSelection({caret, caret});
}

void EditorWindows::EdMenuSplit() {
    if (!window_) return;
    EditClip& w = *window_;
    core::MonitorInfo monitor = c_.look.monitor(c_.look.MainMonitorIndex);
    c_.look.monitorTable().FindFormMonitor(core::pixelsToTwips(editorRect()), monitor);
    core::SettingsRecord& record = c_.state.Settings.Record;
    const std::optional<capture_paste::JoinOptionsChoice> chosen =
        core::ShowDialog<capture_paste::JoinOptionsDialog>(
            c_.look, monitor,
            [&](const core::MonitorInfo& opener) {
                return std::make_unique<capture_paste::JoinOptionsDialog>(
                    c_.look, capture_paste::joinOptionsChoiceOf(record, true), true, opener);
            },
            [](capture_paste::JoinOptionsDialog& dialog) -> std::optional<capture_paste::JoinOptionsChoice> {
                if (dialog.result() != QDialog::Accepted) return std::nullopt;
                return dialog.choice();
            });
    if (!window_) return;
    // The editor comes back to the front after a cancelled dialog too, before the choice is looked
    // at.
    ReturnToEditor(onTop());
    w.Text1->setFocus();
    if (!chosen) return;
    // The choice is stored first, because the marker below is written from the record and not from
    // the dialog's answer.
    capture_paste::SaveJoinOptions(record, *chosen, true);
    c_.program.SaveSettings();
    const QString text = WriteSplitMarker(storedText(w.Text1->toPlainText()), record.JoinSplitOptions);
    w.Text1->setPlainText(shownText(text));
    w.Text1->moveCursor(QTextCursor::End);
}

bool EditorWindows::onTop() const {
    return c_.state.Views.CurrentView.OnTop != 0;
}

}  // namespace ovanta::text_editor
