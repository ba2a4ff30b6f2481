#include "main_window/menu_strip.h"

namespace ovanta::main_window {

std::optional<int> settleOnLabel(int index, bool rightwards, const std::array<bool, kStripLabelCount>& enabled) {
    index = ((index % kStripLabelCount) + kStripLabelCount) % kStripLabelCount;
    for (int tried = 0; tried < kStripLabelCount; ++tried) {
        if (enabled[std::size_t(index)]) return index;
        index = rightwards ? (index + 1) % kStripLabelCount : (index + kStripLabelCount - 1) % kStripLabelCount;
    }
    return std::nullopt;
}

int neighbourLabel(int index, bool right) {
    return right ? (index + 1) % kStripLabelCount : (index + kStripLabelCount - 1) % kStripLabelCount;
}

QRect placeStripCopy(QPoint topLeft, QSize size, const QRect& monitor) {
    QRect place(topLeft, size);
    const int rightEdge = monitor.x() + monitor.width();
    if (place.x() + place.width() > rightEdge) place.moveLeft(rightEdge - place.width());
    return place;
}

bool stripCopyStays(QPoint cursor, const QRect& copy, int openMenu) {
    if (openMenu > 0) return true;
    return cursor.x() >= copy.x() && cursor.x() <= copy.x() + copy.width() && cursor.y() >= copy.y() &&
           cursor.y() <= copy.y() + copy.height();
}

bool copyCaptionFlashes(const CaptureFlashFacts& facts) {
    return facts.captureMode != 1 || facts.programsExcluded || facts.copyIntoIndex >= 0 ||
           facts.nextClipNameWaiting || facts.lazyMouseLead > 0 || facts.lazyMouseTrail > 0;
}

QString nextFlashCaption(const QString& word, const QString& shown) {
    if (shown != word || word.isEmpty()) return word;
    return word.left(word.size() - 1) + QLatin1Char('?');
}

}  // namespace ovanta::main_window
