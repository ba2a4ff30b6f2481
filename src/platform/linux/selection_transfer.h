#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ovanta::platform {

// What another program answers when the selection is read, taken apart without the X
// connection, so that the rules hold whatever bytes the owner sends.

// The atoms of a TARGETS reply: one for each whole four bytes, in the machine's order.
std::vector<quint32> targetAtoms(QByteArrayView reply);
// The target names as the server named those atoms: empty names (atoms it does not know) and
// repeated ones left out, in the owner's order.
QStringList targetNames(const QStringList& named);

// A plain transfer fits when the first reply's bytes and those it left together stay within the cap.
bool plainTransferFits(qint64 firstBytes, qint64 bytesAfter, qint64 maxBytes);

// An incremental (INCR) transfer within a cap: its size hint, then its chunks, each measured
// before it is read; an empty chunk ends it.
class IncrementalTransfer {
public:
    explicit IncrementalTransfer(qint64 maxBytes) : maxBytes_(maxBytes) {}

    // The INCR property's value, a lower bound of the size: false when it announces more than the cap.
    bool Announce(QByteArrayView hint) const;
    // Whether a chunk of this many bytes may still be read.
    bool Admits(qint64 chunkSize) const;
    // True when the chunk ended the transfer.
    bool Add(QByteArrayView chunk);
    const QByteArray& bytes() const { return bytes_; }
    QByteArray take() { return std::move(bytes_); }

private:
    qint64 maxBytes_;
    QByteArray bytes_;
};

}  // namespace ovanta::platform
