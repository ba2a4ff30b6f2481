// A small X client for the X11 tests: a window with a text box that takes the keys sent
// to it. Usage: x11_receiver TITLE OUTPUT-FILE. It prints "ready <window id>" once its
// window is active with the focus in the box (keys sent before then may be lost), writes
// the box's text to OUTPUT-FILE whenever it changes, and adds a line for every key the box
// gets ("Ctrl+Alt+Q") to OUTPUT-FILE.keys.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

// Notes every key press the box gets.
class KeyLog : public QObject {
public:
    explicit KeyLog(const QString& path) : file_(path) {
        file_.open(QIODevice::WriteOnly | QIODevice::Append);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            file_.write(QKeySequence(key->keyCombination()).toString().toUtf8() + '\n');
            file_.flush();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFile file_;
};

}  // namespace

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
    KeyLog keyLog(output + QStringLiteral(".keys"));
    box->installEventFilter(&keyLog);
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
