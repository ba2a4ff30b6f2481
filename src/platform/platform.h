#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/global_keys.h"
#include "platform/idle_time.h"
#include "platform/key_injector.h"
#include "platform/message_box.h"
#include "platform/pointer_edges.h"
#include "platform/process_control.h"
#include "platform/screens.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "platform/tray.h"
#include "platform/window_system.h"

namespace ovanta::platform {

// Every platform service, handed to the program as one object. The services are owned
// elsewhere (LinuxPlatform, or the tests' FakePlatform) and outlive this.
struct Platform {
    FileSystem& files;
    Clock& clock;
    Clipboard& clipboard;
    KeyInjector& keyInjector;
    GlobalKeys& globalKeys;
    WindowSystem& windows;
    IdleTime& idleTime;
    ProcessControl& processes;
    Screens& screens;
    Tray& tray;
    Sound& sound;
    Shell& shell;
    MessageBox& messageBox;
    TextMeasure& textMeasure;
    PointerEdges& pointerEdges;
    // The year planner's own icon in the notification area, beside the program's.
    Tray& plannerTray;
};

}  // namespace ovanta::platform
