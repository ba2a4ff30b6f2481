#include "main_window/options_copy_commands.h"

#include <QScopeGuard>

#include "capture_paste/copy_into_session.h"
#include "capture_paste/gather_session.h"
#include "core/session/help_pages.h"
#include "core/store/app_state.h"

namespace ovanta::main_window {

namespace {

constexpr int kHotKeyView = 8;
constexpr int kMacroView = 9;
constexpr int kHistorySheet = 99;
// The view options' F1..F8 leave the view to edit next in DialogResult.
constexpr int kFirstViewRequest = 1;
constexpr int kLastViewRequest = 8;
constexpr int kCaptureOff = 0;
constexpr int kCaptureAll = 1;
constexpr int kCaptureGraphics = 3;
constexpr int kCaptureOnAgain = 5;
constexpr int kLastSpecialPaste = 17;
constexpr int kLastPlainKind = 2;
constexpr int kLastCopyIntoText = 4;
constexpr int kHelpIndexPage = 1;
constexpr int kQuickStartPage = 2;

enum CustomButton { Red = 0, Green = 1, Blue = 2 };

}  // namespace

HelpTarget helpTarget(HelpLink link) {
    // The maker's pages live in the program's own help until the project has pages of its own.
    switch (link) {
        case HelpLink::VideoTutorials:
            return {"2.htm", "videos"};
        case HelpLink::Forum:
            return {"1.htm", "forum"};
        case HelpLink::NewFeatures:
            return {"1.htm", "new"};
    }
    return {"1.htm", ""};
}

QString customTipLine(const QString& caption) {
    QString line = caption;
    line.remove(QLatin1Char('&'));
    return line + QLatin1Char(' ');
}

OptionsCopyCommands::OptionsCopyCommands(core::AppState& state, OptionsCopyWindow& window,
                                         OptionsCopyDialogs& dialogs, core::MenuCommandsPort& views,
                                         capture_paste::CopyIntoSession& copyInto, core::HelpPages& help)
    : state_(state), window_(window), dialogs_(dialogs), views_(views), copyInto_(copyInto), help_(help) {}

void OptionsCopyCommands::swallow() {
    if (state_.Views.CurrentView.Keyboard == 1) state_.SwallowKeyPress = true;
}

template <class Show>
void OptionsCopyCommands::optionsDialog(Show&& show) {
    window_.HidePreview();
    ++state_.OptionsDialogsOpen;
    const auto closed = qScopeGuard([this] { --state_.OptionsDialogsOpen; });
    show();
}

template <class Show>
void OptionsCopyCommands::outOfTopMost(Show&& show) {
    const bool onTop = state_.Views.CurrentView.OnTop != 0;
    if (onTop) window_.SetTopMost(false);
    optionsDialog(show);
    if (onTop) window_.SetTopMost(true);
}

void OptionsCopyCommands::MenuOptionsOptionsGeneral() {
    window_.CloseTips();
    swallow();
    window_.SetBusyPointer(true);
    optionsDialog([this] { dialogs_.ShowGeneralOptions(); });
    window_.SetBusyPointer(false);
    dialogs_.ApplyTaskbarPresence();
}

void OptionsCopyCommands::MenuOptionsThisView() {
    window_.CloseTips();
    const int view = state_.Settings.Record.CurrentView;
    // The hot-key and macro views have no options of their own, but the View menu may ask for
    // another view's; that request must not wait for the next Ctrl+T.
    if ((view == kHotKeyView || view == kMacroView) && !dialogs_.ViewOptionsRequested()) return;
    swallow();
    for (;;) {
        if (state_.Views.CurrentView.OnTop != 0) window_.SetTopMost(false);
        // Only the dialog's own keys ask for another view.
        state_.DialogResult = 0;
        window_.SetBusyPointer(true);
        optionsDialog([this] { dialogs_.ShowViewOptions(); });
        window_.SetBusyPointer(false);
        const int next = state_.DialogResult;
        if (next < kFirstViewRequest || next > kLastViewRequest) break;
        state_.DialogResult = 0;
        views_.MenuViewChangeView(next - 1);
    }
    if (state_.Views.CurrentView.OnTop != 0) {
        window_.SetTopMost(true);
        window_.SetEditorTopMost();
    }
}

void OptionsCopyCommands::MenuOptionsEncrypt() {
    window_.CloseTips();
    swallow();
    outOfTopMost([this] {
        window_.SetBusyPointer(true);
        dialogs_.ShowEncryptOptions();
        window_.SetBusyPointer(false);
    });
}

void OptionsCopyCommands::MenuOptionsOneDrive() {
    window_.CloseTips();
    swallow();
    outOfTopMost([this] { dialogs_.ShowCloudOptions(); });
}

void OptionsCopyCommands::MenuOptionsTurnHistOff() {
    swallow();
    core::SettingsRecord& settings = state_.Settings.Record;
    if (settings.HistoryOff != 0) {
        settings.HistoryOff = 0;
        window_.ShowHistoryOffLabel(false);
    } else {
        settings.HistoryOff = -1;
        if (state_.Views.CurrentView.Sheet == kHistorySheet) window_.ShowHistoryOffLabel(true);
    }
    window_.SaveSettings();
}

void OptionsCopyCommands::MenuOptionsNoTrash() {
    swallow();
    core::SettingsRecord& settings = state_.Settings.Record;
    settings.NoRecycle = settings.NoRecycle == 0 ? -1 : 0;
    window_.SaveSettings();
}

void OptionsCopyCommands::MenuOptionsHeaderColors(core::HeaderColorTarget target) {
    optionsDialog([this, target] { dialogs_.ShowHeaderColors(target); });
}

void OptionsCopyCommands::MenuCopyCopyWhat(int mode) {
    const bool known = (mode >= kCaptureOff && mode <= kCaptureGraphics) || mode == kCaptureOnAgain;
    if (!known) return;
    if (mode != kCaptureOnAgain) swallow();
    core::SettingsRecord& settings = state_.Settings.Record;
    if (mode == settings.CaptureMode) return;
    int next = mode;
    if (mode == kCaptureOnAgain) {
        const int before = settings.CaptureModeBeforeOff;
        next = before >= kCaptureAll && before <= kCaptureGraphics ? before : kCaptureAll;
        if (next == settings.CaptureMode) return;
    }
    if (mode == kCaptureOff) settings.CaptureModeBeforeOff = quint8(settings.CaptureMode);
    settings.CaptureMode = qint16(next);
    window_.SaveSettings();
    window_.SetCaptureChecks();

    if (next != kCaptureOff) {
        window_.ShowCaptureOffLabel(false);
        if (settings.HistoryOff == 0) window_.ShowHistoryOffLabel(false);
    } else {
        window_.ShowCaptureOffLabel(true);
        if (state_.Views.CurrentView.Sheet == kHistorySheet) window_.ShowHistoryOffLabel(true);
    }
    window_.ShowTrayCaptureMode(next);
}

void OptionsCopyCommands::MenuCopyExclude() {
    swallow();
    optionsDialog([this] { dialogs_.ShowExcludedPrograms(); });
    window_.SetCaptureChecks();
}

void OptionsCopyCommands::MenuCopyExcludeDups() {
    core::SettingsRecord& settings = state_.Settings.Record;
    settings.ExcludeDuplicates = settings.ExcludeDuplicates == 0 ? 1 : 0;
    window_.SaveSettings();
}

void OptionsCopyCommands::MenuCopyMultiClips() {
    copyInto_.ClearCopyInto();
    window_.SetCaptureChecks();
    dialogs_.StartGathering();
}

void OptionsCopyCommands::MenuCopyMultiCells() {
    copyInto_.ClearCopyInto();
    window_.SetCaptureChecks();
    dialogs_.StartMultiCellCopy();
}

void OptionsCopyCommands::MenuCopyAutoName() {
    optionsDialog([this] { dialogs_.ShowAutoNames(); });
    window_.SetCaptureChecks();
}

void OptionsCopyCommands::MenuCopyCopyIntoSetup() {
    copyInto_.ShowCopyIntoSetup([this] { window_.SetCaptureChecks(); });
}

void OptionsCopyCommands::MenuCopyCopyInto(int text) {
    if (text < 0 || text > kLastCopyIntoText) return;
    copyInto_.MenuCopyCopyInto(text, [this] { window_.SetCaptureChecks(); });
}

bool OptionsCopyCommands::PasteMenuFlashes() const {
    return state_.PastePlainMode != 0 || state_.PasteSpecialMode != 0;
}

void OptionsCopyCommands::showPasteFlash() {
    window_.SetPasteFlashing(PasteMenuFlashes());
}

void OptionsCopyCommands::MenuPasteRegOrPlain(int kind) {
    if (kind < 0 || kind > kLastPlainKind) return;
    state_.PastePlainMode = kind;
    showPasteFlash();
}

void OptionsCopyCommands::MenuPastePlainTextOptions() {
    outOfTopMost([this] { dialogs_.ShowPlainTextOptions(); });
}

void OptionsCopyCommands::MenuPasteSpecials(int special) {
    if (special < 1 || special > kLastSpecialPaste) return;
    state_.PasteSpecialMode = special == state_.PasteSpecialMode ? 0 : special;
    showPasteFlash();
}

void OptionsCopyCommands::assignCustomButton(int button, int special, const QString& caption) {
    if (special < 1 || special > kLastSpecialPaste) return;
    core::SettingsRecord& settings = state_.Settings.Record;
    quint8* const fields[] = {&settings.RedButtonPaste, &settings.GreenButtonPaste,
                              &settings.BlueButtonPaste};
    quint8& field = *fields[button];
    if (field == special) return;
    field = quint8(special);
    window_.SetCustomTipLine(button, customTipLine(caption));
    window_.SaveSettings();
}

void OptionsCopyCommands::MenuPasteRed(int special, const QString& caption) {
    assignCustomButton(Red, special, caption);
}

void OptionsCopyCommands::MenuPasteGreen(int special, const QString& caption) {
    assignCustomButton(Green, special, caption);
}

void OptionsCopyCommands::MenuPasteBlue(int special, const QString& caption) {
    assignCustomButton(Blue, special, caption);
}

void OptionsCopyCommands::openHelpLink(HelpLink link) {
    const HelpTarget target = helpTarget(link);
    help_.ShowHelpFile(QString::fromLatin1(target.file), QString::fromLatin1(target.fragment));
}

void OptionsCopyCommands::MnuVid_Click() {
    swallow();
    window_.SetBusyPointer(true);
    openHelpLink(HelpLink::VideoTutorials);
    window_.SetBusyPointer(false);
    window_.Minimise();
}

void OptionsCopyCommands::MnuForum_Click() {
    swallow();
    window_.SetBusyPointer(true);
    openHelpLink(HelpLink::Forum);
    window_.SetBusyPointer(false);
    window_.Minimise();
}

void OptionsCopyCommands::MNUVersionHistory_Click() {
    openHelpLink(HelpLink::NewFeatures);
    window_.Minimise();
}

void OptionsCopyCommands::MNUQuickStart_Click() {
    swallow();
    help_.ShowHelpPage(kQuickStartPage);
}

void OptionsCopyCommands::MnuHelpTopics_Click() {
    swallow();
    help_.ShowHelpPage(kHelpIndexPage);
}

void OptionsCopyCommands::MnuAbout_Click() {
    swallow();
    dialogs_.ShowAbout();
}

capture_paste::MainHotKeyWindows waitingWindows(const capture_paste::GatherSession& gathering) {
    capture_paste::MainHotKeyWindows windows;
    if (gathering.window() && gathering.window()->isVisible())
        windows.firstOpen = capture_paste::WaitingWindow::Gathering;
    return windows;
}

void focusWaitingWindow(capture_paste::GatherSession& gathering) {
    capture_paste::GatherWindow* window = gathering.window();
    if (!window) return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace ovanta::main_window
