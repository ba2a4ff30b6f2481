#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

#include "core/look/chrome_rules.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_environment.h"

namespace ovanta::core {

// Which pieces of the drawn chrome a window has.
struct ChromeParts {
    bool Icon = true;      // MoverIcon
    bool CloseBox = true;  // xClose in xCloseo
    bool Watcher = true;   // TimerMonitor: laid out again on a monitor of another scale
    bool DragBorders = false;
    bool MinimiseBox = false;
    bool MaximiseBox = false;
    bool LargeWindow = false;  // caption colours instead of the dialogs' header colours
    bool StayOnTop = true;
    double MoverHeight = 375;  // the title strip's designed height, twips

    // The title strip without its close box; the icon and the watcher as asked.
    static ChromeParts titleStripOnly(bool icon, bool watcher) {
        ChromeParts parts;
        parts.Icon = icon;
        parts.CloseBox = false;
        parts.Watcher = watcher;
        return parts;
    }
};

// The drawn chrome of a frameless window: the title strip that drags the window, the caption
// boxes with their hover look, the drag borders, the monitor watcher and the load steps that
// place and scale the window. It registers its controls in the window's FormLayout, so the
// form look scales them with the rest.
class WindowChrome : public QObject {
    Q_OBJECT
public:
    WindowChrome(QWidget& window, FormLayout& layout, LookEnvironment& env, ChromeParts parts);

    QWidget* Mover = nullptr;
    QLabel* MoverIcon = nullptr;
    QLabel* MoverLabel = nullptr;
    QWidget* xCloseo = nullptr;
    QLabel* xClose = nullptr;
    QWidget* xMino = nullptr;
    QLabel* xMin = nullptr;
    QWidget* xMaxo = nullptr;
    QLabel* xMax = nullptr;
    QTimer* TimerxClose = nullptr;
    QTimer* TimerxMin = nullptr;
    QTimer* TimerxMax = nullptr;
    QTimer* TimerMonitor = nullptr;
    std::array<QWidget*, 4> Borders{};  // BorderTop, BorderBottom, BorderLeft, BorderRight

    const ChromeParts& parts() const { return parts_; }
    void setTitle(const QString& title);
    // The monitor the window is laid out for.
    int LayoutMonitorIndex = 0;
    // The window's smallest size (twips) for the drag borders.
    double MinWidth = 0;
    double MinHeight = 0;

    // The common load steps: title-strip colours and icon; placement at the re-show place when
    // ReshowPlacement.Reload is -1 (then cleared), else centred on `opener` (the monitor of the
    // window that opened it); the form look for the monitor the window then lies on; centred
    // again at its scaled size; the monitor watcher started.
    void load(const MonitorInfo& opener);
    // The same load at a remembered place (screen twips): laid out for the monitor there and
    // left in place.
    void loadAt(TwipsPoint topLeft);
    // Lays the window out in place for another monitor's scale, keeping its top-left corner.
    void layOutFor(int monitorIndex);
    // The title strip's and the boxes' colours from the settings.
    void applyColors();

    // The window's place in screen twips.
    TwipsBox windowTwips() const;
    // Keeps the strip across the window with the boxes at its right end, and the borders on
    // the edges; runs on every resize.
    void placeStripParts();

public slots:
    // The boxes' hover timers: a box is painted unpressed once the pointer has left it.
    void followCloseHover();
    void followMinimiseHover();
    void followMaximiseHover();
    // Every 500 ms: a window moved onto a monitor of another scale is laid out for it.
    void followMonitor();

signals:
    void closeClicked();
    void minimiseClicked();
    void maximiseClicked();
    // A drag border was pressed: the window is being resized by hand.
    void borderDragStarted();
    // The form look ran (at load and after a re-layout for another monitor): windows fit their
    // own content to the new size here.
    void laidOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QWidget* frame = nullptr;
        QLabel* label = nullptr;
        QTimer* timer = nullptr;
        CaptionBoxHover hover;
    };
    Box* boxOf(QObject* watched);
    void makeBox(CaptionBox kind, const QString& name, const QString& text, QWidget*& frame, QLabel*& label,
                 QTimer*& timer);
    void tickBox(Box& box);
    void paintBox(Box& box);
    void makeBorders();
    TwipsPoint pointerTwips() const;
    void loadWith(const MonitorInfo& opener, std::optional<TwipsPoint> place);
    bool startMove();
    bool startResize(int border, TwipsPoint pointer);

    QWidget& window_;
    FormLayout& layout_;
    LookEnvironment& env_;
    ChromeParts parts_;
    std::vector<Box> boxes_;
    TitleDrag drag_;
    bool watchResting_ = false;  // TimerMonitor stopped while the window is hidden
    bool manualMove_ = false;
    int resizingBorder_ = -1;
    int resizeZone_ = 2;
    TwipsPoint resizeLast_;
};

// The base of every dialog: frameless, modal when shown with exec(), with the drawn chrome.
// Esc closes it as its cancel when the key comes up; Enter presses the default button.
class FramedDialog : public QDialog {
    Q_OBJECT
public:
    FramedDialog(LookEnvironment& env, const QString& formName, double width, double height,
                 ChromeParts parts, QWidget* parent = nullptr);

    LookEnvironment& env() { return env_; }
    FormLayout& form() { return form_; }
    WindowChrome& chrome() { return *chrome_; }

    // The answer of a cancel (Esc or the close box); by default the dialog is rejected.
    virtual void cancel();

    // An options dialog of the program: counted in OptionsDialogsOpen while it is shown, so the
    // preview steps aside.
    void countAsOptionsDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    LookEnvironment& env_;
    FormLayout form_;
    WindowChrome* chrome_;
    QObject* optionsCount_ = nullptr;
};

// The base of the large windows (the main window, the text clip editor, the floating column,
// the year planner): the fuller frame with drag borders and caption boxes, in the caption
// colours; their own timers ask checkMonitor() whether they were moved to another scale.
class FramedWindow : public QWidget {
    Q_OBJECT
public:
    FramedWindow(LookEnvironment& env, const QString& formName, double width, double height,
                 ChromeParts parts, QWidget* parent = nullptr);

    LookEnvironment& env() { return env_; }
    FormLayout& form() { return form_; }
    WindowChrome& chrome() { return *chrome_; }

    // The check of the large windows' timers: controls are disabled while the window is held
    // over a monitor of another scale and the window is laid out again after the release.
    LargeWindowMonitorCheck::Action checkMonitor();
    // Disables or enables every control except the title strip and the menu strip.
    void setControlsEnabled(bool enabled);

private:
    LookEnvironment& env_;
    FormLayout form_;
    WindowChrome* chrome_;
    LargeWindowMonitorCheck monitorCheck_;
};

}  // namespace ovanta::core
