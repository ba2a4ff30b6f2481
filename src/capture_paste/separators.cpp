/*
 * Looks up captions, texts and header characters of separators in one table, and translates typed
 * keys and the stored split setting to table indexes. Lookups by index fall back to the first row
 * when out of range, while an unknown key gives -1.
 */
#include "capture_paste/separators.h"

#include <array>

namespace ovanta::capture_paste {

namespace {

struct Separator {
    const char16_t* label;
    const char16_t* text;
    char16_t header;
};

// A row's position is its stored index, so moving or inserting rows would change what saved
// settings mean. separatorOfKey also relies on tab being row 7 and pipe row 8.
constexpr std::array<Separator, kSeparatorCount> kSeparators{{
    {u"Comma  &,", u",", u','},
    {u"&New Line", u"\r\n", u'\r'},
    {u"&Space", u" ", u' '},
    {u"Forward Slash  &/", u"/", u'/'},
    {u"Back Slash  &\\", u"\\", u'\\'},
    {u"Colon  &:", u":", u':'},
    {u"Semi Colon  &;", u";", u';'},
    {u"&Tab", u"\t", u'\t'},
    {u"&Pipe |", u"|", u'|'},
    {u"Minus  &-", u"-", u'-'},
    {u"Plus  &+", u"+", u'+'},
    {u"Underscore _", u"_", u'_'},
    {u"Tilde  &~", u"~", u'~'},
    {u"Period  &.", u".", u'.'},
    {u"&Blank Line", u"\r\n\r\n", u'P'},
    {u"Nothin&g", u"", u'N'},
}};

const Separator& separator(int index) {
    return kSeparators[index >= 0 && index < kSeparatorCount ? std::size_t(index) : 0];
}

}  // namespace

QString separatorLabel(int index) {
    return QString::fromUtf16(separator(index).label);
}

QString separatorText(int index) {
    return QString::fromUtf16(separator(index).text);
}

QChar headerCharacter(int index) {
    return QChar(separator(index).header);
}

int separatorOfKey(QChar key) {
    switch (key.toLower().unicode()) {
        case u'n':
            return kNewLineSeparator;
        case u's':
            return kSpaceSeparator;
        case u't':
            return 7;
        case u'p':
            return 8;
        default:
            break;
    }
    for (int index = 0; index < kSplitSeparatorCount; ++index) {
        // These four answer to their letters only, so typing "|" itself gives -1.
        if (index == kNewLineSeparator || index == kSpaceSeparator || index == 7 || index == 8) continue;
        if (QChar(kSeparators[std::size_t(index)].header) == key) return index;
    }
    return -1;
}

SplitSeparatorSetting decodeSplitSeparator(int stored) {
    SplitSeparatorSetting setting;
    // For example, 107 gives index 7 with stripping, 7 gives the same index without it, and 120
    // leaves 20, which is out of range and becomes 0 with stripping still on.
    if (stored >= kStripQuotesFlag) {
        setting.strip = true;
        stored -= kStripQuotesFlag;
    }
    setting.index = stored >= 0 && stored < kSplitSeparatorCount ? stored : 0;
    return setting;
}

int encodeSplitSeparator(SplitSeparatorSetting setting) {
    const int index = setting.index >= 0 && setting.index < kSplitSeparatorCount ? setting.index : 0;
    return index + (setting.strip ? kStripQuotesFlag : 0);
}

// Type "A" with stripping and index 0 gives "%SPLITA-,%".
QString buildSplitMarker(QChar splitType, bool stripQuotesOnPaste, int separatorIndex) {
    QString marker = QStringLiteral("%SPLIT");
    marker += splitType;
    marker += stripQuotesOnPaste ? u'-' : u'+';
    marker += headerCharacter(separatorIndex);
    marker += u'%';
    return marker;
}

}  // namespace ovanta::capture_paste
