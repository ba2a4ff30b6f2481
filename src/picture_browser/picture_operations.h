#pragma once

#include <QString>

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

inline constexpr auto kDuplicateFileName = "  Duplicate File Name !      ";
inline constexpr auto kFileRenameFailed = "  File Rename Failed !      ";
inline constexpr auto kUnableToSave = "Unable to save in this folder!";
inline constexpr auto kCopyMade = "Copy made successfully";

// The copy's path of a picture file: "DogCopy_1.jpg" for "Dog.jpg", the first number whose
// name no file of the folder has in any case ("DogCopy_1.JPG" takes 1 from "DogCopy_1.jpg").
QString copyPathFor(platform::FileSystem& files, const QString& path);

// The folder browser's rename of a file to the typed name: the old extension appended in lower
// case when the name does not end with it ("Cat" gives "Cat.jpg", "Cat.JPG" stays), moved
// without replacing. A name holding "/" or a NUL, or "." or "..", is refused.
struct Renamed {
    bool ok = false;
    QString path;
    QString name;
    QString message;  // style 48, on failure
};
Renamed renamePicture(platform::FileSystem& files, const QString& oldPath, const QString& typed);

}  // namespace ovanta::picture_browser
