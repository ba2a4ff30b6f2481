#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>

#include "core/formats/twips.h"

namespace ovanta::core {

// One view's main-window placement and layout choices; ten of them in "Views.dat".
struct ViewRecord {
    static constexpr qsizetype kSize = 74;

    qint32 Top = 0;
    qint32 Left = 0;
    qint32 Height = 0;
    qint32 Width = 0;
    qint16 OnTop = 0;
    qint16 HScrollPos = 0;
    qint16 VScrollPos = 0;
    quint8 Sheet = 0;
    qint16 AutoMinimize = 0;
    qint16 ClipsVertical = 0;
    qint16 LatestFirst = 0;
    qint16 Viewer = 0;
    qint32 ViewerTop = 0;
    qint32 ViewerLeft = 0;
    qint16 Keyboard = 0;
    qint16 BFF = 0;
    qint16 BNet = 0;
    qint16 BEmail = 0;
    qint16 BDial = 0;
    qint16 BRunOpen = 0;
    qint16 BTxt = 0;
    qint16 BUcLc = 0;
    qint16 BDos = 0;
    qint16 LetterRow = 0;
    qint16 LetterColumn = 0;
    qint16 MarkerCell = 0;
    qint16 HLetterRow = 0;
    qint16 HLetterColumn = 0;
    qint16 BRed = 0;
    qint16 BGreen = 0;
    qint16 BBlue = 0;
    quint8 LargeButtons = 0;

    bool operator==(const ViewRecord&) const = default;

    // The main window's place.
    TwipsBox box() const { return {double(Left), double(Top), double(Width), double(Height)}; }
};

// What a view restores when its preview or function buttons are switched on again; ten of
// them in "Views3.dat".
struct ViewToggleMemory {
    static constexpr qsizetype kSize = 51;

    qint16 Viewer = 0;
    qint32 ViewerTop = 0;
    qint32 ViewerLeft = 0;
    qint16 Keyboard = 0;
    qint16 BFF = 0;
    qint16 BNet = 0;
    qint16 BEmail = 0;
    qint16 BDial = 0;
    qint16 BRunOpen = 0;
    qint16 BTxt = 0;
    qint16 BUcLc = 0;
    qint16 BDos = 0;
    qint16 BRed = 0;
    qint16 BGreen = 0;
    qint16 BBlue = 0;
    quint8 LargeButtons = 0;
    std::array<char, 16> Spare{};  // reserved, kept as stored

    bool operator==(const ViewToggleMemory&) const = default;
};

// A set of text clean-up switches (1 on, 0 off): one per view in "Views2.dat", one in
// "AutoClean.dat". The reserved parts are kept byte for byte.
struct TextCleanOptions {
    static constexpr qsizetype kSize = 31;

    quint8 Eml = 0;
    quint8 Html = 0;
    quint8 Ascii = 0;
    quint8 SingleReturns = 0;
    quint8 WordWrap = 0;
    quint8 Spaces = 0;
    quint8 BlankLines = 0;
    quint8 LineFeed = 0;
    quint8 Upper = 0;
    quint8 Lower = 0;
    quint8 Proper = 0;
    qint16 Spare = 0;
    quint8 OnePara = 0;
    quint8 Spare2 = 0;
    std::array<char, 16> SpareText{};

    bool operator==(const TextCleanOptions&) const = default;
};

// Number of views: 0..7 the user's, 8 the hot-key clips, 9 the macro clips.
inline constexpr int kViewCount = 10;

// Each reads the record at `offset` of a file's bytes; bytes missing at the end read as 0.
ViewRecord readViewRecord(const QByteArray& file, qsizetype offset = 0);
ViewToggleMemory readViewToggleMemory(const QByteArray& file, qsizetype offset = 0);
TextCleanOptions readTextCleanOptions(const QByteArray& file, qsizetype offset = 0);

QByteArray writeViewRecord(const ViewRecord& record);
QByteArray writeViewToggleMemory(const ViewToggleMemory& record);
QByteArray writeTextCleanOptions(const TextCleanOptions& record);

// The file bytes with `record` put at `offset`; a shorter file is first filled with zeros.
QByteArray replaceRecordAt(QByteArray file, qsizetype offset, const QByteArray& record);

}  // namespace ovanta::core
