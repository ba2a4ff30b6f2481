#include "main_window/paste_road.h"

#include <QDebug>

#include "capture_paste/keystroke_sender.h"
#include "core/clip_files.h"
#include "core/shared_utilities.h"
#include "platform/clipboard.h"
#include "platform/clock.h"

namespace ovanta::main_window {

namespace {

void missing(const char* what) {
    qWarning("The paste engine does not serve %s yet.", what);
}

}  // namespace

ProgramPasteRoad::ProgramPasteRoad(platform::FileSystem& files, platform::Clipboard& clipboard,
                                   platform::Clock& clock, capture_paste::KeystrokeSender& keys,
                                   core::Sounds& sounds)
    : files_(files), clipboard_(clipboard), clock_(clock), keys_(keys), sounds_(sounds) {}

void ProgramPasteRoad::LoadClipText(const QString& clipFile, const QString& thumbFile) {
    if (engine_.LoadClipText) engine_.LoadClipText(clipFile, thumbFile);
}

void ProgramPasteRoad::UseClip(const QString& clipFile, const QString& thumbFile) {
    if (engine_.UseClip) {
        engine_.UseClip(clipFile, thumbFile);
    } else {
        missing("UseClip");
    }
}

void ProgramPasteRoad::PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) {
    if (engine_.PasteVariant) {
        engine_.PasteVariant(mode, clipFile, thumbFile);
    } else {
        missing("the Paste menu's variants");
    }
}

void ProgramPasteRoad::CopyTextWithMarker(const QString& text) {
    core::CopyUnicodeText(clipboard_, text);
    if (engine_.PutOwnClipboardMarker) engine_.PutOwnClipboardMarker();
}

void ProgramPasteRoad::ActivateTarget() {
    if (engine_.ActivateTarget) engine_.ActivateTarget();
}

void ProgramPasteRoad::PauseMs(int ms) {
    clock_.pauseMs(ms);
}

void ProgramPasteRoad::SendKeystrokes(const QString& keys) {
    keys_.SendKeystrokes(keys, true);
}

void ProgramPasteRoad::PlayPop() {
    sounds_.PlayPop();
}

QString ProgramPasteRoad::ReadClipNote(const QString& thumbFile) {
    return core::ClipFiles(files_).ReadClipNote(thumbFile);
}

}  // namespace ovanta::main_window
