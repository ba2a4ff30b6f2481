#pragma once

// What the graphics editor's tests under X share: a right click that acts in the modal window it
// opens, and the clip menu's "Edit" chosen with the pointer.
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "graphics_editor/edit_pic.h"
#include "main_window/clip_menu_items.h"
#include "menu_x11_steps.h"
#include "menus_options/menuclips.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace ovanta::testing {

class GraphicsEditorX11Test : public MenuProgramTest {
protected:
    GraphicsEditorX11Test() : MenuProgramTest(4) {}

    static QImage filled(int w, int h, QRgb colour) {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    // A right click at a point of the screen; once the modal window the click opens shows, `act`
    // runs on it (inside its own event loop).
    template <class Window>
    static bool rightClickThen(QPoint at, const std::function<void(Window&)>& act) {
        bool done = false;
        QTimer watch;
        watch.setInterval(100);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            Window* shown = shownWindow<Window>();
            if (!shown || done) return;
            done = true;
            act(*shown);
        });
        watch.start();
        movePointerTo(at);
        waitUntil([] { return false; }, 300);
        xdotool({QStringLiteral("click"), QStringLiteral("3")});
        return waitUntil([&] { return done && shownWindow<Window>() == nullptr; }, 5000);
    }

    // The clip menu of the cell at that point, its "Edit" clicked: the editor, once it shows.
    static graphics_editor::EditPic* openFromClipMenuAt(QPoint cell) {
        rightClickThen<menus_options::Menuclips>(cell, [](menus_options::Menuclips& menu) {
            QLabel* edit = menu.menu[main_window::clip_menu::Edit];
            movePointerTo(edit->mapToGlobal(edit->rect().center()));
            QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
        });
        graphics_editor::EditPic* editor = nullptr;
        waitUntil([&] { return (editor = shownWindow<graphics_editor::EditPic>()) != nullptr; }, 5000);
        return editor;
    }
    // The same on a cell of the main window.
    graphics_editor::EditPic* openFromClipMenu(core::CellRef cell = {core::CellGrid::ClipboardSlots, 0}) {
        return openFromClipMenuAt(window->mapToGlobal(window->cellCentre(cell)));
    }
};

}  // namespace ovanta::testing
