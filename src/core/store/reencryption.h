#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/formats/clip_seal.h"
#include "core/store/clip_store_layout.h"
#include "core/store/master_keys.h"
#include "platform/file_system.h"

namespace ovanta::core {

// An encrypted file of the store: a clip's data file (with its description) or "Correspondents.dat".
struct EncryptedFile {
    QString data;
    QString description;  // empty for "Correspondents.dat"
    QString label;        // the clip's cell ("A3", "Group100 cell 2"), or the file's name
    QByteArray file;      // the data file's bytes
    QByteArray content;   // a clip's text record content, marker included
    bool correspondents = false;
    bool legacy = false;  // the old form
};

// Every clip folder the store knows (the sheets, hot-key and macro clips, the slots, the history
// and the deleted clips, "Group100" and "Group101", "CopySheet", "CopyColumn" and every floating
// column, wherever the cloud scope puts them) and "Correspondents.dat": the encrypted files, and
// how many clip files were looked at.
struct EncryptedFiles {
    QList<EncryptedFile> files;
    int clipFilesSeen = 0;
};
EncryptedFiles FindEncryptedFiles(platform::FileSystem& files, const StoreRoots& roots);
// The same, telling `walking` (Advance(0, 1)) now and then, so that a window showing the
// progress is repainted during a long walk.
EncryptedFiles FindEncryptedFiles(platform::FileSystem& files, const StoreRoots& roots,
                                  ReencryptionProgress& walking);
// The clip files of those same folders, encrypted or not, by their names alone.
int CountClipFiles(platform::FileSystem& files, const StoreRoots& roots);

// The text of a legacy clip as UTF-16LE under the legacy key; null when it does not decipher to
// a well-formed text (it was made under another password).
QByteArray LegacyClipText(platform::FileSystem& files, const EncryptedFile& file, const ClipKey& key);
// A legacy "Correspondents.dat" under the legacy key, when every field is well-formed.
std::optional<CorrespondentTable> LegacyCorrespondents(const EncryptedFile& file, const ClipKey& key);

// "Keys.dat" of a clip data folder, however its name is spelt; the usual spelling when there is none.
QString keysFileIn(platform::FileSystem& files, const QString& clipDataFolder);
QString correspondentsFileIn(platform::FileSystem& files, const QString& clipDataFolder);

// What a re-encryption reads with and writes under.
struct ReencryptionKeys {
    ClipKey legacyKey;       // opens the old form (empty: the old form is left as it is)
    SealKey fromKey;         // opens records sealed under the key being replaced (may be empty)
    SealKey toKey;           // every record is sealed under it afterwards
    QByteArray newKeysFile;  // the "Keys.dat" of toKey; empty when "Keys.dat" keeps its key
};

// Moves every encrypted file to `toKey` in two journaled phases: the re-encrypted files are
// staged in a folder of their own root (which no loader reads) and the new "Keys.dat" beside the
// old one, all flushed, and a journal in "Recovery" names them with the new key id; the commit
// is the moment "Keys.dat" holds that key id; then the staged files are renamed over their
// targets and the journal goes. FinishInterruptedReencryption completes or undoes a stopped one.
class Reencryption {
public:
    Reencryption(platform::FileSystem& files, StoreRoots roots);

    ReencryptionReport Run(const EncryptedFiles& found, const ReencryptionKeys& keys,
                           ReencryptionProgress& progress);

    QString journalPath() const;
    QString newKeysFilePath() const;
    // The staging folder of the root that holds `target`.
    QString stagingFolderFor(const QString& target) const;

private:
    struct Staged {
        QString staged;
        QString target;
    };
    bool stage(const QString& target, const QByteArray& bytes, QList<Staged>& staged, QString& error);
    void rollBack(const QList<Staged>& staged);

    platform::FileSystem& files_;
    StoreRoots roots_;
};

// The staging folders' name under each root, and the journal's name in "Recovery".
inline constexpr QStringView kStagingFolderName = u"Reencrypting";
inline constexpr QStringView kReencryptionJournalName = u"Reencrypt.jnl";
inline constexpr QStringView kNewKeysFileName = u"Keys.new";

}  // namespace ovanta::core
