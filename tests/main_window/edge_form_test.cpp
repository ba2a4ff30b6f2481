/*
 * Drives an EdgeTabWindow with hand-made mouse events and a fake clock, and reads the outcome from
 * recording doubles. ShowEdgeForm creates the form that tab.form() returns; releasing a live
 * button then acts on the main window port, the browser port or state.OpenOptionsRequest and
 * unloads the form, after which form() is null. While the host reports a running gather, a release
 * only sounds and moves the focus. Loops over cases share one fixture, so they clear the logs they
 * compare before each showing.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/call_log.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_key_injector.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/fake_text_measure.h"
#include "doubles/fake_window_system.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "main_window/edge_form.h"

namespace {

using namespace ovanta;
using namespace ovanta::main_window;
using core::EdgeSide;
using ovanta::testing::call;

// Stands in for the tab's surroundings: a test sets gathering to choose the answer of
// GatherRunning, and the other calls are written down by name.
class RecordingEdgeHost : public EdgeFormHost {
public:
    ovanta::testing::CallLog log;
    bool gathering = false;
    // Tips are kept whole instead of logged by name, so that a test can look at their text and
    // rectangle.
    std::vector<core::TipAsk> tips;

    bool GatherRunning() override { return gathering; }
    void FocusGatherWindow() override { log.add("FocusGatherWindow"); }
    void PlayExclamation() override { log.add("PlayExclamation"); }
    void RequestTip(const core::TipAsk& ask) override { tips.push_back(ask); }
    void StopTips() override { log.add("StopTips"); }
    void EdgeFormUnloaded() override { log.add("EdgeFormUnloaded"); }
};

struct EdgeFormFixture : ::testing::Test {
    core::AppState state;
    ovanta::testing::FakeMessageBox messages;
    ovanta::testing::FakeSound sound;
    ovanta::testing::FakeTextMeasure measure;
    // Built from the settings record and monitors inside state, so state has to be declared first.
    core::LookEnvironment look{{messages, sound, measure}, state.Settings.Record, state.Monitors, QString()};
    ovanta::testing::RecordingMainWindowPort mainWindow;
    ovanta::testing::RecordingPictureBrowserPort browsers;
    RecordingEdgeHost host;
    ovanta::testing::FakeClock clock;
    ovanta::testing::FakeKeyInjector keys;
    ovanta::testing::FakeWindowSystem windows;
    // Declared last because it is built from the members above; being destroyed first, it also
    // never outlives the doubles it was given.
    EdgeTabWindow tab{look, state, mainWindow, browsers, host, clock, keys, windows};

    // Runs after look and tab have been built, so the record that loading empty settings data
    // yields is put in place only then, before a test shows the tab.
    EdgeFormFixture() { state.Settings.Record = core::loadSettingsBytes({}).state.Record; }

    // Needs a shown tab, as form() is null otherwise. Only a release is sent, without a press, and
    // sendEvent delivers it before returning, so a test can check the result on its next line. The
    // widget is fetched anew each time because a release may unload the form.
    void release(EdgeButton button) {
        QPushButton* widget = tab.form()->button(button);
        const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent up(QEvent::MouseButtonRelease, inside, widget->mapToGlobal(inside), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &up);
    }
};

TEST_F(EdgeFormFixture, TheTabIsOneRowHighUnlessTheFolderBrowserIsOpen) {
    // 1710 x 330 twips, and 660 with "Pictures" below the row.
    EXPECT_EQ(tab.EdgeFormSize(false), (core::TwipsSize{1710, 330}));
    EXPECT_EQ(tab.EdgeFormSize(true), (core::TwipsSize{1710, 660}));

    // The third argument decides whether the Pictures row is there, the fourth whether the small
    // buttons are live.
    tab.ShowEdgeForm({1500, 0}, EdgeSide::Top, false, true);
    ASSERT_NE(tab.form(), nullptr);
    EXPECT_TRUE(tab.form()->isVisible());
    // isVisibleTo asks whether the button itself is hidden within the form, whatever the state of
    // the form on the screen.
    EXPECT_FALSE(tab.form()->button(EdgeButton::Pictures)->isVisibleTo(tab.form()));
    // 1500 twips at 15 to the pixel are 100 pixels.
    EXPECT_EQ(tab.form()->pos(), QPoint(100, 0));
    EXPECT_EQ(tab.EdgeFormRect(), (core::TwipsBox{1500, 0, 1710, 330}));

    // Shown again without an unload between, so the standing tab has to take on the new row.
    tab.ShowEdgeForm({1500, 0}, EdgeSide::Top, true, true);
    EXPECT_TRUE(tab.form()->button(EdgeButton::Pictures)->isVisibleTo(tab.form()));
    EXPECT_EQ(tab.form()->button(EdgeButton::Pictures)->text(), "Pictures");
}

TEST_F(EdgeFormFixture, TheSmallButtonsAreBlankAndDeadOutsideTheEightViews) {
    tab.ShowEdgeForm({0, 0}, EdgeSide::Top, false, false);
    for (EdgeButton b : {EdgeButton::General, EdgeButton::View}) {
        EXPECT_EQ(tab.form()->button(b)->text(), "");
        EXPECT_FALSE(tab.form()->button(b)->isEnabled());
    }
    // A dead button must neither ask for the options nor unload the tab.
    release(EdgeButton::General);
    EXPECT_EQ(state.OpenOptionsRequest, 0);
    EXPECT_NE(tab.form(), nullptr);

    tab.ShowEdgeForm({0, 0}, EdgeSide::Top, false, true);
    EXPECT_EQ(tab.form()->button(EdgeButton::General)->text(), "G");
    EXPECT_EQ(tab.form()->button(EdgeButton::View)->text(), "T");
}

TEST_F(EdgeFormFixture, EachButtonActsAndTheTabGoes) {
    struct Case {
        EdgeButton button;
        int optionsRequest;
        std::vector<std::string> mainWindowCalls;
        int browserShows;
    };
    // The log is compared as a list, so the order counts too: visible first, then the normal
    // state, then activated.
    const std::vector<std::string> shown = {call("SetVisible", true),
                                            call("SetState", core::WindowState::Normal), call("Activate")};
    const std::vector<Case> cases = {
        {EdgeButton::Clipboard, 0, shown, 0},
        {EdgeButton::Pictures, 0, {}, 1},
        {EdgeButton::General, 1, shown, 0},
        {EdgeButton::View, 2, shown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.button));
        // State and logs carry over from the case before and would spoil the counts below.
        state.OpenOptionsRequest = 0;
        mainWindow.log.clear();
        browsers.log.clear();
        host.log.clear();
        tab.ShowEdgeForm({0, 0}, EdgeSide::Top, true, true);
        release(c.button);
        EXPECT_EQ(state.OpenOptionsRequest, c.optionsRequest);
        EXPECT_EQ(mainWindow.log.calls(), c.mainWindowCalls);
        EXPECT_EQ(browsers.log.count("Show"), c.browserShows);
        EXPECT_EQ(tab.form(), nullptr);
        EXPECT_EQ(host.log.count("EdgeFormUnloaded"), 1);
        EXPECT_EQ(host.log.count("StopTips"), 1);
    }
    // The options wait a moment for the main window before they are asked for.
    EXPECT_EQ(clock.pauses().count(EdgeFormActions::kOptionsDelayMs), 2);
}

TEST_F(EdgeFormFixture, WhileGatheringEveryButtonOnlySoundsAndTheTabStays) {
    host.gathering = true;
    tab.ShowEdgeForm({0, 0}, EdgeSide::Top, true, true);
    // All four releases go to the same form, which works only because none of them unloads it.
    for (EdgeButton b : {EdgeButton::Clipboard, EdgeButton::Pictures, EdgeButton::General, EdgeButton::View})
        release(b);
    EXPECT_EQ(host.log.count("PlayExclamation"), 4);
    EXPECT_EQ(host.log.count("FocusGatherWindow"), 4);
    EXPECT_TRUE(mainWindow.log.calls().empty());
    EXPECT_EQ(browsers.log.count("Show"), 0);
    EXPECT_EQ(state.OpenOptionsRequest, 0);
    EXPECT_NE(tab.form(), nullptr);
}

TEST_F(EdgeFormFixture, ThePointerGoesIntoATabAtALeftOrRightEdge200MsAfterItShows) {
    struct Case {
        EdgeSide side;
        QPoint pointer;
        // Empty when nothing may be sent. Otherwise it is the pointer moved inwards by half the
        // tab's width, 114 / 2 = 57, with y kept: 0 + 57 = 57 at the left and 1919 - 57 = 1862 at
        // the right. The tab is shown at (0, 0) in both cases, so the target follows the pointer
        // and not the tab's place.
        std::optional<QPoint> target;
    };
    // The tab is 114 pixels wide.
    const std::vector<Case> cases = {
        {EdgeSide::Left, {0, 300}, QPoint(57, 300)},
        {EdgeSide::Right, {1919, 300}, QPoint(1862, 300)},
        {EdgeSide::Top, {500, 0}, std::nullopt},
        {EdgeSide::Bottom, {500, 1079}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        keys.clear();
        windows.setCursorPosition(c.pointer);
        tab.ShowEdgeForm({0, 0}, c.side, false, true);
        // Stops one millisecond short to show that nothing is sent early; the next advance
        // completes the delay.
        clock.advance(EdgeTabWindow::kPointerDelayMs - 1);
        EXPECT_TRUE(keys.sent().empty());
        clock.advance(1);
        if (c.target) {
            ASSERT_EQ(keys.sent().size(), 1);
            EXPECT_EQ(keys.sent().front().position, *c.target);
        } else {
            EXPECT_TRUE(keys.sent().empty());
        }
        // Ends this tab, so that each side starts with a new one and its own delay.
        tab.UnloadEdgeForm();
    }
    // A tab gone before the moment moves nothing.
    tab.ShowEdgeForm({0, 0}, EdgeSide::Left, false, true);
    tab.UnloadEdgeForm();
    keys.clear();
    // The full delay passes after the unload, so a move still pending from the closed tab would
    // show up here.
    clock.advance(EdgeTabWindow::kPointerDelayMs);
    EXPECT_TRUE(keys.sent().empty());
}

TEST_F(EdgeFormFixture, TheSmallButtonsTellWhereTheyLead) {
    tab.ShowEdgeForm({0, 0}, EdgeSide::Top, false, true);
    QPushButton* t = tab.form()->button(EdgeButton::View);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), t->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t, &move);
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.tips.back().Text, "Go straight to Options(Display) ");
    // 330 twips are 22 pixels, the small button's width and not the tab's 1710.
    EXPECT_EQ(host.tips.back().Rect.Width, 330);
    EXPECT_EQ(edgeButtonTip(EdgeButton::General), "Go straight to Options(General) ");

    // The big buttons ask for no tip.
    QPushButton* clipboard = tab.form()->button(EdgeButton::Clipboard);
    // The same event is sent again; the count staying at 1 shows that no second tip was asked for.
    QApplication::sendEvent(clipboard, &move);
    EXPECT_EQ(host.tips.size(), 1u);
}

TEST_F(EdgeFormFixture, AnEmergencyExitUnloadsWithoutTellingTheWatcher) {
    tab.ShowEdgeForm({0, 0}, EdgeSide::Top, false, true);
    // Set after the tab is up, so it is the unload that has to look at the flag.
    state.EmergencyExit = true;
    tab.UnloadEdgeForm();
    EXPECT_EQ(tab.form(), nullptr);
    EXPECT_EQ(host.log.count("EdgeFormUnloaded"), 0);
}

}  // namespace
