#include <QApplication>

#include "app/application.h"
#include "platform/session_end.h"

int main(int argc, char* argv[]) {
    ovanta::app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Ovanta");
    QApplication::setOrganizationName("Nimbal Software");
    if (const auto handedOver = ovanta::app::handOverToRunningInstance(QApplication::arguments().mid(1)))
        return *handedOver;
    ovanta::platform::catchSessionEndSignals();
    ovanta::app::Application app;
    if (const auto exitCode = app.start(QApplication::arguments().mid(1))) return *exitCode;
    return QApplication::exec();
}
