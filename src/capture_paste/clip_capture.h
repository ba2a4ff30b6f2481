#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "platform/clipboard.h"

namespace ovanta::platform {
struct Platform;
}

namespace ovanta::core {
struct AppState;
struct AutoClipNames;
class CapturedClipPort;
class CellCaptionsPort;
class ClipboardGuard;
class ClipboardSlots;
class ClipRings;
class FileLayer;
class MainWindowFramePort;
class OwnClipboardMarker;
class PreviewPort;
class ScriptPort;
struct SettingsState;
class TextEditorPort;
struct ViewState;
class YearPlannerPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {

// A copy with a format larger than this is not stored at all: a clip is kept whole or not at
// all. The cap keeps the clip files and the history ring to a size the disk and the memory
// can take.
inline constexpr qsizetype kMaxFormatBlockBytes = qsizetype(256) * 1024 * 1024;
// A picture clip whose data file would be larger is stored as a JPEG file (unless the
// settings ask for bitmaps).
inline constexpr qint64 kLargePictureBytes = 2000000;
inline constexpr int kLargePictureJpegQuality = 100;
// The threads a large picture's JPEG bands and its thumbnail are made on, side by side: the
// capture waits on the JPEG, the longer of the two, which gets three quarters of the processors.
int largePictureJpegThreads();
int largePictureThumbnailThreads();
// Only this many formats fit a clip file's block list.
inline constexpr int kMaxCapturedBlocks = 500;

inline constexpr char kGraphicClipName[] = "Graphic Clip";

// The work of other subsystems that a capture hands on; each is skipped while empty.
struct CaptureServices {
    // The gathering window (collects texts instead of slots).
    std::function<bool()> GatherRunning;
    std::function<void(const QString& sourceTitle)> GatherAdd;
    // The copy-into text takes the clipboard's text (GatheringEnd::FillTemplateFromClipboard).
    std::function<void()> FillTemplateFromClipboard;
    // Empties the cut-and-copy list when it starts with a clipboard slot.
    std::function<void()> ForgetSlotMoves;
    // Ends the selection (RestoreHighlightedCells) when cells are marked.
    std::function<void()> RestoreHighlightedCells;
    // The grid is scrolled so that the newest slot is out of sight.
    std::function<bool()> NewestSlotOutOfSight;
    // PictureAutoSaver::AutoSaveGraphic for the screenshot captured into `slot`.
    std::function<void(int slot, const QString& name)> AutoSaveGraphic;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("GatherRunning", GatherRunning);
        visit("GatherAdd", GatherAdd);
        visit("FillTemplateFromClipboard", FillTemplateFromClipboard);
        visit("ForgetSlotMoves", ForgetSlotMoves);
        visit("RestoreHighlightedCells", RestoreHighlightedCells);
        visit("NewestSlotOutOfSight", NewestSlotOutOfSight);
        visit("AutoSaveGraphic", AutoSaveGraphic);
    }
};

// Everything a capture reads and writes. The references outlive the capture.
struct CaptureContext {
    platform::Platform& platform;
    core::AppState& state;
    core::FileLayer& files;
    core::ClipboardGuard& guard;
    core::OwnClipboardMarker& marker;
    core::ClipboardSlots& clipSlots;
    core::ClipRings& rings;
    core::MainWindowFramePort& mainWindow;
    core::CellCaptionsPort& cells;
    core::PreviewPort& preview;
    core::CapturedClipPort& capturedClip;
    core::SettingsState& settings;
    core::ViewState& views;
    core::AutoClipNames& autoNames;
    core::YearPlannerPort* yearPlanner = nullptr;
    core::ScriptPort* script = nullptr;
    core::TextEditorPort* textTools = nullptr;  // the automatic clean-up
    CaptureServices services;
    qsizetype maxBlockBytes = kMaxFormatBlockBytes;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("yearPlanner", yearPlanner);
        visit("script", script);
        visit("textTools", textTools);
    }
};

// How a capture ended.
enum class CaptureEnd {
    Stored,           // a new slot clip
    Diverted,         // the gathering or the copy-into text took the text
    ClipboardFailed,  // the clipboard did not answer; nothing was stored
    NothingKept,      // no format could be kept; nothing was stored
    SlotsFailed,      // the slots could not make room; nothing was stored
    FilesFailed,      // the clip files could not be written
    TooLarge,         // a format was above the cap: nothing of the copy was stored
};

// What the user is told when a copy is too large to be stored.
QString tooLargeCopyMessage(qsizetype maxBlockBytes);

// The source line of a description: the window title (the program title when there is none),
// CR LF and the time, fitted to 200 characters.
QString captureSourceLine(const QString& sourceTitle, const QString& programTitle, const QString& timeText);

// Whether a format is left out of the clip (names compared in upper case).
bool isSkippedFormat(quint32 format, const QString& name, int captureMode, bool scriptCapture,
                     bool excelSource);

// TrimLazyMouseClip's text rule: stray letters and blanks at the ends removed, then the set
// extras added. Nothing when the text would be left empty (the clip is kept as captured).
std::optional<QString> trimLazyMouseText(const QString& text, int lead, int trail);

// The capture of a new clip (the last step of the clipboard watcher's tick).
class ClipCapture {
public:
    explicit ClipCapture(CaptureContext context);

    const CaptureContext& context() const { return c_; }

    // Stores what the clipboard holds as a new clip. `text` is the clipboard text the watcher
    // read; `sourceTitle` is the watcher's SourceTitle. A copied picture file (with pictures on
    // file copy) gives two clips: the file list, and then, newest, its picture.
    CaptureEnd StoreNewClip(const QString& text, const QString& sourceTitle);

    // A text written in the text clip editor, stored as a new slot clip from blocks in memory:
    // the files and history a capture writes, `source` as its source note, and the mark of a
    // clip saved by the editor. The clipboard is not touched. A failure has been reported.
    CaptureEnd StoreEditedText(const QString& text, const QString& source);

    // Once per filling of the slots, unless switched off: the exclamation sound and the
    // reminder that the slots are now full. For every new slot clip, captured or made.
    void RemindWhenSlotsFull();

    // Rewrites the slot's clip as the trimmed text.
    void TrimLazyMouseClip(const QString& text, int slot, const QString& sourceLine);

private:
    struct Capture;

    CaptureEnd store(const QString& text, const QString& sourceTitle,
                     const QList<platform::ClipboardBlock>* memory);
    platform::ClipboardResult<QByteArray> readData(const Capture& capture, quint32 format);
    void appendFileListText(const Capture& capture, QList<platform::ClipboardBlock>& served) const;
    bool readFormats(Capture& capture);
    // Nothing of the copy is stored; the user is told once until a clip is stored again.
    CaptureEnd refuseTooLarge();
    void processBlocks(Capture& capture);
    void processTextBlock(Capture& capture, const QByteArray& data, bool unicode);
    bool writeFiles(Capture& capture);
    void finish(Capture& capture, const QString& text);
    void finishEdited(Capture& capture);
    void setSlotCaption(int slot, const QString& caption);
    QSize thumbnailBox() const;
    QString sourceLine(const QString& sourceTitle) const;

    CaptureContext c_;
    int picturePhase_ = 0;
    QImage secondClipPicture_;
    QString secondClipName_;
    QList<platform::ClipboardBlock> firstClipServed_;
    std::optional<QString> editedSource_;  // while StoreEditedText stores
    bool tooLargeReported_ = false;
};

}  // namespace ovanta::capture_paste
