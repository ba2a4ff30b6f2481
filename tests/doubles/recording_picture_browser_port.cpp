/*
 * Models which picture browsers are open and which is active with two sets, changed by the acting
 * calls and read by the queries.
 */
#include "doubles/recording_picture_browser_port.h"

namespace ovanta::testing {

bool RecordingPictureBrowserPort::IsOpen(core::PictureBrowser browser) {
    return open.contains(browser);
}

void RecordingPictureBrowserPort::Show(core::PictureBrowser browser) {
    log.add("Show", browser);
    // Showing does not activate: IsActive stays as it was until Activate is called.
    open.insert(browser);
}

void RecordingPictureBrowserPort::Unload(core::PictureBrowser browser) {
    log.add("Unload", browser);
    open.erase(browser);
    // Removed from both sets, so a closed browser cannot go on counting as active.
    active.erase(browser);
}

bool RecordingPictureBrowserPort::IsActive(core::PictureBrowser browser) {
    return active.contains(browser);
}

void RecordingPictureBrowserPort::Activate(core::PictureBrowser browser) {
    log.add("Activate", browser);
    // Replaces the whole set, leaving one active browser. For a browser that is not open the call
    // is logged and the previous one stays active.
    if (open.contains(browser)) active = {browser};
}

void RecordingPictureBrowserPort::ShowSheetBrowser(const core::SheetBrowse& browse) {
    log.add("ShowSheetBrowser", browse.BrowseStartClip, browse.BrowseSheetFolder, browse.source);
    // Inserted directly and not through Show(), so the log gets one entry for the opening.
    open.insert(core::PictureBrowser::SlideShow3);
    sheetBrowserOpener = browse.source;
}

core::SheetBrowserSource RecordingPictureBrowserPort::SheetBrowserOpener() {
    // The stored opener outlives Unload, so the open set is checked first and a closed sheet
    // browser answers None.
    return open.contains(core::PictureBrowser::SlideShow3) ? sheetBrowserOpener
                                                           : core::SheetBrowserSource::None;
}

void RecordingPictureBrowserPort::GotoThisPic(int BrowseStartClip) {
    log.add("GotoThisPic", BrowseStartClip);
}

core::FolderChoice RecordingPictureBrowserPort::ShowSlideshowDir() {
    log.add("ShowSlideshowDir");
    return slideshowDirAnswers.next();
}

void RecordingPictureBrowserPort::ShowImportForm() {
    log.add("ShowImportForm");
}

}  // namespace ovanta::testing
