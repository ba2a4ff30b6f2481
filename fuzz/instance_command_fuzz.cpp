// Any bytes as what a later instance sends over its connection, in any chunks, and any command
// lines it may hand over: the frame keeps a command of at most its limit whole, drops a longer
// one whole, and a command line made into a command arrives as that command with its blanks gone.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/formats/ansi_codec.h"
#include "core/formats/instance_command.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    CommandFrame frame;
    QByteArray sent;
    bool cutOff = false;
    while (in.remaining_bytes() > 0 && in.ConsumeBool()) {
        const std::string chunk = in.ConsumeRandomLengthString(1500);
        const bool kept = frame.Append(QByteArrayView(chunk.data(), qsizetype(chunk.size())));
        if (!cutOff) sent.append(chunk.data(), qsizetype(chunk.size()));
        require(kept == (!cutOff && sent.size() <= CommandFrame::kMaxBytes));
        cutOff = !kept;
    }
    const std::optional<QString> command = frame.Finish();
    require(command.has_value() == (!cutOff && !sent.isEmpty()));
    if (command) require(toAnsi(*command) == sent);

    CommandInbox inbox;
    if (command) inbox.Post(*command);
    QStringList arguments;
    while (in.remaining_bytes() > 0) arguments << QString::fromStdString(in.ConsumeRandomLengthString(300));
    const QByteArray line = InstanceCommandText(arguments);
    CommandFrame handed;
    require(handed.Append(line) || line.size() > CommandFrame::kMaxBytes);
    if (line.size() <= CommandFrame::kMaxBytes) {
        const std::optional<QString> received = handed.Finish();
        require(received && !received->contains(u' '));
        inbox.Post(*received);
    }
    while (inbox.TakePendingCommand()) {
    }
    return 0;
}
