#include "main_window/finder_form.h"

#include <QKeyEvent>

#include "core/look/form_look_widgets.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"

namespace ovanta::main_window {

namespace {

constexpr double kWidth = 4500;
constexpr double kHeight = 1950;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QPointF finderPlace(const core::TwipsBox& dialog, QPointF openerTopLeft, const core::MonitorInfo& monitor) {
    const QPointF place(openerTopLeft.x() + 180, openerTopLeft.y() + 180);
    if (place.x() < monitor.Left || place.y() < monitor.Top) {
        const core::TwipsBox centred = core::centredOnMonitor(dialog.Width, dialog.Height, monitor);
        return {centred.Left, centred.Top};
    }
    return place;
}

FinderForm::FinderForm(core::LookEnvironment& env, const QString& findText, const core::MonitorInfo& opener,
                       QWidget* parent)
    : ChromedDialog(env, core::DialogForm::FinderForm, kWidth, kHeight, parent), env_(env) {
    core::FormLayout& f = form();
    Label1 = core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Find what:"),
                            {240, 480, 3000, 255});
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    f.add(Text1, QStringLiteral("Text1"), {240, 750, kWidth - 480, 330}, 8.25,
          core::ControlKind::UnicodeText);
    Findbtn = new QPushButton(QStringLiteral("Find  -  F3"), this);
    f.add(Findbtn, QStringLiteral("Findbtn"), {240, 1320, 1920, 375});
    CancelBtn = new QPushButton(QStringLiteral("Cancel - Esc"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {kWidth - 240 - 1920, 1320, 1920, 375});
    for (QPushButton* button : {Findbtn, CancelBtn}) button->setAutoDefault(false);
    connect(Findbtn, &QPushButton::clicked, this, [this] { confirm(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });
    setTabOrder(Text1, Findbtn);
    setTabOrder(Findbtn, CancelBtn);

    chrome().load(opener);
    Text1->setText(findText);
    Text1->selectAll();
    Text1->setFocus();
}

void FinderForm::confirm() {
    if (Text1->text().isEmpty()) {
        env_.sound().playExclamation();
        Text1->setFocus();
        return;
    }
    found_ = Text1->text();
    accept();
}

void FinderForm::cancel() {
    found_.reset();
    reject();
}

bool FinderForm::formKey(QKeyEvent& event) {
    const int key = event.key();
    if (isEnter(key) || key == Qt::Key_F3) {
        if (event.type() == QEvent::KeyPress && !event.isAutoRepeat()) confirm();
        return true;
    }
    if (key == Qt::Key_Escape && event.type() == QEvent::KeyPress) escaped_ = true;
    return ChromedDialog::formKey(event);
}

std::optional<QString> MainFinder::ShowFinderForm() {
    const QRect window = mainWindow_.Geometry();
    const core::TwipsBox opener{double(window.x()), double(window.y()), double(window.width()),
                                double(window.height())};
    const core::MonitorInfo monitor = core::dialogOpenerMonitor(env_, opener);
    bool escaped = false;
    const std::optional<QString> text = core::ShowDialog<FinderForm>(
        env_, monitor,
        [&](const core::MonitorInfo& on) { return std::make_unique<FinderForm>(env_, state_.FindText, on); },
        [&](FinderForm& dialog) {
            escaped = dialog.escaped();
            return dialog.found();
        },
        [&](const core::TwipsBox& dialog) {
            return finderPlace(dialog, QPointF(opener.Left, opener.Top), monitor);
        });
    if (escaped) state_.SwallowKeyPress = true;
    if (text) state_.FindText = *text;
    return text;
}

}  // namespace ovanta::main_window
