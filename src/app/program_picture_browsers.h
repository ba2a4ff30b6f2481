#pragma once

#include <functional>
#include <memory>

#include "core/ports/picture_browser_port.h"
#include "picture_browser/picture_browsers.h"

namespace ovanta::core {
struct AppState;
class GraphicsEditorPort;
class LookEnvironment;
class PreviewPort;
class FileLayer;
class NumberedNames;
class DeleteConfirmationPort;
class ClipMoves;
class ColorChoosers;
struct MoveResult;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clipboard;
class FileDialogs;
class FileSystem;
class MessageBox;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class PasteRoad;
}  // namespace ovanta::capture_paste

namespace ovanta::graphics_editor {
class PrintRoad;
}  // namespace ovanta::graphics_editor

namespace ovanta::main_window {
class ClipNaming;
class EditWindowPort;
class FloatingColumn;
}  // namespace ovanta::main_window

namespace ovanta::app {

struct PictureBrowsersParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& files;
    platform::FileDialogs& dialogs;
    platform::MessageBox& messages;
    platform::Sound& sound;
    platform::Clipboard& clipboard;
    main_window::EditWindowPort& mainWindow;
    main_window::FloatingColumn& floatingColumn;
    core::PreviewPort& preview;
    core::GraphicsEditorPort& graphicsEditor;
    // The folder browser's file delete, the delete question and the sheet browser's clip delete
    // (made after the browsers; read at each delete).
    core::FileLayer& fileLayer;
    core::DeleteConfirmationPort& confirmations;
    std::unique_ptr<core::ClipMoves>& moves;
    // The main window's and the floating column's cells after a clip move.
    std::function<void(const core::MoveResult&)> showMoveResult;
    // The paste engine's road, which the paste buttons use (made after the browsers).
    std::unique_ptr<capture_paste::PasteRoad>& paste;
    // The save-as names that "Save &As..." proposes and learns.
    core::NumberedNames& numberedNames;
    // The print panels' printer of the run.
    graphics_editor::PrintRoad& print;
    // The sheet browser's "Rename Clip": the colour buttons and the clip files through the file
    // layer (made after the browsers).
    std::unique_ptr<core::ColorChoosers>& colors;
    platform::FileSystem& dataFiles;
};

// The picture browsers as the program has them: the two windows and the folder chooser over
// the main window's sheet, the floating column and the program's dialogs.
class ProgramPictureBrowsers : private picture_browser::PictureBrowsersHost {
public:
    explicit ProgramPictureBrowsers(PictureBrowsersParts parts);
    ~ProgramPictureBrowsers() override;

    core::PictureBrowserPort& port() { return browsers_; }
    picture_browser::PictureBrowsers& browsers() { return browsers_; }

private:
    // The cells a sheet browser lists, read from the sheet model of its source.
    class SheetCells : public picture_browser::BrowsedCells {
    public:
        SheetCells(ProgramPictureBrowsers& owner, core::SheetBrowserSource source)
            : owner_(owner), source_(source) {}
        QString caption(int cell) override;
        qint32 colour(int cell) override;
        int sheet() override;
        bool pictureEditorOpen() override;

    private:
        ProgramPictureBrowsers& owner_;
        core::SheetBrowserSource source_;
    };

    QString BrowseForFolder(QWidget* owner) override;
    void playExclamation() override;
    bool& swallowKeyPress() override;
    void copyUnicodeText(const QString& text) override;
    void showJustLoading(const QString& name, QWidget* over) override;
    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    void editClip(int cell) override;
    bool confirmDelete(const QString& question, core::TwipsPoint place) override;
    bool deletePictureFile(const QString& path) override;
    bool clipDeleteAsks() override;
    bool deleteClip(int cell) override;
    void clipPicture(const QImage& picture, const QString& path) override;
    void pastePicture(const QString& contentFile, const QString& descriptionFile, int option) override;
    void renameClip(int cell, core::TwipsPoint place, QWidget* over) override;
    graphics_editor::PrintRoad& printRoad() override { return p_.print; }
    core::LookEnvironment& printLook() override { return p_.look; }
    bool emergencyExit() override;
    core::MonitorInfo monitorAt(QPoint point) override;
    core::MonitorInfo mainWindowMonitor() override;
    core::MonitorInfo floatingColumnMonitor() override;
    core::TwipsPoint mainWindowCorner() override;
    picture_browser::BrowsedCells& sheetCells(core::SheetBrowserSource source) override;
    void RestoreMarkedCell() override;
    core::MainWindowFramePort& mainWindowFrame() override;
    QString sheetFolder() override;
    QSize thumbnailBox() override;
    void LoadSheet() override;
    // The touch-up tools.
    int largeGraphicFormat() override;
    core::SaveAsSuggestion saveAsSuggestion() override;
    core::NumberedNames& numberedNames() override;
    platform::FileDialogs& fileDialogs() override;
    QSize clipThumbnailBox() override;
    bool askTransparencyWarning(QWidget* browser,
                                std::optional<picture_browser::StripWarnAnchor> strip) override;
    bool askSaveCrop(QWidget* browser, picture_browser::BrowserKind kind) override;
    void putUncroppedPicture(const QImage& picture) override;
    void showTouchUpMessage(const QString& text) override;

    PictureBrowsersParts p_;
    std::unique_ptr<main_window::ClipNaming> naming_;
    SheetCells mainSheet_{*this, core::SheetBrowserSource::MainWindow};
    SheetCells columnCells_{*this, core::SheetBrowserSource::FloatingColumn};
    picture_browser::PictureBrowsers browsers_;
};

}  // namespace ovanta::app
