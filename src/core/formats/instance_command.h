#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace ovanta::core {

// The command a second instance hands to the running one: its arguments with every blank
// removed, as ANSI bytes, or "show" when nothing is left.
QByteArray InstanceCommandText(const QStringList& arguments);

// What one later instance sends over its connection, gathered as it arrives: a command of at
// most kMaxBytes ANSI bytes; one that grows beyond, or whose sender stalls, is dropped whole.
class CommandFrame {
public:
    static constexpr qsizetype kMaxBytes = 1024;

    // False once the command is dropped: the sender is then cut off.
    bool Append(QByteArrayView chunk);
    void Drop() { dropped_ = true; }
    bool dropped() const { return dropped_; }
    // The command once the sender is done: none for a dropped or empty one.
    std::optional<QString> Finish() const;

private:
    QByteArray bytes_;
    bool dropped_ = false;
};

// Commands handed over by later instances, kept until the clipboard tick takes them.
class CommandInbox {
public:
    // More would only be a flood; the oldest are dropped.
    static constexpr int kMaxPending = 16;

    void Post(const QString& command);
    // The oldest command not yet taken.
    std::optional<QString> TakePendingCommand();
    bool HasPendingCommand() const { return !pending_.empty(); }
    // Drops every pending command for which `drop` is true; returns how many.
    int DropPending(const std::function<bool(const QString&)>& drop);

    // Told of every command as it arrives.
    std::function<void(const QString&)> onPosted;

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("onPosted", onPosted);
    }

private:
    std::deque<QString> pending_;
};

}  // namespace ovanta::core
