#pragma once

#include <QByteArrayView>
#include <QList>

#include <array>
#include <optional>

#include "platform/clipboard.h"

namespace ovanta::core {

class ClipboardGuard;

// The program's own clipboard format: contents that carry it have been seen (made by the
// program, captured, or decided never to be captured), so the watcher leaves them alone.
inline constexpr char kOwnMarkerName[] = "TOLVANE_CLIPBOARD_HD";
inline constexpr QByteArrayView kOwnMarkerData = "ok";
// Any format whose name holds this is the marker of some install kind; never stored.
inline constexpr char kOwnMarkerPrefix[] = "TOLVANE_CLIPBOARD_";

class OwnClipboardMarker {
public:
    explicit OwnClipboardMarker(ClipboardGuard& guard);

    // OwnClipFormats[0] the marker, [1] "HTML Format".
    void RegisterClipFormats();
    const std::array<quint32, 2>& OwnClipFormats() const { return formats_; }
    quint32 markerFormat() const { return formats_[0]; }
    quint32 htmlFormat() const { return formats_[1]; }
    platform::ClipboardBlock markerBlock() const;

    // Contents this program holds get the marker as one more format. Another program's
    // contents are not taken over (that would copy whatever it offers, secrets included);
    // they are remembered as seen until the clipboard changes. False when the clipboard
    // could not be read.
    bool PutOwnClipboardMarker();

    // The watcher's test: the formats (of the present contents) include the marker, or the
    // contents were marked as seen.
    bool IsMarked(const QList<quint32>& formats) const;

private:
    ClipboardGuard& guard_;
    std::array<quint32, 2> formats_{};
    std::optional<quint32> seenSequence_;
};

}  // namespace ovanta::core
