/*
 * Works out names, positions and confirmations for the browsers' copy, rename and delete commands.
 * copyPathFor only picks a free path and leaves the copying to its caller, while renamePicture
 * moves the file itself and reports the outcome in a Renamed. The placement functions and
 * clipDeleteAsks depend on nothing but their arguments.
 */
#include "picture_browser/picture_operations.h"

#include <QSet>

#include "core/store/clip_store_paths.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

QString copyPathFor(platform::FileSystem& files, const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : path.left(slash);
    QSet<QString> taken;
    // If the listing fails, the set stays empty and the exists test in the loop is the only guard
    // against a taken name.
    const auto listed = files.listFolder(folder.isEmpty() ? QStringLiteral("/") : folder, QStringLiteral("*"),
                                         platform::ListFilter::FilesAndFolders);
    if (listed.ok())
        for (const platform::FolderEntry& entry : listed.value) taken.insert(entry.name.toLower());
    // The last four characters count as the extension, so "/a/Dog.jpg" splits into "/a/Dog" and
    // ".jpg".
    const QString stem = path.left(path.size() - 4);
    const QString extension = path.right(4);
    for (int n = 1;; ++n) {
        const QString candidate = stem + QStringLiteral("Copy_%1").arg(n) + extension;
        const QString name = candidate.mid(slash + 1).toLower();
        if (!taken.contains(name) && !files.exists(candidate)) return candidate;
    }
}

core::TwipsPoint deleteQuestionPlace(const DeletePlaceInput& in) {
    const bool folder = in.kind == BrowserKind::Folder;
    if (in.panel)
        return {in.window.X + (folder ? in.frameWidth : 0) + in.controlFrame.X + 180,
                in.window.Y + in.controlFrame.Y + 1000};
    // Without the panel the folder browser's question drops by the caption height, while the sheet
    // browser's rises 1100 twips above the strip.
    return {in.window.X + in.strip.X,
            in.window.Y + in.pane.Y + in.strip.Y + (folder ? in.captionHeight : -1100)};
}

core::TwipsPoint renameClipPlace(core::TwipsPoint window, core::TwipsPoint controlFrame) {
    return {window.X + controlFrame.X + 180, window.Y + controlFrame.Y + 180};
}

bool clipDeleteAsks(bool noRecycle, int sheet, bool skipDeleteConfirm) {
    return (noRecycle || sheet == core::kHistorySheet || sheet == core::kDeletedSheet) && !skipDeleteConfirm;
}

Renamed renamePicture(platform::FileSystem& files, const QString& oldPath, const QString& typed) {
    Renamed result;
    // The general failure text is set first, so each early return carries it; a name clash
    // replaces it and success clears it.
    result.message = QString::fromLatin1(kFileRenameFailed);
    if (typed.isEmpty() || typed.contains(u'/') || typed.contains(QChar(0)) || typed == u"." ||
        typed == u"..")
        return result;
    QString name = typed;
    const QString extension = oldPath.right(4).toLower();
    // A different typed extension is kept as part of the name: "Cat.png" for a .jpg file becomes
    // "Cat.png.jpg".
    if (name.right(4).toLower() != extension) name += extension;
    const QString newPath = oldPath.left(oldPath.lastIndexOf(u'/') + 1) + name;
    // Failing on an existing target is what lets a duplicate name be told apart from other errors.
    const platform::FileError moved = files.moveFile(oldPath, newPath, platform::IfTargetExists::Fail);
    if (moved == platform::FileError::AlreadyExists) {
        result.message = QString::fromLatin1(kDuplicateFileName);
        return result;
    }
    if (moved != platform::FileError::None) return result;
    result.ok = true;
    result.path = newPath;
    result.name = name;
    result.message.clear();
    return result;
}

}  // namespace ovanta::picture_browser
