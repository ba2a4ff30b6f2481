/*
 * Marks clipboard contents as already seen, in one of two ways. Contents the program owns are
 * written again with the marker format added; for others only the sequence number is remembered.
 * IsMarked accepts either sign.
 */
#include "core/clipboard/own_clipboard_marker.h"

#include "core/clipboard/clipboard_guard.h"

namespace ovanta::core {

OwnClipboardMarker::OwnClipboardMarker(ClipboardGuard& guard) : guard_(guard) {}

void OwnClipboardMarker::RegisterClipFormats() {
    formats_[0] = guard_.clipboard().registerFormat(QString::fromLatin1(kOwnMarkerName));
    formats_[1] = guard_.clipboard().registerFormat(QStringLiteral("HTML Format"));
}

// The block carries format 0 until RegisterClipFormats has run, so registration must come first.
platform::ClipboardBlock OwnClipboardMarker::markerBlock() const {
    return {formats_[0], kOwnMarkerData.toByteArray()};
}

bool OwnClipboardMarker::PutOwnClipboardMarker() {
    if (formats_[0] == 0) RegisterClipFormats();
    platform::Clipboard& clipboard = guard_.clipboard();
    if (!clipboard.ownsContents()) {
        seenSequence_ = clipboard.sequenceNumber();
        return true;
    }
    const auto formats = guard_.formats();
    if (!formats.ok()) return false;
    if (formats.value.contains(formats_[0])) return true;
    QList<platform::ClipboardBlock> blocks;
    for (const quint32 format : formats.value) {
        const auto data = guard_.data(format);
        // A format whose data cannot be read is left out of the rewritten contents.
        if (data.ok()) blocks.append({format, data.value});
    }
    blocks.append(markerBlock());
    if (guard_.setContents(blocks) != platform::ClipboardError::None) return false;
    // Read after the write, because writing changes the sequence number.
    seenSequence_ = clipboard.sequenceNumber();
    return true;
}

bool OwnClipboardMarker::IsMarked(const QList<quint32>& formats) const {
    if (formats_[0] != 0 && formats.contains(formats_[0])) return true;
    return seenSequence_ && *seenSequence_ == guard_.clipboard().sequenceNumber();
}

}  // namespace ovanta::core
