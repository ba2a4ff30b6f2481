/*
 * Stops the cloud client's process while files are worked on and lets it go afterwards. Two values
 * carry the state: depth_ counts the open pauses, and suspendedPid_ names the process held, 0 when
 * there is none. They are kept apart so that the client can run for a while inside a pause and be
 * held again without losing count.
 */
#include "core/store/cloud_sync.h"

#include <QFileInfo>

#include "core/store/app_state.h"
#include "core/store/settings_store.h"

namespace ovanta::core {

namespace {

// The OneDriveMode setting at which CloudModeEnabled is false, so that a pause suspends nothing.
constexpr quint8 kRefreshModeOff = 2;

}  // namespace

const QList<CloudClientProgram>& cloudClientPrograms() {
    // The Linux OneDrive client first; the Windows names serve a client run through Wine.
    static const QList<CloudClientProgram> programs = {
        {QStringLiteral("onedrive"), {QStringLiteral("--monitor")}},
        {QStringLiteral("OneDrive.exe"), {QStringLiteral("/background")}},
        {QStringLiteral("GROOVE.EXE"), {QStringLiteral("/background")}},
        {QStringLiteral("Skydrive.exe"), {QStringLiteral("/background")}},
    };
    return programs;
}

bool IsCloudDataFolder(const QString& clipDataFolder) {
    const QString path = clipDataFolder.toLower();
    // Matches anywhere in the path, so a folder below "/data/OneDrive/" counts too.
    return path.contains(QLatin1String("onedrive")) || path.contains(QLatin1String("sharepoint")) ||
           path.contains(QLatin1String("skydrive"));
}

CloudSync::CloudSync(platform::ProcessControl& processes, const AppState& state,
                     const SettingsState& settings)
    : processes_(processes), state_(state), settings_(settings) {}

bool CloudSync::CloudModeEnabled() const {
    return OneDriveStoppedByUs == CloudClientStop::No && settings_.OneDriveMode != kRefreshModeOff &&
           IsCloudDataFolder(state_.ClipDataFolder);
}

platform::ProcessId CloudSync::FindCloudClient() {
    for (const CloudClientProgram& program : cloudClientPrograms()) {
        const QList<platform::ProcessId> found = processes_.findProcesses(program.name);
        if (found.isEmpty()) continue;
        const platform::ProcessId pid = found.front();
        const QString path = processes_.programPath(pid);
        // An unreadable path does not overwrite the one recorded before, which StartCloudClient
        // needs.
        if (!path.isEmpty()) exePath_ = path;
        return pid;
    }
    return 0;
}

void CloudSync::holdClient() {
    // A client already held is not suspended again, so one resume is enough to free it.
    if (suspendedPid_ != 0 || !CloudModeEnabled()) return;
    const platform::ProcessId pid = FindCloudClient();
    if (pid != 0 && processes_.suspend(pid)) suspendedPid_ = pid;
}

void CloudSync::releaseClient() {
    // The cloud mode is not asked here: a client held earlier must be let go even if the mode was
    // turned off meanwhile.
    if (suspendedPid_ == 0) return;
    processes_.resume(suspendedPid_);
    suspendedPid_ = 0;
}

void CloudSync::PauseCloudSync() {
    // Counted even when no client is found, so that each resume has its pause.
    ++depth_;
    holdClient();
}

void CloudSync::ResumeCloudSync() {
    // After ResumeAll an open Pause still resumes when its scope ends; the test keeps the depth
    // from going below 0.
    if (depth_ > 0) --depth_;
    if (depth_ == 0) releaseClient();
}

void CloudSync::ResumeAll() {
    depth_ = 0;
    releaseClient();
}

void CloudSync::LetRunWhileWaiting() {
    releaseClient();
}

void CloudSync::HoldAgainAfterWait() {
    // The client is looked up anew, as it may have ended or restarted during the wait.
    if (depth_ > 0) holdClient();
}

void CloudSync::StartCloudClient() {
    if (exePath_.isEmpty()) return;
    const QString name = QFileInfo(exePath_).fileName();
    QStringList arguments;
    for (const CloudClientProgram& program : cloudClientPrograms()) {
        // A program that is not in the list is started without arguments.
        if (program.name.compare(name, Qt::CaseInsensitive) == 0) arguments = program.startArguments;
    }
    processes_.start(exePath_, arguments);
}

bool CloudClientRunning(platform::ProcessControl& processes, const QStringList& clientNames) {
    for (const QString& name : clientNames) {
        if (!processes.findProcesses(name).isEmpty()) return true;
    }
    return false;
}

}  // namespace ovanta::core
