#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <utility>

#include "core/store/clip_store_paths.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::core {

// A clip identifier: a letter for the folder, the cell number counted from 1, and (for the
// command line) a paste option after it: "A1", "Z3", "V533", "C7u".
//
// Letters: A..T sheets 1..20, V the history, W the deleted clips, Z the clipboard slots.
// The number is the run of digits after the letter; blanks before and between the digits
// are skipped, and the first other character ends it. Whatever follows the last digit is
// the paste option. The validator and the pasters read identifiers through this one
// grammar, so an identifier the validator accepts names the same clip when pasted.

enum class ClipIdFolder { Sheet, History, Deleted, Slots };

// A number that would reach this is held at it: it addresses no clip and is never valid.
inline constexpr qint64 kClipNumberCap = 1000000;

struct ClipId {
    QChar letter;  // as written
    ClipIdFolder folder = ClipIdFolder::Sheet;
    int sheet = 0;      // 0..19 for a sheet letter, 99 history, 98 deleted, -1 the slots
    qint64 number = 0;  // counted from 1; 0 when there is no digit
    QString option;     // the text after the number, as written
};

// nullopt when the first character is not one of the letters (in either case).
std::optional<ClipId> parseClipId(QStringView text);

// Empty, or an upper-case letter and a number in 1..533 (1..25 for Z).
bool IsValidClipId(QStringView text);

enum class PasteOption {
    Ordinary,
    PlainText,
    UpperCase,
    LowerCase,
    ProperCase,
    ToDosWindow,
    ToHtmlEditor,
    // The clip, then a key in the target ("ENTER", "TAB", "DOWN").
    FollowedByEnter,
    FollowedByTab,
    FollowedByDown,
};

// The paste option named by the text after the number, compared in upper case.
PasteOption pasteOptionFromText(QStringView option);

// The files an identifier names.
struct ResolvedClip {
    QString folder;
    int sheet = 0;  // as in ClipId
    int cell = 0;   // number - 1, may lie outside the folder's cells
    ClipFileSet files;

    bool operator==(const ResolvedClip&) const = default;
};

// File names are built from the parsed number, never from the text, so no identifier can
// name a file outside the store's folders.
ResolvedClip resolveClipId(const ClipId& id, const ClipFolders& folders);

// Creates a sheet's folder when it is missing, as the sheet code expects it to exist.
void EnsureSheetFolder(platform::FileSystem& files, const ResolvedClip& clip);

// The pasters of identifiers. The paste itself belongs to the paste engine, reached through
// `paste` with the resolved clip (it keeps and restores ClipText, reads the clip's text and
// activates it with the option).
class ClipIdPaster {
public:
    using PasteFunction = std::function<void(const ResolvedClip&, PasteOption)>;

    ClipIdPaster(platform::FileSystem& files, ClipFolders folders, PasteFunction paste);

    const ClipFolders& folders() const { return folders_; }
    void setFolders(ClipFolders folders) { folders_ = std::move(folders); }

    // The next step of a form-filling chain: always the ordinary activation. Returns the
    // message to show in an OK box, or "" after a paste: "Bad clip identifier (<id>)" or
    // "Missing or corrupt file for clip <id>".
    QString PasteClipByIdTimed(QStringView id);

    // For the command line: returns the DialogResult code, 0 after a paste,
    // dialog_result::kEmptyClipId for an empty identifier, kBadClipId for a bad letter or a
    // missing data file, kMissingClipDescription for a missing description.
    int PasteClipById(QStringView id);

private:
    platform::FileSystem& files_;
    ClipFolders folders_;
    PasteFunction paste_;
};

}  // namespace ovanta::core
