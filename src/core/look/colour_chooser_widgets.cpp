#include "core/look/colour_chooser_widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>

namespace ovanta::core {

namespace {

constexpr int kVirtualKeyEscape = 0x1B;
constexpr int kCopyRetryMs = 20;  // with platform::kClipboardTries, about a second, letting events through

QString cssColor(ColorRef color) {
    return colorFromRef(color).name();
}

}  // namespace

ColorOptionButtons::ColorOptionButtons(QWidget* parent, FormLayout& form, LookEnvironment& env,
                                       ColorChoosers& choosers, QPointF origin, int columns, double size,
                                       double gap)
    : QObject(parent), env_(env), choosers_(choosers) {
    for (int i = 0; i < 15; ++i) {
        auto* button = new QPushButton(parent);
        button->setCheckable(true);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        const double left = origin.x() + (i % columns) * (size + gap);
        const double top = origin.y() + (i / columns) * (size + gap);
        form.add(button, QStringLiteral("ColorOption(%1)").arg(i), {left, top, size, size});
        connect(button, &QPushButton::clicked, this, [this, i] {
            select(i);
            emit colorChosen(i, colors_[std::size_t(i)]);
        });
        connect(button, &QPushButton::customContextMenuRequested, this, [this, i] { redefine(i); });
        buttons_[std::size_t(i)] = button;
    }
    LoadChoiceColors();
}

QPushButton* ColorOptionButtons::ColorOption(int index) const {
    return index >= 0 && index < 15 ? buttons_[std::size_t(index)] : nullptr;
}

void ColorOptionButtons::paint(int index) {
    const bool chosen = index == selected_;
    buttons_[std::size_t(index)]->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: %2; }")
            .arg(cssColor(colors_[std::size_t(index)]),
                 chosen ? QStringLiteral("3px solid #202020") : QStringLiteral("1px solid #808080")));
    buttons_[std::size_t(index)]->setChecked(chosen);
}

void ColorOptionButtons::select(int index) {
    selected_ = index;
    for (int i = 0; i < 15; ++i) paint(i);
}

void ColorOptionButtons::LoadChoiceColors() {
    colors_ = choosers_.LoadChoiceColors(colors_);
    for (int i = 0; i < 15; ++i) paint(i);
}

void ColorOptionButtons::redefine(int index) {
    if (index < 0 || index >= 15) return;
    QWidget* owner = buttons_[std::size_t(index)]->window();
    ColorRef start = colors_[std::size_t(index)];
    while (choosers_.PickAColor(start, owner)) {
        const ColorRef color = choosers_.ChosenColor();
        if (IsLightColor(color)) {
            colors_[std::size_t(index)] = color;
            select(index);
            choosers_.SaveChoiceColors(colors_);
            emit colorChosen(index, color);
            emit redefineEnded(index, true);
            return;
        }
        env_.messages().show(QString::fromLatin1(kTooDarkMessage), platform::MessageStyle::Ok);
        start = color;
    }
    emit redefineEnded(index, false);
}

ColorDialogWindow::ColorDialogWindow(LookEnvironment& env, ColorRef initial,
                                     const CustomColorSet& customColors, QWidget* parent)
    : FramedDialog(
          env, QStringLiteral("ColorDialog"), 0, 0,
          [] {
              ChromeParts parts;
              parts.Watcher = false;
              return parts;
          }(),
          parent) {
    for (int slot = 0; slot < 16; ++slot) {
        QColorDialog::setCustomColor(qtCustomColorIndex(slot), colorFromRef(customColors[std::size_t(slot)]));
    }
    dialog_ = new QColorDialog(colorFromRef(initial), this);
    dialog_->setWindowFlags(Qt::Widget);
    dialog_->setOptions(QColorDialog::DontUseNativeDialog);
    // Designed at the size Qt's dialog wants, below the title strip.
    const QSize hint = dialog_->sizeHint();
    const double strip = chrome().parts().MoverHeight;
    FormLayout& f = form();
    f.design().Width = pixelToTwips(hint.width() + 12);
    f.design().Height = strip + pixelToTwips(hint.height() + 12);
    if (ControlDesign* mover = f.find(QStringLiteral("Mover"))) mover->Place.Width = f.design().Width;
    f.add(dialog_, QStringLiteral("ColorDialog"),
          {90, strip + 90, pixelToTwips(hint.width()), pixelToTwips(hint.height())});
    chrome().setTitle(QStringLiteral("Color"));
    connect(dialog_, &QColorDialog::accepted, this, &QDialog::accept);
    connect(dialog_, &QColorDialog::rejected, this, &QDialog::reject);
    chrome().load(env.monitor(env.MainMonitorIndex));
}

CustomColorSet ColorDialogWindow::customColors() const {
    CustomColorSet colors{};
    for (int slot = 0; slot < 16; ++slot) {
        colors[std::size_t(slot)] = refFromColor(QColorDialog::customColor(qtCustomColorIndex(slot)));
    }
    return colors;
}

ColorRef ColorDialogWindow::selectedColor() const {
    return refFromColor(dialog_->selectedColor().isValid() ? dialog_->selectedColor()
                                                           : dialog_->currentColor());
}

bool FramedColorDialogRunner::run(ColorRef initial, CustomColorSet& customColors, ColorRef& chosen,
                                  QWidget* owner) {
    ColorDialogWindow window(env_, initial, customColors, owner);
    const bool confirmed = window.exec() == QDialog::Accepted;
    customColors = window.customColors();
    if (confirmed) chosen = window.selectedColor();
    return confirmed;
}

std::optional<QColor> screenPixel(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) return std::nullopt;
    const QPoint local = point - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return std::nullopt;
    return pixel.pixelColor(0, 0);
}

ColorPickerWindow::ColorPickerWindow(LookEnvironment& env, Services services, ColorPickerMemory& memory,
                                     int format, QWidget* parent)
    : FramedDialog(env, QStringLiteral("ColorPicker"), 5400, 3240, ChromeParts{}, parent),
      services_(std::move(services)),
      memory_(memory),
      format_(format >= 0 && format <= 3 ? format : 0) {
    if (!services_.readPixel) services_.readPixel = screenPixel;
    setUpdatesEnabled(false);
    FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Color Picker - Hit Esc to copy color"));

    Swatch = new QLabel(this);
    Swatch->setAutoFillBackground(true);
    Swatch->setFrameShape(QFrame::Box);
    f.add(Swatch, QStringLiteral("Swatch"), {180, 570, 1260, 810});
    CodeLabel = new QLabel(this);
    CodeLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    ControlDesign& text = f.add(CodeLabel, QStringLiteral("CodeLabel"), {1620, 780, 3600, 390}, 12);
    text.Bold = true;
    text.Tag = QStringLiteral("B");
    static const char* kFormats[] = {" Hex (&H)", " Hex (#)", " Decimal", " Red, Green, Blue"};
    for (int i = 0; i < 4; ++i) {
        const double top = 1620 + i * 360;
        TypeOpt[std::size_t(i)] = new QRadioButton(this);
        f.add(TypeOpt[std::size_t(i)], QStringLiteral("TypeOpt(%1)").arg(i), {180, top, 270, 270}, 8.25,
              ControlKind::CheckOrOption);
        TypeLabel[std::size_t(i)] = new QLabel(QString::fromLatin1(kFormats[i]), this);
        f.add(TypeLabel[std::size_t(i)], QStringLiteral("TypeLabel(%1)").arg(i), {480, top, 2040, 270}, 8.25);
        TypeOpt[std::size_t(i)]->installEventFilter(this);
        TypeLabel[std::size_t(i)]->installEventFilter(this);
        TypeOpt[std::size_t(i)]->setMouseTracking(true);
        TypeLabel[std::size_t(i)]->setMouseTracking(true);
        connect(TypeOpt[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            format_ = i;
            if (services_.saveFormat) services_.saveFormat(i);
            CodeLabel->setText(colorCodeText(color_, format_));
        });
    }
    HelpFrame_ = new QWidget(this);
    HelpFrame_->setObjectName(QStringLiteral("HelpFrame"));
    HelpFrame_->setStyleSheet(
        QStringLiteral("#HelpFrame { background: #fffff0; border: 1px solid #b0b0b0; }"));
    f.add(HelpFrame_, QStringLiteral("HelpFrame"), {2640, 1560, 2580, 1500});
    HelpLabel = new QLabel(HelpFrame_);
    HelpLabel->setWordWrap(true);
    HelpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.add(HelpLabel, QStringLiteral("HelpLabel"), {90, 90, 2400, 1320}, 8.25);
    for (QWidget* w : {static_cast<QWidget*>(this), HelpFrame_, static_cast<QWidget*>(HelpLabel),
                       static_cast<QWidget*>(CodeLabel), static_cast<QWidget*>(Swatch)}) {
        w->setMouseTracking(true);
        if (w != this) w->installEventFilter(this);
    }

    // Placement: where it was last, if the main window has not changed monitors and that place
    // is still on a monitor; otherwise centred on the main window's monitor.
    const bool remembered = memory_.TopLeft && memory_.MainMonitorIndex == env.MainMonitorIndex &&
                            env.monitorTable().RectOnMonitor(memory_.TopLeft->Y, memory_.TopLeft->X,
                                                             f.design().Height, f.design().Width);
    TypeOpt[std::size_t(format_)]->setChecked(true);
    if (remembered) {
        chrome().loadAt(*memory_.TopLeft);
    } else {
        chrome().load(env.monitor(env.MainMonitorIndex));
    }
    memory_.MainMonitorIndex = env.MainMonitorIndex;
    if (services_.globalKeys) {
        const auto onEscape = [this] { this->env().DialogResult() = dialog_result::kEscapePressed; };
        grab_ = services_.globalKeys->grab({kVirtualKeyEscape}, onEscape).value;
    }
    QHelp(QStringLiteral("use"));
    setUpdatesEnabled(true);

    PointerTimer = new QTimer(this);
    PointerTimer->setInterval(100);
    connect(PointerTimer, &QTimer::timeout, this, &ColorPickerWindow::followPointer);
    PointerTimer->start();
    followPointer();
}

ColorPickerWindow::~ColorPickerWindow() {
    if (grab_ != 0 && services_.globalKeys) services_.globalKeys->release(grab_);
}

void ColorPickerWindow::QHelp(const QString& topic) {
    if (topic == topic_) return;
    topic_ = topic;
    QString text = colorPickerHelpText(topic);
    HelpLabel->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ColorPickerWindow::followPointer() {
    const QPoint pointer = env().pointerPosition ? env().pointerPosition() : QPoint();
    if (const std::optional<QColor> pixel = services_.readPixel(pointer)) {
        color_ = refFromColor(*pixel);
        CodeLabel->setText(colorCodeText(color_, format_));
        QPalette palette = Swatch->palette();
        palette.setColor(QPalette::Window, *pixel);
        Swatch->setPalette(palette);
    }
    if (env().DialogResult() == dialog_result::kEscapePressed) copyAndClose();
}

void ColorPickerWindow::cancel() {
    env().DialogResult() = dialog_result::kEscapePressed;
    followPointer();
}

void ColorPickerWindow::copyAndClose() {
    env().DialogResult() = 0;
    const QList<platform::ClipboardBlock> text{
        {platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(CodeLabel->text())}};
    copied_ = platform::retryClipboard([&] { return services_.clipboard.setContents(text); },
                                       [] {
                                           QCoreApplication::processEvents();
                                           QThread::msleep(kCopyRetryMs);
                                       });
    accept();
}

bool ColorPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && !(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        QString topic = QStringLiteral("use");
        for (int i = 0; i < 4; ++i) {
            if (watched == TypeOpt[std::size_t(i)] || watched == TypeLabel[std::size_t(i)])
                topic = QString::number(i);
        }
        QHelp(topic);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i) {
            if (watched == TypeLabel[std::size_t(i)]) TypeOpt[std::size_t(i)]->setChecked(true);
        }
        // A click on the help area closes the picker without copying.
        if (watched == HelpFrame_ || watched == HelpLabel) {
            reject();
            return true;
        }
    }
    return FramedDialog::eventFilter(watched, event);
}

void ColorPickerWindow::done(int result) {
    memory_.TopLeft = pixelsToTwips(pos());
    if (PointerTimer) PointerTimer->stop();
    FramedDialog::done(result);
}

}  // namespace ovanta::core
