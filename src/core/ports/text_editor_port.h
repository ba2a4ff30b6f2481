#pragma once

#include <QPoint>
#include <QString>

#include <optional>

#include "core/formats/monitors.h"
#include "core/ports/port_types.h"

namespace ovanta::core {

// How WordWrapText joins lines broken by single line breaks.
enum class WordWrapMode {
    KeepShortLines = 1,  // lines of 35 characters or fewer keep their break
    JoinAll = 2,
};

// The timers of the text clip editor that the monitor handling switches.
enum class TextEditorTimer { Timer1, TimerPosn };

// A selection in the editor's text box: 0-based character offsets.
struct TextSelection {
    int start = 0;
    int end = 0;

    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// What the text clip editor opens on: the clip SelectedClip of the grid CurrentClipKind (an empty
// cell for a new clip), EditFromSlot, EditClipEncrypted, and ResultText "new script" (a new
// script starts).
struct ClipEditRequest {
    CellRef SelectedClip;
    bool EditFromSlot = false;
    bool EditClipEncrypted = false;
    bool NewScript = false;

    friend bool operator==(const ClipEditRequest&, const ClipEditRequest&) = default;
};

// What the clip store, the shared services and the capture and paste engine use
// of the text clip editor, the text clean-up functions, the find dialog and the
// spelling check.
class TextEditorPort {
public:
    virtual ~TextEditorPort() = default;

    // Clean-up functions: each takes a text and returns the cleaned text.

    // Removes the ">" characters and blanks at the start and after every line break.
    virtual QString StripEmailChevrons(const QString& text) = 0;
    virtual QString StripHTML(const QString& text) = 0;
    // Every "&nbsp" (any case) and every character 160 becomes a blank.
    virtual QString ReplaceNbsp(const QString& text) = 0;
    // Drops every character whose ANSI code is 127 or more.
    virtual QString StripHighAscii(const QString& text) = 0;
    // Every CR not followed by LF gets an LF after it.
    virtual QString FixSingleReturns(const QString& text) = 0;
    virtual QString WordWrapText(const QString& text, WordWrapMode mode) = 0;
    // Removes leading blanks, double blanks and blanks before CR or LF.
    virtual QString StripSpaces(const QString& text) = 0;
    virtual QString StripBlankLines(const QString& text) = 0;
    // A blank line after every line.
    virtual QString AddLineFeeds(const QString& text) = 0;
    // Joins all paragraphs into one line.
    virtual QString CombineParagraphs(const QString& text) = 0;
    // Each CR becomes "<br>", each LF is dropped.
    virtual QString CrToHtmlBreaks(const QString& text) = 0;
    virtual QString CapitaliseWords(const QString& text) = 0;

    // The text clip editor.

    virtual bool IsEditorOpen() = 0;
    // Closes the editor; false when it stayed open.
    virtual bool UnloadEditor() = 0;
    virtual void SetEditorSelection(TextSelection selection) = 0;
    virtual TextSelection EditorSelection() = 0;
    // Enables or disables every control of the editor except its title strip and menu.
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual void SetTimerEnabled(TextEditorTimer timer, bool enabled) = 0;

    // Find and spelling.

    // The find dialog; the text to find, or nothing when it was cancelled.
    virtual std::optional<QString> ShowFinderForm() = 0;
    // Where the mouse pointer was when the spelling check started.
    virtual QPoint SpellCursorPos() = 0;

    // Opening the windows.

    // EditClip, the text clip editor, shown (not modal); IsEditorOpen is ClipEditorOpen.
    virtual void ShowEditClip(const ClipEditRequest& request) = 0;
    // The open editor called back to a cell: EditorFocusState 3, its taskbar placeholder
    // restored, topmost when the main window keeps on top, brought to the front.
    virtual void ReturnToEditor(bool onTop) = 0;
    // TxtSettings, modal, for the current view's plain-text clean-up choices, on the monitor of
    // the window that opens it; it shows again while ReshowPlacement.Reload is -1.
    virtual void ShowTxtSettings(const MonitorInfo& opener) = 0;
    // AutoTxtSettings, modal once; it saves its own options.
    virtual void ShowAutoTxtSettings() = 0;
};

}  // namespace ovanta::core
