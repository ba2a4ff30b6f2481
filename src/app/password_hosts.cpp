/*
 * Measures the main window afresh at each call and hands its frame over in twips, converted from
 * Qt's pixels.
 */
#include "app/password_hosts.h"

#include "app/stand_in_ports.h"
#include "core/look/look_types.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"

namespace ovanta::app {

protection::PasswordHostWindows ProgramPasswordHosts::windows() {
    StandIn("the text tools, the encryption options and the floating column: where the password dialogs open");
    protection::PasswordHostWindows hosts;
    // With no main window, the place stays as PasswordHostWindows initialises it.
    if (QWidget* window = mainWindow_.window()) hosts.mainWindow = core::pixelsToTwips(window->frameGeometry());
    return hosts;
}

}  // namespace ovanta::app
