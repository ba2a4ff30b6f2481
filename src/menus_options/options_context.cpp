/*
 * Saves the settings held in the shared state, passing both data folders along.
 */
#include "menus_options/options_context.h"

#include "core/store/settings_store.h"

namespace ovanta::menus_options {

void OptionsContext::saveSettings() {
    core::SaveSettings(files, state.DataFolder, state.ClipDataFolder, state.Settings);
}

}  // namespace ovanta::menus_options
