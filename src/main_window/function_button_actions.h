#pragma once

#include <QString>

#include <optional>

#include "capture_paste/image_paste_option.h"

#include "core/formats/clip_links.h"
#include "core/ports/port_types.h"
#include "main_window/function_button_placement.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class MessageBox;
class Shell;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class LinkLauncher;
}

namespace ovanta::main_window {

inline bool isPictureButton(FunctionButton b) {
    return b >= FunctionButton::Picture1;
}
inline bool isCustomButton(FunctionButton b) {
    return b == FunctionButton::Red || b == FunctionButton::Green || b == FunctionButton::Blue;
}
// 0..3 for the picture buttons, the custom buttons' 0 red, 1 green, 2 blue.
inline int buttonIndex(FunctionButton b) {
    return isPictureButton(b) ? int(b) - int(FunctionButton::Picture1) : int(b) - int(FunctionButton::Red);
}

// A button's caption for its size; the Dial button's keeps an "&" before its key with keyboard
// method 1, and the picture buttons read "a".."d" while the cell numbers are shown. "?" is not
// sized: its caption comes from questionCaption.
QString buttonCaption(FunctionButton b, bool large, int keyboardMethod, bool slotNumbersShown = false);
// A button's width in twips at `scale`; "?" and the picture buttons keep theirs (0 here).
double buttonWidth(FunctionButton b, bool large, double scale);
// The size hint, the second line of most tips.
QString sizeHint(bool large);
// A button's tip: its lines joined by CR LF. customFirstLine: a custom button's first line (" "
// and its Paste-menu item).
QString buttonTip(FunctionButton b, bool large, const QString& customFirstLine = {});
// The Paste menu's special paste `mode` (1..17) as its item reads, without "&"; empty for others.
QString specialPasteCaption(int mode);
// "?", "G", "T" or "U" for MixedClipPaste 0..3; empty for any other value (the caption stays).
QString questionCaption(int mixedClipPaste);
// TimerQBtn's tick: a shown letter goes, an empty caption gets the letter back.
QString blinkQuestionCaption(const QString& caption, int mixedClipPaste);

// The characters of a phone number that are dialled, in their order.
QString dialDigits(const QString& phoneNumber);
// The clip text's first line, trimmed of blanks, as "Run" and "Open" take it.
QString pathButtonLine(const QString& clipText);

// The text that Dial shows when no program takes a "tel:" address.
inline constexpr auto kDialError =
    "Error dialing number : No Windows Telephony dialing application is running and none could be started.";

// What the placement found for the buttons of the shown cell.
struct ButtonsClip {
    core::CellRef cell;
    bool shown = false;  // the buttons stand over `cell`
    QString ClipText;
    QString FoundPhoneNumber;
    QString FoundEmailAddress;
    QString WebButtonAddress;
};

// What the buttons ask of the window that holds them and of the program.
class FunctionButtonHost {
public:
    virtual ~FunctionButtonHost() = default;

    // The cell made current, with the selection marker on it.
    virtual void SelectCell(core::CellRef cell) = 0;
    // The cell's release handler as a left click without modifiers.
    virtual void ClickCell(core::CellRef cell) = 0;
    // A Paste-menu mode (1..17) run on the cell's clip as the click runs it; sourceBreaks: mode 9
    // pastes the source with its two trailing line breaks; a picture goes with `imageOption`
    // when given, else with the settings' option.
    virtual void PasteInMode(int mode, core::CellRef cell, bool sourceBreaks,
                             std::optional<capture_paste::ImagePasteOption> imageOption) = 0;
    // The text variants 1..5 of the Paste menu on the cell's clip.
    virtual void PasteVariant(int mode, core::CellRef cell) = 0;
    virtual void PasteCleanedText(core::CellRef cell) = 0;
    // DateTime.UseClip on the cell's clip, a picture with `imageOption` for this paste alone.
    virtual void UseClip(core::CellRef cell, std::optional<capture_paste::ImagePasteOption> imageOption) = 0;
    virtual void SetWatcherEnabled(bool enabled) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    // TimerTips off and the tip closed.
    virtual void StopTips() = 0;
    virtual void Minimize() = 0;
    virtual bool IsMinimized() = 0;
    virtual void HideViewer() = 0;
    virtual void PlayPop() = 0;
    // Every function button hidden (FileIO.HideCellButtons).
    virtual void HideAllButtons() = 0;
    // The size switch of the buttons of every window that has them.
    virtual void SwitchButtonSize() = 0;
    // The option dialogs, shown modally for the main window.
    virtual void ShowTxtSettings() = 0;
    virtual void ShowFFOptionsForm() = 0;
    virtual void ShowPreviewTextOptions() = 0;
    // The cell's hover run again with its clip read anew, so the buttons are placed anew.
    virtual void HoverAgain(core::CellRef cell) = 0;
    virtual void SetQuestionCaption(const QString& caption) = 0;
    // The launcher of documents, addresses and programs ("Run", "Open", "Eml", "Net").
    virtual capture_paste::LinkLauncher& Links() = 0;
};

// What the function buttons do when pressed and released (the rules; the widgets route their
// mouse events here). Buttons and modifiers are the click road's bit sets.
class FunctionButtonActions {
public:
    FunctionButtonActions(core::AppState& state, FunctionButtonHost& host, platform::Shell& shell,
                          platform::MessageBox& messages);

    // The placement's findings for the cell the buttons now stand over.
    void setClip(const ButtonsClip& clip) { clip_ = clip; }
    const ButtonsClip& clip() const { return clip_; }

    void Pressed(FunctionButton b, int button, int shift);
    // inside: the release point lies on the pressed button (a release after dragging off does
    // nothing).
    void Released(FunctionButton b, int button, int shift, bool inside);

    // Windialer.DialNumber: "tel:" with the number through the desktop; its error when no
    // program takes it.
    void DialNumber(const QString& number);

private:
    void releaseCustom(int index, int button, int shift, bool inside);
    void releasePicture(int index, int button, bool inside);
    void minimiseStep();

    core::AppState& state_;
    FunctionButtonHost& host_;
    platform::Shell& shell_;
    platform::MessageBox& messages_;
    ButtonsClip clip_;
};

}  // namespace ovanta::main_window
