#include "doubles/recording_picture_browser_port.h"

namespace ovanta::testing {

bool RecordingPictureBrowserPort::IsPictureOpening() {
    return pictureOpening;
}
bool RecordingPictureBrowserPort::IsOpen(core::PictureBrowser browser) {
    return open.contains(browser);
}

void RecordingPictureBrowserPort::Show(core::PictureBrowser browser) {
    log.add("Show", browser);
    open.insert(browser);
}

void RecordingPictureBrowserPort::Unload(core::PictureBrowser browser) {
    log.add("Unload", browser);
    open.erase(browser);
    active.erase(browser);
}

bool RecordingPictureBrowserPort::IsActive(core::PictureBrowser browser) {
    return active.contains(browser);
}

void RecordingPictureBrowserPort::Activate(core::PictureBrowser browser) {
    log.add("Activate", browser);
    if (open.contains(browser)) active = {browser};
}

}  // namespace ovanta::testing
