// Shows the editor's find dialog with a word typed, the Replace dialog over a text and the
// spelling dialog with hunspell's suggestions, and saves each as a PNG, for the pictures in
// docs/screens. Run it on an X display (tools/find_spell_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <cstdio>

#include "app/application.h"
#include "core/look/look_environment.h"
#include "core/session/monitor_watch.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "main_window/finder_form.h"
#include "main_window/spell_form.h"
#include "platform/linux/linux_screens.h"
#include "platform/linux/linux_text_measure.h"
#include "screen_shots.h"
#include "text_editor/editor_find.h"
#include "text_editor/replace_form.h"

namespace {

using namespace ovanta;

class NoMessages : public text_editor::FindMessages {
public:
    void tell(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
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
    core::LookEnvironment env({messages, sound, measure}, state.Settings.Record, state.Monitors, QString());
    env.pointerPosition = [] { return QPoint(0, 0); };
    env.leftButtonDown = [] { return false; };
    const core::MonitorInfo monitor = env.monitor(0);
    {
        main_window::FinderForm form(env, main_window::FinderKind::Editor, QStringLiteral("invoice"), monitor);
        tools::saveShown(form, folder, QStringLiteral("find_dialog.png"));
    }
    {
        QPlainTextEdit text;
        text.setPlainText(QStringLiteral("The cat sat on the mat."));
        text_editor::PlainTextFindBox box(text);
        NoMessages told;
        text_editor::ReplaceWork work(state, box, told);
        text_editor::ReplaceForm form(env, state, work, {QStringLiteral("cat"), QStringLiteral("dog")}, monitor);
        tools::saveShown(form, folder, QStringLiteral("replace_dialog.png"));
    }
    {
        main_window::SpellForm form(env, QStringLiteral("teh"),
                                    {QStringLiteral("the"), QStringLiteral("tech"), QStringLiteral("eh"),
                                     QStringLiteral("ten")},
                                    monitor);
        tools::saveShown(form, folder, QStringLiteral("spelling_dialog.png"));
    }
    return 0;
}
