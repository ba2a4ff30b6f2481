#pragma once

#include <QString>

namespace ovanta::core {

// The two picture browsers, each a single window.
enum class PictureBrowser {
    SlideShow2,  // the folder picture browser
    SlideShow3,  // the browser of a sheet's picture clips
};

// Who opened the sheet browser (SheetBrowserSource).
enum class SheetBrowserSource { None = 0, MainWindow = 2, FloatingColumn = 3 };

// What the sheet browser SlideShow3 shows: the picture clips of BrowseSheetFolder from
// BrowseStartClip (-1 the whole sheet).
struct SheetBrowse {
    int BrowseStartClip = -1;
    QString BrowseSheetFolder;
    SheetBrowserSource source = SheetBrowserSource::MainWindow;

    friend bool operator==(const SheetBrowse&, const SheetBrowse&) = default;
};

// The folder chooser's answer: a folder chosen, closed or cancelled (DialogResult 1), or a
// folder that does not exist or is the root of the drive (RequestCode 1).
enum class FolderChoice { Chosen, Cancelled, Unusable };

// What the clip store, the shared services and the capture and paste engine use
// of the picture browsers.
class PictureBrowserPort {
public:
    virtual ~PictureBrowserPort() = default;

    virtual bool IsOpen(PictureBrowser browser) = 0;
    // Shows the browser in its last window state (again after it closed itself for
    // another monitor scale).
    virtual void Show(PictureBrowser browser) = 0;
    virtual void Unload(PictureBrowser browser) = 0;
    // True while the browser is the foreground window.
    virtual bool IsActive(PictureBrowser browser) = 0;
    // Gives the browser the normal state and brings it to the front.
    virtual void Activate(PictureBrowser browser) = 0;

    // Opening the windows.

    // SlideShow3 loaded and shown (not modal) on a sheet; IsOpen(SlideShow3) is SheetBrowserOpen.
    virtual void ShowSheetBrowser(const SheetBrowse& browse) = 0;
    // Who opened the open sheet browser; None while it is closed.
    virtual SheetBrowserSource SheetBrowserOpener() = 0;
    // SlideShow3.GotoThisPic: the open sheet browser moves to the clip BrowseStartClip.
    virtual void GotoThisPic(int BrowseStartClip) = 0;
    // SlideshowDir: the folder browser's folder chooser, modal; the chosen folder and its
    // sub-folder choice stay with it for SlideShow2.
    virtual FolderChoice ShowSlideshowDir() = 0;
    // ImportForm: the import of pictures as clips, modal.
    virtual void ShowImportForm() = 0;
};

}  // namespace ovanta::core
