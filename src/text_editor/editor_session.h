#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "core/ports/port_types.h"
#include "core/ports/save_changes_port.h"
#include "core/ports/text_editor_port.h"
#include "core/store/clip_store_paths.h"
#include "text_editor/offer_action.h"

namespace ovanta::platform {
class FileSystem;
class Shell;
}  // namespace ovanta::platform

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class ClipboardSlots;
class FileLayer;
}  // namespace ovanta::core

namespace ovanta::text_editor {

inline constexpr QStringView kEditInProgressRefusal = u"Please save or cancel the current edit first";
inline constexpr QStringView kEditorOpenOnClose = u"Please save or cancel this edit.";
inline constexpr QStringView kUnreadableNotSaved = u"This clip could not be read, so its text is not saved.";
inline constexpr QStringView kScrolledOffMessage =
    u"The clip you are editing has now scrolled off the clipboard.\r\n\r\nThis will be saved as a new clip.";
inline constexpr QStringView kUntitledClip = u"Untitled Clip";
inline constexpr QStringView kNewScriptStart = u"[[Script]]\r\n";
inline constexpr int kNewScriptCaret = 12;
inline constexpr int kColourButtons = 15;

// The script check that runs before every save; the script checker fills it in.
class ScriptCheck {
public:
    virtual ~ScriptCheck() = default;
    // May change the text. False when the user keeps a fault to correct it: nothing is saved.
    virtual bool CheckScript(QString& text, bool checkingOn) = 0;
    // The check when the caret has left a changed line (script checking on); `caret`, a stored
    // position, stays on its character through the rewrites. False when the user went back to
    // a fault: the key is dropped, and `caret` is where the fault's correction starts.
    virtual bool CheckChangedLine(QString& text, int& caret) {
        Q_UNUSED(text);
        Q_UNUSED(caret);
        return true;
    }
};
// Passes every text as it is.
ScriptCheck& passThroughScriptCheck();

// What the editor's document asks of the program and of its window.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    // The files of a cell: a clipboard slot, a cell of the shown sheet or of the open
    // floating column.
    virtual core::ClipFileSet clipFiles(core::CellRef cell) = 0;
    // The slots, nullptr before the store is made.
    virtual core::ClipboardSlots* clipSlots() = 0;
    // The log-on request of the editor's road; false when it was cancelled.
    virtual bool ensureClipKey() = 0;
    // A message box of style 48 over the editor.
    virtual void showMessage(const QString& text) = 0;
    // SaveChanges, "This clip has been edited.", centred over the editor.
    virtual core::SaveChangesAnswer askSaveChanges() = 0;
    // AskActionForm for the kind; true when "Shortcut only" was chosen.
    virtual bool askShortcutOnly(OfferKind kind) = 0;
    // The text box shows the text with "<@>" for a second before the save goes on.
    virtual void showShortcutMark(const QString& text) = 0;
    // The text as a new slot clip, stored by the capture without touching the clipboard
    // (ClipCapture::StoreEditedText); false when it could not be stored.
    virtual bool storeNewSlotClip(const QString& text, const QString& source) = 0;
    // After a save: the sheet again (LoadSheet and the paste letters), or the floating column
    // (List.ReloadList).
    virtual void refresh(core::CellGrid grid) = 0;
    // After the unload the edited cell becomes the current cell.
    virtual void selectCell(core::CellRef cell) = 0;
};

// Everything the session reads and writes. The references outlive it.
struct EditorSessionContext {
    core::AppState& state;
    platform::FileSystem& files;  // reads
    core::FileLayer& layer;       // writes
    core::CellCaptionsPort& cells;
    platform::Shell& shell;  // whether a path names a program, for the offer
    EditorHost& host;
    ScriptCheck& scriptCheck = passThroughScriptCheck();
};

// The editor's document as the window shows it; the text keeps CR LF (text_positions.h).
struct EditorDocument {
    core::CellGrid kind = core::CellGrid::Sheet;  // OpenKind
    int number = 0;                               // ClipNumber
    core::ClipFileSet files;                      // DataPath, DescriptionPath
    QString text;
    QString name;
    QString source;
    qint32 colour = 0;  // ClipColour
    bool unicodeDescription = false;
    bool longTrailer = false;  // the description has the 511-byte trailer
    bool encrypted = false;    // saved in the sealed form
    bool readOnly = false;     // the clip could not be read: its text is never saved
    bool exists = false;       // the data file was there at load
    QString slotCaption;       // SlotCaption: the slot's own caption
};

// What the window holds when it saves or closes.
struct EditorFields {
    QString text;                  // stored form (CR LF)
    QString name;                  // the name box
    std::optional<qint32> colour;  // the selected colour button's colour; none selected: nullopt
    QString source;                // Text2
};

enum class OpenOutcome {
    Opened,
    Refused,    // another edit is open: "Please save or cancel the current edit first"
    Cancelled,  // the log-on asked for by an encrypted clip was cancelled: nothing opens
};

enum class SaveOutcome {
    Saved,
    NameOnly,        // only the trailer was rewritten
    StoredAsNew,     // the slot scrolled off: the text became a new slot clip
    KeptForFix,      // the script check kept a fault (DialogResult 99): nothing written
    NothingWritten,  // the log-on was cancelled, or the clip could not be stored
    Refused,         // a clip that could not be read: the text is not saved (name and colour are)
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::NothingWritten;
    QString text;         // the text after the script check and the offer ("<@>")
    bool unload = false;  // a save and exit that wrote: the editor closes without the question
    bool wrote() const {
        return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NameOnly ||
               outcome == SaveOutcome::StoredAsNew;
    }
};

enum class CloseDecision { Close, Stay };

// The text clip editor's document: the opening roads, the reading and writing of the clip's
// files, the close question and the unload. It lives as long as the program, so a window made
// again on another monitor finds it as the old one left it.
class EditorSession {
public:
    explicit EditorSession(EditorSessionContext context);

    // ClipEditorOpen.
    bool isOpen() const { return open_; }
    const EditorDocument& document() const { return doc_; }
    // EditorSavedText: the text as loaded or last saved.
    const QString& savedText() const { return savedText_; }
    // Whether the text box's text (either form) differs from the saved text.
    bool isDirty(QStringView text) const;
    bool scriptChecking() const { return scriptChecking_; }
    void setScriptChecking(bool on) { scriptChecking_ = on; }

    // Opens on the request's cell and reads it. Refused while an edit is open; the caller
    // shows kEditInProgressRefusal.
    OpenOutcome open(const core::ClipEditRequest& request);

    // A new script's first focus of the text box: "[[Script]]" CR LF with the caret at 12,
    // once; nothing for other clips.
    struct FirstFocus {
        QString text;
        int caret = 0;
    };
    std::optional<FirstFocus> takeNewScriptStart();

    // SaveBtn_Click: the script check, the offer of an action, SaveWholeClip. `saveAndExit`:
    // the right button on "Save" or Ctrl+Shift+S.
    SaveResult SaveBtn_Click(const EditorFields& fields, bool saveAndExit = false);
    // Writes the clip (no check, no offer).
    SaveOutcome SaveWholeClip(const EditorFields& fields);
    // A slot clip gets its own caption back with the chosen colour (Exit, unchanged close).
    void SaveClipName(std::optional<qint32> colour);

    // The close question for every road that closes the editor; may save.
    CloseDecision QueryClose(const EditorFields& fields);
    // Ends the edit: ClipEditorOpen cleared, the slot mark taken off.
    void unload();

    // What a window made again on another monitor takes over (besides the document).
    struct Reshow {
        QString text;  // the old window's current text
        QString name;
        int colourIndex = 0;
        QString source;
    };
    Reshow reshow;

private:
    OpenOutcome readClip();
    void saveTrailerOnly(const EditorFields& fields);
    QString autoName(const QString& text) const;
    qint32 slotColour(qint32 colour) const;

    EditorSessionContext c_;
    EditorDocument doc_;
    QString savedText_;
    bool open_ = false;
    bool newScript_ = false;
    bool scriptChecking_ = true;
};

}  // namespace ovanta::text_editor
