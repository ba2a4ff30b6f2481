/*
 * Checks how pictures are found, both in ordinary folders and in a sheet's own folder. FolderWalk
 * and SheetWalk work in small steps: step() is called until it returns false and adds its finds to
 * a PictureList, whose order the tests compare as well. The tree tests use a fake file system that
 * can be told to fail, while links and odd file names are tried on a real disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

#include <filesystem>
#include <map>

#include "doubles/fake_file_system.h"
#include "picture_browser/picture_listing.h"
#include "platform/linux/linux_file_system.h"
#include "picture_browser/browser_test_steps.h"

namespace ovanta::picture_browser {
namespace {

// Runs a FolderWalk to its end and returns the paths in the order found. The two flags are read
// only after the last step, and a caller may pass null for either.
QStringList walk(platform::FileSystem& files, const QString& folder, bool subFolders, bool* skipped = nullptr,
                 bool* unreadable = nullptr) {
    FolderWalk walker(files, folder, subFolders);
    PictureList list;
    int steps = 0;
    while (walker.step(list)) {
        // Turns an endless walk, such as one caught in a loop of links, into a failed test instead
        // of a hang.
        if (++steps > 100000) {
            ADD_FAILURE() << "the walk does not end";
            break;
        }
    }
    if (skipped) *skipped = walker.skippedFolder();
    if (unreadable) *unreadable = walker.folderUnreadable();
    QStringList paths;
    for (const auto& entry : list) paths << entry.path;
    return paths;
}

TEST(BrowsedPicture, TheLastFourCharactersDecide) {
    // The comparison ignores case and includes the dot: "g.jpeg" ends in "jpeg" and fails, "jpg"
    // is too short, and ".jpg" alone passes.
    const std::pair<const char*, bool> cases[] = {
        {"a.jpg", true}, {"A.JPG", true},      {"b.Bmp", true},   {"c.gif", true},  {"d.cur", true},
        {"e.ico", true}, {"f.wmf", true},      {"g.jpeg", false}, {"h.png", false}, {"jpg", false},
        {".jpg", true},  {"i.jpg.txt", false}, {"k.tif", false},
    };
    for (const auto& [name, listed] : cases)
        EXPECT_EQ(isBrowsedPicture(QString::fromUtf8(name)), listed) << name;
}

class GeneratedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The content is a mere "x", as FolderWalk goes by the name and does not decode the file.
        for (const char* path : {"/p/b.JPG", "/p/a.jpeg", "/p/C.gif", "/p/notes.txt", "/p/z/one.bmp",
                                 "/p/z/deep/two.ico", "/p/m/three.jpg", "/p/m/Four.wmf"})
            files.addFile(QString::fromUtf8(path), "x");
    }
    testing::FakeFileSystem files;
};

TEST_F(GeneratedTree, WithoutSubFoldersOnlyTheFolderItselfSortedByName) {
    // b.JPG before C.gif shows that sorting ignores case; by character code the capital C would
    // come first.
    EXPECT_EQ(walk(files, QStringLiteral("/p"), false), (QStringList{"/p/b.JPG", "/p/C.gif"}));
}

TEST_F(GeneratedTree, SubFoldersAreWalkedLastFoundFirstDepthFirst) {
    // The pictures of a folder come before those of its subfolders, and z is finished, with
    // z/deep, before m begins. The closing slash of "/p/" must not be doubled in the paths.
    EXPECT_EQ(walk(files, QStringLiteral("/p/"), true),
              (QStringList{"/p/b.JPG", "/p/C.gif", "/p/z/one.bmp", "/p/z/deep/two.ico", "/p/m/Four.wmf",
                           "/p/m/three.jpg"}));
}

TEST_F(GeneratedTree, AnUnreadableSubFolderIsSkippedAndReported) {
    // The path is made to fail with and without its closing slash, so the test holds whichever
    // form the walk asks for. What lies below z is lost with it, so two.ico is missing too, but m
    // is still walked.
    files.failAlways(testing::FileOp::ListItems, QStringLiteral("/p/z/"), platform::FileError::AccessDenied);
    files.failAlways(testing::FileOp::ListItems, QStringLiteral("/p/z"), platform::FileError::AccessDenied);
    bool skipped = false;
    EXPECT_EQ(walk(files, QStringLiteral("/p"), true, &skipped),
              (QStringList{"/p/b.JPG", "/p/C.gif", "/p/m/Four.wmf", "/p/m/three.jpg"}));
    EXPECT_TRUE(skipped);
}

TEST_F(GeneratedTree, AnUnreadableChosenFolderListsNothing) {
    for (const bool subFolders : {false, true}) {
        // Both listing calls fail in both spellings, because the test does not depend on which one
        // the walk uses with or without subfolders.
        files.failAlways(testing::FileOp::List, QStringLiteral("/p/"), platform::FileError::AccessDenied);
        files.failAlways(testing::FileOp::List, QStringLiteral("/p"), platform::FileError::AccessDenied);
        files.failAlways(testing::FileOp::ListItems, QStringLiteral("/p/"),
                         platform::FileError::AccessDenied);
        files.failAlways(testing::FileOp::ListItems, QStringLiteral("/p"), platform::FileError::AccessDenied);
        bool skipped = false, unreadable = false;
        EXPECT_TRUE(walk(files, QStringLiteral("/p"), subFolders, &skipped, &unreadable).isEmpty());
        // Either flag will do: what matters is that an empty result can be told from a folder
        // without pictures.
        EXPECT_TRUE(skipped || unreadable) << subFolders;
    }
}

TEST(FolderWalkOnDisk, ALoopOfLinksEndsAndNoLinkedFolderIsEntered) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    namespace fs = std::filesystem;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "a" / "b");
    QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString((root / "a" / "b" / "p.bmp").string()));
    fs::create_directory_symlink(root / "a", root / "a" / "b" / "back");  // a loop
    // Entering this link would list p.bmp a second time under another path.
    fs::create_directory_symlink(root / "a" / "b", root / "side");
    fs::create_symlink(root / "a" / "b" / "p.bmp", root / "link.bmp");  // a link to a picture is listed
    platform::LinuxFileSystem files;
    const QString base = dir.path() + u'/';
    EXPECT_EQ(walk(files, base, true), (QStringList{base + "link.bmp", base + "a/b/p.bmp"}));
}

TEST(FolderWalkOnDisk, ANameThatIsNotUtf8IsLeftOut) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    // The bytes FF and FE never occur in UTF-8, so this name cannot pass through a QString and
    // back unchanged. That is why the files are made with fopen from raw bytes.
    for (const QByteArray& name : {QByteArray("good.jpg"), QByteArray("bad\xff\xfe.jpg")}) {
        std::FILE* made = std::fopen((folder + '/' + name).constData(), "w");
        ASSERT_NE(made, nullptr) << name.toHex().constData();
        std::fclose(made);
    }
    platform::LinuxFileSystem files;
    for (const bool subFolders : {false, true})
        EXPECT_EQ(walk(files, dir.path(), subFolders), QStringList{dir.path() + QStringLiteral("/good.jpg")})
            << subFolders;
}

class Captions : public BrowsedCells {
public:
    std::map<int, QString> names;
    // Looks before indexing, as operator[] on the map would add an empty entry for an unknown
    // cell.
    QString caption(int cell) override { return names.count(cell) ? names[cell] : QString(); }
    // Differs for each cell, so an entry shows which cell its colour was asked for: cell 3 gives
    // 0x103.
    qint32 colour(int cell) override { return 0x100 + cell; }
    int sheet() override { return 0; }
    bool pictureEditorOpen() override { return false; }
};

TEST(SheetWalk, OnlyDescriptionsThatBeginWithAPictureAreListed) {
    testing::FakeFileSystem files;
    Captions cells;
    const QString folder = QStringLiteral("/s/Group1/");
    // Opens like a GIF but is text, so the first bytes alone must not get it listed.
    files.addFile(folder + "Thumb.0", QByteArray("GIF89a text clip description") + QByteArray(600, ' '));
    files.addFile(folder + "Thumb.3", jpegOf({20, 10}, Qt::darkCyan) + QByteArray(511, '\0'));  // picture with its trailer
    files.addFile(folder + "Thumb.7", QByteArray("Just some text"));
    files.addFile(folder + "Thumb.532", jpegOf({20, 10}, Qt::darkCyan));
    files.addFile(folder + "Thumb.533", jpegOf({20, 10}, Qt::darkCyan));  // beyond the grid
    // Three bytes of a JPEG opening and seven of text: it too must fail to decode and be left out.
    files.addFile(folder + "Thumb.9", QByteArray("\xFF\xD8\xFF broken", 10));
    cells.names = {{3, "Three"}, {532, "Last"}};
    SheetWalk walker(files, QStringLiteral("/s/Group1"), cells);
    PictureList list;
    while (walker.step(list)) {
    }
    // Stops the test here if the number is wrong, since the next lines index the list.
    ASSERT_EQ(list.size(), 2u);
    // Path, file name, caption and colour, the last two fetched from the cells by the number in
    // the file name.
    EXPECT_EQ(list[0], (PictureEntry{folder + "Thumb.3", "Thumb.3", "Three", 0x103}));
    EXPECT_EQ(list[1], (PictureEntry{folder + "Thumb.532", "Thumb.532", "Last", 0x100 + 532}));
}

TEST(SheetFiles, NamesOfACellsFiles) {
    EXPECT_EQ(ThumbFile(QStringLiteral("/s/G"), 12), QStringLiteral("/s/G/Thumb.12"));
    // Works from the path of the Thumb file, not from a cell number, and keeps folder and number.
    EXPECT_EQ(MainFile(QStringLiteral("/s/G/Thumb.12")), QStringLiteral("/s/G/Group.12"));
    EXPECT_EQ(PicIndex(QStringLiteral("/s/G/Thumb.12")), 12);
    // Without a number after a dot there is no cell, which is reported as -1 because 0 is a valid
    // cell.
    EXPECT_EQ(PicIndex(QStringLiteral("/s/G/Thumb")), -1);
}

}  // namespace
}  // namespace ovanta::picture_browser
