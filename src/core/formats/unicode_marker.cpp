#include "core/formats/unicode_marker.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

QByteArray toMarkedUnicode(QStringView text) {
    QByteArray out = kUnicodeMarker.toByteArray();
    out.append(toUtf16Le(text));
    return out;
}

bool hasLeadingUnicodeMarker(QByteArrayView bytes) {
    return bytes.size() > kUnicodeMarkerSize && bytes.startsWith(kUnicodeMarker);
}

QString fromMarkedUnicodeOrAnsi(QByteArrayView bytes) {
    if (hasLeadingUnicodeMarker(bytes)) return fromUtf16Le(bytes.sliced(kUnicodeMarkerSize));
    return fromAnsi(bytes);
}

bool hasTrailingUnicodeMarker(QByteArrayView bytes) {
    return bytes.endsWith(kUnicodeMarker);
}

}  // namespace ovanta::core
