/*
 * Wraps the clipboard operations in one shared retry loop that bounds how long a locked clipboard
 * can hold up the program. Each public operation passes its single attempt to run, which repeats
 * it while the answer is Busy and brings up the report when time runs out. The user's choice
 * decides whether the loop gets another period or gives up. Giving up records the clipboard's
 * sequence number, which stillUnanswered later compares with the current one.
 */
#include "core/clipboard/clipboard_guard.h"

#include <algorithm>

#include "core/formats/text_helpers.h"
#include "platform/clock.h"

namespace ovanta::core {

using platform::ClipboardError;

LockedReportContent lockedReportContent(const platform::ClipboardOwner& owner, const QString& programTitle) {
    LockedReportContent content;
    content.caption = programTitle + QStringLiteral(" has a problem!");
    content.explanation = programTitle + QStringLiteral(
                                             " cannot access the Windows clipboard. It has been locked by a "
                                             "fault in this program.....");
    QString title = cutAtNul(owner.title);
    // Leading spaces go before the cut to 1000 characters, so they use up none of it, and a title
    // of spaces alone counts as having no caption.
    qsizetype start = 0;
    while (start < title.size() && title[start] == QChar(' ')) ++start;
    title = title.mid(start).left(1000);
    content.windowCaption = title.isEmpty() ? QStringLiteral("The program has no window caption") : title;
    content.programFile = owner.programPath.isEmpty() ? QStringLiteral("Cannot find the program's file name")
                                                      : owner.programPath;
    content.endThisProgram = QStringLiteral("Close ") + programTitle;
    content.canEndFaultyProgram = owner.processId > 0;
    return content;
}

ClipboardGuard::ClipboardGuard(platform::Clipboard& clipboard, platform::Clock& clock, QString programTitle)
    : clipboard_(clipboard), clock_(clock), programTitle_(std::move(programTitle)) {}

bool ClipboardGuard::stillUnanswered() const {
    return gaveUpAt_ && *gaveUpAt_ == clipboard_.sequenceNumber();
}

// If the user allows more time at every report, they come about 5, 10 and 15 seconds into the
// waiting, and the guard gives up at about 20; time spent in the reports comes on top.
ClipboardError ClipboardGuard::run(const std::function<ClipboardError()>& attempt) {
    int reports = 0;
    qint64 reportAt = clock_.monotonicMs() + kReportAfterMs;
    // Both ways out pass through here, so the answer wait is set back to 0 before longWaitEnded or
    // the caller can use the clipboard again.
    const auto ended = [&](ClipboardError error) {
        clipboard_.setAnswerWaitMs(0);
        if (reports > 0 || error == ClipboardError::Busy) {
            if (longWaitEnded) longWaitEnded();
        }
        return error;
    };
    while (true) {
        // A read waits for a holder that does not answer; no longer than is left before the
        // report, so that the report comes 5 seconds into the stall, not a whole wait later.
        clipboard_.setAnswerWaitMs(std::max<qint64>(kRetryPauseMs, reportAt - clock_.monotonicMs()));
        const ClipboardError error = attempt();
        // Any answer other than Busy ends the loop, errors included, and clears the record of an
        // earlier give-up.
        if (error != ClipboardError::Busy) {
            gaveUpAt_.reset();
            return ended(error);
        }
        if (clock_.monotonicMs() < reportAt) {
            clock_.pauseMs(kRetryPauseMs);
            continue;
        }
        if (reports == kMaxReports || !ReportClipboardLocked()) {
            gaveUpAt_ = clipboard_.sequenceNumber();
            return ended(error);
        }
        ++reports;
        // The new period starts after the report has closed, so the user's thinking time does not
        // count against it.
        reportAt = clock_.monotonicMs() + kReportAfterMs;
    }
}

bool ClipboardGuard::ReportClipboardLocked() {
    if (!showReport) return false;
    // The owner is read once, so the program that may be ended below is the one the report named,
    // even if the clipboard has changed hands meanwhile.
    const platform::ClipboardOwner owner = clipboard_.owner();
    const LockedReportContent content = lockedReportContent(owner, programTitle_);
    ++reportsShown_;
    // The report closes by itself once another program holds the clipboard (or nobody).
    const auto freed = [this, window = owner.window] { return clipboard_.owner().window != window; };
    switch (showReport(content, freed)) {
        case LockedChoice::EndFaultyProgram:
            // With an unknown process nothing is ended, yet the answer is still true and the loop
            // waits another period.
            if (content.canEndFaultyProgram) clipboard_.endOwnerProgram(owner);
            return true;
        case LockedChoice::AllowMoreTime:
            return true;
        case LockedChoice::EndThisProgram:
            if (endThisProgram) endThisProgram();
            return false;
    }
    return false;
}

platform::ClipboardResult<QList<quint32>> ClipboardGuard::formats() {
    platform::ClipboardResult<QList<quint32>> result;
    // The attempt replaces the whole result each time, so the values returned belong to the last
    // attempt, as does the error.
    result.error = run([&] {
        result = clipboard_.formats();
        return result.error;
    });
    return result;
}

platform::ClipboardResult<QByteArray> ClipboardGuard::data(quint32 format) {
    platform::ClipboardResult<QByteArray> result;
    result.error = run([&] {
        result = clipboard_.data(format);
        return result.error;
    });
    return result;
}

ClipboardError ClipboardGuard::setContents(const QList<platform::ClipboardBlock>& blocks, quint32 changeTime) {
    return run([&] { return clipboard_.setContents(blocks, changeTime); });
}

}  // namespace ovanta::core
