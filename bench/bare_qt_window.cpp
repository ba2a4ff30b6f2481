// The floor of the program's start and memory: a bare Qt window that draws one text, nothing
// else. Started by start_up_rss_bench beside the program; ends with SIGTERM.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("A bare Qt window"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TextWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(600, 500);
    window.show();
    return QApplication::exec();
}
