#include "menus_options/fonts_form.h"

#include <QKeyEvent>
#include <QTimer>

#include <cmath>

#include "capture_paste/dialog_parts.h"
#include "core/formats/twips.h"
#include "core/look/tip_timer.h"
#include "core/store/app_state.h"

namespace ovanta::menus_options {

namespace {

constexpr int kKeepDialogResult = 3;
constexpr double kMapWidth = 4080;
// The map boxes' own tip sources, apart from the main window's controls.
constexpr qint32 kMapTipSourceBase = 7300;
const char* const kSelectedBox = "#ffc080";  // &H80C0FF
const char* const kOtherBox = "#c0c0c0";     // &HC0C0C0
const char* const kFlashRed = "#ff3334";     // &H3433FF
const char* const kFlashBlue = "#ddecfe";    // &HFEECDD

void setBack(QWidget* widget, const char* colour) {
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
}

}  // namespace

FontsForm::FontsForm(OptionsContext context, DisplayScale& rules, FontsFormHost& host, int mainMonitor,
                     const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::FontsForm, 4560, 3300, parent),
      context_(context),
      rules_(rules),
      host_(host) {
    core::FormLayout& f = form();
    chrome().setTitle(context_.state.ProgramTitle);
    for (int i = 0; i < 9; ++i) {
        const std::size_t k = std::size_t(i);
        Fontshow[k] = capture_paste::addButton(f, this, QStringLiteral("Fontshow(%1)").arg(i), scaleStepCaption(i),
                                               {240 + (i % 3) * 1380.0, 480 + (i / 3) * 480.0, 1260, 375});
        connect(Fontshow[k], &QPushButton::clicked, this, [this, i] {
            rules_.chooseStep(i);
            ShowFonts();
        });
    }
    SystemFont = capture_paste::addCheck(f, this, QStringLiteral("SystemFont"), {}, {240, 1980, 255, 255});
    Label2 = core::addLabel(f, this, QStringLiteral("Label2"), QStringLiteral("System Scale"), {540, 1980, 1500, 255});
    connect(SystemFont, &QCheckBox::clicked, this, [this](bool on) {
        rules_.setSystemScale(on);
        ShowFonts();
    });
    capture_paste::onClick(Label2, [this] {
        rules_.setSystemScale(!SystemFont->isChecked());
        ShowFonts();
    });
    ApplyBtn = capture_paste::addButton(f, this, QStringLiteral("ApplyBtn"), QStringLiteral("Apply"),
                                        {2100, 1920, 1140, 375});
    CancelBtn = capture_paste::addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                                         {3360, 1920, 1140, 375});
    connect(ApplyBtn, &QPushButton::clicked, this, [this] {
        answer_ = Answer::Applied;
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        rules_.cancel();
        answer_ = Answer::Cancelled;
        reject();
    });
    Label1 = core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Setting Monitor 1"),
                            {240, 2460, 4080, 255}, 8.25, Qt::AlignCenter);

    const core::MonitorTable& table = context_.state.Monitors;
    if (const std::optional<DesktopMap> map = desktopMap(table, kMapWidth)) {
        Outer = new QWidget(this);
        Outer->setObjectName(QStringLiteral("Outer"));
        f.add(Outer, QStringLiteral("Outer"), {240, 2820, kMapWidth, map->height});
        for (int i = 0; i < int(map->boxes.size()); ++i) {
            QLabel* box = core::addLabel(f, Outer, QStringLiteral("Inner(%1)").arg(i), QString::number(i + 1),
                                         map->boxes[std::size_t(i)], 8.25, Qt::AlignCenter);
            box->setFrameShape(QFrame::Box);
            setBack(box, kOtherBox);
            box->setMouseTracking(true);
            box->installEventFilter(this);
            capture_paste::onClick(box, [this, i] { selectMonitor(i); });
            Inner.push_back(box);
        }
        f.design().Height = 2820 + map->height + 180;
    } else {
        Label1->hide();
        f.design().Height = 2400;
    }
    rules_.select(mainMonitor);
    ShowFonts();
    selectMonitor(mainMonitor);
    chrome().load(opener);
}

void FontsForm::ShowFonts() {
    const ScaleButtons shown = rules_.buttons();
    for (int i = 0; i < 9; ++i) {
        QPushButton* button = Fontshow[std::size_t(i)];
        button->setEnabled(shown.enabled[std::size_t(i)]);
        button->setStyleSheet(i == shown.marked ? QStringLiteral("border: 2px solid #0000c0;") : QString());
    }
    SystemFont->setChecked(shown.systemScale);
}

void FontsForm::selectMonitor(int monitor) {
    if (monitor < 0 || monitor >= context_.state.Monitors.size()) return;
    host_.StopTips();
    for (int i = 0; i < int(Inner.size()); ++i)
        setBack(Inner[std::size_t(i)], i == monitor ? kSelectedBox : kOtherBox);
    rules_.select(monitor);
    Label1->setText(QStringLiteral("Setting Monitor %1").arg(monitor + 1));
    ShowFonts();
}

void FontsForm::mapBoxHovered(int monitor) {
    const QLabel* box = Inner.at(std::size_t(monitor));
    core::TipAsk ask;
    ask.TabIndex = kMapTipSourceBase + monitor;
    ask.Top = qint32(std::lround(core::pixelToTwips(box->y())));
    ask.Text = monitor == rules_.selected() ? QStringLiteral(" Setting the scale for this monitor ")
                                            : QStringLiteral(" Click to set the scale for this monitor ");
    ask.Rect = core::pixelsToTwips(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
    ask.AltColor = 0;
    host_.RequestTip(ask);
}

bool FontsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        for (int i = 0; i < int(Inner.size()); ++i)
            if (watched == Inner[std::size_t(i)]) mapBoxHovered(i);
    return ChromedDialog::eventFilter(watched, event);
}

void FontsForm::cancel() {
    // Esc keeps the choices made, as the close box does.
    context_.state.SwallowKeyPress = true;
    reject();
}

bool FontsForm::formKey(QKeyEvent& event) {
    const int key = event.key();
    if (event.type() == QEvent::KeyPress && key >= Qt::Key_1 && key <= Qt::Key_9) {
        selectMonitor(key - Qt::Key_1);
        return true;
    }
    if (event.type() == QEvent::KeyRelease && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        focusWidget() == SystemFont) {
        rules_.setSystemScale(!SystemFont->isChecked());
        ShowFonts();
        return true;
    }
    return ChromedDialog::formKey(event);
}

void FontsForm::changeEvent(QEvent* event) {
    ChromedDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (context_.state.DialogResult == kKeepDialogResult) {
        context_.state.DialogResult = 0;
        return;
    }
    const int step = ++flashStep_;
    const char* colours[] = {kFlashRed, kFlashBlue, kFlashRed, kFlashBlue};
    int at = 500;
    for (const char* colour : colours) {
        QTimer::singleShot(at, this, [this, step, colour] {
            if (step == flashStep_) setBack(Label1, colour);
        });
        at += 200;
    }
}

}  // namespace ovanta::menus_options
