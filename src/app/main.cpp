#include <sys/prctl.h>

#include <QApplication>
#include <QCoreApplication>

#include "app/application.h"
#include "platform/session_end.h"

namespace {

void nameApplication() {
    QCoreApplication::setApplicationName("Ovanta");
    QCoreApplication::setOrganizationName("Nimbal Software");
}

}  // namespace

int main(int argc, char* argv[]) {
    // Started through the command `ovanta`: the process keeps that name for ps, top and pkill.
    ::prctl(PR_SET_NAME, "ovanta", 0, 0, 0);
    ovanta::app::prepareQtEnvironment();
    // A later start only hands its command line to the running program: that needs no X
    // connection and no widget, so the toolkit's window side is not started for it.
    {
        QCoreApplication handOver(argc, argv);
        nameApplication();
        if (const auto handedOver = ovanta::app::handOverToRunningInstance(QCoreApplication::arguments().mid(1)))
            return *handedOver;
    }
    QApplication qapp(argc, argv);
    nameApplication();
    ovanta::platform::catchSessionEndSignals();
    ovanta::app::Application app;
    if (const auto exitCode = app.start(QApplication::arguments().mid(1))) return *exitCode;
    return QApplication::exec();
}
