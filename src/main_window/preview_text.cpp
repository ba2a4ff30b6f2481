/*
 * Turns a clip's leading marker into the text and kind the preview shows, judges description files
 * by size and ending, and converts a chosen font size for storage.
 */
#include "main_window/preview_text.h"

#include <algorithm>
#include <cmath>

#include "core/formats/clip_text.h"

namespace ovanta::main_window {

namespace {

constexpr QStringView kDateStamp = u"$$DateStampClip$$";
constexpr QStringView kEncrypted = u" $$Encrypted$$ ";
constexpr QStringView kCollection = u"$$Clip Coll$$";

}  // namespace

PreviewText markPreviewText(const QString& label, QString& clipText) {
    PreviewText shown{label, {}, false};
    if (label.startsWith(kDateStamp)) {
        shown.Text = label.mid(kDateStamp.size());
        // The two strings are tested separately, so a clip text without the marker is left whole.
        if (clipText.startsWith(kDateStamp)) clipText.remove(0, kDateStamp.size());
        shown.ShownClipKind = QStringLiteral("D");
    } else if (label.startsWith(kEncrypted)) {
        shown.Text = QStringLiteral("Encrypted");
        if (clipText.startsWith(kEncrypted)) clipText.remove(0, kEncrypted.size());
        shown.ShownClipKind = QStringLiteral("E");
    } else if (label.startsWith(kCollection)) {
        shown.Text = QStringLiteral("Floating Column");
        shown.ShownClipKind = QStringLiteral("L");
    }
    // Judged after the replacement, so an encrypted clip is read by the word shown, not by its
    // content.
    shown.RightToLeft = core::IsRightToLeftText(shown.Text);
    return shown;
}

bool isSoundDescription(qint64 size, const QByteArray& tail) {
    if (size <= 10) return false;
    // At 80 bytes a file with the ending fails and one without it passes.
    return tail == "$$Unicode$$" ? size > 110 : size > 49;
}

int storedViewerFontSize(double chosenPoints, double scale) {
    // A zero, negative, infinite or NaN scale counts as 1. 12 points at 1.5 are stored as 8; 8
    // points at 2 give 4, raised to 6.
    const double s = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    return std::max(6, int(std::lround(chosenPoints / s)));
}

}  // namespace ovanta::main_window
