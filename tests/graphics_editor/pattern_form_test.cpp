// The pattern dialog offscreen: what it opens with, the choices that make its answer, and the ways
// out that answer nothing.
#include "graphics_editor/pattern_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/look/colour_choosers.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "graphics_editor/fills.h"
#include "graphics_editor/menu_commands.h"

namespace ovanta::graphics_editor {
namespace {

// Stands in for the system's colour dialog. Each run takes the next queued answer; an empty queue
// counts as a cancel, which returns false and leaves `chosen` untouched.
class QueuedColourDialog : public core::ColorDialogRunner {
public:
    QList<core::ColorRef> answers;
    // Counts cancelled runs too, so a test can tell a cancelled dialog from one that did not open.
    int asked = 0;
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef& chosen, QWidget*) override {
        ++asked;
        if (answers.isEmpty()) return false;
        chosen = answers.takeFirst();
        return true;
    }
};

void typeKey(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

// Sends press and release straight to the widget, so nothing lying over it matters. The release
// names the left button as its cause but lists no button as held, which is how Qt reports the last
// button going up.
void clickOn(QWidget& target) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

class PatternDialog : public ::testing::Test, protected testing::LookFixture {
protected:
    // `state` is filled first because the form's constructor receives it. A second call builds the
    // new form before the old one is destroyed, and any reference returned earlier is then
    // dangling.
    PaternForm& open(PatternFormState start) {
        state = start;
        form = std::make_unique<PaternForm>(env, app, colours, state, env.monitor(0));
        form->show();
        return *form;
    }
    testing::FakeFileSystem files;
    QueuedColourDialog colourDialog;
    // Built from `files` and `colourDialog`, so both have to stay declared above it. `form` is
    // declared last and is therefore destroyed first, while the objects handed to it still exist.
    core::ColorChoosers colours{files, QStringLiteral("/data/Clip_Data"), colourDialog};
    core::AppState app;
    PatternFormState state;
    std::unique_ptr<PaternForm> form;
};

TEST_F(PatternDialog, OpensOnTheLastPatternAndOkAnswersTheChosenPatternAndColour) {
    PaternForm& dialog = open({5, 0x0000FF, false, 0});
    EXPECT_TRUE(dialog.PatOption[5]->isChecked());
    EXPECT_FALSE(dialog.ClipboardBtn->isEnabled());
    clickOn(*dialog.Pats[3]);
    EXPECT_TRUE(dialog.PatOption[3]->isChecked());
    // Queue the answer before the click: with an empty queue the dialog would count as cancelled
    // and the colour would stay 0x0000FF.
    colourDialog.answers = {0x00FF00};
    dialog.SelectBtn->click();
    dialog.OKBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.DialogResult(), std::optional<int>(3));
    EXPECT_EQ(dialog.colour(), 0x00FF00);
}

TEST_F(PatternDialog, ClipboardColourOnlyAfterAColourWasCopiedAndACancelledPickKeepsTheColour) {
    PaternForm& dialog = open({2, 0x000000, true, 0x123456});
    ASSERT_TRUE(dialog.ClipboardBtn->isEnabled());
    dialog.SelectBtn->click();  // cancelled
    // Shows that the dialog did run, so the unchanged colour below comes from the cancel and not
    // from a button that did nothing.
    EXPECT_EQ(colourDialog.asked, 1);
    EXPECT_EQ(dialog.colour(), 0x000000);
    dialog.ClipboardBtn->click();
    EXPECT_EQ(dialog.colour(), 0x123456);
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.DialogResult(), std::optional<int>(2));
}

TEST_F(PatternDialog, CancelAndEscAnswerNothingAndEscIsSwallowed) {
    open({4, 0, false, 0}).CancelBtn->click();
    EXPECT_FALSE(form->DialogResult().has_value());
    // Has to be checked before the Esc half, since both dialogs share `app` and Esc sets this
    // flag.
    EXPECT_FALSE(app.SwallowKeyPress);

    PaternForm& again = open({4, 0, false, 0});
    typeKey(again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_FALSE(again.DialogResult().has_value());
    EXPECT_TRUE(app.SwallowKeyPress);
}

TEST(PatternSamples, EachSampleShowsItsOwnPatternInsideAWhiteBox) {
    const QSize size(40, 16);
    const QRgb black = qRgb(0, 0, 0);
    for (int pattern = 0; pattern < kPatternCount; ++pattern) {
        SCOPED_TRACE(pattern);
        const QImage sample = PatternSample::picture(pattern, size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Pattern 0 is expected solid black and pattern 1 empty; the others follow
                // hatchCovers at the same x and y, so the hatch starts at the sample's own corner.
                const bool covered = pattern == 0 || (pattern != 1 && hatchCovers(pattern, x, y));
                // ASSERT ends the test at the first wrong pixel, instead of reporting up to 640 of
                // them for one pattern.
                ASSERT_EQ(sample.pixel(x, y) == black, covered) << x << "," << y;
            }
    }
}

// The monitor starts at 28800, so a place that left out its Left would fail. Across: 28800 +
// (28800 - 5160) / 2 = 40620. Down: 16200 / 6 = 2700, whatever the form's height of 4080.
TEST(PatternPlace, CentredAcrossTheMonitorASixthOfItsHeightDown) {
    core::MonitorInfo monitor;
    monitor.Left = 28800;
    monitor.Top = 0;
    monitor.Width = 28800;
    monitor.Height = 16200;
    const core::TwipsPoint at = patternFormPlace(monitor, {0, 0, 5160, 4080});
    EXPECT_DOUBLE_EQ(at.X, 28800 + (28800 - 5160) / 2.0);
    EXPECT_DOUBLE_EQ(at.Y, 2700);
}

}  // namespace
}  // namespace ovanta::graphics_editor
