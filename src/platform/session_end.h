#pragma once

#include <QObject>

class QSocketNotifier;

namespace ovanta::platform {

// From the first call on, SIGTERM, SIGINT and SIGHUP no longer kill the process: they wait for
// the SessionEndWatcher, so a session that ends while the program starts still ends it cleanly.
void catchSessionEndSignals();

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
