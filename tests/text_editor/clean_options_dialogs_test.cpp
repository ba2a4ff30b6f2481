// The two clean-up option dialogs on real widgets, offscreen, saving through the file layer.
#include "text_editor/clean_options_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/view_store.h"
#include "doubles/fake_platform.h"

namespace ovanta::text_editor {
namespace {

// Sends the key straight to the target, past the window system and the focus, so it also reaches
// widgets that were never shown. sendEvent returns once the handlers have run, so a test can check
// the effect on its next line.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
}

// Presses just inside the target's top left corner. The release names the left button as the one
// that changed but no button as still held, which is how Qt reports the end of a single-button
// click.
void click(QWidget* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   modifiers);
    QApplication::sendEvent(target, &up);
}

const QString kViews2 = QStringLiteral("/data/Views2.dat");
const QString kAutoClean = QStringLiteral("/data/AutoClean.dat");

// Gives each test a full default views file on the fake file system, with view 2 as the current
// view both in the settings and in the switches loaded into the state.
class CleanOptionsDialogs : public ::testing::Test, protected testing::LookFixture {
protected:
    CleanOptionsDialogs() {
        state.DataFolder = QStringLiteral("/data");
        fake.files.addFolder(state.DataFolder);
        fake.files.addFile(kViews2, core::defaultViews2File());
        state.Settings.Record.CurrentView = 2;
        // A record is 31 bytes long, so view 2 starts at byte 62.
        state.Views.ViewCleanOptions = core::readTextCleanOptions(core::defaultViews2File(), 2 * 31);
    }

    // The byte of one switch in each of the ten records.
    QList<char> column(qsizetype field) {
        const QByteArray file = fake.files.contents(kViews2).value_or(QByteArray());
        QList<char> bytes;
        // The list index is the view number: for field 8, view 2 gives byte 2 * 31 + 8 = 70.
        for (int view = 0; view < 10; ++view) bytes.append(file.at(view * 31 + field));
        return bytes;
    }

    // The order counts: files is built from fake and state, and both option sets from state and
    // files, so each member must stand after the ones it is given.
    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer files{fake.platform(), state};
    TxtSettings txt{state, files};
    AutoTxtSettings automatic{state, files};
    const core::MonitorInfo primary = table.primary();
};

TEST_F(CleanOptionsDialogs, CheckingUpperCaseUnchecksLowerAndProperInTheDialogAndTheFile) {
    // Set in memory alone, with no write to the file; the dialog must show it all the same.
    state.Views.ViewCleanOptions.Lower = 1;
    TxtSettingsDialog dialog(env, txt, primary, false);
    ASSERT_TRUE(dialog.box(CleanSwitch::Lower)->isChecked());
    click(dialog.box(CleanSwitch::Upper));
    EXPECT_TRUE(dialog.box(CleanSwitch::Upper)->isChecked());
    EXPECT_FALSE(dialog.box(CleanSwitch::Lower)->isChecked());
    EXPECT_FALSE(dialog.box(CleanSwitch::Proper)->isChecked());
    // Byte 8 of a record is upper case and byte 9 lower case. Only the third entry, view 2, may be
    // set.
    EXPECT_EQ(column(8), QList<char>({0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(column(9), QList<char>(10, 0));
}

TEST_F(CleanOptionsDialogs, CtrlWithAClickOrEnterCopiesToTheUserViewsButALetterDoesNot) {
    TxtSettingsDialog dialog(env, txt, primary, false);
    click(dialog.box(CleanSwitch::Upper), Qt::ControlModifier);
    // The copy reaches views 0 to 7; the last two records stay out of it.
    EXPECT_EQ(column(8), QList<char>({1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));

    dialog.box(CleanSwitch::LineFeed)->setFocus();
    press(dialog.box(CleanSwitch::LineFeed), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(dialog.box(CleanSwitch::LineFeed)->isChecked());
    EXPECT_EQ(column(7), QList<char>({1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));

    // The letter key toggles the ascii switch of this view only, even with Ctrl held.
    press(dialog.box(CleanSwitch::LineFeed), Qt::Key_A, Qt::ControlModifier);
    // The letter also moves the focus to the box it toggles.
    EXPECT_EQ(dialog.focusWidget(), dialog.box(CleanSwitch::Ascii));
    EXPECT_EQ(column(2), QList<char>({0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // A caption click toggles too, for this view only.
    click(dialog.SwitchLabel[0], Qt::ControlModifier);
    // Switch 0 was on in all ten records, so the click turns it off, and the single 0 at view 2
    // shows that Ctrl spread nothing.
    EXPECT_EQ(column(0), QList<char>({1, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(CleanOptionsDialogs, HomeAndEndAndEscape) {
    TxtSettingsDialog dialog(env, txt, primary, false);
    // End goes to the dialog itself and Home to a box, so both routes are covered.
    press(&dialog, Qt::Key_End);
    EXPECT_EQ(dialog.focusWidget(), dialog.box(CleanSwitch::Proper));
    press(dialog.box(CleanSwitch::Proper), Qt::Key_Home);
    EXPECT_EQ(dialog.focusWidget(), dialog.box(CleanSwitch::Eml));
    // A dialog that was never shown is not visible anyway; without this the last check would prove
    // nothing about Escape.
    dialog.show();
    press(dialog.box(CleanSwitch::Eml), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CleanOptionsDialogs, TheAutomaticSetHasNoAllViewsCopyAndNoCaseLetters) {
    AutoTxtSettingsDialog dialog(env, automatic, primary, false);
    // Kept to compare the whole views file after the Ctrl click, which must not touch a byte of
    // it.
    const QByteArray views2 = *fake.files.contents(kViews2);
    click(dialog.box(CleanSwitch::Html), Qt::ControlModifier);
    // The automatic set has a single record, so Html is byte 1 with no view offset.
    EXPECT_EQ(fake.files.contents(kAutoClean)->at(1), 1);
    EXPECT_EQ(*fake.files.contents(kViews2), views2);

    // U leaves upper case alone here, while R below shows that letters do work in this dialog.
    press(&dialog, Qt::Key_U);
    EXPECT_FALSE(dialog.box(CleanSwitch::Upper)->isChecked());
    press(&dialog, Qt::Key_R);  // "&Replace single returns ..."
    EXPECT_TRUE(dialog.box(CleanSwitch::SingleReturns)->isChecked());

    // Upper case lasts until the restart; the file keeps it.
    click(dialog.box(CleanSwitch::Upper));
    ASSERT_EQ(fake.files.contents(kAutoClean)->at(8), 1);
    // A new state filled from the saved bytes plays the restart: upper case is dropped on loading
    // although byte 8 is still 1, and Html survives.
    core::AppState restarted;
    core::loadAutoCleanBytes(*fake.files.contents(kAutoClean), restarted.Views);
    AutoTxtSettings after(restarted, files);
    AutoTxtSettingsDialog reopened(env, after, primary, false);
    EXPECT_FALSE(reopened.box(CleanSwitch::Upper)->isChecked());
    EXPECT_TRUE(reopened.box(CleanSwitch::Html)->isChecked());
}

}  // namespace
}  // namespace ovanta::text_editor
