#include "core/look/message_box_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "core/formats/text_helpers.h"

namespace ovanta::core {

namespace {

constexpr double kWidth = 5325;
constexpr double kHeight = 1650;
constexpr double kFontSize = 9;

}  // namespace

QPixmap warningPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size / 64.0;
    QPainterPath triangle;
    triangle.moveTo(32 * s, 6 * s);
    triangle.lineTo(60 * s, 56 * s);
    triangle.lineTo(4 * s, 56 * s);
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::black, 2.5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPath(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(29 * s, 20 * s, 6 * s, 22 * s), 2 * s, 2 * s);
    painter.drawEllipse(QRectF(28.5 * s, 45 * s, 7 * s, 7 * s));
    return picture;
}

MessageBoxWindow::MessageBoxWindow(LookEnvironment& env, const QString& text, qint32 style,
                                   const MonitorInfo& monitor, QWidget* parent)
    : FramedDialog(env, QStringLiteral("MBox"), kWidth, kHeight, ChromeParts::titleStripOnly(false, false),
                   parent) {
    FormLayout& f = form();
    f.design().FontSize = kFontSize;
    if (ControlDesign* label = f.find(QStringLiteral("MoverLabel"))) label->Place = {90, 60, 5130, 255};

    image_ = new QLabel(this);
    image_->setPixmap(warningPicture());
    image_->setScaledContents(true);
    f.add(image_, QStringLiteral("WarningImage"), {30, 420, 795, 735});
    msg_ = new QLabel(this);
    msg_->setTextFormat(Qt::PlainText);
    msg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.add(msg_, QStringLiteral("Msg"), {870, 480, 4410, 245}, kFontSize);
    yes_ = new QPushButton(QStringLiteral("Yes"), this);
    f.add(yes_, QStringLiteral("Sbtn(6)"), {60, 1230, 1410, 360}, kFontSize);
    no_ = new QPushButton(QStringLiteral("No"), this);
    f.add(no_, QStringLiteral("Sbtn(7)"), {1650, 1230, 1410, 360}, kFontSize);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    f.add(ok_, QStringLiteral("Sbtn(0)"), {3600, 1230, 1410, 360}, kFontSize);
    for (QPushButton* button : {yes_, no_, ok_}) {
        button->setAutoDefault(true);
        button->hide();
    }
    setTabOrder(yes_, no_);
    setTabOrder(no_, ok_);
    connect(yes_, &QPushButton::clicked, this, [this] { answerWith(dialog_result::kAnswerYes); });
    connect(no_, &QPushButton::clicked, this, [this] { answerWith(dialog_result::kAnswerNo); });
    connect(ok_, &QPushButton::clicked, this, [this] { answerWith(dialog_result::kAnswerOk); });

    chrome().applyColors();
    const FormLook look = ApplyFormLook(*this, f, env, monitor);
    chrome().placeStripParts();
    chrome().setTitle(env.ProgramTitle);
    env.sound().playExclamation();

    // Fitted to the text, in the window's own font at its scale.
    const QSize measured = env.measure().textSize(text, font());
    const QSizeF textTwips(measured.width() * kTwipsPerPixel, measured.height() * kTwipsPerPixel);
    MessageBoxPlaces places;
    places.Width = look.Width;
    places.Height = look.Height;
    places.Image = f.lookPlace(QStringLiteral("WarningImage"));
    places.Msg = f.lookPlace(QStringLiteral("Msg"));
    places.Yes = f.lookPlace(QStringLiteral("Sbtn(6)"));
    places.No = f.lookPlace(QStringLiteral("Sbtn(7)"));
    places.Ok = f.lookPlace(QStringLiteral("Sbtn(0)"));
    fit_ = FitMessageBox(places, textTwips, look.Scale, env.Frame.BorderThickness, style, monitor);

    const MessageBoxPlaces& p = fit_.Places;
    image_->setGeometry(twipsToPixels(p.Image));
    msg_->setGeometry(twipsToPixels(p.Msg));
    yes_->setGeometry(twipsToPixels(p.Yes));
    no_->setGeometry(twipsToPixels(p.No));
    ok_->setGeometry(twipsToPixels(p.Ok));
    msg_->setText(forDisplay(text));
    resize(twipsToPixel(p.Width), twipsToPixel(p.Height));
    chrome().placeStripParts();
    yes_->setVisible(fit_.Question);
    no_->setVisible(fit_.Question);
    ok_->setVisible(!fit_.Question);
    QPushButton* const chosen = !fit_.Question ? ok_ : style == kStyleExclamationYesNoDefaultNo ? no_ : yes_;
    chosen->setDefault(true);
    chosen->setFocus();
    move(twipsToPixel(fit_.Window.Left), twipsToPixel(fit_.Window.Top));
}

QPushButton* MessageBoxWindow::Sbtn(int index) const {
    switch (index) {
        case dialog_result::kAnswerOk:
            return ok_;
        case dialog_result::kAnswerYes:
            return yes_;
        case dialog_result::kAnswerNo:
            return no_;
        default:
            return nullptr;
    }
}

void MessageBoxWindow::answerWith(int index) {
    answer_ = index;
    env().DialogResult() = index;
    accept();
}

MessageBoxService::MessageBoxService(LookEnvironment& env, platform::MessageBox& standardBox)
    : env_(env), standardBox_(standardBox) {}

MessageBoxService::Shown MessageBoxService::show(const QString& text, qint32 style) {
    MonitorInfo monitor = env_.MessageBoxMonitor;
    // Until one of the program's windows has been in front, the box opens on the primary monitor.
    if (monitor.Handle == 0) monitor = env_.monitorTable().primary();
    if (monitor.Handle == 0) {
        // No monitor has been read yet: the program's look has nothing to be laid out on.
        const bool question = style == kStyleExclamationYesNo || style == kStyleExclamationYesNoDefaultNo;
        const auto answer =
            standardBox_.show(text, question ? platform::MessageStyle(style) : platform::MessageStyle::Ok);
        return {qint32(answer), answer};
    }
    MessageBoxWindow box(env_, text, style, monitor);
    if (beforeShow) beforeShow(box);
    box.exec();
    env_.DialogResult() = 0;
    const std::optional<qint32> pressed = box.answer();
    if (!pressed) return {dialog_result::kAnswerOk, platform::MessageAnswer::None};
    switch (*pressed) {
        case dialog_result::kAnswerYes:
            return {dialog_result::kAnswerYes, platform::MessageAnswer::Yes};
        case dialog_result::kAnswerNo:
            return {dialog_result::kAnswerNo, platform::MessageAnswer::No};
        default:
            return {dialog_result::kAnswerOk, platform::MessageAnswer::Ok};
    }
}

qint32 MessageBoxService::ShowMessageBox(const QString& text, qint32 style) {
    return show(text, style).Code;
}

platform::MessageAnswer ProgramMessageBox::show(const QString& text, platform::MessageStyle style) {
    return service_.show(text, qint32(style)).Answer;
}

}  // namespace ovanta::core
