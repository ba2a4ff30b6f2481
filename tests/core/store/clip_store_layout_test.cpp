#include "core/store/clip_store_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipStoreLayout, HotKeyLabelIndex) {
    struct Case {
        int cell;
        int label;
    } cases[] = {
        {0, 0},    {99, 0},    {100, 1}, {134, 35},  {135, 0},   {223, 0}, {224, 37}, {258, 71}, {347, 0},
        {348, 73}, {382, 107}, {471, 0}, {472, 109}, {506, 143}, {507, 0}, {532, 0},  {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ovanta::core::HotKeyLabelIndex(c.cell), c.label) << "cell " << c.cell;
        if (c.label != 0) {
            EXPECT_EQ(ovanta::core::HotKeyLabelCell(c.label), c.cell) << "label " << c.label;
        }
    }
    for (const int label : {0, 36, 72, 108, 144, -1})
        EXPECT_EQ(ovanta::core::HotKeyLabelCell(label), -1) << label;
}

}  // namespace
