#pragma once

#include <QPointF>
#include <QWidget>

namespace ovanta::main_window {

// A finger picture on the grid, drawn rather than loaded: a hand whose index finger points left
// at the cell it stands beside. It holds no rules; it reports the mouse in its own terms.
class FingerWidget : public QWidget {
    Q_OBJECT
public:
    FingerWidget(const QString& name, QWidget* parent);

    // The picture's size at scale 1, pixels.
    static QSize pictureSize();

signals:
    // button as a bit set (1 left, 2 right, 4 middle); the pointer in screen pixels.
    void pressed(int button, QPointF globalPixels);
    void moved(int button, QPointF globalPixels);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedInside_ = false;
};

}  // namespace ovanta::main_window
