/*
 * Plays a clipboard shared with other programs. Reads and sets first ask takeBusy, then work on
 * contents_ and log their outcome in calls_. A change from either side moves the sequence number
 * and the change time on by one, and setContents compares that time with the caller's to refuse a
 * late set.
 */
#include "doubles/fake_clipboard.h"

#include <algorithm>

#include "doubles/fake_clock.h"

namespace ovanta::testing {

using platform::ClipboardError;

void FakeClipboard::otherProgramSets(const QList<platform::ClipboardBlock>& blocks) {
    contents_ = blocks;
    tooLarge_.clear();
    owns_ = false;
    ++sequence_;
    ++changeTime_;
    // Runs last, so a handler that reads the clipboard finds the new contents and numbers. The
    // program's own setContents runs no notice.
    if (notice_) notice_();
}

bool FakeClipboard::endOwnerProgram(const platform::ClipboardOwner& owner) {
    endedOwners_.append(owner);
    busyCalls_ = 0;
    return true;
}

// Uses up one planned Busy answer. With a wait of 500 ms and a bound of 200 the clock moves 200; a
// bound of 0 means the full 500. Timers can fire during that wait.
bool FakeClipboard::takeBusy() {
    if (busyCalls_ <= 0) return false;
    --busyCalls_;
    if (busyClock_) busyClock_->advance(answerWaitMs_ > 0 ? std::min(busyWaitMs_, answerWaitMs_) : busyWaitMs_);
    return true;
}

platform::ClipboardResult<QList<quint32>> FakeClipboard::formats() {
    if (takeBusy()) {
        calls_.append({CallKind::Formats, 0, {}, ClipboardError::Busy});
        return {{}, ClipboardError::Busy};
    }
    QList<quint32> numbers;
    for (const platform::ClipboardBlock& block : contents_) numbers.append(block.format);
    calls_.append({CallKind::Formats, 0, {}, ClipboardError::None});
    return {numbers, ClipboardError::None};
}

platform::ClipboardResult<QByteArray> FakeClipboard::data(quint32 format) {
    ClipboardError result = ClipboardError::FormatAbsent;
    QByteArray bytes;
    if (takeBusy()) {
        result = ClipboardError::Busy;
    } else if (tooLarge_.contains(format)) {
        result = ClipboardError::TooLarge;
    } else {
        for (const platform::ClipboardBlock& block : contents_) {
            if (block.format == format) {
                bytes = block.data;
                result = ClipboardError::None;
                break;
            }
        }
    }
    calls_.append({CallKind::Data, format, {}, result});
    return {bytes, result};
}

ClipboardError FakeClipboard::setContents(const QList<platform::ClipboardBlock>& blocks, quint32 changeTime) {
    if (takeBusy()) {
        calls_.append({CallKind::SetContents, 0, blocks, ClipboardError::Busy});
        return ClipboardError::Busy;
    }
    // Emptied before it runs, so the action cannot run twice. It must come before the time check:
    // if the caller passes 3 and the action copies, changeTime_ becomes 4 and the set is refused.
    // A caller's time of 0 skips the check.
    if (beforeNextSet_) std::exchange(beforeNextSet_, {})();
    if (changeTime != 0 && changeTime < changeTime_) {
        calls_.append({CallKind::SetContents, 0, blocks, ClipboardError::Refused});
        return ClipboardError::Refused;
    }
    contents_ = blocks;
    tooLarge_.clear();
    owns_ = true;
    ++sequence_;
    ++changeTime_;
    calls_.append({CallKind::SetContents, 0, blocks, ClipboardError::None});
    return ClipboardError::None;
}

}  // namespace ovanta::testing
