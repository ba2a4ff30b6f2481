#pragma once

#include <QPointer>

#include <memory>

#include "core/look/colour_choosers.h"
#include "core/look/look_environment.h"
#include "platform/window_system.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_session.h"
#include "text_editor/editor_tools.h"
#include "text_editor/text_tools.h"

namespace ovanta::text_editor {

// What the editor needs of the program beyond its files: the store, the log-on, the capture,
// the main window and the settings.
class EditorProgram {
public:
    virtual ~EditorProgram() = default;
    virtual core::ClipFileSet clipFiles(core::CellRef cell) = 0;
    virtual core::ClipboardSlots* clipSlots() = 0;
    virtual bool ensureClipKey() = 0;
    virtual bool storeNewSlotClip(const QString& text, const QString& source) = 0;
    virtual void refresh(core::CellGrid grid) = 0;
    virtual void SaveSettings() = 0;
    virtual core::MonitorInfo MainWindowMonitor() = 0;
    // The colour dialog and "ChoiceColor.dat" of the colour buttons.
    virtual core::ColorChoosers& colourChoosers() = 0;
};

// The editor's parts still to come: its drop-down menus and commands, find and spelling.
class EditorStillToBuild {
public:
    virtual ~EditorStillToBuild() = default;
    virtual std::optional<QString> ShowFinderForm() = 0;
    virtual QPoint SpellCursorPos() = 0;
    virtual void ShowEditorDropDown(int entry) = 0;
    virtual void UnloadEditorDropDown(int entry) = 0;
    virtual void RunEditorMenuCommand(int label) = 0;
    // The commands of the editor's menus and keys that live beside the window.
    virtual void EdMenuFind() = 0;
    virtual void EdMenuFindNext() = 0;
    virtual void EdMenuReplace() = 0;
    // Find Next is offered once a search has run and was not cancelled.
    virtual bool FindNextAvailable() = 0;
    virtual void EdMenuSpellCheck() = 0;
    // The "Encrypt Email" drop-down.
    virtual void ShowEncEmailMenu() = 0;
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
    EditorStillToBuild& later;
    ScriptCheck& scriptCheck;
    // The text a click on the log-on template panel puts in an empty encrypted clip.
    QString logonTemplate;
    // The font chooser, the save and print dialogs, the printer and the mouse position.
    EditorToolsServices& tools;
};

// The text clip editor as the program reaches it: the session (the document) and its window
// EditClip, made at the first edit and kept for the next.
class EditorWindows : public TextEditorStillToBuild, public EditorHost, public EditClipFrameServices {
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
    std::optional<QString> ShowFinderForm() override { return c_.later.ShowFinderForm(); }
    QPoint SpellCursorPos() override { return c_.later.SpellCursorPos(); }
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

    // EditClipFrameServices.
    void SaveSettings() override { c_.program.SaveSettings(); }
    core::MonitorInfo MainWindowMonitor() override { return c_.program.MainWindowMonitor(); }
    void ShowEditorDropDown(int entry) override { c_.later.ShowEditorDropDown(entry); }
    void UnloadEditorDropDown(int entry) override { c_.later.UnloadEditorDropDown(entry); }
    void RunEditorMenuCommand(int label) override { c_.later.RunEditorMenuCommand(label); }

    // The commands of the menus and keys.
    void EdMenuFind() { c_.later.EdMenuFind(); }
    void EdMenuFindNext() { c_.later.EdMenuFindNext(); }
    void EdMenuReplace() { c_.later.EdMenuReplace(); }
    bool FindNextAvailable() { return c_.later.FindNextAvailable(); }
    void EdMenuSpellCheck() { c_.later.EdMenuSpellCheck(); }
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
    void ShowEncEmailMenu() { c_.later.ShowEncEmailMenu(); }

private:
    EditClip& makeWindow();
    void fillWindow(const core::ClipEditRequest& request);
    QRect editorRect() const;
    bool onTop() const;

    EditorWindowsContext c_;
    EditorSession session_;
    QPointer<EditClip> window_;
    EditorTools tools_;
};

}  // namespace ovanta::text_editor
