#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <optional>
#include <utility>

#include "core/look/window_chrome.h"
#include "protection/logon_clip.h"
#include "protection/logon_navigation.h"
#include "protection/logon_paste.h"
#include "protection/protection_windows.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class FileSystem;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::protection {

// The log-on window's pastes as the window reaches them: its items, its memorable-word buttons
// and its web address. LogonPaste answers them in the program.
class LogonSending {
public:
    virtual ~LogonSending() = default;
    virtual void PasteItem(const QString& value, LogonButton button) = 0;
    virtual WordActionResult MemorableWord(const LogonSet& set, int k, const QString& positions,
                                           WordAction action) = 0;
    virtual LogonUrlDecision OpenLogonUrl(const QString& url) = 0;
};

// What the window works with.
struct LogonWindowContext {
    core::LookEnvironment& env;
    core::AppState& state;            // the settings record, TargetWindow, SwallowKeyPress
    platform::FileSystem& dataFiles;  // where the settings are saved when changed here
    platform::WindowSystem& windows;  // the target window, given the foreground back after a move
    LogonSending& sending;
};

// NewLogon: the log-on clip window. It floats on top without taking the focus; its items
// paste into the window the user works in.
class NewLogon : public core::FramedDialog {
    Q_OBJECT
public:
    // `place`: where the window opens (screen twips); centred on `monitor` without one.
    NewLogon(LogonWindowContext context, const LogonSet& set, const QString& title,
             std::optional<core::TwipsPoint> place, const core::MonitorInfo& monitor,
             QWidget* parent = nullptr);
    ~NewLogon() override;

    // Holds the keyboard focus for the item keys when no box or button has it.
    QWidget* FocusHolder = nullptr;
    std::array<QLabel*, kLogonItemCount> Item{};
    std::array<QLabel*, 2> MemLabel{};
    std::array<QLineEdit*, 2> MemText{};
    std::array<QPushButton*, 8> MemBtn{};
    QPushButton* MBChangeBtn = nullptr;
    QCheckBox* KeysCheck = nullptr;
    QLabel* KeysLabel = nullptr;
    QPushButton* HideHelpBtn = nullptr;
    QFrame* HelpFrame = nullptr;
    QLabel* HelpLabel = nullptr;
    QPushButton* CloseBtn = nullptr;
    // Ends the three seconds that See shows the picked characters.
    QTimer* SeeTimer = nullptr;

    const LogonNavigation& navigation() const { return navigation_; }
    // The item's paste, as a click with that button.
    void pasteItem(int item, LogonButton button);
    // MemBtn(b).
    void memorableWord(int button);
    // The watcher's tick (every 500 ms): a window put down at a new place gives the foreground
    // back to the target window.
    void watchMove();
    // The window's place in screen twips.
    core::TwipsPoint placeTwips();
    void cancel() override;

signals:
    // The window goes: its last place (screen twips).
    void closing(core::TwipsPoint place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void showCurrent();
    void showHelp(LogonHelpKey key, int word = 0);
    void fitHeight();
    void saveSettings();
    void switchFillButton();
    void switchHelp();
    void storeSendByKeys();
    void restorePositions(int word);
    // The window's own keys, seen before the control `target` that has the focus.
    bool itemKey(QKeyEvent* key, QObject* target);
    bool positionsKey(QLineEdit* box, QKeyEvent* key);
    int itemIndex(QObject* watched) const;

    LogonWindowContext c_;
    LogonSet set_;
    LogonNavigation navigation_;
    LogonMoveWatch moveWatch_;
    QTimer* watcher_ = nullptr;
    int seeWord_ = -1;
    QString seePositions_;
    LogonButton lastButton_ = LogonButton::Left;
    std::optional<std::pair<LogonHelpKey, int>> shownHelp_;
    bool sending_ = false;
    bool closing_ = false;
};

// The log-on operations of the protection port over the one NewLogon that may be open; the
// window's place and the main window's monitor are kept from one opening to the next.
class LogonWindows : public LogonWindowOperations {
public:
    explicit LogonWindows(LogonWindowContext context);
    ~LogonWindows() override;

    // Parses the clip; a badly formatted one is told and no window opens.
    void ShowLogon(const QString& clipText, const QString& title) override;
    bool IsLogonOpen() override { return LogonOpen; }
    void UnloadLogon() override;
    bool IsLogonActive() override;
    void ActivateLogon() override;

    NewLogon* window() { return window_.data(); }
    // LogonOpen: true while the window is loaded.
    bool LogonOpen = false;

private:
    void closed(core::TwipsPoint place);

    LogonWindowContext c_;
    QPointer<NewLogon> window_;
    QList<QPointer<NewLogon>> leaving_;  // closed, waiting to be deleted
    std::optional<core::TwipsPoint> lastPlace_;
    QSizeF lastSize_;
    int lastMainMonitor_ = 0;
};

}  // namespace ovanta::protection
