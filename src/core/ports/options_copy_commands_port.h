#pragma once

#include <QString>

namespace ovanta::core {

// Which captions the header colours dialog edits.
enum class HeaderColorTarget {
    WindowCaptions,  // the main windows' captions
    DialogHeaders,   // the dialogs' title strips
};

// The main window's Options, Copy, Paste and Help commands, which their drop-down menus call
// after closing or hiding themselves. Results travel through the shared state and the settings.
class OptionsCopyCommandsPort {
public:
    virtual ~OptionsCopyCommandsPort() = default;

    // Options.
    virtual void MenuOptionsOptionsGeneral() = 0;
    virtual void MenuOptionsThisView() = 0;
    virtual void MenuOptionsEncrypt() = 0;
    virtual void MenuOptionsOneDrive() = 0;
    virtual void MenuOptionsTurnHistOff() = 0;
    virtual void MenuOptionsNoTrash() = 0;
    virtual void MenuOptionsHeaderColors(HeaderColorTarget target) = 0;

    // Copy. mode: 0 off, 1 every clip, 2 text only, 3 pictures only, 5 on again in the last mode.
    virtual void MenuCopyCopyWhat(int mode) = 0;
    virtual void MenuCopyExclude() = 0;
    virtual void MenuCopyExcludeDups() = 0;
    virtual void MenuCopyMultiClips() = 0;
    virtual void MenuCopyMultiCells() = 0;
    virtual void MenuCopyAutoName() = 0;
    virtual void MenuCopyCopyIntoSetup() = 0;
    // The pre-defined text 0..4; the active one again ends copying into it.
    virtual void MenuCopyCopyInto(int text) = 0;

    // Paste. kind: 0 regular clips, 1 plain text from the clips, 2 plain text from the clipboard.
    virtual void MenuPasteRegOrPlain(int kind) = 0;
    virtual void MenuPastePlainTextOptions() = 0;
    // The special paste 1..17; the standing one again clears it.
    virtual void MenuPasteSpecials(int special) = 0;
    // The special paste 1..17 of the red, green or blue custom button, with the item's caption.
    virtual void MenuPasteRed(int special, const QString& caption) = 0;
    virtual void MenuPasteGreen(int special, const QString& caption) = 0;
    virtual void MenuPasteBlue(int special, const QString& caption) = 0;

    // Help.
    virtual void MnuVid_Click() = 0;
    virtual void MnuForum_Click() = 0;
    virtual void MNUQuickStart_Click() = 0;
    virtual void MnuHelpTopics_Click() = 0;
    virtual void MNUVersionHistory_Click() = 0;
    virtual void MnuAbout_Click() = 0;
};

}  // namespace ovanta::core
