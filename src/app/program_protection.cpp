#include "app/program_protection.h"

#include "app/stand_in_ports.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "core/store/master_keys.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "protection/password_keeper.h"
#include "protection/protection.h"

namespace ovanta::app {

namespace {

class ProgramPasswordHosts : public protection::PasswordHosts {
public:
    explicit ProgramPasswordHosts(main_window::EditWindowPort& mainWindow) : mainWindow_(mainWindow) {}

    protection::PasswordHostWindows windows() override {
        StandIn(
            "the text tools, the encryption options and the floating column: where the password dialogs "
            "open");
        protection::PasswordHostWindows hosts;
        if (QWidget* window = mainWindow_.window())
            hosts.mainWindow = core::pixelsToTwips(window->frameGeometry());
        return hosts;
    }

private:
    main_window::EditWindowPort& mainWindow_;
};

}  // namespace

struct ProgramProtection::Parts {
    Parts(core::LookEnvironment& look, core::AppState& state, platform::FileSystem& dataFiles,
          main_window::EditWindowPort& mainWindow, protection::LogonWindowOperations& logon,
          protection::ProtectionWindows& others)
        : keys(dataFiles, state),
          keeper(keys, state.Keys),
          hosts(mainWindow),
          port(look, state, keeper, hosts, logon, others) {}

    core::MasterKeys keys;
    protection::MasterKeysKeeper keeper;
    ProgramPasswordHosts hosts;
    protection::Protection port;
};

ProgramProtection::ProgramProtection(core::LookEnvironment& look, core::AppState& state,
                                     platform::FileSystem& dataFiles, main_window::EditWindowPort& mainWindow,
                                     protection::LogonWindowOperations& logon, protection::ProtectionWindows& others)
    : parts_(std::make_unique<Parts>(look, state, dataFiles, mainWindow, logon, others)) {}

ProgramProtection::~ProgramProtection() = default;

core::ProtectionPort& ProgramProtection::port() {
    return parts_->port;
}

}  // namespace ovanta::app
