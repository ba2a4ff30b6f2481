#pragma once

#include <QString>

#include "capture_paste/hook_decision.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/options_copy_commands_port.h"

namespace ovanta::core {
struct AppState;
class HelpPages;
}  // namespace ovanta::core
namespace ovanta::platform {
class Shell;
}
namespace ovanta::capture_paste {
class CopyIntoSession;
class GatherSession;
}  // namespace ovanta::capture_paste

namespace ovanta::main_window {

// The main window as the Options, Copy, Paste and Help commands see it.
class OptionsCopyWindow {
public:
    virtual ~OptionsCopyWindow() = default;

    virtual void CloseTips() = 0;
    // The clip preview hidden (it stands above every window).
    virtual void HidePreview() = 0;
    // The hourglass over the main window, or the default pointer again.
    virtual void SetBusyPointer(bool busy) = 0;
    virtual void SetTopMost(bool topMost) = 0;
    // The text clip editor kept on top again when it is open.
    virtual void SetEditorTopMost() = 0;
    virtual void Minimise() = 0;
    virtual void SaveSettings() = 0;
    // The capture display: the "Copy" caption and its flashing; the last captured text is
    // forgotten, so the next copy is not taken for a repeat.
    virtual void SetCaptureChecks() = 0;
    // "    Off     Click for On" over the clipboard slots, and over the history sheet (brought
    // to the front when shown).
    virtual void ShowCaptureOffLabel(bool shown) = 0;
    virtual void ShowHistoryOffLabel(bool shown) = 0;
    // The tray icon and tip for the capture mode.
    virtual void ShowTrayCaptureMode(int mode) = 0;
    // The "Paste" caption of the menu bar flashes, or reads "Paste" again.
    virtual void SetPasteFlashing(bool flashing) = 0;
    // The first tip line of the custom button 0 red, 1 green, 2 blue, in the main window and in
    // the floating column when it is open.
    virtual void SetCustomTipLine(int button, const QString& line) = 0;
};

// The windows the commands open: each is shown modally (made again while it hands a re-show
// over) and reports its own errors.
class OptionsCopyDialogs {
public:
    virtual ~OptionsCopyDialogs() = default;

    virtual void ShowGeneralOptions() = 0;
    // The taskbar button after the general options.
    virtual void ApplyTaskbarPresence() = 0;
    // The current view's options; DialogResult 1..8 when F1..F8 asked for another view.
    virtual void ShowViewOptions() = 0;
    // The View menu asked for a view's options by its number (ViewToEditRequest); the next
    // showing of the view options takes the request.
    virtual bool ViewOptionsRequested() = 0;
    virtual void ShowEncryptOptions() = 0;
    virtual void ShowCloudOptions() = 0;
    virtual void ShowExcludedPrograms() = 0;
    virtual void ShowAutoNames() = 0;
    virtual void ShowHeaderColors(core::HeaderColorTarget target) = 0;
    virtual void ShowPlainTextOptions() = 0;
    virtual void ShowAbout() = 0;
    // The join options, then the gathering window; the spreadsheet multi-cell copy.
    virtual void StartGathering() = 0;
    virtual void StartMultiCellCopy() = 0;
};

// The help pages the Help menu names: the program's own pages stand in for the maker's.
enum class HelpLink { VideoTutorials, Forum, NewFeatures };
// The page of the program's "Help" folder, and the place in it, that a link opens.
struct HelpTarget {
    const char* file;
    const char* fragment;
};
HelpTarget helpTarget(HelpLink link);

// The tip's first line of a custom button for the Paste-menu item `caption`: the caption
// without "&" and one blank.
QString customTipLine(const QString& caption);

// The main window's Options, Copy, Paste and Help commands.
class OptionsCopyCommands : public core::OptionsCopyCommandsPort {
public:
    // views: the view switch the view options' F1..F8 ask for. copyInto: the active copy-into
    // text and its setup window.
    OptionsCopyCommands(core::AppState& state, OptionsCopyWindow& window, OptionsCopyDialogs& dialogs,
                        core::MenuCommandsPort& views, capture_paste::CopyIntoSession& copyInto,
                        core::HelpPages& help);

    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MenuOptionsEncrypt() override;
    void MenuOptionsOneDrive() override;
    void MenuOptionsTurnHistOff() override;
    void MenuOptionsNoTrash() override;
    void MenuOptionsHeaderColors(core::HeaderColorTarget target) override;

    void MenuCopyCopyWhat(int mode) override;
    void MenuCopyExclude() override;
    void MenuCopyExcludeDups() override;
    void MenuCopyMultiClips() override;
    void MenuCopyMultiCells() override;
    void MenuCopyAutoName() override;
    void MenuCopyCopyIntoSetup() override;
    void MenuCopyCopyInto(int text) override;

    void MenuPasteRegOrPlain(int kind) override;
    void MenuPastePlainTextOptions() override;
    void MenuPasteSpecials(int special) override;
    void MenuPasteRed(int special, const QString& caption) override;
    void MenuPasteGreen(int special, const QString& caption) override;
    void MenuPasteBlue(int special, const QString& caption) override;

    void MnuVid_Click() override;
    void MnuForum_Click() override;
    void MNUQuickStart_Click() override;
    void MnuHelpTopics_Click() override;
    void MNUVersionHistory_Click() override;
    void MnuAbout_Click() override;

    // The "Paste" caption flashes while a plain-text or special paste stands.
    bool PasteMenuFlashes() const;

private:
    void swallow();
    // Runs `show`, an options dialog, with the preview out of its way.
    template <class Show>
    void optionsDialog(Show&& show);
    // An options dialog with the topmost state taken off a main window kept on top.
    template <class Show>
    void outOfTopMost(Show&& show);
    void assignCustomButton(int button, int special, const QString& caption);
    void showPasteFlash();
    void openHelpLink(HelpLink link);

    core::AppState& state_;
    OptionsCopyWindow& window_;
    OptionsCopyDialogs& dialogs_;
    core::MenuCommandsPort& views_;
    capture_paste::CopyIntoSession& copyInto_;
    core::HelpPages& help_;
};

// The program windows that the main hot key serves before the main window, and the focus it
// gives the first one.
capture_paste::MainHotKeyWindows waitingWindows(const capture_paste::GatherSession& gathering);
void focusWaitingWindow(capture_paste::GatherSession& gathering);

}  // namespace ovanta::main_window
