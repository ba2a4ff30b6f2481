// The multi-clip dialogs and windows on real widgets, offscreen: their key tables and the
// rules behind their controls.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/date_stamp_window.h"
#include "capture_paste/gather_window.h"
#include "capture_paste/multi_clip_dialogs.h"
#include "core/clipboard/gathering_end.h"
#include "core/formats/clip_description.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "doubles/fake_platform.h"

namespace ovanta::capture_paste {
namespace {

using testing::LookFixture;

// A key typed into a widget: down and up, with its text.
void type(QWidget* target, int key, const QString& text = {},
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent delivers at once and straight to the target, whatever has the keyboard focus, so
    // the events can live on the stack and the effect can be checked on the next line. Qt passes a
    // key event that a widget ignores on to its parent.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

void typeText(QWidget* target, const QString& text) {
    // The key code is the same for "c" and "C"; the case travels in the event's text.
    for (const QChar c : text) type(target, QKeySequence(QString(c))[0].key(), QString(c));
}

void click(QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The release names the button that changed but reports no button as still held, as Qt does
    // for a real click.
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Gives the index of the checked option, or -1 if none is. Null entries are skipped because a
// dialog may leave out an option, as the text editor's join options do with index 14.
template <std::size_t N>
int checked(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i] && options[i]->isChecked()) return int(i);
    return -1;
}

// LookFixture supplies env and the message and sound doubles that the tests below use.
class Dialogs : public ::testing::Test, protected LookFixture {};

TEST_F(Dialogs, SplitOptionsKeys) {
    // The number packs two settings: 107 is separator 7 plus 100 for the strip check.
    SplitOptionsDialog dialog(env, 107, false, env.monitor(0));
    EXPECT_EQ(dialog.chrome().MoverLabel->text(), "Choose Delimiter");
    EXPECT_EQ(checked(dialog.SeparatorOption), 7);
    EXPECT_TRUE(dialog.StripCheck->isChecked());
    struct Case {
        int key;
        QString text;
        int option;
    };
    // The cases run on one dialog in this order. The last one leaves option 13 checked, and the
    // SplitSeparator() checks below rely on that.
    const QList<Case> cases{
        {Qt::Key_Comma, ",", 0},       {Qt::Key_N, "N", 1},          {Qt::Key_S, "s", 2},
        {Qt::Key_Slash, "/", 3},       {Qt::Key_Backslash, "\\", 4}, {Qt::Key_Colon, ":", 5},
        {Qt::Key_Semicolon, ";", 6},   {Qt::Key_T, "t", 7},          {Qt::Key_P, "P", 8},
        {Qt::Key_Minus, "-", 9},       {Qt::Key_Plus, "+", 10},      {Qt::Key_Underscore, "_", 11},
        {Qt::Key_AsciiTilde, "~", 12}, {Qt::Key_Period, ".", 13},    {Qt::Key_X, "x", 13}};
    for (const Case& c : cases) {
        type(&dialog, c.key, c.text);
        EXPECT_EQ(checked(dialog.SeparatorOption), c.option) << c.text.toStdString();
    }
    // Q toggles the strip check, which 107 had switched on. The first press gives plain 13, the
    // second 100 + 13 = 113.
    type(&dialog, Qt::Key_Q, "q");
    EXPECT_FALSE(dialog.StripCheck->isChecked());
    EXPECT_EQ(dialog.SplitSeparator(), 13);
    type(&dialog, Qt::Key_Q, "Q");
    EXPECT_EQ(dialog.SplitSeparator(), 113);
    // Shown first, so that isVisible() being false afterwards proves that Escape closed it.
    dialog.show();
    type(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Dialogs, JoinOptionsKeysAndTheirConsistency) {
    // Starts from a comma with self-splitting on, the state in which the split types are offered
    // and the clip sources are not.
    JoinOptionsChoice shown;
    shown.separator = 0;
    shown.selfSplitting = true;
    shown.splitType = 0;
    JoinOptionsDialog dialog(env, shown, false, env.monitor(0));
    dialog.show();
    EXPECT_EQ(dialog.chrome().MoverLabel->text(), "What would you like between Clips?");
    EXPECT_TRUE(dialog.SplitTypeFrame->isVisible());
    EXPECT_FALSE(dialog.SourceFrame->isVisible());

    // A space separator can make no self-splitting clip.
    type(&dialog, Qt::Key_S, "s");
    EXPECT_EQ(checked(dialog.SeparatorOption), kSpaceSeparator);
    EXPECT_FALSE(dialog.AutoCheck->isVisible());
    EXPECT_FALSE(dialog.AutoCheck->isChecked());
    EXPECT_FALSE(dialog.SplitTypeFrame->isVisible());

    type(&dialog, Qt::Key_B, "b");
    EXPECT_EQ(checked(dialog.SeparatorOption), kBlankLineSeparator);
    EXPECT_TRUE(dialog.SourceFrame->isVisible());
    // The digits count from one, the options from zero: "3" checks option 2.
    type(&dialog, Qt::Key_3, "3");
    EXPECT_EQ(checked(dialog.SourceOption), 2);
    type(&dialog, Qt::Key_L, "L");
    EXPECT_TRUE(dialog.SpacesCheck->isChecked());
    JoinOptionsChoice choice = dialog.choice();
    EXPECT_EQ(choice.source, 2);
    EXPECT_FALSE(choice.selfSplitting);

    // The semicolon brings the self-splitting check back, but not its tick, which the space had
    // removed. The C that follows ticks it and so shows the split types.
    type(&dialog, Qt::Key_Semicolon, ";");
    EXPECT_TRUE(dialog.AutoCheck->isVisible());
    EXPECT_FALSE(dialog.SourceFrame->isVisible());
    type(&dialog, Qt::Key_C, "c");
    EXPECT_TRUE(dialog.SplitTypeFrame->isVisible());
    type(&dialog, Qt::Key_U, "u");
    EXPECT_EQ(checked(dialog.SplitTypeOption), 4);
    type(&dialog, Qt::Key_O, "O");
    EXPECT_EQ(checked(dialog.SplitTypeOption), 3);
    // Switches quote stripping on, which the record shows as StripQuotesOnPaste further down.
    type(&dialog, Qt::Key_Q, "q");
    type(&dialog, Qt::Key_G, "G");
    EXPECT_EQ(checked(dialog.SeparatorOption), kNothingSeparator);
    EXPECT_FALSE(dialog.AutoCheck->isChecked());

    // G has just cleared the self-splitting tick, so a real separator and a new C are needed. The
    // split type chosen with O, option 3, has survived this and is saved as 'P'.
    type(&dialog, Qt::Key_Minus, "-");
    type(&dialog, Qt::Key_C, "C");
    core::SettingsRecord record;
    // Holds separator 5 with the strip flag. Saving join options writes the bare separator, so 105
    // becomes 9 and not 109; quote stripping goes into its own field.
    record.SplitSeparator = 105;
    SaveJoinOptions(record, dialog.choice(), false);
    EXPECT_EQ(record.JoinSplitOptions.JoinSeparator, 9);
    EXPECT_EQ(record.SplitSeparator, 9);
    EXPECT_EQ(record.JoinSplitOptions.SelfSplitting, 1);
    EXPECT_EQ(record.JoinSplitOptions.SplitType, 'P');
    EXPECT_EQ(record.JoinSplitOptions.StripQuotesOnPaste, 1);
    EXPECT_EQ(record.JoinSplitOptions.StripSpaces, 1);
    // Source 2 was chosen earlier, but it counts only together with the blank line; with the minus
    // sign 0 is saved. The blank line below saves its source 1.
    EXPECT_EQ(record.IncludeClipSource, 0);

    // Blank line and nothing leave the split separator, which knows no such values.
    JoinOptionsChoice blank;
    blank.separator = kBlankLineSeparator;
    blank.source = 1;
    SaveJoinOptions(record, blank, false);
    EXPECT_EQ(record.SplitSeparator, 9);
    EXPECT_EQ(record.IncludeClipSource, 1);

    // The help follows the control under the mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(dialog.StripCheck, &enter);
    EXPECT_TRUE(dialog.HelpLabel->text().startsWith("Values in .csv files"));
}

// The third argument, true, selects the text editor's form. It has no blank line separator and no
// spaces check, and self-splitting is fixed on.
TEST_F(Dialogs, TheTextEditorsJoinOptionsAlwaysSplit) {
    JoinOptionsChoice shown;
    shown.separator = kBlankLineSeparator;
    JoinOptionsDialog dialog(env, shown, true, env.monitor(0));
    dialog.show();
    EXPECT_EQ(dialog.chrome().MoverLabel->text(), "Creating self-splitting clip");
    EXPECT_EQ(dialog.SeparatorOption[14], nullptr);
    EXPECT_EQ(checked(dialog.SeparatorOption), 0);  // the blank line is no choice here: comma
    EXPECT_TRUE(dialog.AutoCheck->isChecked());
    EXPECT_FALSE(dialog.AutoCheck->isEnabled());
    EXPECT_EQ(dialog.SpacesCheck, nullptr);
    // Neither key may change anything here: B has no option to choose, and C must not untick the
    // disabled check. The comma is still checked further down.
    type(&dialog, Qt::Key_B, "b");
    type(&dialog, Qt::Key_C, "c");
    EXPECT_TRUE(dialog.AutoCheck->isChecked());
    type(&dialog, Qt::Key_H, "H");
    EXPECT_EQ(checked(dialog.SplitTypeOption), 3);
    type(&dialog, Qt::Key_Bar, "|");  // no key of its own
    EXPECT_EQ(checked(dialog.SeparatorOption), 0);
    type(&dialog, Qt::Key_P, "p");
    EXPECT_EQ(checked(dialog.SeparatorOption), 8);
    core::SettingsRecord record;
    // Set beforehand to show what saving touches: this form has no control for StripSpaces, so the
    // 1 must survive, while IncludeClipSource is reset to 0.
    record.JoinSplitOptions.StripSpaces = 1;
    record.IncludeClipSource = 2;
    SaveJoinOptions(record, dialog.choice(), true);
    EXPECT_EQ(record.JoinSplitOptions.SelfSplitting, 1);
    EXPECT_EQ(record.JoinSplitOptions.StripSpaces, 1);
    EXPECT_EQ(record.IncludeClipSource, 0);
    EXPECT_EQ(record.SplitSeparator, 8);
}

// Collects what the dialog hands to its services: the saved choice and sequences, and the number
// of requests to clear the slots.
class MultiCopyDialog : public Dialogs {
protected:
    bool target = true;
    QList<QString> saved;
    int cleared = 0;
    MultiCopyChoice savedChoice;

    // The functions read the fixture's members when they are called, so a test can change target
    // while the dialog is open.
    MultiCopyOptionsServices services() {
        return {[this] { return target; },
                [this](const MultiCopyChoice& choice, const QString& sequence, const QStringList&) {
                    savedChoice = choice;
                    saved << sequence;
                },
                [this] { ++cleared; }};
    }
};

TEST_F(MultiCopyDialog, TheBoxTakesCodesAndOtherKeysActOnTheDialog) {
    core::SettingsRecord record;
    // 103 means separator 3 without stripping, and 'D' is split type 1. Self-splitting is off, so
    // the type is set although its frame stays hidden.
    record.SplitSeparator = 103;
    record.JoinSplitOptions.SplitType = 'D';
    MultiCopyOptionsDialog dialog(env, multiCopyChoiceOf(record), {"c>c", "c+c+c"}, services(),
                                  env.monitor(0));
    dialog.show();
    EXPECT_EQ(checked(dialog.SeparatorOption), 3);
    EXPECT_EQ(checked(dialog.SplitTypeOption), 1);
    EXPECT_FALSE(dialog.SplitTypeFrame->isVisible());

    // Typed key by key: "c" and ">" enter the box, "x" is no code and is dropped, the comma
    // selects separator 0 instead of being entered, then "C" and "<" follow with their case kept.
    // That leaves "c>C<".
    typeText(dialog.SequenceText, "c>x,C<");
    EXPECT_EQ(dialog.SequenceText->text(), "c>C<");
    EXPECT_EQ(checked(dialog.SeparatorOption), 0);  // the comma chose its separator
    EXPECT_FALSE(dialog.AutoCheck->isChecked());    // "c" went into the box only

    // The same letter sent to the dialog itself is a command and ticks the self-splitting check.
    type(&dialog, Qt::Key_C, "c");
    EXPECT_TRUE(dialog.AutoCheck->isChecked());
    EXPECT_TRUE(dialog.SplitTypeFrame->isVisible());
    type(&dialog, Qt::Key_O, "o");
    EXPECT_EQ(checked(dialog.SplitTypeOption), 3);
    type(&dialog, Qt::Key_Q, "q");
    EXPECT_TRUE(dialog.StripCheck->isChecked());
    type(&dialog, Qt::Key_N, "n");
    EXPECT_EQ(checked(dialog.SeparatorOption), kNewLineSeparator);
    // A digit in the box recalls an earlier sequence, counted from one: "2" replaces the text with
    // the second of the two given to the constructor.
    type(dialog.SequenceText, Qt::Key_2, "2");
    EXPECT_EQ(dialog.SequenceText->text(), "c+c+c");

    // The last code button empties the box. The others insert their code, and clicking them out of
    // order shows which is which: 0 is "c", 1 is ">", 4 is "+", 3 is "-" and 2 is "<".
    dialog.Codes[5]->click();
    EXPECT_EQ(dialog.SequenceText->text(), "");
    dialog.Codes[0]->click();
    dialog.Codes[1]->click();
    dialog.Codes[4]->click();
    dialog.Codes[3]->click();
    dialog.Codes[2]->click();
    EXPECT_EQ(dialog.SequenceText->text(), "c>+-<");
    EXPECT_EQ(dialog.SequenceText->maxLength(), 500);

    dialog.ClearSlots->click();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(dialog.Prevs[0]->text(), "");
}

TEST_F(MultiCopyDialog, OkNeedsASequenceAndATarget) {
    MultiCopyOptionsDialog dialog(env, {}, {}, services(), env.monitor(0));
    dialog.show();
    // The target is there, so the empty box alone causes this refusal. The next attempt has a
    // sequence but no target; both leave the dialog open.
    dialog.acceptSequence();
    EXPECT_EQ(messages.shownTexts().last(), "You must enter a copy sequence");
    dialog.SequenceText->setText("c>c");
    target = false;
    dialog.acceptSequence();
    EXPECT_EQ(messages.shownTexts().last(),
              "There is no target application!\r\n\r\nDisplay the application to copy from and try again.");
    EXPECT_TRUE(dialog.isVisible());
    target = true;
    dialog.acceptSequence();
    EXPECT_EQ(saved, QList<QString>{"c>c"});
    EXPECT_EQ(dialog.ResultText(), "c>c");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    core::SettingsRecord record;
    MultiCopyChoice choice;
    choice.separator = 6;
    choice.stripFlag = true;
    choice.selfSplitting = true;
    choice.splitType = 2;
    // Unlike SaveJoinOptions, this keeps the strip flag in the split separator: 100 + 6 = 106. The
    // join separator stays a bare 6, and split type 2 is stored as 'F'.
    SaveMultiCopyOptions(record, choice);
    EXPECT_EQ(record.SplitSeparator, 106);
    EXPECT_EQ(record.JoinSplitOptions.JoinSeparator, 6);
    EXPECT_EQ(record.JoinSplitOptions.SplitType, 'F');
}

TEST_F(Dialogs, MultiCopyGoWindowRemembersItsPlace) {
    // Empty means that no place is known yet. The window fills it in, and the second window is
    // opened from the same variable.
    std::optional<core::TwipsPoint> place;
    {
        MultiCopyGoWindow go(env, place, env.monitor(0));
        go.show();
        go.move(300, 200);
        go.keepInFront();
        go.GoBtn->click();
        EXPECT_EQ(go.result(), QDialog::Accepted);
    }
    ASSERT_TRUE(place);
    // Places are kept in twips, 15 to the pixel here: 300 * 15 = 4500 and 200 * 15 = 3000.
    EXPECT_EQ(*place, (core::TwipsPoint{4500, 3000}));
    MultiCopyGoWindow again(env, place, env.monitor(0));
    EXPECT_EQ(again.pos(), QPoint(300, 200));
    again.CancelBtn->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

TEST_F(Dialogs, CopyIntoSetupMovesBetweenTextsAndSavesOnClose) {
    testing::FakeFileSystem files;
    files.addFolder("/cd");
    // Written before the dialog opens, so that moving to text 1 has something to load.
    files.addFile("/cd/Copies.1", copyTextBytes("Second %%"));
    CopyIntoStore store(files, "/cd");
    int selected = 0;
    auto* dialog = new CopyIntoSetupDialog(env, store, selected, false, env.monitor(0));
    dialog->show();
    EXPECT_EQ(dialog->chrome().MoverLabel->text(), "Copy Into Existing Text (Setup)");
    EXPECT_TRUE(dialog->HelpLabel->text().startsWith("Type the text to copy into"));
    // Text 0 gets a body but no title, which is saved as "Untitled" in the end.
    dialog->TextBody->setPlainText("First %%\nline");
    type(dialog->TextName[0], Qt::Key_Down);
    EXPECT_EQ(dialog->shownText(), 1);
    EXPECT_EQ(dialog->TextBody->toPlainText(), "Second %%");
    // Up from text 1 goes back to 0, and Up from there wraps round to 4, the last text.
    type(dialog->TextName[1], Qt::Key_Up);
    type(dialog->TextName[0], Qt::Key_Up);
    EXPECT_EQ(dialog->shownText(), 4);
    // Titles for texts without a body: both are saved as empty. The long one is also cut to 20
    // characters on entry.
    dialog->TextName[2]->setText("No text, no title");
    dialog->TextName[4]->setText("A title longer than twenty");
    EXPECT_EQ(dialog->TextName[4]->text().size(), 20);
    type(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Deleted before the checks, which look at what is left once the dialog is gone: the selected
    // index and the files.
    delete dialog;

    EXPECT_EQ(selected, 4);
    // The file holds Windows line ends, so the "\n" typed above has become "\r\n".
    EXPECT_EQ(copyTextOf(*files.contents("/cd/Copies.0")), "First %%\r\nline");
    const auto titles = readCopyTitles(*files.contents("/cd/Copies.dat"));
    EXPECT_EQ(titles[0], "Untitled");
    EXPECT_EQ(titles[2], "");
    EXPECT_EQ(titles[4], "");
    // Text 3 was never shown or filled, yet closing leaves an empty file for it.
    EXPECT_EQ(files.contents("/cd/Copies.3"), QByteArray());
}

TEST_F(Dialogs, BulkPasteOptionsKeys) {
    BulkPasteSettings settings;
    settings.Reverse = true;
    settings.PasteAs = 2;
    // The two dialogs differ in the third argument alone, which decides whether clearing the slots
    // is offered. Reverse order shows as an unchecked OrderOption.
    BulkPasteOptionsDialog hidden(env, settings, false, false, env.monitor(0));
    hidden.show();
    EXPECT_FALSE(hidden.ClearCheck->isVisible());
    EXPECT_FALSE(hidden.OrderOption->isChecked());
    BulkPasteOptionsDialog dialog(env, settings, true, false, env.monitor(0));
    dialog.show();
    EXPECT_TRUE(dialog.ClearCheck->isVisible());
    struct Case {
        int key;
        QString text;
        int pasteAs, target;
    };
    // The order matters, since two keys alternate: A gives target 1 and, pressed again, 0; T gives
    // paste kind 1, then 0. The other keys set one value, and the column a key does not concern
    // keeps what it had.
    const QList<Case> cases{{Qt::Key_A, "a", 2, 1}, {Qt::Key_A, "A", 2, 0}, {Qt::Key_D, "d", 2, 2},
                            {Qt::Key_B, "b", 2, 0}, {Qt::Key_L, "l", 4, 0}, {Qt::Key_T, "T", 1, 0},
                            {Qt::Key_T, "t", 0, 0}, {Qt::Key_E, "e", 3, 0}};
    for (const Case& c : cases) {
        type(&dialog, c.key, c.text);
        EXPECT_EQ(dialog.choices().PasteAs, c.pasteAs) << c.text.toStdString();
        EXPECT_EQ(dialog.choices().Target, c.target) << c.text.toStdString();
    }
    // Reverse was on from the start, and R leaves it on; it does not toggle.
    type(&dialog, Qt::Key_R, "r");
    type(&dialog, Qt::Key_C, "c");
    const BulkPasteSettings chosen = dialog.choices();
    EXPECT_TRUE(chosen.Reverse);
    EXPECT_EQ(chosen.ClearSlots, 1);
    EXPECT_TRUE(chosen.Chosen);

    BulkPasteChoiceWindow choice(env, "My clip", true, env.monitor(0));
    choice.show();
    EXPECT_EQ(choice.LibFrame->text(), "My clip");
    type(&choice, Qt::Key_P, "p");
    EXPECT_EQ(choice.answer(), BulkPasteChoiceAnswer::PlainText);
}

// Wires a real Gathering to the window over fake clipboard, clock and window system. Members are
// built in the order they are declared, so the doubles, the states and the gathering end must stay
// above the gathering that is made from them.
class GatherWindowTest : public Dialogs {
protected:
    testing::FakeClipboard clipboard;
    testing::FakeClock clock;
    testing::FakeWindowSystem windows;
    core::GatheringEnd end{clipboard, clock, {}};
    GatherState state;
    core::AppState app;
    GatherWindow* window = nullptr;
    // The callback looks up window at the time of the call and does nothing while there is none,
    // since the gathering exists before SetUp creates the window.
    Gathering gathering{
        state, app, clipboard, clock, windows, sound, end, "pop.wav", {{}, [this] {
                                                                           if (window) window->refresh();
                                                                       }}};
    int mainShown = 0;
    int mainHidden = 0;

    void SetUp() override {
        core::JoinSplitOptions options;
        // Separator 0 is the comma. The marker has to be in the state before the window opens and
        // the first clip arrives.
        options.JoinSeparator = 0;
        BuildSplitMarker(state, options);
        window = new GatherWindow(
            env, gathering,
            {[] { return GatherSettings{}; }, [this] { ++mainHidden; }, [this] { ++mainShown; }, {}, {}},
            env.monitor(0));
        window->show();
    }
    void TearDown() override { delete window; }

    void copy(const QString& text) {
        // Puts the text on the clipboard as another program would, then reports it to the
        // gathering by hand.
        clipboard.otherProgramSets(
            {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}});
        gathering.AddToGather("App", {}, 0);
    }
};

TEST_F(GatherWindowTest, ShowsTheGatheringAndSavesIt) {
    EXPECT_EQ(window->chrome().MoverLabel->text(), "Copy the clips you want to combine");
    // Opening the gather window hides the main one; closing it at the end of the test shows it
    // again.
    EXPECT_EQ(mainHidden, 1);
    EXPECT_TRUE(state.GatherRunning);
    copy("a");
    copy("b");
    // The separator follows each clip at once, so the gathered text ends in a comma. Saving takes
    // that last one off: "a,b,c," reaches the clipboard as "a,b,c".
    EXPECT_EQ(window->GatheredText->toPlainText(), "a,b,");
    // Editing in the box writes through to the buffer, so the save below includes the hand-typed
    // "c".
    window->GatheredText->setPlainText("a,b,c,");
    EXPECT_EQ(state.GatherBuffer, "a,b,c,");
    window->Savebtn[0]->click();
    EXPECT_EQ(window->GatheredText->toPlainText(), "Saved");
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "a,b,c");
    EXPECT_EQ(state.GatherBuffer, "");
    // "Saved" stands in the box as a notice, not as gathered text. Ending it directly spares the
    // test a wait.
    window->endSavedNotice();
    EXPECT_EQ(window->GatheredText->toPlainText(), "");
    EXPECT_FALSE(window->ClrBtn->isEnabled());

    window->SepBtn->click();
    window->SepBtn->click();
    EXPECT_EQ(state.GatherBuffer, ",,");

    // The captions name what the next click will do, so after switching wordwrap on the button
    // reads "Wordwrap Off", and the help text changes with it.
    window->WrapBtn->click();
    EXPECT_EQ(window->WrapBtn->text(), "Wordwrap Off");
    EXPECT_TRUE(window->HelpLabel->text().startsWith("Turns off Wordwrap"));
    window->HelpBtn->click();
    EXPECT_EQ(window->HelpBtn->text(), "Help On");
    EXPECT_FALSE(window->HelpFrame->isVisible());

    // The second save button also ends the gathering and closes the window.
    window->Savebtn[1]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(state.GatherRunning);
    EXPECT_EQ(mainShown, 1);
}

TEST_F(GatherWindowTest, ARecordedPatternCannotBeEdited) {
    copy("x");
    // The extra separator between two clips is what makes saving record a pattern. In the test
    // above, clips saved without one leave the box empty and the clear button disabled.
    window->SepBtn->click();
    copy("y");
    window->Savebtn[0]->click();
    window->endSavedNotice();
    ASSERT_TRUE(gathering.patternActive());
    EXPECT_EQ(window->GatheredText->toPlainText(), state.CopyIntoText);
    EXPECT_TRUE(window->ClrBtn->isEnabled());
    // The pattern is on display only, so a typed letter must change nothing. The clear button is
    // what ends it.
    type(window->GatheredText, Qt::Key_Z, "z");
    EXPECT_EQ(window->GatheredText->toPlainText(), state.CopyIntoText);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window->GatheredText, &enter);
    EXPECT_TRUE(window->HelpLabel->text().startsWith("The pattern of separators"));
    window->ClrBtn->click();
    EXPECT_FALSE(gathering.patternActive());
    EXPECT_EQ(window->GatheredText->toPlainText(), "");
}

// The clock stands at 5 March 2007, 09:07:03. Its single-digit parts show whether a code pads with
// a zero: [H2] gives "09", while [D1] gives "5".
class DateStampTest : public Dialogs {
protected:
    testing::FakeFileSystem files;
    testing::FakeClock clock{QDateTime(QDate(2007, 3, 5), QTime(9, 7, 3))};
    DateStampClipStore store{files, "Ovanta"};
    core::ClipFileSet cell = core::cellFiles("/s", 12);
    int asked = 0;
    bool answerSave = false;
    QList<bool> timer;
    QList<int> selected;
    int reloads = 0;

    void SetUp() override { files.addFolder("/s"); }

    // The caller owns the returned window and deletes it. The cell number 12 must match the one in
    // cell, as the window reports it back through selectCell.
    DateStampWindow* open(CellKind kind = CellKind::SheetCell) {
        DateStampServices services;
        services.clock = &clock;
        // Fixed so that "AM" and "Mar" do not depend on the machine's language.
        services.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        services.askSaveChanges = [this] {
            ++asked;
            return answerSave;
        };
        services.reloadCells = [this](CellKind) { ++reloads; };
        services.setClipboardTimer = [this](bool on) { timer << on; };
        services.selectCell = [this](CellKind, int c) { selected << c; };
        auto* window = new DateStampWindow(env, store, cell, kind, 12, services, env.monitor(0));
        window->show();
        return window;
    }
};

TEST_F(DateStampTest, KeyboardPositionsCodesAndExamples) {
    // The folder has no files for the cell yet, so the window starts a new clip under its default
    // name.
    DateStampWindow* window = open();
    EXPECT_EQ(window->chrome().MoverLabel->text(), "Date / Time Clip");
    EXPECT_TRUE(window->isNewClip());
    EXPECT_EQ(window->ClipName->text(), "Date/Time Stamp Clip");
    EXPECT_EQ(window->TabPos, tab_pos::Text);

    type(window->ClipTextBox, Qt::Key_Tab);
    EXPECT_EQ(window->TabPos, tab_pos::Save);
    EXPECT_EQ(window->currentHelpKey(), "save");
    type(window->SaveBtn, Qt::Key_F3);
    EXPECT_EQ(window->TabPos, 4);
    EXPECT_TRUE(window->TabBar->isVisible());
    EXPECT_EQ(window->currentHelpKey(), "vars");
    // The code positions run in columns: Right adds 11, from 4 to 15, and Down adds 1.
    type(window, Qt::Key_Right);
    EXPECT_EQ(window->TabPos, 15);
    type(window, Qt::Key_Down);
    EXPECT_EQ(window->TabPos, 16);
    type(window, Qt::Key_Return);  // the label of position 16 is "[H5]"
    EXPECT_EQ(window->clipText(), "[H5]");
    EXPECT_EQ(window->TabPos, tab_pos::Text);
    // Home belongs to the text box while it has the keyboard position: the caret goes first.
    type(window->ClipTextBox, Qt::Key_Home);
    EXPECT_EQ(window->TabPos, tab_pos::Text);
    // Leaves the caret where Home put it, before "[H5]". The code clicked next therefore lands in
    // front: "[H2][H5]".
    type(window->ClipTextBox, Qt::Key_F1);
    EXPECT_EQ(window->TabPos, tab_pos::Name);

    click(window->CodeLabel[12]);
    EXPECT_EQ(window->clipText(), "[H2][H5]");
    // Brings the preview up to date by hand. At 09:07 the two codes read "09" and "AM".
    window->refreshPreview();
    EXPECT_EQ(window->PreviewBox->toPlainText(), "09AM");

    // An example takes the place of the text, but the user's own is kept aside. Going on to a
    // second example must not overwrite it, as the return to "[H2][H5]" shows.
    click(window->ExampleButton);
    EXPECT_EQ(window->clipText(), "Your order was dispatched at [H2]:[m1] GMT on the [D3] of [M4]");
    EXPECT_EQ(window->ExampleButton->text(), "Show me another example.");
    EXPECT_FALSE(window->BackToMyClip->isHidden());
    click(window->ExampleButton);
    EXPECT_EQ(window->clipText(), "[D1] [M3] [Y1]");
    window->refreshPreview();
    EXPECT_EQ(window->PreviewBox->toPlainText(), "5 Mar 07");
    click(window->BackToMyClip);
    EXPECT_EQ(window->clipText(), "[H2][H5]");
    EXPECT_TRUE(window->BackToMyClip->isHidden());
    delete window;
}

TEST_F(DateStampTest, SavingAndTheQuestionOnClosing) {
    // For a clipboard slot the timer is switched off on opening and on again on closing, hence the
    // list {false, true} further down.
    DateStampWindow* window = open(CellKind::ClipboardSlot);
    EXPECT_EQ(timer, QList<bool>{false});
    window->ClipTextBox->setPlainText("Sent [D3]");
    // A name of spaces counts as none, so the default name is saved.
    window->ClipName->setText("   ");
    type(window->ClipTextBox, Qt::Key_S, "s", Qt::ControlModifier);
    EXPECT_EQ(reloads, 1);
    // Has to hold before the contents are read and dereferenced below.
    ASSERT_TRUE(files.contents(cell.data));
    EXPECT_EQ(store.Load(cell).text, "Sent [D3]");
    EXPECT_EQ(core::readClipTrailer(*files.contents(cell.description)).name, "Date/Time Stamp Clip");
    // Right after a save, closing asks nothing.
    window->cancel();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(timer, (QList<bool>{false, true}));
    EXPECT_EQ(selected, QList<int>{12});
    delete window;

    // The files saved above are still there, so the same cell now opens as an existing clip.
    window = open();
    EXPECT_FALSE(window->isNewClip());
    window->ClipTextBox->setPlainText("Changed [D1]");
    // The answer is yes, so Escape with unsaved changes asks once and saves before closing.
    answerSave = true;
    type(window, Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(store.Load(cell).text, "Changed [D1]");
    delete window;

    // The right click on "Save" saves and closes.
    window = open();
    window->ClipTextBox->setPlainText("Right [D2]");
    click(window->SaveBtn, Qt::RightButton);
    EXPECT_FALSE(window->isVisible());
    // Still 1 from the Escape above: saving with the right button leaves nothing to ask about.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(store.Load(cell).text, "Right [D2]");
    delete window;
}

}  // namespace
}  // namespace ovanta::capture_paste
