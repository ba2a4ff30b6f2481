/*
 * Runs the life of the master password on real and fake disks: setting it, logging on, converting
 * legacy data, changing it, repairing "Keys.dat" and recovering from a stop part-way.
 * `LegacyStore` builds an old data folder, `MasterKeys` works on its `AppState`, and
 * `expectEverythingOpens` then reads the disk afresh with only the password, so a key that lives
 * on in memory cannot hide a file left behind. A re-encryption stages new files, lists them in a
 * journal and commits through the new "Keys.dat"; the recovery tests rest on that order.
 */
#include "core/store/master_keys.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_seal.h"
#include "core/store/app_state.h"
#include "core/store/journal_places.h"
#include "core/store/reencryption.h"
#include "core/store/store_folders.h"
#include "doubles/fake_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "support/byte_fixture.h"
#include "support/legacy_secrets.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::platform::FileSystem;
using ovanta::testing::bytes;
using ovanta::testing::FakeFileSystem;
namespace legacy = ovanta::testing;

const QString kPassword = QStringLiteral("secret words");
// One operation and 8 MiB. A `MasterKeys` made without limits writes 3 operations and 64 MiB,
// which the first conversion test reads back from the file.
constexpr KeysFileLimits kTestLimits{1, 8 * 1024};

// `Advance` keeps just the last count and stays out of the log, so a test can compare the log
// exactly without fixing how often progress is reported.
class RecordedProgress final : public ReencryptionProgress {
public:
    void ConversionStarts() override { log.append(QStringLiteral("announce")); }
    void Begin(int total) override { log.append(QStringLiteral("begin %1").arg(total)); }
    void Advance(int done, int) override { lastDone = done; }
    void End() override { log.append(QStringLiteral("end")); }

    QStringList log;
    int lastDone = 0;
};

// An encrypted clip of the fixture: where it lies and what it holds.
struct Clip {
    QString data;
    QString description;
    QString text;
};

// A data folder of the old form, built from the layout tables: a legacy "Keys.dat", legacy clips
// in sheet 1, "Group100" under the data folder, "CopySheet" and a floating column, a 1604-byte
// "Correspondents.dat", one clip made under another password, and clips that are not encrypted.
struct LegacyStore {
    // The file system must outlive the store, which keeps only a reference to it. Six clips go
    // under `password` and one under other words; with the plain Group.2 and Clip1.img that makes
    // the nine clip files that `CountClipFiles` must find later.
    LegacyStore(FileSystem& fs, const QString& root, const QString& password = kPassword) : files(fs) {
        state.DataFolder = root + QStringLiteral("/");
        state.ClipDataFolder = root + QStringLiteral("/Clip_Data/");
        const StoreFolders folders = StoreFolders::under(state.DataFolder, state.ClipDataFolder);
        const QString sheet1 = folders.clips.sheetFolder(0);
        write(state.ClipDataFolder + QStringLiteral("Keys.dat"), legacy::legacyKeysFileBytes(password));
        addClip(sheet1, 0, QStringLiteral("pin4"), password);  // short: padded, known plaintext
        addClip(sheet1, 1, QStringLiteral("Meet me at the north gate at noon."), password);
        addClip(sheet1, 3, QStringLiteral("Cze\u015B\u0107"), password);
        addClip(folders.holdFolder, 0, QStringLiteral("held by Cut: account 0042-77"), password);
        addClip(folders.copySheetFolder, 4, QStringLiteral("copied sheet's secret"), password);
        addClip(joinPath(folders.listsFolder, QStringLiteral("0L3")), 2, QStringLiteral("column secret"),
                password);
        // Made under another password: left as it is and named.
        oddClip = {
            joinPath(sheet1, QStringLiteral("Group.5")), joinPath(sheet1, QStringLiteral("Thumb.5")), {}};
        const QByteArray odd = legacy::legacyClipContent(QStringLiteral("someone else's secret text"),
                                                         QStringLiteral("other words"));
        write(oddClip.data, legacy::textRecord(odd));
        write(oddClip.description, legacy::clipDescription(odd, QStringLiteral("Odd")));
        // The odd clip is listed with the plain files although it is encrypted: the store's
        // password does not open it, so a conversion must leave its bytes alone just the same.
        plainFiles.append(oddClip.data);
        plainFiles.append(oddClip.description);
        // Not encrypted: never rewritten.
        const QByteArray plain = bytes().utf16(QStringLiteral("plain text clip"));
        for (const QString& path :
             {joinPath(sheet1, QStringLiteral("Group.2")), joinPath(sheet1, QStringLiteral("Thumb.2")),
              joinPath(folders.clips.clipsFolder, QStringLiteral("Clip1.img")),
              state.ClipDataFolder + QStringLiteral("EEncryptOptions.dat")}) {
            write(path, legacy::textRecord(plain));
            plainFiles.append(path);
        }
        correspondents = state.ClipDataFolder + QStringLiteral("Correspondents.dat");
        write(correspondents, legacy::legacyCorrespondentsBytes(1, kAddresses, kPhrases, password));
        // The snapshot has to come after the last write and before a `MasterKeys` works on the
        // folder, because `expectEverythingOpens` compares these files with it byte for byte.
        for (const QString& path : plainFiles) before[path] = read(path);
    }

    // One text goes to two files with the same cell number: the full record in Group.N and a
    // description made from the same content in Thumb.N. The plain text is remembered with them,
    // so that later checks can compare what was deciphered.
    void addClip(const QString& folder, int cell, const QString& text, const QString& password) {
        const QByteArray content = legacy::legacyClipContent(text, password);
        Clip clip{joinPath(folder, QStringLiteral("Group.%1").arg(cell)),
                  joinPath(folder, QStringLiteral("Thumb.%1").arg(cell)), text};
        write(clip.data, legacy::textRecord(content));
        write(clip.description, legacy::clipDescription(content, QStringLiteral("Clip %1").arg(cell)));
        clips.append(clip);
    }

    // `ASSERT_EQ` returns from the function it stands in, which must therefore return void; a
    // constructor cannot hold it. A failure ends only this write and the constructor goes on. The
    // section drops the last part of the path: "/data/Clip_Data/Keys.dat" gives "/data/Clip_Data".
    void write(const QString& path, const QByteArray& data) {
        ASSERT_EQ(files.makeFolderPath(path.section(u'/', 0, -2), ovanta::platform::FolderAccess::Default),
                  FileError::None);
        ASSERT_EQ(files.writeFileAtomic(path, data), FileError::None);
    }
    QByteArray read(const QString& path) const { return files.readFile(path).value; }
    QString keysFile() const { return state.ClipDataFolder + QStringLiteral("Keys.dat"); }

    // With the password, every encrypted file opens (in the old form or the new one), and nothing
    // is under a key that "Keys.dat" and the password cannot give.
    void expectEverythingOpens(const QString& password = kPassword) const {
        // The keys are built from the file on disk and the password, not taken from `state.Keys`.
        // This is what shows that a fresh start could open the data.
        const QByteArray keysDat = read(keysFile());
        ClipKeys keys;
        // The clip key comes from the password alone and serves legacy content; the seal key has
        // to be unsealed from a current "Keys.dat". With a legacy file this holder gets no seal
        // key, so a clip already in the new form would fail the check below.
        keys.MakeClipKey(password);
        const KeysFileForm form = keysFileForm(keysDat);
        if (form == KeysFileForm::Current) {
            UnsealedKey unsealed = UnsealKeysFile(keysDat, password);
            ASSERT_EQ(unsealed.status, UnsealStatus::Unsealed);
            keys.setSealKey(std::move(unsealed.key));
        } else {
            ASSERT_EQ(form, KeysFileForm::Legacy);
            ASSERT_TRUE(legacyVerifierMatches(keysDat, password));
        }
        for (const Clip& clip : clips) {
            const ClipDataFile file = parseClipDataFile(read(clip.data));
            ASSERT_EQ(file.layout, ClipDataLayout::Text) << clip.data.toStdString();
            const DecipheredText opened = DecipherClipContent(keys, file.content, true);
            EXPECT_EQ(opened.status, DecipherStatus::Text) << clip.data.toStdString();
            EXPECT_EQ(opened.text, clip.text);
        }
        const QByteArray table = read(correspondents);
        // The form is read from the table's own bytes, not inferred from "Keys.dat", so either
        // form passes as long as these keys open it. The address is checked in row 0 and the
        // phrase in row 1, so rows that change places would show.
        if (correspondentsForm(table) == CorrespondentsForm::Current) {
            const OpenedCorrespondents opened = OpenCorrespondents(table, keys.sealKey());
            ASSERT_EQ(opened.status, SealStatus::Opened);
            EXPECT_EQ(opened.table.rows[0].address, kAddresses[0]);
            EXPECT_EQ(opened.table.rows[1].passPhrase, kPhrases[1]);
            EXPECT_EQ(opened.table.selected, 1);
        } else {
            const std::optional<CorrespondentTable> opened = ReadLegacyCorrespondents(table, keys.clipKey());
            ASSERT_TRUE(opened.has_value());
            EXPECT_EQ(opened->rows[1].passPhrase, kPhrases[1]);
        }
        for (const QString& path : plainFiles) EXPECT_EQ(read(path), before.at(path)) << path.toStdString();
    }

    static inline const QStringList kAddresses = {QStringLiteral("ann@example.org"),
                                                  QStringLiteral("bob@example.org")};
    static inline const QStringList kPhrases = {QStringLiteral("ann's phrase"),
                                                QStringLiteral("prix \u20AC")};

    FileSystem& files;
    AppState state;
    QList<Clip> clips;
    Clip oddClip;
    QString correspondents;
    QStringList plainFiles;
    std::map<QString, QByteArray> before;
};

TEST(MasterKeys, ConvertsALegacyDataFolderAtLogOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ovanta::platform::LinuxFileSystem fs;
    LegacyStore store(fs, dir.path());
    MasterKeys keys(fs, store.state);
    EXPECT_EQ(keys.KeysState(), KeysFileState::Legacy);
    EXPECT_TRUE(keys.HasEncryptedData());

    RecordedProgress progress;
    const LogOnResult result = keys.LogOn(kPassword, progress);
    ASSERT_EQ(result.outcome, LogOnOutcome::LoggedOn);
    EXPECT_TRUE(result.conversion.completed) << result.conversion.error.toStdString();
    // Cells count from 0 in file names and from 1 in clip names, so "Group.5" of the first sheet
    // is reported as A6.
    EXPECT_EQ(result.conversion.oddClips, QStringList{QStringLiteral("A6")});
    // The nine steps are seven clips, the odd one among them, the correspondents and "Keys.dat".
    // The announcement has to come before `Begin`.
    EXPECT_EQ(progress.log,
              (QStringList{QStringLiteral("announce"), QStringLiteral("begin 9"), QStringLiteral("end")}));
    EXPECT_TRUE(store.state.Keys.loggedOn());

    const QByteArray keysDat = store.read(store.keysFile());
    EXPECT_EQ(keysDat.size(), kKeysFileSize);
    EXPECT_EQ(keysFileForm(keysDat), KeysFileForm::Current);
    EXPECT_EQ(keysFileLimits(keysDat).operations, 3u);
    EXPECT_EQ(keysFileLimits(keysDat).memoryKiB, 64u * 1024);
    // The id in the file must be that of the key in memory. Otherwise the clips sealed during this
    // log-on would name a key that the next log-on does not get.
    EXPECT_EQ(keysFileKeyId(keysDat), store.state.Keys.sealKey().id);
    for (const Clip& clip : store.clips) {
        const QByteArray content = parseClipDataFile(store.read(clip.data)).content;
        EXPECT_TRUE(isSealedClipForm(QByteArrayView(content).sliced(kEncryptedPrefix.size())))
            << clip.data.toStdString();
        // The description's head follows the record; its trailer stays.
        const QByteArray description = store.read(clip.description);
        EXPECT_TRUE(description.startsWith(content.left(1000)));
        EXPECT_TRUE(description.endsWith("$$Unicode$$"));
    }
    EXPECT_EQ(correspondentsForm(store.read(store.correspondents)), CorrespondentsForm::Current);
    store.expectEverythingOpens();
    // The journal, the staging folder and the new "Keys.dat" under its temporary name must all be
    // gone, or the next start would find work to finish.
    EXPECT_FALSE(fs.exists(store.state.DataFolder + QStringLiteral("Recovery/Reencrypt.jnl")));
    EXPECT_FALSE(fs.exists(store.state.ClipDataFolder + QStringLiteral("Reencrypting")));
    EXPECT_FALSE(fs.exists(store.state.ClipDataFolder + QStringLiteral("Keys.new")));

    // The next log-on has nothing to convert: the odd clip is not announced again.
    keys.LogOff();
    EXPECT_FALSE(store.state.Keys.loggedOn());
    RecordedProgress again;
    const LogOnResult second = keys.LogOn(kPassword, again);
    EXPECT_EQ(second.outcome, LogOnOutcome::LoggedOn);
    EXPECT_FALSE(second.conversion.ran);
    EXPECT_TRUE(again.log.isEmpty());
    // The quiet second log-on does not mean that the odd clip was opened or dropped: it is still
    // in place and still answers that it belongs to another password.
    EXPECT_EQ(keys.Decipher(parseClipDataFile(store.read(store.oddClip.data)).content, true).status,
              DecipherStatus::OtherPassword);
}

TEST(MasterKeys, LegacyDataThatTurnsUpLaterJoinsTheCurrentKey) {
    FakeFileSystem fs;
    AppState state;
    state.DataFolder = QStringLiteral("/data/");
    state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
    fs.addFolder(state.ClipDataFolder);
    MasterKeys keys(fs, state, kTestLimits);
    // Setting a password in an empty folder writes a current "Keys.dat" and logs on. The legacy
    // clip arrives only afterwards, and the log-off is needed because old data is converted at a
    // log-on.
    ASSERT_EQ(keys.SetNewPassword(kPassword).outcome, SetPasswordOutcome::Set);
    const QString restored = QStringLiteral("/data/Clip_Data/Group7/Group.0");
    const QByteArray content = legacy::legacyClipContent(QStringLiteral("restored from a backup"), kPassword);
    fs.addFile(restored, legacy::textRecord(content));
    fs.addFile(QStringLiteral("/data/Clip_Data/Group7/Thumb.0"),
               legacy::clipDescription(content, QStringLiteral("R")));
    keys.LogOff();

    RecordedProgress progress;
    const LogOnResult result = keys.LogOn(kPassword, progress);
    EXPECT_EQ(result.outcome, LogOnOutcome::LoggedOn);
    EXPECT_TRUE(result.conversion.completed);
    // `value(0)` gives an empty string for an empty log, so a missing announcement is an ordinary
    // test failure and not an index out of range.
    EXPECT_EQ(progress.log.value(0), u"announce");
    const QByteArray now = parseClipDataFile(*fs.contents(restored)).content;
    // The clip joins the key already in use. A new key here would shut out whatever had been
    // sealed under the current one.
    EXPECT_EQ(sealedClipKeyId(QByteArrayView(now).sliced(kEncryptedPrefix.size())), state.Keys.sealKey().id);
    EXPECT_EQ(keys.Decipher(now, true).text, u"restored from a backup");
}

TEST(MasterKeys, TheKnownPlaintextRefusesWhatTheLegacyVerifierLetsThrough) {
    // 20 characters: the verifier checks the first 12; this one differs at the 16th.
    const QString right = QStringLiteral("abcdefghijklmnopqrst");
    const QString wrong = QStringLiteral("abcdefghijklmnoXqrst");
    FakeFileSystem fs;
    LegacyStore store(fs, QStringLiteral("/data"), right);
    // The test means nothing unless the legacy verifier really accepts the wrong password, so that
    // is asserted first. The refusal below must then come from a further check, on the known
    // plaintext of the clips.
    ASSERT_TRUE(legacyVerifierMatches(store.read(store.keysFile()), wrong));
    MasterKeys keys(fs, store.state, kTestLimits);

    RecordedProgress progress;
    EXPECT_EQ(keys.LogOn(wrong, progress).outcome, LogOnOutcome::WrongPassword);
    EXPECT_FALSE(store.state.Keys.loggedOn());
    // The refusal comes before a conversion is announced, and "Keys.dat" keeps its old form, so
    // the same object can go on to accept the right password.
    EXPECT_TRUE(progress.log.isEmpty());
    EXPECT_EQ(keysFileForm(store.read(store.keysFile())), KeysFileForm::Legacy);

    EXPECT_EQ(keys.LogOn(right, progress).outcome, LogOnOutcome::LoggedOn);
    store.expectEverythingOpens(right);
}

// Every encrypted clip of the fixture refuses the keys a copy of an old "Keys.dat" gives.
void expectNothingOpensWith(const LegacyStore& store, const QByteArray& oldKeysDat, const QString& password) {
    ClipKeys keys;
    UnsealedKey unsealed = UnsealKeysFile(oldKeysDat, password);
    ASSERT_EQ(unsealed.status, UnsealStatus::Unsealed);
    keys.setSealKey(std::move(unsealed.key));
    // Both kinds of key are loaded, so a clip left behind in either form would open and fail the
    // test. The odd clip is not in `clips` and plays no part.
    keys.MakeClipKey(password);
    for (const Clip& clip : store.clips) {
        const ClipDataFile file = parseClipDataFile(store.read(clip.data));
        EXPECT_NE(DecipherClipContent(keys, file.content, true).status, DecipherStatus::Text)
            << clip.data.toStdString();
    }
    EXPECT_NE(OpenCorrespondents(store.read(store.correspondents), keys.sealKey()).status,
              SealStatus::Opened);
}

TEST(MasterKeys, AChangeMovesEveryClipFolderToANewKeyOfTheNewPassword) {
    const QString newPassword = QStringLiteral("fresh phrase");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ovanta::platform::LinuxFileSystem fs;
    LegacyStore store(fs, dir.path());
    MasterKeys keys(fs, store.state, kTestLimits);
    RecordedProgress progress;
    ASSERT_EQ(keys.LogOn(kPassword, progress).outcome, LogOnOutcome::LoggedOn);  // now the current form
    // Copied after the log-on, when the file is already in the current form:
    // `expectNothingOpensWith` has to unseal a key from this copy.
    const QByteArray oldKeysDat = store.read(store.keysFile());
    const ClipKeyId oldId = store.state.Keys.sealKey().id;
    const int clipFiles = CountClipFiles(fs, storeRootsFor(store.state));
    // These nine are files on disk: six clips under the password, the odd one, Group.2 and
    // Clip1.img. The nine in the progress below are steps, and the two numbers are equal only by
    // chance.
    EXPECT_EQ(clipFiles, 9) << "every clip file of every clip folder, encrypted or not";

    EXPECT_EQ(keys.CheckOldPassword(QStringLiteral("wrong words")), OldPasswordCheck::Wrong);
    EXPECT_EQ(store.state.Keys.sealKey().id, oldId) << "a wrong old password leaves the log-on as it was";
    EXPECT_EQ(keys.CheckOldPassword(kPassword), OldPasswordCheck::Matches);

    RecordedProgress change;
    // The leading space is trimmed before the password is used, which is why the checks below open
    // the store with the bare words.
    const ChangePasswordResult result = keys.ChangePassword(QStringLiteral(" ") + newPassword, change);
    EXPECT_EQ(result.outcome, ChangePasswordOutcome::Changed);
    EXPECT_TRUE(result.report.completed);
    EXPECT_EQ(result.report.oddClips, QStringList{QStringLiteral("A6")});
    EXPECT_EQ(change.log,
              (QStringList{QStringLiteral("begin 1"), QStringLiteral("begin 9"), QStringLiteral("end")}))
        << "the new key sealed, then seven clips, the correspondents and Keys.dat";
    EXPECT_EQ(change.lastDone, 9);
    EXPECT_FALSE(store.state.PasswordChangeRunning);
    EXPECT_NE(store.state.Keys.sealKey().id, oldId);
    // The holder has room for a previous seal key beside the current one. Once the change has
    // completed, the old key must not stay there.
    EXPECT_TRUE(store.state.Keys.previousSealKey().isEmpty());

    store.expectEverythingOpens(newPassword);
    EXPECT_EQ(UnsealKeysFile(store.read(store.keysFile()), kPassword).status, UnsealStatus::WrongPassword);
    // The old copy of "Keys.dat" still unseals with the old password, since it carries its own
    // seal. The change has to ensure that no clip and no correspondents table is left under the
    // key it gives.
    expectNothingOpensWith(store, oldKeysDat, kPassword);
    EXPECT_FALSE(fs.exists(dir.path() + QStringLiteral("/Recovery/Reencrypt.jnl")));
}

TEST(MasterKeys, AChangeFromTheLegacyFormChecksTheOldPasswordAsALogOnDoes) {
    const QString right = QStringLiteral("abcdefghijklmnopqrst");
    const QString wrong = QStringLiteral("abcdefghijklmnoXqrst");  // passes the legacy verifier
    FakeFileSystem fs;
    LegacyStore store(fs, QStringLiteral("/data"), right);
    MasterKeys keys(fs, store.state, kTestLimits);
    EXPECT_EQ(keys.CheckOldPassword(wrong), OldPasswordCheck::Wrong);
    EXPECT_FALSE(store.state.Keys.loggedOn());
    RecordedProgress progress;
    EXPECT_EQ(keys.ChangePassword(QStringLiteral("new words"), progress).outcome,
              ChangePasswordOutcome::NotLoggedOn);

    // A matching check on the legacy form is enough for the change that follows; no `LogOn` stands
    // between them. After the wrong password above, the change answered `NotLoggedOn`, so a failed
    // check leaves no usable keys behind.
    EXPECT_EQ(keys.CheckOldPassword(right), OldPasswordCheck::Matches);
    const ChangePasswordResult result = keys.ChangePassword(QStringLiteral("new words"), progress);
    EXPECT_EQ(result.outcome, ChangePasswordOutcome::Changed);
    EXPECT_EQ(keysFileForm(store.read(store.keysFile())), KeysFileForm::Current);
    store.expectEverythingOpens(QStringLiteral("new words"));
}

TEST(MasterKeys, AChangeThatStopsBeforeItsCommitKeepsTheOldKey) {
    FakeFileSystem fs;
    LegacyStore store(fs, QStringLiteral("/data"));
    MasterKeys keys(fs, store.state, kTestLimits);
    RecordedProgress progress;
    // The log-on has to finish before the obstacle is placed, since its conversion keeps a journal
    // in the same folder.
    ASSERT_EQ(keys.LogOn(kPassword, progress).outcome, LogOnOutcome::LoggedOn);
    const ClipKeyId oldId = store.state.Keys.sealKey().id;
    // The journal's folder cannot be made: a file stands where it would go.
    fs.addFile(QStringLiteral("/data/Recovery"), QByteArray("in the way"));

    const ChangePasswordResult result = keys.ChangePassword(QStringLiteral("new words"), progress);
    EXPECT_EQ(result.outcome, ChangePasswordOutcome::Failed);
    EXPECT_FALSE(result.report.error.isEmpty());
    // The old key must be in force in memory as well as on disk. If the new one stayed in `Keys`,
    // clips made after the failure would not match "Keys.dat".
    EXPECT_EQ(store.state.Keys.sealKey().id, oldId);
    EXPECT_FALSE(store.state.PasswordChangeRunning);
    store.expectEverythingOpens(kPassword);

    struct Case {
        const char* typed;
        PasswordRefusal refusal;
    };
    // The obstacle is still in place, yet the outcome is `Refused` and not `Failed`: the rules are
    // applied before the journal is tried. " x" is one character once trimmed; "zzzz" is long
    // enough but repeats a single letter.
    for (const Case& c : {Case{" x", PasswordRefusal::TooShort}, Case{"zzzz", PasswordRefusal::AllTheSame}}) {
        const ChangePasswordResult refused = keys.ChangePassword(QString::fromUtf8(c.typed), progress);
        EXPECT_EQ(refused.outcome, ChangePasswordOutcome::Refused);
        EXPECT_EQ(refused.refusal, c.refusal);
    }
}

// Holds every synced write of the journal until the progress has been told a few more times.
class SlowJournalFileSystem final : public FakeFileSystem {
public:
    const std::atomic<int>* told = nullptr;  // nullptr: nothing held
    // Assigned anew at each held write, so it tells about the last one. It is a plain bool, to be
    // read after the change has returned.
    bool heldWhileTold = false;

    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        if (told && path.endsWith(kReencryptionJournalName)) {
            const int before = *told;
            // The deadline keeps the test from hanging. If the write ran on the thread that tells
            // the progress, the count could not move during this loop; it would end after ten
            // seconds and the flag would be false.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (*told < before + 3 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            heldWhileTold = *told >= before + 3;
        }
        return FakeFileSystem::writeFileAtomic(path, data);
    }
};

// Counts what it is told, and on which thread.
class TickedProgress final : public ReencryptionProgress {
public:
    void ConversionStarts() override {}
    void Begin(int total) override {
        record();
        log.append(QStringLiteral("begin %1").arg(total));
    }
    void Advance(int done, int) override {
        record();
        lastDone = done;
    }
    void End() override {
        record();
        log.append(QStringLiteral("end"));
    }

    // Atomic because the file system reads it while a journal write waits on another thread. The
    // other fields are plain, and the test reads them after the change has returned.
    std::atomic<int> told{0};
    bool otherThread = false;
    QStringList log;
    int lastDone = 0;

private:
    void record() {
        // The flag stays true once set, so a single call from another thread is enough to fail the
        // test. `caller_` is taken at construction, so the object must be made on the thread that
        // starts the change.
        otherThread = otherThread || std::this_thread::get_id() != caller_;
        ++told;
    }
    std::thread::id caller_ = std::this_thread::get_id();
};

TEST(MasterKeys, AChangeKeepsTellingItsProgressWhileASyncedWriteWaits) {
    SlowJournalFileSystem fs;
    LegacyStore store(fs, QStringLiteral("/data"));
    MasterKeys keys(fs, store.state, kTestLimits);
    RecordedProgress conversion;
    ASSERT_EQ(keys.LogOn(kPassword, conversion).outcome, LogOnOutcome::LoggedOn);

    TickedProgress progress;
    // Set only now: while the pointer is null, the journal writes of the log-on's conversion go
    // through without being held.
    fs.told = &progress.told;
    const ChangePasswordResult result = keys.ChangePassword(QStringLiteral("new words"), progress);
    EXPECT_TRUE(fs.heldWhileTold) << "the bar is told while the journal's write waits";
    EXPECT_FALSE(progress.otherThread) << "the progress is told on the caller's thread only";
    ASSERT_EQ(result.outcome, ChangePasswordOutcome::Changed);
    EXPECT_TRUE(result.report.completed);
    // The size is asserted first because the checks below index the log. Its entries are the
    // `Begin` for sealing the new key, the `Begin` for the files, and `End`.
    ASSERT_EQ(progress.log.size(), 3);
    EXPECT_EQ(progress.log.back(), QStringLiteral("end"));
    EXPECT_EQ(progress.log[1], QStringLiteral("begin %1").arg(progress.lastDone))
        << "the bar reached its total";
    EXPECT_FALSE(store.state.PasswordChangeRunning);
    store.expectEverythingOpens(QStringLiteral("new words"));
}

TEST(MasterKeys, PasswordsAreTrimmedOnceOnEveryRoad) {
    FakeFileSystem fs;
    AppState state;
    state.DataFolder = QStringLiteral("/data/");
    state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
    fs.addFolder(state.ClipDataFolder);
    MasterKeys keys(fs, state);
    EXPECT_EQ(keys.KeysState(), KeysFileState::Missing);

    // " x" is one character once trimmed: refused, nothing written.
    const SetPasswordResult refused = keys.SetNewPassword(u" x");
    EXPECT_EQ(refused.outcome, SetPasswordOutcome::Refused);
    EXPECT_EQ(refused.refusal, PasswordRefusal::TooShort);
    EXPECT_FALSE(fs.exists(keys.KeysFilePath()));

    ASSERT_EQ(keys.SetNewPassword(u"  two words  ").outcome, SetPasswordOutcome::Set);
    EXPECT_TRUE(state.Keys.loggedOn());
    EXPECT_EQ(keys.KeysState(), KeysFileState::Current);
    RecordedProgress progress;
    // Spaces and tabs at the ends are dropped when a password is set and again at the log-on, so
    // all three spellings give the same password.
    for (const QStringView typed : {u"two words", u"  two words  ", u"\ttwo words "}) {
        keys.LogOff();
        EXPECT_EQ(keys.LogOn(typed, progress).outcome, LogOnOutcome::LoggedOn)
            << typed.toString().toStdString();
    }
    keys.LogOff();
    // Only the ends are trimmed: a second space between the words makes a different password.
    EXPECT_EQ(keys.LogOn(u"two  words", progress).outcome, LogOnOutcome::WrongPassword);
    EXPECT_FALSE(state.Keys.loggedOn());
}

TEST(PasswordRules, Cases) {
    // Some cases break two rules and so fix their order: two spaces against "ab" are `Empty`, not
    // `EntriesDiffer`, and so is "ab" against nothing. Both entries are trimmed before they are
    // compared, so " ab " matches "ab". Two characters are enough, as "ab" passes, but "aa" is
    // turned down for its repeated letter. The last entry has 34 characters.
    struct Case {
        const char16_t* first;
        const char16_t* second;
        PasswordRefusal refusal;
    } cases[] = {
        {u"ab", u"ab", PasswordRefusal::None},
        {u" ab ", u"ab", PasswordRefusal::None},
        {u"  ", u"ab", PasswordRefusal::Empty},
        {u"ab", u"", PasswordRefusal::Empty},
        {u"ab", u"ac", PasswordRefusal::EntriesDiffer},
        {u" x", u"x", PasswordRefusal::TooShort},
        {u"aa", u"aa", PasswordRefusal::AllTheSame},
        {u"0123456789012345678901234567890123", u"0123456789012345678901234567890123",
         PasswordRefusal::TooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewPasswords(QStringView(c.first), QStringView(c.second)), c.refusal)
            << QString::fromUtf16(c.first).toStdString();
}

TEST(MasterKeys, StatesOfKeysDat) {
    FakeFileSystem fs;
    AppState state;
    state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
    MasterKeys keys(fs, state);
    fs.addFile(QStringLiteral("/data/Clip_Data/keys.DAT"));  // found however it is spelt
    EXPECT_EQ(keys.KeysFilePath(), u"/data/Clip_Data/keys.DAT");
    // A file of no bytes is told apart from a missing one here, yet the log-on answers
    // `NoPasswordFile`, as there is nothing to check a password against.
    EXPECT_EQ(keys.KeysState(), KeysFileState::Empty);
    RecordedProgress progress;
    EXPECT_EQ(keys.LogOn(u"anything", progress).outcome, LogOnOutcome::NoPasswordFile);
    // The length is passed because the literal holds a zero byte. 8 + 104 = 112 bytes is the size
    // of the older form, and byte 7 is 2 as in that form, so only the contents give the damage
    // away.
    fs.addFile(QStringLiteral("/data/Clip_Data/keys.DAT"),
               QByteArray("OVKEYS\0\2", 8) + QByteArray(104, '\0'));
    EXPECT_EQ(keys.KeysState(), KeysFileState::Damaged);
    EXPECT_EQ(keys.LogOn(u"anything", progress).outcome, LogOnOutcome::Damaged);
}

// A damaged "Keys.dat": the right password logs on from the intact copy, every encrypted clip
// opens and the file is whole again; a wrong one is still refused. The 112-byte form is written
// anew in the current form at the log-on.
TEST(MasterKeys, ADamagedKeysFileIsRepairedAtLogOnAndAWrongPasswordIsStillRefused) {
    FakeFileSystem fs;
    AppState state;
    state.DataFolder = QStringLiteral("/data/");
    state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
    fs.addFolder(state.ClipDataFolder);
    MasterKeys keys(fs, state, kTestLimits);
    ASSERT_EQ(keys.SetNewPassword(kPassword).outcome, SetPasswordOutcome::Set);
    const ClipKeyId id = state.Keys.sealKey().id;
    const QString clip = QStringLiteral("/data/Clip_Data/Group0/Group.1");
    // Sealed under the key that `SetNewPassword` left in `state.Keys`. The text must open again
    // after each repair, which shows that the repair brought back this key and did not make
    // another.
    fs.addFile(clip, legacy::textRecord(EncipherClipContent(state.Keys, u"vault code 4417")));
    const QString path = keys.KeysFilePath();
    const QByteArray whole = *fs.contents(path);
    const auto opensTheClip = [&] {
        return keys.Decipher(parseClipDataFile(*fs.contents(clip)).content, true).text == u"vault code 4417";
    };

    // Byte 90 lies within the first 112 bytes, the part that the one-copy form also has; byte 115
    // lies beyond them. One flipped bit in either place must be noticed and mended.
    const struct {
        const char* where;
        qsizetype at;
    } flips[] = {{"inside the seal", 90}, {"in a checksum", 115}};
    for (const auto& flip : flips) {
        SCOPED_TRACE(flip.where);
        keys.LogOff();
        // Each pass starts from the whole file, not from the one just repaired, so exactly one bit
        // is wrong at a time.
        QByteArray damaged = whole;
        damaged[flip.at] = char(damaged[flip.at] ^ 0x01);
        fs.addFile(path, damaged);
        RecordedProgress progress;
        EXPECT_EQ(keys.LogOn(u"secret wordz", progress).outcome, LogOnOutcome::WrongPassword);
        // A wrong password leaves the damaged bytes as they are. The file may be written anew only
        // after a password has opened a copy of the key.
        EXPECT_EQ(*fs.contents(path), damaged);
        const LogOnResult result = keys.LogOn(kPassword, progress);
        ASSERT_EQ(result.outcome, LogOnOutcome::LoggedOn);
        EXPECT_EQ(result.keysFile, KeysFileRepair::Repaired);
        EXPECT_TRUE(opensTheClip());
        const UnsealedKey now = UnsealKeysFile(*fs.contents(path), kPassword);
        EXPECT_EQ(now.status, UnsealStatus::Unsealed);
        // `None` means that the file asks for no further rewriting, so the next log-on has nothing
        // left to repair.
        EXPECT_EQ(now.rewrite, KeysFileRewrite::None);
        EXPECT_EQ(now.key.id, id);
    }

    // A repair that cannot be written still logs on, and says so.
    keys.LogOff();
    QByteArray damaged = whole;
    damaged[90] = char(damaged[90] ^ 0x01);
    fs.addFile(path, damaged);
    // Only atomic writes to "Keys.dat" fail. Reading still works, so the key comes from the intact
    // copy and the clip opens while the file stays damaged.
    fs.failAlways(ovanta::testing::FileOp::WriteAtomic, path, FileError::DiskFull);
    RecordedProgress progress;
    const LogOnResult unwritten = keys.LogOn(kPassword, progress);
    EXPECT_EQ(unwritten.outcome, LogOnOutcome::LoggedOn);
    EXPECT_EQ(unwritten.keysFile, KeysFileRepair::NotRepaired);
    EXPECT_TRUE(opensTheClip());
    // The next part needs this, because its log-on has to write "Keys.dat".
    fs.clearFailures();

    keys.LogOff();
    // The older form is made from the current one: its first 112 bytes, with 2 in byte 7. Nothing
    // in it is damaged, so the log-on reports `Rewritten` and not `Repaired`; the file grows to
    // the current size and keeps its key.
    QByteArray oneCopy = whole.left(kOneCopyKeysFileSize);
    oneCopy[7] = 2;
    fs.addFile(path, oneCopy);
    const LogOnResult older = keys.LogOn(kPassword, progress);
    ASSERT_EQ(older.outcome, LogOnOutcome::LoggedOn);
    EXPECT_EQ(older.keysFile, KeysFileRepair::Rewritten);
    EXPECT_TRUE(opensTheClip());
    EXPECT_EQ(fs.contents(path)->size(), kKeysFileSize);
    EXPECT_EQ(keysFileKeyId(*fs.contents(path)), id);
}

// Stops the program (throws) before the file operation after the first `allowed` ones.
class StoppingFileSystem final : public FakeFileSystem {
public:
    // Not derived from `std::exception`, so a handler for that type in the code under test would
    // not swallow the stop.
    struct Stopped {};
    int allowed = -1;  // -1: never stops
    int done = 0;

    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        step();
        return FakeFileSystem::writeFileAtomic(path, data);
    }
    FileError moveFile(const QString& from, const QString& to,
                       ovanta::platform::IfTargetExists ifExists) override {
        step();
        return FakeFileSystem::moveFile(from, to, ifExists);
    }
    FileError removeFile(const QString& path) override {
        step();
        return FakeFileSystem::removeFile(path);
    }
    FileError makeFolderPath(const QString& path, ovanta::platform::FolderAccess access) override {
        step();
        return FakeFileSystem::makeFolderPath(path, access);
    }
    FileError removeFolder(const QString& path) override {
        step();
        return FakeFileSystem::removeFolder(path);
    }

private:
    // Runs before the real operation, so the refused one does not reach the disk: with `allowed`
    // at 2, two take place and the third throws. The count does not move on a throw, so later
    // operations throw as well, clean-up included, just as a halted program changes nothing more.
    void step() {
        if (allowed >= 0 && done >= allowed) throw Stopped{};
        ++done;
    }
};

TEST(MasterKeys, AConversionStoppedAfterAnyFileOperationIsSetRightAtTheNextStart) {
    int stops = 0;
    // One pass for each place to stop: before the first operation, after one, after two, until a
    // pass runs to its end. Each needs a new store, because the pass before has changed its own.
    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        StoppingFileSystem fs;
        LegacyStore store(fs, QStringLiteral("/data"));
        MasterKeys keys(fs, store.state, kTestLimits);
        RecordedProgress progress;
        // The store was built through the same file system and `step` counted those writes too, so
        // the count must start again here.
        fs.done = 0;
        fs.allowed = allowed;
        bool stopped = false;
        try {
            keys.LogOn(kPassword, progress);
        } catch (const StoppingFileSystem::Stopped&) {
            stopped = true;
        }
        fs.allowed = -1;
        // The next start.
        store.state.Keys.forget();
        // Recovery gets no password and no keys; it has only what lies on disk to go by. It
        // answers `Done` also when nothing is left to finish, as in the last pass.
        EXPECT_EQ(FinishInterruptedReencryption(fs, storeRootsFor(store.state)), ReencryptionRecovery::Done);
        store.expectEverythingOpens();
        EXPECT_FALSE(fs.exists(QStringLiteral("/data/Recovery/Reencrypt.jnl")));
        EXPECT_FALSE(fs.hasFolder(QStringLiteral("/data/Clip_Data/Reencrypting")));
        EXPECT_FALSE(fs.hasFolder(QStringLiteral("/data/Reencrypting")));
        // The form of "Keys.dat" tells on which side of the commit the stop fell. The clips must
        // agree with it, since a mixture would leave some under a key that the file and the
        // password do not give together.
        const bool converted = keysFileForm(store.read(store.keysFile())) == KeysFileForm::Current;
        // Every file is in one form: the old one before the commit, the new one after.
        for (const Clip& clip : store.clips) {
            const QByteArray content = parseClipDataFile(store.read(clip.data)).content;
            EXPECT_EQ(isSealedClipForm(QByteArrayView(content).sliced(kEncryptedPrefix.size())), converted);
        }
        // The pass that was not stopped goes through the same checks before it ends the loop.
        if (!stopped) break;
        ++stops;
        // Bounds the loop in case the log-on should stop in every pass.
        ASSERT_LT(allowed, 500);
    }
    // Without this the test could pass while testing little: a log-on that converted nothing would
    // end the loop after a few passes.
    EXPECT_GT(stops, 20);
}

TEST(Reencryption, AJournalOfAnotherKeyIsRolledBack) {
    FakeFileSystem fs;
    const StoreRoots roots{QStringLiteral("/data/"), QStringLiteral("/data/Clip_Data/"), false};
    fs.addFile(QStringLiteral("/data/Clip_Data/Keys.dat"), legacy::legacyKeysFileBytes(kPassword));
    fs.addFile(QStringLiteral("/data/Clip_Data/Group0/Group.0"), "old");
    fs.addFile(QStringLiteral("/data/Clip_Data/Reencrypting/0.new"), "new");
    fs.addFile(QStringLiteral("/data/Clip_Data/Keys.new"), "new keys");
    // The journal holds a heading, the id of the new key in hex, and a line for each file with the
    // staged path, a tab and the target. It counts as committed when "Keys.dat" carries that id.
    // The legacy file here does not, so the staged files are removed and "old" stays.
    fs.addFile(QStringLiteral("/data/Recovery/Reencrypt.jnl"),
               "Ovanta "
               "re-encryption\n0102030405060708\n/data/Clip_Data/Reencrypting/0.new\t/data/Clip_Data/Group0/"
               "Group.0\n");
    EXPECT_EQ(FinishInterruptedReencryption(fs, roots), ReencryptionRecovery::Done);
    EXPECT_EQ(fs.contents(QStringLiteral("/data/Clip_Data/Group0/Group.0")), "old");
    EXPECT_FALSE(fs.exists(QStringLiteral("/data/Clip_Data/Reencrypting/0.new")));
    EXPECT_FALSE(fs.exists(QStringLiteral("/data/Clip_Data/Keys.new")));
    EXPECT_FALSE(fs.exists(QStringLiteral("/data/Recovery/Reencrypt.jnl")));
}

// A committed journal whose target lies outside the store, here through a link in it, is set
// aside and none of its files moves; the same journal inside the store is finished.
TEST(Reencryption, AJournalNamingAFileOutsideTheStoreIsSetAside) {
    // Both passes build the same folders, the link included. Only the target named in the journal
    // differs, so a different outcome can come from nothing else.
    for (const bool throughLink : {false, true}) {
        QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        ovanta::platform::LinuxFileSystem fs;
        const QString data = temporary.path() + QStringLiteral("/data/");
        const StoreRoots roots{data, data + QStringLiteral("Clip_Data/"), false};
        const QString outside = temporary.path() + QStringLiteral("/outside");
        ASSERT_EQ(fs.makeFolderPath(data + QStringLiteral("Clip_Data/Reencrypting"), ovanta::platform::FolderAccess::Default),
                  FileError::None);
        ASSERT_EQ(fs.makeFolderPath(data + QStringLiteral("Recovery"), ovanta::platform::FolderAccess::Default),
                  FileError::None);
        ASSERT_EQ(fs.makeFolderPath(outside, ovanta::platform::FolderAccess::Default), FileError::None);
        ASSERT_EQ(fs.makeFolderPath(data + QStringLiteral("Clip_Data/Group0"), ovanta::platform::FolderAccess::Default),
                  FileError::None);
        // Group1 looks like a clip folder but leads out of the store. The target's path begins
        // with the data folder in both passes, so comparing the text of paths would not tell them
        // apart; the link has to be followed.
        ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("Clip_Data/Group1")));
        const QByteArray keys = MakeKeysFile(kPassword, MakeRandomSealKey(), kTestLimits);
        ASSERT_EQ(fs.writeFileAtomic(data + QStringLiteral("Clip_Data/Keys.dat"), keys), FileError::None);
        ASSERT_EQ(fs.writeFileAtomic(outside + QStringLiteral("/Group.0"), "the user's"), FileError::None);
        ASSERT_EQ(fs.writeFileAtomic(data + QStringLiteral("Clip_Data/Group0/Group.0"), "old"), FileError::None);
        const QString staged = data + QStringLiteral("Clip_Data/Reencrypting/0.new");
        ASSERT_EQ(fs.writeFileAtomic(staged, "new"), FileError::None);
        // The journal carries the id of the "Keys.dat" on disk, which makes it a committed one.
        // With another id it would be rolled back, as in the test above, and the target would not
        // matter.
        const ClipKeyId id = keysFileKeyId(keys);
        const QString target = data + (throughLink ? QStringLiteral("Clip_Data/Group1/Group.0")
                                                   : QStringLiteral("Clip_Data/Group0/Group.0"));
        const QString journal = data + QStringLiteral("Recovery/") + kReencryptionJournalName.toString();
        const QByteArray bytes = "Ovanta re-encryption\n" +
                                 QByteArray(reinterpret_cast<const char*>(id.data()), kClipKeyIdLength).toHex() +
                                 '\n' + staged.toUtf8() + '\t' + target.toUtf8() + '\n';
        ASSERT_EQ(fs.writeFileAtomic(journal, bytes), FileError::None);

        const ReencryptionRecovery outcome = FinishInterruptedReencryption(fs, roots);
        EXPECT_EQ(fs.readFile(outside + QStringLiteral("/Group.0")).value, "the user's");
        // The journal leaves its usual name in both passes, once because it was finished and once
        // because it was renamed, so the next start does not meet it again.
        EXPECT_FALSE(fs.exists(journal));
        if (throughLink) {
            EXPECT_EQ(outcome, ReencryptionRecovery::SetAside);
            EXPECT_EQ(fs.readFile(journal + kSetAsideEnding.toString()).value, bytes);
            // The staged file stays beside the renamed journal, so the new contents are not lost
            // although they were not moved to the target.
            EXPECT_EQ(fs.readFile(staged).value, "new");
        } else {
            EXPECT_EQ(outcome, ReencryptionRecovery::Done);
            EXPECT_EQ(fs.readFile(target).value, "new");
        }
    }
}

}  // namespace
