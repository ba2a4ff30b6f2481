#include "app/program_year_planner.h"

#include "core/look/look_environment.h"

namespace ovanta::app {

ProgramPlannerEditorHost::ProgramPlannerEditorHost(PlannerEditorHostParts parts)
    : p_(parts),
      spell_({parts.app, parts.files, parts.look.messages(), parts.dictionaries, parts.spellDialog}) {}

bool ProgramPlannerEditorHost::SpellCheckBox(main_window::SpellBox& box, QWidget* owner, bool lastBox) {
    return spell_.SpellCheckBox(box, owner, lastBox);
}

year_planner::SaveYPAnswer ProgramPlannerEditorHost::askSaveYPChanges(QWidget* editor) {
    return year_planner::showSaveYPChanges(p_.look, editor);
}

}  // namespace ovanta::app
