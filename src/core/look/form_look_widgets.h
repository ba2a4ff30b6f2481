#pragma once

#include <QPointer>
#include <QString>
#include <Qt>

#include <vector>

#include "core/look/form_look.h"

class QLabel;
class QWidget;

namespace ovanta::core {

class LookEnvironment;

// A window's design: its size and each control's designed place and font at scale 1, kept
// so that every layout starts again from the design and scaling never accumulates.
class FormLayout {
public:
    FormLayout(QString formName, double width, double height, double fontSize = 8.25, bool sizable = false);

    // Registers a control; places are relative to the control's parent widget.
    ControlDesign& add(QWidget* control, ControlDesign design);
    ControlDesign& add(QWidget* control, const QString& name, TwipsBox place, double fontSize = 0,
                       ControlKind kind = ControlKind::Standard);

    FormDesign& design() { return design_; }
    const FormDesign& design() const { return design_; }
    ControlDesign* find(const QString& name);
    QWidget* widget(const QString& name) const;

    // The look last applied, and one control's place in it.
    const FormLook& look() const { return look_; }
    TwipsBox lookPlace(const QString& name) const;

private:
    friend FormLook ApplyFormLook(QWidget& window, FormLayout& layout, LookEnvironment& env,
                                  const MonitorInfo& currentMonitor, bool hasCaption);
    FormDesign design_;
    std::vector<QPointer<QWidget>> widgets_;
    FormLook look_;
};

// A plain-text label registered at its designed place (twips, relative to `parent`).
// A caption as a rich-text label shows it: the letter after a single "&" underlined, "&&" one
// "&", the blanks kept.
QString mnemonicCaption(const QString& caption);

QLabel* addLabel(FormLayout& form, QWidget* parent, const QString& name, const QString& text, TwipsBox place,
                 double fontSize = 8.25, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Lays the window and its registered controls out for the monitor (scale, fonts, pressed
// pictures, whole pixels, the window's size); the window's place is left to the caller, and
// so is finding its monitor (the main window and the preview window pass what
// MonitorTable::FindFormMonitor gives for them). The scale is kept in the window's "Tag"
// property as text.
FormLook ApplyFormLook(QWidget& window, FormLayout& layout, LookEnvironment& env,
                       const MonitorInfo& currentMonitor, bool hasCaption = false);

// A font size in points as Qt must be told it so that the text gets the size it has at
// 96 DPI times the program's scale, whatever DPI the desktop reports.
double toolkitPointSize(double points, const QWidget& widget);

}  // namespace ovanta::core
