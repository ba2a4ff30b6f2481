// Any bytes as a file-list block (DROPFILES) and as a "text/uri-list": the readers stay
// inside the bytes, and the paths they give write back to a list that reads the same.
#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clipboard_conversions.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto paths = pathsFromDropFiles(bytes)) {
        qsizetype characters = 0;
        for (const QString& path : *paths) {
            require(!path.isEmpty());
            characters += path.size();
        }
        require(characters <= bytes.size());
        require(pathsFromDropFiles(dropFilesFromPaths(*paths)) == *paths);
    }
    const QStringList local = localPathsFromUriList(bytes);
    for (const QString& path : local) require(!path.isEmpty());
    require(localPathsFromUriList(uriListFromPaths(local)).size() <= local.size());
    return 0;
}
