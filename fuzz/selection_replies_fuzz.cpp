// Any replies of another program that owns the clipboard, as the selection reader takes them
// apart: a TARGETS list of any length, names the server gives for its atoms, and a transfer,
// plain or incremental (INCR) with any size hint and chunks. The names come without blanks or
// repeats in the owner's order, and no transfer ever holds more than its cap.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/linux/selection_transfer.h"

using namespace ovanta::platform;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string reply = in.ConsumeRandomLengthString(4096);
    const std::vector<quint32> atoms = targetAtoms(QByteArrayView(reply.data(), qsizetype(reply.size())));
    require(atoms.size() == reply.size() / 4);
    // The server knows some atoms by name and not others; several may share a name.
    QStringList named;
    for (const quint32 atom : atoms) named.append(atom % 5 == 0 ? QString() : QStringLiteral("T%1").arg(atom % 40));
    const QStringList names = targetNames(named);
    require(QSet<QString>(names.cbegin(), names.cend()).size() == names.size());
    qsizetype from = 0;
    for (const QString& name : names) {
        require(!name.isEmpty());
        const qsizetype at = named.indexOf(name);
        require(at >= from);
        from = at;
    }

    const qint64 maxBytes = in.ConsumeIntegralInRange<qint64>(0, 1 << 20);
    const qint64 first = in.ConsumeIntegralInRange<qint64>(0, 64 * 1024);
    const qint64 after = in.ConsumeIntegralInRange<qint64>(0, qint64(UINT32_MAX));
    require(plainTransferFits(first, after, maxBytes) == (first + after <= maxBytes));

    IncrementalTransfer transfer(maxBytes);
    const std::string hint = in.ConsumeRandomLengthString(8);
    if (!transfer.Announce(QByteArrayView(hint.data(), qsizetype(hint.size())))) {
        require(hint.size() >= 4);
        return 0;
    }
    while (in.remaining_bytes() > 0) {
        // The size the property reports, and the chunk read after it.
        const qint64 measured = in.ConsumeIntegralInRange<qint64>(-1, 1 << 21);
        const qint64 held = transfer.bytes().size();
        if (!transfer.Admits(measured)) {
            require(measured < 0 || held + measured > maxBytes);
            break;
        }
        const std::string chunk = in.ConsumeRandomLengthString(std::size_t(measured));
        if (transfer.Add(QByteArrayView(chunk.data(), qsizetype(chunk.size())))) {
            require(chunk.empty());
            break;
        }
        require(transfer.bytes().size() == held + qsizetype(chunk.size()) && transfer.bytes().size() <= maxBytes);
    }
    return 0;
}
