#pragma once

namespace ovanta::core {
class AppState;
class FloatingColumnPort;
class MainWindowFramePort;
class OwnClipboardMarker;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::graphics_editor {

// The editor's hold on the main window: while it lives the main window and the open floating
// column are hidden, the main window's clipboard watch, screen-edge watch and hover preview are
// off, and the editor counts as open. Every way out gives them back the same way: the clipboard
// marked as the program's own (so nothing copied meanwhile becomes a clip, and nothing the user
// copied is lost), the watches on, the main window shown and not kept on top, the column as it
// was.
class MainWindowHold {
public:
    MainWindowHold(core::AppState& state, core::MainWindowFramePort& mainWindow, core::PreviewPort& preview,
                   core::FloatingColumnPort& column, core::OwnClipboardMarker& marker);
    ~MainWindowHold();
    MainWindowHold(const MainWindowHold&) = delete;
    MainWindowHold& operator=(const MainWindowHold&) = delete;

    // The program is ending with the editor open: the main window and the watch it would give
    // back are going too, so nothing is given back.
    void release() { released_ = true; }

private:
    bool released_ = false;
    core::AppState& state_;
    core::MainWindowFramePort& mainWindow_;
    core::PreviewPort& preview_;
    core::FloatingColumnPort& column_;
    core::OwnClipboardMarker& marker_;
};

}  // namespace ovanta::graphics_editor
