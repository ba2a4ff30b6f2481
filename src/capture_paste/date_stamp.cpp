#include "capture_paste/date_stamp.h"

#include <array>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_text.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "platform/clock.h"

namespace ovanta::capture_paste {

namespace {

struct CodeLabel {
    const char16_t* code;
    const char16_t* caption;
};

constexpr std::array<CodeLabel, kDateStampCodeCount> kCodes{{
    {u"[D1]", u"[D1] = 1, 2, 3 Etc."},           {u"[D2]", u"[D2] = 01, 02, 03 Etc."},
    {u"[D3]", u"[D3] = 1st, 2nd, 3rd Etc."},     {u"[D4]", u"[D4] = Mon, Tue, Wed Etc."},
    {u"[D5]", u"[D5] = Monday, Tuesday Etc."},   {u"[M1]", u"[M1] = 1, 2, 3 Etc."},
    {u"[M2]", u"[M2] = 01, 02, 03 Etc."},        {u"[M3]", u"[M3] = Jan, Feb, Mar Etc."},
    {u"[M4]", u"[M4] = January, February Etc."}, {u"[Y1]", u"[Y1] = 07, 08, 09 Etc."},
    {u"[Y2]", u"[Y2] = 2007, 2008 Etc."},        {u"[H1]", u"[H1] = 0, 1, 2 ... 23"},
    {u"[H2]", u"[H2] = 00, 01, 02 ... 23"},      {u"[H3]", u"[H3] = 1, 2, 3 ... 12"},
    {u"[H4]", u"[H4] = 01, 02, 03 ... 12"},      {u"[H5]", u"[H5] = AM or PM"},
    {u"[H6]", u"[H6] = A.M. or P.M."},           {u"[H7]", u"[H7] = am or pm"},
    {u"[H8]", u"[H8] = a.m. or p.m."},           {u"[m1]", u"[m1] = 00, 01, 02 ... 59"},
    {u"[m2]", u"[m2] = 0, 1, 2 ... 59"},         {u"[S1]", u"[S1] = 00, 01, 02 ... 59"},
    {u"[S2]", u"[S2] = 1, 2, 3 Etc."},
}};

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString dayWithSuffix(int day) {
    const char* suffix = "th";
    if (day == 1 || day == 21 || day == 31)
        suffix = "st";
    else if (day == 2 || day == 22)
        suffix = "nd";
    else if (day == 3 || day == 23)
        suffix = "rd";
    return QString::number(day) + QLatin1String(suffix);
}

int twelveHour(int hour) {
    return hour > 12 ? hour - 12 : hour;
}

}  // namespace

QString dateStampCodeValue(QStringView code, const QDateTime& now, const QLocale& locale) {
    const QDate date = now.date();
    const QTime time = now.time();
    const bool pm = time.hour() >= 12;
    if (code.size() == 4 && code.front() == u'[' && code.back() == u']') {
        const char16_t letter = code[1].unicode();
        const char16_t digit = code[2].unicode();
        switch (letter) {
            case u'D':
                switch (digit) {
                    case u'1':
                        return QString::number(date.day());
                    case u'2':
                        return twoDigits(date.day());
                    case u'3':
                        return dayWithSuffix(date.day());
                    case u'4':
                        return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
                    case u'5':
                        return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
                    default:
                        break;
                }
                break;
            case u'M':
                switch (digit) {
                    case u'1':
                        return QString::number(date.month());
                    case u'2':
                        return twoDigits(date.month());
                    case u'3':
                        return locale.monthName(date.month(), QLocale::ShortFormat);
                    case u'4':
                        return locale.monthName(date.month(), QLocale::LongFormat);
                    default:
                        break;
                }
                break;
            case u'Y':
                if (digit == u'1') return twoDigits(((date.year() % 100) + 100) % 100);
                if (digit == u'2') return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
                break;
            case u'H':
                switch (digit) {
                    case u'1':
                        return QString::number(time.hour());
                    case u'2':
                        return twoDigits(time.hour());
                    case u'3':
                        return QString::number(twelveHour(time.hour()));
                    case u'4':
                        return twoDigits(twelveHour(time.hour()));
                    case u'5':
                        return pm ? QStringLiteral("PM") : QStringLiteral("AM");
                    case u'6':
                        return pm ? QStringLiteral("P.M.") : QStringLiteral("A.M.");
                    case u'7':
                        return pm ? QStringLiteral("pm") : QStringLiteral("am");
                    case u'8':
                        return pm ? QStringLiteral("p.m.") : QStringLiteral("a.m.");
                    default:
                        break;
                }
                break;
            case u'm':
                if (digit == u'1') return twoDigits(time.minute());
                if (digit == u'2') return QString::number(time.minute());
                break;
            case u'S':
                if (digit == u'1') return twoDigits(time.second());
                if (digit == u'2') return QString::number(time.second());
                break;
            default:
                break;
        }
    }
    return QStringLiteral("(\?\?)");
}

QString ExpandDateStamp(const QString& text, const QDateTime& now, const QLocale& locale) {
    // A value never holds "[", so going on after it finds the same codes as starting again.
    QString result = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = result.indexOf(u'[', from);
        if (open < 0) break;
        const qsizetype close = result.indexOf(u']', open + 1);
        if (close < 0) break;
        const QString value =
            dateStampCodeValue(QStringView(result).mid(open, close - open + 1), now, locale);
        result.replace(open, close - open + 1, value);
        from = open + value.size();
    }
    return result;
}

QString ExpandDateStamp(const QString& text, const platform::Clock& clock, const QLocale& locale) {
    return ExpandDateStamp(text, clock.now(), locale);
}

QString dateStampCode(int label) {
    if (label < 0 || label >= kDateStampCodeCount) return QString();
    return QString::fromUtf16(kCodes[std::size_t(label)].code);
}

QString dateStampCodeCaption(int label) {
    if (label < 0 || label >= kDateStampCodeCount) return QString();
    return QString::fromUtf16(kCodes[std::size_t(label)].caption);
}

QStringList dateStampSamples() {
    return {
        QStringLiteral("Your order was dispatched at [H2]:[m1] GMT on the [D3] of [M4]"),
        QStringLiteral("[D1] [M3] [Y1]"),
        QStringLiteral("Filed at [H2]:[m1] on [D5] [M4] [D3]"),
        QStringLiteral("CapeTown\r\n[M4] [D3]"),
        QStringLiteral("[D3] [M4] [Y2]"),
        QStringLiteral("It's just gone [H3][H5] here!"),
        QStringLiteral("Your email arrived at [H2]:[m1]"),
        QStringLiteral("It is now [m2] minutes and [S2] seconds past [H3][H5]"),
        QStringLiteral("It's exactly [H1]:[m1]:[S1] now"),
        QStringLiteral("[H3][H5]\r\n[M4] [D3]\r\n[Y2] "),
        QStringLiteral("Jane Miller\r\n[D5] [D2] [M4] [Y2]"),
        QStringLiteral("[H2].[m1] Central"),
    };
}

QByteArray dateStampClipData(const QString& text) {
    return core::textClipData(core::dateStampContent(text));
}

QByteArray dateStampClipDescription(const QString& text, const QString& note, const QString& name,
                                    qint32 colour) {
    QString preview = text.left(kDateStampPreviewChars);
    if (preview.size() == kDateStampPreviewChars && preview.back().isHighSurrogate()) preview.chop(1);
    return core::textClipDescription(preview, note, name, colour);
}

QString dateStampTextOf(const QByteArray& data, bool unicodeDescription) {
    const core::ClipDataFile clip = core::parseClipDataFile(data);
    if (clip.layout != core::ClipDataLayout::Text) return core::clipDisplayText(clip, unicodeDescription);
    const QByteArrayView content = clip.content;
    const qsizetype marker = core::kDateStampPrefix.size();
    if (!unicodeDescription) return core::fromAnsi(content).mid(marker);
    return core::fromUtf16Le(content.size() > marker ? content.sliced(marker) : QByteArrayView());
}

DateStampClip DateStampClipStore::Load(const core::ClipFileSet& clip) {
    DateStampClip loaded;
    loaded.name = QString::fromLatin1(kDateStampDefaultName);
    if (!files_.exists(clip.data)) return loaded;
    loaded.exists = true;
    core::ClipFiles clipFiles(files_);
    const bool unicode = clipFiles.IsUnicodeClipFile(clip.description);
    const platform::FileResult<QByteArray> data = core::readClipData(files_, clip.data);
    loaded.text = data.ok() ? dateStampTextOf(data.value, unicode) : core::kInsufficientMemory.toString();
    qint32 colour = 0;
    const QString name = clipFiles.ReadClipDescription(clip.description, colour);
    if (!name.isEmpty()) {
        loaded.name = name;
        loaded.colour = colour;
    }
    loaded.note = clipFiles.ReadClipNote(clip.description);
    return loaded;
}

QString DateStampClipStore::savedName(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString::fromLatin1(kDateStampDefaultName) : trimmed;
}

qint32 DateStampClipStore::savedColour(CellKind kind, qint32 colour) {
    if (kind == CellKind::ClipboardSlot && colour == core::kSheetColor) return core::kSlotColor;
    return colour;
}

platform::FileError DateStampClipStore::Save(const core::ClipFileSet& clip, CellKind kind,
                                             const QString& text, const QString& name, qint32 colour,
                                             const QString& note) {
    const QString storedNote = note.isEmpty() ? programTitle_ + QLatin1String(kDateStampNoteSuffix) : note;
    if (const auto error = files_.writeFileAtomic(clip.data, dateStampClipData(text));
        error != platform::FileError::None)
        return error;
    return files_.writeFileAtomic(
        clip.description,
        dateStampClipDescription(text, storedNote, savedName(name), savedColour(kind, colour)));
}

std::optional<int> moveTabPos(int tabPos, DateStampKey key, bool backShown) {
    using namespace tab_pos;
    const auto in = [tabPos](int low, int high) { return tabPos >= low && tabPos <= high; };
    switch (key) {
        case DateStampKey::Tab:
            if (in(Text, Colours)) return tabPos + 1;
            if (tabPos == Example) return backShown ? BackToMyClip : FirstCode;
            if (tabPos == BackToMyClip) return FirstCode;
            if (in(FirstCode, LastCode)) return Text;
            return std::nullopt;
        case DateStampKey::ShiftTab:
            if (tabPos == Text) return FirstCode;
            if (in(Save, Example)) return tabPos - 1;
            if (tabPos == BackToMyClip) return Example;
            if (tabPos == FirstCode) return backShown ? BackToMyClip : Example;
            if (in(2, LastCode)) return Colours;
            return std::nullopt;
        case DateStampKey::F1:
            return tabPos == Text ? Name : Text;
        case DateStampKey::F2:
            return Colours;
        case DateStampKey::F3:
            return 4;
        default:
            break;
    }
    // The remaining keys move the text boxes' caret instead.
    if (tabPos == Text || tabPos == Name) return std::nullopt;
    switch (key) {
        case DateStampKey::Home:
            return Text;
        case DateStampKey::End:
            return Parked;
        case DateStampKey::PageDown:
            if (tabPos == Colours || in(0, 9)) return 10;
            if (tabPos == Example || in(11, 21)) return 22;
            if (tabPos == Save || tabPos == Exit) return 23;
            return std::nullopt;
        case DateStampKey::PageUp:
            if (in(0, 10)) return Colours;
            if (in(11, 22)) return backShown ? Example : 11;
            if (in(23, Parked)) return Save;
            return std::nullopt;
        case DateStampKey::Down:
            if (in(0, 22)) return tabPos + 1;
            return std::nullopt;
        case DateStampKey::Up:
            if (in(2, 23)) return tabPos - 1;
            return std::nullopt;
        case DateStampKey::Right:
            if (tabPos == Colours) return backShown ? std::optional<int>(Example) : std::nullopt;
            if (in(0, 4)) return tabPos + 11;
            if (in(5, 8)) return 18;
            if (in(9, 11)) return tabPos + 12;
            return std::nullopt;
        case DateStampKey::Left:
            if (tabPos == Example) return Colours;
            if (in(11, 15)) return tabPos - 11;
            if (in(16, 20)) return 6;
            if (in(21, 23)) return tabPos - 12;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace ovanta::capture_paste
