// Saves the tray's popup menu, the screen-edge tab and the screen marker laid over a window as
// docs/screens/tray_popup.png, edge_form.png and screen_marker.png. Run it on an X display with a
// window manager (tools/screen_windows_screens.sh).
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "core/look/look_environment.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/view_names.h"
#include "main_window/edge_form.h"
#include "main_window/screen_marker.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_text_measure.h"
#include "platform/linux/linux_window_system.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

// Hosts both the marker and the edge tab. It saves nothing, shows no tips and reports no gather
// running, so the two windows can be shown without the rest of the program.
class NoTips : public main_window::MarkerHost, public main_window::EdgeFormHost {
public:
    void SaveSettings() override {}
    void RequestTip(const core::TipAsk&) override {}
    void StopTips() override {}
    bool GatherRunning() override { return false; }
    void FocusGatherWindow() override {}
    void PlayExclamation() override {}
    void EdgeFormUnloaded() override {}
};

class NoEvents : public main_window::EdgeFormEvents {
public:
    void ButtonReleased(main_window::EdgeButton, bool) override {}
    void ButtonHovered(main_window::EdgeButton) override {}
};

// Runs an event loop for the whole time instead of sleeping, so windows go on laying out and
// painting, and the X server and the window manager get time to answer before the screen is
// copied.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Copies the screen's pixels, not the widget's own drawing, so the window must already be shown
// and painted, and whatever lies over the area is in the picture too. The area is in screen
// coordinates.
bool grabArea(const QRect& area, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    const bool saved = QGuiApplication::primaryScreen()
                           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                           .save(path);
    std::printf("%s\n", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    bool ok = true;

    // The tray's popup as the program builds it, with the default view names and one named view.
    {
        QStringList names = core::viewNamesFromFile(core::defaultViewNamesFile());
        // Index 2 is the third view, as the list counts from 0; the menu below gets the first
        // eight names.
        names[2] = QStringLiteral("View 3: Letters");
        QMenu menu;
        for (const core::TrayMenuItem& item : core::trayMenuItems(names.mid(0, 8), true)) {
            if (item.separatorBefore) menu.addSeparator();
            menu.addAction(item.text);
        }
        // popup() returns at once, where exec() would hold main until the menu closes and leave no
        // chance to copy the screen.
        menu.popup(QPoint(300, 100));
        settle(500);
        // The call stands left of && so that the picture is taken even when an earlier one failed,
        // while ok stays false once it has been false. The two later grabs do the same.
        ok = grabArea(menu.frameGeometry(), folder, QStringLiteral("tray_popup.png")) && ok;
        menu.close();
    }

    core::AppState state;
    state.Settings.Record = core::loadSettingsBytes({}).state.Record;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The table gets one monitor, the whole primary screen at scale 1.0. It has to be filled
    // before CurrentMonitor is picked from it below.
    state.Monitors.RebuildMonitorTable({{1, screen, true, 1.0}});
    state.Monitors.SetupDpiScaling();
    state.Monitors.LoadMonitorScales({});
    state.Views.CurrentMonitor = state.Monitors.entryOrFirst(0);
    tools::PrintedMessages messages;
    tools::SilentSound sound;
    platform::LinuxTextMeasure measure;
    core::LookEnvironment look{{messages, sound, measure}, state.Settings.Record, state.Monitors, QString()};
    platform::LinuxWindowSystem windows;
    platform::LinuxKeyInjector keys;
    platform::LinuxClock clock;
    NoTips host;

    // The marker over a line of another window's text.
    {
        QPlainTextEdit target;
        target.setWindowTitle(QStringLiteral("Notes"));
        target.setPlainText(
            QStringLiteral("Invoice 2291: paid\nInvoice 2292: open\nInvoice 2293: open\n"
                           "Invoice 2294: paid\nInvoice 2295: open"));
        target.setGeometry(120, 120, 420, 200);
        target.show();
        settle(500);
        // The pointer goes 30 pixels right and 46 down from the corner of the window's inner area:
        // (150, 166) if the window manager leaves that corner at (120, 120).
        QCursor::setPos(target.geometry().left() + 30, target.geometry().top() + 46);
        main_window::ScreenMarker marker{look, state, windows, keys, clock, host};
        state.Settings.Record.MarkerColor = 1;
        state.Settings.Record.MarkerWidth = 5000;
        state.Settings.Record.MarkerHeight = 45;
        marker.ShowMarkerForm();
        settle(700);
        // The frame geometry takes in the title bar and borders, and the adjustment adds 10 pixels
        // of the surroundings on each side.
        ok = grabArea(target.frameGeometry().adjusted(-10, -10, 10, 10), folder,
                      QStringLiteral("screen_marker.png")) &&
             ok;
        marker.UnloadMarkerForm();
    }

    // The tab at the left screen edge, with "Pictures" below its row.
    {
        NoEvents events;
        main_window::EdgeForm tab(look, events);
        tab.layOutFor(state.Views.CurrentMonitor, true);
        tab.setOptionButtons(true);
        tab.move(0, 300);
        tab.show();
        settle(500);
        ok = grabArea(tab.frameGeometry(), folder, QStringLiteral("edge_form.png")) && ok;
    }
    return ok ? 0 : 1;
}
