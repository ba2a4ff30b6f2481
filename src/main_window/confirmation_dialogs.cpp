#include "main_window/confirmation_dialogs.h"

#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"

namespace ovanta::main_window {

namespace {

constexpr double kButtonHeight = 375;

}  // namespace

core::TwipsPoint textOrGraphicPlace(core::TwipsPoint pointer, const core::TwipsBox& dialog,
                                    const core::MonitorInfo& monitor) {
    double top = pointer.Y - 100;
    double left = pointer.X - 100;
    if (top + dialog.Height > monitor.Bottom) top = top - dialog.Height + 200;
    if (left + dialog.Width > monitor.Right) left = left - dialog.Width + 200;
    return {left, top};
}

core::TwipsPoint confDelPlace(const core::TwipsBox& dialog, const core::MonitorTable& monitors) {
    if (monitors.RectOnMonitor(dialog.Top, dialog.Left, dialog.Height, dialog.Width)) return dialog.topLeft();
    return core::centredOnMonitor(dialog.Width, dialog.Height, monitors.entryOrFirst(0)).topLeft();
}

QuestionDialog::QuestionDialog(core::LookEnvironment& env, core::DialogForm which, double width,
                               double height, const QStringList& captions, const QList<int>& tabOrder,
                               QWidget* parent)
    : ChromedDialog(env, which, width, height, parent), tabOrder_(tabOrder) {
    const QString name = which == core::DialogForm::ConfDelForm   ? QStringLiteral("ConfDelBtn")
                         : which == core::DialogForm::SaveChanges ? QStringLiteral("Sbtn")
                                                                  : QStringLiteral("Command1");
    for (int i = 0; i < captions.size(); ++i) Buttons << new QPushButton(captions[i], this);
    // The buttons stand in their tab order from the left, each as wide as its caption asks.
    const double gap = 150;
    double weights = 0;
    for (const QString& caption : captions) weights += caption.size() + 6;
    const double room = width - gap * double(captions.size() + 1);
    double left = gap;
    for (int place = 0; place < tabOrder_.size(); ++place) {
        const int index = tabOrder_[place];
        QPushButton* button = Buttons[index];
        const double buttonWidth = room * (captions[index].size() + 6) / weights;
        form().add(button, QStringLiteral("%1(%2)").arg(name).arg(index),
                   {left, height - kButtonHeight - 240, buttonWidth, kButtonHeight});
        left += buttonWidth + gap;
        connect(button, &QPushButton::clicked, this, [this, index] {
            answer_ = index;
            accept();
        });
        if (captions[index] == QLatin1String("Cancel")) cancelIndex_ = index;
    }
    for (int place = 0; place + 1 < tabOrder_.size(); ++place)
        setTabOrder(Buttons[tabOrder_[place]], Buttons[tabOrder_[place + 1]]);
}

void QuestionDialog::addLine(const QString& name, const QString& text, core::TwipsBox place) {
    QLabel* line = core::addLabel(form(), this, name, text, place, 8.25, Qt::AlignCenter);
    line->setWordWrap(true);
    Lines << line;
}

void QuestionDialog::focusFirst() {
    if (!tabOrder_.isEmpty()) Buttons[tabOrder_.front()]->setFocus();
}

void QuestionDialog::cancel() {
    answer_ = cancelIndex_;
    reject();
}

OverwriteForm::OverwriteForm(core::LookEnvironment& env, bool onTop, const core::MonitorInfo& opener,
                             QWidget* parent)
    : QuestionDialog(env, core::DialogForm::OverwriteForm, 6000, 1900,
                     {QStringLiteral("Cancel"), QStringLiteral("Overwrite Existing Clip"),
                      QStringLiteral("Insert Clip Here")},
                     {1, 2, 0}, parent) {
    chrome().setTitle(env.ProgramTitle);
    addLine(QStringLiteral("Label1"), QStringLiteral("What would you like to do?"), {120, 600, 5760, 285});
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    chrome().load(opener);
    focusFirst();
}

ConfDelForm::ConfDelForm(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent)
    : QuestionDialog(env, core::DialogForm::ConfDelForm, 3900, 1900,
                     {QStringLiteral("Cancel"), QStringLiteral("Delete")}, {1, 0}, parent) {
    const QString question =
        env.Reshow().Message.isEmpty() ? QStringLiteral("Are you sure ?") : env.Reshow().Message;
    addLine(QStringLiteral("Label1"), question, {120, 510, 3660, 600});
    chrome().load(opener);
    move(core::twipsToPixels(confDelPlace(chrome().windowTwips(), env.monitorTable())));
    focusFirst();
}

SaveChangesForm::SaveChangesForm(core::LookEnvironment& env, const core::TwipsBox& owner, bool onTop,
                                 QWidget* parent)
    : QuestionDialog(
          env, core::DialogForm::SaveChanges, 5100, 1800,
          {QStringLiteral("Abandon Changes"), QStringLiteral("Save Changes"), QStringLiteral("Cancel")},
          {1, 0, 2}, parent) {
    chrome().setTitle(env.ProgramTitle);
    addLine(QStringLiteral("Label1"), QStringLiteral("This clip has been edited."), {120, 600, 4860, 285});
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    chrome().load(core::dialogOpenerMonitor(env, owner));
    // Centred on the window that asks.
    const core::TwipsBox self = chrome().windowTwips();
    move(core::twipsToPixel(owner.Left + (owner.Width - self.Width) / 2),
         core::twipsToPixel(owner.Top + (owner.Height - self.Height) / 2));
    focusFirst();
}

TextOrGraphic::TextOrGraphic(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent)
    : QuestionDialog(
          env, core::DialogForm::TextOrGraphic, 5400, 2100,
          {QStringLiteral("Edit the graphic"), QStringLiteral("Edit the text"), QStringLiteral("Cancel")},
          {1, 0, 2}, parent) {
    addLine(QStringLiteral("Label1"), QStringLiteral("The clip contains both text and graphic formats."),
            {120, 540, 5160, 285});
    addLine(QStringLiteral("Label2"),
            QStringLiteral("Whichever format you edit, the other will be discarded."), {120, 840, 5160, 285});
    chrome().load(opener);
    focusFirst();
}

ConfirmationDialogs::ConfirmationDialogs(core::LookEnvironment& env, core::AppState& state,
                                         core::MainWindowFramePort& mainWindow,
                                         core::FloatingColumnPort& column)
    : env_(env), state_(state), mainWindow_(mainWindow), column_(column) {}

core::MonitorInfo ConfirmationDialogs::mainWindowMonitor() {
    return core::dialogOpenerMonitor(env_, mainWindow_.Geometry());
}

bool ConfirmationDialogs::onTop() const {
    return state_.Views.CurrentView.OnTop != 0;
}

OverwriteAnswer ConfirmationDialogs::ShowOverwriteForm(core::TwipsPoint topLeft,
                                                       const core::MonitorInfo& opener) {
    return ShowOverwriteForm([topLeft](const core::TwipsBox&) { return topLeft; }, opener);
}

OverwriteAnswer ConfirmationDialogs::ShowOverwriteForm(const core::DialogPlacer& place,
                                                       const core::MonitorInfo& opener) {
    const bool top = onTop() || column_.IsFloatingColumnOpen();
    env_.sound().playExclamation();
    const int answer = core::ShowDialog<OverwriteForm>(
        env_, opener,
        [&](const core::MonitorInfo& monitor) { return std::make_unique<OverwriteForm>(env_, top, monitor); },
        [](OverwriteForm& dialog) { return dialog.answer(); }, place);
    if (answer >= 0) state_.SwallowKeyPress = true;
    return answer < 0 ? OverwriteAnswer::Cancel : OverwriteAnswer(answer);
}

bool ConfirmationDialogs::ShowConfDelForm(const QString& question, const core::TwipsPoint& topLeft) {
    core::ReshowPlacement& reshow = env_.Reshow();
    reshow.Message = question;
    reshow.Left = core::roundToLong(topLeft.X);
    reshow.Top = core::roundToLong(topLeft.Y);
    reshow.Reload = -1;
    const int answer = core::ShowDialog<ConfDelForm>(
        env_, mainWindowMonitor(),
        [&](const core::MonitorInfo& monitor) { return std::make_unique<ConfDelForm>(env_, monitor); },
        [](ConfDelForm& dialog) { return dialog.answer(); });
    if (answer >= 0) state_.SwallowKeyPress = true;
    return answer == int(DeleteAnswer::Delete);
}

SaveChangesAnswer ConfirmationDialogs::ShowSaveChanges(const core::TwipsBox& owner) {
    env_.sound().playExclamation();
    const bool top = onTop();
    const core::TwipsBox& ownerBox = owner;
    const int answer = core::ShowDialog<SaveChangesForm>(
        env_, core::dialogOpenerMonitor(env_, ownerBox),
        [&](const core::MonitorInfo&) { return std::make_unique<SaveChangesForm>(env_, ownerBox, top); },
        [](SaveChangesForm& dialog) { return dialog.answer(); });
    return answer < 0 ? SaveChangesAnswer::Cancel : SaveChangesAnswer(answer);
}

EditorChoice ConfirmationDialogs::ShowTextOrGraphic(const core::MonitorInfo& opener) {
    env_.sound().playExclamation();
    const core::TwipsPoint pointerTwips =
        core::pixelsToTwips(env_.pointerPosition ? env_.pointerPosition() : QPoint());
    const int answer = core::ShowDialog<TextOrGraphic>(
        env_, opener,
        [&](const core::MonitorInfo& monitor) { return std::make_unique<TextOrGraphic>(env_, monitor); },
        [](TextOrGraphic& dialog) { return dialog.answer(); },
        [pointerTwips, opener](const core::TwipsBox& dialog) {
            return textOrGraphicPlace(pointerTwips, dialog, opener);
        });
    return answer < 0 ? EditorChoice::Cancel : EditorChoice(answer);
}

}  // namespace ovanta::main_window
