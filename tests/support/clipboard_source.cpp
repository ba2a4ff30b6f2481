// A program that copies for the X11 tests, offering any set of clipboard targets at once
// (xclip offers only one). Usage: clipboard_source TARGET=VALUE ... where a VALUE of
// "@path" is the content of that file. It prints "ready" once it holds the clipboard and
// ends when another program takes it (or after a minute). With --stall first, it lists its
// targets but never answers a request for one, as a program that hangs.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

namespace {

class StallingData : public QMimeData {
protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        for (;;) pause();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bool stall = argc > 1 && QByteArray(argv[1]) == "--stall";
    QMimeData* data = stall ? new StallingData : new QMimeData;
    for (int i = stall ? 2 : 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        if (equals <= 0) {
            std::fprintf(stderr, "usage: clipboard_source TARGET=VALUE ...\n");
            return 2;
        }
        QByteArray value = argument.mid(equals + 1);
        if (value.startsWith('@')) {
            QFile file(QString::fromLocal8Bit(value.mid(1)));
            if (!file.open(QIODevice::ReadOnly)) return 2;
            value = file.readAll();
        }
        data->setData(QString::fromLatin1(argument.left(equals)), value);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data, QClipboard::Clipboard);
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) QCoreApplication::quit();
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
