#include "app/modal_windows.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A box that ignores a cancel, as the program's message box ignores Esc.
class Stubborn : public QDialog {
public:
    void reject() override {}
};

// Two windows wait for the user, one inside the other: both close, the innermost first, and
// each one's wait returns to the code that showed it.
TEST(ModalWindows, EveryWaitingWindowClosesTheInnermostFirst) {
    Stubborn outer;
    QDialog inner;
    QStringList returned;
    int closed = -1;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { closed = ovanta::app::CloseModalWindows(); });
        inner.exec();
        returned << "inner";
    });
    outer.exec();
    returned << "outer";
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(returned, (QStringList{"inner", "outer"}));
    EXPECT_FALSE(outer.isVisible());
    EXPECT_EQ(ovanta::app::CloseModalWindows(), 0);
}

}  // namespace
