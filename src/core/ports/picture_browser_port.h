#pragma once

namespace ovanta::core {

// The two picture browsers, each a single window.
enum class PictureBrowser {
    SlideShow2,  // the folder picture browser
    SlideShow3,  // the browser of a sheet's picture clips
};

// What the clip store, the shared services and the capture and paste engine use
// of the picture browsers.
class PictureBrowserPort {
public:
    virtual ~PictureBrowserPort() = default;

    // True while a browser opens a picture file; the file layer then reports a file
    // it cannot delete instead of ending the program.
    virtual bool IsPictureOpening() = 0;
    virtual bool IsOpen(PictureBrowser browser) = 0;
    // Shows the browser in its last window state (again after it closed itself for
    // another monitor scale).
    virtual void Show(PictureBrowser browser) = 0;
    virtual void Unload(PictureBrowser browser) = 0;
    // True while the browser is the foreground window.
    virtual bool IsActive(PictureBrowser browser) = 0;
    // Gives the browser the normal state and brings it to the front.
    virtual void Activate(PictureBrowser browser) = 0;
};

}  // namespace ovanta::core
