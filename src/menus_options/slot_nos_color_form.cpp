#include "menus_options/slot_nos_color_form.h"

#include <QKeyEvent>

#include "capture_paste/dialog_parts.h"
#include "core/look/look_types.h"
#include "core/session/start_up.h"

namespace ovanta::menus_options {

namespace {

constexpr double kSampleLeft = 300;
constexpr double kSampleStep = 660;
constexpr double kSampleTop = 600;
constexpr double kSampleWidth = 480;
constexpr double kSampleHeight = 285;

}  // namespace

SlotNosColorForm::SlotNosColorForm(OptionsContext context, core::CellCaptionsPort& cells,
                                   const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::SlotNosColorForm, 3120, 1260, parent),
      context_(context),
      cells_(cells),
      tabbing_(context.state.Settings.Record.SlotNumberColor) {
    core::FormLayout& f = form();
    setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < kSlotNumberSamples; ++i) {
        const std::size_t k = std::size_t(i);
        const double left = kSampleLeft + i * kSampleStep;
        QLabel* sample =
            core::addLabel(f, this, QStringLiteral("Label1(%1)").arg(i), QStringLiteral("123"),
                           {left, kSampleTop, kSampleWidth, kSampleHeight}, 8.25, Qt::AlignCenter);
        const SlotNumberSample look = slotNumberSample(i);
        // The samples keep their own boldness whatever the program font says.
        core::ControlDesign* design = f.find(sample->objectName());
        design->Bold = look.bold;
        design->Tag = QStringLiteral("B");
        QPalette palette = sample->palette();
        palette.setColor(QPalette::WindowText, core::colorFromRef(look.color));
        sample->setPalette(palette);
        capture_paste::onClick(sample, [this, i] { choose(i); });
        Label1[k] = sample;

        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        line->setStyleSheet(QStringLiteral("background: black;"));
        f.add(line, line->objectName(), {left, kSampleTop + kSampleHeight + 30, kSampleWidth, 15});
        Line1[k] = line;
    }
    ShowTabbing();
    chrome().load(opener);
    setFocus();
}

void SlotNosColorForm::ShowTabbing() {
    for (int i = 0; i < kSlotNumberSamples; ++i) Line1[std::size_t(i)]->setVisible(i == tabbing_.position());
}

void SlotNosColorForm::choose(int index) {
    const SlotNumberSample look = slotNumberSample(index);
    cells_.CreateSlotNumberLabels(core::SlotNumberCaptions(), look.color, look.bold);
    context_.state.Settings.Record.SlotNumberColor = quint8(index);
    context_.saveSettings();
    accept();
}

bool SlotNosColorForm::formKey(QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const bool shift = event.modifiers() & Qt::ShiftModifier;
        switch (event.key()) {
            case Qt::Key_Right:
            case Qt::Key_Tab:
                shift&& event.key() == Qt::Key_Tab ? tabbing_.previous() : tabbing_.next();
                ShowTabbing();
                return true;
            case Qt::Key_Left:
            case Qt::Key_Backtab:
                tabbing_.previous();
                ShowTabbing();
                return true;
            case Qt::Key_Escape:
                // Its key press must not reach the main window that gets the focus back.
                context_.state.SwallowKeyPress = true;
                break;
            default:
                break;
        }
    }
    return ChromedDialog::formKey(event);
}

core::TwipsPoint numberFontPlace(const core::TwipsBox& label, const core::TwipsBox& mainWindow,
                                 double dialogHeight) {
    const double bottom = mainWindow.Top + mainWindow.Height;
    return {label.Left, std::min(label.Top, bottom - dialogHeight)};
}

void ShowSlotNosColorForm(OptionsContext context, core::CellCaptionsPort& cells, const core::TwipsBox& label,
                          const core::TwipsBox& mainWindow) {
    core::LookEnvironment& look = context.look;
    core::ShowDialog<SlotNosColorForm>(
        look, look.monitor(context.state.Views.MainMonitorIndex),
        [&](const core::MonitorInfo& opener) {
            return std::make_unique<SlotNosColorForm>(context, cells, opener);
        },
        [](SlotNosColorForm&) { return 0; },
        [&](const core::TwipsBox& dialog) { return numberFontPlace(label, mainWindow, dialog.Height); });
}

}  // namespace ovanta::menus_options
