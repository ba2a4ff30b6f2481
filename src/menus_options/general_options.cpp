#include "menus_options/general_options.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/store/app_state.h"
#include "core/store/shortcuts.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace {

namespace vk = platform::vk;
using core::SettingsRecord;
using enum OptionControl;

// The locale of the texts while the non-English option is off; 0 is the desktop's own.
constexpr qint32 kBritishLocaleId = 2057;

constexpr int kFirstFunctionKey = 301;
constexpr int kDelayLeast = 200;
constexpr int kDelayMost = 1000;
constexpr float kWidthFallback = 6;

bool isCvx(int code) {
    return code == 'C' || code == 'V' || code == 'X';
}
// A key that is not a function key (the list's "None" is no key).
bool isPlainKey(int code) {
    return code > 0 && code < kFirstFunctionKey - 1;
}

// The binding table's field access, one line per field.
#define FIELD(member)                                                  \
    [](const SettingsRecord& r) { return int(r.member); },             \
        [](SettingsRecord& r, int v) { r.member = decltype(r.member)(v); }

const std::vector<OptionBinding>& table() {
    static const std::vector<OptionBinding> rows{
        {BulkStartOption, "BulkStartOption", "Bulk SaveAs restarts at &001", ControlKind::Options, {"No", "Yes"},
         "bs", FieldValue::Same, FIELD(BulkSaveRestart)},
        {BGList, "BGList", "Bulk Graphic Sa&ve As Format", ControlKind::List, {"JPEG", "Bitmap", "GIF"}, "bg",
         FieldValue::Same, FIELD(BulkSaveFormat)},
        {SaveAs, "SaveAs", "Save As suggesti&on...", ControlKind::Options,
         {"Last file name", "Last file name with number", "The Clip Name", "Nothing"}, "saveas", FieldValue::Same,
         FIELD(SaveAsSuggestion)},
        {Clear, "Clear", "Clear Clips on Sh&utdown", ControlKind::Options, {"No", "Yes"}, "clear",
         FieldValue::MinusOne, FIELD(ClearClipsOnShutdown)},
        {UseRealLCIDCheck, "UseRealLCIDCheck", "Non English Windows. &x", ControlKind::Check, {}, "lcid",
         FieldValue::Same, FIELD(UseRealLocale)},
        {SoundCheck2, "SoundCheck2", "Sound on paste &;", ControlKind::Check, {}, "sound", FieldValue::MinusOne,
         FIELD(SoundOnPaste)},
        {Soundcheck, "Soundcheck", "S&ound on capture", ControlKind::Check, {}, "sound", FieldValue::MinusOne,
         FIELD(SoundOnCapture)},
        {CloseToTrayOption, "CloseToTrayOption", "Close Button Just Minimi&zes", ControlKind::Options,
         {"No", "Yes"}, "closetotray", FieldValue::MinusOne, FIELD(CloseMinimizes)},
        {GraphicFormat, "GraphicFormat", "Large Graphic Clip Format&.", ControlKind::Options, {"JPEG", "Bitmap"},
         "graphicformat", FieldValue::Same, FIELD(LargeGraphicFormat)},
        {Bulkscrol, "Bulkscrol", "Paste Dela&y (Ms)", ControlKind::ScrollBar, {}, "bulk", FieldValue::Same,
         FIELD(PasteDelayMs)},
        {PicOption, "PicOption", "Ima&ge pasting options", ControlKind::Options, {"1", "2", "3", "4", "5"},
         "picopt", FieldValue::Same, FIELD(ImagePasteOption)},
        {Taskbar, "Taskbar", "Show in Tas&k Bar", ControlKind::Options, {"No", "Yes"}, "taskbar",
         FieldValue::MinusOne, FIELD(ShowOnTaskbar)},
        {FilePaste, "FilePaste", "Paste F&ile Clips", ControlKind::Options, {"No", "Yes"}, "filepaste",
         FieldValue::MinusOne, FIELD(PasteFileClips)},
        {GraphicFileCheck, "GraphicFileCheck", "&Create graphic clips during file copying.", ControlKind::Check,
         {}, "gcopy", FieldValue::Same, FIELD(GraphicClipsOnFileCopy)},
        {ReduceOption, "ReduceOption", "Width for image re&ductions", ControlKind::Options, {"Ins.", "Cms."},
         "red", FieldValue::Same, FIELD(ReduceUnit)},
        {PasteOption, "PasteOption", "&Paste Mode", ControlKind::Options, {"Direct", "Indirect"},
         "pasteoptionframe", FieldValue::Same, FIELD(PasteMode)},
        {WinNimbalOption, "WinNimbalOption", "Past&e Method", ControlKind::Options, {"Primary", "Secondary"},
         "frame4", FieldValue::Same, FIELD(PasteMethod)},
        {StartMinimizedOption, "StartMinimizedOption", "Start &Minimized", ControlKind::Options, {"No", "Yes"},
         "startminimizedoption", FieldValue::Same, FIELD(StartMinimized)},
        {RemindOption, "RemindOption", "Remind when yellow area &full", ControlKind::Options, {"Yes", "No"},
         "frame8", FieldValue::Same, FIELD(FullAreaReminderOff)},
        {TopOption, "TopOption", "&Top", ControlKind::Check, {}, "topoption", FieldValue::Same, FIELD(EdgeTop)},
        {BottomOption, "BottomOption", "&Bottom", ControlKind::Check, {}, "topoption", FieldValue::Same,
         FIELD(EdgeBottom)},
        {LeftOption, "LeftOption", "&Left", ControlKind::Check, {}, "topoption", FieldValue::Same,
         FIELD(EdgeLeft)},
        {RightOption, "RightOption", "&Right", ControlKind::Check, {}, "topoption", FieldValue::Same,
         FIELD(EdgeRight)},
        {ListButtonDelay, "ListButtonDelay", "Activation by screen edge button...", ControlKind::List,
         {"Button appears immediately.", "Button appears after 1 second."}, "topoption", FieldValue::Same,
         FIELD(EdgeButtonDelay)},
        {NoDelConfirmCheck, "NoDelConfirmCheck", "&Skip \"Are you sure\" when permanently deleting",
         ControlKind::Check, {}, "nodelconfirm", FieldValue::MinusOne, FIELD(SkipDeleteConfirm)},
    };
    return rows;
}

#undef FIELD

int fieldValueOf(const OptionBinding& binding, int value) {
    if (binding.value == FieldValue::MinusOne) return value == 0 ? 0 : -1;
    return value;
}

}  // namespace

std::span<const OptionBinding> optionBindings() {
    return table();
}

const OptionBinding& bindingOf(OptionControl control) {
    for (const OptionBinding& row : table())
        if (row.control == control) return row;
    return table().front();
}

int shownValue(const OptionBinding& binding, const SettingsRecord& record) {
    const int field = binding.read(record);
    switch (binding.kind) {
        case ControlKind::ScrollBar:
            return std::clamp(field, kDelayLeast, kDelayMost);
        case ControlKind::Check:
            return field == 0 ? 0 : 1;
        case ControlKind::Options:
        case ControlKind::List:
            break;
    }
    const int value = binding.value == FieldValue::MinusOne ? (field == -1 ? 1 : field == 0 ? 0 : -1) : field;
    return value >= 0 && value < int(binding.choices.size()) ? value : -1;
}

const std::vector<HotKeyEntry>& hotKeyEntries() {
    static const std::vector<HotKeyEntry> entries = [] {
        std::vector<HotKeyEntry> list{{QStringLiteral("None"), 0},  {QStringLiteral("/"), 191},
                                      {QStringLiteral("\\"), 220},  {QStringLiteral(","), 188},
                                      {QStringLiteral("."), 190},   {QStringLiteral(";"), 186},
                                      {QStringLiteral("'"), 192},   {QStringLiteral("["), 219},
                                      {QStringLiteral("]"), 221},   {QStringLiteral("Caps."), 20},
                                      {QStringLiteral("Tab"), 9},   {QStringLiteral("Esc"), 27}};
        for (char c = 'A'; c <= 'Z'; ++c) list.push_back({QString(QLatin1Char(c)), int(c)});
        for (int f = 1; f <= 12; ++f) list.push_back({QStringLiteral("F%1").arg(f), kFirstFunctionKey - 1 + f});
        return list;
    }();
    return entries;
}

int hotKeyListIndex(int code) {
    const std::vector<HotKeyEntry>& entries = hotKeyEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].code == code) return int(i);
    return -1;
}

GeneralOptions::GeneralOptions(core::AppState& state, SettingsFormHost& host, StartupEntry& startup)
    : state_(state), host_(host), startup_(startup) {}

void GeneralOptions::save() {
    host_.SaveSettings();
}

bool GeneralOptions::store(OptionControl control, int value) {
    const OptionBinding& binding = bindingOf(control);
    if (binding.control != control) return false;
    SettingsRecord& record = state_.Settings.Record;
    if (binding.kind == ControlKind::ScrollBar) value = std::clamp(value, kDelayLeast, kDelayMost);
    const int field = fieldValueOf(binding, value);
    if (binding.read(record) == field) return false;
    binding.write(record, field);
    if (control == UseRealLCIDCheck) state_.TextLocaleId = record.UseRealLocale == 0 ? kBritishLocaleId : 0;
    if (control == SaveAs) host_.ForgetNumberedFileName();
    save();
    return true;
}

int GeneralOptions::shown(OptionControl control) const {
    return shownValue(bindingOf(control), state_.Settings.Record);
}

namespace {

// The modifier the rules give a key code and a modifier.
int ruledModifier(int code, int modifier) {
    if (isPlainKey(code) && modifier == kModifierNone) modifier = kModifierCtrl;
    if (isCvx(code) && (modifier == kModifierNone || modifier == kModifierCtrl)) modifier = kModifierCtrlAlt;
    return modifier;
}

}  // namespace

void GeneralOptions::normaliseHotKey() {
    SettingsRecord& record = state_.Settings.Record;
    if (hotKeyListIndex(record.HotKeyCode) < 0) return;
    const int modifier = ruledModifier(record.HotKeyCode, record.HotKeyModifier);
    if (modifier == record.HotKeyModifier) return;
    record.HotKeyModifier = qint16(modifier);
    host_.RefreshKeyboardHook();
    save();
}

int GeneralOptions::chooseHotKey(int listIndex) {
    SettingsRecord& record = state_.Settings.Record;
    const std::vector<HotKeyEntry>& entries = hotKeyEntries();
    if (listIndex < 0 || listIndex >= int(entries.size())) return record.HotKeyModifier;
    const int code = entries[std::size_t(listIndex)].code;
    const int modifier = ruledModifier(code, record.HotKeyModifier);
    if (code == record.HotKeyCode && modifier == record.HotKeyModifier) return modifier;
    record.HotKeyCode = qint16(code);
    record.HotKeyModifier = qint16(modifier);
    host_.RefreshKeyboardHook();
    save();
    return modifier;
}

ModifierChoice GeneralOptions::chooseModifier(int index) {
    SettingsRecord& record = state_.Settings.Record;
    if (skipModifier_) {
        skipModifier_ = false;
        return {record.HotKeyModifier, false};
    }
    if (index < kModifierNone || index > kModifierCtrlAlt) return {record.HotKeyModifier, false};
    ModifierChoice choice{index, false};
    if (index == kModifierNone && isPlainKey(record.HotKeyCode)) {
        choice = {kModifierCtrl, true};
    } else if (index == kModifierCtrl && isCvx(record.HotKeyCode)) {
        choice.select = kModifierCtrlAlt;
    }
    if (choice.refused) host_.ShowMessage(QString::fromLatin1(kOnlyFunctionKeysWithoutModifier));
    if (record.HotKeyModifier != choice.select) {
        record.HotKeyModifier = qint16(choice.select);
        host_.RefreshKeyboardHook();
        save();
    }
    // The focus that comes back to the option after the message is no new choice.
    if (choice.refused) skipModifier_ = true;
    return choice;
}

bool GeneralOptions::acceptsWidthCharacter(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QChar(8);
}

namespace {

// The leading number of a text ("1.2.3" gives 1.2); 0 when it has none.
double leadingNumber(const QString& text) {
    QString number;
    bool point = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (number.isEmpty() || number == QLatin1String(".")) return 0;
    return number.toDouble();
}

}  // namespace

std::optional<QString> GeneralOptions::typeWidth(const QString& text) {
    SettingsRecord& record = state_.Settings.Record;
    const double value = leadingNumber(text);
    const bool held = std::isfinite(value) && value <= double(std::numeric_limits<float>::max());
    const float width = held ? float(value) : kWidthFallback;
    if (record.ReduceWidth != width) {
        record.ReduceWidth = width;
        save();
    }
    if (!held) return QStringLiteral("6.00");
    return std::nullopt;
}

QString GeneralOptions::widthText() const {
    const float width = state_.Settings.Record.ReduceWidth;
    if (!std::isfinite(width)) return QStringLiteral("6");
    return QString::number(double(width), 'g', 7);
}

std::optional<QString> GeneralOptions::closingWidth() {
    SettingsRecord& record = state_.Settings.Record;
    const float least = record.ReduceUnit == kCentimetres ? 2.0F : 1.0F;
    if (record.ReduceWidth >= least) return std::nullopt;
    record.ReduceWidth = least;
    save();
    return QString::number(double(least), 'f', 2);
}

bool GeneralOptions::CheckForShortcut() {
    return startup_.Exists();
}

bool GeneralOptions::chooseStartup(bool yes) {
    const bool done = yes ? startup_.Make() : startup_.Remove();
    if (!done) host_.ShowMessage(startupEntryWarning(startup_.path(), startup_.lastError(), yes));
    return CheckForShortcut();
}

QString startupEntryWarning(const QString& path, const QString& error, bool making) {
    const QString text = making ? QStringLiteral("The start-up entry \"%1\" could not be written: %2.")
                                : QStringLiteral("The start-up entry \"%1\" could not be removed: %2.");
    return text.arg(path, error);
}

namespace {

QString errorText(platform::FileError error) {
    switch (error) {
        case platform::FileError::None: return QStringLiteral("no error");
        case platform::FileError::Busy: return QStringLiteral("it is in use");
        case platform::FileError::AccessDenied: return QStringLiteral("permission denied");
        case platform::FileError::NotFound: return QStringLiteral("the folder is missing");
        case platform::FileError::AlreadyExists: return QStringLiteral("something else is in the way");
        case platform::FileError::DiskFull: return QStringLiteral("the disk is full");
        case platform::FileError::ShortWrite: return QStringLiteral("it was cut short");
        case platform::FileError::SpecialFile: return QStringLiteral("it is not a plain file");
        case platform::FileError::Changed: return QStringLiteral("it changed while it was copied");
        case platform::FileError::Other: break;
    }
    return QStringLiteral("an unknown error");
}

}  // namespace

bool ShortcutStartupEntry::Make() {
    return shortcuts_.MakeStartupShortcut(programPath_, title_);
}

bool ShortcutStartupEntry::Remove() {
    return shortcuts_.RemoveStartupShortcut(title_);
}

bool ShortcutStartupEntry::Exists() {
    return shortcuts_.StartupShortcutExists(title_);
}

QString ShortcutStartupEntry::path() const {
    return shortcuts_.startupShortcutPath(title_);
}

QString ShortcutStartupEntry::lastError() const {
    return errorText(shortcuts_.lastError());
}

std::optional<FormKey> formKeyAction(int virtualKey) {
    using enum KeyAction;
    switch (virtualKey) {
        case vk::Escape: return FormKey{Close, ListKey};
        case vk::End: return FormKey{FocusSelected, ReduceOption};
        case vk::Home: return FormKey{Focus, TopOption};
        case '0': return FormKey{FocusOther, BulkStartOption};
        case 'A': return FormKey{Focus, ListKey};
        case 'B': return FormKey{Invert, BottomOption};
        case 'L': return FormKey{Invert, LeftOption};
        case 'R': return FormKey{Invert, RightOption};
        case 'T': return FormKey{Invert, TopOption};
        case 'C': return FormKey{Invert, GraphicFileCheck};
        case 'D':
        case 'H': return FormKey{Focus, ReduceText};
        case 'E': return FormKey{FocusOther, WinNimbalOption};
        case 'F': return FormKey{FocusOther, RemindOption};
        case 'G': return FormKey{FocusSelected, PicOption};
        case 'I': return FormKey{FocusOther, FilePaste};
        case 'K': return FormKey{FocusOther, Taskbar};
        case 'M': return FormKey{FocusOther, StartMinimizedOption};
        case 'O': return FormKey{FocusSelected, SaveAs};
        case 'P': return FormKey{FocusOther, PasteOption};
        case 'S': return FormKey{Invert, NoDelConfirmCheck};
        case 'U': return FormKey{FocusOther, Clear};
        case 'V': return FormKey{Focus, BGList};
        case 'W': return FormKey{FocusOther, StartMenuOption};
        case 'X': return FormKey{Invert, UseRealLCIDCheck};
        case 'Y': return FormKey{Focus, Bulkscrol};
        case 'Z': return FormKey{FocusOther, CloseToTrayOption};
        case 186: return FormKey{Invert, SoundCheck2};
        case 189: return FormKey{FocusSelected, ExtendedOption};
        case 190: return FormKey{SwitchInPlace, GraphicFormat};
        default: return std::nullopt;
    }
}

bool formKeysActOn(std::optional<OptionControl> focused) {
    if (!focused) return true;
    switch (*focused) {
        case ReduceText:
        case ListKey:
        case BGList:
        case ListButtonDelay: return false;
        default: return true;
    }
}

namespace {

struct HelpRow {
    const char* key;
    const char* heading;
    const char* first;
    const char* second;
};

// The texts keep CR LF line ends, as the program's other texts do.
const HelpRow kHelp[] = {
    {"bs",
     "Restart Filename Numbering at 001 on each new Bulk Save As",
     "When you use Save As on multiple clips, Tolvane numbers them starting at 001.\r\n\r\nSelect \"Yes\" to restart the numbering on each new Save As.\r\n\r\nSelect \"No\" for each subsequent Save As to continue the numbering sequence from the previous Save As.",
     "If you select \"No\", You can also restart the numbering by Right clicking on the Save As context menu item\r\n\r\nThis also restarts numbering when Save As is used on a single clip and \"Last file name with number\" is selected below."},
    {"bg",
     "Bulk Save As Graphic Format",
     "If you select Save As from Tolvane's context menu and there are multiple clips selected and the selected clips are graphics, they will be saved in this format.",
     ""},
    {"saveas",
     "Choose the file name suggestions you want when Saving As.",
     "\r\n1. The Save As dialog will suggest the last file name you used.\r\n\r\n2. If the last file name you used was Picture 001, the next save as dialog will suggest Picture 002 Etc.\r\n\r\n3. The Save As dialog will suggest the clip name.\r\n\r\n4. There will be no file name suggestion.",
     "\r\nWhen you use Save As on multiple clips, Tolvane will suggest the clip name if you select that. For all other options, tolvane will allow you to choose a name for the first item then add 002, 003 Etc. to the rest."},
    {"clear",
     "Clear Clips on Shutdown",
     "This option will erase the clips in the yellow section when Tolvane shuts down.\r\n\r\nThis is useful if you regularly copy sensitive data.",
     ""},
    {"lcid",
     "Language Packs",
     "If you use a non English language pack and your language characters do not show properly, check this option.",
     ""},
    {"closetotray",
     "Close Button Just Minimizes",
     "With this option selected, closing the window with the close button does not close the program.\r\n\r\nTo close the program, use \"Exit\" on either the view menu or the system tray right click menu.",
     ""},
    {"graphicformat",
     "Large Graphic Clip Format",
     "You can save large graphic clips in either JPEG or Bitmap format.  JPEG format uses less disk space but can lose very fine detail.\r\n\r\nThe excess disk space used by Bitmap format is very large. The fine detail lost by JPEG format is very small.\r\n\r\nIf you do not require pixel for pixel accuracy, you should choose JPEG.",
     ""},
    {"bulk",
     "Paste Delay",
     "When you paste, Tolvane retrieves the clip from disk, places it on the Windows clipboard and sets the Windows focus back to the program you are working in.\r\n\r\nTolvane then allows a short time delay to allow the receiving program to become active before sending it the paste command. \r\n\r\nThe initial setting for this delay of 200 Ms is good for the vast majority of applications and clips. If you find that a clip is sometimes missed, the time delay is too short and you can lengthen it.",
     ""},
    {"picopt",
     "Image pasting options",
     "There are two formats for graphic clips. Some applications accept both formats, some only one. For example, Mozilla Mail accepts only format one, Microsoft Mail accepts only format two and MS Word accepts both formats but treats them differently. Experiment to find which is best for you.\r\n\r\nDigital photographs can be very large. Choose a reduction option to paste them your chosen width into outgoing emails. ",
     "1. Format one\r\n2. Format one with size reduction\r\n3. Format two\r\n4. Format two with size reduction\r\n5. Both formats with reduction to format two only\r\n\r\nWhen you paste images from the clipboard, you can choose the format to use for each individual paste. The choice you make here is the one which will be used when you bulk paste or paste with pasting letters."},
    {"taskbar",
     "Show in Task Bar when minimized",
     "If you select No here, you can save space in your task bar. You can still activate from the small icon in the system tray or you can choose a hot key to activate. You will not, however be able to activate by Alt+Tab.",
     ""},
    {"filepaste",
     "Paste File Clips",
     "When you cut or copy files in Windows, the files do not go to the clipboard like text or graphics. All that goes to the clipboard is the file names and a note of whether you used cut or copy.\r\n\r\nWhen you then paste, Windows will copy the files to the new folder if you used copy or move the files to the new folder if you used cut.\r\n\r\nThe option to paste file clips from a multi-clipboard can be useful, but it can also cause some confusion. For instance....",
     "1. If you cut files, the clip on the multi-cliboard will only paste once.\r\n\r\n2. If you copy a file to the multi clipboard, edit the file then paste from the multi clipboard, the contents of the pasted file are the edited version not the version you first copied.\r\n\r\n3. Windows treats your desktop as a folder. If you accidentally click on a file clip without explorer being open, the files in the clip will all appear on your desktop.\r\n\r\nSelect 'No' to copy and paste file names only."},
    {"gcopy",
     "Create graphic clips during file copy.",
     "If this option is checked and you copy a single graphic file, two clips are created. The first is the file clip and the second is the graphic from the file.\r\n\r\nNOTE:\r\nThis option can slow filecopying on a network.",
     ""},
    {"startmenu",
     "Start when Windows starts",
     "Choose \"Yes.\" to have Tolvane start automatically whenever your PC starts.\r\n\r\nThis option is not enabled in the U3 edition.",
     ""},
    {"nodelconfirm",
     "Skip \"Are you sure\" dialog when permanently deleting clips",
     "Check this option if you wish to permanently delete clips without being asked to confirm.\r\n\r\nClips are permanently deleted when you delete them from either the Deleted Clips group or from the Windows Clipboard History group.\r\n\r\nClips deleted from the clipboard or groups are moved to the Deleted Clips group.",
     ""},
    {"sound",
     "Sound ",
     "Adds a sound when clips are captured, pasted or both.",
     ""},
    {"red",
     "Width for image reductions",
     "This is the width you want large images to be reduced to if you choose one of the image reduction options.\r\n\r\nNOTES:\r\n\r\n1. There is a minimum width of 1 inch or 2 centimeters.\r\n\r\n2. Resizing only occurs when an image is wider than the selected maximum. Small images are not enlarged.\r\n\r\n",
     ""},
    {"pasteoptionframe",
     "Paste Mode Option",
     "You can paste either directly (The clip is pasted directly to the application you were last working on) or indirectly (The clip is simply put back in the Windows clipboard ready for you to use).\r\n\r\nThe option you choose as default is the option you will get when you click on a clip or type the paste key for the clip. \r\n\r\nYou can use the non default option by holding down the Ctrl key when you click on a clip or type the paste key.\r\n\r\n",
     "EXAMPLE:-\r\nDIRECT, Click pastes - Ctrl+Click just loads clipboard.\r\nINDIRECT, Click just loads clipboard - Ctrl+Click pastes."},
    {"functionframe",
     "Activation by hot key",
     "You can activate your clipboard by hot key. Please choose a key combination you don't normally use in the programs you work with.\r\n\r\nTo paste clips using the keyboard only, first choose a hot key, then select a keyboard pasting method in Options (This View) on the Tools menu. \r\n\r\n",
     "WARNING\r\n\r\nSome anti spy ware programs can mistake the process of detecting a hot key for key logging."},
    {"frame4",
     "Paste Method Option",
     "With Primary selected, the clipboard instructs your applications to paste its clips by simulating the keys Ctrl+V.The vast majority of programs work with this setting.\r\n\r\nIf you use a program that does not paste with the keys Ctrl+V, you can select the secondary mode. The program will then simulate Shift+Ins to paste its clips.\r\n\r\n",
     "In the unlikely event that you have a program which does not recognize either, you can still use the multi clipboard by pasting then choosing Edit/Paste from the programs menu."},
    {"topoption",
     "Activation by Screen Edge Button",
     "For fast activation, check one or more screen edges and an activation button will appear right under the mouse whenever you touch the selected screen edge(s).\r\n\r\nYou can have the button appear immediately you touch the screen edge or after you hold the mouse against the screen edge for one second.\r\n\r\nThe activation button does not appear when the mouse is within 1 inch of the screen corners.",
     ""},
    {"startminimizedoption",
     "Start Minimized",
     "Choose no to start on screen.\r\n\r\nChoose yes to start in the task bar or system tray.\r\n\r\n",
     ""},
    {"frame8",
     "Reminder",
     "Once the yellow section is full (25 clips), The next clip will cause all clipboard clips to scroll with the new clip being added at the end and the first clip being discarded.\r\n\r\nChoose whether or not you want to be reminded when the yellow section is full.",
     ""},
    {"helpframe",
     "Help and Close",
     "Shows help for the item the mouse is over.\r\n\r\nKEYBOARD USERS - Park the mouse off this dialog to see help for the item currently tabbed to.\r\n\r\nMAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move the mouse here.\r\n\r\nYou can also click here to exit the options screen.",
     ""},
};

}  // namespace

std::optional<GeneralHelp> generalOptionsHelp(const QString& key) {
    for (const HelpRow& row : kHelp) {
        if (key == QLatin1String(row.key))
            return GeneralHelp{QString::fromLatin1(row.heading), QString::fromLatin1(row.first),
                               QString::fromLatin1(row.second)};
    }
    return std::nullopt;
}

std::vector<QString> generalOptionsHelpKeys() {
    std::vector<QString> keys;
    for (const HelpRow& row : kHelp) keys.push_back(QString::fromLatin1(row.key));
    return keys;
}

bool HelpPanelKey::change(const QString& key) {
    if (any_ && key == key_) return false;
    any_ = true;
    key_ = key;
    return true;
}

}  // namespace ovanta::menus_options
