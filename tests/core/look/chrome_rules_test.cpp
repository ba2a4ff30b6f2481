#include "core/look/chrome_rules.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::core {
namespace {

TEST(TitleDrag, WindowFollowsThePointer) {
    TitleDrag drag;
    drag.press({1500, 300});
    EXPECT_EQ(drag.move({1530, 285}, {6000, 4500}), (TwipsPoint{6030, 4485}));
    EXPECT_EQ(drag.move({1545, 285}, {6030, 4485}), (TwipsPoint{6045, 4485}));
}

TEST(CaptionBoxHover, LightsUpAndGoesBackAfterThePointerLeaves) {
    const TwipsBox box{3000, 1500, 375, 375};
    CaptionBoxHover hover(CaptionBox::Close);
    EXPECT_EQ(hover.colors(0x74747A, 0xFFFFFF), (BoxColors{0x74747A, 0xFFFFFF}));
    hover.pointerOver();
    EXPECT_EQ(hover.colors(0x74747A, 0xFFFFFF), (BoxColors{0xFFFFFF, 0x0000FF}));
    const struct {
        TwipsPoint pointer;
        bool stays;
    } cases[] = {{{3100, 1600}, true}, {{3000, 1500}, true}, {{3375, 1875}, true}, {{3376, 1600}, false}};
    for (const auto& c : cases) {
        CaptionBoxHover h(CaptionBox::Close);
        h.pointerOver();
        EXPECT_EQ(h.tick(box, c.pointer), !c.stays) << c.pointer.X << "," << c.pointer.Y;
        EXPECT_EQ(h.hot(), c.stays);
    }
    CaptionBoxHover min(CaptionBox::Minimise);
    min.pointerOver();
    EXPECT_EQ(min.colors(0xD77800, 0xFFFFFF), (BoxColors{0xFFFFFF, 0}));
}

TEST(MonitorWatchTick, LaysOutAgainOnlyOnAnotherScaleAfterTheRelease) {
    const auto input = [](int index, double scale) {
        MonitorWatchInput in;
        in.MonitorIndex = index;
        in.LayoutMonitorIndex = 0;
        in.Scale = scale;
        in.LayoutScale = 1;
        return in;
    };
    EXPECT_TRUE(MonitorWatchTick(input(1, 1.5)));
    EXPECT_FALSE(MonitorWatchTick(input(0, 1)));
    EXPECT_FALSE(MonitorWatchTick(input(1, 1)));  // same scale
    MonitorWatchInput held = input(1, 1.5);
    held.LeftButtonDown = true;
    EXPECT_FALSE(MonitorWatchTick(held));
    MonitorWatchInput minimised = input(1, 1.5);
    minimised.MinimisedOrMaximised = true;
    EXPECT_FALSE(MonitorWatchTick(minimised));
    MonitorWatchInput password = input(1, 1.5);
    password.PasswordOpen = true;
    EXPECT_FALSE(MonitorWatchTick(password));
}

TEST(LargeWindowMonitorCheck, DisablesWhileHeldAndLaysOutAfterTheRelease) {
    using Action = LargeWindowMonitorCheck::Action;
    LargeWindowMonitorCheck check;
    EXPECT_EQ(check.tick(1, 0, 1.5, 1, true), Action::DisableControls);
    EXPECT_TRUE(check.controlsDisabled());
    EXPECT_EQ(check.tick(1, 0, 1.5, 1, true), Action::None);
    EXPECT_EQ(check.tick(1, 0, 1.5, 1, false), Action::Relayout);
    EXPECT_FALSE(check.controlsDisabled());

    LargeWindowMonitorCheck back;
    EXPECT_EQ(back.tick(1, 0, 1.5, 1, true), Action::DisableControls);
    EXPECT_EQ(back.tick(0, 0, 1, 1, true), Action::None);  // dragged back, still held
    EXPECT_EQ(back.tick(0, 0, 1, 1, false), Action::EnableControls);
    EXPECT_EQ(back.tick(0, 0, 1, 1, false), Action::None);
}

TEST(DragBorders, ZonesCursorsAndEdges) {
    // Scale 1.5: corners reach 300 twips.
    EXPECT_EQ(resizeZone(299, 6000, 1.5), 1);
    EXPECT_EQ(resizeZone(300, 6000, 1.5), 2);
    EXPECT_EQ(resizeZone(5701, 6000, 1.5), 3);
    const struct {
        BorderSide side;
        double along;
        Qt::CursorShape cursor;
    } cursors[] = {
        {BorderSide::Top, 50, Qt::SizeFDiagCursor},      {BorderSide::Top, 150, Qt::SizeVerCursor},
        {BorderSide::Top, 5950, Qt::SizeBDiagCursor},    {BorderSide::Bottom, 50, Qt::SizeBDiagCursor},
        {BorderSide::Bottom, 5950, Qt::SizeFDiagCursor}, {BorderSide::Left, 150, Qt::SizeFDiagCursor},
        {BorderSide::Left, 5850, Qt::SizeBDiagCursor},   {BorderSide::Left, 3000, Qt::SizeHorCursor},
        {BorderSide::Right, 150, Qt::SizeBDiagCursor},   {BorderSide::Right, 5850, Qt::SizeFDiagCursor},
    };
    for (const auto& c : cursors) {
        EXPECT_EQ(borderCursor(c.side, c.along, 6000, 1), c.cursor) << int(c.side) << " " << c.along;
    }
    EXPECT_EQ(borderEdges(BorderSide::Top, 1), Qt::TopEdge | Qt::LeftEdge);
    EXPECT_EQ(borderEdges(BorderSide::Left, 3), Qt::LeftEdge | Qt::BottomEdge);
    EXPECT_EQ(borderEdges(BorderSide::Right, 2), Qt::Edges(Qt::RightEdge));
}

TEST(DragBorders, CornerDragMovesTwoEdgesAndKeepsTheMinimum) {
    const TwipsBox window{1000, 1000, 6000, 4000};
    // The top border's start corner moves the top and left edges together.
    EXPECT_EQ(dragBorder(BorderSide::Top, 1, window, -150, -300), (TwipsBox{850, 700, 6150, 4300}));
    EXPECT_EQ(dragBorder(BorderSide::Top, 2, window, -150, -300), (TwipsBox{1000, 700, 6000, 4300}));
    EXPECT_EQ(dragBorder(BorderSide::Right, 3, window, 150, 300), (TwipsBox{1000, 1000, 6150, 4300}));
    // Never below the minimum size.
    EXPECT_EQ(dragBorder(BorderSide::Left, 2, window, 5500, 0, 3000, 2000),
              (TwipsBox{4000, 1000, 3000, 4000}));
    EXPECT_EQ(dragBorder(BorderSide::Bottom, 2, window, 0, -3000, 3000, 2000),
              (TwipsBox{1000, 1000, 6000, 2000}));
}

}  // namespace
}  // namespace ovanta::core
