// The menu strip offscreen: the keys' road through the copy, the switch from one open menu to
// another, and the flashing captions on virtual time.
#include "main_window/menu_bar.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/ports/drop_down_menus_port.h"
#include "core/store/app_state.h"
#include "doubles/fake_clock.h"
#include "doubles/recording_drop_downs.h"

namespace ovanta::main_window {
namespace {

class RecordingStripWindow : public StripWindow {
public:
    QStringList calls;
    void HideViewer() override { calls << "HideViewer"; }
    void HideCellButtons() override { calls << "HideCellButtons"; }
    void ForgetShownCell() override { calls << "ForgetShownCell"; }
};

class MenuBarTest : public ::testing::Test {
protected:
    MenuBarTest() {
        window.resize(600, 400);
        strip = new QWidget(&window);
        strip->setGeometry(4, 30, 592, 20);
        for (int i = 0; i < kStripLabelCount; ++i) {
            labels[std::size_t(i)] = new QLabel(QString::fromLatin1(kStripCaptions[std::size_t(i)]), strip);
            labels[std::size_t(i)]->setGeometry(8 + 60 * i, 0, 58, 20);
        }
        bar = std::make_unique<MenuBar>(window, *strip, labels, state, look.env, clock, dropDowns, stripWindow);
    }
    void handleQueuedCalls() { QCoreApplication::processEvents(); }

    QWidget window;
    QWidget* strip = nullptr;
    std::array<QLabel*, kStripLabelCount> labels{};
    core::AppState state;
    testing::LookFixture look;
    testing::FakeClock clock;
    testing::RecordingDropDowns dropDowns;
    RecordingStripWindow stripWindow;
    std::unique_ptr<MenuBar> bar;
};

TEST_F(MenuBarTest, AKeyOpensItsMenuFromTheCopyOnceTheKeyIsHandled) {
    bar->OpenFromKeys(3);
    EXPECT_TRUE(bar->copyOpen());
    EXPECT_TRUE(dropDowns.calls.isEmpty()) << "not while the key is handled";
    EXPECT_TRUE(stripWindow.calls.contains("HideViewer"));
    handleQueuedCalls();
    EXPECT_EQ(dropDowns.calls, QStringList{"Show 3"});
    EXPECT_EQ(bar->highlightedLabel(), 3);
    EXPECT_TRUE(bar->mainMenuTimerActive());
}

TEST_F(MenuBarTest, AltSInAKeyViewOpensTheViewMenu) {
    for (int i = 1; i <= 7; ++i) labels[std::size_t(i)]->setEnabled(false);
    bar->OpenFromKeys(1);
    handleQueuedCalls();
    EXPECT_EQ(dropDowns.calls, QStringList{"Show 0"});
}

TEST_F(MenuBarTest, HoveringOnlyHighlightsUntilAMenuIsOpenThenSwitchesMenus) {
    bar->MainMenu_MouseMove(0, 0);
    bar->CopyMouseMove(2);
    EXPECT_EQ(bar->highlightedLabel(), 2);
    EXPECT_TRUE(dropDowns.calls.isEmpty());
    bar->CopyClick(2);
    bar->CopyMouseMove(2);
    bar->CopyMouseMove(5);
    EXPECT_EQ(dropDowns.calls, (QStringList{"Show 2", "Unload", "Show 5"}));
}

TEST_F(MenuBarTest, HoldingCtrlOverTheStripKeepsThePreview) {
    bar->MainMenu_MouseMove(0, 2);
    EXPECT_FALSE(stripWindow.calls.contains("HideViewer"));
    EXPECT_TRUE(stripWindow.calls.contains("HideCellButtons"));
}

TEST_F(MenuBarTest, CaptionsFlashOnlyWhileSwitchedOnAndTheWordComesBack) {
    for (int label : {kViewLabel, kToolsLabel, kCopyLabel, kPasteLabel}) EXPECT_FALSE(bar->captionFlashing(label));
    EXPECT_EQ(clock.activeTimerCount(), 0) << "no timer runs while nothing blinks";

    window.show();
    bar->MainMenu_MouseMove(0, 0);
    dropDowns.open = 1;  // a menu is open: the copy stays wherever the pointer is
    bar->setCaptionFlashing(kViewLabel, true);
    clock.advance(500);
    EXPECT_EQ(labels[0]->text(), "Vie?");
    EXPECT_EQ(bar->copyCaption(0), "Vie?");
    clock.advance(500);
    EXPECT_EQ(labels[0]->text(), "View");
    clock.advance(500);
    bar->setCaptionFlashing(kViewLabel, false);
    EXPECT_EQ(labels[0]->text(), "View");
    EXPECT_EQ(bar->copyCaption(0), "View");
    clock.advance(1000);
    EXPECT_EQ(labels[0]->text(), "View");

    bar->setCaptionFlashing(kCopyLabel, true);
    bar->setCaptionFlashing(kPasteLabel, true);
    bar->setCaptionFlashing(kToolsLabel, true);
    clock.advance(500);
    EXPECT_EQ(labels[6]->text(), "Cop?");
    EXPECT_EQ(labels[7]->text(), "Past?");
    EXPECT_EQ(labels[4]->text(), "Tool?");
}

TEST_F(MenuBarTest, AFlashingCaptionWakesNothingWhileTheWindowIsHiddenOrMinimised) {
    bar->setCaptionFlashing(kViewLabel, true);
    EXPECT_TRUE(bar->captionFlashing(kViewLabel));
    EXPECT_EQ(clock.activeTimerCount(), 0) << "hidden: nobody sees it";

    window.show();
    EXPECT_EQ(clock.activeTimerCount(), 1) << "shown: its timer runs";
    clock.advance(500);
    EXPECT_EQ(labels[0]->text(), "Vie?");

    window.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(clock.activeTimerCount(), 0) << "minimised";
    EXPECT_EQ(labels[0]->text(), "View");

    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(clock.activeTimerCount(), 1) << "flashes again once seen";
    window.hide();
    EXPECT_EQ(clock.activeTimerCount(), 0);
    EXPECT_TRUE(bar->captionFlashing(kViewLabel)) << "still switched on";
}

TEST_F(MenuBarTest, CaptionsFlashingTogetherWakeTheProgramOnceAFlash) {
    window.show();
    bar->setCaptionFlashing(kViewLabel, true);
    clock.advance(250);
    bar->setCaptionFlashing(kCopyLabel, true);
    bar->setCaptionFlashing(kPasteLabel, true);
    EXPECT_EQ(clock.activeTimerCount(), 1) << "one timer for every flashing caption";
    clock.advance(250);
    EXPECT_EQ(labels[0]->text(), "Vie?");
    EXPECT_EQ(labels[6]->text(), "Cop?") << "in step with the caption that flashed first";
    EXPECT_EQ(labels[7]->text(), "Past?");

    bar->setCaptionFlashing(kViewLabel, false);
    bar->setCaptionFlashing(kCopyLabel, false);
    EXPECT_EQ(clock.activeTimerCount(), 1) << "Paste still flashes";
    EXPECT_EQ(labels[6]->text(), "Copy");
    bar->setCaptionFlashing(kPasteLabel, false);
    EXPECT_EQ(clock.activeTimerCount(), 0);
    EXPECT_EQ(labels[7]->text(), "Paste");
}

}  // namespace
}  // namespace ovanta::main_window
