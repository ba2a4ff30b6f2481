// Shows the windows of a running script (the cancel, error, pause, menu, input and
// mouse-position windows) and saves each as a PNG, for the pictures in docs/screens. Run it on
// an X display (tools/script_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>

#include "app/application.h"
#include "screen_shots.h"
#include "script/run_time_windows.h"
#include "script/script_state.h"

namespace {

using namespace ovanta;

// No desktop behind the mouse-position window: the picture shows it waiting.
class NoDesktop : public script::MouseFormDesktop {
public:
    QPoint pointer() override { return {}; }
    std::optional<QRect> foregroundWindowRect() override { return std::nullopt; }
    void bringForegroundBack() override {}
    bool putOnClipboard(const QString&) override { return false; }
};

}  // namespace

int main(int argc, char* argv[]) {
    // The option buttons' pressed picture lies beside the tool, as the build copies it.
    tools::WindowShots look(argc, argv, tools::WindowShots::ProgramPictures::BesideTool);
    const QString& folder = look.folder;
    core::LookEnvironment& env = look.env;
    script::ScriptWindowPlaces places;
    {
        script::CancelScriptForm cancel(env, places, {});
        cancel.Label3->setText(QStringLiteral("12"));
        tools::saveShown(cancel, folder, QStringLiteral("script_cancel.png"));
    }
    {
        script::AbortFormRequest request;
        request.Message =
            QStringLiteral("Window \"Invoice\" does not exist !\r\n\r\nLine 7:  Activate Invoice");
        script::AbortForm abort(env, request, {});
        tools::saveShown(abort, folder, QStringLiteral("script_abort.png"));
    }
    {
        script::ScriptState run;
        run.ScriptLines = {"LOOP 3", "TYPE TEXT1", "WAIT", "ENDLOOP", "WAIT", "MESSAGE \"DONE\""};
        run.ScriptSourceLines = {"Loop 3", "Type Text1", "WAIT", "EndLoop", "WAIT", "Message \"Done\""};
        run.ScriptCurrentLine = 4;
        script::OwnPlace place;
        script::PauseForm pause(env, script::pauseLayout(run), place);
        tools::saveShown(pause, folder, QStringLiteral("script_pause.png"));
    }
    {
        script::MenuForm menu(
            env, 4, QStringLiteral("\"Paste the address;Paste the phone number;Sign off;\""), places, {});
        tools::saveShown(menu, folder, QStringLiteral("script_menu.png"));
    }
    {
        script::InputForm input(env, script::InputForm::Lines::One, {}, false, places, {});
        input.Text1->setText(QStringLiteral("42"));
        tools::saveShown(input, folder, QStringLiteral("script_input.png"));
    }
    {
        script::InputForm input(env, script::InputForm::Lines::Several, QStringLiteral("Delivery address"),
                                true, places, {});
        input.Text2->setPlainText(QStringLiteral("12 Harbour Row\nTollan"));
        tools::saveShown(input, folder, QStringLiteral("script_input2.png"));
    }
    {
        NoDesktop desktop;
        script::OwnPlace place;
        script::MouseForm mouse(env, desktop, place);
        tools::saveShown(mouse, folder, QStringLiteral("script_mouse.png"));
    }
    return 0;
}
