// Shows the windows of a running script (the cancel, error, pause, menu, input and
// mouse-position windows) and saves each as a PNG, for the pictures in docs/screens. Run it on
// an X display (tools/script_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>

#include "app/application.h"
#include "core/look/look_environment.h"
#include "core/session/monitor_watch.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "platform/linux/linux_screens.h"
#include "platform/linux/linux_text_measure.h"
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
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    QDir().mkpath(folder);

    platform::LinuxTextMeasure measure;
    platform::LinuxScreens screens;
    tools::SilentSound sound;
    tools::PrintedMessages messages;
    core::AppState state;
    state.Settings = core::loadSettingsBytes({}).state;
    core::RebuildFromScreens(state.Monitors, screens);
    state.Monitors.LoadMonitorScales({});
    // The option buttons' pressed picture lies beside the tool, as the build copies it.
    core::LookEnvironment env({messages, sound, measure}, state.Settings.Record, state.Monitors,
                              QCoreApplication::applicationDirPath() + u'/');
    env.pointerPosition = [] { return QPoint(0, 0); };
    env.leftButtonDown = [] { return false; };
    script::ScriptWindowPlaces places;
    {
        script::CancelScriptForm cancel(env, places, {});
        cancel.Label3->setText(QStringLiteral("12"));
        tools::saveShown(cancel, folder, QStringLiteral("script_cancel.png"));
    }
    {
        script::AbortFormRequest request;
        request.Message = QStringLiteral("Window \"Invoice\" does not exist !\r\n\r\nLine 7:  Activate Invoice");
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
        script::MenuForm menu(env, 4, QStringLiteral("\"Paste the address;Paste the phone number;Sign off;\""),
                              places, {});
        tools::saveShown(menu, folder, QStringLiteral("script_menu.png"));
    }
    {
        script::InputForm input(env, script::InputForm::Lines::One, {}, false, places, {});
        input.Text1->setText(QStringLiteral("42"));
        tools::saveShown(input, folder, QStringLiteral("script_input.png"));
    }
    {
        script::InputForm input(env, script::InputForm::Lines::Several, QStringLiteral("Delivery address"), true,
                                places, {});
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
