/*
 * Builds two small framed dialogs, a welcome window and a shutdown question, and works out where
 * they stand relative to the main window. Each constructor registers its labels and buttons in the
 * form layout in twips at scale 1, then passes a monitor to the chrome's load. The welcome window
 * afterwards polls with a timer until the startup callback reports that the main window is ready,
 * and then moves both windows. The shutdown question needs no timer: it places itself in its
 * constructor and answers through accept or reject. The position arithmetic sits in two free
 * functions that work on plain rectangles and sizes.
 */
#include "core/look/first_run_windows.h"

#include <QLabel>
#include <QUrl>

#include "core/formats/twips.h"
#include "core/look/desktop_open.h"
#include "platform/shell.h"

namespace ovanta::core {

const QString kGettingStartedAddress =
    QStringLiteral("https://www.nimbalsoftware.com/clipboards/tolvane/demo/get_started.html");

namespace {

// Polling interval of besideTimer_: the side-by-side move follows the end of startup by roughly
// this long at most.
constexpr int kStartupWaitMs = 200;
constexpr int kShutdownFormInsetTwips = 120;

// The welcome window's design, in twips.
constexpr double kNewUserWidth = 5700;
constexpr double kNewUserHeight = 7260;
constexpr double kMargin = 240;
constexpr double kIndent = 420;

QLabel* addText(FormLayout& form, QWidget* parent, const QString& name, const QString& text, TwipsBox place,
                bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The reference points into the form's growing control list, so it is used here, before the
    // next control is added.
    ControlDesign& design = form.add(label, name, place, 8.25);
    if (bold) {
        design.Bold = true;
        // Without this tag the user's MainFontBold setting would replace the designed bold; with
        // it the look leaves Bold empty and the value set above applies.
        design.Tag = QStringLiteral("B");
    }
    return label;
}

}  // namespace

// For a monitor starting at 1920 and 1920 wide, with windows of 600 and 380, the free 940 pixels
// are halved: the main window goes to 2390 and the welcome window to 2990. When the pair is wider
// than the monitor the half is negative, and the windows overhang both sides equally.
SideBySide welcomeBesideMain(const QRect& monitor, int mainWidth, int welcomeWidth) {
    // Measured from the monitor's own left edge, so a second monitor gets them too.
    const int mainLeft = monitor.left() + (monitor.width() - mainWidth - welcomeWidth) / 2;
    return {mainLeft, mainLeft + mainWidth};
}

QPoint shutdownFormPosition(const QRect& mainWindow, const QSize& ownSize, int monitorLeft) {
    const int inset = twipsToPixel(kShutdownFormInsetTwips);
    // Uses left plus width because QRect::right() is one pixel less. With a main window at 100 and
    // 400 wide, an own width of 190 and an inset of 8, the result is 302. A main window hanging
    // far off the left side would give a value below monitorLeft, which then wins; the top has no
    // such limit.
    const int left = std::max(mainWindow.left() + mainWindow.width() - ownSize.width() - inset, monitorLeft);
    return {left, mainWindow.top() + inset};
}

NewUser::NewUser(LookEnvironment& env, platform::Shell& shell, QWidget* mainWindow,
                 std::function<bool()> startupDone, QWidget* parent)
    : FramedDialog(env, QStringLiteral("NewUser"), kNewUserWidth, kNewUserHeight,
                   ChromeParts::titleStripOnly(false, false), parent),
      shell_(shell),
      mainWindow_(mainWindow),
      startupDone_(std::move(startupDone)) {
    // The window deletes itself when closed, so it must be created with new, and a plain pointer
    // to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing the window leaves the keyboard focus where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    chrome().setTitle(env.ProgramTitle);
    // The window system's name of the window; the title strip shows the program's title.
    setWindowTitle(env.ProgramTitle + QStringLiteral(" - Welcome"));

    FormLayout& f = form();
    // Both columns end at the same right edge: 240 + 5220 and 660 + 4800 are each 5460, which
    // leaves the margin of 240 on the right.
    const double full = kNewUserWidth - 2 * kMargin;
    const double indented = full - kIndent;
    const double left = kMargin, inner = kMargin + kIndent;
    addText(f, this, QStringLiteral("WelcomeLabel"), QStringLiteral("Welcome to your new clipboard."),
            {left, 540, full, 240}, true);
    addText(f, this, QStringLiteral("DisplayLabel"), QStringLiteral("When minimized it can be displayed..."),
            {left, 900, full, 240}, true);
    addText(f, this, QStringLiteral("HotKeyLabel"), QStringLiteral("By typing Ctrl + Alt + V"),
            {inner, 1170, indented, 240});
    addText(f, this, QStringLiteral("ScreenEdgeLabel"),
            QStringLiteral(
                "By pushing the mouse pointer against the top of the screen and clicking the Clipboard "
                "button that appears there."),
            {inner, 1440, indented, 660});
    addText(f, this, QStringLiteral("TrayIconLabel"),
            QStringLiteral("By clicking the icon in the Task Bar or Notification Area."),
            {inner, 2130, indented, 240});
    addText(f, this, QStringLiteral("DefaultsLabel"),
            QStringLiteral(
                "To change any of these default settings, go to Options(General) on the Options menu."),
            {left, 2490, full, 480});
    addText(f, this, QStringLiteral("MouseLabel"), QStringLiteral("To paste back clips with the mouse.."),
            {left, 3060, full, 240}, true);
    addText(f, this, QStringLiteral("MouseHowLabel"),
            QStringLiteral("Display the clipboard and click on the clip you want to paste."),
            {inner, 3330, indented, 480});
    addText(f, this, QStringLiteral("KeyboardLabel"),
            QStringLiteral("To paste back clips with the keyboard..."), {left, 3900, full, 240}, true);
    addText(f, this, QStringLiteral("KeyboardHowLabel"),
            QStringLiteral("Display the clipboard and type the character to the left of the clip."),
            {inner, 4170, indented, 480});
    addText(
        f, this, QStringLiteral("KeyboardMethodLabel"),
        QStringLiteral("To change the keyboard pasting method, go to Options(This View) on the Options menu"),
        {left, 4740, full, 480});
    addText(f, this, QStringLiteral("VideoLabel"),
            QStringLiteral("There is a very short \"Getting Started\" video on our web site."),
            {left, 5310, full, 480}, true);
    addText(f, this, QStringLiteral("VideoPleaseLabel"),
            QStringLiteral("Please watch it. It will save you lots of learning time."),
            {left, 5850, full, 240});

    WatchNowBtn = new QPushButton(QStringLiteral("Watch Video Now"), this);
    f.add(WatchNowBtn, QStringLiteral("WatchNowBtn"), {left, 6270, full, 360}, 8.25);
    LaterBtn = new QPushButton(QStringLiteral("Watch it later (Video Tutorials on the help menu)"), this);
    f.add(LaterBtn, QStringLiteral("LaterBtn"), {left, 6720, full, 360}, 8.25);
    connect(WatchNowBtn, &QPushButton::clicked, this, [this] {
        // The outcome is not looked at: the window closes either way, and with WA_DeleteOnClose
        // that also disposes of it.
        openOrTell(shell_, this->env().messages(), QUrl(kGettingStartedAddress));
        close();
    });
    connect(LaterBtn, &QPushButton::clicked, this, &QWidget::close);

    // Kept as a member so that standBesideMain later centres the pair on the same monitor this
    // window was laid out for.
    monitor_ = env.monitor(env.MainMonitorIndex);
    chrome().load(monitor_);
    env.sound().playExclamation();

    // A child of the window, so it goes away with it and cannot fire after an early close. The
    // first check comes one interval later from the event loop, not during construction.
    besideTimer_ = new QTimer(this);
    besideTimer_->setInterval(kStartupWaitMs);
    connect(besideTimer_, &QTimer::timeout, this, &NewUser::standBesideMain);
    besideTimer_->start();
}

void NewUser::standBesideMain() {
    // An empty callback counts as finished. Returning here leaves the timer running, so the
    // question is asked again at the next tick.
    if (startupDone_ && !startupDone_()) return;  // the main window is still loading
    // Stopped before anything moves, so later ticks do not pull the windows back after the user
    // has dragged them. It also stops when the main window no longer exists.
    besideTimer_->stop();
    if (!mainWindow_) return;
    // MonitorInfo holds twips while widget geometry is in pixels, so the four values are converted
    // before they are compared with widths.
    const QRect monitor(twipsToPixel(monitor_.Left), twipsToPixel(monitor_.Top), twipsToPixel(monitor_.Width),
                        twipsToPixel(monitor_.Height));
    const SideBySide places = welcomeBesideMain(monitor, mainWindow_->frameGeometry().width(), width());
    // Only the horizontal places change; each window keeps its own height on the screen.
    mainWindow_->move(places.mainLeft, mainWindow_->y());
    move(places.welcomeLeft, y());
}

ShutdownForm::ShutdownForm(LookEnvironment& env, const QRect& mainWindow, QWidget* parent)
    : FramedDialog(env, QStringLiteral("ShutdownForm"), 2850, 1290, ChromeParts::titleStripOnly(true, false),
                   parent) {
    chrome().setTitle(env.ProgramTitle);
    setWindowTitle(env.ProgramTitle + QStringLiteral(" - Shutdown ?"));
    FormLayout& f = form();
    auto* question = new QLabel(QStringLiteral("Shutdown ?"), this);
    question->setAlignment(Qt::AlignCenter);
    // The box spans the full form width of 2850, so centring the text in it centres it in the
    // window.
    ControlDesign& text = f.add(question, QStringLiteral("Question"), {0, 480, 2850, 285}, 9.75);
    text.Bold = true;
    text.Tag = QStringLiteral("B");
    ShutDownBtn = new QPushButton(QStringLiteral("Shut Down"), this);
    // The buttons are placed symmetrically: 165 margin, 1185 button, 150 gap, 1185 button, 165
    // margin, together 2850.
    f.add(ShutDownBtn, QStringLiteral("ShutDownBtn"), {165, 840, 1185, 330}, 8.25);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {1500, 840, 1185, 330}, 8.25);
    // Enter confirms the shutdown unless the other button has the focus.
    ShutDownBtn->setDefault(true);
    connect(ShutDownBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Laid out for the main window's monitor, then moved beside the main window's corner.
    const TwipsBox main = pixelsToTwips(mainWindow);
    const MonitorInfo monitor = env.monitor(env.MonitorIndexOfForm(main));
    chrome().load(monitor);
    // Has to follow load, because the right alignment subtracts the dialog's laid-out size, not
    // its size before scaling.
    move(shutdownFormPosition(mainWindow, size(), twipsToPixel(monitor.Left)));
    env.sound().playExclamation();
}

}  // namespace ovanta::core
