/*
 * Connects designed controls with real Qt widgets and puts a computed look onto them. Controls are
 * registered through FormLayout::add first; ApplyFormLook then computes a look from the design,
 * sets fonts, geometry and pictures, resizes the window and stores the look for later queries. The
 * design, widget and look lists are matched by index alone, so their order must stay in step. The
 * remaining functions build labels and captions and convert font sizes.
 */
#include "core/look/form_look_widgets.h"

#include <QLabel>
#include <QWidget>

#include "core/look/look_environment.h"

namespace ovanta::core {

FormLayout::FormLayout(QString formName, double width, double height, double fontSize, bool sizable) {
    design_.Name = std::move(formName);
    design_.Width = width;
    design_.Height = height;
    design_.FontSize = fontSize;
    design_.Sizable = sizable;
}

// The returned reference is valid only until the next add, which may move the list's storage.
ControlDesign& FormLayout::add(QWidget* control, ControlDesign design) {
    // A name the caller has already given the widget is kept.
    if (control && control->objectName().isEmpty()) control->setObjectName(design.Name);
    design_.Controls.push_back(std::move(design));
    // Added even for a null control, so that both lists keep the same length.
    widgets_.emplace_back(control);
    return design_.Controls.back();
}

QString mnemonicCaption(const QString& caption) {
    // Rich text would otherwise collapse runs of blanks into one.
    QString html = QStringLiteral("<span style=\"white-space:pre\">");
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" marks the next character unless that is another "&"; one at the very end is shown
        // as it is. "Save && E&xit" reads "Save & Exit" with the x underlined.
        const bool marked = caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'&';
        if (caption[i] == u'&' && !marked && i + 1 < caption.size()) ++i;  // "&&" is one "&"
        // For a marked letter the index moves past the "&" first. Escaping keeps characters such
        // as "<" from being read as markup.
        const QString c = QString(caption[marked ? ++i : i]).toHtmlEscaped();
        html += marked ? QStringLiteral("<u>") + c + QStringLiteral("</u>") : c;
    }
    return html + QStringLiteral("</span>");
}

QLabel* addLabel(FormLayout& form, QWidget* parent, const QString& name, const QString& text, TwipsBox place,
                 double fontSize, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    form.add(label, name, place, fontSize);
    return label;
}

ControlDesign& FormLayout::add(QWidget* control, const QString& name, TwipsBox place, double fontSize,
                               ControlKind kind) {
    ControlDesign design;
    design.Name = name;
    design.Place = place;
    design.FontSize = fontSize;
    design.Kind = kind;
    // Bold and Tag keep their defaults; callers that need them set them through the returned
    // reference.
    return add(control, std::move(design));
}

ControlDesign* FormLayout::find(const QString& name) {
    for (ControlDesign& control : design_.Controls) {
        if (control.Name == name) return &control;
    }
    return nullptr;
}

QWidget* FormLayout::widget(const QString& name) const {
    for (std::size_t i = 0; i < design_.Controls.size(); ++i) {
        // Null also when the widget has been destroyed since it was registered, not only for an
        // unknown name.
        if (design_.Controls[i].Name == name) return widgets_[i].data();
    }
    return nullptr;
}

TwipsBox FormLayout::lookPlace(const QString& name) const {
    // The look is empty until the first ApplyFormLook and lacks controls added since the last one,
    // hence the second bound; such names get an empty box.
    for (std::size_t i = 0; i < design_.Controls.size() && i < look_.Controls.size(); ++i) {
        if (design_.Controls[i].Name == name) return look_.Controls[i].Place;
    }
    return {};
}

double toolkitPointSize(double points, const QWidget& widget) {
    const int dpi = widget.logicalDpiY();
    // Qt multiplies points by the desktop's DPI, so the factor cancels it: 12 points at 120 DPI
    // are passed as 9.6, which gives the same 16 pixels as 12 points at 96 DPI.
    return dpi > 0 ? points * 96.0 / dpi : points;
}

namespace {

// An empty name, a size of 0 or an empty bold leaves that part of the widget's current font alone;
// italic is switched off in every case.
void setFont(QWidget& widget, const QString& name, double points, std::optional<bool> bold) {
    QFont font = widget.font();
    if (!name.isEmpty()) font.setFamily(name);
    const double size = toolkitPointSize(points, widget);
    if (size > 0) font.setPointSizeF(size);
    if (bold) font.setBold(*bold);
    font.setItalic(false);
    widget.setFont(font);
}

}  // namespace

FormLook ApplyFormLook(QWidget& window, FormLayout& layout, LookEnvironment& env,
                       const MonitorInfo& currentMonitor, bool hasCaption) {
    FormLookInput input;
    input.Monitor = currentMonitor;
    input.Settings = env.settings();
    input.ScreenScale = env.ScreenScale;
    input.Frame = env.Frame;
    input.HasCaption = hasCaption;
    FormLook look = ComputeFormLook(layout.design(), input);

    // Comes before the controls because child widgets inherit the window's font, and setFont
    // starts from the font a widget has at that moment.
    if (look.SetsFormFont) setFont(window, look.FormFontName, look.FormFontSize, look.FormFontBold);
    window.setProperty("Tag", look.Tag);

    for (std::size_t i = 0; i < look.Controls.size(); ++i) {
        QWidget* widget = layout.widgets_[i].data();
        const ControlDesign& design = layout.design().Controls[i];
        const ControlLook& control = look.Controls[i];
        // A widget destroyed since registration is skipped without shifting the indexes of the
        // others.
        if (!widget || design.Kind == ControlKind::NoPlace) continue;
        if (control.PressedPicture) {
            if (const std::optional<QString> picture = env.pressedPicture()) {
                widget->setStyleSheet(
                    QStringLiteral("QCheckBox::indicator:checked, QRadioButton::indicator:checked "
                                   "{ image: url(%1); }")
                        .arg(*picture));
            }
        }
        if (design.Kind == ControlKind::Line) {
            // End points may run right to left or upwards, which would give a negative size;
            // normalizing turns them into a proper rectangle.
            const QRectF line =
                QRectF(QPointF(control.X1, control.Y1), QPointF(control.X2, control.Y2)).normalized();
            // At least one pixel across, or a straight line would not show.
            widget->setGeometry(twipsToPixels({line.x(), line.y(), std::max(line.width(), pixelToTwips(1)),
                                               std::max(line.height(), pixelToTwips(1))}));
            continue;
        }
        widget->setGeometry(twipsToPixels(control.Place));
        // An empty Bold means the font rule left it alone, so the designed state is set again.
        if (control.FontSize > 0)
            setFont(*widget, control.FontName, control.FontSize, control.Bold.value_or(design.Bold));
    }
    window.resize(twipsToPixel(look.Width), twipsToPixel(look.Height));
    // Stored only after everything is applied, so look() and lookPlace() describe the finished
    // layout.
    layout.look_ = look;
    return look;
}

}  // namespace ovanta::core
