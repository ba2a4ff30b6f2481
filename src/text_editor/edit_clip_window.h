#pragma once

#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <array>

#include "core/look/colour_chooser_widgets.h"
#include "core/look/window_chrome.h"
#include "text_editor/clean_up_buttons.h"
#include "text_editor/editor_frame_rules.h"
#include "text_editor/editor_keys.h"
#include "text_editor/editor_undo.h"

namespace ovanta::text_editor {

// What the editor's frame asks of the rest of the program.
class EditClipFrameServices : public EditClipKeyServices {
public:
    virtual ~EditClipFrameServices() = default;
    // Utils.SaveSettings: the settings record as it stands.
    virtual void SaveSettings() = 0;
    // The main window's monitor, where a first editor opens.
    virtual core::MonitorInfo MainWindowMonitor() = 0;
    // The menu bar's entries: a drop-down (1 File, 2 Edit, 3 Tab Key, 7 Format, 9 Encrypt
    // Email) shown or closed, and the commands behind labels 3, 4, 5, 7 and 8.
    virtual void ShowEditorDropDown(int entry) = 0;
    virtual void UnloadEditorDropDown(int entry) = 0;
    virtual void RunEditorMenuCommand(int label) = 0;
    // A clean-up button on the selection or the whole text.
    virtual void RunCleanUp(CleanUpButton button) = 0;
};

// EditClip, the text clip editor's window ("Clip Edit"): its controls, placement, layout, the
// drawn menu bar and the hover help. What the text means is the session's; the window reports
// the user's Save and Exit.
class EditClip : public core::FramedWindow {
    Q_OBJECT
public:
    EditClip(core::LookEnvironment& env, core::SettingsRecord& settings, core::ColorChoosers& colours,
             EditClipFrameServices& services, QString logonTemplate, QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* ClipName = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* ColorLabel = nullptr;
    core::ColorOptionButtons* ColorOptions = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QFrame* CtrlFrame = nullptr;
    QFrame* HelpFrame = nullptr;
    std::array<QLabel*, 2> HelpLabel{};
    QFrame* ToolsFrame = nullptr;
    std::array<QPushButton*, 2> UndoBtn{};
    // The clean-up buttons, in the order of CleanUpButton.
    std::array<QPushButton*, kCleanUpButtonCount> CleanUpBtn{};
    QFrame* LTBtn = nullptr;
    std::array<QLabel*, 4> LTText{};
    QWidget* NewMenu = nullptr;
    std::array<QLabel*, kEditorMenuCount> MainMenu{};
    QTimer* TimerPosn = nullptr;
    QTimer* TimerMainmenu = nullptr;

    // Load steps of the frame: colours, placement from the settings (GetItOnScreen and the
    // stored rectangle), colour buttons from "ChoiceColor.dat".
    void loadFrame();
    // The log-on template panel: shown while the text is empty and the clip is to be encrypted.
    void setEncrypted(bool encrypted);
    void followLogonPanel();

    // The hover help of a key.
    void QHelp(const QString& key);
    // A menu-bar move to the next ("R") or previous label.
    void Arrows(const QString& direction);
    // The menu-bar label's caption: the letter after "&" shows underlined.
    void setMenuCaption(int entry, const QString& caption);
    void MainMenu_MouseMove(int label);
    void MainMenu_Click(int label);
    // The armed entry lets go (EditorMenuBar::disarm).
    void disarmMenu();
    // A clean-up button's Click; a Line Feeds click while F is held (its access key) does nothing.
    void CleanUp_Click(CleanUpButton button);

    const EditorMenuBar& menuBar() const { return bar_; }
    EditorMenuBar& menuBar() { return bar_; }
    // The colour of the first selected colour button; none when none is selected.
    std::optional<core::ColorRef> chosenColor() const;
    // Selects the first button of that colour when it is light, else button 0.
    void selectColor(core::ColorRef color);
    // The text as Text1 holds it (LF line ends).
    QString text() const { return Text1->toPlainText(); }

    // The editor's own keyboard focus (1..33, tab_position) and the control of each position;
    // the clean-up buttons register theirs (3..13) with setTabControl. A button that the
    // keys run is clicked.
    int TabPosition = tab_position::Text;
    void setTabControl(int position, QWidget* control);
    QWidget* tabControl(int position) const;
    // The focus to the control of TabPosition; a colour position shows "[?]" on its button
    // and holds the focus in Holdfocus.
    void ShowTabbing();
    QWidget* Holdfocus = nullptr;
    // "Line &Feeds" and "Word Wrap" are to act as their right-button click.
    bool LineFeedsAlternate = false;
    bool WordWrapAlternate = false;

    // The undo history; UndoSnapshots and UndoPosition are read through it.
    const UndoHistory& undoHistory() const { return undo_; }
    // The text as it stands becomes the newest snapshot (every clean-up button after its
    // change).
    void TakeSnap();
    void EdMenuUndo();
    void EdMenuRedo();
    void UndoBtn_Click(int index);
    // Whether the text differs from the snapshot it stands at (compared once per change).
    bool textDiffersFromSnapshot();
    void EdMenuCut();
    void EdMenuCopy();
    void EdMenuPaste();
    void EdMenuSelectAll();
    // The text box has selected text.
    bool hasSelection() const;
    // Ctrl+Delete (forward) or Ctrl+Backspace on Text1.
    void CtrlDel(bool forward);

    // Line tracking of the script check (LineEdited, CaretLine, CaretLineText, EditSelStart).
    LineTracking tracking;
    int EditTopLine = 0;  // the text box's first visible line
    // GetThisLine at the caret.
    QString GetThisLine() const;
    // LineHasChanged at the caret.
    bool LineHasChanged();

    // A fresh load: one snapshot of the loaded text, the caret's line, the focus on the text
    // and the editor's timers running; stopEditing at the unload leaves one empty snapshot.
    void startEditing(bool newScript);
    void stopEditing();
    QTimer* TimerUndo = nullptr;
    QTimer* TimerUndoBtns = nullptr;
    QTimer* TimerTabFix = nullptr;

public slots:
    // Every second: bold caption, the menu bar's labels, the geometry into the settings, the
    // monitor watch.
    void TimerPosn_Timer();
    // Every 200 ms while a label is highlighted: the highlight goes once the pointer has left
    // the bar and no entry is open.
    void TimerMainmenu_Timer();
    void TimerUndo_Timer();
    void TimerUndoBtns_Timer();
    void TimerTabFix_Timer();

signals:
    void saveClicked(bool andExit);
    // Exit, the "X" box: the close question follows.
    void exitClicked();
    // Any other close of the window (Alt+F4, the window system).
    void closeAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // Closes the window without asking (the session has decided).
    void unload();

private:
    void buildControls();
    // Text1 in the editor font of the settings, at the monitor's scale.
    void applyEditorFont();
    void paintMenuLabels();
    void layOutPanes();
    void applyScriptBar();
    void watchHelp(QWidget* control, const char* key);
    EditorGeometry geometryNow() const;
    // The keys of the window and its controls (edit_clip_keys.cpp).
    void buildKeys();
    void watchKeys();
    bool keyFilter(QObject* watched, QKeyEvent* event);
    bool Form_KeyDown(QKeyEvent* event);
    bool Form_KeyUp(QKeyEvent* event);
    bool Text1_KeyUp(int key, Qt::KeyboardModifiers modifiers);
    void Text1_MouseUp();
    void Text1_FocusIn();
    bool Text1_Home();
    void tabIndent(bool outdent);
    void autoIndent();
    void runTabPosition(Qt::KeyboardModifiers modifiers);
    void closeOpenMenu();
    // The script check when the caret left an edited line; false when a fault is kept.
    bool trackLine();
    void afterCheckStep();
    void restoreScroll();

    core::SettingsRecord& settings_;
    EditClipFrameServices& services_;
    QString logonTemplate_;
    EditorMenuBar bar_;
    EditorHelp help_;
    bool encrypted_ = false;
    bool unloading_ = false;
    bool fKeyDown_ = false;
    QHash<QObject*, QString> helpKeys_;
    QHash<int, QWidget*> tabControls_;
    UndoHistory undo_;
    quint64 revision_ = 0;           // counts the text's changes
    quint64 comparedRevision_ = ~0ULL;  // the revision textDiffersFromSnapshot last compared
    bool differs_ = false;
    bool AltAlonePressed = false;
    bool AltPrintScreenSeen = false;
    // The letter last pressed with Ctrl and its modifiers: its key-up keeps them when Ctrl
    // was let go first.
    int ctrlKey_ = 0;
    Qt::KeyboardModifiers ctrlModifiers_;
    // The Enter and Esc keys whose key-down the editor saw and whose key-up is still to come.
    QSet<int> pressedHere_;
};

}  // namespace ovanta::text_editor
