#pragma once

#include <QString>
#include <QStringView>

#include <memory>

#include "core/store/app_state.h"
#include "core/store/clip_id.h"

namespace ovanta::platform {
class FileSystem;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class ClipActivation;
class PasteVariants;

// Pastes clips named by their identifiers: the command line of a second instance, and the
// next clip of a form-filling chain.
class CommandPaste {
public:
    CommandPaste(core::AppState& state, platform::FileSystem& files, platform::MessageBox& messages,
                 ClipActivation& activation, PasteVariants& variants, const core::ClipFolders& folders);
    ~CommandPaste();

    // The paste of one resolved identifier (what ClipIdPaster is given): the clip's text is read
    // into ClipText for the time of the paste, and the clip is pasted into the target by the
    // option.
    void PasteResolvedClip(const core::ResolvedClip& clip, core::PasteOption option);

    // What the clipboard watcher's tick calls with a second instance's identifier (the target
    // already in front): the DialogResult code, 0 after a paste (ClipIdPaster::PasteClipById).
    int PasteClipById(const QString& clipText);

    // The next clip of a form-filling chain, when the hidden window's timer for it runs out: a
    // fault is said in a message box.
    void PasteClipByIdTimed(const QString& clipId);

    core::ClipIdPaster& paster() { return paster_; }

private:
    core::AppState& state_;
    platform::FileSystem& files_;
    platform::MessageBox& messages_;
    ClipActivation& activation_;
    PasteVariants& variants_;
    core::ClipIdPaster paster_;
};

}  // namespace ovanta::capture_paste
