/*
 * Builds the dialog for the Tab key setting and keeps its two options and the width box in step.
 * The box carries the result, with 0 standing for moving the focus; the stored TabWidth is read
 * here but not written. Opening the dialog, clicking an option and clicking its label all go
 * through chooseOption, while eventFilter handles Esc and screens what is typed. confirm and
 * cancel close the dialog, except that confirm refuses an indent of 0.
 */
#include "text_editor/tabs_form.h"

#include <QKeyEvent>
#include <QTimer>

#include "core/formats/twips.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"

namespace ovanta::text_editor {

namespace {

constexpr double kWidth = 5340;
constexpr double kHeight = 2415;
constexpr double kIntoEditor = 1000;  // twips right of and below the editor's top-left corner
constexpr int kMostBlanks = 32;

}  // namespace

TabsForm::TabsForm(core::LookEnvironment& env, core::AppState& state, const QRect& editor, bool onTop,
                   QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("TabsForm"), kWidth, kHeight,
                         core::ChromeParts::titleStripOnly(true, true), parent),
      state_(state) {
    chrome().setTitle(env.ProgramTitle);
    setWindowIcon(env.ProgramIcon);
    core::FormLayout& f = form();
    Label2 = core::addLabel(f, this, QStringLiteral("Label2"), QStringLiteral("The tab key......"),
                            {240, 500, 4800, 300}, 9.75);
    const QString captions[2] = {QStringLiteral("  Moves focus between controls"),
                                 QStringLiteral("  Indents the editor. Tab width.......")};
    for (int i = 0; i < 2; ++i) {
        // The rows start at 900 and 1320. The labels end at 540 + 3600 = 4140, just left of the
        // width box at 4200, which sits on the second row.
        const double top = 900 + i * 420;
        auto* option = new QRadioButton(this);
        f.add(option, QStringLiteral("Option1(%1)").arg(i), {240, top + 30, 300, 300});
        Option1[std::size_t(i)] = option;
        Label1[std::size_t(i)] =
            core::addLabel(f, this, QStringLiteral("Label1(%1)").arg(i), captions[i], {540, top, 3600, 330});
        // A QLabel has no click signal, so the event filter picks up the mouse release on it.
        Label1[std::size_t(i)]->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseOption(i); });
    }
    Text1 = new QLineEdit(QStringLiteral("32"), this);
    f.add(Text1, QStringLiteral("Text1"), {4200, 1305, 600, 345});
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Setting the text emits textChanged again, but the nested call sees 32 and stops: typing
        // "40" leaves "32".
        if (text.toInt() > kMostBlanks) Text1->setText(QString::number(kMostBlanks));
    });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {(kWidth - 1200) / 2, 1830, 1200, 420});
    OKBtn->setDefault(true);
    for (QWidget* control :
         {static_cast<QWidget*>(Option1[0]), static_cast<QWidget*>(Option1[1]), static_cast<QWidget*>(OKBtn)})
        control->installEventFilter(this);
    connect(OKBtn, &QPushButton::clicked, this, &TabsForm::confirm);

    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    chrome().load(env.monitor(env.MonitorIndexOfForm(core::pixelsToTwips(editor))));
    // Read after load(), which is given the editor's monitor. A scale that is not positive counts
    // as 1; at 1.5 the offset is 1500 twips before conversion to pixels.
    const double scale = env.monitor(chrome().LayoutMonitorIndex).Scale;
    const int into = core::twipsToPixel(kIntoEditor * (scale > 0 ? scale : 1.0));
    move(editor.left() + into, editor.top() + into);

    const int tabWidth = state_.Settings.Record.TabWidth;
    Text1->setText(QString::number(tabWidth));
    // setChecked does not emit clicked, so chooseOption is called explicitly to set the box and
    // the focus.
    if (tabWidth != 0) {
        Option1[1]->setChecked(true);
        chooseOption(1);
    } else {
        Option1[0]->setChecked(true);
        chooseOption(0);
    }
}

// toInt also gives 0 for text that is not a number or does not fit an int.
int TabsForm::width() const {
    return Text1->text().toInt();
}

// Choosing to indent brings back the stored width, not the last one typed: with 4 stored, typing 8
// and switching to the first option and back shows 4. The box is enabled before it gets the focus,
// since a disabled widget cannot take it.
void TabsForm::chooseOption(int option) {
    Option1[std::size_t(option)]->setChecked(true);
    if (option == 0) {
        Text1->setText(QStringLiteral("0"));
        Text1->setEnabled(false);
        Option1[0]->setFocus();
        return;
    }
    Text1->setEnabled(true);
    Text1->setText(QString::number(state_.Settings.Record.TabWidth));
    Text1->setFocus();
    Text1->selectAll();
}

void TabsForm::confirm() {
    // Only the indent option is tested, because 0 is the regular value of the other one.
    if (Option1[1]->isChecked() && width() == 0) {
        env().sound().playExclamation();
        Text1->setFocus();
        return;
    }
    accept();
}

void TabsForm::cancel() {
    // Set before reject(), so that the flag is already in place when the caller carries on.
    state_.SwallowKeyPress = true;
    reject();
}

bool TabsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            if (watched == Label1[std::size_t(i)]) {
                chooseOption(i);
                return true;
            }
        }
    }
    // Esc acts when it comes up, wherever the focus is.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The press is consumed as well: QDialog rejects on the press of Esc, which would close
        // the dialog before the release gets here.
        if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat()) cancel();
        return true;
    }
    if (watched == Text1) {
        // Delayed until the event loop runs again, because the mouse press that brought the focus
        // would otherwise clear the selection.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Control characters lie below the blank and keys such as the arrows have no text, so
            // neither counts as typed. The limit of 128 below keeps out digits of other scripts,
            // which isDigit accepts too.
            const bool typed = !text.isEmpty() && text.at(0) >= QLatin1Char(' ');
            // Only digits are typed into the box; Backspace and the dialog's keys pass.
            if (typed && !(text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128))
                return true;
        }
    }
    return core::FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::text_editor
