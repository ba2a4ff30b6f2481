/*
 * Checks how the scale of each monitor is chosen, kept and shown. Free functions are tested on
 * plain values first: which step buttons are marked or greyed, where monitors fall on a small map,
 * and how the main window grows. A shared fixture then joins the rules object, a monitor table and
 * a fake file, so that one choice can be followed from the step into the table and through the
 * save callback to the bytes. The last test drives the real dialog offscreen with synthetic keys
 * and mouse moves. A monitor is selected before a step is chosen, because the choice applies to
 * the selected one.
 */
#include "menus_options/display_scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/look/tip_timer.h"
#include "core/session/monitor_watch.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_system.h"
#include "menus_options/fonts_form.h"

namespace ovanta::menus_options {
namespace {

core::MonitorInfo monitorAt(double scale, double dpiScale) {
    core::MonitorInfo m;
    m.Scale = scale;
    m.DpiScale = dpiScale;
    return m;
}

// A scale between two steps marks the upper one: 1.6 lies between 150 % (step 2) and 175 % (step
// 3), so step 3 is marked. 4.5 is above the last step, so nothing is marked and the result is -1.
TEST(ShowFonts, MarksTheFirstStepNotBelowTheScaleAndBarsStepsBelowTheSystemScale) {
    struct Case {
        double scale, dpi;
        bool not96;
        int marked;
        // Steps are barred only when not96 is set and the system scale is itself a step. At 1.5
        // steps 0 and 1 go, while 1.3 matches no step and bars none, and 1.25 without not96 bars
        // none either.
        int firstEnabled;  // steps before it are disabled (the marked one aside)
        bool system;
    };
    const Case cases[] = {
        {1.0, 1.0, false, 0, 1, true},     {1.5, 1.0, false, 2, 0, false}, {1.6, 1.0, false, 3, 0, false},
        {1.5, 1.5, true, 2, 3, true},      {2.0, 1.5, true, 4, 2, false},  {4.5, 1.0, false, -1, 0, false},
        {1.25, 1.25, false, 1, 0, true},   {2.0, 1.3, true, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scale << " / " << c.dpi << (c.not96 ? " not 96" : ""));
        const ScaleButtons shown = showFonts(monitorAt(c.scale, c.dpi), c.not96);
        EXPECT_EQ(shown.marked, c.marked);
        EXPECT_EQ(shown.systemScale, c.system);
        for (int i = 0; i < 9; ++i) {
            // The marked step is disabled as well, since choosing the scale already in use would
            // change nothing.
            const bool expected = i != c.marked && i >= c.firstEnabled;
            EXPECT_EQ(shown.enabled[std::size_t(i)], expected) << "step " << i;
        }
    }
    EXPECT_EQ(scaleStepCaption(0), QStringLiteral("100%"));
    EXPECT_EQ(scaleStepCaption(5), QStringLiteral("250%"));
}

class DisplayScaleRules : public ::testing::Test, protected testing::LookFixture {
protected:
    DisplayScaleRules() { files.addFolder(QStringLiteral("/data")); }
    void save() { core::SaveMonitorScales(table, files, QStringLiteral("/data/")); }
    // A file that was never written reads as empty bytes, so a missing save shows as a failed
    // comparison and not as access to an empty optional.
    QByteArray monitorsFile() { return files.contents(QStringLiteral("/data/Monitors.dat")).value_or(QByteArray()); }

    testing::FakeFileSystem files;
    // The callback reaches files through this fixture, so files is declared before rules and
    // outlives it.
    DisplayScale rules{table, [this] { save(); }, false};
};

TEST_F(DisplayScaleRules, OneHundredFiftyOnMonitor1Of2IsWrittenAtOnce) {
    rules.select(0);
    rules.chooseStep(2);
    // Monitor 1: the user's 1.5; monitor 2: automatic at its own 1.5.
    const QByteArray fixture = QByteArray::fromHex("0000" "000000000000f83f" "0100" "000000000000f83f");
    // Each monitor takes ten bytes: ScaleIsAuto in two, then the scale as a little-endian double.
    EXPECT_EQ(monitorsFile(), fixture);
    EXPECT_EQ(table.at(0).Scale, 1.5);
    EXPECT_EQ(table.at(0).ScaleIsAuto, 0);
    EXPECT_FALSE(rules.buttons().systemScale);

    // The system scale again.
    rules.setSystemScale(true);
    EXPECT_EQ(table.at(0).Scale, 1.0);
    EXPECT_EQ(table.at(0).ScaleIsAuto, 1);
    EXPECT_EQ(monitorsFile(), QByteArray::fromHex("0100" "000000000000f03f" "0100" "000000000000f83f"));
}

TEST_F(DisplayScaleRules, CancelRestoresMemoryAndFile) {
    // Choosing a step has already written the file, so cancel must save again after putting the
    // old scale back; restoring the table alone would leave 2.0 on disk.
    const QByteArray before = table.SaveMonitorScales();
    rules.select(1);
    rules.chooseStep(4);
    EXPECT_EQ(table.at(1).Scale, 2.0);
    rules.cancel();
    EXPECT_EQ(table.at(1).Scale, 1.5);
    EXPECT_EQ(table.at(1).ScaleIsAuto, 1);
    EXPECT_EQ(monitorsFile(), before);
}

TEST_F(DisplayScaleRules, OnlyTheScaleOfTheCopyGoesBackIntoTheTable) {
    // The selection comes before the table is rebuilt, so what the rules object remembers of the
    // monitor is out of date when the step is chosen. Writing the whole entry back would undo the
    // new position.
    rules.select(1);
    // The table's rectangle changes while the dialog is open: it stays.
    table.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 200, 1280, 1024), false, 1.5}});
    rules.chooseStep(3);
    // The table holds fifteenths of a pixel, so a top of 200 pixels is stored as 3000.
    EXPECT_EQ(table.at(1).Top, 200 * 15);
    EXPECT_EQ(table.at(1).Scale, 1.75);
}

TEST(DesktopMapOf, KeepsTheDesktopsProportionsWithANegativeOrigin) {
    core::MonitorTable table;
    // The desktop runs from -1000 to 1000 across and from -500 to 500 down. A width of 4000 gives
    // 2 units per pixel, so monitor 1 starts at (0 + 1000) * 2 = 2000 and (0 + 500) * 2 = 1000.
    table.RebuildMonitorTable({{1, QRect(0, 0, 1000, 500), true, 1.0}, {2, QRect(-1000, -500, 1000, 1000), false, 1.0}});
    const std::optional<DesktopMap> map = desktopMap(table, 4000);
    ASSERT_TRUE(map);
    EXPECT_DOUBLE_EQ(map->height, 2000);  // 2000 x 1000 pixels of desktop
    ASSERT_EQ(map->boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(map->boxes[0].Left, 2000);
    EXPECT_DOUBLE_EQ(map->boxes[0].Top, 1000);
    EXPECT_DOUBLE_EQ(map->boxes[0].Width, 2000);
    EXPECT_DOUBLE_EQ(map->boxes[1].Left, 0);
    EXPECT_DOUBLE_EQ(map->boxes[1].Top, 0);
    EXPECT_DOUBLE_EQ(map->boxes[1].Height, 2000);

    core::MonitorTable one;
    one.RebuildMonitorTable({{1, QRect(0, 0, 1000, 500), true, 1.0}});
    EXPECT_FALSE(desktopMap(one, 4000)) << "no map for one monitor";
    core::MonitorTable empty;
    // Two monitors are listed so that the missing size, and not the count, is what refuses the
    // map.
    empty.RebuildMonitorTable({{1, QRect(0, 0, 0, 0), true, 1.0}, {2, QRect(0, 0, 0, 0), false, 1.0}});
    EXPECT_FALSE(desktopMap(empty, 4000)) << "no map for a virtual screen of no size";
}

TEST(AppliedMainWindowSize, GrowsByTheFactorAroundTheFixedBorders) {
    // The height holds 20 rows of 225, one pixel (15) less than the cell height. At 1.5 the pitch
    // becomes 240 * 1.5 - 15 = 345, not 225 * 1.5, so the rows take 6900 and the whole height is
    // 6900 + 450 + 1800 = 9150.
    const MainWindowFrame frame{.width = 5000,
                                .height = 1200 + 300 + 20 * 225,
                                .systemBorder = 0,
                                .chromeHeight = 1200,
                                .scrollStrip = 300,
                                .rowPitch = 225,
                                .cellHeight = 240,
                                .pixel = 15};
    const AppliedSize size = appliedMainWindowSize(frame, 1.5, 1.0);
    EXPECT_DOUBLE_EQ(size.width, 7500);
    EXPECT_DOUBLE_EQ(size.height, (240 * 1.5 - 15) * 20 + 300 * 1.5 + 1200 * 1.5);
    // A noted factor of 0 counts as 1.
    EXPECT_EQ(appliedMainWindowSize(frame, 1.5, 0).width, 7500);
    // The two borders of 30 come off before scaling and go back unscaled: (5060 - 60) * 2 + 60 =
    // 10060.
    const AppliedSize withBorder = appliedMainWindowSize({.width = 5060, .height = 6000, .systemBorder = 30,
                                                          .chromeHeight = 1200, .scrollStrip = 300, .rowPitch = 225,
                                                          .cellHeight = 240},
                                                         2.0, 1.0);
    EXPECT_DOUBLE_EQ(withBorder.width, 5000 * 2 + 60);
}

// The tips the map asks of the main window's tip timer.
struct MapTips : FontsFormHost {
    void RequestTip(const core::TipAsk& ask) override { asked.push_back(ask); }
    void StopTips() override { ++stops; }
    std::vector<core::TipAsk> asked;
    int stops = 0;
};

TEST_F(DisplayScaleRules, TheDialogShowsTheMapAndTheDigitsSelectMonitors) {
    core::AppState state;
    state.Monitors = table;
    // This rules object works on the table inside state, and its save callback does nothing, so
    // the dialog's changes are seen in memory only.
    DisplayScale own(state.Monitors, [] {}, false);
    MapTips tips;
    FontsForm form({env, state, files}, own, tips, 1, env.monitor(0));
    form.show();
    EXPECT_EQ(form.Inner.size(), 2u);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Setting Monitor 2"));
    EXPECT_FALSE(form.Fontshow[2]->isEnabled()) << "150 % is in use on monitor 2";
    EXPECT_TRUE(form.SystemFont->isChecked());
    // The digits select monitors that exist: 3 with two monitors does nothing.
    const auto digit = [&](int key) {
        // The key goes to the focused widget if there is one, as real typing would, so the digits
        // must work wherever the focus is.
        QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(u'0' + key - Qt::Key_0)));
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    };
    digit(Qt::Key_3);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Setting Monitor 2"));
    // The map's tips go through the program's tip timer, one source per box.
    const auto hover = [&](int box) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2),
                         form.Inner[std::size_t(box)]->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.Inner[std::size_t(box)], &move);
        // back() needs at least one recorded tip, so each hover must lead to a request at once.
        return tips.asked.back();
    };
    const core::TipAsk other = hover(0);
    EXPECT_EQ(other.Text, QStringLiteral(" Click to set the scale for this monitor "));
    EXPECT_EQ(other.AltColor, 0);
    const QPoint corner = form.Inner[0]->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(other.Rect.Left, corner.x() * 15.0);
    EXPECT_EQ(other.Rect.Width, form.Inner[0]->width() * 15.0);
    const core::TipAsk selected = hover(1);
    EXPECT_EQ(selected.Text, QStringLiteral(" Setting the scale for this monitor "));
    EXPECT_NE(selected.TabIndex, other.TabIndex);
    EXPECT_TRUE(form.Inner[0]->toolTip().isEmpty()) << "no tip of Qt's own";
    // The count is taken just before the key, so that stops from earlier steps do not matter.
    const int stops = tips.stops;
    digit(Qt::Key_1);
    EXPECT_EQ(tips.stops, stops + 1) << "a selection ends the tip";
    EXPECT_EQ(hover(0).Text, QStringLiteral(" Setting the scale for this monitor "));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Setting Monitor 1"));
    EXPECT_FALSE(form.Fontshow[0]->isEnabled());
    // The choice lands in the table before the dialog is closed; Cancel then has to put 1.0 back.
    form.Fontshow[4]->click();
    EXPECT_EQ(state.Monitors.at(0).Scale, 2.0);
    form.CancelBtn->click();
    EXPECT_EQ(form.answer(), FontsForm::Answer::Cancelled);
    EXPECT_EQ(state.Monitors.at(0).Scale, 1.0);
}

}  // namespace
}  // namespace ovanta::menus_options
