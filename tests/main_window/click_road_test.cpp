/*
 * Follows mouse presses and releases through ClickRoad to a paste, the menu, a floating column or
 * the minimised window. Clicker owns the values the road shares with the rest of the program, and
 * the doubles' hooks change them in mid-click, as a dialog or a menu command would. Window
 * requests and paste calls go to separate logs, and the paste log's exact order is the main thing
 * checked: text loaded, clip used, keys last. One test puts the program's own EngineCellPaste in
 * the recorder's place, to see that no key is sent before the target has the focus.
 */
#include "main_window/click_road.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "capture_paste/keystroke_sender.h"
#include "core/formats/shared_codes.h"
#include "core/formats/view_records.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/call_log.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_cell_paste.h"
#include "doubles/transcript_keys.h"
#include "main_window/cell_paste.h"
#include "support/late_focus.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using testing::call;
using testing::CallLog;
using testing::RecordingCellPaste;
using Calls = std::vector<std::string>;

// The window side of the click: cells with captions, files that exist, and a log of requests.
class FakeClickWindow : public ClickWindow {
public:
    CallLog log;
    QHash<QString, QString> captions;  // "S5" sheet cell 5, "C0" slot 0
    QSet<QString> files;
    QHash<QString, ShownClip> clips;  // by file
    bool minimized = false;
    bool watcherOn = true;
    bool bothButtons = false;
    bool previewPicture = false;
    bool columnOpen = false;
    QString openColumn;
    bool contextMenuGoesOn = false;
    std::function<void()> onMinimize;

    // Any grid but Sheet gets the letter C, so sheet cell 5 is "S5" and slot 0 is "C0".
    static QString key(CellRef cell) {
        return (cell.grid == CellGrid::Sheet ? QStringLiteral("S") : QStringLiteral("C")) +
               QString::number(cell.index);
    }
    QString CellCaption(CellRef cell) override { return captions.value(key(cell)); }
    // The offset keeps position and index apart: a marker at 105 shows that the road asked for
    // cell 5's position and did not store its index.
    int CellPosition(CellRef cell) override { return cell.index + 100; }
    bool FileExists(const QString& path) override { return files.contains(path); }
    bool BothMouseButtonsDown() override { return bothButtons; }
    void SelectCell(CellRef cell) override { log.add("SelectCell", cell); }
    void HideMacroText() override { log.add("HideMacroText"); }
    void StopTips() override {}
    void ShowCellTip(CellRef cell, const QString& text) override { log.add("ShowCellTip", cell, text); }
    void PlaceMarker() override { log.add("PlaceMarker"); }
    bool ContextMenu(CellRef cell, int button, int shift) override {
        log.add("ContextMenu", cell, button, shift);
        // False by default, so a right click ends at the menu unless a test says otherwise.
        return contextMenuGoesOn;
    }
    int MarkedCount() override { return 0; }
    bool IsMarked(CellRef) override { return false; }
    void EndSelection() override { log.add("EndSelection"); }
    void DeleteSlotsQuietly(int slot) override { log.add("DeleteSlotsQuietly", slot); }
    // Kept as a flag and not logged, since tests ask whether the watcher is off during the paste
    // and on again after it.
    void SetWatcherEnabled(bool enabled) override { watcherOn = enabled; }
    void Minimize() override {
        log.add("Minimize");
        minimized = true;
        if (onMinimize) onMinimize();
    }
    bool IsMinimized() override { return minimized; }
    void HideViewer() override { log.add("HideViewer"); }
    bool PreviewShowsPicture() override { return previewPicture; }
    bool IsFloatingColumnOpen() override { return columnOpen; }
    QString OpenFloatingColumnFolder() override { return openColumn; }
    void EnsureFolder(const QString& path) override { log.add("EnsureFolder", path); }
    void CloseFloatingColumn() override {
        log.add("CloseFloatingColumn");
        // Closing is remembered here, but OpenFloatingColumn below does not set the flag, so a
        // test that wants an open column sets columnOpen and openColumn itself.
        columnOpen = false;
    }
    void OpenFloatingColumn(const QString& folder, const QString& ini, const QString& title) override {
        log.add("OpenFloatingColumn", folder, ini, title);
    }
    void Redraw() override {}
    ShownClip ReadShownClip(CellRef cell, const QString& clipFile, const QString&) override {
        // A file without an entry gives a default clip with no text and no kind, which the road
        // treats as an ordinary one.
        ShownClip shown = clips.value(clipFile);
        shown.loaded = true;
        shown.cell = cell;
        return shown;
    }
};

const QString kSheetClip = QStringLiteral("/sheet/Group.5");
const QString kSheetThumb = QStringLiteral("/sheet/Thumb.5");
const QString kSlotClip = QStringLiteral("/clips/Clip0.img");
const QString kSlotThumb = QStringLiteral("/clips/Clip0.tmb");
constexpr CellRef kSheetCell{CellGrid::Sheet, 5};
constexpr CellRef kSlot{CellGrid::ClipboardSlots, 0};

// A click road over doubles: sheet cell 5 "Name" and slot 0 "Slot name", both with files.
struct Clicker {
    Clicker() {
        // An unusual enough number to follow: it comes back in the log as FocusTarget 250 and
        // PauseMs 250.
        settings.PasteDelay = 250;
        settings.Record.PasteMode = 0;
        settings.Record.PasteMethod = 0;
        settings.Record.SoundOnPaste = 0;
        // With the view set to minimise, a click that runs to its end minimises the window, so
        // tests can read from minimized whether a click was cut short.
        view.AutoMinimize = -1;
        // The 3 is the sheet's number, which goes into the names of floating columns, such as 3L5
        // for cell 5.
        road.setPlaces({QStringLiteral("/sheet"), QStringLiteral("/clips"), QStringLiteral("/lists"), 3});
        // Slot 0 is the last one in use. At -1 no slot is, and a right click on the slots opens no
        // menu.
        road.setLastSlotIndex(0);
        window.captions.insert(QStringLiteral("S5"), QStringLiteral("Name"));
        window.captions.insert(QStringLiteral("C0"), QStringLiteral("Slot name"));
        window.files << kSheetClip << kSlotClip;
        paste.note = QStringLiteral("Source");
    }

    // A whole click, press and release. Tests about one half of it call the road directly.
    void clickSheet(int shift = 0, int button = mouse::Left) {
        road.sheetCellPressed(kSheetCell.index, button, shift, {});
        road.sheetCellReleased(kSheetCell.index, button, shift);
    }
    void clickSlot(int shift = 0, int button = mouse::Left) {
        road.slotPressed(kSlot.index, button, shift, {});
        road.slotReleased(kSlot.index, button, shift);
    }

    // The road is bound to these values by reference, so tests set them and read them back
    // directly. They must stay above the road, and a Clicker must not be copied, because the
    // copy's road would go on using the first one's values.
    qint32 dialogResult = 0;
    int markedGrid = -1;
    int specialMode = 0;
    int plainMode = 0;
    int pasteIntoTarget = 1;
    bool invertMinimize = false;
    bool ctrlClickInverted = false;
    QString clipText, resultText, pickedClip, pickedThumb;
    core::SettingsState settings;
    core::ViewRecord view;
    FakeClickWindow window;
    RecordingCellPaste paste;
    ClickRoad road{
        ClickShared{dialogResult, markedGrid, specialMode, plainMode, pasteIntoTarget, invertMinimize,
                    clipText, resultText, pickedClip, pickedThumb, ctrlClickInverted},
        window, paste, settings, view};
};

// Clicker is a base class here so that tests use its members as their own. It stays a separate
// struct so that a test can also make a fresh one for each row of a table.
class ClickRoadTest : public ::testing::Test, protected Clicker {};

// What each paste mode does with a sheet cell and a slot, after the sheet's LoadClipText.
struct ModeCase {
    int mode;
    bool slot;
    Calls expected;
};

// Three calls in one string, parted by bars for split to take apart. Their order is the rule: the
// text is on the clipboard first, then the target gets the focus, and the paste key comes last.
std::string pasteText(const QString& text) {
    return call("CopyTextWithMarker", text) + "|" + call("FocusTarget", 250) + "|" +
           call("SendKeystrokes", QStringLiteral("^(v)"));
}

// Flattens the parts into single calls, so {"a|b", "c"} becomes a, b, c. The logged texts
// themselves must hold no bar, or they would be cut as well.
Calls split(const std::vector<std::string>& parts) {
    Calls calls;
    for (const std::string& part : parts) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = part.find('|', start);
            // On the last piece bar is npos, and npos - start still reaches past the end, so
            // substr takes the rest. This has to come before the break, or the last call of each
            // part would be lost.
            calls.push_back(part.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    return calls;
}

std::vector<ModeCase> modeCases() {
    const std::string useSheet = call("UseClip", kSheetClip, kSheetThumb);
    const std::string useSlot = call("UseClip", kSlotClip, kSlotThumb);
    const std::string noteSheet = call("ReadClipNote", kSheetThumb);
    const std::string noteSlot = call("ReadClipNote", kSlotThumb);
    const std::string keys = call("SendKeystrokes", QStringLiteral("^(v)"));
    const std::string backspace = call("SendKeystrokes", QStringLiteral("{BS}"));
    const QString lines = QStringLiteral("\r\n\r\n");
    // Modes 7, 9 and 10 paste text that ends in two line breaks and a dot, and the {BS} after it
    // deletes the dot, which leaves the caret below the text. Modes 8 and 11 go the other way
    // round, with the clip first and the text after the line breaks. On a slot, mode 9 has neither
    // breaks nor backspace. Modes outside the known range, here 18 and -1, paste nothing.
    std::vector<ModeCase> cases{
        {0, false, split({useSheet})},
        {0, true, split({useSlot})},
        {6, false, split({pasteText(QStringLiteral("Name"))})},
        {6, true, split({pasteText(QStringLiteral("Slot name"))})},
        {7, false,
         split({pasteText(QStringLiteral("Name") + lines + "."), backspace, call("PauseMs", 250), useSheet})},
        {8, false, split({useSheet, call("CopyTextWithMarker", lines + QStringLiteral("Name")), keys})},
        {9, false, split({noteSheet, pasteText(QStringLiteral("Source") + lines + "."), backspace})},
        {9, true, split({noteSlot, pasteText(QStringLiteral("Source"))})},
        {10, false,
         split({noteSheet, pasteText(QStringLiteral("Source") + lines + "."), backspace, useSheet})},
        {11, false,
         split({useSheet, noteSheet, call("CopyTextWithMarker", lines + QStringLiteral("Source")), keys})},
        {12, false, split({useSheet, call("SendKeystrokes", QStringLiteral("{Right}"))})},
        {13, false, split({useSheet, call("SendKeystrokes", QStringLiteral("{DOWN}"))})},
        {14, false, split({useSheet, call("SendKeystrokes", QStringLiteral("{ENTER}"))})},
        {15, false,
         split({useSheet, call("SendKeystrokes", QStringLiteral("{ENTER}")),
                call("SendKeystrokes", QStringLiteral("{ENTER}"))})},
        {16, true, split({useSlot, call("SendKeystrokes", QStringLiteral("{TAB}"))})},
        {17, false, split({useSheet, call("SendKeystrokes", QStringLiteral(" "))})},
        {18, false, {}},
        {-1, true, {}},
    };
    // Modes 1 to 5 go to PasteVariant by their number, on sheets and slots alike, so their rows
    // are generated.
    for (int mode = 1; mode <= 5; ++mode) {
        cases.push_back({mode, false, {call("PasteVariant", mode, kSheetClip, kSheetThumb)}});
        cases.push_back({mode, true, {call("PasteVariant", mode, kSlotClip, kSlotThumb)}});
    }
    return cases;
}

TEST_F(ClickRoadTest, EveryPasteModeTakesItsRoadOnSheetCellsAndSlots) {
    for (const ModeCase& c : modeCases()) {
        SCOPED_TRACE(testing::call("mode", c.mode, c.slot));
        paste.log.clear();
        specialMode = c.mode;
        // The previous row's click has minimised the window; without the reset the last check
        // would pass even if this row did not.
        window.minimized = false;
        c.slot ? clickSlot() : clickSheet();
        Calls expected = c.expected;
        // Sheet clicks load the clip's text before anything else, even in a mode that then pastes
        // nothing; slot clicks do not.
        if (!c.slot) expected.insert(expected.begin(), call("LoadClipText", kSheetClip, kSheetThumb));
        EXPECT_EQ(paste.log.calls(), expected);
        EXPECT_EQ(specialMode, c.mode) << "the standing mode stays";
        EXPECT_TRUE(window.watcherOn);
        EXPECT_TRUE(window.minimized) << "a finished click minimises with AutoMinimize on";
    }
}

TEST_F(ClickRoadTest, ATextModeWhoseTargetNeverTakesTheFocusSendsNothing) {
    const QString lines = QStringLiteral("\r\n\r\n");
    // The same as pasteText without the paste key, since the sequence breaks off where the focus
    // fails.
    const auto unfocused = [](const QString& text) {
        return call("CopyTextWithMarker", text) + "|" + call("FocusTarget", 250);
    };
    const std::string note = call("ReadClipNote", kSheetThumb);
    const ModeCase cases[] = {
        {6, false, split({unfocused(QStringLiteral("Name"))})},
        {7, false, split({unfocused(QStringLiteral("Name") + lines + ".")})},
        {9, false, split({note, unfocused(QStringLiteral("Source") + lines + ".")})},
        {10, false, split({note, unfocused(QStringLiteral("Source") + lines + ".")})},
    };
    paste.targetTakesFocus = false;
    // The sound is switched on so that its absence from the log means something. Modes 7 and 10
    // must also leave out the clip that would have followed their text.
    settings.Record.SoundOnPaste = -1;
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::call("mode", c.mode));
        paste.log.clear();
        specialMode = c.mode;
        clickSheet();
        Calls expected = c.expected;
        expected.insert(expected.begin(), call("LoadClipText", kSheetClip, kSheetThumb));
        EXPECT_EQ(paste.log.calls(), expected) << "no key, no clip and no sound after the failed focus";
    }
}

TEST_F(ClickRoadTest, NoKeysFollowTheEnginesPasteIntoATargetWithoutTheFocus) {
    paste.targetHoldsFocus = false;
    // These modes use the clip first and send keys after it, so the focus is checked again in
    // between. Modes 8 and 11 must not even copy their text, or it would replace the clip on the
    // clipboard.
    for (int mode : {8, 11, 12, 13, 14, 15, 16, 17}) {
        SCOPED_TRACE(testing::call("mode", mode));
        paste.log.clear();
        specialMode = mode;
        clickSheet();
        EXPECT_EQ(paste.log.calls(), (Calls{call("LoadClipText", kSheetClip, kSheetThumb),
                                            call("UseClip", kSheetClip, kSheetThumb)}))
            << "the clipboard keeps the clip and no key goes elsewhere";
    }
}

// The same over the program's cell paste and a window manager that hands the focus over late
// or never: the mode's keys go only after the engine's paste, into the focused target.
TEST_F(ClickRoadTest, TheKeysAfterTheEnginesPasteGoOnlyIntoTheFocusedTarget) {
    // Everything from the keystroke sender down works on one fake desktop and its clock, so the
    // time at which the focus comes can be set to the millisecond.
    testing::FakePlatform desktop;
    core::AppState app;
    testing::NoKeyboardHook hook;
    testing::TranscriptKeys keys{desktop.clipboard};
    capture_paste::KeystrokeSender sender{keys, desktop.globalKeys, desktop.clock, hook};
    core::Sounds sounds{desktop.sound, QString()};
    EngineCellPaste cellPaste{app, desktop.platform(), desktop.files, sender, sounds};
    // As the engine does: its paste keystroke only once the target holds the focus.
    cellPaste.engine().UseClip = [&](const QString&, const QString&,
                                     std::optional<capture_paste::ImagePasteOption>) {
        if (cellPaste.FocusTarget(settings.PasteDelay)) cellPaste.SendKeystrokes(QStringLiteral("^(v)"));
    };
    cellPaste.engine().SetOwnText = [](const QString&) {};
    ClickRoad engineRoad{ClickShared{dialogResult, markedGrid, specialMode, plainMode, pasteIntoTarget,
                                     invertMinimize, clipText, resultText, pickedClip, pickedThumb,
                                     ctrlClickInverted},
                         window, cellPaste, settings, view};
    // Window 5 stands for any other program: a key sent while it is in front would have gone to
    // the wrong place.
    desktop.windows.addWindow(3, {"Target"});
    desktop.windows.addWindow(5, {"Other"});
    app.TargetWindow = 3;

    struct Case {
        int mode;
        QString keys;  // once the focus came
    };
    // A paste key shows in the transcript as []. Mode 8 pastes the clip and then its text, which
    // gives [][], and mode 15 pastes once and presses Enter twice, which gives []{ENTER}{ENTER}.
    const Case cases[] = {{8, "[][]"},  {11, "[][]"}, {12, "[]{RIGHT}"}, {13, "[]{DOWN}"}, {14, "[]{ENTER}"},
                          {15, "[]{ENTER}{ENTER}"}, {16, "[]{TAB}"}, {17, "[] "}};
    // At 100 ms the focus comes within the paste delay of 250 and the keys must go out; -1 means
    // it does not come at all.
    for (int focusAfterMs : {100, -1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::call("mode", c.mode, focusAfterMs));
            // Put back for each round, because the round before may have left the target in front,
            // and the keys would then go out without any wait.
            desktop.windows.setForeground(5);
            keys.transcript.clear();
            // Made after the transcript is cleared, because it reads the transcript's length
            // through the callback to tell how many keys came before the focus.
            testing::LateFocus manager(desktop.windows, desktop.clock, 3, focusAfterMs,
                                       [&] { return keys.transcript.size(); });
            engineRoad.PasteInMode(c.mode, kSheetCell, false);
            if (focusAfterMs < 0) {
                EXPECT_EQ(keys.transcript, "") << "nothing sent elsewhere";
            } else {
                EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
                EXPECT_EQ(keys.transcript, c.keys);
            }
        }
    }
}

// The function buttons run a mode without the click's other steps; mode 9 keeps the source's
// two line breaks where the button asks for them, on slots too.
TEST_F(ClickRoadTest, AButtonsModeChoosesTheSourcesLineBreaksItself) {
    const QString lines = QStringLiteral("\r\n\r\n");
    const std::string backspace = call("SendKeystrokes", QStringLiteral("{BS}"));
    struct Case {
        CellRef cell;
        bool breaks;
        Calls expected;
    };
    // The rows are the reverse of what a click does, where the sheet has the breaks and the slot
    // has not, so the argument and not the grid must decide. No LoadClipText is expected, as
    // PasteInMode leaves out the click's first step.
    const Case cases[] = {
        {kSlot, true,
         split({call("ReadClipNote", kSlotThumb), pasteText(QStringLiteral("Source") + lines + "."),
                backspace})},
        {kSheetCell, false, split({call("ReadClipNote", kSheetThumb), pasteText(QStringLiteral("Source"))})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::call("cell", c.cell, c.breaks));
        paste.log.clear();
        road.PasteInMode(9, c.cell, c.breaks);
        EXPECT_EQ(paste.log.calls(), c.expected);
    }
    paste.log.clear();
    // Mode 14 types no source, so asking for the line breaks changes nothing.
    road.PasteInMode(14, kSlot, true);
    EXPECT_EQ(paste.log.calls(), split({call("UseClip", kSlotClip, kSlotThumb),
                                        call("SendKeystrokes", QStringLiteral("{ENTER}"))}));
    // A picture button's format goes with the clip it pastes, in every mode that pastes one.
    paste.imageOptions.clear();
    // The recorder keeps an entry for each clip used, so two pastes give two options in this
    // order. The list is cleared first because the paste above, made without an option, used a
    // clip too.
    road.PasteInMode(14, kSlot, true, capture_paste::ImagePasteOption::FormatTwo);
    road.PasteInMode(8, kSheetCell, false, capture_paste::ImagePasteOption::FormatOneReduced);
    EXPECT_EQ(paste.imageOptions, (std::vector<std::optional<capture_paste::ImagePasteOption>>{
                                      capture_paste::ImagePasteOption::FormatTwo,
                                      capture_paste::ImagePasteOption::FormatOneReduced}));
}

// PasteMethod 1 changes the paste key from Ctrl+V to Shift+Insert, and the sound comes after the
// key, when the text has gone out.
TEST_F(ClickRoadTest, ShiftInsertAndThePasteSoundFollowTheSettings) {
    settings.Record.PasteMethod = 1;
    settings.Record.SoundOnPaste = -1;
    specialMode = 6;
    clickSheet();
    EXPECT_EQ(paste.log.calls(),
              (Calls{call("LoadClipText", kSheetClip, kSheetThumb),
                     call("CopyTextWithMarker", QStringLiteral("Name")), call("FocusTarget", 250),
                     call("SendKeystrokes", QStringLiteral("+{INSERT}")), call("PlayPop")}));
}

// Modifiers against the paste-mode setting and the view's minimise choice.
struct ModifierCase {
    const char* name;
    bool slot;
    int shift;
    int pasteMode;  // SettingsRecord.PasteMode
    int autoMinimize;
    int pasteIntoTarget;  // as UseClip finds it
    bool minimized;
    // Expected from the road after the click. It stays false for the slots, even where Ctrl did
    // invert the paste.
    bool ctrlInverted;
};

TEST_F(ClickRoadTest, ModifiersInvertThePasteKeystrokeAndTheMinimiseOnlyWhenAlone) {
    // Ctrl alone turns the paste setting round: with PasteMode 0 the value 1 becomes 0, and with
    // PasteMode 1 the 0 becomes 1. Shift alone does the same to minimising, so AutoMinimize -1
    // keeps the window up and 0 minimises it. Two modifiers together count as none.
    const ModifierCase cases[] = {
        {"plain", false, 0, 0, -1, 1, true, false},
        {"plain, indirect paste", false, 0, 1, -1, 0, true, false},
        {"Ctrl only loads the clipboard", false, modifier::Ctrl, 0, -1, 0, true, true},
        {"Ctrl pastes in indirect mode", false, modifier::Ctrl, 1, -1, 1, true, true},
        {"Ctrl+Shift inverts nothing", false, modifier::Ctrl | modifier::Shift, 0, -1, 1, true, false},
        {"Shift keeps the window up", false, modifier::Shift, 0, -1, 1, false, false},
        {"Shift minimises when the view does not", false, modifier::Shift, 0, 0, 1, true, false},
        {"no minimise by the view", false, 0, 0, 0, 1, false, false},
        {"Alt changes nothing", false, modifier::Alt, 0, -1, 1, true, false},
        {"Ctrl+Alt changes nothing", false, modifier::Ctrl | modifier::Alt, 0, -1, 1, true, false},
        {"slot with Ctrl inverts without the flag", true, modifier::Ctrl, 0, -1, 0, true, false},
        {"slot with Shift", true, modifier::Shift, 1, -1, 0, false, false},
    };
    for (const ModifierCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set of values for each row, so an inverted setting or flag from one row cannot
        // reach the next.
        Clicker fresh;
        fresh.settings.Record.PasteMode = qint16(c.pasteMode);
        fresh.view.AutoMinimize = qint16(c.autoMinimize);
        // Neither 0 nor 1, so a row in which UseClip was not called fails. The true below serves
        // the same end.
        int pitAtUse = -1;
        bool watcherAtUse = true;
        fresh.paste.onUseClip = [&] {
            // Read inside the paste, since the value at that moment decides how the clip is used;
            // what stands after the click says nothing about it.
            pitAtUse = fresh.pasteIntoTarget;
            watcherAtUse = fresh.window.watcherOn;
        };
        c.slot ? fresh.clickSlot(c.shift) : fresh.clickSheet(c.shift);
        EXPECT_EQ(pitAtUse, c.pasteIntoTarget);
        EXPECT_FALSE(watcherAtUse) << "no capture runs during the paste";
        EXPECT_EQ(fresh.window.minimized, c.minimized);
        EXPECT_EQ(fresh.road.ctrlClickInverted(), c.ctrlInverted);
        // The inversion holds for this click alone; left on, it would turn the next click's
        // minimising round as well.
        EXPECT_FALSE(fresh.invertMinimize);
        // The viewer is hidden along with the window, and stays when the window does.
        EXPECT_EQ(fresh.window.log.count("HideViewer"), c.minimized ? 1 : 0);
    }
}

TEST_F(ClickRoadTest, TheCtrlClickFlagLastsUntilTheNextSheetClick) {
    clickSheet(modifier::Ctrl);
    EXPECT_TRUE(ctrlClickInverted);
    // The slot click in between neither sets nor clears the flag; the next click on the sheet
    // without Ctrl clears it.
    clickSlot();
    EXPECT_TRUE(ctrlClickInverted) << "the slots do not open log-on clips with it";
    clickSheet();
    EXPECT_FALSE(ctrlClickInverted);
}

TEST_F(ClickRoadTest, ASpecialClipIsUsedWhateverTheModeAndTheModeStays) {
    ShownClip script;
    script.ClipText = QStringLiteral("[KEY]abc");
    // Set by hand, since the fake window hands the clip over as it is and does not look for
    // markers in the text.
    script.ShownClipIsSpecial = true;
    window.clips.insert(kSheetClip, script);
    // On an ordinary clip mode 9 would read the note and paste the source, so a plain UseClip
    // shows that the mode was passed over.
    specialMode = 9;
    clickSheet();
    EXPECT_EQ(paste.log.calls(), (Calls{call("LoadClipText", kSheetClip, kSheetThumb),
                                        call("UseClip", kSheetClip, kSheetThumb)}));
    EXPECT_EQ(specialMode, 9);
    EXPECT_EQ(clipText, QStringLiteral("[KEY]abc"));
}

TEST_F(ClickRoadTest, AModeSetForOneClickIsPutBackAfterIt) {
    specialMode = 0;
    plainMode = 0;
    // The change comes in the middle of the click. The road must therefore put back the values it
    // found at the start and not those that stand when the paste is done.
    paste.onUseClip = [&] {
        specialMode = 14;  // as a context-menu command leaves it for its click
        plainMode = 2;
    };
    clickSheet();
    EXPECT_EQ(specialMode, 0);
    EXPECT_EQ(plainMode, 0);
}

TEST_F(ClickRoadTest, TheLoadedTextBecomesClipText) {
    // LoadClipText hands its text over through resultText. The road moves it to clipText and
    // empties resultText, so the text is not taken for a later clip's.
    paste.onLoadClipText = [&](const QString&, const QString&) { resultText = QStringLiteral("deciphered"); };
    clickSheet();
    EXPECT_EQ(clipText, QStringLiteral("deciphered"));
    EXPECT_TRUE(resultText.isEmpty());
}

// An answer of kCancelled from the loading ends the click before the paste. This early way out
// must still clear the answer, switch the watcher on again and restore the mode, or the next click
// would start from what this one left behind.
TEST_F(ClickRoadTest, ACancelledLogOnPastesNothingAndLeavesTheWindowUp) {
    specialMode = 6;
    paste.onLoadClipText = [&](const QString&, const QString&) {
        dialogResult = core::dialog_result::kCancelled;
        // The loading also changes the mode, so that the 6 expected below proves it was put back.
        specialMode = 0;
    };
    clickSheet();
    EXPECT_EQ(paste.log.calls(), (Calls{call("LoadClipText", kSheetClip, kSheetThumb)}));
    EXPECT_EQ(dialogResult, 0);
    EXPECT_EQ(specialMode, 6);
    EXPECT_TRUE(window.watcherOn);
    EXPECT_FALSE(window.minimized);
}

// After a paste on a sheet, a left-over answer keeps the window up and is then cleared. A slot
// click neither heeds nor clears it: the window minimises and the answer still stands.
TEST_F(ClickRoadTest, AnAnswerLeftByThePasteKeepsTheWindowUpOnSheetsOnly) {
    paste.onUseClip = [&] { dialogResult = core::dialog_result::kCancelled; };
    clickSheet();
    EXPECT_FALSE(window.minimized);
    EXPECT_EQ(dialogResult, 0);

    clickSlot();
    EXPECT_TRUE(window.minimized);
    EXPECT_EQ(dialogResult, core::dialog_result::kCancelled);
}

TEST_F(ClickRoadTest, AnEmptyCellOnlyMovesTheMarkerAndItsDoubleClickMinimises) {
    view.Keyboard = 1;
    window.captions.remove(QStringLiteral("S5"));
    window.files.clear();
    clickSheet();
    EXPECT_TRUE(paste.log.calls().empty());
    // The position that the fake window gives for cell 5, 5 + 100.
    EXPECT_EQ(view.MarkerCell, 105);
    EXPECT_EQ(window.log.count("PlaceMarker"), 1);
    EXPECT_FALSE(window.minimized);

    // A single click on the empty cell has left the window up, so it is the double click that
    // minimises it.
    road.sheetCellDoubleClicked(kSheetCell.index);
    EXPECT_TRUE(window.minimized);
}

// The press remembers that both buttons were down, and the double click that follows then does
// nothing, though the empty cell would otherwise minimise the window. The mark is still set after
// the double click.
TEST_F(ClickRoadTest, ADoubleClickAfterAPressWithBothButtonsDoesNothing) {
    window.captions.remove(QStringLiteral("S5"));
    window.bothButtons = true;
    road.sheetCellPressed(5, mouse::Left, 0, {});
    road.sheetCellDoubleClicked(5);
    EXPECT_FALSE(window.minimized);
    EXPECT_TRUE(road.bothButtonsPressed());
}

TEST_F(ClickRoadTest, CtrlOnAnEmptySheetCellShowsTheShortcutsAndStops) {
    window.captions.remove(QStringLiteral("S5"));
    clickSheet(modifier::Ctrl);
    // The tip must be the last request to the window: the click stops there, with no paste and no
    // minimising.
    EXPECT_EQ(window.log.calls().back(), call("ShowCellTip", kSheetCell, shortcutTipText(false)));
    // Five line breaks make six lines of text; the longer form has twelve.
    EXPECT_EQ(shortcutTipText(false).count(QStringLiteral("\r\n")), 5);
    EXPECT_EQ(shortcutTipText(true).count(QStringLiteral("\r\n")), 11);
    EXPECT_TRUE(paste.log.calls().empty());
    EXPECT_FALSE(window.minimized);
}

TEST_F(ClickRoadTest, ARightClickOpensTheMenuOnSlotsOnlyWhileOneIsUsed) {
    // Slot 0 still has its caption and file, so it is the last slot index alone that holds the
    // menu back. The sheet's menu further down does not depend on it.
    road.setLastSlotIndex(-1);
    clickSlot(0, mouse::Right);
    EXPECT_EQ(window.log.count("ContextMenu"), 0);
    road.setLastSlotIndex(3);
    clickSlot(0, mouse::Right);
    EXPECT_EQ(window.log.count("ContextMenu"), 1);
    clickSheet(0, mouse::Right);
    EXPECT_EQ(window.log.count("ContextMenu"), 2);
    EXPECT_TRUE(paste.log.calls().empty());
    EXPECT_FALSE(window.minimized);
}

TEST_F(ClickRoadTest, WhileTheEditorWaitsForAPickARightClickPicksAndATextClipIsNotTaken) {
    // This value tells the road that an editor waits for a clip, and a right click then picks
    // instead of opening the menu.
    pickedClip = QString::fromLatin1(kPickingClip);
    clickSheet(0, mouse::Right);
    // The preview shows no picture, so the clip is not taken and "1" stands in place of a path.
    // The wait goes on, as the second right click still picks.
    EXPECT_EQ(pickedClip, QStringLiteral("1"));
    EXPECT_EQ(window.log.count("ContextMenu"), 0);

    // With a picture in the preview the same click hands over both paths, the clip's and the
    // thumb's.
    window.previewPicture = true;
    clickSheet(0, mouse::Right);
    EXPECT_EQ(pickedClip, kSheetClip);
    EXPECT_EQ(pickedThumb, kSheetThumb);
    EXPECT_TRUE(paste.log.calls().empty());
    EXPECT_FALSE(window.minimized);
}

// Three cases in turn: no column open, this cell's own column open, and another one open. The
// first opens it, the second just closes it and leaves the window up, and the third closes the old
// column and opens the new.
TEST_F(ClickRoadTest, AFloatingColumnCellOpensItsColumnAndTheOpenOnesCellClosesIt) {
    ShownClip column;
    column.ClipText = QStringLiteral("$$Clip Coll$$");
    column.ShownClipKind = QStringLiteral("L");
    window.clips.insert(kSheetClip, column);
    // Made of the lists folder, the sheet's number 3, an L and the cell's index 5; the ini file
    // has the same name.
    const QString folder = QStringLiteral("/lists/3L5/");

    clickSheet();
    EXPECT_EQ(window.log.count("EnsureFolder"), 1);
    // The request to close comes even though no column is open.
    EXPECT_EQ(window.log.count("CloseFloatingColumn"), 1);
    const Calls& calls = window.log.calls();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(),
                  call("OpenFloatingColumn", folder, QStringLiteral("3L5.ini"), QStringLiteral("Name"))),
        calls.end());
    EXPECT_TRUE(paste.log.calls().empty());
    EXPECT_TRUE(window.minimized);

    window.log.clear();
    // The fake does not note that a column was opened, so the state is set here by hand, and again
    // for the third case, because closing has cleared it.
    window.columnOpen = true;
    window.openColumn = folder;
    window.minimized = false;
    clickSheet();
    EXPECT_EQ(window.log.count("CloseFloatingColumn"), 1);
    EXPECT_EQ(window.log.count("OpenFloatingColumn"), 0);
    EXPECT_FALSE(window.minimized);

    window.log.clear();
    window.columnOpen = true;
    // The column of cell 9, so its folder does not match that of the clicked cell 5.
    window.openColumn = QStringLiteral("/lists/3L9/");
    clickSheet();
    EXPECT_EQ(window.log.count("CloseFloatingColumn"), 1);
    EXPECT_EQ(window.log.count("OpenFloatingColumn"), 1);
}

TEST_F(ClickRoadTest, QuietSlotDeletionDeletesTheSlotsInsteadOfPasting) {
    // The code turns the next slot release into a deletion. It is used up by that release, so the
    // answer is 0 afterwards and a later click pastes again.
    dialogResult = core::dialog_result::kQuietSlotDeletion;
    road.slotReleased(4, mouse::Left, 0);
    EXPECT_EQ(window.log.calls(), (Calls{call("DeleteSlotsQuietly", 4)}));
    EXPECT_EQ(dialogResult, 0);
    EXPECT_TRUE(paste.log.calls().empty());
}

// Marks belong to one grid. Pressing on the sheet while grid 1 holds them ends them before the
// cell is selected, and markedGrid becomes 2 for the sheet.
TEST_F(ClickRoadTest, APressOnAnotherGridEndsTheSelectionAndSelectsTheCell) {
    markedGrid = 1;
    road.sheetCellPressed(5, mouse::Left, 0, {});
    EXPECT_EQ(window.log.calls(), (Calls{call("EndSelection"), call("SelectCell", kSheetCell)}));
    EXPECT_EQ(markedGrid, 2);

    settings.Record.CurrentView = 9;
    window.log.clear();
    // Now the marks belong to the sheet already, so no EndSelection comes; in view 9 the press
    // hides the macro text as well.
    road.sheetCellPressed(5, mouse::Left, 0, {});
    EXPECT_EQ(window.log.calls(), (Calls{call("SelectCell", kSheetCell), call("HideMacroText")}));
}

TEST(ShownClip, MarkersGiveTheKindAndSpecialClipsAreFound) {
    // takeClipMarker returns the kind and changes the text it is given: the marker and the blanks
    // around it go, so " $$Encrypted$$ xyz" leaves "xyz". The floating column's marker is the
    // exception and stays in the text.
    QString text = QStringLiteral("$$DateStampClip$$Today");
    EXPECT_EQ(takeClipMarker(text), QStringLiteral("D"));
    EXPECT_EQ(text, QStringLiteral("Today"));
    text = QStringLiteral(" $$Encrypted$$ xyz");
    EXPECT_EQ(takeClipMarker(text), QStringLiteral("E"));
    EXPECT_EQ(text, QStringLiteral("xyz"));
    text = QStringLiteral("$$Clip Coll$$");
    EXPECT_EQ(takeClipMarker(text), QStringLiteral("L"));
    EXPECT_EQ(text, QStringLiteral("$$Clip Coll$$"));

    // A script, key or log-on clip is known by its text, and a blank in front of [KEY] is enough
    // to make it an ordinary clip. For kind E the grid decides: the same text is special on a
    // sheet and ordinary in a slot.
    EXPECT_TRUE(isSpecialClip(QStringLiteral("[[script]]x"), {}, CellGrid::ClipboardSlots));
    EXPECT_TRUE(isSpecialClip(QStringLiteral("[key]{TAB}"), {}, CellGrid::Sheet));
    EXPECT_TRUE(isSpecialClip(QStringLiteral("https://example.org<@>"), {}, CellGrid::Sheet));
    EXPECT_FALSE(isSpecialClip(QStringLiteral(" [KEY]"), {}, CellGrid::Sheet));
    EXPECT_TRUE(isSpecialClip(QStringLiteral("secret"), QStringLiteral("E"), CellGrid::Sheet));
    EXPECT_FALSE(isSpecialClip(QStringLiteral("secret"), QStringLiteral("E"), CellGrid::ClipboardSlots));
}

}  // namespace
}  // namespace ovanta::main_window
