#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

#include "core/formats/monitors.h"
#include "core/formats/settings_record.h"

namespace ovanta::text_editor {

inline constexpr int kEditorMenuCount = 9;
// MainMenu(0..8): labels 0..2 always shown, 3..5 with a script, 6..8 with any other text.
extern const std::array<const char*, kEditorMenuCount> kEditorMenuCaptions;

// The first ten characters are "[[Script]]", case included.
bool startsAsScript(const QString& text);

// What a label's entry does when it opens.
enum class MenuOpening {
    None,
    DropDown,      // File, Edit, Tab Key, Format: their drop-down
    Arm,           // Font, Script Helper, Script checking, Spell Check: armed, nothing runs
    EncryptEmail,  // Encrypt Email: its command, then its drop-down
};

// The drawn menu bar of the editor: which labels show, which one is highlighted, which entry
// is open or armed (EditorOpenMenu: 0 none, label + 1 otherwise).
class EditorMenuBar {
public:
    int ScriptBar = 0;
    int HighlightedMenu = -1;
    int EditorOpenMenu = 0;
    // Set by a drop-down's Esc and by the Edit drop-down's Setup: the editor ignores the Esc or
    // Enter key-up that follows.
    bool SwallowKeyPress = false;

    bool visible(int label) const;
    // Shows the script labels (3..5) or the text labels (6..8).
    void setScriptBar(bool script) { ScriptBar = script ? 1 : 0; }

    struct Move {
        bool highlightChanged = false;  // repaint the labels, start TimerMainmenu
        int unloadEntry = 0;            // the open entry to close first (0 none)
        MenuOpening opens = MenuOpening::None;
    };
    // MainMenu_MouseMove: the pointer came over label i.
    Move MainMenu_MouseMove(int label);
    // TimerMainmenu with the pointer outside the bar: true when the highlight went.
    bool pointerLeftBar();
    // An entry without drop-down is armed (4 Font, 5 Script Helper, 6 Script checking, 8 Spell
    // Check): Enter runs it, Left and Right move it.
    bool armed() const;
    // The armed entry lets go once its command has run or the text is clicked or typed in, so
    // that Enter and the arrows are the text's again; true when one was armed.
    bool disarm();
    // The label that Arrows("R") or Arrows("L") moves the open entry to; none when no visible
    // entry is open.
    std::optional<int> Arrows(const QString& direction) const;

private:
    MenuOpening openingOf(int label) const;
};

// The window's state as the settings record keeps it (VB's WindowState).
enum class EditorWindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct EditorGeometry {
    EditorWindowState state = EditorWindowState::Normal;
    qint32 top = 0;
    qint32 left = 0;
    qint32 width = 0;
    qint32 height = 0;
};

// TimerPosn's step into the settings: true when the record changed and must be saved. A
// maximised or minimised window counts as state 2 and keeps the normal rectangle.
bool RecordEditorGeometry(core::SettingsRecord& settings, const EditorGeometry& now);

// GetItOnScreen: a stored rectangle on no monitor becomes 11,400 x 8,025 twips times the main
// window's monitor's scale, centred on that monitor (kept in memory only).
void GetItOnScreen(core::SettingsRecord& settings, const core::MonitorTable& monitors,
                   const core::MonitorInfo& mainMonitor);

// The rectangle (twips) the editor takes at load: the stored one, or when that is on no
// monitor, 11,280 x 7,410 twips times the editor's monitor's scale centred on the main
// window's monitor (then normal, not maximised).
struct EditorStartPlace {
    core::TwipsRect rect;
    bool maximised = false;
};
EditorStartPlace editorStartPlace(const core::SettingsRecord& settings, const core::MonitorTable& monitors,
                                  double editorScale, const core::MonitorInfo& mainMonitor);

// One entry of the hover help.
struct EditorHelpEntry {
    const char* key;
    const char* title;
    const char* text;
};
const EditorHelpEntry* editorHelpEntry(const QString& key);

// QHelp: the entry to show, or none when the key is the last one shown or the table does not
// hold it (the key is remembered all the same).
class EditorHelp {
public:
    const EditorHelpEntry* QHelp(const QString& key);
    const QString& LastHelpKey() const { return last_; }

private:
    QString last_;
};

// The resize layout's places in pixels, inside the window.
struct EditorPanes {
    QRect text1;
    QRect text2;
    QRect ctrlFrame;
};
struct EditorPaneDesign {
    int text1Top = 0;     // below the menu strip and the tools
    int text2Height = 0;
    int ctrlFrameWidth = 0;
    int ctrlFrameTop = 0;
    int ctrlFrameHeight = 0;
    int borderWidth = 0;   // BorderLeft and BorderRight
    int borderHeight = 0;  // BorderTop and BorderBottom
    int toolsWidth = 0;
};
// The smallest inner size the window may take.
QSize editorMinimumSize(const EditorPaneDesign& design);
EditorPanes layOutEditor(QSize inner, const EditorPaneDesign& design);

}  // namespace ovanta::text_editor
