#pragma once

#include <memory>

#include "main_window/spelling.h"
#include "year_planner/entry_editor.h"

namespace ovanta::core {
struct AppState;
class ColorChoosers;
class FileLayer;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::app {

struct PlannerEditorHostParts {
    core::AppState& app;
    core::LookEnvironment& look;
    core::FileLayer& files;
    main_window::SpellEngines& dictionaries;
    main_window::SpellAsker& spellDialog;
    // Made with the store, once the program starts.
    std::unique_ptr<core::ColorChoosers>& colours;
};

// What the planner's entry editor asks of the program: the highlight colours, the spelling
// check with its dialog, and SaveYPChanges.
class ProgramPlannerEditorHost : public year_planner::EntryEditorHost {
public:
    explicit ProgramPlannerEditorHost(PlannerEditorHostParts parts);

    core::ColorChoosers& colourChoosers() override { return *p_.colours; }
    bool SpellCheckBox(main_window::SpellBox& box, QWidget* owner, bool lastBox) override;
    year_planner::SaveYPAnswer askSaveYPChanges(QWidget* editor) override;

private:
    PlannerEditorHostParts p_;
    main_window::SpellCheck spell_;
};

}  // namespace ovanta::app
