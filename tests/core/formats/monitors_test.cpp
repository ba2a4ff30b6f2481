/*
 * Checks how a table of screens tells where a window is and which scale applies to it. Screens
 * come in pixels; the table and the windows are in twips, 15 to the pixel unless the table is
 * built with another figure. tableOf runs three steps in a fixed order: rebuild the entries,
 * compute the detected scales, load the stored choices, which override a detected scale or leave
 * it in force. Tests about a single step make these calls themselves. The lookups share a few
 * layouts because they follow different rules and can disagree about the same window.
 */
#include "core/formats/monitors.h"

#include <gtest/gtest.h>

#include <QRect>

#include <string>
#include <vector>

#include "core/formats/byte_fixture.h"
#include "core/formats/monitor_fixture.h"

namespace ovanta::core {
namespace {

using testing::ByteFixture;
using testing::screen;
using testing::tableOf;

// Twips of a pixel value.
constexpr double tw(int pixels) {
    return pixels * 15.0;
}

// Takes x, y, width, height, while RectOnMonitor, TitleBarOnMonitor and MonitorIndexOfRect take
// top, left, height, width, so the calls below have to turn the order round.
TwipsRect window(int x, int y, int w = 400, int h = 300) {
    return {tw(x), tw(y), tw(w), tw(h)};
}

// Three layouts: two side by side of different heights, two stacked with the primary
// below, three in a row with gaps between them.
const std::vector<ScreenGeometry> kSideBySide = {screen(1, 0, 0, 1920, 1080, true),
                                                 screen(2, 1920, 0, 1280, 720)};
const std::vector<ScreenGeometry> kStacked = {screen(1, 0, 0, 1920, 1080),
                                              screen(2, 0, 1080, 1920, 1080, true)};
const std::vector<ScreenGeometry> kGaps = {screen(1, 0, 0, 1000, 800), screen(2, 1100, 0, 1000, 800, true),
                                           screen(3, 2200, 100, 800, 600)};

TEST(MonitorTableBuild, EntriesAreInTwipsWithIndexAndPrimaryFlag) {
    const MonitorTable table = tableOf(kStacked);
    // MonitorCount is the highest index and not the number of entries: 1 for two screens, -1 for
    // an empty table.
    ASSERT_EQ(table.MonitorCount(), 1);
    const MonitorInfo& second = table.at(1);
    EXPECT_EQ(second.Index, 1);
    EXPECT_EQ(second.Top, 16200);
    EXPECT_EQ(second.Bottom, 32400);
    EXPECT_EQ(second.Left, 0);
    EXPECT_EQ(second.Right, 28800);
    EXPECT_EQ(second.Width, 28800);
    EXPECT_EQ(second.Height, 16200);
    // The flag is -1 for true and 0 for false, so a comparison with 1 would never match.
    EXPECT_EQ(second.IsPrimary, -1);
    EXPECT_EQ(table.at(0).IsPrimary, 0);
    EXPECT_EQ(table.primaryIndex(), 1);
}

TEST(MonitorTableBuild, MoreThanElevenScreensKeepTheFirstEleven) {
    std::vector<ScreenGeometry> screens;
    for (int i = 0; i < 13; ++i) screens.push_back(screen(i + 1, i * 1000, 0, 1000, 800, i == 0));
    const MonitorTable table = tableOf(screens);
    EXPECT_EQ(table.size(), 11);
    EXPECT_EQ(table.MonitorCount(), 10);
    // A window on the thirteenth screen is not on any recorded monitor.
    EXPECT_EQ(table.MonitorIndexOfForm(window(12500, 10)), 0);
    EXPECT_EQ(table.MonitorIndexOfRect(tw(10), tw(12500), tw(300), tw(400)), 0);
    EXPECT_EQ(table.ScaleOfWindow(window(12500, 10)), 1.0);
    // FindFormMonitor writes to its argument only on a hit, so an entry put there beforehand comes
    // back untouched.
    MonitorInfo current = table.at(3);
    table.FindFormMonitor(window(12500, 10), current);
    EXPECT_EQ(current.Index, 3);
    // This lookup does see the thirteenth screen: a window there counts as visible although none
    // of the eleven entries describes it.
    EXPECT_TRUE(table.RectOnMonitor(tw(10), tw(12500), tw(300), tw(400)));
    EXPECT_EQ(table.SaveMonitorScales().size(), 110);
}

struct LookupCase {
    const char* what;
    const std::vector<ScreenGeometry>* layout;
    int x, y;            // window corner, pixels
    // Goes by the window's corner and takes the nearest monitor when the corner is on none: a
    // corner at x 1800 gives 0 although most of the window is on the second screen.
    int indexOfForm;     // MonitorIndexOfForm
    // A small square at the corner has to touch a monitor: x 1080, 20 pixels short of the second
    // screen, gives 1, while x 1020, 20 pixels past the first, gives -1.
    int findForm;        // FindFormMonitor's entry, -1 when it leaves CurrentMonitor alone
    // Overlap alone is not enough, as a point further inside the window has to be on a screen. At
    // (2000, 700) the top 20 rows are on the second screen and the answer is still false.
    bool rectOnMonitor;  // RectOnMonitor of a 400 x 300 window there
    // Here an overlap of the caption strip is enough: from 700 to 730 it meets a screen that ends
    // at 720, but from 20 to 50 it misses one that starts at 100.
    bool titleBar;       // TitleBarOnMonitor with a 30-pixel caption
    // The monitor with the largest share of the window, or the nearest when none has a share: at x
    // 1800 the first gets 120 columns and the second 280, so the answer is 1.
    int indexOfRect;     // MonitorIndexOfRect
};

class MonitorLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(MonitorLookup, AnswersAsPlacementExpects) {
    const LookupCase& c = GetParam();
    const MonitorTable table = tableOf(*c.layout);
    const TwipsRect w = window(c.x, c.y);
    EXPECT_EQ(table.MonitorIndexOfForm(w), c.indexOfForm) << c.what;
    MonitorInfo current;
    current.Index = -1;
    table.FindFormMonitor(w, current);
    EXPECT_EQ(current.Index, c.findForm) << c.what;
    EXPECT_EQ(table.RectOnMonitor(w.Top, w.Left, w.Height, w.Width), c.rectOnMonitor) << c.what;
    EXPECT_EQ(table.TitleBarOnMonitor(w.Top, w.Left, w.Height, w.Width, tw(30)), c.titleBar) << c.what;
    EXPECT_EQ(table.MonitorIndexOfRect(w.Top, w.Left, w.Height, w.Width), c.indexOfRect) << c.what;
}

// Tests are named by index since gtest allows only letters, digits and underscores in a name; the
// descriptions go into the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MonitorLookup,
    ::testing::Values(
        LookupCase{"side by side: on the first", &kSideBySide, 100, 100, 0, 0, true, true, 0},
        LookupCase{"side by side: on the second", &kSideBySide, 2000, 100, 1, 1, true, true, 1},
        LookupCase{"side by side: across the border, more on the second", &kSideBySide, 1800, 100, 0, 0, true,
                   true, 1},
        LookupCase{"side by side: below the shorter one, nearer the first", &kSideBySide, 2000, 900, 0, -1,
                   false, false, 0},
        LookupCase{"side by side: corner just above the shorter one's bottom, inner point off", &kSideBySide,
                   2000, 700, 1, 1, false, true, 1},
        LookupCase{"side by side: near the right edge, inner point off screen", &kSideBySide, 3150, 100, 1, 1,
                   false, true, 1},
        LookupCase{"side by side: left of everything", &kSideBySide, -600, 100, 0, -1, false, false, 0},
        LookupCase{"stacked: on the lower primary", &kStacked, 100, 1200, 1, 1, true, true, 1},
        LookupCase{"stacked: title bar on the upper one", &kStacked, 100, 1000, 0, 0, true, true, 1},
        LookupCase{"stacked: above the top", &kStacked, 100, -400, 0, -1, false, false, 0},
        LookupCase{"gaps: in the gap nearer the first, the square touches nothing", &kGaps, 1020, 100, 0, -1,
                   true, true, 1},
        LookupCase{"gaps: in the gap nearer the second, the square touches it", &kGaps, 1080, 100, 1, 1, true,
                   true, 1},
        LookupCase{"gaps: title bar above the lower third screen", &kGaps, 2300, 20, 2, -1, true, false, 2},
        LookupCase{"gaps: far right of all", &kGaps, 5000, 300, 2, -1, false, false, 2},
        LookupCase{"gaps: below all", &kGaps, 1500, 900, 1, -1, false, false, 1}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::to_string(info.index); });

TEST(MonitorLookupEdges, EmptyRectanglesAreOnNoMonitor) {
    const MonitorTable table = tableOf(kSideBySide);
    EXPECT_FALSE(table.RectOnMonitor(tw(10), tw(10), 0, tw(100)));
    EXPECT_FALSE(table.RectOnMonitor(tw(10), tw(10), tw(100), 5));  // rounds to 0 pixels
    EXPECT_FALSE(table.TitleBarOnMonitor(tw(10), tw(10), tw(100), tw(100), 0));
}

TEST(MonitorLookupEdges, MessageMonitorAndScalesFallBackToThePrimary) {
    MonitorTable table = tableOf(kStacked);
    // The primary is entry 1 in this layout, so a fallback to entry 0 would show up both in Index
    // and in the scale.
    table.setUserScale(1, false, 1.5);
    MonitorInfo message;
    table.SetMessageMonitor(window(5000, 5000), message);
    EXPECT_EQ(message.Index, 1);
    table.SetMessageMonitor(window(10, 10), message);
    EXPECT_EQ(message.Index, 0);
    EXPECT_EQ(table.ScaleOfWindow(window(5000, 5000)), 1.5);
    EXPECT_EQ(table.ScaleOfWindow(window(10, 10)), 1.0);
}

TEST(MonitorLookupEdges, EmptyTableAnswersWithoutCrashing) {
    const MonitorTable table = tableOf({});
    EXPECT_EQ(table.MonitorCount(), -1);
    EXPECT_EQ(table.MonitorIndexOfForm(window(0, 0)), 0);
    EXPECT_FALSE(table.RectOnMonitor(0, 0, tw(100), tw(100)));
    EXPECT_EQ(table.primary().Scale, 1.0);
    EXPECT_EQ(table.ScaleOfWindow(window(0, 0)), 1.0);
}

TEST(MonitorLookupEdges, HugeStoredValuesDoNotOverflow) {
    const MonitorTable table = tableOf(kGaps);
    // The largest 32-bit value: left plus width comes to 4294967294, which a 32-bit integer can't
    // hold.
    const double big = 2147483647.0;
    EXPECT_FALSE(table.RectOnMonitor(big, big, big, big));
    EXPECT_FALSE(table.TitleBarOnMonitor(-big, -big, big, big, big));
    EXPECT_EQ(table.MonitorIndexOfRect(big, -big, big, big), 0);
    EXPECT_EQ(table.MonitorIndexOfForm({-big, big, big, big}), 0);
}

TEST(MonitorScaling, DetectedScaleFollowsEachScreen) {
    const MonitorTable table =
        tableOf({screen(1, 0, 0, 1920, 1080, true, 1.25), screen(2, 1920, 0, 2560, 1440, false, 1.5)});
    EXPECT_EQ(table.at(1).DpiScale, 1.5);
    EXPECT_EQ(table.ScreenScale(), 1.25);
    EXPECT_EQ(table.at(1).Scale, 1.5);  // automatic
}

TEST(MonitorScaling, WithoutPerMonitorScalingEveryMonitorTakesTheScreenScale) {
    MonitorTable table;
    // Set before SetupDpiScaling computes the scales; the second screen's own 2.0 then gives way
    // to the first one's 1.25.
    table.setPerMonitorDpi(false);
    table.RebuildMonitorTable(
        {screen(1, 0, 0, 1920, 1080, true, 1.25), screen(2, 1920, 0, 800, 600, false, 2.0)});
    table.SetupDpiScaling();
    EXPECT_EQ(table.at(1).DpiScale, 1.25);
}

TEST(MonitorScaling, TwelveTwipsPerPixelAtTheFirstComputation) {
    // 12 twips to the pixel instead of 15 mean 15 / 12 = 1.25, which wins over the screen's own
    // 1.0; the edges are counted with the same 12.
    MonitorTable table(12, 12);
    table.RebuildMonitorTable({screen(1, 0, 0, 1920, 1080, true, 1.0)});
    table.SetupDpiScaling();
    EXPECT_EQ(table.ScreenScale(), 1.25);
    EXPECT_EQ(table.TwipsCheckState(), 2);
    EXPECT_EQ(table.at(0).Right, 1920 * 12);
}

TEST(MonitorScaling, RebuildKeepsScalesUntilTheyAreComputedAgain) {
    MonitorTable table = tableOf({screen(1, 0, 0, 1920, 1080, true, 1.5)});
    // The new handle and place arrive at once (100 pixels = 1500 twips), but the scale stays at
    // 1.5 until SetupDpiScaling runs again.
    table.RebuildMonitorTable({screen(7, 100, 0, 1920, 1080, true, 2.0)});
    EXPECT_EQ(table.at(0).Handle, 7);
    EXPECT_EQ(table.at(0).Left, 1500);
    EXPECT_EQ(table.at(0).DpiScale, 1.5);
    table.SetupDpiScaling();
    EXPECT_EQ(table.at(0).DpiScale, 2.0);
}

QByteArray scalesFile(std::initializer_list<std::pair<qint16, double>> records) {
    ByteFixture f(qsizetype(records.size()) * 10);
    qsizetype offset = 0;
    for (const auto& [automatic, scale] : records) {
        // A record is a 2-byte flag with an 8-byte double right behind it at offset 2, hence the
        // step of 10.
        f.integer(offset, automatic).doubleValue(offset + 2, scale);
        offset += 10;
    }
    return f.bytes();
}

TEST(MonitorScalesFile, EmptyFileGetsOneAutomaticRecordPerMonitor) {
    MonitorTable table;
    table.RebuildMonitorTable(
        {screen(1, 0, 0, 1920, 1080, true, 1.25), screen(2, 1920, 0, 800, 600, false, 1.75)});
    table.SetupDpiScaling();
    // A returned array is the new file content; an empty optional, as in the next test, means that
    // nothing is to be written.
    const std::optional<QByteArray> written = table.LoadMonitorScales({});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, scalesFile({{1, 1.0}, {1, 1.0}}));
    // The 1.0 in the record is not applied: with the flag at 1 the detected scale counts.
    EXPECT_EQ(table.at(0).Scale, 1.25);
    EXPECT_EQ(table.at(1).Scale, 1.75);
}

TEST(MonitorScalesFile, BadOrMissingRecordsAreAutomaticAndNotWritten) {
    MonitorTable table;
    table.RebuildMonitorTable({screen(1, 0, 0, 1920, 1080, true, 1.25),
                               screen(2, 1920, 0, 800, 600, false, 1.0),
                               screen(3, 2720, 0, 800, 600, false, 1.0)});
    table.SetupDpiScaling();
    // Monitor 0 chose 2; monitor 1 stored 1.3, which is no choice; monitor 2 has no record.
    EXPECT_FALSE(table.LoadMonitorScales(scalesFile({{0, 2.0}, {0, 1.3}})).has_value());
    EXPECT_EQ(table.at(0).Scale, 2.0);
    EXPECT_EQ(table.at(0).ScaleIsAuto, 0);
    EXPECT_EQ(table.at(1).ScaleIsAuto, 1);
    EXPECT_EQ(table.at(1).Scale, 1.0);
    EXPECT_EQ(table.at(2).ScaleIsAuto, 1);

    // A flag of 5 with a good scale is automatic; NaN is never a choice.
    table.LoadMonitorScales(scalesFile({{5, 2.0}, {0, std::numeric_limits<double>::quiet_NaN()}}));
    // Loading again replaces the earlier choice, so monitor 0 falls from 2 back to its detected
    // 1.25.
    EXPECT_EQ(table.at(0).ScaleIsAuto, 1);
    EXPECT_EQ(table.at(0).Scale, 1.25);
    EXPECT_EQ(table.at(1).ScaleIsAuto, 1);
}

TEST(MonitorScalesFile, SaveWritesEveryMonitorsChoice) {
    MonitorTable table = tableOf({screen(1, 0, 0, 1920, 1080, true, 1.25), screen(2, 1920, 0, 800, 600)});
    table.setUserScale(1, false, 3.5);
    table.setUserScale(1, false, 3.3);  // no choice: ignored
    // An automatic monitor is saved with the scale in force, here 1.25, and not with the 1.0 that
    // an empty file gets.
    EXPECT_EQ(table.SaveMonitorScales(), scalesFile({{1, 1.25}, {0, 3.5}}));
}

TEST(TwipsRounding, HalvesGoToTheEvenNumber) {
    EXPECT_EQ(roundToLong(2.5), 2);
    EXPECT_EQ(roundToLong(3.5), 4);
    EXPECT_EQ(roundToLong(-2.5), -2);
    EXPECT_EQ(roundToLong(-3.5), -4);
    EXPECT_EQ(roundToLong(6325.4), 6325);
    // A value out of range stops at the largest qint32 and NaN becomes 0; a plain C++ conversion
    // of either would be undefined.
    EXPECT_EQ(roundToLong(1e12), std::numeric_limits<qint32>::max());
    EXPECT_EQ(roundToLong(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_TRUE(isScaleChoice(2.5));
    EXPECT_FALSE(isScaleChoice(2.25));
}

}  // namespace
}  // namespace ovanta::core
