/*
 * Asks the user what to do about a program that holds the clipboard and turns the marked radio
 * button into a LockedChoice. Show runs the dialog modally; a click on an option goes through
 * choose and OK goes through answer. Meanwhile a timer polls the freed callback inside the same
 * event loop and, once it reports true, ends the dialog through those same two methods, so the
 * marked button and choice_ stay in step.
 */
#include "core/clipboard/reporter_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace ovanta::core {

namespace {

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* text(const QString& value, QWidget* parent) {
    auto* label = new QLabel(value, parent);
    label->setWordWrap(true);
    // The window caption and file name describe another program and may contain characters that
    // look like markup; plain text shows them literally instead of letting QLabel detect rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ReporterForm::ReporterForm(const LockedReportContent& content, std::function<bool()> freed, QWidget* parent)
    : QDialog(parent), freed_(std::move(freed)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(content.caption);

    auto* layout = new QVBoxLayout(this);
    auto* mover = heading(content.caption, this);
    mover->setObjectName(QStringLiteral("MoverLabel"));
    layout->addWidget(mover);
    layout->addWidget(heading(QStringLiteral("The Windows clipboard is locked"), this));
    layout->addWidget(text(content.explanation, this));
    layout->addWidget(heading(QStringLiteral("Program's Window Caption"), this));
    layout->addWidget(text(content.windowCaption, this));
    layout->addWidget(heading(QStringLiteral("Program's File Name"), this));
    layout->addWidget(text(content.programFile, this));
    layout->addWidget(heading(QStringLiteral("What would you like to do?"), this));
    const QString optionTexts[3] = {QStringLiteral("Close the faulty program"),
                                    QStringLiteral("Allow more time for the fault to clear"),
                                    content.endThisProgram};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(optionTexts[i], this);
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { choose(i); });
        layout->addWidget(options_[i]);
    }
    // Without the holder's process, closing it cannot be done.
    options_[0]->setEnabled(content.canEndFaultyProgram);
    // This has to follow the loop and the setEnabled call: choose dereferences the button and
    // refuses a disabled one, so option 1 is the start when option 0 is off.
    choose(content.canEndFaultyProgram ? 0 : 1);
    layout->addWidget(
        text(QStringLiteral("You might have to restart your computer to clear the fault."), this));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ReporterForm::answer);
    layout->addWidget(ok, 0, Qt::AlignRight);

    freedTimer_ = new QTimer(this);
    freedTimer_->setInterval(kFreedCheckMs);
    connect(freedTimer_, &QTimer::timeout, this, [this] {
        // An empty callback never ends the dialog. Selecting AllowMoreTime first replaces whatever
        // the user had marked, so a clipboard that came free does not return a request to close a
        // program.
        if (freed_ && freed_()) {
            choose(int(LockedChoice::AllowMoreTime));
            answer();
        }
    });
    freedTimer_->start();
}

// The index is cast straight to LockedChoice, so the order of the option texts must match the
// enum's values. setChecked does not emit clicked, so this does not call itself again.
void ReporterForm::choose(int index) {
    if (index < 0 || index > 2 || !options_[index]->isEnabled()) return;
    options_[index]->setChecked(true);
    choice_ = LockedChoice(index);
}

void ReporterForm::answer() {
    freedTimer_->stop();
    accept();
}

LockedChoice ReporterForm::Show(const LockedReportContent& content, const std::function<bool()>& freed) {
    ReporterForm form(content, freed);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size must be settled before centring. A 400 x 300 form on an available area of 1920
        // x 1040 at the origin goes to 959 - 199 = 760 across and 519 - 149 = 370 down.
        form.adjustSize();
        form.move(screen->availableGeometry().center() - form.rect().center());
    }
    form.exec();
    return form.choice();
}

}  // namespace ovanta::core
