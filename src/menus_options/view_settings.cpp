#include "menus_options/view_settings.h"

#include <QStringList>

#include <algorithm>

#include "core/formats/record_writer.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "platform/file_system.h"

namespace ovanta::menus_options {

using core::ViewRecord;
using core::ViewToggleMemory;

namespace {

constexpr int kUserViews = 8;
constexpr int kAllViews = core::kViewCount;
constexpr int kArrowKeys = 1;
constexpr int kArrowKeysWithNumbers = 4;
constexpr int kLettersDown = 2;
constexpr int kLettersAcross = 3;
constexpr int kManualPreview = 3;
constexpr int kCtrl = 2;
constexpr int kPreviewCornerOffset = 60;  // twips from the monitor's corner

const ViewKey kKeys[kViewKeyCount] = {
    {"bred", &ViewRecord::BRed, &ViewToggleMemory::BRed, kUserViews},
    {"bgreen", &ViewRecord::BGreen, &ViewToggleMemory::BGreen, kUserViews},
    {"bblue", &ViewRecord::BBlue, &ViewToggleMemory::BBlue, kUserViews},
    {"bdos", &ViewRecord::BDos, &ViewToggleMemory::BDos, kUserViews},
    {"buclc", &ViewRecord::BUcLc, &ViewToggleMemory::BUcLc, kUserViews},
    {"btxt", &ViewRecord::BTxt, &ViewToggleMemory::BTxt, kUserViews},
    {"brunopen", &ViewRecord::BRunOpen, &ViewToggleMemory::BRunOpen, kUserViews},
    {"bdial", &ViewRecord::BDial, &ViewToggleMemory::BDial, kUserViews},
    {"bemail", &ViewRecord::BEmail, &ViewToggleMemory::BEmail, kUserViews},
    {"bnet", &ViewRecord::BNet, &ViewToggleMemory::BNet, kUserViews},
    {"Bff", &ViewRecord::BFF, &ViewToggleMemory::BFF, kUserViews},
    {kKeyboardKey, &ViewRecord::Keyboard, &ViewToggleMemory::Keyboard, kUserViews},
    {kViewerKey, &ViewRecord::Viewer, &ViewToggleMemory::Viewer, kAllViews},
    {kAutoMinKey, &ViewRecord::AutoMinimize, nullptr, kUserViews},
    {kOnTopKey, &ViewRecord::OnTop, nullptr, kUserViews},
    {kLatestFirstKey, &ViewRecord::LatestFirst, nullptr, kAllViews},
    {kClipsVerticalKey, &ViewRecord::ClipsVertical, nullptr, kUserViews},
};

const FunctionButtonBox kBoxes[kFunctionButtonBoxes] = {
    {"bred", 0, "  Red Custom Button", "bred"},
    {"bgreen", 0, "  Green Custom Button", "bgreen"},
    {"bblue", 0, "  Blue Custom Button", "bblue"},
    {"btxt", 'U', "  &Unformat Text Buttons (Txt)", "txt"},
    {"bdos", 'D', "  &DOS Buttons", "dos"},
    {"buclc", 'C', "  Upper &Case / Lower Case Buttons (Uc / Lc)", "uclc"},
    {"brunopen", 'R', "  &Run / Open Buttons", "run"},
    {"bdial", 'I', "  D&ial Buttons", "dial"},
    {"bemail", 'E', "  &Email Buttons", "email"},
    {"bnet", 'B', "  Internet &Bookmark Buttons (Net)", "net"},
    {"Bff", 'F', "  &Form Filling Buttons (FF)", "ff"},
};

QByteArray padded(QByteArray file, qsizetype size) {
    if (file.size() < size) file.append(QByteArray(size - file.size(), '\0'));
    return file;
}

QString dataPath(const QString& folder, const char* name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + QLatin1String(name)
                                             : folder + QLatin1Char('/') + QLatin1String(name);
}

void warnUnsaved(const char* file, platform::FileError error) {
    if (error != platform::FileError::None)
        qWarning("The view options cannot be saved in %s: %s", file, platform::fileErrorName(error));
}

}  // namespace

const ViewKey* viewKeys() {
    return kKeys;
}

const ViewKey* viewKey(const QString& key) {
    for (const ViewKey& k : kKeys)
        if (key == QLatin1String(k.key)) return &k;
    return nullptr;
}

const FunctionButtonBox* functionButtonBoxes() {
    return kBoxes;
}

qint16 storedViewValue(const ViewKey& key, const ViewRecord& working, bool slotNumbersShown) {
    const qint16 value = working.*key.field;
    if (key.field == &ViewRecord::Keyboard && value == kArrowKeys && slotNumbersShown) return kArrowKeysWithNumbers;
    return value;
}

QByteArray setViewsField(QByteArray views, const ViewKey& key, int view, qint16 value) {
    const qsizetype offset = qsizetype(view) * ViewRecord::kSize;
    views = padded(std::move(views), core::kViewCount * ViewRecord::kSize);
    ViewRecord record = core::readViewRecord(views, offset);
    record.*key.field = value;
    return core::replaceRecordAt(std::move(views), offset, core::writeViewRecord(record));
}

QByteArray setViews3Field(QByteArray views3, const ViewKey& key, int view, qint16 value) {
    if (!key.toggle) return views3;
    const qsizetype offset = qsizetype(view) * ViewToggleMemory::kSize;
    views3 = padded(std::move(views3), core::kViewCount * ViewToggleMemory::kSize);
    ViewToggleMemory record = core::readViewToggleMemory(views3, offset);
    record.*key.toggle = value;
    return core::replaceRecordAt(std::move(views3), offset, core::writeViewToggleMemory(record));
}

ViewSettings::ViewSettings(core::AppState& state, platform::FileSystem& files, ViewSettingsHost& host)
    : state_(state), files_(files), host_(host) {}

bool ViewSettings::editsCurrentView() const {
    return view_ == state_.Settings.Record.CurrentView;
}

void ViewSettings::load() {
    host_.CloseFloatingColumn();
    open_ = true;
    // Hot keys and macros do not act while a view's options are edited.
    host_.UnhookKeyboard();
    if (viewToEditRequest_ != 0) {
        view_ = std::clamp(viewToEditRequest_ - 10, 0, core::kViewCount - 1);
        viewToEditRequest_ = 0;
        LoadTempVu();
    } else {
        view_ = std::clamp(int(state_.Settings.Record.CurrentView), 0, core::kViewCount - 1);
        working_ = state_.Views.CurrentView;
    }
    if (working_.Keyboard == kArrowKeysWithNumbers) working_.Keyboard = kArrowKeys;
    // Another version's file may hold anything: the controls show the defaults then.
    if (working_.Keyboard < 0 || working_.Keyboard > kLettersAcross) working_.Keyboard = 0;
    if (working_.Viewer < 0 || working_.Viewer > 4) working_.Viewer = 0;
}

void ViewSettings::unload() {
    if (!open_) return;
    open_ = false;
    host_.RefreshKeyboardHook();
}

QString ViewSettings::caption() const {
    return QStringLiteral("Options for - ") + host_.ViewName(view_);
}

void ViewSettings::LoadTempVu() {
    const platform::FileResult<QByteArray> read =
        core::readDataFileStart(files_, dataPath(state_.DataFolder, core::kViewsFileName),
                                core::kViewsFileSize + 1);
    working_ = core::readViewRecord(read.ok() ? read.value : QByteArray(), qsizetype(view_) * ViewRecord::kSize);
}

void ViewSettings::SaveOneView(const QString& keyName) {
    const ViewKey* key = viewKey(keyName);
    if (!key || state_.EmergencyExit) return;
    const qint16 value = storedViewValue(*key, working_, state_.Views.ShowSlotNumbers);
    const QString viewsPath = dataPath(state_.DataFolder, core::kViewsFileName);
    const platform::FileResult<QByteArray> views = core::readDataFileStart(files_, viewsPath, core::kViewsFileSize + 1);
    if (!views.ok()) return warnUnsaved(core::kViewsFileName, views.error);
    warnUnsaved(core::kViewsFileName,
                files_.writeFileAtomic(viewsPath, setViewsField(views.value, *key, view_, value)));
    if (!key->toggle) return;
    const QString views3Path = dataPath(state_.DataFolder, core::kViews3FileName);
    const platform::FileResult<QByteArray> views3 = core::readDataFileStart(files_, views3Path, core::kViews3FileSize + 1);
    if (!views3.ok()) return warnUnsaved(core::kViews3FileName, views3.error);
    warnUnsaved(core::kViews3FileName,
                files_.writeFileAtomic(views3Path, setViews3Field(views3.value, *key, view_, value)));
}

void ViewSettings::SaveAllViews(const QString& keyName) {
    const ViewKey* key = viewKey(keyName);
    if (!key || state_.EmergencyExit) return;
    const qint16 stored = storedViewValue(*key, working_, state_.Views.ShowSlotNumbers);
    const qint16 value = working_.*key->field;
    // Memory follows the files only for a view the choice reaches.
    const int current = state_.Settings.Record.CurrentView;
    if (current >= 0 && current < key->viewsReached) {
        state_.Views.CurrentView.*key->field = value;
        if (key->toggle) state_.Views.CurrentViewToggles.*key->toggle = value;
    }
    const QString viewsPath = dataPath(state_.DataFolder, core::kViewsFileName);
    const platform::FileResult<QByteArray> views = core::readDataFileStart(files_, viewsPath, core::kViewsFileSize + 1);
    if (!views.ok()) return warnUnsaved(core::kViewsFileName, views.error);
    QByteArray bytes = views.value;
    for (int v = 0; v < key->viewsReached; ++v) bytes = setViewsField(std::move(bytes), *key, v, stored);
    warnUnsaved(core::kViewsFileName, files_.writeFileAtomic(viewsPath, bytes));
    if (!key->toggle) return;
    const QString views3Path = dataPath(state_.DataFolder, core::kViews3FileName);
    const platform::FileResult<QByteArray> views3 = core::readDataFileStart(files_, views3Path, core::kViews3FileSize + 1);
    if (!views3.ok()) return warnUnsaved(core::kViews3FileName, views3.error);
    bytes = views3.value;
    for (int v = 0; v < key->viewsReached; ++v) bytes = setViews3Field(std::move(bytes), *key, v, stored);
    warnUnsaved(core::kViews3FileName, files_.writeFileAtomic(views3Path, bytes));
}

void ViewSettings::setFunctionButton(const QString& keyName, bool on, int shift) {
    const ViewKey* key = viewKey(keyName);
    if (!key) return;
    working_.*key->field = on ? -1 : 0;
    SaveOneView(keyName);
    if (editsCurrentView()) {
        state_.Views.CurrentView.*key->field = working_.*key->field;
        if (key->toggle) state_.Views.CurrentViewToggles.*key->toggle = working_.*key->field;
    }
    if (shift != 0) SaveAllViews(keyName);
}

void ViewSettings::setSlotNumbers(bool shown, int shift) {
    host_.SetBusyPointer(true);
    state_.Views.ShowSlotNumbers = shown;
    SaveOneView(QLatin1String(kKeyboardKey));
    if (shift == kCtrl) SaveAllViews(QLatin1String(kKeyboardKey));
    if (shown)
        host_.ShowSlotNumberLabels();
    else
        host_.HideSlotNumberLabels();
    host_.SetBusyPointer(false);
}

qint16& ViewSettings::fieldOf(ViewOptionGroup group) {
    switch (group) {
        case ViewOptionGroup::Keyboard:
            return working_.Keyboard;
        case ViewOptionGroup::Viewer:
            return working_.Viewer;
        case ViewOptionGroup::LatestFirst:
            return working_.LatestFirst;
        case ViewOptionGroup::OnTop:
            return working_.OnTop;
        case ViewOptionGroup::AutoMinimize:
            return working_.AutoMinimize;
        case ViewOptionGroup::ClipsVertical:
            return working_.ClipsVertical;
    }
    return working_.Keyboard;
}

const char* ViewSettings::keyOf(ViewOptionGroup group) const {
    switch (group) {
        case ViewOptionGroup::Keyboard:
            return kKeyboardKey;
        case ViewOptionGroup::Viewer:
            return kViewerKey;
        case ViewOptionGroup::LatestFirst:
            return kLatestFirstKey;
        case ViewOptionGroup::OnTop:
            return kOnTopKey;
        case ViewOptionGroup::AutoMinimize:
            return kAutoMinKey;
        case ViewOptionGroup::ClipsVertical:
            return kClipsVerticalKey;
    }
    return kKeyboardKey;
}

void ViewSettings::latestFirstOrder() {
    core::SettingsRecord& settings = state_.Settings.Record;
    if (state_.Views.CurrentView.LatestFirst == settings.StoredLatestFirst) return;
    host_.SetBusyPointer(true);
    settings.StoredLatestFirst = state_.Views.CurrentView.LatestFirst;
    host_.ReverseClipboardSlots();
    host_.SaveSettings();
    host_.SetBusyPointer(false);
}

void ViewSettings::viewerToCurrent(bool manualToCorner) {
    core::ViewRecord& current = state_.Views.CurrentView;
    core::ViewToggleMemory& toggles = state_.Views.CurrentViewToggles;
    current.Viewer = working_.Viewer;
    toggles.Viewer = working_.Viewer;
    if (working_.Viewer != kManualPreview) return;
    if (manualToCorner) {
        const core::MonitorInfo monitor = state_.Monitors.entryOrFirst(state_.Views.MainMonitorIndex);
        current.ViewerTop = toggles.ViewerTop = monitor.Top + kPreviewCornerOffset;
        current.ViewerLeft = toggles.ViewerLeft = monitor.Left + kPreviewCornerOffset;
    }
    host_.MovePreview();
}

bool ViewSettings::choose(ViewOptionGroup group, int value) {
    const bool yes = value != 0;
    const qint16 yesNo = yes ? -1 : 0;
    const bool current = editsCurrentView();
    core::ViewRecord& memory = state_.Views.CurrentView;
    switch (group) {
        case ViewOptionGroup::Keyboard:
            if (value == working_.Keyboard) return false;
            working_.Keyboard = qint16(value);
            SaveOneView(QLatin1String(kKeyboardKey));
            if (current) host_.MovePasteLetters(value);
            return true;
        case ViewOptionGroup::Viewer:
            working_.Viewer = qint16(value);
            SaveOneView(QLatin1String(kViewerKey));
            if (current) viewerToCurrent(true);
            return true;
        case ViewOptionGroup::LatestFirst:
            working_.LatestFirst = yesNo;
            SaveOneView(QLatin1String(kLatestFirstKey));
            if (current) {
                memory.LatestFirst = yesNo;
                latestFirstOrder();
            }
            return true;
        case ViewOptionGroup::OnTop:
            working_.OnTop = yesNo;
            SaveOneView(QLatin1String(kOnTopKey));
            if (current) {
                memory.OnTop = yesNo;
                host_.SetViewCaptionFlashing(yes);
            }
            return true;
        case ViewOptionGroup::AutoMinimize:
            working_.AutoMinimize = yesNo;
            SaveOneView(QLatin1String(kAutoMinKey));
            if (current) memory.AutoMinimize = yesNo;
            return true;
        case ViewOptionGroup::ClipsVertical:
            working_.ClipsVertical = yesNo;
            SaveOneView(QLatin1String(kClipsVerticalKey));
            if (current && yesNo != memory.ClipsVertical) MoveClips(yes ? 1 : 0);
            return true;
    }
    return false;
}

void ViewSettings::chooseForAllViews(ViewOptionGroup group) {
    SaveAllViews(QLatin1String(keyOf(group)));
    const qint16 value = fieldOf(group);
    switch (group) {
        case ViewOptionGroup::Keyboard:
            host_.MovePasteLetters(value);
            break;
        case ViewOptionGroup::Viewer:
            viewerToCurrent(true);
            break;
        case ViewOptionGroup::LatestFirst:
            state_.Views.CurrentView.LatestFirst = value;
            latestFirstOrder();
            break;
        case ViewOptionGroup::OnTop:
            host_.SetViewCaptionFlashing(state_.Views.CurrentView.OnTop != 0);
            break;
        case ViewOptionGroup::AutoMinimize:
            break;
        case ViewOptionGroup::ClipsVertical:
            MoveClips(value != 0 ? 1 : 0);
            break;
    }
}

int ViewSettings::viewerLabelReleased(int label, int shift) {
    const int option = label == 2 && working_.Viewer == 2 ? 4 : label;
    viewerOptionReleased(option, shift);
    return option;
}

void ViewSettings::viewerOptionReleased(int option, int shift) {
    working_.Viewer = qint16(option);
    SaveOneView(QLatin1String(kViewerKey));
    if (editsCurrentView()) viewerToCurrent(false);
    if (shift == kCtrl) SaveAllViews(QLatin1String(kViewerKey));
}

void ViewSettings::keyboardLabelReleased(int method, int shift) {
    choose(ViewOptionGroup::Keyboard, method);
    // Every view's method changes the shown view's too: the window follows it.
    if (shift == kCtrl) chooseForAllViews(ViewOptionGroup::Keyboard);
}

void ViewSettings::MoveClips(int choice) {
    core::ViewRecord& memory = state_.Views.CurrentView;
    const int method = memory.Keyboard;
    if (method == kLettersDown || method == kLettersAcross) host_.HidePasteLetters();
    const bool numbers = state_.Views.ShowSlotNumbers;
    if (numbers) host_.HideSlotNumberLabels();
    host_.SetBusyPointer(true);
    memory.ClipsVertical = choice == 1 ? -1 : 0;
    host_.LayoutClipboard(choice == 1);
    if (method == kLettersDown || method == kLettersAcross) host_.ShowPasteLetters(method);
    if (numbers) host_.ShowSlotNumberLabels();
    host_.SetBusyPointer(false);
}

namespace {

QString paragraphs(const QStringList& parts) {
    return parts.join(QStringLiteral("\r\n\r\n"));
}

QString customHelp(const char* colour, const QString& caption) {
    const QString c = QLatin1String(colour);
    return paragraphs({QStringLiteral("When checked, the %1 custom function button appears over all text clips.").arg(c),
                       QStringLiteral("The %1 custom function button is currently set to...").arg(c), caption,
                       QStringLiteral("To change the behavior of this button, go to Custom Function Buttons on the "
                                      "Paste menu")});
}

QString firstLine(const QString& tag) {
    const qsizetype end = tag.indexOf(QLatin1Char('\r'));
    return end < 0 ? tag : tag.left(end);
}

}  // namespace

HelpText viewOptionsHelp(const QString& key, const QString (&customCaptions)[3]) {
    const QString empty;  // a text that ends with an empty line
    if (key == u"bblue") return {QStringLiteral("Blue Custom Button"), customHelp("blue", firstLine(customCaptions[2]))};
    if (key == u"bgreen")
        return {QStringLiteral("Green Custom Button"), customHelp("green", firstLine(customCaptions[1]))};
    if (key == u"bred") return {QStringLiteral("Red Custom Button"), customHelp("red", firstLine(customCaptions[0]))};
    if (key == u"slotnos")
        return {QStringLiteral("Show Cell Numbers"),
                paragraphs({QStringLiteral("When this option is selected, the cells in the main window are numbered "
                                           "and you can move the highlight bar to any cell by typing its 3 digit "
                                           "cell number."),
                            QStringLiteral("Using arrow keys and enter along with show cell numbers is the optimum "
                                           "configuration if you use voice control software.")})};
    if (key == u"dos")
        return {QStringLiteral("DOS Buttons"),
                paragraphs({QStringLiteral("When checked, a DOS button appears over all text clips."),
                            QStringLiteral("You can paste text into a DOS program by clicking the DOS button."),
                            QStringLiteral("The DOS program must be running in a window, not full screen.")})};
    if (key == u"uclc")
        return {QStringLiteral("Upper Case / Lower Case Buttons"),
                paragraphs({QStringLiteral("When checked, a Uc and an Lc button appears over all text clips."),
                            QStringLiteral("When you click a Uc button the clip is converted to upper case during "
                                           "the paste and when you click an Lc button, the clip is converted to "
                                           "lower case during the paste."),
                            QStringLiteral("In either case, the case of the original clip is not altered.")})};
    if (key == u"txt")
        return {QStringLiteral("Unformatted Text Buttons"),
                paragraphs({QStringLiteral("When checked, a Txt button appears over all text clips."),
                            QStringLiteral("When you click a Txt button, only the plain text is pasted. All size, "
                                           "color and font information is discarded."),
                            QStringLiteral("You can also add text clean up functions (Wordwrap, remove HTML Etc.) to "
                                           "the Txt button. Click the Txt Button Options button to set up."),
                            QStringLiteral("The options you choose for the Txt button are also applied when you use "
                                           "the Paste Plain Text item from the right click menu.")})};
    if (key == u"run")
        return {QStringLiteral("Run / Open Buttons"),
                paragraphs({QStringLiteral("When checked, a Run or Open button appears over any clip which which is "
                                           "a file location on your computer."),
                            QStringLiteral("A Run button appears over program files and an Open button over data "
                                           "files. You can use clips as shortcuts to files"),
                            QStringLiteral("You must have the full file location e.g. C:\\\\program "
                                           "files\\\\chess\\\\chess.exe. However, you don't need to type the full "
                                           "location, whenever you copy a file, a clip is created with the location "
                                           "in it.")})};
    if (key == u"dial")
        return {QStringLiteral("Dial Buttons"),
                paragraphs({QStringLiteral("When checked, a Dial button appears over any clip which has a phone "
                                           "number on a single line within the first ten lines of the clip."),
                            QStringLiteral("When you click a Dial button, the Windows phone dialer starts and dials "
                                           "the number."),
                            empty})};
    if (key == u"email")
        return {QStringLiteral("Email Buttons"),
                paragraphs({QStringLiteral("When checked, an Email button appears over any clip which has an email "
                                           "address on a single line within the first ten lines of the clip."),
                            QStringLiteral("When you click an Email button, your email program opens in compose mode "
                                           "with the email address on the address line."),
                            empty})};
    if (key == u"net")
        return {QStringLiteral("Internet Bookmark Buttons"),
                paragraphs({QStringLiteral("When checked, a Net button appears over any clip which has an Internet "
                                           "URL on a single line within the first ten lines of the clip."),
                            QStringLiteral("When you click a Net button, your browser opens and the page is "
                                           "displayed."),
                            empty})};
    if (key == u"ff")
        return {QStringLiteral("Form Filling Buttons"),
                paragraphs({QStringLiteral("When checked, a form filling button appears over all text clips."),
                            QStringLiteral("When you click a form filling button, three things happen. Any text "
                                           "already in the target field is cleared, the clip is pasted in and the "
                                           "cursor is tabbed automatically to the next field."),
                            QStringLiteral("If you use form filling buttons from a small on top view, you can fill "
                                           "forms with just a single click per field.")})};
    const QString keyboardTitle = QStringLiteral("Keyboard Pasting Method");
    if (key == u"keyboard0") return {keyboardTitle, QStringLiteral("None - Clips are pasted by mouse click only. ")};
    if (key == u"keyboard1")
        return {keyboardTitle,
                QStringLiteral("With arrow keys and enter, a single cell is highlighted. You move the highlight with "
                               "the arrow keys and you can see the clip preview just as if you were using the "
                               "mouse. \r\n\r\n"
                               "\"P\" or Enter pastes the clip. \r\n"
                               "\"M\" drops down the left click menu.\r\n"
                               "\"H\" hides the special function buttons.\r\n"
                               "Special function buttons are actioned by typing the first letter of the button "
                               "caption.(R, G of B for the special function buttons)\r\n\r\n"
                               "Add the \"Show Cell Numbers\" option and you can move the highlight to any clip by "
                               "typing its cell number.")};
    if (key == u"keyboard2" || key == u"keyboard3")
        return {keyboardTitle,
                paragraphs({QStringLiteral("With paste letters, a mask of characters is displayed and you paste a "
                                           "clip by typing the character next to it. Using paste letters will "
                                           "normally allow you to paste a clip with the minimum number of "
                                           "keystrokes."),
                            empty})};
    if (key == u"viewer")
        return {QStringLiteral("Clip Preview Window"),
                paragraphs({QStringLiteral("If you choose the manual positioning option, you need to hold down the "
                                           "Shift key in order to get the mouse over the preview window to move it. "
                                           "You must position the preview window such that it does not overlap the "
                                           "main Tolvane Window."),
                            QStringLiteral("With the first Screen Corners option, the viewer changes corners when the "
                                           "mouse pointer crosses the centre of the screen With the second option, "
                                           "the viewer remains in the right corner unless the mouse pointer moves "
                                           "over it."),
                            empty})};
    if (key == u"ontop")
        return {QStringLiteral("Keep On Top"),
                paragraphs({QStringLiteral("If you select Yes here, the view will remain on top of other program "
                                           "windows."),
                            QStringLiteral("This allows you to paste multiple times without the clipboard going "
                                           "behind your working program. Use this setting with small views for form "
                                           "filling.")})};
    if (key == u"order")
        return {QStringLiteral("Clipboard Order Latest First"),
                paragraphs({QStringLiteral("Choose whether you would like the latest clip displayed first or last."),
                            empty})};
    if (key == u"clipsvertical")
        return {QStringLiteral("Show Clipboard Vertically"),
                paragraphs({QStringLiteral("The clipboard area can be displayed either as a matrix of 5 rows by 5 "
                                           "columns or as a single column of 25."),
                            QStringLiteral("It is worth deciding which of these you prefer fairly early as changing "
                                           "this option will alter the positions of other saved clips."),
                            empty})};
    if (key == u"autominimize")
        return {QStringLiteral("Minimize After Pasting"),
                paragraphs({QStringLiteral("Whenever you paste a clip, your working program is automatically made "
                                           "the foreground window (The clipboard goes behind it)"),
                            QStringLiteral("If you prefer to have the clipboard minimize after pasting, select "
                                           "\"Yes\" here."),
                            QStringLiteral("Whichever you choose, you can force the opposite choice when pasting by "
                                           "holding down the shift key.")})};
    if (key == u"helpframe")
        return {QStringLiteral("Help and Minimize"),
                paragraphs({QStringLiteral("Shows help for the item the mouse is over."),
                            QStringLiteral("KEYBOARD USERS - Park the mouse off this dialog to see help for the item "
                                           "currently tabbed to."),
                            QStringLiteral("MAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move the "
                                           "mouse here."),
                            QStringLiteral("You can also click here to exit the options screen.")})};
    return {};
}

QString viewOptionsNote() {
    return QStringLiteral("NOTE:  To set an option common to all views, click on the setting you want while holding "
                          "down the Ctrl key.  -   With the keyboard, tab to the value and use Ctrl + Enter.");
}

}  // namespace ovanta::menus_options
