#pragma once

#include <QString>

#include "core/formats/clip_seal.h"
#include "core/store/clip_id.h"
#include "core/store/clip_store_paths.h"
#include "script/script_clip_paste_port.h"

namespace ovanta::core {
struct AppState;
class ProtectionPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::script {

// The paste road a script's clip takes once found: the one the command line's identifiers take
// (CommandPaste::PasteResolvedClip), so the processing words paste as its options do.
class ScriptPasteRoad {
public:
    virtual ~ScriptPasteRoad() = default;
    virtual void PasteClip(const core::ClipFileSet& files, core::PasteOption option) = 0;
};

// What a script asks of a clip it names.
enum class ScriptClipRequest {
    Paste,
    Check = 25,     // ThisPaste and NextPaste only
    TextOnly = 26,  // the clip's text only
};

// What reading a clip's text for a script came to.
struct ScriptClipText {
    enum class Result { Text, NoText, Unreadable };
    Result result = Result::Unreadable;
    QString text;  // whole, quotes as they stand

    bool ok() const { return result == Result::Text; }
};

// The clips a script addresses by identifier, over the identifier grammar of the command line
// (core/store/clip_id.h). Texts are read whole and by their own encoding; an encrypted clip
// read while nobody is logged on makes the log-on request first.
class ScriptClipPasting : public ScriptClipPastePort {
public:
    ScriptClipPasting(core::AppState& app, platform::FileSystem& files, platform::Clock& clock,
                      platform::Sound& sound, core::ProtectionPort& protection, ScriptPasteRoad& road);

    ScriptClipAnswer FetchClipText(const QString& identifier) override;
    ScriptClipAnswer CheckClip(const QString& identifier) override;
    ScriptClipAnswer PasteClip(const QString& identifier) override;

    ScriptClipAnswer PasteScriptClipById(const QString& identifier, ScriptClipRequest request);

    ScriptClipText ReadClipText(const QString& dataFile, const QString& descriptionFile);

    // Pastes a clip's files into the target by the option (the case and format variants).
    void PasteFiles(const core::ClipFileSet& files, core::PasteOption option);

private:
    ScriptClipText readOnce(const QString& dataFile, const QString& descriptionFile);
    bool isEncryptedText(const QString& dataFile);
    // The clip's text with hidden quotes, "" when it has none.
    QString pasteValue(const core::ClipFileSet& files);

    core::AppState& app_;
    platform::FileSystem& files_;
    platform::Clock& clock_;
    platform::Sound& sound_;
    core::ProtectionPort& protection_;
    ScriptPasteRoad& road_;
    core::LogOnClipCipher cipher_;
};

}  // namespace ovanta::script
