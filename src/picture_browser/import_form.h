#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "core/formats/monitors.h"
#include "core/look/window_chrome.h"
#include "picture_browser/picture_import.h"

namespace ovanta::picture_browser {

// What the import window asks of the program.
class ImportFormHost {
public:
    virtual ~ImportFormHost() = default;
    // The shell's folder picker titled "Please select a folder."; "" when cancelled.
    virtual QString BrowseForFolder(QWidget* owner) = 0;
    virtual void showMessage(const QString& text) = 0;  // style 48
    virtual void LoadSheet() = 0;
};

// ImportForm, "Graphics Import": modal; the counting and the import are PictureImport's.
class ImportForm : public core::FramedDialog, private ImportHost {
    Q_OBJECT
public:
    struct Sheet {
        QString folder;
        BrowsedCells& cells;
        QSize thumbnailBox;
    };
    ImportForm(core::LookEnvironment& env, platform::FileSystem& files, ImportFormHost& host,
               core::MainWindowFramePort& mainWindow, Sheet sheet, const core::MonitorInfo& monitor,
               QWidget* parent = nullptr);

    QPushButton* SelectFolderBtn = nullptr;
    QLabel* FolderLabel = nullptr;
    QLabel* SlotsLabel = nullptr;
    QLabel* FileCountLabel = nullptr;
    QLabel* FullLabel = nullptr;
    QLineEdit* NameRoot = nullptr;
    QLabel* Paster = nullptr;
    QPushButton* ImportBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QFrame* PasterFrame = nullptr;

    const PictureImport& import() const { return *import_; }
    // "Select Folder" with the folder already chosen.
    void countFolder(const QString& folder);
    void cancel() override;

protected:
    void done(int result) override;

private:
    // ImportHost
    void letEventsThrough() override;
    void showPreview(const QImage& picture) override;
    void showCount(const QString& text) override;
    void showMessage(const QString& text) override;
    void LoadSheet() override;

    void showSlots();
    void selectFolder();
    void importPressed();
    void setBusy(bool busy);

    ImportFormHost& host_;
    std::unique_ptr<PictureImport> import_;
    QImage preview_;  // the last picture counted, fitted again after a re-layout
};

}  // namespace ovanta::picture_browser
