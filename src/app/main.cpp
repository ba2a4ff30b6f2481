#include <QApplication>

#include "app/application.h"

int main(int argc, char* argv[]) {
    ovanta::app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Ovanta");
    QApplication::setOrganizationName("Nimbal Software");
    ovanta::app::Application app;
    app.start();
    return QApplication::exec();
}
