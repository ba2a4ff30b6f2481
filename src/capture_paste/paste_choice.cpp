#include "capture_paste/paste_choice.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "capture_paste/dialog_parts.h"

namespace ovanta::capture_paste {

int mixedClipChoiceOfKey(QChar key) {
    const QChar upper = key.toUpper();
    for (int i = 0; i < int(kMixedClipOptions.size()); ++i)
        if (upper == QLatin1Char(kMixedClipOptions[std::size_t(i)].key)) return i;
    return -1;
}

QString mixedClipButtonCaption(int choice) {
    if (choice < 0 || choice >= int(kMixedClipOptions.size())) return QStringLiteral("?");
    return QLatin1String(kMixedClipOptions[std::size_t(choice)].buttonCaption);
}

QString pasteWarnText(int count) {
    return QStringLiteral("Please paste to a position where there are ") + QString::number(count) +
           QStringLiteral(" consecutive clear slots");
}

PreviewTextOptions::PreviewTextOptions(core::LookEnvironment& env, int choice,
                                       const core::MonitorInfo& monitor, bool onTop,
                                       std::function<void(int)> save, QWidget* parent)
    : FramedDialog(env, QStringLiteral("PreviewTextOptions"), 3900, 3060, dialogParts(true, onTop), parent),
      choice_(choice >= 0 && choice < 4 ? choice : 0),
      save_(std::move(save)) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Clip Options"));
    addLabel(f, this, QStringLiteral("FormatsLabel"),
             QStringLiteral("Clip contains text and graphic formats."), {120, 480, 3660, 255}, 8.25);
    addLabel(f, this, QStringLiteral("PromptLabel"), QStringLiteral("I want to paste..."),
             {120, 780, 3660, 255}, 8.25);
    for (int i = 0; i < 4; ++i) {
        const double top = 1140 + i * 360;
        auto* option = new QRadioButton(this);
        f.add(option, QStringLiteral("ChoiceOption(%1)").arg(i), {360, top, 255, 255}, 8.25,
              core::ControlKind::CheckOrOption);
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) choice_ = i;
        });
        ChoiceOption[std::size_t(i)] = option;
        QLabel* label =
            addLabel(f, this, QStringLiteral("ChoiceLabel(%1)").arg(i),
                     QLatin1String(kMixedClipOptions[std::size_t(i)].label), {660, top, 3000, 255}, 8.25);
        label->installEventFilter(this);
        ChoiceLabel[std::size_t(i)] = label;
    }
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {1320, 2580, 1215, 330}, 8.25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    select(choice_);
    chrome().load(monitor);
}

void PreviewTextOptions::select(int choice) {
    choice_ = choice;
    ChoiceOption[std::size_t(choice)]->setChecked(true);
}

bool PreviewTextOptions::eventFilter(QObject* watched, QEvent* event) {
    const auto labelIndex = [&]() -> int {
        for (int i = 0; i < 4; ++i)
            if (watched == ChoiceLabel[std::size_t(i)]) return i;
        return -1;
    };
    const auto optionIndex = [&]() -> int {
        for (int i = 0; i < 4; ++i)
            if (watched == ChoiceOption[std::size_t(i)]) return i;
        return -1;
    };
    if (event->type() == QEvent::MouseButtonRelease) {
        if (const int i = labelIndex(); i >= 0) select(i);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        int i = labelIndex();
        if (i < 0) i = optionIndex();
        if (i >= 0) {
            select(i);
            accept();
            return true;
        }
    }
    return FramedDialog::eventFilter(watched, event);
}

void PreviewTextOptions::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && !event->text().isEmpty()) {
        if (const int i = mixedClipChoiceOfKey(event->text().front()); i >= 0) {
            select(i);
            event->accept();
            return;
        }
    }
    FramedDialog::keyReleaseEvent(event);
}

void PreviewTextOptions::cancel() {
    // Esc keeps the choice too.
    accept();
}

void PreviewTextOptions::done(int result) {
    if (open_) {
        open_ = false;
        if (save_) save_(choice_);
    }
    FramedDialog::done(result);
}

PasteWarn::PasteWarn(core::LookEnvironment& env, int count, const core::MonitorInfo& monitor, QWidget* parent)
    : FramedDialog(env, QStringLiteral("PasteWarn"), 5400, 2160, dialogParts(false, true), parent) {
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    Heading = addLabel(f, this, QStringLiteral("Heading"), QStringLiteral("Too few clear slots!"),
                       {0, 480, 5400, 300}, 9.75, Qt::AlignCenter);
    core::ControlDesign* heading = f.find(QStringLiteral("Heading"));
    heading->Bold = true;
    heading->Tag = QStringLiteral("B");
    Message = addLabel(f, this, QStringLiteral("Message"), pasteWarnText(count), {240, 870, 4920, 510}, 8.25,
                       Qt::AlignCenter);
    Message->setWordWrap(true);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {2100, 1560, 1200, 360}, 8.25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    chrome().load(monitor);
    env.DialogResult() = 0;
    env.sound().playExclamation();
}

void PasteWarn::cancel() {
    accept();
}

void PasteWarn::keyPressEvent(QKeyEvent* event) {
    // Enter closes on its release, so that the key does not reach the window below.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    FramedDialog::keyPressEvent(event);
}

void PasteWarn::keyReleaseEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        accept();
        return;
    }
    FramedDialog::keyReleaseEvent(event);
}

}  // namespace ovanta::capture_paste
