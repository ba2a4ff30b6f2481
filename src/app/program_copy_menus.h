#pragma once

#include <memory>

#include "menus_options/copy_menu.h"
#include "menus_options/options_menu.h"

namespace ovanta::core {
struct AutoClipNames;
class HelpPages;
}  // namespace ovanta::core
namespace ovanta::capture_paste {
class ClipboardWatcher;
class CopyIntoSession;
}  // namespace ovanta::capture_paste
namespace ovanta::main_window {
class OptionsCopyWindow;
}

namespace ovanta::app {

struct CopyMenusParts {
    main_window::OptionsCopyWindow& window;  // the settings' saving and the capture display
    // Made once the program starts: the excluded programs.
    std::unique_ptr<capture_paste::ClipboardWatcher>& watcher;
    core::AutoClipNames& autoNames;
    capture_paste::CopyIntoSession& copyInto;
    core::HelpPages& help;
};

// What the Options and Copy menus reach in the program beyond their commands.
class ProgramCopyMenus : public menus_options::OptionsMenuHost, public menus_options::CopyMenuHost {
public:
    explicit ProgramCopyMenus(CopyMenusParts parts) : p_(parts) {}

    void SaveSettings() override;
    void SetCaptureChecks() override;
    bool ProgramsExcluded() override;
    bool NextClipNameWaiting() override;
    bool CopyIntoSetupOpen() override;
    void UnloadCopyIntoSetup() override;
    void ShowHelpFile(const QString& name) override;

private:
    CopyMenusParts p_;
};

}  // namespace ovanta::app
