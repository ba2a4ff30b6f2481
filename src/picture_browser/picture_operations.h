#pragma once

#include <QString>

#include "core/formats/twips.h"
#include "picture_browser/thumbnail_pages.h"

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

inline constexpr auto kDuplicateFileName = "  Duplicate File Name !      ";
inline constexpr auto kFileRenameFailed = "  File Rename Failed !      ";
inline constexpr auto kUnableToSave = "Unable to save in this folder!";
inline constexpr auto kCopyMade = "Copy made successfully";
inline constexpr auto kAreYouSure = "Are you sure?";
inline constexpr auto kPermanentlyDeleteClip = "Permanently delete this clip?";

// Where "Confirm Delete" stands (screen twips): under the strip, or beside the control panel.
struct DeletePlaceInput {
    BrowserKind kind = BrowserKind::Folder;
    bool panel = false;
    core::TwipsPoint window;        // the frame's top-left corner on the screen
    double captionHeight = 0;       // the frame's title bar
    double frameWidth = 0;          // the frame's side border
    core::TwipsPoint pane;          // ThumbsFrame within the client area
    core::TwipsPoint strip;         // ThumbControlFrame within the pane
    core::TwipsPoint controlFrame;  // ControlFrame within the client area
};
core::TwipsPoint deleteQuestionPlace(const DeletePlaceInput& in);

// Where the sheet browser's "Rename Clip" window stands (screen twips): 180 twips inside the
// control panel's corner, from the frame's corner as the delete question's place is.
core::TwipsPoint renameClipPlace(core::TwipsPoint window, core::TwipsPoint controlFrame);

// The sheet browser's delete is for good, and asks first, when deleted clips are not kept or
// the clip is on the clipboard-history (99) or deleted-clips (98) sheet; never when the user
// switched the question off.
bool clipDeleteAsks(bool noRecycle, int sheet, bool skipDeleteConfirm);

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
