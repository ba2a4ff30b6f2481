#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

#include "core/app_state.h"
#include "core/clip_id.h"

namespace ovanta::core {
class CommandInbox;
}

namespace ovanta::platform {
class Clock;
class FileSystem;
class MessageBox;
class Timer;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class ClipActivation;
class PasteVariants;

struct CommandPasteHooks {
    // "SHOW": the main window in its normal state, visible and in front.
    std::function<void()> showMainWindow;
};

// Pastes clips named by their identifiers: the command line of a second instance, and the
// next clip of a form-filling chain.
class CommandPaste {
public:
    CommandPaste(core::AppState& state, platform::FileSystem& files, platform::WindowSystem& windows,
                 platform::Clock& clock, platform::MessageBox& messages, ClipActivation& activation,
                 PasteVariants& variants, const core::ClipFolders& folders, CommandPasteHooks hooks = {});
    ~CommandPaste();

    // The paste of one resolved identifier (what ClipIdPaster is given): the clip's text is read
    // into ClipText for the time of the paste, and the clip is pasted into the target by the
    // option.
    void PasteResolvedClip(const core::ResolvedClip& clip, core::PasteOption option);

    // A second instance's command, as the clipboard watcher's tick carries it out: "SHOW", or an
    // identifier (with an option) pasted into the window that was the target before the current
    // one, or with a last "X" into the current target. A bad identifier says "Invalid Clip ID
    // on Command Line.".
    void RunInstanceCommand(const QString& command);
    // Takes the oldest command of the inbox and runs it; false when there was none.
    bool RunPendingCommand(core::CommandInbox& inbox);

    // Icons.TimerPasteClip: the next clip of a form-filling chain, SettingsRecord.FFFollowUpClip,
    // half a second from now.
    void StartFormFillChain();
    // FileIO2.PasteClipByIdTimed with the chain's clip; a fault is said in a message box.
    void PasteFormFillNext();

    core::ClipIdPaster& paster() { return paster_; }
    CommandPasteHooks& hooks() { return hooks_; }

private:
    core::AppState& state_;
    platform::FileSystem& files_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    platform::MessageBox& messages_;
    ClipActivation& activation_;
    PasteVariants& variants_;
    CommandPasteHooks hooks_;
    core::ClipIdPaster paster_;
    std::unique_ptr<platform::Timer> chainTimer_;
};

}  // namespace ovanta::capture_paste
