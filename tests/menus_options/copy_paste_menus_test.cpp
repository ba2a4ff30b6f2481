// The Options, Copy and Paste menu windows offscreen, on virtual time: their items, ticks and
// blinks, the pre-defined texts of "Copies.dat", the lazy-mouse options, and the Paste menu's
// two-dimensional highlight over the items and the custom buttons' colour cells.
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/ports/main_menu_commands_port.h"
#include "core/store/app_state.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_window_system.h"
#include "main_window/menu_strip.h"
#include "menus_options/copy_menu.h"
#include "menus_options/menu_doubles.h"
#include "menus_options/menu_windows.h"
#include "menus_options/options_menu.h"
#include "menus_options/paste_menu.h"
#include "menus_options/sheet_menu.h"
#include "menus_options/view_menu.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {
namespace {

namespace vk = platform::vk;

// Opens real menu windows over recording hosts. A test sends keys, clicks or mouse events and then
// reads the recorded commands, the ticks and the number of the open menu.
class CopyPasteMenusTest : public ::testing::Test {
protected:
    CopyPasteMenusTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/clips/");
        files.addFolder(state.ClipDataFolder);
        // Gives the menus known first ticks: capture mode 1 ticks item 1 of the Copy menu, and a
        // button's value ticks the colour cell one row lower, so green's 2 is row 1.
        state.Settings.Record.CaptureMode = 1;
        state.Settings.Record.RedButtonPaste = 1;
        state.Settings.Record.GreenButtonPaste = 2;
        state.Settings.Record.BlueButtonPaste = 3;
    }
    ~CopyPasteMenusTest() override {
        // Closes the menu while the state and hosts it uses still exist. No event loop runs here,
        // so windows left to deleteLater() would otherwise stay; sending the DeferredDelete events
        // removes them now.
        menus.UnloadDropDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class Menu>
    Menu& open(int label) {
        // The cast is unchecked, so the label must belong to the Menu type. OpenMenu() reports the
        // label plus one, with 0 for no menu: Options has label 5 and reads 6, Copy reads 7 and
        // Paste reads 8.
        menus.ShowDropDown(label);
        return *static_cast<Menu*>(menus.openWindow());
    }
    OptionsMenu& openOptions() { return open<OptionsMenu>(5); }
    CopyMenu& openCopy() { return open<CopyMenu>(6); }
    PasteMenu& openPaste() { return open<PasteMenu>(7); }

    // Declared first because mainCommands binds to its DialogResult and menus is built from it.
    core::AppState state;
    ::ovanta::testing::FakeClock clock;
    ::ovanta::testing::FakeGlobalKeys keys;
    ::ovanta::testing::FakeWindowSystem windows;
    ::ovanta::testing::FakeFileSystem files;
    RecordingStrip strip;
    UnusedViewSheetHosts others;
    RecordingMenuCommands mainCommands{state.DialogResult};
    recording::RecordingOptionsCopyCommands commands;
    recording::RecordingCopyMenusHost host;
    RecordingEditHost editHost;
    RecordingToolsHost toolsHost;
    // Declared last, so it is built after everything it is given and destroyed before it. The
    // objects others and host each fill two places in the list.
    MenuWindows menus{
        {state, clock, keys, windows, files, strip, others, others, mainCommands, editHost, toolsHost, commands, host, host}};
};

// Options

TEST_F(CopyPasteMenusTest, TheCloudOptionsAreGreyedUnlessTheClipDataFolderLiesInACloudFolder) {
    struct Case {
        const char* folder;
        bool enabled;
    };
    // The match ignores case, as "skydrive" shows, and takes part of a folder's name, as
    // "SharePoint - Firm" shows. "One Drive" with a space does not match.
    const Case cases[] = {
        {"/home/ann/clips/", false},
        {"/home/ann/OneDrive/Ovanta/", true},
        {"/home/ann/SharePoint - Firm/clips/", true},
        {"/mnt/skydrive/clips/", true},
        {"/home/ann/One Drive/clips/", false},
    };
    for (const Case& c : cases) {
        // Set before the menu opens, so the item's state is taken from this folder.
        state.ClipDataFolder = QString::fromLatin1(c.folder);
        commands.calls.clear();
        OptionsMenu& menu = openOptions();
        EXPECT_EQ(menu.model().item(kCloudOptionsItem).enabled, c.enabled) << c.folder;
        menu.keyUp('O', 0);
        EXPECT_EQ(commands.calls.contains("MenuOptionsOneDrive"), c.enabled) << c.folder;
        // A greyed item ignores its key: no command runs and the menu stays open at 6. The enabled
        // one runs its command and closes the menu.
        EXPECT_EQ(menus.OpenMenu(), c.enabled ? 0 : 6) << c.folder;
        menus.UnloadDropDown();
    }
}

// The window captions' colours and the dialogs' colours share one command and differ in the target
// passed and in whether the menu stays open.
TEST_F(CopyPasteMenusTest, OptionsTogglesStayOpenAndTheHeaderColoursNameTheirTarget) {
    OptionsMenu& menu = openOptions();
    EXPECT_EQ(menu.model().highlightItem(), 0);
    // Stored by hand, with -1 counting as on; the tick is then expected once the key has been
    // handled.
    state.Settings.Record.HistoryOff = -1;
    menu.keyUp('H', 0);
    EXPECT_TRUE(menu.tickShown(4));
    EXPECT_EQ(menus.OpenMenu(), 6);

    menu.Clicked(8, 1);  // the pop-up at the mouse
    EXPECT_EQ(state.Settings.Record.PopupAtMouse, 1);
    EXPECT_TRUE(menu.tickShown(8));
    EXPECT_TRUE(host.calls.contains("SaveSettings"));
    // The second argument is the mouse button. Had the right button counted, this click would have
    // switched the option back to 0.
    menu.Clicked(8, 2);
    EXPECT_EQ(state.Settings.Record.PopupAtMouse, 1) << "the right button does nothing";

    menu.keyUp('W', 0);
    EXPECT_EQ(commands.calls.last(), "HeaderColors windows");
    EXPECT_EQ(menus.OpenMenu(), 6) << "the window captions' colours return to the open menu";
    EXPECT_TRUE(menu.timer1Active());

    menu.keyUp('D', 0);
    EXPECT_EQ(commands.calls.last(), "HeaderColors dialogs");
    EXPECT_EQ(menus.OpenMenu(), 0);
}

// Clearing the calls before the menu opens means the exact comparison also covers opening, which
// must issue no command of its own. 'T' and 'P' lead to the same command, and 'R' is the one key
// here that leaves the menu open.
TEST_F(CopyPasteMenusTest, TheOptionsDialogsCloseTheMenuBeforeTheyOpen) {
    struct Case {
        int key;
        const char* call;
    };
    const Case cases[] = {{'G', "MenuOptionsOptionsGeneral"},
                          {'T', "MenuOptionsThisView"},
                          {'P', "MenuOptionsThisView"},
                          {'E', "MenuOptionsEncrypt"},
                          {'R', "MenuOptionsNoTrash"}};
    for (const Case& c : cases) {
        commands.calls.clear();
        OptionsMenu& menu = openOptions();
        menu.keyUp(c.key, 0);
        EXPECT_EQ(commands.calls, QStringList{QString::fromLatin1(c.call)}) << char(c.key);
        EXPECT_EQ(menus.OpenMenu(), c.key == 'R' ? 6 : 0) << char(c.key);
        menus.UnloadDropDown();
    }
}

TEST_F(CopyPasteMenusTest, TheOptionsHelpLineClosesTheMenuAndTheStripCopy) {
    OptionsMenu& menu = openOptions();
    const QPointF line = QRectF(menu.helpRect()).center();
    // An empty rectangle would make the centre meaningless, so the test stops here if the help
    // line has no height.
    ASSERT_GT(menu.helpRect().height(), 0);
    QMouseEvent release(QEvent::MouseButtonRelease, line, menu.mapToGlobal(line), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the result can be read on the next line. The release alone is
    // enough, without a press before it.
    QCoreApplication::sendEvent(&menu, &release);
    EXPECT_EQ(menus.OpenMenu(), 0);
    EXPECT_EQ(strip.calls, QStringList{"UnloadStripCopy"});
}

// Copy

TEST_F(CopyPasteMenusTest, ThePreDefinedTextsComeFromCopiesDat) {
    const QString path = state.ClipDataFolder + QStringLiteral("Copies.dat");
    QByteArray full;
    // Builds five fields of 20 bytes, each title padded with blanks. The second is blank
    // throughout and so counts as unnamed. \xE9 is a single byte, so that title has 4 characters
    // and 16 blanks.
    for (const QByteArray& title : {QByteArray("Letters"), QByteArray(), QByteArray("Tom & Jerry"),
                                    QByteArray("Tab\there"), QByteArray("Caf\xE9")})
        full += title + QByteArray(20 - title.size(), ' ');
    ASSERT_EQ(full.size(), 100);
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
        std::array<const char*, 5> captions;
    };
    // A file of the wrong length is still used. The 30 bytes of "short" hold text 1 and half of
    // the blank field 2, so one text has a name; in "longer" the 50 bytes after the fifth field
    // are ignored. In captions a tab becomes a blank, and & is doubled because Qt would take a
    // single one as a shortcut mark.
    const Case cases[] = {
        {"missing", std::nullopt, {"(Empty)", "(Empty)", "(Empty)", "(Empty)", "(Empty)"}},
        {"short", full.left(30), {" 1: Into Letters", "(Empty)", "(Empty)", "(Empty)", "(Empty)"}},
        {"whole",
         full,
         {" 1: Into Letters", "(Empty)", " 3: Into Tom && Jerry", " 4: Into Tab here", " 5: Into Caf\u00e9"}},
        {"longer",
         full + QByteArray(50, 'x'),
         {" 1: Into Letters", "(Empty)", " 3: Into Tom && Jerry", " 4: Into Tab here", " 5: Into Caf\u00e9"}},
    };
    for (const Case& c : cases) {
        // The file must be in place before the menu opens, as the captions are checked without any
        // further refresh.
        if (c.file)
            files.addFile(path, *c.file);
        else
            files.removeFile(path);
        CopyMenu& menu = openCopy();
        for (int n = 0; n < 5; ++n) {
            const MenuItem& item = menu.model().item(kFirstCopyIntoItem + n);
            EXPECT_EQ(item.text, QString::fromUtf8(c.captions[std::size_t(n)])) << c.what << " " << n;
            // An unnamed text is disabled as well as marked, so it cannot be chosen.
            EXPECT_EQ(item.enabled, item.text != QLatin1String("(Empty)")) << c.what << " " << n;
        }
        menus.UnloadDropDown();
    }
}

// 7 bytes of title and 93 blanks make 100, so text 1 is named and the other four are blank. The
// keys count from 1 and the command from 0: numpad 1 gives "MenuCopyCopyInto 0". Choosing a text
// leaves the menu open.
TEST_F(CopyPasteMenusTest, ADigitChoosesANamedTextOnly) {
    files.addFile(state.ClipDataFolder + QStringLiteral("Copies.dat"),
                  QByteArray("Letters") + QByteArray(93, ' '));
    CopyMenu& menu = openCopy();
    menu.keyUp('2', 0);
    EXPECT_TRUE(commands.calls.isEmpty()) << "text 2 has no name";
    menu.keyUp(vk::Numpad0 + 1, 0);
    EXPECT_EQ(commands.calls, QStringList{"MenuCopyCopyInto 0"});
    EXPECT_EQ(menus.OpenMenu(), 7);
}

// Ties two separate functions together: a tick blinks in the Copy menu exactly when the caption on
// the strip flashes. A condition added to one of them and not to the other fails here.
TEST_F(CopyPasteMenusTest, TheBlinkingTicksAreThereExactlyWhenCopyFlashes) {
    int combinations = 0;
    for (int mode = 0; mode <= 3; ++mode)
        for (const bool excluded : {false, true})
            for (const bool name : {false, true})
                for (const int copyInto : {-1, 0, 4})
                    for (const int lead : {0, 100, 400})
                        for (const int trail : {0, 1, 3})
                            for (const bool dups : {false, true}) {
                                // The two lists take their values in different orders. Here dups
                                // and name are neighbouring bools, so swapping them would still
                                // compile. The caption is not given dups, so that option must
                                // never cause blinking.
                                const CopyMenuFacts facts{mode, excluded, dups, name, copyInto, lead, trail};
                                const bool flashes = main_window::copyCaptionFlashes(
                                    {mode, excluded, copyInto, name, lead, trail});
                                ASSERT_EQ(copyMenuMarks(facts).anyBlinking(), flashes)
                                    << mode << excluded << name << copyInto << lead << trail;
                                ++combinations;
                            }
    // 864 combinations; the count shows that no loop was cut short.
    EXPECT_EQ(combinations, 4 * 2 * 2 * 3 * 3 * 3 * 2);
}

// With capture mode 1 and nothing else set, the ticks on items 1 and 5 are steady, so no flash
// timer needs to run.
TEST_F(CopyPasteMenusTest, AllClipsAloneIsOneSteadyTick) {
    CopyMenu& menu = openCopy();
    for (int i = 0; i < kCopyMenuItems; ++i) EXPECT_EQ(menu.tickShown(i), i == 1 || i == 5) << i;
    EXPECT_FALSE(menu.flashTimerActive());

    state.Settings.Record.CaptureMode = 2;
    host.nameWaiting = true;
    state.CopyIntoIndex = 1;
    // The state was changed behind the open menu, so Setup() has to read it again before the ticks
    // can be checked.
    menu.Setup();
    for (const int item : {2, 8, 11}) EXPECT_TRUE(menu.blinking(item)) << item;
    EXPECT_FALSE(menu.blinking(5));
    EXPECT_TRUE(menu.flashTimerActive());
    // Half a second brings the blinking ticks to their hidden phase, while a steady tick is not
    // touched.
    clock.advance(500);
    EXPECT_FALSE(menu.tickShown(2));
    EXPECT_TRUE(menu.tickShown(5)) << "the duplicates' tick stands";
}

// Lead and trail are two independent groups, and within a group one choice replaces another. A
// lead of 100 marks item 15, 200 marks item 16 and 400 marks item 18. Choosing the current value
// again sets it to 0.
TEST_F(CopyPasteMenusTest, TheLazyMouseLeadAndTrailAreOneOptionEach) {
    core::SettingsRecord& settings = state.Settings.Record;
    settings.LazyMouseLead = 100;
    settings.LazyMouseTrail = 2;
    CopyMenu& menu = openCopy();
    EXPECT_TRUE(menu.blinking(15));
    menu.keyUp('S', 0);  // item 16
    EXPECT_EQ(settings.LazyMouseLead, 200);
    EXPECT_EQ(settings.LazyMouseTrail, 2) << "the trail is untouched";
    EXPECT_TRUE(menu.model().item(16).ticked);
    EXPECT_FALSE(menu.model().item(15).ticked);
    // The exact list shows that one choice saves once and then has the capture checks set.
    EXPECT_EQ(host.calls, (QStringList{"SaveSettings", "SetCaptureChecks"}));

    menu.keyUp('W', 0);
    EXPECT_EQ(settings.LazyMouseLead, 400);
    EXPECT_TRUE(menu.blinking(18));
    menu.Clicked(18, 1);
    EXPECT_EQ(settings.LazyMouseLead, 0) << "chosen again, it switches off";
    // 'T' stands for the trail already in force, so 2 becomes 0. With the lead at 0 too, nothing
    // is left to blink and the timer stops.
    menu.keyUp('T', 0);
    EXPECT_EQ(settings.LazyMouseTrail, 0);
    EXPECT_FALSE(menu.flashTimerActive());
    EXPECT_EQ(menus.OpenMenu(), 7);
}

// The capture modes and the duplicates option are toggles and leave the menu at 7, so the next one
// can be chosen. The other commands here close it.
TEST_F(CopyPasteMenusTest, CopyItemsRunTheirCommandsAndCloseOrStay) {
    struct Case {
        int key;
        const char* call;
        bool stays;
    };
    const Case cases[] = {
        {'N', "MenuCopyCopyWhat 0", true},     {'A', "MenuCopyCopyWhat 1", true},
        {'G', "MenuCopyCopyWhat 3", true},     {'E', "MenuCopyExclude", false},
        {'X', "MenuCopyExcludeDups", true},    {'M', "MenuCopyMultiClips", false},
        {'U', "MenuCopyMultiCells", false},    {'O', "MenuCopyAutoName", false},
        {'I', "MenuCopyCopyIntoSetup", false},
    };
    for (const Case& c : cases) {
        commands.calls.clear();
        CopyMenu& menu = openCopy();
        menu.keyUp(c.key, 0);
        EXPECT_EQ(commands.calls, QStringList{QString::fromLatin1(c.call)}) << char(c.key);
        EXPECT_EQ(menus.OpenMenu(), c.stays ? 7 : 0) << char(c.key);
        menus.UnloadDropDown();
    }
}

// The setup must be closed by the opening itself, before any key or click. The exact list then
// shows that the help button adds one call and nothing more.
TEST_F(CopyPasteMenusTest, OpeningTheCopyMenuClosesTheCopyIntoSetupAndItsHelpShowsSloppy) {
    host.setupOpen = true;
    CopyMenu& menu = openCopy();
    EXPECT_FALSE(host.setupOpen);
    menu.helpButton()->click();
    EXPECT_EQ(host.calls, (QStringList{"UnloadCopyIntoSetup", "ShowHelpFile sloppy.htm"}));
}

// Paste

TEST(PasteMenuNavigation, ArrowsWalkTheItemsAndTheColourColumns) {
    using C = PasteColumn;
    struct Case {
        PasteFocus from;
        int key;
        PasteFocus to;
    };
    // The main column has items 0 to 20 and the colour columns have rows 0 to 16, because the
    // first four items have no cells. A row is the item less 4: item 20 goes to red row 16, and
    // red row 5 goes back to item 9. Up and Down wrap within a column, Left and Right stop at the
    // outer edges, and other keys change nothing.
    const Case cases[] = {
        {{C::Main, 0}, vk::Down, {C::Main, 1}},   {{C::Main, 20}, vk::Down, {C::Main, 0}},
        {{C::Main, 0}, vk::Up, {C::Main, 20}},    {{C::Main, 3}, vk::Right, {C::Main, 3}},
        {{C::Main, 2}, vk::Left, {C::Main, 2}},   {{C::Main, 4}, vk::Right, {C::Red, 0}},
        {{C::Main, 20}, vk::Right, {C::Red, 16}}, {{C::Main, 10}, vk::Left, {C::Main, 10}},
        {{C::Red, 0}, vk::Right, {C::Green, 0}},  {{C::Green, 5}, vk::Right, {C::Blue, 5}},
        {{C::Blue, 5}, vk::Right, {C::Blue, 5}},  {{C::Blue, 5}, vk::Left, {C::Green, 5}},
        {{C::Green, 5}, vk::Left, {C::Red, 5}},   {{C::Red, 5}, vk::Left, {C::Main, 9}},
        {{C::Red, 16}, vk::Down, {C::Red, 0}},    {{C::Blue, 16}, vk::Down, {C::Blue, 0}},
        {{C::Green, 0}, vk::Up, {C::Green, 16}},  {{C::Red, 7}, vk::Enter, {C::Red, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pasteArrow(c.from, c.key), c.to)
            << int(c.from.column) << "/" << c.from.row << " key " << c.key;
}

// The highlight is either on an item or in one colour cell; -1 marks a column without it. Moving
// it must clear the old place, whether a key or a direct call moves it.
TEST_F(CopyPasteMenusTest, OneHighlightInTheWholePasteMenu) {
    PasteMenu& menu = openPaste();
    EXPECT_EQ(menu.model().highlightItem(), 0);
    menu.Highlight(4);
    menu.keyDown(vk::Right, 0);
    EXPECT_EQ(menu.activeColumn(), PasteColumn::Red);
    EXPECT_EQ(menu.cellItem(PasteColumn::Red), 0);
    EXPECT_EQ(menu.model().highlightItem(), -1);
    // The key's press has already moved the highlight into the red column. Its release is what
    // opens a neighbouring menu, so it must look at the new column and do nothing.
    menu.keyUp(vk::Right, 0);
    EXPECT_TRUE(strip.calls.isEmpty()) << "Right in a column opens no other menu";
    menu.keyDown(vk::Right, 0);
    EXPECT_EQ(menu.cellItem(PasteColumn::Red), -1);
    EXPECT_EQ(menu.cellItem(PasteColumn::Green), 0);
    // Two steps back, from green to red and from red row 0 to item 4, where the walk began.
    menu.keyDown(vk::Left, 0);
    menu.keyDown(vk::Left, 0);
    EXPECT_EQ(menu.activeColumn(), PasteColumn::Main);
    EXPECT_EQ(menu.model().highlightItem(), 4);
    EXPECT_EQ(menu.cellItem(PasteColumn::Red), -1);

    menu.HighlightCell(PasteColumn::Blue, 3);
    menu.Highlight(6);
    EXPECT_EQ(menu.cellItem(PasteColumn::Blue), -1);
}

// The highlight is on item 0, which has no colour cells, so Right is free to change menus. The
// numbers are labels: Paste is 7, so its neighbours are 8 and 6.
TEST_F(CopyPasteMenusTest, RightAndLeftOnTheFirstItemsOpenTheNeighbours) {
    PasteMenu& menu = openPaste();
    menu.keyUp(vk::Right, 0);
    menu.keyUp(vk::Left, 0);
    EXPECT_EQ(strip.calls, (QStringList{"MoveToNeighbour 8 R", "MoveToNeighbour 6 L"}));
}

// Takes the same row once by mouse in the green column and once by keyboard in the blue one. Row 4
// belongs to item 8 and carries the value 5, one more than the row.
TEST_F(CopyPasteMenusTest, TheGreenCellBesidePasteToHtmlEditorAssignsSpecialPasteFive) {
    PasteMenu& menu = openPaste();
    EXPECT_TRUE(menu.cellTicked(PasteColumn::Green, 1));
    commands.calls.clear();
    // The rectangle is in the menu's own coordinates, so the event's global position has to be
    // mapped from it.
    const QRect cell = menu.cellRect(PasteColumn::Green, 4);
    QMouseEvent move(QEvent::MouseMove, QPointF(cell.center()), menu.mapToGlobal(QPointF(cell.center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &move);
    EXPECT_EQ(menu.cellItem(PasteColumn::Green), 4);
    EXPECT_EQ(menu.model().highlightItem(), -1);
    // Set before the release, because the ticks are checked after it and must show the new value:
    // row 4 gains the tick and row 1 loses it.
    state.Settings.Record.GreenButtonPaste = 5;  // as the command stores it
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell.center()),
                        menu.mapToGlobal(QPointF(cell.center())), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &release);
    EXPECT_EQ(commands.calls, QStringList{"MenuPasteGreen 5 Paste to HTML Editor"});
    EXPECT_TRUE(menu.cellTicked(PasteColumn::Green, 4));
    EXPECT_FALSE(menu.cellTicked(PasteColumn::Green, 1));

    commands.calls.clear();
    menu.Highlight(8);
    // Three presses go from item 8 through red and green to blue, all on row 4. Enter then acts on
    // its release, and the menu stays open.
    menu.keyDown(vk::Right, 0);
    menu.keyDown(vk::Right, 0);
    menu.keyDown(vk::Right, 0);
    menu.keyUp(vk::Enter, 0);
    EXPECT_EQ(commands.calls, QStringList{"MenuPasteBlue 5 Paste to HTML Editor"});
    EXPECT_EQ(menus.OpenMenu(), 8);
}

// A standing special paste marks the item three below its number: mode 16 is item 19. Both modes
// at 0 mean the normal paste, a steady tick on item 0 with the timer off.
TEST_F(CopyPasteMenusTest, StandingPastesBlinkAndTheirKeysChooseThem) {
    state.PastePlainMode = 1;
    state.PasteSpecialMode = 16;  // Paste and Tab
    PasteMenu& menu = openPaste();
    EXPECT_TRUE(menu.tickShown(1));
    EXPECT_TRUE(menu.tickShown(19));
    EXPECT_TRUE(menu.flashTimerActive());
    clock.advance(500);
    EXPECT_FALSE(menu.tickShown(1));
    EXPECT_FALSE(menu.tickShown(19));

    state.PastePlainMode = 0;
    state.PasteSpecialMode = 0;
    menu.Setup();
    EXPECT_TRUE(menu.tickShown(0));
    EXPECT_FALSE(menu.flashTimerActive());

    struct Case {
        int key;
        const char* call;
    };
    const Case cases[] = {{'1', "MenuPasteRegOrPlain 0"}, {'3', "MenuPasteRegOrPlain 2"},
                          {'5', "MenuPasteSpecials 1"},   {'0', "MenuPasteSpecials 6"},
                          {'C', "MenuPasteSpecials 7"},   {'K', "MenuPasteSpecials 8"},
                          {'E', "MenuPasteSpecials 12"}};
    // The same window takes all these keys in turn, so none of them may close it; '4' afterwards
    // opens the options and does close it.
    for (const Case& c : cases) {
        commands.calls.clear();
        menu.keyUp(c.key, 0);
        EXPECT_EQ(commands.calls, QStringList{QString::fromLatin1(c.call)}) << char(c.key);
    }
    EXPECT_EQ(menus.OpenMenu(), 8);
    menu.keyUp('4', 0);
    EXPECT_EQ(commands.calls.last(), "MenuPastePlainTextOptions");
    EXPECT_EQ(menus.OpenMenu(), 0);
}

}  // namespace
}  // namespace ovanta::menus_options
