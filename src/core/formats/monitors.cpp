/*
 * Keeps a table of monitors in twips with a scale for each, converts the scales to and from file
 * bytes, and answers which monitor a window belongs to. After a screen change the order is
 * RebuildMonitorTable, SetupDpiScaling, LoadMonitorScales: the first makes the entries, the second
 * detects their scales, the third sets the scale in use. A lookup turns twips into pixels, picks
 * from all screens the one with the largest overlap or a fallback, and then finds the table entry
 * with that screen's handle. What happens when there is no such entry differs from lookup to
 * lookup.
 */
#include "core/formats/monitors.h"

#include <cmath>
#include <limits>

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"

namespace ovanta::core {

namespace {

// A rectangle in pixels with exclusive right and bottom edges, wide enough that no damaged
// stored value can overflow.
struct Box {
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = 0;
    qint64 bottom = 0;
};

Box boxOf(const QRect& r) {
    // Adds the width instead of using QRect::right(), which is one less: x 0 and width 1920 end at
    // 1920, not 1919. The cast comes before the sum, so the sum cannot overflow 32 bits.
    return {r.x(), r.y(), qint64(r.x()) + r.width(), qint64(r.y()) + r.height()};
}

qint64 overlapArea(const Box& a, const Box& b) {
    const qint64 w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const qint64 h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Both sides must be positive: boxes 10 pixels apart in both directions would otherwise give
    // -10 * -10 = 100.
    return (w > 0 && h > 0) ? w * h : 0;
}

// Gap between two ranges, 0 when they meet or overlap.
double gap(qint64 aLow, qint64 aHigh, qint64 bLow, qint64 bHigh) {
    if (aHigh <= bLow) return double(bLow - aHigh);
    if (bHigh <= aLow) return double(aLow - bHigh);
    return 0.0;
}

double distanceSquared(const Box& a, const Box& b) {
    const double dx = gap(a.left, a.right, b.left, b.right);
    const double dy = gap(a.top, a.bottom, b.top, b.bottom);
    // Left squared, as distances are only compared. The sum is a double because the square of a
    // gap between extreme coordinates would not fit in 64 bits.
    return dx * dx + dy * dy;
}

qint32 toPixel(double twips, double twipsPerPixel) {
    return roundToLong(twips / twipsPerPixel);
}

double sanitizedScale(double scale) {
    return (std::isfinite(scale) && scale > 0) ? scale : 1.0;
}

}  // namespace

// The conversions divide by these values, so zero and negative ones give way to the default. NaN
// does too, since it fails the comparison.
MonitorTable::MonitorTable(double twipsPerPixelX, double twipsPerPixelY)
    : twipsPerPixelX_(twipsPerPixelX > 0 ? twipsPerPixelX : kTwipsPerPixel),
      twipsPerPixelY_(twipsPerPixelY > 0 ? twipsPerPixelY : kTwipsPerPixel) {}

void MonitorTable::RebuildMonitorTable(const std::vector<ScreenGeometry>& screens) {
    // Keeps all screens, also those past the table's capacity, because lookups search this list
    // and not the entries.
    screens_ = screens;
    const std::size_t recorded = std::min<std::size_t>(screens.size(), kCapacity);
    // Entries that remain keep their DpiScale, Scale and ScaleIsAuto, which the loop does not
    // touch. Added ones start as automatic with scale 1.0.
    entries_.resize(recorded);
    for (std::size_t i = 0; i < recorded; ++i) {
        const Box box = boxOf(screens[i].PixelRect);
        MonitorInfo& m = entries_[i];
        m.Top = roundToLong(double(box.top) * twipsPerPixelY_);
        m.Bottom = roundToLong(double(box.bottom) * twipsPerPixelY_);
        m.Left = roundToLong(double(box.left) * twipsPerPixelX_);
        m.Right = roundToLong(double(box.right) * twipsPerPixelX_);
        // Taken from the rounded edges rather than from the pixel width, so Left + Width meets
        // Right exactly unless the value is clamped. The 64-bit difference cannot overflow.
        m.Width = clampToLong(qint64(m.Right) - m.Left);
        m.Height = clampToLong(qint64(m.Bottom) - m.Top);
        m.Index = qint32(i);
        m.Handle = screens[i].Handle;
        m.IsPrimary = screens[i].IsPrimary ? -1 : 0;
    }
}

void MonitorTable::SetupDpiScaling() {
    double base = 1.0;
    if (twipsPerPixelX_ == kTwipsPerPixel) {
        // The state leaves 0 on the first call whichever branch runs. The ratio below therefore
        // enters screenScale_ on that call at most, and later calls compute with a base of 1.0.
        twipsCheckState_ = 1;
    } else if (twipsCheckState_ == 0) {
        base = kTwipsPerPixel / twipsPerPixelX_;
        twipsCheckState_ = 2;
    }
    const ScreenGeometry* desktop = primaryScreen();
    const double pixelsPerInch = 96.0 * (desktop ? sanitizedScale(desktop->DpiScale) : 1.0);
    // With a desktop scale of 1.5 and a base of 1.0 this is 144 * 1.0 / 96 = 1.5.
    screenScale_ = pixelsPerInch * base / 96.0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Entries and screens share their order and there are never more entries than screens, so
        // the index fits both. Scale is not updated here; automatic entries take the new value in
        // LoadMonitorScales.
        entries_[i].DpiScale = perMonitorDpi_ ? sanitizedScale(screens_[i].DpiScale) : screenScale_;
    }
}

std::vector<MonitorScaleRecord> readMonitorScales(const QByteArray& file, int count) {
    std::vector<MonitorScaleRecord> records;
    for (int i = 0; i < count; ++i) {
        // A new reader for each record keeps a failed read from spoiling the next. Each record
        // starts at its index times 10 bytes, so index 3 is at byte 30.
        RecordReader in(file);
        in.seek(qsizetype(i) * MonitorScaleRecord::kSize);
        MonitorScaleRecord record;
        record.Auto = in.readInteger();
        record.Scale = in.readDouble();
        // A cut-off record or a scale outside the choices drops the whole record, even when its
        // flag said 0.
        if (!in.ok() || !isScaleChoice(record.Scale)) {
            record = MonitorScaleRecord{};
        } else if (record.Auto != 0 && record.Auto != 1) {
            // An unknown flag with a valid scale keeps the scale but turns automatic, so
            // LoadMonitorScales will not use that scale.
            record.Auto = 1;
        }
        records.push_back(record);
    }
    return records;
}

QByteArray writeMonitorScales(const std::vector<MonitorScaleRecord>& records) {
    RecordWriter out;
    for (const MonitorScaleRecord& record : records) {
        // The flag goes first and then the scale, the order in which readMonitorScales takes them.
        out.writeInteger(record.Auto);
        out.writeDouble(record.Scale);
    }
    return out.data();
}

// Needs the DpiScale values from SetupDpiScaling, which automatic entries copy. Both branches make
// one record for each entry, so records[i] is in range below.
std::optional<QByteArray> MonitorTable::LoadMonitorScales(const QByteArray& file) {
    std::optional<QByteArray> toWrite;
    std::vector<MonitorScaleRecord> records;
    if (file.isEmpty()) {
        records.assign(entries_.size(), MonitorScaleRecord{});
        // With no monitors there is nothing to store, and the caller gets no bytes to write.
        if (!records.empty()) toWrite = writeMonitorScales(records);
    } else {
        records = readMonitorScales(file, size());
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        MonitorInfo& m = entries_[i];
        if (records[i].Auto == 1) {
            m.Scale = m.DpiScale;
            m.ScaleIsAuto = 1;
        } else {
            m.Scale = records[i].Scale;
            m.ScaleIsAuto = 0;
        }
    }
    return toWrite;
}

QByteArray MonitorTable::SaveMonitorScales() const {
    std::vector<MonitorScaleRecord> records;
    for (const MonitorInfo& m : entries_) {
        // An automatic entry stores its detected scale. If that is not one of the choices, the
        // next load resets the record to automatic, which it already was.
        records.push_back({m.ScaleIsAuto, m.ScaleIsAuto == 1 ? m.DpiScale : m.Scale});
    }
    return writeMonitorScales(records);
}

void MonitorTable::setUserScale(int index, bool automatic, double scale) {
    if (index < 0 || index >= size()) return;
    MonitorInfo& m = entries_[index];
    if (automatic) {
        m.ScaleIsAuto = 1;
        m.Scale = m.DpiScale;
    } else if (isScaleChoice(scale)) {
        m.ScaleIsAuto = 0;
        m.Scale = scale;
    }
}

int MonitorTable::primaryIndex() const {
    for (const MonitorInfo& m : entries_) {
        if (m.IsPrimary == -1) return m.Index;
    }
    // Also the answer when the primary screen is past the eleventh and has no entry.
    return 0;
}

MonitorInfo MonitorTable::primary() const {
    return entryOrFirst(primaryIndex());
}

MonitorInfo MonitorTable::entryOrFirst(int index) const {
    if (entries_.empty()) return MonitorInfo{};
    return (index >= 0 && index < size()) ? entries_[index] : entries_.front();
}

QRect MonitorTable::toPixels(double top, double left, double height, double width) const {
    // The parameters run top, left, height, width, but QRect takes x, y, width, height. All are
    // doubles, so swapped arguments would compile.
    return QRect(toPixel(left, twipsPerPixelX_), toPixel(top, twipsPerPixelY_),
                 toPixel(width, twipsPerPixelX_), toPixel(height, twipsPerPixelY_));
}

// The pointer leads into screens_ and holds until the next RebuildMonitorTable. Without a marked
// primary the first screen stands in, and no screens give null.
const ScreenGeometry* MonitorTable::primaryScreen() const {
    for (const ScreenGeometry& s : screens_) {
        if (s.IsPrimary) return &s;
    }
    return screens_.empty() ? nullptr : &screens_.front();
}

const ScreenGeometry* MonitorTable::screenFromPoint(QPoint point, Fallback fallback) const {
    // As a square of one pixel, a point on a screen has an overlap of 1, and one on an exclusive
    // edge has none.
    return screenFromRect(QRect(point, QSize(1, 1)), fallback);
}

const ScreenGeometry* MonitorTable::screenFromRect(const QRect& rect, Fallback fallback) const {
    const Box wanted = boxOf(rect);
    const ScreenGeometry* best = nullptr;
    qint64 bestArea = 0;
    for (const ScreenGeometry& s : screens_) {
        const qint64 area = overlapArea(wanted, boxOf(s.PixelRect));
        // Strictly greater, so of two equal overlaps the earlier screen wins. An empty rectangle
        // overlaps nothing and goes to the fallback.
        if (area > bestArea) {
            bestArea = area;
            best = &s;
        }
    }
    if (best || fallback == Fallback::None) return best;
    if (fallback == Fallback::Primary) return primaryScreen();
    // Starting from infinity lets the first screen win at any distance, so Nearest gives null only
    // when there are no screens.
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const ScreenGeometry& s : screens_) {
        const double d = distanceSquared(wanted, boxOf(s.PixelRect));
        if (d < bestDistance) {
            bestDistance = d;
            best = &s;
        }
    }
    return best;
}

int MonitorTable::firstEntryOf(const ScreenGeometry* screen) const {
    if (!screen) return -1;
    for (const MonitorInfo& m : entries_) {
        if (m.Handle == screen->Handle) return m.Index;
    }
    return -1;
}

// Differs from firstEntryOf only when several entries share a handle.
int MonitorTable::lastEntryOf(const ScreenGeometry* screen) const {
    if (!screen) return -1;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->Handle == screen->Handle) return it->Index;
    }
    return -1;
}

int MonitorTable::MonitorIndexOfForm(const TwipsRect& window) const {
    // The corner is cut to whole pixels toward zero, after both values are rounded.
    const qint64 stepX = std::max<qint32>(1, roundToLong(twipsPerPixelX_));
    // At least 1, because a value that rounds to 0 would make the division below fail.
    const qint64 stepY = std::max<qint32>(1, roundToLong(twipsPerPixelY_));
    // Integer division drops the fraction: -29 twips at a step of 15 give pixel -1, where toPixel
    // would round to -2.
    const QPoint corner(int(roundToLong(window.Left) / stepX), int(roundToLong(window.Top) / stepY));
    int index = firstEntryOf(screenFromPoint(corner, Fallback::Nearest));
    // The screen nearest to the corner has no entry, so the whole window is tried, which may lie
    // mostly on another screen.
    if (index < 0) {
        index = lastEntryOf(screenFromRect(toPixels(window.Top, window.Left, window.Height, window.Width),
                                           Fallback::Nearest));
    }
    // The table follows every screen change, so a second look after a rebuild would find
    // the same; a screen beyond the eleventh falls back to the first entry.
    return index < 0 ? 0 : index;
}

void MonitorTable::FindFormMonitor(const TwipsRect& window, MonitorInfo& currentMonitor) const {
    const QRect square(toPixel(window.Left, twipsPerPixelX_), toPixel(window.Top, twipsPerPixelY_), 50, 50);
    const int index = firstEntryOf(screenFromRect(square, Fallback::None));
    // currentMonitor also stays as it was when the screen found has no entry.
    if (index >= 0) currentMonitor = entries_[index];
}

int MonitorTable::MonitorIndexOfRect(double top, double left, double height, double width) const {
    const int index = firstEntryOf(screenFromRect(toPixels(top, left, height, width), Fallback::Nearest));
    return index < 0 ? 0 : index;
}

bool MonitorTable::RectOnMonitor(double top, double left, double height, double width) const {
    const QRect rect = toPixels(top, left, height, width);
    if (rect.width() <= 0 || rect.height() <= 0) return false;
    // Two separate tests: the point below may be on another screen than the one the rectangle
    // touches, and it lies outside a rectangle smaller than 100 pixels.
    if (!screenFromRect(rect, Fallback::None)) return false;
    return screenFromPoint(QPoint(rect.x() + 100, rect.y() + 100), Fallback::None) != nullptr;
}

bool MonitorTable::TitleBarOnMonitor(double top, double left, double height, double width,
                                     double captionHeight) const {
    // Only the caption strip counts: a window whose lower part reaches a screen while its caption
    // lies above it gives false.
    Q_UNUSED(height);
    const QRect strip(toPixel(left, twipsPerPixelX_), toPixel(top, twipsPerPixelY_),
                      toPixel(width, twipsPerPixelX_), toPixel(captionHeight, twipsPerPixelY_));
    if (strip.width() <= 0 || strip.height() <= 0) return false;
    return screenFromRect(strip, Fallback::None) != nullptr;
}

void MonitorTable::SetMessageMonitor(const TwipsRect& window, MonitorInfo& messageBoxMonitor) const {
    const int index = firstEntryOf(
        screenFromRect(toPixels(window.Top, window.Left, window.Height, window.Width), Fallback::Primary));
    // Leaves messageBoxMonitor unchanged when the chosen screen is not recorded, so the caller
    // should fill it beforehand.
    if (index >= 0) messageBoxMonitor = entries_[index];
}

double MonitorTable::ScaleOfWindow(const TwipsRect& window) const {
    const int index = firstEntryOf(
        screenFromRect(toPixels(window.Top, window.Left, window.Height, window.Width), Fallback::Primary));
    // This is the scale in use, which a user's choice can change.
    return index < 0 ? 1.0 : entries_[index].Scale;
}

double MonitorTable::DpiScaleOfWindow(const TwipsRect& window) const {
    const int index = firstEntryOf(
        screenFromRect(toPixels(window.Top, window.Left, window.Height, window.Width), Fallback::Primary));
    // The detected scale, which setUserScale does not alter.
    return index < 0 ? 1.0 : entries_[index].DpiScale;
}

}  // namespace ovanta::core
