/*
 * One side packs arguments into ANSI bytes; the other collects the chunks in a CommandFrame,
 * decodes them in Finish and queues commands in a CommandInbox.
 */
#include "core/formats/instance_command.h"

#include <algorithm>

#include "core/formats/ansi_codec.h"

namespace ovanta::core {

QByteArray InstanceCommandText(const QStringList& arguments) {
    // Joined without a separator: "a b" and "c" become "abc".
    QString text = arguments.join(QString());
    text.remove(QLatin1Char(' '));
    if (text.isEmpty()) return QByteArrayLiteral("show");
    return toAnsi(text);
}

bool CommandFrame::Append(QByteArrayView chunk) {
    if (dropped_) return false;
    // Compares with the room left: with 1000 bytes held, 24 more fit and 25 drop the command. The
    // held size never passes kMaxBytes, so the room is never negative.
    if (chunk.size() > kMaxBytes - bytes_.size()) {
        dropped_ = true;
        bytes_.clear();
        return false;
    }
    bytes_.append(chunk);
    return true;
}

std::optional<QString> CommandFrame::Finish() const {
    if (dropped_ || bytes_.isEmpty()) return std::nullopt;
    return fromAnsi(bytes_);
}

void CommandInbox::Post(const QString& command) {
    if (static_cast<int>(pending_.size()) >= kMaxPending) pending_.pop_front();
    pending_.push_back(command);
    // Runs after queuing, so the callback already finds the command pending.
    if (onPosted) onPosted(command);
}

std::optional<QString> CommandInbox::TakePendingCommand() {
    if (pending_.empty()) return std::nullopt;
    QString command = std::move(pending_.front());
    pending_.pop_front();
    return command;
}

int CommandInbox::DropPending(const std::function<bool(const QString&)>& drop) {
    // remove_if keeps the remaining commands in their order of arrival.
    const auto kept = std::remove_if(pending_.begin(), pending_.end(), drop);
    const int dropped = int(pending_.end() - kept);
    pending_.erase(kept, pending_.end());
    return dropped;
}

}  // namespace ovanta::core
