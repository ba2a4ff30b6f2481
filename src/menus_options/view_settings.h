#pragma once

#include <QByteArray>
#include <QString>

#include "core/formats/view_records.h"
#include "menus_options/ff_options.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::menus_options {

// One saved field of the view options: its key, its field in "Views.dat" and, where it has
// one, in "Views3.dat", and how many views a choice for all views reaches (8 or 10).
struct ViewKey {
    const char* key;
    qint16 core::ViewRecord::*field;
    qint16 core::ViewToggleMemory::*toggle;  // null: "Views3.dat" keeps the record as it is
    int viewsReached;
};

// The seventeen keys; nothing for an unknown key.
const ViewKey* viewKey(const QString& key);
inline constexpr int kViewKeyCount = 17;
const ViewKey* viewKeys();

// The value a key writes from the working record: keyboard method 1 is stored as 4 while the
// cell numbers are shown.
qint16 storedViewValue(const ViewKey& key, const core::ViewRecord& working, bool slotNumbersShown);

// The files' bytes with the key's field set to `value` in record `view`; a short file is
// first filled with zeros, bytes past the ten records are kept.
QByteArray setViewsField(QByteArray views, const ViewKey& key, int view, qint16 value);
QByteArray setViews3Field(QByteArray views3, const ViewKey& key, int view, qint16 value);

// The keys of the dialog's groups.
inline constexpr char kKeyboardKey[] = "keyboard";
inline constexpr char kViewerKey[] = "viewer";
inline constexpr char kLatestFirstKey[] = "latestfirst";
inline constexpr char kOnTopKey[] = "ontop";
inline constexpr char kAutoMinKey[] = "automin";
inline constexpr char kClipsVerticalKey[] = "clipsvertical";

// The function-button boxes: key, letter that acts on them, caption and help key.
struct FunctionButtonBox {
    const char* key;
    char letter;  // 0: no letter
    const char* caption;
    const char* helpKey;
};
inline constexpr int kFunctionButtonBoxes = 11;
const FunctionButtonBox* functionButtonBoxes();

// What the view options change beyond the view files: the main window, the preview, the
// keyboard hook, the floating column and the clipboard slots.
class ViewSettingsHost {
public:
    virtual ~ViewSettingsHost() = default;
    virtual void CloseFloatingColumn() = 0;
    virtual void UnhookKeyboard() = 0;
    // KeyboardHook::RefreshKeyboardHook: installed when something needs it.
    virtual void RefreshKeyboardHook() = 0;
    // ViewSettingsForm.MovePasteLetters on the main window (the view's keyboard method service).
    virtual void MovePasteLetters(int method) = 0;
    virtual void HidePasteLetters() = 0;
    // Method 2 down a column, 3 across.
    virtual void ShowPasteLetters(int method) = 0;
    virtual void ShowSlotNumberLabels() = 0;
    virtual void HideSlotNumberLabels() = 0;
    // The clipboard slots in one column or as the 5 x 5 block, window updates held meanwhile.
    virtual void LayoutClipboard(bool vertical) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    // The preview window moved to CurrentView's place.
    virtual void MovePreview() = 0;
    // FileIO.ReverseClipboardSlots.
    virtual void ReverseClipboardSlots() = 0;
    virtual void SaveSettings() = 0;
    // TimerViewMenu: "View" flashes on the strip while the view stays on top, or stands.
    virtual void SetViewCaptionFlashing(bool on) = 0;
    // The first line of a custom button's tag: the mode's caption and a blank (0 red, 1 green,
    // 2 blue).
    virtual QString CustomButtonCaption(int button) = 0;
    // The view's label, "View <n>: " and its name.
    virtual QString ViewName(int view) = 0;
    // TxtSettings: the Txt button's clean-up options of the current view.
    virtual void ShowTxtSettings() = 0;
};

// The groups of option buttons.
enum class ViewOptionGroup { Keyboard, Viewer, LatestFirst, OnTop, AutoMinimize, ClipsVertical };

// ViewSettingsForm's rules: the edited view, its working record, and every choice written at
// once to the view files and, for the current view, to the view in memory and the main window.
class ViewSettings {
public:
    ViewSettings(core::AppState& state, platform::FileSystem& files, ViewSettingsHost& host);

    // ViewToEditRequest: 10 + the view the next load edits; 0 the current view.
    void setViewToEditRequest(int request) { viewToEditRequest_ = request; }
    int viewToEditRequest() const { return viewToEditRequest_; }

    // The load: the floating column closed, the hook lifted, the edited view and its working
    // record taken (a stored method 4 read as 1).
    void load();
    // The unload: the hook as the program needs it.
    void unload();
    bool isOpen() const { return open_; }

    int editedView() const { return view_; }
    bool editsCurrentView() const;
    const core::ViewRecord& working() const { return working_; }
    QString caption() const;

    // A function-button box changed (key as in the table); any modifier (Shift 1, Ctrl 2,
    // Alt 4) also writes views 1 to 8.
    void setFunctionButton(const QString& key, bool on, int shift);
    // "Show Cell Numbers" checked or cleared; exactly Ctrl also writes views 1 to 8.
    void setSlotNumbers(bool shown, int shift);
    // An option chosen (its button got the focus): saved for the edited view. False when the
    // keyboard method was already the working one, so nothing happened.
    bool choose(ViewOptionGroup group, int value);
    // The choice of the group applied to the views of its key's range (a release with exactly
    // Ctrl held, or Ctrl+Enter).
    void chooseForAllViews(ViewOptionGroup group);
    // A release on a preview label: label 2 gives option 2, or 4 when 2 is already chosen.
    // Returns the option chosen.
    int viewerLabelReleased(int label, int shift);
    // The same for an option chosen as a label release chooses it (the letter P).
    void viewerOptionReleased(int option, int shift);
    // A release on a keyboard label: the option chosen, and with exactly Ctrl every view.
    void keyboardLabelReleased(int method, int shift);

    // The letters K and P: the next method or preview option.
    int nextKeyboardMethod() const { return (working_.Keyboard + 1) % 4; }
    int nextViewerOption() const { return (working_.Viewer + 1) % 5; }

    void SaveOneView(const QString& key);
    void SaveAllViews(const QString& key);
    void LoadTempVu();
    void MoveClips(int choice);

private:
    qint16& fieldOf(ViewOptionGroup group);
    const char* keyOf(ViewOptionGroup group) const;
    void latestFirstOrder();
    void viewerToCurrent(bool manualToCorner);

    core::AppState& state_;
    platform::FileSystem& files_;
    ViewSettingsHost& host_;
    int viewToEditRequest_ = 0;
    bool open_ = false;
    int view_ = 0;
    core::ViewRecord working_;
};

// The help panel: the texts of ViewSettingsForm.SQHelp; an empty title for a key without text.
// `customCaptions`: the red, green and blue buttons' mode captions.
HelpText viewOptionsHelp(const QString& key, const QString (&customCaptions)[3]);

// The note strip under the options.
QString viewOptionsNote();

}  // namespace ovanta::menus_options
