#pragma once

#include <QObject>
#include <QPointer>

#include "core/formats/monitors.h"
#include "graphics_editor/print_frame.h"
#include "graphics_editor/print_layout.h"

namespace ovanta::core {
class LookEnvironment;
}

namespace ovanta::graphics_editor {

class PrintRoad;

// How the panel was left.
enum class PrintPanelExit {
    PrintNow,    // "Print Now"
    HideLayout,  // "Hide Layo&ut": the browsers empty the working picture
    Close,       // " x": the panel hides only
};

// What a window does around its print panel.
class PrintPanelOwner {
public:
    virtual ~PrintPanelOwner() = default;
    // A position is about to take the working picture: the editor flattens its canvas into it.
    virtual void printPositionChoosing() = 0;
    // The panel has been hidden.
    virtual void printPanelLeft(PrintPanelExit how) = 0;
    // "Printer Setup" is about to open: the browsers stop their slide show.
    virtual void printerSetupChoosing() = 0;
};

// A window's print panel: its layout (positions and working picture, kept while the window is
// loaded), the PrintFrame made in the window at first use, and the printer of the run.
class PrintPanel : public QObject {
public:
    PrintPanel(PrintFrameKind kind, core::LookEnvironment& look, PrintRoad& road, bool& swallowKeyPress,
               PrintPanelOwner& owner, double scale);

    PrintLayout& layout() { return layout_; }
    PrintRoad& road() { return road_; }
    // The panel in `window`, made at its first use and laid out for `monitor`.
    PrintFrame& frame(QWidget* window, const core::MonitorInfo& monitor);
    // The panel once made, else none.
    PrintFrame* frame() const { return frame_.data(); }
    bool isShown() const { return frame_ && frame_->isShownAndEnabled(); }

    void show();
    void hide() {
        if (frame_) frame_->setShown(false);
    }
    // A position's preview released (or Enter on its frame).
    void choose(int position);
    void printNow();
    void clearSelections();
    void printerSetup();
    void hideLayout();
    void close();
    // The window unloads: previews and working picture emptied.
    void unload();

private:
    PrintFrameKind kind_;
    core::LookEnvironment& look_;
    PrintRoad& road_;
    bool& swallowKeyPress_;
    PrintPanelOwner& owner_;
    PictureServicePrintWork work_;
    PrintLayout layout_;
    QPointer<PrintFrame> frame_;
};

}  // namespace ovanta::graphics_editor
