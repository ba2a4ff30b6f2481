#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace ovanta::platform {

// What a save dialog shows.
struct SaveFileRequest {
    QWidget* owner = nullptr;  // the window the dialog belongs to; none: centred on the screen
    QString title;             // "Save as Bitmap"
    QString filterName;        // "Bitmaps"
    QString pattern;           // "*.bmp"; "All Files" is always offered after it
    QString defaultExtension;  // "bmp": added to a name typed without one
    QString proposedPath;      // a file name, or a full path whose folder the dialog opens in
};

// What an open dialog shows.
struct OpenFileRequest {
    QWidget* owner = nullptr;
    QString title;        // "Import graphic"
    QStringList filters;  // "GIFs (*.gif)", in order; the first is chosen
    QString folder;       // where it opens; "" for the user's pictures
};

// The desktop's file and folder choosers. Both are modal; timers and events keep running.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The chosen path, after the user agreed to replace an existing file; nullopt when cancelled.
    virtual std::optional<QString> saveFile(const SaveFileRequest& request) = 0;
    // The chosen folder without a final "/" (except the root), starting at the desktop;
    // "" when cancelled.
    virtual QString browseForFolder(QWidget* owner, const QString& title) = 0;
    // An existing file chosen, hidden files shown; nullopt when cancelled.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
};

}  // namespace ovanta::platform
