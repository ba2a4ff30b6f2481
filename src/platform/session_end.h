#pragma once

#include <QObject>

class QSocketNotifier;

namespace ovanta::platform {

// From the first call on, SIGTERM, SIGINT and SIGHUP no longer kill the process: they wait for
// the SessionEndWatcher, so a session that ends while the program starts still ends it cleanly.
void catchSessionEndSignals();

// Whether the end of the program has been asked while the event loop may be held up (a script
// clip that loops without waiting): work that can run long asks it as it goes.
class EndRequests {
public:
    virtual ~EndRequests() = default;
    virtual bool endRequested() const = 0;
};

// True from the first SIGTERM, SIGINT or SIGHUP caught by catchSessionEndSignals.
class SignalEndRequests : public EndRequests {
public:
    bool endRequested() const override;
};

// Turns SIGTERM, SIGINT and SIGHUP (the end of the desktop session) into a Qt signal,
// so the program ends through its ordinary shutdown road.
class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionEndWatcher(QObject* parent = nullptr);
    ~SessionEndWatcher() override;

signals:
    void sessionEnding();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ovanta::platform
