// The program under X with a window manager: Ctrl+T opens the view options; a click on "Paste
// letters Shown Vertically" shows the paste letters on the main window at once and changes the
// view's record in "Views.dat"; F3 in the dialog switches to the third view and opens the dialog
// again for it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTimer>

#include "core/formats/view_records.h"
#include "main_window/keyboard_method.h"
#include "menus_options/view_settings_form.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using ovanta::testing::clickOn;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

bool ctrlKey(const char* key) {
    return xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")}) &&
           xdotool({QStringLiteral("key"), QString::fromLatin1(key)}) &&
           xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
}

using ViewOptionsOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(ViewOptionsOnX11, CtrlTOpensTheViewOptionsWhoseChoicesActAtOnceAndF3SwitchesTheView) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window took no focus";
    // The view starts without keyboard pasting, in memory and in its record.
    program->keyboardMethod().MovePasteLetters(0);
    ASSERT_EQ(window->gridLayout().letterPlace(0).Width, 0);
    const QString viewsFile = program->state().DataFolder + QStringLiteral("Views.dat");
    {
        QFile views(viewsFile);
        ASSERT_TRUE(views.open(QIODevice::ReadWrite));
        const QByteArray bytes = views.readAll();
        views.seek(0);
        views.write(menus_options::setViewsField(bytes, *menus_options::viewKey(QStringLiteral("keyboard")), 0, 0));
    }

    // The dialog is modal: its steps run from a timer inside its own loop.
    int step = 0;
    bool opened = false;
    bool lettersShown = false;
    int storedMethod = -1;
    QString reopenedCaption;
    QPointer<menus_options::ViewSettingsForm> first;
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        menus_options::ViewSettingsForm* form = shownWindow<menus_options::ViewSettingsForm>();
        switch (step) {
            case 0:
                if (!form) return;
                opened = true;
                first = form;
                step = 1;
                ovanta::testing::bringToFront(windows, platform::WindowId(form->winId()));
                clickOn(form->KeyboardLabel[2]);
                return;
            case 1: {
                if (program->state().Views.CurrentView.Keyboard != 2 || !form) return;
                // F3 goes to the window with the focus: the form first takes it back.
                if (!form->isActiveWindow()) {
                    ovanta::testing::bringToFront(windows, platform::WindowId(form->winId()));
                    return;
                }
                lettersShown = window->gridLayout().letterPlace(0).Width > 0;
                QFile views(viewsFile);
                if (views.open(QIODevice::ReadOnly)) storedMethod = core::readViewRecord(views.readAll(), 0).Keyboard;
                step = 2;
                xdotool({QStringLiteral("key"), QStringLiteral("F3")});
                return;
            }
            case 2:
                if (!form || first || program->settings().Record.CurrentView != 2) return;
                reopenedCaption = form->windowTitle();
                step = 3;
                form->reject();
                return;
            default:
                return;
        }
    });
    tick.start();
    // Nothing may hang the run: any dialog left open is closed after a while.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        step = 4;
        if (auto* form = shownWindow<menus_options::ViewSettingsForm>()) form->reject();
    });
    stop.start(20000);

    ASSERT_TRUE(ctrlKey("t"));
    EXPECT_TRUE(waitUntil([&] { return step >= 3; }, 20000)) << "stopped at step " << step;
    tick.stop();
    EXPECT_TRUE(opened) << "Ctrl+T opened no view options";
    EXPECT_TRUE(lettersShown) << "the letter A stands beside the first slot";
    EXPECT_EQ(storedMethod, 2);
    EXPECT_EQ(program->settings().Record.CurrentView, 2);
    EXPECT_TRUE(reopenedCaption.contains(QStringLiteral("Options for - View 3"))) << reopenedCaption.toStdString();
}

}  // namespace
