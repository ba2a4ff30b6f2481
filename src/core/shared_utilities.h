#pragma once

#include <QString>
#include <QStringList>

#include "platform/window_system.h"

class QWidget;

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
class ProcessControl;
class Shell;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::core {

class MenusOptionsPort;

// Small services that many windows use.

inline constexpr auto kPopSound = "pop.wav";    // the paste sound
inline constexpr auto kPingSound = "ping.wav";  // the capture sound

// The three sounds. They play without waiting; a missing file or audio device is silent.
class Sounds {
public:
    Sounds(platform::Sound& sound, QString programFolder);

    void PlayPop();
    void PlayPing();
    // The desktop's warning sound, which most dialogs and notices make as they open.
    void PlayExclamation();

private:
    platform::Sound& sound_;
    QString programFolder_;
};

// The help pages, files in the folder "Help/" of the program folder.
class HelpPages {
public:
    HelpPages(platform::Shell& shell, QString programFolder);

    // Page n is the file "<n>.htm".
    bool ShowHelpPage(int page);
    // A page by its file name, such as "sloppy.htm".
    bool ShowHelpFile(const QString& name);

    QString helpFilePath(const QString& name) const;

private:
    platform::Shell& shell_;
    QString programFolder_;
};

// Makes one folder level (an existing folder is fine) and clears its read-only state.
// Errors are ignored: callers find out later whether the folder is there.
void MakeFolderNormal(platform::FileSystem& files, const QString& path);

inline constexpr auto kBrowseForFolderTitle = "Please select a folder.";

// The folder picker, titled "Please select a folder."; "" when cancelled.
QString BrowseForFolder(platform::FileDialogs& dialogs, QWidget* owner);

// Whether a process of the cloud client runs: the first of its program names that is found.
bool CloudClientRunning(platform::ProcessControl& processes, const QStringList& clientNames);

// When the main window is minimised: the drop-down menus load again on their next use. The
// View and Sheet menus stay.
void UnloadMenuForms(MenusOptionsPort& menus);

// The paste target's title, as scripts read it after choosing a window.
struct TargetCaption {
    QString title;         // upper case
    int pasteDelayMs = 0;  // the wait before a paste into it
};

// The title in upper case; the paste delay is the setting's, and 800 ms more for a browser
// that needs longer to take the focus ("MICROSOFT EDGE").
TargetCaption ReadTargetCaption(platform::WindowSystem& windows, platform::WindowId target,
                                int pasteDelaySetting);

}  // namespace ovanta::core
