#pragma once

#include "capture_paste/clip_activation.h"
#include "capture_paste/command_paste.h"
#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/paste_engine.h"
#include "capture_paste/paste_variants.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "platform/platform.h"

namespace ovanta::core {
class ClipboardGuard;
class FloatingColumnPort;
class OwnClipboardMarker;
class ProtectionPort;
class ScriptPort;
class TextEditorPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {

class KeyboardHookControl;

// What the paste road uses of the other subsystems.
struct PastePorts {
    core::ScriptPort& script;
    core::TextEditorPort& editor;
    core::ProtectionPort& protection;
    KeyboardHookControl& keyboardHook;
    const OwnSlotClips& ownSlotClips;
    // A floating column's clip opens its column.
    core::FloatingColumnPort& floatingColumn;
};

// Every way back from a clip into the user's window, wired together once the folders are
// known: the keystroke sender, keystroke clips, the paste engine, link clips, the use of a
// clip, the paste variants and the pastes by identifier. Hooks to the windows are set by the
// owner on the members.
class PasteRoad {
public:
    // files: the file system through the file layer; guard and marker: the program's one
    // clipboard guard and own marker, which the watcher shares.
    PasteRoad(core::AppState& state, platform::Platform& platform, platform::FileSystem& files,
              core::ClipboardGuard& guard, core::OwnClipboardMarker& marker, PastePorts ports);

    // Every part of the road takes the folders, after a change of the clip data folder.
    void setFolders(const core::ClipFolders& clipFolders);

    core::ClipFolders folders;
    KeystrokeSender sender;
    KeyClipSender keyClips;
    PasteEngine engine;
    LinkLauncher links;
    ClipActivation activation;
    PasteVariants variants;
    CommandPaste commands;
};

}  // namespace ovanta::capture_paste
