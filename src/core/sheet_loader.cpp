#include "core/sheet_loader.h"

#include <QHash>

#include "core/clip_description.h"
#include "core/clip_files.h"
#include "core/look/colour_choosers.h"
#include "core/sheet_names.h"
#include "platform/name_pattern.h"

#include <bitset>

namespace ovanta::core {

namespace {

using platform::FileError;

// Slot numbers read from file names are capped here; only 0..24 count.
constexpr int kNumberCap = 1000;

// Descriptions up to this size are read whole in one go; a larger one (none that the program
// writes) has its trailer read from its end.
constexpr qint64 kDescriptionReadBytes = 64 * 1024;

// The files of one folder, found by their exact names while every name asked for is there, and
// through one listing, ignoring case, from the first one that is not: a full sheet costs no
// listing, a sparse one a short one.
class FolderFiles {
public:
    FolderFiles(platform::FileSystem& files, const QString& folder) : files_(files), folder_(folder) {}

    // Lists the folder now (when every name will be looked up anyway).
    void list() {
        if (listed_) return;
        listed_ = true;
        const platform::FileResult<QList<platform::FolderEntry>> listed =
            files_.listFolder(folder_, QStringLiteral("*"), platform::ListFilter::FilesOnly);
        if (!listed.ok()) {
            if (listed.error != FileError::NotFound) error = listed.error;
            return;
        }
        names_.reserve(listed.value.size());
        for (const platform::FolderEntry& entry : listed.value)
            names_.insert(entry.name.toLower(), entry.name);
    }

    // Whether there is a file of this name, ignoring case.
    bool has(const QString& name) {
        if (!listed_) {
            if (files_.exists(joinPath(folder_, name))) return true;
            list();
        }
        return names_.contains(name.toLower());
    }

    // The first bytes of the file of this name (the whole of a small file) and its path; no
    // path when there is no such file or it cannot be read.
    struct Head {
        QString path;
        QByteArray bytes;
    };
    Head read(const QString& name) {
        if (!listed_) {
            const QString exact = joinPath(folder_, name);
            platform::FileResult<QByteArray> head = files_.readAt(exact, 0, kDescriptionReadBytes);
            if (head.ok()) return {exact, std::move(head.value)};
            if (head.error != FileError::NotFound) return {};
            list();
        }
        const QString found = listed(name);
        if (found.isEmpty()) return {};
        platform::FileResult<QByteArray> head = files_.readAt(found, 0, kDescriptionReadBytes);
        if (!head.ok()) return {};
        return {found, std::move(head.value)};
    }

    const QHash<QString, QString>& names() {
        list();
        return names_;
    }

    FileError error = FileError::None;  // the listing failed

private:
    QString listed(const QString& name) const {
        const auto found = names_.constFind(name.toLower());
        return found == names_.cend() ? QString() : joinPath(folder_, *found);
    }

    platform::FileSystem& files_;
    QString folder_;
    bool listed_ = false;
    QHash<QString, QString> names_;
};

// The number in a slot file's name: the digits between "Clip" and the first "."; 0 for none.
int slotNumberOf(const QString& name) {
    int number = 0;
    for (qsizetype i = 4; i < name.size() && name[i] != u'.'; ++i) {
        if (!name[i].isDigit() || name[i].unicode() >= 0x80) break;
        number = qMin(number * 10 + (name[i].unicode() - u'0'), kNumberCap);
    }
    return number;
}

// FileIO2.FindRingPositions: the ring's last written cell, the first cell without content less
// one. Cells are tested by their exact names; a ring is only ever written by the program.
int ringPosition(platform::FileSystem& files, const QString& folder) {
    // One listing in place of a lookup per cell; "Group.<n>" as cellFileName writes it.
    const platform::FileResult<QStringList> names = files.listNames(folder);
    if (names.ok() || names.error == FileError::NotFound) {
        const QString stem = cellFileName(0, ClipPart::Data).chopped(1);
        std::bitset<kSheetCellCount> present;
        for (const QString& name : names.value) {
            if (!name.startsWith(stem)) continue;
            const QStringView digits = QStringView(name).sliced(stem.size());
            if (digits.isEmpty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == u'0')) continue;
            int cell = 0;
            for (const QChar c : digits) {
                if (c < u'0' || c > u'9') {
                    cell = -1;
                    break;
                }
                cell = cell * 10 + (c.unicode() - u'0');
            }
            if (cell >= 0 && cell < kSheetCellCount) present.set(size_t(cell));
        }
        int first = 0;
        while (first < kSheetCellCount && present.test(size_t(first))) ++first;
        return first - 1;
    }
    int first = 0;
    while (first < kSheetCellCount && files.exists(joinPath(folder, cellFileName(first, ClipPart::Data))))
        ++first;
    return first - 1;
}

enum class NoFiles { Empty, Missing };

// The cell of a clip: its name and colour when both files are there and the description has
// a name, else "Missing File" on the default colour; a cell without either file is empty on
// a sheet but "Missing File" among the used slots.
CellView cellOf(FolderFiles& folder, const QString& contentName, const QString& descriptionName,
                ClipFiles& clipFiles, ColorRef defaultColor, NoFiles noFiles,
                const SheetLoadRequest& request) {
    static const QString missingFile = kMissingFile.toString();
    CellView cell{missingFile, defaultColor};
    if (!folder.has(contentName)) {
        if (noFiles == NoFiles::Empty && !folder.has(descriptionName)) cell.caption.clear();
        return cell;
    }
    const FolderFiles::Head head = folder.read(descriptionName);
    if (head.path.isEmpty()) return cell;
    ClipTrailer trailer;
    if (head.bytes.size() < kDescriptionReadBytes) {
        const QByteArrayView bytes(head.bytes);
        trailer = readClipTrailer(bytes.last(qMin<qsizetype>(bytes.size(), kLongTrailerSize)), bytes.size());
    } else {
        trailer = clipFiles.readTrailer(head.path);
    }
    if (trailer.form == ClipTrailerForm::None || trailer.name.isEmpty()) return cell;
    cell.caption = request.fitCaption ? request.fitCaption(trailer.name) : trailer.name;
    qint32 color = trailer.colour;
    // A sheet cell never shows the slot yellow.
    if (defaultColor == kSheetColor && color == kSlotColor) color = kSheetColor;
    cell.backColor = IsLightColor(color) ? color : defaultColor;
    return cell;
}

}  // namespace

SheetModel LoadSheet(platform::FileSystem& files, const SheetLoadRequest& request) {
    SheetModel model;
    model.sheet = isShownSheet(request.sheet) ? request.sheet : 0;
    model.cloudReload = request.cloudReload;
    const auto note = [&model](FileError error, const QString& path) {
        if (error != FileError::None && model.error == FileError::None) {
            model.error = error;
            model.errorPath = path;
        }
    };

    const FolderResult made = MakeSheetFolders(files, request.roots, model.sheet, model.folders);
    note(made.error, made.path);

    model.DeletedIndex = ringPosition(files, model.folders.DeletedFolder);
    model.HistoryIndex = ringPosition(files, model.folders.HistoryFolder);

    const GroupsFile groups = LoadGroupsFile(files, request.roots.ClipDataFolder);
    note(groups.error, joinPath(request.roots.ClipDataFolder, kGroupsFileName.toString()));
    model.SheetName = SheetName(model.sheet, groups.names);

    // The hot-key and macro sheets leave only "View" and "Help"; while the graphics editor
    // waits for a clip, only "Sheet" and the cells can be used.
    const bool keySheet = model.sheet == kHotKeySheet || model.sheet == kMacroSheet;
    for (int label = 1; label <= 7; ++label) model.menuBarLabelEnabled[label] = !keySheet;
    if (request.pickingClipForEditor) {
        model.menuBarLabelEnabled[0] = false;
        for (int label = 2; label < kMenuBarLabelCount; ++label) model.menuBarLabelEnabled[label] = false;
        model.minimiseBoxEnabled = false;
    }

    ClipFiles clipFiles(files);

    // Slots: every name is needed to count them, so their folder is listed at once.
    FolderFiles slotFolder(files, model.folders.ClipsFolder);
    int slotFiles = 0;
    int highestSlot = -1;
    for (const QString& name : slotFolder.names()) {
        if (!platform::matchesNamePattern(name, QStringLiteral("Clip*.img"))) continue;
        ++slotFiles;
        highestSlot = qMax(highestSlot, slotNumberOf(name));
    }
    note(slotFolder.error, model.folders.ClipsFolder);
    model.LastSlotIndex = qMin(qMax(slotFiles - 1, highestSlot), kSlotCount - 1);
    for (CellView& slot : model.slotCells) slot = {QString(), kSlotColor};
    for (int n = 0; n <= model.LastSlotIndex; ++n) {
        model.slotCells[n] =
            cellOf(slotFolder, slotFileName(n, ClipPart::Data), slotFileName(n, ClipPart::Description),
                   clipFiles, kSlotColor, NoFiles::Missing, request);
    }

    // Sheet cells.
    FolderFiles sheetFolder(files, model.folders.SheetFolder);
    model.cells.resize(kSheetCellCount);
    for (int n = 0; n < kSheetCellCount; ++n) {
        model.cells[n] =
            cellOf(sheetFolder, cellFileName(n, ClipPart::Data), cellFileName(n, ClipPart::Description),
                   clipFiles, kSheetColor, NoFiles::Empty, request);
    }
    note(sheetFolder.error, model.folders.SheetFolder);

    // The first empty cell of a ring marks the gap after its newest entry.
    if (model.sheet == kDeletedSheet || model.sheet == kHistorySheet) {
        for (CellView& cell : model.cells) {
            if (cell.caption.isEmpty()) {
                cell.backColor = kRingGapColor;
                break;
            }
        }
    }

    model.historyOffLabelVisible = model.sheet == kHistorySheet && (request.historyOff || request.captureOff);
    if (model.sheet == kHotKeySheet) model.minimumViewWidthInCells = 3;
    if (model.sheet == kMacroSheet) model.minimumViewWidthInCells = 4;
    return model;
}

}  // namespace ovanta::core
