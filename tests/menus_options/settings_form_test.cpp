// The general options and the header colours dialogs on real widgets, offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_system.h"
#include "menus_options/colors_form.h"
#include "menus_options/settings_form.h"
#include "support/label_fit.h"
#include "support/qt_printers.h"

namespace ovanta::menus_options {
namespace {

using testing::LookFixture;

// Sends press and release straight to the target, so it works whether or not the target has the
// focus. The text matters for edit boxes, which insert the event's text and not its key code.
void press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// Types one character at a time, so a filter in the target sees each one as it would from a
// keyboard. QKeySequence turns the character into its Qt key code.
void typeText(QWidget* target, const QString& text) {
    for (const QChar c : text) press(target, QKeySequence(QString(c))[0].key(), QString(c));
}

// The default point lies just inside the top left corner, so it hits even a very small label.
// Handlers may act on the press or the release, so both are sent.
void click(QWidget* target, QPoint at = {2, 2}) {
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

// The recording doubles of what the dialogs ask of the program.
class Host : public SettingsFormHost, public HeaderColorsHost {
public:
    void SaveSettings() override { ++saves; }
    void RefreshKeyboardHook() override { ++refreshes; }
    // Leaves no trace, so no test here can tell whether it was called.
    void ForgetNumberedFileName() override {}
    void ShowMessage(const QString& text) override { messages << text; }
    void PaintCap() override { ++captionPaints; }
    void RepaintPreviewHeader() override { ++previewPaints; }

    // Plain counters, so that a test can tell one save from two; assigning a fresh Host sets them
    // all back to zero.
    int saves = 0;
    int refreshes = 0;
    int captionPaints = 0;
    int previewPaints = 0;
    QStringList messages;
};

// Stands in for the start-up entry with a single flag. A test can also set the flag directly, as
// if the entry had been removed outside the program.
class Entry : public StartupEntry {
public:
    // The assignment is also the return value: Make() sets the flag and reports success.
    bool Make() override { return exists = true; }
    // Clears the flag and negates the result, so removal reports success too, even when there was
    // no entry.
    bool Remove() override { return !(exists = false); }
    bool Exists() override { return exists; }
    QString path() const override { return {}; }
    QString lastError() const override { return {}; }
    bool exists = false;
};

// Gives each test a state filled from the look fixture's record, and rules wired to the recording
// doubles.
class GeneralOptionsDialog : public ::testing::Test, protected LookFixture {
protected:
    GeneralOptionsDialog() { state.Settings.Record = record; }

    // Members are built in this order. The context takes the state and files, and the options take
    // the state, host and entry, so those must stay declared above them.
    core::AppState state;
    testing::FakeFileSystem files;
    OptionsContext context{env, state, files};
    Host host;
    Entry entry;
    GeneralOptions options{state, host, entry};
};

TEST_F(GeneralOptionsDialog, OpeningAndClosingWithoutAChangeWritesNothing) {
    // A copy, not a reference, so that it still holds the old values when compared at the end.
    const core::SettingsRecord before = state.Settings.Record;
    SettingsForm form(context, options, env.monitor(0));
    form.show();
    EXPECT_EQ(form.chrome().MoverLabel->text(), "Options");
    EXPECT_EQ(form.ListKey->currentText(), "V");
    EXPECT_TRUE(form.ExtendedOption[3]->isChecked());
    EXPECT_EQ(form.ReduceText->text(), "5");
    EXPECT_EQ(form.BulkDelayLabel[2]->text(), "200");
    EXPECT_TRUE(form.StartMenuOption[0]->isChecked());
    EXPECT_TRUE(form.tryClose());
    // Filling the controls on opening must not count as using them; otherwise just looking at the
    // dialog would save and refresh the keyboard hook.
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(host.refreshes, 0);
    EXPECT_TRUE(state.Settings.Record == before);
}

TEST_F(GeneralOptionsDialog, EachKindOfControlStoresOnceWhenUsed) {
    SettingsForm form(context, options, env.monitor(0));
    form.show();
    form.options(OptionControl::PasteOption)[1]->click();
    EXPECT_EQ(state.Settings.Record.PasteMode, 1);
    // The paste mode's frame takes the colour of the less usual state.
    EXPECT_EQ(form.Pasteoptionframe->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
    form.check(OptionControl::NoDelConfirmCheck)->click();
    // This box stores -1 for checked, while the locale box below stores 1. The two must not be
    // unified, since the record keeps the numbers as they are.
    EXPECT_EQ(state.Settings.Record.SkipDeleteConfirm, -1);
    form.Bulkscrol->setValue(510);
    EXPECT_EQ(state.Settings.Record.PasteDelayMs, 510);
    EXPECT_EQ(form.BulkDelayLabel[2]->text(), "510");
    form.list(OptionControl::BGList)->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it by hand.
    emit form.list(OptionControl::BGList)->activated(2);
    EXPECT_EQ(state.Settings.Record.BulkSaveFormat, 2);
    // One save for each of the four controls used so far: option button, check box, scroll bar and
    // list.
    EXPECT_EQ(host.saves, 4);
    // Enter on the locale box stores it and sets the text locale.
    form.check(OptionControl::UseRealLCIDCheck)->setFocus();
    press(form.check(OptionControl::UseRealLCIDCheck), Qt::Key_Return);
    EXPECT_EQ(state.Settings.Record.UseRealLocale, 1);
    EXPECT_EQ(state.TextLocaleId, 0);
    EXPECT_EQ(host.saves, 5);
}

TEST_F(GeneralOptionsDialog, TypingInTheWidthBoxChangesNoOtherSetting) {
    SettingsForm form(context, options, env.monitor(0));
    form.show();
    form.ReduceText->setFocus();
    // With the old width selected, the first character typed replaces it and does not add to it.
    form.ReduceText->selectAll();
    const core::SettingsRecord before = state.Settings.Record;
    typeText(form.ReduceText, QStringLiteral("10x.5"));
    // The letter x is dropped and the point kept, so "10x.5" becomes "10.5".
    EXPECT_EQ(form.ReduceText->text(), "10.5");
    EXPECT_FLOAT_EQ(state.Settings.Record.ReduceWidth, 10.5F);
    core::SettingsRecord expected = before;
    // Only the width may differ from the copy. Comparing whole records also catches a typed digit
    // that acted as a shortcut, as "0" does outside the box.
    expected.ReduceWidth = 10.5F;
    EXPECT_TRUE(state.Settings.Record == expected);

    // Outside the typing controls "0" chooses the other bulk-restart option.
    form.options(OptionControl::PasteOption)[0]->setFocus();
    press(form.focusWidget(), Qt::Key_0, QStringLiteral("0"));
    // The key moves to the opposite option: a stored 0 becomes 1, and anything else becomes 0.
    EXPECT_EQ(state.Settings.Record.BulkSaveRestart, before.BulkSaveRestart == 0 ? 1 : 0);
}

// The least width depends on the unit: 1.00 in inches and 2.00 in centimetres. A smaller one is
// raised to that minimum, with a sound, and the closing is cancelled.
TEST_F(GeneralOptionsDialog, ClosingWithTooSmallAWidthIsCancelled) {
    const struct {
        int unit;
        const char* typed;
        const char* shown;
    } cases[] = {{kInches, "0.5", "1.00"}, {kCentimetres, "1.5", "2.00"}};
    for (const auto& c : cases) {
        state.Settings.Record.ReduceUnit = qint16(c.unit);
        SettingsForm form(context, options, env.monitor(0));
        form.show();
        form.ReduceText->setText(QString::fromLatin1(c.typed));
        click(form.HelpLabel[0]);
        EXPECT_TRUE(form.isVisible()) << c.typed;
        EXPECT_EQ(form.ReduceText->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(sound.played().last(), "exclamation");
        // The box now holds the allowed minimum, so the second click closes the dialog.
        click(form.HelpLabel[0]);
        EXPECT_FALSE(form.isVisible()) << c.typed;
    }
}

TEST_F(GeneralOptionsDialog, HotKeyChoicesMoveTheModifier) {
    // The stored code has to be in the record before the form is built, because the form picks its
    // list entry from it. Code 305 shows as F5, and modifier 0 as the first option, none.
    state.Settings.Record.HotKeyCode = 305;
    state.Settings.Record.HotKeyModifier = 0;
    SettingsForm form(context, options, env.monitor(0));
    form.show();
    EXPECT_EQ(form.ListKey->currentText(), "F5");
    EXPECT_TRUE(form.ExtendedOption[0]->isChecked());
    const int a = form.ListKey->findText(QStringLiteral("A"));
    form.ListKey->setCurrentIndex(a);
    emit form.ListKey->activated(a);
    // A letter cannot go without a modifier, so picking "A" moves the choice from none to the
    // first modifier.
    EXPECT_TRUE(form.ExtendedOption[1]->isChecked());
    form.ExtendedOption[0]->click();
    EXPECT_EQ(host.messages, QStringList{"You can only select none with function keys."});
    // The refused click has already moved the button on screen, so the form has to put the old
    // choice back as well as leave the record alone.
    EXPECT_TRUE(form.ExtendedOption[1]->isChecked());
    EXPECT_EQ(state.Settings.Record.HotKeyModifier, 1);
    form.ExtendedOption[2]->click();
    EXPECT_EQ(state.Settings.Record.HotKeyModifier, 2);
    // Still one message: changing to another modifier is allowed and says nothing.
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(GeneralOptionsDialog, KeysInTheHotKeyListPickEntriesAndActAsNoShortcut) {
    SettingsForm form(context, options, env.monitor(0));
    form.show();
    const core::SettingsRecord before = state.Settings.Record;
    form.ListKey->setFocus();
    // "B" and "L" would invert two edge boxes anywhere else.
    press(form.ListKey, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(form.ListKey->currentText(), "B");
    press(form.ListKey, Qt::Key_Down);
    EXPECT_EQ(form.ListKey->currentText(), "C");
    // A letter entry is stored as its character code, so moving from "B" to "C" stores 67.
    EXPECT_EQ(state.Settings.Record.HotKeyCode, 'C');
    EXPECT_EQ(state.Settings.Record.EdgeBottom, before.EdgeBottom);
    // The modifier stays where it was, since both the old and the new entry are letters.
    EXPECT_TRUE(form.ExtendedOption[3]->isChecked());
}

// A code that matches no list entry leaves the list without a selection. Building the form must
// not save a replacement for it.
TEST_F(GeneralOptionsDialog, AStoredCodeOfNoEntrySelectsNone) {
    state.Settings.Record.HotKeyCode = 5;
    state.Settings.Record.HotKeyModifier = 0;
    SettingsForm form(context, options, env.monitor(0));
    EXPECT_EQ(form.ListKey->currentIndex(), -1);
    EXPECT_EQ(host.saves, 0);
}

TEST_F(GeneralOptionsDialog, StartWithLoginFollowsTheEntry) {
    SettingsForm form(context, options, env.monitor(0));
    form.show();
    form.StartMenuOption[1]->click();
    EXPECT_TRUE(entry.exists);
    // The entry vanishes behind the form's back. CheckForShortcut() has to ask it again and set
    // the buttons to match, without trusting the last click.
    entry.exists = false;
    form.CheckForShortcut();
    EXPECT_TRUE(form.StartMenuOption[0]->isChecked());
    EXPECT_EQ(form.Picture2->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
}

TEST_F(GeneralOptionsDialog, TheHelpPanelRefillsForANewKeyOnly) {
    SettingsForm form(context, options, env.monitor(0));
    form.OQHelp(QStringLiteral("bs"));
    EXPECT_EQ(form.HelpLabel[0]->text(), "Restart Filename Numbering at 001 on each new Bulk Save As");
    EXPECT_FALSE(form.HelpLabel[2]->text().isEmpty());
    // The mark shows whether the panel was refilled: the same key leaves it standing, while a new
    // key overwrites it.
    form.HelpLabel[0]->setText(QStringLiteral("marked"));
    form.OQHelp(QStringLiteral("bs"));
    EXPECT_EQ(form.HelpLabel[0]->text(), "marked");
    form.OQHelp(QStringLiteral("clear"));
    EXPECT_EQ(form.HelpLabel[0]->text(), "Clear Clips on Shutdown");
    // "clear" has fewer blocks than "bs", so the labels it does not use must be emptied, or old
    // text would remain below the new.
    EXPECT_TRUE(form.HelpLabel[2]->text().isEmpty());
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent by hand, so the result does not depend on the window being active
    // offscreen.
    QApplication::sendEvent(form.ListKey, &in);
    EXPECT_EQ(form.HelpLabel[0]->text(), "Activation by hot key");
}

// Every key's heading (three lines at the longest) and blocks show whole in the panel's fonts.
TEST_F(GeneralOptionsDialog, EveryHelpTextShowsWholeInThePanel) {
    SettingsForm form(context, options, env.monitor(0));
    // The keys come from the help table's own list, so a text added there is measured here as
    // well.
    for (const QString& key : generalOptionsHelpKeys()) {
        form.OQHelp(key);
        for (const QLabel* label : form.HelpLabel) {
            EXPECT_TRUE(testing::labelShowsItsText(*label))
                << key.toStdString() << " " << label->objectName().toStdString() << " needs "
                << label->heightForWidth(label->width()) << " of " << label->height();
            EXPECT_LE(label->geometry().bottom(), form.HelpFrame->height())
                << key.toStdString() << " " << label->objectName().toStdString();
        }
    }
}

// The same fixture under another name, so that the colour tests run and report as their own group.
class HeaderColorsDialog : public GeneralOptionsDialog {};

TEST_F(HeaderColorsDialog, ABlackPixelStoresOne) {
    HeaderColors colors(state.Settings.Record, core::HeaderColorTarget::WindowCaptions, host);
    Colors dialog(context, colors, core::TwipsPoint{1500, 1500});
    dialog.show();
    const QImage palette = dialog.Image1->pixmap().toImage();
    // Two pixels in from the far corner, clear of the image's edge.
    const QPoint black(palette.width() - 2, palette.height() - 2);
    // Stops the test if the palette picture no longer has black here; a click on another colour
    // would make the next check meaningless.
    ASSERT_EQ(palette.pixelColor(black), QColor(Qt::black));
    click(dialog.Image1, black);
    // Black has no red, green or blue, which makes 0 as a number, but the record gets 1.
    EXPECT_EQ(state.Settings.Record.CaptionBackColor, 1);
}

TEST_F(HeaderColorsDialog, EachTargetStoresAndRepaintsItsOwnPair) {
    for (const auto target : {core::HeaderColorTarget::WindowCaptions, core::HeaderColorTarget::DialogHeaders}) {
        const bool dialogs = target == core::HeaderColorTarget::DialogHeaders;
        state.Settings.Record = record;
        // Both rounds share the fixture, so the record and the counters go back to their start
        // before each.
        host = Host{};
        const core::SettingsRecord before = state.Settings.Record;
        HeaderColors colors(state.Settings.Record, target, host);
        Colors dialog(context, colors, core::TwipsPoint{1500, 1500});
        dialog.show();
        EXPECT_TRUE(dialog.Option1[0]->isChecked());
        click(dialog.Image1, QPoint(3, 3));
        click(dialog.Label1[1]);
        const core::SettingsRecord& after = state.Settings.Record;
        EXPECT_NE(dialogs ? after.HeaderBackColor : after.CaptionBackColor,
                  dialogs ? before.HeaderBackColor : before.CaptionBackColor);
        EXPECT_EQ(dialogs ? after.HeaderTextColor : after.CaptionTextColor, kBlackText);
        // The pair of the other target must come through untouched, which shows that the two do
        // not share a field.
        EXPECT_EQ(dialogs ? after.CaptionBackColor : after.HeaderBackColor,
                  dialogs ? before.CaptionBackColor : before.HeaderBackColor);
        EXPECT_EQ(dialogs ? after.CaptionTextColor : after.HeaderTextColor,
                  dialogs ? before.CaptionTextColor : before.HeaderTextColor);
        // Two clicks, one for the background and one for the text, each save and repaint once.
        EXPECT_EQ(host.saves, 2);
        EXPECT_EQ(host.captionPaints, dialogs ? 0 : 2);
        EXPECT_EQ(host.previewPaints, dialogs ? 2 : 0);
    }
}

TEST_F(HeaderColorsDialog, OpensWhereTheMenuStoodAndEscClosesIt) {
    QPoint shownAt;
    // ShowColors() does not return until the dialog closes. The timer's call therefore runs inside
    // the dialog's own event loop, where it can note the position and press Esc.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Colors*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownAt = dialog->pos();
        press(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
    ShowColors(context, host, core::HeaderColorTarget::DialogHeaders, core::TwipsPoint{3000, 1500});
    // The place is given in twips: 3000 / 15 = 200 and 1500 / 15 = 100 pixels.
    EXPECT_EQ(shownAt, QPoint(200, 100));
    EXPECT_TRUE(state.SwallowKeyPress);
}

}  // namespace
}  // namespace ovanta::menus_options
