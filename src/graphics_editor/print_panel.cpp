/*
 * Connects the buttons and previews of a print frame to the window's print layout and to the
 * printer. The frame's signals arrive in the methods here, which change the layout, redraw the
 * frame from it and tell the owner when the panel is left. The layout outlives the frame, so a
 * frame made again shows the same selections until unload() empties them.
 */
#include "graphics_editor/print_panel.h"

#include "graphics_editor/print_road.h"

namespace ovanta::graphics_editor {

PrintPanel::PrintPanel(PrintFrameKind kind, core::LookEnvironment& look, PrintRoad& road,
                       bool& swallowKeyPress, PrintPanelOwner& owner, double scale)
    : kind_(kind),
      look_(look),
      road_(road),
      swallowKeyPress_(swallowKeyPress),
      owner_(owner),
      layout_(work_, scale) {}

PrintFrame& PrintPanel::frame(QWidget* window, const core::MonitorInfo& monitor) {
    // The QPointer turns null when the frame's window destroys it, so a dead frame is never
    // reused. A frame in another window is deleted and made anew, and its connections go with it.
    if (frame_ && frame_->parentWidget() == window) return *frame_;
    delete frame_.data();
    frame_ = new PrintFrame(kind_, look_, window);
    frame_->applyLook(monitor);
    connect(frame_, &PrintFrame::positionChosen, this, [this](int position) { choose(position); });
    connect(frame_, &PrintFrame::printNowClicked, this, [this] { printNow(); });
    connect(frame_, &PrintFrame::clearClicked, this, [this] { clearSelections(); });
    connect(frame_, &PrintFrame::setupClicked, this, [this] { printerSetup(); });
    connect(frame_, &PrintFrame::hideClicked, this, [this] { hideLayout(); });
    connect(frame_, &PrintFrame::closeClicked, this, [this] { close(); });
    frame_->showPositions(layout_.positions());
    return *frame_;
}

void PrintPanel::show() {
    if (!frame_) return;
    frame_->showPositions(layout_.positions());
    frame_->setShown(true);
}

void PrintPanel::choose(int position) {
    // Must come before the click, which stores PrintSizer as it stands at that moment.
    owner_.printPositionChoosing();
    layout_.click(position);
    if (frame_) frame_->showPositions(layout_.positions());
}

void PrintPanel::printNow() {
    road_.printNow(layout_, frame_ ? frame_->window() : nullptr);
    // Hides whatever the result was: the road has already shown its message for a failure.
    hide();
    owner_.printPanelLeft(PrintPanelExit::PrintNow);
}

void PrintPanel::clearSelections() {
    layout_.positions().clearSelections();
    if (frame_) frame_->showPositions(layout_.positions());
}

void PrintPanel::printerSetup() {
    owner_.printerSetupChoosing();
    road_.printerSetup(frame_ ? frame_->window() : nullptr);
    swallowKeyPress_ = true;
}

void PrintPanel::hideLayout() {
    hide();
    owner_.printPanelLeft(PrintPanelExit::HideLayout);
}

void PrintPanel::close() {
    hide();
    owner_.printPanelLeft(PrintPanelExit::Close);
}

void PrintPanel::unload() {
    // Unlike clearSelections(), this leaves not even the full page selected.
    layout_.positions().empty();
    layout_.PrintSizer = QImage();
    delete frame_.data();
}

}  // namespace ovanta::graphics_editor
