/*
 * Stands in for the main program when a browser is tested: it answers from plain fields and notes
 * what it was asked. A test sets the answers first, such as picked, confirmAnswer or renameTo,
 * then runs the browser and reads the recorded lists and counters. Most calls have no effect
 * beyond that record, though a clip rename does write into the shared sheet. Objects such as the
 * sheet, the printer road and the main window are handed out by reference, so both sides work on
 * the same state.
 */
#pragma once

// What the browsers ask of the program, as their tests answer it.
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "core/look/look_fixture.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_message_box.h"
#include "doubles/pdf_printer.h"
#include "doubles/recording_main_window_port.h"
#include "graphics_editor/print_road.h"
#include "picture_browser/picture_browsers.h"
#include "picture_browser/sheet_double.h"

namespace ovanta::picture_browser {

// The references handed out point at members, so the host has to outlive whatever keeps one of
// them.
class HostDouble : public PictureBrowsersHost {
public:
    QStringList messages;
    int exclamations = 0;
    SheetDouble sheet;
    QString picked;
    QString BrowseForFolder(QWidget*) override { return picked; }
    void playExclamation() override { ++exclamations; }
    bool swallow = false;
    // The caller gets the flag itself and may change it as well as read it; a test sees the change
    // in swallow.
    bool& swallowKeyPress() override { return swallow; }
    QStringList copied;  // what went to the clipboard
    void copyUnicodeText(const QString& text) override { copied << text; }
    QStringList justLoading;
    void showJustLoading(const QString& name, QWidget*) override { justLoading << name; }
    void showMessage(const QString& text) override { messages << text; }
    QStringList notices;  // information notices
    void showInformation(const QString& text) override { notices << text; }
    std::vector<int> edited;  // the cells handed to the graphics editor
    void editClip(int cell) override { edited.push_back(cell); }
    struct Question {
        QString text;
        core::TwipsPoint place;
    };
    std::vector<Question> questions;
    bool confirmAnswer = true;
    bool confirmDelete(const QString& question, core::TwipsPoint place) override {
        // Recorded before the answer is given, so a declined question can be checked too.
        questions.push_back({question, place});
        return confirmAnswer;
    }
    QStringList deletedFiles;
    bool deleteFails = false;
    // Only the path is noted and no file system is touched, so a test that needs the file gone
    // must remove it itself. A refused delete leaves no entry in deletedFiles.
    bool deletePictureFile(const QString& path) override {
        if (deleteFails) return false;
        deletedFiles << path;
        return true;
    }
    struct Clipped {
        QImage picture;
        QString path;
    };
    std::vector<Clipped> clipped;
    void clipPicture(const QImage& picture, const QString& path) override {
        clipped.push_back({picture, path});
    }
    struct Pasted {
        QString content, description;
        // Starts at -1 and is overwritten by the option of each recorded paste.
        int option = -1;
    };
    std::vector<Pasted> pasted;
    void pastePicture(const QString& content, const QString& description, int option) override {
        pasted.push_back({content, description, option});
    }
    struct RenamedClip {
        int cell = -1;
        core::TwipsPoint place;
    };
    std::vector<RenamedClip> renamedClips;
    // What "Rename Clip" writes into the sheet's cell; unset: the dialog was cancelled.
    std::optional<std::pair<QString, qint32>> renameTo;
    void renameClip(int cell, core::TwipsPoint place, QWidget*) override {
        // A cancelled dialog is recorded as well, because the entry is made before renameTo is
        // looked at. With renameTo set to {"New", 255}, the cell then gets the name "New" and the
        // colour 255 in the sheet the browser reads.
        renamedClips.push_back({cell, place});
        if (!renameTo) return;
        sheet.names[cell] = renameTo->first;
        sheet.colours[cell] = renameTo->second;
    }
    // The print panel's printer: a PDF file the dialog names.
    testing::LookFixture printLookFixture;
    // These three must stay declared above print: members are initialised in order of declaration,
    // and print takes references to them in its initialiser.
    testing::PdfPrinter printer;
    testing::FakeFileDialogs printDialogs;
    testing::FakeMessageBox printMessages;
    graphics_editor::PrintRoad print{printer, printDialogs, printMessages};
    graphics_editor::PrintRoad& printRoad() override { return print; }
    core::LookEnvironment& printLook() override { return printLookFixture.env; }
    bool asks = false;
    bool clipDeleteAsks() override { return asks; }
    std::vector<int> deletedClips;
    bool deleteClip(int cell) override {
        // The same switch as for picture files: deleteFails makes both kinds of delete report
        // failure, and the cell is then left out of deletedClips.
        if (deleteFails) return false;
        deletedClips.push_back(cell);
        return true;
    }
    bool emergencyExit() override { return false; }
    core::MonitorInfo monitorAt(QPoint) override { return monitor; }
    core::MonitorInfo mainWindowMonitor() override { return monitor; }
    core::MonitorInfo floatingColumnMonitor() override { return monitor; }
    core::TwipsPoint mainWindowCorner() override { return {1500, 1200}; }
    // The source is ignored, so whichever one a browser asks for, it gets the one sheet the test
    // prepared.
    BrowsedCells& sheetCells(core::SheetBrowserSource) override { return sheet; }
    void RestoreMarkedCell() override {}
    testing::RecordingMainWindowPort mainWindow;
    core::MainWindowFramePort& mainWindowFrame() override { return mainWindow; }
    QString sheet_folder = QStringLiteral("/sheet");
    QString sheetFolder() override { return sheet_folder; }
    QSize thumbnailBox() override { return {200, 150}; }
    int sheetLoads = 0;
    // Loads nothing and only counts, so the contents of sheet stay as the test left them.
    void LoadSheet() override { ++sheetLoads; }
    // One value serves all three monitor questions above; changing it moves the main window and
    // the floating column together.
    core::MonitorInfo monitor{0, 0, 0, 16200, 0, 28800, 28800, 16200};

    // The touch-up tools.
    int largeGraphic = 0;
    core::SaveAsSuggestion suggestion = core::SaveAsSuggestion::ClipName;
    core::NumberedNames names;
    // Kept apart from printDialogs, so that what the print panel asks does not mix with what the
    // touch-up tools ask.
    testing::FakeFileDialogs dialogs;
    bool continueTransparent = true;
    bool saveCrop = true;
    int transparencyWarnings = 0;
    std::vector<BrowserKind> cropQuestions;
    std::vector<QImage> uncropped;
    bool turnFails = false;
    int largeGraphicFormat() override { return largeGraphic; }
    core::SaveAsSuggestion saveAsSuggestion() override { return suggestion; }
    core::NumberedNames& numberedNames() override { return names; }
    platform::FileDialogs& fileDialogs() override { return dialogs; }
    QSize clipThumbnailBox() override { return {200, 150}; }
    std::vector<std::optional<StripWarnAnchor>> warnPlaces;
    bool askTransparencyWarning(QWidget*, std::optional<StripWarnAnchor> strip) override {
        ++transparencyWarnings;
        // A call without an anchor adds an empty optional, which keeps warnPlaces in step with the
        // counter: entry n belongs to warning n + 1.
        warnPlaces.push_back(strip);
        return continueTransparent;
    }
    bool askSaveCrop(QWidget*, BrowserKind kind) override {
        cropQuestions.push_back(kind);
        return saveCrop;
    }
    void putUncroppedPicture(const QImage& picture) override { uncropped.push_back(picture); }
    // Shares its list with showMessage. The order between the two is kept, but an entry does not
    // tell which call it came from.
    void showTouchUpMessage(const QString& text) override { messages << text; }
    QImage turnedPicture(const QImage& picture, bool anticlockwise) override {
        // Unless failure is asked for, the base class does the turning, so a test sees a picture
        // that was really turned. A failure is reported as a null QImage.
        return turnFails ? QImage() : TouchUpHost::turnedPicture(picture, anticlockwise);
    }
};

}  // namespace ovanta::picture_browser
