#include "protection/backup_questions.h"

#include <QKeyEvent>

#include "core/formats/shared_codes.h"
#include "core/look/look_types.h"

namespace ovanta::protection {

namespace {

core::ChromeParts questionParts() {
    core::ChromeParts parts = core::ChromeParts::titleStripOnly(true, false);
    parts.StayOnTop = true;
    return parts;
}

QPushButton* addButton(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                       core::TwipsBox place) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    form.add(button, name, place, 8.25);
    return button;
}

}  // namespace

BackupType::BackupType(core::LookEnvironment& env, const QString& caption, QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("BackupType"), 3300, 3000, questionParts(), parent) {
    chrome().setTitle(caption);
    const QStringList captions{QStringLiteral("All Data"), QStringLiteral("This Sheet Only"),
                               QStringLiteral("Year Planner Only"),
                               QStringLiteral("Hot Key and Macro Clips")};
    for (int i = 0; i < 4; ++i) {
        Allbtn[i] = addButton(form(), this, QStringLiteral("Allbtn(%1)").arg(i), captions[i],
                              {300, 540.0 + i * 440, 2700, 380});
        connect(Allbtn[i], &QPushButton::clicked, this, [this, i] {
            answer_ = static_cast<core::BackupKind>(i);
            accept();
        });
        Allbtn[i]->installEventFilter(this);
    }
    CancelBtn = addButton(form(), this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                          {900, 2380, 1500, 380});
    CancelBtn->installEventFilter(this);
    connect(CancelBtn, &QPushButton::clicked, this, &BackupType::cancel);
}

void BackupType::cancel() {
    answer_.reset();
    env().DialogResult() = core::dialog_result::kCancelled;
    reject();
}

bool BackupType::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QPushButton* target = nullptr;
        switch (key->key()) {
            case Qt::Key_A:
                target = Allbtn[0];
                break;
            case Qt::Key_T:
                target = Allbtn[1];
                break;
            case Qt::Key_Y:
                target = Allbtn[2];
                break;
            case Qt::Key_C:
                target = CancelBtn;
                break;
            default:
                break;
        }
        if (target) {
            target->setFocus();
            return true;
        }
    }
    return core::FramedDialog::eventFilter(watched, event);
}

WipeData::WipeData(core::LookEnvironment& env, const QString& line0, const QString& line1, QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("WipeData"), 6600, 2300, questionParts(), parent) {
    chrome().setTitle(QStringLiteral("File Overwrite"));
    Label1[0] = core::addLabel(form(), this, QStringLiteral("Label1(0)"), line0, {120, 520, 6360, 300}, 9.75,
                               Qt::AlignCenter);
    Label1[1] = core::addLabel(form(), this, QStringLiteral("Label1(1)"), line1, {120, 880, 6360, 560}, 8.25,
                               Qt::AlignCenter);
    Label1[1]->setWordWrap(true);
    OKBtn[0] = addButton(form(), this, QStringLiteral("OKBtn(0)"), QStringLiteral("Continue"),
                         {1800, 1640, 1300, 380});
    OKBtn[1] = addButton(form(), this, QStringLiteral("OKBtn(1)"), QStringLiteral("Cancel"),
                         {3500, 1640, 1300, 380});
    connect(OKBtn[0], &QPushButton::clicked, this, [this] {
        agreed_ = true;
        accept();
    });
    connect(OKBtn[1], &QPushButton::clicked, this, &WipeData::cancel);
    for (QPushButton* button : OKBtn) button->installEventFilter(this);
    // The question overwrites: a stray Enter must not agree.
    OKBtn[1]->setDefault(true);
    OKBtn[1]->setFocus();
}

void WipeData::cancel() {
    agreed_ = false;
    env().DialogResult() = core::dialog_result::kCancelled;
    reject();
}

bool WipeData::eventFilter(QObject* watched, QEvent* event) {
    // The question speaks up the first time one of its buttons takes the focus.
    if (event->type() == QEvent::FocusIn && !sounded_) {
        sounded_ = true;
        update();
        env().sound().playExclamation();
    }
    return core::FramedDialog::eventFilter(watched, event);
}

std::optional<core::BackupKind> BackupDialogAsking::AskKind(const QString& caption,
                                                            const BackupQuestionPlace& place) {
    BackupType dialog(env_, caption);
    dialog.chrome().loadAt(core::pixelsToTwips(place.display));
    env_.sound().playExclamation();
    dialog.exec();
    env_.DialogResult() = 0;
    return dialog.answer();
}

bool BackupDialogAsking::AskOverwrite(const QString& line0, const QString& line1,
                                      const BackupQuestionPlace& place) {
    WipeData dialog(env_, line0, line1);
    const core::TwipsBox over = core::pixelsToTwips(place.window);
    const core::FormDesign& design = dialog.form().design();
    dialog.chrome().loadAt(
        {over.Left + (over.Width - design.Width) / 2, over.Top + (over.Height - design.Height) / 2});
    dialog.exec();
    env_.DialogResult() = 0;
    return dialog.agreed();
}

}  // namespace ovanta::protection
