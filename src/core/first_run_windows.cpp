/*
 * Provides the first-run welcome window and the shutdown question, both frameless windows headed
 * by a TitleStrip that can drag them. The welcome window first centres itself, then polls until
 * the main window has finished loading and moves the two side by side. The shutdown question is a
 * dialog whose buttons map to accept and reject; the caller places it beside the main window.
 * Position arithmetic sits in free functions that work on plain rectangles. Both windows keep a
 * reference to the platform object, which must outlive them, and sound the exclamation on their
 * first show.
 */
#include "core/first_run_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "core/display_scale.h"
#include "platform/platform.h"

namespace ovanta::core {

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be private to this translation unit.
const QString kGettingStartedAddress =
    QStringLiteral("https://www.nimbalsoftware.com/clipboards/tolvane/demo/get_started.html");

namespace {

constexpr int kStartupWaitMs = 200;
constexpr int kShutdownFormInsetTwips = 120;

QLabel* textLabel(const QString& text, QWidget* parent, bool bold = false, int indent = 0) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setIndent(indent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

// Treats the two windows as one block and centres it. On a monitor that starts at 1920 and is 1920
// wide, widths of 900 and 380 leave 640 over, so the main window goes to 1920 + 320 = 2240 and the
// welcome window to 3140.
SideBySide welcomeBesideMain(const QRect& monitor, int mainWidth, int welcomeWidth) {
    // Measured from the monitor's own left edge, so a second monitor gets them too.
    const int mainLeft = monitor.left() + (monitor.width() - mainWidth - welcomeWidth) / 2;
    return {mainLeft, mainLeft + mainWidth};
}

QPoint shutdownFormPosition(const QRect& mainWindow, const QSize& ownSize, int monitorLeft) {
    const int inset = kShutdownFormInsetTwips / kTwipsPerPixel;
    // With an inset of 8 pixels, a main window at 100 that is 800 wide and a form 300 wide give
    // 100 + 800 - 300 - 8 = 592. If the main window is at 0 and only 200 wide, the sum is -108 and
    // the monitor's left edge wins.
    const int left = std::max(mainWindow.left() + mainWindow.width() - ownSize.width() - inset, monitorLeft);
    return {left, mainWindow.top() + inset};
}

// Red is in the lowest byte, the reverse of the usual RGB order: the default header colour
// 0x74747A gives red 0x7A, green 0x74 and blue 0x74.
QColor colorFromRef(ColorRef color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TitleStrip::TitleStrip(const QString& title, ColorRef back, ColorRef text, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Mover"));
    // A child widget does not paint its own background by default, so without this the Window
    // colour set below would not show. The label created later inherits the WindowText colour from
    // this palette.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromRef(back));
    palette.setColor(QPalette::WindowText, colorFromRef(text));
    setPalette(palette);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* label = new QLabel(title, this);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    layout->addWidget(label);
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Hands the drag to the window system, so no move events need tracking here. The handle
        // belongs to the top-level window, not the strip, and is null until the native window
        // exists.
        if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
    }
    QWidget::mousePressEvent(event);
}

NewUser::NewUser(const Look& look, platform::Platform& platform, QWidget* mainWindow,
                 std::function<bool()> startupDone, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      mainWindow_(mainWindow),
      startupDone_(std::move(startupDone)),
      monitor_(look.monitor) {
    setObjectName(QStringLiteral("NewUser"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing deletes the object, so it must be created with new and callers must not use the
    // pointer after a close. The child timer goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window system's name of the window; the title strip shows the program's title.
    setWindowTitle(look.title + QStringLiteral(" - Welcome"));
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(new TitleStrip(look.title, look.headerBack, look.headerText, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(6);
    body->addWidget(textLabel(QStringLiteral("Welcome to your new clipboard."), this, true));
    body->addWidget(textLabel(QStringLiteral("When minimized it can be displayed..."), this, true));
    body->addWidget(textLabel(QStringLiteral("By typing Ctrl + Alt + V"), this, false, 12));
    body->addWidget(
        textLabel(QStringLiteral("By pushing the mouse pointer against the top of the screen and clicking "
                                 "the Clipboard button that appears there."),
                  this, false, 12));
    body->addWidget(textLabel(QStringLiteral("By clicking the icon in the Task Bar or Notification Area."),
                              this, false, 12));
    body->addWidget(
        textLabel(QStringLiteral(
                      "To change any of these default settings, go to Options(General) on the Options menu."),
                  this));
    body->addWidget(textLabel(QStringLiteral("To paste back clips with the mouse.."), this, true));
    body->addWidget(textLabel(
        QStringLiteral("Display the clipboard and click on the clip you want to paste."), this, false, 12));
    body->addWidget(textLabel(QStringLiteral("To paste back clips with the keyboard..."), this, true));
    body->addWidget(
        textLabel(QStringLiteral("Display the clipboard and type the character to the left of the clip."),
                  this, false, 12));
    body->addWidget(textLabel(
        QStringLiteral("To change the keyboard pasting method, go to Options(This View) on the Options menu"),
        this));
    body->addWidget(textLabel(
        QStringLiteral("There is a very short \"Getting Started\" video on our web site."), this, true));
    body->addWidget(
        textLabel(QStringLiteral("Please watch it. It will save you lots of learning time."), this));

    auto* watch = new QPushButton(QStringLiteral("Watch Video Now"), this);
    watch->setObjectName(QStringLiteral("Command1_0"));
    auto* later = new QPushButton(QStringLiteral("Watch it later (Video Tutorials on the help menu)"), this);
    later->setObjectName(QStringLiteral("Command1_1"));
    connect(watch, &QPushButton::clicked, this, [this] {
        platform_.shell.open(QUrl(kGettingStartedAddress));
        close();
    });
    connect(later, &QPushButton::clicked, this, &QWidget::close);
    body->addSpacing(6);
    body->addWidget(watch);
    body->addWidget(later);
    layout->addLayout(body);
    // A fixed width keeps width() the same for the centring in showEvent and for the later
    // placement beside the main window.
    setFixedWidth(380);
    adjustSize();

    timer1_ = new QTimer(this);
    timer1_->setInterval(kStartupWaitMs);
    connect(timer1_, &QTimer::timeout, this, &NewUser::Timer1_Timer);
    timer1_->start();
}

void NewUser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event comes again after each hide and show. Without this guard a later one would
    // repeat the sound and centre the window again, undoing the side-by-side placement made by
    // Timer1_Timer.
    if (sounded_) return;
    sounded_ = true;
    if (monitor_.isValid()) {
        move(monitor_.left() + (monitor_.width() - width()) / 2,
             monitor_.top() + (monitor_.height() - height()) / 2);
    }
    platform_.sound.playExclamation();
}

void NewUser::Timer1_Timer() {
    // An empty callback counts as finished, so the placement then happens on the first tick.
    if (startupDone_ && !startupDone_()) return;  // the main window is still loading
    timer1_->stop();
    if (!mainWindow_ || !monitor_.isValid()) return;
    // The main window is measured with its frame, so the welcome window starts beyond the border
    // rather than over it. Only the horizontal positions change; each window keeps its own y. The
    // main window must still exist at this tick, as the pointer is not tracked.
    const SideBySide places = welcomeBesideMain(monitor_, mainWindow_->frameGeometry().width(), width());
    mainWindow_->move(places.mainLeft, mainWindow_->y());
    move(places.welcomeLeft, y());
}

ShutdownForm::ShutdownForm(const QString& title, ColorRef headerBack, ColorRef headerText,
                           platform::Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setObjectName(QStringLiteral("ShutdownForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(title + QStringLiteral(" - Shutdown ?"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(new TitleStrip(title, headerBack, headerText, this));
    auto* question = new QLabel(QStringLiteral("Shutdown ?"), this);
    question->setAlignment(Qt::AlignCenter);
    QFont font = question->font();
    font.setBold(true);
    question->setFont(font);
    layout->addWidget(question);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    auto* shutDown = new QPushButton(QStringLiteral("Shut Down"), this);
    shutDown->setObjectName(QStringLiteral("ShutDown"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter answers "Shut Down" unless the focus is on Cancel, which then takes the key.
    shutDown->setDefault(true);
    connect(shutDown, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(shutDown);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // placeBeside reads size() before the dialog is shown, so the layout's size has to be applied
    // here.
    adjustSize();
}

void ShutdownForm::placeBeside(const QRect& mainWindow, int monitorLeft) {
    move(shutdownFormPosition(mainWindow, size(), monitorLeft));
}

void ShutdownForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (sounded_) return;
    sounded_ = true;
    platform_.sound.playExclamation();
}

}  // namespace ovanta::core
