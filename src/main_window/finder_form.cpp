/*
 * Builds the find dialogs and carries their answer back to the state that the callers share.
 * showFinder has core::ShowDialog make a FinderForm for one FinderKind and reads the text and the
 * Esc flag from it; MainFinder and PlannerFinder wrap that call with their own placement and write
 * the outcome to AppState. Keys reach the form through formKey, which confirms, inserts a tab or
 * passes the key on to ChromedDialog. The typed text is also kept in showFinder, outside the form,
 * because the form can be made more than once for a single question.
 */
#include "main_window/finder_form.h"

#include <QKeyEvent>

#include "core/formats/display_scale.h"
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

// setText drops the selection and moves the caret, so the place is read first and the caret is set
// last. Selected text is kept: in "abcd" with "bc" selected, the tab goes in at 1 and the caret
// ends at 2.
void insertTab(QLineEdit& box) {
    const int at = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    QString text = box.text();
    text.insert(at, QLatin1Char('\t'));
    box.setText(text);
    box.setCursorPosition(at + 1);
}

core::TwipsPoint finderPlace(const core::TwipsBox& dialog, core::TwipsPoint openerTopLeft,
                             const core::MonitorInfo& monitor) {
    const core::TwipsPoint place = openerTopLeft + core::TwipsPoint{180, 180};
    // Only the left and top edges are tested. On a monitor whose Left is 0, an opener at -300
    // gives -120 and the dialog is centred, while an opener at -100 gives 80 and that place is
    // kept.
    if (place.X < monitor.Left || place.Y < monitor.Top)
        return core::centredOnMonitor(dialog.Width, dialog.Height, monitor).topLeft();
    return place;
}

core::TwipsPoint editorFinderPlace(const core::TwipsBox& dialog, const core::TwipsBox& editor) {
    return {editor.Left + editor.Width - 180 - dialog.Width, editor.Top + 180};
}

FinderForm::FinderForm(core::LookEnvironment& env, const QString& findText, const core::MonitorInfo& opener,
                       QWidget* parent)
    : FinderForm(env, FinderKind::Main, findText, opener, parent) {}

FinderForm::FinderForm(core::LookEnvironment& env, FinderKind kind, const QString& findText,
                       const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::FinderForm, kWidth, kHeight, parent), env_(env), kind_(kind) {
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
    // Buttons of a dialog are auto-default in Qt, so Enter could click one by itself. With that
    // off, formKey alone decides whether Enter acts on the way down or up.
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
    // Only a wholly empty box is refused; a single space or tab is text that can be searched for.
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
    const bool press = event.type() == QEvent::KeyPress;
    if (isEnter(key) || key == Qt::Key_F3) {
        // The editor's acts when the key comes up, the others when it goes down.
        const bool actsOnPress = kind_ != FinderKind::Editor;
        // A key stroke brings a press and a release, and just one of them may confirm; both are
        // consumed. Skipping repeats keeps a held Enter on an empty box from sounding over and
        // over.
        if (press == actsOnPress && !event.isAutoRepeat()) confirm();
        return true;
    }
    if (kind_ != FinderKind::Main && key == Qt::Key_T && (event.modifiers() & Qt::ControlModifier) &&
        !(event.modifiers() & (Qt::AltModifier | Qt::ShiftModifier))) {
        if (press) insertTab(*Text1);
        return true;
    }
    // The key is only noted here and still goes on to the base class. The callers turn the flag
    // into SwallowKeyPress.
    if (key == Qt::Key_Escape && event.type() == QEvent::KeyPress) escaped_ = true;
    return ChromedDialog::formKey(event);
}

FinderAnswer showFinder(core::LookEnvironment& env, FinderKind kind, const QString& opening,
                        const core::MonitorInfo& monitor, const core::DialogPlacer& place, bool topMost) {
    FinderAnswer answer;
    QString typed = opening;
    answer.found = core::ShowDialog<FinderForm>(
        env, monitor,
        [&](const core::MonitorInfo& on) {
            auto dialog = std::make_unique<FinderForm>(env, kind, kind == FinderKind::Main ? opening : typed, on);
            if (topMost) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            // Connected after the constructor has filled the box, when `typed` already holds that
            // text. The dialog is the connection's context, so the connection ends with it, while
            // `typed` lives until showFinder returns.
            QObject::connect(dialog->Text1, &QLineEdit::textChanged, dialog.get(),
                             [&typed](const QString& text) { typed = text; });
            return dialog;
        },
        [&](FinderForm& dialog) {
            answer.escaped = dialog.escaped();
            return dialog.found();
        },
        place);
    return answer;
}

std::optional<QString> PlannerFinder::ShowFinderForm3(QWidget& planner) {
    const QRect window(planner.pos(), planner.size());
    const core::MonitorInfo monitor = core::dialogOpenerMonitor(env_, window);
    const core::TwipsPoint corner = core::pixelsToTwips(window.topLeft());
    const FinderAnswer answer = showFinder(
        env_, FinderKind::Planner, state_.FindText, monitor,
        [corner](const core::TwipsBox&) {
            return corner + core::TwipsPoint{180, 180};
        },
        false);
    if (answer.escaped) state_.SwallowKeyPress = true;
    if (answer.found) state_.FindText = *answer.found;
    // FindStart is written on both outcomes, but FindText keeps its former value after a cancel.
    state_.FindStart = answer.found ? 1 : 0;
    planner.raise();
    planner.activateWindow();
    return answer.found;
}

std::optional<QString> MainFinder::ShowFinderForm() {
    const core::TwipsBox opener = mainWindow_.Geometry();
    const core::MonitorInfo monitor = core::dialogOpenerMonitor(env_, opener);
    const FinderAnswer answer = showFinder(
        env_, FinderKind::Main, state_.FindText, monitor,
        [&](const core::TwipsBox& dialog) { return finderPlace(dialog, opener.topLeft(), monitor); }, false);
    const std::optional<QString>& text = answer.found;
    if (answer.escaped) state_.SwallowKeyPress = true;
    if (text) state_.FindText = *text;
    return text;
}

}  // namespace ovanta::main_window
