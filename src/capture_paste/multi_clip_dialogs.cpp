#include "capture_paste/multi_clip_dialogs.h"

#include <QKeyEvent>
#include <QTimer>

#include "capture_paste/dialog_parts.h"
#include "capture_paste/split_clips.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

namespace {

// The typed character of a key press without Ctrl or Alt, or none.
std::optional<QChar> typedChar(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
    const QString text = event->text();
    if (text.size() != 1 || !text[0].isPrint()) return std::nullopt;
    return text[0];
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Enter on a focused button presses it, on a focused check box toggles it.
bool enterOnFocus(QWidget* focus) {
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
        return true;
    }
    if (auto* check = qobject_cast<QCheckBox*>(focus)) {
        check->toggle();
        return true;
    }
    return false;
}

template <std::size_t N>
int checkedIndex(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i] && options[i]->isChecked()) return int(i);
    return -1;
}

template <std::size_t N>
void choose(const std::array<QRadioButton*, N>& options, int index, bool focus = true) {
    if (index < 0 || std::size_t(index) >= N || !options[std::size_t(index)]) return;
    options[std::size_t(index)]->setChecked(true);
    if (focus) options[std::size_t(index)]->setFocus();
}

const char* const kSplitTypeCaptions[] = {"Cells &across", "Cells &down", "&Form fields", "Paragrap&hs",
                                          "&Use my [Key] clips"};

}  // namespace

// ---- SplitOptions ----

SplitOptionsDialog::SplitOptionsDialog(core::LookEnvironment& env, int splitSeparator, bool onTop,
                                       const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, QStringLiteral("SplitOptions"), 5400, 4380, dialogParts(false, onTop), parent) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Choose Delimiter"));
    addLabel(f, this, QStringLiteral("PromptLabel"), QStringLiteral("Please select the separator to use."),
             {300, 480, 4800, 300}, 9.75);
    for (int i = 0; i < kSplitSeparatorCount; ++i) {
        const double left = i < 7 ? 300 : 2760;
        const double top = 900 + (i % 7) * 330;
        SeparatorOption[std::size_t(i)] = addOption(f, this, QStringLiteral("SeparatorOption(%1)").arg(i),
                                                    separatorLabel(i), {left, top, 2340, 300});
    }
    StripCheck =
        addCheck(f, this, QStringLiteral("StripCheck"),
                 QStringLiteral("Strip &quotation marks from individual elements."), {300, 3300, 4800, 300});
    OKBtn = addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {1260, 3780, 1215, 375});
    CancelBtn =
        addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {2880, 3780, 1215, 375});
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });

    const SplitSeparatorSetting setting = decodeSplitSeparator(splitSeparator);
    StripCheck->setChecked(setting.strip);
    choose(SeparatorOption, setting.index, false);
    chrome().load(opener);
}

int SplitOptionsDialog::SplitSeparator() const {
    return encodeSplitSeparator({std::max(0, checkedIndex(SeparatorOption)), StripCheck->isChecked()});
}

void SplitOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<QChar> c = typedChar(event)) {
        if (c->toLower() == u'q') {
            StripCheck->toggle();
            return;
        }
        const int separator = splitOptionsKey(*c);
        if (separator >= 0) {
            choose(SeparatorOption, separator);
            return;
        }
    }
    if (isEnter(event)) return;  // acts when the key comes up
    FramedDialog::keyPressEvent(event);
}

void SplitOptionsDialog::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat()) {
        enterOnFocus(focusWidget());
        return;
    }
    FramedDialog::keyReleaseEvent(event);
}

// ---- JoinOptions and JoinOptions2 ----

JoinOptionsDialog::JoinOptionsDialog(core::LookEnvironment& env, const JoinOptionsChoice& shown,
                                     bool textEditor, const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, textEditor ? QStringLiteral("JoinOptions2") : QStringLiteral("JoinOptions"), 7320,
                   6300, dialogParts(false), parent),
      textEditor_(textEditor) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(textEditor ? QStringLiteral("Creating self-splitting clip")
                                 : QStringLiteral("What would you like between Clips?"));
    help = new HelpTopics(this, [this](const QString& topic) {
        HelpLabel->setText(forDisplay(joinOptionsHelp(topic, textEditor_)));
    });

    const int separators = textEditor ? kSplitSeparatorCount : kSeparatorCount;
    QGroupBox* separatorFrame =
        addFrame(f, this, QStringLiteral("SeparatorFrame"), QStringLiteral("Please select a separator."),
                 {180, 480, 3300, 5220});
    help->add(separatorFrame, QStringLiteral("delimit"));
    for (int i = 0; i < separators; ++i) {
        QRadioButton* option = addOption(f, separatorFrame, QStringLiteral("SeparatorOption(%1)").arg(i),
                                         separatorLabel(i), {180, 300.0 + i * 300, 2940, 285});
        SeparatorOption[std::size_t(i)] = option;
        help->add(option, QStringLiteral("delimit"));
        connect(option, &QRadioButton::toggled, this, [this] { refreshVisibility(); });
    }

    AutoCheck = addCheck(f, this, QStringLiteral("AutoCheck"),
                         textEditor ? QStringLiteral("Create self splitting clip.")
                                    : QStringLiteral("&Create self splitting clip."),
                         {3660, 540, 3420, 300});
    help->add(AutoCheck, QStringLiteral("split"));
    connect(AutoCheck, &QCheckBox::toggled, this, [this] { refreshVisibility(); });

    SplitTypeFrame = addFrame(f, this, QStringLiteral("SplitTypeFrame"),
                              QStringLiteral("Clip splits to....."), {3660, 900, 3420, 2280});
    for (int i = 0; i < 5; ++i) {
        SplitTypeOption[std::size_t(i)] =
            addOption(f, SplitTypeFrame, QStringLiteral("SplitTypeOption(%1)").arg(i),
                      QString::fromLatin1(kSplitTypeCaptions[i]), {180, 300.0 + i * 330, 3060, 300});
        help->add(SplitTypeOption[std::size_t(i)], QStringLiteral("type"));
    }
    StripCheck = addCheck(f, SplitTypeFrame, QStringLiteral("StripCheck"),
                          QStringLiteral("Strip &quote marks on pasting."), {180, 1920, 3060, 300});
    help->add(StripCheck, QStringLiteral("strip2"));

    SourceFrame = addFrame(f, this, QStringLiteral("SourceFrame"),
                           QStringLiteral("Include the Clip Source...."), {3660, 900, 3420, 1380});
    help->add(SourceFrame, QStringLiteral("src"));
    const char* const sources[] = {"&1  No", "&2  Yes - Before the clip.", "&3  Yes - After the clip."};
    for (int i = 0; i < 3; ++i) {
        SourceOption[std::size_t(i)] =
            addOption(f, SourceFrame, QStringLiteral("SourceOption(%1)").arg(i),
                      QString::fromLatin1(sources[i]), {180, 300.0 + i * 330, 3060, 300});
        help->add(SourceOption[std::size_t(i)], QStringLiteral("src"));
    }
    if (!textEditor) {
        SpacesCheck =
            addCheck(f, this, QStringLiteral("SpacesCheck"),
                     QStringLiteral("Strip &leading and trailing spaces."), {3660, 3300, 3420, 300});
        help->add(SpacesCheck, QStringLiteral("space"));
    }
    StripOnCopyCheck = addCheck(f, this, QStringLiteral("StripOnCopyCheck"),
                                QStringLiteral("Strip quote marks on copying."), {3660, 3630, 3420, 300});
    help->add(StripOnCopyCheck, QStringLiteral("strip1"));
    QWidget* helpFrame = nullptr;
    HelpLabel = addHelpArea(f, this, QStringLiteral("HelpLabel"), {3660, 3990, 3420, 1620}, &helpFrame);
    help->add(helpFrame, QStringLiteral("help"));
    help->add(HelpLabel, QStringLiteral("help"));
    help->add(this, QString());
    OKBtn = addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {3660, 5760, 1500, 375});
    CancelBtn =
        addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {5580, 5760, 1500, 375});
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });

    // Clicking a heading toggles the self-splitting box (the text editor's stays checked).
    if (!textEditor) {
        for (QWidget* heading : {static_cast<QWidget*>(SplitTypeFrame), static_cast<QWidget*>(SourceFrame),
                                 static_cast<QWidget*>(separatorFrame)})
            onClick(heading, [this] { AutoCheck->toggle(); });
    }

    choose(SeparatorOption, textEditor && shown.separator >= kSplitSeparatorCount ? 0 : shown.separator,
           false);
    AutoCheck->setChecked(textEditor || shown.selfSplitting);
    AutoCheck->setEnabled(!textEditor);
    choose(SplitTypeOption, shown.splitType, false);
    StripCheck->setChecked(shown.stripQuotesOnPaste);
    StripOnCopyCheck->setChecked(shown.stripQuotesOnCopy);
    if (SpacesCheck) SpacesCheck->setChecked(shown.stripSpaces);
    choose(SourceOption, shown.source, false);
    chrome().load(opener);
    refreshVisibility();
    help->showTopic(QString());
}

void JoinOptionsDialog::refreshVisibility() {
    const int separator = checkedIndex(SeparatorOption);
    const bool offered = textEditor_ || selfSplittingOffered(separator);
    if (!offered) AutoCheck->setChecked(false);
    AutoCheck->setVisible(offered);
    const bool splitting = AutoCheck->isChecked();
    SplitTypeFrame->setVisible(splitting);
    if (splitting) SplitTypeFrame->raise();
    SourceFrame->setVisible(!textEditor_ && !splitting && separator == kBlankLineSeparator);
}

JoinOptionsChoice JoinOptionsDialog::choice() const {
    JoinOptionsChoice c;
    c.separator = std::max(0, checkedIndex(SeparatorOption));
    c.selfSplitting = AutoCheck->isChecked();
    c.splitType = checkedIndex(SplitTypeOption);
    c.stripQuotesOnPaste = StripCheck->isChecked();
    c.stripSpaces = SpacesCheck && SpacesCheck->isChecked();
    c.stripQuotesOnCopy = StripOnCopyCheck->isChecked();
    c.source = std::max(0, checkedIndex(SourceOption));
    normalise(c);
    return c;
}

void JoinOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<QChar> c = typedChar(event)) {
        const JoinKey key = joinOptionsKey(*c, textEditor_);
        switch (key.action) {
            case JoinKey::Action::Source:
                choose(SourceOption, key.value);
                return;
            case JoinKey::Action::Separator:
                choose(SeparatorOption, key.value);
                return;
            case JoinKey::Action::SplitType:
                choose(SplitTypeOption, key.value);
                return;
            case JoinKey::Action::ToggleStripQuotes:
                StripCheck->toggle();
                return;
            case JoinKey::Action::ToggleStripSpaces:
                if (SpacesCheck) SpacesCheck->toggle();
                return;
            case JoinKey::Action::ToggleSelfSplitting:
                if (AutoCheck->isVisible() || !isVisible()) AutoCheck->toggle();
                return;
            case JoinKey::Action::None:
                break;
        }
    }
    if (isEnter(event)) return;
    FramedDialog::keyPressEvent(event);
}

void JoinOptionsDialog::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat()) {
        if (focusWidget() != AutoCheck || !textEditor_) enterOnFocus(focusWidget());
        return;
    }
    FramedDialog::keyReleaseEvent(event);
}

// ---- MultiCopyOptions ----

MultiCopyOptionsDialog::MultiCopyOptionsDialog(core::LookEnvironment& env, const MultiCopyChoice& shown,
                                               const QStringList& previous, MultiCopyOptionsServices services,
                                               const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, QStringLiteral("MultiCopyOptions"), 8640, 6600, dialogParts(true), parent),
      services_(std::move(services)),
      stripFlag_(shown.stripFlag) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Multi Cell Copy"));
    help_ = new HelpTopics(
        this, [this](const QString& topic) { HelpLabel->setText(forDisplay(multiCopyHelp(topic))); });

    addLabel(f, this, QStringLiteral("SequenceLabel"), QStringLiteral("Copy sequence:"),
             {240, 480, 4320, 270});
    SequenceText = new QLineEdit(this);
    SequenceText->setObjectName(QStringLiteral("SequenceText"));
    SequenceText->setMaxLength(kMaxSequenceLength);
    f.add(SequenceText, QStringLiteral("SequenceText"), {240, 780, 4320, 360}, 9.75,
          core::ControlKind::UnicodeText);
    SequenceText->installEventFilter(this);
    help_->add(SequenceText, QStringLiteral("seq"));

    const char* const codeCaptions[] = {"Copy", "Move Right", "Move Left", "Move Up", "Move Down", "Clear"};
    const char* const codes[] = {"c", ">", "<", "-", "+", ""};
    for (int i = 0; i < 6; ++i) {
        Codes[std::size_t(i)] =
            addButton(f, this, QStringLiteral("Codes(%1)").arg(i), QString::fromLatin1(codeCaptions[i]),
                      {240.0 + (i % 3) * 1440, 1230.0 + (i / 3) * 420, 1380, 375});
        help_->add(Codes[std::size_t(i)], QStringLiteral("codes"));
        const QString code = QString::fromLatin1(codes[i]);
        connect(Codes[std::size_t(i)], &QPushButton::clicked, this, [this, code] {
            if (code.isEmpty()) {
                SequenceText->clear();
                SequenceText->setFocus();
            } else {
                insertCode(code);
            }
        });
    }

    QGroupBox* optionFrame = addFrame(f, this, QStringLiteral("OptionFrame"), QStringLiteral("Separator"),
                                      {240, 2160, 4320, 2520});
    help_->add(optionFrame, QStringLiteral("sep"));
    for (int i = 0; i < kSplitSeparatorCount; ++i) {
        SeparatorOption[std::size_t(i)] =
            addOption(f, optionFrame, QStringLiteral("SeparatorOption(%1)").arg(i), separatorLabel(i),
                      {180.0 + (i / 7) * 2100, 300.0 + (i % 7) * 300, 2040, 285});
        help_->add(SeparatorOption[std::size_t(i)], QStringLiteral("sep"));
    }
    AutoCheck = addCheck(f, this, QStringLiteral("AutoCheck"), QStringLiteral("&Create self splitting clip."),
                         {240, 4800, 4320, 300});
    help_->add(AutoCheck, QStringLiteral("split"));
    connect(AutoCheck, &QCheckBox::toggled, this, [this] { ResizeIt(); });
    SplitTypeFrame = addFrame(f, this, QStringLiteral("SplitTypeFrame"),
                              QStringLiteral("Clip splits to....."), {240, 5130, 4320, 1320});
    const char* const types[] = {"Cells &across", "Cells &down", "&Form fields", "D&ocument Paragraphs"};
    for (int i = 0; i < 4; ++i) {
        SplitTypeOption[std::size_t(i)] = addOption(
            f, SplitTypeFrame, QStringLiteral("SplitTypeOption(%1)").arg(i), QString::fromLatin1(types[i]),
            {180.0 + (i % 2) * 2100, 300.0 + (i / 2) * 330, 2040, 300});
        help_->add(SplitTypeOption[std::size_t(i)], QStringLiteral("styp"));
    }
    StripCheck = addCheck(f, SplitTypeFrame, QStringLiteral("StripCheck"),
                          QStringLiteral("Strip &quotation marks"), {180, 960, 3960, 300});
    help_->add(StripCheck, QStringLiteral("quots"));

    for (int i = 0; i < kMaxSequences; ++i) {
        const double top = 780 + i * 360;
        PrevBtn[std::size_t(i)] = addButton(f, this, QStringLiteral("PrevBtn(%1)").arg(i),
                                            QString::number(i + 1), {4800, top, 360, 330});
        Prevs[std::size_t(i)] =
            addLabel(f, this, QStringLiteral("Prevs(%1)").arg(i),
                     i < previous.size() ? previous[i] : QString(), {5220, top, 3180, 330});
        help_->add(PrevBtn[std::size_t(i)], QStringLiteral("prevs"));
        help_->add(Prevs[std::size_t(i)], QStringLiteral("prevs"));
        const auto usePrevious = [this, i] {
            SequenceText->setText(Prevs[std::size_t(i)]->text());
            SequenceText->setFocus();
        };
        connect(PrevBtn[std::size_t(i)], &QPushButton::clicked, this, usePrevious);
        onClick(Prevs[std::size_t(i)], usePrevious);
    }
    ClearSlots =
        addButton(f, this, QStringLiteral("ClearSlots"), QStringLiteral("Clear"), {4800, 3360, 1200, 375});
    help_->add(ClearSlots, QStringLiteral("clear"));
    connect(ClearSlots, &QPushButton::clicked, this, [this] {
        for (QLabel* label : Prevs) label->clear();
        if (services_.clearSequences) services_.clearSequences();
    });
    QWidget* helpFrame = nullptr;
    HelpLabel = addHelpArea(f, this, QStringLiteral("HelpLabel"), {4800, 3840, 3600, 2160}, &helpFrame);
    help_->add(helpFrame, QStringLiteral("help"));
    help_->add(HelpLabel, QStringLiteral("help"));
    onClick(helpFrame, [this] { cancel(); });
    OKBtn = addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {4800, 6120, 1500, 375});
    CancelBtn =
        addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {6900, 6120, 1500, 375});
    help_->add(OKBtn, QStringLiteral("ok"));
    help_->add(CancelBtn, QStringLiteral("cancel"));
    connect(OKBtn, &QPushButton::clicked, this, &MultiCopyOptionsDialog::acceptSequence);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });

    StripCheck->setChecked(shown.stripQuotesOnPaste);
    choose(SplitTypeOption, shown.splitType, false);
    AutoCheck->setChecked(shown.selfSplitting);
    choose(SeparatorOption, shown.separator, false);
    chrome().load(opener);
    ResizeIt();
}

void MultiCopyOptionsDialog::ResizeIt() {
    SplitTypeFrame->setVisible(AutoCheck->isChecked());
}

void MultiCopyOptionsDialog::insertCode(const QString& code) {
    SequenceText->setFocus();
    SequenceText->insert(code);
}

MultiCopyChoice MultiCopyOptionsDialog::choice() const {
    MultiCopyChoice c;
    c.separator = std::max(0, checkedIndex(SeparatorOption));
    c.stripFlag = stripFlag_;
    c.selfSplitting = AutoCheck->isChecked();
    c.splitType = checkedIndex(SplitTypeOption);
    c.stripQuotesOnPaste = StripCheck->isChecked();
    return c;
}

void MultiCopyOptionsDialog::acceptSequence() {
    const QString sequence = SequenceText->text();
    if (sequence.isEmpty()) {
        env().messages().show(QStringLiteral("You must enter a copy sequence"), platform::MessageStyle::Ok);
        SequenceText->setFocus();
        return;
    }
    if (services_.targetExists && !services_.targetExists()) {
        env().messages().show(
            QStringLiteral(
                "There is no target application!\r\n\r\nDisplay the application to copy from and try again."),
            platform::MessageStyle::Ok);
        SequenceText->setFocus();
        return;
    }
    QStringList shown;
    for (QLabel* label : Prevs) shown << label->text();
    if (services_.save) services_.save(choice(), sequence, shown);
    resultText_ = sequence;
    accept();
}

bool MultiCopyOptionsDialog::dialogKey(QChar key) {
    const MultiCopyKey action = multiCopyKey(key);
    switch (action.action) {
        case MultiCopyKey::Action::Separator:
            choose(SeparatorOption, action.value, false);
            return true;
        case MultiCopyKey::Action::Previous:
            SequenceText->setText(Prevs[std::size_t(action.value)]->text());
            SequenceText->setFocus();
            return true;
        case MultiCopyKey::Action::SplitType:
            choose(SplitTypeOption, action.value, false);
            return true;
        case MultiCopyKey::Action::ToggleStripQuotes:
            StripCheck->toggle();
            return true;
        case MultiCopyKey::Action::ToggleSelfSplitting:
            AutoCheck->toggle();
            return true;
        case MultiCopyKey::Action::None:
            return false;
    }
    return false;
}

bool MultiCopyOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SequenceText && event->type() == QEvent::KeyPress) {
        // The box takes the sequence's codes only; other characters act on the dialog.
        auto* key = static_cast<QKeyEvent*>(event);
        if (const std::optional<QChar> c = typedChar(key); c && !isSequenceCharacter(*c)) {
            dialogKey(*c);
            return true;
        }
    }
    return FramedDialog::eventFilter(watched, event);
}

void MultiCopyOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<QChar> c = typedChar(event); c && dialogKey(*c)) return;
    if (isEnter(event)) return;
    FramedDialog::keyPressEvent(event);
}

void MultiCopyOptionsDialog::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat()) {
        QWidget* focus = focusWidget();
        if (focus == AutoCheck || focus == StripCheck || qobject_cast<QPushButton*>(focus))
            enterOnFocus(focus);
        return;
    }
    FramedDialog::keyReleaseEvent(event);
}

// ---- MultiCopy2Form ----

MultiCopyGoWindow::MultiCopyGoWindow(core::LookEnvironment& env, std::optional<core::TwipsPoint>& place,
                                     const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, QStringLiteral("MultiCopy2Form"), 4320, 1860, dialogParts(false), parent),
      place_(place) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Multi-Copy"));
    addLabel(f, this, QStringLiteral("PromptLabel"),
             QStringLiteral("Select the first cell to copy from and click go"), {180, 540, 3960, 480}, 8.25,
             Qt::AlignCenter);
    CancelBtn =
        addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {2280, 1200, 1215, 375});
    GoBtn = addButton(f, this, QStringLiteral("GoBtn"), QStringLiteral("Go"), {825, 1200, 1215, 375});
    GoBtn->setDefault(true);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });
    connect(GoBtn, &QPushButton::clicked, this, &QDialog::accept);
    if (place_)
        chrome().loadAt(*place_);
    else
        chrome().load(opener);
    frontTimer_ = new QTimer(this);
    frontTimer_->setInterval(500);
    connect(frontTimer_, &QTimer::timeout, this, &MultiCopyGoWindow::keepInFront);
    frontTimer_->start();
    place_ = chrome().windowTwips().topLeft();
}

void MultiCopyGoWindow::keepInFront() {
    place_ = chrome().windowTwips().topLeft();
    raise();
}

// ---- CopyIntoSetupForm ----

CopyIntoSetupDialog::CopyIntoSetupDialog(core::LookEnvironment& env, CopyIntoStore& store, int& selected,
                                         bool onTop, const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, QStringLiteral("CopyIntoSetupForm"), 9360, 5400, dialogParts(true, onTop), parent),
      store_(store),
      selected_(selected) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Copy Into Existing Text (Setup)"));
    help_ = new HelpTopics(
        this, [this](const QString& topic) { HelpLabel->setText(forDisplay(copyIntoHelp(topic))); });
    for (int i = 0; i < kCopyIntoTexts; ++i) {
        const double top = 600 + i * 420;
        TextOption[std::size_t(i)] = addOption(f, this, QStringLiteral("TextOption(%1)").arg(i),
                                               QString::number(i + 1), {180, top, 540, 330});
        TextName[std::size_t(i)] = new QLineEdit(this);
        TextName[std::size_t(i)]->setObjectName(QStringLiteral("TextName(%1)").arg(i));
        TextName[std::size_t(i)]->setMaxLength(kCopyTitleBytes);
        f.add(TextName[std::size_t(i)], QStringLiteral("TextName(%1)").arg(i), {780, top, 2520, 330}, 8.25);
        help_->add(TextName[std::size_t(i)], QStringLiteral("name"));
        TextName[std::size_t(i)]->installEventFilter(this);
        TextOption[std::size_t(i)]->installEventFilter(this);
        connect(TextOption[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            selectText(i);
            TextBody->setFocus();
        });
    }
    TextBody = new QPlainTextEdit(this);
    TextBody->setObjectName(QStringLiteral("TextBody"));
    TextBody->setTabChangesFocus(false);
    f.add(TextBody, QStringLiteral("TextBody"), {3480, 600, 5700, 2940}, 9.75,
          core::ControlKind::UnicodeText);
    TextBody->installEventFilter(this);
    help_->add(TextBody, QStringLiteral("txt"));
    QWidget* helpFrame = nullptr;
    HelpLabel = addHelpArea(f, this, QStringLiteral("HelpLabel"), {180, 3660, 9000, 1560}, &helpFrame);
    help_->add(helpFrame, QStringLiteral("help"));
    help_->add(HelpLabel, QStringLiteral("help"));
    onClick(helpFrame, [this] { cancel(); });
    // Tab is the dialog's own: it moves between the title and the text.
    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));

    set_ = store_.LoadForSetup();
    for (int i = 0; i < kCopyIntoTexts; ++i) TextName[std::size_t(i)]->setText(set_.titles[std::size_t(i)]);
    shown_ = selected_ >= 0 && selected_ < kCopyIntoTexts ? selected_ : 0;
    TextOption[std::size_t(shown_)]->setChecked(true);
    TextBody->setPlainText(forDisplay(set_.texts[std::size_t(shown_)]));
    chrome().load(opener);
    help_->showTopic(QStringLiteral("txt"));
    QTimer::singleShot(200, TextBody, [this] { TextBody->setFocus(); });
}

void CopyIntoSetupDialog::selectText(int index) {
    if (index < 0 || index >= kCopyIntoTexts) return;
    set_.texts[std::size_t(shown_)] = fromDisplay(TextBody->toPlainText());
    shown_ = index;
    TextOption[std::size_t(index)]->setChecked(true);
    TextBody->setPlainText(forDisplay(set_.texts[std::size_t(index)]));
}

void CopyIntoSetupDialog::saveTexts() {
    set_.texts[std::size_t(shown_)] = fromDisplay(TextBody->toPlainText());
    for (int i = 0; i < kCopyIntoTexts; ++i) set_.titles[std::size_t(i)] = TextName[std::size_t(i)]->text();
    selected_ = shown_;
    store_.Save(set_);
    saved_ = true;
}

void CopyIntoSetupDialog::done(int result) {
    if (!saved_) saveTexts();
    FramedDialog::done(result);
}

bool CopyIntoSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kCopyIntoTexts; ++i) {
        if ((watched == TextName[std::size_t(i)] || watched == TextOption[std::size_t(i)]) &&
            event->type() == QEvent::FocusIn && i != shown_)
            selectText(i);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (watched == TextBody)
                TextName[std::size_t(shown_)]->setFocus();
            else
                TextBody->setFocus();
            return true;
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && watched != TextBody) return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const int step = key->key() == Qt::Key_Up ? kCopyIntoTexts - 1 : 1;
            const int next = (shown_ + step) % kCopyIntoTexts;
            TextName[std::size_t(next)]->setFocus();
            selectText(next);
            return true;
        }
    }
    return FramedDialog::eventFilter(watched, event);
}

// ---- BulkPasteOptions ----

BulkPasteOptionsDialog::BulkPasteOptionsDialog(core::LookEnvironment& env, const BulkPasteSettings& settings,
                                               bool showClearBox, bool onTop, const core::MonitorInfo& opener,
                                               QWidget* parent)
    : FramedDialog(env, QStringLiteral("BulkPasteOptions"), 6600, 4560, dialogParts(false, onTop), parent),
      base_(settings) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Bulk Paste Options"));
    const char* const pasteAs[] = {"Paste all as regular clips.", "Pas&te all as plain text.",
                                   "Paste &odd numbers as regular clips and even numbers as plain text.",
                                   "Paste &even numbers as regular clips and odd numbers as plain text.",
                                   "&Let me choose as I paste."};
    for (int i = 0; i < 5; ++i)
        PasteAsOption[std::size_t(i)] =
            addOption(f, this, QStringLiteral("PasteAsOption(%1)").arg(i), QString::fromLatin1(pasteAs[i]),
                      {240, 540.0 + i * 330, 6120, 300});
    const char* const targets[] = {"&Bulk paste to document.", "Bulk paste to cells &across.",
                                   "Bulk paste to cells &down."};
    auto* targetBox = new QWidget(this);  // its own group of option buttons
    f.add(targetBox, QStringLiteral("TargetBox"), {0, 2280, 6600, 1020});
    for (int i = 0; i < 3; ++i)
        TargetOption[std::size_t(i)] =
            addOption(f, targetBox, QStringLiteral("TargetOption(%1)").arg(i),
                      QString::fromLatin1(targets[i]), {240, i * 330.0, 6120, 300});
    OrderOption = addCheck(f, this, QStringLiteral("OrderOption"), QStringLiteral("Paste in &reverse order."),
                           {240, 3330, 3000, 300});
    ClearCheck = addCheck(f, this, QStringLiteral("ClearCheck"),
                          QStringLiteral("&Clear the yellow slots after pasting."), {3300, 3330, 3120, 300});
    ClearCheck->setVisible(showClearBox);
    OKBtn = addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {1800, 3900, 1215, 375});
    CancelBtn =
        addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {3540, 3900, 1215, 375});
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });
    BulkPasteSettings opening = settings;
    opening.Reverse = false;
    showChoices(opening);
    chrome().load(opener);
}

void BulkPasteOptionsDialog::showChoices(const BulkPasteSettings& choices) {
    choose(PasteAsOption, choices.PasteAs, false);
    choose(TargetOption, choices.Target, false);
    OrderOption->setChecked(choices.Reverse);
    ClearCheck->setChecked(choices.ClearSlots != 0);
}

BulkPasteSettings BulkPasteOptionsDialog::choices() const {
    BulkPasteSettings s = base_;
    s.PasteAs = std::max(0, checkedIndex(PasteAsOption));
    s.Target = std::max(0, checkedIndex(TargetOption));
    s.Reverse = OrderOption->isChecked();
    s.ClearSlots = ClearCheck->isChecked() ? 1 : 0;
    s.Chosen = true;
    return s;
}

void BulkPasteOptionsDialog::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat()) {
        QWidget* focus = focusWidget();
        if (focus == OrderOption || focus == ClearCheck) {
            enterOnFocus(focus);
        } else if (auto* button = qobject_cast<QPushButton*>(focus)) {
            button->click();
        }
        return;
    }
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && event->text().size() == 1) {
        BulkPasteSettings c = choices();
        if (applyBulkPasteOptionsKey(c, event->text()[0])) {
            showChoices(c);
            return;
        }
    }
    FramedDialog::keyReleaseEvent(event);
}

// ---- BulkPasteChoice ----

BulkPasteChoiceWindow::BulkPasteChoiceWindow(core::LookEnvironment& env, const QString& caption,
                                             bool clipboardSlot, const core::MonitorInfo& monitor,
                                             QWidget* parent)
    : FramedDialog(env, QStringLiteral("BulkPasteChoice"), 4560, 2100, dialogParts(false), parent) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Paste..."));
    LibFrame =
        addLabel(f, this, QStringLiteral("LibFrame"), caption, {240, 540, 4080, 480}, 9.75, Qt::AlignCenter);
    f.find(QStringLiteral("LibFrame"))->Kind = core::ControlKind::UnicodeText;
    LibFrame->setAutoFillBackground(true);
    LibFrame->setFrameShape(QFrame::Box);
    if (clipboardSlot) LibFrame->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    const char* const captions[] = {"Regular", "Plain Text", "Cancel"};
    for (int i = 0; i < 3; ++i) {
        Buttons[std::size_t(i)] =
            addButton(f, this, QStringLiteral("Buttons(%1)").arg(i), QString::fromLatin1(captions[i]),
                      {240.0 + i * 1440, 1380, 1200, 375});
        connect(Buttons[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { answer(BulkPasteChoiceAnswer(i)); });
    }
    chrome().load(monitor);
    Buttons[0]->setFocus();
}

void BulkPasteChoiceWindow::answer(BulkPasteChoiceAnswer answer) {
    answer_ = answer;
    if (answer == BulkPasteChoiceAnswer::Cancel)
        reject();
    else
        accept();
}

void BulkPasteChoiceWindow::cancel() {
    answer(BulkPasteChoiceAnswer::Cancel);
}

void BulkPasteChoiceWindow::keyReleaseEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_R:
            answer(BulkPasteChoiceAnswer::Regular);
            return;
        case Qt::Key_P:
            answer(BulkPasteChoiceAnswer::PlainText);
            return;
        case Qt::Key_C:
            answer(BulkPasteChoiceAnswer::Cancel);
            return;
        default:
            FramedDialog::keyReleaseEvent(event);
    }
}

}  // namespace ovanta::capture_paste
