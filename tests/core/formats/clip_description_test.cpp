/*
 * Checks the trailer that closes a clip's description: a name and a colour, optionally preceded by
 * the source. The long Unicode form is 511 bytes (400 source, 96 name, 4 colour, 11 marker), the
 * short one is its last 111 bytes, and the ANSI form is 50 bytes without a marker. Readers work
 * back from the end of the file; writers either append a trailer or replace the one in place,
 * padding short files first and sparing pictures that have none. The last tests cover colour
 * lightness and preview text.
 */
#include "core/formats/clip_description.h"
#include "core/look/colour_choosers.h"

#include <gtest/gtest.h>

#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::ByteFixture;
using ovanta::testing::bytes;

const QString kSource = QStringLiteral("Untitled - Notepad\r\n10:15:02 AM 3/1/2024");
// Stored as 11 single-byte characters even though the fields before it are UTF-16.
const QString kMarker = QStringLiteral("$$Unicode$$");

// The widths are in characters, so 200 and 48 take 400 and 96 bytes.
ByteFixture longTrailerFixture(const QString& source, const QString& name, qint32 colour) {
    ByteFixture fixture;
    fixture.utf16(source, 200).utf16(name, 48).long32(colour).ansi(kMarker);
    return fixture;
}

ByteFixture shortTrailerFixture(const QString& name, qint32 colour) {
    ByteFixture fixture;
    fixture.utf16(name, 48).long32(colour).ansi(kMarker);
    return fixture;
}

// No marker identifies this form; it is 46 name bytes and 4 colour bytes at the very end.
ByteFixture ansiTrailerFixture(const QString& name, qint32 colour) {
    ByteFixture fixture;
    fixture.ansi(name, 46).long32(colour);
    return fixture;
}

TEST(ClipTrailer, LongShortAndAnsiFormsGiveNameAndColour) {
    const QByteArray longForm =
        bytes()
            .utf16(QStringLiteral("Preview of the clip"))
            .raw(longTrailerFixture(kSource, QStringLiteral("Shopping list"), 0x80FF80));
    const QByteArray shortForm = shortTrailerFixture(QStringLiteral("Shopping list"), 0x80FF80);
    const QByteArray ansiForm = bytes()
                                    .ansi(QStringLiteral("Old preview"))
                                    .raw(ansiTrailerFixture(QStringLiteral("Caf\u00e9 menu"), 0xFFC0C0));

    const ClipTrailer fromLong = readClipTrailer(longForm);
    EXPECT_EQ(fromLong.form, ClipTrailerForm::Unicode);
    EXPECT_EQ(fromLong.name, QStringLiteral("Shopping list"));
    EXPECT_EQ(fromLong.colour, 0x80FF80);
    EXPECT_EQ(fromLong.source, kSource);

    const ClipTrailer fromShort = readClipTrailer(shortForm);
    EXPECT_EQ(fromShort.form, ClipTrailerForm::Unicode);
    EXPECT_EQ(fromShort.name, fromLong.name);
    // The short form is the tail of the long one, so name and colour are found at the same
    // distance from the end.
    EXPECT_EQ(fromShort.colour, fromLong.colour);
    EXPECT_EQ(fromShort.source, QString());

    const ClipTrailer fromAnsi = readClipTrailer(ansiForm);
    EXPECT_EQ(fromAnsi.form, ClipTrailerForm::Ansi);
    EXPECT_EQ(fromAnsi.name, QStringLiteral("Caf\u00e9 menu"));
    EXPECT_EQ(fromAnsi.colour, 0xFFC0C0);
    EXPECT_EQ(fromAnsi.source, QString());
}

TEST(ClipTrailer, ReadsOnlyTheFileTail) {
    const QByteArray file =
        bytes().repeat('x', 3000).raw(longTrailerFixture(kSource, QStringLiteral("Tail"), 0x102030));
    // Just the last 511 bytes are passed, along with the full size of 3511. That is enough for the
    // longest trailer, so a caller need not load the whole file.
    const ClipTrailer trailer = readClipTrailer(QByteArrayView(file).last(511), file.size());
    EXPECT_EQ(trailer.name, QStringLiteral("Tail"));
    EXPECT_EQ(trailer.source, kSource);

    // Without its source, the rest is read the same.
    const ClipTrailer named =
        readClipTrailer(QByteArrayView(file).last(511), file.size(), TrailerSource::Skip);
    EXPECT_EQ(named.form, ClipTrailerForm::Unicode);
    EXPECT_EQ(named.name, QStringLiteral("Tail"));
    EXPECT_EQ(named.colour, 0x102030);
    EXPECT_EQ(named.source, QString());
}

// At 110 bytes the marker is there but the fields do not fit, and the file does not fall back to
// the ANSI form although it has more than 50 bytes. A source needs the full 511 bytes: 399 blanks
// and a short trailer make 510 and yield a name alone.
TEST(ClipTrailer, BoundarySizes) {
    struct Case {
        const char* what;
        QByteArray file;
        ClipTrailerForm form;
        QString name;
        QString source;
    };
    const QString name = QStringLiteral("Edge");
    const Case cases[] = {
        {"110 bytes ending with the marker",
         bytes().repeat(' ', 99).ansi(kMarker),
         ClipTrailerForm::None,
         {},
         {}},
        {"111 bytes", shortTrailerFixture(name, 0), ClipTrailerForm::Unicode, name, {}},
        {"49 ANSI bytes", bytes().ansi(QStringLiteral("Edge"), 45).long32(0), ClipTrailerForm::None, {}, {}},
        {"50 ANSI bytes", ansiTrailerFixture(name, 0), ClipTrailerForm::Ansi, name, {}},
        {"10 bytes", bytes().repeat('a', 10), ClipTrailerForm::None, {}, {}},
        {"the marker alone", bytes().ansi(kMarker), ClipTrailerForm::None, {}, {}},
        {"510 bytes: no source",
         bytes().repeat(' ', 399).raw(shortTrailerFixture(name, 0)),
         ClipTrailerForm::Unicode,
         name,
         {}},
        {"511 bytes: source", longTrailerFixture(QStringLiteral("From here"), name, 0),
         ClipTrailerForm::Unicode, name, QStringLiteral("From here")},
        {"empty", QByteArray(), ClipTrailerForm::None, {}, {}},
    };
    for (const Case& c : cases) {
        const ClipTrailer trailer = readClipTrailer(c.file);
        EXPECT_EQ(trailer.form, c.form) << c.what;
        EXPECT_EQ(trailer.name, c.name) << c.what;
        EXPECT_EQ(trailer.source, c.source) << c.what;
    }
}

// Recognising the form takes less than reading it: 11 bytes of marker are Unicode here, yet the
// same bytes give no trailer in the boundary cases above. The marker must be the very end, so one
// blank after it is enough to fail.
TEST(ClipTrailer, UnicodeFormNeedsMoreThanTenBytesAndTheMarker) {
    EXPECT_TRUE(isUnicodeDescription(QByteArray("$$Unicode$$"), 11));
    EXPECT_FALSE(isUnicodeDescription(QByteArray("$$Unicode$"), 10));
    EXPECT_FALSE(isUnicodeDescription(QByteArray("$$Unicode$$ "), 12));
}

TEST(ClipTrailerWriters, AppendBuildsTheShortAndTheLongForm) {
    // Appending a description adds the short form and appending a note adds the long one, since a
    // note has a source to store.
    EXPECT_EQ(withClipDescription(QByteArray(), u"Column clip", 0xC0FFFF, TrailerWrite::Append),
              shortTrailerFixture(QStringLiteral("Column clip"), 0xC0FFFF).bytes());

    const QByteArray head = bytes().utf16(QStringLiteral("Some text"));
    EXPECT_EQ(
        withClipNote(head, kSource, u"Some text", kNotHighlighted, TrailerWrite::Append),
        bytes().raw(head).raw(longTrailerFixture(kSource, QStringLiteral("Some text"), 0x200020)).bytes());
    // Encodes the text as UTF-16 itself and must give the same bytes as the note appended to an
    // encoded head.
    EXPECT_EQ(
        textClipDescription(u"Some text", kSource, u"Some text", kNotHighlighted),
        bytes().raw(head).raw(longTrailerFixture(kSource, QStringLiteral("Some text"), 0x200020)).bytes());
}

// A clip from the clipboard: the mark is the source field's last character, which readers
// take off; a rename or recolour in place keeps it, a new note (the editor's save) drops it,
// and a made clip's source never reads as marked, whatever its last character.
TEST(ClipTrailer, TheClipboardMarkEndsTheSourceAndOnlyANewNoteDropsIt) {
    const QByteArray head = bytes().utf16(QStringLiteral("Head"));
    // The mark takes the last of the 200 source characters, which leaves 199 for the text. That is
    // why the captured source of 200 characters in the rows below comes back with 199.
    const QByteArray marked = head + longTrailer(kSource, u"Name", 5, ClipOrigin::Clipboard);
    EXPECT_EQ(marked, bytes()
                          .raw(head)
                          .utf16(kSource, 199)
                          .utf16(QString(QChar(1)))
                          .raw(shortTrailerFixture(QStringLiteral("Name"), 5))
                          .bytes());
    const QString longSource = QString(200, u'x');
    const struct {
        const char* what;
        QByteArray file;
        ClipOrigin origin;
        QString source;
    } rows[] = {
        {"captured", marked, ClipOrigin::Clipboard, kSource},
        {"renamed", withClipDescription(marked, u"New", 5, TrailerWrite::InPlace), ClipOrigin::Clipboard,
         kSource},
        {"recoloured", withClipColor(marked, 0xFFFFFF), ClipOrigin::Clipboard, kSource},
        {"new note", withClipNote(marked, kSource, u"New", 5, TrailerWrite::InPlace), ClipOrigin::Made,
         kSource},
        {"captured, long source", head + longTrailer(longSource, u"", 0, ClipOrigin::Clipboard),
         ClipOrigin::Clipboard, QString(199, u'x')},
        {"made, source ending in the mark", head + longTrailer(QString(199, u'x') + QChar(1), u"", 0),
         ClipOrigin::Made, QString(199, u'x')},
        {"short form", head + shortTrailer(u"Name", 5), ClipOrigin::Made, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ClipTrailer trailer = readClipTrailer(row.file);
        EXPECT_EQ(trailer.origin, row.origin);
        EXPECT_EQ(trailer.source, row.source);
        // Skipping the source leaves its text unread but must still report the origin, so the mark
        // has to be checked in both modes.
        EXPECT_EQ(readClipTrailer(row.file, row.file.size(), TrailerSource::Skip).origin, row.origin);
    }
}

TEST(ClipTrailerWriters, InPlaceKeepsTheFormFound) {
    const QByteArray head = bytes().utf16(QStringLiteral("Head"));
    const QByteArray longForm = bytes().raw(head).raw(longTrailerFixture(kSource, QStringLiteral("Old"), 1));
    // Only the last 111 bytes are replaced, so the 400 bytes of source before them survive the
    // rename.
    EXPECT_EQ(withClipDescription(longForm, u"New", 0xFFFFFF, TrailerWrite::InPlace),
              bytes()
                  .raw(head)
                  .utf16(kSource, 200)
                  .raw(shortTrailerFixture(QStringLiteral("New"), 0xFFFFFF))
                  .bytes());
    // A note brings its own source and replaces all 511 bytes, leaving the file size as it was.
    EXPECT_EQ(withClipNote(longForm, u"Elsewhere", u"New", 7, TrailerWrite::InPlace),
              bytes()
                  .raw(head)
                  .raw(longTrailerFixture(QStringLiteral("Elsewhere"), QStringLiteral("New"), 7))
                  .bytes());

    const QByteArray ansiForm =
        bytes().ansi(QStringLiteral("Old head")).raw(ansiTrailerFixture(QStringLiteral("Old"), 1));
    // The ANSI form stays ANSI: the last 50 bytes are overwritten and no marker is added.
    EXPECT_EQ(withClipDescription(ansiForm, u"Fresh", 0x8080FF, TrailerWrite::InPlace),
              bytes()
                  .ansi(QStringLiteral("Old head"))
                  .raw(ansiTrailerFixture(QStringLiteral("Fresh"), 0x8080FF))
                  .bytes());
}

TEST(ClipTrailerWriters, ANoteOverAnAnsiTrailerGrowsTheFileBy461Bytes) {
    const QByteArray ansiForm =
        bytes().ansi(QStringLiteral("Old head")).raw(ansiTrailerFixture(QStringLiteral("Old"), 1));
    const QByteArray updated = withClipNote(ansiForm, kSource, u"Newer", 2, TrailerWrite::InPlace);
    // The 50-byte trailer goes and a 511-byte one takes its place: 511 - 50 = 461. Unlike a
    // description, a note turns the ANSI form into the Unicode one.
    EXPECT_EQ(updated.size(), ansiForm.size() + 461);
    EXPECT_TRUE(updated.endsWith("$$Unicode$$"));
    EXPECT_EQ(updated, bytes()
                           .ansi(QStringLiteral("Old head"))
                           .raw(longTrailerFixture(kSource, QStringLiteral("Newer"), 2))
                           .bytes());
    const ClipTrailer trailer = readClipTrailer(updated);
    EXPECT_EQ(trailer.name, QStringLiteral("Newer"));
    EXPECT_EQ(trailer.source, kSource);
}

TEST(ClipTrailerWriters, ShortFilesArePaddedBeforeTheTrailerIsWritten) {
    // A Unicode file of 11..110 bytes gets 120 blanks, an ANSI one under 50 bytes 60 blanks.
    const QByteArray unicodeStub = bytes().ansi(kMarker);
    // 11 + 120 = 131 bytes, of which the last 111 are overwritten. The 20 that remain are the
    // marker and 9 blanks.
    EXPECT_EQ(withClipDescription(unicodeStub, u"N", 3, TrailerWrite::InPlace),
              bytes().ansi(kMarker).repeat(' ', 9).raw(shortTrailerFixture(QStringLiteral("N"), 3)).bytes());
    // 3 + 60 = 63 bytes, less the 50 overwritten, leaves "abc" and 10 blanks.
    EXPECT_EQ(withClipDescription(QByteArray("abc"), u"N", 3, TrailerWrite::InPlace),
              bytes()
                  .ansi(QStringLiteral("abc"))
                  .repeat(' ', 10)
                  .raw(ansiTrailerFixture(QStringLiteral("N"), 3))
                  .bytes());
    // A Unicode file of 510 bytes or less gets 520 blanks before the long trailer.
    const QByteArray shortForm = shortTrailerFixture(QStringLiteral("S"), 4);
    // 111 + 520 = 631 bytes, less 511, leaves 120: the old short trailer stays in the file as
    // ordinary content, followed by 9 blanks.
    EXPECT_EQ(withClipNote(shortForm, u"src", u"S", 4, TrailerWrite::InPlace),
              bytes()
                  .raw(shortForm)
                  .repeat(' ', 9)
                  .raw(longTrailerFixture(QStringLiteral("src"), QStringLiteral("S"), 4))
                  .bytes());
    // An empty file has no marker and is treated as ANSI: 60 blanks are added, the last 50 give
    // way to the trailer, and 10 remain in front of it.
    EXPECT_EQ(withClipNote(QByteArray(), u"src", u"S", 4, TrailerWrite::InPlace),
              bytes()
                  .repeat(' ', 10)
                  .raw(longTrailerFixture(QStringLiteral("src"), QStringLiteral("S"), 4))
                  .bytes());
}

TEST(ClipTrailerWriters, ColourGoesBeforeTheMarkerOrAtTheEnd) {
    const QByteArray shortForm = shortTrailerFixture(QStringLiteral("C"), 1);
    // With a marker the colour occupies the four bytes just before it; without one it is the last
    // four bytes of the file.
    EXPECT_EQ(withClipColor(shortForm, 0x00FF00), shortTrailerFixture(QStringLiteral("C"), 0x00FF00).bytes());
    const QByteArray ansiForm = ansiTrailerFixture(QStringLiteral("C"), 1);
    EXPECT_EQ(withClipColor(ansiForm, 0x00FF00), ansiTrailerFixture(QStringLiteral("C"), 0x00FF00).bytes());
    // Too short to hold a trailer, the file is padded first: 2 bytes, 11 blanks and the colour
    // make 17.
    EXPECT_EQ(withClipColor(QByteArray("ab"), 0x0A0B0C),
              bytes().ansi(QStringLiteral("ab")).repeat(' ', 11).long32(0x0A0B0C).bytes());
}

TEST(ClipTrailerWriters, NamesAreFittedWithoutSplittingAPair) {
    const QString sixty(60, u'n');
    // The name field decides the cut: 48 characters in the Unicode forms, 46 in the ANSI form
    // below.
    EXPECT_EQ(readClipTrailer(withClipDescription({}, sixty, 0, TrailerWrite::Append)).name,
              QString(48, u'n'));
    EXPECT_EQ(readClipTrailer(
                  withClipDescription(ansiTrailerFixture(QString(), 0), sixty, 0, TrailerWrite::InPlace))
                  .name,
              QString(46, u'n'));

    // The pair takes units 47 and 48, and the field ends after unit 47. Half a pair would not be a
    // valid character, so the name stops at 47 letters and the last place is filled like any
    // unused one.
    const QString pairAtTheCut = QString(47, u'a') + QStringLiteral("\U0001F600");
    EXPECT_EQ(withClipDescription({}, pairAtTheCut, 0, TrailerWrite::Append),
              shortTrailerFixture(QString(47, u'a'), 0).bytes());
}

TEST(ClipTrailerWriters, APictureWithoutTrailerIsNotOverwritten) {
    // These 86 bytes exceed the 50 of an ANSI trailer, so by size alone an in-place write would
    // overwrite the end of the image data.
    const QByteArray jpeg =
        bytes().raw(QByteArray("\xFF\xD8\xFF\xE0", 4)).repeat('\x11', 80).raw(QByteArray("\xFF\xD9", 2));
    EXPECT_TRUE(isBarePicture(jpeg));
    const QByteArray expected =
        bytes().raw(jpeg).raw(longTrailerFixture(QString(), QStringLiteral("Pic"), 5));
    // In-place mode appends here, and the long form is used with an empty source even for a plain
    // description.
    EXPECT_EQ(withClipDescription(jpeg, u"Pic", 5, TrailerWrite::InPlace), expected);
    EXPECT_EQ(withClipNote(jpeg, u"", u"Pic", 5, TrailerWrite::InPlace), expected);
    EXPECT_EQ(withClipColor(jpeg, 5),
              bytes().raw(jpeg).raw(longTrailerFixture(QString(), QString(), 5)).bytes());

    // With its old ANSI trailer the same picture is updated in place.
    const QByteArray withTrailer = bytes().raw(jpeg).raw(ansiTrailerFixture(QStringLiteral("Old"), 1));
    // The file no longer ends with the JPEG end mark FF D9, which shows that something follows the
    // picture.
    EXPECT_FALSE(isBarePicture(withTrailer));
    EXPECT_EQ(withClipDescription(withTrailer, u"Pic", 5, TrailerWrite::InPlace).size(), withTrailer.size());
}

TEST(ClipTrailerWriters, RecognisesBarePictures) {
    // The length stored after "BM" is 20, and 2 + 4 + 14 is the actual size. With 50 bytes of
    // trailer appended the two differ, so the bitmap is no longer bare.
    QByteArray bmp = bytes().ansi(QStringLiteral("BM")).long32(20).repeat('\0', 14);
    EXPECT_TRUE(isBarePicture(bmp));
    EXPECT_FALSE(isBarePicture(bmp + ansiTrailerFixture(QStringLiteral("x"), 0).bytes()));
    EXPECT_TRUE(
        isBarePicture(bytes().ansi(QStringLiteral("GIF89a")).repeat('\1', 10).ansi(QStringLiteral(";"))));
    EXPECT_FALSE(isBarePicture(bytes().utf16(QStringLiteral("Just text"))));
}

// One strong channel is enough: 0x64 in the lowest or highest byte counts as light, while 0x63 in
// all three does not. Values outside 24 bits are rejected first; otherwise -1, with its low bytes
// all 0xFF, would pass.
TEST(ClipColours, LightColoursOnly) {
    struct Case {
        qint32 colour;
        bool light;
    };
    const Case cases[] = {
        {0xC0FFFF, true},  {0xFFFFFF, true}, {0x000064, true}, {0x640000, true},   {0x006300, false},
        {0x200020, false}, {0, false},       {-1, false},      {0x1000000, false}, {0x636363, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLightColor(c.colour), c.light) << std::hex << c.colour;
}

TEST(CapturePreview, CutsCleansAndExpandsTabs) {
    // The literal is split after \x01 because a following "c" would be read as another hex digit.
    // The length of 13 carries the data past the embedded NUL.
    const QByteArray ansi(
        "a\tb\x01"
        "c\r\nd\0junk",
        13);
    // The tab becomes six blanks, the control character 0x01 disappears, the line break stays, and
    // the NUL ends the preview before "junk".
    EXPECT_EQ(capturePreviewText(ansi, false), QStringLiteral("a      bc\r\nd"));
    // In UTF-16 the end is a whole zero unit, two bytes; the zero high bytes of ordinary letters
    // must not stop the text.
    const QByteArray unicode =
        bytes().utf16(QStringLiteral("x\ty")).repeat('\0', 2).utf16(QStringLiteral("z"));
    EXPECT_EQ(capturePreviewText(unicode, true), QStringLiteral("x      y"));
}

TEST(CapturePreview, TakesTheFirstThousandBytes) {
    EXPECT_EQ(capturePreviewText(QByteArray(1500, 'a'), false).size(), 1000);
    // The limit is in bytes, so UTF-16 text gets half as many characters.
    EXPECT_EQ(capturePreviewText(bytes().utf16(QString(600, u'b')), true).size(), 500);
    // A pair cut at byte 1,000 is dropped whole.
    const QByteArray pairAtTheCut = bytes().utf16(QString(499, u'b') + QStringLiteral("\U0001F600"));
    EXPECT_EQ(capturePreviewText(pairAtTheCut, true), QString(499, u'b'));
    // Returns the leading bytes as they are, without decoding them, up to the same limit.
    EXPECT_EQ(editorPreviewHead(QByteArray(1200, 'e')), QByteArray(1000, 'e'));
}

}  // namespace
