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
            EXPECT_EQ(files.contents(QStringLiteral("/p/Dog.jpg")), QByteArray("dog")) << c.typed;
            EXPECT_EQ(files.contents(QStringLiteral("/p/Bird.jpg")), QByteArray("bird")) << c.typed;
        }
    }
    testing::FakeFileSystem files;
    files.addFile(QStringLiteral("/p/Dog.jpg"), "dog");
    EXPECT_FALSE(renamePicture(files, QStringLiteral("/p/Dog.jpg"), QStringLiteral("a") + QChar(0)).ok);
}

}  // namespace
}  // namespace ovanta::picture_browser
