// A small X client for the X11 tests: a window with a text box that takes the keys sent
// to it. Usage: x11_receiver TITLE OUTPUT-FILE. It prints "ready <window id>" once its
// window is active with the focus in the box (keys sent before then may be lost), and
// writes the box's text to OUTPUT-FILE whenever it changes.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: x11_receiver TITLE OUTPUT-FILE\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(argv[1]));
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QPlainTextEdit(&window);
    layout->addWidget(box);
    window.resize(400, 200);

    QObject::connect(box, &QPlainTextEdit::textChanged, [box, output] {
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(box->toPlainText().toUtf8());
        file.commit();
    });

    window.show();
    window.activateWindow();
    box->setFocus();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.isActiveWindow() || !box->hasFocus()) return;
        poll.stop();
        std::printf("ready %llu\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    });
    poll.start(10);
    return app.exec();
}
