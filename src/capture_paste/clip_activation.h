#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "capture_paste/paste_engine.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::core {
class FloatingColumnPort;
class ProtectionPort;
class ScriptPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class MessageBox;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class KeyClipSender;
class LinkLauncher;
class PasteEngine;

// What a clip's text makes it when it is used.
enum class ClipKind {
    Script,      // begins "[[SCRIPT]]" (any case)
    Collection,  // exactly "$$Clip Coll$$": stands for a floating column, which it opens
    Split,       // holds "%SPLIT"
    KeyClip,     // begins "[KEY]" (any case)
    Link,        // ends "<@>" with a target of a known kind
    Ordinary,    // pasted
};

// The kind of a clip by its text, tested in this order. A text that ends "<@>" but whose
// target is of no known kind is Ordinary. scriptsAllowed false: a script is Ordinary.
ClipKind classifyClipText(const QString& text, bool scriptsAllowed = true);

// The text of a clip as it is used: a text clip's text (encrypted ones keep their marker), or
// a format clip's Unicode or plain text block; "" for a picture or a file that cannot be read.
QString clipFileText(platform::FileSystem& files, const QString& clipFile, const QString& thumbFile);

// A data file that is there but cannot be read (a FIFO, a device, a socket, a link loop, one
// without read permission or mostly holes) or fits none of its layouts (a count out of range,
// a length that runs past its end); a picture file is never counted as damaged here.
bool isDamagedClipData(platform::FileSystem& files, const QString& clipFile);

// What a use of a clip came to.
enum class ClipUse {
    Pasted,     // put on the clipboard by the paste engine
    Activated,  // a script, split, keystroke or link clip acted, or a floating column opened, instead
    Nothing,    // cancelled, refused, a damaged clip ("Cannot Read This File"), or one that does nothing
};

// Slot clips that this program wrote itself (an editor's save): they are not asked about as
// clips from another program.
class OwnSlotClips {
public:
    virtual ~OwnSlotClips() = default;
    virtual bool SavedByEditor(const QString& clipFile) const = 0;
};

struct ActivationHooks {
    // SplitClipPlayer::PlaySplitClip with the clip's whole text.
    std::function<void(const QString&)> playSplitClip;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("playSplitClip", playSplitClip);
    }
};

// UseClip and LoadClipText: every way of using a clip ends here.
class ClipActivation {
public:
    ClipActivation(core::AppState& state, platform::FileSystem& files, platform::MessageBox& messages,
                   platform::Sound& sound, core::ScriptPort& script, core::ProtectionPort& protection,
                   KeyClipSender& keyClips, LinkLauncher& links, PasteEngine& engine,
                   core::ClipFolders folders, const OwnSlotClips& ownClips, core::FloatingColumnPort& column,
                   ActivationHooks hooks = {});

    // Decides on ClipText (loaded here first when RequestCode is request_code::kLoadClipText)
    // what the clip is, and runs, types, opens or pastes it. A clip that came from the
    // clipboard, wherever it lies now, acts as a script, split, keystroke or program-starting
    // link clip only after the user agreed in a message box whose default is No; otherwise it
    // is pasted as text.
    // A floating column's clip opens its column instead. Does nothing while PasteBusy is set.
    // `imageOption`: the image pasting option of this one paste (a picture browser's buttons).
    ClipUse UseClip(const QString& clipFile, const QString& thumbFile,
                    std::optional<ImagePasteOption> imageOption = std::nullopt);

    // Leaves a text clip's text in ResultText (decrypted), nothing for a format clip or a
    // picture; DialogResult kCancelled when the user cancelled the password. Does nothing
    // while PasteBusy is set, and holds it while it reads.
    void LoadClipText(const QString& clipFile, const QString& thumbFile);

    // Whether the clip came from another program through the clipboard: its description
    // carries the mark, or, captured before the mark, it lies among the slots or in the history
    // and the editor did not save it.
    bool cameFromClipboard(const QString& clipFile, const QString& thumbFile) const;

    ActivationHooks& hooks() { return hooks_; }
    void setFolders(core::ClipFolders folders) { folders_ = std::move(folders); }

private:
    bool confirmActiveClip(ClipKind kind, const QString& thumbFile, const QString& text);
    // The column that the clip of "Group<s>/Group.<c>" carries; false when its files are not
    // named so.
    bool openFloatingColumn(const QString& clipFile, const QString& thumbFile);

    core::AppState& state_;
    platform::FileSystem& files_;
    platform::MessageBox& messages_;
    platform::Sound& sound_;
    core::ScriptPort& script_;
    core::ProtectionPort& protection_;
    KeyClipSender& keyClips_;
    LinkLauncher& links_;
    PasteEngine& engine_;
    core::ClipFolders folders_;
    const OwnSlotClips& ownClips_;
    core::FloatingColumnPort& column_;
    ActivationHooks hooks_;
};

}  // namespace ovanta::capture_paste
