#pragma once

#include "protection/protection.h"

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

// Where the password dialogs' windows lie: the main window as it stands; the text clip editor,
// the encryption options and the floating column give no place until they are built.
class ProgramPasswordHosts : public protection::PasswordHosts {
public:
    explicit ProgramPasswordHosts(main_window::EditWindowPort& mainWindow) : mainWindow_(mainWindow) {}

    protection::PasswordHostWindows windows() override;

private:
    main_window::EditWindowPort& mainWindow_;
};

}  // namespace ovanta::app
