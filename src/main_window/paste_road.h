#pragma once

#include <QString>

#include <functional>

namespace ovanta::platform {
class Clipboard;
class Clock;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class KeystrokeSender;
}

namespace ovanta::core {
class Sounds;
}

namespace ovanta::main_window {

// What a cell click uses of the paste engine: activating a clip, the text variants of the Paste
// menu, and the steps of pasting a text of its own (a clip's name or source).
class PasteRoad {
public:
    virtual ~PasteRoad() = default;

    // DateTime.LoadClipText: a text clip's text (deciphered) into ResultText; DialogResult 1
    // when the user cancelled the log-on an encrypted clip asked for.
    virtual void LoadClipText(const QString& clipFile, const QString& thumbFile) = 0;
    // DateTime.UseClip: runs, types, opens or pastes the clip by the text in ClipText.
    virtual void UseClip(const QString& clipFile, const QString& thumbFile) = 0;
    // The Paste menu's text variants, modes 1..5: NewMenu.PasteUpperCase, PasteLowerCase,
    // PasteProperCase, PasteToDosWindow and PasteForHtmlEditor, on this clip.
    virtual void PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) = 0;
    // UnicodeStuff.CopyUnicodeText and Utils.PutOwnClipboardMarker.
    virtual void CopyTextWithMarker(const QString& text) = 0;
    // Brings TargetWindow to the front.
    virtual void ActivateTarget() = 0;
    // TopWindow.PauseMs: a wait that lets events through.
    virtual void PauseMs(int ms) = 0;
    // Keysend.SendKeystrokes with waiting.
    virtual void SendKeystrokes(const QString& keys) = 0;
    // Utils.PlayPop.
    virtual void PlayPop() = 0;
    // UnicodeStuff.ReadClipNote: the clip's source from its description.
    virtual QString ReadClipNote(const QString& thumbFile) = 0;
};

// The paste road of the program: the steps that the shared services give are done here; the
// engine's own operations (using a clip, loading its text, the variants, the clipboard marker
// and the target window) are handed over to whoever serves them.
class ProgramPasteRoad : public PasteRoad {
public:
    struct Engine {
        std::function<void(const QString&, const QString&)> LoadClipText;
        std::function<void(const QString&, const QString&)> UseClip;
        std::function<void(int, const QString&, const QString&)> PasteVariant;
        std::function<void()> PutOwnClipboardMarker;
        std::function<void()> ActivateTarget;
    };

    ProgramPasteRoad(platform::FileSystem& files, platform::Clipboard& clipboard, platform::Clock& clock,
                     capture_paste::KeystrokeSender& keys, core::Sounds& sounds);

    Engine& engine() { return engine_; }

    void LoadClipText(const QString& clipFile, const QString& thumbFile) override;
    void UseClip(const QString& clipFile, const QString& thumbFile) override;
    void PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) override;
    void CopyTextWithMarker(const QString& text) override;
    void ActivateTarget() override;
    void PauseMs(int ms) override;
    void SendKeystrokes(const QString& keys) override;
    void PlayPop() override;
    QString ReadClipNote(const QString& thumbFile) override;

private:
    platform::FileSystem& files_;
    platform::Clipboard& clipboard_;
    platform::Clock& clock_;
    capture_paste::KeystrokeSender& keys_;
    core::Sounds& sounds_;
    Engine engine_;
};

}  // namespace ovanta::main_window
