// The pictures of the text tools' dialogs.
#include "dialog_shots.h"

#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/view_store.h"
#include "platform/linux/linux_platform.h"
#include "text_editor/clean_options_dialogs.h"
#include "text_editor/command_picker.h"
#include "text_editor/tabs_form.h"

namespace ovanta::screens {

namespace {

// The program's state and file layer over the throwaway data folder.
struct TextTools {
    // The member initialisers below run before this body, so `files`, `txt` and `automatic`
    // already exist when the state is filled in here.
    explicit TextTools(ShotContext& c) {
        state.DataFolder = c.dataFolder;
        // The record is copied once, when the object is made. Later changes to the context's
        // record do not arrive here, and changes a dialog makes to this copy stay for the pictures
        // after it.
        state.Settings.Record = c.record;
        state.Views.ViewCleanOptions = core::readTextCleanOptions(core::defaultViews2File());
        state.Views.AutoCleanOptions.Html = 1;
        state.Views.AutoCleanOptions.Spaces = 1;
    }
    // Members are constructed in the order they are declared, and each uses earlier ones: `files`
    // needs the platform and the state, and the two settings objects need the state and `files`.
    // Changing the order would hand them objects not yet constructed.
    std::unique_ptr<platform::LinuxPlatform> platform = platform::makeLinuxPlatform();
    core::AppState state;
    core::FileLayer files{platform->platform(), state};
    text_editor::TxtSettings txt{state, files};
    text_editor::AutoTxtSettings automatic{state, files};
};

// The first call builds the tools from its context. Later calls return the same object and ignore
// the context they are given.
TextTools& toolsOf(ShotContext& c) {
    // Kept to the end of the run: the platform must not outlive the application.
    static TextTools* tools = new TextTools(c);
    return *tools;
}

}  // namespace

std::vector<DialogShot> textToolDialogShots() {
    return {
        {QStringLiteral("TxtSettings"), QStringLiteral("txt_settings.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             TextTools& tools = toolsOf(c);
             return std::make_unique<text_editor::TxtSettingsDialog>(c.env, tools.txt, c.env.monitor(0), false);
         }},
        {QStringLiteral("AutoTxtSettings"), QStringLiteral("auto_txt_settings.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             TextTools& tools = toolsOf(c);
             return std::make_unique<text_editor::AutoTxtSettingsDialog>(c.env, tools.automatic,
                                                                         c.env.monitor(0), false);
         }},
        {QStringLiteral("TabsForm"), QStringLiteral("tabs_form.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             TextTools& tools = toolsOf(c);
             // Set in the shared state before the form is made from it, so the picture shows a
             // width of 4 whatever the settings record held.
             tools.state.Settings.Record.TabWidth = 4;
             return std::make_unique<text_editor::TabsForm>(c.env, tools.state, QRect(0, 0, 800, 600), false);
         }},
        {QStringLiteral("Helperform"), QStringLiteral("helperform.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             auto picker = std::make_unique<text_editor::Helperform>(c.env);
             // Loaded on its monitor first. Then the mouse handler is called directly for item 7,
             // so the picture needs no real pointer over the window.
             picker->chrome().load(c.env.monitor(0));
             picker->Item_MouseMove(7, Qt::NoModifier);
             return picker;
         }},
    };
}

}  // namespace ovanta::screens
