/*
 * Runs the modal fill-pattern dialog. ShowPaternForm copies the caller's values into a
 * PatternFormState on its own stack, and the form reads and writes that state by reference, so a
 * form built anew by the factory starts from the choices left in it. Radio buttons and painted
 * samples both end in state_.selected, while the two colour buttons end in state_.colour. Only OK
 * fills result_; without it the caller gets no choice, whatever the state holds by then.
 */
#include "graphics_editor/pattern_form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/look/colour_choosers.h"
#include "core/look/form_look_widgets.h"
#include "core/store/app_state.h"
#include "graphics_editor/colour_operations.h"
#include "graphics_editor/fills.h"
#include "graphics_editor/menu_commands.h"

namespace ovanta::graphics_editor {

namespace {

constexpr double kWidth = 5160;
constexpr double kHeight = 4080;
constexpr double kRowStep = 540;
constexpr double kColumnStep = 2400;

QString colourStyle(qint32 colour) {
    return QStringLiteral("background-color: %1; border: 1px solid black;")
        .arg(QColor(rgbFromWindowsColour(colour)).name());
}

}  // namespace

PatternSample::PatternSample(int pattern, QWidget* parent) : QWidget(parent), pattern_(pattern) {
    setCursor(Qt::PointingHandCursor);
}

// Drawn on an image of its own because the flood fill works on pixels. The size is raised to at
// least 2 x 2 so that the start point (1, 1) lies inside the image even while the widget has no
// size yet.
QImage PatternSample::picture(int pattern, QSize size) {
    QImage image(size.expandedTo({2, 2}), QImage::Format_RGB32);
    image.fill(Qt::white);
    surfaceFill(image, {1, 1}, {qRgb(0, 0, 0), pattern});
    return image;
}

void PatternSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture(pattern_, size()));
    painter.setPen(Qt::black);
    // A one-pixel outline falls one pixel past the right and bottom of its rectangle, so the
    // rectangle is cut by one: at 100 pixels wide the right edge is drawn at x = 99 and stays
    // visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PatternSample::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The sample holds no link to the form and looks it up through its window; in any other window
    // a click does nothing.
    if (auto* form = qobject_cast<PaternForm*>(window())) form->choose(pattern_);
}

PaternForm::PaternForm(core::LookEnvironment& env, core::AppState& app, core::ColorChoosers& colours,
                       PatternFormState& state, const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::PaternForm, kWidth, kHeight, parent),
      app_(app),
      colours_(colours),
      state_(state) {
    core::FormLayout& f = form();
    // The options fill two columns of four, downwards first: pattern 5 is in column 1, row 1, so
    // its left is 240 + 2400 = 2640 and its top 540 + 540 = 1080.
    for (int i = 0; i < kPatternCount; ++i) {
        const double left = 240 + (i / 4) * kColumnStep;
        const double top = 540 + (i % 4) * kRowStep;
        PatOption[std::size_t(i)] = new QRadioButton(this);
        QRadioButton* option = PatOption[std::size_t(i)];
        // The option is 300 high beside a sample 420 high; the offset of 60 centres it.
        f.add(option, QStringLiteral("PatOption(%1)").arg(i), {left, top + 60, 300, 300});
        // clicked comes from the user's clicks and not from setChecked, so choose() does not run
        // this again. The focus goes back to the form and does not stay on the option.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            state_.selected = i;
            setFocus();
        });
        Pats[std::size_t(i)] = new PatternSample(i, this);
        f.add(Pats[std::size_t(i)], QStringLiteral("Pats(%1)").arg(i), {left + 420, top, 1740, 420});
    }
    core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Line color"), {240, 2790, 1080, 255});
    ColorShow = new QLabel(this);
    f.add(ColorShow, QStringLiteral("ColorShow"), {1320, 2730, 660, 375});
    SelectBtn = new QPushButton(QStringLiteral("Select Color"), this);
    f.add(SelectBtn, QStringLiteral("SelectBtn"), {2160, 2730, 1335, 375});
    connect(SelectBtn, &QPushButton::clicked, this, [this] {
        // A chooser that answers false leaves both the colour and the swatch as they were.
        if (!colours_.PickAColor(state_.colour, this)) return;
        state_.colour = qint32(colours_.ChosenColor());
        showColour();
    });
    ClipboardBtn = new QPushButton(QStringLiteral("Clipboard Clr."), this);
    f.add(ClipboardBtn, QStringLiteral("ClipboardBtn"), {3600, 2730, 1335, 375});
    // Enabled only when a colour was copied, so the handler below never takes a CopiedColor that
    // nobody set.
    ClipboardBtn->setEnabled(state_.ColorCopied);
    connect(ClipboardBtn, &QPushButton::clicked, this, [this] {
        state_.colour = state_.CopiedColor;
        showColour();
    });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {1200, 3420, 1215, 375});
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Set before accept(), so the answer is there for whoever reads it once the dialog ends.
        result_ = state_.selected;
        accept();
    });
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {2745, 3420, 1215, 375});
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    // Push buttons in a QDialog are auto-default, which would let Enter press one of them.
    for (QPushButton* button : {SelectBtn, ClipboardBtn, OKBtn, CancelBtn}) button->setAutoDefault(false);
    chrome().setTitle(QStringLiteral("Patterns"));
    chrome().load(opener);
    // The caller's pattern may be out of range, and choose() ignores such values. Clamped, -1
    // becomes 0 and 12 becomes 7, so an option is checked and OK answers with a real pattern.
    choose(std::clamp(state_.selected, 0, kPatternCount - 1));
    showColour();
}

// Checking one option unchecks the others, since radio buttons with the same parent exclude each
// other.
void PaternForm::choose(int pattern) {
    if (pattern < 0 || pattern >= kPatternCount) return;
    state_.selected = pattern;
    PatOption[std::size_t(pattern)]->setChecked(true);
}

void PaternForm::showColour() {
    ColorShow->setStyleSheet(colourStyle(state_.colour));
}

// Only the press of Esc sets the flag; the event still goes on to ChromedDialog, whose answer is
// returned.
bool PaternForm::formKey(QKeyEvent& event) {
    // Its key must not reach the editor that gets the focus back.
    if (event.key() == Qt::Key_Escape && event.type() == QEvent::KeyPress) app_.SwallowKeyPress = true;
    return ChromedDialog::formKey(event);
}

// On a monitor at (0, 0) of 28800 x 16200 twips, a dialog 5160 wide opens at left 11820 and top
// 2700.
core::TwipsPoint patternFormPlace(const core::MonitorInfo& monitor, const core::TwipsBox& dialog) {
    return {monitor.Left + (monitor.Width - dialog.Width) / 2, monitor.Top + monitor.Height / 6.0};
}

std::optional<PatternChoice> ShowPaternForm(core::LookEnvironment& env, core::AppState& app,
                                            core::ColorChoosers& colours, const core::MonitorInfo& monitor,
                                            QWidget* owner, int patternMode, qint32 patternColour,
                                            bool colourCopied, qint32 copiedColour) {
    // Has to outlive every form made below, as each keeps a reference to it.
    PatternFormState state{patternMode, patternColour, colourCopied, copiedColour};
    const std::optional<int> pattern = core::ShowDialog<PaternForm>(
        env, monitor,
        [&](const core::MonitorInfo& on) {
            return std::make_unique<PaternForm>(env, app, colours, state, on, owner);
        },
        [](PaternForm& form) { return form.DialogResult(); },
        [&](const core::TwipsBox& dialog) { return patternFormPlace(monitor, dialog); });
    if (!pattern) return std::nullopt;
    // The colour is read from the state only after OK, so one picked before Cancel is dropped.
    return PatternChoice{*pattern, state.colour};
}

}  // namespace ovanta::graphics_editor
