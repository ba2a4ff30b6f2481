#pragma once

#include <QString>

#include <optional>

namespace ovanta::core {
class FloatingColumnPort;
class MainWindowFramePort;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::graphics_editor {

class GraphicsEditorHost;

// The program's mark of a clip pick, which the main window's click, minimise and close read and
// end: PickedClipFile is "1" while the editor waits, then the picked clip's data file, or empty
// when the pick was given up; PickedClipThumb is the picked clip's description file.
struct ClipPickMark {
    QString& PickedClipFile;
    QString& PickedClipThumb;
};

struct PickedClipFiles {
    QString data;
    QString description;
};

// "Graphic From Clip"'s wait for a picture clip in the main window: the main window shown on
// top with its hover preview and only "Sheet" and the cells usable, the events running, until
// the main window names a clip, gives the pick up (a minimise, a refused close) or the editor
// cancels it. The main window is hidden again and its menus come back on every way out.
class ClipPick {
public:
    ClipPick(ClipPickMark mark, core::MainWindowFramePort& mainWindow, core::PreviewPort& preview,
             core::FloatingColumnPort& column, GraphicsEditorHost& host);
    ClipPick(const ClipPick&) = delete;
    ClipPick& operator=(const ClipPick&) = delete;

    // The nested wait; the picked clip's files, none when the pick was given up.
    std::optional<PickedClipFiles> run();
    bool waiting() const { return waiting_; }
    // Ends a running wait with nothing picked.
    void cancel();

private:
    ClipPickMark mark_;
    core::MainWindowFramePort& mainWindow_;
    core::PreviewPort& preview_;
    core::FloatingColumnPort& column_;
    GraphicsEditorHost& host_;
    bool waiting_ = false;
};

}  // namespace ovanta::graphics_editor
