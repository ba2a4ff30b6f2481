#pragma once

#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/look/dialog_steps.h"
#include "menus_options/header_colors.h"
#include "menus_options/options_context.h"

namespace ovanta::menus_options {

// Colors ("Header Colors"): the back colour picked from a palette and the text colour, white or
// black, of the pair its caller chose; each choice is applied and saved at once, and "OK" or
// Esc only closes it.
class Colors : public core::ChromedDialog {
    Q_OBJECT
public:
    // `place`: its top-left on the screen.
    Colors(OptionsContext context, HeaderColors& colors, core::TwipsPoint place, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QLabel*, 2> Label1{};
    QPushButton* CancelBtn = nullptr;

    // A click on the palette at `at` (pixels inside Image1).
    void pick(QPoint at);

protected:
    bool formKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseText(bool white);
    void repaintOwnStrip();

    OptionsContext context_;
    HeaderColors& colors_;
    bool filling_ = false;
};

// Shows Colors modally with its top-left at `place` (screen twips: where the Options menu stood).
void ShowColors(OptionsContext context, HeaderColorsHost& host, core::HeaderColorTarget target,
                core::TwipsPoint place);

}  // namespace ovanta::menus_options
