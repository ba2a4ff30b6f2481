// The clip art's files, the picker's arrow keys and where a chosen picture lands.
#include "graphics_editor/clip_art.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// The folder may end in a slash or not; either way exactly one slash stands before ClipArt.
TEST(ClipArt, FilesByNumber) {
    EXPECT_EQ(clipArtPath(QStringLiteral("/opt/ovanta"), 7), QStringLiteral("/opt/ovanta/ClipArt/7.gif"));
    EXPECT_EQ(clipArtPath(QStringLiteral("/opt/ovanta/"), 22), QStringLiteral("/opt/ovanta/ClipArt/22.gif"));
}

TEST(ClipArtPicker, ArrowKeysWrapAlongRowsAndColumns) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // The cells form four rows of six, with Cancel in the last place after picture 22. Up from 3
    // therefore wraps to 3 + 18 = 21, and right from 11 goes back to 6, the start of the same row.
    // Return is no arrow key and leaves the focus where it is.
    const Case cases[] = {
        {3, Qt::Key_Up, 21},
        {22, Qt::Key_Right, kClipArtCancel},
        {kClipArtCancel, Qt::Key_Down, 5},
        {kClipArtCancel, Qt::Key_Right, 18},
        {18, Qt::Key_Left, kClipArtCancel},
        {kClipArtCancel, Qt::Key_Up, 17},
        {17, Qt::Key_Down, kClipArtCancel},
        {5, Qt::Key_Up, kClipArtCancel},
        {5, Qt::Key_Right, 0},
        {0, Qt::Key_Left, 5},
        {11, Qt::Key_Right, 6},
        {20, Qt::Key_Down, 2},
        {0, Qt::Key_Up, 18},
        {7, Qt::Key_Down, 13},
        {7, Qt::Key_Return, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipArtFocusAfterKey(c.from, c.key), c.to) << c.from << " key " << c.key;
    // Every key has its opposite: no cell is lost on the way.
    const std::pair<Qt::Key, Qt::Key> opposites[] = {{Qt::Key_Up, Qt::Key_Down},
                                                     {Qt::Key_Left, Qt::Key_Right}};
    // Going one way and back must end at the start for every cell, Cancel included. Two cells
    // leading to the same neighbour would break this, as one of them could not be reached again.
    for (int cell = 0; cell <= kClipArtCancel; ++cell)
        for (const auto& [key, back] : opposites)
            EXPECT_EQ(clipArtFocusAfterKey(clipArtFocusAfterKey(cell, key), back), cell) << cell;
}

TEST(ClipArtPlace, CoversTheCanvasOverhangingEqually) {
    struct Case {
        const char* name;
        QSizeF picture;
        QSizeF canvas;
        core::TwipsBox place;
    };
    // The scale is the larger of the two ratios, but at least 1. Wide: 1000/2000 and 1000/500 give
    // 2, so 4000 by 1000, and (1000 - 4000) / 2 puts the left edge at -1500. Tall: 1000/300 gives
    // a height of 3000 and a top of (600 - 3000) / 2 = -1200. The larger picture is not shrunk,
    // only centred.
    const Case cases[] = {
        {"wide", {2000, 500}, {1000, 1000}, {-1500, 0, 4000, 1000}},
        {"tall", {300, 900}, {1000, 600}, {0, -1200, 1000, 3000}},
        {"larger", {3000, 3000}, {1000, 1000}, {-1000, -1000, 3000, 3000}},
    };
    for (const Case& c : cases) EXPECT_EQ(clipArtPlace(c.picture, c.canvas), c.place) << c.name;
}

}  // namespace
}  // namespace ovanta::graphics_editor
