#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

#include "core/store/clip_store_layout.h"
#include "platform/file_system.h"

namespace ovanta::core {
class CellCaptionsPort;
}

namespace ovanta::capture_paste {

// The hot-key sheet ("Group20") pastes each of its clips by the key combination its cell
// stands for; the macro sheet ("Group21") pastes a clip when its abbreviation is typed.
inline constexpr int kHotKeySheet = 20;
inline constexpr int kMacroSheet = 21;
inline constexpr int kHotKeyView = 8;
inline constexpr int kMacroView = 9;
inline constexpr char kMacrosFileName[] = "Macros.dat";

using core::kHotKeyLabelCount;
inline constexpr int kMacroRecordSize = 24;
inline constexpr int kMacroAbbreviationWidth = 20;

// Modifiers as the settings and the hot-key table number them.
inline constexpr int kModifierNone = 0;
inline constexpr int kModifierCtrl = 1;
inline constexpr int kModifierAlt = 2;
inline constexpr int kModifierCtrlAlt = 3;

// One clip of the hot-key sheet. Key: 1..12 for F1..F12, otherwise the virtual key of a
// letter or digit; 0 when the cell stands for no key.
struct HotKeyClip {
    int Cell = 0;
    int Key = 0;
    int Modifiers = kModifierNone;

    bool operator==(const HotKeyClip&) const = default;
};

// One typed macro: the abbreviation (without its padding blanks), the macro clip's cell and
// the label beside it that shows the abbreviation.
struct MacroEntry {
    QString Abbreviation;
    int Cell = 0;
    int LabelIndex = 0;

    bool operator==(const MacroEntry&) const = default;
};

// The key and modifiers a cell of the hot-key sheet stands for (Key 0: none).
HotKeyClip hotKeyOfCell(int cell);
// The virtual key a table key means: F1..F12 for 1..12, else the key itself.
int virtualKeyOfHotKey(int key);

// The 144 labels beside the hot-key cells: "Ctrl + A" .. "Alt + F12" (as hotKeyNames lists them).
QString hotKeyLabelCaption(int labelIndex);
// The cell a label stands beside; -1 outside 0..143.
int cellOfHotKeyLabel(int labelIndex);
// Labels that may hold a macro abbreviation: all but the first of each column.
bool isMacroLabel(int labelIndex);

// LoadHotKeyTable over the names of the hot-key sheet's files: every "Group.<cell>" whose
// cell stands for a key, in the listing's order.
std::vector<HotKeyClip> hotKeyTableFromNames(const QList<platform::FolderEntry>& entries);

// The records of "Macros.dat" that hold a macro (cell 0..532, label 1..143, an abbreviation
// that is not blank), longest abbreviation first, equal lengths in file order. A short last
// record is ignored.
std::vector<MacroEntry> readMacroTable(const QByteArray& file);
// The 24-byte records; abbreviations are cut to 20 ANSI characters.
QByteArray writeMacroRecords(const std::vector<MacroEntry>& entries);

// The macros the macro view's labels hold, in label order: a label counts when it has a
// caption, may hold a macro, and the cell beside it holds a clip.
std::vector<MacroEntry> macrosOfLabels(core::CellCaptionsPort& cells);

// HotKeyTable and MacroTable, loaded from the two sheets' folders.
class HotKeyTables {
public:
    const std::vector<HotKeyClip>& HotKeyTable() const { return hotKeys_; }
    const std::vector<MacroEntry>& MacroTable() const { return macros_; }
    bool empty() const { return hotKeys_.empty() && macros_.empty(); }

    void setHotKeyTable(std::vector<HotKeyClip> table) { hotKeys_ = std::move(table); }
    void setMacroTable(std::vector<MacroEntry> table) { macros_ = std::move(table); }

    // Empty while the hot-key view is shown, as its clips act only from another view.
    void LoadHotKeyTable(platform::FileSystem& files, const QString& hotKeyFolder, int currentView);

    // viewSwitch: called where the view may be switching; then the macro view being current
    // leaves the table empty. A missing file gives an empty table.
    void LoadMacroKeys(platform::FileSystem& files, const QString& macroFolder, bool viewSwitch,
                       int currentView);

    // The macro view's labels (macrosOfLabels) become "Macros.dat" and the table.
    platform::FileError SaveMacroKeys(platform::FileSystem& files, const QString& macroFolder,
                                      core::CellCaptionsPort& cells);

private:
    std::vector<HotKeyClip> hotKeys_;
    std::vector<MacroEntry> macros_;
};

// The cell beside the label shows a caption in the main window.
bool HotKeyLabelHasClip(core::CellCaptionsPort& cells, int label);

}  // namespace ovanta::capture_paste
