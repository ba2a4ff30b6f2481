#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "core/formats/settings_record.h"

namespace ovanta::core {
struct AppState;
class Shortcuts;
}

namespace ovanta::menus_options {

// The rules of the general options dialog (SettingsForm), without widgets: which control writes
// which settings field, the hot key, the width for image reductions, the autostart entry, the
// dialog's one-key shortcuts and the help panel's texts.

// What the general options ask of the program.
class SettingsFormHost {
public:
    virtual ~SettingsFormHost() = default;
    // Utils.SaveSettings: the whole record at once.
    virtual void SaveSettings() = 0;
    // KeyboardHook::RefreshKeyboardHook: installed when the hot key, the hot-key clips, the
    // macros or the screenshot saving need it, lifted otherwise.
    virtual void RefreshKeyboardHook() = 0;
    // Empties NumberedFileName, NumberedFileBase and NumberedFileCounter.
    virtual void ForgetNumberedFileName() = 0;
    // A notice with the exclamation mark (style 48).
    virtual void ShowMessage(const QString& text) = 0;
};

// The start-with-login entry of the program (a desktop entry in the autostart folder).
class StartupEntry {
public:
    virtual ~StartupEntry() = default;
    // False when the entry could not be written or removed.
    virtual bool Make() = 0;
    virtual bool Remove() = 0;
    virtual bool Exists() = 0;
    // Where the entry lives, and why the last Make or Remove failed, for the warning.
    virtual QString path() const = 0;
    virtual QString lastError() const = 0;
};

// The entry as core::Shortcuts writes it: "<title>.desktop" in the autostart folder, starting
// the program's own executable.
class ShortcutStartupEntry : public StartupEntry {
public:
    ShortcutStartupEntry(core::Shortcuts& shortcuts, QString programPath, QString title)
        : shortcuts_(shortcuts), programPath_(std::move(programPath)), title_(std::move(title)) {}

    bool Make() override;
    bool Remove() override;
    bool Exists() override;
    QString path() const override;
    QString lastError() const override;

private:
    core::Shortcuts& shortcuts_;
    QString programPath_;
    QString title_;
};

// The controls of the dialog that act on the settings or are reached by its keys.
enum class OptionControl {
    BulkStartOption,
    BGList,
    SaveAs,
    Clear,
    UseRealLCIDCheck,
    SoundCheck2,
    Soundcheck,
    CloseToTrayOption,
    GraphicFormat,
    Bulkscrol,
    PicOption,
    Taskbar,
    FilePaste,
    GraphicFileCheck,
    ReduceOption,
    PasteOption,
    WinNimbalOption,
    StartMinimizedOption,
    RemindOption,
    TopOption,
    BottomOption,
    LeftOption,
    RightOption,
    ListButtonDelay,
    NoDelConfirmCheck,
    // Not bound through the table: they have their own rules.
    ListKey,
    ExtendedOption,
    ReduceText,
    StartMenuOption,
};

enum class ControlKind { Options, Check, List, ScrollBar };

// How the control's value (an option's index, a check box's 0/1, a list index, the bar's value)
// becomes the field's value.
enum class FieldValue {
    Same,      // the control's value itself
    MinusOne,  // 1 (the second option, or ticked) is stored as -1
};

// One row of the binding table: a control, its caption and choices, its help key, the field it
// writes and how.
struct OptionBinding {
    OptionControl control;
    const char* name;     // the control's name ("BulkStartOption")
    const char* caption;  // the label beside it, with its "&" mark
    ControlKind kind;
    std::vector<const char*> choices;  // the options' or the list's texts; a check box has none
    const char* helpKey;
    FieldValue value;
    int (*read)(const core::SettingsRecord&);
    void (*write)(core::SettingsRecord&, int);
};

// The table, in the dialog's order.
std::span<const OptionBinding> optionBindings();
const OptionBinding& bindingOf(OptionControl control);

// The state a control shows for the record: the option or list entry to select (-1: none), the
// tick (0/1), the bar's value (held to 200..1000).
int shownValue(const OptionBinding& binding, const core::SettingsRecord& record);

// The hot-key list: its entries in order and their key codes (301..312 for F1..F12).
struct HotKeyEntry {
    QString text;
    int code;
};
const std::vector<HotKeyEntry>& hotKeyEntries();
// The entry of a key code; -1 when no entry has it.
int hotKeyListIndex(int code);

inline constexpr int kModifierNone = 0;
inline constexpr int kModifierCtrl = 1;
inline constexpr int kModifierCtrlAlt = 3;

// What a choice of a modifier option led to.
struct ModifierChoice {
    int select = kModifierNone;  // the option to show selected
    bool refused = false;        // the refusal was shown
};

inline constexpr int kInches = 0;
inline constexpr int kCentimetres = 1;

// The settings behind the dialog. Every change is stored and saved at once, and only a change:
// filling the controls writes nothing.
class GeneralOptions {
public:
    GeneralOptions(core::AppState& state, SettingsFormHost& host, StartupEntry& startup);

    // A control of the binding table took a value: the field is written and the record saved
    // when it changed; storing the locale box also sets TextLocaleId, and a Save As choice
    // forgets the numbered file name. True when the field changed.
    bool store(OptionControl control, int value);
    int shown(OptionControl control) const;

    // The hot-key rules applied once at the opening to the stored key: a letter key without a
    // modifier gets Ctrl, C, V and X get Ctrl + Alt. Saved (and the hook refreshed) only when
    // that changed the modifier. A stored code of no entry is left alone.
    void normaliseHotKey();
    // A hot-key list entry chosen: the code stored with the modifier rules, the hook refreshed,
    // saved. Gives the modifier option to show.
    int chooseHotKey(int listIndex);
    // A modifier option chosen (or focused). "None" with a key that is not a function key is
    // refused with the message, and "Ctrl" is stored in its place; the next modifier event
    // after a refusal (the focus coming back) only clears the skip flag.
    ModifierChoice chooseModifier(int index);
    bool skipNextModifier() const { return skipModifier_; }

    // Whether a typed character may go into the width box ("0123456789." and Backspace).
    static bool acceptsWidthCharacter(QChar c);
    // The width box's text changed: its leading number is stored (0 when none). A value the
    // field cannot hold stores 6 and gives the text to show in its place, "6.00".
    std::optional<QString> typeWidth(const QString& text);
    // The width as the box shows it at the opening.
    QString widthText() const;
    // The check at closing: a width below the unit's minimum (1 inch, 2 centimetres) is raised
    // to it and saved; the text to show is given and the close is to be cancelled.
    std::optional<QString> closingWidth();

    // SettingsForm.CheckForShortcut: whether the program starts with the login.
    bool CheckForShortcut();
    // "Yes" (true) or "No" chosen: the entry written or removed, and the state to show read
    // back. A failure shows a warning naming the entry and the error first.
    bool chooseStartup(bool yes);

private:
    void save();

    core::AppState& state_;
    SettingsFormHost& host_;
    StartupEntry& startup_;
    bool skipModifier_ = false;
};

// The refusal of "None" with a key that is not a function key.
inline constexpr char kOnlyFunctionKeysWithoutModifier[] = "You can only select none with function keys.";
// The warning when the autostart entry could not be written or removed.
QString startupEntryWarning(const QString& path, const QString& error, bool making);

// The dialog's one-key shortcuts (acting when the key is released).
enum class KeyAction {
    Close,           // Esc
    FocusSelected,   // the selected option of the group
    FocusOther,      // the other option of a two-option group, which chooses it
    Focus,           // the control itself
    Invert,          // a check box inverted, stored, saved and focused
    SwitchInPlace,   // the other option chosen without moving the focus
};
struct FormKey {
    KeyAction action;
    OptionControl control;
};
// The action of a released key (a virtual-key code); none for a key of no action.
std::optional<FormKey> formKeyAction(int virtualKey);
// Whether the one-key shortcuts act while the focus is on this control: not where keys are
// typing (the width box and the drop-down lists).
bool formKeysActOn(std::optional<OptionControl> focused);

// The help panel's texts of a key: its heading and one or two blocks (CR LF line ends).
struct GeneralHelp {
    QString heading;
    QString first;
    QString second;
};
std::optional<GeneralHelp> generalOptionsHelp(const QString& key);
// Every help key, in the table's order.
std::vector<QString> generalOptionsHelpKeys();

// SettingsForm.OQHelp's memory: the panel is refilled only for a new key.
class HelpPanelKey {
public:
    // True when `key` differs from the key shown last (which it becomes).
    bool change(const QString& key);
    const QString& key() const { return key_; }

private:
    QString key_;
    bool any_ = false;
};

}  // namespace ovanta::menus_options
