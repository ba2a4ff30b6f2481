#include "capture_paste/paste_engine.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include "capture_paste/html_clipboard.h"
#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/target_focus.h"
#include "capture_paste/word_clips.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/clip_links.h"
#include "core/formats/clip_seal.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/twips.h"
#include "core/formats/utf16_codec.h"
#include "core/ports/protection_port.h"
#include "core/session/sounds.h"
#include "core/store/clip_files.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/window_system.h"

namespace ovanta::capture_paste {

namespace {

namespace cf = platform::clipboard_format;

constexpr QStringView kLogonClipMarker = u"-Begin Logon Clip-";
constexpr QStringView kSplitMarker = u"%SPLIT";
constexpr QStringView kKeyClipMarker = u"[KEY]";
constexpr QStringView kShellIdListName = u"Shell IDList Array";
constexpr int kPictureCounterLast = 100;
constexpr int kJpegQuality = 100;

// Holds a flag for a scope; release() hands it back early.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(&flag) { *flag_ = true; }
    ~ScopedFlag() { release(); }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    void release() {
        if (flag_) *flag_ = false;
        flag_ = nullptr;
    }

private:
    bool* flag_;
};

// The hourglass for a scope.
class BusyPointer {
public:
    explicit BusyPointer(const std::function<void(bool)>& set) : set_(set) {
        if (set_) set_(true);
    }
    ~BusyPointer() { restore(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void restore() {
        if (set_ && on_) set_(false);
        on_ = false;
    }

private:
    const std::function<void(bool)>& set_;
    bool on_ = true;
};

bool isHtmlFormatName(const QString& name) {
    return name.compare(QLatin1String(kHtmlFormatName), Qt::CaseInsensitive) == 0;
}

bool writtenUnder(MixedClipChoice choice, qint32 format) {
    switch (choice) {
        case MixedClipChoice::Both:
            return true;
        case MixedClipChoice::GraphicOnly:
            return format == core::kFormatDib;
        case MixedClipChoice::TextOnly:
            return format != core::kFormatDib && format != core::kFormatFileList;
        case MixedClipChoice::UnformattedTextOnly:
            return format == core::kFormatText || format == core::kFormatUnicodeText;
    }
    return true;
}

PasteBlockSelection selectOnce(const QList<core::ClipFormatBlock>& blocks,
                               std::optional<MixedClipChoice> choice, bool pasteFileClips) {
    PasteBlockSelection selection;
    selection.choice = choice;
    bool onlyText = false;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const core::ClipFormatBlock& block = blocks[i];
        if (block.format == core::kFormatFileList) selection.holdsFiles = true;
        if (!pasteFileClips && block.name.compare(kShellIdListName, Qt::CaseInsensitive) == 0) {
            onlyText = true;
            continue;
        }
        const bool text = block.format == core::kFormatText || block.format == core::kFormatUnicodeText;
        if (onlyText && !text) continue;
        if (choice && !writtenUnder(*choice, block.format)) continue;
        selection.written.append(i);
        if (isHtmlFormatName(block.name)) selection.ownHtmlWritten = true;
        if (block.format == core::kFormatText) selection.textWritten = true;
        if (block.format == core::kFormatDib) selection.pictureWritten = true;
    }
    return selection;
}

QString blocksText(const QList<platform::ClipboardBlock>& blocks) {
    for (const platform::ClipboardBlock& block : blocks)
        if (block.format == cf::UnicodeText) return platform::fromUnicodeTextFormat(block.data);
    for (const platform::ClipboardBlock& block : blocks) {
        if (block.format == cf::Text) {
            const qsizetype nul = block.data.indexOf('\0');
            return core::fromAnsi(nul >= 0 ? block.data.left(nul) : block.data);
        }
    }
    return QString();
}

}  // namespace

struct PasteEngine::Contents {
    QList<platform::ClipboardBlock> blocks;
    bool plainText = false;   // plain text is among the blocks
    bool holdsFiles = false;  // the clip has a file list
    bool secret = false;      // deciphered text
};

PasteBlockSelection selectPasteBlocks(const QList<core::ClipFormatBlock>& blocks, MixedClipChoice mixedChoice,
                                      bool pasteFileClips) {
    PasteBlockSelection selection = selectOnce(blocks, std::nullopt, pasteFileClips);
    if (selection.textWritten && selection.pictureWritten)
        selection = selectOnce(blocks, mixedChoice, pasteFileClips);
    return selection;
}

double reduceWidthLimitTwips(float reduceWidth, qint16 reduceUnit) {
    const double limit = double(reduceWidth) * 1440;
    return reduceUnit == 1 ? limit / 2.54 : limit;
}

QSize reducedPictureSize(QSize pixels, double limitTwips) {
    const double widthTwips = core::pixelToTwips(pixels.width());
    const double limitPixels = core::twipsToPixelF(limitTwips);
    if (pixels.isEmpty() || limitPixels < 1 || widthTwips - core::pixelToTwips(1) <= limitTwips)
        return pixels;
    const int width = int(std::lround(limitPixels));
    const int height = std::max(1, int(std::lround(limitPixels / pixels.width() * pixels.height())));
    return QSize(width, height);
}

bool SetOwnClipboardContents(core::ClipboardGuard& guard, core::OwnClipboardMarker& marker,
                             QList<platform::ClipboardBlock> blocks) {
    if (marker.markerFormat() == 0) marker.RegisterClipFormats();
    blocks.append(marker.markerBlock());
    return guard.setContents(blocks) == platform::ClipboardError::None;
}

PasteEngine::PasteEngine(core::AppState& state, PasteServices services, core::ClipFolders folders,
                         PasteHooks hooks)
    : state_(state),
      services_(services),
      folders_(std::move(folders)),
      hooks_(std::move(hooks)),
      secret_(services.guard, services.clock) {}

QString PasteEngine::popSoundPath() const {
    return core::joinPath(state_.ProgramFolder, QLatin1String(core::kPopSound));
}

QString PasteEngine::wordClipFolder(const QString& clipFile) const {
    const QByteArray id =
        QCryptographicHash::hash(clipFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return core::joinPath(core::joinPath(state_.TempFolder, QStringLiteral("WordClips")),
                          QString::fromLatin1(id));
}

bool PasteEngine::PasteClip(const QString& clipFile, const QString& thumbFile,
                            std::optional<ImagePasteOption> imageOption) {
    if (state_.PasteBusy) return false;
    ScopedFlag busy(state_.PasteBusy);
    BusyPointer pointer(hooks_.setBusyPointer);

    const platform::FileResult<QByteArray> file = core::readClipData(services_.files, clipFile);
    if (!file.ok()) return false;

    Contents contents;
    Outcome outcome = Outcome::Done;
    const ImagePasteOption option =
        imageOption.value_or(ImagePasteOption(std::min<int>(state_.Settings.Record.ImagePasteOption, 4)));
    const QImage picture = core::hasPictureSignature(file.value) ? core::readPicture(file.value) : QImage();
    if (!picture.isNull()) {
        outcome = pictureFile(picture, option, contents);
    } else if (thumbFile == QLatin1String(kGraphicThumb)) {
        return false;
    } else {
        const core::ClipDataFile data = core::parseClipDataFile(file.value);
        switch (data.layout) {
            case core::ClipDataLayout::Text:
                outcome = textClip(data.content, thumbFile, contents);
                break;
            case core::ClipDataLayout::FormatList:
            case core::ClipDataLayout::OldFormatList:
                outcome = formatClip(data, file.value, clipFile, option, contents);
                break;
            case core::ClipDataLayout::Unreadable:
                return false;
        }
    }
    if (outcome == Outcome::Done) return false;
    pointer.restore();
    return paste(contents);
}

PasteEngine::Outcome PasteEngine::pictureFile(const QImage& picture, ImagePasteOption option,
                                              Contents& contents) {
    contents.blocks = {{cf::Dib, core::imageToDib(picture)}};
    if (option == ImagePasteOption::FormatOne) return Outcome::Paste;
    const QImage pasted = makePastedJpeg(picture, option);
    if (pasted.isNull()) return Outcome::Paste;
    if (option == ImagePasteOption::FormatOneReduced || option == ImagePasteOption::FormatTwoReduced) {
        contents.blocks = {{cf::Dib, core::imageToDib(pasted)}};
        if (option == ImagePasteOption::FormatTwoReduced) addPictureHtml(pasted, contents);
    } else {
        addPictureHtml(pasted, contents);
    }
    return Outcome::Paste;
}

PasteEngine::Outcome PasteEngine::textClip(const QByteArray& content, const QString& thumbFile,
                                           Contents& contents) {
    const bool unicode =
        core::isUnicodeTextContent(content, core::ClipFiles(services_.files).IsUnicodeClipFile(thumbFile));
    const auto decode = [unicode](QByteArrayView bytes) {
        return unicode ? core::fromUtf16Le(bytes) : core::fromAnsi(bytes);
    };
    QString text;
    if (content.startsWith(core::kDateStampPrefix)) {
        text = decode(QByteArrayView(content).sliced(core::kDateStampPrefix.size()));
        if (hooks_.expandDateStamp) text = hooks_.expandDateStamp(text);
    } else if (!content.startsWith(core::kEncryptedPrefix)) {
        text = decode(content);
        if (text.startsWith(kLogonClipMarker)) {
            showLogon(text, thumbFile);
            return Outcome::Done;
        }
    } else if (state_.KeepEncryptedOnce == 1) {
        state_.KeepEncryptedOnce = 0;
        text = QString::fromLatin1(content);
    } else {
        if (!EnsureClipKey(state_, services_.files, services_.sound, services_.protection)) {
            state_.DialogResult = core::dialog_result::kCancelled;
            return Outcome::Done;
        }
        core::DecipheredText opened = core::DecipherClipContent(state_.Keys, content, unicode);
        if (opened.status != core::DecipherStatus::Text) {
            // Neither pasted nor shown as garbage.
            if (const QString message = core::DecipherMessage(opened.status); !message.isEmpty()) {
                services_.sound.playExclamation();
                services_.messages.show(message, platform::MessageStyle::Ok);
            }
            return Outcome::Done;
        }
        text = std::move(opened.text);
        if (text.startsWith(kLogonClipMarker)) {
            showLogon(text, thumbFile);
            return Outcome::Done;
        }
        // The hand-overs run pastes of their own, which must not find this one busy.
        if (text.contains(kSplitMarker)) {
            state_.PasteBusy = false;
            if (hooks_.playSplitClip) hooks_.playSplitClip(text);
            return Outcome::Done;
        }
        if (text.left(kKeyClipMarker.size()).toUpper() == kKeyClipMarker) {
            state_.PasteBusy = false;
            services_.keyClips.SendKeyClip(text, state_);
            return Outcome::Done;
        }
        contents.secret = true;
    }
    contents.blocks = {{cf::UnicodeText, platform::toUnicodeTextFormat(text)}};
    contents.plainText = true;
    return Outcome::Paste;
}

void PasteEngine::showLogon(const QString& text, const QString& thumbFile) {
    state_.ClipText = text;
    if (services_.protection.IsLogonOpen()) services_.protection.UnloadLogon();
    qint32 colour = 0;
    QString title = core::ClipFiles(services_.files).ReadClipDescription(thumbFile, colour);
    if (title.isEmpty()) title = QStringLiteral("Tolvane");
    services_.protection.ShowLogon(text, title);
}

PasteEngine::Outcome PasteEngine::formatClip(const core::ClipDataFile& data, const QByteArray& file,
                                             const QString& clipFile, ImagePasteOption option,
                                             Contents& contents) {
    const core::SettingsRecord& settings = state_.Settings.Record;
    const PasteBlockSelection selection =
        selectPasteBlocks(data.blocks, MixedClipChoice(std::min<int>(settings.MixedClipPaste, 3)),
                          settings.PasteFileClips != 0);

    // The pictures a word processor's HTML links to are recreated first, so the links can be
    // pointed at them.
    QList<TextReplacement> replacements;
    if (selection.ownHtmlWritten) {
        const QString home = state_.UserProfileFolder;
        for (const UnpackedWordFile& unpacked :
             UnpackWordClip(services_.files, file, wordClipFolder(clipFile))) {
            const QByteArray newUrl = QUrl::fromLocalFile(unpacked.newPath).toEncoded();
            const QByteArray newPath = unpacked.newPath.toUtf8();
            for (const QString& stored :
                 {unpacked.storedPath,
                  core::RootDirTokens(unpacked.storedPath, core::RootDir::Expand, home)}) {
                QString slashed = stored;
                slashed.replace(u'\\', u'/');
                for (const QByteArray& encoded : {stored.toUtf8(), core::toAnsi(stored)}) {
                    replacements.append({encoded, newPath});
                }
                for (const QByteArray& encoded : {slashed.toUtf8(), core::toAnsi(slashed)}) {
                    replacements.append({encoded, newPath});
                    replacements.append({"file:///" + encoded, newUrl});
                    replacements.append({"file://" + encoded, newUrl});
                }
            }
        }
        replacements.append({core::kRootDirToken.toUtf8(), home.toUtf8()});
    }

    QImage picture;
    for (qsizetype index : selection.written) {
        const core::ClipFormatBlock& block = data.blocks[index];
        const quint32 format = block.name.isEmpty() ? quint32(block.format)
                                                    : services_.guard.clipboard().registerFormat(block.name);
        QByteArray bytes = block.data;
        if (isHtmlFormatName(block.name)) {
            if (std::optional<QByteArray> regenerated = regenerateHtmlFormat(bytes, replacements))
                bytes = std::move(*regenerated);
        }
        if (block.format == core::kFormatDib && option != ImagePasteOption::FormatOne && picture.isNull())
            picture = core::dibToImage(bytes);
        contents.blocks.append({format, bytes});
    }
    contents.plainText = selection.textWritten;
    contents.holdsFiles = selection.holdsFiles;

    if (!selection.pictureWritten || option == ImagePasteOption::FormatOne || picture.isNull())
        return Outcome::Paste;
    const QImage pasted = makePastedJpeg(picture, option);
    if (pasted.isNull()) return Outcome::Paste;
    if (option == ImagePasteOption::FormatOneReduced || option == ImagePasteOption::FormatTwoReduced) {
        // Only the picture read back from the JPEG stays: the clip's other formats are gone.
        contents.blocks = {{cf::Dib, core::imageToDib(pasted)}};
        contents.plainText = false;
        if (option == ImagePasteOption::FormatTwoReduced) addPictureHtml(pasted, contents);
    } else if (!selection.ownHtmlWritten) {
        addPictureHtml(pasted, contents);
    }
    return Outcome::Paste;
}

QImage PasteEngine::makePastedJpeg(const QImage& picture, ImagePasteOption option) {
    core::SettingsState& settings = state_.Settings;
    settings.PictureCounter =
        settings.PictureCounter >= kPictureCounterLast ? 1 : settings.PictureCounter + 1;
    core::SaveSettings(services_.files, state_.DataFolder, state_.ClipDataFolder, settings);
    state_.PastedPicturePath =
        core::joinPath(folders_.clipsFolder, QStringLiteral("OL%1.jpg").arg(settings.PictureCounter));

    QImage image = picture;
    if (option != ImagePasteOption::FormatTwo) {
        const QSize size = reducedPictureSize(
            image.size(), reduceWidthLimitTwips(settings.Record.ReduceWidth, settings.Record.ReduceUnit));
        if (size != image.size()) image = core::ResizePicture(image, size);
        if (image.isNull()) return {};
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", kJpegQuality)) return {};
    if (services_.files.writeFileAtomic(state_.PastedPicturePath, jpeg) != platform::FileError::None)
        return {};
    // What the JPEG holds is what the reducing options paste.
    const QImage readBack = core::readPicture(jpeg);
    return readBack.isNull() ? image : readBack;
}

void PasteEngine::addPictureHtml(const QImage& picture, Contents& contents) {
    const PictureHtmlPage page =
        pictureHtmlPage(state_.PastedPicturePath, picture.size(), state_.ClipDataFolder);
    services_.files.writeFileAtomic(core::joinPath(state_.ClipDataFolder, QStringLiteral("Temp.htm")),
                                    page.tempPage);
    contents.blocks.append(
        {services_.guard.clipboard().registerFormat(QLatin1String(kHtmlFormatName)), page.entry});
}

bool PasteEngine::paste(const Contents& contents) {
    QList<platform::ClipboardBlock> blocks = contents.blocks;
    if (state_.PastePlainMode > 0 && contents.plainText && !contents.holdsFiles) {
        QString text = blocksText(blocks);
        if (hooks_.autoCleanText) text = hooks_.autoCleanText(text);
        blocks = {{cf::UnicodeText, platform::toUnicodeTextFormat(text)}};
    }
    if (contents.secret) {
        secret_.rememberContents();
        blocks.append(secret_.hintBlock());
    }
    if (!SetOwnClipboardContents(services_.guard, services_.marker, blocks)) return false;
    // The secret comes off the clipboard a while after its paste keystroke, or after it went on
    // when there is none.
    const auto secretPasted = [&] {
        if (contents.secret) secret_.pasted(blocks.front().data);
    };

    const core::SettingsRecord& settings = state_.Settings.Record;
    // A target already in front waits the setting itself; one brought forward waits the
    // target's own delay, which is longer for a browser slow to take the focus.
    const TargetFocus focus = FocusPasteTarget(services_.windows, services_.clock, state_.TargetWindow,
                                               {settings.PasteDelayMs, state_.Settings.PasteDelay});
    const bool formFilling = state_.AltPasteFlag == 1;
    if (focus != TargetFocus::Focused) {
        // The clipboard keeps the clip; keys sent now would land in another window.
        secretPasted();
        if (focus == TargetFocus::NotTaken && (state_.PasteIntoTarget == 1 || formFilling)) {
            services_.sound.playExclamation();
            services_.messages.show(QString::fromLatin1(kTargetNotFocusedMessage),
                                    platform::MessageStyle::Ok);
        }
        return true;
    }

    if (formFilling && settings.FFKeepText == 0) {
        for (const char* keys : {"{HOME}", "+{END}", "{BACKSPACE}"})
            services_.keys.SendKeystrokes(QLatin1String(keys), true);
    }
    if (state_.PasteIntoTarget == 1 || formFilling) {
        // Ctrl+V leaves the lock keys alone; Shift+Insert needs Num Lock off to be Insert.
        if (settings.PasteMethod == 0)
            services_.keys.SendKeystrokes(QStringLiteral("^(v)"), true, true);
        else
            services_.keys.SendKeystrokes(QStringLiteral("+{INSERT}"), true, false);
    }
    secretPasted();
    services_.clock.pauseMs(0);
    if (formFilling) {
        switch (settings.FFFollowUp) {
            case 0:
                services_.keys.SendKeystrokes(QStringLiteral("{TAB}"), false);
                break;
            case 1:
                services_.keys.SendKeystrokes(QStringLiteral("{ENTER}"), false);
                break;
            case 2:
                services_.keys.SendKeystrokes(QStringLiteral("{RIGHT}"), false);
                break;
            case 3:
                services_.keys.SendKeystrokes(QStringLiteral("{DOWN}"), false);
                break;
            case 5:
                if (hooks_.startFormFillChain) hooks_.startFormFillChain();
                break;
            default:
                break;
        }
        services_.clock.pauseMs(0);
    }
    state_.PasteBusy = false;
    if (settings.SoundOnPaste != 0 && state_.PasteIntoTarget == 1) services_.sound.play(popSoundPath());
    return true;
}

bool PasteEngine::IsPictureClip(const QString& clipFile) {
    const platform::FileResult<QByteArray> file = core::readClipData(services_.files, clipFile);
    if (!file.ok()) return false;
    if (core::hasPictureSignature(file.value) && !core::readPicture(file.value).isNull()) return true;
    const core::ClipDataFile data = core::parseClipDataFile(file.value);
    if (data.layout != core::ClipDataLayout::FormatList && data.layout != core::ClipDataLayout::OldFormatList)
        return false;
    bool text = false, bitmap = false;
    for (const core::ClipFormatBlock& block : data.blocks) {
        if (block.format == core::kFormatText || block.format == core::kFormatUnicodeText) text = true;
        if (block.format == core::kFormatDib) bitmap = true;
    }
    if (!bitmap) return false;
    return !text || state_.Settings.Record.MixedClipPaste <= 1;
}

}  // namespace ovanta::capture_paste
