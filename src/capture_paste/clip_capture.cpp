#include "capture_paste/clip_capture.h"

#include <QBuffer>

#include <algorithm>
#include <future>
#include <thread>

#include "capture_paste/word_clip_completion.h"
#include "core/clipboard/auto_clean.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_links.h"
#include "core/formats/clip_text.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/text_helpers.h"
#include "core/formats/twips.h"
#include "core/formats/utf16_codec.h"
#include "core/ports/captured_clip_port.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/script_port.h"
#include "core/ports/year_planner_port.h"
#include "core/session/sounds.h"
#include "core/session/time_texts.h"
#include "core/store/app_state.h"
#include "core/store/banded_jpeg.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "core/store/numbered_names.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "core/store/view_store.h"
#include "platform/platform.h"

namespace ovanta::capture_paste {

using platform::ClipboardBlock;
using platform::ClipboardError;
namespace clipboard_format = platform::clipboard_format;

namespace {

constexpr int kCaptureModeOff = 0;
constexpr int kCaptureModeTextOnly = 2;
constexpr int kCaptureModeGraphicsOnly = 3;
constexpr int kExcelPauseMs = 30;
constexpr qsizetype kTrimmedPreviewChars = 500;

bool isOneOf(const QString& upper, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (upper == QLatin1String(name)) return true;
    }
    return false;
}

// The picture as the JPEG file a very large picture clip is kept as; empty when it cannot be.
// The capture waits on it, so it is encoded in bands on several threads where it can be.
QByteArray largePictureJpeg(const QImage& picture) {
    if (QByteArray banded =
            core::encodeJpegInBands(picture, kLargePictureJpegQuality, largePictureJpegThreads());
        !banded.isEmpty())
        return banded;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", kLargePictureJpegQuality)) return {};
    return jpeg;
}

}  // namespace

int largePictureJpegThreads() {
    const unsigned processors = std::max(std::thread::hardware_concurrency(), 1u);
    return int(std::clamp(processors - processors / 4, 1u, 6u));
}

int largePictureThumbnailThreads() {
    return int(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 2u));
}

QString tooLargeCopyMessage(qsizetype maxBlockBytes) {
    return QStringLiteral(
               "This copy is too large to be stored as a clip: one of its formats holds more than %1 MB.   "
               "\r\n\r\nNothing of it was stored; the clipboard still holds it for pasting.    ")
        .arg(maxBlockBytes / (1024 * 1024));
}

QString captureSourceLine(const QString& sourceTitle, const QString& programTitle, const QString& timeText) {
    QString title = sourceTitle;
    if (title.isEmpty()) title = programTitle;
    if (title == QLatin1String(" Clip Edit")) title = programTitle + QStringLiteral(" Text Editor");
    return core::fitText(title + QStringLiteral("\r\n") + timeText, core::kSourceChars);
}

bool isSkippedFormat(quint32 format, const QString& name, int captureMode, bool scriptCapture,
                     bool excelSource) {
    const QString upper = name.toUpper();
    if (captureMode == kCaptureModeGraphicsOnly && !scriptCapture && format != clipboard_format::Dib &&
        format != clipboard_format::Bitmap && format != clipboard_format::DibV5)
        return true;
    if (captureMode == kCaptureModeTextOnly && format != clipboard_format::Text &&
        format != clipboard_format::UnicodeText && upper != QLatin1String("RICH TEXT FORMAT"))
        return true;
    if (excelSource && (upper == QLatin1String("BIFF5") || format == 14 || format == 3)) return true;
    if (isOneOf(upper, {"EMBED SOURCE", "NATIVE", "STAR EMBED SOURCE (XML)"})) return true;
    for (const char* part : {"LINK", "OBJECT", "OLE ", core::kOwnMarkerPrefix}) {
        if (upper.contains(QLatin1String(part))) return true;
    }
    return false;
}

std::optional<QString> trimLazyMouseText(const QString& source, int lead, int trail) {
    const auto isBlank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    static const QString oneLetterWords = QStringLiteral("AaIi123456789");
    QString text = source;

    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    if (start > 0) {
        text.remove(0, start);
    } else if (text.size() > 1 && text[1] == QLatin1Char(' ') && !oneLetterWords.contains(text[0])) {
        qsizetype end = 1;
        while (end < text.size() && isBlank(text[end])) ++end;
        text.remove(0, end);
    }

    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    if (end < text.size()) {
        text.truncate(end);
    } else if (text.size() > 1 && text[text.size() - 2] == QLatin1Char(' ')) {
        qsizetype cut = text.size() - 1;
        while (cut > 0 && isBlank(text[cut - 1])) --cut;
        text.truncate(cut);
    }
    if (text.isEmpty()) return std::nullopt;

    if (lead == 200) text.prepend(QLatin1Char(' '));
    if (lead == 300) text.prepend(QStringLiteral("\r\n"));
    if (lead == 400) text.prepend(QStringLiteral("\r\n\r\n"));
    if (trail == 1) text.append(QLatin1Char(' '));
    if (trail == 2) text.append(QStringLiteral("\r\n"));
    if (trail == 3) text.append(QStringLiteral("\r\n\r\n"));
    return text;
}

// One capture in progress.
struct ClipCapture::Capture {
    int slot = -1;
    quint32 changeTime = 0;  // the desktop's time of the change captured
    QList<quint32> formats;
    int captureMode = 1;
    bool hasText = false;
    bool hasPicture = false;
    quint32 textFormat = 0;
    QByteArray pictureDib;
    std::optional<core::PictureRows> pictureRows;  // the DIB's own rows, read in place
    QImage picture;                                // decoded only when its rows cannot be read so
    std::future<core::Thumbnail> thumbnail;        // made beside the rest of the capture
    QString sourceLine;

    QByteArray description;  // the head (thumbnail, preview) so far
    bool textDescribed = false;
    QString name;     // what the description names the clip
    QString caption;  // what the slot cell shows
    QList<core::ClipFormatBlock> blocks;
    std::optional<core::ClipFormatBlock> heldHtml;
    QByteArray keptHtml;  // the HTML's text, when it was stored
    QList<ClipboardBlock> served;
    bool tooLarge = false;  // a kept format was above the cap
    bool fileListSeen = false;
    QString fileList;
    bool filesWritten = false;
    bool storedAsJpeg = false;                      // the data file is the picture as a JPEG file
    const QList<ClipboardBlock>* memory = nullptr;  // the blocks, when not read from the clipboard

    bool hasPixels() const { return pictureRows || !picture.isNull(); }

    // The picture's thumbnail goes first in the description.
    void takeThumbnail() {
        if (thumbnail.valid()) description.prepend(thumbnail.get().jpeg);
    }

    // The large picture's JPEG file, from the bitmap's own rows where they can be read in place.
    QByteArray largePictureJpeg() {
        if (pictureRows) {
            if (QByteArray banded = core::encodeJpegInBands(*pictureRows, kLargePictureJpegQuality,
                                                            largePictureJpegThreads());
                !banded.isEmpty())
                return banded;
            if (picture.isNull()) picture = core::dibToImage(pictureDib);
        }
        return capture_paste::largePictureJpeg(picture);
    }
};

ClipCapture::ClipCapture(CaptureContext context) : c_(std::move(context)) {}

void ClipCapture::appendFileListText(const Capture& capture, QList<ClipboardBlock>& served) const {
    const bool servesText = std::any_of(served.cbegin(), served.cend(), [](const ClipboardBlock& block) {
        return block.format == clipboard_format::UnicodeText;
    });
    if (capture.fileListSeen && !capture.fileList.isEmpty() && !servesText)
        served.append({clipboard_format::UnicodeText, platform::toUnicodeTextFormat(capture.fileList)});
}

QSize ClipCapture::thumbnailBox() const {
    // The preview box is kept in twips.
    const QSize twips = c_.preview.ThumbnailBoxSize();
    const double pixel = core::pixelToTwips(1);
    if (twips.width() >= pixel && twips.height() >= pixel)
        return QSize(core::twipsToPixel(twips.width()), core::twipsToPixel(twips.height()));
    return QSize(200, 200);
}

QString ClipCapture::sourceLine(const QString& sourceTitle) const {
    return captureSourceLine(
        sourceTitle, c_.state.ProgramTitle,
        core::TimeDateText(core::TimeDateUse::SourceLine, c_.platform.clock.now(), QLocale::system()));
}

void ClipCapture::setSlotCaption(int slot, const QString& caption) {
    if (slot < 0 || slot >= core::kSlotCount) return;
    c_.clipSlots.row().cells[slot].caption = caption;
    c_.cells.SetCellCaption({core::CellGrid::ClipboardSlots, slot}, caption);
}

void ClipCapture::processTextBlock(Capture& capture, const QByteArray& data, bool unicode) {
    QString preview = core::capturePreviewText(data, unicode);
    if (!c_.autoNames.NextClipName.isEmpty() && !editedSource_) preview = c_.autoNames.NextAutoClipName();
    const core::TextWidthFunction width = [this](const QString& caption) -> std::optional<int> {
        return c_.cells.FitCellCaption(caption) == caption ? 0 : 1;
    };
    capture.name = core::MakeClipDescription(core::toUtf16Le(preview), width, 1);
    capture.caption = capture.name;
    if (capture.name == core::kUndisplayableClip) {
        capture.description = core::toAnsi(core::kUnableToDisplay);
    } else {
        capture.description += core::toUtf16Le(preview);
    }
    capture.textDescribed = true;
}

bool ClipCapture::readFormats(Capture& capture) {
    const bool scriptCapture = c_.state.ScriptCaptureState != 0;
    const bool excel = c_.state.TargetWindowTitle.contains(QLatin1String(" EXCEL"));
    platform::Clipboard& clipboard = c_.guard.clipboard();
    for (const quint32 format : capture.formats) {
        const QString name = clipboard.formatName(format);
        if (name.startsWith(QLatin1String(core::kOwnMarkerPrefix), Qt::CaseInsensitive)) continue;
        const bool skipped = isSkippedFormat(format, name, capture.captureMode, scriptCapture, excel);
        if (excel && skipped && (format == 14 || format == 3 || name.toUpper() == QLatin1String("BIFF5")))
            continue;  // slow to render: not even asked for
        if (excel) c_.platform.clock.pauseMs(kExcelPauseMs);
        QByteArray data;
        if (format == clipboard_format::Dib && !capture.pictureDib.isEmpty()) {
            data = capture.pictureDib;
        } else {
            const auto read = readData(capture, format);
            if (read.error == ClipboardError::Busy) return false;
            if (read.error == ClipboardError::TooLarge && !skipped) {
                capture.tooLarge = true;
                return false;
            }
            data = read.value;
        }
        if (data.isEmpty()) continue;
        if (!skipped && data.size() > c_.maxBlockBytes) {
            // Never a part of the copy alone, such as its ANSI text without the Unicode text.
            capture.tooLarge = true;
            return false;
        }
        // What the clipboard keeps after the capture: everything it gave.
        capture.served.append({format, data});
        if (skipped) continue;
        const core::ClipFormatBlock block{qint32(format), name, data};

        if (format == capture.textFormat && capture.hasText)
            processTextBlock(capture, data, format == clipboard_format::UnicodeText);
        if (name.compare(QLatin1String("HTML Format"), Qt::CaseInsensitive) == 0) {
            capture.heldHtml = block;
            continue;
        }
        if (capture.blocks.size() < kMaxCapturedBlocks - 1) capture.blocks.append(block);
        if (format == clipboard_format::FileList) {
            capture.fileListSeen = true;
            capture.fileList = StripFormat15(data);
            c_.state.ScriptLastCopy = core::hideQuotes(capture.fileList);
        }
    }
    return true;
}

void ClipCapture::processBlocks(Capture& capture) {
    // Copied files with neither text nor picture: the file list becomes the clip's text, and a
    // copied picture file may give a second clip of its picture.
    if (capture.fileListSeen && !capture.fileList.isEmpty() && !capture.hasText && !capture.hasPicture &&
        picturePhase_ == 0) {
        const QStringList paths = capture.fileList.split(QStringLiteral("\r\n"));
        if (c_.settings.Record.GraphicClipsOnFileCopy != 0 && paths.size() == 1) {
            const auto size = c_.platform.files.fileSize(paths.front());
            const auto bytes = size.ok() && size.value <= c_.maxBlockBytes
                                   ? c_.platform.files.readFile(paths.front())
                                   : platform::FileResult<QByteArray>{{}, platform::FileError::Other};
            if (bytes.ok()) {
                const QImage picture = core::readPicture(bytes.value, core::PictureSource::UserFile);
                if (!picture.isNull()) {
                    secondClipPicture_ = picture;
                    secondClipName_ = capture.fileList;
                    picturePhase_ = 1;
                }
            }
        }
        capture.hasText = true;
        QByteArray data = core::toUtf16Le(capture.fileList);
        data.append(2, '\0');
        processTextBlock(capture, data, true);
        capture.blocks.append({clipboard_format::UnicodeText, QString(), data});
    }
    // The held HTML goes last, unless it only names the web page of a copied picture.
    if (capture.heldHtml) {
        const QByteArray& html = capture.heldHtml->data;
        if (capture.hasPicture && (html.contains("SourceURL:htt") || html.contains("SourceURL:mhtml"))) {
            capture.heldHtml.reset();
        } else {
            capture.keptHtml = html;
            const QString text = QString::fromUtf8(html);
            const QString tokens =
                core::RootDirTokens(text, core::RootDir::Collapse, c_.state.UserProfileFolder);
            core::ClipFormatBlock block = *capture.heldHtml;
            if (tokens != text) block.data = tokens.toUtf8();
            capture.blocks.append(block);
        }
    }
}

bool ClipCapture::writeFiles(Capture& capture) {
    QByteArray jpeg;
    // A very large picture is kept as a JPEG file: written in that form at once, and its block
    // list never built. Held HTML is fixed on the block list first, so such a clip is
    // converted after it.
    if (capture.hasPicture && !capture.hasText && capture.hasPixels() && capture.keptHtml.isEmpty() &&
        c_.settings.Record.LargeGraphicFormat == 0 &&
        core::formatListClipDataSize(capture.blocks) > kLargePictureBytes) {
        jpeg = capture.largePictureJpeg();
        capture.storedAsJpeg = !jpeg.isEmpty();
    }
    capture.takeThumbnail();
    // The blocks are written as they are held, never joined into one more copy of the clip.
    const QList<QByteArray> parts =
        capture.storedAsJpeg ? QList<QByteArray>{jpeg} : core::formatListClipParts(capture.blocks);
    qint64 dataSize = 0;
    for (const QByteArray& part : parts) dataSize += part.size();

    if (!capture.hasText) {
        if (capture.hasPicture) {
            capture.name = c_.autoNames.NextClipName.isEmpty() ? QString::fromLatin1(kGraphicClipName)
                                                               : c_.autoNames.NextAutoClipName();
            if (picturePhase_ == 2) capture.name = secondClipName_;
        } else {
            capture.name = core::kUndisplayableClip.toString();
            capture.description = core::toAnsi(core::kUnableToDisplay);
        }
        capture.caption = capture.name.left(50);
    } else if (!capture.textDescribed) {
        // Text was offered but could not be read.
        capture.name = core::kUndisplayableClip.toString();
        capture.caption = capture.name;
        if (!capture.hasPicture) capture.description = core::toAnsi(core::kUnableToDisplay);
    }
    QByteArray description = capture.description;
    // Text the editor stores this way was written by the user, not taken from the clipboard.
    description += core::longTrailer(capture.sourceLine, capture.name, core::kNotHighlighted,
                                     editedSource_ ? core::ClipOrigin::Made : core::ClipOrigin::Clipboard);

    // The new files are written whole before any slot moves, and no clip leaves the row
    // unless they were: a full disk or a withdrawn right keeps every stored clip.
    const core::ClipFileSet staged = c_.clipSlots.stagedFiles();
    platform::FileError error = c_.files.CheckRoomFor(c_.clipSlots.folder(), dataSize + description.size());
    if (error == platform::FileError::None)
        c_.files.WriteDataFiles({{staged.data, {}, parts}, {staged.description, description}}, &error);
    capture.filesWritten = error == platform::FileError::None;
    if (capture.filesWritten) {
        core::SlotResult placed;
        capture.slot = c_.clipSlots.placeNewClip(c_.views.CurrentView.LatestFirst != 0, &placed);
        error = placed.error;
    }
    if (error != platform::FileError::None) {
        for (const QString& path : {staged.data, staged.description}) {
            if (c_.platform.files.exists(path)) c_.files.DeleteFileU(path);
        }
        c_.files.ReportWriteFailure(error);
        return false;
    }

    for (int slot = 0; slot < core::kSlotCount; ++slot)
        c_.cells.SetCellCaption({core::CellGrid::ClipboardSlots, slot},
                                c_.clipSlots.row().cells[slot].caption);
    setSlotCaption(capture.slot, capture.caption);
    return true;
}

platform::ClipboardResult<QByteArray> ClipCapture::readData(const Capture& capture, quint32 format) {
    if (!capture.memory) return c_.guard.data(format);
    for (const ClipboardBlock& block : *capture.memory) {
        if (block.format == format) return {block.data, ClipboardError::None};
    }
    return {{}, ClipboardError::FormatAbsent};
}

CaptureEnd ClipCapture::StoreNewClip(const QString& text, const QString& sourceTitle) {
    const CaptureEnd end = store(text, sourceTitle, nullptr);
    if (picturePhase_ != 1) return end;
    // A copied picture file: its picture becomes the next clip, named by the path. The
    // clipboard keeps the file.
    picturePhase_ = 2;
    const QList<ClipboardBlock> picture{{clipboard_format::Dib, core::imageToDib(secondClipPicture_)}};
    secondClipPicture_ = QImage();
    const CaptureEnd second = store(QString(), sourceTitle, &picture);
    picturePhase_ = 0;
    secondClipName_.clear();
    firstClipServed_.clear();
    return second;
}

CaptureEnd ClipCapture::store(const QString& text, const QString& sourceTitle,
                              const QList<ClipboardBlock>* memory) {
    Capture capture;
    capture.memory = memory;
    capture.changeTime = c_.guard.clipboard().changeTime();
    if (memory) {
        for (const ClipboardBlock& block : *memory) capture.formats.append(block.format);
    } else {
        const auto formats = c_.guard.formats();
        if (!formats.ok()) return CaptureEnd::ClipboardFailed;
        capture.formats = formats.value;
    }

    // Diversions: the gathering window and the copy-into text take the text instead.
    if (c_.services.GatherRunning && c_.services.GatherRunning() && !text.isEmpty()) {
        if (!c_.state.GatherSkipNext) {
            if (c_.services.GatherAdd) c_.services.GatherAdd(sourceTitle);
            return CaptureEnd::Diverted;
        }
        c_.state.GatherSkipNext = false;
    }
    if (!text.isEmpty() && c_.state.CopyIntoIndex != -1) {
        if (!c_.state.CopyIntoFinished) {
            if (c_.services.FillTemplateFromClipboard) c_.services.FillTemplateFromClipboard();
            return CaptureEnd::Diverted;
        }
        c_.state.CopyIntoFinished = false;
    }
    if (c_.services.ForgetSlotMoves) c_.services.ForgetSlotMoves();
    if (c_.services.RestoreHighlightedCells) c_.services.RestoreHighlightedCells();
    // A browsed picture's path belongs to the content its browser set, and to this capture only.
    QString picturePath;
    if (!memory && picturePhase_ == 0 && !c_.state.CurrentPicturePath.isEmpty()) {
        if (c_.guard.clipboard().sequenceNumber() == c_.state.CurrentPictureSequence)
            picturePath = c_.state.CurrentPicturePath;
        c_.state.CurrentPicturePath.clear();
    }

    // What is offered.
    capture.captureMode = editedSource_ ? kCaptureModeTextOnly : c_.settings.Record.CaptureMode;
    const bool offersUnicode = capture.formats.contains(clipboard_format::UnicodeText);
    capture.hasText = capture.formats.contains(clipboard_format::Text) || offersUnicode;
    capture.textFormat = offersUnicode ? clipboard_format::UnicodeText : clipboard_format::Text;
    if (capture.captureMode == kCaptureModeGraphicsOnly && c_.state.ScriptCaptureState == 0)
        capture.hasText = false;
    if (capture.formats.contains(clipboard_format::Dib) && capture.captureMode != kCaptureModeTextOnly) {
        capture.hasPicture = true;
        const auto dib = readData(capture, clipboard_format::Dib);
        if (dib.error == ClipboardError::Busy) return CaptureEnd::ClipboardFailed;
        if (dib.error == ClipboardError::TooLarge || dib.value.size() > c_.maxBlockBytes)
            return refuseTooLarge();
        capture.pictureDib = dib.value;
        capture.pictureRows = core::dibRows(capture.pictureDib);
        if (capture.pictureRows) {
            // Made while the formats are read and the large picture is encoded.
            capture.thumbnail =
                std::async(std::launch::async, [rows = *capture.pictureRows, box = thumbnailBox()] {
                    return core::makeThumbnail(rows, box, largePictureThumbnailThreads());
                });
        } else {
            capture.picture = core::dibToImage(capture.pictureDib);
            if (!capture.picture.isNull())
                capture.description = core::makeThumbnail(capture.picture, thumbnailBox()).jpeg;
        }
        // A text's preview follows the thumbnail.
        if (capture.hasText) capture.takeThumbnail();
    }
    capture.sourceLine =
        sourceLine(!capture.hasText && capture.hasPicture && !picturePath.isEmpty() ? picturePath : sourceTitle);
    if (editedSource_) capture.sourceLine = core::fitText(*editedSource_, core::kSourceChars);

    // The blocks. The main window takes no clicks while the slot's files are written.
    c_.mainWindow.SetEnabled(false);
    c_.mainWindow.SetBusyPointer(true);
    bool ok = readFormats(capture);
    if (capture.tooLarge) {
        c_.mainWindow.SetBusyPointer(false);
        c_.mainWindow.SetEnabled(true);
        return refuseTooLarge();
    }
    if (ok) processBlocks(capture);
    const bool nothingKept = !ok || (capture.blocks.isEmpty() && !capture.heldHtml);
    const bool written = !nothingKept && writeFiles(capture);
    c_.mainWindow.SetBusyPointer(false);
    c_.mainWindow.SetEnabled(true);
    if (nothingKept) {
        // No clip, and no slot was taken for it: contents that answered are not looked at again.
        if (ok && !editedSource_) c_.marker.PutOwnClipboardMarker();
        return ok ? CaptureEnd::NothingKept : CaptureEnd::ClipboardFailed;
    }
    if (!written) return capture.filesWritten ? CaptureEnd::SlotsFailed : CaptureEnd::FilesFailed;
    tooLargeReported_ = false;
    RemindWhenSlotsFull();

    if (picturePhase_ == 1) {
        // The file-list clip ends here; the picture's clip finishes for both.
        firstClipServed_ = capture.served;
        appendFileListText(capture, firstClipServed_);
        return CaptureEnd::Stored;
    }
    if (editedSource_) {
        finishEdited(capture);
        return CaptureEnd::Stored;
    }
    finish(capture, text);
    return CaptureEnd::Stored;
}

void ClipCapture::RemindWhenSlotsFull() {
    if (c_.clipSlots.row().lastSlotIndex == core::kSlotCount - 1 &&
        c_.settings.Record.FullAreaReminderOff == 0 && !c_.state.FullReminderShown) {
        c_.platform.sound.playExclamation();
        if (c_.yearPlanner) c_.yearPlanner->ShowRemindForm();
        c_.state.FullReminderShown = true;
    }
}

CaptureEnd ClipCapture::refuseTooLarge() {
    // The same contents are not looked at again; the owner keeps them on the clipboard.
    if (!editedSource_) c_.marker.PutOwnClipboardMarker();
    if (!tooLargeReported_) {
        tooLargeReported_ = true;
        c_.platform.messageBox.show(tooLargeCopyMessage(c_.maxBlockBytes), platform::MessageStyle::Ok);
    }
    return CaptureEnd::TooLarge;
}

CaptureEnd ClipCapture::StoreEditedText(const QString& text, const QString& source) {
    const QList<ClipboardBlock> blocks{{clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}};
    editedSource_ = source;
    const CaptureEnd end = store(QString(), QString(), &blocks);
    editedSource_.reset();
    return end;
}

void ClipCapture::finishEdited(Capture& capture) {
    // As finish(), without the clipboard and what answers a copy made by the user.
    bool historyWritten = true;
    if (c_.settings.Record.HistoryOff == 0) {
        const core::RingResult history = c_.rings.AddToHistory(capture.slot);
        historyWritten = history.ok();
        if (!historyWritten) c_.files.ReportWriteFailure(history.error);
    }
    if (historyWritten) c_.files.WritesRecovered();
    c_.capturedClip.LoadMoves(capture.slot);
    c_.clipSlots.markSavedByEditor(capture.slot);
}

void ClipCapture::finish(Capture& capture, const QString& text) {
    const core::ClipFileSet files = c_.clipSlots.files(capture.slot);
    const core::SettingsRecord& settings = c_.settings.Record;

    // The clipboard keeps what it held (for a copied picture file, the file), now as this
    // program's contents with the marker.
    QList<ClipboardBlock> served = capture.memory ? firstClipServed_ : capture.served;
    if (!capture.memory) appendFileListText(capture, served);
    served.append(c_.marker.markerBlock());
    // Taken only as of the captured change: a copy made since keeps the clipboard and is the
    // next capture.
    const ClipboardError taken = c_.guard.setContents(served, capture.changeTime);
    if (taken != ClipboardError::None && taken != ClipboardError::Refused) c_.marker.PutOwnClipboardMarker();

    bool linkedPicture = false;  // the clip is now the picture the word processor linked to
    if (!capture.keptHtml.isEmpty()) {
        const QString html = QString::fromUtf8(capture.keptHtml);
        if (capture.hasPicture) {
            linkedPicture = c_.capturedClip.FixWordGraphic(files.data, html, files.description);
        } else {
            c_.capturedClip.Wordformat(files.data, html, capture.hasPicture, int(capture.blocks.size()),
                                       files.description);
        }
    }

    // A very large picture is kept as a JPEG file (written so already unless HTML came with it).
    if (capture.hasPicture && !capture.hasText && capture.hasPixels() && !capture.storedAsJpeg &&
        !linkedPicture && settings.LargeGraphicFormat == 0 &&
        c_.files.FileSizeU(files.data) > kLargePictureBytes) {
        if (const QByteArray jpeg = capture.largePictureJpeg(); !jpeg.isEmpty())
            c_.files.WriteDataFile(files.data, jpeg);
    }

    bool historyWritten = true;
    if (settings.HistoryOff == 0) {
        const core::RingResult history = c_.rings.AddToHistory(capture.slot);
        historyWritten = history.ok();
        if (!historyWritten) c_.files.ReportWriteFailure(history.error);
    }
    if (historyWritten) c_.files.WritesRecovered();
    c_.capturedClip.LoadMoves(capture.slot);

    if (linkedPicture) {
        // The clip is the linked picture now: its name is the picture's, no text rule applies.
        capture.caption = QString::fromLatin1(kGraphicClipName);
        setSlotCaption(capture.slot, capture.caption);
    }
    const bool textClip = capture.hasText && !capture.fileListSeen && !linkedPicture;
    if (textClip && c_.state.PastePlainMode == 2 && c_.textTools) {
        core::AutoCleanClipboardText(1, c_.views.AutoCleanOptions,
                                     {c_.guard, c_.marker, *c_.textTools, c_.script, c_.platform.clock});
    }

    if (capture.caption.isEmpty()) {
        // Nothing readable was stored: the slot's clip goes again.
        c_.state.DialogResult = core::dialog_result::kQuietSlotDeletion;
        c_.capturedClip.DeleteSlotsQuietly(capture.slot);
        return;
    }
    if (settings.StoredLatestFirst != 0 && c_.services.NewestSlotOutOfSight &&
        c_.services.NewestSlotOutOfSight())
        c_.mainWindow.ShowScrolledNotice();
    if ((settings.LazyMouseLead > 0 || settings.LazyMouseTrail > 0) && !text.isEmpty() && !linkedPicture)
        TrimLazyMouseClip(text, capture.slot, capture.sourceLine);
    if (settings.SoundOnCapture != 0)
        c_.platform.sound.play(core::joinPath(c_.state.ProgramFolder, QLatin1String(core::kPingSound)));
    c_.state.ScriptCaptureState = 2;
    if (c_.script) c_.script->OwnCaptureDone();
    if (c_.services.AutoSaveGraphic) {
        const int savedSlot = c_.views.CurrentView.LatestFirst != 0 ? 0 : c_.clipSlots.row().lastSlotIndex;
        if (c_.state.ScreenshotPending) {
            const int mode = settings.AutoSavePictures;
            if (mode == 1 || mode == 3 || mode == 4)
                c_.services.AutoSaveGraphic(savedSlot, QStringLiteral("Screenshot"));
        } else if (settings.AutoSavePictures == 4 && capture.hasPicture) {
            c_.services.AutoSaveGraphic(savedSlot, QString::fromLatin1(kGraphicClipName));
        }
    }
    c_.state.ScreenshotPending = false;
}

void ClipCapture::TrimLazyMouseClip(const QString& text, int slot, const QString& givenSourceLine) {
    const core::SettingsRecord& settings = c_.settings.Record;
    const std::optional<QString> trimmed =
        trimLazyMouseText(text, settings.LazyMouseLead, settings.LazyMouseTrail);
    if (!trimmed) return;
    const core::ClipFileSet files = c_.clipSlots.files(slot);
    const core::TextWidthFunction width = [this](const QString& caption) -> std::optional<int> {
        return c_.cells.FitCellCaption(caption) == caption ? 0 : 1;
    };
    const QByteArray utf16 = core::toUtf16Le(*trimmed);
    const QString name = core::MakeClipDescription(utf16, width, 1);
    QString head = trimmed->left(kTrimmedPreviewChars);
    if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
    const QString source =
        givenSourceLine.isEmpty()
            ? core::fitText(c_.state.ProgramTitle + QStringLiteral(" Trimmer"), core::kSourceChars)
            : givenSourceLine;
    // Both files at once: the slot never holds the trimmed text under the old description.
    if (!c_.files.WriteDataFiles(
            {{files.data, core::textClipData(core::unicodeTextContent(*trimmed))},
             {files.description,
              core::toUtf16Le(head) +
                  core::longTrailer(source, name, core::kNotHighlighted, core::ClipOrigin::Clipboard)}}))
        return;
    setSlotCaption(slot, name);
    // The trimmed text is what the next paste gives.
    c_.guard.setContents(
        {{clipboard_format::UnicodeText, platform::toUnicodeTextFormat(*trimmed)}, c_.marker.markerBlock()});
}

}  // namespace ovanta::capture_paste
