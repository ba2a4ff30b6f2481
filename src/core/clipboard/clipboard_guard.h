#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "platform/clipboard.h"

namespace ovanta::platform {
class Clock;
}

namespace ovanta::core {

// The choices of the clipboard-locked report, numbered as its options.
enum class LockedChoice { EndFaultyProgram = 0, AllowMoreTime = 1, EndThisProgram = 2 };

// What the report shows about the program that holds the clipboard.
struct LockedReportContent {
    QString caption;  // the title strip
    QString explanation;
    QString windowCaption;   // the holder's window title
    QString programFile;     // the holder's program file
    QString endThisProgram;  // the text of choice 2
    // False when the holder's process is not known: choice 0 then cannot act.
    bool canEndFaultyProgram = false;
};

LockedReportContent lockedReportContent(const platform::ClipboardOwner& owner, const QString& programTitle);

// Every use of the clipboard goes through here. A program that holds the clipboard and does
// not answer is waited for at most 5 seconds; then the clipboard-locked report names it and
// the user ends it, waits longer or ends this program. After three reports, or without a
// report to show, the guard gives up: the operation fails with Busy, and the same contents
// are not waited for again until the clipboard changes.
class ClipboardGuard {
public:
    static constexpr int kReportAfterMs = 5000;
    static constexpr int kRetryPauseMs = 100;
    static constexpr int kMaxReports = 3;

    // Shows the report until the user answers or `freed` turns true (which answers
    // AllowMoreTime); timers and events run meanwhile.
    using ShowReport =
        std::function<LockedChoice(const LockedReportContent& content, const std::function<bool()>& freed)>;

    ClipboardGuard(platform::Clipboard& clipboard, platform::Clock& clock, QString programTitle);

    ShowReport showReport;
    // Starts the orderly end of this program (choice 2).
    std::function<void()> endThisProgram;
    // Runs when a wait ends that showed the report or gave up: whatever was asked of the
    // clipboard meanwhile has waited past its bound and must not be carried out late.
    std::function<void()> longWaitEnded;

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("showReport", showReport);
        visit("endThisProgram", endThisProgram);
        visit("longWaitEnded", longWaitEnded);
    }

    platform::Clipboard& clipboard() { return clipboard_; }

    platform::ClipboardResult<QList<quint32>> formats();
    platform::ClipboardResult<QByteArray> data(quint32 format);
    // See platform::Clipboard::setContents; Refused is an answer, not tried again.
    platform::ClipboardError setContents(const QList<platform::ClipboardBlock>& blocks, quint32 changeTime = 0);

    // True while the contents that the guard last gave up on are still on the clipboard.
    bool stillUnanswered() const;
    int reportsShown() const { return reportsShown_; }

private:
    // Runs `attempt` until it is not Busy or the guard gives up; returns its last error.
    platform::ClipboardError run(const std::function<platform::ClipboardError()>& attempt);
    // False when the guard must give up.
    bool ReportClipboardLocked();

    platform::Clipboard& clipboard_;
    platform::Clock& clock_;
    QString programTitle_;
    std::optional<quint32> gaveUpAt_;  // the sequence number of the contents given up on
    int reportsShown_ = 0;
};

}  // namespace ovanta::core
