/*
 * Exercises sealed clips, the keys file that holds the seal key under a password, and the
 * correspondents table, along with the legacy form of each. ClipKeys carries both the seal key and
 * the key made from the password, and the clip functions pick what the content in hand needs; the
 * correspondents functions take a key directly. The damage tests change bytes in freshly made data
 * and expect a distinct status. Much of the legacy input is built by the ovanta::testing helpers,
 * so the readers are checked against bytes they did not produce themselves.
 */
#include "core/formats/clip_seal.h"

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/utf16_codec.h"
#include "support/byte_fixture.h"
#include "support/legacy_secrets.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::bytes;

// The cheapest limits a file may carry, for tests that build their own files.
constexpr KeysFileLimits kTestLimits{1, 8 * 1024};

// Gives a logged-on state with both keys: the seal key is handed in, while MakeClipKey derives the
// legacy key from the password. The two are unrelated here, so a test of sealed clips can leave
// the password at its default, but a legacy test must pass the one its data was made with.
ClipKeys logOnWith(const SealKey& key, QStringView password = u"secret words") {
    ClipKeys keys;
    keys.setSealKey(key);
    keys.MakeClipKey(password);
    return keys;
}

TEST(LegacyVerifier, MatchesTheStepsWrittenOut) {
    // The lengths fall on both sides of 16 characters and go up to 32, because longer passwords
    // are treated differently from short ones, as the next test shows.
    const QString passwords[] = {
        QStringLiteral("ab"),
        QStringLiteral("secret12"),
        QStringLiteral("Tr\u00E8s s\u00FBr \u20AC"),
        QStringLiteral("twenty characters!!!"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"),
        // 17 characters, one outside the code page: cut to the first 16.
        QStringLiteral("\u0416abcdefghijklmnop"),
    };
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        EXPECT_EQ(legacyVerifier(password), ovanta::testing::legacyVerifierBytes(password));
        EXPECT_EQ(legacyKeysFile(password), ovanta::testing::legacyKeysFileBytes(password));
        // The matcher takes a whole keys file as well as the bare 32-byte verifier, so both are
        // tried with the same password.
        EXPECT_TRUE(legacyVerifierMatches(ovanta::testing::legacyKeysFileBytes(password), password));
        EXPECT_TRUE(
            legacyVerifierMatches(ovanta::testing::legacyVerifierBytes(password), password));  // 32 bytes
    }
    // "secret12" as the review worked it out: the password shows through.
    EXPECT_EQ(legacyVerifier(u"secret12").left(16).toHex(), "ffffffffffffffff8a989a8d988bcccd");
    // The cut: typing all 17 characters and the first 16 give the same verifier.
    EXPECT_EQ(legacyVerifier(u"\u0416abcdefghijklmnop"), legacyVerifier(u"\u0416abcdefghijklmno"));
    EXPECT_FALSE(legacyVerifierMatches(legacyKeysFile(u"secret12"), u"secret13"));
    EXPECT_FALSE(legacyVerifierMatches(QByteArray(40, 'x'), u"secret12"));
}

TEST(LegacyVerifier, LeavesTheMiddleOfLongPasswordsUnchecked) {
    // 20 characters: positions 12..19 are not checked, so a password differing there passes.
    const QString right = QStringLiteral("abcdefghijklmnopqrst");
    // Differs from the right password only at position 15, counted from 0, which lies inside the
    // unchecked stretch.
    const QString wrong = QStringLiteral("abcdefghijklmnoXqrst");
    EXPECT_TRUE(legacyVerifierMatches(legacyKeysFile(right), wrong));
    // Bit n stands for position n, so 0x000FF000 has bits 12 to 19 set. The three lengths tested
    // fit a stretch from 32 - length to length - 1: 12..19 for 20, nothing for 16, and 0..31 for
    // 32.
    EXPECT_EQ(legacyUncheckedPositions(20), 0x000FF000u);
    EXPECT_EQ(legacyUncheckedPositions(16), 0u);
    EXPECT_EQ(legacyUncheckedPositions(32), 0xFFFFFFFFu);

    // A short clip's padding, deciphered with the wrong key, contradicts it where the verifier did
    // not look (once the padding shows before that stretch).
    const QByteArray record =
        ovanta::testing::legacyXor(bytes().utf16(QStringLiteral("pin4")), ovanta::testing::legacyKey(right));
    const QByteArray underWrong =
        ovanta::testing::legacyXor(record, ovanta::testing::legacyKey(wrong), false);
    // Applying the key a second time undoes the first, so this gives back "pin4" and its intact
    // padding. The text takes 8 bytes in UTF-16, so padding already shows at bytes 8 to 11, ahead
    // of the unchecked stretch at 12; the wrong key then spoils the padding further on.
    const QByteArray underRight =
        ovanta::testing::legacyXor(record, ovanta::testing::legacyKey(right), false);
    EXPECT_TRUE(legacyPaddingContradicts(underWrong, 0, legacyUncheckedPositions(20), '\x01'));
    EXPECT_FALSE(legacyPaddingContradicts(underRight, 0, legacyUncheckedPositions(20), '\x01'));
}

TEST(SealedClip, RoundTripsAndNamesItsKey) {
    const SealKey key = MakeRandomSealKey();
    // An empty key means that none could be made. Stopping here keeps the later checks from
    // failing for that reason.
    ASSERT_FALSE(key.isEmpty());
    const ClipKeys keys = logOnWith(key);
    for (const QString& text :
         {QString(), QStringLiteral("x"), QStringLiteral("Cze\u015B\u0107 \U0001F600\r\n\tend"),
          QString(3000, QLatin1Char('w'))}) {
        const QByteArray content = EncipherClipContent(keys, text);
        ASSERT_TRUE(content.startsWith(kEncryptedPrefix));
        // The sealed form begins after the prefix, so the form, size and key id functions are
        // given the view without it.
        const QByteArrayView after = QByteArrayView(content).sliced(kEncryptedPrefix.size());
        EXPECT_TRUE(isSealedClipForm(after));
        // The length is explicit because the magic holds a NUL byte; taken as an ordinary string
        // it would end after "OVCLIP" and leave the last two bytes unchecked.
        EXPECT_TRUE(after.startsWith(QByteArrayView("OVCLIP\0\2", 8)));
        // The form adds a fixed 56 bytes to the text's UTF-16 bytes: 56 for the empty text, 58 for
        // "x". QString::size counts UTF-16 units, so the emoji counts as two and the formula still
        // holds.
        EXPECT_EQ(after.size(), 40 + 2 * text.size() + 16);
        // The id is read without any key, which is how a clip sealed under another key can be told
        // apart before it is opened.
        EXPECT_EQ(sealedClipKeyId(after), key.id);
        // The description's form does not matter: the text is always UTF-16LE.
        for (const bool unicode : {true, false}) {
            const DecipheredText opened = DecipherClipContent(keys, content, unicode);
            EXPECT_EQ(opened.status, DecipherStatus::Text);
            EXPECT_EQ(opened.text, text);
        }
    }
    // Two seals of one text differ (a fresh nonce each time).
    EXPECT_NE(EncipherClipContent(keys, u"same"), EncipherClipContent(keys, u"same"));
}

TEST(SealedClip, AFlippedByteAnywhereIsDamaged) {
    const ClipKeys keys = logOnWith(MakeRandomSealKey());
    const QByteArray content = EncipherClipContent(keys, u"a secret of some length");
    // Starts just past the prefix, so the header is covered as well as the text. A flip in the
    // bytes that name the key must also come back as Damaged, not as OtherPassword.
    for (qsizetype at = kEncryptedPrefix.size(); at < content.size(); ++at) {
        // The lowest and the highest bit of each byte, so that a comparison ignoring either one
        // would show up.
        for (const char flip : {'\x01', '\x80'}) {
            QByteArray changed = content;
            changed[at] = char(changed[at] ^ flip);
            const DecipheredText opened = DecipherClipContent(keys, changed, true);
            EXPECT_EQ(opened.status, DecipherStatus::Damaged) << "byte " << at;
            // No partly deciphered text may come back along with the status.
            EXPECT_TRUE(opened.text.isEmpty());
        }
    }
    EXPECT_EQ(DecipherMessage(DecipherStatus::Damaged), u"This encrypted clip is damaged.");
}

// An intact clip whose key id is not the one held gives OtherPassword. That answer needs a
// logged-on state: with empty ClipKeys the same clip gives LoggedOff, whoever sealed it.
TEST(SealedClip, AnotherKeyIsAnotherPassword) {
    const ClipKeys mine = logOnWith(MakeRandomSealKey());
    const ClipKeys theirs = logOnWith(MakeRandomSealKey(), u"other words");
    const DecipheredText opened = DecipherClipContent(mine, EncipherClipContent(theirs, u"theirs"), true);
    EXPECT_EQ(opened.status, DecipherStatus::OtherPassword);
    EXPECT_EQ(DecipherMessage(opened.status), u"This clip was encrypted under another master password.");
    // Logged off: the log-on request comes first.
    EXPECT_EQ(DecipherClipContent(ClipKeys(), EncipherClipContent(theirs, u"theirs"), true).status,
              DecipherStatus::LoggedOff);
}

TEST(SealedClip, APreviousKeyStillOpensDuringAReencryption) {
    const SealKey old = MakeRandomSealKey();
    ClipKeys keys = logOnWith(old);
    const QByteArray content = EncipherClipContent(keys, u"kept");
    // Replacing the seal key does not keep the old one. The clip is unreadable until
    // setPreviousSealKey is called, so code that changes keys must set the previous key itself
    // while older clips remain.
    keys.setSealKey(MakeRandomSealKey());
    EXPECT_EQ(DecipherClipContent(keys, content, true).status, DecipherStatus::OtherPassword);
    keys.setPreviousSealKey(old);
    EXPECT_EQ(DecipherClipContent(keys, content, true).text, u"kept");
    // Logging off has to clear both seal keys, or the previous one would outlive the session.
    keys.forget();
    EXPECT_TRUE(keys.sealKey().isEmpty());
    EXPECT_TRUE(keys.previousSealKey().isEmpty());
    EXPECT_FALSE(keys.loggedOn());
}

TEST(LegacyClip, ReadsWithTheLegacyKeyAndRefusesGarbage) {
    const QString password = QStringLiteral("secret words");
    // The password has to match the one given to legacyClipContent; the random seal key has no
    // part in making that content.
    const ClipKeys keys = logOnWith(MakeRandomSealKey(), password);
    // A short text ending in U+0107 keeps its last character (whole padding pairs only).
    for (const QString& text :
         {QStringLiteral("Cze\u015B\u0107"), QStringLiteral("a longer text, past the padding")}) {
        // U+0107 is stored as the bytes 07 01, and 01 is also the padding byte. Stripping single
        // bytes would eat half of the last character, so padding may be removed only as whole 01
        // 01 pairs.
        const DecipheredText opened =
            DecipherClipContent(keys, ovanta::testing::legacyClipContent(text, password), true);
        EXPECT_EQ(opened.status, DecipherStatus::Text);
        EXPECT_EQ(opened.text, text);
    }
    // Made under another password: not shown as garbage.
    const DecipheredText other =
        DecipherClipContent(keys,
                            ovanta::testing::legacyClipContent(QStringLiteral("someone else's clip text"),
                                                               QStringLiteral("other words")),
                            true);
    EXPECT_EQ(other.status, DecipherStatus::OtherPassword);
}

TEST(WellFormedText, Cases) {
    // The flag says how to read the bytes: as UTF-16LE when true, as single-byte text when false.
    // Tab, CR and LF pass while other control characters are refused, and a NUL is accepted at the
    // end but not inside. An odd byte count cannot be UTF-16. The unpaired surrogate row is D83D
    // followed by "A", written low byte first.
    struct Case {
        QByteArray bytes;
        bool utf16;
        bool wellFormed;
    } cases[] = {
        {bytes().utf16(QStringLiteral("plain\tline\r\n")), true, true},
        {bytes().utf16(QStringLiteral("\U0001F600")), true, true},
        {bytes().utf16(QStringLiteral("\u65E5\u672C\u306E\u30AB\u30BF\u30AB\u30CA ABC")), true, true},
        {bytes().utf16(QStringLiteral("\uE000 private")), true, false},
        {bytes().utf16(QStringLiteral("\u0378 unassigned")), true, false},
        // Five scripts at once: what a wrong key makes of a text.
        {bytes().utf16(QStringLiteral("a\u0416\u05D0\u0627\u0E01")), true, false},
        {bytes().utf16(QStringLiteral("text")).raw(QByteArray(2, '\0')), true, true},  // a closing NUL
        {bytes().utf16(QStringLiteral("odd")).raw("x"), true, false},
        {QByteArray("\x3D\xD8\x41\x00", 4), true, false},  // an unpaired high surrogate
        {QByteArray("\x00\xDC", 2), true, false},          // a lone low surrogate
        {bytes().utf16(QStringLiteral("bell\a")), true, false},
        {bytes().utf16(QString(QChar(0x85))), true, false},
        {QByteArray("caf\xE9 \x80"), false, true},
        {QByteArray("nul\x00inside", 10), false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWellFormedClipText(c.bytes, c.utf16), c.wellFormed) << c.bytes.toHex().toStdString();
}

TEST(KeysFile, RoundTripsAndRefusesAWrongPassword) {
    const SealKey key = MakeRandomSealKey();
    const QByteArray file = MakeKeysFile(u"secret words", key, kTestLimits);
    // The size is 8 bytes of magic and two copies of 120 bytes, at offsets 8 and 128. Each copy
    // begins with its two limits and ends with a 16-byte checksum, at 112 and 232. The fixed
    // offsets in the tests below rely on this layout.
    ASSERT_EQ(file.size(), 248);
    EXPECT_TRUE(file.startsWith(QByteArrayView("OVKEYS\0\3", 8)));
    EXPECT_EQ(keysFileForm(file), KeysFileForm::Current);
    EXPECT_EQ(keysFileLimits(file).operations, 1u);
    EXPECT_EQ(keysFileLimits(file).memoryKiB, 8u * 1024);
    // The id can be read without the password, so a file can be matched to its clips before anyone
    // logs on.
    EXPECT_EQ(keysFileKeyId(file), key.id);
    // Nothing of the key or the password shows in the file.
    EXPECT_FALSE(file.contains(QByteArrayView(key.key.data(), 8)));
    EXPECT_FALSE(file.contains("secret"));

    const UnsealedKey unsealed = UnsealKeysFile(file, u"secret words");
    EXPECT_EQ(unsealed.status, UnsealStatus::Unsealed);
    EXPECT_EQ(unsealed.key, key);
    // An undamaged file in the current form asks for no rewrite, unlike those in the next two
    // tests.
    EXPECT_EQ(unsealed.rewrite, KeysFileRewrite::None);
    EXPECT_EQ(UnsealKeysFile(file, u"secret wordz").status, UnsealStatus::WrongPassword);
}

// One damaged byte: the right password still opens the file from a whole copy and asks for the
// file to be repaired; a wrong one is still refused, as wrong while a whole copy refuses it and
// as damage when no copy is whole.
TEST(KeysFile, ADamagedByteIsToldFromAWrongPassword) {
    const SealKey key = MakeRandomSealKey();
    const QByteArray file = MakeKeysFile(u"secret words", key, kTestLimits);
    // Each row lists the offsets to flip. In the last row both checksums are broken but neither
    // seal is touched, so the right password still opens the file; a wrong one cannot be told from
    // damage there, because no whole copy is left to vouch for the refusal.
    struct Case {
        const char* where;
        QList<qsizetype> flipped;
        UnsealStatus wrongPassword;
    } cases[] = {
        {"the first copy's seal", {100}, UnsealStatus::WrongPassword},
        {"the first copy's salt", {20}, UnsealStatus::WrongPassword},
        {"the first copy's checksum", {112}, UnsealStatus::WrongPassword},
        {"the second copy's seal", {200}, UnsealStatus::WrongPassword},
        {"the second copy's checksum", {247}, UnsealStatus::WrongPassword},
        {"the magic", {3}, UnsealStatus::WrongPassword},
        {"both checksums", {112, 232}, UnsealStatus::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QByteArray damaged = file;
        for (const qsizetype at : c.flipped) damaged[at] = char(damaged[at] ^ 0x10);
        // Even with a flipped magic byte the file must be recognised as the current form, or the
        // attempt to open it from a whole copy would never be made.
        ASSERT_EQ(keysFileForm(damaged), KeysFileForm::Current);
        const UnsealedKey opened = UnsealKeysFile(damaged, u"secret words");
        EXPECT_EQ(opened.status, UnsealStatus::Unsealed);
        EXPECT_EQ(opened.key, key);
        EXPECT_EQ(opened.rewrite, KeysFileRewrite::Damaged);
        EXPECT_EQ(UnsealKeysFile(damaged, u"secret wordz").status, c.wrongPassword);
    }
}

// The 112-byte form of one copy without checksums, as the version before wrote it.
TEST(KeysFile, TheOneCopyFormIsReadAndAsksToBeWrittenAnew) {
    const SealKey key = MakeRandomSealKey();
    // The first 112 bytes are the magic and the first copy up to, but not including, its checksum
    // at offset 112.
    QByteArray oneCopy = MakeKeysFile(u"secret words", key, kTestLimits).left(112);
    // Byte 7 ends the magic and tells the forms apart: 3 for two copies with checksums, 2 for this
    // one.
    oneCopy[7] = 2;
    EXPECT_EQ(keysFileForm(oneCopy), KeysFileForm::Current);
    EXPECT_EQ(keysFileKeyId(oneCopy), key.id);
    const UnsealedKey opened = UnsealKeysFile(oneCopy, u"secret words");
    EXPECT_EQ(opened.status, UnsealStatus::Unsealed);
    EXPECT_EQ(opened.key, key);
    EXPECT_EQ(opened.rewrite, KeysFileRewrite::OlderForm);
    // This form has no checksum to consult, so a seal that does not open is reported as a wrong
    // password, not as damage.
    EXPECT_EQ(UnsealKeysFile(oneCopy, u"secret wordz").status, UnsealStatus::WrongPassword);
}

TEST(KeysFile, LimitsOutOfRangeAreDamagedAndNeverUsed) {
    const QByteArray file = MakeKeysFile(u"secret words", MakeRandomSealKey(), kTestLimits);
    // The limits of both copies.
    const auto withLimits = [&](quint32 operations, quint32 memoryKiB) {
        // Rebuilds the file around new limits: bytes 0 to 7 are the magic, 8 to 15 the first
        // copy's limits, 16 to 127 the rest of that copy, 128 to 135 the second copy's limits, and
        // the remainder follows from 136. Both copies must change, or the untouched one could
        // still open the file.
        return bytes()
            .raw(file.left(8))
            .long32(qint32(operations))
            .long32(qint32(memoryKiB))
            .raw(file.sliced(16, 112))
            .long32(qint32(operations))
            .long32(qint32(memoryKiB))
            .raw(file.sliced(136));
    };
    // Memory is in KiB. The rows step just outside what is accepted: 8 * 1024 - 1 is one below the
    // amount in kTestLimits, 1024 * 1024 + 1 is one above 1 GiB, and 0 operations is one below the
    // single pass used there.
    struct Case {
        quint32 operations;
        quint32 memoryKiB;
    } cases[] = {
        {3, 100u * 1024 * 1024},  // 100 GiB
        {3, 1024 * 1024 + 1},    {3, 8 * 1024 - 1},          {0, 64 * 1024},
        {11, 64 * 1024},         {0xFFFFFFFFu, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        const QByteArray asking = withLimits(c.operations, c.memoryKiB);
        EXPECT_EQ(keysFileForm(asking), KeysFileForm::Damaged);
        // Refused before Argon2id: a 100 GiB request would otherwise fail to allocate, not come back Damaged.
        EXPECT_EQ(UnsealKeysFile(asking, u"secret words").status, UnsealStatus::Damaged);
    }
    // One byte short of the 112-byte form, so it fits no known form. An empty file is kept apart
    // from a damaged one.
    EXPECT_EQ(keysFileForm(file.left(111)), KeysFileForm::Damaged);
    EXPECT_EQ(keysFileForm(QByteArray()), KeysFileForm::Empty);
    EXPECT_EQ(keysFileForm(legacyKeysFile(u"secret words")), KeysFileForm::Legacy);
    // Any password would fail on these bytes, yet the form is Legacy: it is told without checking
    // the verifier.
    EXPECT_EQ(keysFileForm(QByteArray(32, 'x')), KeysFileForm::Legacy);
}

// Rows 1 and 3 to 8 stay empty, so a round trip also shows that gaps keep their places. The
// samples hold characters outside ASCII, blanks at both ends that must not be trimmed, and long
// values of 48 and 32 characters.
CorrespondentTable sampleTable() {
    CorrespondentTable table;
    table.selected = 2;
    table.rows[0] = {QStringLiteral("ann@example.org"), QStringLiteral("shared \u20AC"), 0};
    table.rows[2] = {QStringLiteral("bob\u2013smith@example.org"), QStringLiteral("  spaces kept  "), 1};
    table.rows[9] = {QString(48, QLatin1Char('a')), QString(32, QLatin1Char('p')), 0};
    return table;
}

TEST(Correspondents, TheSealedFormRoundTrips) {
    const SealKey key = MakeRandomSealKey();
    const QByteArray file = SealCorrespondents(sampleTable(), key);
    EXPECT_TRUE(file.startsWith(QByteArrayView("OVCORR\0\2", 8)));
    EXPECT_EQ(correspondentsForm(file), CorrespondentsForm::Current);
    EXPECT_EQ(correspondentsKeyId(file), key.id);
    const OpenedCorrespondents opened = OpenCorrespondents(file, key);
    EXPECT_EQ(opened.status, SealStatus::Opened);
    EXPECT_EQ(opened.table, sampleTable());

    // An intact table under a different key is OtherKey, kept apart from the Damaged result of the
    // loop below.
    EXPECT_EQ(OpenCorrespondents(file, MakeRandomSealKey()).status, SealStatus::OtherKey);
    // Every seventh byte from 0 is a sample that runs from the magic through to the end of the
    // file.
    for (qsizetype at = 0; at < file.size(); at += 7) {
        QByteArray changed = file;
        changed[at] = char(changed[at] ^ 0x20);
        EXPECT_EQ(OpenCorrespondents(changed, key).status, SealStatus::Damaged) << "byte " << at;
    }
}

TEST(Correspondents, TheLegacyFormsReadAtTheirExactLengthsOnly) {
    const QString password = QStringLiteral("secret words");
    // The dereference relies on GetClipKey giving a key for this password; the legacy readers take
    // that key, not the password.
    const ClipKey key = *GetClipKey(password);
    const QByteArray file = ovanta::testing::legacyCorrespondentsBytes(
        2, {QStringLiteral("ann@example.org"), {}, QStringLiteral("bob\u2013")},
        {QStringLiteral("shared \u20AC"), {}, QStringLiteral("phrase")}, password);
    // Four bytes for the selected row and 1600 for the rows, twice the 800 of the older form
    // below.
    ASSERT_EQ(file.size(), 1604);
    EXPECT_EQ(correspondentsForm(file), CorrespondentsForm::Legacy);
    const std::optional<CorrespondentTable> table = ReadLegacyCorrespondents(file, key);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->selected, 2);
    // Fields ending in U+20AC and U+2013 keep their last character.
    EXPECT_EQ(table->rows[0].passPhrase, u"shared \u20AC");
    // U+2013 is stored as 13 20 and U+20AC as AC 20, and 20 is also the blank used as padding.
    // Trimming by single bytes would cut these last characters in half.
    EXPECT_EQ(table->rows[2].address, u"bob\u2013");
    EXPECT_EQ(table->rows[0].address, u"ann@example.org");
    EXPECT_TRUE(table->rows[1].address.isEmpty());
    // Writing the table back must give the same bytes, padding included.
    EXPECT_EQ(LegacyCorrespondentsFile(*table, key), file);

    // The older 804-byte form: rows of 48 + 32 bytes.
    QByteArray block = bytes().utf16(QStringLiteral("old@example.org"));
    // The address takes 30 bytes in UTF-16, so 18 blanks fill its 48. The pass phrase takes 4 and
    // gets 28 to reach 32, and blanks for the other rows bring the block to 800.
    block.append(QByteArray(48 - block.size(), ' '));
    block.append(bytes().utf16(QStringLiteral("pp")).raw(QByteArray(28, ' ')).bytes());
    block.append(QByteArray(800 - block.size(), ' '));
    // The selected row goes in front of the enciphered block, unenciphered. Its value of 12 lies
    // past the last row, and reading must turn it into 0 instead of refusing the file.
    const QByteArray small = bytes().long32(12).raw(ovanta::testing::legacyXor(block, key.bytes(), false));
    const std::optional<CorrespondentTable> older = ReadLegacyCorrespondents(small, key);
    ASSERT_TRUE(older.has_value());
    EXPECT_EQ(older->rows[0].address, u"old@example.org");
    EXPECT_EQ(older->rows[0].passPhrase, u"pp");
    EXPECT_EQ(older->selected, 0);  // out of range

    // 800 is the older form without its leading four bytes, and 1603 and 1605 lie on either side
    // of 1604. Length alone must refuse them, because deciphering would turn any bytes into some
    // table.
    for (const qsizetype length : {0, 800, 900, 1603, 1605}) {
        EXPECT_FALSE(ReadLegacyCorrespondents(QByteArray(length, 'x'), key).has_value()) << length;
        EXPECT_NE(correspondentsForm(QByteArray(length, 'x')), CorrespondentsForm::Legacy) << length;
    }
}

}  // namespace
