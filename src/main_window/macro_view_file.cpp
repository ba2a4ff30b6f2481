/*
 * Reads one folder's macro file into the records the labels show, and later writes the labels back
 * to that same folder. The folder remembered by load is the only link between the two: while it is
 * empty, save leaves both the file and the macro table alone. Otherwise save compares the labels
 * with the file's records by label index, and hands over to SaveMacroKeys when they differ or the
 * file is absent or unreadable.
 */
#include "main_window/macro_view_file.h"

#include <algorithm>

#include "capture_paste/hot_key_tables.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::main_window {

namespace {

QString macrosFile(const QString& folder) {
    return core::joinPath(folder, QString::fromLatin1(capture_paste::kMacrosFileName));
}

// Macros compared whatever the order of their records.
std::vector<capture_paste::MacroEntry> byLabel(std::vector<capture_paste::MacroEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.LabelIndex < b.LabelIndex; });
    return entries;
}

}  // namespace

std::vector<MacroEntry> MacroViewFile::load(platform::FileSystem& files, const QString& macroFolder) {
    // Cleared before anything can fail: after an unreadable file the folder stays empty, so a
    // later save cannot write the labels over records that were never shown.
    folder_.clear();
    const QString path = macrosFile(macroFolder);
    if (!files.exists(path)) {
        // A missing file still counts as laid out, so labels filled in from an empty view do reach
        // SaveMacroKeys.
        folder_ = macroFolder;
        return {};
    }
    const auto file = files.readFile(path);
    if (!file.ok()) return {};
    folder_ = macroFolder;
    std::vector<MacroEntry> macros;
    for (const capture_paste::MacroEntry& entry : capture_paste::readMacroTable(file.value))
        macros.push_back({entry.Abbreviation, entry.Cell, entry.LabelIndex});
    return macros;
}

platform::FileError MacroViewFile::save(platform::FileSystem& files, capture_paste::HotKeyTables& tables,
                                        core::CellCaptionsPort& cells) {
    if (!laidOutFromFile()) return platform::FileError::None;
    const QString path = macrosFile(folder_);
    if (files.exists(path)) {
        const auto before = files.readFile(path);
        if (before.ok()) {
            // Records written by another program may stand in another order or be padded
            // otherwise: a file that holds what the labels hold is kept as it is.
            std::vector<capture_paste::MacroEntry> stored = capture_paste::readMacroTable(before.value);
            // The labels go through the writer and the reader, so that both sides of the
            // comparison have the form the reader gives.
            const std::vector<capture_paste::MacroEntry> shown = capture_paste::readMacroTable(
                capture_paste::writeMacroRecords(capture_paste::macrosOfLabels(cells)));
            // byLabel sorts copies, so the table receives the records in the file's own order.
            if (byLabel(stored) == byLabel(shown)) {
                tables.setMacroTable(std::move(stored));
                return platform::FileError::None;
            }
        }
    }
    return tables.SaveMacroKeys(files, folder_, cells);
}

}  // namespace ovanta::main_window
