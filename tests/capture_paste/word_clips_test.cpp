#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/word_clips.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/record_writer.h"
#include "doubles/fake_file_system.h"
#include "platform/linux/linux_file_system.h"

namespace {

using namespace ovanta::capture_paste;
using ovanta::core::RecordWriter;

struct Entry {
    QString path;
    QByteArray content;
};

// A clip data file with the section after its blocks.
QByteArray clipWithSection(const QList<Entry>& entries) {
    QByteArray file = ovanta::core::formatListClipData({{13, QString(), "u"}});
    const qint32 start = qint32(file.size() + 1);
    RecordWriter section;
    for (const Entry& entry : entries) {
        const QByteArray path = ovanta::core::toAnsi(entry.path);
        section.writeLong(qint32(path.size()));
        section.writeBytes(path);
        section.writeLong(qint32(entry.content.size()));
        section.writeBytes(entry.content);
    }
    section.writeLong(0);
    section.writeLong(start);
    section.writeBytes("Word Format Clip");
    return file + section.data();
}

TEST(WordClips, ReadsTheStoredFiles) {
    const QByteArray file = clipWithSection({{QStringLiteral("%ROOTDIR%\\Temp\\clip_image001.png"), "one"},
                                             {QStringLiteral("%ROOTDIR%\\Temp\\clip_image002.jpg"), ""}});
    const WordClipSection section = readWordClipSection(file);
    EXPECT_TRUE(section.complete);
    ASSERT_EQ(section.files.size(), 2);
    EXPECT_EQ(section.files[0].path, QStringLiteral("%ROOTDIR%\\Temp\\clip_image001.png"));
    EXPECT_EQ(section.files[0].content, "one");
    EXPECT_EQ(section.files[1].content, "");
}

TEST(WordClips, DamagedSectionsNeverReadOutsideTheFile) {
    const QByteArray good = clipWithSection({{QStringLiteral("a.png"), "12345"}});
    const qsizetype start = good.size() - 20;  // where the section start Long lies
    const auto withLongAt = [&](qsizetype at, qint32 value) {
        QByteArray file = good;
        RecordWriter w;
        w.writeLong(value);
        file.replace(at, 4, w.data());
        return file;
    };
    const qsizetype firstEntry = good.indexOf("a.png") - 4;
    struct Case {
        const char* name;
        QByteArray file;
        int files;
        bool complete;
    };
    const Case cases[] = {
        {"no marker", good.chopped(1), 0, true},
        {"only the Long 0 of a capture", ovanta::core::formatListClipData({}) + QByteArray(4, '\0'), 0, true},
        {"section start 0", withLongAt(start, 0), 0, true},
        {"section start past the end", withLongAt(start, qint32(good.size() + 100)), 0, false},
        {"negative section start", withLongAt(start, -5), 0, false},
        {"path longer than the file", withLongAt(firstEntry, 1000000), 0, false},
        {"negative path length", withLongAt(firstEntry, -1), 0, false},
        {"content longer than the file", withLongAt(firstEntry + 4 + 5, 0x7fffffff), 0, false},
        {"just the marker", QByteArray("Word Format Clip"), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordClipSection section = readWordClipSection(c.file);
        EXPECT_EQ(section.files.size(), c.files);
        EXPECT_EQ(section.complete, c.complete);
    }
}

TEST(WordClips, OnlyPlainFileNamesAreRecreated) {
    struct Case {
        const char* stored;
        const char* name;
    };
    const Case cases[] = {
        {"%ROOTDIR%\\AppData\\Local\\Temp\\msohtmlclip1\\01\\clip_image002.png", "clip_image002.png"},
        {"/tmp/lu1.tmp/image.png", "image.png"},
        {"image.png", "image.png"},
        {"../../x", ""},
        {"..\\..\\x", ""},
        {"a/../b.png", ""},
        {"a/ .. /b.png", ""},
        {"/tmp/", ""},
        {"/tmp/.", ""},
        {"C:\\x\\y:stream", ""},
        {"new\nline.png", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordClipFileName(QString::fromUtf8(c.stored)), QString::fromUtf8(c.name)) << c.stored;
}

TEST(WordClips, AHostileSectionWritesNothingOutsideItsFolder) {
    ovanta::testing::FakeFileSystem files;
    files.addFolder(QStringLiteral("/home/al/.local/share/Tolvane_Data/Temp"));
    files.addFile(QStringLiteral("/home/al/x"), "the user's file");
    const QString target = QStringLiteral("/home/al/.local/share/Tolvane_Data/Temp/WordClips/c1");
    const QByteArray file = clipWithSection({{QStringLiteral("../../x"), "evil"},
                                             {QStringLiteral("/home/al/.bashrc"), "evil too"},
                                             {QStringLiteral("%ROOTDIR%\\Temp\\pic.png"), "picture"}});
    const QList<UnpackedWordFile> written = UnpackWordClip(files, file, target);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].newPath, target + QStringLiteral("/.bashrc"));
    EXPECT_EQ(written[1].newPath, target + QStringLiteral("/pic.png"));
    EXPECT_EQ(files.contents(QStringLiteral("/home/al/x")), std::optional<QByteArray>("the user's file"));
    for (const QString& path : files.paths()) {
        if (path.startsWith(target)) continue;
        EXPECT_TRUE(target.startsWith(path) || path == QStringLiteral("/home/al/x")) << path.toStdString();
    }
}

TEST(WordClips, OnARealDiskTheDotDotPathStaysOutside) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString temp = root.filePath(QStringLiteral("data/Temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    const QString target = temp + QStringLiteral("/WordClips/c1");
    ovanta::platform::LinuxFileSystem files;
    const QByteArray file = clipWithSection({{QStringLiteral("../../x"), "evil"},
                                             {QStringLiteral("..\\..\\..\\..\\x"), "evil"},
                                             {QStringLiteral("ok.png"), "fine"}});
    const QList<UnpackedWordFile> written = UnpackWordClip(files, file, target);
    ASSERT_EQ(written.size(), 1);
    QStringList found;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next().mid(root.path().size());
    EXPECT_EQ(found, QStringList{"/data/Temp/WordClips/c1/ok.png"});
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("data/x"))));
}

}  // namespace
