#include "core/formats/settings_record.h"

#include <QList>

#include <cmath>

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/text_helpers.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

// Calls `visit` on every field of the record in file order; the reader and the writer share
// it, so the two can never disagree about the layout.
template <typename Record, typename Visitor>
void visitSettingsFields(Record& r, Visitor&& visit) {
    visit(r.UseRealLocale);
    visit(r.MainFontSizeStep);
    visit(r.Spare2);
    visit(r.Spare3);
    visit(r.PasteFileClips);
    visit(r.LoadedSheet);
    visit(r.PasteMethod);
    visit(r.EdgeTop);
    visit(r.EdgeBottom);
    visit(r.EdgeLeft);
    visit(r.EdgeRight);
    visit(r.FullAreaReminderOff);
    visit(r.StartMinimized);
    visit(r.PictureCounterMoved);
    visit(r.HotKeyCode);
    visit(r.PasteMode);
    visit(r.SettingsExisted);
    visit(r.DrawFontName);
    visit(r.DrawFontSize);
    visit(r.DrawTextBorder);
    visit(r.DrawTextTransparent);
    visit(r.DrawTextForeColor);
    visit(r.DrawTextBackColor);
    visit(r.DrawFontBold);
    visit(r.DrawFontUnderline);
    visit(r.DrawFontItalic);
    visit(r.DrawFontStrikethrough);
    visit(r.RotateAngle);
    visit(r.SoundOnCapture);
    visit(r.ReduceUnit);
    visit(r.ReduceWidth);
    visit(r.ShapeDefaults.BackColor);
    visit(r.ShapeDefaults.LineColor);
    visit(r.ShapeDefaults.FillColor);
    visit(r.ShapeDefaults.LineWidth);
    visit(r.ShapeDefaults.Shape);
    visit(r.HotKeyModifier);
    visit(r.CurrentView);
    visit(r.CaptureMode);
    visit(r.HistoryOff);
    visit(r.SkipDeleteConfirm);
    visit(r.MainFontName);
    visit(r.EdgeButtonDelay);
    visit(r.PasteDelayMs);
    visit(r.GraphicClipsOnFileCopy);
    visit(r.NoRecycle);
    visit(r.EditorFontName);
    visit(r.EditorFontSize);
    visit(r.EditorFontBold);
    visit(r.EditorFontUnderline);
    visit(r.EditorFontItalic);
    visit(r.EditorFontStrikethrough);
    visit(r.EditorWindowState);
    visit(r.EditorHeight);
    visit(r.EditorWidth);
    visit(r.EditorTop);
    visit(r.EditorLeft);
    visit(r.EditorMaxTop);
    visit(r.EditorMaxLeft);
    visit(r.PopupAtMouse);
    visit(r.StoredLatestFirst);
    visit(r.ShowOnTaskbar);
    visit(r.BookmarkPointer);
    visit(r.LastUsedPointer);
    visit(r.PlannerAtStart);
    visit(r.CloseMinimizes);
    visit(r.MainFontBold);
    visit(r.SlotNumberColor);
    visit(r.ImagePasteOption);
    visit(r.Spare910);
    visit(r.LargeGraphicFormat);
    visit(r.MixedClipPaste);
    visit(r.AutoLogOffMinutes);
    visit(r.LogonFillOnRight);
    visit(r.LogonHelpShown);
    visit(r.Spare918);
    visit(r.Spare920);
    visit(r.ClipboardClearMinutes);
    visit(r.RedButtonPaste);
    visit(r.GreenButtonPaste);
    visit(r.BlueButtonPaste);
    visit(r.SplitSeparator);
    visit(r.SoundOnPaste);
    visit(r.JoinSplitOptions.JoinSeparator);
    visit(r.JoinSplitOptions.SelfSplitting);
    visit(r.JoinSplitOptions.SplitType);
    visit(r.JoinSplitOptions.StripQuotesOnPaste);
    visit(r.JoinSplitOptions.StripSpaces);
    visit(r.JoinSplitOptions.StripQuotesOnCopy);
    visit(r.Spare940);
    visit(r.ClearClipsOnShutdown);
    visit(r.SaveAsSuggestion);
    visit(r.IncludeClipSource);
    visit(r.LogonSendByKeys);
    visit(r.OneDriveRefreshMode);
    visit(r.OneDriveRefreshDelay);
    visit(r.OneDriveSyncScope);
    visit(r.TabWidth);
    visit(r.ExcludeDuplicates);
    visit(r.BulkSaveFormat);
    visit(r.BulkSaveRestart);
    visit(r.AutoSavePictures);
    visit(r.AutoSaveFormat);
    visit(r.AutoSaveNaming);
    visit(r.AutoSaveFolder);
    visit(r.MarkerColor);
    visit(r.MarkerWidth);
    visit(r.MarkerHeight);
    visit(r.AlarmHour);
    visit(r.AlarmMinute);
    visit(r.CaptureModeBeforeOff);
    visit(r.FFFollowUp);
    visit(r.FFFollowUpClip);
    visit(r.FFKeepText);
    visit(r.GreenPopupHelp);
    visit(r.YellowPopupHelp);
    visit(r.ColorCodeFormat);
    visit(r.ViewerFontName);
    visit(r.ViewerFontSize);
    visit(r.ViewerFontBold);
    visit(r.ViewerFontUnderline);
    visit(r.ViewerFontItalic);
    visit(r.ViewerFontStrikethrough);
    visit(r.CaptionBackColor);
    visit(r.HeaderBackColor);
    visit(r.CaptionTextColor);
    visit(r.HeaderTextColor);
    visit(r.LazyMouseLead);
    visit(r.LazyMouseTrail);
}

struct FieldReader {
    RecordReader& in;
    void operator()(quint8& v) { v = in.readByte(); }
    void operator()(char& v) { v = static_cast<char>(in.readByte()); }
    void operator()(qint16& v) { v = in.readInteger(); }
    void operator()(qint32& v) { v = in.readLong(); }
    void operator()(float& v) { v = in.readSingle(); }
    template <std::size_t N>
    void operator()(FixedBytes<N>& v) {
        v = toFixedBytes<N>(in.readBytes(qint64(N)));
    }
};

struct FieldWriter {
    RecordWriter& out;
    void operator()(quint8 v) { out.writeByte(v); }
    void operator()(char v) { out.writeByte(static_cast<quint8>(v)); }
    void operator()(qint16 v) { out.writeInteger(v); }
    void operator()(qint32 v) { out.writeLong(v); }
    void operator()(float v) { out.writeSingle(v); }
    template <std::size_t N>
    void operator()(const FixedBytes<N>& v) {
        out.writeBytes(bytesOf(v));
    }
};

// Repairs of the common field shapes.
void outside(qint16& v, int low, int high, qint16 replacement) {
    if (v < low || v > high) v = replacement;
}
void above(quint8& v, int high, quint8 replacement) {
    if (v > high) v = replacement;
}
// A -1/0 switch.
void notBoolean(qint16& v, qint16 replacement) {
    if (v != 0 && v != -1) v = replacement;
}
void notColor(qint32& v, qint32 replacement) {
    if (!isAcceptedColor(v)) v = replacement;
}

bool isKeptHotKeyCode(qint16 code) {
    if ((code >= 0 && code <= 12) || (code >= 65 && code <= 90) || (code >= 301 && code <= 312)) return true;
    for (int kept : {186, 188, 190, 191, 192, 219, 220, 221, 20, 9, 27}) {
        if (code == kept) return true;
    }
    return false;
}

// Two decimal digits whose value is at most `high`.

// The clip-identifier rule of the form-filling options: empty, or a sheet, history, deleted
// or slot letter (upper case) followed by a cell number from 1 (at most 25 for slots, 533
// otherwise). Blanks inside the number are skipped, reading stops at any other character.
bool isValidFollowUpClip(const FixedBytes<4>& field) {
    QByteArray text(field.data(), 4);
    while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    while (!text.isEmpty() && text.front() == ' ') text.remove(0, 1);
    if (text.isEmpty()) return true;
    const char letter = text.front();
    const bool sheet = letter >= 'A' && letter <= 'T';
    if (!sheet && letter != 'V' && letter != 'W' && letter != 'Z') return false;
    int number = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') continue;
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
    }
    return number > 0 && number <= (letter == 'Z' ? 25 : 533);
}

}  // namespace

SettingsRecord defaultSettingsRecord() {
    SettingsRecord r;
    r.MainFontSizeStep = 1;
    r.EdgeTop = 1;
    r.FullAreaReminderOff = 1;
    r.HotKeyCode = 86;
    r.DrawFontName = ansiField<SettingsRecord::kFontNameSize>(u"Verdana");
    r.DrawFontSize = 8;
    r.DrawTextBorder = 1;
    r.DrawTextBackColor = 0xFFFFFF;
    r.RotateAngle = 45;
    r.SoundOnCapture = -1;
    r.ReduceWidth = 5.0f;
    r.ShapeDefaults.BackColor = 0xFFFF80;
    r.ShapeDefaults.FillColor = 0x00FFFF;
    r.ShapeDefaults.LineWidth = 3;
    r.ShapeDefaults.Shape = 5;
    r.HotKeyModifier = 3;
    r.CaptureMode = 1;
    r.MainFontName = ansiField<SettingsRecord::kMainFontNameSize>(u"Verdana");
    r.PasteDelayMs = 200;
    r.EditorFontName = ansiField<SettingsRecord::kFontNameSize>(u"Verdana");
    r.EditorFontSize = 8;
    r.PopupAtMouse = 1;
    r.StoredLatestFirst = -1;
    r.ShowOnTaskbar = -1;
    r.PlannerAtStart = 2;
    r.ImagePasteOption = 4;
    r.AutoLogOffMinutes = 5;
    r.LogonHelpShown = -1;
    r.Spare918 = 1;
    r.RedButtonPaste = 14;
    r.GreenButtonPaste = 15;
    r.BlueButtonPaste = 17;
    r.SoundOnPaste = -1;
    r.JoinSplitOptions.SplitType = 'A';
    r.Spare940 = 16.0f;
    r.TabWidth = 3;
    r.AutoSaveFolder = ansiField<SettingsRecord::kAutoSaveFolderSize>(u"");
    r.MarkerColor = 1;
    r.MarkerWidth = 2000;
    r.MarkerHeight = 105;
    r.AlarmHour = {'0', '0'};
    r.AlarmMinute = {'0', '0'};
    r.CaptureModeBeforeOff = 1;
    r.FFFollowUpClip = {' ', ' ', ' ', ' '};
    r.ViewerFontName = ansiField<SettingsRecord::kFontNameSize>(u"Verdana");
    r.ViewerFontSize = 8;
    r.CaptionBackColor = 0xD77800;
    r.HeaderBackColor = 0x74747A;
    r.CaptionTextColor = 0xFFFFFF;
    r.HeaderTextColor = 0xFFFFFF;
    return r;
}

SettingsRecord readSettingsRecord(const QByteArray& bytes) {
    // Missing bytes read as 0, as a short file leaves them.
    QByteArray padded = bytes.left(SettingsRecord::kSize);
    padded.append(SettingsRecord::kSize - padded.size(), '\0');
    RecordReader in(padded);
    SettingsRecord record;
    visitSettingsFields(record, FieldReader{in});
    Q_ASSERT(in.ok() && in.atEnd());
    return record;
}

QByteArray writeSettingsRecord(const SettingsRecord& record) {
    RecordWriter out;
    visitSettingsFields(record, FieldWriter{out});
    Q_ASSERT(out.size() == SettingsRecord::kSize);
    return out.data();
}

void repairSettingsRecord(SettingsRecord& r) {
    above(r.UseRealLocale, 1, 0);
    above(r.MainFontSizeStep, 2, 1);
    notBoolean(r.PasteFileClips, 0);
    if (r.LoadedSheet > 19 && r.LoadedSheet != 99) r.LoadedSheet = 0;
    outside(r.PasteMethod, 0, 1, 0);
    outside(r.EdgeTop, 0, 1, 0);
    outside(r.EdgeBottom, 0, 1, 0);
    outside(r.EdgeLeft, 0, 1, 0);
    outside(r.EdgeRight, 0, 1, 0);
    outside(r.FullAreaReminderOff, 0, 1, 1);
    outside(r.StartMinimized, 0, 1, 1);
    outside(r.PictureCounterMoved, 0, 101, 0);
    if (!isKeptHotKeyCode(r.HotKeyCode)) r.HotKeyCode = 0;
    outside(r.PasteMode, 0, 1, 0);
    outside(r.DrawFontSize, 6, 90, 6);
    outside(r.DrawTextBorder, 0, 1, 1);
    outside(r.DrawTextTransparent, 0, 1, 0);
    notColor(r.DrawTextForeColor, 0);
    notColor(r.DrawTextBackColor, 0xFFFFFF);
    outside(r.DrawFontBold, -1, 0, 0);
    outside(r.DrawFontUnderline, -1, 0, 0);
    outside(r.DrawFontItalic, -1, 0, 0);
    outside(r.DrawFontStrikethrough, -1, 0, 0);
    outside(r.RotateAngle, 1, 360, 45);
    notBoolean(r.SoundOnCapture, -1);
    outside(r.ReduceUnit, 0, 1, 0);
    // The unit is repaired first: the lower bound depends on it. A width that is not a finite
    // number cannot be compared and gets the default.
    if (!std::isfinite(r.ReduceWidth)) {
        r.ReduceWidth = 5.0f;
    } else if (r.ReduceUnit == 0 && r.ReduceWidth < 1.0f) {
        r.ReduceWidth = 1.0f;
    } else if (r.ReduceUnit == 1 && r.ReduceWidth < 2.0f) {
        r.ReduceWidth = 2.0f;
    }
    notColor(r.ShapeDefaults.BackColor, 0xFFFF80);
    notColor(r.ShapeDefaults.LineColor, 0);
    notColor(r.ShapeDefaults.FillColor, 0x00FFFF);
    if (r.ShapeDefaults.LineWidth < 0 || r.ShapeDefaults.LineWidth > 35 ||
        r.ShapeDefaults.LineWidth % 2 == 0) {
        r.ShapeDefaults.LineWidth = 3;
    }
    outside(r.ShapeDefaults.Shape, 0, 13, 5);
    // A damaged modifier must not turn a plain letter into a global hot key.
    outside(r.HotKeyModifier, 0, 3, 3);
    above(r.CurrentView, 7, 0);
    outside(r.CaptureMode, 0, 3, 1);
    notBoolean(r.HistoryOff, 0);
    notBoolean(r.SkipDeleteConfirm, 0);
    // Only the length is judged here: the form look gives an empty name its fallback.
    if (decodeFontName(bytesOf(r.MainFontName)).size() > kMaxFontNameLength) {
        r.MainFontName = ansiField<SettingsRecord::kMainFontNameSize>(u"MS Sans Serif");
    }
    outside(r.EdgeButtonDelay, 0, 1, 0);
    outside(r.PasteDelayMs, 200, 1000, 200);
    outside(r.GraphicClipsOnFileCopy, 0, 1, 0);
    notBoolean(r.NoRecycle, 0);
    outside(r.EditorFontSize, 6, 90, 6);
    outside(r.EditorFontBold, -1, 0, 0);
    outside(r.EditorFontUnderline, -1, 0, 0);
    outside(r.EditorFontItalic, -1, 0, 0);
    outside(r.EditorFontStrikethrough, -1, 0, 0);
    r.EditorWindowState = 0;
    if (r.EditorHeight < 0) r.EditorHeight = 0;
    if (r.EditorWidth < 0) r.EditorWidth = 0;
    above(r.PopupAtMouse, 1, 1);
    notBoolean(r.StoredLatestFirst, -1);
    notBoolean(r.ShowOnTaskbar, -1);
    notBoolean(r.BookmarkPointer, -1);
    notBoolean(r.LastUsedPointer, -1);
    outside(r.PlannerAtStart, 0, 2, 2);
    notBoolean(r.CloseMinimizes, 0);
    notBoolean(r.MainFontBold, 0);
    above(r.SlotNumberColor, 3, 0);
    above(r.ImagePasteOption, 4, 4);
    above(r.Spare910, 1, 0);
    above(r.LargeGraphicFormat, 1, 0);
    above(r.MixedClipPaste, 3, 0);
    above(r.AutoLogOffMinutes, 5, 5);
    notBoolean(r.LogonFillOnRight, 0);
    notBoolean(r.LogonHelpShown, -1);
    outside(r.ClipboardClearMinutes, 0, 5, 0);
    if (r.RedButtonPaste == 0 || r.RedButtonPaste > 17) r.RedButtonPaste = 14;
    if (r.GreenButtonPaste == 0 || r.GreenButtonPaste > 17) r.GreenButtonPaste = 15;
    if (r.BlueButtonPaste == 0 || r.BlueButtonPaste > 17) r.BlueButtonPaste = 17;
    if (!(r.SplitSeparator <= 13 || (r.SplitSeparator >= 100 && r.SplitSeparator <= 113)))
        r.SplitSeparator = 0;
    above(r.JoinSplitOptions.JoinSeparator, 15, 0);
    above(r.JoinSplitOptions.SelfSplitting, 1, 0);
    switch (r.JoinSplitOptions.SplitType) {
        case 'A':
        case 'D':
        case 'F':
        case 'P':
        case 'M':
            break;
        default:
            r.JoinSplitOptions.SplitType = 'A';
    }
    above(r.JoinSplitOptions.StripQuotesOnPaste, 1, 0);
    above(r.JoinSplitOptions.StripSpaces, 1, 0);
    r.Spare940 = 20.0f;
    notBoolean(r.ClearClipsOnShutdown, 0);
    above(r.SaveAsSuggestion, 3, 0);
    above(r.IncludeClipSource, 2, 0);
    above(r.LogonSendByKeys, 1, 0);
    r.OneDriveRefreshMode = 0;
    above(r.OneDriveRefreshDelay, 1, 0);
    above(r.OneDriveSyncScope, 1, 0);
    above(r.TabWidth, 32, 3);
    above(r.ExcludeDuplicates, 1, 0);
    above(r.BulkSaveFormat, 2, 0);
    above(r.BulkSaveRestart, 1, 0);
    above(r.AutoSavePictures, 4, 0);
    above(r.AutoSaveFormat, 1, 0);
    above(r.AutoSaveNaming, 1, 0);
    if (std::all_of(r.AutoSaveFolder.begin(), r.AutoSaveFolder.end(), [](char c) { return c == '\0'; })) {
        r.AutoSaveFolder.fill(' ');
    }
    if (r.MarkerColor == 0 || r.MarkerColor > 3) r.MarkerColor = 1;
    if (r.MarkerWidth < 500 || r.MarkerWidth > 20000) r.MarkerWidth = 2000;
    if (r.MarkerHeight < 30 || r.MarkerHeight > 800) r.MarkerHeight = 105;
    if (fixedFieldValue(r.AlarmHour) > 23) r.AlarmHour = {'0', '0'};
    if (fixedFieldValue(r.AlarmMinute) > 59) r.AlarmMinute = {'0', '0'};
    if (r.CaptureModeBeforeOff == 0 || r.CaptureModeBeforeOff > 3) r.CaptureModeBeforeOff = 1;
    above(r.FFFollowUp, 5, 0);
    if (!isValidFollowUpClip(r.FFFollowUpClip)) r.FFFollowUpClip.fill(' ');
    above(r.FFKeepText, 1, 0);
    above(r.GreenPopupHelp, 1, 0);
    above(r.YellowPopupHelp, 1, 0);
    above(r.ColorCodeFormat, 3, 0);
    outside(r.ViewerFontSize, 6, 90, 6);
    outside(r.ViewerFontBold, -1, 0, 0);
    outside(r.ViewerFontUnderline, -1, 0, 0);
    outside(r.ViewerFontItalic, -1, 0, 0);
    outside(r.ViewerFontStrikethrough, -1, 0, 0);
    if (!isAcceptedColor(r.CaptionBackColor) || r.CaptionBackColor == 0) r.CaptionBackColor = 0xD77800;
    if (!isAcceptedColor(r.HeaderBackColor) || r.HeaderBackColor == 0) r.HeaderBackColor = 0x74747A;
    if (r.CaptionTextColor != 0) r.CaptionTextColor = 0xFFFFFF;
    if (r.HeaderTextColor != 0) r.HeaderTextColor = 0xFFFFFF;
    if (r.LazyMouseLead != 0 && r.LazyMouseLead != 100 && r.LazyMouseLead != 200 && r.LazyMouseLead != 300 &&
        r.LazyMouseLead != 400) {
        r.LazyMouseLead = 0;
    }
    outside(r.LazyMouseTrail, 0, 3, 0);
}

int outOfRangeFieldCount(const SettingsRecord& record) {
    SettingsRecord repaired = record;
    repairSettingsRecord(repaired);
    SettingsRecord held = record;
    held.EditorWindowState = repaired.EditorWindowState;
    held.Spare940 = repaired.Spare940;
    held.OneDriveRefreshMode = repaired.OneDriveRefreshMode;
    // Text fields never set are NULs in records of older versions: repaired, but no sign of damage.
    const auto unset = [](const auto& field) {
        return std::all_of(field.begin(), field.end(), [](char c) { return c == '\0'; });
    };
    if (unset(held.AutoSaveFolder)) held.AutoSaveFolder = repaired.AutoSaveFolder;
    if (unset(held.FFFollowUpClip)) held.FFFollowUpClip = repaired.FFFollowUpClip;
    // Each field on its own, as written, on both sides.
    const auto fieldBytes = [](const SettingsRecord& r) {
        QList<QByteArray> fields;
        visitSettingsFields(r, [&fields](const auto& field) {
            RecordWriter out;
            FieldWriter{out}(field);
            fields.append(out.data());
        });
        return fields;
    };
    const QList<QByteArray> before = fieldBytes(held);
    const QList<QByteArray> after = fieldBytes(repaired);
    int count = 0;
    for (qsizetype i = 0; i < before.size(); ++i) count += before[i] != after[i] ? 1 : 0;
    return count;
}

bool isDamagedSettingsRecord(QByteArrayView file) {
    if (file.isEmpty()) return false;
    if (file.size() != SettingsRecord::kSize) return true;
    if (std::all_of(file.begin(), file.end(), [first = file.front()](char c) { return c == first; })) return true;
    return outOfRangeFieldCount(readSettingsRecord(file.toByteArray())) >= kDamagedRecordFieldCount;
}

QString decodeFontName(QByteArrayView field) {
    return trimTrailingBlanks(cutAtNul(fromMarkedUnicodeOrAnsi(field)));
}

QByteArray unicodeFontNameBytes(QStringView name, qsizetype width) {
    RecordWriter out;
    out.writeMarkedUnicode(name, (width - kUnicodeMarkerSize) / 2);
    QByteArray bytes = out.data();
    // An odd width leaves one byte after the text; blank, as fixed fields are padded.
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QByteArray ansiFieldBytes(QStringView text, qsizetype width) {
    RecordWriter out;
    out.writeAnsi(text, width);
    return out.data();
}

int fixedFieldValue(const FixedBytes<2>& field) {
    int value = 0;
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) value = value * 10 + (field[i] - '0');
    return value;
}

bool isUsableFontName(QStringView name) {
    return !name.isEmpty() && name.size() <= kMaxFontNameLength;
}

bool isAcceptedColor(qint32 color) {
    return color >= 0 && color <= 0xFFFFFF;
}

}  // namespace ovanta::core
