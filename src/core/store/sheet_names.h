#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "platform/file_system.h"

namespace ovanta::core {

// "Groups.dat" in the clip data folder: the names of the twenty sheets 0..19, each 20
// characters of UTF-16LE padded with blanks, 800 bytes. The older form is 440 bytes: twenty
// records of 20 Windows-1252 characters and an unused Integer.

inline constexpr QStringView kGroupsFileName = u"Groups.dat";
inline constexpr int kNamedSheetCount = 20;
inline constexpr int kSheetNameChars = 20;
inline constexpr qsizetype kGroupsFileSize = 800;
inline constexpr qsizetype kOldGroupsFileSize = 440;

// "Sheet <sheet + 1>".
QString defaultSheetName(int sheet);

// The twenty names, without trailing blanks (a NUL ends a name early). A file of another
// length gives the names of the records it holds whole; the rest are the defaults.
QStringList readSheetNames(QByteArrayView file);

// The 800-byte file of these names, each cut or padded to 20 characters; missing names are
// the defaults.
QByteArray sheetNamesFile(const QStringList& names);

struct GroupsFile {
    QStringList names;  // always twenty
    platform::FileError error{};
    bool rewritten = false;  // the file was created, filled or converted
};

// Reads "Groups.dat" as loading a sheet does: a missing or empty file is written with the
// defaults, the 440-byte form is rewritten as 800 bytes with the same names (atomically, so a
// failure leaves the old file whole). On a read or write error the names are still given
// (the defaults, or those read).
GroupsFile LoadGroupsFile(platform::FileSystem& files, const QString& clipDataFolder);

// The name shown for a sheet: a stored name for 0..19 (as stored, whatever its characters),
// the fixed names of the hot-key, macro, deleted-clips and history sheets; "" for any other.
QString SheetName(int sheet, const QStringList& storedNames);

}  // namespace ovanta::core
