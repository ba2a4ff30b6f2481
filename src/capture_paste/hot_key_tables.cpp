#include "capture_paste/hot_key_tables.h"
#include "core/store/clip_store_layout.h"

#include <algorithm>

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/ports/cell_captions_port.h"
#include "core/store/clip_store_paths.h"
#include "platform/virtual_keys.h"

namespace ovanta::capture_paste {

namespace {

// One block of cells of the hot-key sheet with the keys it stands for.
struct CellBlock {
    int firstCell;
    int count;
    int firstKey;  // a letter, a digit or 1 for F1
    int modifiers;
};

constexpr CellBlock kCellBlocks[] = {
    {99, 26, 'A', kModifierCtrl}, {125, 10, '0', kModifierCtrl},    {223, 26, 'A', kModifierAlt},
    {249, 10, '0', kModifierAlt}, {347, 26, 'A', kModifierCtrlAlt}, {373, 10, '0', kModifierCtrlAlt},
    {471, 12, 1, kModifierNone},  {483, 12, 1, kModifierCtrl},      {495, 12, 1, kModifierAlt},
};

// The first cell of each of the four label columns, less the first label of the column.
constexpr int kLabelColumnCellOffset[] = {99, 187, 275, 363};

// The number a file name carries after its first ".": its leading digits (blanks before them
// skipped), 0 when there are none.
int numberAfterFirstDot(const QString& name) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    qsizetype i = dot + 1;
    while (i < name.size() && name[i] == QLatin1Char(' ')) ++i;
    qint64 number = 0;
    for (; i < name.size() && name[i].isDigit() && name[i].unicode() < 128; ++i) {
        number = number * 10 + (name[i].unicode() - '0');
        if (number > core::kSheetCellCount) return -1;  // no cell that far
    }
    return int(number);
}

}  // namespace

HotKeyClip hotKeyOfCell(int cell) {
    for (const CellBlock& block : kCellBlocks) {
        if (cell >= block.firstCell && cell < block.firstCell + block.count)
            return {cell, block.firstKey + (cell - block.firstCell), block.modifiers};
    }
    return {cell, 0, kModifierNone};
}

int virtualKeyOfHotKey(int key) {
    return key >= 1 && key <= 12 ? platform::vk::F1 + key - 1 : key;
}

QString hotKeyLabelCaption(int labelIndex) {
    if (labelIndex < 0 || labelIndex >= kHotKeyLabelCount) return {};
    const HotKeyClip key = hotKeyOfCell(cellOfHotKeyLabel(labelIndex));
    QString prefix;
    if (key.Modifiers == kModifierCtrl) prefix = QStringLiteral("Ctrl + ");
    if (key.Modifiers == kModifierAlt) prefix = QStringLiteral("Alt + ");
    if (key.Modifiers == kModifierCtrlAlt) prefix = QStringLiteral("Ctrl + Alt + ");
    if (key.Key >= 1 && key.Key <= 12) return prefix + QStringLiteral("F%1").arg(key.Key);
    return prefix + QChar(key.Key);
}

int cellOfHotKeyLabel(int labelIndex) {
    if (labelIndex < 0 || labelIndex >= kHotKeyLabelCount) return -1;
    return kLabelColumnCellOffset[labelIndex / 36] + labelIndex;
}

bool isMacroLabel(int labelIndex) {
    return labelIndex > 0 && labelIndex < kHotKeyLabelCount && labelIndex % 36 != 0;
}

std::vector<HotKeyClip> hotKeyTableFromNames(const QList<platform::FolderEntry>& entries) {
    std::vector<HotKeyClip> table;
    for (const platform::FolderEntry& entry : entries) {
        if (entry.isFolder) continue;
        if (!entry.name.startsWith(QLatin1String("Group."), Qt::CaseInsensitive)) continue;
        const HotKeyClip key = hotKeyOfCell(numberAfterFirstDot(entry.name));
        if (key.Key != 0) table.push_back(key);
    }
    return table;
}

std::vector<MacroEntry> readMacroTable(const QByteArray& file) {
    std::vector<MacroEntry> kept;
    core::RecordReader reader(file);
    while (reader.canRead(kMacroRecordSize)) {
        MacroEntry entry;
        entry.Abbreviation = reader.readAnsi(kMacroAbbreviationWidth);
        entry.Cell = reader.readInteger();
        entry.LabelIndex = reader.readInteger();
        while (!entry.Abbreviation.isEmpty() &&
               (entry.Abbreviation.back() == QLatin1Char(' ') || entry.Abbreviation.back() == QChar(0)))
            entry.Abbreviation.chop(1);
        if (entry.Cell < 0 || entry.Cell >= core::kSheetCellCount) continue;
        if (entry.LabelIndex < 1 || entry.LabelIndex >= kHotKeyLabelCount) continue;
        if (entry.Abbreviation.isEmpty()) continue;
        kept.push_back(entry);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const MacroEntry& a, const MacroEntry& b) {
        return a.Abbreviation.size() > b.Abbreviation.size();
    });
    return kept;
}

QByteArray writeMacroRecords(const std::vector<MacroEntry>& entries) {
    core::RecordWriter writer;
    for (const MacroEntry& entry : entries) {
        writer.writeAnsi(entry.Abbreviation.left(kMacroAbbreviationWidth), kMacroAbbreviationWidth);
        writer.writeInteger(qint16(entry.Cell));
        writer.writeInteger(qint16(entry.LabelIndex));
    }
    return writer.data();
}

void HotKeyTables::LoadHotKeyTable(platform::FileSystem& files, const QString& hotKeyFolder,
                                   int currentView) {
    hotKeys_.clear();
    if (currentView == kHotKeyView) return;
    const auto listing =
        files.listFolder(hotKeyFolder, QStringLiteral("Group.*"), platform::ListFilter::FilesOnly);
    if (listing.ok()) hotKeys_ = hotKeyTableFromNames(listing.value);
}

void HotKeyTables::LoadMacroKeys(platform::FileSystem& files, const QString& macroFolder, bool viewSwitch,
                                 int currentView) {
    macros_.clear();
    if (viewSwitch && currentView == kMacroView) return;
    const auto file = files.readFile(core::joinPath(macroFolder, QString::fromLatin1(kMacrosFileName)));
    if (file.ok()) macros_ = readMacroTable(file.value);
}

std::vector<MacroEntry> macrosOfLabels(core::CellCaptionsPort& cells) {
    std::vector<MacroEntry> entries;
    for (int label = 1; label < kHotKeyLabelCount; ++label) {
        if (!isMacroLabel(label)) continue;
        const QString caption = cells.HotKeyLabelCaption(label);
        if (caption.isEmpty()) continue;
        const core::CellRef beside{core::CellGrid::Sheet, cellOfHotKeyLabel(label)};
        if (cells.CellCaption(beside).isEmpty()) continue;
        const int cell = cells.HotKeyLabelCell(label);
        if (cell < 0 || cell >= core::kSheetCellCount) continue;
        entries.push_back({caption.left(kMacroAbbreviationWidth), cell, label});
    }
    return entries;
}

platform::FileError HotKeyTables::SaveMacroKeys(platform::FileSystem& files, const QString& macroFolder,
                                                core::CellCaptionsPort& cells) {
    const QByteArray bytes = writeMacroRecords(macrosOfLabels(cells));
    macros_ = readMacroTable(bytes);
    return files.writeFileAtomic(core::joinPath(macroFolder, QString::fromLatin1(kMacrosFileName)), bytes);
}

bool HotKeyLabelHasClip(core::CellCaptionsPort& cells, int label) {
    const int cell = core::HotKeyLabelCell(label);
    if (cell < 0) return false;
    return !cells.CellCaption({core::CellGrid::Sheet, cell}).isEmpty();
}

}  // namespace ovanta::capture_paste
