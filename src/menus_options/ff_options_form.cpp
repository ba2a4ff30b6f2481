#include "menus_options/ff_options_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include "capture_paste/dialog_parts.h"

namespace ovanta::menus_options {

using capture_paste::addButton;
using capture_paste::addOption;
using capture_paste::onClick;

namespace {

const char* const kIntro[] = {"The FF button does three things", "1. It erases any existing text (Optional)",
                              "2. It pastes in the clip", "3. It follows the clip with..."};
const char* const kFollowUps[] = {"The Tab Key",    "The Enter Key", "The Right Arrow",
                                  "The Down Arrow", "Nothing",       "Another Clip or Script..."};

}  // namespace

FFOptionsForm::FFOptionsForm(OptionsContext context, const core::MonitorInfo& opener, bool onTop,
                             QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::FFOptionsForm, 8160, 4560, parent), context_(context) {
    core::FormLayout& f = form();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    help_ = new capture_paste::HelpTopics(this, [this](const QString& key) { OQHelp(key); });

    const double introTops[] = {480, 780, 1440, 1740};
    for (int i = 0; i < 4; ++i) {
        IntroLabel[std::size_t(i)] =
            core::addLabel(f, this, QStringLiteral("IntroLabel(%1)").arg(i), QString::fromLatin1(kIntro[i]),
                           {240, introTops[i], 4080, 255});
        help_->add(IntroLabel[std::size_t(i)], i < 2 ? QStringLiteral("erase") : QStringLiteral("key"));
    }
    EraseLabel = core::addLabel(f, this, QStringLiteral("EraseLabel"), QStringLiteral("Erase existing text?"),
                                {480, 1080, 1740, 255});
    help_->add(EraseLabel, QStringLiteral("erase"));
    Picture2 = new QWidget(this);
    f.add(Picture2, QStringLiteral("Picture2"), {2280, 1050, 1920, 300});
    help_->add(Picture2, QStringLiteral("erase"));
    const char* const noClear[] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        const std::size_t k = std::size_t(i);
        FFNoClear[k] =
            addOption(f, Picture2, QStringLiteral("FFNoClear(%1)").arg(i), {}, {i * 900.0, 15, 255, 255});
        FFNoClearLabel[k] = core::addLabel(f, Picture2, QStringLiteral("FFNoClearLabel(%1)").arg(i),
                                           QString::fromLatin1(noClear[i]), {i * 900.0 + 285, 15, 540, 255});
        help_->add(FFNoClear[k], QStringLiteral("erase"));
        help_->add(FFNoClearLabel[k], QStringLiteral("erase"));
        onClick(FFNoClearLabel[k], [this, k] { FFNoClear[k]->setChecked(true); });
    }
    for (int i = 0; i < 6; ++i) {
        const std::size_t k = std::size_t(i);
        const double top = 2070 + i * 300.0;
        const QString key = i == kFollowUpClip ? QStringLiteral("clip") : QStringLiteral("key");
        FFOption[k] = addOption(f, this, QStringLiteral("FFOption(%1)").arg(i), {}, {480, top, 255, 255});
        FFOptionLabel[k] = core::addLabel(f, this, QStringLiteral("FFOptionLabel(%1)").arg(i),
                                          QString::fromLatin1(kFollowUps[i]), {780, top, 2340, 255});
        help_->add(FFOption[k], key);
        help_->add(FFOptionLabel[k], key);
        onClick(FFOptionLabel[k], [this, k] { FFOption[k]->setChecked(true); });
    }
    FFOption[kFollowUpClip]->installEventFilter(this);
    CelRef = new QLineEdit(this);
    CelRef->setObjectName(QStringLiteral("CelRef"));
    f.add(CelRef, QStringLiteral("CelRef"), {3180, 2070 + 5 * 300.0 - 15, 960, 285}, 8.25);
    help_->add(CelRef, QStringLiteral("clip"));
    OKBtn = addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {1560, 3990, 1215, 375});
    OKBtn->setAutoDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { tryClose(); });

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background: #fffff0; border: 1px solid #b0b0b0; }"));
    f.add(Picture1, QStringLiteral("Picture1"), {4500, 480, 3420, 3885});
    HelpLabel[0] =
        core::addLabel(f, Picture1, QStringLiteral("HelpLabel(0)"), {}, {120, 90, 3180, 300}, 9.75);
    core::ControlDesign* title = f.find(HelpLabel[0]->objectName());
    title->Bold = true;
    title->Tag = QStringLiteral("B");
    HelpLabel[1] = core::addLabel(f, Picture1, QStringLiteral("HelpLabel(1)"), {}, {120, 450, 3180, 3345},
                                  8.25, Qt::AlignLeft | Qt::AlignTop);
    HelpLabel[1]->setWordWrap(true);
    for (QWidget* part :
         {Picture1, static_cast<QWidget*>(HelpLabel[0]), static_cast<QWidget*>(HelpLabel[1])}) {
        help_->add(part, QStringLiteral("help"));
        onClick(part, [this] { tryClose(); });
    }

    const FFChoices shown = ffChoicesOf(context_.state.Settings.Record);
    if (shown.followUp >= 0 && shown.followUp < 6) FFOption[std::size_t(shown.followUp)]->setChecked(true);
    CelRef->setText(shown.clip);
    if (shown.keepText >= 0 && shown.keepText < 2) FFNoClear[std::size_t(shown.keepText)]->setChecked(true);
    help_->showTopic(QStringLiteral("help"));
    chrome().load(opener);
}

FFChoices FFOptionsForm::choices() const {
    FFChoices chosen;
    for (int i = 0; i < 2; ++i)
        if (FFNoClear[std::size_t(i)]->isChecked()) chosen.keepText = i;
    for (int i = 0; i < 6; ++i)
        if (FFOption[std::size_t(i)]->isChecked()) chosen.followUp = i;
    chosen.clip = CelRef->text();
    return chosen;
}

void FFOptionsForm::OQHelp(const QString& key) {
    const HelpText help = ffOptionsHelp(key);
    HelpLabel[0]->setText(help.title);
    HelpLabel[1]->setText(core::forDisplay(help.text));
}

bool FFOptionsForm::commit() {
    if (committed_) return true;
    const FFChoices chosen = choices();
    if (const std::optional<QString> refusal = commitFFChoices(chosen, context_.state.Settings.Record)) {
        context_.look.messages().show(*refusal, platform::MessageStyle::Ok);
        CelRef->setFocus();
        return false;
    }
    context_.saveSettings();
    committed_ = true;
    return true;
}

bool FFOptionsForm::tryClose() {
    if (!commit()) return false;
    accept();
    return true;
}

void FFOptionsForm::closeEvent(QCloseEvent* event) {
    if (!commit()) {
        event->ignore();
        return;
    }
    ChromedDialog::closeEvent(event);
}

bool FFOptionsForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FFOption[kFollowUpClip] && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, CelRef, [edit = CelRef] { edit->setFocus(); });
    return ChromedDialog::eventFilter(watched, event);
}

bool FFOptionsForm::formKey(QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const QString text = event.text();
        if (event.key() == Qt::Key_Space || text == u" ") return true;
        if (text.size() == 1 && text[0] >= u'a' && text[0] <= u'z') {
            QKeyEvent upper(QEvent::KeyPress, event.key(), event.modifiers(), text.toUpper(),
                            event.isAutoRepeat());
            QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &upper);
            return true;
        }
    }
    return ChromedDialog::formKey(event);
}

void ShowFFOptionsForm(OptionsContext context, const core::MonitorInfo& openerMonitor) {
    const FFOptionsOpener opener = takeFFOptionsOpener(context.state.DialogResult);
    const bool onTop =
        opener == FFOptionsOpener::FloatingColumn || context.state.Views.CurrentView.OnTop == -1;
    core::ShowDialog<FFOptionsForm>(
        context.look, openerMonitor,
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<FFOptionsForm>(context, monitor, onTop);
        },
        [](FFOptionsForm&) { return 0; });
}

}  // namespace ovanta::menus_options
