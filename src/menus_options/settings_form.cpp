#include "menus_options/settings_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "capture_paste/dialog_parts.h"
#include "core/look/look_types.h"
#include "main_window/key_codes.h"

namespace ovanta::menus_options {

using capture_paste::addCheck;
using capture_paste::addOption;
using capture_paste::onClick;
using enum OptionControl;

namespace {

constexpr double kColumnWidth = 3600;
constexpr double kGap = 60;
constexpr double kFirstTop = 480;
constexpr double kRow = 270;
constexpr double kCaptionHeight = 240;
constexpr double kHelpWidth = 3480;
constexpr double kWidth = 4 * (kColumnWidth + 120) + 120;
// Tall enough for the longest help ("filepaste") stacked in the panel.
constexpr double kHeight = 7440;

// The back colour of a setting in its less usual state, and the dialogs' pale blue.
constexpr core::ColorRef kUnusual = 0x8080FF;
constexpr core::ColorRef kUsual = 0xFEECDD;

void setBack(QWidget* widget, core::ColorRef color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* caption(core::FormLayout& f, QWidget* parent, const QString& name, const QString& text,
                core::TwipsBox place) {
    QLabel* label = core::addLabel(f, parent, name, core::mnemonicCaption(text), place);
    label->setTextFormat(Qt::RichText);
    return label;
}

// The frame of a group of the table, named as the dialog names it.
QString frameName(OptionControl control, const QString& name) {
    switch (control) {
        case PasteOption: return QStringLiteral("Pasteoptionframe");
        case WinNimbalOption: return QStringLiteral("Frame4");
        case StartMinimizedOption: return QStringLiteral("Frame10");
        case RemindOption: return QStringLiteral("Frame8");
        case ReduceOption: return QStringLiteral("ReduceFrame");
        case Bulkscrol: return QStringLiteral("BulkDelayFrame");
        case GraphicFormat: return QStringLiteral("GraphiFormatFrame");
        default: return name.endsWith(QLatin1String("Option")) ? name.chopped(6) + QStringLiteral("Frame")
                                                               : name + QStringLiteral("Frame");
    }
}

// A column of frames, top to bottom.
struct Column {
    double left;
    double top = kFirstTop;
    core::TwipsBox next(double height) {
        const core::TwipsBox box{left, top, kColumnWidth, height};
        top += height + kGap;
        return box;
    }
};

// The captions that take two lines beside their check box.
bool longCaption(const OptionBinding& binding) {
    return binding.control == GraphicFileCheck || binding.control == NoDelConfirmCheck;
}

double frameHeight(const OptionBinding& binding) {
    switch (binding.kind) {
        case ControlKind::Check: return longCaption(binding) ? 2 * kRow + 60 : kRow + 90;
        case ControlKind::List:
        case ControlKind::ScrollBar: return kCaptionHeight + kRow + 150;
        case ControlKind::Options: break;
    }
    const int perRow = binding.choices.size() == 4 ? 1 : int(binding.choices.size());
    const int rows = int((binding.choices.size() + std::size_t(perRow) - 1) / std::size_t(perRow));
    return kCaptionHeight + rows * kRow + 120;
}

}  // namespace

SettingsForm::SettingsForm(OptionsContext context, GeneralOptions& options, const core::MonitorInfo& opener,
                           QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::SettingsForm, kWidth, kHeight, parent),
      context_(context),
      options_(options) {
    core::FormLayout& f = form();
    setWindowFlag(Qt::WindowStaysOnTopHint, context_.state.Views.CurrentView.OnTop == -1);
    help_ = new capture_paste::HelpTopics(this, [this](const QString& key) { OQHelp(key); });

    std::array<Column, 3> columns{Column{120}, Column{120 + kColumnWidth + 120},
                                  Column{120 + 2 * (kColumnWidth + 120)}};
    const OptionControl columnOf[][8] = {
        {BulkStartOption, BGList, SaveAs, Clear, UseRealLCIDCheck, SoundCheck2, Soundcheck, CloseToTrayOption},
        {GraphicFormat, OptionControl::Bulkscrol, PicOption, Taskbar, FilePaste, GraphicFileCheck, NoDelConfirmCheck,
         OptionControl::ListKey},
    };
    for (int c = 0; c < 2; ++c) {
        for (const OptionControl control : columnOf[c]) {
            if (control == OptionControl::ListKey) continue;
            const OptionBinding& binding = bindingOf(control);
            const core::TwipsBox box = columns[std::size_t(c)].next(frameHeight(binding));
            auto* frame = new QWidget(this);
            frame->setObjectName(frameName(control, QString::fromLatin1(binding.name)));
            f.add(frame, frame->objectName(), box);
            help_->add(frame, QString::fromLatin1(binding.helpKey));
            buildBinding(binding, frame, 60, 30, kColumnWidth - 120);
        }
    }

    // The start-with-login group: the presence of the autostart entry, not a field.
    {
        Picture2 = new QWidget(this);
        Picture2->setObjectName(QStringLiteral("Picture2"));
        f.add(Picture2, QStringLiteral("Picture2"), columns[1].next(kCaptionHeight + kRow + 120));
        QLabel* label = caption(f, Picture2, QStringLiteral("Label1"), QStringLiteral("Start when &Windows starts"),
                                {60, 30, kColumnWidth - 120, kCaptionHeight});
        const char* const texts[] = {"No", "Yes"};
        for (int i = 0; i < 2; ++i) {
            QRadioButton* option = addOption(f, Picture2, QStringLiteral("StartMenuOption(%1)").arg(i),
                                             QString::fromLatin1(texts[i]),
                                             {60 + i * 1200.0, 30 + kCaptionHeight, 1140, kRow - 15});
            StartMenuOption[std::size_t(i)] = option;
            controlOf_[option] = OptionControl::StartMenuOption;
            help_->add(option, QStringLiteral("startmenu"));
            connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on && !filling_) chooseStartup(i == 1);
            });
        }
        label->setBuddy(StartMenuOption[0]);
        help_->add(Picture2, QStringLiteral("startmenu"));
        help_->add(label, QStringLiteral("startmenu"));
    }

    // The hot key: the key and its modifier.
    {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("FunctionFrame"));
        f.add(frame, frame->objectName(), columns[2].next(kCaptionHeight + 3 * kRow + 180));
        help_->add(frame, QStringLiteral("functionframe"));
        QLabel* title = caption(f, frame, QStringLiteral("HotKeyLabel"), QStringLiteral("Activation by hot key..."),
                                {60, 30, kColumnWidth - 120, kCaptionHeight});
        help_->add(title, QStringLiteral("functionframe"));
        QLabel* use = caption(f, frame, QStringLiteral("UseKeyLabel"), QStringLiteral("Use key..."),
                              {60, 30 + kCaptionHeight + 30, 1000, kRow - 15});
        help_->add(use, QStringLiteral("functionframe"));
        ListKey = new QComboBox(frame);
        ListKey->setObjectName(QStringLiteral("ListKey"));
        for (const HotKeyEntry& entry : hotKeyEntries()) ListKey->addItem(entry.text, entry.code);
        ListKey->setMaxVisibleItems(12);
        f.add(ListKey, QStringLiteral("ListKey"), {1080, 30 + kCaptionHeight, 1200, kRow + 15}, 8.25);
        controlOf_[ListKey] = OptionControl::ListKey;
        help_->add(ListKey, QStringLiteral("functionframe"));
        use->setBuddy(ListKey);
        connect(ListKey, &QComboBox::activated, this, [this](int index) {
            if (filling_) return;
            const int modifier = options_.chooseHotKey(index);
            filling_ = true;
            ExtendedOption[std::size_t(modifier)]->setChecked(true);
            filling_ = false;
        });
        QLabel* with = caption(f, frame, QStringLiteral("ExtendedLabel"), QStringLiteral("With  &-"),
                               {60, 30 + kCaptionHeight + kRow + 60, 1000, kRow - 15});
        help_->add(with, QStringLiteral("functionframe"));
        const char* const modifiers[] = {"None", "Ctrl", "Alt", "Ctrl + Alt"};
        for (int i = 0; i < 4; ++i) {
            const double top = 30 + kCaptionHeight + kRow + 60 + (i / 2) * kRow;
            QRadioButton* option =
                addOption(f, frame, QStringLiteral("ExtendedOption(%1)").arg(i), QString::fromLatin1(modifiers[i]),
                          {1080 + (i % 2) * 1200.0, top, 1140, kRow - 15});
            ExtendedOption[std::size_t(i)] = option;
            controlOf_[option] = OptionControl::ExtendedOption;
            help_->add(option, QStringLiteral("functionframe"));
            connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on && !filling_) chooseModifier(i);
            });
        }
        with->setBuddy(ExtendedOption[0]);
    }

    // The width for image reductions: the box and its unit.
    {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("ReduceFrame"));
        f.add(frame, frame->objectName(), columns[2].next(kCaptionHeight + kRow + 150));
        help_->add(frame, QStringLiteral("red"));
        QLabel* label = caption(f, frame, QStringLiteral("ReduceLabel"), QStringLiteral("Width for image re&ductions"),
                                {60, 30, kColumnWidth - 120, kCaptionHeight});
        help_->add(label, QStringLiteral("red"));
        ReduceText = new QLineEdit(frame);
        ReduceText->setObjectName(QStringLiteral("ReduceText"));
        f.add(ReduceText, QStringLiteral("ReduceText"), {60, 30 + kCaptionHeight, 900, kRow + 15}, 8.25);
        controlOf_[ReduceText] = OptionControl::ReduceText;
        help_->add(ReduceText, QStringLiteral("red"));
        label->setBuddy(ReduceText);
        connect(ReduceText, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (filling_) return;
            if (const std::optional<QString> shown = options_.typeWidth(text)) {
                filling_ = true;
                ReduceText->setText(*shown);
                filling_ = false;
            }
        });
        const OptionBinding& unit = bindingOf(ReduceOption);
        std::vector<QRadioButton*>& group = optionsOf_[ReduceOption];
        for (int i = 0; i < 2; ++i) {
            QRadioButton* option =
                addOption(f, frame, QStringLiteral("ReduceOption(%1)").arg(i), QString::fromLatin1(unit.choices[std::size_t(i)]),
                          {1080 + i * 900.0, 30 + kCaptionHeight, 840, kRow - 15});
            group.push_back(option);
            controlOf_[option] = ReduceOption;
            help_->add(option, QStringLiteral("red"));
            connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on && !filling_) options_.store(ReduceOption, i);
            });
        }
    }

    for (const OptionControl control : {PasteOption, WinNimbalOption, StartMinimizedOption, RemindOption}) {
        const OptionBinding& binding = bindingOf(control);
        auto* frame = new QWidget(this);
        frame->setObjectName(frameName(control, QString::fromLatin1(binding.name)));
        f.add(frame, frame->objectName(), columns[2].next(frameHeight(binding)));
        help_->add(frame, QString::fromLatin1(binding.helpKey));
        buildBinding(binding, frame, 60, 30, kColumnWidth - 120);
        if (control == PasteOption) Pasteoptionframe = frame;
    }

    // The screen-edge button: four edges and the delay.
    {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("EdgeFrame"));
        f.add(frame, frame->objectName(), columns[2].next(kCaptionHeight + 3 * kRow + 180));
        help_->add(frame, QStringLiteral("topoption"));
        QLabel* label = caption(f, frame, QStringLiteral("Label4"), QStringLiteral("Activation by screen edge button..."),
                                {60, 30, kColumnWidth - 120, kCaptionHeight});
        help_->add(label, QStringLiteral("topoption"));
        const OptionControl edges[] = {TopOption, BottomOption, LeftOption, RightOption};
        for (int i = 0; i < 4; ++i) {
            const OptionBinding& binding = bindingOf(edges[i]);
            buildBinding(binding, frame, 60 + (i % 2) * 1740.0, 30 + kCaptionHeight + (i / 2) * kRow, 1680);
        }
        buildBinding(bindingOf(ListButtonDelay), frame, 60, 30 + kCaptionHeight + 2 * kRow + 30, kColumnWidth - 120);
    }

    // The help panel; a click on it closes the dialog.
    HelpFrame = new QWidget(this);
    HelpFrame->setObjectName(QStringLiteral("HelpFrame"));
    HelpFrame->setStyleSheet(QStringLiteral("#HelpFrame { background: #fffff0; border: 1px solid #b0b0b0; }"));
    f.add(HelpFrame, QStringLiteral("HelpFrame"),
          {120 + 3 * (kColumnWidth + 120), kFirstTop, kHelpWidth, kHeight - kFirstTop - 120});
    HelpLabel[0] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(0)"), {}, {120, 90, kHelpWidth - 240, 540},
                                  9.75, Qt::AlignLeft | Qt::AlignTop);
    core::ControlDesign* heading = f.find(HelpLabel[0]->objectName());
    heading->Bold = true;
    heading->Tag = QStringLiteral("B");
    HelpLabel[1] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(1)"), {},
                                  {120, 690, kHelpWidth - 240, 3300}, 8.25, Qt::AlignLeft | Qt::AlignTop);
    HelpLabel[2] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(2)"), {},
                                  {120, 4050, kHelpWidth - 240, 2200}, 8.25, Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : HelpLabel) label->setWordWrap(true);
    for (QWidget* part : {HelpFrame, static_cast<QWidget*>(HelpLabel[0]), static_cast<QWidget*>(HelpLabel[1]),
                          static_cast<QWidget*>(HelpLabel[2])}) {
        help_->add(part, QStringLiteral("helpframe"));
        onClick(part, [this] { tryClose(); });
    }

    // These follow the mouse even while a key is held.
    for (const auto& [name, key] : {std::pair{"SoundCheck2", "sound"}, std::pair{"GraphicFileLabel", "gcopy"},
                                    std::pair{"UseRealCIDLabel", "lcid"}}) {
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name))) {
            helpWhileHeld_[widget] = QString::fromLatin1(key);
            widget->installEventFilter(this);
        }
    }

    fill();
    // A new layout (another monitor's scale) sets the design's places: the panel is stacked again.
    connect(&chrome(), &core::WindowChrome::laidOut, this, &SettingsForm::stackHelp);
    chrome().load(opener);
}

void SettingsForm::buildBinding(const OptionBinding& binding, QWidget* frame, double left, double top,
                                double width) {
    core::FormLayout& f = form();
    const OptionControl control = binding.control;
    const QString name = QString::fromLatin1(binding.name);
    const QString key = QString::fromLatin1(binding.helpKey);
    const QString text = QString::fromLatin1(binding.caption);
    switch (binding.kind) {
        case ControlKind::Check: {
            QCheckBox* box = addCheck(f, frame, name, {}, {left, top, 255, kRow - 15});
            // The label's name as the dialog has it ("NoDelConfirmLabel", "UseRealCIDLabel").
            QString labelName = name;
            labelName.replace(QLatin1String("Check"), QString()).replace(QLatin1String("Option"), QString());
            if (control == UseRealLCIDCheck) labelName = QStringLiteral("UseRealCID");
            if (control == SoundCheck2) labelName = QStringLiteral("SoundLabel2");
            else if (control == Soundcheck) labelName = QStringLiteral("SoundLabel");
            else labelName += QStringLiteral("Label");
            const double lines = longCaption(binding) ? 2 : 1;
            QLabel* label = caption(f, frame, labelName, text, {left + 285, top, width - 285, lines * kRow - 15});
            label->setWordWrap(lines > 1);
            label->setBuddy(box);
            help_->add(box, key);
            help_->add(label, key);
            onClick(label, [box] {
                box->toggle();
                box->setFocus();
            });
            checks_[control] = box;
            controlOf_[box] = control;
            if (control == NoDelConfirmCheck) NoDelConfirmLabel = label;
            connect(box, &QCheckBox::toggled, this, [this, control](bool on) {
                if (filling_) return;
                options_.store(control, on ? 1 : 0);
                if (control == NoDelConfirmCheck) showHighlights();
            });
            return;
        }
        case ControlKind::List: {
            QLabel* label = caption(f, frame, name == QLatin1String("BGList") ? QStringLiteral("BGLabel")
                                                                               : name + QStringLiteral("Label"),
                                    text, {left, top, width, kCaptionHeight});
            const bool underCaption = control == BGList;
            auto* list = new QComboBox(frame);
            list->setObjectName(name);
            for (const char* choice : binding.choices) list->addItem(QString::fromLatin1(choice));
            f.add(list, name, {left, underCaption ? top + kCaptionHeight : top, width, kRow + 15}, 8.25);
            if (!underCaption) label->hide();
            label->setBuddy(list);
            help_->add(list, key);
            help_->add(label, key);
            lists_[control] = list;
            controlOf_[list] = control;
            connect(list, &QComboBox::activated, this, [this, control](int index) {
                if (!filling_) options_.store(control, index);
            });
            return;
        }
        case ControlKind::ScrollBar: {
            QLabel* label = caption(f, frame, QStringLiteral("BulkDelayLabel(0)"), text, {left, top, width, kCaptionHeight});
            BulkDelayLabel[0] = label;
            Bulkscrol = new QScrollBar(Qt::Horizontal, frame);
            Bulkscrol->setObjectName(name);
            Bulkscrol->setRange(200, 1000);
            Bulkscrol->setSingleStep(10);
            Bulkscrol->setPageStep(100);
            Bulkscrol->setFocusPolicy(Qt::StrongFocus);
            f.add(Bulkscrol, name, {left, top + kCaptionHeight + 15, width - 900, kRow - 30});
            BulkDelayLabel[2] = core::addLabel(f, frame, QStringLiteral("BulkDelayLabel(2)"), {},
                                               {left + width - 840, top + kCaptionHeight, 840, kRow}, 8.25,
                                               Qt::AlignCenter);
            label->setBuddy(Bulkscrol);
            help_->add(Bulkscrol, key);
            help_->add(label, key);
            help_->add(BulkDelayLabel[2], key);
            controlOf_[Bulkscrol] = control;
            connect(Bulkscrol, &QScrollBar::valueChanged, this, [this](int value) {
                BulkDelayLabel[2]->setText(QString::number(value));
                if (!filling_) options_.store(OptionControl::Bulkscrol, value);
            });
            return;
        }
        case ControlKind::Options:
            break;
    }
    QLabel* label = caption(f, frame, name.endsWith(QLatin1String("Option")) ? name.chopped(6) + QStringLiteral("Label")
                                                                            : name + QStringLiteral("Label"),
                            text, {left, top, width, kCaptionHeight});
    help_->add(label, key);
    const int count = int(binding.choices.size());
    const int perRow = count == 4 ? 1 : count;
    const double step = width / perRow;
    std::vector<QRadioButton*>& group = optionsOf_[control];
    for (int i = 0; i < count; ++i) {
        QRadioButton* option =
            addOption(f, frame, QStringLiteral("%1(%2)").arg(name).arg(i),
                      QString::fromLatin1(binding.choices[std::size_t(i)]),
                      {left + (i % perRow) * step, top + kCaptionHeight + (i / perRow) * kRow, step - 30, kRow - 15});
        group.push_back(option);
        controlOf_[option] = control;
        help_->add(option, key);
        connect(option, &QRadioButton::toggled, this, [this, control, i](bool on) {
            if (!on || filling_) return;
            options_.store(control, i);
            if (control == PasteOption) showHighlights();
        });
    }
    label->setBuddy(group.front());
}

const std::vector<QRadioButton*>& SettingsForm::options(OptionControl control) const {
    static const std::vector<QRadioButton*> none;
    const auto found = optionsOf_.find(control);
    return found == optionsOf_.end() ? none : found->second;
}

QCheckBox* SettingsForm::check(OptionControl control) const {
    const auto found = checks_.find(control);
    return found == checks_.end() ? nullptr : found->second;
}

QComboBox* SettingsForm::list(OptionControl control) const {
    const auto found = lists_.find(control);
    return found == lists_.end() ? nullptr : found->second;
}

void SettingsForm::fill() {
    filling_ = true;
    const core::SettingsRecord& record = context_.state.Settings.Record;
    for (const OptionBinding& binding : optionBindings()) {
        const int value = shownValue(binding, record);
        switch (binding.kind) {
            case ControlKind::Options:
                for (QRadioButton* option : options(binding.control)) {
                    option->setAutoExclusive(false);
                    option->setChecked(false);
                    option->setAutoExclusive(true);
                }
                if (value >= 0) options(binding.control)[std::size_t(value)]->setChecked(true);
                break;
            case ControlKind::Check:
                check(binding.control)->setChecked(value != 0);
                break;
            case ControlKind::List:
                list(binding.control)->setCurrentIndex(value);
                break;
            case ControlKind::ScrollBar:
                Bulkscrol->setValue(value);
                BulkDelayLabel[2]->setText(QString::number(value));
                break;
        }
    }
    ReduceText->setText(options_.widthText());
    ListKey->setCurrentIndex(hotKeyListIndex(record.HotKeyCode));
    filling_ = false;
    CheckForShortcut();
    // The hot-key rules once, then the modifier last.
    options_.normaliseHotKey();
    filling_ = true;
    const int modifier = context_.state.Settings.Record.HotKeyModifier;
    if (modifier >= 0 && modifier < 4) ExtendedOption[std::size_t(modifier)]->setChecked(true);
    filling_ = false;
    showHighlights();
}

void SettingsForm::showHighlights() {
    setBack(NoDelConfirmLabel, check(NoDelConfirmCheck)->isChecked() ? kUnusual : kUsual);
    setBack(Pasteoptionframe, options(PasteOption)[1]->isChecked() ? kUnusual : kUsual);
    setBack(Picture2, StartMenuOption[1]->isChecked() ? kUsual : kUnusual);
}

void SettingsForm::CheckForShortcut() {
    const bool starts = options_.CheckForShortcut();
    filling_ = true;
    StartMenuOption[starts ? 1 : 0]->setChecked(true);
    filling_ = false;
    showHighlights();
}

void SettingsForm::chooseStartup(bool yes) {
    const bool starts = options_.chooseStartup(yes);
    filling_ = true;
    StartMenuOption[starts ? 1 : 0]->setChecked(true);
    filling_ = false;
    showHighlights();
}

void SettingsForm::chooseModifier(int index) {
    const ModifierChoice choice = options_.chooseModifier(index);
    if (choice.select == index) return;
    filling_ = true;
    ExtendedOption[std::size_t(choice.select)]->setChecked(true);
    filling_ = false;
    // The option the refusal put in its place is no new choice.
    if (options_.skipNextModifier()) options_.chooseModifier(choice.select);
}

void SettingsForm::OQHelp(const QString& key) {
    if (!helpKey_.change(key)) return;
    HelpLabel[2]->clear();
    const std::optional<GeneralHelp> help = generalOptionsHelp(key);
    if (!help) return;
    HelpLabel[0]->setText(help->heading);
    HelpLabel[1]->setText(core::forDisplay(help->first));
    HelpLabel[2]->setText(core::forDisplay(help->second));
    stackHelp();
}

void SettingsForm::stackHelp() {
    // The longest headings wrap to three lines and the longest blocks fill more than their
    // design's share of the panel: each takes the height its text needs.
    int top = HelpLabel[0]->y();
    const int gap = HelpLabel[1]->fontMetrics().height() / 2;
    for (QLabel* label : HelpLabel) {
        label->setGeometry(label->x(), top, label->width(), label->heightForWidth(label->width()));
        top = label->geometry().bottom() + 1 + gap;
    }
}

bool SettingsForm::tryClose() {
    if (closing_) return true;
    if (const std::optional<QString> raised = options_.closingWidth()) {
        filling_ = true;
        ReduceText->setText(*raised);
        filling_ = false;
        ReduceText->setFocus();
        context_.look.sound().playExclamation();
        return false;
    }
    closing_ = true;
    accept();
    return true;
}

void SettingsForm::closeEvent(QCloseEvent* event) {
    if (!closing_ && !tryClose()) {
        event->ignore();
        return;
    }
    ChromedDialog::closeEvent(event);
}

std::optional<OptionControl> SettingsForm::focusedControl() const {
    const QWidget* focused = focusWidget();
    // A list's popup or a box's inner parts count as the control.
    for (const QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        const auto found = controlOf_.find(w);
        if (found != controlOf_.end()) return found->second;
    }
    return std::nullopt;
}

QWidget* SettingsForm::controlWidget(OptionControl control, bool selected) const {
    switch (control) {
        case OptionControl::ListKey: return ListKey;
        case OptionControl::ReduceText: return ReduceText;
        case OptionControl::ExtendedOption: {
            const int modifier = context_.state.Settings.Record.HotKeyModifier;
            return ExtendedOption[std::size_t(modifier >= 0 && modifier < 4 ? modifier : 0)];
        }
        case OptionControl::StartMenuOption:
            return StartMenuOption[StartMenuOption[1]->isChecked() == selected ? 1 : 0];
        case OptionControl::Bulkscrol: return Bulkscrol;
        default: break;
    }
    if (QCheckBox* box = check(control)) return box;
    if (QComboBox* box = list(control)) return box;
    const std::vector<QRadioButton*>& group = options(control);
    if (group.empty()) return nullptr;
    for (QRadioButton* option : group)
        if (option->isChecked() == selected) return option;
    return group.front();
}

void SettingsForm::act(const FormKey& key) {
    switch (key.action) {
        case KeyAction::Close:
            tryClose();
            return;
        case KeyAction::Focus:
        case KeyAction::FocusSelected:
            if (QWidget* widget = controlWidget(key.control, true)) widget->setFocus();
            return;
        case KeyAction::FocusOther:
        case KeyAction::SwitchInPlace:
            if (auto* option = qobject_cast<QRadioButton*>(controlWidget(key.control, false))) {
                if (key.action == KeyAction::FocusOther) option->setFocus();
                option->setChecked(true);
            }
            return;
        case KeyAction::Invert:
            if (QCheckBox* box = check(key.control)) {
                box->setFocus();
                box->toggle();
            }
            return;
    }
}

bool SettingsForm::formKey(QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    const std::optional<OptionControl> focused = focusedControl();
    if (key == Qt::Key_Escape) {
        if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat()) context_.state.SwallowKeyPress = true;
        return ChromedDialog::formKey(event);
    }
    if (event.type() == QEvent::KeyPress) {
        // The width box takes digits, the point and Backspace only.
        if (focused == OptionControl::ReduceText && !event.text().isEmpty() && key != Qt::Key_Backspace) {
            const QString text = event.text();
            if (!(text.size() == 1 && GeneralOptions::acceptsWidthCharacter(text[0])) && text[0].isPrint())
                return true;
        }
        // Enter inverts a check box and stores it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focused) {
            if (QCheckBox* box = check(*focused)) {
                box->toggle();
                return true;
            }
        }
        return ChromedDialog::formKey(event);
    }
    if (event.isAutoRepeat() || !formKeysActOn(focused)) return ChromedDialog::formKey(event);
    if (const std::optional<FormKey> action = formKeyAction(main_window::virtualKeyOf(key, keypad))) {
        act(*action);
        return true;
    }
    return ChromedDialog::formKey(event);
}

bool SettingsForm::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress) {
        const auto found = helpWhileHeld_.find(watched);
        if (found != helpWhileHeld_.end()) help_->showTopic(found->second);
    }
    return ChromedDialog::eventFilter(watched, event);
}

void ShowSettingsForm(OptionsContext context, SettingsFormHost& host, StartupEntry& startup) {
    GeneralOptions options(context.state, host, startup);
    core::ShowDialog<SettingsForm>(
        context.look, context.look.monitor(context.state.Views.MainMonitorIndex),
        [&](const core::MonitorInfo& monitor) { return std::make_unique<SettingsForm>(context, options, monitor); },
        [](SettingsForm&) { return 0; });
}

}  // namespace ovanta::menus_options
