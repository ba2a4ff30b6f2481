/*
 * Checks how the options of a view are edited, stored and applied to the running program, first
 * through the ViewSettings rules alone and then through the dialog. Views.dat and Views3.dat live
 * in a fake file system, filled with patterned bytes, so a write outside the intended field shows
 * up as a changed offset. A RecordingViewHost lists the calls the rules make on the program, in
 * order. A test usually loads a view, makes a choice, then compares the files, the current view in
 * memory and the recorded calls. Loading has to come before a choice, and unloading gives the
 * keyboard hook back.
 */
#include "menus_options/view_settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <set>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_system.h"
#include "menus_options/menus_options.h"
#include "menus_options/view_settings_form.h"
#include "support/label_fit.h"

namespace ovanta::menus_options {
namespace {

using core::ViewRecord;
using core::ViewToggleMemory;

// Both paths begin with the data folder that the fixture puts into the state; the rules find the
// files only if the two agree.
const QString kViews = QStringLiteral("/data/Views.dat");
const QString kViews3 = QStringLiteral("/data/Views3.dat");

// What the rules asked of the program, in order.
class RecordingViewHost : public ViewSettingsHost, public LoadedMenuWindows {
public:
    // Arguments are written into the entry, so "LayoutClipboard 1" and "LayoutClipboard 0" count
    // as different calls.
    QStringList calls;
    // Can be changed while a dialog is open, which lets a test assign another mode to the red
    // button.
    QString red = QStringLiteral("Paste as Plain Text ");

    void CloseFloatingColumn() override { calls << QStringLiteral("CloseFloatingColumn"); }
    void UnhookKeyboard() override { calls << QStringLiteral("UnhookKeyboard"); }
    void RefreshKeyboardHook() override { calls << QStringLiteral("RefreshKeyboardHook"); }
    void MovePasteLetters(int method) override { calls << QStringLiteral("MovePasteLetters %1").arg(method); }
    void HidePasteLetters() override { calls << QStringLiteral("HidePasteLetters"); }
    void ShowPasteLetters(int method) override { calls << QStringLiteral("ShowPasteLetters %1").arg(method); }
    void ShowSlotNumberLabels() override { calls << QStringLiteral("ShowSlotNumberLabels"); }
    void HideSlotNumberLabels() override { calls << QStringLiteral("HideSlotNumberLabels"); }
    void LayoutClipboard(bool vertical) override { calls << QStringLiteral("LayoutClipboard %1").arg(vertical); }
    // Not recorded, so the tests that compare the whole list of calls do not depend on the busy
    // pointer.
    void SetBusyPointer(bool) override {}
    void MovePreview() override { calls << QStringLiteral("MovePreview"); }
    void ReverseClipboardSlots() override { calls << QStringLiteral("ReverseClipboardSlots"); }
    void SaveSettings() override { calls << QStringLiteral("SaveSettings"); }
    void SetViewCaptionFlashing(bool on) override { calls << QStringLiteral("ViewFlashing %1").arg(on); }
    QString CustomButtonCaption(int button) override {
        return button == 0 ? red : QStringLiteral("Mode %1 ").arg(button);
    }
    // Views are counted from 0 in the code and from 1 on screen: view 5 is named "View 6: Work".
    QString ViewName(int view) override { return QStringLiteral("View %1: Work").arg(view + 1); }
    void ShowTxtSettings() override { calls << QStringLiteral("ShowTxtSettings"); }
    void UnloadMenuWindow(core::MenuWindow) override {}
};

// A file whose every byte differs from its neighbours, so any write shows.
QByteArray patterned(qsizetype size, int seed) {
    // The values run from 1 to 251; with seed 3 they begin 4, 11, 18. There is no 0 and no 255, so
    // zero filling and a stored -1 both stand out. The pattern repeats after 251 bytes, which is
    // no multiple of a record's length, so records differ from each other too.
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 7 + seed) % 251 + 1);
    return bytes;
}

// The byte offsets of a field inside its record, found from the record layout itself.
template <class Record, class Writer>
std::set<qsizetype> fieldBytes(qint16 Record::*field, Writer write) {
    Record marked;
    // Both bytes of the marker are the same, so the result does not depend on the byte order in
    // the file.
    marked.*field = qint16(0x5A5A);
    const QByteArray a = write(Record{});
    const QByteArray b = write(marked);
    std::set<qsizetype> at;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) at.insert(i);
    // The offsets count from the start of one record; inRecords() moves them to their place in the
    // file.
    return at;
}

// The bytes of `after` that differ from `before`.
std::set<qsizetype> changedBytes(const QByteArray& before, const QByteArray& after) {
    std::set<qsizetype> at;
    // A changed length is reported as a failure, and the loop then stops at the shorter array so
    // as not to read past its end.
    EXPECT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i]) at.insert(i);
    return at;
}

// Repeats a field's offsets for a run of records. Offsets 4 and 5 in a record of 74 bytes, for
// record 3 alone, become 3 * 74 + 4 = 226 and 227.
std::set<qsizetype> inRecords(const std::set<qsizetype>& field, qsizetype recordSize, int first, int count) {
    std::set<qsizetype> at;
    for (int v = first; v < first + count; ++v)
        for (qsizetype i : field) at.insert(v * recordSize + i);
    return at;
}

class ViewSettingsRules : public ::testing::Test {
protected:
    ViewSettingsRules() {
        state.DataFolder = QStringLiteral("/data/");
        state.Settings.Record.CurrentView = 0;
        // Ten records each: 740 = 10 * 74 bytes for the views and 510 = 10 * 51 for the toggles.
        // The originals are kept in members so that tests can compare and restore.
        views = patterned(740, 3);
        views3 = patterned(510, 11);
        files.addFile(kViews, views);
        files.addFile(kViews3, views3);
    }
    // Reads from the file and not from the rules' memory, so a choice that was only shown but not
    // saved fails the test.
    ViewRecord stored(int view) { return core::readViewRecord(*files.contents(kViews), view * ViewRecord::kSize); }
    ViewToggleMemory toggles(int view) {
        return core::readViewToggleMemory(*files.contents(kViews3), view * ViewToggleMemory::kSize);
    }
    // The request is the view plus 10, which keeps view 0 apart from 0, meaning no request. It
    // must be set before load(), which uses it up; without one, load() edits the current view.
    void editView(int view) {
        rules.setViewToEditRequest(10 + view);
        rules.load();
    }

    core::AppState state;
    testing::FakeFileSystem files;
    RecordingViewHost host;
    // Built from the three members above, so it has to stay declared after them.
    ViewSettings rules{state, files, host};
    QByteArray views;
    QByteArray views3;
};

TEST_F(ViewSettingsRules, EachKeyChangesExactlyItsFieldInExactlyItsRecords) {
    ASSERT_EQ(views.size(), 740);
    ASSERT_EQ(views3.size(), 510);
    // Walks the whole key table, so a new key is covered without a new test, except for its range
    // below.
    for (int k = 0; k < kViewKeyCount; ++k) {
        const ViewKey& key = viewKeys()[k];
        SCOPED_TRACE(key.key);
        const std::set<qsizetype> field = fieldBytes<ViewRecord>(key.field, core::writeViewRecord);
        ASSERT_FALSE(field.empty());
        // Numbered options get a valid number and the others -1 for yes. The high byte is then 0
        // or 255, values the pattern does not contain, so it always shows as changed.
        const qint16 value = key.field == &ViewRecord::Viewer ? 3 : key.field == &ViewRecord::Keyboard ? 2 : -1;

        // One view: record 3 only.
        files.addFile(kViews, views);
        files.addFile(kViews3, views3);
        editView(3);
        // Sets the working value directly, without choose(), so that only the saving is tested and
        // the current view's side effects stay out of it.
        const_cast<ViewRecord&>(rules.working()).*key.field = value;
        rules.SaveOneView(QString::fromLatin1(key.key));
        // Exact equality works both ways: a byte missing from the field fails, and so does a stray
        // byte in a neighbouring record.
        EXPECT_EQ(changedBytes(views, *files.contents(kViews)), inRecords(field, 74, 3, 1));
        EXPECT_EQ(stored(3).*key.field, value);
        if (key.toggle) {
            const std::set<qsizetype> toggle = fieldBytes<ViewToggleMemory>(key.toggle, core::writeViewToggleMemory);
            EXPECT_EQ(changedBytes(views3, *files.contents(kViews3)), inRecords(toggle, 51, 3, 1));
            EXPECT_EQ(toggles(3).*key.toggle, value);
        } else {
            EXPECT_EQ(*files.contents(kViews3), views3) << "no toggle field: Views3.dat untouched";
        }

        // Every view of its range.
        files.addFile(kViews, views);
        files.addFile(kViews3, views3);
        // The working record still holds the value from the first half; saving for all views takes
        // it from there.
        rules.SaveAllViews(QString::fromLatin1(key.key));
        EXPECT_EQ(changedBytes(views, *files.contents(kViews)), inRecords(field, 74, 0, key.viewsReached));
        // The two ten-view keys are named here independently of the table, so a wrong range in the
        // table cannot confirm itself.
        const int reached = QString::fromLatin1(key.key) == u"viewer" || QString::fromLatin1(key.key) ==
                                                                             u"latestfirst"
                                ? 10
                                : 8;
        EXPECT_EQ(key.viewsReached, reached);
        if (key.toggle) {
            const std::set<qsizetype> toggle = fieldBytes<ViewToggleMemory>(key.toggle, core::writeViewToggleMemory);
            EXPECT_EQ(changedBytes(views3, *files.contents(kViews3)), inRecords(toggle, 51, 0, key.viewsReached));
        } else {
            EXPECT_EQ(*files.contents(kViews3), views3);
        }
        // The current view 0 lies in every range: memory follows the files.
        EXPECT_EQ(state.Views.CurrentView.*key.field, value);
        // Closes the editing before the next key loads view 3 again.
        rules.unload();
    }
}

// Method 1 together with cell numbers is stored as 4, and loading turns 4 back into 1. The dialog
// thus has no separate option for it, and other readers of the file must know both numbers.
TEST_F(ViewSettingsRules, ArrowKeysWithCellNumbersAreStoredAsFour) {
    state.Views.ShowSlotNumbers = true;
    editView(2);
    rules.choose(ViewOptionGroup::Keyboard, 1);
    EXPECT_EQ(stored(2).Keyboard, 4);
    // The toggle file has to get the same combined number as the view file.
    EXPECT_EQ(toggles(2).Keyboard, 4);
    // Opened again, the view shows "Arrow Keys and Enter".
    rules.unload();
    editView(2);
    EXPECT_EQ(rules.working().Keyboard, 1);
    // Without the numbers the method is stored as it is.
    state.Views.ShowSlotNumbers = false;
    // Switching the numbers off also rewrites the stored method, since 4 would still mean that
    // they are shown.
    rules.setSlotNumbers(false, 0);
    EXPECT_EQ(stored(2).Keyboard, 1);
    EXPECT_EQ(host.calls.back(), QStringLiteral("HideSlotNumberLabels")) << "shown or hidden on the main window at once";
}

TEST_F(ViewSettingsRules, CtrlOnLatestFirstWhileEditingView3WritesTenRecordsAndReversesOnce) {
    // Both the current view and the settings start as latest last, so the change to -1 really
    // calls for turning the slots round.
    state.Views.CurrentView.LatestFirst = 0;
    state.Settings.Record.StoredLatestFirst = 0;
    editView(2);  // View 3
    rules.choose(ViewOptionGroup::LatestFirst, 1);
    EXPECT_EQ(host.calls.count(QStringLiteral("ReverseClipboardSlots")), 0) << "another view: files only";
    rules.chooseForAllViews(ViewOptionGroup::LatestFirst);
    for (int v = 0; v < 10; ++v) EXPECT_EQ(stored(v).LatestFirst, -1) << v;
    EXPECT_EQ(state.Views.CurrentView.LatestFirst, -1);
    // The order the slots stand in is kept in the settings as well. It is what stops a second
    // choice from reversing them again.
    EXPECT_EQ(state.Settings.Record.StoredLatestFirst, -1);
    EXPECT_EQ(host.calls.count(QStringLiteral("ReverseClipboardSlots")), 1);
    EXPECT_EQ(host.calls.count(QStringLiteral("SaveSettings")), 1);
    // Chosen again, the slots already stand that way.
    rules.chooseForAllViews(ViewOptionGroup::LatestFirst);
    EXPECT_EQ(host.calls.count(QStringLiteral("ReverseClipboardSlots")), 1);
}

TEST_F(ViewSettingsRules, ModifiersDecideHowManyViewsAChoiceReaches) {
    editView(4);
    // A function-button box with Shift (or Alt) writes views 1 to 8.
    rules.setFunctionButton(QStringLiteral("bdos"), true, 1);
    for (int v = 0; v < 8; ++v) EXPECT_EQ(stored(v).BDos, -1) << v;
    // The pattern holds no byte of 255, so these records cannot contain -1 by chance.
    EXPECT_NE(stored(8).BDos, -1);
    EXPECT_NE(stored(9).BDos, -1);
    // An option chosen with Shift is saved for the edited view only.
    const ViewRecord before0 = stored(0);
    rules.choose(ViewOptionGroup::AutoMinimize, 1);
    EXPECT_EQ(stored(4).AutoMinimize, -1);
    EXPECT_EQ(stored(0), before0);
    // Ctrl on a preview option writes all ten views, the hot-key and macro views included.
    rules.choose(ViewOptionGroup::Viewer, 1);
    // First choose() puts the value into the working record, then this call copies it to every
    // view.
    rules.chooseForAllViews(ViewOptionGroup::Viewer);
    for (int v = 0; v < 10; ++v) EXPECT_EQ(stored(v).Viewer, 1) << v;
}

TEST_F(ViewSettingsRules, AllViewsChangeTheCurrentViewOnlyInsideTheirRange) {
    // The current view is the ninth, which an eight-view key does not reach, so neither its record
    // nor its copy in memory may change.
    state.Settings.Record.CurrentView = 8;
    state.Views.CurrentView.ClipsVertical = 0;
    editView(1);
    rules.choose(ViewOptionGroup::ClipsVertical, 1);
    rules.SaveAllViews(QStringLiteral("clipsvertical"));
    EXPECT_EQ(state.Views.CurrentView.ClipsVertical, 0) << "view 9 lies outside views 1 to 8";
    EXPECT_NE(stored(8).ClipsVertical, -1);
}

TEST_F(ViewSettingsRules, TheCurrentViewFollowsAtOnce) {
    state.Views.CurrentView.ClipsVertical = 0;
    state.Views.CurrentView.Keyboard = 2;
    state.Views.CurrentView.OnTop = 0;
    // No request was set, so the rules edit the current view, and a choice acts on the program as
    // well as on the file.
    rules.load();
    host.calls.clear();
    rules.choose(ViewOptionGroup::ClipsVertical, 1);
    // The order matters: the paste letters are hidden first, the slots are laid out, and then the
    // letters return in the method in force, 2.
    EXPECT_EQ(host.calls, (QStringList{"HidePasteLetters", "LayoutClipboard 1", "ShowPasteLetters 2"}));
    EXPECT_EQ(state.Views.CurrentView.ClipsVertical, -1);
    // Already vertical: saved, no new layout.
    host.calls.clear();
    rules.choose(ViewOptionGroup::ClipsVertical, 1);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(stored(0).ClipsVertical, -1);

    rules.choose(ViewOptionGroup::OnTop, 1);
    EXPECT_EQ(host.calls.back(), QStringLiteral("ViewFlashing 1"));
    EXPECT_EQ(state.Views.CurrentView.OnTop, -1);
    rules.choose(ViewOptionGroup::Keyboard, 3);
    EXPECT_EQ(host.calls.back(), QStringLiteral("MovePasteLetters 3"));
    host.calls.clear();
    // The return value tells the caller whether anything was done, and a repeated choice must not
    // move the letters again.
    EXPECT_FALSE(rules.choose(ViewOptionGroup::Keyboard, 3)) << "the same method does nothing";
    EXPECT_TRUE(host.calls.isEmpty());

    // Manual preview: to the main window's monitor corner plus 60 twips.
    state.Monitors = testing::LookFixture::makeTable();
    // Uses the second monitor, so a place worked out from the first one would not match.
    state.Views.MainMonitorIndex = 1;
    const core::MonitorInfo monitor = state.Monitors.entryOrFirst(1);
    rules.choose(ViewOptionGroup::Viewer, 3);
    EXPECT_EQ(state.Views.CurrentView.ViewerLeft, monitor.Left + 60);
    EXPECT_EQ(state.Views.CurrentView.ViewerTop, monitor.Top + 60);
    // The toggle memory gets the new place along with the current view, or the two would disagree
    // about where the preview stands.
    EXPECT_EQ(state.Views.CurrentViewToggles.ViewerLeft, monitor.Left + 60);
    EXPECT_EQ(host.calls.back(), QStringLiteral("MovePreview"));
}

TEST_F(ViewSettingsRules, TheScreenCornersLabelAndTheLetterPCycleThePreviewOptions) {
    rules.load();
    EXPECT_EQ(rules.viewerLabelReleased(2, 0), 2);
    // One label serves two options: the first release chooses 2, and a release while 2 is chosen
    // moves on to 4.
    EXPECT_EQ(rules.viewerLabelReleased(2, 0), 4);
    EXPECT_EQ(stored(0).Viewer, 4);

    // Back to option 0, so that the cycle starts from a known place; after 4 it returns to 0.
    rules.viewerOptionReleased(0, 0);
    QList<int> seen;
    for (int i = 0; i < 5; ++i) {
        const int next = rules.nextViewerOption();
        rules.viewerOptionReleased(next, 0);
        seen << next;
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(stored(0).Viewer, 0);
}

TEST_F(ViewSettingsRules, LoadClosesTheFloatingColumnAndLiftsTheHookWhichUnloadRefreshes) {
    rules.load();
    EXPECT_TRUE(rules.isOpen());
    EXPECT_EQ(host.calls, (QStringList{"CloseFloatingColumn", "UnhookKeyboard"}));
    rules.unload();
    EXPECT_FALSE(rules.isOpen());
    // The hook must come back exactly once on unloading, which the count below checks.
    EXPECT_EQ(host.calls.back(), QStringLiteral("RefreshKeyboardHook"));
    EXPECT_EQ(host.calls.count(QStringLiteral("RefreshKeyboardHook")), 1);
}

TEST_F(ViewSettingsRules, AnotherViewIsReadFromItsRecordAndOutOfRangeValuesAreShownAsDefaults) {
    ViewRecord odd = stored(5);
    odd.Keyboard = 9;
    odd.Viewer = -3;
    odd.BNet = -1;
    // Only record 5 is replaced; the rest of the file keeps its pattern.
    files.addFile(kViews, core::replaceRecordAt(views, 5 * 74, core::writeViewRecord(odd)));
    editView(5);
    EXPECT_EQ(rules.editedView(), 5);
    EXPECT_EQ(rules.working().BNet, -1);
    // The 9 and the -3 lie outside the options there are, so each is shown as option 0 and does
    // not index past the buttons.
    EXPECT_EQ(rules.working().Keyboard, 0);
    EXPECT_EQ(rules.working().Viewer, 0);
    EXPECT_EQ(rules.caption(), QStringLiteral("Options for - View 6: Work"));
    EXPECT_EQ(rules.viewToEditRequest(), 0) << "the request is taken once";
}

TEST_F(ViewSettingsRules, ShortFilesAreFilledAndNothingIsReadPastTheirEnd) {
    // 100 bytes are one whole record of 74 and 26 bytes of the second, so view 7 has no record at
    // all in this file.
    files.addFile(kViews, views.left(100));
    files.addFile(kViews3, {});
    editView(7);
    rules.setFunctionButton(QStringLiteral("bred"), true, 0);
    EXPECT_EQ(files.contents(kViews)->size(), 740);
    // The filling is added at the end; the bytes that were there stay, the broken second record
    // included.
    EXPECT_EQ(files.contents(kViews)->left(100), views.left(100));
    EXPECT_EQ(stored(7).BRed, -1);
    // Even an empty file is brought to its full ten records before the toggle is stored.
    EXPECT_EQ(files.contents(kViews3)->size(), 510);
    EXPECT_EQ(toggles(7).BRed, -1);
}

TEST(ViewSettingsWiden, TenOlderRecordsAreWidenedAndOtherLengthsRefused) {
    testing::LookFixture look;
    core::AppState state;
    testing::FakeFileSystem files;
    RecordingViewHost host;
    ViewSettings rules(state, files, host);
    // The one recording host is passed twice because it fills two roles, the view host and the
    // loaded menu windows.
    MenusOptions menus({look.env, state, files}, host, rules, host);
    const QByteArray old = patterned(700, 5);
    // Ten older records of 70 bytes.
    files.addFile(kViews, old);
    ASSERT_TRUE(menus.WidenViewsFile(kViews, 700, 740));
    const QByteArray widened = *files.contents(kViews);
    ASSERT_EQ(widened.size(), 740);
    for (int v = 0; v < 10; ++v) {
        // Each record moves to its new start: record 3 from 210 to 222. Appending 40 bytes at the
        // end of the file would leave all but the first misplaced.
        EXPECT_EQ(widened.mid(v * 74, 70), old.mid(v * 70, 70));
        EXPECT_EQ(widened.mid(v * 74 + 70, 4), QByteArray(4, '\0'));
    }
    // 703 bytes cannot be ten records of equal length, so the file is refused and stays as it is.
    files.addFile(kViews, patterned(703, 5));
    EXPECT_FALSE(menus.WidenViewsFile(kViews, 703, 740));
    EXPECT_EQ(files.contents(kViews)->size(), 703) << "left for start-up to rebuild from the defaults";
    EXPECT_FALSE(menus.IsViewSettingsOpen());
}

TEST(ViewOptionsHelp, EachKeyGivesItsTextAndTheCustomButtonsQuoteTheirMode) {
    // The first caption has a second line. The text expected for "bred" goes on right after "Paste
    // as Plain Text ", so only the first line is quoted.
    const QString captions[3] = {QStringLiteral("Paste as Plain Text \r\nhint"), QStringLiteral("Green mode "),
                                 QStringLiteral("Blue mode ")};
    struct Case {
        const char* key;
        const char* title;
        const char* fragment;
    };
    // One fragment per key is enough to show that the right text is returned; many of them cross a
    // line break to check the spacing too.
    const Case cases[] = {
        {"bblue", "Blue Custom Button", "currently set to...\r\n\r\nBlue mode \r\n\r\nTo change"},
        {"bgreen", "Green Custom Button", "green custom function button appears"},
        {"bred", "Red Custom Button", "set to...\r\n\r\nPaste as Plain Text \r\n\r\nTo change"},
        {"slotnos", "Show Cell Numbers", "voice control software."},
        {"dos", "DOS Buttons", "not full screen."},
        {"uclc", "Upper Case / Lower Case Buttons", "is not altered."},
        {"txt", "Unformatted Text Buttons", "Paste Plain Text item"},
        {"run", "Run / Open Buttons", "C:\\\\program files\\\\chess\\\\chess.exe"},
        {"dial", "Dial Buttons", "dials the number.\r\n\r\n"},
        {"email", "Email Buttons", "address line.\r\n\r\n"},
        {"net", "Internet Bookmark Buttons", "page is displayed.\r\n\r\n"},
        {"ff", "Form Filling Buttons", "single click per field."},
        {"keyboard0", "Keyboard Pasting Method", "None - Clips are pasted by mouse click only. "},
        {"keyboard1", "Keyboard Pasting Method", "mouse. \r\n\r\n\"P\" or Enter pastes the clip. \r\n\"M\" drops"},
        {"keyboard2", "Keyboard Pasting Method", "next to it. Using paste letters"},
        {"keyboard3", "Keyboard Pasting Method", "minimum number of keystrokes.\r\n\r\n"},
        {"viewer", "Clip Preview Window", "preview window to move it."},
        {"ontop", "Keep On Top", "small views for form filling."},
        {"order", "Clipboard Order Latest First", "first or last.\r\n\r\n"},
        {"clipsvertical", "Show Clipboard Vertically", "single column of 25."},
        {"autominimize", "Minimize After Pasting", "select \"Yes\" here."},
        {"helpframe", "Help and Minimize", "exit the options screen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const HelpText help = viewOptionsHelp(QString::fromLatin1(c.key), captions);
        EXPECT_EQ(help.title, QString::fromLatin1(c.title));
        EXPECT_TRUE(help.text.contains(QString::fromLatin1(c.fragment))) << help.text.toStdString();
    }
    // Without a method number the key has no text, and an empty title tells the dialog to leave
    // its panel alone.
    EXPECT_TRUE(viewOptionsHelp(QStringLiteral("keyboard"), captions).title.isEmpty());
    EXPECT_TRUE(viewOptionsHelp(QStringLiteral("keyboard1"), captions)
                    .text.endsWith(QStringLiteral("typing its cell number.")));
}

// The dialog itself, offscreen.
class ViewSettingsDialog : public ViewSettingsRules, protected testing::LookFixture {
protected:
    ViewSettingsDialog() { state.Monitors = table; }

    // The form works on the fixture's rules, files and host, so the same checks serve here. The
    // caller owns it and may destroy it early to see what closing does.
    std::unique_ptr<ViewSettingsForm> open() {
        auto form = std::make_unique<ViewSettingsForm>(OptionsContext{env, state, files}, rules, host, env.monitor(0));
        form->show();
        return form;
    }
    // A key as the dialog gets it: at its focused control.
    void release(QWidget* form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Falls back to the form itself when no control has the focus.
        QWidget* target = form->focusWidget() ? form->focusWidget() : form;
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &up);
    }
    // Sends press and release at a point just inside the widget, without modifiers, so that the
    // choice reaches one view only.
    void click(QWidget* target) {
        const QPointF at(2, 2);
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }
};

TEST_F(ViewSettingsDialog, ShowsTheWorkingRecordAndSavesALabelClickAtOnce) {
    // Set before the dialog opens, because loading copies the current view into the working record
    // that the controls show.
    state.Views.CurrentView.BFF = -1;
    state.Views.CurrentView.Keyboard = 0;
    auto form = open();
    EXPECT_EQ(form->KeyboardLabel[2]->text(), QStringLiteral("Paste letters Shown Vertically"));
    EXPECT_TRUE(form->Box[10]->isChecked());
    EXPECT_TRUE(form->KeyboardOption[0]->isChecked());
    // Cell numbers go only with the arrow-key method, so their box is disabled until method 1 is
    // chosen below.
    EXPECT_FALSE(form->SlotNosCheck->isEnabled());
    EXPECT_EQ(form->HelpLabel[0]->text(), QStringLiteral("Help and Minimize"));

    click(form->KeyboardLabel[2]);
    EXPECT_TRUE(form->KeyboardOption[2]->isChecked());
    EXPECT_EQ(stored(0).Keyboard, 2);
    EXPECT_EQ(host.calls.back(), QStringLiteral("MovePasteLetters 2"));
    EXPECT_EQ(form->HelpLabel[0]->text(), QStringLiteral("Keyboard Pasting Method"));

    click(form->KeyboardLabel[1]);
    EXPECT_TRUE(form->SlotNosCheck->isEnabled());
    form.reset();
    // Destroying the form has to unload the rules as well, or the keyboard would stay unhooked
    // after the dialog is gone.
    EXPECT_EQ(host.calls.back(), QStringLiteral("RefreshKeyboardHook"));
}

// Every caption of the dialog shows whole in its font, "  Upper Case / Lower Case Buttons (Uc /
// Lc)" the longest of the function buttons'.
TEST_F(ViewSettingsDialog, EveryCaptionShowsWhole) {
    auto form = open();
    int checked = 0;
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        // Help labels are left out because their text changes with the key, and an empty label has
        // nothing to cut off.
        if (label->text().isEmpty() || label->objectName().startsWith(QLatin1String("HelpLabel"))) continue;
        EXPECT_TRUE(testing::labelShowsItsText(*label))
            << label->objectName().toStdString() << " needs " << label->sizeHint().width() << " of "
            << label->width();
        ++checked;
    }
    // Guards against a loop that finds no labels and so passes without checking anything.
    EXPECT_GE(checked, 20);
}

TEST_F(ViewSettingsDialog, KeysOfTheDialog) {
    auto form = open();
    // A function-button letter acts as Enter on its box; any modifier reaches views 1 to 8.
    release(form.get(), Qt::Key_D, Qt::ShiftModifier);
    EXPECT_TRUE(form->Box[4]->isChecked());
    for (int v = 0; v < 8; ++v) EXPECT_EQ(stored(v).BDos, -1);
    // P five times from "Off" cycles back to "Off".
    QList<int> seen;
    for (int i = 0; i < 5; ++i) {
        release(form.get(), Qt::Key_P);
        // The value is read after each key, so the list shows each step and not just the final
        // return to 0.
        seen << rules.working().Viewer;
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 0}));
    EXPECT_TRUE(form->ViewerOption[0]->isChecked());
    // S chooses the other layout.
    release(form.get(), Qt::Key_S);
    EXPECT_TRUE(form->ClipsVertical[1]->isChecked());
    EXPECT_EQ(stored(0).ClipsVertical, -1);
    // F3 asks for view 3 and closes.
    release(form.get(), Qt::Key_F3);
    // The number of the view asked for is left in the state, where the opener finds it after the
    // dialog has closed.
    EXPECT_EQ(state.DialogResult, 3);
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ViewSettingsDialog, TheRedBoxHelpNamesANewlyAssignedMode) {
    auto form = open();
    form->SQHelp(QStringLiteral("bred"));
    EXPECT_TRUE(form->HelpLabel[1]->text().contains(QStringLiteral("Paste as Plain Text")));
    // The mode changes while its help is on show. The panel is refilled only for a different key,
    // so the new name appears after going to "dos" and back.
    host.red = QStringLiteral("Paste Upper Case ");
    form->SQHelp(QStringLiteral("bred"));
    EXPECT_FALSE(form->HelpLabel[1]->text().contains(QStringLiteral("Upper Case"))) << "the same key changes nothing";
    form->SQHelp(QStringLiteral("dos"));
    form->SQHelp(QStringLiteral("bred"));
    EXPECT_TRUE(form->HelpLabel[1]->text().contains(QStringLiteral("Paste Upper Case")));
    // Over a keyboard label the help follows even with Ctrl held.
    QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), form->KeyboardLabel[3]->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(form->KeyboardLabel[3], &over);
    EXPECT_TRUE(form->HelpLabel[1]->text().startsWith(QStringLiteral("With paste letters")));
    // Puts a known text in the panel, so the last check can tell that "keyboard" neither replaced
    // nor emptied it.
    form->SQHelp(QStringLiteral("bred"));
    // The keyboard frame's key has no text: the panel keeps what it shows.
    form->SQHelp(QStringLiteral("keyboard"));
    EXPECT_EQ(form->HelpLabel[0]->text(), QStringLiteral("Red Custom Button"));
}

}  // namespace
}  // namespace ovanta::menus_options
