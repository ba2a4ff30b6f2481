/*
 * Copies a sheet's clip files out to a folder the user picks, and back from such a folder into the
 * sheet. Both commands first check and ask, and may return with the outcome still Stopped. Only
 * then do they lock the window with setBusy(true), clear old clip files from the target, copy, and
 * unlock. After the lock, a failure leaves through the local `fail` lambda, which unlocks before
 * it reports. The free functions decide which folder and which file names are acceptable.
 */
#include "core/store/sheet_exchange.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ports/main_window_frame_port.h"

namespace ovanta::core {

using platform::FileError;
using platform::FileResult;

namespace {

// A lone "/" is kept, so the root doesn't turn into an empty path. Without the trimming, a picked
// ".../Sheet 5/" would have no last part to compare, and the export would go into a second "Sheet
// 5" inside it.
QString withoutTrailingSlash(QString folder) {
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

}  // namespace

// `sheet` counts from 0: for sheet 4, "/home/u/Docs/" gives "/home/u/Docs/Sheet 5", while
// "/home/u/sheet 5" is returned as picked.
QString exportFolderFor(const QString& pickedFolder, int sheet) {
    const QString name = QStringLiteral("Sheet %1").arg(sheet + 1);
    const QString picked = withoutTrailingSlash(pickedFolder);
    const QString last = picked.sliced(picked.lastIndexOf(u'/') + 1);
    if (last.compare(name, Qt::CaseInsensitive) == 0) return picked;
    return joinPath(picked, name);
}

bool isRefusedExportFolder(const QString& exportFolder) {
    if (!exportFolder.startsWith(u'/')) return true;
    // Cleaning resolves ".." first, so "/home/../etc/x" is tested as "/etc/x".
    const QString clean = QDir::cleanPath(exportFolder);
    if (clean.lastIndexOf(u'/') == 0) return true;  // directly in the root, or the root itself
    static const QStringList systemTrees = {
        QStringLiteral("/bin"), QStringLiteral("/boot"),  QStringLiteral("/dev"),   QStringLiteral("/etc"),
        QStringLiteral("/lib"), QStringLiteral("/lib32"), QStringLiteral("/lib64"), QStringLiteral("/proc"),
        QStringLiteral("/run"), QStringLiteral("/sbin"),  QStringLiteral("/sys"),   QStringLiteral("/usr"),
        QStringLiteral("/var"), QStringLiteral("/opt"),
    };
    for (const QString& tree : systemTrees) {
        // The added slash limits the match to whole folder names: "/var/x" is refused,
        // "/variant/x" is not.
        if (clean.compare(tree, Qt::CaseInsensitive) == 0 ||
            clean.startsWith(tree + u'/', Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

QList<ImportFile> importableFiles(const QStringList& names) {
    QList<ImportFile> files;
    QSet<QString> taken;
    for (const QString& name : names) {
        const std::optional<CellFileName> parsed = parseCellFileName(name);
        if (!parsed || parsed->cell >= kSheetCellCount) continue;
        const QString storeName = cellFileName(parsed->cell, parsed->part);
        // "Group.7" and "GROUP.7" lead to one store name; a second entry would be copied onto the
        // same target.
        if (taken.contains(storeName)) continue;
        taken.insert(storeName);
        files.append({name, storeName});
    }
    return files;
}

SheetExchange::SheetExchange(platform::FileSystem& store, platform::FileSystem& outside,
                             MainWindowFramePort& window, SheetExchangeDialogs& dialogs, QString programTitle)
    : store_(store),
      outside_(outside),
      window_(window),
      dialogs_(dialogs),
      programTitle_(std::move(programTitle)) {}

QString SheetExchange::cannotWriteMessage() const {
    return programTitle_ + QStringLiteral(" cannot write to this folder.");
}

// Each setBusy(true) needs a setBusy(false) on every way out, or the window's controls stay
// disabled.
void SheetExchange::setBusy(bool busy) {
    if (busy) {
        window_.SetControlsEnabled(false);
        window_.SetBusyPointer(true);
        dialogs_.ShowPleaseWait(true);
        return;
    }
    window_.SetControlsEnabled(true);
    window_.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    window_.SetBusyPointer(false);
    dialogs_.ShowPleaseWait(false);
}

ExchangeResult SheetExchange::ExportSheet(int sheet, const QString& sheetFolder,
                                          const QList<int>& markedCells) {
    ExchangeResult result;
    const FileResult<QStringList> names = listFileNames(store_, sheetFolder);
    // Only "Group." files count as clips here, so a folder holding nothing but other parts has
    // nothing to export.
    const bool anyClip = std::any_of(names.value.cbegin(), names.value.cend(), [](const QString& name) {
        return name.startsWith(QLatin1String("Group."), Qt::CaseInsensitive);
    });
    if (!anyClip) {
        dialogs_.ShowMessage(QStringLiteral("Nothing to export\r\nThere are no clips on this sheet"));
        return result;
    }
    const QString picked = dialogs_.BrowseForFolder();
    if (picked.isEmpty()) return result;
    const QString folder = exportFolderFor(picked, sheet);

    // The refusal is tested before the folder is made, so a refused path is never created.
    bool writable = !isRefusedExportFolder(folder);
    if (writable && !outside_.isFolder(folder)) {
        writable = outside_.makeFolderPath(folder, platform::FolderAccess::Default) == FileError::None;
    }
    // An existing folder may still be read-only, hence a trial write even when nothing had to be
    // made.
    if (writable) writable = outside_.testWrite(folder) == FileError::None;
    if (!writable) {
        dialogs_.ShowMessage(cannotWriteMessage());
        return result;
    }
    // This list also tells the later removal which files to look at. A newly made folder is empty
    // and raises no question.
    const FileResult<QStringList> present = listFileNames(outside_, folder);
    if (!present.value.isEmpty() &&
        !dialogs_.AskYesNo(
            QStringLiteral("This folder already contains files\r\nDo you want to replace them?"))) {
        return result;
    }

    setBusy(true);
    const auto fail = [&](FileFault fault) {
        setBusy(false);
        dialogs_.ShowMessage(cannotWriteMessage());
        result.outcome = ExchangeOutcome::Failed;
        result.fault = std::move(fault);
        return result;
    };
    // Only clip files make way: anything else the user keeps there stays.
    if (FileFault fault = removeCellFiles(outside_, folder, present.value); !fault.ok()) return fail(fault);
    // Numbers outside the sheet are dropped; when none is left, the whole sheet is exported.
    QSet<int> marked;
    for (const int cell : markedCells) {
        if (cell >= 0 && cell < kSheetCellCount) marked.insert(cell);
    }
    QStringList exported = names.value;
    if (!marked.isEmpty()) {
        exported.removeIf([&](const QString& name) {
            // The number after the last dot is the cell, so all parts of a marked cell stay
            // together: with cell 3 marked, "group.3" and "thumb.3" stay and "group.12" goes.
            const std::optional<int> cell = numberAfter(name, name.lastIndexOf(u'.'));
            return !cell || !marked.contains(*cell);
        });
    }
    if (FileFault fault = copyFiles(outside_, sheetFolder, folder, exported, result.files); !fault.ok())
        return fail(fault);
    setBusy(false);
    dialogs_.ShowMessage(QStringLiteral("Export Complete"));
    result.outcome = ExchangeOutcome::Done;
    return result;
}

ExchangeResult SheetExchange::ImportSheet(const QString& sheetFolder, const QStringList& captions) {
    ExchangeResult result;
    const FileResult<QStringList> stray = listFileNames(store_, sheetFolder);
    const bool anyCaption = std::any_of(captions.cbegin(), captions.cend(),
                                        [](const QString& caption) { return !caption.isEmpty(); });
    // Files alone don't stop the import: when no cell shows a caption they are leftovers, deleted
    // further down.
    if (!stray.value.isEmpty() && anyCaption) {
        dialogs_.ShowMessage(QStringLiteral(
            "You can only import a sheet to an empty sheet.\r\nPlease select an empty sheet."));
        return result;
    }
    const QString picked = dialogs_.BrowseForFolder();
    if (picked.isEmpty()) return result;
    const QString folder = withoutTrailingSlash(picked);
    const QList<ImportFile> files = importableFiles(listFileNames(outside_, folder).value);
    if (files.isEmpty()) {
        dialogs_.ShowMessage(QStringLiteral("Folder does not contain a ") + programTitle_ +
                             QStringLiteral(" sheet export!"));
        return result;
    }

    // Up to here the sheet folder is untouched, so a cancelled choice or a folder without clip
    // files costs nothing.
    setBusy(true);
    const auto fail = [&](FileFault fault) {
        setBusy(false);
        dialogs_.ShowMessage(QStringLiteral("The sheet could not be imported completely:\r\n") + fault.path);
        result.outcome = ExchangeOutcome::Failed;
        result.fault = std::move(fault);
        // Old files may be gone and some new ones copied by now, so the view must be read again
        // even after a failure.
        result.reloadSheet = true;
        return result;
    };
    // Clip files that no cell shows would mix with the imported ones; other files stay.
    if (FileFault fault = removeCellFiles(store_, sheetFolder, stray.value); !fault.ok()) return fail(fault);
    if (FileFault fault = ensureFolder(store_, sheetFolder); !fault.ok()) return fail(fault);
    for (const ImportFile& file : files) {
        // Read under the spelling found in the folder, written under the store's own name.
        const QString from = joinPath(folder, file.name);
        const FileResult<qint64> size = outside_.fileSize(from);
        if (!size.ok()) return fail({size.error, from});
        // A file of exactly the limit is still copied. A larger one is passed over without ending
        // the import and isn't counted, whereas a size that can't be read ends it.
        if (size.value > kMaxImportFileBytes) continue;
        if (FileFault fault = copyVerified(outside_, from, joinPath(sheetFolder, file.storeName));
            !fault.ok()) {
            return fail(fault);
        }
        ++result.files;
    }
    setBusy(false);
    result.outcome = ExchangeOutcome::Done;
    result.reloadSheet = true;
    return result;
}

}  // namespace ovanta::core
