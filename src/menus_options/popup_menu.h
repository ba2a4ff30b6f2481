#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "core/formats/monitors.h"
#include "menus_options/popup_menu_model.h"

namespace ovanta::platform {
class Clock;
class Timer;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::menus_options {

// One of the small pop-up menus (MenuCanvas, MenuGraphic, MenuText, MenuYP): borderless, on top,
// modal, at the pointer on its owner's monitor, its rows drawn from a PopupMenuModel; Timer1
// closes it once the pointer is off it.
class PopupMenu : public QDialog {
    Q_OBJECT
public:
    PopupMenu(PopupMenuDesign design, std::vector<bool> enabled, platform::Clock& clock,
              platform::WindowSystem& windows, const core::MonitorInfo& ownerMonitor,
              QWidget* parent = nullptr);
    ~PopupMenu() override;

    const PopupMenuModel& model() const { return model_; }
    // Shown, watched and focused without waiting; `showModal` waits for the answer as well.
    void open() override;
    QString showModal();
    // The row of an item on the screen (pixels, in the window).
    QRect itemRect(int item) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int itemAt(QPoint point) const;
    void Timer1_Timer();
    void closeWhenDone();

    PopupMenuModel model_;
    platform::WindowSystem& windows_;
    std::unique_ptr<platform::Timer> timer1_;
    std::vector<int> rowOf_;  // each item's row on the screen
};

}  // namespace ovanta::menus_options
