#pragma once

// What the screen tools share: quiet stand-ins for the sound and the message box, and the
// picture of a shown window saved as a PNG.

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

#include <cstdio>

#include "platform/message_box.h"
#include "platform/sound.h"

namespace ovanta::tools {

class SilentSound : public platform::Sound {
public:
    void play(const QString&) override {}
    void playExclamation() override {}
};

// Answers every box with OK and says on stderr what it said: no box is expected while the
// pictures are made.
class PrintedMessages : public platform::MessageBox {
public:
    platform::MessageAnswer show(const QString& text, platform::MessageStyle) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return platform::MessageAnswer::Ok;
    }
};

// Shows the window, lets it lay itself out and paint, and saves its picture in the folder.
inline void saveShown(QWidget& window, const QString& folder, const QString& name) {
    window.show();
    window.raise();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    if (!window.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

}  // namespace ovanta::tools
