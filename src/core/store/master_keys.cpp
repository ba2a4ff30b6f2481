/*
 * Manages the master password: it checks and sets it, logs on with it, and changes it while moving
 * the encrypted files to a new key. The keys file on disk holds a random seal key under the
 * password, and the opened keys live in the shared application state, where the rest of the store
 * reads them. A legacy keys file is only a verifier, so logging on with one also converts the
 * store. Where files are re-encrypted under a new key, the keys file is read back afterwards, and
 * its key id decides which key stays in memory.
 */
#include "core/store/master_keys.h"

#include <atomic>
#include <chrono>
#include <future>

#include "core/formats/clip_data_file.h"
#include "core/store/app_state.h"
#include "core/store/reencryption.h"

namespace ovanta::core {

namespace {
constexpr int kShortestPassword = 2;
constexpr int kLongestPassword = 32;
}  // namespace

QString TrimPassword(QStringView typed) {
    return typed.trimmed().toString();
}

// Judges the trimmed text, the same text TrimPassword hands to the key derivation, so blanks at
// the ends never count towards the length. The limits count UTF-16 units, so a character outside
// the basic plane counts as two.
PasswordRefusal CheckNewPassword(QStringView typed) {
    const QStringView password = typed.trimmed();
    if (password.isEmpty()) return PasswordRefusal::Empty;
    if (password.size() < kShortestPassword) return PasswordRefusal::TooShort;
    if (password.size() > kLongestPassword) return PasswordRefusal::TooLong;
    // "aaaa" has four of its first character in four and is refused; "aab" has two in three and
    // passes. Case counts, so "aA" passes as well.
    if (password.count(password.front()) == password.size()) return PasswordRefusal::AllTheSame;
    return PasswordRefusal::None;
}

PasswordRefusal CheckNewPasswords(QStringView first, QStringView second) {
    if (first.trimmed().isEmpty()) return PasswordRefusal::Empty;
    if (second.trimmed().isEmpty()) return PasswordRefusal::Empty;
    // Compared without the blanks at the ends: "abc " and " abc" agree.
    if (first.trimmed() != second.trimmed()) return PasswordRefusal::EntriesDiffer;
    return CheckNewPassword(first);
}

MasterKeys::MasterKeys(platform::FileSystem& files, AppState& state)
    : MasterKeys(files, state, KeysFileLimits{}) {}

// One file system serves both roles here, so it is then used from the worker threads of
// ChangePassword as well as from the calling one.
MasterKeys::MasterKeys(platform::FileSystem& files, AppState& state, KeysFileLimits limits)
    : files_(files), aside_(files), state_(state), limits_(limits) {}

MasterKeys::MasterKeys(platform::FileSystem& files, platform::FileSystem& aside, AppState& state)
    : files_(files), aside_(aside), state_(state), limits_(KeysFileLimits{}) {}

QString MasterKeys::KeysFilePath() const {
    return keysFileIn(files_, state_.ClipDataFolder);
}

KeysFileState MasterKeys::KeysState() const {
    const auto bytes = files_.readFile(KeysFilePath());
    // Any failure to read counts as Missing, not only an absent file.
    if (!bytes.ok()) return KeysFileState::Missing;
    switch (keysFileForm(bytes.value)) {
        case KeysFileForm::Empty:
            return KeysFileState::Empty;
        case KeysFileForm::Legacy:
            return KeysFileState::Legacy;
        case KeysFileForm::Current:
            return KeysFileState::Current;
        case KeysFileForm::Damaged:
            break;
    }
    return KeysFileState::Damaged;
}

bool MasterKeys::HasEncryptedData() const {
    return !FindEncryptedFiles(files_, storeRootsFor(state_)).files.isEmpty();
}

namespace {

// The legacy data contradicts the legacy key of a password that its verifier let through.
bool legacyDataContradicts(const EncryptedFiles& found, const ClipKey& key, int passwordLength) {
    // The positions that the verifier leaves open depend on the password length. With none open, a
    // matching verifier settles the matter and the files need not be looked at.
    const quint32 unchecked = legacyUncheckedPositions(passwordLength);
    if (unchecked == 0) return false;
    for (const EncryptedFile& file : found.files) {
        if (!file.legacy) continue;
        if (file.correspondents) {
            QByteArray block = DecipherLegacyCorrespondentsBlock(file.file, key);
            const qsizetype addressSize = block.size() == 1600 ? 96 : 48;
            // A row is an address and a second field two thirds as long: 96 + 64 = 160 bytes in a
            // block of 1600, or 48 + 32 = 80 in the shorter one, so 1600 bytes give ten rows.
            const qsizetype rowSize = addressSize + addressSize * 2 / 3;
            bool contradicts = false;
            for (qsizetype at = 0; at + rowSize <= block.size() && !contradicts; at += rowSize) {
                // The two fields are padded separately, so each is tested on its own slice. The
                // offset within the block goes along because the key positions run on across the
                // fields.
                contradicts = legacyPaddingContradicts(QByteArrayView(block).sliced(at, addressSize), at,
                                                       unchecked, ' ') ||
                              legacyPaddingContradicts(
                                  QByteArrayView(block).sliced(at + addressSize, rowSize - addressSize),
                                  at + addressSize, unchecked, ' ');
            }
            // The deciphered bytes are wiped before either way out, so the early return below
            // leaves none behind.
            WipeBytes(block);
            if (contradicts) return true;
            continue;
        }
        const QByteArrayView after = QByteArrayView(file.content).sliced(kEncryptedPrefix.size());
        if (after.size() != kClipKeyLength) continue;  // only a padded record holds known bytes
        QByteArray plain(kClipKeyLength, Qt::Uninitialized);
        for (int i = 0; i < kClipKeyLength; ++i) plain[i] = char(quint8(after[i]) ^ key.at(i));
        const bool contradicts = legacyPaddingContradicts(plain, 0, unchecked, kClipPadByte);
        WipeBytes(plain);
        if (contradicts) return true;
    }
    return false;
}

// The steps of a re-encryption running on another thread, told to the progress on this one.
class ProgressFromAside final : public ReencryptionProgress {
public:
    // On the other thread.
    void ConversionStarts() override {}
    void Begin(int total) override {
        step_ = pack(0, total);
        begun_ = true;
    }
    void Advance(int done, int total) override { step_ = pack(done, total); }
    void End() override { ended_ = true; }

    // On this thread: the step reached so far.
    void tell(ReencryptionProgress& shown) {
        // Loaded once, so that the done and total used below belong to the same step.
        const qint64 step = step_;
        const int done = int(step >> 32), total = int(step & 0xffffffff);
        if (begun_ && !toldBegin_) {
            toldBegin_ = true;
            shown.Begin(total);
        }
        shown.Advance(done, total);
    }
    // On this thread, once the other one is done.
    void finish(ReencryptionProgress& shown) {
        // Work that ends before the first wait runs out has told nothing yet; this last call still
        // passes on its Begin and its final step.
        tell(shown);
        if (ended_) shown.End();
    }

private:
    // Both numbers share one atomic value, so a reader never gets the done of one step with the
    // total of another. For 3 of 10 the upper half holds 3 and the lower half 10. The unsigned
    // cast keeps the sign bits of a negative total out of the upper half.
    static qint64 pack(int done, int total) { return (qint64(done) << 32) | quint32(total); }

    std::atomic<qint64> step_{pack(0, 1)};
    std::atomic<bool> begun_{false};
    std::atomic<bool> ended_{false};
    bool toldBegin_ = false;
};

// Runs `work` on another thread; this one tells `shown` every kChangeRepaintMs until it is done.
template <class Work>
auto runAside(Work&& work, ReencryptionProgress& shown) {
    // Must be declared before the future. The future of std::async waits for its thread when
    // destroyed, and it is destroyed first, so the worker never outlives the object it reports to,
    // even when `shown` throws.
    ProgressFromAside aside;
    auto running = std::async(std::launch::async, [&] { return work(aside); });
    while (running.wait_for(std::chrono::milliseconds(kChangeRepaintMs)) != std::future_status::ready)
        aside.tell(shown);
    aside.finish(shown);
    // An exception thrown by the work comes out here, on the calling thread.
    return running.get();
}

// Ties the conversion notice to Begin, so a run that never begins does not announce one by this
// route. The other calls pass straight through.
class ConversionAnnounced final : public ReencryptionProgress {
public:
    explicit ConversionAnnounced(ReencryptionProgress& shown) : shown_(shown) {}
    void ConversionStarts() override { shown_.ConversionStarts(); }
    void Begin(int total) override {
        shown_.ConversionStarts();
        shown_.Begin(total);
    }
    void Advance(int done, int total) override { shown_.Advance(done, total); }
    void End() override { shown_.End(); }

private:
    ReencryptionProgress& shown_;
};

}  // namespace

// Starts by dropping the keys in memory, so a failed attempt also ends an earlier log-on. A
// current keys file is unsealed directly; a legacy one is checked against its verifier and the
// stored data, then converted. Trouble during the conversion is reported in the result but does
// not stop the log-on.
LogOnResult MasterKeys::LogOn(QStringView typed, ReencryptionProgress& progress) {
    LogOnResult result;
    ClipKeys& keys = state_.Keys;
    keys.forget();
    if (!CryptoReady()) {
        result.outcome = LogOnOutcome::Unavailable;
        return result;
    }
    QString password = TrimPassword(typed);
    // The way out once the password has been copied: it wipes the copy and leaves keys in memory
    // only after a successful log-on.
    const auto finish = [&](LogOnOutcome outcome) {
        if (outcome != LogOnOutcome::LoggedOn) keys.forget();
        password.fill(QChar(0));
        result.outcome = outcome;
        return result;
    };
    if (password.size() < 2) return finish(LogOnOutcome::WrongPassword);

    const auto file = files_.readFile(KeysFilePath());
    if (!file.ok()) return finish(LogOnOutcome::NoPasswordFile);
    const StoreRoots roots = storeRootsFor(state_);
    // The legacy key comes from this cut form, while the verifier and the unsealing take the whole
    // password.
    const QString legacyPassword = legacyPasswordCut(password);
    switch (keysFileForm(file.value)) {
        case KeysFileForm::Empty:
            return finish(LogOnOutcome::NoPasswordFile);
        case KeysFileForm::Damaged:
            return finish(LogOnOutcome::Damaged);
        case KeysFileForm::Current: {
            UnsealedKey unsealed = UnsealKeysFile(file.value, password);
            if (unsealed.status == UnsealStatus::WrongPassword) return finish(LogOnOutcome::WrongPassword);
            if (unsealed.status != UnsealStatus::Unsealed) return finish(LogOnOutcome::Damaged);
            // The password has already opened the key, so a rewrite that fails does not stop the
            // log-on. The failure is reported only when the file was damaged; a failed routine
            // rewrite goes unmentioned.
            if (unsealed.rewrite != KeysFileRewrite::None) {
                const QByteArray whole = MakeKeysFile(password, unsealed.key, limits_);
                const bool written = !whole.isEmpty() && files_.writeFileAtomic(KeysFilePath(), whole) ==
                                                             platform::FileError::None;
                if (unsealed.rewrite == KeysFileRewrite::Damaged)
                    result.keysFile = written ? KeysFileRepair::Repaired : KeysFileRepair::NotRepaired;
                else if (written)
                    result.keysFile = KeysFileRepair::Rewritten;
            }
            keys.setSealKey(std::move(unsealed.key));
            // Has to come before the search below, which tries this key on the files it finds.
            keys.MakeClipKey(legacyPassword);
            // Legacy data that turned up since (an imported sheet, a restored backup) joins the current key.
            // Only what this password opens: a clip of another password stays as it is, unannounced.
            EncryptedFiles legacy;
            for (const EncryptedFile& f : FindEncryptedFiles(files_, roots).files) {
                const bool opens = f.correspondents ? LegacyCorrespondents(f, keys.clipKey()).has_value()
                                                    : !LegacyClipText(files_, f, keys.clipKey()).isNull();
                if (f.legacy && opens) legacy.files.append(f);
            }
            if (!legacy.files.isEmpty()) {
                ConversionAnnounced announced(progress);
                // The last entry, the new keys file, stays empty: these files join the key already
                // in use, so there is no new keys file to put in place.
                result.conversion = Reencryption(files_, roots)
                                        .Run(legacy, {keys.clipKey(), {}, keys.sealKey(), {}}, announced);
            }
            return finish(LogOnOutcome::LoggedOn);
        }
        case KeysFileForm::Legacy:
            break;
    }

    // The verifier may leave some key positions unchecked, so a match is not yet proof. The known
    // padding in the legacy files is tested next, and a contradiction counts as a wrong password.
    if (!legacyVerifierMatches(file.value, password)) return finish(LogOnOutcome::WrongPassword);
    const std::optional<ClipKey> legacyKey = GetClipKey(legacyPassword);
    if (!legacyKey) return finish(LogOnOutcome::WrongPassword);
    const EncryptedFiles found = FindEncryptedFiles(files_, roots);
    if (legacyDataContradicts(found, *legacyKey, int(legacyPassword.size())))
        return finish(LogOnOutcome::WrongPassword);
    keys.MakeClipKey(legacyPassword);

    // The conversion: a random clip key, sealed for the same password, and every file moved to it.
    SealKey key = MakeRandomSealKey();
    // Made before any file is touched: if no key or keys file can be had, the log-on ends with the
    // store unchanged.
    const QByteArray keysFile = MakeKeysFile(password, key, limits_);
    if (key.isEmpty() || keysFile.isEmpty()) return finish(LogOnOutcome::Unavailable);
    ConversionAnnounced announced(progress);
    result.conversion =
        Reencryption(files_, roots).Run(found, {keys.clipKey(), {}, key, keysFile}, announced);
    // Until the conversion commits, the old key stays the only one.
    const auto now = files_.readFile(KeysFilePath());
    // The new key is taken up only if the keys file on disk carries its id. Otherwise the log-on
    // still succeeds, with the legacy key alone.
    if (now.ok() && keysFileForm(now.value) == KeysFileForm::Current && keysFileKeyId(now.value) == key.id)
        keys.setSealKey(std::move(key));
    return finish(LogOnOutcome::LoggedOn);
}

// Writes a fresh random key under the password and moves no encrypted files to it; ChangePassword
// is the one that carries existing data over.
SetPasswordResult MasterKeys::SetNewPassword(QStringView typed) {
    SetPasswordResult result;
    result.refusal = CheckNewPassword(typed);
    if (result.refusal != PasswordRefusal::None) return result;
    if (!CryptoReady()) {
        result.outcome = SetPasswordOutcome::Unavailable;
        return result;
    }
    QString password = TrimPassword(typed);
    SealKey key = MakeRandomSealKey();
    QByteArray file = MakeKeysFile(password, key, limits_);
    if (key.isEmpty() || file.isEmpty()) {
        password.fill(QChar(0));
        result.outcome = SetPasswordOutcome::Unavailable;
        return result;
    }
    // The file goes first: if the write fails, the keys in memory are still the ones from before.
    if (files_.writeFileAtomic(KeysFilePath(), file) != platform::FileError::None) {
        password.fill(QChar(0));
        result.outcome = SetPasswordOutcome::WriteFailed;
        return result;
    }
    state_.Keys.forget();
    state_.Keys.setSealKey(std::move(key));
    state_.Keys.MakeClipKey(legacyPasswordCut(password));
    password.fill(QChar(0));
    result.outcome = SetPasswordOutcome::Set;
    return result;
}

// Follows the same checks as LogOn but converts nothing and rewrites no file. A match replaces the
// keys in memory with those just opened; any other answer leaves them as they were.
OldPasswordCheck MasterKeys::CheckOldPassword(QStringView typed) {
    if (!CryptoReady()) return OldPasswordCheck::Unavailable;
    QString password = TrimPassword(typed);
    const auto done = [&password](OldPasswordCheck check) {
        password.fill(QChar(0));
        return check;
    };
    if (password.size() < 2) return done(OldPasswordCheck::Wrong);
    const auto file = files_.readFile(KeysFilePath());
    if (!file.ok()) return done(OldPasswordCheck::NoPasswordFile);
    const QString legacyPassword = legacyPasswordCut(password);
    switch (keysFileForm(file.value)) {
        case KeysFileForm::Empty:
            return done(OldPasswordCheck::NoPasswordFile);
        case KeysFileForm::Damaged:
            return done(OldPasswordCheck::Damaged);
        case KeysFileForm::Current: {
            UnsealedKey unsealed = UnsealKeysFile(file.value, password);
            if (unsealed.status == UnsealStatus::WrongPassword) return done(OldPasswordCheck::Wrong);
            if (unsealed.status != UnsealStatus::Unsealed) return done(OldPasswordCheck::Damaged);
            state_.Keys.forget();
            state_.Keys.setSealKey(std::move(unsealed.key));
            state_.Keys.MakeClipKey(legacyPassword);
            return done(OldPasswordCheck::Matches);
        }
        case KeysFileForm::Legacy:
            break;
    }
    if (!legacyVerifierMatches(file.value, password)) return done(OldPasswordCheck::Wrong);
    const std::optional<ClipKey> legacyKey = GetClipKey(legacyPassword);
    if (!legacyKey) return done(OldPasswordCheck::Wrong);
    if (legacyDataContradicts(FindEncryptedFiles(files_, storeRootsFor(state_)), *legacyKey,
                              int(legacyPassword.size())))
        return done(OldPasswordCheck::Wrong);
    // After a legacy match only the legacy key is left, since that file form holds no seal key.
    state_.Keys.forget();
    state_.Keys.MakeClipKey(legacyPassword);
    return done(OldPasswordCheck::Matches);
}

// Prepares the new keys file and the list of files first, then moves the files while both keys are
// held, and at the end lets the keys file on disk decide whether the new or the old key stays.
// Until the keys in memory are switched, giving up needs no undoing.
ChangePasswordResult MasterKeys::ChangePassword(QStringView typed, ReencryptionProgress& progress) {
    ChangePasswordResult result;
    result.refusal = CheckNewPassword(typed);
    if (result.refusal != PasswordRefusal::None) return result;
    ClipKeys& keys = state_.Keys;
    if (!keys.loggedOn()) {
        result.outcome = ChangePasswordOutcome::NotLoggedOn;
        return result;
    }
    if (!CryptoReady()) {
        result.outcome = ChangePasswordOutcome::Unavailable;
        return result;
    }
    QString password = TrimPassword(typed);
    SealKey key = MakeRandomSealKey();
    // The derivation takes a good part of a second: it runs aside while the progress is kept
    // repainted.
    std::future<QByteArray> sealing = std::async(std::launch::async, [&password, &key, limits = limits_] {
        return MakeKeysFile(password, key, limits);
    });
    progress.Begin(1);
    const StoreRoots roots = storeRootsFor(state_);
    // The walk reads every clip file's head, and the disk may be slow to answer: it runs aside too.
    const EncryptedFiles found = runAside(
        [this, &roots](ReencryptionProgress& walking) { return FindEncryptedFiles(aside_, roots, walking); },
        progress);
    // The walk may finish before the derivation; the display is then kept alive at 0 of 1.
    while (sealing.wait_for(std::chrono::milliseconds(kChangeRepaintMs)) != std::future_status::ready)
        progress.Advance(0, 1);
    const QByteArray keysFile = sealing.get();
    const QString legacyPassword = legacyPasswordCut(password);
    // Only now may the password be wiped: the derivation has ended and the legacy form has been
    // taken from it.
    password.fill(QChar(0));
    if (key.isEmpty() || keysFile.isEmpty()) {
        result.outcome = ChangePasswordOutcome::Unavailable;
        return result;
    }

    const SealKey oldKey = keys.sealKey();
    const ReencryptionKeys moves{keys.clipKey(), oldKey, key, keysFile};
    // Files pass from the old key to the new one while it runs: reads open either.
    keys.setSealKey(key);
    keys.setPreviousSealKey(oldKey);
    state_.PasswordChangeRunning = true;
    // Every synced write waits aside: the disk may hold one for longer than a repaint may wait.
    result.report = runAside(
        [this, &roots, &found, &moves](ReencryptionProgress& steps) {
            return Reencryption(aside_, roots).Run(found, moves, steps);
        },
        progress);
    state_.PasswordChangeRunning = false;
    // Dropped whatever the result: after a commit the old key is no longer wanted, and otherwise
    // it returns below as the main one.
    keys.setPreviousSealKey({});

    // The outcome is read from the disk, not from the report: the change counts once the keys file
    // there carries the id of the new key.
    const auto now = files_.readFile(KeysFilePath());
    const bool committed =
        now.ok() && keysFileForm(now.value) == KeysFileForm::Current && keysFileKeyId(now.value) == key.id;
    if (!committed) {
        // Only the seal key has to be put back; the legacy clip key is not replaced until the
        // change is known to have committed.
        keys.setSealKey(oldKey);
        result.outcome = ChangePasswordOutcome::Failed;
        return result;
    }
    // Legacy clips of another password stay as they were; the new password's legacy key opens
    // none of them either, so it is the one kept.
    keys.MakeClipKey(legacyPassword);
    result.outcome = ChangePasswordOutcome::Changed;
    return result;
}

void MasterKeys::LogOff() {
    state_.Keys.forget();
}

// Works with the keys held at the time of the call and does not read the keys file, so it depends
// on an earlier log-on or password set.
DecipheredText MasterKeys::Decipher(QByteArrayView content, bool unicodeFile) const {
    return DecipherClipContent(state_.Keys, content, unicodeFile);
}

}  // namespace ovanta::core
