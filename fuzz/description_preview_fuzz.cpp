// Any bytes as a clip's description file, as the hover reads it: the soundness test, the
// trailer and the thumbnail never crash, and a thumbnail that loads stays within its bounds.
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_description.h"
#include "main_window/hover_rules.h"

using namespace ovanta;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArrayView tail = QByteArrayView(file).last(std::min<qsizetype>(file.size(), 11));
    const bool sound = main_window::isSoundDescription(file.size(), tail);
    require(!sound || file.size() > 49);
    core::readClipTrailer(file);
    const QImage thumbnail = main_window::loadThumbnail(file);
    require(thumbnail.isNull() || (thumbnail.width() <= main_window::kMaxThumbnailSide &&
                                   thumbnail.height() <= main_window::kMaxThumbnailSide));
    return 0;
}
