#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

namespace ovanta::platform {
class Clock;
class Tray;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
class MainWindowFramePort;
class MenuCommandsPort;
struct SettingsState;
class TextEditorPort;
class YearPlannerPort;

// Which picture the tray icon shows: the program's, or the grey one while capture is off or
// limited.
enum class TrayPicture { Program, Grey };

// The tray icon's record (MainTrayIcon): picture and tip.
struct TrayIconData {
    TrayPicture picture = TrayPicture::Program;
    QString tip;

    bool operator==(const TrayIconData&) const = default;
};

// The tray icon's picture and tip for a capture mode: 0 off, 1 all, 2 text only, 3 graphics
// only; any other mode leaves the record as it is.
void FillTrayIconData(TrayIconData& data, int mode, const QString& title);

// The tray popup menu's commands.
enum class TrayCommand {
    View,  // with the view 0..7
    ResetCurrentViewPosition,
    ResetAllViewPositions,
    ResetTextEditorPosition,
    ResetYearPlannerPosition,
    TurnCapturing,  // off while capture is on, on again while it is off
    Exit,
};

struct TrayMenuItem {
    QString text;
    TrayCommand command = TrayCommand::Exit;
    int view = -1;
    bool separatorBefore = false;

    bool operator==(const TrayMenuItem&) const = default;
};

// The popup menu in its order: the eight views by name, the placement resets, capture on or
// off, "Exit".
QList<TrayMenuItem> trayMenuItems(const QStringList& viewNames, bool captureOn);

// What the tray's clicks and commands reach.
struct TrayHandlers {
    // A modal window of the program is open: it is brought forward and the click does nothing
    // else. True when one was.
    std::function<bool()> BringModalWindowForward;
    std::function<QStringList()> ViewNames;  // views 1 to 8
    std::function<bool()> CaptureOn;
    // Shows the popup menu at a screen position; the chosen item goes to RunTrayCommand.
    std::function<void(QPoint, const QList<TrayMenuItem>&)> ShowMenu;
    // The main window's cell-number jump box is emptied and closed before the menu opens.
    std::function<void()> ClearJumpBox;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("BringModalWindowForward", BringModalWindowForward);
        visit("ViewNames", ViewNames);
        visit("CaptureOn", CaptureOn);
        visit("ShowMenu", ShowMenu);
        visit("ClearJumpBox", ClearJumpBox);
    }
};

// The program's notification-area icon. Where the desktop has no tray, nothing is shown and
// the program runs without it.
class TrayIcon {
public:
    // Clicks closer together than this are one click.
    static constexpr int kClickGuardMs = 500;

    TrayIcon(platform::Tray& tray, platform::Clock& clock, MainWindowFramePort& mainWindow, QIcon programIcon,
             QIcon greyIcon);

    TrayHandlers& handlers() { return handlers_; }
    TrayIconData& MainTrayIcon() { return data_; }

    void FillTrayIconData(int mode, const QString& title);
    // NIM_ADD, NIM_MODIFY and NIM_DELETE.
    void Add();
    void Modify();
    void Delete();
    bool isShown() const { return shown_; }
    bool isAvailable() const;

    // The icon's mouse messages.
    void LeftButtonUp();
    void RightButtonUp(const QPoint& at);

private:
    bool acceptClick();
    void apply();

    platform::Tray& tray_;
    platform::Clock& clock_;
    MainWindowFramePort& mainWindow_;
    QIcon programIcon_;
    QIcon greyIcon_;
    TrayIconData data_;
    TrayHandlers handlers_;
    bool shown_ = false;
    qint64 lastClickMs_ = -1;
};

// The left click: a main window in front is minimised, else it is restored and brought to the
// front.
void ToggleMainWindow(MainWindowFramePort& mainWindow);

// What the popup menu's commands act on.
struct TrayCommandTargets {
    MainWindowFramePort& mainWindow;
    MenuCommandsPort& menuCommands;
    TextEditorPort* textEditor = nullptr;
    YearPlannerPort* yearPlanner = nullptr;
    SettingsState& settings;
    AppState& state;
    std::function<void()> SaveSettings;
    // The close of the main window by "Exit": no question, but the refusals still apply.
    std::function<void()> Exit;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("textEditor", textEditor);
        visit("yearPlanner", yearPlanner);
        visit("SaveSettings", SaveSettings);
        visit("Exit", Exit);
    }
};

// Carries out the chosen popup menu item.
void RunTrayCommand(const TrayMenuItem& item, TrayCommandTargets& targets);

}  // namespace ovanta::core
