#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/store/clip_store_paths.h"
#include "core/store/clip_transfer.h"
#include "platform/file_system.h"

namespace ovanta::core {

class MainWindowFramePort;

// What export and import ask of the user; the main window answers.
class SheetExchangeDialogs {
public:
    virtual ~SheetExchangeDialogs() = default;
    // A folder chooser over the main window: the picked folder, "" when none.
    virtual QString BrowseForFolder() = 0;
    // The program's message box with OK (style 48).
    virtual void ShowMessage(const QString& text) = 0;
    // The program's message box with Yes and No (style 52): true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // The "Please wait." notice (topmost while the view keeps the main window on top).
    virtual void ShowPleaseWait(bool shown) = 0;
};

enum class ExchangeOutcome {
    Done,     // "Export Complete" was shown, or the import is in the sheet folder
    Stopped,  // refused or cancelled: a message was shown (or none for a cancelled choice)
    Failed,   // a file could not be copied; the failure was reported and the command stopped
};

struct ExchangeResult {
    ExchangeOutcome outcome = ExchangeOutcome::Stopped;
    FileFault fault;
    int files = 0;             // files copied
    bool reloadSheet = false;  // load the shown sheet again
};

// "<picked>/Sheet <sheet + 1>", or the picked folder itself when it already has that name
// (case ignored).
QString exportFolderFor(const QString& pickedFolder, int sheet);
// Folders an export never writes into: one directly in the root, and the system's own trees.
bool isRefusedExportFolder(const QString& exportFolder);

// A file of a folder offered for import: "group.<n>", "thumb.<n>" or "mixer.<n>" in any
// case with n from 0 to 532, and the name it gets in the sheet folder.
struct ImportFile {
    QString name;
    QString storeName;
};
// The files that may be imported, one per store name (the first listed wins).
QList<ImportFile> importableFiles(const QStringList& names);

// Imported files larger than this are left out.
inline constexpr qint64 kMaxImportFileBytes = qint64(512) * 1024 * 1024;

// The Tools menu's Export Sheet and Import Sheet. Exported folders hold plain copies
// of the sheet's clip files; an import takes only clip files named for a sheet cell.
// Failures in the user's folder are reported and end the command, never the program.
class SheetExchange {
public:
    // `store` reaches the clip store (through the file layer), `outside` the user's folders.
    SheetExchange(platform::FileSystem& store, platform::FileSystem& outside, MainWindowFramePort& window,
                  SheetExchangeDialogs& dialogs, QString programTitle);

    // The shown sheet, or its marked cells when any is marked.
    ExchangeResult ExportSheet(int sheet, const QString& sheetFolder, const QList<int>& markedCells);
    // Into the shown sheet, which must show no clip (`captions`: its cells).
    ExchangeResult ImportSheet(const QString& sheetFolder, const QStringList& captions);

private:
    QString cannotWriteMessage() const;
    void setBusy(bool busy);

    platform::FileSystem& store_;
    platform::FileSystem& outside_;
    MainWindowFramePort& window_;
    SheetExchangeDialogs& dialogs_;
    QString programTitle_;
};

}  // namespace ovanta::core
