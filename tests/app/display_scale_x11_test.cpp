// The program under X with a window manager: in the display scale dialog, 150 % and Apply make
// the main window again 1.5 times as large, as the window system sees it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include "core/ports/main_menu_commands_port.h"
#include "core/session/icons.h"
#include "menus_options/fonts_form.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using ovanta::testing::clickOn;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;

// The window's size as xdotool reads it from the X server, by the id of its native window
// (made anew when the windows are made again).
QSize xdotoolSize(const QWidget* widget) {
    const WId window = widget->windowHandle() ? widget->windowHandle()->winId() : widget->winId();
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!xdotool.waitForFinished(5000)) return {};
    const QString out = QString::fromLatin1(xdotool.readAllStandardOutput());
    const auto value = [&](const char* name) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("%1=(\\d+)").arg(QLatin1String(name))).match(out);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return {value("WIDTH"), value("HEIGHT")};
}

using DisplayScaleOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(DisplayScaleOnX11, OneHundredFiftyPercentAndApplyMakeTheMainWindowHalfAsLargeAgain) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(program->state().Monitors.entryOrFirst(program->state().Views.MainMonitorIndex).Scale, 1.0);
    waitUntil([] { return false; }, 500);
    const QSize before = xdotoolSize(window);
    ASSERT_GT(before.width(), 0);

    int step = 0;
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        auto* form = shownWindow<menus_options::FontsForm>();
        if (!form) return;
        if (step == 0) {
            step = 1;
            ovanta::testing::bringToFront(windows, platform::WindowId(form->winId()));
            clickOn(form->Fontshow[2]);
        } else if (step == 1 && !form->Fontshow[2]->isEnabled()) {
            step = 2;
            clickOn(form->ApplyBtn);
        }
    });
    tick.start();
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        if (auto* form = shownWindow<menus_options::FontsForm>()) form->reject();
    });
    stop.start(15000);
    QTimer::singleShot(0, [&] { program->mainMenuCommands().MenuFontFontSize(); });

    ASSERT_TRUE(waitUntil([&] { return step == 2 && !shownWindow<menus_options::FontsForm>(); }, 16000))
        << "stopped at step " << step;
    tick.stop();
    EXPECT_EQ(program->state().Monitors.entryOrFirst(program->state().Views.MainMonitorIndex).Scale, 1.5);
    // The windows are made again, the main window visible once more at its new size.
    main_window::EditWindow* rebuilt = nullptr;
    QSize after;
    EXPECT_TRUE(waitUntil(
        [&] {
            rebuilt = program->editWindow();
            if (!rebuilt || !rebuilt->isVisible() || program->icons().Rebuilding()) return false;
            after = xdotoolSize(rebuilt);
            return after.width() > before.width();
        },
        10000))
        << "window " << (rebuilt ? "made" : "missing") << (rebuilt && rebuilt->isVisible() ? ", shown" : ", hidden")
        << (program->icons().Rebuilding() ? ", rebuilding" : "");
    window = rebuilt;
    EXPECT_NEAR(after.width(), before.width() * 1.5, before.width() * 0.05)
        << before.width() << " x " << before.height() << " -> " << after.width() << " x " << after.height();
    EXPECT_NEAR(after.height(), before.height() * 1.5, before.height() * 0.06);
}

}  // namespace
