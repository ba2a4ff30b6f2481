/*
 * Checks the picture browser's file operations and the places of its dialogs: the name a copy
 * gets, what a rename accepts, where the delete question and the clip rename stand, and when
 * deleting a clip asks. The copy and rename cases each build a fresh fake file system, so a file
 * created or moved by one case can't affect the next. The placement cases are arithmetic in twips,
 * with the expected points written as sums so that a wrong term can be traced to its input.
 */
#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "picture_browser/picture_operations.h"

namespace ovanta::picture_browser {
namespace {

TEST(PictureOperations, ACopyTakesTheFirstNumberNoFileHasInAnyCase) {
    struct Case {
        const char* what;
        QStringList existing;
        const char* copy;
    };
    // In the last case number 1 is taken by DogCopy_1.GIF and number 2 by dogcopy_2.gif. A
    // case-sensitive lookup would return DogCopy_1.gif, a clash on a file system that ignores
    // case, so 3 is the answer.
    const Case cases[] = {
        {"the first copy", {}, "/p/DogCopy_1.gif"},
        {"beside a first copy", {"DogCopy_1.gif"}, "/p/DogCopy_2.gif"},
        {"a name taken in another case", {"DogCopy_1.GIF", "dogcopy_2.gif"}, "/p/DogCopy_3.gif"},
    };
    for (const Case& c : cases) {
        testing::FakeFileSystem files;
        files.addFile(QStringLiteral("/p/Dog.gif"), "gif");
        for (const QString& name : c.existing) files.addFile(QStringLiteral("/p/") + name, "x");
        EXPECT_EQ(copyPathFor(files, QStringLiteral("/p/Dog.gif")), QString::fromLatin1(c.copy)) << c.what;
    }
}

TEST(PictureOperations, RenamingAppendsTheExtensionAndRefusesWhatItCannotName) {
    struct Case {
        const char* typed;
        bool ok;
        const char* path;  // the result, or the message
    };
    // An extension that is already typed keeps its own spelling, so Cat.JPG is not turned into
    // Cat.JPG.jpg. Bird gains .jpg first and only then collides with Bird.jpg.
    const Case cases[] = {
        {"Cat", true, "/p/Cat.jpg"},
        {"Cat.JPG", true, "/p/Cat.JPG"},
        {"Bird", false, "  Duplicate File Name !      "},
        {"a/b", false, "  File Rename Failed !      "},
        {"..", false, "  File Rename Failed !      "},
        {".", false, "  File Rename Failed !      "},
    };
    for (const Case& c : cases) {
        testing::FakeFileSystem files;
        files.addFile(QStringLiteral("/p/Dog.jpg"), "dog");
        files.addFile(QStringLiteral("/p/Bird.jpg"), "bird");
        const Renamed renamed =
            renamePicture(files, QStringLiteral("/p/Dog.jpg"), QString::fromLatin1(c.typed));
        EXPECT_EQ(renamed.ok, c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(renamed.path, QString::fromLatin1(c.path)) << c.typed;
            EXPECT_EQ(files.contents(renamed.path), QByteArray("dog")) << c.typed;
            EXPECT_FALSE(files.exists(QStringLiteral("/p/Dog.jpg"))) << c.typed;
        } else {
            EXPECT_EQ(renamed.message, QString::fromLatin1(c.path)) << c.typed;
            // A refusal must leave both files with their own bytes, which would expose a rename
            // that overwrote the target before reporting the duplicate.
            EXPECT_EQ(files.contents(QStringLiteral("/p/Dog.jpg")), QByteArray("dog")) << c.typed;
            EXPECT_EQ(files.contents(QStringLiteral("/p/Bird.jpg")), QByteArray("bird")) << c.typed;
        }
    }
    testing::FakeFileSystem files;
    files.addFile(QStringLiteral("/p/Dog.jpg"), "dog");
    // The null character can't go in the table, because a C string ends at its first null.
    EXPECT_FALSE(renamePicture(files, QStringLiteral("/p/Dog.jpg"), QStringLiteral("a") + QChar(0)).ok);
}

TEST(PictureOperations, TheDeleteQuestionStandsUnderTheStripOrBesideThePanel) {
    DeletePlaceInput in;
    in.window = {3000, 1500};
    in.captionHeight = 300;
    // The frame width counts only for the folder browser's panel: x is 3390 there and 3330 in the
    // sheet browser.
    in.frameWidth = 60;
    in.pane = {0, -450};
    in.strip = {1200, 2400};
    in.controlFrame = {150, 900};
    const struct {
        BrowserKind kind;
        bool panel;
        core::TwipsPoint place;
    } cases[] = {
        {BrowserKind::Folder, false, {3000 + 1200, 1500 - 450 + 2400 + 300}},
        {BrowserKind::Folder, true, {3000 + 60 + 150 + 180, 1500 + 900 + 1000}},
        {BrowserKind::Sheet, false, {3000 + 1200, 1500 - 450 + 2400 - 1100}},
        {BrowserKind::Sheet, true, {3000 + 150 + 180, 1500 + 900 + 1000}},
    };
    for (const auto& c : cases) {
        in.kind = c.kind;
        in.panel = c.panel;
        EXPECT_EQ(deleteQuestionPlace(in), c.place) << int(c.kind) << c.panel;
    }
}

TEST(PictureOperations, RenameClipStandsInsideThePanelsCorner) {
    // The clip rename lands at (3330, 2580), 180 twips in from the panel's corner on both axes.
    EXPECT_EQ(renameClipPlace({3000, 1500}, {150, 900}), (core::TwipsPoint{3000 + 150 + 180, 1500 + 900 + 180}));
}

TEST(PictureOperations, AClipDeleteAsksOnlyWhenItIsForGood) {
    // A set skip flag wins over both reasons to ask, as the last two rows show.
    const struct {
        bool noRecycle;
        int sheet;
        bool skip;
        bool asks;
    } cases[] = {
        {false, 3, false, false},   // kept in the deleted-clips sheet
        {true, 3, false, true},     // deleted clips are not kept
        {false, 99, false, true},   // the clipboard history
        {false, 98, false, true},   // the deleted clips themselves
        {false, 99, true, false},   // the question switched off
        {true, 3, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clipDeleteAsks(c.noRecycle, c.sheet, c.skip), c.asks) << c.noRecycle << c.sheet << c.skip;
}

}  // namespace
}  // namespace ovanta::picture_browser
