#pragma once

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <array>

#include "core/look/colour_chooser_widgets.h"
#include "core/look/window_chrome.h"
#include "text_editor/clean_up_buttons.h"
#include "text_editor/editor_frame_rules.h"

namespace ovanta::text_editor {

// What the editor's frame asks of the rest of the program.
class EditClipFrameServices {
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
    // LineFeedsAlternate and WordWrapAlternate, chosen by the last press (or Enter).
    CleanUpVariants Variants;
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
    void MainMenu_MouseMove(int label);
    void MainMenu_Click(int label);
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

public slots:
    // Every second: bold caption, the menu bar's labels, the geometry into the settings, the
    // monitor watch.
    void TimerPosn_Timer();
    // Every 200 ms while a label is highlighted: the highlight goes once the pointer has left
    // the bar and no entry is open.
    void TimerMainmenu_Timer();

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

    core::SettingsRecord& settings_;
    EditClipFrameServices& services_;
    QString logonTemplate_;
    EditorMenuBar bar_;
    EditorHelp help_;
    bool encrypted_ = false;
    bool unloading_ = false;
    bool fKeyDown_ = false;
    QHash<QObject*, QString> helpKeys_;
};

}  // namespace ovanta::text_editor
