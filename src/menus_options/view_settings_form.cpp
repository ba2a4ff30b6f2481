#include "menus_options/view_settings_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

#include "capture_paste/dialog_parts.h"
#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"
#include "menus_options/ff_options_form.h"

namespace ovanta::menus_options {

using capture_paste::addButton;
using capture_paste::addCheck;
using capture_paste::addFrame;
using capture_paste::addOption;
using capture_paste::onClick;

namespace {

constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr int kKeepDialogResult = 3;
constexpr int kFirstFlashMs = 500;
constexpr int kFlashStepMs = 200;
const char* const kOnColour = "#ff8080";    // &H8080FF: the less usual state
const char* const kOffColour = "#ddecfe";   // &HFEECDD: the dialogs' pale blue
const char* const kNoteRed = "#ff3334";     // &H3433FF
const char* const kNoteYellow = "#ffffc0";  // &HC0FFFF

int shiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShift;
    if (modifiers & Qt::ControlModifier) shift |= kCtrl;
    if (modifiers & Qt::AltModifier) shift |= kAlt;
    return shift;
}

// The function buttons' captions, "  Upper Case / Lower Case Buttons (Uc / Lc)" the longest, keep
// the middle column to their right.
constexpr double kBoxCaptionWidth = 3840;
constexpr double kMiddleLeft = 540 + kBoxCaptionWidth + 180;
constexpr double kFormWidth = kMiddleLeft + 8640;

int heldShift() {
    return shiftOf(QGuiApplication::keyboardModifiers());
}

void setBack(QWidget* widget, const char* colour) {
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
}

}  // namespace

ViewSettingsForm::ViewSettingsForm(OptionsContext context, ViewSettings& rules, ViewSettingsHost& host,
                                   const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::ViewSettingsForm, kFormWidth, 6300, parent),
      context_(context),
      rules_(rules),
      host_(host) {
    core::FormLayout& f = form();
    setWindowFlag(Qt::WindowStaysOnTopHint, context_.state.Views.CurrentView.OnTop != 0);
    rules_.load();
    help_ = new capture_paste::HelpTopics(this, [this](const QString& key) { SQHelp(key); });

    Label1 = core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Special Function Buttons"),
                            {240, 480, 3600, 255});
    f.find(Label1->objectName())->Bold = true;
    const FunctionButtonBox* boxes = functionButtonBoxes();
    for (int i = 0; i < kFunctionButtonBoxes; ++i) {
        const std::size_t k = std::size_t(i);
        const double top = 840 + i * 300.0;
        const QString name = QString::fromLatin1(boxes[i].key);
        Box[k] = addCheck(f, this, QStringLiteral("Box_%1").arg(name), {}, {240, top, 255, 255});
        BoxLabel[k] = core::addLabel(f, this, QStringLiteral("BoxLabel_%1").arg(name),
                                     core::mnemonicCaption(QString::fromLatin1(boxes[i].caption)),
                                     {540, top, kBoxCaptionWidth, 255});
        BoxLabel[k]->setTextFormat(Qt::RichText);
        const QString helpKey = QString::fromLatin1(boxes[i].helpKey);
        help_->add(Box[k], helpKey);
        help_->add(BoxLabel[k], helpKey);
        connect(Box[k], &QCheckBox::clicked, this, [this, i] { boxChanged(i, heldShift()); });
        onClick(BoxLabel[k], [this, i] {
            Box[std::size_t(i)]->setFocus();
            enterOnBox(i, heldShift());
        });
    }
    FFOptionBtn = addButton(f, this, QStringLiteral("FFOptionBtn"), QStringLiteral("FF Button Options"),
                            {240, 4320, 1800, 375});
    TxtOptiondBtn = addButton(f, this, QStringLiteral("TxtOptiondBtn"), QStringLiteral("Txt Button Options"),
                              {2160, 4320, 1800, 375});
    help_->add(TxtOptiondBtn, QStringLiteral("txt"));
    connect(FFOptionBtn, &QPushButton::clicked, this, [this] {
        host_.SetBusyPointer(true);
        ShowFFOptionsForm(context_, context_.look.monitor(context_.state.Views.MainMonitorIndex));
        host_.SetBusyPointer(false);
    });
    connect(TxtOptiondBtn, &QPushButton::clicked, this, [this] { host_.ShowTxtSettings(); });

    // The keyboard pasting method with the cell numbers of its method 1.
    KeyboardFrame = addFrame(f, this, QStringLiteral("KeyboardFrame"),
                             QStringLiteral("&Keyboard Pasting Method"), {kMiddleLeft, 420, 5160, 1740});
    help_->add(KeyboardFrame, QStringLiteral("keyboard"));
    const char* const methods[] = {"None", "Arrow Keys and Enter", "Paste letters Shown Vertically",
                                   "Paste Letters Shown Horizontally"};
    for (int i = 0; i < 4; ++i) {
        const std::size_t k = std::size_t(i);
        const double top = 300 + i * 270.0;
        KeyboardOption[k] =
            addOption(f, KeyboardFrame, QStringLiteral("KeyboardOption(%1)").arg(i), {}, {120, top, 255, 255});
        KeyboardLabel[k] = core::addLabel(f, KeyboardFrame, QStringLiteral("KeyboardLabel(%1)").arg(i),
                                          QString::fromLatin1(methods[i]), {420, top, 3780, 255});
        const QString helpKey = QStringLiteral("keyboard%1").arg(i);
        help_->add(KeyboardOption[k], helpKey);
        help_->add(KeyboardLabel[k], helpKey);
        connect(KeyboardOption[k], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_) return;
            if (rules_.choose(ViewOptionGroup::Keyboard, i)) enableSlotNumbers(i == 1);
        });
        connect(KeyboardOption[k], &QRadioButton::clicked, this, [this] {
            if (heldShift() == kCtrl) rules_.chooseForAllViews(ViewOptionGroup::Keyboard);
        });
        onClick(KeyboardLabel[k], [this, i] { keyboardLabel(i, heldShift()); });
        KeyboardLabel[k]->installEventFilter(this);
    }
    SlotNosCheck = addCheck(f, KeyboardFrame, QStringLiteral("SlotNosCheck"), {}, {420, 1410, 255, 255});
    SlotNosLabel = core::addLabel(f, KeyboardFrame, QStringLiteral("SlotNosLabel"),
                                  core::mnemonicCaption(QStringLiteral("S&how Cell Numbers")), {720, 1410, 3480, 255});
    SlotNosLabel->setTextFormat(Qt::RichText);
    help_->add(SlotNosCheck, QStringLiteral("slotnos"));
    help_->add(SlotNosLabel, QStringLiteral("slotnos"));
    connect(SlotNosCheck, &QCheckBox::clicked, this, [this] { slotNumbersChanged(heldShift()); });
    onClick(SlotNosLabel, [this] {
        if (!SlotNosCheck->isEnabled()) return;
        SlotNosCheck->setChecked(!SlotNosCheck->isChecked());
        slotNumbersChanged(heldShift());
    });

    // The preview's five modes; the one screen-corners label serves options 2 and 4.
    ViewerFrame = addFrame(f, this, QStringLiteral("ViewerFrame"), QStringLiteral("Clip &Preview Window"),
                           {kMiddleLeft, 2280, 5160, 1500});
    help_->add(ViewerFrame, QStringLiteral("viewer"));
    const char* const modes[] = {"Off", "Auto Position in Window Corners", "Auto Position in Screen Corners",
                                 "Manual Positioning"};
    for (int i = 0; i < 5; ++i) {
        const std::size_t k = std::size_t(i);
        const int row = i == 4 ? 2 : i;
        const double left = i == 4 ? 4680 : 120;
        ViewerOption[k] = addOption(f, ViewerFrame, QStringLiteral("ViewerOption(%1)").arg(i), {},
                                    {left, 300 + row * 270.0, 255, 255});
        help_->add(ViewerOption[k], QStringLiteral("viewer"));
        connect(ViewerOption[k], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_) rules_.choose(ViewOptionGroup::Viewer, i);
        });
        connect(ViewerOption[k], &QRadioButton::clicked, this, [this] {
            if (heldShift() == kCtrl) rules_.chooseForAllViews(ViewOptionGroup::Viewer);
        });
        if (i == 4) continue;
        Viewerlabel[k] = core::addLabel(f, ViewerFrame, QStringLiteral("Viewerlabel(%1)").arg(i),
                                        QString::fromLatin1(modes[i]), {420, 300 + row * 270.0, 3360, 255});
        help_->add(Viewerlabel[k], QStringLiteral("viewer"));
        onClick(Viewerlabel[k], [this, i] { viewerLabel(i, heldShift()); });
    }

    yesNoGroup(LatestFirstFrame, LatestFirst, QStringLiteral("LatestFirst"),
               QStringLiteral("Clipboard &Order Latest First"), {kMiddleLeft, 3900, 2520, 660},
               ViewOptionGroup::LatestFirst, QStringLiteral("order"));
    yesNoGroup(OnTopFrame, OnTop, QStringLiteral("OnTop"), QStringLiteral("Keep O&n Top"),
               {kMiddleLeft + 2640, 3900, 2520, 660}, ViewOptionGroup::OnTop, QStringLiteral("ontop"));
    yesNoGroup(AutoMiniMizeFrame, AutoMinimize, QStringLiteral("AutoMinimize"),
               QStringLiteral("&Minimize After Pasting"), {kMiddleLeft, 4620, 2520, 660},
               ViewOptionGroup::AutoMinimize, QStringLiteral("autominimize"));
    yesNoGroup(ClipsVerticalFrame, ClipsVertical, QStringLiteral("ClipsVertical"),
               QStringLiteral("&Show Clipboard Vertically"), {kMiddleLeft + 2640, 4620, 2520, 660},
               ViewOptionGroup::ClipsVertical, QStringLiteral("clipsvertical"));
    for (int i = 0; i < 2; ++i) {
        OnTopLabel[std::size_t(i)] =
            findChild<QLabel*>(QStringLiteral("OnTopLabel(%1)").arg(i), Qt::FindChildrenRecursively);
        connect(OnTop[std::size_t(i)], &QRadioButton::toggled, this, [this] { colourOnTop(); });
    }

    HelpFrame = new QWidget(this);
    HelpFrame->setObjectName(QStringLiteral("HelpFrame"));
    HelpFrame->setAttribute(Qt::WA_StyledBackground, true);
    HelpFrame->setStyleSheet(QStringLiteral("#HelpFrame { background: #fffff0; border: 1px solid #b0b0b0; }"));
    f.add(HelpFrame, QStringLiteral("HelpFrame"), {kMiddleLeft + 5280, 420, 3120, 4860});
    HelpLabel[0] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(0)"), {}, {120, 90, 2880, 300}, 9.75);
    core::ControlDesign* title = f.find(HelpLabel[0]->objectName());
    title->Bold = true;
    title->Tag = QStringLiteral("B");
    HelpLabel[1] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(1)"), {}, {120, 450, 2880, 4290}, 8.25,
                                  Qt::AlignLeft | Qt::AlignTop);
    HelpLabel[1]->setWordWrap(true);
    for (QWidget* part :
         {HelpFrame, static_cast<QWidget*>(HelpLabel[0]), static_cast<QWidget*>(HelpLabel[1])}) {
        help_->add(part, QStringLiteral("helpframe"));
        onClick(part, [this] { reject(); });
    }

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    f.add(Picture1, QStringLiteral("Picture1"), {240, 5460, kFormWidth - 480, 660});
    Label2 = core::addLabel(f, Picture1, QStringLiteral("Label2"), viewOptionsNote(),
                            {60, 30, kFormWidth - 600, 600});
    Label2->setWordWrap(true);
    setBack(Picture1, kNoteYellow);
    setBack(Label2, kNoteYellow);
    for (QWidget* part : {Picture1, static_cast<QWidget*>(Label2)}) onClick(part, [this] { reject(); });

    chrome().setTitle(rules_.caption());
    fillControls();
    SQHelp(QStringLiteral("helpframe"));
    chrome().load(opener);
}

ViewSettingsForm::~ViewSettingsForm() {
    rules_.unload();
}

void ViewSettingsForm::yesNoGroup(QGroupBox*& frame, std::array<QRadioButton*, 2>& options, const QString& name,
                                  const QString& title, core::TwipsBox place, ViewOptionGroup group,
                                  const QString& helpKey) {
    core::FormLayout& f = form();
    frame = addFrame(f, this, name + QStringLiteral("Frame"), title, place);
    help_->add(frame, helpKey);
    const char* const captions[] = {"No", "Yes"};
    for (int i = 0; i < 2; ++i) {
        const std::size_t k = std::size_t(i);
        const double left = 180 + i * 900.0;
        options[k] = addOption(f, frame, QStringLiteral("%1(%2)").arg(name).arg(i), {}, {left, 300, 255, 255});
        QLabel* label = core::addLabel(f, frame, QStringLiteral("%1Label(%2)").arg(name).arg(i),
                                       QString::fromLatin1(captions[i]), {left + 300, 300, 540, 255});
        help_->add(options[k], helpKey);
        help_->add(label, helpKey);
        QRadioButton* option = options[k];
        connect(option, &QRadioButton::toggled, this, [this, group, i](bool on) {
            if (on && !filling_) rules_.choose(group, i);
        });
        connect(option, &QRadioButton::clicked, this, [this, group] {
            if (heldShift() == kCtrl) rules_.chooseForAllViews(group);
        });
        onClick(label, [option] {
            option->setFocus();
            option->setChecked(true);
        });
    }
}

void ViewSettingsForm::fillControls() {
    filling_ = true;
    const core::ViewRecord& r = rules_.working();
    const FunctionButtonBox* boxes = functionButtonBoxes();
    for (int i = 0; i < kFunctionButtonBoxes; ++i) {
        const ViewKey* key = viewKey(QString::fromLatin1(boxes[i].key));
        Box[std::size_t(i)]->setChecked(key && r.*key->field == -1);
    }
    KeyboardOption[std::size_t(r.Keyboard)]->setChecked(true);
    enableSlotNumbers(r.Keyboard == 1);
    SlotNosCheck->setChecked(r.Keyboard == 1 && context_.state.Views.ShowSlotNumbers);
    ViewerOption[std::size_t(r.Viewer)]->setChecked(true);
    ClipsVertical[r.ClipsVertical != 0 ? 1 : 0]->setChecked(true);
    AutoMinimize[r.AutoMinimize != 0 ? 1 : 0]->setChecked(true);
    OnTop[r.OnTop != 0 ? 1 : 0]->setChecked(true);
    LatestFirst[r.LatestFirst != 0 ? 1 : 0]->setChecked(true);
    colourOnTop();
    filling_ = false;
}

void ViewSettingsForm::SQHelp(const QString& key) {
    if (key == helpKey_) return;
    helpKey_ = key;
    const QString captions[3] = {host_.CustomButtonCaption(0), host_.CustomButtonCaption(1),
                                 host_.CustomButtonCaption(2)};
    const HelpText help = viewOptionsHelp(key, captions);
    if (help.title.isEmpty()) return;
    HelpLabel[0]->setText(help.title);
    HelpLabel[1]->setText(core::forDisplay(help.text));
}

void ViewSettingsForm::boxChanged(int index, int shift) {
    rules_.setFunctionButton(QString::fromLatin1(functionButtonBoxes()[index].key), Box[std::size_t(index)]->isChecked(),
                             shift);
}

void ViewSettingsForm::enterOnBox(int index, int shift) {
    QCheckBox* box = Box[std::size_t(index)];
    box->setChecked(!box->isChecked());
    boxChanged(index, shift);
}

void ViewSettingsForm::slotNumbersChanged(int shift) {
    rules_.setSlotNumbers(SlotNosCheck->isChecked(), shift);
}

void ViewSettingsForm::enableSlotNumbers(bool enabled) {
    SlotNosCheck->setEnabled(enabled);
    SlotNosLabel->setEnabled(enabled);
    if (!enabled) SlotNosCheck->setChecked(false);
}

void ViewSettingsForm::colourOnTop() {
    const char* colour = OnTop[1]->isChecked() ? kOnColour : kOffColour;
    for (QWidget* part : {static_cast<QWidget*>(OnTopLabel[0]), static_cast<QWidget*>(OnTopLabel[1])})
        if (part) setBack(part, colour);
    OnTopFrame->setAttribute(Qt::WA_StyledBackground, true);
    OnTopFrame->setStyleSheet(QStringLiteral("QGroupBox#OnTopFrame { background: %1; }").arg(QLatin1String(colour)));
}

void ViewSettingsForm::selectWithoutSaving(QRadioButton* option) {
    filling_ = true;
    option->setChecked(true);
    filling_ = false;
}

QRadioButton* ViewSettingsForm::optionOf(ViewOptionGroup group, int value) const {
    switch (group) {
        case ViewOptionGroup::Keyboard:
            return KeyboardOption[std::size_t(value)];
        case ViewOptionGroup::Viewer:
            return ViewerOption[std::size_t(value)];
        case ViewOptionGroup::LatestFirst:
            return LatestFirst[std::size_t(value)];
        case ViewOptionGroup::OnTop:
            return OnTop[std::size_t(value)];
        case ViewOptionGroup::AutoMinimize:
            return AutoMinimize[std::size_t(value)];
        case ViewOptionGroup::ClipsVertical:
            return ClipsVertical[std::size_t(value)];
    }
    return nullptr;
}

void ViewSettingsForm::keyboardLabel(int method, int shift) {
    selectWithoutSaving(KeyboardOption[std::size_t(method)]);
    SQHelp(QStringLiteral("keyboard%1").arg(method));
    const bool changed = method != rules_.working().Keyboard;
    rules_.keyboardLabelReleased(method, shift);
    if (changed) enableSlotNumbers(method == 1);
}

void ViewSettingsForm::viewerLabel(int label, int shift) {
    const int option = rules_.viewerLabelReleased(label, shift);
    selectWithoutSaving(ViewerOption[std::size_t(option)]);
    SQHelp(QStringLiteral("viewer"));
}

void ViewSettingsForm::closeFor(int dialogResult) {
    context_.state.SwallowKeyPress = true;
    context_.state.DialogResult = dialogResult;
    accept();
}

void ViewSettingsForm::cancel() {
    context_.state.SwallowKeyPress = true;
    reject();
}

bool ViewSettingsForm::formKey(QKeyEvent& event) {
    const int key = event.key();
    if (event.type() == QEvent::KeyPress && key >= Qt::Key_F1 && key <= Qt::Key_F8) {
        closeFor(key - Qt::Key_F1 + 1);
        return true;
    }
    if (event.type() != QEvent::KeyRelease || event.isAutoRepeat()) return ChromedDialog::formKey(event);
    const int shift = shiftOf(event.modifiers());
    QWidget* focused = focusWidget();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        for (int i = 0; i < kFunctionButtonBoxes; ++i)
            if (focused == Box[std::size_t(i)]) {
                enterOnBox(i, shift);
                return true;
            }
        if (focused == SlotNosCheck) {
            SlotNosCheck->setChecked(!SlotNosCheck->isChecked());
            slotNumbersChanged(shift);
            return true;
        }
        if (shift == kCtrl) {
            for (ViewOptionGroup group : {ViewOptionGroup::Keyboard, ViewOptionGroup::Viewer,
                                          ViewOptionGroup::LatestFirst, ViewOptionGroup::OnTop,
                                          ViewOptionGroup::AutoMinimize, ViewOptionGroup::ClipsVertical}) {
                const int count = group == ViewOptionGroup::Keyboard ? 4 : group == ViewOptionGroup::Viewer ? 5 : 2;
                for (int v = 0; v < count; ++v)
                    if (focused == optionOf(group, v)) {
                        rules_.chooseForAllViews(group);
                        return true;
                    }
            }
        }
        return ChromedDialog::formKey(event);
    }
    const FunctionButtonBox* boxes = functionButtonBoxes();
    for (int i = 0; i < kFunctionButtonBoxes; ++i)
        if (boxes[i].letter != 0 && key == Qt::Key_A + (boxes[i].letter - 'A')) {
            enterOnBox(i, shift);
            Box[std::size_t(i)]->setFocus();
            return true;
        }
    auto chooseOther = [](const std::array<QRadioButton*, 2>& options) {
        QRadioButton* other = options[0]->isChecked() ? options[1] : options[0];
        other->setFocus();
        other->setChecked(true);
    };
    switch (key) {
        case Qt::Key_H:
            if (SlotNosCheck->isEnabled()) {
                SlotNosCheck->setChecked(!SlotNosCheck->isChecked());
                slotNumbersChanged(shift);
                SlotNosCheck->setFocus();
            }
            return true;
        case Qt::Key_K:
            keyboardLabel(rules_.nextKeyboardMethod(), shift);
            return true;
        case Qt::Key_P: {
            // Option 4 directly, not through the screen-corners label.
            const int option = rules_.nextViewerOption();
            rules_.viewerOptionReleased(option, shift);
            selectWithoutSaving(ViewerOption[std::size_t(option)]);
            SQHelp(QStringLiteral("viewer"));
            return true;
        }
        case Qt::Key_M:
            chooseOther(AutoMinimize);
            return true;
        case Qt::Key_N:
            chooseOther(OnTop);
            return true;
        case Qt::Key_O:
            chooseOther(LatestFirst);
            return true;
        case Qt::Key_S:
            chooseOther(ClipsVertical);
            return true;
        case Qt::Key_X:
            TxtOptiondBtn->click();
            return true;
        default:
            break;
    }
    return ChromedDialog::formKey(event);
}

bool ViewSettingsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        for (int i = 0; i < 4; ++i)
            if (watched == KeyboardLabel[std::size_t(i)]) SQHelp(QStringLiteral("keyboard%1").arg(i));
    return ChromedDialog::eventFilter(watched, event);
}

void ViewSettingsForm::changeEvent(QEvent* event) {
    ChromedDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (context_.state.DialogResult == kKeepDialogResult) {
        context_.state.DialogResult = 0;
        return;
    }
    flashNote();
}

void ViewSettingsForm::flashNote() {
    // Red, yellow, red, then yellow, which stays.
    const int step = ++flashStep_;
    const char* colours[] = {kNoteRed, kNoteYellow, kNoteRed, kNoteYellow};
    int at = kFirstFlashMs;
    for (const char* colour : colours) {
        QTimer::singleShot(at, this, [this, step, colour] {
            if (step != flashStep_) return;
            setBack(Picture1, colour);
            setBack(Label2, colour);
        });
        at += kFlashStepMs;
    }
}

}  // namespace ovanta::menus_options
