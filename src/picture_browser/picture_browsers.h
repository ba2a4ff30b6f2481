#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <optional>
#include <vector>

#include "core/formats/monitors.h"
#include "core/formats/twips.h"
#include "core/ports/picture_browser_port.h"
#include "picture_browser/folder_chooser.h"
#include "picture_browser/import_form.h"
#include "picture_browser/picture_browser_window.h"
#include "picture_browser/touch_up_tools.h"

namespace ovanta::core {
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::picture_browser {

// What the two browsers and the folder chooser ask of the program.
class PictureBrowsersHost : public FolderChooserHost,
                            public BrowserWindowHost,
                            public ImportFormHost,
                            public TouchUpHost {
public:
    using BrowserWindowHost::showMessage;
    using FolderChooserHost::BrowseForFolder;
    // The main window, whose watcher the import pauses.
    virtual core::MainWindowFramePort& mainWindowFrame() = 0;
    // The main window's current sheet folder, which the import fills.
    virtual QString sheetFolder() = 0;
    // The preview's picture area (pixels), which bounds a clip's thumbnail.
    virtual QSize thumbnailBox() = 0;
    // The monitor of the main window, or of the floating column, for a first placement.
    virtual core::MonitorInfo mainWindowMonitor() = 0;
    virtual core::MonitorInfo floatingColumnMonitor() = 0;
    // The main window's top-left corner (screen twips), where the folder chooser opens.
    virtual core::TwipsPoint mainWindowCorner() = 0;
    // The cells the sheet browser lists: the main window's sheet or the floating column's.
    virtual BrowsedCells& sheetCells(core::SheetBrowserSource source) = 0;
    // Graphix.RestoreMarkedCell: the main window's cell mark ends as a browser loads.
    virtual void RestoreMarkedCell() = 0;
};

// The picture browser port over the two windows and the folder chooser: single instances,
// their kept places and window states for the run, and the chooser's folder.
class PictureBrowsers : public QObject, public core::PictureBrowserPort {
    Q_OBJECT
public:
    PictureBrowsers(platform::FileSystem& files, core::LookEnvironment& env, PictureBrowsersHost& host,
                    const QString& dataFolder);
    ~PictureBrowsers() override;

    bool IsOpen(core::PictureBrowser browser) override;
    void Show(core::PictureBrowser browser) override;
    void Unload(core::PictureBrowser browser) override;
    bool IsActive(core::PictureBrowser browser) override;
    void Activate(core::PictureBrowser browser) override;
    void ShowSheetBrowser(const core::SheetBrowse& browse) override;
    core::SheetBrowserSource SheetBrowserOpener() override;
    void GotoThisPic(int BrowseStartClip) override;
    core::FolderChoice ShowSlideshowDir() override;
    void ShowImportForm() override;

    // The open window, or null.
    PictureBrowserWindow* window(core::PictureBrowser browser) const;
    QString BrowsePictureFolder() const { return browsePictureFolder_; }
    bool BrowseSubFolders() const { return browseSubFolders_; }
    // The chooser and the import window while they are shown, for the tests that drive them.
    SlideshowDir* chooser() const { return chooser_; }
    ImportForm* importForm() const { return importForm_; }

private:
    struct Kept {
        std::optional<QRect> place;  // normal geometry at the last unload in this run
        int state = 2;               // PictureBrowserWindowState, SheetBrowserWindowState
    };
    void open(core::PictureBrowser browser, PictureBrowserModel::Opening opening, BrowsedCells* cells,
              const core::MonitorInfo& monitor);
    void bringForward(core::PictureBrowser browser);

    platform::FileSystem& files_;
    core::LookEnvironment& env_;
    PictureBrowsersHost& host_;
    // The program's data folder, read at each use: it is known only once the program has started.
    const QString& dataFolder_;
    std::array<QPointer<PictureBrowserWindow>, 2> windows_;
    // Every window made and not yet deleted, a closed one waiting for its deferred delete among
    // them: none may outlive the host it calls.
    std::vector<QPointer<PictureBrowserWindow>> made_;
    std::array<Kept, 2> kept_;
    QString browsePictureFolder_;
    bool browseSubFolders_ = false;
    core::SheetBrowserSource sheetSource_ = core::SheetBrowserSource::None;
    QPointer<SlideshowDir> chooser_;
    QPointer<ImportForm> importForm_;
};

}  // namespace ovanta::picture_browser
