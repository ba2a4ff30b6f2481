#pragma once

#include <QList>
#include <QString>

#include "platform/clipboard.h"

namespace ovanta::testing {

class FakeClock;

// The clipboard in memory. The test plays the other programs (otherProgramSets) and can
// make the clipboard busy; every call of the program is recorded.
class FakeClipboard : public platform::Clipboard {
public:
    enum class CallKind { Formats, Data, SetContents };
    struct Call {
        CallKind kind;
        quint32 format = 0;                      // Data
        QList<platform::ClipboardBlock> blocks;  // SetContents
        platform::ClipboardError result = platform::ClipboardError::None;
    };

    // Another program copies: the contents change, the sequence number moves on and the change
    // notice runs.
    void otherProgramSets(const QList<platform::ClipboardBlock>& blocks);
    // Runs once as the program next sets the contents, before they are set: another program
    // that copies just before the program takes the clipboard.
    void beforeNextSet(std::function<void()> action) { beforeNextSet_ = std::move(action); }
    // The present contents offer `format` but hand it out only as TooLarge, as the desktop's
    // read cap does with a copy larger than it; until the contents change.
    void offerAsTooLarge(quint32 format) { tooLarge_.append(format); }
    // The next `calls` reads or writes fail with Busy, as while another program holds it.
    void setBusyFor(int calls) { busyCalls_ = calls; }
    // Each Busy answer first takes this long on `clock`, as a read waits for a holder that does
    // not answer: `ms`, or less when the program bounded the wait (setAnswerWaitMs).
    void setBusyWaits(FakeClock& clock, qint64 ms) {
        busyClock_ = &clock;
        busyWaitMs_ = ms;
    }
    qint64 answerWaitMs() const { return answerWaitMs_; }
    // The program that holds the contents, as owner() tells it.
    void setOwner(const platform::ClipboardOwner& owner) { owner_ = owner; }
    // Owners the program asked to end; ending one ends the busy spell.
    const QList<platform::ClipboardOwner>& endedOwners() const { return endedOwners_; }

    const QList<platform::ClipboardBlock>& contents() const { return contents_; }
    const QList<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    quint32 sequenceNumber() const override { return sequence_; }
    platform::ClipboardResult<QList<quint32>> formats() override;
    platform::ClipboardResult<QByteArray> data(quint32 format) override;
    using platform::Clipboard::setContents;
    // Refused when given the time of a change older than the present contents.
    platform::ClipboardError setContents(const QList<platform::ClipboardBlock>& blocks, quint32 changeTime) override;
    // Each change is one unit of time later than the last.
    quint32 changeTime() const override { return changeTime_; }
    bool ownsContents() const override { return owns_; }
    void setChangeNotice(std::function<void()> notice) override { notice_ = std::move(notice); }
    bool hasChangeNotice() const { return bool(notice_); }
    platform::ClipboardOwner owner() override { return owner_; }
    bool endOwnerProgram(const platform::ClipboardOwner& owner) override;
    void setAnswerWaitMs(qint64 ms) override { answerWaitMs_ = ms; }
    quint32 registerFormat(const QString& name) override { return table_.registerFormat(name); }
    QString formatName(quint32 format) const override { return table_.formatName(format); }

private:
    bool takeBusy();

    QList<platform::ClipboardBlock> contents_;
    QList<quint32> tooLarge_;
    quint32 sequence_ = 1;
    quint32 changeTime_ = 1;
    std::function<void()> beforeNextSet_;
    int busyCalls_ = 0;
    FakeClock* busyClock_ = nullptr;
    qint64 busyWaitMs_ = 0;
    qint64 answerWaitMs_ = 0;
    bool owns_ = false;
    platform::ClipboardOwner owner_;
    QList<platform::ClipboardOwner> endedOwners_;
    platform::ClipboardFormatTable table_;
    QList<Call> calls_;
    std::function<void()> notice_;
};

}  // namespace ovanta::testing
