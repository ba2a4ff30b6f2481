#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "capture_paste/image_paste_option.h"

namespace ovanta::platform {
class FileSystem;
struct Platform;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class KeystrokeSender;
}

namespace ovanta::core {
struct AppState;
class Sounds;
}  // namespace ovanta::core

namespace ovanta::main_window {

// What a cell click uses of the paste engine: activating a clip, the text variants of the Paste
// menu, and the steps of pasting a text of its own (a clip's name or source).
class CellPaste {
public:
    virtual ~CellPaste() = default;

    // A text clip's text (deciphered) into ResultText; DialogResult dialog_result::kCancelled
    // when the user cancelled the log-on an encrypted clip asked for.
    virtual void LoadClipText(const QString& clipFile, const QString& thumbFile) = 0;
    // Runs, types, opens or pastes the clip by the text in ClipText; a picture with
    // `imageOption` for this paste alone, else with the settings' option.
    virtual void UseClip(const QString& clipFile, const QString& thumbFile,
                         std::optional<capture_paste::ImagePasteOption> imageOption) = 0;
    // The Paste menu's text variants, modes 1..5 (upper case, lower case, proper case,
    // for a terminal, for an HTML editor), on this clip.
    virtual void PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) = 0;
    // CopyUnicodeText, then OwnClipboardMarker::PutOwnClipboardMarker.
    virtual void CopyTextWithMarker(const QString& text) = 0;
    // Brings TargetWindow to the front and waits pauseMs, and at most as long again until the X
    // server reports it focused. False when it is gone or never takes the focus: keys sent then
    // would land in another window.
    virtual bool FocusTarget(int pauseMs) = 0;
    // The X server reports TargetWindow focused now, without bringing it forward: the keys a
    // mode adds after the engine's paste go only then (the engine has reported a target that
    // never took the focus).
    virtual bool TargetHoldsFocus() = 0;
    // A wait that lets events through.
    virtual void PauseMs(int ms) = 0;
    // KeystrokeSender::SendKeystrokes with waiting.
    virtual void SendKeystrokes(const QString& keys) = 0;
    virtual void PlayPop() = 0;
    // The clip's source from its description.
    virtual QString ReadClipNote(const QString& thumbFile) = 0;
};

// The program's paste engine behind a cell click. The steps of pasting a text of the click's
// own are done here over the platform; the engine's operations (loading and using a clip, the
// text variants, the clipboard with the own marker) are handed to the engine, which the program
// wires in once start-up has found the clip folders.
class EngineCellPaste : public CellPaste {
public:
    struct Engine {
        std::function<void(const QString&, const QString&)> LoadClipText;
        std::function<void(const QString&, const QString&, std::optional<capture_paste::ImagePasteOption>)>
            UseClip;
        std::function<void(int, const QString&, const QString&)> PasteVariant;
        // The text alone on the clipboard, with the program's own marker.
        std::function<void(const QString&)> SetOwnText;

        // Every member by name, for the check that none is left unset.
        template <class Visit>
        void forEach(Visit&& visit) const {
            visit("LoadClipText", LoadClipText);
            visit("UseClip", UseClip);
            visit("PasteVariant", PasteVariant);
            visit("SetOwnText", SetOwnText);
        }
    };

    EngineCellPaste(core::AppState& state, platform::Platform& platform, platform::FileSystem& files,
                    capture_paste::KeystrokeSender& keys, core::Sounds& sounds);

    Engine& engine() { return engine_; }

    void LoadClipText(const QString& clipFile, const QString& thumbFile) override;
    void UseClip(const QString& clipFile, const QString& thumbFile,
                 std::optional<capture_paste::ImagePasteOption> imageOption) override;
    void PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) override;
    void CopyTextWithMarker(const QString& text) override;
    bool FocusTarget(int pauseMs) override;
    bool TargetHoldsFocus() override;
    void PauseMs(int ms) override;
    void SendKeystrokes(const QString& keys) override;
    void PlayPop() override;
    QString ReadClipNote(const QString& thumbFile) override;

private:
    core::AppState& state_;
    platform::Platform& platform_;
    platform::FileSystem& files_;
    capture_paste::KeystrokeSender& keys_;
    core::Sounds& sounds_;
    Engine engine_;
};

}  // namespace ovanta::main_window
