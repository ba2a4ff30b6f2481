#pragma once

#include <QByteArray>
#include <QRect>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "core/formats/display_scale.h"
#include "core/formats/twips.h"

namespace ovanta::core {

// One screen as the desktop reports it, in pixels and in the desktop's order.
struct ScreenGeometry {
    qint64 Handle = 0;  // the screen's identity while it is connected
    QRect PixelRect;    // the whole screen, not the work area
    bool IsPrimary = false;
    double DpiScale = 1.0;  // effective DPI / 96

    bool operator==(const ScreenGeometry&) const = default;
};

// One monitor of the table; rectangle values in twips.
struct MonitorInfo {
    qint64 Handle = 0;
    qint32 Index = 0;
    qint32 Top = 0;
    qint32 Bottom = 0;
    qint32 Left = 0;
    qint32 Right = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    double DpiScale = 1.0;   // detected scale
    double Scale = 1.0;      // scale in use: DpiScale when ScaleIsAuto is 1, else the user's
    qint16 ScaleIsAuto = 1;  // 1 follow DpiScale, 0 use the user's value
    qint16 IsPrimary = 0;    // -1 for the primary monitor

    TwipsBox box() const { return {double(Left), double(Top), double(Width), double(Height)}; }
    bool operator==(const MonitorInfo&) const = default;
};

// A window's place and size in twips, as windows hold them.
using TwipsRect = TwipsBox;

// One record of "Monitors.dat": the automatic flag and the scale.
struct MonitorScaleRecord {
    static constexpr qsizetype kSize = 10;
    qint16 Auto = 1;
    double Scale = 1.0;

    bool operator==(const MonitorScaleRecord&) const = default;
};

// The monitor table: up to eleven monitors (entries 0..10) in the desktop's order, with
// the lookups that window placement asks. Lookups run over every screen the desktop has
// and answer with table entries, so a twelfth screen is seen but never indexed.
class MonitorTable {
public:
    static constexpr int kCapacity = 11;

    explicit MonitorTable(double twipsPerPixelX = kTwipsPerPixel, double twipsPerPixelY = kTwipsPerPixel);

    // Takes the screens again. Rectangles, handles, indexes and the primary flag are
    // refreshed in place; the scales stay as they were until SetupDpiScaling and
    // LoadMonitorScales run.
    void RebuildMonitorTable(const std::vector<ScreenGeometry>& screens);

    // ScreenScale from the primary screen's DPI, and every monitor's DpiScale
    // (ScreenScale for all when per-monitor scaling is off).
    void SetupDpiScaling();

    // The bytes of "Monitors.dat" read into the table. Bad or missing records count as
    // automatic. Returns the bytes to write when the file was empty (one automatic record
    // per monitor); otherwise nothing is written, even for repaired records.
    std::optional<QByteArray> LoadMonitorScales(const QByteArray& file);

    // The whole "Monitors.dat" from the table.
    QByteArray SaveMonitorScales() const;

    // The user's choice for one monitor (the display-scale dialog); no effect on a missing
    // entry or a scale that is not one of kScaleChoices.
    void setUserScale(int index, bool automatic, double scale);

    // Number of recorded monitors minus 1 (at most 10; -1 when there is none).
    int MonitorCount() const { return int(entries_.size()) - 1; }
    int size() const { return int(entries_.size()); }
    const MonitorInfo& at(int index) const { return entries_.at(index); }
    const std::vector<MonitorInfo>& entries() const { return entries_; }
    const std::vector<ScreenGeometry>& screens() const { return screens_; }

    double ScreenScale() const { return screenScale_; }
    bool PerMonitorDpi() const { return perMonitorDpi_; }
    void setPerMonitorDpi(bool on) { perMonitorDpi_ = on; }
    int TwipsCheckState() const { return twipsCheckState_; }
    double TwipsPerPixelX() const { return twipsPerPixelX_; }
    double TwipsPerPixelY() const { return twipsPerPixelY_; }

    // Index of the first primary entry; 0 when none is marked.
    int primaryIndex() const;
    // The primary entry; an empty table gives a monitor of scale 1 at 0,0.
    MonitorInfo primary() const;
    // Entry `index`, or entry 0 when the index no longer exists (an empty table as primary()).
    MonitorInfo entryOrFirst(int index) const;

    // The monitor nearest to the window's top-left corner.
    int MonitorIndexOfForm(const TwipsRect& window) const;
    // The monitor touched by the 50 x 50-pixel square at the window's top-left corner;
    // currentMonitor is left alone when there is none.
    void FindFormMonitor(const TwipsRect& window, MonitorInfo& currentMonitor) const;
    // The monitor nearest to the rectangle; 0 when not recorded.
    int MonitorIndexOfRect(double top, double left, double height, double width) const;
    // The rectangle touches a monitor and so does the point 100 pixels inside its top-left corner.
    bool RectOnMonitor(double top, double left, double height, double width) const;
    // The strip of captionHeight twips along the rectangle's top touches a monitor.
    bool TitleBarOnMonitor(double top, double left, double height, double width, double captionHeight) const;
    // The window's monitor (the primary when it is on none).
    void SetMessageMonitor(const TwipsRect& window, MonitorInfo& messageBoxMonitor) const;
    // The scale of the window's monitor (the primary when it is on none); 1 when that
    // monitor is not recorded.
    double ScaleOfWindow(const TwipsRect& window) const;
    double DpiScaleOfWindow(const TwipsRect& window) const;

private:
    enum class Fallback { None, Nearest, Primary };
    QRect toPixels(double top, double left, double height, double width) const;
    const ScreenGeometry* screenFromPoint(QPoint point, Fallback fallback) const;
    const ScreenGeometry* screenFromRect(const QRect& rect, Fallback fallback) const;
    const ScreenGeometry* primaryScreen() const;
    int firstEntryOf(const ScreenGeometry* screen) const;
    int lastEntryOf(const ScreenGeometry* screen) const;

    double twipsPerPixelX_;
    double twipsPerPixelY_;
    std::vector<ScreenGeometry> screens_;
    std::vector<MonitorInfo> entries_;
    double screenScale_ = 1.0;
    bool perMonitorDpi_ = true;
    int twipsCheckState_ = 0;
};

// Reads the records of "Monitors.dat" for `count` monitors; a bad or missing record is
// (1, 1.0).
std::vector<MonitorScaleRecord> readMonitorScales(const QByteArray& file, int count);
QByteArray writeMonitorScales(const std::vector<MonitorScaleRecord>& records);

}  // namespace ovanta::core
