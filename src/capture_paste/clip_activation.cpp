#include "capture_paste/clip_activation.h"

#include <QStringList>

#include "capture_paste/key_clips.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/paste_engine.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_seal.h"
#include "core/formats/clip_text.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/script_port.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_layout.h"
#include "core/store/store_folders.h"
#include "core/store/thumbnails.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

namespace {

constexpr QStringView kScriptMarker = u"[[SCRIPT]]";
constexpr QStringView kKeyMarker = u"[KEY]";
constexpr QStringView kSplitMarker = u"%SPLIT";

bool startsWithIgnoringCase(const QString& text, QStringView marker) {
    return text.left(marker.size()).toUpper() == marker;
}

QString folderWithSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// Holds a flag for a scope.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

// The first lines of a text, joined with CR LF.
QString firstLines(const QString& text, int count) {
    QStringList lines = text.split(u'\n');
    if (lines.size() > count) lines.resize(count);
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines.join(QStringLiteral("\r\n"));
}

constexpr int kScriptLinesShown = 8;

}  // namespace

QString clipFileText(platform::FileSystem& files, const QString& clipFile, const QString& thumbFile) {
    const platform::FileResult<QByteArray> file = core::readClipData(files, clipFile);
    if (!file.ok()) return QString();
    const core::ClipDataFile data = core::parseClipDataFile(file.value);
    if (data.layout == core::ClipDataLayout::Unreadable) return QString();
    return core::clipDisplayText(data, core::ClipFiles(files).IsUnicodeClipFile(thumbFile));
}

bool isDamagedClipData(platform::FileSystem& files, const QString& clipFile) {
    const platform::FileResult<QByteArray> file = core::readClipData(files, clipFile);
    // A file that is there but cannot be read (a FIFO, a device, a link loop, no permission,
    // mostly holes, too large) is as damaged as one of a broken layout; a missing one is an
    // empty place.
    if (!file.ok())
        return file.error != platform::FileError::NotFound && file.error != platform::FileError::Busy;
    if (core::hasPictureSignature(file.value)) return false;
    return core::parseClipDataFile(file.value).layout == core::ClipDataLayout::Unreadable;
}

ClipKind classifyClipText(const QString& text, bool scriptsAllowed) {
    if (scriptsAllowed && startsWithIgnoringCase(text, kScriptMarker)) return ClipKind::Script;
    if (text == core::kClipCollectionText) return ClipKind::Collection;
    if (text.contains(kSplitMarker)) return ClipKind::Split;
    if (startsWithIgnoringCase(text, kKeyMarker)) return ClipKind::KeyClip;
    if (const std::optional<QString> target = linkTarget(text)) {
        if (classifyLinkTarget(*target) != LinkKind::None) return ClipKind::Link;
    }
    return ClipKind::Ordinary;
}

ClipActivation::ClipActivation(core::AppState& state, platform::FileSystem& files,
                               platform::MessageBox& messages, platform::Sound& sound,
                               core::ScriptPort& script, core::ProtectionPort& protection,
                               KeyClipSender& keyClips, LinkLauncher& links, PasteEngine& engine,
                               core::ClipFolders folders, const OwnSlotClips& ownClips,
                               core::FloatingColumnPort& column, ActivationHooks hooks)
    : state_(state),
      files_(files),
      messages_(messages),
      sound_(sound),
      script_(script),
      protection_(protection),
      keyClips_(keyClips),
      links_(links),
      engine_(engine),
      folders_(std::move(folders)),
      ownClips_(ownClips),
      column_(column),
      hooks_(std::move(hooks)) {}

bool ClipActivation::cameFromClipboard(const QString& clipFile, const QString& thumbFile) const {
    if (core::ClipFiles(files_).readTrailer(thumbFile).origin == core::ClipOrigin::Clipboard) return true;
    // Clips captured before captures were marked: the slots and the history hold captures only,
    // besides what the editor saved there.
    const qsizetype slash = clipFile.lastIndexOf(u'/');
    if (slash < 0) return false;
    const QString folder = clipFile.left(slash + 1);
    return (folder == folderWithSlash(folders_.clipsFolder) ||
            folder == folderWithSlash(folders_.historyFolder)) &&
           !ownClips_.SavedByEditor(clipFile);
}

bool ClipActivation::confirmActiveClip(ClipKind kind, const QString& thumbFile, const QString& text) {
    QString what;
    switch (kind) {
        case ClipKind::Script:
            what = QStringLiteral("a script");
            break;
        case ClipKind::Split:
            what = QStringLiteral("a self-splitting clip, which types into the window");
            break;
        case ClipKind::KeyClip:
            what = QStringLiteral("a keystroke clip, which types keys into the window");
            break;
        default:
            what = QStringLiteral("a link to ") + linkTarget(text).value_or(QString());
            break;
    }
    const QString source = core::ClipFiles(files_).ReadClipNote(thumbFile);
    QString message = QStringLiteral("This clip came from the clipboard");
    if (!source.isEmpty()) message += QStringLiteral(" (") + source + u')';
    message += QStringLiteral(" and is ") + what + u'.';
    // The user sees what would run.
    if (kind == ClipKind::Script) message += QStringLiteral("\r\n\r\n") + firstLines(text, kScriptLinesShown);
    message += QStringLiteral("\r\nRun it?\r\n\r\nNo pastes it as text.");
    sound_.playExclamation();
    // No is the default: one stray Enter must not run what came from elsewhere.
    return messages_.show(message, platform::MessageStyle::YesNoDefaultNo) == platform::MessageAnswer::Yes;
}

ClipUse ClipActivation::UseClip(const QString& clipFile, const QString& thumbFile,
                                std::optional<ImagePasteOption> imageOption) {
    // A hot key or timer that comes in during a paste is dropped here, before it could run a
    // script or open a link that the paste's own guard would not stop.
    if (state_.PasteBusy) return ClipUse::Nothing;
    if (state_.RequestCode == core::request_code::kLoadClipText) {
        state_.RequestCode = 0;
        LoadClipText(clipFile, thumbFile);
        if (state_.DialogResult == core::dialog_result::kCancelled) {
            state_.DialogResult = 0;
            return ClipUse::Nothing;
        }
        if (!state_.ResultText.isEmpty()) {
            state_.ClipText = std::move(state_.ResultText);
            state_.ResultText.clear();
        } else {
            state_.ClipText = clipFileText(files_, clipFile, thumbFile);
        }
    }

    // Markers are ASCII, so the text is classified as it stands, every character kept.
    const QString whole = state_.ClipText;
    const QString text = core::cutAtNul(whole);
    const bool scriptsAllowed = state_.RequestCode == 0;
    state_.RequestCode = 0;

    ClipKind kind = classifyClipText(text, scriptsAllowed);
    const bool asksFirst =
        kind == ClipKind::Script || kind == ClipKind::Split || kind == ClipKind::KeyClip ||
        (kind == ClipKind::Link &&
         classifyLinkTarget(linkTarget(text).value_or(QString())) == LinkKind::PathOrCommand);
    if (asksFirst && cameFromClipboard(clipFile, thumbFile) && !confirmActiveClip(kind, thumbFile, text))
        kind = ClipKind::Ordinary;

    switch (kind) {
        case ClipKind::Script:
            script_.RunScript(text);
            return ClipUse::Activated;
        case ClipKind::Collection:
            return openFloatingColumn(clipFile, thumbFile) ? ClipUse::Activated : ClipUse::Nothing;
        case ClipKind::Split:
            if (hooks_.playSplitClip) hooks_.playSplitClip(whole);
            return ClipUse::Activated;
        case ClipKind::KeyClip:
            keyClips_.SendKeyClip(text, state_);
            return ClipUse::Activated;
        case ClipKind::Link: {
            const QString target = linkTarget(text).value_or(QString());
            bool opened = true;
            switch (classifyLinkTarget(target)) {
                case LinkKind::PathOrCommand:
                    links_.OpenPathLink(target);
                    break;
                case LinkKind::EmailAddress:
                    opened = links_.OpenMailTo(target);
                    break;
                case LinkKind::WebAddress:
                    opened = links_.OpenWebAddress(target);
                    break;
                case LinkKind::None:
                    break;
            }
            if (!opened) {
                sound_.playExclamation();
                messages_.show(openFailedMessage(target), platform::MessageStyle::Ok);
            }
            return ClipUse::Activated;
        }
        case ClipKind::Ordinary:
            break;
    }
    if (engine_.PasteClip(clipFile, thumbFile, imageOption)) return ClipUse::Pasted;
    // A damaged clip would otherwise paste nothing without a word.
    if (isDamagedClipData(files_, clipFile)) {
        sound_.playExclamation();
        messages_.show(core::kCannotReadThisFile.toString(), platform::MessageStyle::Ok);
    }
    return ClipUse::Nothing;
}

bool ClipActivation::openFloatingColumn(const QString& clipFile, const QString& thumbFile) {
    // s from the sheet folder "Group<s>", c from the content file's extension.
    const QStringList parts = clipFile.split(u'/', Qt::SkipEmptyParts);
    if (parts.size() < 2) return false;
    const QString folderName = parts.at(parts.size() - 2);
    const QString fileName = parts.last();
    if (!folderName.startsWith(QLatin1String("Group")) || !fileName.startsWith(QLatin1String("Group.")))
        return false;
    bool sheetOk = false;
    bool cellOk = false;
    const int sheet = folderName.mid(5).toInt(&sheetOk);
    const int cell = fileName.mid(6).toInt(&cellOk);
    if (!sheetOk || !cellOk || sheet < 0 || cell < 0) return false;

    qint32 colour = 0;
    const QString name = core::ClipFiles(files_).ReadClipDescription(thumbFile, colour);
    const core::SheetFolders sheets = core::sheetFoldersFor(core::storeRootsFor(state_), sheet);
    const QString columnName = core::columnFolderName(sheet, cell);
    if (column_.IsFloatingColumnOpen()) column_.CloseFloatingColumn();
    column_.OpenFloatingColumn(core::joinPath(sheets.ListsFolder, columnName) + u'/',
                               columnName + QStringLiteral(".ini"), name);
    return true;
}

void ClipActivation::LoadClipText(const QString& clipFile, const QString& thumbFile) {
    if (state_.PasteBusy) return;
    const ScopedFlag busy(state_.PasteBusy);

    const platform::FileResult<QByteArray> file = core::readClipData(files_, clipFile);
    if (!file.ok()) return;
    if (core::hasPictureSignature(file.value) && !core::readPicture(file.value).isNull()) return;
    if (thumbFile == QLatin1String(kGraphicThumb)) return;

    const bool unicode = core::ClipFiles(files_).IsUnicodeClipFile(thumbFile);
    const core::ClipDataFile data = core::parseClipDataFile(file.value);
    if (data.layout != core::ClipDataLayout::Text) return;
    QByteArray content = data.content;
    if (content.startsWith(core::kEncryptedPrefix)) {
        content.remove(0, core::kEncryptedPrefix.size());
        if (!EnsureClipKey(state_, files_, sound_, protection_)) {
            state_.DialogResult = core::dialog_result::kCancelled;
            return;
        }
        core::DecipheredText opened = core::DecipherClipContent(state_.Keys, data.content, unicode);
        if (opened.status != core::DecipherStatus::Text) {
            if (const QString message = core::DecipherMessage(opened.status); !message.isEmpty()) {
                sound_.playExclamation();
                messages_.show(message, platform::MessageStyle::Ok);
            }
            return;
        }
        state_.ResultText = std::move(opened.text);
        return;
    }
    state_.ResultText = core::clipDisplayText(data, unicode);
}

}  // namespace ovanta::capture_paste
