// The strip's rules without a window: the label the copy settles on, the copy's place, and the
// captions that flash.
#include "main_window/menu_strip.h"

#include <gtest/gtest.h>

namespace ovanta::main_window {
namespace {

std::array<bool, kStripLabelCount> allEnabled() {
    std::array<bool, kStripLabelCount> enabled{};
    enabled.fill(true);
    return enabled;
}

// Views 9 and 10: only "View" and "Help" work.
std::array<bool, kStripLabelCount> keyViews() {
    std::array<bool, kStripLabelCount> enabled{};
    enabled[0] = enabled[8] = true;
    return enabled;
}

TEST(MenuStrip, TheCopySettlesOnTheFirstEnabledLabelInItsDirection) {
    struct Case {
        const char* what;
        int from;  // the label a menu asks for
        bool rightwards;
        std::array<bool, kStripLabelCount> enabled;
        std::optional<int> settles;
    };
    std::array<bool, kStripLabelCount> none{};
    const Case cases[] = {
        {"Right in Help opens View", neighbourLabel(8, true), true, allEnabled(), 0},
        {"Left in View opens Help", neighbourLabel(0, false), false, allEnabled(), 8},
        {"Right in View opens Sheet", neighbourLabel(0, true), true, allEnabled(), 1},
        {"Alt+S in view 9 ends on View", 1, false, keyViews(), 0},
        {"Alt+E in view 10 ends on View", 2, false, keyViews(), 0},
        {"Right in View in view 9 skips to Help", neighbourLabel(0, true), true, keyViews(), 8},
        {"Left in Help in view 9 skips to View", neighbourLabel(8, false), false, keyViews(), 0},
        {"no label enabled: none", 3, false, none, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(settleOnLabel(c.from, c.rightwards, c.enabled), c.settles) << c.what;
}

TEST(MenuStrip, TheCopyIsPushedInsideTheMonitorOnItsRight) {
    struct Case {
        const char* what;
        QPoint topLeft;
        QRect monitor;
        QPoint placed;
    };
    const QSize size(400, 20);
    const Case cases[] = {
        {"room enough", {100, 50}, {0, 0, 1920, 1080}, {100, 50}},
        {"ends at the right edge exactly", {1520, 50}, {0, 0, 1920, 1080}, {1520, 50}},
        {"passes the right edge", {1700, 50}, {0, 0, 1920, 1080}, {1520, 50}},
        {"second monitor, passing its edge", {3700, 80}, {1920, 0, 1920, 1080}, {3440, 80}},
        {"monitor left of the first", {-300, 10}, {-1280, 0, 1280, 1024}, {-400, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeStripCopy(c.topLeft, size, c.monitor).topLeft(), c.placed) << c.what;
}

TEST(MenuStrip, TheCopyStaysWhileThePointerIsOnItOrAMenuIsOpen) {
    const QRect copy(100, 50, 400, 20);
    EXPECT_TRUE(stripCopyStays({100, 50}, copy, 0));   // the corner
    EXPECT_TRUE(stripCopyStays({500, 70}, copy, 0));   // the far edges count
    EXPECT_FALSE(stripCopyStays({501, 70}, copy, 0));
    EXPECT_FALSE(stripCopyStays({300, 200}, copy, 0));
    EXPECT_TRUE(stripCopyStays({300, 200}, copy, 2));  // the Sheet menu is open
}

TEST(MenuStrip, CopyFlashesWhileAnyCaptureSettingIsNotTheUsualOne) {
    struct Case {
        const char* what;
        CaptureFlashFacts facts;
        bool flashes;
    };
    const Case cases[] = {
        {"all clips, nothing else", {}, false},
        {"capture off", {.captureMode = 0}, true},
        {"text clips only", {.captureMode = 2}, true},
        {"pictures only", {.captureMode = 3}, true},
        {"programs excluded", {.programsExcluded = true}, true},
        {"copy-into text active", {.copyIntoIndex = 0}, true},
        {"a name for the next clip", {.nextClipNameWaiting = true}, true},
        {"lazy mouse lead", {.lazyMouseLead = 1}, true},
        {"lazy mouse trail", {.lazyMouseTrail = 3}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(copyCaptionFlashes(c.facts), c.flashes) << c.what;
}

TEST(MenuStrip, AFlashingCaptionAlternatesWithItsQuestionMark) {
    EXPECT_EQ(nextFlashCaption("View", "View"), "Vie?");
    EXPECT_EQ(nextFlashCaption("View", "Vie?"), "View");
    EXPECT_EQ(nextFlashCaption("Tools", "Tools"), "Tool?");
    EXPECT_EQ(nextFlashCaption("Copy", "Copy"), "Cop?");
    EXPECT_EQ(nextFlashCaption("Paste", "Past?"), "Paste");
    EXPECT_EQ(nextFlashCaption("Paste", "anything else"), "Paste");
}

}  // namespace
}  // namespace ovanta::main_window
