#include "graphics_editor/clip_pick.h"

#include <QEventLoop>
#include <QTimer>

#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "graphics_editor/graphics_editor.h"
#include "main_window/grid_windows.h"

namespace ovanta::graphics_editor {
namespace {

const QString kWaiting = QStringLiteral("1");
// How often the wait looks at the mark the main window's handlers change.
constexpr int kMarkCheckMs = 30;

}  // namespace

ClipPick::ClipPick(ClipPickMark mark, core::MainWindowFramePort& mainWindow, core::PreviewPort& preview,
                   core::FloatingColumnPort& column, GraphicsEditorHost& host)
    : mark_(mark), mainWindow_(mainWindow), preview_(preview), column_(column), host_(host) {}

std::optional<PickedClipFiles> ClipPick::run() {
    if (waiting_) return std::nullopt;
    waiting_ = true;
    mark_.PickedClipFile = kWaiting;
    mark_.PickedClipThumb.clear();
    mainWindow_.SetState(core::WindowState::Normal);
    mainWindow_.SetVisible(true);
    mainWindow_.SetTopMost(true);
    // A clip of the open column may be picked too.
    column_.SetFloatingColumnHeld(false);
    // Read again while the mark is set, the sheet leaves only "Sheet" and the cells usable.
    host_.LoadSheet();
    main_window::StartViewerTimer(column_, preview_);

    if (mark_.PickedClipFile == kWaiting) {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (mark_.PickedClipFile != kWaiting) loop.quit();
        });
        check.start(kMarkCheckMs);
        loop.exec();
    }
    waiting_ = false;

    // The menus and the minimise box come back; the sheet read without the mark keeps only its
    // own rules for them.
    const std::optional<PickedClipFiles> picked =
        mark_.PickedClipFile.isEmpty()
            ? std::nullopt
            : std::optional(PickedClipFiles{mark_.PickedClipFile, mark_.PickedClipThumb});
    mark_.PickedClipFile.clear();
    host_.enableMainWindowMenus();
    host_.LoadSheet();
    main_window::HideViewer(preview_);
    mainWindow_.SetTopMost(false);
    // A minimise gave the pick up: the window comes back whole when the editor gives it back.
    if (mainWindow_.State() == core::WindowState::Minimized) mainWindow_.SetState(core::WindowState::Normal);
    mainWindow_.SetVisible(false);
    column_.SetFloatingColumnHeld(true);
    return picked;
}

void ClipPick::cancel() {
    if (waiting_) mark_.PickedClipFile.clear();
}

}  // namespace ovanta::graphics_editor
