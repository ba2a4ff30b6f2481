#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/formats/clip_seal.h"
#include "core/store/clip_store_layout.h"
#include "platform/file_system.h"

namespace ovanta::core {

struct AppState;

// ---- The master password's rules --------------------------------------------------------

// Every road (set, log-on, old and new password of a change) takes the typed text through this
// once: leading and trailing blanks removed.
QString TrimPassword(QStringView typed);

enum class PasswordRefusal {
    None,
    Empty,          // nothing but blanks: the dialog only sounds and puts the focus back
    EntriesDiffer,  // "The two password entries are not the same."
    TooShort,       // "Password must be at least 2 characters."
    TooLong,        // more than 32 characters (the boxes never let so many through)
    AllTheSame,     // "Password must contain different characters."
};

// A new password, as typed, against the rules (after TrimPassword): 2 to 32 characters, not
// all the same.
PasswordRefusal CheckNewPassword(QStringView typed);
// The same for the two entries of a new password, which must be equal once trimmed. An empty
// first entry is checked before the second.
PasswordRefusal CheckNewPasswords(QStringView first, QStringView second);

// ---- "Keys.dat" -------------------------------------------------------------------------

enum class KeysFileState {
    Missing,  // no master password has been set
    Empty,    // 0 bytes: none set, or (in a cloud folder) the file has not arrived yet
    Legacy,   // the old verifier: 64 bytes, 32 bytes or another length
    Current,  // a sealed form: two copies with their checksums, or the 112-byte form's one
    Damaged,  // begins as the sealed form but cannot be one (a wrong length, limits out of range)
};

// ---- Re-encryption ----------------------------------------------------------------------

// What the user sees of a re-encryption: the conversion of legacy data at log-on, and later the
// change of the master password.
class ReencryptionProgress {
public:
    virtual ~ReencryptionProgress() = default;
    // Legacy data is about to move to the stronger form; told once, before the first file.
    virtual void ConversionStarts() = 0;
    // Before the first file: the number of steps to come.
    virtual void Begin(int total) = 0;
    // After each step.
    virtual void Advance(int done, int total) = 0;
    // After the last step, also when the re-encryption stopped early.
    virtual void End() = 0;
};

struct ReencryptionReport {
    bool ran = false;        // there was something to convert
    bool completed = false;  // every file is under the new key; false: the old files stay as they were
    // Legacy clips that do not decipher to a well-formed text under this password (made under
    // another one): left as they are, named by their cell ("Sheet 1, cell 3", "Group100, cell 2").
    QStringList oddClips;
    QString error;  // why it stopped, when it did not complete
};

// How often a change of master password tells its progress while its work runs aside.
inline constexpr int kChangeRepaintMs = 25;

// ---- Log-on ------------------------------------------------------------------------------

enum class LogOnOutcome {
    LoggedOn,        // the clip key is set (legacy data, if any, was converted: see the report)
    WrongPassword,   // the file's seal (or the legacy verifier and its known plaintext) refused it
    Damaged,         // "Keys.dat" cannot be read as any form
    NoPasswordFile,  // "Keys.dat" is missing or empty
    Unavailable,     // the cryptography library could not be started
};

// What a log-on did with a "Keys.dat" that asked to be written anew.
enum class KeysFileRepair {
    None,
    Rewritten,    // the 112-byte form, now in the current one
    Repaired,     // a damaged copy, checksum or magic: the file is whole again
    NotRepaired,  // damaged, and it could not be written: the whole copy served
};

struct LogOnResult {
    LogOnOutcome outcome = LogOnOutcome::WrongPassword;
    ReencryptionReport conversion;  // what the conversion of legacy data did, when it ran
    KeysFileRepair keysFile = KeysFileRepair::None;
};

enum class SetPasswordOutcome {
    Set,          // a new "Keys.dat" is written and the user is logged on with its key
    Refused,      // see `refusal`
    WriteFailed,  // "Keys.dat" could not be written; nothing changed
    Unavailable,  // the cryptography library could not be started
};

struct SetPasswordResult {
    SetPasswordOutcome outcome = SetPasswordOutcome::Refused;
    PasswordRefusal refusal = PasswordRefusal::None;
};

enum class OldPasswordCheck {
    Matches,         // its keys are the log-on's keys from here on
    Wrong,           // the log-on stays as it was
    Damaged,         // "Keys.dat" cannot be read as any form
    NoPasswordFile,  // "Keys.dat" is missing or empty
    Unavailable,     // the cryptography library could not be started
};

enum class ChangePasswordOutcome {
    Changed,      // every encrypted file is under the new key, logged on with it
    Refused,      // see `refusal`
    NotLoggedOn,  // no old key to read the files with
    Failed,       // stopped before its commit: everything stays under the old key (see the report)
    Unavailable,  // the cryptography library could not be started
};

struct ChangePasswordResult {
    ChangePasswordOutcome outcome = ChangePasswordOutcome::Refused;
    PasswordRefusal refusal = PasswordRefusal::None;
    ReencryptionReport report;
};

// The master password over the clip data folder: "Keys.dat", the log-on that unseals its clip
// key into `AppState::Keys`, the deciphering of encrypted clips, and the conversion of data of
// the old form to the current clip key. The folders are taken from the state at every call.
class MasterKeys {
public:
    MasterKeys(platform::FileSystem& files, AppState& state);
    // A test that builds its own "Keys.dat" files may ask for cheaper Argon2id limits.
    MasterKeys(platform::FileSystem& files, AppState& state, KeysFileLimits limits);
    // The re-encryption of a change runs on another thread through `aside` (the platform's own
    // file system, whose calls share no state), so that the calling thread keeps the progress
    // repainted while synced writes wait for the disk. The one-argument forms use `files` there.
    MasterKeys(platform::FileSystem& files, platform::FileSystem& aside, AppState& state);

    // "Keys.dat" of the clip data folder, found however its name is spelt; the usual spelling
    // when there is none.
    QString KeysFilePath() const;
    KeysFileState KeysState() const;
    // True when any clip folder of the store (or "Correspondents.dat") holds encrypted data: a
    // new master password would not open it.
    bool HasEncryptedData() const;

    // Logs on with the typed password (trimmed here). A sealed "Keys.dat" that is damaged but
    // still opens, or of the 112-byte form, is written anew, whole, for the same key. A legacy
    // "Keys.dat" is checked against its verifier and the known plaintext of the legacy data; on
    // success the data is converted to a new random clip key and a new "Keys.dat" for the same
    // password, with the progress shown. Legacy data that turns up at a later log-on is
    // converted the same way. Every failure leaves the program logged off with the keys wiped.
    LogOnResult LogOn(QStringView typed, ReencryptionProgress& progress);

    // Makes a new master password: a random clip key sealed in a new "Keys.dat", and logs on.
    SetPasswordResult SetNewPassword(QStringView typed);

    // Wipes every key.
    void LogOff();

    // The old password of a change, checked as a log-on checks it (a legacy "Keys.dat" by its
    // verifier and the known plaintext). On a match its keys become the log-on's keys; on any
    // other outcome the keys stay as they were.
    OldPasswordCheck CheckOldPassword(QStringView typed);

    // Moves every encrypted file of the store to a new random clip key sealed for the new
    // password (trimmed here), through the journaled re-encryption. While it runs, reads open
    // either key and `AppState::PasswordChangeRunning` holds saves back. Logged on with the new
    // key when it committed, with the old one otherwise. The progress is told on the calling
    // thread at least every `kChangeRepaintMs`, whatever the disk does.
    ChangePasswordResult ChangePassword(QStringView typed, ReencryptionProgress& progress);

    // The text of an encrypted clip's record content (the marker and what follows), with the
    // key the record names. `unicodeFile`: the clip's description marks it Unicode (decides
    // how legacy bytes are read; the current form is always UTF-16LE).
    DecipheredText Decipher(QByteArrayView content, bool unicodeFile) const;

private:
    platform::FileSystem& files_;
    platform::FileSystem& aside_;
    AppState& state_;
    KeysFileLimits limits_;
};

enum class ReencryptionRecovery {
    Done,      // finished, rolled back, or nothing to do
    Failed,    // something could not be set right: the journal stays for the next start
    SetAside,  // the journal names a file outside the store: nothing was touched and it is kept
               // beside, under its name + kSetAsideEnding
};

// Finishes or rolls back a re-encryption that a stop interrupted; run at start before the store
// is loaded.
ReencryptionRecovery FinishInterruptedReencryption(platform::FileSystem& files, const StoreRoots& roots);

}  // namespace ovanta::core
