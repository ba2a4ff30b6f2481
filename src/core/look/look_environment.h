#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

#include "core/formats/monitors.h"
#include "core/formats/reshow_placement.h"
#include "core/formats/settings_record.h"
#include "core/formats/shared_codes.h"
#include "core/look/look_types.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/text_measure.h"

namespace ovanta::core {

// The platform services the windows' look uses.
struct LookServices {
    platform::MessageBox& messages;  // the program's message box
    platform::Sound& sound;
    platform::TextMeasure& measure;
};

// What every window's look and chrome share for the run: the settings record and the monitor
// table they read, the shared values they set, the message box and the sound. One instance,
// made at start-up and handed to every window; the record and the table belong to the
// program's state and outlive it.
class LookEnvironment {
public:
    LookEnvironment(LookServices services, const SettingsRecord& settings, const MonitorTable& monitors,
                    QString programFolder);

    platform::MessageBox& messages() { return services_.messages; }
    platform::Sound& sound() { return services_.sound; }
    platform::TextMeasure& measure() { return services_.measure; }

    // The look's part of the settings record, as it stands now.
    LookSettings settings() const { return lookSettingsOf(settings_); }

    const MonitorTable& monitorTable() const { return monitors_; }
    // MonitorTable(index); entry 0 when there is no such entry.
    MonitorInfo monitor(int index) const { return monitors_.entryOrFirst(index); }
    int MonitorIndexOfForm(const TwipsBox& window) const { return monitors_.MonitorIndexOfForm(window); }
    // The monitor under a point (screen twips); entry 0 when the point lies on none.
    int monitorIndexOfPoint(QPointF point) const;

    // The main window's monitor, where most dialogs open (MainMonitorIndex).
    int MainMonitorIndex = 0;
    // Where the message box opens; Handle 0 until the program knows where the user works.
    MonitorInfo MessageBoxMonitor;
    // One of the program's windows is in front: the message box opens on its monitor (the
    // primary when it lies on none). An unrecorded monitor leaves the box where it was.
    void SetMessageMonitor(const TwipsBox& window) { monitors_.SetMessageMonitor(window, MessageBoxMonitor); }
    // The scale the toolkit applies by itself to the Unicode controls' fonts. Qt's own scaling
    // is off, so it is 1.
    double ScreenScale = 1.0;
    FrameMetrics Frame;
    // Set while the master-password dialog or a password prompt is open: no window is laid out
    // again for another monitor meanwhile.
    bool PasswordOpen = false;
    // Set on the emergency exit: windows skip saving their positions.
    bool EmergencyExit = false;

    // The shared dialog answer (DialogResult) and the re-show hand-over (ReshowPlacement);
    // the program state binds its own, the tests use the environment's.
    qint32& DialogResult() { return *dialogResult_; }
    void bindDialogResult(qint32& dialogResult) { dialogResult_ = &dialogResult; }
    ReshowPlacement& Reshow() { return *reshow_; }
    void bindReshowPlacement(ReshowPlacement& reshow) { reshow_ = &reshow; }
    // The options dialogs shown now (OptionsDialogsOpen): the preview keeps out of their way.
    int& OptionsDialogsOpen() { return *optionsDialogsOpen_; }
    void bindOptionsDialogsOpen(int& open) { optionsDialogsOpen_ = &open; }

    QString ProgramTitle = QStringLiteral("Ovanta");
    QIcon ProgramIcon;

    // The pointer in screen pixels and the left button's state, asked at the moment; the
    // tests replace them.
    std::function<QPoint()> pointerPosition;
    std::function<bool()> leftButtonDown;

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("pointerPosition", pointerPosition);
        visit("leftButtonDown", leftButtonDown);
    }

    // The pressed picture of check boxes and option buttons ("Green.jpg" in the program
    // folder): its path, or nothing when it is missing or unreadable; that is said once per run.
    std::optional<QString> pressedPicture();

private:
    LookServices services_;
    const SettingsRecord& settings_;
    const MonitorTable& monitors_;
    QString programFolder_;
    qint32 ownDialogResult_ = 0;
    qint32* dialogResult_ = &ownDialogResult_;
    ReshowPlacement ownReshow_;
    ReshowPlacement* reshow_ = &ownReshow_;
    int ownOptionsDialogsOpen_ = 0;
    int* optionsDialogsOpen_ = &ownOptionsDialogsOpen_;
    enum class PictureState { Unknown, Present, Missing } pictureState_ = PictureState::Unknown;
};

}  // namespace ovanta::core
