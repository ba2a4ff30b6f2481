#include "core/store/clip_id.h"

#include "core/formats/shared_codes.h"
#include "core/formats/utf16_codec.h"
#include "platform/file_system.h"

namespace ovanta::core {

namespace {

bool isAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

}  // namespace

std::optional<ClipId> parseClipId(QStringView text) {
    if (text.isEmpty()) return std::nullopt;
    ClipId id;
    id.letter = text[0];
    const char16_t upper =
        (id.letter >= u'a' && id.letter <= u'z') ? id.letter.unicode() - 32 : id.letter.unicode();
    if (upper >= u'A' && upper <= u'T') {
        id.folder = ClipIdFolder::Sheet;
        id.sheet = upper - u'A';
    } else if (upper == u'V') {
        id.folder = ClipIdFolder::History;
        id.sheet = kHistorySheet;
    } else if (upper == u'W') {
        id.folder = ClipIdFolder::Deleted;
        id.sheet = kDeletedSheet;
    } else if (upper == u'Z') {
        id.folder = ClipIdFolder::Slots;
        id.sheet = -1;
    } else {
        return std::nullopt;
    }

    qsizetype optionStart = 1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u' ') continue;
        if (!isAsciiDigit(ch)) break;
        id.number = qMin(id.number * 10 + (ch.unicode() - u'0'), kClipNumberCap);
        optionStart = i + 1;
    }
    id.option = text.sliced(optionStart).toString();
    return id;
}

bool IsValidClipId(QStringView text) {
    if (text.isEmpty()) return true;
    const std::optional<ClipId> id = parseClipId(text);
    if (!id || !id->letter.isUpper()) return false;
    const qint64 last = id->folder == ClipIdFolder::Slots ? kSlotCount : kSheetCellCount;
    return id->number >= 1 && id->number <= last;
}

PasteOption pasteOptionFromText(QStringView option) {
    const QString upper = option.toString().toUpper();
    const auto is = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (upper == QLatin1String(name)) return true;
        }
        return false;
    };
    if (is({"TEXT", "TXT", "T"})) return PasteOption::PlainText;
    if (is({"UPPERCASE", "UPPER", "U"})) return PasteOption::UpperCase;
    if (is({"LOWERCASE", "LOWER", "L"})) return PasteOption::LowerCase;
    if (is({"PROPERCASE", "PROPER", "P"})) return PasteOption::ProperCase;
    if (is({"TODOSWINDOW", "TODOS", "DOS", "D"})) return PasteOption::ToDosWindow;
    if (is({"TOHTMLEDITOR", "TOHTML", "HTML", "H"})) return PasteOption::ToHtmlEditor;
    if (is({"ENTER"})) return PasteOption::FollowedByEnter;
    if (is({"TAB"})) return PasteOption::FollowedByTab;
    if (is({"DOWN"})) return PasteOption::FollowedByDown;
    return PasteOption::Ordinary;
}

ResolvedClip resolveClipId(const ClipId& id, const ClipFolders& folders) {
    ResolvedClip clip;
    clip.sheet = id.sheet;
    clip.cell = static_cast<int>(id.number - 1);
    if (id.folder == ClipIdFolder::Slots) {
        clip.folder = folders.clipsFolder;
        clip.files = slotFiles(clip.folder, clip.cell);
    } else {
        clip.folder = folders.sheetFolder(id.sheet);
        clip.files = cellFiles(clip.folder, clip.cell);
    }
    return clip;
}

ClipIdPaster::ClipIdPaster(platform::FileSystem& files, ClipFolders folders, PasteFunction paste)
    : files_(files), folders_(std::move(folders)), paste_(std::move(paste)) {}

void EnsureSheetFolder(platform::FileSystem& files, const ResolvedClip& clip) {
    if (clip.sheet >= 0 && clip.sheet < kSheetCount && !files.isFolder(clip.folder)) {
        files.makeFolderPath(clip.folder, platform::FolderAccess::Default);
    }
}

QString ClipIdPaster::PasteClipByIdTimed(QStringView id) {
    const std::optional<ClipId> parsed = parseClipId(id);
    if (!parsed) return QStringLiteral("Bad clip identifier (") + id.toString() + u')';
    const ResolvedClip clip = resolveClipId(*parsed, folders_);
    EnsureSheetFolder(files_, clip);
    if (!files_.exists(clip.files.data) || !files_.exists(clip.files.description)) {
        return QStringLiteral("Missing or corrupt file for clip ") + id.toString();
    }
    if (paste_) paste_(clip, PasteOption::Ordinary);
    return QString();
}

int ClipIdPaster::PasteClipById(QStringView id) {
    if (trimTrailingBlanks(id).isEmpty()) return dialog_result::kEmptyClipId;
    const std::optional<ClipId> parsed = parseClipId(id);
    if (!parsed) return dialog_result::kBadClipId;
    const ResolvedClip clip = resolveClipId(*parsed, folders_);
    EnsureSheetFolder(files_, clip);
    if (!files_.exists(clip.files.data)) return dialog_result::kBadClipId;
    if (!files_.exists(clip.files.description)) return dialog_result::kMissingClipDescription;
    if (paste_) paste_(clip, pasteOptionFromText(parsed->option));
    return 0;
}

}  // namespace ovanta::core
