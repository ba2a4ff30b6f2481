/*
 * Opens, finds and closes the two picture browser windows and runs the modal import form and
 * folder chooser. Both ways of opening a browser, Show and ShowSheetBrowser, first bring forward a
 * window that is already there and otherwise fill an Opening and pass it to open(). The folder and
 * sub-folder choice left by ShowSlideshowDir is what a later Show of the folder browser starts
 * from. When a window reports unloaded, a handler set up in open() keeps its placement for the
 * next opening and empties its slot, and an empty slot is what the other methods read as closed.
 */
#include "picture_browser/picture_browsers.h"

#include "core/formats/twips.h"
#include "core/look/look_environment.h"

namespace ovanta::picture_browser {

namespace {

// Index shared by windows_ and kept_, so a window and its kept placement stay paired. SlideShow2
// is 0 and any other value falls to 1.
std::size_t slot(core::PictureBrowser browser) {
    return browser == core::PictureBrowser::SlideShow2 ? 0 : 1;
}

}  // namespace

// dataFolder is kept as a reference, so the caller's string must outlive this object and must not
// be a temporary.
PictureBrowsers::PictureBrowsers(platform::FileSystem& files, core::LookEnvironment& env,
                                 PictureBrowsersHost& host, const QString& dataFolder)
    : files_(files), env_(env), host_(host), dataFolder_(dataFolder) {}

// Pointers to windows already deleted read as null here, and deleting null does nothing.
PictureBrowsers::~PictureBrowsers() {
    for (auto& window : made_) delete window.data();
}

void PictureBrowsers::ShowImportForm() {
    ImportForm form(
        env_, files_, host_, host_.mainWindowFrame(),
        {host_.sheetFolder(), host_.sheetCells(core::SheetBrowserSource::MainWindow), host_.thumbnailBox()},
        host_.mainWindowMonitor());
    // The form lives on the stack, so the pointer is set only around exec(), which returns when
    // the form is closed.
    importForm_ = &form;
    form.exec();
    importForm_ = nullptr;
}

PictureBrowserWindow* PictureBrowsers::window(core::PictureBrowser browser) const {
    return windows_[slot(browser)].data();
}

bool PictureBrowsers::IsOpen(core::PictureBrowser browser) {
    return window(browser) != nullptr;
}

// A window that is neither minimised nor hidden keeps its size and is only raised. The kept state
// starts at 2 and changes only at an unload, so on a first opening a minimised window comes back
// maximised.
void PictureBrowsers::bringForward(core::PictureBrowser browser) {
    PictureBrowserWindow* shown = window(browser);
    if (!shown) return;
    if (shown->isMinimized() || !shown->isVisible()) {
        if (kept_[slot(browser)].state == 2 || shown->windowStateValue() == 2)
            shown->showMaximized();
        else
            shown->showNormal();
    }
    shown->raise();
    shown->activateWindow();
}

void PictureBrowsers::Show(core::PictureBrowser browser) {
    if (IsOpen(browser)) {
        bringForward(browser);
        return;
    }
    // Only the folder browser can be opened from here, and only once a folder has been chosen. The
    // sheet browser needs a SheetBrowse, so for SlideShow3 a closed window stays closed.
    if (browser == core::PictureBrowser::SlideShow2) {
        if (browsePictureFolder_.isEmpty()) return;
        PictureBrowserModel::Opening opening;
        opening.kind = BrowserKind::Folder;
        opening.folder = browsePictureFolder_;
        opening.subFolders = browseSubFolders_;
        open(browser, opening, nullptr, host_.mainWindowMonitor());
    }
}

void PictureBrowsers::ShowSheetBrowser(const core::SheetBrowse& browse) {
    // With the window already open the new request is dropped: its folder, start clip and source
    // are not looked at, and sheetSource_ goes on naming the first opener.
    if (IsOpen(core::PictureBrowser::SlideShow3)) {
        bringForward(core::PictureBrowser::SlideShow3);
        return;
    }
    sheetSource_ = browse.source;
    PictureBrowserModel::Opening opening;
    opening.kind = BrowserKind::Sheet;
    opening.folder = browse.BrowseSheetFolder;
    opening.startClip = browse.BrowseStartClip;
    const bool column = browse.source == core::SheetBrowserSource::FloatingColumn;
    open(core::PictureBrowser::SlideShow3, opening, &host_.sheetCells(browse.source),
         column ? host_.floatingColumnMonitor() : host_.mainWindowMonitor());
}

void PictureBrowsers::open(core::PictureBrowser browser, PictureBrowserModel::Opening opening,
                           BrowsedCells* cells, const core::MonitorInfo& monitor) {
    host_.RestoreMarkedCell();
    const Kept& kept = kept_[slot(browser)];
    // A monitor that reports a scale of zero or less is treated as unscaled.
    const double scale = monitor.Scale > 0 ? monitor.Scale : 1.0;
    opening.scale = scale;
    opening.screenScale = scale;
    auto* shown = new PictureBrowserWindow(files_, host_, std::move(opening), cells);
    shown->slideIniFolder = dataFolder_;
    new TouchUpTools(*shown, files_, host_);
    shown->applySlideSettings(LoadSlideIni(files_, dataFolder_));
    windows_[slot(browser)] = shown;
    // Entries of windows deleted since the last opening are dropped here, so the list does not
    // grow with each open and close.
    std::erase_if(made_, [](const QPointer<PictureBrowserWindow>& made) { return made.isNull(); });
    made_.push_back(shown);
    // Connected before the window is first shown, so no close can go by without its placement
    // being kept.
    connect(shown, &PictureBrowserWindow::unloaded, this, [this, browser, shown] {
        Kept& keep = kept_[slot(browser)];
        keep.state = shown->isMaximized() ? 2 : 0;
        // A minimised window leaves the earlier kept place as it was. A maximised one gives its
        // normal geometry, so the next opening still has a size to return to.
        if (!shown->isMinimized())
            keep.place = shown->isMaximized() ? shown->normalGeometry() : shown->geometry();
        if (keep.place && !keep.place->isValid()) keep.place.reset();
        if (browser == core::PictureBrowser::SlideShow3) sheetSource_ = core::SheetBrowserSource::None;
        // From here IsOpen is false and a new window may be made, even while this one still waits
        // in made_ to be deleted.
        windows_[slot(browser)] = nullptr;
    });
    if (kept.place) {
        // The geometry is set before showMaximized so that it becomes the size the window returns
        // to when it is no longer maximised.
        shown->setGeometry(*kept.place);
        if (kept.state == 2)
            shown->showMaximized();
        else
            shown->showNormal();
    } else {
        // 120 twips in from the monitor's corner, 700 x 500 pixels, then maximised.
        const QPoint corner =
            core::twipsToPixels(core::TwipsPoint{monitor.Left + 120.0, monitor.Top + 120.0});
        shown->setGeometry(QRect(corner, QSize(700, 500)));
        shown->showMaximized();
    }
    shown->startListing();
}

// The slot is not cleared here but by the unloaded handler from open(), which needs the window to
// read its geometry.
void PictureBrowsers::Unload(core::PictureBrowser browser) {
    if (PictureBrowserWindow* shown = window(browser)) shown->close();
}

bool PictureBrowsers::IsActive(core::PictureBrowser browser) {
    PictureBrowserWindow* shown = window(browser);
    return shown && shown->isActiveWindow();
}

void PictureBrowsers::Activate(core::PictureBrowser browser) {
    PictureBrowserWindow* shown = window(browser);
    if (!shown) return;
    // Unlike bringForward, this ignores the kept state: a minimised window comes back at its
    // normal size.
    if (shown->isMinimized()) shown->showNormal();
    shown->raise();
    shown->activateWindow();
}

core::SheetBrowserSource PictureBrowsers::SheetBrowserOpener() {
    return IsOpen(core::PictureBrowser::SlideShow3) ? sheetSource_ : core::SheetBrowserSource::None;
}

void PictureBrowsers::GotoThisPic(int BrowseStartClip) {
    if (PictureBrowserWindow* shown = window(core::PictureBrowser::SlideShow3))
        shown->GotoThisPic(BrowseStartClip);
}

// The sub-folder choice is taken over after any answer, the folder only after Chosen. Ticking the
// box and then cancelling therefore changes how the old folder is browsed next time.
core::FolderChoice PictureBrowsers::ShowSlideshowDir() {
    SlideshowDir dialog(env_, files_, host_, dataFolder_, browseSubFolders_, host_.mainWindowMonitor(),
                        host_.mainWindowCorner());
    chooser_ = &dialog;
    dialog.exec();
    chooser_ = nullptr;
    // The check box's value outlives the window for the run, whatever the answer.
    browseSubFolders_ = dialog.BrowseSubFolders();
    if (dialog.answer() == core::FolderChoice::Chosen) browsePictureFolder_ = dialog.BrowsePictureFolder();
    return dialog.answer();
}

}  // namespace ovanta::picture_browser
