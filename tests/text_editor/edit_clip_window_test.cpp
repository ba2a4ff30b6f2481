// The text clip editor's window offscreen over the session: open, edit, save and close; the
// settings, the script labels, the colour buttons, the hover help and the main window's close.
#include "text_editor/edit_clip_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTextBlock>

#include <functional>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/spell_form.h"
#include "support/byte_fixture.h"
#include "support/label_fit.h"
#include "text_editor/ask_action_form.h"
#include "text_editor/editor_doubles.h"
#include "text_editor/editor_windows.h"
#include "text_editor/fake_editor_program.h"
#include "text_editor/recording_editor_tools.h"

namespace ovanta::text_editor {
namespace {

using core::CellGrid;
using testing::bytes;
using testing::textClipRecord;

const QString kData = QStringLiteral("/data/Clip_Data");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");

QByteArray description(const QString& text, const QString& name, qint32 colour) {
    return bytes()
        .utf16(text)
        .utf16(QStringLiteral("Notes"), 200)
        .utf16(name, 48)
        .long32(colour)
        .ansi(QStringLiteral("$$Unicode$$"));
}

class QueuedColorDialog : public core::ColorDialogRunner {
public:
    QList<core::ColorRef> answers;
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef& chosen, QWidget*) override {
        if (answers.isEmpty()) return false;
        chosen = answers.takeFirst();
        return true;
    }
};

class AnsweredSaveChanges : public core::SaveChangesPort {
public:
    core::SaveChangesAnswer answer = core::SaveChangesAnswer::Cancel;
    int asked = 0;
    core::SaveChangesAnswer ShowSaveChanges(const core::TwipsBox&) override {
        ++asked;
        return answer;
    }
};

class EditClipWindow : public ::testing::Test, protected testing::LookFixture {
protected:
    EditClipWindow() {
        fake.files.addFolder(kData);
        fake.files.addFolder(kSheet);
        fake.files.addFile(kSheet + QStringLiteral("/Group.7"), textClipRecord(QStringLiteral("Hello")));
        fake.files.addFile(kSheet + QStringLiteral("/Thumb.7"),
                           description(QStringLiteral("Hello"), QStringLiteral("Greeting"), 0xFFFFFF));
        state.ClipDataFolder = kData + QStringLiteral("/");
        env.bindDialogResult(state.DialogResult);
    }
    ~EditClipWindow() override {
        if (editor.IsEditorOpen()) {
            saveChanges.answer = core::SaveChangesAnswer::Abandon;
            editor.UnloadEditor();
        }
    }

    EditClip& open(int cell = 7) {
        editor.ShowEditClip({{CellGrid::Sheet, cell}, false, false, false});
        EXPECT_TRUE(editor.IsEditorOpen());
        return *editor.window();
    }

    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    QueuedColorDialog colorDialog;
    core::ColorChoosers colours{fake.files, kData, colorDialog};
    testing::RecordingMainWindowPort ports;
    AnsweredSaveChanges saveChanges;
    testing::FakeEditorProgram program{colours, table.primary(), kSheet};
    testing::RecordingMailHost mail;
    testing::RecordingScriptPort script;
    testing::NoFinder finder;
    testing::NoDictionaries dictionaries;
    main_window::SpellDialog spellDialog{env};
    testing::RecordingEditorTools tools;
    EditorWindows editor{{env, state, fake.files, layer, ports, fake.shell, saveChanges, program, mail,
                          passThroughScriptCheck(), script, QStringLiteral("-Begin Logon Clip-\r\nURL:"), finder,
                          dictionaries, spellDialog, tools}};
};

TEST_F(EditClipWindow, ASheetClipOpensIsEditedAndSavedIntoItsFiles) {
    EditClip& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.chrome().MoverLabel->text(), QStringLiteral("Clip Edit"));
    EXPECT_EQ(window.text(), QStringLiteral("Hello"));
    EXPECT_EQ(window.ClipName->text(), QStringLiteral("Greeting"));

    window.Text1->setPlainText(QStringLiteral("Hello\nWorld"));
    window.SaveBtn->click();
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("Hello\r\nWorld")));
    const QByteArray thumb = fake.files.contents(kSheet + QStringLiteral("/Thumb.7")).value_or(QByteArray());
    EXPECT_TRUE(thumb.startsWith(bytes().utf16(QStringLiteral("Hello\r\nWorld")).bytes()));
    EXPECT_TRUE(thumb.endsWith(bytes().utf16(QStringLiteral("Greeting"), 48).long32(0xFFFFFF)
                                   .ansi(QStringLiteral("$$Unicode$$")).bytes()));
    EXPECT_EQ(program.refreshes, 1);
    EXPECT_TRUE(editor.IsEditorOpen());
    EXPECT_EQ(saveChanges.asked, 0);
    // Saved: Exit asks nothing and closes.
    window.CancelBtn->click();
    EXPECT_EQ(saveChanges.asked, 0);
    EXPECT_FALSE(editor.IsEditorOpen());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EditClipWindow, ExitAfterAChangeAsksAndCancelKeepsTheEditor) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("Changed"));
    saveChanges.answer = core::SaveChangesAnswer::Cancel;
    window.CancelBtn->click();
    EXPECT_EQ(saveChanges.asked, 1);
    EXPECT_TRUE(editor.IsEditorOpen());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.text(), QStringLiteral("Changed"));

    // The window system's close takes the same road; "Abandon Changes" closes, nothing written.
    saveChanges.answer = core::SaveChangesAnswer::Abandon;
    window.close();
    EXPECT_EQ(saveChanges.asked, 2);
    EXPECT_FALSE(editor.IsEditorOpen());
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("Hello")));
}

TEST_F(EditClipWindow, TheGeometryReachesTheSettingsOncePerTickAndOnlyWhenItChanged) {
    EditClip& window = open();
    EXPECT_EQ(window.TimerPosn->interval(), 1000);
    const int before = program.settingsSaved;
    window.TimerPosn_Timer();
    EXPECT_EQ(program.settingsSaved, before);
    for (int step = 1; step <= 5; ++step) window.move(100 + 10 * step, 120);
    window.resize(900, 640);
    window.TimerPosn_Timer();
    EXPECT_EQ(program.settingsSaved, before + 1);
    EXPECT_EQ(state.Settings.Record.EditorLeft, 150 * 15);
    EXPECT_EQ(state.Settings.Record.EditorWidth, 900 * 15);
    window.TimerPosn_Timer();
    EXPECT_EQ(program.settingsSaved, before + 1);
}

TEST_F(EditClipWindow, TheScriptLabelsFollowAnExactMarkerWithinASecond) {
    EditClip& window = open();
    const auto shown = [&](int label) { return window.MainMenu[std::size_t(label)]->isVisibleTo(&window); };
    const auto waitFor = [&](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 1100) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    };
    EXPECT_TRUE(shown(6) && !shown(3));
    window.Text1->setPlainText(QStringLiteral("[[SCRIPT]]\nWait 1"));
    EXPECT_FALSE(waitFor([&] { return shown(3); }));
    window.Text1->setPlainText(QStringLiteral("[[Script]]\nWait 1"));
    EXPECT_TRUE(waitFor([&] { return shown(3) && shown(4) && shown(5); }));
    EXPECT_FALSE(shown(6) || shown(7) || shown(8));
    EXPECT_TRUE(shown(0) && shown(1) && shown(2));
}

TEST_F(EditClipWindow, ADarkColourIsRefusedAndALightOneRewritesChoiceColor) {
    EditClip& window = open();
    colorDialog.answers = {0x5A5A5A, 0x000064};  // red 90, green 90, blue 90; then red 100
    emit window.ColorOptions->ColorOption(4)->customContextMenuRequested(QPoint());
    EXPECT_EQ(messages.shownTexts(),
              QStringList{QStringLiteral("This color is too dark.\r\nPlease choose a lighter color.")});
    EXPECT_EQ(window.ColorOptions->selected(), 4);
    EXPECT_EQ(core::choiceColorsFromBytes(*fake.files.contents(kData + QStringLiteral("/ChoiceColor.dat")))[4],
              0x000064u);
    EXPECT_EQ(window.chosenColor(), std::optional<core::ColorRef>(0x000064));
}

TEST_F(EditClipWindow, TheHoverHelpFollowsThePointerUnlessCtrlIsHeld) {
    EditClip& window = open();
    const auto hover = [](QWidget* control, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, modifiers);
        QApplication::sendEvent(control, &move);
    };
    hover(window.SaveBtn, Qt::NoModifier);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Save"));
    EXPECT_TRUE(window.HelpLabel[1]->text().startsWith(QStringLiteral("Left Click = Save changes.")));
    hover(window.CancelBtn, Qt::ControlModifier);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Save"));
    hover(window.ColorOptions->ColorOption(2), Qt::NoModifier);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Color"));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(window.ClipName, &focus);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Caption"));
}

TEST_F(EditClipWindow, TheMenuBarSwitchesAnOpenDropDownToTheLabelUnderThePointer) {
    EditClip& window = open();
    editor.ShowEditorDropDown(1);
    ASSERT_NE(editor.openDropDown(), nullptr);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 1);
    window.MainMenu_MouseMove(7);
    EXPECT_EQ(editor.openDropDown(), nullptr);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 8);  // Spell Check armed
    window.Arrows(QStringLiteral("R"));             // to Encrypt Email
    EXPECT_EQ(window.menuBar().HighlightedMenu, 8);
}

TEST_F(EditClipWindow, TheLogonTemplatePanelShowsWhileANewEncryptedClipIsEmpty) {
    editor.ShowEditClip({{CellGrid::Sheet, 9}, false, true, false});
    EditClip& window = *editor.window();
    EXPECT_TRUE(window.LTBtn->isVisibleTo(&window));
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window.LTText[0], &click);
    EXPECT_EQ(window.text(), QStringLiteral("-Begin Logon Clip-\nURL:"));
    EXPECT_FALSE(window.LTBtn->isVisibleTo(&window));
}

TEST_F(EditClipWindow, TheMainWindowsRefusedCloseBringsTheEditorForwardWithItsMessage) {
    EditClip& window = open();
    window.showMinimized();
    editor.ActivateTextEditor();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("Please save or cancel this edit.")});
    EXPECT_EQ(state.RequestCode, 0);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(editor.IsEditorOpen());
}

TEST_F(EditClipWindow, AProgramPathSavedAsShortcutOnlyGetsItsMarkAfterTheQuestion) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("C:\\Tools\\app.exe /s"));
    QStringList descriptions;
    testing::whenShown<AskActionForm>([&](AskActionForm& form) {
        descriptions = {form.Label1x->text(), form.Label2[0]->text(), form.Label2[1]->text()};
        EXPECT_TRUE(form.Option1[0]->isChecked());
        // A click on the second option's description chooses it and closes the dialog.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(form.Label2[1], &click);
    });
    window.SaveBtn->click();
    EXPECT_EQ(descriptions, QStringList({QStringLiteral("How would you like to use this ?"),
                                         QStringLiteral("Paste or use Run button."),
                                         QStringLiteral("Just run the program. - Never paste.")}));
    EXPECT_EQ(window.text(), QStringLiteral("C:\\Tools\\app.exe /s<@>"));
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("C:\\Tools\\app.exe /s<@>")));
}

// Each kind's descriptions show whole ("Just open the web page. - Never paste.").
TEST(AskActionFormLook, EveryDescriptionShowsWhole) {
    testing::LookFixture look;
    for (const OfferKind kind : {OfferKind::Program, OfferKind::File, OfferKind::Email, OfferKind::Net}) {
        AskActionForm form(look.env, kind, QRect(100, 100, 800, 500), false);
        for (const QLabel* label :
             {form.Label1x, form.Label1[0], form.Label1[1], form.Label2[0], form.Label2[1]})
            EXPECT_TRUE(testing::labelShowsItsText(*label))
                << label->text().toStdString() << " needs " << label->sizeHint().width() << " of "
                << label->width();
    }
}

TEST_F(EditClipWindow, EnterOnTheOfferKeepsARegularClip) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("www.example.com"));
    testing::whenShown<AskActionForm>([](AskActionForm& form) {
        EXPECT_EQ(form.Label2[1]->text(), QStringLiteral("Just open the web page. - Never paste."));
        testing::typeKey(form, Qt::Key_Return);
    });
    window.SaveBtn->click();
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("www.example.com")));
}


// ---- the keys -----------------------------------------------------------------------------

// A key pressed and released where the window's focus is, as the window system delivers it.
void typeInto(EditClip& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void putCaret(EditClip& window, int position, int anchor = -1) {
    QTextCursor cursor = window.Text1->textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
    window.Text1->setTextCursor(cursor);
}

// ---- the clean-up buttons and the drop-downs' commands --------------------------------------

// A key pressed and released on a widget.
void keyClick(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A mouse button pressed and released in the middle of a widget.
void mouseClick(QWidget* widget, Qt::MouseButton button) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST_F(EditClipWindow, ACleanUpButtonChangesOnlyTheSelectionAndOneUndoRestoresIt) {
    EditClip& window = open();
    struct Case {
        CleanUpButton button;
        const char* text;
        int anchor;
        int position;
        const char* changed;
        int selectionAfter;  // -1: the caret where putting the text left it
    };
    const Case cases[] = {
        {CleanUpButton::CaseUpper, "one two three", 4, 7, "one TWO three", 7},
        {CleanUpButton::CaseLower, "ONE TWO", 0, 0, "one two", 0},
        {CleanUpButton::StripSpacesBtn, "a  b\n  c  d", 5, 11, "a  b\nc d", 8},
        {CleanUpButton::StripEmailBtn, "x\n> quoted", 2, 10, "x\nquoted", -1},
    };
    for (const Case& c : cases) {
        const QString control = QString::fromLatin1(cleanUpButton(c.button).control);
        window.Text1->setPlainText(QString::fromUtf8(c.text));
        window.TakeSnap();
        putCaret(window, c.position, c.anchor);
        window.CleanUpBtn[std::size_t(c.button)]->click();
        EXPECT_EQ(window.text(), QString::fromUtf8(c.changed)) << control.toStdString();
        EXPECT_EQ(window.TabPosition, cleanUpButton(c.button).tabPosition);
        if (c.selectionAfter >= 0) {
            EXPECT_EQ(window.Text1->textCursor().selectionStart(), c.anchor) << control.toStdString();
            EXPECT_EQ(window.Text1->textCursor().selectionEnd(), c.selectionAfter) << control.toStdString();
        }
        window.EdMenuUndo();
        EXPECT_EQ(window.text(), QString::fromUtf8(c.text)) << control.toStdString();
    }
}

TEST_F(EditClipWindow, EmailClearsANameTakenFromTheQuotedText) {
    EditClip& window = open();
    for (const auto& [name, kept] : {std::pair{"> Re: lunch", ""}, std::pair{"Lunch", "Lunch"}}) {
        window.ClipName->setText(QString::fromLatin1(name));
        window.CleanUpBtn[std::size_t(CleanUpButton::StripEmailBtn)]->click();
        EXPECT_EQ(window.ClipName->text(), QString::fromLatin1(kept));
    }
}

TEST_F(EditClipWindow, LineFeedsIgnoresAClickWhileFIsHeldAndItsRightButtonRemoves) {
    EditClip& window = open();
    QPushButton* lineFeeds = window.CleanUpBtn[std::size_t(CleanUpButton::LineFeedBtn)];
    window.Text1->setPlainText(QStringLiteral("a\nb"));
    // Alt+F: the access key's click comes while F is down.
    QKeyEvent pressF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
    QApplication::sendEvent(window.Text1, &pressF);
    lineFeeds->click();
    EXPECT_EQ(window.text(), QStringLiteral("a\nb"));
    QKeyEvent releaseF(QEvent::KeyRelease, Qt::Key_F, Qt::AltModifier);
    QApplication::sendEvent(window.Text1, &releaseF);
    if (editor.openDropDown()) editor.openDropDown()->Unload();
    mouseClick(lineFeeds, Qt::LeftButton);
    EXPECT_EQ(window.text(), QStringLiteral("a\n\nb"));
    mouseClick(lineFeeds, Qt::RightButton);
    EXPECT_EQ(window.text(), QStringLiteral("a\nb"));
    EXPECT_FALSE(window.LineFeedsAlternate);
}

TEST_F(EditClipWindow, TheFormatDropDownSortsTheLines) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("pear\napple\nFig"));
    editor.ShowEditorDropDown(7);
    ASSERT_NE(editor.openDropDown(), nullptr);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 7);
    keyClick(editor.openDropDown(), Qt::Key_S);
    EXPECT_EQ(window.text(), QStringLiteral("apple\nFig\npear"));
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 0);
}

TEST_F(EditClipWindow, TheEditDropDownOffersWhatCanRunAndRunsIt) {
    EditClip& window = open();
    program.clipboard.reset();
    putCaret(window, 0);
    editor.ShowEditorDropDown(2);
    EditorDropDown* edit = editor.openDropDown();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(window.menuBar().SwallowKeyPress);
    for (int item : {EditUndo, EditRedo, EditCut, EditCopy, EditPaste, EditFindNext})
        EXPECT_FALSE(edit->model().enabled(item)) << item;
    edit->Unload();

    program.clipboard = QStringLiteral("pasted ");
    putCaret(window, 5, 0);
    editor.ShowEditorDropDown(2);
    edit = editor.openDropDown();
    for (int item : {EditCut, EditCopy, EditPaste}) EXPECT_TRUE(edit->model().enabled(item)) << item;
    keyClick(edit, Qt::Key_O);  // Copy
    EXPECT_EQ(program.clipboard, QStringLiteral("Hello"));
}

TEST_F(EditClipWindow, EscDropsTheSelectionThenClosesTheDropDownThenTheEditor) {
    EditClip& window = open();
    putCaret(window, 0, 3);
    typeInto(window, Qt::Key_Escape);
    EXPECT_FALSE(window.hasSelection());
    EXPECT_TRUE(editor.IsEditorOpen());

    editor.ShowEditorDropDown(2);
    ASSERT_NE(editor.openDropDown(), nullptr);
    window.menuBar().SwallowKeyPress = false;  // the key-up that opened it has cleared it
    typeInto(window, Qt::Key_Escape);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 0);
    EXPECT_FALSE(editor.openDropDown() && editor.openDropDown()->isVisible());
    EXPECT_TRUE(editor.IsEditorOpen());

    // A drop-down that took the Esc itself leaves its key-up alone.
    window.menuBar().SwallowKeyPress = true;
    typeInto(window, Qt::Key_Escape);
    EXPECT_TRUE(editor.IsEditorOpen());
    EXPECT_FALSE(window.menuBar().SwallowKeyPress);

    window.Text1->setPlainText(QStringLiteral("Changed"));
    saveChanges.answer = core::SaveChangesAnswer::Abandon;
    typeInto(window, Qt::Key_Escape);
    EXPECT_EQ(saveChanges.asked, 1);
    EXPECT_FALSE(editor.IsEditorOpen());
}

TEST_F(EditClipWindow, EnterRunsTheControlOfTheFocusPosition) {
    EditClip& window = open();
    int spaces = 0;
    int lineFeeds = 0;
    bool alternate = false;
    QPushButton spacesBtn(QStringLiteral("Sp&aces"), window.ToolsFrame);
    QPushButton lineFeedsBtn(QStringLiteral("Line &Feeds"), window.ToolsFrame);
    QObject::connect(&spacesBtn, &QPushButton::clicked, [&] { ++spaces; });
    QObject::connect(&lineFeedsBtn, &QPushButton::clicked, [&] {
        ++lineFeeds;
        alternate = window.LineFeedsAlternate;
    });
    window.setTabControl(5, &spacesBtn);
    window.setTabControl(8, &lineFeedsBtn);

    const auto enterAt = [&](int position, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window.TabPosition = position;
        window.ShowTabbing();
        typeInto(window, Qt::Key_Return, modifiers, QStringLiteral("\r"));
    };
    enterAt(5);
    EXPECT_EQ(spaces, 1);
    enterAt(8, Qt::ShiftModifier);
    EXPECT_EQ(lineFeeds, 1);
    EXPECT_TRUE(alternate);
    enterAt(8, Qt::ControlModifier);  // Ctrl+Enter does nothing
    EXPECT_EQ(lineFeeds, 1);
    enterAt(8);
    EXPECT_EQ(lineFeeds, 2);
    EXPECT_FALSE(alternate);

    enterAt(19);
    EXPECT_EQ(window.ColorOptions->selected(), 3);
    EXPECT_EQ(window.ColorOptions->ColorOption(3)->text(), QStringLiteral("[?]"));
    enterAt(33);
    EXPECT_EQ(window.text(), QStringLiteral("Hello"));

    window.Text1->setPlainText(QStringLiteral("Hello there"));
    enterAt(2);  // the name box saves
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("Hello there")));
    window.Text1->setPlainText(QStringLiteral("Hello again"));
    enterAt(31);
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("Hello again")));

    enterAt(1);  // the text box's own line break
    EXPECT_EQ(window.TabPosition, 1);
    saveChanges.answer = core::SaveChangesAnswer::Abandon;
    enterAt(32);
    EXPECT_FALSE(editor.IsEditorOpen());
}

TEST_F(EditClipWindow, EnterIndentsTheNewLineLikeTheLineItEnded) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("    four\nnone"));
    putCaret(window, 8);
    typeInto(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(window.text(), QStringLiteral("    four\n    \nnone"));
    EXPECT_EQ(window.Text1->textCursor().position(), 13);
    putCaret(window, int(window.text().size()));
    typeInto(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(window.text(), QStringLiteral("    four\n    \nnone\n"));
}

TEST_F(EditClipWindow, TabIndentsByTheTabWidthOrMovesTheFocus) {
    EditClip& window = open();
    // Width 0: the focus cycle, Undo and Redo passed over while disabled.
    state.Settings.Record.TabWidth = 0;
    window.TimerUndoBtns_Timer();
    QList<int> positions;
    for (int i = 0; i < 16; ++i) {
        typeInto(window, Qt::Key_Tab);
        positions.append(window.TabPosition);
    }
    EXPECT_EQ(positions, QList<int>({33, 2, 31, 32, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}));
    EXPECT_EQ(window.focusWidget(), window.Holdfocus);
    typeInto(window, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), window.Text1);

    state.Settings.Record.TabWidth = 3;
    window.Text1->setPlainText(QStringLiteral("a\nb\nc\nd"));
    putCaret(window, 6, 0);  // three whole lines with their line break
    typeInto(window, Qt::Key_Tab);
    EXPECT_EQ(window.text(), QStringLiteral("   a\n   b\n   c\nd"));
    EXPECT_EQ(window.Text1->textCursor().selectedText().size(), 15);
    typeInto(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.text(), QStringLiteral("a\nb\nc\nd"));
    putCaret(window, 1);
    typeInto(window, Qt::Key_Tab);
    EXPECT_EQ(window.text(), QStringLiteral("a   \nb\nc\nd"));
    typeInto(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.text(), QStringLiteral("a\nb\nc\nd"));
    // With the Undo button enabled the cycle stops on it.
    window.TimerUndoBtns_Timer();
    state.Settings.Record.TabWidth = 0;
    window.TabPosition = 13;
    typeInto(window, Qt::Key_Tab);
    EXPECT_EQ(window.TabPosition, 14);
}

TEST_F(EditClipWindow, UndoComesBackToTheLoadedTextAndRedoToTheTyping) {
    EditClip& window = open();
    EXPECT_FALSE(window.UndoBtn[0]->isEnabled());
    window.Text1->setPlainText(QStringLiteral("Hello world"));
    window.TimerUndoBtns_Timer();
    EXPECT_TRUE(window.UndoBtn[0]->isEnabled());
    // Ctrl+Z, with Ctrl let go before the Z.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(window.Text1, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier);
    QApplication::sendEvent(window.Text1, &release);
    EXPECT_EQ(window.text(), QStringLiteral("Hello"));
    window.TimerUndoBtns_Timer();
    EXPECT_TRUE(window.UndoBtn[1]->isEnabled());
    window.UndoBtn[1]->click();
    EXPECT_EQ(window.text(), QStringLiteral("Hello world"));
    EXPECT_EQ(window.undoHistory().UndoSnapshots(), (QStringList{"Hello", "Hello world"}));
    // The timer keeps a change once, and not again while nothing changed.
    window.Text1->appendPlainText(QStringLiteral("!"));
    window.TimerUndo_Timer();
    window.TimerUndo_Timer();
    EXPECT_EQ(window.undoHistory().UndoSnapshots().size(), 3);
}

TEST_F(EditClipWindow, CutGoesThroughTheGuardAndALockedClipboardKeepsTheText) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("one\ntwo"));
    putCaret(window, 7, 2);
    program.clipboardLocked = true;
    window.EdMenuCut();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("The clipboard is locked by another program.")});
    EXPECT_EQ(window.text(), QStringLiteral("one\ntwo"));
    program.clipboardLocked = false;
    window.EdMenuCut();
    EXPECT_EQ(program.clipboard, QStringLiteral("e\r\ntwo"));
    EXPECT_EQ(window.text(), QStringLiteral("on"));
    window.EdMenuPaste();
    EXPECT_EQ(window.text(), QStringLiteral("one\ntwo"));
}

TEST_F(EditClipWindow, CtrlDeleteHomeAndTheNavigationKeys) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("one two three\n   abc"));
    putCaret(window, 4);
    typeInto(window, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(window.text(), QStringLiteral("one three\n   abc"));
    putCaret(window, 10);
    typeInto(window, Qt::Key_Home);
    EXPECT_EQ(window.Text1->textCursor().position(), 13);

    window.TabPosition = 7;
    window.ShowTabbing();
    const std::pair<int, int> moves[] = {{Qt::Key_PageDown, 16}, {Qt::Key_Down, 21}, {Qt::Key_Right, 22},
                                         {Qt::Key_PageUp, 17},   {Qt::Key_End, 30},  {Qt::Key_Home, 1}};
    for (const auto& [key, position] : moves) {
        typeInto(window, key);
        EXPECT_EQ(window.TabPosition, position) << key;
    }
    EXPECT_EQ(window.focusWidget(), window.Text1);
}

TEST_F(EditClipWindow, AnArmedEntryLetsGoOnceItsCommandRanOrTheTextIsClickedOrTypedIn) {
    EditClip& window = open();
    // "Spell Check" armed by the pointer passing onto it from an open drop-down.
    const auto armSpellCheck = [&] {
        editor.ShowEditorDropDown(1);
        window.MainMenu_MouseMove(7);
        EXPECT_EQ(window.menuBar().EditorOpenMenu, 8);
    };
    struct Road {
        const char* name;
        std::function<void()> letGo;
        int checks;  // spelling checks it runs
    };
    const Road roads[] = {
        {"Spell Check clicked", [&] { mouseClick(window.MainMenu[7], Qt::LeftButton); }, 1},
        {"Spell Check run by Enter", [&] {
             armSpellCheck();
             typeInto(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
         }, 1},
        {"a letter typed", [&] {
             armSpellCheck();
             typeInto(window, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
         }, 0},
        {"the text clicked", [&] {
             armSpellCheck();
             mouseClick(window.Text1->viewport(), Qt::LeftButton);
         }, 0},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        window.Text1->setPlainText(QStringLiteral("Hello"));
        window.Text1->setFocus();
        putCaret(window, 5);
        window.menuBar().HighlightedMenu = -1;
        const qsizetype before = messages.shownTexts().size();
        road.letGo();
        EXPECT_EQ(window.menuBar().EditorOpenMenu, 0);
        EXPECT_EQ(messages.shownTexts().size(), before + road.checks);
        // Enter breaks the line and the arrows move the caret; no check runs again and no
        // drop-down opens.
        putCaret(window, 5);
        typeInto(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        typeInto(window, Qt::Key_Left);
        EXPECT_EQ(window.text().count(u'\n'), 1);
        EXPECT_EQ(window.Text1->textCursor().position(), int(window.text().indexOf(u'\n')));
        EXPECT_EQ(messages.shownTexts().size(), before + road.checks);
        EXPECT_EQ(editor.openDropDown(), nullptr);
        EXPECT_EQ(window.menuBar().EditorOpenMenu, 0);
    }
}

TEST_F(EditClipWindow, F4AndF5MoveTheKeyboardPositionThatEnterAndTheArrowsFollow) {
    EditClip& window = open();
    window.Text1->setFocus();
    typeInto(window, Qt::Key_F5);
    EXPECT_EQ(window.TabPosition, 16);
    EXPECT_EQ(window.focusWidget(), window.Holdfocus);
    typeInto(window, Qt::Key_Right);
    EXPECT_EQ(window.TabPosition, 17);
    EXPECT_EQ(window.ColorOptions->ColorOption(0)->text(), QString());
    EXPECT_EQ(window.ColorOptions->ColorOption(1)->text(), QStringLiteral("[?]"));
    typeInto(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(window.ColorOptions->selected(), 1);

    typeInto(window, Qt::Key_F4);
    EXPECT_EQ(window.TabPosition, 2);
    EXPECT_EQ(window.focusWidget(), window.ClipName);
    EXPECT_EQ(window.ColorOptions->ColorOption(1)->text(), QString());
    typeInto(window, Qt::Key_F4);
    EXPECT_EQ(window.TabPosition, 1);
    EXPECT_EQ(window.focusWidget(), window.Text1);

    // Chosen from the Tab Key menu by Enter: that Enter's key-up reaches the editor and does
    // nothing more; the next Enter on the name saves.
    window.Text1->setPlainText(QStringLiteral("Hello there"));
    editor.EdMenuTabToClipName();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(window.focusWidget(), &release);
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")), textClipRecord(QStringLiteral("Hello")));
    typeInto(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textClipRecord(QStringLiteral("Hello there")));
}

TEST_F(EditClipWindow, AltAloneOpensFileButNotRightAfterAltPrintScreen) {
    EditClip& window = open();
    const auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(window.focusWidget(), &event);
    };
    const auto closeMenu = [&] {
        if (editor.openDropDown()) editor.openDropDown()->Unload();
    };
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    send(QEvent::KeyPress, Qt::Key_Print, Qt::AltModifier);
    send(QEvent::KeyRelease, Qt::Key_Print, Qt::AltModifier);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 0);

    send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 1);
    ASSERT_NE(editor.openDropDown(), nullptr);
    // Right in the drop-down moves to the next one.
    QKeyEvent right(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(editor.openDropDown(), &right);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 2);
    closeMenu();

    // Alt+letter by the text labels: O Format; C has no text label.
    typeInto(window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 7);
    closeMenu();
    typeInto(window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 0);
}

}  // namespace
}  // namespace ovanta::text_editor
