/*
 * Decides on a clipboard timer tick whether the cloud refresh runs and whether the cloud client is
 * started or asked about. Both functions only fill a CloudTickPlan from their arguments and change
 * no state, so the caller must carry the plan out before its result shows in the next tick's
 * facts. A plan left at its defaults changes nothing.
 */
#include "core/session/cloud_schedule.h"

namespace ovanta::core {

namespace {

constexpr qint64 kAutomaticIdleMs = 10000;
constexpr qint64 kLongAutomaticIdleMs = 30000;
constexpr qint64 kOffModeLapsesMs = 900000;  // mode "off" goes back to automatic after 15 idle minutes
constexpr qint64 kRestartAfterIdleMs = 300000;

}  // namespace

CloudTickPlan planCloudTick(const CloudTickFacts& facts) {
    CloudTickPlan plan;
    if (facts.clientSuspended || !facts.cloudFolder) return plan;
    if (!facts.clientRunning) {
        plan.timer = CloudTimerStep::Stop;
        switch (facts.stoppedByUs) {
            case CloudClientStop::No:
                plan.askAboutStoppedClient = true;
                break;
            case CloudClientStop::ByUs:
                // No new stoppedByUs is planned here, so the mark stays ByUs until a tick finds
                // the client running.
                if (facts.idleMs > kRestartAfterIdleMs) {
                    plan.startClient = true;
                    plan.resetModeToAutomatic = true;
                }
                break;
            case CloudClientStop::LeftOff:
                break;
        }
        return plan;
    }
    quint8 mode = facts.mode;
    // A client marked ByUs but found running has come back, so this same tick already goes by mode
    // 0 instead of the stored mode.
    if (facts.stoppedByUs == CloudClientStop::ByUs) {
        plan.resetModeToAutomatic = true;
        mode = 0;
    }
    if (facts.stoppedByUs != CloudClientStop::No) plan.stoppedByUs = CloudClientStop::No;
    switch (mode) {
        case 0: {
            const qint64 idle = facts.refreshDelay == 0 ? kAutomaticIdleMs : kLongAutomaticIdleMs;
            // With refreshDelay 0, exactly 10000 ms idle still stops the timer; 10001 ms runs it.
            if (facts.idleMs > idle) {
                plan.timer = CloudTimerStep::Run;
                plan.notice = QString::fromLatin1(kRefreshingNotice);
            } else {
                plan.timer = CloudTimerStep::Stop;
            }
            break;
        }
        case 1:
            plan.timer = CloudTimerStep::Run;
            plan.notice = QString::fromLatin1(kContinuousNotice);
            break;
        default:
            plan.timer = CloudTimerStep::Stop;
            if (facts.idleMs > kOffModeLapsesMs) plan.resetModeToAutomatic = true;
            break;
    }
    return plan;
}

CloudTickPlan answerStoppedClient(CloudClientAnswer answer) {
    CloudTickPlan plan;
    if (answer == CloudClientAnswer::RunningAgain) return plan;
    if (answer == CloudClientAnswer::RestartIt) {
        plan.startClient = true;
    } else {
        // Closed ends here too. Once LeftOff is stored, later ticks no longer ask while the client
        // stays down.
        plan.stoppedByUs = CloudClientStop::LeftOff;
        plan.timer = CloudTimerStep::Stop;
    }
    return plan;
}

}  // namespace ovanta::core
