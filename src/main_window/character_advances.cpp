/*
 * Caches character advances in pages chosen by the high byte of the UTF-16 unit, filling an entry
 * when it is first asked for. The cache does not record which metrics measured an entry, so
 * clear() must run before another font is used.
 */
#include "main_window/character_advances.h"

#include <cmath>
#include <limits>

namespace ovanta::main_window {

namespace {

// NaN can stand for "not measured yet" because 0 is a possible advance and -1 means shaped with
// neighbours.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

bool shapedWithNeighbours(QChar c) {
    const char16_t u = c.unicode();
    return c.isSurrogate() || c.isMark() || (u >= 0x0600 && u < 0x0800) || (u >= 0x0900 && u < 0x1000);
}

}  // namespace

double CharacterAdvances::advance(QChar c, const QFontMetricsF& metrics) {
    const char16_t u = c.unicode();
    std::unique_ptr<Page>& page = pages_[u >> 8];
    if (!page) {
        page = std::make_unique<Page>();
        page->fill(kUnknown);
    }
    double& known = (*page)[u & 0xFF];
    if (std::isnan(known)) known = shapedWithNeighbours(c) ? -1.0 : metrics.horizontalAdvance(c);
    return known;
}

void CharacterAdvances::clear() {
    for (std::unique_ptr<Page>& page : pages_) page.reset();
}

}  // namespace ovanta::main_window
