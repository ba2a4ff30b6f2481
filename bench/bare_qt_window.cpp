// The bare window of text_window.h as a program of its own. Started by start_up_rss_bench beside
// the program; ends with SIGTERM.
#include <QApplication>

#include "text_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ovanta::bench::TextWindow window;
    window.show();
    return QApplication::exec();
}
