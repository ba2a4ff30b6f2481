#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/formats/clip_seal.h"
#include "platform/file_system.h"

namespace ovanta::core {

// The two files of the e-mail encryption in the clip data folder: "EEncryptOptions.dat", what
// follows an encryption, and "Correspondents.dat", the correspondents table.

// ---- "EEncryptOptions.dat" --------------------------------------------------------------

inline constexpr qsizetype kMailOptionsFileSize = 260;
inline constexpr int kMailAddressCharacters = 256;

enum MailAction : qint32 { MailDoNothing = 0, MailOpenClient = 1, MailOpenWebMail = 2 };

struct MailOptions {
    qint32 action = MailDoNothing;  // 0..2
    QString address;                // the web-mail page, trailing blanks removed

    bool operator==(const MailOptions&) const = default;
};

// The 260 bytes: the Long and the address as 256 one-byte characters, blank-padded. Characters
// outside printable ASCII are percent-encoded first, so the field loses nothing; the field is cut
// at 256 without splitting an escape.
QByteArray MailOptionsFile(const MailOptions& options);
// An action outside 0..2 reads as 0; a short file reads what it holds.
MailOptions ReadMailOptions(QByteArrayView file);

QString mailOptionsPathIn(const QString& clipDataFolder);
// Reads the file; a missing or empty one is first written with `createAction` and no address.
MailOptions LoadMailOptions(platform::FileSystem& files, const QString& clipDataFolder, qint32 createAction);
// Written whole in one atomic replacement.
platform::FileError SaveMailOptions(platform::FileSystem& files, const QString& clipDataFolder,
                                    const MailOptions& options);

// ---- "Correspondents.dat" ---------------------------------------------------------------

enum class CorrespondentsState {
    None,        // no file, or an empty one: no correspondents
    Read,        // `table` holds the file's rows
    Unreadable,  // a length of neither form, or a seal that does not open: no correspondents,
                 // and the file is only written over after asking
};

struct LoadedCorrespondents {
    CorrespondentsState state = CorrespondentsState::None;
    CorrespondentTable table;
};

// Reads either form with the log-on's keys: the sealed one with the seal key it names, the
// legacy 804- or 1604-byte one with the master password's legacy key. A selected row outside
// 0..9 reads as 0.
LoadedCorrespondents LoadCorrespondents(platform::FileSystem& files, const QString& clipDataFolder,
                                        const ClipKeys& keys);
// Seals the table under the current seal key and writes it atomically; nothing is written
// without a key (AccessDenied).
platform::FileError SaveCorrespondents(platform::FileSystem& files, const QString& clipDataFolder,
                                       const CorrespondentTable& table, const ClipKeys& keys);

}  // namespace ovanta::core
