#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace ovanta::platform {

// Reads the CLIPBOARD selection's targets over an X connection of its own, so that a transfer
// can be refused by its size before its bytes are held: of a plain transfer at most the first
// 64 KB are read before its size is known, and an incremental (INCR) one is abandoned as soon
// as it announces or sends more than the cap. Every wait for the owner is bounded.
class X11SelectionReader {
public:
    enum class Outcome {
        Read,
        Absent,    // the owner refused the target, or nobody owns the selection
        NoAnswer,  // the owner did not answer in time
        TooLarge,  // more than the cap: abandoned
    };
    struct Result {
        Outcome outcome = Outcome::Absent;
        QByteArray bytes;
    };

    ~X11SelectionReader();

    // Null where there is no X server to ask.
    static std::unique_ptr<X11SelectionReader> open();

    // The owner's target names, as it lists them.
    Outcome targets(QStringList& names, int timeoutMs);
    // The bytes of one target, at most `maxBytes` of them.
    Result read(const QString& target, qint64 maxBytes, int timeoutMs);

private:
    struct Connection;
    explicit X11SelectionReader(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> x_;
};

}  // namespace ovanta::platform
