// A small X client for the X11 tests: a window with a text box that takes the keys sent
// to it. Usage: x11_receiver TITLE OUTPUT-FILE [form]. It prints "ready <window id>" once its
// window is active with the focus in the box (keys sent before then may be lost), writes
// the box's text to OUTPUT-FILE whenever it changes, and adds a line for every key the box
// gets ("Ctrl+Alt+Q") to OUTPUT-FILE.keys. With "form" the window is a web form's two
// one-line fields instead, Tab going from the first to the second, whose text goes to
// OUTPUT-FILE.second. With "picture" the window is a picture box: Ctrl+V reads the clipboard's
// picture and writes its size ("320x240") to OUTPUT-FILE.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <utility>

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

// A picture pasted with Ctrl+V: its size is what the test reads.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, std::function<void(const QString&)> report)
        : QWidget(parent), report_(std::move(report)) {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 120);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Paste)) return;
        // Read once the key's handling has returned: the owner answers from its own event loop.
        QTimer::singleShot(0, this, [this] {
            const QImage picture = QApplication::clipboard()->image();
            report_(picture.isNull() ? QStringLiteral("no picture")
                                     : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
        });
    }

private:
    std::function<void(const QString&)> report_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool form = argc == 4 && QByteArray(argv[3]) == "form";
    const bool pictureBox = argc == 4 && QByteArray(argv[3]) == "picture";
    if (argc != 3 && !form && !pictureBox) {
        std::fprintf(stderr, "usage: x11_receiver TITLE OUTPUT-FILE [form|picture]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const auto save = [](const QString& path, const QString& text) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(text.toUtf8());
        file.commit();
    };

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(argv[1]));
    auto* layout = new QVBoxLayout(&window);
    KeyLog keyLog(output + QStringLiteral(".keys"));
    QWidget* box = nullptr;
    if (form) {
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        QObject::connect(first, &QLineEdit::textChanged, [=](const QString& text) { save(output, text); });
        QObject::connect(second, &QLineEdit::textChanged,
                         [=](const QString& text) { save(output + QStringLiteral(".second"), text); });
        box = first;
    } else if (pictureBox) {
        box = new PictureBox(&window, [=](const QString& size) { save(output, size); });
        layout->addWidget(box);
    } else {
        auto* text = new QPlainTextEdit(&window);
        layout->addWidget(text);
        QObject::connect(text, &QPlainTextEdit::textChanged, [=] { save(output, text->toPlainText()); });
        box = text;
    }
    box->installEventFilter(&keyLog);
    window.resize(400, 200);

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
