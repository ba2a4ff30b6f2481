// Shows the editor's find dialog with a word typed, the Replace dialog over a text and the
// spelling dialog with hunspell's suggestions, and saves each as a PNG, for the pictures in
// docs/screens. Run it on an X display (tools/find_spell_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <cstdio>

#include "app/application.h"
#include "main_window/finder_form.h"
#include "main_window/spell_form.h"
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
    tools::WindowShots look(argc, argv);
    const QString& folder = look.folder;
    core::AppState& state = look.state;
    core::LookEnvironment& env = look.env;
    const core::MonitorInfo monitor = env.monitor(0);
    {
        main_window::FinderForm form(env, main_window::FinderKind::Editor, QStringLiteral("invoice"),
                                     monitor);
        tools::saveShown(form, folder, QStringLiteral("find_dialog.png"));
    }
    {
        QPlainTextEdit text;
        text.setPlainText(QStringLiteral("The cat sat on the mat."));
        text_editor::PlainTextFindBox box(text);
        NoMessages told;
        text_editor::ReplaceWork work(state, box, told);
        text_editor::ReplaceForm form(env, state, work, {QStringLiteral("cat"), QStringLiteral("dog")},
                                      monitor);
        tools::saveShown(form, folder, QStringLiteral("replace_dialog.png"));
    }
    {
        main_window::SpellForm form(
            env, QStringLiteral("teh"),
            {QStringLiteral("the"), QStringLiteral("tech"), QStringLiteral("eh"), QStringLiteral("ten")},
            monitor);
        tools::saveShown(form, folder, QStringLiteral("spelling_dialog.png"));
    }
    return 0;
}
