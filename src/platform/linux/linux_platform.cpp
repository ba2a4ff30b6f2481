#include "platform/linux/linux_platform.h"

#include "platform/linux/linux_clipboard.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_global_keys.h"
#include "platform/linux/linux_idle_time.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_message_box.h"
#include "platform/linux/linux_pointer_edges.h"
#include "platform/linux/linux_process_control.h"
#include "platform/linux/linux_screens.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/linux_sound.h"
#include "platform/linux/linux_text_measure.h"
#include "platform/linux/linux_tray.h"
#include "platform/linux/linux_window_system.h"
#include "platform/unavailable_services.h"

namespace ovanta::platform {

struct LinuxPlatform::Services {
    LinuxFileSystem files;
    LinuxClock clock;
    LinuxClipboard clipboard;
    LinuxKeyInjector keyInjector;
    LinuxGlobalKeys globalKeys{&keyInjector};
    LinuxWindowSystem windows;
    LinuxIdleTime idleTime;
    LinuxProcessControl processes;
    LinuxScreens screens;
    LinuxTray tray;
    LinuxTray plannerTray;
    LinuxSound sound;
    LinuxShell shell;
    LinuxMessageBox messageBox;
    LinuxTextMeasure textMeasure;
    LinuxPointerEdges pointerEdges;
};

LinuxPlatform::LinuxPlatform()
    : services_(std::make_unique<Services>()),
      platform_{.files = services_->files,
                .clock = services_->clock,
                .clipboard = services_->clipboard,
                .keyInjector = services_->keyInjector,
                .globalKeys = services_->globalKeys,
                .windows = services_->windows,
                .idleTime = services_->idleTime,
                .processes = services_->processes,
                .screens = services_->screens,
                .tray = services_->tray,
                .sound = services_->sound,
                .shell = services_->shell,
                .messageBox = services_->messageBox,
                .textMeasure = services_->textMeasure,
                .pointerEdges = services_->pointerEdges,
                .plannerTray = services_->plannerTray} {}

LinuxPlatform::~LinuxPlatform() = default;

std::unique_ptr<LinuxPlatform> makeLinuxPlatform() {
    return std::make_unique<LinuxPlatform>();
}

}  // namespace ovanta::platform
