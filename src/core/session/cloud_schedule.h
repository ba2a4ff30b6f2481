#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "core/ports/protection_port.h"
#include "core/store/cloud_sync.h"

namespace ovanta::core {

// What the clipboard timer knows on a tick when it decides about the cloud refresh.
struct CloudTickFacts {
    bool cloudFolder = false;      // the clip data folder lies in a cloud folder
    bool clientSuspended = false;  // the program holds the client still
    bool clientRunning = false;
    CloudClientStop stoppedByUs = CloudClientStop::No;
    quint8 mode = 0;          // OneDriveMode: 0 automatic, 1 continuous, 2 off
    quint8 refreshDelay = 0;  // SettingsRecord.OneDriveRefreshDelay: 0 after 10 s idle, else 30 s
    qint64 idleMs = 0;
};

enum class CloudTimerStep {
    Leave,  // nothing changes
    Run,    // the refresh timer runs (started with its first interval when it was off)
    Stop,   // the refresh timer off and its notice hidden
};

struct CloudTickPlan {
    CloudTimerStep timer = CloudTimerStep::Leave;
    QString notice;                              // shown while the timer runs
    bool resetModeToAutomatic = false;           // OneDriveMode and its setting back to 0, saved
    std::optional<CloudClientStop> stoppedByUs;  // OneDriveStoppedByUs from now on
    bool askAboutStoppedClient = false;          // the client stopped by itself: ask (then answer())
    bool startClient = false;

    friend bool operator==(const CloudTickPlan&, const CloudTickPlan&) = default;
};

inline constexpr char kRefreshingNotice[] = "Refreshing from Onedrive";
inline constexpr char kContinuousNotice[] = "Continuous Refreshing\r\nClick for Auto Refreshing";

// The tick's decision about the cloud refresh and the cloud client.
CloudTickPlan planCloudTick(const CloudTickFacts& facts);
// The user's answer about a client that stopped by itself: restart it, or leave it off.
CloudTickPlan answerStoppedClient(CloudClientAnswer answer);

}  // namespace ovanta::core
