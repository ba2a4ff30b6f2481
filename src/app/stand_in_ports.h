#pragma once

#include <QStringList>

#include <functional>

#include "core/formats/shared_codes.h"
#include "core/ports/edge_tab_port.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/main_menu_commands_port.h"
#include "core/ports/menu_commands_port.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_preview_host.h"
#include "main_window/keyboard_method.h"
#include "menus_options/menu_windows.h"
#include "menus_options/menus_options.h"

#include "core/ports/menus_options_port.h"
#include "core/ports/options_copy_commands_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/ports/protection_port.h"
#include "protection/protection_windows.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "core/ports/year_planner_port.h"
#include "text_editor/editor_windows.h"
#include "text_editor/text_tools.h"
#include "year_planner/year_planner.h"
#include "platform/file_system.h"
#include "platform/window_system.h"
#include "script/script_clip_paste_port.h"
#include "script/script_windows_port.h"

namespace ovanta::app {

// Every operation of a stand-in calls this with what it stands in for ("the script language:
// RunScript", "the main window: LoadPreview"): the first call of each is logged, so a user's
// report shows what was asked of a subsystem that is not built yet.
void StandIn(const char* what);

}  // namespace ovanta::app
