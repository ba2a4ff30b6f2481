#include "script/script_clip_paste.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/log_on_request.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/shared_codes.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_layout.h"
#include "core/store/thumbnails.h"
#include "platform/file_system.h"

namespace ovanta::script {

namespace {

// The processing words of a script are the command line's paste options but for the keys that
// follow a paste there: those words paste as a click would.
core::PasteOption scriptPasteOption(const QString& word) {
    const core::PasteOption option = core::pasteOptionFromText(word);
    switch (option) {
        case core::PasteOption::FollowedByEnter:
        case core::PasteOption::FollowedByTab:
        case core::PasteOption::FollowedByDown:
            return core::PasteOption::Ordinary;
        default:
            return option;
    }
}

bool bothFilesExist(platform::FileSystem& files, const core::ClipFileSet& clip) {
    return files.exists(clip.data) && files.exists(clip.description);
}

}  // namespace

ScriptClipPasting::ScriptClipPasting(core::AppState& app, platform::FileSystem& files, platform::Clock& clock,
                                     platform::Sound& sound, core::ProtectionPort& protection,
                                     ScriptPasteRoad& road)
    : app_(app),
      files_(files),
      clock_(clock),
      sound_(sound),
      protection_(protection),
      road_(road),
      cipher_(app.Keys) {}

ScriptClipAnswer ScriptClipPasting::FetchClipText(const QString& identifier) {
    return PasteScriptClipById(identifier, ScriptClipRequest::TextOnly);
}

ScriptClipAnswer ScriptClipPasting::CheckClip(const QString& identifier) {
    return PasteScriptClipById(identifier, ScriptClipRequest::Check);
}

ScriptClipAnswer ScriptClipPasting::PasteClip(const QString& identifier) {
    return PasteScriptClipById(identifier, ScriptClipRequest::Paste);
}

ScriptClipAnswer ScriptClipPasting::PasteScriptClipById(const QString& identifier, ScriptClipRequest request) {
    ScriptClipAnswer answer;
    if (core::trimTrailingBlanks(identifier).isEmpty()) {
        answer.Code = core::dialog_result::kEmptyClipId;
        return answer;
    }
    const std::optional<core::ClipId> id = core::parseClipId(identifier);
    if (!id) {
        answer.Code = core::dialog_result::kBadClipId;
        return answer;
    }
    const core::ClipFolders folders = core::clipFoldersFor(core::storeRootsFor(app_));
    const core::ResolvedClip clip = core::resolveClipId(*id, folders);
    core::EnsureSheetFolder(files_, clip);
    if (!bothFilesExist(files_, clip.files)) {
        answer.Code = core::dialog_result::kMissingClipDescription;
        return answer;
    }

    if (request == ScriptClipRequest::TextOnly) {
        const ScriptClipText outcome = ReadClipText(clip.files.data, clip.files.description);
        answer.Unreadable = outcome.result == ScriptClipText::Result::Unreadable;
        answer.Text = core::hideQuotes(outcome.text);
        return answer;
    }
    core::ClipId next = *id;
    ++next.number;
    // Both files were just found.
    answer.ThisPaste = core::hideQuotes(ReadClipText(clip.files.data, clip.files.description).text);
    answer.NextPaste = pasteValue(core::resolveClipId(next, folders).files);
    if (request == ScriptClipRequest::Check) return answer;

    PasteFiles(clip.files, scriptPasteOption(id->option));
    return answer;
}

void ScriptClipPasting::PasteFiles(const core::ClipFileSet& files, core::PasteOption option) {
    app_.ClipText.clear();
    app_.PasteIntoTarget = 1;
    road_.PasteClip(files, option);
}

QString ScriptClipPasting::pasteValue(const core::ClipFileSet& files) {
    if (!bothFilesExist(files_, files)) return QString();
    return core::hideQuotes(ReadClipText(files.data, files.description).text);
}

ScriptClipText ScriptClipPasting::ReadClipText(const QString& dataFile, const QString& descriptionFile) {
    ScriptClipText outcome = readOnce(dataFile, descriptionFile);
    if (outcome.result != ScriptClipText::Result::Unreadable || app_.Keys.loggedOn() || !isEncryptedText(dataFile))
        return outcome;
    // A cancelled log-on leaves the clip unreadable.
    if (!capture_paste::EnsureClipKey(app_, files_, sound_, protection_)) {
        app_.DialogResult = 0;
        return outcome;
    }
    return readOnce(dataFile, descriptionFile);
}

ScriptClipText ScriptClipPasting::readOnce(const QString& dataFile, const QString& descriptionFile) {
    const capture_paste::ClipTextReader reader(files_, clock_, QLocale::system(), &cipher_);
    ScriptClipText outcome;
    const platform::FileResult<QByteArray> data =
        core::readClipData(files_, dataFile, capture_paste::ClipTextReader::kMaxReadBytes);
    if (!data.ok()) return outcome;
    if (std::optional<QString> text = reader.TextOfClipData(data.value, descriptionFile)) {
        outcome.result = ScriptClipText::Result::Text;
        outcome.text = std::move(*text);
        return outcome;
    }
    // A picture or a clip without text is no fault.
    if (core::hasPictureSignature(data.value)) {
        outcome.result = ScriptClipText::Result::NoText;
    } else {
        const core::ClipDataLayout layout = core::parseClipDataFile(data.value).layout;
        if (layout == core::ClipDataLayout::FormatList || layout == core::ClipDataLayout::OldFormatList)
            outcome.result = ScriptClipText::Result::NoText;
    }
    return outcome;
}

bool ScriptClipPasting::isEncryptedText(const QString& dataFile) {
    const platform::FileResult<QByteArray> data = core::readClipData(files_, dataFile);
    if (!data.ok()) return false;
    const core::ClipDataFile clip = core::parseClipDataFile(data.value);
    return clip.layout == core::ClipDataLayout::Text && clip.content.startsWith(core::kEncryptedPrefix);
}

}  // namespace ovanta::script
