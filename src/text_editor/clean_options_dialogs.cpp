#include "text_editor/clean_options_dialogs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "capture_paste/dialog_parts.h"

namespace ovanta::text_editor {

namespace {

constexpr double kWidth = 7200;
constexpr double kFirstRow = 840;
constexpr double kRowHeight = 300;
constexpr Qt::KeyboardModifiers kCopyModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The note flashes red after 500 ms, then light yellow, red and light yellow every 200 ms.
const QColor kNoteRed(0xFF, 0x33, 0x34);
const QColor kNoteYellow(0xFF, 0xFF, 0xC0);
constexpr int kFirstFlashMs = 500;
constexpr int kFlashMs = 200;
constexpr int kFlashSteps = 4;

QLabel* addCaption(core::FormLayout& f, QWidget* parent, const QString& name, const QString& caption,
                   core::TwipsBox place) {
    QLabel* label = core::addLabel(f, parent, name, core::mnemonicCaption(caption), place);
    label->setTextFormat(Qt::RichText);
    return label;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CleanOptionsDialog::CleanOptionsDialog(core::LookEnvironment& look, Kind kind, double height, QWidget* parent)
    : ChromedDialog(look, kind == Kind::Txt ? core::DialogForm::TxtSettings : core::DialogForm::AutoTxtSettings,
                    kWidth, height, parent),
      kind_(kind) {
    core::FormLayout& f = form();
    CommonCheck = capture_paste::addCheck(f, this, QStringLiteral("CommonCheck"), {}, {360, 480, 255, 255});
    CommonCheck->setChecked(true);
    // Shown, never changed: the font data always goes.
    CommonCheck->setAttribute(Qt::WA_TransparentForMouseEvents);
    CommonCheck->setFocusPolicy(Qt::NoFocus);
    addCaption(f, this, QStringLiteral("CommonLabel"),
               QStringLiteral("&Remove font, size and color data.     (Always selected)"), {720, 480, 6240, 255});
    const auto& switches = cleanSwitches();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const double top = kFirstRow + double(i) * kRowHeight;
        const char* caption = kind == Kind::Txt ? switches[i].TxtCaption : switches[i].AutoCaption;
        SwitchBox[i] = capture_paste::addCheck(f, this, QStringLiteral("SwitchBox(%1)").arg(i), {},
                                               {360, top, 255, 255});
        SwitchLabel[i] = addCaption(f, this, QStringLiteral("SwitchLabel(%1)").arg(i), QString::fromUtf8(caption),
                                    {720, top, 6240, 255});
        SwitchBox[i]->installEventFilter(this);
        connect(SwitchBox[i], &QCheckBox::clicked, this,
                [this, i](bool checked) { changed(cleanSwitches()[i].Switch, checked, bool(releaseModifiers_ & kCopyModifiers)); showOptions(); });
        // A caption click toggles its box and never copies.
        capture_paste::onClick(SwitchLabel[i], [this, i] { toggle(i, false); });
    }
}

QCheckBox* CleanOptionsDialog::box(CleanSwitch which) const {
    const auto& switches = cleanSwitches();
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (switches[i].Switch == which) return SwitchBox[i];
    return nullptr;
}

void CleanOptionsDialog::showOptions() {
    const core::TextCleanOptions& set = options();
    const auto& switches = cleanSwitches();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const QSignalBlocker quiet(SwitchBox[i]);
        SwitchBox[i]->setChecked(set.*switches[i].Field == 1);
    }
}

void CleanOptionsDialog::toggle(std::size_t index, bool allViews) {
    SwitchBox[index]->setFocus();
    changed(cleanSwitches()[index].Switch, !SwitchBox[index]->isChecked(), allViews);
    showOptions();
}

bool CleanOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        releaseModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    return ChromedDialog::eventFilter(watched, event);
}

bool CleanOptionsDialog::formKey(QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress) return ChromedDialog::formKey(event);
    const auto& switches = cleanSwitches();
    const int key = event.key();
    if (isEnter(key)) {
        for (std::size_t i = 0; i < switches.size(); ++i) {
            if (focusWidget() != SwitchBox[i]) continue;
            toggle(i, bool(event.modifiers() & kCopyModifiers));
            return true;
        }
    }
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        box(key == Qt::Key_Home ? CleanSwitch::Eml : CleanSwitch::Proper)->setFocus();
        return true;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        for (std::size_t i = 0; i < switches.size(); ++i) {
            const char letter = kind_ == Kind::Txt ? switches[i].TxtLetter : switches[i].AutoLetter;
            if (letter == 0 || key != Qt::Key_A + (letter - 'A')) continue;
            toggle(i, false);
            return true;
        }
    }
    return ChromedDialog::formKey(event);
}

TxtSettingsDialog::TxtSettingsDialog(core::LookEnvironment& look, TxtSettings& settings,
                                     const core::MonitorInfo& opener, bool onTop, QWidget* parent)
    : CleanOptionsDialog(look, Kind::Txt, kFirstRow + 12 * kRowHeight + 1080, parent), settings_(settings) {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    core::FormLayout& f = form();
    NoteFrame = new QFrame(this);
    NoteFrame->setObjectName(QStringLiteral("NoteFrame"));
    NoteFrame->setFrameShape(QFrame::Box);
    NoteFrame->setAutoFillBackground(true);
    f.add(NoteFrame, QStringLiteral("NoteFrame"), {360, kFirstRow + 12 * kRowHeight + 120, 6480, 660});
    NoteLabel = core::addLabel(
        f, NoteFrame, QStringLiteral("NoteLabel"),
        QStringLiteral("NOTE:  To set an option common to all views, click on the setting you want while "
                       "holding down the Ctrl key."),
        {120, 90, 6240, 480});
    NoteLabel->setWordWrap(true);
    NoteLabel->setAutoFillBackground(true);
    for (QWidget* note : {static_cast<QWidget*>(NoteFrame), static_cast<QWidget*>(NoteLabel)})
        capture_paste::onClick(note, [this] { cancel(); });
    paintNote(palette().color(QPalette::Window));

    flash_.setSingleShot(true);
    connect(&flash_, &QTimer::timeout, this, [this] {
        ++flashStep_;
        paintNote(flashStep_ % 2 == 1 ? kNoteRed : kNoteYellow);
        if (flashStep_ < kFlashSteps) flash_.start(kFlashMs);
    });
    showOptions();
    chrome().load(opener);
}

bool TxtSettingsDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !flashed_) {
        flashed_ = true;
        flash_.start(kFirstFlashMs);
    }
    return CleanOptionsDialog::event(event);
}

void TxtSettingsDialog::paintNote(const QColor& colour) {
    noteColour_ = colour;
    for (QWidget* note : {static_cast<QWidget*>(NoteFrame), static_cast<QWidget*>(NoteLabel)}) {
        QPalette p = note->palette();
        p.setColor(QPalette::Window, colour);
        note->setPalette(p);
    }
}

void TxtSettingsDialog::changed(CleanSwitch which, bool checked, bool allViews) {
    settings_.Change(which, checked, allViews);
}

AutoTxtSettingsDialog::AutoTxtSettingsDialog(core::LookEnvironment& look, AutoTxtSettings& settings,
                                             const core::MonitorInfo& opener, bool onTop, QWidget* parent)
    : CleanOptionsDialog(look, Kind::Auto, kFirstRow + 12 * kRowHeight + 240, parent), settings_(settings) {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    showOptions();
    chrome().load(opener);
}

void AutoTxtSettingsDialog::changed(CleanSwitch which, bool checked, bool) {
    settings_.Change(which, checked);
}

void ShowTxtSettings(core::LookEnvironment& look, TxtSettings& settings, const core::MonitorInfo& opener,
                     bool onTop) {
    core::ShowDialog<TxtSettingsDialog>(
        look, opener,
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<TxtSettingsDialog>(look, settings, monitor, onTop);
        },
        [](TxtSettingsDialog&) { return 0; });
}

void ShowAutoTxtSettings(core::LookEnvironment& look, AutoTxtSettings& settings, const core::MonitorInfo& opener,
                         bool onTop) {
    core::ShowDialog<AutoTxtSettingsDialog>(
        look, opener,
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<AutoTxtSettingsDialog>(look, settings, monitor, onTop);
        },
        [](AutoTxtSettingsDialog&) { return 0; });
}

}  // namespace ovanta::text_editor
