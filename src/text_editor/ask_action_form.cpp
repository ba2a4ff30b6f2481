#include "text_editor/ask_action_form.h"

#include <QMouseEvent>

#include "core/look/form_look_widgets.h"
#include "core/look/look_types.h"

namespace ovanta::text_editor {

namespace {
// Wide enough for the longest description, "Just open the web page. - Never paste."
constexpr double kFormWidth = 5760;
constexpr double kOkWidth = 1200;
}  // namespace

AskActionForm::AskActionForm(core::LookEnvironment& env, OfferKind kind, const QRect& editor, bool onTop,
                             QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("AskActionForm"), kFormWidth, 2880,
                         core::ChromeParts::titleStripOnly(true, true), parent) {
    chrome().setTitle(env.ProgramTitle);
    setWindowIcon(env.ProgramIcon);
    core::FormLayout& f = form();
    Label1x =
        core::addLabel(f, this, QStringLiteral("Label1x"), QStringLiteral("How would you like to use this ?"),
                       {240, 510, kFormWidth - 480, 300}, 9.75);
    const QString names[2] = {QStringLiteral("Regular Clip"), QStringLiteral("Shortcut only")};
    const QString descriptions[2] = {regularClipDescription(kind), shortcutOnlyDescription(kind)};
    for (int i = 0; i < 2; ++i) {
        const double top = 930 + i * 600;
        auto* option = new QRadioButton(this);
        f.add(option, QStringLiteral("Option1(%1)").arg(i), {240, top + 30, 300, 300});
        option->setFocusPolicy(Qt::NoFocus);
        option->installEventFilter(this);
        Option1[std::size_t(i)] = option;
        Label1[std::size_t(i)] = core::addLabel(f, this, QStringLiteral("Label1(%1)").arg(i), names[i],
                                                 {600, top, 1500, 330});
        Label2[std::size_t(i)] = core::addLabel(f, this, QStringLiteral("Label2(%1)").arg(i), descriptions[i],
                                                {2160, top, kFormWidth - 2340, 330});
        for (QLabel* label : {Label1[std::size_t(i)], Label2[std::size_t(i)]}) label->installEventFilter(this);
    }
    QFont bold = Label1[0]->font();
    bold.setBold(true);
    for (QLabel* label : Label1) label->setFont(bold);
    Option1[0]->setChecked(true);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKButton, QStringLiteral("OKButton"), {(kFormWidth - kOkWidth) / 2, 2220, kOkWidth, 420});
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    chrome().load(env.monitor(env.MonitorIndexOfForm(core::pixelsToTwips(editor))));
    // Centred over the editor.
    move(editor.left() + (editor.width() - width()) / 2, editor.top() + (editor.height() - height()) / 2);
    env.sound().playExclamation();
    OKButton->setFocus();
}

void AskActionForm::choose(int option) {
    Option1[std::size_t(option)]->setChecked(true);
    accept();
}

bool AskActionForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            const auto n = std::size_t(i);
            if (watched == Option1[n] || watched == Label1[n] || watched == Label2[n]) {
                choose(i);
                return true;
            }
        }
    }
    return core::FramedDialog::eventFilter(watched, event);
}

bool AskActionForm::focusNextPrevChild(bool) {
    Option1[Option1[0]->isChecked() ? 1 : 0]->setChecked(true);
    OKButton->setFocus();
    return true;
}

}  // namespace ovanta::text_editor
