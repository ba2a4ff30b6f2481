/*
 * Tests how a clip, or the graphics editor's canvas, becomes a file: content is read from the
 * clip's data, a type and a path are asked for, the bytes are encoded and written, and failures
 * are shown in a message. The answers to the form and the dialogs are queued before the call, and
 * the requests they received are compared afterwards. Plain saves run on a real temporary folder
 * to check the files with Qt's own readers; cancels, refusals and write failures run on an
 * in-memory file system that can be made to fail. Later tests add numbered names, which carry
 * state from one save to the next and so must survive a cancel unchanged.
 */
#include "core/store/clip_saver.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/picture_encoding.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_message_box.h"
#include "doubles/recording_menus_options_port.h"
#include "platform/linux/linux_file_system.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileDialogs;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FakeMessageBox;
using ovanta::testing::FileOp;
using ovanta::testing::RecordingMenusOptionsPort;

// A picture that no colour reduction or JPEG leaves unchanged by accident.
QImage testPicture(int width, int height) {
    // The factor 4 gives 64 reds and 64 greens before the values repeat. A picture of 97 by 61
    // thus has 64 * 61 = 3904 colours, far more than the 256 a GIF palette can hold.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 4 % 256, y * 4 % 256, 128));
    }
    return image;
}

// A 32-bit bottom-up device-independent bitmap, as capture stores format 8.
QByteArray dibOf(const QImage& image) {
    ovanta::testing::ByteFixture dib;
    dib.long32(40).long32(image.width()).long32(image.height());
    dib.raw(QByteArray("\x01\x00\x20\x00", 4));  // one plane, 32 bits
    // No compression, then the size of the pixels in bytes; at 4 bytes a pixel the rows need no
    // padding. The remaining zeros complete the 40 bytes of the header, with no palette after it.
    dib.long32(0).long32(image.width() * image.height() * 4).long32(0).long32(0).long32(0).long32(0);
    // A positive height in the header means the last row comes first.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels are stored blue, green, red, with an unused fourth byte.
            const char pixel[4] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p)), 0};
            dib.raw(QByteArray(pixel, 4));
        }
    }
    return dib;
}

QByteArray descriptionFile() {
    return longTrailer(u"Some program", u"A clip", kNotHighlighted);
}

QByteArray unicodeTextData(const QString& text) {
    return textClipData(unicodeTextContent(text));
}

// The picture as the one block of a format list. The name is empty since a standard format is
// known by its number.
QByteArray pictureData(const QImage& image) {
    return formatListClipData({ClipFormatBlock{kFormatDib, QString(), dibOf(image)}});
}

// A file that cannot be opened reads as an empty string, so the comparison in the test fails
// instead of the helper.
QString utf8File(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A clip store and a save folder on the real file system.
class ClipSaverOnDisk : public ::testing::Test {
protected:
    // The folder has to exist before the files can be opened for writing. Data and description
    // share the cell's name behind "Group." and "Thumb.", and the same name serves as the clip's
    // third field.
    ClipToSave addClip(const QString& name, const QByteArray& data) {
        const QString base = dir.path() + QStringLiteral("/Group1/");
        QDir().mkpath(base);
        ClipToSave clip{base + QStringLiteral("Group.") + name, base + QStringLiteral("Thumb.") + name, name};
        writeFile(clip.dataFile, data);
        writeFile(clip.descriptionFile, descriptionFile());
        return clip;
    }
    // Returns nothing because ASSERT_TRUE can be used only in a function without a result. The
    // file is closed, and so flushed, when the QFile goes out of scope.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString savePath(const QString& name) { return dir.path() + QStringLiteral("/Saved/") + name; }

    // The temporary folder is declared first and therefore destroyed last, after the objects that
    // work in it. The saver comes after the objects it is built from.
    QTemporaryDir dir;
    ovanta::platform::LinuxFileSystem files;
    FakeFileDialogs dialogs;
    FakeMessageBox messages;
    RecordingMenusOptionsPort menus;
    ClipSaver saver{files, dialogs, messages, menus};
    // The save folder is made here, as the saver is given paths in it and is not expected to
    // create it.
    void SetUp() override { QDir().mkpath(dir.path() + QStringLiteral("/Saved")); }
};

TEST_F(ClipSaverOnDisk, PictureClipInEveryPictureType) {
    const QImage picture = testPicture(97, 61);
    const ClipToSave clip = addClip(QStringLiteral("3"), pictureData(picture));
    struct Case {
        PictureFileType choice;
        const char* file;
        const char* extension;
        const char* title;
    };
    const Case cases[] = {
        {PictureFileType::Bitmap, "a.bmp", "bmp", "Save as Bitmap"},
        {PictureFileType::Gif, "a.gif", "gif", "Save as GIF"},
        {PictureFileType::JpegHighQuality, "a100.jpg", "jpg", "Save as JPEG"},
        {PictureFileType::Jpeg, "a70.jpg", "jpg", "Save as JPEG"},
        {PictureFileType::JpegHighCompression, "a40.jpg", "jpg", "Save as JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both answers must be waiting before the call, since the form and the dialog reply at
        // once from what was queued.
        menus.fileTypeFormAnswers.push(c.choice);
        dialogs.scriptSaves({savePath(c.file)});
        QString askedExtension;
        const SaveOutcome outcome = saver.SaveClipAsFile(
            clip, true,
            [&](const QString& extension) {
                // The name is asked for after the type is chosen, so the callback receives the
                // extension of that type; the proposal in the dialog must be built from it.
                askedExtension = extension;
                return QStringLiteral("Untitled 001.") + extension;
            },
            nullptr);
        EXPECT_EQ(outcome.status, SaveStatus::Saved);
        EXPECT_EQ(outcome.path, savePath(c.file));
        EXPECT_EQ(askedExtension, QLatin1String(c.extension));
        const ovanta::platform::SaveFileRequest& request = dialogs.saveRequests().last();
        EXPECT_EQ(request.title, QLatin1String(c.title));
        EXPECT_EQ(request.defaultExtension, QLatin1String(c.extension));
        EXPECT_EQ(request.proposedPath, QStringLiteral("Untitled 001.") + c.extension);
        const QImage saved(savePath(c.file));
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.size(), QSize(97, 61));
    }
    // Bitmap is the one type here that must give back the exact pixels. The loaded image may have
    // another pixel format, and QImage compares equal only when the formats agree, hence the
    // conversion.
    EXPECT_EQ(QImage(savePath("a.bmp")).convertToFormat(QImage::Format_RGB32), picture);
    // The files hold exactly the encoders' bytes for the clip's picture.
    const QImage stored = clipPicture(pictureData(picture));
    const auto bytesOf = [&](const char* name) {
        QFile file(savePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytesOf("a.bmp"), encodeBmp(stored));
    EXPECT_EQ(bytesOf("a.gif"), encodeGif(stored));
    EXPECT_EQ(bytesOf("a100.jpg"), encodeJpeg(stored, 100));
    EXPECT_EQ(bytesOf("a40.jpg"), encodeJpeg(stored, 40));
    // A clip opens the form with false, the canvas further down with true.
    EXPECT_EQ(menus.log.calls(), std::vector<std::string>(5, "ShowFileTypeForm(false)"));
    // The sizes must rise with quality 40, 70 and 100, which shows that the quality of the chosen
    // type reaches the encoder.
    EXPECT_LT(QFile(savePath("a40.jpg")).size(), QFile(savePath("a70.jpg")).size());
    EXPECT_LT(QFile(savePath("a70.jpg")).size(), QFile(savePath("a100.jpg")).size());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The clip's data here is a JPEG file itself rather than a format list. It must be decoded and
// encoded again, not copied out under a .gif name, so the test looks at the first bytes. No name
// callback is given, which is allowed.
TEST_F(ClipSaverOnDisk, PictureFileClipIsSavedInTheChosenType) {
    const ClipToSave clip = addClip(QStringLiteral("4"), encodeJpeg(testPicture(40, 30), 90));
    menus.fileTypeFormAnswers.push(PictureFileType::Gif);
    dialogs.scriptSaves({savePath("pic.gif")});
    EXPECT_EQ(saver.SaveClipAsFile(clip, true, {}, nullptr).status, SaveStatus::Saved);
    QFile saved(savePath("pic.gif"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("GIF8"));
    EXPECT_EQ(QImage(savePath("pic.gif")).size(), QSize(40, 30));
}

TEST_F(ClipSaverOnDisk, TextClipHoldsItsTextInUtf8) {
    // Letters beyond ASCII show whether the file is UTF-8, and the carriage return checks that
    // line ends are written as stored.
    const QString text = QStringLiteral("Grüße, 日本語 ok\r\nsecond line");
    const ClipToSave layout = addClip(QStringLiteral("5"), unicodeTextData(text));
    dialogs.scriptSaves({savePath("text.txt")});
    const SaveOutcome outcome = saver.SaveClipAsFile(
        layout, false, [](const QString& ext) { return QStringLiteral("x.") + ext; }, nullptr);
    EXPECT_EQ(outcome.status, SaveStatus::Saved);
    EXPECT_EQ(utf8File(savePath("text.txt")), text);
    EXPECT_EQ(dialogs.saveRequests().last().title, QStringLiteral("Save as text"));
    EXPECT_EQ(dialogs.saveRequests().last().pattern, QStringLiteral("*.txt"));
    // The caller says the clip is no picture, so no type is asked for and the text dialog comes
    // directly.
    EXPECT_EQ(menus.log.count("ShowFileTypeForm"), 0);

    // A captured clip: the Unicode block wins over the ANSI one, cut at its NUL.
    const ClipToSave captured = addClip(
        QStringLiteral("6"),
        formatListClipData(
            {ClipFormatBlock{kFormatText, QString(), QByteArray("ANSI\0", 5)},
             ClipFormatBlock{kFormatUnicodeText, QString(), QByteArray("U\0n\0i\0 \0\xAC\x20\0\0", 12)}}));
    dialogs.scriptSaves({savePath("captured.txt")});
    EXPECT_EQ(saver.SaveClipAsFile(captured, false, {}, nullptr).status, SaveStatus::Saved);
    EXPECT_EQ(utf8File(savePath("captured.txt")), QStringLiteral("Uni €"));
}

TEST_F(ClipSaverOnDisk, BulkSaveWritesTheFollowingFilesWithoutDialogs) {
    saver.setSettings({0, 1});  // bulk format 1: Bitmap
    const ClipToSave clips[] = {addClip("1", pictureData(testPicture(10, 10))),
                                addClip("2", pictureData(testPicture(20, 10))),
                                addClip("3", pictureData(testPicture(30, 10)))};
    // This file is in the way of the third save. A bulk run has no dialog to ask about
    // overwriting, so it must pick another name and leave the file untouched.
    writeFile(savePath("Pic 003.bmp"), "someone else's file");
    dialogs.scriptSaves({savePath("Pic 001.bmp")});
    int counter = 0;
    // The counter rises with every call, so the names written also show that the saver asks once
    // for each file: a second call would leave a hole in the numbers. The number is padded to
    // three digits, 1 becoming 001.
    const ProposeFileName numbered = [&](const QString& extension) {
        return savePath(QStringLiteral("Pic %1.").arg(++counter, 3, 10, QLatin1Char('0')) + extension);
    };
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        // The first clip alone opens the dialog; the folder chosen there is used for the rest,
        // which are saved without asking.
        const SaveOutcome outcome = saver.SaveClipAsDefaultType(clips[i], i == 0, numbered, nullptr);
        ASSERT_EQ(outcome.status, SaveStatus::Saved);
        written << outcome.path;
    }
    EXPECT_EQ(dialogs.saveRequests().size(), 1);
    EXPECT_EQ(dialogs.saveRequests().first().title, QStringLiteral("Save as Bitmap"));
    EXPECT_EQ(written,
              QStringList({savePath("Pic 001.bmp"), savePath("Pic 002.bmp"), savePath("Pic 003 (2).bmp")}));
    EXPECT_EQ(QImage(written[2]).size(), QSize(30, 10));
    EXPECT_EQ(utf8File(savePath("Pic 003.bmp")), QStringLiteral("someone else's file"));
}

TEST(ClipSaverTypes, BulkFormatAndTypeTable) {
    EXPECT_EQ(bulkSaveFileType(0), SaveFileType::JpegHighQuality);
    EXPECT_EQ(bulkSaveFileType(1), SaveFileType::Bitmap);
    EXPECT_EQ(bulkSaveFileType(2), SaveFileType::Gif);
    // A bulk format outside the table falls back to Bitmap.
    EXPECT_EQ(bulkSaveFileType(7), SaveFileType::Bitmap);
    EXPECT_EQ(saveFileTypeInfo(SaveFileType::JpegHighCompression).jpegQuality, 40);
    EXPECT_EQ(saveFileTypeInfo(SaveFileType::Jpeg).jpegQuality, 70);
    EXPECT_EQ(saveFileTypeInfo(SaveFileType::JpegHighQuality).jpegQuality, 100);
    EXPECT_EQ(saveFileTypeInfo(SaveFileType::Gif).filterName, QStringLiteral("GIFs"));
}

TEST(ClipSaverTypes, ContentOfEachLayout) {
    const QImage picture = testPicture(8, 4);
    // Both kinds of content in one clip, the case in which the paste setting decides which comes
    // first.
    const QByteArray mixed =
        formatListClipData({ClipFormatBlock{kFormatUnicodeText, QString(), QByteArray("h\0i\0\0\0", 6)},
                            ClipFormatBlock{kFormatDib, QString(), dibOf(picture)}});
    // An absent text is not the same as an empty one: clips without text must give nullopt.
    struct Case {
        const char* name;
        QByteArray data;
        int mixedClipPaste;
        std::optional<QString> text;
        bool picture;
        bool pictureFirst;
    };
    // With text and picture both present, setting 1 puts the picture first and 2 the text. With
    // just one of them the setting has no say: the picture file is given 2 and still counts as
    // picture first. Damaged data yields neither, instead of an error.
    const Case cases[] = {
        {"picture block", pictureData(picture), 0, std::nullopt, true, true},
        {"text and picture, pictures first", mixed, 1, QStringLiteral("hi"), true, true},
        {"text and picture, text first", mixed, 2, QStringLiteral("hi"), true, false},
        {"text layout", unicodeTextData(QStringLiteral("t")), 0, QStringLiteral("t"), false, false},
        {"picture file", encodeBmp(picture), 2, std::nullopt, true, true},
        {"damaged", QByteArray("\xFF\xFF\xFF\xFF\x10\x27\0\0", 8), 0, std::nullopt, false, false},
        {"damaged picture file", QByteArray("GIF89a garbage"), 0, std::nullopt, false, false},
        {"no text and no picture",
         formatListClipData({ClipFormatBlock{0xC001, QStringLiteral("Other"), QByteArray("x")}}), 0,
         std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle argument is held at true throughout, so this table covers the layouts and the
        // paste setting but not that flag.
        const ClipContent content = clipContent(c.data, true, c.mixedClipPaste);
        EXPECT_EQ(content.text, c.text);
        EXPECT_EQ(!content.picture.isNull(), c.picture);
        EXPECT_EQ(content.pictureFirst, c.pictureFirst);
    }
    EXPECT_EQ(clipContent(pictureData(picture), true, 0).picture.convertToFormat(QImage::Format_RGB32),
              picture);
}

// The rules around the dialogs and the failures, on the in-memory file system.
class ClipSaverRules : public ::testing::Test {
protected:
    // The same layout of names as on disk, but in memory. The paths are under /store, apart from
    // /out, where the saves go.
    ClipToSave addClip(int cell, const QByteArray& data) {
        ClipToSave clip{QStringLiteral("/store/Group1/Group.%1").arg(cell),
                        QStringLiteral("/store/Group1/Thumb.%1").arg(cell),
                        QStringLiteral("Clip %1").arg(cell)};
        files.addFile(clip.dataFile, data);
        files.addFile(clip.descriptionFile, descriptionFile());
        return clip;
    }

    FakeFileSystem files;
    FakeFileDialogs dialogs;
    FakeMessageBox messages;
    RecordingMenusOptionsPort menus;
    ClipSaver saver{files, dialogs, messages, menus};
    // /out is the one folder made for saving; the write to /nowhere fails for lack of its folder.
    void SetUp() override { files.addFolder(QStringLiteral("/out")); }
};

TEST_F(ClipSaverRules, CancellingChangesNothing) {
    const ClipToSave picture = addClip(1, pictureData(testPicture(4, 4)));
    // An empty answer is the form being cancelled. The file dialog must not open after it.
    menus.fileTypeFormAnswers.push(std::nullopt);
    EXPECT_EQ(saver.SaveClipAsFile(picture, true, {}, nullptr).status, SaveStatus::Cancelled);
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());

    menus.fileTypeFormAnswers.push(PictureFileType::Bitmap);
    // Now the type is chosen and the file dialog is cancelled. No write may be attempted, and a
    // cancel is not a failure, so no message appears.
    dialogs.scriptSaves({std::nullopt});
    EXPECT_EQ(saver.SaveClipAsFile(picture, true, {}, nullptr).status, SaveStatus::Cancelled);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A clip has no clicked colour to make transparent, so the answer is treated as the plain GIF
// type. The file starts with GIF87a; a transparent colour needs the later GIF89a, as in the canvas
// test.
TEST_F(ClipSaverRules, TransparentGifAnswerSavesAPlainGif) {
    const ClipToSave picture = addClip(1, pictureData(testPicture(4, 4)));
    menus.fileTypeFormAnswers.push(PictureFileType::TransparentGif);
    dialogs.scriptSaves({QStringLiteral("/out/p.gif")});
    EXPECT_EQ(saver.SaveClipAsFile(picture, true, {}, nullptr).status, SaveStatus::Saved);
    EXPECT_TRUE(files.contents(QStringLiteral("/out/p.gif"))->startsWith("GIF87a"));
}

TEST_F(ClipSaverRules, WriteFailuresAreReportedByCause) {
    const ClipToSave text = addClip(2, unicodeTextData(QStringLiteral("hello")));
    files.addFile(QStringLiteral("/out/locked.txt"), "old");
    files.setReadOnly(QStringLiteral("/out/locked.txt"), true);
    // One failing write: where it goes, what to set up just before it, and the message that must
    // name its cause.
    struct Case {
        const char* name;
        QString path;
        std::function<void()> arrange;
        QString message;
    };
    const Case cases[] = {
        {"disk full", QStringLiteral("/out/a.txt"), [&] { files.setFreeSpace(0); },
         QStringLiteral(" Disk is full ! ")},
        {"read-only file", QStringLiteral("/out/locked.txt"), [] {}, QStringLiteral(" File is read only. ")},
        {"missing folder", QStringLiteral("/nowhere/a.txt"), [] {},
         QStringLiteral(" Disk error saving file ! ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Space is given back before each case, or the empty disk of the first would hide the
        // causes that follow. The value is built as a 64-bit number because 1 << 40 does not fit
        // an int.
        files.setFreeSpace(qint64(1) << 40);
        c.arrange();
        dialogs.scriptSaves({c.path});
        EXPECT_EQ(saver.SaveClipAsFile(text, false, {}, nullptr).status, SaveStatus::WriteFailed);
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().text, c.message);
        EXPECT_EQ(messages.shown().last().style, ovanta::platform::MessageStyle::Ok);
    }
    // The refused write must not have touched the read-only file.
    EXPECT_EQ(files.contents(QStringLiteral("/out/locked.txt")), QByteArray("old"));
}

TEST_F(ClipSaverRules, NothingToSaveAsksNothing) {
    // A data file that cannot be read as a clip and one that does not exist end alike, before a
    // form or dialog is shown, so the user is not asked for a name in vain.
    const ClipToSave damaged = addClip(3, QByteArray("\xFF\xFF\xFF\xFF\x10\x27\0\0", 8));
    const ClipToSave missing{QStringLiteral("/store/Group1/Group.9"), QStringLiteral("/store/Group1/Thumb.9"),
                             "x"};
    const ClipToSave textOnly = addClip(4, unicodeTextData(QStringLiteral("t")));
    EXPECT_EQ(saver.SaveClipAsFile(damaged, false, {}, nullptr).status, SaveStatus::NothingToSave);
    EXPECT_EQ(saver.SaveClipAsFile(missing, true, {}, nullptr).status, SaveStatus::NothingToSave);
    EXPECT_EQ(saver.SaveClipAsDefaultType(damaged, true, {}, nullptr).status, SaveStatus::NothingToSave);
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());
    EXPECT_EQ(menus.log.count("ShowFileTypeForm"), 0);
    // A clip the menu took for a picture that holds only text is saved as text.
    dialogs.scriptSaves({QStringLiteral("/out/t.txt")});
    EXPECT_EQ(saver.SaveClipAsFile(textOnly, true, {}, nullptr).status, SaveStatus::Saved);
    EXPECT_EQ(menus.log.count("ShowFileTypeForm"), 0);
}

TEST_F(ClipSaverRules, CleanUpAndSpecialTexts) {
    // Upper case makes it visible in the file whether the clean-up ran.
    saver.setTextCleanUp([](const QString& text) { return text.toUpper(); });
    QStringList rendered;
    // Stands for the code that turns stored special texts into what the user sees. It notes the
    // start of each text it gets, and nullopt means the user gave up.
    saver.setSpecialTextRenderer([&](const QString& stored) -> std::optional<QString> {
        rendered << stored.left(5);
        if (isEncryptedText(stored)) return std::nullopt;  // no password given
        return QStringLiteral("monday");
    });
    const ClipToSave plain = addClip(1, unicodeTextData(QStringLiteral("quiet")));
    const ClipToSave stamp = addClip(2, textClipData(dateStampContent(u"%d")));
    // The marker is stored as 8-bit characters and the text after it as UTF-16, so the two parts
    // are joined as bytes with an explicit length for the second.
    QByteArray encryptedContent = QByteArray(" $$Encrypted$$ ") + QByteArray("k\0e\0y\0", 6);
    const ClipToSave encrypted = addClip(3, textClipData(encryptedContent));

    dialogs.scriptSaves({QStringLiteral("/out/1.txt"), QStringLiteral("/out/2.txt")});
    EXPECT_EQ(saver.SaveClipAsFile(plain, false, {}, nullptr).status, SaveStatus::Saved);
    EXPECT_EQ(files.contents(QStringLiteral("/out/1.txt")), QByteArray("QUIET"));
    EXPECT_EQ(saver.SaveClipAsFile(stamp, false, {}, nullptr).status, SaveStatus::Saved);
    // The renderer's "monday" comes out in capitals, so the clean-up runs after the rendering.
    EXPECT_EQ(files.contents(QStringLiteral("/out/2.txt")), QByteArray("MONDAY"));

    // Saving one encrypted clip deciphers it; without the password nothing is saved.
    EXPECT_EQ(saver.SaveClipAsFile(encrypted, false, {}, nullptr).status, SaveStatus::Cancelled);
    EXPECT_EQ(dialogs.saveRequests().size(), 2);
    // A bulk save keeps it as stored.
    dialogs.scriptSaves({QStringLiteral("/out/3.txt")});
    EXPECT_EQ(saver.SaveClipAsDefaultType(encrypted, true, {}, nullptr).status, SaveStatus::Saved);
    // Both the marker and the text are in capitals: a bulk save skips the renderer but still
    // applies the clean-up.
    EXPECT_EQ(files.contents(QStringLiteral("/out/3.txt")), QByteArray(" $$ENCRYPTED$$ KEY"));
    // The plain text did not go to the renderer, and the bulk save did not send the encrypted one
    // a second time.
    EXPECT_EQ(rendered, QStringList({"$$Dat", " $$En"}));
}

TEST_F(ClipSaverRules, BulkRunStopsAtACancelledFirstDialog) {
    const ClipToSave clip = addClip(1, unicodeTextData(QStringLiteral("a")));
    dialogs.scriptSaves({std::nullopt});
    EXPECT_EQ(saver.SaveClipAsDefaultType(clip, true, {}, nullptr).status, SaveStatus::Cancelled);
    // A cancel must not leave a folder behind, since later clips of a run would be saved there
    // without a dialog.
    EXPECT_EQ(saver.bulkFolder(), QString());
    // Names from clip names stay in the chosen folder and get the type's extension.
    dialogs.scriptSaves({QStringLiteral("/out/first.txt")});
    ASSERT_EQ(saver.SaveClipAsDefaultType(clip, true, {}, nullptr).status, SaveStatus::Saved);
    // Just the last part of the proposed name is kept: "../../etc/My clip" becomes "My clip" in
    // /out, with .txt added. Without this a clip's name could lead the file out of the chosen
    // folder.
    const SaveOutcome next = saver.SaveClipAsDefaultType(
        clip, false, [](const QString&) { return QStringLiteral("../../etc/My clip"); }, nullptr);
    EXPECT_EQ(next.path, QStringLiteral("/out/My clip.txt"));
    // With no callback there is no name to use, and the file is called Untitled.
    const SaveOutcome unnamed = saver.SaveClipAsDefaultType(clip, false, {}, nullptr);
    EXPECT_EQ(unnamed.path, QStringLiteral("/out/Untitled.txt"));
}

}  // namespace

namespace {

using ovanta::core::NumberedNames;
using ovanta::core::SaveAsSuggestion;

TEST_F(ClipSaverRules, NumberedNamesAreProposedLearnedAndPutBack) {
    const ClipToSave picture = addClip(1, pictureData(testPicture(4, 4)));
    NumberedNames names;
    // The fallback answers each form of this test, so nothing has to be queued per save.
    menus.fileTypeFormAnswers.setFallback(PictureFileType::JpegHighQuality);

    dialogs.scriptSaves({QStringLiteral("/out/Untitled 001.jpg")});
    EXPECT_EQ(saver.SaveClipAsFile(picture, true, names, SaveAsSuggestion::NextNumber, nullptr).status,
              SaveStatus::Saved);
    EXPECT_EQ(dialogs.saveRequests().last().proposedPath, QStringLiteral("Untitled 001.jpg"));

    // The next proposal carries the next number; a cancel leaves it as it was.
    const NumberedNames::State afterFirst = names.state();
    dialogs.scriptSaves({std::nullopt});
    EXPECT_EQ(saver.SaveClipAsFile(picture, true, names, SaveAsSuggestion::NextNumber, nullptr).status,
              SaveStatus::Cancelled);
    EXPECT_EQ(dialogs.saveRequests().last().proposedPath, QStringLiteral("/out/Untitled 002.jpg"));
    // Proposing 002 moves the numbering on, so a cancel has to put the earlier state back.
    // Otherwise each cancelled dialog would use up a number.
    EXPECT_EQ(names.state(), afterFirst);

    // A failed write leaves "Untitled.jpg" to propose.
    files.setFreeSpace(0);
    dialogs.scriptSaves({QStringLiteral("/out/Untitled 002.jpg")});
    EXPECT_EQ(saver.SaveClipAsFile(picture, true, names, SaveAsSuggestion::NextNumber, nullptr).status,
              SaveStatus::WriteFailed);
    // A failed write is not treated like a cancel: the folder and the number are dropped.
    EXPECT_EQ(names.NumberedFileName(), QStringLiteral("Untitled.jpg"));
}

TEST_F(ClipSaverRules, BulkSaveNumbersEveryFile) {
    saver.setSettings({0, 0});  // bulk format 0: JPEG of the best quality
    const ClipToSave clips[] = {addClip(1, pictureData(testPicture(4, 4))),
                                addClip(2, pictureData(testPicture(5, 4))),
                                addClip(3, pictureData(testPicture(6, 4)))};
    NumberedNames names;
    dialogs.scriptSaves({QStringLiteral("/out/Trip 001.jpg")});
    QStringList written;
    // The name accepted in the first dialog teaches the numbering: from "Trip 001.jpg" the next
    // files become 002 and 003 in the same folder, with no further dialog. The clips differ in
    // width, so they are not the same picture three times.
    for (int i = 0; i < 3; ++i) {
        written << saver.SaveClipAsDefaultType(clips[i], i == 0, names, SaveAsSuggestion::NextNumber, nullptr)
                       .path;
    }
    EXPECT_EQ(written, QStringList({"/out/Trip 001.jpg", "/out/Trip 002.jpg", "/out/Trip 003.jpg"}));
    EXPECT_EQ(dialogs.saveRequests().size(), 1);
    EXPECT_TRUE(files.contents(QStringLiteral("/out/Trip 003.jpg"))->startsWith("\xFF\xD8\xFF"));
}

// The graphics editor's canvas: every type by its first bytes, the transparent GIF's colour,
// the names after a cancel, a failed conversion and a full disk.
TEST_F(ClipSaverRules, TheCanvasIsSavedInEachTypeWithItsNumberedNames) {
    QImage canvas(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) canvas.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    // The colour to be made transparent. Elsewhere red is a multiple of 6, so a red of 1 occurs at
    // this pixel alone.
    canvas.setPixel(5, 5, qRgb(1, 2, 3));
    NumberedNames names;
    struct Case {
        PictureFileType type;
        const char* path;
        QByteArray start;
    };
    const Case cases[] = {
        {PictureFileType::Bitmap, "/out/a.bmp", "BM"},
        {PictureFileType::Gif, "/out/a.gif", "GIF8"},
        {PictureFileType::TransparentGif, "/out/t.gif", "GIF89a"},
        {PictureFileType::JpegHighQuality, "/out/100.jpg", "\xFF\xD8"},
        {PictureFileType::Jpeg, "/out/70.jpg", "\xFF\xD8"},
        {PictureFileType::JpegHighCompression, "/out/40.jpg", "\xFF\xD8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        menus.fileTypeFormAnswers.push(c.type);
        dialogs.scriptSaves({QString::fromLatin1(c.path)});
        // Saving a canvas takes two calls: this one settles type and path and changes no file, and
        // SaveCanvasAsFile then encodes and writes. The names go to both, as the outcome of the
        // write decides what they keep.
        const std::optional<CanvasFileChoice> choice =
            saver.chooseCanvasFile(QStringLiteral("Sunset"), names, SaveAsSuggestion::NextNumber, nullptr);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->path, QLatin1String(c.path));
        // The clicked colour is passed for all types, so the plain GIF and the JPEGs must cope
        // with being given one.
        const SaveOutcome outcome = saver.SaveCanvasAsFile(*choice, canvas, qRgb(1, 2, 3), names);
        EXPECT_EQ(outcome.status, SaveStatus::Saved);
        ASSERT_TRUE(files.contents(QLatin1String(c.path)).has_value());
        EXPECT_TRUE(files.contents(QLatin1String(c.path))->startsWith(c.start));
        // After a successful save the names hold the path just written.
        EXPECT_EQ(names.NumberedFileName(), QLatin1String(c.path));
    }
    EXPECT_EQ(menus.log.calls(), std::vector<std::string>(6, "ShowFileTypeForm(true)"));
    EXPECT_LT(files.contents(QStringLiteral("/out/40.jpg"))->size(), files.contents(QStringLiteral("/out/70.jpg"))->size());
    EXPECT_LT(files.contents(QStringLiteral("/out/70.jpg"))->size(), files.contents(QStringLiteral("/out/100.jpg"))->size());
    // The clicked colour, and only it, is transparent in the file.
    const QImage gif = QImage::fromData(*files.contents(QStringLiteral("/out/t.gif")));
    EXPECT_EQ(qAlpha(gif.pixel(5, 5)), 0);
    // The canvas has about 1200 colours, so the palette has to merge some. Black at (0, 0) is very
    // near the clicked (1, 2, 3) and would turn transparent as well if the two were merged.
    EXPECT_EQ(qAlpha(gif.pixel(0, 0)), 255);

    // A cancelled type choice or dialog leaves the names as they were.
    const NumberedNames::State before = names.state();
    menus.fileTypeFormAnswers.push(std::nullopt);
    EXPECT_FALSE(saver.chooseCanvasFile(QString(), names, SaveAsSuggestion::NextNumber, nullptr));
    menus.fileTypeFormAnswers.push(PictureFileType::Bitmap);
    dialogs.scriptSaves({std::nullopt});
    EXPECT_FALSE(saver.chooseCanvasFile(QString(), names, SaveAsSuggestion::NextNumber, nullptr));
    EXPECT_EQ(names.state(), before);

    // A canvas that cannot be converted leaves no file; a full disk says so.
    menus.fileTypeFormAnswers.setFallback(PictureFileType::JpegHighQuality);
    // The answers are used in order: none.jpg by the first choice, full.jpg by the second.
    dialogs.scriptSaves({QStringLiteral("/out/none.jpg"), QStringLiteral("/out/full.jpg")});
    const auto none = saver.chooseCanvasFile(QString(), names, SaveAsSuggestion::NextNumber, nullptr);
    ASSERT_TRUE(none.has_value());
    // An empty image cannot be encoded. The save must fail before a file is created, rather than
    // leave an empty one behind.
    EXPECT_EQ(saver.SaveCanvasAsFile(*none, QImage(), std::nullopt, names).status, SaveStatus::WriteFailed);
    EXPECT_FALSE(files.contents(QStringLiteral("/out/none.jpg")).has_value());
    const auto full = saver.chooseCanvasFile(QString(), names, SaveAsSuggestion::NextNumber, nullptr);
    ASSERT_TRUE(full.has_value());
    // The disk fills up between choosing the path and writing, so the failure belongs to the
    // second call.
    files.setFreeSpace(0);
    EXPECT_EQ(saver.SaveCanvasAsFile(*full, canvas, std::nullopt, names).status, SaveStatus::WriteFailed);
    EXPECT_EQ(messages.shown().last().text, QStringLiteral(" Disk is full ! "));
    EXPECT_FALSE(files.contents(QStringLiteral("/out/full.jpg")).has_value());
    // As with clips, a failed canvas save resets the names.
    EXPECT_EQ(names.NumberedFileName(), QStringLiteral("Untitled.jpg"));
}

}  // namespace
