// EditClip's keys, focus order, indentation, line tracking and undo.
#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>

#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_session.h"
#include "text_editor/text_positions.h"

namespace ovanta::text_editor {

namespace tp = tab_position;

namespace {

constexpr Qt::KeyboardModifiers kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isNavigation(int key) {
    switch (key) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        default:
            return false;
    }
}

bool isArrowOrHomeEnd(int key) {
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Up || key == Qt::Key_Down ||
           key == Qt::Key_Left || key == Qt::Key_Right;
}

// The keys that act on an armed entry of the menu bar rather than on the text.
bool isMenuBarKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Alt:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
            return true;
        default:
            return false;
    }
}

}  // namespace

void EditClip::buildKeys() {
    Holdfocus = new QWidget(CtrlFrame);
    Holdfocus->setObjectName(QStringLiteral("Holdfocus"));
    Holdfocus->setFocusPolicy(Qt::StrongFocus);
    Holdfocus->setGeometry(0, 0, 1, 1);
    setTabControl(tp::Text, Text1);
    setTabControl(tp::Name, ClipName);
    setTabControl(tp::Undo, UndoBtn[0]);
    setTabControl(tp::Redo, UndoBtn[1]);
    setTabControl(tp::Save, SaveBtn);
    setTabControl(tp::Exit, CancelBtn);
    setTabControl(tp::Source, Text2);
    for (int i = 0; i < 2; ++i)
        connect(UndoBtn[std::size_t(i)], &QPushButton::clicked, this, [this, i] { UndoBtn_Click(i); });
    connect(Text1->document(), &QTextDocument::contentsChanged, this, [this] { ++revision_; });
    connect(Text1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        EditTopLine = value;
        tracking.remember(Text1->textCursor());
    });

    TimerUndo = new QTimer(this);
    TimerUndo->setInterval(1000);
    TimerUndo->setSingleShot(true);
    connect(TimerUndo, &QTimer::timeout, this, &EditClip::TimerUndo_Timer);
    TimerUndoBtns = new QTimer(this);
    TimerUndoBtns->setInterval(500);
    connect(TimerUndoBtns, &QTimer::timeout, this, &EditClip::TimerUndoBtns_Timer);
    TimerTabFix = new QTimer(this);
    TimerTabFix->setInterval(100);
    connect(TimerTabFix, &QTimer::timeout, this, &EditClip::TimerTabFix_Timer);
}

void EditClip::watchKeys() {
    // Every control, those made after the window's own included, sees its keys here first.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void EditClip::setTabControl(int position, QWidget* control) {
    tabControls_.insert(position, control);
}

QWidget* EditClip::tabControl(int position) const {
    return tabControls_.value(position, nullptr);
}

void EditClip::startEditing(bool newScript) {
    undo_.reset(Text1->toPlainText());
    comparedRevision_ = revision_;
    differs_ = false;
    tracking = LineTracking{};
    tracking.lines.CaretLine = newScript ? 1 : 0;
    bar_.SwallowKeyPress = false;
    AltAlonePressed = false;
    AltPrintScreenSeen = false;
    pressedHere_.clear();
    TabPosition = tp::Text;
    tracking.remember(Text1->textCursor());
    EditTopLine = 0;
    TimerUndoBtns->start();
    TimerTabFix->start();
    TimerUndoBtns_Timer();
}

void EditClip::stopEditing() {
    TimerUndo->stop();
    TimerUndoBtns->stop();
    TimerTabFix->stop();
    undo_.reset(QString());
}

// ---- focus -------------------------------------------------------------------------------

void EditClip::ShowTabbing() {
    for (int i = 0; i < kColourButtons; ++i) {
        QPushButton* button = ColorOptions->ColorOption(i);
        button->setText(QString());
        button->setFocusPolicy(Qt::ClickFocus);
    }
    if (TabPosition >= tp::FirstColour && TabPosition <= tp::LastColour) {
        ColorOptions->ColorOption(TabPosition - tp::FirstColour)->setText(QStringLiteral("[?]"));
        Holdfocus->setFocus();
        QHelp(QStringLiteral("color"));
        return;
    }
    QWidget* control = tabControl(TabPosition);
    // A disabled or hidden control keeps the focus where it was.
    if (control && control->isEnabled() && control->isVisible()) control->setFocus();
}

void EditClip::TimerTabFix_Timer() {
    // The window system's tab order never reaches the text boxes while the editor is in front.
    const Qt::FocusPolicy policy = isActiveWindow() ? Qt::ClickFocus : Qt::StrongFocus;
    for (QWidget* box :
         {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(ClipName)})
        box->setFocusPolicy(policy);
}

void EditClip::runTabPosition(Qt::KeyboardModifiers modifiers) {
    const int p = TabPosition;
    if (p == tp::Name || p == tp::Save) {
        emit saveClicked(false);
    } else if (p >= tp::FirstCleanUp && p <= tp::LastCleanUp) {
        const bool alternate = (modifiers & kHeld) != 0;
        if (p == tp::LineFeeds) LineFeedsAlternate = alternate;
        if (p == tp::WordWrap) WordWrapAlternate = alternate;
        if (auto* button = qobject_cast<QAbstractButton*>(tabControl(p))) button->click();
    } else if (p == tp::Undo || p == tp::Redo) {
        UndoBtn_Click(p - tp::Undo);
    } else if (p >= tp::FirstColour && p <= tp::LastColour) {
        ColorOptions->select(p - tp::FirstColour);
    } else if (p == tp::Exit) {
        emit exitClicked();
    }
}

// ---- the key handlers --------------------------------------------------------------------

bool EditClip::keyFilter(QObject* watched, QKeyEvent* event) {
    // A key goes first to the control with the focus; its parents see it again when it is
    // not taken, and act only once.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched != first) return false;
    if (event->type() == QEvent::KeyPress) return Form_KeyDown(event);
    if (event->isAutoRepeat()) return false;
    return Form_KeyUp(event);
}

bool EditClip::Form_KeyDown(QKeyEvent* event) {
    TimerUndo->stop();
    const int key = event->key();
    if (isEnter(key) || key == Qt::Key_Escape) pressedHere_.insert(key);
    const Qt::KeyboardModifiers mods = event->modifiers() & kHeld;
    AltAlonePressed = key == Qt::Key_Alt && (mods & ~Qt::AltModifier) == 0;
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        ctrlKey_ = key;
        ctrlModifiers_ = mods;
    } else if (key != Qt::Key_Control && key != Qt::Key_Shift) {
        ctrlKey_ = 0;
    }
    if (key == Qt::Key_Alt) return false;
    if (mods == Qt::AltModifier) return false;
    const bool inText = focusWidget() == Text1;
    if (inText && !isMenuBarKey(key)) disarmMenu();
    const int open = bar_.EditorOpenMenu;

    if (inText && open >= 1 && (key == Qt::Key_Left || key == Qt::Key_Right)) return true;
    if (isEnter(key)) {
        if (mods == Qt::NoModifier && bar_.armed()) return true;
        if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::ControlModifier) &&
            TabPosition != tp::Text)
            return true;
        return false;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool shift = key == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (settings_.TabWidth > 0 && inText) {
            tabIndent(shift);
            return true;
        }
        TabPosition = nextTabPosition(TabPosition, shift, UndoBtn[0]->isEnabled(), UndoBtn[1]->isEnabled());
        ShowTabbing();
        return true;
    }
    if (key == Qt::Key_Escape) return true;
    if (mods == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_S:
            case Qt::Key_Z:
            case Qt::Key_H:
            case Qt::Key_A:
                return true;
            case Qt::Key_Delete:
            case Qt::Key_Backspace:
                CtrlDel(key == Qt::Key_Delete);
                return true;
            default:
                return false;
        }
    }
    if (isNavigation(key) && TabPosition >= tp::FirstCleanUp && TabPosition <= tp::Source) {
        TabPosition = navigateTabPosition(TabPosition, key);
        ShowTabbing();
        return true;
    }
    if (inText && key == Qt::Key_Home && mods == Qt::NoModifier) return Text1_Home();
    return false;
}

bool EditClip::Form_KeyUp(QKeyEvent* event) {
    TimerUndo->start();
    const int key = event->key();
    Qt::KeyboardModifiers mods = event->modifiers() & kHeld;
    if (key == ctrlKey_) {
        mods = ctrlModifiers_;
        ctrlKey_ = 0;
    }
    // An Enter or Esc pressed in another window (a drop-down, a message box, a dialog that a
    // command opened) has been acted on there; only its release comes here.
    const bool pressedHere = pressedHere_.remove(key);
    const bool swallowed = bar_.SwallowKeyPress || ((isEnter(key) || key == Qt::Key_Escape) && !pressedHere);
    bool taken = false;
    QWidget* focus = focusWidget();
    const bool inText = focus == Text1;

    if (key == Qt::Key_Alt) {
        // The Alt released after Alt+PrintScreen opens nothing, whether or not PrintScreen's
        // own key-down came through.
        if (AltPrintScreenSeen) {
            AltPrintScreenSeen = false;
        } else if (AltAlonePressed) {
            MainMenu_MouseMove(0);
            MainMenu_Click(0);
            taken = true;
        }
        AltAlonePressed = false;
    } else if ((key == Qt::Key_Print || key == Qt::Key_SysReq) && (mods & Qt::AltModifier)) {
        AltPrintScreenSeen = true;
    } else if (key == Qt::Key_F4 && mods == Qt::AltModifier) {
        bar_.SwallowKeyPress = true;
        emit closeAsked();
        return true;
    } else if (mods == Qt::AltModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (const auto label = altLetterLabel(QChar(key), bar_.ScriptBar); label && bar_.visible(*label)) {
            MainMenu_MouseMove(*label);
            MainMenu_Click(*label);
        }
        taken = true;
    } else if (isEnter(key) && (mods & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        if (swallowed) {
            taken = true;
        } else if (mods == Qt::NoModifier && bar_.armed()) {
            MainMenu_Click(bar_.EditorOpenMenu - 1);
            return true;
        } else if (TabPosition != tp::Text) {
            runTabPosition(event->modifiers());
            taken = true;
        }
    } else if (key == Qt::Key_Escape) {
        taken = true;
        if (!swallowed) {
            if (hasSelection()) {
                QTextCursor cursor = Text1->textCursor();
                cursor.clearSelection();
                Text1->setTextCursor(cursor);
            } else if (bar_.EditorOpenMenu < 1) {
                bar_.SwallowKeyPress = false;
                emit closeAsked();
                return true;
            } else {
                closeOpenMenu();
            }
        }
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Indenting took the key whole; cycling the focus took it at key-press.
        taken = inText && settings_.TabWidth > 0;
    } else if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
        if (startsAsScript(Text1->document()->firstBlock().text())) services_.EdMenuScriptHelper();
    } else if (key == Qt::Key_F3) {
        if (services_.FindNextAvailable()) services_.EdMenuFindNext();
    } else if (key == Qt::Key_F4) {
        services_.EdMenuTabToClipName();
    } else if (key == Qt::Key_F5) {
        services_.EdMenuTabToColor();
    } else if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const bool shift = mods & Qt::ShiftModifier;
        if (key == Qt::Key_S && shift) {
            emit saveClicked(true);
        } else if (!shift) {
            switch (key) {
                case Qt::Key_S:
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                    emit saveClicked(false);
                    QApplication::restoreOverrideCursor();
                    break;
                case Qt::Key_Z:
                    EdMenuUndo();
                    break;
                case Qt::Key_H:
                    services_.EdMenuReplace();
                    break;
                case Qt::Key_A:
                    EdMenuSelectAll();
                    break;
                case Qt::Key_F:
                    services_.EdMenuFind();
                    break;
                case Qt::Key_M:
                    services_.EdMenuMouse();
                    break;
                default:
                    break;
            }
        }
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z &&
               (mods & (Qt::ControlModifier | Qt::AltModifier)) == 0 && focus != Text1 && focus != Text2 &&
               focus != ClipName) {
        if (QWidget* control = tabControl(letterButtonPosition(QChar(key)))) {
            if (control->isEnabled() && control->isVisible()) control->setFocus();
        }
    }

    if (inText && !taken) {
        if (bar_.armed() && (key == Qt::Key_Right || key == Qt::Key_Left)) {
            Arrows(key == Qt::Key_Right ? QStringLiteral("R") : QStringLiteral("L"));
        } else {
            taken = Text1_KeyUp(key, mods);
        }
    }
    bar_.SwallowKeyPress = false;
    return taken;
}

void EditClip::closeOpenMenu() {
    const int open = bar_.EditorOpenMenu;
    if (open == 1 || open == 2 || open == 3 || open == 7 || open == 9) services_.UnloadEditorDropDown(open);
    bar_.EditorOpenMenu = 0;
}

// ---- the text box ------------------------------------------------------------------------

bool EditClip::Text1_Home() {
    QTextCursor cursor = Text1->textCursor();
    const QTextBlock block = cursor.block();
    const std::optional<int> target = homeTarget(block.text(), cursor.position() - block.position());
    if (!target) return false;
    cursor.setPosition(block.position() + *target);
    Text1->setTextCursor(cursor);
    tracking.caretMoved(cursor);
    return true;
}

void EditClip::Text1_FocusIn() {
    tracking.remember(Text1->textCursor());
    EditTopLine = Text1->verticalScrollBar()->value();
    TabPosition = tp::Text;
    for (int i = 0; i < kColourButtons; ++i) ColorOptions->ColorOption(i)->setFocusPolicy(Qt::ClickFocus);
}

void EditClip::Text1_MouseUp() {
    TabPosition = tp::Text;
    disarmMenu();
    tracking.caretMoved(Text1->textCursor());
    trackLine();
    afterCheckStep();
}

QString EditClip::GetThisLine() const {
    return text_editor::GetThisLine(Text1->textCursor());
}

bool EditClip::LineHasChanged() {
    return tracking.lines.LineHasChanged(Text1->textCursor().blockNumber());
}

bool EditClip::Text1_KeyUp(int key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_F3 && mods == Qt::NoModifier) {
        afterCheckStep();
        return false;
    }
    if (mods == Qt::ControlModifier || key == Qt::Key_Control || key == Qt::Key_Shift ||
        key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        return false;
    tracking.keyUp(Text1->textCursor(), key);
    if (!trackLine()) {
        // The user keeps the reported fault to correct it.
        QTextCursor end = Text1->textCursor();
        end.setPosition(end.selectionEnd());
        Text1->setTextCursor(end);
        return true;
    }
    if (isEnter(key)) autoIndent();
    afterCheckStep();
    return false;
}

bool EditClip::trackLine() {
    if (!tracking.checkDue(Text1->textCursor())) return true;
    setUpdatesEnabled(false);
    QString stored = storedText(Text1->toPlainText());
    const QString before = stored;
    // The caret as it stands now, not as the key-up found it: the check moves it with every
    // rewrite, so that it stays on its character.
    int caret = mapPosition(stored, Text1->textCursor().position(), PositionTo::Stored);
    const bool kept = services_.checkLeftLine(stored, caret);
    if (stored != before) {
        if (storedText(Text1->toPlainText()) != stored) Text1->setPlainText(shownText(stored));
        restoreScroll();
        QTextCursor cursor = Text1->textCursor();
        cursor.setPosition(mapPosition(stored, caret, PositionTo::Shown));
        Text1->setTextCursor(cursor);
        tracking.EditSelStart = std::max(1, caret);
    }
    tracking.LineEdited = false;
    setUpdatesEnabled(true);
    return kept;
}

void EditClip::afterCheckStep() {
    tracking.remember(Text1->textCursor());
    EditTopLine = Text1->verticalScrollBar()->value();
}

void EditClip::restoreScroll() {
    Text1->verticalScrollBar()->setValue(EditTopLine);
}

void EditClip::autoIndent() {
    const QTextCursor cursor = Text1->textCursor();
    const QTextBlock previous = cursor.block().previous();
    if (!previous.isValid()) return;
    const int blanks = autoIndentBlanks(previous.text());
    if (blanks > 0) Text1->insertPlainText(QString(blanks, QLatin1Char(' ')));
}

void EditClip::tabIndent(bool outdent) {
    const int width = settings_.TabWidth;
    setUpdatesEnabled(false);
    QTextCursor cursor = Text1->textCursor();
    if (!cursor.hasSelection()) {
        if (outdent) {
            const QTextBlock block = cursor.block();
            const QString head = block.text().left(cursor.position() - block.position());
            const int removed = blanksToOutdent(head, width);
            cursor.setPosition(cursor.position() - removed, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.insertText(QString(width, QLatin1Char(' ')));
        }
        Text1->setTextCursor(cursor);
    } else {
        const int start = cursor.selectionStart();
        const QString block = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        const QString changed = outdent ? outdentBlock(block, width) : indentBlock(block, width);
        cursor.insertText(changed);
        cursor.setPosition(start);
        cursor.setPosition(start + int(changed.size()), QTextCursor::KeepAnchor);
        Text1->setTextCursor(cursor);
    }
    restoreScroll();
    setUpdatesEnabled(true);
}

void EditClip::CtrlDel(bool forward) {
    const QString shown = Text1->toPlainText();
    const int caret = Text1->textCursor().selectionStart();
    const WordDeletion result = text_editor::CtrlDel(shown, caret, forward);
    if (result.text == shown) return;
    // One edit of the text box from the first changed character, so its own undo and the
    // scroll stay where they were.
    int same = 0;
    const int limit = int(std::min(shown.size(), result.text.size()));
    while (same < limit && shown[same] == result.text[same]) ++same;
    int tail = 0;
    while (tail < limit - same &&
           shown[shown.size() - 1 - tail] == result.text[result.text.size() - 1 - tail])
        ++tail;
    QTextCursor cursor = Text1->textCursor();
    cursor.setPosition(same);
    cursor.setPosition(int(shown.size()) - tail, QTextCursor::KeepAnchor);
    cursor.insertText(result.text.mid(same, result.text.size() - tail - same));
    cursor.setPosition(std::clamp(result.caret, 0, int(result.text.size())));
    Text1->setTextCursor(cursor);
}

bool EditClip::hasSelection() const {
    return Text1->textCursor().hasSelection();
}

// ---- undo --------------------------------------------------------------------------------

bool EditClip::textDiffersFromSnapshot() {
    if (comparedRevision_ != revision_) {
        differs_ = Text1->toPlainText() != undo_.current();
        comparedRevision_ = revision_;
    }
    return differs_;
}

void EditClip::TakeSnap() {
    undo_.TakeSnap(Text1->toPlainText());
    comparedRevision_ = revision_;
    differs_ = false;
}

void EditClip::TimerUndo_Timer() {
    TimerUndo->stop();
    if (textDiffersFromSnapshot()) TakeSnap();
}

void EditClip::TimerUndoBtns_Timer() {
    UndoBtn[0]->setEnabled(undo_.undoEnabled(undo_.lastIndex() == 0 && textDiffersFromSnapshot()));
    UndoBtn[1]->setEnabled(undo_.redoEnabled());
}

void EditClip::EdMenuUndo() {
    bar_.SwallowKeyPress = true;
    const bool differs = textDiffersFromSnapshot();
    const std::optional<QString> text = undo_.undo(Text1->toPlainText(), differs);
    if (!text) return;
    setUpdatesEnabled(false);
    Text1->setPlainText(*text);
    comparedRevision_ = revision_;
    differs_ = false;
    Text1->setFocus();
    QTextCursor cursor = Text1->textCursor();
    cursor.setPosition(mapPosition(storedText(*text), tracking.EditSelStart, PositionTo::Shown));
    Text1->setTextCursor(cursor);
    restoreScroll();
    setUpdatesEnabled(true);
}

void EditClip::EdMenuRedo() {
    bar_.SwallowKeyPress = true;
    const std::optional<QString> text = undo_.redo();
    if (!text) return;
    Text1->setPlainText(*text);
    comparedRevision_ = revision_;
    differs_ = false;
    Text1->setFocus();
    QTextCursor cursor = Text1->textCursor();
    cursor.setPosition(mapPosition(storedText(*text), tracking.EditSelStart, PositionTo::Shown));
    Text1->setTextCursor(cursor);
}

void EditClip::UndoBtn_Click(int index) {
    Text1->setFocus();
    TabPosition = tp::Text;
    if (index == 1) {
        EdMenuRedo();
    } else {
        EdMenuUndo();
    }
    TimerUndoBtns_Timer();
}

// ---- the clipboard -----------------------------------------------------------------------

void EditClip::EdMenuCut() {
    bar_.SwallowKeyPress = true;
    QTextCursor cursor = Text1->textCursor();
    if (!cursor.hasSelection()) return;
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (!services_.putTextOnClipboard(storedText(selected))) {
        services_.showMessage(kClipboardLocked.toString());
        return;
    }
    cursor.removeSelectedText();
    Text1->setTextCursor(cursor);
}

void EditClip::EdMenuCopy() {
    bar_.SwallowKeyPress = true;
    const QTextCursor cursor = Text1->textCursor();
    if (!cursor.hasSelection()) return;
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (!services_.putTextOnClipboard(storedText(selected)))
        services_.showMessage(kClipboardLocked.toString());
}

void EditClip::EdMenuPaste() {
    QWidget* focus = focusWidget();
    if (focus != Text1 && focus != Text2 && focus != ClipName) return;
    const std::optional<QString> text = services_.clipboardText();
    if (!text) return;
    if (focus == Text1) {
        Text1->insertPlainText(shownText(*text));
    } else {
        // The one-line boxes take the first line.
        static_cast<QLineEdit*>(focus)->insert(shownText(*text).section(QLatin1Char('\n'), 0, 0));
    }
}

void EditClip::EdMenuSelectAll() {
    Text1->selectAll();
}

}  // namespace ovanta::text_editor
