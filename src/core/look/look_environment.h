#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "core/look/look_types.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/text_measure.h"

namespace ovanta::core {

// What every window's look and chrome share for the run: the settings they read, the monitor
// table, the program's message box and sound, and the flags that stop a window from being laid
// out again. One instance, made at start-up and handed to every window.
class LookEnvironment {
public:
    LookEnvironment(platform::MessageBox& messages, platform::Sound& sound, platform::TextMeasure& measure,
                    QString programFolder);

    platform::MessageBox& messages() { return messages_; }
    platform::Sound& sound() { return sound_; }
    platform::TextMeasure& measure() { return measure_; }

    LookSettings& settings() { return settings_; }
    const LookSettings& settings() const { return settings_; }

    // The monitor table. Never empty: without monitors it holds one 1920 x 1080 monitor at scale 1.
    void setMonitors(std::vector<LookMonitor> monitors);
    const std::vector<LookMonitor>& monitors() const { return monitors_; }
    // Entry `index`, entry 0 when there is no such entry.
    LookMonitor monitor(int index) const;
    // The monitor that holds the window's top-left corner, else the nearest one.
    int MonitorIndexOfForm(const TwipsBox& window) const;
    // The monitor under a point (screen twips); entry 0 when the point lies on none.
    int monitorIndexOfPoint(QPointF point) const;

    // The main window's monitor, where most dialogs open (MainMonitorIndex).
    int MainMonitorIndex = 0;
    // Where the message box opens; Handle 0 until the program knows where the user works.
    LookMonitor MessageBoxMonitor;
    // The scale the toolkit applies by itself to the Unicode controls' fonts (1 with Qt's own
    // scaling off).
    double ScreenScale = 1.0;
    FrameMetrics Frame;
    // Set while the master-password dialog or a password prompt is open: no window is laid out
    // again for another monitor meanwhile.
    bool PasswordOpen = false;
    // Set on the emergency exit: windows skip saving their positions.
    bool EmergencyExit = false;

    // The shared dialog answer (DialogResult).
    qint32& DialogResult() { return *dialogResult_; }
    // Points the shared answer at the program state's own value.
    void bindDialogResult(qint32& dialogResult) { dialogResult_ = &dialogResult; }

    QString ProgramTitle = QStringLiteral("Ovanta");
    QIcon ProgramIcon;

    // The pointer in screen pixels and the left button's state, asked at the moment; the
    // tests replace them.
    std::function<QPoint()> pointerPosition;
    std::function<bool()> leftButtonDown;

    // The pressed picture of check boxes and option buttons ("Green.jpg" in the program
    // folder): its path, or nothing when it is missing or unreadable; that is said once per run.
    std::optional<QString> pressedPicture();

private:
    platform::MessageBox& messages_;
    platform::Sound& sound_;
    platform::TextMeasure& measure_;
    QString programFolder_;
    LookSettings settings_;
    std::vector<LookMonitor> monitors_;
    qint32 ownDialogResult_ = 0;
    qint32* dialogResult_ = &ownDialogResult_;
    enum class PictureState { Unknown, Present, Missing } pictureState_ = PictureState::Unknown;
};

// The desktop's screens as monitors at scale 1, until the monitor table takes over.
std::vector<LookMonitor> monitorsOfScreens();

}  // namespace ovanta::core
