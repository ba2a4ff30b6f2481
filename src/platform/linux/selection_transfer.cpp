#include "platform/linux/selection_transfer.h"

#include <QSet>

#include <cstring>

namespace ovanta::platform {

std::vector<quint32> targetAtoms(QByteArrayView reply) {
    std::vector<quint32> atoms;
    atoms.reserve(std::size_t(reply.size() / 4));
    for (qsizetype at = 0; at + 4 <= reply.size(); at += 4) {
        quint32 atom = 0;
        memcpy(&atom, reply.data() + at, 4);
        atoms.push_back(atom);
    }
    return atoms;
}

QStringList targetNames(const QStringList& named) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : named) {
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

bool plainTransferFits(qint64 firstBytes, qint64 bytesAfter, qint64 maxBytes) {
    return firstBytes + bytesAfter <= maxBytes;
}

bool IncrementalTransfer::Announce(QByteArrayView hint) const {
    if (hint.size() < 4) return true;
    quint32 lowerBound = 0;
    memcpy(&lowerBound, hint.data(), 4);
    return qint64(lowerBound) <= maxBytes_;
}

bool IncrementalTransfer::Admits(qint64 chunkSize) const {
    return chunkSize >= 0 && bytes_.size() + chunkSize <= maxBytes_;
}

bool IncrementalTransfer::Add(QByteArrayView chunk) {
    if (chunk.isEmpty()) return true;
    bytes_.append(chunk);
    return false;
}

}  // namespace ovanta::platform
