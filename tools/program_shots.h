#pragma once

// What the screen tools that run the real program share: the program started on the data folder
// of the home it is given, the windows it shows, the pointer's clicks and the editor opened from
// the clip context menu.

#include <QApplication>
#include <QString>

#include <functional>

#include "app/application.h"
#include "main_window/edit_window.h"
#include "screen_shots.h"
#include "text_editor/edit_clip_window.h"

namespace ovanta::tools {

// A tool that takes pictures of the real program: the application, the program started on the
// data folder of the home, and the folder its pictures go to.
struct ProgramShots : private QtEnvironment {
    ProgramShots(int& argc, char* argv[]);

    QApplication qapp;
    QString folder;
    app::Application program;
    // The main window; null when the program did not start.
    main_window::EditWindow* window = nullptr;
};

// The visible top-level window of the class, if one is shown.
template <class W>
W* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

// A click of the button (1 left, 3 right) where the pointer is, as the user makes it.
void click(int button);

// Closes the greeting that a fresh data folder shows.
void closeGreeting();

// After the start has settled: the greeting goes and the window grows by `more` so that the
// cells wanted lie above the scroll bar.
void growAfterStart(main_window::EditWindow& window, QSize more);

// Opens the text clip editor on the second sheet cell's clip by the cell menu's edit item and
// hands it on once it stands at the top left and has painted.
void openEditorOnSheetClip(main_window::EditWindow& window,
                           std::function<void(text_editor::EditClip*)> opened);

}  // namespace ovanta::tools
