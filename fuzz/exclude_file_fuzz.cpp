// Any bytes as "Exclude.dat": the text read is written back to a file that reads the same
// text and the same entries, and no entry is blank.
#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "capture_paste/clipboard_watcher.h"

using namespace ovanta::capture_paste;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = excludeListText(bytes);
    const QStringList entries = parseExcludeList(bytes);
    for (const QString& entry : entries) require(!entry.trimmed().isEmpty());
    const QByteArray written = excludeListFile(text);
    require(excludeListText(written) == text);
    require(parseExcludeList(written) == entries);
    return 0;
}
