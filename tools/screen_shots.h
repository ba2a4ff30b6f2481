#pragma once

// What the screen tools share: the folder the pictures go to, quiet stand-ins for the sound and
// the message box, the look that windows drawn on their own are made with, and the pictures
// saved as PNGs.

#include <QApplication>
#include <QRect>
#include <QString>
#include <QWidget>

#include "app/application.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "platform/linux/linux_screens.h"
#include "platform/linux/linux_text_measure.h"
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
    platform::MessageAnswer show(const QString& text, platform::MessageStyle) override;
};

// The folder the pictures go to: the first argument, else docs/screens.
QString screensFolder(int argc, char* argv[]);

// Sets what the program needs of the process before its QApplication is made.
struct QtEnvironment {
    QtEnvironment() { app::prepareQtEnvironment(); }
};

// A tool that draws windows on their own, without the program: the application, the default
// settings, the screens' monitors at their own scales, the pointer at the top left with no button
// down, and the folder the pictures go to, made if missing.
struct WindowShots : private QtEnvironment {
    // Where the look finds the pictures that lie beside the program: none, or beside the tool,
    // where the build copies them.
    enum class ProgramPictures { None, BesideTool };
    WindowShots(int& argc, char* argv[], ProgramPictures pictures = ProgramPictures::None);

    QApplication qapp;
    QString folder;
    platform::LinuxTextMeasure measure;
    platform::LinuxScreens screens;
    SilentSound sound;
    PrintedMessages messages;
    core::AppState state;
    core::LookEnvironment env;
};

// Shows the window, lets it lay itself out and paint, and saves its picture in the folder.
void saveShown(QWidget& window, const QString& folder, const QString& name);

// Saves what the screen shows in the area (a window with what lies over it) in the folder and
// prints its path; false when it could not be saved.
bool saveScreenArea(const QRect& area, const QString& folder, const QString& name);

}  // namespace ovanta::tools
