#pragma once

#include <QPointer>

#include <memory>

#include "core/look/colour_choosers.h"
#include "core/look/look_environment.h"
#include "core/ports/script_port.h"
#include "main_window/edit_commands.h"
#include "main_window/spelling.h"
#include "platform/window_system.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_drop_down.h"
#include "text_editor/editor_find.h"
#include "text_editor/editor_session.h"
#include "text_editor/editor_tools.h"
#include "text_editor/mail_encryption.h"
#include "text_editor/text_tools.h"

namespace ovanta::text_editor {

// What the editor needs of the program beyond its files: the store, the log-on, the capture,
// the main window and the settings.
class EditorProgram : public ClipboardTimerSwitch {
public:
    virtual ~EditorProgram() = default;
    virtual core::ClipFileSet clipFiles(core::CellRef cell) = 0;
    virtual core::ClipboardSlots* clipSlots() = 0;
    virtual bool ensureClipKey() = 0;
    virtual bool storeNewSlotClip(const QString& text, const QString& source) = 0;
    virtual void refresh(core::CellGrid grid) = 0;
    // Utils.SelectCell on the main window (a floating column's cell is not the main window's).
    virtual void selectCell(core::CellRef cell) = 0;
    virtual void SaveSettings() = 0;
    virtual core::MonitorInfo MainWindowMonitor() = 0;
    // The colour dialog and "ChoiceColor.dat" of the colour buttons.
    virtual core::ColorChoosers& colourChoosers() = 0;
    // The editor's cut and copy: the text (CR LF) on the clipboard through the guard; false
    // when the guard gave up.
    virtual bool putTextOnClipboard(const QString& text) = 0;
    // The clipboard's text for the editor's paste; none when it holds no text.
    virtual std::optional<QString> clipboardText() = 0;
    // ClipboardTimerSwitch: the main window's clipboard watcher on or off.
};

struct EditorWindowsContext {
    core::LookEnvironment& look;
    core::AppState& state;
    platform::FileSystem& files;
    core::FileLayer& layer;
    core::CellCaptionsPort& cells;
    platform::Shell& shell;
    core::SaveChangesPort& saveChanges;
    EditorProgram& program;
    // The e-mail encryption's clipboard, openers, log-on and dialogs.
    MailEncryptionHost& mail;
    ScriptCheck& scriptCheck;
    // The program's proper-case rule, for the Proper Case button.
    core::ScriptPort& script;
    // The text a click on the log-on template panel puts in an empty encrypted clip.
    QString logonTemplate;
    // The main window's find dialog, which the text-editor port offers.
    main_window::FindDialog& finder;
    // The spelling check's dictionaries and its dialog.
    main_window::SpellEngines& dictionaries;
    main_window::SpellAsker& spellDialog;
    // The font chooser, the save and print dialogs, the printer and the mouse position.
    EditorToolsServices& tools;
};

// The text clip editor as the program reaches it: the session (the document) and its window
// EditClip, made at the first edit and kept for the next.
class EditorWindows : public TextEditorStillToBuild,
                      public EditorHost,
                      public EditClipFrameServices,
                      public EditorDropDownHost,
                      public main_window::SpellAsker {
public:
    explicit EditorWindows(EditorWindowsContext context);
    ~EditorWindows() override;

    EditorSession& session() { return session_; }
    // The window, nullptr before the first edit.
    EditClip* window() const { return window_; }

    // The editor's side of the text-editor port.
    bool IsEditorOpen() override { return session_.isOpen(); }
    bool UnloadEditor() override;
    // Positions in the stored text (CR LF), mapped to the text box's.
    void SetEditorSelection(core::TextSelection selection) override;
    core::TextSelection EditorSelection() override;
    void SetControlsEnabled(bool enabled) override;
    void SetTimerEnabled(core::TextEditorTimer timer, bool enabled) override;
    std::optional<QString> ShowFinderForm() override { return c_.finder.ShowFinderForm(); }
    // Where the pointer was when the spelling check last asked about a word.
    QPoint SpellCursorPos() override { return spellCursorPos_; }
    void ShowEditClip(const core::ClipEditRequest& request) override;
    void ReturnToEditor(bool onTop) override;

    // WatcherServices::CountsAsForeign: the open editor is this window.
    bool IsEditorWindow(platform::WindowId window) const;
    // The main window refused to close while the editor is open (RequestCode 39): the editor
    // comes to the front with "Please save or cancel this edit.".
    void ActivateTextEditor();

    // What the window holds, the text in its stored form.
    EditorFields fields() const;
    // Save (the "Save" button; its right button saves and exits).
    void save(bool andExit);
    // Every road that closes the editor: the close question, then the unload. True when closed.
    bool closeEditor();

    // EditorHost.
    core::ClipFileSet clipFiles(core::CellRef cell) override { return c_.program.clipFiles(cell); }
    core::ClipboardSlots* clipSlots() override { return c_.program.clipSlots(); }
    bool ensureClipKey() override { return c_.program.ensureClipKey(); }
    void showMessage(const QString& text) override;
    core::SaveChangesAnswer askSaveChanges() override;
    bool askShortcutOnly(OfferKind kind) override;
    void showShortcutMark(const QString& text) override;
    bool storeNewSlotClip(const QString& text, const QString& source) override {
        return c_.program.storeNewSlotClip(text, source);
    }
    void refresh(core::CellGrid grid) override { c_.program.refresh(grid); }
    void selectCell(core::CellRef cell) override { c_.program.selectCell(cell); }

    // EditClipFrameServices.
    void SaveSettings() override { c_.program.SaveSettings(); }
    core::MonitorInfo MainWindowMonitor() override { return c_.program.MainWindowMonitor(); }
    // Opens the drop-down of entry 1 File, 2 Edit, 3 Tab Key, 7 Format (9: Encrypt Email's),
    // closing any other first.
    void ShowEditorDropDown(int entry) override;
    // Closes the drop-down of that entry when it is the open one.
    void UnloadEditorDropDown(int entry) override;
    // The labels that run a command: 3 Font, 4 Script Helper, 5 Script checking, 7 Spell Check,
    // 8 Encrypt Email.
    void RunEditorMenuCommand(int label) override;
    // The open drop-down, nullptr when none is.
    EditorDropDown* openDropDown() const {
        return dropDown_ && !dropDown_->unloaded() ? dropDown_.data() : nullptr;
    }
    // Which menu-bar entry is open (0 none).
    int EditorOpenMenu() const { return window_ ? window_->menuBar().EditorOpenMenu : 0; }

    void RunCleanUp(CleanUpButton button) override;
    // "Sort  A to  Z": the lines of the selection or the whole text.
    void EdMenuSort();
    // "Create or modify self splitting clip": the options, then the marker at the end.
    void EdMenuSplit();

    // EditorDropDownHost.
    void DropDownCommand(int entry, int index) override;
    void DropDownArrows(const QString& direction) override;
    void SetSwallowKeyPress() override;
    void DropDownUnloaded(int entry) override;
    // EditClipKeyServices beyond the commands below.
    bool putTextOnClipboard(const QString& text) override { return c_.program.putTextOnClipboard(text); }
    std::optional<QString> clipboardText() override { return c_.program.clipboardText(); }
    bool checkLeftLine(QString& text, int& caret) override;

    // The commands of the menus and keys.
    void EdMenuFind();
    void EdMenuFindNext();
    void EdMenuReplace();
    bool FindNextAvailable() { return find_.FindNextAvailable(); }
    // The clip text, then the name, then the source, until one is cancelled.
    void EdMenuSpellCheck();
    void EdSaveAs() { tools_.EdSaveAs(); }
    // 0 portrait, 1 landscape.
    void PrintSub(int orientation) { tools_.PrintSub(orientation); }
    void EdPrintSetup() { tools_.EdPrintSetup(); }
    void EdMenuFont() { tools_.EdMenuFont(); }
    void EdMenuTabOptions() { tools_.EdMenuTabOptions(); }
    void EdMenuTabToClipName() { tools_.EdMenuTabToClipName(); }
    void EdMenuTabToColor() { tools_.EdMenuTabToColor(); }
    void EdMenuMouse() { tools_.EdMenuMouse(); }
    void EdMenuScriptHelper() { tools_.EdMenuScriptHelper(); }
    void EdMenuScriptChecking() { tools_.EdMenuScriptChecking(); }
    EditorTools& tools() { return tools_; }
    // "Encr&ypt Email": the log-on and the correspondent, then its drop-down.
    void ShowEncEmailMenu() { ShowEditorDropDown(kEncEmailMenu); }
    void EdMenuEncrypt();
    void EdMenuDecrypt();
    void EdMenuCorrespondents();
    void EdMenuEncOptions();
    MailEncryption& mail() { return mail_; }

    // SpellAsker: the spelling dialog, asked with the pointer's place kept (SpellCursorPos) and
    // the timer started that puts it back there.
    main_window::SpellAnswer ask(const QString& word, const QStringList& suggestions, QWidget* owner) override;

private:
    EditClip& makeWindow();
    void fillWindow(const core::ClipEditRequest& request);
    QRect editorRect() const;
    bool onTop() const;

    EditorWindowsContext c_;
    // EdMenuEdit.Setup: the Edit items enabled as the editor stands.
    void setUpEditMenu(EditorDropDown& menu);
    // EdMenuEncEmail's loading: the items RequestCode enables, with the correspondent's name.
    void setUpEncEmailMenu(EditorDropDown& menu);

    EditorSession session_;
    QPointer<EditClip> window_;
    QPointer<EditorDropDown> dropDown_;
    EditorFind find_;
    main_window::SpellCheck spell_;
    QPoint spellCursorPos_;
    EditorTools tools_;
    MailEncryption mail_;
};

}  // namespace ovanta::text_editor
