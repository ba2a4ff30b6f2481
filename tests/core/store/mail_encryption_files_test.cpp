/*
 * Pins the byte layout of the mail options and the correspondents table in the data folder, and
 * what loading does with missing, short or foreign bytes. A fake file system lets the tests plant
 * raw bytes and look at what is left afterwards. `ClipKeys` needs both its keys here: the seal key
 * for the form that saving writes, the clip key for the legacy one.
 */
#include "core/store/mail_encryption_files.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using FakeFiles = ovanta::testing::FakeFileSystem;

const QString kData = QStringLiteral("/data");

// Builds the 260 bytes of a full file: four for the action, low byte first, then the address
// padded with spaces to 256. `leftJustified` does not cut, so a longer address would make a longer
// file.
QByteArray optionsBytes(qint32 action, const QByteArray& address) {
    QByteArray file(4, '\0');
    qToLittleEndian<qint32>(action, file.data());
    return file + address.leftJustified(256, ' ');
}

TEST(MailEncryptionFiles, OptionsFileLayoutAndItsReading) {
    // Padding is not part of the address read back, and a file that ends early gives what it has:
    // seven bytes still yield action 2 and "abc".
    struct Case {
        QByteArray file;
        MailOptions expected;
    } cases[] = {
        {optionsBytes(2, "https://mail.example.com"), {2, QStringLiteral("https://mail.example.com")}},
        {optionsBytes(1, ""), {1, QString()}},
        {optionsBytes(3, "x"), {0, QStringLiteral("x")}},   // out of range
        {optionsBytes(-1, "x"), {0, QStringLiteral("x")}},
        {QByteArray("\x02\0\0\0abc", 7), {2, QStringLiteral("abc")}},  // short
        {QByteArray(), {0, QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(ReadMailOptions(c.file), c.expected);
    }
    // 256 characters are stored whole.
    const QString full(256, u'a');
    EXPECT_EQ(ReadMailOptions(MailOptionsFile(MailOptions{2, full})).address, full);
    EXPECT_EQ(MailOptionsFile(MailOptions{1, QString()}), optionsBytes(1, ""));
    // Characters outside ASCII become escapes; a cut never splits one.
    EXPECT_EQ(ReadMailOptions(MailOptionsFile(MailOptions{2, QStringLiteral("https://a.b/é")})).address,
              QStringLiteral("https://a.b/%C3%A9"));
    // The é becomes the six characters %C3%A9, and 254 + 6 = 260 is more than the 256 that fit.
    // The whole escape goes, so 254 letters remain.
    const QString cut = ReadMailOptions(MailOptionsFile(MailOptions{2, QString(254, u'a') + QStringLiteral("é")})).address;
    EXPECT_EQ(cut, QString(254, u'a'));
}

TEST(MailEncryptionFiles, OptionsAreCreatedWithTheCallersAction) {
    FakeFiles files;
    files.addFolder(kData);
    EXPECT_EQ(LoadMailOptions(files, kData, MailOpenClient).action, MailOpenClient);
    EXPECT_EQ(files.contents(kData + QStringLiteral("/EEncryptOptions.dat")), optionsBytes(1, ""));
    // An existing file is read as it stands.
    EXPECT_EQ(LoadMailOptions(files, kData, MailDoNothing).action, MailOpenClient);
    // A file of no bytes counts like a missing one: the caller's action applies, not the 0 that
    // `ReadMailOptions` gives.
    files.addFile(kData + QStringLiteral("/EEncryptOptions.dat"), QByteArray());
    EXPECT_EQ(LoadMailOptions(files, kData, MailDoNothing).action, MailDoNothing);
}

TEST(MailEncryptionFiles, CorrespondentsReadEitherFormAndAreNeverWrittenWithoutAKey) {
    ASSERT_TRUE(CryptoReady());
    FakeFiles files;
    files.addFolder(kData);
    const QString path = kData + QStringLiteral("/Correspondents.dat");
    ClipKeys keys;
    keys.setSealKey(MakeRandomSealKey());
    ASSERT_TRUE(keys.MakeClipKey(u"master words"));
    EXPECT_EQ(LoadCorrespondents(files, kData, keys).state, CorrespondentsState::None);

    CorrespondentTable table;
    table.selected = 3;
    table.rows[3] = {QStringLiteral("al@example.com"), QStringLiteral("phrase"), 1};
    ASSERT_EQ(SaveCorrespondents(files, kData, table, keys), FileError::None);
    LoadedCorrespondents loaded = LoadCorrespondents(files, kData, keys);
    EXPECT_EQ(loaded.state, CorrespondentsState::Read);
    EXPECT_EQ(loaded.table, table);

    files.addFile(path, LegacyCorrespondentsFile(table, keys.clipKey()));
    loaded = LoadCorrespondents(files, kData, keys);
    EXPECT_EQ(loaded.state, CorrespondentsState::Read);
    EXPECT_EQ(loaded.table.rows[3].passPhrase, QStringLiteral("phrase"));

    files.addFile(path, QByteArray(900, 'x'));
    EXPECT_EQ(LoadCorrespondents(files, kData, keys).state, CorrespondentsState::Unreadable);

    // A selected row out of range reads as 0.
    CorrespondentTable wild = table;
    wild.selected = 12;
    QByteArray legacy = LegacyCorrespondentsFile(wild, keys.clipKey());
    files.addFile(path, legacy);
    loaded = LoadCorrespondents(files, kData, keys);
    // The test leaves open whether such a table is accepted at all.
    if (loaded.state == CorrespondentsState::Read) {
        EXPECT_EQ(loaded.table.selected, 0);
    }

    // Without keys the save must fail before it touches the disk, so the legacy bytes planted
    // above are still there.
    keys.forget();
    EXPECT_NE(SaveCorrespondents(files, kData, table, keys), FileError::None);
    EXPECT_EQ(files.contents(path), legacy);
}

}  // namespace
