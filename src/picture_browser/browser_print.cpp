// The browsers' print panel: what they place in it, where it stands and its keys.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

#include "core/formats/twips.h"
#include "core/look/look_environment.h"
#include "graphics_editor/print_road.h"
#include "picture_browser/picture_browser_window.h"
#include "picture_browser/thumbnail_pages.h"

namespace ovanta::picture_browser {

namespace {

// &HFEECDD, light blue.
const QColor kSingleViewPanelColour(0xDD, 0xEC, 0xFE);

}  // namespace

// The panel is made on first use and kept by the window, so later calls reuse it. The frame is
// asked for on each call with the current scale_, and before the callers dereference
// panel.frame().
graphics_editor::PrintPanel& PictureBrowserWindow::makePrintPanel() {
    if (!print_) {
        const graphics_editor::PrintFrameKind kind = model_->kind() == BrowserKind::Folder
                                                         ? graphics_editor::PrintFrameKind::FolderBrowser
                                                         : graphics_editor::PrintFrameKind::SheetBrowser;
        print_ = std::make_unique<graphics_editor::PrintPanel>(
            kind, host_.printLook(), host_.printRoad(), host_.swallowKeyPress(),
            static_cast<graphics_editor::PrintPanelOwner&>(*this), model_->opening().screenScale);
    }
    core::MonitorInfo monitor;
    monitor.Scale = monitor.DpiScale = scale_;
    print_->frame(this, monitor);
    return *print_;
}

void PictureBrowserWindow::printLayoutFromSingleView() {
    // Runs ahead of the picture test, so the slide show stops even when no panel opens.
    printerSetupChoosing();
    if (Pic->picture.isNull()) return;
    graphics_editor::PrintPanel& panel = makePrintPanel();
    panel.layout().PrintSizer = Pic->picture;
    graphics_editor::PrintFrame& frame = *panel.frame();
    // Beside the control panel, on its left when there is no room on its right.
    const int gap = core::twipsToPixel(60 * scale_);
    // QRect::right() is the last pixel inside the rectangle, hence the 1: a panel at x 100, 300
    // wide, gives 399 + 1 = 400 before the gap.
    int left = ControlFrame->geometry().right() + 1 + gap;
    if (left + frame.width() > width()) left = ControlFrame->x() - frame.width() - gap;
    frame.move(left, ControlFrame->y());
    frame.setPanelColour(kSingleViewPanelColour);
    panel.show();
}

void PictureBrowserWindow::printLayoutFromThumbnails() {
    const int cell = model_->markedCell();
    if (cell < 1 || cell > model_->loadedCells() || model_->cellPicture(cell).isNull()) return;
    // The same count as the model's index: cell 7 of page 2 is (2 - 1) * 200 + 7 = 207.
    const int position = (model_->page() - 1) * kPicturesPerPage + cell;
    if (position < 1 || position > model_->count()) return;
    // The clip's picture comes from its files; a file that is no picture opens no panel.
    const LoadedPicture loaded =
        loadListedPicture(files_, model_->kind(), model_->list()[std::size_t(position - 1)]);
    // The panel gets the picture loaded from its file, not the cell's thumbnail, so a cell that
    // shows something can still fail here.
    if (loaded.failed || loaded.image.isNull()) {
        host_.playExclamation();
        return;
    }
    graphics_editor::PrintPanel& panel = makePrintPanel();
    panel.layout().PrintSizer = loaded.image;
    graphics_editor::PrintFrame& frame = *panel.frame();
    const int corner = core::twipsToPixel(60 * scale_);
    frame.move(corner, corner);
    frame.setPanelColour(palette().color(QPalette::Button));
    panel.show();
    showControlPanel(false);
    // Arms the flag for printEnterSwallowed, which drops one Enter. That test needs the focus
    // inside the frame, where the next line puts it.
    host_.swallowKeyPress() = true;
    frame.Picture1[1]->setFocus(Qt::OtherFocusReason);
}

void PictureBrowserWindow::hidePrintPanel() {
    if (print_) print_->hide();
}

void PictureBrowserWindow::printPictureChanged() {
    // A hidden panel is left alone; printLayoutFromSingleView hands over the current picture when
    // it opens.
    if (printPanelShown()) print_->layout().PrintSizer = Pic->picture;
}

// True tells the caller that Escape was used up here. Over the thumbnails only the layout is
// hidden; in the single view the panel goes and the control panel returns with the focus on its
// print button.
bool PictureBrowserWindow::printPanelEscape() {
    if (!printPanelShown()) return false;
    if (!singleView_) {
        print_->hideLayout();
        return true;
    }
    // The single view keeps the picture to place.
    print_->hide();
    showControlPanel(true);
    PrintBtn->setFocus(Qt::OtherFocusReason);
    return true;
}

void PictureBrowserWindow::printPanelKeyUp(int key) {
    if (!print_ || !print_->frame() || !print_->frame()->isShownAndEnabled()) return;
    // This variant of the key table applies only to the sheet browser's thumbnails, not to its
    // single view.
    const bool setupOnT = model_->kind() == BrowserKind::Sheet && !singleView_;
    if (const std::optional<graphics_editor::PrintControl> control =
            graphics_editor::printControlForKey(key, setupOnT))
        print_->frame()->control(*control)->setFocus(Qt::ShortcutFocusReason);
}

bool PictureBrowserWindow::printEnterSwallowed(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Auto-repeats are let by without spending the flag, as is an Enter typed outside the print
    // frame.
    if (!enter || event->isAutoRepeat() || !print_ || !print_->frame() ||
        !print_->frame()->isAncestorOf(QApplication::focusWidget()))
        return false;
    bool& swallow = host_.swallowKeyPress();
    // Reads and clears the host's flag in one step, so a second Enter gets through.
    return std::exchange(swallow, false);
}

void PictureBrowserWindow::printPanelLeft(graphics_editor::PrintPanelExit how) {
    // Close changes neither picture nor focus. HideLayout drops the picture held for placing, and
    // the exits other than Close move the focus back to the view in use.
    if (how == graphics_editor::PrintPanelExit::Close) return;
    if (how == graphics_editor::PrintPanelExit::HideLayout && print_) print_->layout().PrintSizer = QImage();
    if (!singleView_) {
        if (auto* paste = findChild<QPushButton*>(QStringLiteral("ThumbPasteBtn0"))) paste->setFocus();
        return;
    }
    showControlPanel(true);
    PrintBtn->setFocus(Qt::OtherFocusReason);
}

void PictureBrowserWindow::printerSetupChoosing() {
    stopSlideShow();
    // "Delete" waits for the page of thumbnails to be built.
    if (model_->pageDone())
        if (auto* del = findChild<QPushButton*>(QStringLiteral("DelBtn"))) del->setEnabled(true);
}

}  // namespace ovanta::picture_browser
