#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

namespace ovanta::platform {

// The program's own owner of the CLIPBOARD selection, on an X connection of its own: a
// window that takes the selection with a time the caller gives and serves its targets
// (large ones incrementally, by INCR), and the XFixes notices of every change of the
// selection's owner, which tell who holds it and since when without asking the server.
// Its events are read when the connection's socket has data; nothing polls.
class X11SelectionOwner : public QObject {
    Q_OBJECT
public:
    // The bytes of a target, or nothing to refuse it.
    using Serve = std::function<std::optional<QByteArray>(const QByteArray& target)>;
    // The selection changed hands: its new owner window (0: nobody) and the server time of
    // the change. Never for this owner's own takes.
    using Notice = std::function<void(quint32 owner, quint32 time)>;
    enum class Take {
        Taken,
        Refused,  // another program took the selection after the time given
        Failed,   // the server did not answer
    };

    // A transfer whose requestor neither deletes the property nor goes within this long is
    // abandoned.
    static constexpr int kTransferTimeoutMs = 5000;
    // The longest wait for the server's own answers.
    static constexpr int kServerWaitMs = 2000;

    ~X11SelectionOwner() override;

    // Null where there is no X server or it lacks XFixes.
    static std::unique_ptr<X11SelectionOwner> open();

    void setNotice(Notice notice) { notice_ = std::move(notice); }

    // Takes the selection at `time` (0: the server's present time) to serve `targets`
    // through `serve`. The server refuses a time earlier than the last change of owner.
    Take take(const QList<QByteArray>& targets, Serve serve, quint32 time);
    // Leaves the selection to nobody, whoever holds it.
    void clear();

    bool owns() const { return owner_ != 0 && owner_ == window_; }
    quint32 window() const { return window_; }
    // Who holds the selection, as the last notice told.
    quint32 presentOwner() const { return owner_; }
    // The server time of the present owner's taking; 0 when not known.
    quint32 changeTime() const { return changeTime_; }
    // The bits of a window id that name the connection that made it.
    quint32 clientMask() const;
    // The server's present time: a property change on the owner's window is stamped with it.
    quint32 freshTime();

private:
    struct Connection;
    struct Transfer;

    explicit X11SelectionOwner(std::unique_ptr<Connection> connection);
    void dispatch();
    void dispatchSoon();
    void handle(const void* event);
    void serveRequest(const void* request);
    void continueTransfer(quint32 window, quint32 property);
    void dropStaleTransfers();
    quint32 atom(const QByteArray& name);

    std::unique_ptr<Connection> x_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer transferTimer_;
    quint32 window_ = 0;
    quint32 owner_ = 0;
    quint32 changeTime_ = 0;
    quint32 takeTime_ = 0;
    // A take's request number: notices sent before it are of changes it superseded.
    std::optional<quint16> takeRequest_;
    QList<QByteArray> targets_;
    Serve serve_;
    Notice notice_;
    QHash<QByteArray, quint32> atoms_;
    std::vector<Transfer> transfers_;
    // Events met while waiting for the server's time, handled once the wait is over.
    std::deque<void*> deferred_;
};

}  // namespace ovanta::platform
