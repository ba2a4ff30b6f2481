/*
 * Builds the tip window in one pass: the constructor applies the form look for the target's
 * monitor, measures the caption, lets LayoutTip work out the box and sets the widgets to it. The
 * request is read here and partly cleared again by the destructor. Two helpers for the taskbar
 * title and button stand beside the class.
 */
#include "core/look/tips_window.h"

#include "core/formats/text_helpers.h"

namespace ovanta::core {

TipsWindow::TipsWindow(LookEnvironment& env, TipRequest& request, TipContext context, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      request_(request),
      form_(QStringLiteral("Tips"), 1500, 255, 8.25) {
    setObjectName(QStringLiteral("Tips"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    Tip = new QLabel(this);
    Tip->setTextFormat(Qt::PlainText);
    Tip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Tip->setAutoFillBackground(true);
    form_.add(Tip, QStringLiteral("Tip"), {0, 0, 1500, 255}, 8.25);

    const int monitorIndex =
        env.monitorIndexOfPoint(QPointF(request.TipTargetRect.Left, request.TipTargetRect.Top));
    const MonitorInfo monitor = env.monitor(monitorIndex);
    // Must come before the measuring below: the label's place and the window's font are read as
    // this look leaves them.
    const FormLook look = ApplyFormLook(*this, form_, env, monitor);

    TipLayoutInput input;
    input.Request = request;
    input.Monitor = monitor;
    input.WindowFontSize = look.FormFontSize;
    const TwipsBox label = form_.lookPlace(QStringLiteral("Tip"));
    input.LabelTop = label.Top;
    input.LabelHeight = label.Height;
    // The same blanks as LayoutTip puts into its Caption, so that the width measured belongs to
    // the text shown.
    const QString caption = QStringLiteral(" ") + request.TipText + QStringLiteral(" ");
    input.CaptionWidth = pixelToTwips(env.measure().textSize(caption, font()).width());
    input.PointerY = pixelToTwips(env.pointerPosition ? env.pointerPosition().y() : 0);
    input.MainWindowTop = context.MainWindowTop;
    input.CellHeight = context.CellHeight;
    layout_ = LayoutTip(input);

    QPalette palette = Tip->palette();
    palette.setColor(QPalette::Window, colorFromRef(layout_.BackColor));
    palette.setColor(QPalette::WindowText, Qt::black);
    Tip->setPalette(palette);
    Tip->setText(forDisplay(layout_.Caption));
    Tip->setFont(font());
    Tip->setGeometry(0, twipsToPixel(label.Top), twipsToPixel(layout_.LabelWidth),
                     twipsToPixel(layout_.LabelHeight));
    setGeometry(twipsToPixels(layout_.Window));
}

TipsWindow::~TipsWindow() {
    // The request is written to here, so it must outlive the window.
    request_.TipAltColor = 0;
    request_.TipSourceTop = 0;
    request_.TipSourceTabIndex = -1;
}

QString mainTaskbarTitle(const QString& programTitle) {
    return QStringLiteral(" ") + programTitle + QStringLiteral(" Standard");
}

void setTaskbarPresence(QWidget& window, bool shown) {
    // Read first, because setWindowFlags hides a visible window; it is shown again below only if
    // it was up.
    const bool visible = window.isVisible();
    // A tool window has no taskbar button; the type bits overlap, so they are set whole.
    const Qt::WindowFlags others = window.windowFlags() & ~Qt::WindowType_Mask;
    window.setWindowFlags(others | (shown ? Qt::Window : Qt::Tool));
    if (visible) window.show();
}

}  // namespace ovanta::core
