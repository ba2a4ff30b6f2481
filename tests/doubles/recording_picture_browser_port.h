#pragma once

#include <set>

#include "core/ports/picture_browser_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// The picture browsers without windows: logs what acts; Show and Unload keep the
// open and active sets that the queries answer from.
class RecordingPictureBrowserPort : public core::PictureBrowserPort {
public:
    CallLog log;
    std::set<core::PictureBrowser> open;
    std::set<core::PictureBrowser> active;

    bool IsOpen(core::PictureBrowser browser) override;
    void Show(core::PictureBrowser browser) override;
    void Unload(core::PictureBrowser browser) override;
    bool IsActive(core::PictureBrowser browser) override;
    void Activate(core::PictureBrowser browser) override;

    // The sheet browser's opening puts it in open with its opener (SheetBrowserSource).
    core::SheetBrowserSource sheetBrowserOpener = core::SheetBrowserSource::None;
    Answers<core::FolderChoice> slideshowDirAnswers{core::FolderChoice::Cancelled};
    void ShowSheetBrowser(const core::SheetBrowse& browse) override;
    core::SheetBrowserSource SheetBrowserOpener() override;
    void GotoThisPic(int BrowseStartClip) override;
    core::FolderChoice ShowSlideshowDir() override;
    void ShowImportForm() override;
};

}  // namespace ovanta::testing
