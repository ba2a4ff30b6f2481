// The block size dialog offscreen: Enter takes the sample focused last, Esc does nothing, Cancel
// chooses nothing.
#include "graphics_editor/new_block_form.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// sendEvent delivers at once, without the event loop, so the form has already reacted when this
// returns. The target gets the release even if the press hid its form, so the form has to outlive
// the call.
void typeKey(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

class BlockSizes : public ::testing::Test, protected testing::LookFixture {};

TEST_F(BlockSizes, EnterTakesTheSampleFocusedLastAndEscDoesNothing) {
    NewBlockForm form(env, env.monitor(0));
    form.show();
    // Keys go to the widget with the focus.
    QWidget& focused = form.focusWidget() ? *form.focusWidget() : static_cast<QWidget&>(form);
    typeKey(focused, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    // The event goes straight to the frame, because real focus depends on window activation.
    // `focused` still names the widget found at the start, so the Return below shows that the form
    // remembers sample 8 by itself.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(form.BFrame[8], &focusIn);
    EXPECT_EQ(form.Bpic[8]->styleSheet().contains(QLatin1String("#FF0000")), true)
        << "the focused sample is red";
    typeKey(focused, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.NewBlockSize(), std::optional<QSizeF>(QSizeF(6360, 420)));
}

TEST_F(BlockSizes, CancelChoosesNothingAndTheSamplesHaveTheirSizes) {
    NewBlockForm form(env, env.monitor(0));
    form.show();
    // Dividing a block size by 15 gives its sample in pixels, and toSize rounds to whole ones:
    // 6360 x 420 becomes 424 x 28.
    for (std::size_t i = 0; i < kBlockSizes.size(); ++i)
        EXPECT_EQ(form.Bpic[i]->size(), QSizeF(kBlockSizes[i] / 15).toSize()) << i;
    form.CancelBtn->click();
    EXPECT_FALSE(form.NewBlockSize().has_value());
}

}  // namespace
}  // namespace ovanta::graphics_editor
