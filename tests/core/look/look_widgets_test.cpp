// The window bases, the message box and the form look on real widgets, offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/look/message_box_window.h"
#include "core/look/window_chrome.h"

namespace ovanta::core {
namespace {

using testing::LookFixture;

// A small dialog built on the base: title strip, icon, close box and watcher.
class SampleDialog : public FramedDialog {
public:
    explicit SampleDialog(LookEnvironment& env, bool withCheckBox = false)
        : FramedDialog(env, QStringLiteral("Rename"), 4500, 2400, ChromeParts{}) {
        chrome().setTitle(QStringLiteral("Rename"));
        if (withCheckBox) {
            auto* check = new QCheckBox(QStringLiteral("Keep"), this);
            form().add(check, QStringLiteral("KeepCheck"), {300, 900, 1500, 300}, 8.25,
                       ControlKind::CheckOrOption);
        }
        // Loading comes last, once the title and the check box are in place, because the tests
        // read size, position and button picture right after construction.
        chrome().load(env.monitor(0));
    }
};

void sendKey(QWidget& target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Qt reports the buttons still held after the event, so a release carries none. A move sent from
// here is a plain hover with no button down; sendMouseAt serves for drags.
void sendMouse(QWidget& target, QEvent::Type type, QPoint at = {3, 3}) {
    const QPointF global = target.mapToGlobal(QPointF(at));
    QMouseEvent event(
        type, QPointF(at), global, Qt::LeftButton,
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Inheriting the fixture lets the tests use env, pointer, leftButton and the doubles as their own
// members. GoogleTest builds a new object for each test, so changes to them do not carry over.
class LookWidgets : public ::testing::Test, protected LookFixture {};

TEST_F(LookWidgets, DialogClosesOnEscWhenTheKeyComesUp) {
    SampleDialog dialog(env);
    dialog.show();
    sendKey(dialog, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    sendKey(dialog, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(LookWidgets, CloseBoxLightsUpUnderThePointerAndGoesBackAfterItLeft) {
    SampleDialog dialog(env);
    dialog.show();
    WindowChrome& chrome = dialog.chrome();
    const QColor header = colorFromRef(record.HeaderBackColor);
    ASSERT_EQ(chrome.xClose->palette().color(QPalette::Window), header);

    // The move alone lights the box and starts the timer. The test does not wait for that timer:
    // it moves the fixture's pointer, which env reports as the mouse position, and calls
    // followCloseHover itself.
    sendMouse(*chrome.xClose, QEvent::MouseMove);
    EXPECT_EQ(chrome.xClose->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(chrome.xClose->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(chrome.xCloseo->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(chrome.TimerxClose->isActive());

    // Still over the box (its corner counts): nothing changes.
    pointer = chrome.xCloseo->mapToGlobal(QPoint(0, 0));
    chrome.followCloseHover();
    EXPECT_EQ(chrome.xClose->palette().color(QPalette::Window), QColor(Qt::white));

    // Left through the title strip.
    pointer = chrome.Mover->mapToGlobal(QPoint(10, 5));
    chrome.followCloseHover();
    EXPECT_EQ(chrome.xClose->palette().color(QPalette::Window), header);
    EXPECT_EQ(chrome.xClose->palette().color(QPalette::WindowText), colorFromRef(record.HeaderTextColor));
    EXPECT_FALSE(chrome.TimerxClose->isActive());
}

TEST_F(LookWidgets, CloseBoxClickCancelsTheDialog) {
    SampleDialog dialog(env);
    dialog.show();
    sendMouse(*dialog.chrome().xClose, QEvent::MouseButtonPress);
    sendMouse(*dialog.chrome().xClose, QEvent::MouseButtonRelease);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LookWidgets, DialogIsCentredOnItsMonitorAtItsScale) {
    SampleDialog dialog(env);
    // 4500 x 2400 twips at 15 to a pixel make 300 x 160.
    EXPECT_EQ(dialog.size(), QSize(300, 160));
    EXPECT_EQ(dialog.pos(), QPoint((1920 - 300) / 2, (1080 - 160) / 2));
    EXPECT_EQ(dialog.property("Tag").toString(), "1");
    // QRect::right is the last column inside the rectangle, so 299 means flush with the edge of a
    // window 300 wide.
    EXPECT_EQ(dialog.chrome().xCloseo->geometry().right(), 299);
}

TEST_F(LookWidgets, DroppedOnAMonitorOfAnotherScaleItIsLaidOutAgainInPlace) {
    SampleDialog dialog(env);
    dialog.show();
    // From 2000 on, the window lies on the right monitor, whose scale of 1.5 turns 300 x 160 into
    // 450 x 240. The new layout has to wait for the mouse button to come up, and then keeps the
    // place where the window was dropped.
    dialog.move(2000, 100);
    leftButton = true;
    dialog.chrome().followMonitor();
    EXPECT_EQ(dialog.size(), QSize(300, 160));  // not while the user still drags
    leftButton = false;
    dialog.chrome().followMonitor();
    EXPECT_EQ(dialog.size(), QSize(450, 240));
    EXPECT_EQ(dialog.pos(), QPoint(2000, 100));
    EXPECT_EQ(dialog.chrome().LayoutMonitorIndex, 1);
    EXPECT_EQ(dialog.property("Tag").toString(), "1.5");
    EXPECT_EQ(dialog.chrome().xCloseo->geometry().right(), 449);

    // Back on a monitor of scale 1, except while a password dialog is open.
    dialog.move(100, 100);
    env.PasswordOpen = true;
    dialog.chrome().followMonitor();
    // The window keeps the larger size although it now lies on the left monitor; the same call
    // after the flag is cleared brings back 300 x 160.
    EXPECT_EQ(dialog.size(), QSize(450, 240));
    env.PasswordOpen = false;
    dialog.chrome().followMonitor();
    EXPECT_EQ(dialog.size(), QSize(300, 160));
}

TEST_F(LookWidgets, ReshownWindowTakesTheRecordedPlaceAndClearsTheFlag) {
    // The place is recorded in twips and has to be set before the dialog is built, since the
    // constructor takes it up. The dialog asks for the left monitor, but x = 2100 lies on the
    // right one, hence the size at 1.5. Clearing the flag keeps a later window from being placed
    // there too.
    env.Reshow() = {-1, 2100 * 15, 150 * 15, {}};
    SampleDialog dialog(env);
    EXPECT_EQ(dialog.pos(), QPoint(2100, 150));
    EXPECT_EQ(dialog.size(), QSize(450, 240));  // laid out for the monitor it lies on
    EXPECT_EQ(env.Reshow().Reload, 0);
}

// The fixture's program folder does not exist, so the picture cannot be found. A dialog without a
// check box does not ask for it, and of the two that have one only the first reports it.
TEST_F(LookWidgets, MissingButtonPictureIsReportedOnceForTheRun) {
    SampleDialog plain(env);
    EXPECT_TRUE(messages.shown().isEmpty());
    SampleDialog first(env, true);
    SampleDialog second(env, true);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(
        messages.shown()[0].text,
        "The file Green.jpg in the program folder is missing or corrupt. Please re-install to replace it.");
    EXPECT_EQ(messages.shown()[0].style, platform::MessageStyle::Ok);
}

TEST(LookWidgetsPicture, PresentButtonPictureGoesOnTheChecksSilently) {
    QTemporaryDir folder;
    QImage green(13, 13, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Without the saved file the dialog would take the path for a missing picture, so the test
    // stops here if saving fails.
    ASSERT_TRUE(green.save(folder.filePath("Green.jpg")));
    LookFixture fixture;
    // This needs an environment of its own because the program folder must be the temporary one.
    // It shares the fixture's doubles, record and table, so the fixture has to be declared before
    // it and outlive it.
    LookEnvironment env({fixture.messages, fixture.sound, fixture.measure}, fixture.record, fixture.table,
                        folder.path());
    SampleDialog dialog(env, true);
    EXPECT_TRUE(fixture.messages.shown().isEmpty());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>()->styleSheet().contains("Green.jpg"));
}

class MessageBoxes : public LookWidgets {
protected:
    // ShowMessageBox does not return until the box is closed, so the answer must be arranged
    // beforehand. The hook notes the box's geometry and queues a click that runs once the box is
    // waiting: press holds the number of the button, and a negative value closes the box without
    // one. With the box as the timer's context, the click is dropped if the box is destroyed
    // first.
    MessageBoxes() {
        env.MessageBoxMonitor = env.monitor(0);
        service.beforeShow = [this](MessageBoxWindow& box) {
            heights.push_back(box.height());
            widths.push_back(box.width());
            centres.push_back(box.geometry().center());
            if (press >= 0) {
                QTimer::singleShot(0, &box, [&box, this] { box.Sbtn(press)->click(); });
            } else {
                QTimer::singleShot(0, &box, [&box] { box.close(); });
            }
        };
    }
    // A code some other window left in DialogResult: none of the box's answers.
    static constexpr qint32 kLeftByAnotherWindow = 42;
    MessageBoxService service{env, messages};
    int press = 0;
    std::vector<int> heights;
    std::vector<int> widths;
    std::vector<QPoint> centres;
};

TEST_F(MessageBoxes, QuestionAnswersYesOrNo) {
    // Starting from a foreign code shows that the box clears DialogResult itself; if it left the
    // value alone, the check for 0 below would fail.
    env.DialogResult() = kLeftByAnotherWindow;
    press = dialog_result::kAnswerYes;
    EXPECT_EQ(service.ShowMessageBox("Delete it?", 52), dialog_result::kAnswerYes);
    EXPECT_EQ(env.DialogResult(), 0);
    press = dialog_result::kAnswerNo;
    EXPECT_EQ(service.ShowMessageBox("Delete it?", 52), dialog_result::kAnswerNo);
    press = dialog_result::kAnswerOk;
    EXPECT_EQ(service.ShowMessageBox("Done.", 48), dialog_result::kAnswerOk);
    EXPECT_EQ(sound.played(), (QStringList{"exclamation", "exclamation", "exclamation"}));
}

TEST_F(MessageBoxes, ClosedWithoutAButtonAnswersZero) {
    env.DialogResult() = kLeftByAnotherWindow;
    press = -1;
    // With the leftover 42 still in place, a box that returned DialogResult unchecked would not
    // answer None here.
    EXPECT_EQ(service.show("Delete it?", 52).Answer, platform::MessageAnswer::None);
    EXPECT_EQ(env.DialogResult(), 0);
}

TEST_F(MessageBoxes, GrowsWithItsText) {
    service.ShowMessageBox("One line", 48);
    service.ShowMessageBox("1\r\n2\r\n3\r\n4\r\n5\r\n6", 48);
    service.ShowMessageBox("A much longer single line of text than the first one", 48);
    // 6 lines of 16 pixels are 1440 twips, 705 more than the 735-twip picture: 47 pixels.
    EXPECT_EQ(heights[0], 110);
    EXPECT_EQ(heights[1], 110 + 47);
    // One line is 240 twips, less than the 735 of the picture, so the height stays that of the
    // picture. Up to three lines, 720 twips, fit beside it; only the width grows with a longer
    // line.
    EXPECT_EQ(heights[2], 110);
    // Picture, text and a 300-twip margin: 53 + 52 x 8 + 20 pixels.
    EXPECT_EQ(widths[2], 53 + 52 * 8 + 20);
    EXPECT_GT(widths[2], widths[0]);
}

TEST_F(MessageBoxes, QuestionShowsYesAndNoWithYesFocusedAndEnterAnswersYes) {
    MessageBoxWindow box(env, "Delete it?", 52, env.monitor(0));
    // The box has not been shown yet, so isVisible would be false for each button; isVisibleTo
    // tells whether the button would appear together with the box.
    EXPECT_FALSE(box.Sbtn(0)->isVisibleTo(&box));
    EXPECT_TRUE(box.Sbtn(6)->isVisibleTo(&box));
    EXPECT_TRUE(box.Sbtn(7)->isVisibleTo(&box));
    // The space right of No equals the space left of Yes, which means that the pair is centred.
    EXPECT_EQ(box.width() - box.Sbtn(7)->geometry().right() - 1, box.Sbtn(6)->x());
    // The box is shown without a blocking loop, so the test can send keys directly and read answer
    // between them.
    box.show();
    sendKey(box, QEvent::KeyPress, Qt::Key_Escape);
    sendKey(box, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());  // Esc does nothing
    sendKey(box, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(box.answer(), dialog_result::kAnswerYes);
}

// A question that runs or destroys something on Yes has No as its default: Enter answers No.
TEST_F(MessageBoxes, AQuestionWithNoAsItsDefaultAnswersNoToEnter) {
    MessageBoxWindow box(env, "Run it?", kStyleExclamationYesNoDefaultNo, env.monitor(0));
    EXPECT_FALSE(box.Sbtn(0)->isVisibleTo(&box));
    EXPECT_TRUE(box.Sbtn(6)->isVisibleTo(&box));
    EXPECT_TRUE(box.Sbtn(7)->isVisibleTo(&box));
    box.show();
    // Both buttons are present as in an ordinary question; the style differs in which one has the
    // focus, and Enter follows it.
    EXPECT_EQ(box.focusWidget(), box.Sbtn(7));
    sendKey(box, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(box.answer(), dialog_result::kAnswerNo);
}

TEST_F(MessageBoxes, OnASecondMonitorItIsCentredThereAtThatScale) {
    env.MessageBoxMonitor = env.monitor(1);
    service.ShowMessageBox("Done.", 48);
    MessageBoxWindow box(env, "Done.", 48, env.monitor(1));
    // 110 pixels at scale 1 become 165 at 1.5, and the middle of the right monitor is 1920 + 1920
    // / 2.
    EXPECT_EQ(box.height(), 165);
    EXPECT_EQ(box.x() + box.width() / 2, 1920 + 960);
}

TEST_F(MessageBoxes, OpensOnTheMonitorOfTheProgramsWindowLastInFront) {
    struct Case {
        QRect window;
        int monitorCentreX;
    };
    const Case cases[] = {
        {{2200, 300, 400, 300}, 1920 + 960},  // on the right monitor
        {{100, 100, 400, 300}, 960},          // on the left one
        {{1800, 100, 400, 300}, 1920 + 960},  // across both: the one holding most of it
        {{-5000, -5000, 400, 300}, 960},      // on none: the primary
    };
    for (const Case& c : cases) {
        // The window's rectangle goes in as twips. The one from 1800 to 2200 has 120 pixels on the
        // left monitor and 280 on the right, so the box opens on the right.
        env.SetMessageMonitor(pixelsToTwips(c.window));
        service.ShowMessageBox("Done.", 48);
        // If the standard box stood in, the hook would not run and the list would be empty, so
        // this must stop the test before back is called.
        ASSERT_FALSE(centres.empty());
        // Halving whole pixels can shift the centre slightly, hence the tolerance of 2.
        EXPECT_LE((centres.back() - QPoint(c.monitorCentreX, 540)).manhattanLength(), 2) << c.window.x();
    }
    EXPECT_TRUE(messages.shown().isEmpty()) << "the standard box stood in";
}

TEST_F(MessageBoxes, BeforeAProgramWindowWasInFrontTheOwnBoxOpensOnThePrimaryMonitor) {
    // An empty monitor stands for the time before SetMessageMonitor was called; the table already
    // knows the screens, so the program's own box can still open.
    env.MessageBoxMonitor = {};
    press = dialog_result::kAnswerOk;
    EXPECT_EQ(service.ShowMessageBox("Invalid Clip ID on Command Line.", 48), dialog_result::kAnswerOk);
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_LE((centres.back() - QPoint(960, 540)).manhattanLength(), 2);
    EXPECT_TRUE(messages.shown().isEmpty()) << "the standard box stood in";
}

TEST_F(MessageBoxes, BeforeTheScreensAreReadTheStandardBoxStandsIn) {
    // An empty table is what sets this case apart: with no monitor to lay the box out for, the
    // service turns to the message box it was given.
    MonitorTable none;
    LookEnvironment early({messages, sound, measure}, record, none, QString());
    // The early environment shares the fixture's DialogResult, so the check for the untouched 42
    // below really looks at the value this service would have changed.
    early.bindDialogResult(env.DialogResult());
    MessageBoxService earlyBox{early, messages};
    env.DialogResult() = kLeftByAnotherWindow;
    // An OK from the standard box has a code of its own, so a caller can tell it from kAnswerOk; a
    // Yes comes back as the usual kAnswerYes.
    EXPECT_EQ(earlyBox.ShowMessageBox("Starting.", 48), kAnswerStandardOk);
    EXPECT_EQ(env.DialogResult(), kLeftByAnotherWindow);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Starting.");
    messages.scriptAnswers({platform::MessageAnswer::Yes});
    EXPECT_EQ(earlyBox.ShowMessageBox("Go on?", 52), dialog_result::kAnswerYes);
    EXPECT_EQ(messages.shown()[1].style, platform::MessageStyle::YesNo);
}

TEST_F(MessageBoxes, ProgramBoxBehindThePlatformSeam) {
    // The adapter turns the platform's style into one the service knows and the service's code
    // back into a platform answer; both directions are checked with a question and a notice.
    ProgramMessageBox box(service);
    press = dialog_result::kAnswerNo;
    EXPECT_EQ(box.show("Delete it?", platform::MessageStyle::YesNo), platform::MessageAnswer::No);
    press = dialog_result::kAnswerOk;
    EXPECT_EQ(box.show("Done.", platform::MessageStyle::Ok), platform::MessageAnswer::Ok);
}

}  // namespace
}  // namespace ovanta::core

namespace ovanta::core {
namespace {

// Takes screen positions and works out the local one from where the widget is now. During a drag
// the window moves under the pointer, so a local position kept from the press would be wrong for
// the next event.
void sendMouseAt(QWidget& target, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    const QPointF local = target.mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

TEST_F(LookWidgets, TitleStripDragsTheWindowWithNoKeyHeld) {
    SampleDialog dialog(env);
    dialog.show();
    dialog.move(100, 100);
    QWidget& strip = *dialog.chrome().MoverLabel;
    sendMouseAt(strip, QEvent::MouseButtonPress, {150, 105}, Qt::LeftButton);
    sendMouseAt(strip, QEvent::MouseMove, {190, 125}, Qt::LeftButton);
    // The pointer went 40 right and 20 down from the press, and the window follows by the same
    // amount from 100, 100.
    EXPECT_EQ(dialog.pos(), QPoint(140, 120));
    sendMouseAt(strip, QEvent::MouseButtonRelease, {190, 125}, Qt::NoButton);
    // After the release a move must not drag any more, however far it goes.
    sendMouseAt(strip, QEvent::MouseMove, {300, 300}, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), QPoint(140, 120));
}

class LargeWindow : public FramedWindow {
public:
    // The base class needs the finished parts before the constructor's body runs, so a lambda
    // called on the spot fills them in. The content and the minimum size, which is in twips, are
    // set before load. At scale 1 the window measures 400 x 300 pixels.
    explicit LargeWindow(LookEnvironment& env)
        : FramedWindow(env, QStringLiteral("List"), 6000, 4500, [] {
              ChromeParts parts;
              parts.DragBorders = true;
              parts.MinimiseBox = true;
              parts.LargeWindow = true;
              return parts;
          }()) {
        content = new QWidget(this);
        form().add(content, QStringLiteral("Content"), {300, 600, 3000, 1500});
        chrome().MinWidth = 3000;
        chrome().MinHeight = 2000;
        chrome().load(env.monitor(0));
    }
    QWidget* content = nullptr;
};

TEST_F(LookWidgets, LargeWindowTakesTheCaptionColoursAndBoxesAtTheRight) {
    LargeWindow window(env);
    EXPECT_EQ(window.chrome().Mover->palette().color(QPalette::Window),
              colorFromRef(record.CaptionBackColor));
    EXPECT_EQ(window.chrome().xCloseo->geometry().right(), window.width() - 1);
    // The right edge counts the last column inside, so the minimise box ends directly beside the
    // close box, without a gap.
    EXPECT_EQ(window.chrome().xMino->geometry().right(), window.chrome().xCloseo->x() - 1);
    // The minimise box lights up with black text.
    sendMouse(*window.chrome().xMin, QEvent::MouseMove);
    EXPECT_EQ(window.chrome().xMin->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(LookWidgets, LargeWindowControlsAreDisabledWhileHeldOverAnotherScale) {
    LargeWindow window(env);
    window.show();
    window.move(2000, 50);
    leftButton = true;
    // checkMonitor both carries out the step and returns which one it was. While the button is
    // held, the content is disabled but the title strip stays enabled, so the drag can go on.
    EXPECT_EQ(window.checkMonitor(), LargeWindowMonitorCheck::Action::DisableControls);
    EXPECT_FALSE(window.content->isEnabled());
    EXPECT_TRUE(window.chrome().Mover->isEnabled());
    leftButton = false;
    EXPECT_EQ(window.checkMonitor(), LargeWindowMonitorCheck::Action::Relayout);
    EXPECT_TRUE(window.content->isEnabled());
    // Letting go lays the window out at 1.5, so 400 pixels become 600, and the content is enabled
    // again.
    EXPECT_EQ(window.width(), 600);
    EXPECT_EQ(window.pos(), QPoint(2000, 50));
}

TEST_F(LookWidgets, BottomRightCornerDragResizesDownToTheMinimum) {
    LargeWindow window(env);
    window.show();
    window.move(100, 100);
    QWidget& right = *window.chrome().Borders[3];
    // This point lies on the right border but close to the bottom, so the drag changes both sides;
    // the pointer's shift below adds 30 to the width and 20 to the height.
    const QPoint corner = window.mapToGlobal(QPoint(window.width() - 2, window.height() - 5));
    sendMouseAt(right, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    sendMouseAt(right, QEvent::MouseMove, corner + QPoint(30, 20), Qt::LeftButton);
    EXPECT_EQ(window.size(), QSize(430, 320));
    // Each move is measured from the press, so this one asks for a width of 0 and a negative
    // height. Both stop at the minimum, where 2000 / 15 is cut to 133, and the top left corner
    // stays put.
    sendMouseAt(right, QEvent::MouseMove, corner - QPoint(400, 400), Qt::LeftButton);
    EXPECT_EQ(window.size(), QSize(200, 133));  // 3000 x 2000 twips
    EXPECT_EQ(window.pos(), QPoint(100, 100));
    // The border has to move along with the edge, or the next drag could not take hold of it
    // there.
    EXPECT_EQ(window.chrome().Borders[3]->x(), window.width() - window.chrome().Borders[3]->width());
}

}  // namespace
}  // namespace ovanta::core
