#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "core/look/tip_timer.h"
#include "core/ports/screen_marker_port.h"
#include "platform/window_system.h"

class QLabel;

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class MonitorTable;
struct SettingsRecord;
}  // namespace ovanta::core
namespace ovanta::platform {
class Clock;
class KeyInjector;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::main_window {

// The marker's size: the window's width (the bar's length) and the bar's height, in twips.
struct MarkerSize {
    int width = 0;
    int height = 0;

    bool operator==(const MarkerSize&) const = default;
};

enum class MarkerResize { Longer, Shorter, Thicker, Thinner };

// The limits the marker's own steps keep.
inline constexpr int kMarkerMinWidth = 1000;
inline constexpr int kMarkerMaxWidth = 20000;
inline constexpr int kMarkerMinHeight = 30;
// The shortest length a stored setting may give.
inline constexpr int kMarkerStoredMinWidth = 500;
inline constexpr int kMarkerMaxHeight = 800;

// One step of a resize, `twips` long, kept within the limits.
MarkerSize resizeMarker(MarkerSize size, MarkerResize step, int twips);

// The bar's colour for SettingsRecord.MarkerColor (1 red, 2 blue, 3 green); 0 for another.
quint32 markerColor(int setting);

// The marker window as its follow rule sees it. Places in screen twips.
class MarkerSurface {
public:
    virtual ~MarkerSurface() = default;
    virtual QRect Rect() = 0;  // Left, Top, Width, Height
    virtual void MoveTo(QPoint topLeft) = 0;
    virtual bool Hidden() = 0;
    virtual void SetHidden(bool hidden) = 0;
    virtual void SetTopMost(bool topMost) = 0;
    virtual void SetBlockVisible(bool visible) = 0;
};

// The marker's Timer1: attaches the marker to the window under both its ends, follows that
// window's moves, hides the marker while it is minimised and keeps it above only while that
// window is in front.
class MarkerFollow {
public:
    MarkerFollow(platform::WindowSystem& windows, const core::MonitorTable& monitors);

    // At load: nothing attached, the marker topmost.
    void Reset(QPoint topLeft);
    void Tick(MarkerSurface& marker);

    platform::WindowId attached() const { return attached_; }

    static constexpr int kIntervalMs = 200;

private:
    platform::WindowId topLevelOf(platform::WindowId window);

    platform::WindowSystem& windows_;
    const core::MonitorTable& monitors_;
    platform::WindowId attached_ = 0;
    QRect attachedRect_;
    QPoint lastTopLeft_;
    bool topMost_ = true;
};

// Where MenuMarker opens and where the pointer goes: below and right of the pointer, or above
// and to the left where the monitor ends. Twips, the pointer in pixels.
struct MarkerMenuPlace {
    QPoint menuTopLeft;
    QPoint pointerTarget;
};
MarkerMenuPlace placeMarkerMenu(QPoint pointerPixels, QSize menuTwips, int markerHeightTwips,
                                QRect monitorTwips, double twipsX, double twipsY);

// What the marker asks of the program: the settings written, the tips.
class MarkerHost {
public:
    virtual ~MarkerHost() = default;
    virtual void SaveSettings() = 0;
    virtual void RequestTip(const core::TipAsk& ask) = 0;
    virtual void StopTips() = 0;
};

class ScreenMarker;

// The bar with its handle, shaped so that only they are seen and take the mouse.
class MarkerForm : public QWidget {
public:
    explicit MarkerForm(ScreenMarker& owner);
    // Unloaded: the window reports nothing more while its deletion waits.
    void detach() { owner_ = nullptr; }

    void setBarColor(quint32 rgb);
    void setMarkerSize(MarkerSize size);  // pixels from twips by the owner
    void setBlockVisible(bool visible);
    bool blockVisible() const { return blockVisible_; }
    QRect blockRect() const;

    // Design sizes of the handle, twips.
    static constexpr int kBlockWidth = 285;
    static constexpr int kBlockHeight = 375;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void reshape();

    ScreenMarker* owner_;
    quint32 color_ = 0x0000FF;
    int barHeight_ = 7;
    bool blockVisible_ = false;
    QPoint dragStart_;
};

// The marker's own menu: colours, length, thickness and "Hide Marker".
class MenuMarker : public QWidget {
public:
    MenuMarker(core::LookEnvironment& env, ScreenMarker& owner);
    void detach() { owner_ = nullptr; }

    static constexpr int kItemCount = 8;
    static const std::array<QString, kItemCount>& captions();
    QLabel* item(int i) const { return items_[std::size_t(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void highlight(int i);

    ScreenMarker* owner_;
    std::array<QLabel*, kItemCount> items_{};
};

// The screen marker: MarkerForm with its follow timer and MenuMarker with its hold timer.
class ScreenMarker : public core::ScreenMarkerPort, public core::MarkerPlacingPort {
public:
    // saveSettings: writes the settings record (the menu's colour, length and thickness).
    ScreenMarker(core::LookEnvironment& env, core::AppState& state, platform::WindowSystem& windows,
                 platform::KeyInjector& keys, platform::Clock& clock, MarkerHost& host);
    ~ScreenMarker() override;

    // ScreenMarkerPort and MarkerPlacingPort.
    void UnloadMarkerForm() override;
    bool MarkerOpen() override;
    void ShowMarkerForm() override;

    MarkerForm* form() const { return form_.data(); }
    MenuMarker* menu() const { return menu_.data(); }
    MarkerFollow& follow() { return follow_; }
    MarkerSize size() const { return size_; }

    // The timers' ticks, for the windows and for tests.
    void FollowTick();
    void MenuTick();

    // What the windows route here.
    void DragStarted(bool onBlock);
    void DragMoved(QPoint delta);
    void DragEnded(bool rightButton);
    void KeyStep(int key, bool modified);
    void BlockHovered();
    void MenuItemPressed(int i);
    void MenuItemReleased(int i);
    void UnloadMenu();

    static constexpr int kMenuIntervalMs = 100;

private:
    class Surface;
    void applySize();
    double twipsX() const;
    double twipsY() const;

    core::LookEnvironment& env_;
    core::AppState& state_;
    platform::WindowSystem& windows_;
    platform::KeyInjector& keys_;
    MarkerHost& host_;
    MarkerFollow follow_;
    std::unique_ptr<Surface> surface_;
    QPointer<MarkerForm> form_;
    QPointer<MenuMarker> menu_;
    std::unique_ptr<platform::Timer> followTimer_;
    std::unique_ptr<platform::Timer> menuTimer_;
    MarkerSize size_;
    int heldItem_ = -1;  // the menu item held down
};

}  // namespace ovanta::main_window
