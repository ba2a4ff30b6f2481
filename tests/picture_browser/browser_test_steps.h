#pragma once

// What the browsers' tests make and do by hand: a plain picture's file, and a key pressed and
// let go where the browser window has its focus.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QSize>
#include <QWidget>

namespace ovanta::picture_browser {

// A picture of one colour, as a file of that format holds it.
inline QByteArray encoded(QSize size, QColor colour, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray jpegOf(QSize size, QColor colour = Qt::darkGreen) {
    return encoded(size, colour, "JPG");
}

// To the window's focused widget, or the window itself; the release goes where the focus is then.
inline void pressKeyIn(QWidget* window, int key) {
    const auto target = [window] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == window ? focus : window;
    };
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target(), &release);
}

}  // namespace ovanta::picture_browser
