/*
 * Builds the fakes and binds them into one platform::Platform, which platform() hands out by
 * reference. The bundle and the public members are two views of the same objects, so what a test
 * sets on a member is what the code under test meets. platformWith makes a further bundle in which
 * a few services are swapped and the rest are still these fakes.
 */
#pragma once

#include "doubles/fake_clipboard.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_idle_time.h"
#include "doubles/fake_key_injector.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_pointer_edges.h"
#include "doubles/fake_process_control.h"
#include "doubles/fake_screens.h"
#include "doubles/fake_shell.h"
#include "doubles/fake_sound.h"
#include "doubles/fake_text_measure.h"
#include "doubles/fake_tray.h"
#include "doubles/fake_window_system.h"
#include "platform/platform.h"

namespace ovanta::testing {

// One double of every platform service; the test scripts them through the members and
// hands platform() to the code under test.
class FakePlatform {
public:
    FakePlatform() = default;
    // The platform_ of a copy would still refer to the fakes of its source.
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeFileSystem files;
    FakeClock clock;
    FakeClipboard clipboard;
    FakeKeyInjector keyInjector;
    FakeGlobalKeys globalKeys;
    FakeWindowSystem windows;
    FakeIdleTime idleTime;
    FakeProcessControl processes;
    FakeScreens screens;
    FakeTray tray;
    // Separate from tray, so a click or tool tip on one does not show on the other.
    FakeTray plannerTray;
    FakeSound sound;
    FakeShell shell;
    FakeMessageBox messageBox;
    FakeTextMeasure textMeasure;
    FakePointerEdges pointerEdges;

    platform::Platform& platform() { return platform_; }

    // Services a test brings of its own (a real one, or a double that records more); the
    // fakes stand for the rest.
    struct Substitutes {
        // Null picks the fake of this object. The pointers are not owned, so a substitute must
        // outlive the bundle made from it.
        platform::FileSystem* files = nullptr;
        platform::ProcessControl* processes = nullptr;
        platform::Tray* tray = nullptr;
    };
    platform::Platform platformWith(const Substitutes& substitutes) {
        return {.files = substitutes.files ? *substitutes.files : files,
                .clock = clock,
                .clipboard = clipboard,
                .keyInjector = keyInjector,
                .globalKeys = globalKeys,
                .windows = windows,
                .idleTime = idleTime,
                .processes = substitutes.processes ? *substitutes.processes : processes,
                .screens = screens,
                .tray = substitutes.tray ? *substitutes.tray : tray,
                .sound = sound,
                .shell = shell,
                .messageBox = messageBox,
                .textMeasure = textMeasure,
                .pointerEdges = pointerEdges,
                .plannerTray = plannerTray};
    }

private:
    // Stands after the fakes because members are initialised in declaration order, so each fake is
    // constructed before it is bound here.
    platform::Platform platform_ = platformWith({});
};

}  // namespace ovanta::testing
