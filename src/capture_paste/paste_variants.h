#pragma once

#include <QString>

#include <functional>

#include "capture_paste/clip_activation.h"
#include "core/store/app_state.h"

namespace ovanta::core {
class ClipboardGuard;
class OwnClipboardMarker;
class ScriptPort;
class TextEditorPort;
struct TextCleanOptions;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class Sound;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class KeystrokeSender;

// How a text variant changes the clipboard's text.
enum class TextVariant { UpperCase, LowerCase, ProperCase, HtmlEditor, Cleaned };

// The Paste menu's standing variants (PasteSpecialMode).
namespace paste_mode {
inline constexpr int None = 0;
inline constexpr int UpperCase = 1;
inline constexpr int LowerCase = 2;
inline constexpr int ProperCase = 3;
inline constexpr int DosWindow = 4;
inline constexpr int HtmlEditor = 5;
inline constexpr int NameOnly = 6;
inline constexpr int NameThenClip = 7;
inline constexpr int ClipThenName = 8;
inline constexpr int SourceOnly = 9;
inline constexpr int SourceThenClip = 10;
inline constexpr int ClipThenSource = 11;
inline constexpr int ThenRight = 12;
inline constexpr int ThenDown = 13;
inline constexpr int ThenEnter = 14;
inline constexpr int ThenBlankLine = 15;
inline constexpr int ThenTab = 16;
inline constexpr int ThenSpace = 17;
}  // namespace paste_mode

// Who starts a variant: the Paste menu and the cells follow the paste mode (direct or
// indirect) and the view's minimising; a script or the command line always pastes.
enum class VariantRoad { Menu, Command };

struct VariantHooks {
    std::function<void(bool on)> setWatcherEnabled;  // the clipboard watcher's timer
    std::function<void(bool busy)> setBusyPointer;
    std::function<void()> minimizeMainWindow;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("setWatcherEnabled", setWatcherEnabled);
        visit("setBusyPointer", setBusyPointer);
        visit("minimizeMainWindow", minimizeMainWindow);
    }
};

// The text after the change of a variant; the clean-up takes the view's options in their
// fixed order (upper case before proper case, and so on).
QString changeVariantText(TextVariant variant, const QString& text, core::ScriptPort& script,
                          core::TextEditorPort& editor, const core::TextCleanOptions& clean);

// The services the variants work with.
struct VariantServices {
    platform::FileSystem& files;
    core::ClipboardGuard& guard;
    core::OwnClipboardMarker& marker;
    platform::WindowSystem& windows;
    platform::Clock& clock;
    platform::Sound& sound;
    KeystrokeSender& keys;
    core::ScriptPort& script;
    core::TextEditorPort& editor;
};

// The paste variants: the clip is put on the clipboard by the ordinary road with pasting
// switched off (which asks for the log-on an encrypted clip needs), then the clip's own text,
// read from its files, is changed, put on the clipboard and pasted here. A clip that acts instead (a
// script, split, keystroke or link clip) ends the variant: nothing else is pasted.
class PasteVariants {
public:
    PasteVariants(core::AppState& state, VariantServices services, ClipActivation& activation,
                  VariantHooks hooks = {});

    void PasteUpperCase(const QString& clipFile, const QString& thumbFile,
                        VariantRoad road = VariantRoad::Menu);
    void PasteLowerCase(const QString& clipFile, const QString& thumbFile,
                        VariantRoad road = VariantRoad::Menu);
    void PasteProperCase(const QString& clipFile, const QString& thumbFile,
                         VariantRoad road = VariantRoad::Menu);
    void PasteForHtmlEditor(const QString& clipFile, const QString& thumbFile,
                            VariantRoad road = VariantRoad::Menu);
    // The "Txt" button: the view's clean-up choices.
    void PasteCleanedText(const QString& clipFile, const QString& thumbFile);
    // Into a terminal window, whose paste key is Shift+Insert.
    void PasteToDosWindow(const QString& clipFile, const QString& thumbFile,
                          VariantRoad road = VariantRoad::Menu);

    // A click's paste in a Paste-menu mode (PasteSpecialMode, 0..17): name is the cell's
    // caption; slot tells a clipboard slot from a sheet or floating-column cell. Returns what
    // became of the clip where it was used.
    ClipUse PasteInMode(int mode, const QString& clipFile, const QString& thumbFile, const QString& name,
                        bool slot);

    // Puts a text on the clipboard with the own marker, brings TargetWindow forward, waits the
    // paste delay and sends the paste keystroke. False when the target could not be brought
    // forward, did not take the focus, or the clipboard could not be set.
    bool pasteText(const QString& text);

    VariantHooks& hooks() { return hooks_; }

private:
    void textVariant(TextVariant variant, const QString& clipFile, const QString& thumbFile,
                     VariantRoad road);
    // The clip on the clipboard by the ordinary road, without the paste keystroke.
    ClipUse useWithoutPasting(const QString& clipFile, const QString& thumbFile);
    ClipUse useClip(const QString& clipFile, const QString& thumbFile);
    // TargetWindow forward with the keyboard focus, after the paste delay; false when it never
    // took the focus.
    bool focusTarget();
    void sendPasteKeys();
    void sendKeys(const QString& keys);
    void minimiseAfterPaste();
    void playPop();

    core::AppState& state_;
    VariantServices services_;
    ClipActivation& activation_;
    VariantHooks hooks_;
};

}  // namespace ovanta::capture_paste
