#include "main_window/function_buttons.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace ovanta::main_window {
namespace {

struct NoEvents : FunctionButtonEvents {
    void ButtonPressed(FunctionButton, int, int) override {}
    void ButtonMoved(FunctionButton) override {}
    void ButtonReleased(FunctionButton, int, int, bool) override {}
};

class FunctionButtonsTest : public ::testing::Test {
protected:
    QWidget grid;
    NoEvents events;
    FunctionButtonSet set{&grid, events};

    QImage drawn(FunctionButton b, const QString& caption, QSize size) {
        set.setCaption(b, caption);
        set.place(b, QRect(QPoint(2, 2), size));
        return set.button(b)->grab().toImage();
    }
};

TEST_F(FunctionButtonsTest, TheCustomButtonsAreFlatInTheirColourWithADarkEdge) {
    struct Case {
        FunctionButton button;
        QRgb face;
    };
    for (const Case& c : {Case{FunctionButton::Red, qRgb(0xe0, 0x40, 0x40)},
                          Case{FunctionButton::Green, qRgb(0x40, 0xb0, 0x40)},
                          Case{FunctionButton::Blue, qRgb(0x40, 0x60, 0xe0)}}) {
        const QImage image = drawn(c.button, QString(), {20, 14});
        SCOPED_TRACE(int(c.button));
        EXPECT_EQ(image.pixel(10, 7), c.face);
        EXPECT_EQ(image.pixel(3, 3), c.face);
        EXPECT_EQ(image.pixel(0, 0), qRgb(0x40, 0x40, 0x40));
        EXPECT_EQ(image.pixel(19, 13), qRgb(0x40, 0x40, 0x40));
    }
}

}  // namespace
}  // namespace ovanta::main_window
