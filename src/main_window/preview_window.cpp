#include "main_window/preview_window.h"

#include "core/store/view_store.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QWindow>

#include <cmath>

namespace ovanta::main_window {

namespace {

// The design at scale 1, twips.
constexpr double kWidth = core::kPreviewDesignWidth;
constexpr double kHeight = core::kPreviewDesignHeight;
constexpr double kMoverHeight = 420;
constexpr double kDisplayTop = 420;
constexpr double kDisplayHeight = 3405;
constexpr double kSourceTop = kDisplayTop + kDisplayHeight;
constexpr double kSourceHeight = 315;
constexpr double kBoxHeight = 300;
constexpr double kFontWidth = 700;
constexpr double kInfoWidth = 1200;
constexpr double kClipNoWidth = 1100;
// The bottom row: 60 above the inner bottom; the identifier 460 from the right.
constexpr double kBoxTop = kHeight - kBoxHeight - 60;
constexpr double kClipNoLeft = kWidth - kClipNoWidth - 460;
constexpr double kInfoLeft = kClipNoLeft - kInfoWidth - 60;

void setBack(QWidget* widget, core::ColorRef back, std::optional<core::ColorRef> text = {}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(back));
    palette.setColor(QPalette::Base, core::colorFromRef(back));
    if (text) palette.setColor(QPalette::WindowText, core::colorFromRef(*text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

bool isCopyKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier);
}

}  // namespace

QString clipIdTipText() {
    return QStringLiteral("This is the clip ID. \r\n  For use in the script language ");
}

QString previewInfoTipText() {
    return QStringList{QStringLiteral("This is the clip preview window. It displays "),
                       QStringLiteral("  the contents of the clip the mouse is over "),
                       QStringLiteral("  There are five display options for it "),
                       QStringLiteral("  To set them, go to Options/Options(This View) "),
                       QStringLiteral("  There is an on/off override on the View menu ")}
        .join(QStringLiteral("\r\n"));
}

Viewer::Viewer(core::LookEnvironment& env, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      env_(env),
      form_(QStringLiteral("Viewer"), kWidth, kHeight) {
    setObjectName(QStringLiteral("Viewer"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Clip Preview"));
    setBack(this, 0xFFFFFF);

    Mover = new QLabel(this);
    Mover->setObjectName(QStringLiteral("Mover"));
    form_.add(Mover, QStringLiteral("Mover"), {0, 0, kWidth, kMoverHeight});
    MoverLabel = core::addLabel(form_, Mover, QStringLiteral("MoverLabel"),
                                QStringLiteral("To use mouse here, hold down the Ctrl key"),
                                {120, 120, kWidth - 240, 210}, 8.25);

    DisplayFrame = new QWidget(this);
    DisplayFrame->setObjectName(QStringLiteral("DisplayFrame"));
    setBack(DisplayFrame, 0xFFFFFF);
    form_.add(DisplayFrame, QStringLiteral("DisplayFrame"), {0, kDisplayTop, kWidth, kDisplayHeight});

    Label1 = new QPlainTextEdit(DisplayFrame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setReadOnly(true);
    Label1->setFrameShape(QFrame::NoFrame);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Placed by layOutFor below the display frame's gap, with the preview font.
    core::ControlDesign label1;
    label1.Name = QStringLiteral("Label1");
    label1.Kind = core::ControlKind::NoPlace;
    form_.add(Label1, label1);

    Picture1 = new QLabel(DisplayFrame);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBack(Picture1, 0xFFFFFF);
    Picture1->hide();
    form_.add(Picture1, QStringLiteral("Picture1"), {30, 60, kWidth - 60, kDisplayHeight - 60});

    SourceLabel = new QLineEdit(this);
    SourceLabel->setObjectName(QStringLiteral("SourceLabel"));
    SourceLabel->setReadOnly(true);
    SourceLabel->setFrame(false);
    form_.add(SourceLabel, QStringLiteral("SourceLabel"), {0, kSourceTop, kWidth, kSourceHeight}, 8.25,
              core::ControlKind::UnicodeText);

    FontFrame = new QLabel(this);
    FontFrame->setObjectName(QStringLiteral("FontFrame"));
    form_.add(FontFrame, QStringLiteral("FontFrame"), {60, kBoxTop, kFontWidth, kBoxHeight});
    FontLabel = core::addLabel(form_, FontFrame, QStringLiteral("FontLabel"), QStringLiteral("Font"),
                               {0, 30, kFontWidth, kBoxHeight - 60}, 8.25, Qt::AlignCenter);
    InfoFrame = new QLabel(this);
    InfoFrame->setObjectName(QStringLiteral("InfoFrame"));
    form_.add(InfoFrame, QStringLiteral("InfoFrame"), {kInfoLeft, kBoxTop, kInfoWidth, kBoxHeight});
    InfoCaption =
        core::addLabel(form_, InfoFrame, QStringLiteral("InfoCaption"), QStringLiteral("Information"),
                       {0, 30, kInfoWidth, kBoxHeight - 60}, 8.25, Qt::AlignCenter);
    ClipNoFrame = new QLabel(this);
    ClipNoFrame->setObjectName(QStringLiteral("ClipNoFrame"));
    form_.add(ClipNoFrame, QStringLiteral("ClipNoFrame"), {kClipNoLeft, kBoxTop, kClipNoWidth, kBoxHeight});
    ClipNoCaption = core::addLabel(form_, ClipNoFrame, QStringLiteral("ClipNoCaption"), QString(),
                                   {0, 30, kClipNoWidth, kBoxHeight - 60}, 8.25, Qt::AlignCenter);
    for (QLabel* box : {FontFrame, InfoFrame, ClipNoFrame}) setBack(box, 0xFEECDD);
    FontFrame->hide();
    InfoFrame->hide();

    for (QWidget* w : {static_cast<QWidget*>(Mover), static_cast<QWidget*>(MoverLabel),
                       static_cast<QWidget*>(FontFrame), static_cast<QWidget*>(FontLabel),
                       static_cast<QWidget*>(InfoFrame), static_cast<QWidget*>(InfoCaption),
                       static_cast<QWidget*>(ClipNoFrame), static_cast<QWidget*>(ClipNoCaption),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(SourceLabel)}) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    Label1->viewport()->installEventFilter(this);
}

void Viewer::layOutFor(const core::MonitorInfo& monitor, const ViewerFont& font) {
    const core::FormLook look = core::ApplyFormLook(*this, form_, env_, monitor);
    layoutScale_ = look.Scale;
    const core::LookSettings settings = env_.settings();
    setBack(Mover, core::ColorRef(settings.HeaderBackColor), core::ColorRef(settings.HeaderTextColor));
    setBack(MoverLabel, core::ColorRef(settings.HeaderBackColor), core::ColorRef(settings.HeaderTextColor));

    // Label1 fills the display frame below a gap of 60 (scaled).
    const double s = look.Scale;
    const core::TwipsBox frame = form_.lookPlace(QStringLiteral("DisplayFrame"));
    Label1->setGeometry(core::twipsToPixels({0, 60 * s, frame.Width, frame.Height - 60 * s}));

    QFont text(font.Name.isEmpty() ? QStringLiteral("Verdana") : font.Name);
    const double points = font.Points * monitor.Scale;
    if (points > 0) text.setPointSizeF(core::toolkitPointSize(points, *Label1));
    text.setBold(font.Bold);
    text.setItalic(font.Italic);
    text.setUnderline(font.Underline);
    Label1->setFont(text);
}

void Viewer::setClipText(const QString& text, bool rightToLeft) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setPlainText(shown);
    Label1->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QTextOption option = Label1->document()->defaultTextOption();
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    Label1->document()->setDefaultTextOption(option);
}

void Viewer::setSourceText(const QString& text, bool rightToLeft) {
    SourceLabel->setText(text);
    SourceLabel->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    SourceLabel->setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    SourceLabel->setCursorPosition(0);
}

void Viewer::showPicture(const QImage& picture) {
    picture_ = picture;
    Picture1->setPixmap(QPixmap::fromImage(picture));
    Picture1->show();
    Picture1->raise();
}

void Viewer::hidePicture() {
    Picture1->hide();
    Picture1->clear();
    picture_ = QImage();
}

bool Viewer::pictureShown() const {
    return !Picture1->isHidden();
}

void Viewer::setHeldBoxesVisible(bool visible) {
    FontFrame->setVisible(visible);
    InfoFrame->setVisible(visible);
}

void Viewer::selectText(QPlainTextEdit* box, int start, int length) {
    QTextCursor cursor(box->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

void Viewer::selectSource(int start, int length) {
    SourceLabel->setSelection(start, length);
}

core::TwipsBox Viewer::placeTwips() const {
    return core::pixelsToTwips(geometry());
}

void Viewer::moveToTwips(double left, double top) {
    move(core::twipsToPixel(left), core::twipsToPixel(top));
}

QSize Viewer::pictureBoxTwips() const {
    const core::TwipsBox box = form_.lookPlace(QStringLiteral("Picture1"));
    return QSize(int(std::lround(box.Width)), int(std::lround(box.Height)));
}

bool Viewer::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return event->isAccepted() && !isNavigationKey(static_cast<QKeyEvent*>(event)->key()) &&
                   !isCopyKey(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            keyReleaseEvent(static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if ((widget == Mover || widget == MoverLabel) && mouse->button() == Qt::LeftButton) {
                QWindow* handle = windowHandle();
                if (handle && handle->startSystemMove()) return true;
                dragFrom_ = mouse->globalPosition().toPoint();
                dragWindowFrom_ = pos();
                return true;
            }
            if (widget == FontFrame || widget == FontLabel) {
                emit fontClicked();
                return true;
            }
            if (widget == InfoFrame) emit infoTipWanted();
            return false;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (dragFrom_ && (widget == Mover || widget == MoverLabel)) {
                move(dragWindowFrom_ + (mouse->globalPosition().toPoint() - *dragFrom_));
                return true;
            }
            // Taken here, so that a caption's move does not reach its frame as a second request.
            if (widget == ClipNoFrame || widget == ClipNoCaption) {
                emit clipIdTipWanted();
                return true;
            }
            if (widget == InfoFrame || widget == InfoCaption) {
                emit infoTipWanted();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (dragFrom_) {
                dragFrom_.reset();
                emit moved();
                return true;
            }
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void Viewer::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        emit closeKeyPressed();
        event->accept();
        return;
    }
    if (isCopyKey(event)) {
        copyKeyDown_ = true;
        event->ignore();
        return;
    }
    // Everything else is swallowed, the navigation keys pass.
    if (isNavigationKey(key)) {
        event->ignore();
        return;
    }
    event->accept();
}

void Viewer::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_C) copyKeyDown_ = false;
    event->accept();
}

}  // namespace ovanta::main_window
