#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/process_control.h"

namespace ovanta::core {

struct AppState;
struct SettingsState;

// A cloud client's program: the name its process goes by and the arguments it is started with.
struct CloudClientProgram {
    QString name;
    QStringList startArguments;
};

// The clients looked for, in this order.
const QList<CloudClientProgram>& cloudClientPrograms();

// The clip data folder lies in a folder a cloud client mirrors (its path holds "onedrive",
// "sharepoint" or "skydrive" in any case).
bool IsCloudDataFolder(const QString& clipDataFolder);

// OneDriveStoppedByUs.
enum class CloudClientStop : quint8 {
    No = 0,       // the client stopped by itself, or runs
    ByUs = 1,     // the program stopped it
    LeftOff = 2,  // the user chose to leave it off
};

// Keeps the cloud client still while the program reads and writes the files it mirrors.
//
// Pauses nest: the client is stopped by the first and let go by the last resume, so a pause
// inside a pause (the file layer inside the cloud refresh) never lets it run early. The client
// is only ever stopped when the user put the clip data into a cloud folder and left the
// cloud mode on (refresh mode not "off", client not left off); only a client this object
// stopped is ever resumed.
class CloudSync {
public:
    CloudSync(platform::ProcessControl& processes, const AppState& state, const SettingsState& settings);
    CloudSync(const CloudSync&) = delete;
    CloudSync& operator=(const CloudSync&) = delete;

    // Holds one pause for its lifetime: resumed on every way out of the scope.
    class Pause {
    public:
        explicit Pause(CloudSync& sync) : sync_(sync) { sync_.PauseCloudSync(); }
        ~Pause() { sync_.ResumeCloudSync(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        CloudSync& sync_;
    };

    // Pausing may stop the client: the folder is a cloud folder and the cloud mode is on.
    bool CloudModeEnabled() const;

    // suspendprocess.FindCloudClient: the id of the first running client, 0 when none; records
    // its program's path in OneDriveExePath.
    platform::ProcessId FindCloudClient();

    // Depth-counted: the client runs again when the last pause ends.
    void PauseCloudSync();
    void ResumeCloudSync();
    // Lets go of every pause at once: the final shutdown and the emergency exit.
    void ResumeAll();

    // The file layer's retry wait: the client may be the one holding the file, so it runs
    // during the wait, whatever the depth; afterwards it is held again while a pause lasts.
    void LetRunWhileWaiting();
    void HoldAgainAfterWait();

    // Starts the recorded client program with its argument list.
    void StartCloudClient();

    int pauseDepth() const { return depth_; }
    bool OneDriveSuspended() const { return suspendedPid_ != 0; }
    const QString& OneDriveExePath() const { return exePath_; }
    CloudClientStop OneDriveStoppedByUs = CloudClientStop::No;

private:
    void holdClient();
    void releaseClient();

    platform::ProcessControl& processes_;
    const AppState& state_;
    const SettingsState& settings_;
    int depth_ = 0;
    platform::ProcessId suspendedPid_ = 0;
    QString exePath_;
};

// Whether a process of the cloud client runs: the first of its program names that is found.
bool CloudClientRunning(platform::ProcessControl& processes, const QStringList& clientNames);

}  // namespace ovanta::core
