/*
 * Drives a fake platform's clipboard from both sides: the fake plays the other program that copies
 * or holds the clipboard, while the reader works through the Platform interface of the same fake.
 * The scenarios compare sequence numbers around a change, repeat reads while the clipboard is busy
 * and check stored blocks byte by byte. The last test needs no fake and checks the text
 * conversions alone.
 */
#include "doubles/fake_platform.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using ovanta::platform::ClipboardBlock;
using ovanta::platform::ClipboardError;
using ovanta::platform::Platform;
namespace clipboard_format = ovanta::platform::clipboard_format;

// A program copies text; the clipboard changes. The program reads it through the
// platform as it would in its clipboard timer.
TEST(ClipboardScenario, AnotherProgramCopiesTextAndTheReaderSeesUnicodeTextWithItsNul) {
    ovanta::testing::FakePlatform fake;
    Platform& platform = fake.platform();
    const quint32 before = platform.clipboard.sequenceNumber();

    fake.clipboard.otherProgramSets(
        {{clipboard_format::UnicodeText, ovanta::platform::toUnicodeTextFormat("Hi €")}});

    EXPECT_NE(platform.clipboard.sequenceNumber(), before);
    auto formats = platform.clipboard.formats();
    ASSERT_TRUE(formats.ok());
    EXPECT_EQ(formats.value, QList<quint32>{clipboard_format::UnicodeText});
    auto text = platform.clipboard.data(clipboard_format::UnicodeText);
    ASSERT_TRUE(text.ok());
    // Four UTF-16 units, low byte first (€ is U+20AC, so AC 20), and a two-byte NUL make 10 bytes.
    // The length is passed because the array would otherwise end at its first zero byte.
    EXPECT_EQ(text.value, QByteArray("H\0i\0 \0\xAC\x20\0\0", 10));
    EXPECT_EQ(ovanta::platform::fromUnicodeTextFormat(text.value), QStringLiteral("Hi €"));
    EXPECT_EQ(platform.clipboard.data(clipboard_format::Dib).error, ClipboardError::FormatAbsent);
}

TEST(ClipboardScenario, BusyClipboardAnswersAgainAfterTheOtherProgramLetsGo) {
    ovanta::testing::FakePlatform fake;
    fake.clipboard.otherProgramSets({{clipboard_format::Text, QByteArray("abc\0", 4)}});
    fake.clipboard.setBusyFor(2);
    int attempts = 0;
    ovanta::platform::ClipboardResult<QByteArray> read;
    do {
        read = fake.platform().clipboard.data(clipboard_format::Text);
        ++attempts;
    } while (read.error == ClipboardError::Busy && attempts < 10);
    // Two busy answers, then the read that succeeds; the limit of 10 keeps a clipboard that never
    // frees from looping forever.
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(read.value, QByteArray("abc\0", 4));
}

TEST(ClipboardScenario, OwnCopyChangesTheSequenceAndRegisteredFormatsKeepTheirNumbers) {
    ovanta::testing::FakePlatform fake;
    auto& clipboard = fake.platform().clipboard;
    const quint32 html = clipboard.registerFormat("HTML Format");
    const quint32 marker = clipboard.registerFormat("TOLVANE_CLIPBOARD_HD");
    EXPECT_EQ(html, 0xC000u);
    EXPECT_EQ(marker, 0xC001u);
    // Names match without regard to case, so this finds the first registration instead of taking
    // 0xC002.
    EXPECT_EQ(clipboard.registerFormat("html format"), html);
    EXPECT_EQ(clipboard.formatName(marker), "TOLVANE_CLIPBOARD_HD");
    EXPECT_EQ(clipboard.formatName(clipboard_format::UnicodeText), "");
    EXPECT_EQ(clipboard.formatName(0xC0FF), "");

    const quint32 before = clipboard.sequenceNumber();
    const QList<ClipboardBlock> copy{
        {clipboard_format::UnicodeText, ovanta::platform::toUnicodeTextFormat("x")}, {marker, "ok"}};
    ASSERT_EQ(clipboard.setContents(copy), ClipboardError::None);
    EXPECT_NE(clipboard.sequenceNumber(), before);
    EXPECT_EQ(fake.clipboard.contents(), copy);
}

TEST(UnicodeTextFormat, ReadsUpToTheFirstNulAndIgnoresAnOddLastByte) {
    // The units are a, b, NUL, c: reading stops at the NUL and drops c.
    EXPECT_EQ(ovanta::platform::fromUnicodeTextFormat(QByteArray("a\0b\0\0\0c\0", 8)), "ab");
    EXPECT_EQ(ovanta::platform::fromUnicodeTextFormat(QByteArray("a\0b", 3)), "a");
    EXPECT_EQ(ovanta::platform::fromUnicodeTextFormat(QByteArray()), "");
    // Empty text still carries its two-byte terminator.
    EXPECT_EQ(ovanta::platform::toUnicodeTextFormat(""), QByteArray("\0\0", 2));
}

}  // namespace
