#include "core/store/sheet_loader.h"

#include <QHash>
#include <QSet>

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/store/clip_transfer.h"
#include "core/store/sheet_names.h"
#include "platform/file_system.h"
#include "platform/name_pattern.h"

#include <array>
#include <bitset>
#include <memory>
#include <optional>

namespace ovanta::core {

namespace {

using platform::FileError;

// Slot numbers read from file names are capped here; only 0..24 count.
constexpr int kNumberCap = 1000;

// The files of one folder, held open and listed once: found ignoring case. One listing costs
// less than a look for each cell's file.
class FolderFiles {
public:
    FolderFiles(platform::FileSystem& files, const QString& folder) : reader_(files.openFolder(folder)) {
        const platform::FileResult<QStringList> listed = reader_->listFileNames();
        if (!listed.ok()) {
            if (listed.error != FileError::NotFound) error = listed.error;
            return;
        }
        names_.reserve(listed.value.size());
        for (const QString& name : listed.value) {
            QString& kept = names_[name.toLower()];
            if (kept.isEmpty()) {
                kept = name;
                continue;
            }
            // Two spellings of one name: the exact one asked for is read, else the one
            // listed first in the folder's order.
            spellings_.insert(name);
            spellings_.insert(kept);
            if (platform::listedBefore(name, kept)) kept = name;
        }
    }

    const QHash<QString, QString>& names() const { return names_; }

    // Whether there is a file of this name, ignoring case.
    bool has(const QString& name) const { return names_.contains(name.toLower()); }

    // The end of the file of this name that holds a description's trailer, with the file's
    // size, into `tail`; false when there is no such file or it cannot be read.
    bool readTrailerBytes(const QString& name, platform::FolderReader::Tail& tail) {
        const auto found = names_.constFind(name.toLower());
        if (found == names_.cend()) return false;
        const QString& file = spellings_.contains(name) ? name : *found;
        return reader_->readTail(file, kLongTrailerSize, tail) == FileError::None;
    }

    FileError error = FileError::None;  // the listing failed

private:
    std::unique_ptr<platform::FolderReader> reader_;
    QHash<QString, QString> names_;  // by the name in lower case
    QSet<QString> spellings_;        // the names that share their lower case with another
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

enum class NoFiles { Empty, Missing };

// The cell of a clip: its name and colour when both files are there and the description has
// a name (then `named`), else "Missing File" on the default colour; a cell without either file
// is empty on a sheet but "Missing File" among the used slots. `tail` is a buffer kept between
// cells.
CellView cellOf(FolderFiles& folder, const QString& contentName, const QString& descriptionName,
                ColorRef defaultColor, NoFiles noFiles, platform::FolderReader::Tail& tail, bool& named) {
    static const QString missingFile = kMissingFile.toString();
    CellView cell{missingFile, defaultColor};
    if (!folder.has(contentName)) {
        if (noFiles == NoFiles::Empty && !folder.has(descriptionName)) cell.caption.clear();
        return cell;
    }
    if (!folder.readTrailerBytes(descriptionName, tail)) return cell;
    ClipTrailer trailer = readClipTrailer(tail.bytes, tail.fileSize, TrailerSource::Skip);
    if (trailer.form == ClipTrailerForm::None || trailer.name.isEmpty()) return cell;
    cell.caption = std::move(trailer.name);
    named = true;
    qint32 color = trailer.colour;
    // A sheet cell never shows the slot yellow.
    if (defaultColor == kSheetColor && color == kSlotColor) color = kSheetColor;
    cell.backColor = IsLightColor(color) ? color : defaultColor;
    return cell;
}

// The file names of every sheet cell, made once.
const std::array<QString, kSheetCellCount>& cellFileNames(ClipPart part) {
    static const auto made = [] {
        std::array<std::array<QString, kSheetCellCount>, 2> names;
        for (int n = 0; n < kSheetCellCount; ++n) {
            names[0][size_t(n)] = cellFileName(n, ClipPart::Data);
            names[1][size_t(n)] = cellFileName(n, ClipPart::Description);
        }
        return names;
    }();
    return made[part == ClipPart::Data ? 0 : 1];
}

// The ring's last written cell, the first cell without content less one. Cells are tested by
// their exact names; a ring is only ever written by the program. A gap far into the ring is
// found through one listing: that costs less than a look at each cell before it.
int ringPosition(platform::FileSystem& files, const QString& folder) {
    constexpr int kLooksBeforeListing = 16;
    const std::unique_ptr<platform::FolderReader> reader = files.openFolder(folder);
    const std::array<QString, kSheetCellCount>& names = cellFileNames(ClipPart::Data);
    int first = 0;
    while (first < kLooksBeforeListing && reader->exists(names[size_t(first)])) ++first;
    if (first < kLooksBeforeListing) return first - 1;
    const platform::FileResult<platform::PackedNames> listed =
        std::move(files.listFileNamesIn({folder}).front());
    if (!listed.ok()) {
        while (first < kSheetCellCount && reader->exists(names[size_t(first)])) ++first;
        return first - 1;
    }
    std::bitset<kSheetCellCount> present;
    listed.value.forEach([&](QByteArrayView name) {
        const std::optional<CellFileName> cell = parseListedCellFileName(name);
        if (cell && cell->part == ClipPart::Data && cell->cell < kSheetCellCount &&
            QLatin1StringView(name) == names[size_t(cell->cell)])
            present.set(size_t(cell->cell));
    });
    while (first < kSheetCellCount && present.test(size_t(first))) ++first;
    return first - 1;
}

// The same, taken from `memory` while the folder is as it was when last looked at.
int ringPosition(platform::FileSystem& files, const QString& folder, RingPositionMemory* memory) {
    if (!memory) return ringPosition(files, folder);
    // The stamp is taken before the cells are looked at: a change during the look changes it.
    const platform::FileResult<platform::FolderStamp> stamp = files.folderStamp(folder);
    if (stamp.ok() && stamp.value.settled) {
        if (const std::optional<int> known = memory->recall(folder, stamp.value)) return *known;
    }
    const int position = ringPosition(files, folder);
    if (stamp.ok() && stamp.value.settled) memory->remember(folder, stamp.value, position);
    return position;
}

}  // namespace

std::optional<int> RingPositionMemory::recall(const QString& folder,
                                              const platform::FolderStamp& stamp) const {
    for (const Known& known : known_) {
        if (known.folder == folder && known.stamp.sameAs(stamp)) return known.position;
    }
    return std::nullopt;
}

void RingPositionMemory::remember(const QString& folder, const platform::FolderStamp& stamp, int position) {
    for (Known& known : known_) {
        if (known.folder == folder) {
            known = {folder, stamp, position};
            return;
        }
    }
    known_.push_back({folder, stamp, position});
}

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

    RingPositionMemory* memory = request.cloudReload ? nullptr : request.ringMemory;
    model.DeletedIndex = ringPosition(files, model.folders.DeletedFolder, memory);
    model.HistoryIndex = ringPosition(files, model.folders.HistoryFolder, memory);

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
    platform::FolderReader::Tail tail;
    for (int n = 0; n <= model.LastSlotIndex; ++n) {
        bool named = false;
        model.slotCells[n] =
            cellOf(slotFolder, slotFileName(n, ClipPart::Data), slotFileName(n, ClipPart::Description),
                   kSlotColor, NoFiles::Missing, tail, named);
        model.namedSlots[size_t(n)] = named;
    }

    // Sheet cells.
    FolderFiles sheetFolder(files, model.folders.SheetFolder);
    const std::array<QString, kSheetCellCount>& contents = cellFileNames(ClipPart::Data);
    const std::array<QString, kSheetCellCount>& descriptions = cellFileNames(ClipPart::Description);
    model.cells.resize(kSheetCellCount);
    for (int n = 0; n < kSheetCellCount; ++n) {
        bool named = false;
        model.cells[size_t(n)] = cellOf(sheetFolder, contents[size_t(n)], descriptions[size_t(n)],
                                        kSheetColor, NoFiles::Empty, tail, named);
        model.namedCells[size_t(n)] = named;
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
    if (request.fitCaption) fitCaptions(model, request.fitCaption);
    return model;
}

void fitCaptions(SheetModel& model, const std::function<QString(QString)>& fit) {
    for (size_t n = 0; n < model.slotCells.size(); ++n) {
        if (model.namedSlots[n]) model.slotCells[n].caption = fit(std::move(model.slotCells[n].caption));
    }
    for (size_t n = 0; n < model.cells.size() && n < model.namedCells.size(); ++n) {
        if (model.namedCells[n]) model.cells[n].caption = fit(std::move(model.cells[n].caption));
    }
}

}  // namespace ovanta::core
