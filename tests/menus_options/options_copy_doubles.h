#pragma once

#include <QStringList>

#include "core/ports/options_copy_commands_port.h"
#include "menus_options/copy_menu.h"
#include "menus_options/options_menu.h"

namespace ovanta::menus_options::recording {

// The Options, Copy, Paste and Help commands, recorded.
class RecordingOptionsCopyCommands : public core::OptionsCopyCommandsPort {
public:
    QStringList calls;
    void MenuOptionsOptionsGeneral() override { calls << "MenuOptionsOptionsGeneral"; }
    void MenuOptionsThisView() override { calls << "MenuOptionsThisView"; }
    void MenuOptionsEncrypt() override { calls << "MenuOptionsEncrypt"; }
    void MenuOptionsOneDrive() override { calls << "MenuOptionsOneDrive"; }
    void MenuOptionsTurnHistOff() override { calls << "MenuOptionsTurnHistOff"; }
    void MenuOptionsNoTrash() override { calls << "MenuOptionsNoTrash"; }
    void MenuOptionsHeaderColors(core::HeaderColorTarget target) override {
        calls << (target == core::HeaderColorTarget::WindowCaptions ? "HeaderColors windows"
                                                                    : "HeaderColors dialogs");
    }
    void MenuCopyCopyWhat(int mode) override { calls << QStringLiteral("MenuCopyCopyWhat %1").arg(mode); }
    void MenuCopyExclude() override { calls << "MenuCopyExclude"; }
    void MenuCopyExcludeDups() override { calls << "MenuCopyExcludeDups"; }
    void MenuCopyMultiClips() override { calls << "MenuCopyMultiClips"; }
    void MenuCopyMultiCells() override { calls << "MenuCopyMultiCells"; }
    void MenuCopyAutoName() override { calls << "MenuCopyAutoName"; }
    void MenuCopyCopyIntoSetup() override { calls << "MenuCopyCopyIntoSetup"; }
    void MenuCopyCopyInto(int text) override { calls << QStringLiteral("MenuCopyCopyInto %1").arg(text); }
    void MenuPasteRegOrPlain(int kind) override {
        calls << QStringLiteral("MenuPasteRegOrPlain %1").arg(kind);
    }
    void MenuPastePlainTextOptions() override { calls << "MenuPastePlainTextOptions"; }
    void MenuPasteSpecials(int special) override {
        calls << QStringLiteral("MenuPasteSpecials %1").arg(special);
    }
    void MenuPasteRed(int special, const QString& caption) override {
        calls << QStringLiteral("MenuPasteRed %1 %2").arg(special).arg(caption);
    }
    void MenuPasteGreen(int special, const QString& caption) override {
        calls << QStringLiteral("MenuPasteGreen %1 %2").arg(special).arg(caption);
    }
    void MenuPasteBlue(int special, const QString& caption) override {
        calls << QStringLiteral("MenuPasteBlue %1 %2").arg(special).arg(caption);
    }
    void MnuVid_Click() override { calls << "MnuVid_Click"; }
    void MnuForum_Click() override { calls << "MnuForum_Click"; }
    void MNUQuickStart_Click() override { calls << "MNUQuickStart_Click"; }
    void MnuHelpTopics_Click() override { calls << "MnuHelpTopics_Click"; }
    void MNUVersionHistory_Click() override { calls << "MNUVersionHistory_Click"; }
    void MnuAbout_Click() override { calls << "MnuAbout_Click"; }
};

// What the Options and Copy menus ask of the program, recorded.
class RecordingCopyMenusHost : public OptionsMenuHost, public CopyMenuHost {
public:
    QStringList calls;
    bool programsExcluded = false;
    bool nameWaiting = false;
    bool setupOpen = false;

    void SaveSettings() override { calls << "SaveSettings"; }
    void SetCaptureChecks() override { calls << "SetCaptureChecks"; }
    bool ProgramsExcluded() override { return programsExcluded; }
    bool NextClipNameWaiting() override { return nameWaiting; }
    bool CopyIntoSetupOpen() override { return setupOpen; }
    void UnloadCopyIntoSetup() override {
        calls << "UnloadCopyIntoSetup";
        setupOpen = false;
    }
    void ShowHelpFile(const QString& name) override { calls << QStringLiteral("ShowHelpFile %1").arg(name); }
};

}  // namespace ovanta::menus_options::recording
