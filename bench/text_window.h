// The floor of the program's start and memory: a bare Qt window that draws one text, nothing
// else. Its first paint brings up the font machinery the program's first paint needs too.
#pragma once

#include <QPainter>
#include <QWidget>

namespace ovanta::bench {

class TextWindow : public QWidget {
public:
    TextWindow() {
        setWindowTitle(QStringLiteral("Bare"));
        resize(600, 500);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("A bare Qt window"));
    }
};

}  // namespace ovanta::bench
