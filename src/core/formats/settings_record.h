#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <array>

namespace ovanta::core {

// A fixed-width text field as stored: one byte per position (ANSI, or the "$$Unicode$$" form
// of the font names), blank-padded.
template <std::size_t N>
using FixedBytes = std::array<char, N>;

// The graphics editor's shape-tool defaults (16 bytes inside the settings record).
struct ShapeDefaults {
    qint32 BackColor = 0;
    qint32 LineColor = 0;
    qint32 FillColor = 0;
    qint16 LineWidth = 0;
    qint16 Shape = 0;

    bool operator==(const ShapeDefaults&) const = default;
};

// Options of joins and splits (6 bytes inside the settings record).
struct JoinSplitOptions {
    quint8 JoinSeparator = 0;
    quint8 SelfSplitting = 0;
    char SplitType = 0;
    quint8 StripQuotesOnPaste = 0;
    quint8 StripSpaces = 0;
    quint8 StripQuotesOnCopy = 0;

    bool operator==(const JoinSplitOptions&) const = default;
};

// Every general option of the program, stored whole in "ClipNimbal.def" (1,004 bytes).
// Members are in file order; a value-initialised record is all zeros, as a short file reads.
struct SettingsRecord {
    static constexpr qsizetype kSize = 1004;
    static constexpr qsizetype kFontNameSize = 125;
    static constexpr qsizetype kMainFontNameSize = 127;
    static constexpr qsizetype kAutoSaveFolderSize = 255;

    quint8 UseRealLocale = 0;
    quint8 MainFontSizeStep = 0;
    quint8 Spare2 = 0;
    quint8 Spare3 = 0;
    qint16 PasteFileClips = 0;
    quint8 LoadedSheet = 0;
    qint16 PasteMethod = 0;
    qint16 EdgeTop = 0;
    qint16 EdgeBottom = 0;
    qint16 EdgeLeft = 0;
    qint16 EdgeRight = 0;
    qint16 FullAreaReminderOff = 0;
    qint16 StartMinimized = 0;
    qint16 PictureCounterMoved = 0;
    qint16 HotKeyCode = 0;
    qint16 PasteMode = 0;
    qint16 SettingsExisted = 0;
    FixedBytes<kFontNameSize> DrawFontName{};
    qint16 DrawFontSize = 0;
    qint16 DrawTextBorder = 0;
    qint16 DrawTextTransparent = 0;
    qint32 DrawTextForeColor = 0;
    qint32 DrawTextBackColor = 0;
    qint16 DrawFontBold = 0;
    qint16 DrawFontUnderline = 0;
    qint16 DrawFontItalic = 0;
    qint16 DrawFontStrikethrough = 0;
    qint16 RotateAngle = 0;
    qint16 SoundOnCapture = 0;
    qint16 ReduceUnit = 0;
    float ReduceWidth = 0;
    ovanta::core::ShapeDefaults ShapeDefaults;
    qint16 HotKeyModifier = 0;
    quint8 CurrentView = 0;
    qint16 CaptureMode = 0;
    qint16 HistoryOff = 0;
    qint16 SkipDeleteConfirm = 0;
    FixedBytes<kMainFontNameSize> MainFontName{};
    qint16 EdgeButtonDelay = 0;
    qint16 PasteDelayMs = 0;
    qint16 GraphicClipsOnFileCopy = 0;
    qint16 NoRecycle = 0;
    FixedBytes<kFontNameSize> EditorFontName{};
    qint16 EditorFontSize = 0;
    qint16 EditorFontBold = 0;
    qint16 EditorFontUnderline = 0;
    qint16 EditorFontItalic = 0;
    qint16 EditorFontStrikethrough = 0;
    qint16 EditorWindowState = 0;
    qint32 EditorHeight = 0;
    qint32 EditorWidth = 0;
    qint32 EditorTop = 0;
    qint32 EditorLeft = 0;
    qint32 EditorMaxTop = 0;
    qint32 EditorMaxLeft = 0;
    quint8 PopupAtMouse = 0;
    qint16 StoredLatestFirst = 0;
    qint16 ShowOnTaskbar = 0;
    qint16 BookmarkPointer = 0;
    qint16 LastUsedPointer = 0;
    qint16 PlannerAtStart = 0;
    qint16 CloseMinimizes = 0;
    qint16 MainFontBold = 0;
    quint8 SlotNumberColor = 0;
    quint8 ImagePasteOption = 0;
    quint8 Spare910 = 0;
    quint8 LargeGraphicFormat = 0;
    quint8 MixedClipPaste = 0;
    quint8 AutoLogOffMinutes = 0;
    qint16 LogonFillOnRight = 0;
    qint16 LogonHelpShown = 0;
    qint16 Spare918 = 0;
    qint32 Spare920 = 0;
    qint16 ClipboardClearMinutes = 0;
    quint8 RedButtonPaste = 0;
    quint8 GreenButtonPaste = 0;
    quint8 BlueButtonPaste = 0;
    quint8 SplitSeparator = 0;
    qint16 SoundOnPaste = 0;
    ovanta::core::JoinSplitOptions JoinSplitOptions;
    float Spare940 = 0;
    qint16 ClearClipsOnShutdown = 0;
    quint8 SaveAsSuggestion = 0;
    quint8 IncludeClipSource = 0;
    quint8 LogonSendByKeys = 0;
    quint8 OneDriveRefreshMode = 0;
    quint8 OneDriveRefreshDelay = 0;
    quint8 OneDriveSyncScope = 0;
    quint8 TabWidth = 0;
    quint8 ExcludeDuplicates = 0;
    quint8 BulkSaveFormat = 0;
    quint8 BulkSaveRestart = 0;
    quint8 AutoSavePictures = 0;
    quint8 AutoSaveFormat = 0;
    quint8 AutoSaveNaming = 0;
    FixedBytes<kAutoSaveFolderSize> AutoSaveFolder{};
    quint8 MarkerColor = 0;
    qint32 MarkerWidth = 0;
    qint32 MarkerHeight = 0;
    FixedBytes<2> AlarmHour{};
    FixedBytes<2> AlarmMinute{};
    quint8 CaptureModeBeforeOff = 0;
    quint8 FFFollowUp = 0;
    FixedBytes<4> FFFollowUpClip{};
    quint8 FFKeepText = 0;
    quint8 GreenPopupHelp = 0;
    quint8 YellowPopupHelp = 0;
    quint8 ColorCodeFormat = 0;
    FixedBytes<kFontNameSize> ViewerFontName{};
    qint16 ViewerFontSize = 0;
    qint16 ViewerFontBold = 0;
    qint16 ViewerFontUnderline = 0;
    qint16 ViewerFontItalic = 0;
    qint16 ViewerFontStrikethrough = 0;
    qint32 CaptionBackColor = 0;
    qint32 HeaderBackColor = 0;
    qint32 CaptionTextColor = 0;
    qint32 HeaderTextColor = 0;
    qint16 LazyMouseLead = 0;
    qint16 LazyMouseTrail = 0;

    bool operator==(const SettingsRecord&) const = default;
};

// The record a first run starts with; its font names are in the plain ANSI form.
SettingsRecord defaultSettingsRecord();

// Reads the record field by field. A short file leaves the missing fields 0; bytes beyond
// the record are ignored. No checks are made here (see repairSettingsRecord).
SettingsRecord readSettingsRecord(const QByteArray& bytes);

// The 1,004 bytes of the record, field by field, exactly as held.
QByteArray writeSettingsRecord(const SettingsRecord& record);

// Replaces every out-of-range value by its fixed replacement, silently. SettingsExisted is
// not touched (the loader sets it from the file's length).
void repairSettingsRecord(SettingsRecord& record);

// The number of fields that repairSettingsRecord would replace, leaving out the three it resets
// whatever they hold (EditorWindowState, Spare940, OneDriveRefreshMode) and the text fields an
// older version left as NULs.
int outOfRangeFieldCount(const SettingsRecord& record);

// A record that is plainly not one the program wrote: a file of another length (cut short or
// grown), every byte alike (all zeros, all 0xFF), or several fields out of their ranges. A
// record the program wrote has none out of range; one or two are a hand edit or a stray bit,
// which the field repairs mend. An empty file is a first run, not a damaged record.
inline constexpr int kDamagedRecordFieldCount = 3;
bool isDamagedSettingsRecord(QByteArrayView file);

// Longest font name the Unicode form of a 125-byte font field holds.
inline constexpr qsizetype kMaxFontNameLength = 57;

// Font-name fields: a leading "$$Unicode$$" means UTF-16LE follows, else the field is ANSI.
// Trailing blanks are dropped, and so is everything from the first NUL character on.
QString decodeFontName(QByteArrayView field);

// The number a two-character field holds, read as the record's readers read it: leading blanks
// skipped, then digits up to the first other character; no digits count 0 (" 7" is 7, "7x" 7).
int fixedFieldValue(const FixedBytes<2>& field);

// A decoded font name the program takes: not empty and at most 57 characters.
bool isUsableFontName(QStringView name);

// The Unicode form of a font field `width` bytes wide: "$$Unicode$$" and the name as UTF-16LE
// padded with blanks (57 characters in a 125-byte field, 58 in the 127-byte one). A longer
// name is cut, never inside a surrogate pair.
QByteArray unicodeFontNameBytes(QStringView name, qsizetype width);

// A fixed ANSI field `width` bytes wide holding the text, cut or padded with blanks.
QByteArray ansiFieldBytes(QStringView text, qsizetype width);

template <std::size_t N>
FixedBytes<N> toFixedBytes(QByteArrayView bytes) {
    FixedBytes<N> field{};
    std::copy_n(bytes.data(), std::min<std::size_t>(N, bytes.size()), field.begin());
    return field;
}

template <std::size_t N>
QByteArrayView bytesOf(const FixedBytes<N>& field) {
    return QByteArrayView(field.data(), qsizetype(N));
}

template <std::size_t N>
FixedBytes<N> unicodeFontNameField(QStringView name) {
    return toFixedBytes<N>(unicodeFontNameBytes(name, N));
}

template <std::size_t N>
FixedBytes<N> ansiField(QStringView text) {
    return toFixedBytes<N>(ansiFieldBytes(text, N));
}

// True when the colour is one the program can show: a plain red-green-blue value.
bool isAcceptedColor(qint32 color);

}  // namespace ovanta::core
