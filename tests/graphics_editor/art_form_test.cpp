// The clip art picker's window offscreen: the arrows move the focus when they come up, the
// focused cell grows, Enter and a click choose, Esc closes with nothing chosen and keeps its key
// from the editor.
#include "graphics_editor/art_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"

namespace ovanta::graphics_editor {
namespace {

void sendKey(QWidget& target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void typeKey(QWidget& target, int key) {
    sendKey(target, QEvent::KeyPress, key);
    sendKey(target, QEvent::KeyRelease, key);
}

// The widget that holds the focus in the picker, where the window system sends keys.
QWidget& focused(ArtForm& form) {
    QWidget* widget = form.focusWidget();
    return widget ? *widget : form;
}

class ArtPicker : public ::testing::Test, protected testing::LookFixture {
protected:
    ArtForm& open() {
        for (int n = 0; n < kClipArtCount; ++n) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(qRgb(n * 10, 100, 200));
            pictures[std::size_t(n)] = picture;
        }
        form = std::make_unique<ArtForm>(env, app, env.monitor(0), pictures);
        form->show();
        QApplication::processEvents();
        return *form;
    }
    core::AppState app;
    std::array<QImage, kClipArtCount> pictures;
    std::unique_ptr<ArtForm> form;
};

TEST_F(ArtPicker, TheArrowsMoveTheFocusOnTheirReleaseAndTheFocusedCellGrows) {
    ArtForm& picker = open();
    EXPECT_EQ(picker.focusedCell(), 0);
    const QSize plain = picker.Picture1[1]->size();
    // Right, Down, Left, Up from cell 0; then across the last row into "Cancel" and out again.
    const struct {
        int key;
        int after;
    } steps[] = {
        {Qt::Key_Right, 1},  {Qt::Key_Down, 7},
        {Qt::Key_Left, 6},   {Qt::Key_Left, 11},
        {Qt::Key_Up, 5},     {Qt::Key_Up, kClipArtCancel},
        {Qt::Key_Right, 18}, {Qt::Key_Left, kClipArtCancel},
        {Qt::Key_Down, 5},
    };
    for (const auto& step : steps) {
        QWidget& target = focused(picker);
        sendKey(target, QEvent::KeyPress, step.key);
        EXPECT_EQ(&focused(picker), &target) << "a press moves nothing";
        sendKey(target, QEvent::KeyRelease, step.key);
        EXPECT_EQ(picker.focusedCell(), step.after) << step.key;
        QWidget* expected = step.after == kClipArtCancel ? static_cast<QWidget*>(picker.CancelBtn)
                                                         : picker.Picture1[std::size_t(step.after)];
        EXPECT_EQ(picker.focusWidget(), expected) << step.after;
    }
    // Cell 5 has the focus: grown on white; cell 1 is back to its size.
    EXPECT_GT(picker.Picture1[5]->width(), plain.width());
    EXPECT_GT(picker.Picture1[5]->height(), plain.height());
    EXPECT_EQ(picker.Picture1[5]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(picker.Picture1[1]->size(), plain);

    typeKey(focused(picker), Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.chosen(), std::optional<int>(5));
}

TEST_F(ArtPicker, EscClosesWithNothingChosenAndSwallowsItsKey) {
    ArtForm& picker = open();
    typeKey(focused(picker), Qt::Key_Right);
    typeKey(focused(picker), Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.chosen(), std::nullopt);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_TRUE(app.SwallowKeyPress);
}

TEST_F(ArtPicker, WhileAKeyIsSwallowedPressesAreDroppedAndTheNextReleaseOnlyEndsIt) {
    app.SwallowKeyPress = true;
    ArtForm& picker = open();
    typeKey(focused(picker), Qt::Key_Right);
    EXPECT_EQ(picker.focusedCell(), 0);
    EXPECT_FALSE(app.SwallowKeyPress);
    typeKey(focused(picker), Qt::Key_Right);
    EXPECT_EQ(picker.focusedCell(), 1);
    EXPECT_TRUE(picker.isVisible());
}

}  // namespace
}  // namespace ovanta::graphics_editor
