/*
 * Puts a cell click's paste steps to work: four operations go to the callbacks in engine_, while
 * focusing, waiting, typing and the pop sound run directly on the platform, the keystroke sender
 * and the sounds. The callbacks are empty until they are filled in through engine(), so each
 * forwarding method tests its own before the call; a click that comes too early then ends without
 * std::bad_function_call. Both focus methods read state_.TargetWindow at the moment of the call.
 */
#include "main_window/cell_paste.h"

#include <QDebug>

#include "capture_paste/keystroke_sender.h"
#include "capture_paste/target_focus.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "platform/platform.h"

namespace ovanta::main_window {

namespace {

void missing(const char* what) {
    qWarning("The paste engine is not ready for %s.", what);
}

}  // namespace

EngineCellPaste::EngineCellPaste(core::AppState& state, platform::Platform& platform,
                                 platform::FileSystem& files, capture_paste::KeystrokeSender& keys,
                                 core::Sounds& sounds)
    : state_(state), platform_(platform), files_(files), keys_(keys), sounds_(sounds) {}

void EngineCellPaste::LoadClipText(const QString& clipFile, const QString& thumbFile) {
    // An unset callback passes without a warning here, unlike in the other three engine calls.
    // ResultText and ClipText then stay as the caller left them.
    if (engine_.LoadClipText) engine_.LoadClipText(clipFile, thumbFile);
}

void EngineCellPaste::UseClip(const QString& clipFile, const QString& thumbFile,
                              std::optional<capture_paste::ImagePasteOption> imageOption) {
    if (engine_.UseClip) {
        engine_.UseClip(clipFile, thumbFile, imageOption);
    } else {
        missing("UseClip");
    }
}

void EngineCellPaste::PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) {
    if (engine_.PasteVariant) {
        engine_.PasteVariant(mode, clipFile, thumbFile);
    } else {
        missing("the Paste menu's variants");
    }
}

void EngineCellPaste::CopyTextWithMarker(const QString& text) {
    if (text.isEmpty()) return;
    if (engine_.SetOwnText) {
        engine_.SetOwnText(text);
    } else {
        missing("the clipboard");
    }
}

bool EngineCellPaste::FocusTarget(int pauseMs) {
    // The pair holds the fixed wait and the longest further wait for the focus: a pauseMs of 200
    // waits 200 ms, then up to 200 ms more.
    return capture_paste::FocusPasteTarget(platform_.windows, platform_.clock, state_.TargetWindow,
                                           {pauseMs, pauseMs}) == capture_paste::TargetFocus::Focused;
}

bool EngineCellPaste::TargetHoldsFocus() {
    return platform_.windows.hasKeyboardFocus(state_.TargetWindow);
}

void EngineCellPaste::PauseMs(int ms) {
    platform_.clock.pauseMs(ms);
}

void EngineCellPaste::SendKeystrokes(const QString& keys) {
    // Ctrl+V leaves the lock keys alone; anything else needs them off to type as written.
    keys_.SendKeystrokes(keys, true, keys == QLatin1String("^(v)"));
}

void EngineCellPaste::PlayPop() {
    sounds_.PlayPop();
}

QString EngineCellPaste::ReadClipNote(const QString& thumbFile) {
    return core::ClipFiles(files_).ReadClipNote(thumbFile);
}

}  // namespace ovanta::main_window
