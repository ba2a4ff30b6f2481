#include "app/program_picture_browsers.h"

#include <QWidget>

#include "capture_paste/paste_road.h"
#include "core/formats/twips.h"
#include "core/look/dialog_steps.h"
#include "core/look/folder_picker.h"
#include "core/look/look_environment.h"
#include "core/look/notice_windows.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/graphics_editor_port.h"
#include "core/ports/preview_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_store_paths.h"
#include "core/store/file_layer.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column.h"
#include "picture_browser/picture_operations.h"
#include "picture_browser/touch_up_questions.h"
#include "main_window/rename_dialogs.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/sound.h"

namespace ovanta::app {

namespace {
constexpr int kMacroView = 9;  // macro labels travel with the clips
}  // namespace

ProgramPictureBrowsers::ProgramPictureBrowsers(PictureBrowsersParts parts)
    : p_(parts), browsers_(p_.files, p_.look, *this, p_.app.DataFolder) {}

ProgramPictureBrowsers::~ProgramPictureBrowsers() = default;

QString ProgramPictureBrowsers::SheetCells::caption(int cell) {
    if (source_ == core::SheetBrowserSource::FloatingColumn) {
        const QStringList captions = owner_.p_.floatingColumn.cellCaptions();
        return captions.value(cell);
    }
    return owner_.p_.mainWindow.CellCaption({core::CellGrid::Sheet, cell});
}

qint32 ProgramPictureBrowsers::SheetCells::colour(int cell) {
    if (source_ == core::SheetBrowserSource::FloatingColumn) {
        const QList<core::ColorRef> colours = owner_.p_.floatingColumn.cellColors();
        return cell >= 0 && cell < colours.size() ? colours[cell] : core::kWhite;
    }
    return owner_.p_.mainWindow.CellBackColor({core::CellGrid::Sheet, cell});
}

int ProgramPictureBrowsers::SheetCells::sheet() {
    // A floating column's cells are no sheet of the main window: no sheet switch changes them.
    if (source_ == core::SheetBrowserSource::FloatingColumn) return -1;
    return owner_.p_.app.Views.CurrentView.Sheet;
}

bool ProgramPictureBrowsers::SheetCells::pictureEditorOpen() {
    return owner_.p_.app.PictureEditorOpen;
}

QString ProgramPictureBrowsers::BrowseForFolder(QWidget* owner) {
    return core::BrowseForFolder(p_.dialogs, owner);
}

void ProgramPictureBrowsers::playExclamation() {
    p_.sound.playExclamation();
}

bool& ProgramPictureBrowsers::swallowKeyPress() {
    return p_.app.SwallowKeyPress;
}

void ProgramPictureBrowsers::copyUnicodeText(const QString& text) {
    // Ovanta owns the selection once it is set: there is nothing to retry.
    core::CopyUnicodeText(p_.clipboard, text);
}

void ProgramPictureBrowsers::showJustLoading(const QString& name, QWidget* over) {
    const core::MonitorInfo monitor =
        core::dialogOpenerMonitor(p_.look, over ? over->frameGeometry() : QRect());
    auto* notice = new core::JustLoadingWindow(p_.look, name, monitor);
    notice->show();
}

void ProgramPictureBrowsers::showMessage(const QString& text) {
    p_.messages.show(text, platform::MessageStyle::Ok);
}

void ProgramPictureBrowsers::showInformation(const QString& text) {
    // The program's box has one notice style: an "OK" button under the text.
    p_.messages.show(text, platform::MessageStyle::Ok);
}

void ProgramPictureBrowsers::editClip(int cell) {
    // A listing of a floating column edits the column's clip, never the sheet's cell of that number.
    const bool column = browsers_.SheetBrowserOpener() == core::SheetBrowserSource::FloatingColumn;
    p_.graphicsEditor.ShowEditPic({column ? core::CellGrid::FloatingColumn : core::CellGrid::Sheet, cell});
}

bool ProgramPictureBrowsers::confirmDelete(const QString& question, core::TwipsPoint place) {
    return p_.confirmations.ShowConfDelForm(question, place);
}

bool ProgramPictureBrowsers::deletePictureFile(const QString& path) {
    // The user's picture, not the program's data: a file that stays is reported, not fatal.
    const bool gone = p_.fileLayer.DeleteDataFile(path, core::PictureOpening::Yes);
    p_.app.DialogResult = 0;
    return gone;
}

bool ProgramPictureBrowsers::clipDeleteAsks() {
    const core::SettingsRecord& settings = p_.app.Settings.Record;
    return picture_browser::clipDeleteAsks(settings.NoRecycle != 0, p_.app.Views.CurrentView.Sheet,
                                           settings.SkipDeleteConfirm != 0);
}

bool ProgramPictureBrowsers::deleteClip(int cell) {
    if (!p_.moves || cell < 0) return false;
    // A listing of a floating column deletes the column's clip, never the sheet's cell of that number.
    const bool column = browsers_.SheetBrowserOpener() == core::SheetBrowserSource::FloatingColumn;
    core::MoveEntry entry;
    entry.Cell = cell;
    if (column) {
        QString folder = p_.floatingColumn.FloatingColumnFolder();
        while (folder.endsWith(u'/')) folder.chop(1);
        if (folder.isEmpty()) return false;
        p_.moves->folders().clips.floatingColumnFolder = folder;
        entry.Source = core::kSourceFloatingColumn;
        entry.Name = p_.floatingColumn.cellCaptions().value(cell);
    } else {
        entry.Source = p_.app.Views.CurrentView.Sheet;
        entry.NameCell = cell;
        entry.Name = p_.mainWindow.CellCaption({core::CellGrid::Sheet, cell});
    }
    const core::MoveContext context{.shownSheet = p_.app.Views.CurrentView.Sheet,
                                    .macroView = p_.app.Settings.Record.CurrentView == kMacroView,
                                    .noRecycle = p_.app.Settings.Record.NoRecycle != 0};
    const core::MoveResult result = p_.moves->DeleteSelectedClips({entry}, context);
    p_.showMoveResult(result);
    return result.ok();
}

void ProgramPictureBrowsers::clipPicture(const QImage& picture, const QString& path) {
    // Ovanta owns the selection once it is set: there is nothing to retry.
    if (core::CopyPicture(p_.clipboard, picture) != platform::ClipboardError::None || path.isEmpty()) return;
    p_.app.CurrentPicturePath = path;
    p_.app.CurrentPictureSequence = p_.clipboard.sequenceNumber();
}

void ProgramPictureBrowsers::pastePicture(const QString& contentFile, const QString& descriptionFile,
                                          int option) {
    if (!p_.paste) return;
    // Into the target window; a picture has no text that could make it a script or link.
    p_.app.PasteIntoTarget = 1;
    p_.app.ClipText.clear();
    p_.paste->activation.UseClip(contentFile, descriptionFile, capture_paste::ImagePasteOption(option));
}

void ProgramPictureBrowsers::renameClip(int cell, core::TwipsPoint place, QWidget* over) {
    if (!p_.colors || cell < 0) return;
    if (!naming_)
        naming_ = std::make_unique<main_window::ClipNaming>(p_.look, *p_.colors, p_.dataFiles, p_.preview,
                                                            p_.floatingColumn, p_.mainWindow, p_.mainWindow);
    // A listing of a floating column renames the column's clip, never the sheet's cell of that number.
    const bool column = browsers_.SheetBrowserOpener() == core::SheetBrowserSource::FloatingColumn;
    main_window::RenameTarget target;
    if (column) {
        const QString folder = p_.floatingColumn.FloatingColumnFolder();
        if (folder.isEmpty()) return;
        target = main_window::renameTarget({core::CellGrid::FloatingColumn, cell}, folder, columnCells_.colour(cell));
    } else {
        target = main_window::renameTarget({core::CellGrid::Sheet, cell}, sheetFolder(), mainSheet_.colour(cell));
    }
    // On the browser's monitor, at the browser's scale.
    const core::MonitorInfo opener = over ? core::dialogOpenerMonitor(p_.look, over->frameGeometry())
                                          : mainWindowMonitor();
    const auto outcome = naming_->ShowRename(
        target, [place](const core::TwipsBox&) { return place; }, p_.app.Views.CurrentView.OnTop == -1, opener);
    // The column shows its cells from its files: it reads them again.
    if (outcome && column) p_.floatingColumn.ReloadList();
}

bool ProgramPictureBrowsers::emergencyExit() {
    return p_.app.EmergencyExit;
}

core::MonitorInfo ProgramPictureBrowsers::monitorAt(QPoint point) {
    const int index =
        p_.look.monitorIndexOfPoint(QPointF(core::pixelToTwips(point.x()), core::pixelToTwips(point.y())));
    return p_.look.monitor(index);
}

core::MonitorInfo ProgramPictureBrowsers::mainWindowMonitor() {
    return core::dialogOpenerMonitor(p_.look, p_.mainWindow.Geometry());
}

core::MonitorInfo ProgramPictureBrowsers::floatingColumnMonitor() {
    if (const QWidget* column = p_.floatingColumn.window())
        return core::dialogOpenerMonitor(p_.look, column->frameGeometry());
    return mainWindowMonitor();
}

core::TwipsPoint ProgramPictureBrowsers::mainWindowCorner() {
    return p_.mainWindow.Geometry().topLeft();
}

picture_browser::BrowsedCells& ProgramPictureBrowsers::sheetCells(core::SheetBrowserSource source) {
    return source == core::SheetBrowserSource::FloatingColumn
               ? static_cast<picture_browser::BrowsedCells&>(columnCells_)
               : mainSheet_;
}

void ProgramPictureBrowsers::RestoreMarkedCell() {
    p_.mainWindow.selection().RestoreMarkedCell();
}

core::MainWindowFramePort& ProgramPictureBrowsers::mainWindowFrame() {
    return p_.mainWindow;
}

QString ProgramPictureBrowsers::sheetFolder() {
    const main_window::EditWindow* window = p_.mainWindow.window();
    return window ? window->sheet().folders.SheetFolder : QString();
}

QSize ProgramPictureBrowsers::thumbnailBox() {
    // The preview's picture area is kept in twips.
    const QSize twips = p_.preview.ThumbnailBoxSize();
    const QSize pixels(core::twipsToPixel(twips.width()), core::twipsToPixel(twips.height()));
    return pixels.width() > 0 && pixels.height() > 0 ? pixels : QSize(200, 200);
}

void ProgramPictureBrowsers::LoadSheet() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->LoadSheet();
}

int ProgramPictureBrowsers::largeGraphicFormat() {
    return p_.app.Settings.Record.LargeGraphicFormat;
}

core::SaveAsSuggestion ProgramPictureBrowsers::saveAsSuggestion() {
    const int value = p_.app.Settings.Record.SaveAsSuggestion;
    return value >= 0 && value <= 3 ? core::SaveAsSuggestion(value) : core::SaveAsSuggestion::LastName;
}

core::NumberedNames& ProgramPictureBrowsers::numberedNames() {
    return p_.numberedNames;
}

platform::FileDialogs& ProgramPictureBrowsers::fileDialogs() {
    return p_.dialogs;
}

QSize ProgramPictureBrowsers::clipThumbnailBox() {
    return thumbnailBox();
}

bool ProgramPictureBrowsers::askTransparencyWarning(QWidget* browser,
                                                    std::optional<picture_browser::StripWarnAnchor> strip) {
    p_.sound.playExclamation();
    return picture_browser::askGifWarn(p_.look, browser, strip) == picture_browser::GifWarnAnswer::Continue;
}

bool ProgramPictureBrowsers::askSaveCrop(QWidget* browser, picture_browser::BrowserKind kind) {
    p_.sound.playExclamation();
    return picture_browser::askSaveCrop(p_.look, browser, kind) == picture_browser::SaveCropAnswer::Save;
}

void ProgramPictureBrowsers::putUncroppedPicture(const QImage& picture) {
    // Without the own marker, so the watcher keeps it as a new clip; set once.
    core::CopyPicture(p_.clipboard, picture);
}

void ProgramPictureBrowsers::showTouchUpMessage(const QString& text) {
    p_.messages.show(text, platform::MessageStyle::Ok);
}

}  // namespace ovanta::app
