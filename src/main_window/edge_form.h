#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "core/look/form_look_widgets.h"
#include "core/look/tip_timer.h"
#include "core/ports/edge_tab_port.h"

class QPushButton;

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class MainWindowFramePort;
class PictureBrowserPort;
}  // namespace ovanta::core
namespace ovanta::platform {
class Clock;
class KeyInjector;
class Timer;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::main_window {

// What the screen-edge tab asks of the program beyond the main window and the browsers.
class EdgeFormHost {
public:
    virtual ~EdgeFormHost() = default;
    // The gathering window is open: it keeps the focus while it runs.
    virtual bool GatherRunning() = 0;
    virtual void FocusGatherWindow() = 0;
    virtual void PlayExclamation() = 0;
    virtual void RequestTip(const core::TipAsk& ask) = 0;
    virtual void StopTips() = 0;
    // The tab is gone: the watcher's leave timer stops and the next edge may show it again.
    virtual void EdgeFormUnloaded() = 0;
};

// The tab's buttons.
enum class EdgeButton { Clipboard, Pictures, General, View };

// The tip of "G" and "T".
QString edgeButtonTip(EdgeButton button);

// Where the pointer goes once the tab has shown: half the tab's width inwards from a left
// or right edge, nowhere at the top or bottom.
std::optional<QPoint> pointerIntoTab(QPoint pointer, core::EdgeSide side, int tabWidthPixels);

// What a released button does; the tab goes after it unless the gathering holds the focus.
class EdgeFormActions {
public:
    EdgeFormActions(core::AppState& state, core::MainWindowFramePort& mainWindow,
                    core::PictureBrowserPort& browsers, EdgeFormHost& host, platform::Clock& clock);

    // True when the tab is to be unloaded.
    bool ButtonReleased(EdgeButton button);

    static constexpr int kOptionsDelayMs = 200;

private:
    void showMainWindow();

    core::AppState& state_;
    core::MainWindowFramePort& mainWindow_;
    core::PictureBrowserPort& browsers_;
    EdgeFormHost& host_;
    platform::Clock& clock_;
};

// What the tab's buttons report.
class EdgeFormEvents {
public:
    virtual ~EdgeFormEvents() = default;
    // A release, over the button or beside it.
    virtual void ButtonReleased(EdgeButton button, bool inside) = 0;
    virtual void ButtonHovered(EdgeButton button) = 0;
};

// The window itself: "G", "Clipboard", "T" in a row and "Pictures" below them.
class EdgeForm : public QWidget {
public:
    EdgeForm(core::LookEnvironment& env, EdgeFormEvents& owner);

    // Lays the tab out for its monitor, one row high or two with "Pictures".
    void layOutFor(const core::MonitorInfo& monitor, bool picturesButton);
    void setOptionButtons(bool enabled);
    // Unloaded: the window reports nothing more while its deletion waits.
    void detach() { owner_ = nullptr; }

    QPushButton* button(EdgeButton button) const { return buttons_[std::size_t(button)]; }
    // Left, Right or empty (top and bottom), as the watcher showed it.
    QString Tag;

    // Design sizes in twips at scale 1.
    static constexpr double kSmall = 330;
    static constexpr double kWide = 1050;
    static constexpr double kRow = 330;
    static constexpr double kWidth = kSmall + kWide + kSmall;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::LookEnvironment& env_;
    EdgeFormEvents* owner_;
    core::FormLayout form_;
    std::array<QPushButton*, 4> buttons_{};
};

// The edge tab as the watcher sees it (EdgeTabPort): loads, places, shows and unloads EdgeForm.
class EdgeTabWindow : public core::EdgeTabPort, private EdgeFormEvents {
public:
    EdgeTabWindow(core::LookEnvironment& env, core::AppState& state, core::MainWindowFramePort& mainWindow,
                  core::PictureBrowserPort& browsers, EdgeFormHost& host, platform::Clock& clock,
                  platform::KeyInjector& keys, platform::WindowSystem& windows);
    ~EdgeTabWindow() override;

    core::TwipsSize EdgeFormSize(bool picturesButton) override;
    void ShowEdgeForm(const core::TwipsPoint& topLeft, core::EdgeSide side, bool picturesButton,
                      bool optionButtons) override;
    core::TwipsBox EdgeFormRect() override;
    void UnloadEdgeForm() override;

    EdgeForm* form() const { return form_.data(); }

    static constexpr int kPointerDelayMs = 200;

private:
    void ButtonReleased(EdgeButton button, bool inside) override;
    void ButtonHovered(EdgeButton button) override;
    EdgeForm& load();
    void moveIntoTab();
    double twipsX() const;
    double twipsY() const;

    core::LookEnvironment& env_;
    core::AppState& state_;
    EdgeFormHost& host_;
    platform::KeyInjector& keys_;
    platform::WindowSystem& windows_;
    EdgeFormActions actions_;
    QPointer<EdgeForm> form_;
    core::EdgeSide side_ = core::EdgeSide::Top;
    std::unique_ptr<platform::Timer> pointerTimer_;
};

}  // namespace ovanta::main_window
