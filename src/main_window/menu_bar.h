#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <array>
#include <memory>
#include <optional>

#include "main_window/menu_strip.h"

class QLabel;
class QWidget;

namespace ovanta::core {
struct AppState;
class DropDownMenusPort;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::main_window {

// What the strip asks of the main window when the pointer comes onto it.
class StripWindow {
public:
    virtual ~StripWindow() = default;
    virtual void HideViewer() = 0;
    virtual void HideCellButtons() = 0;
    // SelectedClip and CurrentClipKind -1: no cell is shown any more.
    virtual void ForgetShownCell() = 0;
};

class StripCopy;

// The menu strip under the main window's title: its nine labels, the copy DummyMenu laid over it
// that highlights the label under the pointer and opens the drop-down menus, the drag of the
// window by the strip, and the four captions that flash while a standing mode is in force.
class MenuBar : public QObject {
    Q_OBJECT
public:
    MenuBar(QWidget& window, QWidget& strip, const std::array<QLabel*, kStripLabelCount>& labels,
            core::AppState& state, core::LookEnvironment& env, platform::Clock& clock,
            core::DropDownMenusPort& dropDowns, StripWindow& stripWindow);
    ~MenuBar() override;

    // Edit.MainMenu_MouseMove: the pointer on a label of the strip (or a key about to open a
    // menu): the copy is shown over the strip.
    void MainMenu_MouseMove(int index, int shift);
    // Edit.MainMenu_Click: the menu of the label opens from the copy once the key's event has
    // been handled.
    void MainMenu_Click(int index);
    // The keys' road: both of the above, in this order.
    void OpenFromKeys(int index);

    // DummyMenu.MainMenu_MouseMove: the label (or the first enabled one on from it, in the
    // direction) highlighted; an open menu of another label gives way to this label's.
    void CopyMouseMove(int index, bool rightwards = false);
    // DummyMenu.MainMenu_Click.
    void CopyClick(int index);

    bool copyOpen() const;  // DummyMenuOpen
    void UnloadCopy();
    // The copy's labels in the caption colours (the highlighted one in its own).
    void paintCopyLabels();
    // The copy's label (or, with no copy, the strip's) on the screen, pixels.
    QRect labelScreenRect(int index) const;
    // The label highlighted on the copy; none when no copy is shown or none is highlighted.
    std::optional<int> highlightedLabel() const { return copyOpen() ? highlighted_ : std::nullopt; }
    QString copyCaption(int index) const;

    // A caption's flashing on or off; off puts the word back. Its timer runs only while the
    // window can be seen: hidden or minimised, the word stands still and nothing wakes.
    void setCaptionFlashing(int label, bool on);
    bool captionFlashing(int label) const;
    // The label's word shown, whether or not it flashes on.
    void showCaptionWord(int label);
    // TimerMainmenu's tick.
    void TimerMainmenu_Timer();
    bool mainMenuTimerActive() const;

    // Edit.NewMenu_MouseDown and NewMenu_MouseMove: the strip drags the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCopy();
    void flashTick();
    int flashSlot(int label) const;
    // The flash timer runs while a caption flashes and the window is seen; every caption that
    // does not flash then shows its word.
    void applyFlashTimer();

    QWidget& window_;
    QWidget& strip_;
    std::array<QLabel*, kStripLabelCount> labels_;
    core::AppState& state_;
    core::LookEnvironment& env_;
    platform::Clock& clock_;
    core::DropDownMenusPort& dropDowns_;
    StripWindow& stripWindow_;

    QPointer<StripCopy> copy_;
    std::optional<int> highlighted_;
    std::optional<int> pendingRequest_;
    std::unique_ptr<platform::Timer> timerMainmenu_;
    // TimerViewMenu, TimerPicturesMenu, TimerCopyMenu and TimerPasteMenu in one, in step.
    std::unique_ptr<platform::Timer> flashTimer_;
    std::array<bool, 4> flashOn_{};
    QPoint dragLast_;
};

}  // namespace ovanta::main_window
