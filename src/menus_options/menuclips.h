#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <array>

#include "core/look/form_look_widgets.h"
#include "core/look/look_environment.h"
#include "core/look/tip_timer.h"
#include "main_window/clip_menu_items.h"
#include "menus_options/menuclips_model.h"

namespace ovanta::menus_options {

// What the menu asks of the windows around it: where its owner stands, and the program's one
// tip timer (the main window's TimerTips) for its green item tips.
class MenuclipsHost {
public:
    virtual ~MenuclipsHost() = default;
    // The owner window's place on the screen: the main window, or the floating column.
    virtual core::TwipsBox OwnerGeometry(core::GridWindow owner) = 0;
    virtual void RequestTip(const core::TipAsk& ask) = 0;
    virtual void StopTips() = 0;
};

// The clip context menu Menuclips: frameless, on top, modal, 30 items in two columns, taking
// the keyboard. MenuclipsModel holds its rules; this window places it at the pointer, draws the
// items and routes the mouse, the keys and Timer1 to the model.
class Menuclips : public QDialog {
    Q_OBJECT
public:
    // ownerMonitor: the monitor of the window it belongs to; the margin follows the main
    // window's monitor (MainMonitorIndex).
    Menuclips(core::LookEnvironment& env, MenuclipsHost& host, const main_window::ClipMenuItems& items,
              const core::MonitorInfo& ownerMonitor, QWidget* parent = nullptr);
    ~Menuclips() override;

    std::array<QLabel*, main_window::clip_menu::kItemCount> menu{};
    QTimer* Timer1 = nullptr;
    QWidget* Holdfocus = nullptr;

    const MenuclipsModel& model() const { return model_; }
    // Where the window was placed at the pointer (screen twips).
    core::TwipsPoint placement() const { return placement_; }
    // Shown modally; the answer once it closed (empty when nothing was chosen).
    main_window::ClipMenuAnswer showModal();

    // Timer1's tick: the window takes the mouse, and closes once the pointer left it.
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int itemOf(QObject* watched) const;
    void Popups(int item);
    void paintItems();
    void closeWhenDone();
    core::TwipsPoint pointerTwips() const;
    core::TwipsBox windowTwips() const;

    core::LookEnvironment& env_;
    MenuclipsHost& host_;
    MenuclipsModel model_;
    core::FormLayout form_;
    core::MonitorInfo ownerMonitor_;
    double scale_ = 1.0;
    core::TwipsPoint placement_;
};

// The menu as the cell handlers show it (ClipMenuShow): on its owner's monitor, placed at the
// pointer, modal until it answers.
class MenuclipsShow : public main_window::ClipMenuShow {
public:
    MenuclipsShow(core::LookEnvironment& env, MenuclipsHost& host) : env_(env), host_(host) {}
    main_window::ClipMenuAnswer ShowMenuclips(const main_window::ClipMenuItems& items,
                                              core::GridWindow owner) override;
    // The menu while it is shown, for the program's closing of modal windows and the tests.
    Menuclips* openMenu() { return open_; }

private:
    core::LookEnvironment& env_;
    MenuclipsHost& host_;
    Menuclips* open_ = nullptr;
};

}  // namespace ovanta::menus_options
