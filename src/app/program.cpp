#include "app/program.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "app/backup_reloads.h"
#include "app/captured_clip_road.h"
#include "app/cell_menu_dialogs.h"
#include "app/cell_menu_road.h"
#include "app/cell_menu_work.h"
#include "app/collaborators.h"
#include "app/edit_commands_window.h"
#include "app/editor_script_check.h"
#include "app/main_menu_host.h"
#include "app/modal_windows.h"
#include "app/program_bulk_paste.h"
#include "app/program_column_drags.h"
#include "app/program_copy_menus.h"
#include "app/program_edit_menu.h"
#include "app/program_editor.h"
#include "app/program_editor_tools.h"
#include "app/program_floating_column.h"
#include "app/program_function_buttons.h"
#include "app/program_general_options.h"
#include "app/program_graphics_editor.h"
#include "app/program_icons.h"
#include "app/program_keyboard.h"
#include "app/program_logon.h"
#include "app/program_mail_encryption.h"
#include "app/program_menus.h"
#include "app/program_options_copy.h"
#include "app/program_picture_browsers.h"
#include "app/program_protection.h"
#include "app/program_screen_windows.h"
#include "app/program_script_commands.h"
#include "app/program_sheet_exchange.h"
#include "app/program_view_options.h"
#include "app/program_year_planner.h"
#include "app/script_mouse_desktop.h"
#include "app/view_switch.h"
#include "capture_paste/clip_capture.h"
#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/copy_into_session.h"
#include "capture_paste/date_stamp.h"
#include "capture_paste/gather_session.h"
#include "capture_paste/keyboard_hook.h"
#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/paste_road.h"
#include "capture_paste/picture_auto_save.h"
#include "capture_paste/screen_edge.h"
#include "capture_paste/split_clips.h"
#include "capture_paste/watcher_prompter.h"
#include "capture_paste/window_toggle.h"
#include "capture_paste/word_clip_completion.h"
#include "core/clipboard/auto_clean.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/clipboard/reporter_form.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/instance_command.h"
#include "core/formats/settings_record.h"
#include "core/look/colour_chooser_widgets.h"
#include "core/look/colour_choosers.h"
#include "core/look/first_run_windows.h"
#include "core/look/look_environment.h"
#include "core/look/message_box_window.h"
#include "core/look/refusal_window.h"
#include "core/look/stay_on_top.h"
#include "core/session/cloud_schedule.h"
#include "core/session/help_pages.h"
#include "core/session/icons.h"
#include "core/session/monitor_watch.h"
#include "core/session/moving_steps.h"
#include "core/session/program_files.h"
#include "core/session/record_steps.h"
#include "core/session/shutdown.h"
#include "core/session/single_instance.h"
#include "core/session/sounds.h"
#include "core/session/start_up.h"
#include "core/session/time_texts.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_search.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "core/store/cloud_refresh.h"
#include "core/store/cloud_sync.h"
#include "core/store/data_file_system.h"
#include "core/store/data_folders.h"
#include "core/store/file_layer.h"
#include "core/store/folder_listing_ahead.h"
#include "core/store/numbered_names.h"
#include "core/store/settings_store.h"
#include "core/store/sheet_copy.h"
#include "core/store/sheet_read_ahead.h"
#include "core/store/shortcuts.h"
#include "core/store/store_folders.h"
#include "core/store/store_recovery.h"
#include "core/store/view_names.h"
#include "core/store/view_store.h"
#include "graphics_editor/print_road.h"
#include "main_window/cell_drops.h"
#include "main_window/cell_paste.h"
#include "main_window/confirmation_dialogs.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_drop_window.h"
#include "main_window/edit_keyboard_marker.h"
#include "main_window/edit_paste_letters.h"
#include "main_window/edit_preview_host.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/finder_form.h"
#include "main_window/floating_column.h"
#include "main_window/floating_column_drops.h"
#include "main_window/grid_windows.h"
#include "main_window/main_menu_commands.h"
#include "main_window/main_window_view.h"
#include "main_window/preview.h"
#include "main_window/spell_form.h"
#include "main_window/window_rebuild.h"
#include "menus_options/menu_windows.h"
#include "menus_options/menus_options.h"
#include "menus_options/slot_nos_color_form.h"
#include "platform/file_dialogs.h"
#include "platform/linux/linux_printer_setup.h"
#include "platform/platform.h"
#include "platform/session_end.h"
#include "platform/virtual_keys.h"
#include "protection/backup_actions.h"
#include "protection/backup_folder_choice.h"
#include "protection/data_folder_windows.h"
#include "protection/logon_clip.h"
#include "protection/mail_encryption_windows.h"
#include "script/script_clip_paste.h"
#include "script/script_commands.h"
#include "script/script_evaluator.h"
#include "script/script_language.h"
#include "script/script_runner.h"
#include "script/script_state.h"
#include "script/script_windows.h"
#include "text_editor/text_tools.h"

namespace ovanta::app {

namespace {

// Where the program's own files lie: beside it, or in the share folder of its install.
QString programFolder() {
    static const QString folder = core::programFilesFolder(QCoreApplication::applicationDirPath());
    return folder;
}

// The desktop's services with another message box in place of the desktop's own.
platform::Platform withMessageBox(const platform::Platform& p, platform::MessageBox& box) {
    return platform::Platform{.files = p.files,
                              .clock = p.clock,
                              .clipboard = p.clipboard,
                              .keyInjector = p.keyInjector,
                              .globalKeys = p.globalKeys,
                              .windows = p.windows,
                              .idleTime = p.idleTime,
                              .processes = p.processes,
                              .screens = p.screens,
                              .tray = p.tray,
                              .sound = p.sound,
                              .shell = p.shell,
                              .messageBox = box,
                              .textMeasure = p.textMeasure,
                              .pointerEdges = p.pointerEdges,
                              .plannerTray = p.plannerTray};
}

void warnOnError(platform::FileError error, const char* what) {
    if (error != platform::FileError::None) qWarning("%s: %s", what, platform::fileErrorName(error));
}

}  // namespace

// CountOfClips and CountOfHistory from the store, once start-up has made it.
class ScriptClipCountsOfStore : public script::ScriptClipCounts {
public:
    ScriptClipCountsOfStore(const std::unique_ptr<core::ClipboardSlots>& clipSlots,
                            const std::unique_ptr<core::ClipRings>& clipRings)
        : slots_(clipSlots), rings_(clipRings) {}
    int LastSlotIndex() override { return slots_ ? slots_->row().lastSlotIndex : -1; }
    int HistoryIndex() override { return rings_ ? rings_->historyIndex() : -1; }

private:
    const std::unique_ptr<core::ClipboardSlots>& slots_;
    const std::unique_ptr<core::ClipRings>& rings_;
};

// The slot clips the editor saved, as the slots mark them while they move.
class EditorSavedSlots : public capture_paste::OwnSlotClips {
public:
    explicit EditorSavedSlots(const std::unique_ptr<core::ClipboardSlots>& clipSlots) : slots_(clipSlots) {}
    bool SavedByEditor(const QString& clipFile) const override {
        if (!slots_) return false;
        for (int slot = 0; slot < core::kSlotCount; ++slot) {
            if (QDir::cleanPath(core::slotFiles(slots_->folder(), slot).data) == QDir::cleanPath(clipFile))
                return slots_->savedByEditor(slot);
        }
        return false;
    }

private:
    const std::unique_ptr<core::ClipboardSlots>& slots_;
};

// A script's clips go the command line's paste road, once start-up has made it.
class ScriptPasteOverRoad : public script::ScriptPasteRoad {
public:
    explicit ScriptPasteOverRoad(const std::unique_ptr<capture_paste::PasteRoad>& road) : road_(road) {}
    void PasteClip(const core::ClipFileSet& files, core::PasteOption option) override {
        if (road_) road_->commands.PasteResolvedClip({.files = files}, option);
    }

private:
    const std::unique_ptr<capture_paste::PasteRoad>& road_;
};

// The clip the graphics editor waits for: PickedClipFile is "1" while it waits.
struct PickedClip {
    QString PickedClipFile;
    QString PickedClipThumb;
};

struct Program::Graph {
    Graph(platform::Platform& platform, platform::FileDialogs& dialogs, core::FolderListingAhead& ahead)
        : listingAhead(ahead),
          desktop(platform),
          fileDialogs(dialogs),
          services(withMessageBox(platform, programBox)),
          editorTools(dialogs, numberedNames, mainWindow, scriptWindows, sounds, services.windows, icons,
                      printer, programFolder()) {}

    // What was listed of the store before the program was made; the recovery takes it.
    core::FolderListingAhead& listingAhead;
    // The desktop's services as given. Its message box stands in for the program's own until
    // the program knows on which monitor the user works.
    platform::Platform& desktop;
    platform::FileDialogs& fileDialogs;
    // Every message of the program; it only holds on to the look until a message is shown.
    core::MessageBoxService messageService{look, desktop.messageBox};
    core::ProgramMessageBox programBox{messageService};
    // What every part is given: the desktop's services with the program's own message box.
    platform::Platform services;
    // The main window and the floating column give way to every window opened from the program.
    core::OpenedWindowsOnTop openedWindowsOnTop{services.windows};
    core::AppState app;
    // The one printer of the run: a set-up chosen in one window holds in all. The text editor's
    // tools and the three print panels print with it.
    platform::LinuxPrinterSetup printer;
    graphics_editor::PrintRoad printRoad{printer, fileDialogs, services.messageBox};
    // Every bag of collaborators, recorded where it is filled.
    Collaborators collaborators;
    // The log-on clip window; its pastes are made with the paste road.
    ProgramLogonPaste logonPaste;
    protection::LogonWindows logonWindows{{look, app, dataFiles, services.windows, logonPaste}};
    // The master password: its keys and its dialogs.
    ProgramProtection masterPassword{look,
                                     app,
                                     dataFiles,
                                     services.files,
                                     mainWindow,
                                     logonWindows,
                                     dataFolderWindows,
                                     services.sound,
                                     services.idleTime,
                                     cloud,
                                     floatingColumn,
                                     editorWindows};
    core::ProtectionPort& protection = masterPassword.port();
    ProgramGraphicsEditorHost graphicsEditorHost{
        {app, look, editorProgram, mainWindow, floatingColumn, colors, tray, autoSaver, capture,
         services.clock, services.windows, files, dictionaries, spellDialog, services.files, fileDialogs,
         services.messageBox, menus, numberedNames}};
    // Made before the editor, which keeps the pick's mark; the main window's click road answers it.
    PickedClip picked;
    graphics_editor::ClipPickMark pickMark{picked.PickedClipFile, picked.PickedClipThumb};
    graphics_editor::GraphicsEditor graphicsEditor{{look, app, dataFiles, services.messageBox, mainWindow,
                                                    preview, keyboardMethod, floatingColumn, marker,
                                                    graphicsEditorHost, pickMark, printRoad}};
    ProgramPictureBrowsers pictureBrowsers{
        {app,
         look,
         services.files,
         fileDialogs,
         services.messageBox,
         services.sound,
         services.clipboard,
         mainWindow,
         floatingColumn,
         preview,
         graphicsEditor,
         files,
         confirmations,
         moves,
         [this](const core::MoveResult& result) { showMoveResult(result); },
         paste,
         numberedNames,
         printRoad,
         colors,
         dataFiles}};
    core::PictureBrowserPort& pictureBrowser = pictureBrowsers.port();

    core::FileLayer files{services, app};
    core::DataFileSystem dataFiles{files, services.files, app};
    core::CommandInbox inbox;
    std::unique_ptr<core::InstanceChannel> instances;
    core::LookEnvironment look{{services.messageBox, services.sound, services.textMeasure},
                               app.Settings.Record,
                               app.Monitors,
                               programFolder()};
    // The text tools: the clean-up functions and their option dialogs; the editor's windows
    // (made below, over the main window).
    text_editor::TextTools editor{look, app, files, editorWindows};
    core::Sounds sounds{services.sound, programFolder()};
    // The drop-down menus of the main window's strip and what they reach in the program; the menu
    // commands they call are made below.
    ProgramMenus programMenus{{app, dataFiles, services.clock, services.messageBox, mainWindow, viewNames,
                               windowView, keyboardMethod, preview, road, viewSettings, yearPlanner}};
    // What the Options and Copy menus reach beyond their commands.
    ProgramCopyMenus copyMenus{{optionsCopyProgram, watcher, autoNames, copyInto, helpPages}};
    ProgramEditMenu editMenu{{app, mainWindow, edit, editCommandsWindow, moves}};
    menus_options::MenuWindows menuWindows{
        {app, services.clock, services.globalKeys, services.windows, dataFiles, programMenus, programMenus,
         programMenus, mainMenuCommands, editMenu, mainMenuHost, optionsCopy, copyMenus, copyMenus}};
    // The view options' rules and what they change in the program.
    ProgramViewOptions viewOptionsHost{{look, mainWindow, floatingColumn, keyboardHook, keyboardMethod,
                                        functionButtons, preview, editor, viewNames,
                                        [this] { return refreshTopRowCells(); }, [this] { saveSettings(); }}};
    menus_options::ViewSettings viewSettings{app, dataFiles, viewOptionsHost};
    menus_options::MenusOptions menus{{look, app, dataFiles}, menuWindows, viewSettings, viewOptionsHost};
    // The keyboard watcher: hot-key clips, typed macros, the main hot key and Print Screen.
    capture_paste::KeyboardHook keyboardHook{
        app, services.globalKeys, services.keyInjector, services.clock, services.windows, dataFiles};
    capture_paste::KeystrokeSender keystrokes{services.keyInjector, services.globalKeys, services.clock,
                                              keyboardHook};
    main_window::EngineCellPaste cellPaste{app, services, dataFiles, keystrokes, sounds};
    QStringList viewNames;
    // The function buttons over the hovered cell; they act through the window made below.
    ProgramFunctionButtons functionButtonProgram{
        {app, look, dataFiles, services.shell, editor, windowView, preview, paste}};
    main_window::MainWindowButtons functionButtons{
        app, mainWindow, cellPaste, preview, services.shell, services.messageBox, functionButtonProgram};
    // What the main window's keys reach: its commands, the letters, the buttons, the pointer.
    ProgramKeyboard keyboardProgram{{app, edit, editCommandsWindow, moves, mainMenuCommands, pasteLetters,
                                     functionButtons, windowView, services.keyInjector, programMenus,
                                     optionsCopy}};
    // The drags between the floating column and the main window.
    ProgramColumnDrags columnDrags{{app, moves, drops, columnDrops, mainWindow, dropWindow, floatingColumn}};
    // The column cells' clip menu, on the road made once the store is there (below).
    ColumnMenuOfProgram columnMenu{cellMenu};
    // The floating column: its window, its file and its cells' paste road.
    ProgramFloatingColumnHost floatingColumnHost{{moves, sheetCopy, search, protection}};
    main_window::FloatingColumn floatingColumn{
        {look, app, dataFiles, cellPaste, preview,
         main_window::ClickShared{app.DialogResult, app.MarkedGrid, app.PasteSpecialMode, app.PastePlainMode,
                                  app.PasteIntoTarget, app.InvertMinimize, app.ClipText, app.ResultText,
                                  picked.PickedClipFile, picked.PickedClipThumb, app.CtrlClickInverted},
         mainWindow, keyboardProgram, functionButtons, functionButtonProgram, services.shell,
         services.messageBox, columnDrags, floatingColumnHost, columnMenu}};
    // The first sheet, read from the platform's files while the main window is made.
    core::SheetReadAhead sheetReadAhead{services.files};
    main_window::EditContext editContext{
        look,
        app,
        dataFiles,
        services.clock,
        cellPaste,
        preview,
        floatingColumn,
        services.globalKeys,
        cloud,
        functionButtons,
        main_window::ClickShared{app.DialogResult, app.MarkedGrid, app.PasteSpecialMode, app.PastePlainMode,
                                 app.PasteIntoTarget, app.InvertMinimize, app.ClipText, app.ResultText,
                                 picked.PickedClipFile, picked.PickedClipThumb, app.CtrlClickInverted},
        [this] { return viewNames.value(app.Settings.Record.CurrentView); },
        keyboardProgram,
        menuWindows,
        sheetReadAhead,
        services.windows};
    main_window::EditWindowPort mainWindow{editContext};
    // The main window's place in its view, its size of function buttons, and its rebuild.
    main_window::MainWindowView windowView{app, dataFiles, services.screens, mainWindow};
    main_window::StoredButtonSize buttonSize{app.Views.CurrentView, functionButtons};
    main_window::InPlaceRebuild rebuild{app, mainWindow};
    // The paste letters on the grid and the view's keyboard pasting method.
    main_window::EditPasteLetters editLetters{mainWindow, functionButtons};
    main_window::PasteLetters pasteLetters{editLetters, editLetters};
    main_window::EditKeyboardMarker keyboardMarker{mainWindow};
    main_window::KeyboardMethod keyboardMethod{app, pasteLetters, keyboardMarker, editLetters, yearPlanner};
    // The script language with its windows, commands and clip pasting.
    ScriptClipCountsOfStore scriptCounts{clipSlots, rings};
    EditorSavedSlots editorSavedSlots{clipSlots};
    // The script's windows; the guard and the marker they write the mouse position through
    // are made further down and used only once a script runs.
    ScriptMouseDesktop scriptMouse{services.windows, guard, marker};
    ovanta::script::ScriptWindows scriptWindows{{look, app, scriptState, keyboardHook, keyboardHook.waits(),
                                                 services.windows, scriptCounts, scriptMouse}};
    ScriptPasteOverRoad scriptPasteRoad{paste};
    ovanta::script::ScriptClipPasting scriptClips{app,        dataFiles,      services.clock, services.sound,
                                                  protection, scriptPasteRoad};
    ovanta::script::ScriptState scriptState;
    const platform::SignalEndRequests endRequests;
    ovanta::script::ScriptEvaluator evaluator{scriptState, app, scriptClips, scriptCounts};
    // The script commands on clips, windows, the mouse and keys.
    ProgramScriptCommandsHost scriptCommandsHost{
        {app, watcher, paste, edit, rings, mainWindow, mainMenuCommands, [this] { refreshTopRowCells(); }}};
    ovanta::script::ScriptCommands scriptCommands{
        scriptState,
        app,
        {services.clock, services.windows, services.keyInjector, services.shell, dataFiles, sounds},
        {scriptWindows, scriptClips, evaluator, mainWindow, keystrokes, guard, marker, scriptCommandsHost}};
    ovanta::script::ScriptRunner scriptRunner{
        scriptState,
        app,
        {services.clock, services.windows, services.messageBox, services.sound, dataFiles, endRequests},
        {scriptWindows, scriptCommands, scriptClips, evaluator, mainWindow, windowView, keyboardHook,
         keyboardHook.waits()}};
    ovanta::script::ScriptLanguage script{scriptRunner, app, scriptState, scriptWindows, scriptClips};
    // The clip preview beside the main window.
    PreviewCompanionsOfProgram previewCompanions{menuWindows, functionButtons, floatingColumn};
    main_window::EditPreviewHost previewHost{mainWindow, previewCompanions};
    main_window::Preview preview{app,
                                 look,
                                 dataFiles,
                                 windowView,
                                 previewHost,
                                 picked.PickedClipFile,
                                 [this] { return previewFolders(); }};
    // The view switch; a view on a monitor of another scale is finished by the watcher's tick.
    ViewSwitchHost viewSwitchHost{{app, dataFiles, services.clock, mainWindow, keyboardHook, windowView,
                                   keyboardMethod, buttonSize, menus, icons, services.windows}};
    main_window::ViewChange viewChange{app, viewSwitchHost};
    // The Options, Copy, Paste and Help commands.
    core::AutoClipNames autoNames;
    ProgramGeneralOptions generalOptions{
        {app, look, dataFiles, keyboardHook, numberedNames, shortcuts, mainWindow, preview, yearPlanner}};
    ProgramOptionsCopy optionsCopyProgram{
        {app,      look,          dataFiles, mainWindow, functionButtons, tray,           protection,
         editor,   editorWindows, gathering, helpPages,  generalOptions,  floatingColumn, watcher,
         services, keystrokes,    autoNames, menus,      preview,         pictureBrowser}};
    main_window::OptionsCopyCommands optionsCopy{
        app, optionsCopyProgram, optionsCopyProgram, mainMenuCommands, copyInto, helpPages};
    MenuCommandsOfProgram otherMenuCommands{optionsCopy, mainMenuCommands};
    // The view positions' resets; the capture mode and the options go on to their commands.
    main_window::ViewPositionCommands menuCommands{windowView, mainWindow, otherMenuCommands,
                                                   [this](int mode) { deferViewReset(mode); }};
    // The View, Font and Tools commands, which the keys, the tray and the menus call.
    ProgramMainMenuHost mainMenuHost{{app, dataFiles, services.files, fileDialogs, services.messageBox, look,
                                      services.clipboard, services.globalKeys, mainWindow, icons,
                                      keyboardHook, floatingColumn, rings, screenMarker, yearPlanner,
                                      sheetExchange, windowView, preview}};
    main_window::MainMenuCommands mainMenuCommands{
        {app, viewChange, menuCommands, mainWindow, mainMenuHost, mainMenuHost, menus, protection,
         yearPlanner, pictureBrowser, screenMarker, services.clipboard, services.clock, services.messageBox}};
    // The questions before clips are overwritten, deleted, saved or edited: the delete question
    // (DeleteConfirmationPort) and the save question (SaveChangesPort) of every part.
    main_window::ConfirmationDialogs confirmations{look, app, mainWindow, floatingColumn};
    // The text clip editor: its document and its window; what it still lacks, by the stand-in.
    ProgramEditor editorProgram{{app, look, dataFiles, services.sound, protection, mainWindow, clipSlots,
                                 capture, colors, floatingColumn, [this] { saveSettings(); }, guard}};
    // The script checker at the editor's save and line changes.
    EditorScriptCheck editorScriptCheck{
        look, app, services.sound, services.clock, services.files, [this] { return editorWindows.window(); }};
    // The spelling check's dictionaries (the program's folder, then the system's) and its dialog.
    main_window::HunspellEngines dictionaries{main_window::programDictionarySearch(programFolder()),
                                              app.ProgramTitle};
    main_window::SpellDialog spellDialog{look};
    // The editor's font, tab key, save as text, printing, mouse position and command picker.
    // Made with the file dialogs the program is given.
    ProgramEditorTools editorTools;
    text_editor::EditorWindows editorWindows{{look, app, dataFiles, files, mainWindow, services.shell,
                                              confirmations, editorProgram, mailEncryption, editorScriptCheck,
                                              script, protection::logonTemplateText(), finder, dictionaries,
                                              spellDialog, editorTools}};
    // The year planner and its entry editor.
    ProgramPlannerEditorHost plannerEditorHost{{app, look, files, dictionaries, spellDialog, colors}};
    // The year planner's alarm and notices, and its hover preview.
    ProgramPlannerCompanions plannerCompanions{{app, look, dataFiles, services.clock, sounds, mainWindow,
                                                icons, picked.PickedClipFile, yearPlanner}};
    ProgramPlannerWindows plannerWindows{
        {app, look, services.clock, services.globalKeys, services.windows, mainWindow, colors}};
    year_planner::YearPlanner yearPlanner{{app, look, files, services.clock, mainWindow, plannerCompanions,
                                           plannerEditorHost, plannerWindows, services.plannerTray}};
    std::unique_ptr<core::StartUp> startUp;
    // Made with the recovery at start; run in slices once the main window is up.
    std::unique_ptr<core::WriteLeftoverSweep> writeLeftovers;
    core::CloudSync cloud{services.processes, app, app.Settings};
    core::CloudRefresh cloudRefresh{services.files, files, app, cloud, mainWindow, &yearPlanner};
    // The screen-edge tab that the edge watcher shows, and the screen marker.
    MainWindowTips screenTips{mainWindow};
    ProgramEdgeFormHost edgeHost{gathering, sounds, screenTips, edges};
    main_window::EdgeTabWindow edgeTab{look,
                                       app,
                                       mainWindow,
                                       pictureBrowser,
                                       edgeHost,
                                       services.clock,
                                       services.keyInjector,
                                       services.windows};
    ProgramMarkerHost markerHost{dataFiles, app, screenTips};
    main_window::ScreenMarker screenMarker{look,           app,       services.windows, services.keyInjector,
                                           services.clock, markerHost};
    core::Icons icons{services, app, app.Settings,
                      core::IconsPorts{.mainWindow = mainWindow,
                                       .floatingColumn = floatingColumn,
                                       .preview = preview,
                                       .edgeTab = edgeTab,
                                       .screenMarker = screenMarker,
                                       .rebuild = rebuild,
                                       .yearPlanner = &yearPlanner,
                                       .script = &script,
                                       .pictureBrowser = &pictureBrowser,
                                       .textEditor = &editor,
                                       .graphicsEditor = &graphicsEditor}};
    core::TrayIcon tray{services.tray, services.clock, mainWindow, programIcon(), greyProgramIcon()};
    core::ShutdownRoad road{services,
                            app,
                            app.Settings,
                            files,
                            icons,
                            cloud,
                            core::ShutdownPorts{.mainWindow = mainWindow,
                                                .floatingColumn = floatingColumn,
                                                .preview = preview,
                                                .screenMarker = screenMarker,
                                                .yearPlanner = &yearPlanner,
                                                .script = &script,
                                                .pictureBrowser = &pictureBrowser,
                                                .textEditor = &editor,
                                                .protection = &protection,
                                                .menusOptions = &menus}};
    // What the tray's popup menu acts on. The year planner's reset sets DialogResult for the
    // planner's load to take.
    core::TrayCommandTargets trayTargets{.mainWindow = mainWindow,
                                         .menuCommands = mainMenuCommands,
                                         .textEditor = &editor,
                                         .yearPlanner = &yearPlanner,
                                         .settings = app.Settings,
                                         .state = app,
                                         .SaveSettings = [this] { saveSettings(); },
                                         .Exit = [this] { road.RequestClose(core::CloseReason::Confirmed); }};
    std::unique_ptr<platform::SessionEndWatcher> sessionEnd;

    // The clipboard, the watcher and the capture.
    core::ClipboardGuard guard{services.clipboard, services.clock, app.ProgramTitle};
    core::OwnClipboardMarker marker{guard};
    // A word processor's picture and linked files, completed once the capture stored its clip.
    capture_paste::WordClipCompletion wordClips{dataFiles, guard, marker, preview, QDir::tempPath()};
    CapturedClipRoad capturedClip{wordClips, mainWindow.hooks(), edit};
    // The editor's e-mail encryption: its dialogs (a log-off closes them) and what it asks of the program.
    protection::MailEncryptionWindows mailWindows{{look, app, dataFiles}, masterPassword.encryptOptions()};
    ProgramMailEncryption mailEncryption{
        {app, dataFiles, services.sound, services.shell, protection, guard, marker, mainWindow, mailWindows}};
    // The gathering and the active copy-into text take the texts the user copies while they
    // run; the Copy menu starts them once it exists.
    capture_paste::GatherSession gathering{
        look, app, services, marker, mainWindow, programFolder() + QLatin1String(core::kPopSound)};
    capture_paste::CopyIntoSession copyInto{look, app, services};
    std::unique_ptr<core::ClipboardSlots> clipSlots;
    std::unique_ptr<core::ClipRings> rings;
    // What Cut and Copy hold, and the sheet and column copy buffers.
    std::unique_ptr<core::ClipMoves> moves;
    // Drops of dragged cells on the sheet's cells.
    main_window::EditDropWindow dropWindow{
        look, mainWindow, confirmations, [this](const core::MoveResult& result) { showMoveResult(result); }};
    std::unique_ptr<main_window::CellDrops> drops;
    std::unique_ptr<main_window::ColumnDrops> columnDrops;
    std::unique_ptr<core::SheetCopy> sheetCopy;
    core::FramedColorDialogRunner colorDialog{look};
    std::unique_ptr<core::ColorChoosers> colors;
    // The slots, the rings, the held clips and the colours over the folders start-up settled.
    void makeStore();
    core::MoveContext moveContext() const;
    void showMoveResult(const core::MoveResult& result);
    void deleteSlotsQuietly(int slot);
    // The clipboard timer's part in the cloud refresh.
    void scheduleCloudRefresh(const std::function<qint64()>& idleMs);
    void followCloudPlan(const core::CloudTickPlan& plan);
    // What the cloud client may have replaced besides the shown sheet.
    void reReadAfterCloudReload();
    std::unique_ptr<capture_paste::ClipCapture> capture;
    std::unique_ptr<capture_paste::ClipboardWatcher> watcher;
    std::unique_ptr<capture_paste::WatcherPrompter> prompter;
    // The backup, restore and move of the clip data, for the backup window to start.
    protection::BackupWindowRelay backupWindow;
    // What keeps the store's folders, told when the clip data folder changes.
    StoreFolderHolders storeHolders{
        {app, files, mainWindow, clipSlots, rings, moves, sheetCopy, search, colors, paste}};
    ProgramBackupReloads backupReloads{app,        services.files, protection, keyboardHook,
                                       mainWindow, startUp,        watcher,    storeHolders};
    protection::Backup backup{services.files, services.clock, app, backupWindow, backupReloads};

    // The way back from a clip into the user's window.
    std::unique_ptr<capture_paste::PasteRoad> paste;
    std::unique_ptr<capture_paste::SplitClipPlayer> splitPlayer;
    void startPasteRoad();
    // The paste engine behind a cell click, once the paste road is made.
    void connectCellPaste();

    // The main window's Edit commands, made with the store: the find dialog, the bulk paste
    // over the paste road, the search of the sheets and the window as the commands see it.
    main_window::MainFinder finder{look, app, mainWindow};
    ProgramBulkPaste bulkPaste{app,        services, dataFiles, look,  mainWindow,
                               mainWindow, marker,   sounds,    paste, floatingColumn};
    std::unique_ptr<core::SearchClips> search;
    std::unique_ptr<EditCommandsWindowOfProgram> editCommandsWindow;
    std::unique_ptr<main_window::EditCommands> edit;
    // The clip context menu of the cells and its commands.
    std::unique_ptr<ProgramCellMenuDialogs> cellMenuDialogs;
    std::unique_ptr<CellMenuWork> cellMenuWork;
    std::unique_ptr<CellMenuRoad> cellMenu;

    QPointer<QWidget> welcome;

    ~Graph() { delete welcome.data(); }

    void connectParts();
    std::optional<int> start(const core::StartUpEnvironment& environment,
                             std::unique_ptr<core::InstanceChannel> channel);
    void addMainWindowSteps(core::StartUpServices& steps);

    void saveSettings() {
        warnOnError(core::SaveSettings(dataFiles, app.DataFolder, app.ClipDataFolder, app.Settings),
                    "The settings cannot be saved");
    }
    core::ClipFolders clipFolders() const;
    main_window::PreviewClipFolders previewFolders() const;
    // The slots turned round for the other order: the watcher's slots once it runs, else the
    // slots' files as they are.
    bool refreshTopRowCells();
    core::CloudRefreshFolders cloudFolders() const;
    void wireStartUp();
    void wireTimersAndTray();
    void wireShutdown();
    void showWelcome();
    void showTrayMenu(QPoint at, const QList<core::TrayMenuItem>& items);
    void runTrayCommand(const core::TrayMenuItem& item);
    // The tray's popup, shown without a loop of its own: the icon's click is still being
    // handled when it opens, and "Exit" takes the icon away.
    std::unique_ptr<QMenu> trayMenu;

    // The main hot key's window toggle, the screen-edge tab and the automatic picture saving.
    std::unique_ptr<capture_paste::WindowToggle> toggle;
    std::unique_ptr<capture_paste::EdgeWatcher> edges;
    // The Tools menu's sheet export and import, with the folder chosen through the file dialogs.
    ProgramSheetExchange sheetExchange{
        {app, look, dataFiles, services.files, fileDialogs, services.messageBox, mainWindow}};
    // The backup window, the cloud options and the notice of a stopped cloud client.
    protection::BackupDialogAsking backupAsking{look};
    core::Shortcuts shortcuts{services.files, core::ShortcutFolders::fromEnvironment()};
    protection::SyncCloudClient cloudClient{cloud, services.processes, shortcuts};
    core::HelpPages helpPages{services.shell, services.messageBox, programFolder()};
    protection::DataFolderWindowSteps dataFolderSteps;
    protection::DataFolderWindows dataFolderWindows{
        {look, app, services.files, fileDialogs, backup, backupWindow, backupAsking, cloud, cloudClient,
         QString()},
        dataFolderSteps,
        mailWindows};
    void connectDataFolderWindows();
    core::NumberedNames numberedNames;
    std::unique_ptr<capture_paste::PictureAutoSaver> autoSaver;
    void startKeyboardWatcher();
    // A view-position reset while the main window is not shown: done when the main hot key
    // shows it again.
    void deferViewReset(int mode);
    // The end that nothing refuses: the road is taken, then every window that waits for the
    // user closes, so the road's timer runs within moments whatever was up.
    void endByTheRoad(core::CloseReason reason) {
        // A running script waits in a nested loop: it is stopped so that the road's turn comes.
        script.StopScript();
        road.RequestClose(reason);
        CloseModalWindows();
    }
    void unloadTips() {
        if (main_window::EditWindow* window = mainWindow.window()) window->UnloadTips();
    }
    // Print Screen copies the desktop, as the clipboard's picture; the capture that follows
    // saves it.
    void copyScreenshot();

    // Builds the watcher and the capture over the folders that start-up settled.
    void startWatcher();
};

void Program::Graph::makeStore() {
    if (clipSlots) return;
    const core::StoreRoots roots = core::storeRootsFor(app);
    const core::ClipFolders folders = core::clipFoldersFor(roots);
    if (!storeHolders.EnsureCaptureFolders()) return;
    clipSlots = std::make_unique<core::ClipboardSlots>(dataFiles, folders.clipsFolder);
    rings = std::make_unique<core::ClipRings>(dataFiles, folders);
    rings->FindRingPositions();
    const core::StoreFolders store =
        core::StoreFolders::from(roots, core::sheetFoldersFor(roots, app.Views.CurrentView.Sheet));
    moves = std::make_unique<core::ClipMoves>(dataFiles, store, *rings, *clipSlots, &floatingColumn);
    drops = std::make_unique<main_window::CellDrops>(dataFiles, *moves, dropWindow);
    columnDrops = std::make_unique<main_window::ColumnDrops>(dataFiles, *moves, floatingColumn.dropWindow());
    sheetCopy = std::make_unique<core::SheetCopy>(dataFiles, store);
    search = std::make_unique<core::SearchClips>(dataFiles, store);
    editCommandsWindow = std::make_unique<EditCommandsWindowOfProgram>(
        app, mainWindow, preview, floatingColumn, icons, marker, look, clipSlots,
        [this](const core::MoveResult& result) { showMoveResult(result); });
    edit = std::make_unique<main_window::EditCommands>(main_window::EditCommandsContext{
        app, mainWindow.selection(), mainWindow, mainWindow, floatingColumn, *editCommandsWindow, *moves,
        *search, confirmations, finder, bulkPaste, copyInto, services.messageBox});
    colors = std::make_unique<core::ColorChoosers>(dataFiles, app.ClipDataFolder, colorDialog);
}

core::MoveContext Program::Graph::moveContext() const {
    return moveContextOf(app);
}

void Program::Graph::showMoveResult(const core::MoveResult& result) {
    core::showCellChanges(mainWindow, floatingColumn, result.changes, app.Views.CurrentView.Sheet);
    if (result.slotsReloaded && clipSlots) {
        for (int slot = 0; slot < core::kSlotCount; ++slot)
            mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, slot},
                                      mainWindow.FitCellCaption(clipSlots->row().cells[slot].caption));
    }
    if (result.reloadSheet) {
        if (main_window::EditWindow* window = mainWindow.window()) window->LoadSheet();
    }
    if (const QString message = result.message(); !message.isEmpty())
        services.messageBox.show(message, platform::MessageStyle::Ok);
}

// The slot grid's release with DialogResult 11: the marked slots, or this one, go without a
// question; the held list of Cut and Copy stays as it is.
void Program::Graph::deleteSlotsQuietly(int slot) {
    app.DialogResult = 0;
    if (edit) edit->DeleteSlotsQuietly(slot);
}

void Program::Graph::scheduleCloudRefresh(const std::function<qint64()>& idleMs) {
    core::CloudTickFacts facts;
    facts.cloudFolder = core::IsCloudDataFolder(app.ClipDataFolder);
    facts.clientSuspended = cloud.OneDriveSuspended();
    if (facts.clientSuspended || !facts.cloudFolder) return;
    facts.clientRunning = cloud.FindCloudClient() != 0;
    facts.stoppedByUs = cloud.OneDriveStoppedByUs;
    facts.mode = app.Settings.OneDriveMode;
    facts.refreshDelay = app.Settings.Record.OneDriveRefreshDelay;
    facts.idleMs = idleMs();
    const core::CloudTickPlan plan = core::planCloudTick(facts);
    followCloudPlan(plan);
    if (plan.askAboutStoppedClient) {
        sounds.PlayExclamation();
        followCloudPlan(core::answerStoppedClient(protection.ShowHasODCrashed()));
    }
}

void Program::Graph::followCloudPlan(const core::CloudTickPlan& plan) {
    if (plan.resetModeToAutomatic) {
        app.Settings.OneDriveMode = 0;
        app.Settings.Record.OneDriveRefreshMode = 0;
        saveSettings();
    }
    if (plan.stoppedByUs) cloud.OneDriveStoppedByUs = *plan.stoppedByUs;
    if (plan.startClient) cloud.StartCloudClient();
    main_window::EditWindow* window = mainWindow.window();
    switch (plan.timer) {
        case core::CloudTimerStep::Leave:
            break;
        case core::CloudTimerStep::Run:
            if (!icons.IsEnabled(core::IconsTimer::TimerOneDrive)) icons.StartCloudRefreshTimer();
            if (window) {
                // Beside the grid's origin, as the notice has always stood.
                constexpr int kNoticeLeft = 690;
                constexpr int kNoticeTop = 1230;
                window->ShowCloudRefreshNotice(plan.notice, QPoint(kNoticeLeft, kNoticeTop));
            }
            break;
        case core::CloudTimerStep::Stop:
            icons.Disable(core::IconsTimer::TimerOneDrive);
            if (window) window->HideCloudRefreshNotice();
            break;
    }
}

void Program::Graph::reReadAfterCloudReload() {
    if (rings) rings->FindRingPositions();
    keyboardHook.RearmHotKeys();
    constexpr int kMacroView = 9;
    core::StartUpServices& steps = startUp->services();
    if (app.Settings.Record.CurrentView == kMacroView && steps.LoadViews) steps.LoadViews();
    if (steps.LoadPictureCounter) steps.LoadPictureCounter();
    if (colors) colors->LoadCustomColors();
}

void Program::Graph::startWatcher() {
    makeStore();
    if (!clipSlots) return;
    storeHolders.ShowSlotRow();
    capture_paste::CaptureServices captureServices;
    captureServices.AutoSaveGraphic = [this](int slot, const QString& name) {
        if (!autoSaver || !clipSlots) return;
        const core::ClipFileSet slotFiles = core::slotFiles(clipSlots->folder(), slot);
        QString baseName = name;
        autoSaver->AutoSaveGraphic({slotFiles.data, slotFiles.description,
                                    mainWindow.CellCaption({core::CellGrid::ClipboardSlots, slot})},
                                   baseName);
    };
    captureServices.GatherRunning = [this] { return gathering.GatherRunning(); };
    captureServices.GatherAdd = [this](const QString& title) { gathering.GatherAdd(title); };
    captureServices.FillTemplateFromClipboard = [this] { copyInto.FillTemplateFromClipboard(); };
    captureServices.ForgetSlotMoves = [this] { edit->ForgetSlotMoves(); };
    captureServices.RestoreHighlightedCells = [this] { edit->RestoreHighlightedCells(); };
    captureServices.NewestSlotOutOfSight = [this] {
        const main_window::EditWindow* window = mainWindow.window();
        return window && window->NewestSlotOutOfSight();
    };
    capture = std::make_unique<capture_paste::ClipCapture>(capture_paste::CaptureContext{
        services, app, files, guard, marker, *clipSlots, *rings, mainWindow, mainWindow, preview,
        capturedClip, app.Settings, app.Views, autoNames, &yearPlanner, &script, &editor, captureServices});
    collaborators.add(QStringLiteral("CaptureContext"), capture->context());
    collaborators.add(QStringLiteral("CaptureServices"), capture->context().services);

    capture_paste::WatcherServices watcherServices;
    watcherServices.TakeRelayoutPending = [this] {
        main_window::EditWindow* window = mainWindow.window();
        return window && window->TakeRelayoutPending();
    };
    watcherServices.MainCaptionText = [this] {
        main_window::EditWindow* window = mainWindow.window();
        return window ? window->MainCaptionText() : QString();
    };
    watcherServices.RefreshKeyboardHook = [this] { keyboardHook.RefreshKeyboardHook(); };
    watcherServices.PasteClipById = [this](const QString& id) { return paste->commands.PasteClipById(id); };
    watcherServices.ResumeCloudSync = [this] { cloud.ResumeAll(); };
    watcherServices.ScheduleCloudRefresh = [this](const std::function<qint64()>& idleMs) {
        scheduleCloudRefresh(idleMs);
    };
    // A change of master password in progress holds the keys until it is done.
    watcherServices.ClipKeySet = [this] { return app.Keys.loggedOn() && !app.PasswordChangeRunning; };
    watcherServices.ForgetClipKeys = [this] { capture_paste::ForgetClipKeys(app.Keys, protection); };
    watcherServices.FollowScroll = [this] { keyboardMethod.FollowScroll(); };
    watcherServices.FollowPendingViewChange = [this] { return viewChange.FollowPendingViewChange(); };
    // A view switch stores what it needs itself.
    watcherServices.SaveViewWhenMoved = [this] {
        if (!viewChange.ViewSwitchInProgress()) windowView.SaveViewWhenMoved();
    };
    watcherServices.FollowMonitors = [this] { return windowView.FollowMonitors(); };
    watcherServices.FollowPreviewPlacement = [this] { preview.FollowPreviewPlacement(); };
    // The program's windows are frameless: the desktop draws no caption or border around them,
    // so their frame metrics are none.
    watcherServices.RefreshWindowMetrics = [this] { look.Frame = core::FrameMetrics{}; };
    watcherServices.KeepTitleBarOnMonitor = [this] { windowView.KeepTitleBarOnMonitor(); };
    // The lock file taken at start lets no second full instance run beside this one.
    watcherServices.DuplicateInstanceRunning = [] { return false; };
    // The user copies from the text clip editor and the copy-into setup: in front, they are
    // another program's window.
    watcherServices.CountsAsForeign = [this](platform::WindowId window) {
        return (editor.IsEditorOpen() && editorWindows.IsEditorWindow(window)) ||
               copyInto.IsSetupWindow(window);
    };
    // The window in front is one of this program's: messages open on its monitor.
    watcherServices.SetMessageMonitor = [this](platform::WindowId window) {
        if (QWidget* own = QWidget::find(WId(window)))
            look.SetMessageMonitor(core::pixelsToTwips(own->window()->frameGeometry()));
    };
    watcherServices.PictureBrowserOpen = [this] {
        return pictureBrowser.IsOpen(core::PictureBrowser::SlideShow2);
    };
    watcher = std::make_unique<capture_paste::ClipboardWatcher>(
        capture_paste::WatcherContext{services, app, files, inbox, mainWindow, mainMenuCommands, guard,
                                      marker, *clipSlots, app.Settings, app.Views, &script, &menus,
                                      watcherServices},
        *capture);
    collaborators.add(QStringLiteral("WatcherContext"), watcher->context());
    collaborators.add(QStringLiteral("WatcherServices"), watcher->context().services);
    watcher->LoadExcludeList();
    // "Copy" flashes while programs are excluded from capture.
    if (main_window::EditWindow* window = mainWindow.window())
        window->SetCaptureChecks({.programsExcluded = !watcher->ExcludedPrograms().isEmpty()});
    prompter = std::make_unique<capture_paste::WatcherPrompter>(*watcher, services.clipboard);
}

void Program::Graph::startPasteRoad() {
    paste = std::make_unique<capture_paste::PasteRoad>(
        app, services, dataFiles, guard, marker,
        capture_paste::PastePorts{script, editor, protection, keyboardHook, editorSavedSlots,
                                  floatingColumn});
    paste->engine.hooks().autoCleanText = [this](const QString& text) {
        return core::AutoCleanText(text, app.Views.AutoCleanOptions, editor, &script);
    };
    paste->engine.hooks().setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(busy); };
    paste->engine.hooks().startFormFillChain = [this] { icons.Enable(core::IconsTimer::TimerPasteClip); };
    platform::Platform& p = services;
    splitPlayer = std::make_unique<capture_paste::SplitClipPlayer>(
        app, paste->sender, paste->keyClips, p.clipboard, p.windows, p.clock, p.messageBox, p.sound,
        core::joinPath(app.ProgramFolder, QStringLiteral("pop.wav")),
        capture_paste::SplitPlayerHooks{
            .properCase = [this](const QString& text) { return script.ProperCase(text); },
            .minimiseMainWindow = [this] { mainWindow.SetState(core::WindowState::Minimized); },
            .putOwnClipboardMarker = [this] { marker.PutOwnClipboardMarker(); },
            .switchClipboardTimerOn =
                [this] { mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true); },
            .setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(busy); },
        });
    logonPaste.make({app, p.windows, p.clock, p.sound, p.messageBox, paste->sender, paste->keyClips,
                     *splitPlayer, guard, marker, paste->engine.secretPaste(), paste->links, mainWindow});
    const auto playSplitClip = [this](const QString& text) { splitPlayer->PlaySplitClip(text); };
    paste->engine.hooks().playSplitClip = playSplitClip;
    paste->activation.hooks().playSplitClip = playSplitClip;
    paste->engine.hooks().expandDateStamp = [this](const QString& text) {
        return capture_paste::ExpandDateStamp(text, services.clock);
    };
    paste->variants.hooks() = capture_paste::VariantHooks{
        .setWatcherEnabled =
            [this](bool on) { mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on); },
        .setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(busy); },
        .minimizeMainWindow = [this] { mainWindow.SetState(core::WindowState::Minimized); },
    };
    collaborators.add(QStringLiteral("PasteHooks"), paste->engine.hooks());
    collaborators.add(QStringLiteral("ActivationHooks"), paste->activation.hooks());
    collaborators.add(QStringLiteral("VariantHooks"), paste->variants.hooks());
    collaborators.add(QStringLiteral("SplitPlayerHooks"), splitPlayer->hooks());
}

void Program::Graph::connectCellPaste() {
    main_window::EngineCellPaste::Engine& engine = cellPaste.engine();
    engine.LoadClipText = [this](const QString& clip, const QString& thumb) {
        paste->activation.LoadClipText(clip, thumb);
    };
    engine.UseClip = [this](const QString& clip, const QString& thumb,
                            std::optional<capture_paste::ImagePasteOption> imageOption) {
        paste->activation.UseClip(clip, thumb, imageOption);
    };
    engine.SetOwnText = [this](const QString& text) {
        capture_paste::SetOwnClipboardContents(
            guard, marker, {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}});
    };
    engine.PasteVariant = [this](int mode, const QString& clip, const QString& thumb) {
        capture_paste::PasteVariants& variants = paste->variants;
        switch (mode) {
            case 1:
                variants.PasteUpperCase(clip, thumb);
                break;
            case 2:
                variants.PasteLowerCase(clip, thumb);
                break;
            case 3:
                variants.PasteProperCase(clip, thumb);
                break;
            case 4:
                variants.PasteToDosWindow(clip, thumb);
                break;
            case 5:
                variants.PasteForHtmlEditor(clip, thumb);
                break;
            default:
                break;
        }
    };
    collaborators.add(QStringLiteral("EngineCellPaste::Engine"), engine);
}

main_window::PreviewClipFolders Program::Graph::previewFolders() const {
    const core::SheetFolders folders =
        core::sheetFoldersFor(core::storeRootsFor(app), app.Views.CurrentView.Sheet);
    return {folders.SheetFolder, folders.ClipsFolder};
}

core::ClipFolders Program::Graph::clipFolders() const {
    return core::clipFoldersFor(core::storeRootsFor(app));
}

bool Program::Graph::refreshTopRowCells() {
    std::optional<core::ClipboardSlots> beforeStore;
    core::ClipboardSlots* shown = clipSlots.get();
    if (!shown) shown = &beforeStore.emplace(dataFiles, clipFolders().clipsFolder);
    // The row as the files hold it now: the store may be made but not read yet.
    shown->ReloadClipboardSlots([this](const QString& name) { return mainWindow.FitCellCaption(name); });
    const core::SlotResult result = shown->RefreshTopRowCells();
    warnOnError(result.error, "The slots cannot be turned round");
    if (!result.ok()) return false;
    for (int slot = 0; slot < core::kSlotCount; ++slot)
        mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, slot}, shown->row().cells[slot].caption);
    return true;
}

core::CloudRefreshFolders Program::Graph::cloudFolders() const {
    const core::SheetFolders folders =
        core::sheetFoldersFor(core::storeRootsFor(app), app.Views.CurrentView.Sheet);
    core::CloudRefreshFolders cloud;
    cloud.ClipsFolder = folders.ClipsFolder;
    cloud.SheetFolder = folders.SheetFolder;
    cloud.ClipDataFolder = app.ClipDataFolder;
    cloud.PlannerFolder = folders.PlannerFolder;
    cloud.MacroFolder = folders.MacroFolder;
    cloud.DeletedFolder = folders.DeletedFolder;
    return cloud;
}

void Program::Graph::showWelcome() {
    look.MainMonitorIndex = app.Views.MainMonitorIndex;
    auto* window =
        new core::NewUser(look, services.shell, mainWindow.window(), [this] { return app.StartupDone; });
    welcome = window;
    window->show();
}

void Program::Graph::wireTimersAndTray() {
    icons.setTrayIcon(&tray);
    icons.setCloudRefresh(&cloudRefresh);
    core::IconsServices& timers = icons.services();
    timers.SaveSettings = [this] { saveSettings(); };
    timers.UnloadMainWindow = [this] { mainWindow.SetVisible(false); };
    timers.FinalShutdown = [this] { road.endProgram(); };
    timers.PasteClipByIdTimed = [this](const QString& clipId) {
        if (paste) paste->commands.PasteClipByIdTimed(clipId);
    };
    // A bulk save asks only for its first file and writes the others itself: no save dialog is
    // ever left open for the timer to confirm.
    timers.AcceptBulkSaveDialog = [] {};
    timers.EndTemporaryPreview = [this] {
        app.Views.CurrentView.Viewer = 0;
        main_window::HideViewer(preview);
        if (floatingColumn.IsFloatingColumnOpen()) main_window::HideListViewer(preview);
    };
    // The pointer back where the spelling check's last question found it.
    timers.RestoreSpellPointer = [this] { services.keyInjector.moveMouse(editorWindows.SpellCursorPos()); };
    timers.FinishHotKeyPaste = [this] {
        if (keyboardHook.hotKeyPastePending()) keyboardHook.pasteWhenKeysUp();
    };
    timers.ViewSwitchInProgress = [this] { return viewChange.ViewSwitchInProgress(); };
    // No taskbar placeholder window here: the main window has its own taskbar entry.
    timers.SetTaskbarWindowVisible = [](bool) {};
    timers.UnloadTips = [this] { unloadTips(); };
    collaborators.add(QStringLiteral("Icons"), icons);
    collaborators.add(QStringLiteral("IconsPorts"), icons.ports());
    collaborators.add(QStringLiteral("IconsServices"), icons.services());

    core::CloudRefreshServices& refresh = cloudRefresh.services();
    refresh.Folders = [this] { return cloudFolders(); };
    // The load answers the refresh's request and reads again what else the client replaced.
    refresh.LoadSheet = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->LoadSheet();
        floatingColumn.ReloadList();
    };
    refresh.MacroViewShown = [this] {
        const main_window::EditWindow* window = mainWindow.window();
        return window && window->MacroViewShown();
    };
    refresh.RefreshMacroLabels = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->RefreshMacroLabels();
    };
    collaborators.add(QStringLiteral("CloudRefresh"), cloudRefresh);
    collaborators.add(QStringLiteral("CloudRefreshServices"), cloudRefresh.services());

    core::TrayHandlers& handlers = tray.handlers();
    handlers.BringModalWindowForward = [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        sounds.PlayExclamation();
        modal->raise();
        modal->activateWindow();
        return true;
    };
    handlers.CaptureOn = [this] { return app.Settings.Record.CaptureMode != 0; };
    handlers.ShowMenu = [this](QPoint at, const QList<core::TrayMenuItem>& items) {
        showTrayMenu(at, items);
    };
    handlers.ViewNames = [this] { return viewNames.mid(0, 8); };
    handlers.ClearJumpBox = [this] {
        if (main_window::EditWindow* window = mainWindow.window())
            window->keys().MarkerJump(platform::vk::Backspace);
    };
    collaborators.add(QStringLiteral("TrayHandlers"), tray.handlers());
    collaborators.add(QStringLiteral("TrayCommandTargets"), trayTargets);
}

void Program::Graph::showTrayMenu(QPoint at, const QList<core::TrayMenuItem>& items) {
    if (!trayMenu) trayMenu = std::make_unique<QMenu>();
    trayMenu->close();
    trayMenu->clear();
    for (const core::TrayMenuItem& item : items) {
        if (item.separatorBefore) trayMenu->addSeparator();
        QAction* action = trayMenu->addAction(item.text);
        // The command runs once the menu's own click has been handled: it may end the program.
        QObject::connect(action, &QAction::triggered, trayMenu.get(), [this, item] {
            QTimer::singleShot(0, trayMenu.get(), [this, item] { runTrayCommand(item); });
        });
    }
    if (QWidget* window = mainWindow.window()) window->activateWindow();
    trayMenu->popup(at);
}

void Program::Graph::runTrayCommand(const core::TrayMenuItem& item) {
    core::RunTrayCommand(item, trayTargets);
}

void Program::Graph::wireShutdown() {
    road.setTrayIcon(&tray);
    core::ShutdownServices& steps = road.services();
    steps.AskShutdown = [this] {
        QWidget* window = mainWindow.window();
        core::ShutdownForm form(look, window ? window->frameGeometry() : QRect());
        return form.exec() == QDialog::Accepted;
    };
    // The clipboard slots cleared without asking: every slot's files go.
    steps.ClearClipboardSlots = [this] {
        const QString clipsFolder = clipFolders().clipsFolder;
        for (int slot = 0; slot < core::kSlotCount; ++slot) {
            const core::ClipFileSet clip = core::slotFiles(clipsFolder, slot);
            for (const QString& path : {clip.data, clip.description, clip.layer}) files.DeleteDataFile(path);
        }
    };
    steps.UnloadMainWindow = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->unload();
    };
    steps.EndProcess = [](int exitCode) { QCoreApplication::exit(exitCode); };
    steps.ActivateTextEditor = [this] { editorWindows.ActivateTextEditor(); };
    steps.SaveViewIfUnsettled = [this] { windowView.SaveViewIfUnsettled(); };
    steps.CopyIntoSetupOpen = [this] { return copyInto.CopyIntoSetupOpen(); };
    steps.UnloadCopyIntoSetup = [this] { copyInto.UnloadCopyIntoSetup(); };
    steps.UnhookWheel = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->UnhookEditWheel();
    };
    steps.UnhookKeyboard = [this] { keyboardHook.UnhookKeyboard(); };
    steps.UnloadTaskbarWindow = [] {};
    steps.UnloadTips = [this] { unloadTips(); };
    steps.UnloadGatherWindow = [this] { gathering.UnloadGatherWindow(); };
    steps.PickedClipFile = &picked.PickedClipFile;
    collaborators.add(QStringLiteral("ShutdownRoad"), road);
    collaborators.add(QStringLiteral("ShutdownPorts"), road.ports());
    collaborators.add(QStringLiteral("ShutdownServices"), road.services());

    // The program's own close (the application quitting) is an "Exit": no question.
    if (main_window::EditWindow* window = mainWindow.window()) {
        window->setCloseHandler([this](main_window::EditWindow::CloseSource source) {
            road.RequestClose(source == main_window::EditWindow::CloseSource::CloseBox
                                  ? core::CloseReason::CloseBox
                                  : core::CloseReason::Confirmed);
        });
    }
    mainWindow.setQueryUnload([this](core::CloseRequest request) {
        const auto reason = request == core::CloseRequest::Forced ? core::CloseReason::Confirmed
                                                                  : core::CloseReason::CloseBox;
        return road.RequestClose(reason) == core::CloseOutcome::Closing;
    });
}

void Program::Graph::wireStartUp() {
    core::StartUpServices& steps = startUp->services();
    steps.FillTrayIconData = [this] {
        tray.FillTrayIconData(app.Settings.Record.CaptureMode, app.ProgramTitle);
    };
    steps.AddTrayIcon = [this] { tray.Add(); };
    // The default placement goes into all ten views and the window takes it.
    steps.ResetWindowPlacement = [this] { windowView.ResetWindowPlacement(2); };
    steps.ShowWelcome = [this] { showWelcome(); };
    steps.PrepareButtonSize = [this] {
        main_window::PrepareButtonSize(app.Views.CurrentView);
        return true;
    };
    // The store is made here, over the folders the sheet loader has just made.
    steps.LoadMoveList = [this] {
        makeStore();
        if (moves) moves->LoadMoveList();
    };
    steps.FindMainWindowMonitor = [this] { windowView.FindMainWindowMonitor(); };

    // The rebuild runs these steps of start-up again, as start-up has them then.
    main_window::RebuildSteps& again = rebuild.steps();
    const auto startUpStep = [this](std::function<void()> core::StartUpServices::*step) {
        return [this, step] {
            if (const auto& run = startUp->services().*step) run();
        };
    };
    again.LoadViews = startUpStep(&core::StartUpServices::LoadViews);
    again.SizeButtons = [this] { buttonSize.SizeButtons(); };
    again.FillTrayIconData = startUpStep(&core::StartUpServices::FillTrayIconData);
    again.AddTrayIcon = startUpStep(&core::StartUpServices::AddTrayIcon);
    again.LoadSheet = startUpStep(&core::StartUpServices::LoadSheet);
    again.LoadPreview = [this] { preview.LoadPreview(); };
    again.FindMainWindowMonitor = startUpStep(&core::StartUpServices::FindMainWindowMonitor);
    again.RearmHotKeys = startUpStep(&core::StartUpServices::RearmHotKeys);
    again.ShowCurrentView = startUpStep(&core::StartUpServices::ShowCurrentView);
    again.ShowYearPlanner = [this] {
        if (app.Settings.Record.PlannerAtStart != 2) yearPlanner.Load(core::WindowState::Normal);
    };
    collaborators.add(QStringLiteral("RebuildSteps"), rebuild.steps());
    windowView.hooks().StartRebuild = [this] { icons.Enable(core::IconsTimer::TimerRebuild); };
    collaborators.add(QStringLiteral("MainWindowViewHooks"), windowView.hooks());
}

void Program::Graph::deferViewReset(int mode) {
    if (!toggle) return;
    app.MenuShownWindow = services.windows.foregroundWindow();
    toggle->ShownMenuIndex = mode;
    mainWindow.SetTimerEnabled(core::MainWindowTimer::HotKeyToggle, true);
}

void Program::Graph::startKeyboardWatcher() {
    toggle = std::make_unique<capture_paste::WindowToggle>(app, mainWindow, floatingColumn, keyboardMethod,
                                                           services.windows, services.clock, keyboardHook);
    capture_paste::ToggleCallbacks& toggleCalls = toggle->callbacks();
    toggleCalls.mainWindowId = [this] {
        return mainWindow.window() ? core::nativeWindow(*mainWindow.window()) : platform::WindowId(0);
    };
    toggleCalls.reminderShowing = [this] { return plannerCompanions.ReminderShowing(); };
    toggleCalls.bringReminderForward = [this] { plannerCompanions.BringReminderForward(); };
    toggleCalls.logonInFront = [this] { return protection.IsLogonOpen() && protection.IsLogonActive(); };
    toggleCalls.resetWindowPlacement = [this](int mode) { windowView.ResetWindowPlacement(mode); };
    collaborators.add(QStringLiteral("ToggleCallbacks"), toggle->callbacks());

    edges = std::make_unique<capture_paste::EdgeWatcher>(app, mainWindow, edgeTab, services.windows,
                                                         services.clock, services.pointerEdges);
    edges->folderBrowserOpen = [this] { return pictureBrowser.IsOpen(core::PictureBrowser::SlideShow2); };
    collaborators.add(QStringLiteral("EdgeWatcher"), *edges);

    autoSaver = std::make_unique<capture_paste::PictureAutoSaver>(
        app, services.files, fileDialogs, services.messageBox, services.clock, numberedNames);
    autoSaver->picturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    autoSaver->saveSettings = [this] {
        core::SaveSettings(dataFiles, app.DataFolder, app.ClipDataFolder, app.Settings);
    };
    autoSaver->dialogOwner = [this]() -> QWidget* { return mainWindow.window(); };
    collaborators.add(QStringLiteral("PictureAutoSaver"), *autoSaver);

    capture_paste::KeyboardHookCallbacks& hooks = keyboardHook.callbacks();
    hooks.paste = [this](const QString& dataFile, const QString& descriptionFile) {
        if (!paste) return;
        app.PasteIntoTarget = 1;
        app.RequestCode = core::request_code::kLoadClipText;
        paste->activation.UseClip(dataFile, descriptionFile);
    };
    hooks.enableClipboardWatcher = [this] {
        mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    };
    // An open gathering or multi-cell copy window takes the main hot key before the main window.
    hooks.mainHotKeyReleased = [this] {
        switch (capture_paste::chooseMainHotKeyAction(optionsCopyProgram.WaitingWindows())) {
            case capture_paste::MainHotKeyAction::FocusWaitingWindow:
                sounds.PlayExclamation();
                optionsCopyProgram.FocusWaitingWindow();
                break;
            case capture_paste::MainHotKeyAction::ToggleWindows:
                mainWindow.SetTimerEnabled(core::MainWindowTimer::HotKeyToggle, true);
                break;
            case capture_paste::MainHotKeyAction::BringFolderBrowserForward:
                pictureBrowser.Activate(core::PictureBrowser::SlideShow2);
                break;
            default:
                break;
        }
    };
    hooks.printScreen = [this] {
        if (!capture_paste::savesScreenshots(app.Settings.Record.AutoSavePictures)) return;
        // After the key has gone up, as the desktop's own screenshot would be.
        QTimer::singleShot(capture_paste::KeyboardHook::kTimerHotKeysMs, [this] { copyScreenshot(); });
    };
    // Not inside the watcher's own call: the message box waits for the user.
    hooks.tellUser = [this](const QString& message) {
        QTimer::singleShot(
            0, [this, message] { services.messageBox.show(message, platform::MessageStyle::Ok); });
    };
    collaborators.add(QStringLiteral("KeyboardHookCallbacks"), keyboardHook.callbacks());
}

void Program::Graph::copyScreenshot() {
    const QImage desktop = capture_paste::grabDesktop();
    if (desktop.isNull()) return;
    guard.setContents({{platform::clipboard_format::Dib, core::imageToDib(desktop)}});
    app.ScreenshotPending = true;
    mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
}

void Program::Graph::connectDataFolderWindows() {
    protection::DataFolderWindowSteps& steps = dataFolderSteps;
    steps.clipboardTimerOn = [this] {
        return mainWindow.TimerEnabled(core::MainWindowTimer::ClipboardWatch);
    };
    steps.setClipboardTimer = [this](bool on) {
        mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on);
    };
    steps.liftTopMost = [this](bool lifted) {
        if (app.Views.CurrentView.OnTop == -1) mainWindow.SetTopMost(!lifted);
    };
    steps.hideRefreshNotice = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->HideCloudRefreshNotice();
    };
    steps.closeFloatingColumn = [this] {
        if (floatingColumn.IsFloatingColumnOpen()) floatingColumn.CloseFloatingColumn();
    };
    steps.saveViewAndSettings = [this] {
        windowView.SaveView();
        saveSettings();
    };
    steps.saveSettings = [this] { saveSettings(); };
    steps.reloadSheet = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->LoadSheet();
    };
    steps.mainWindowTopLeft = [this] { return mainWindow.Geometry().topLeft(); };
    steps.showHelpPage = [this] { helpPages.ShowHelpPage(1); };
    steps.openLink = [this](const QString& address) { services.shell.open(QUrl(address)); };
    steps.pause = [](int ms) {
        QEventLoop wait;
        QTimer::singleShot(ms, &wait, &QEventLoop::quit);
        wait.exec();
    };
    collaborators.add(QStringLiteral("DataFolderWindowSteps"), steps);
}

void Program::Graph::connectParts() {
    look.bindDialogResult(app.DialogResult);
    look.bindOptionsDialogsOpen(app.OptionsDialogsOpen);
    look.ProgramIcon = programIcon();
    look.pointerPosition = [] { return QCursor::pos(); };
    look.leftButtonDown = [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); };
    collaborators.add(QStringLiteral("LookEnvironment"), look);
    connectDataFolderWindows();

    core::FileLayerHooks& fileHooks = files.hooks();
    fileHooks.showRefusal = [this](core::RefusalKind kind) {
        core::RefusalWindow window(core::refusalContent(kind, app), look, services.shell);
        window.exec();
    };
    // The one road out after a data file stayed unreachable. During start-up, StartUp::Main
    // sees the flag and returns; afterwards the program ends by the shutdown road.
    fileHooks.emergencyExit = [this] {
        if (app.StartupDone) road.RequestClose(core::CloseReason::Emergency);
    };
    // The cloud client may be the one holding a busy file: it runs while the layer waits.
    fileHooks.resumeCloudSync = [this] { cloud.LetRunWhileWaiting(); };
    fileHooks.pauseCloudSync = [this] { cloud.HoldAgainAfterWait(); };
    collaborators.add(QStringLiteral("FileLayerHooks"), files.hooks());

    // The watcher carries the commands out as they come, or its tick does.
    inbox.onPosted = [this](const QString& command) {
        qInfo().noquote() << "Command received:" << command;
        // The command waits until the graphics editor is left; the editor comes to the front.
        if (app.PictureEditorOpen) graphicsEditor.activate();
        if (prompter) prompter->CommandArrived();
    };
    collaborators.add(QStringLiteral("CommandInbox"), inbox);

    guard.showReport = [this](const core::LockedReportContent& content, const std::function<bool()>& freed) {
        sounds.PlayExclamation();
        return core::ReporterForm::Show(content, freed);
    };
    guard.endThisProgram = [this] { road.RequestClose(core::CloseReason::Confirmed); };
    guard.longWaitEnded = [this] {
        if (watcher) watcher->DropCommandsOfLongWait();
    };
    collaborators.add(QStringLiteral("ClipboardGuard"), guard);

    main_window::EditHooks& windowHooks = mainWindow.hooks();
    windowHooks.clipboardTick = [this] {
        if (watcher) watcher->tick();
    };
    windowHooks.clipboardWatchOn = [this] {
        if (prompter) prompter->TickSwitchedOn();
    };
    windowHooks.MenuCopyCopyWhat = [this](int mode) { optionsCopy.MenuCopyCopyWhat(mode); };
    windowHooks.DeleteSlotsQuietly = [this](int slot) { deleteSlotsQuietly(slot); };
    windowHooks.ReReadAfterCloudReload = [this] { reReadAfterCloudReload(); };
    windowHooks.ReportDamaged = [this](const QString& path, platform::FileError error) {
        files.RefuseDamaged(path, error);
    };
    windowHooks.RefreshTopRowCells = [this] { return refreshTopRowCells(); };
    windowHooks.DragStarted = [this](const QList<core::MoveEntry>& cells) {
        if (moves) moves->DragList() = cells;
    };
    windowHooks.DragDrop = [this](int cell, int dragButton) {
        if (drops) drops->LibFrame_DragDrop(cell, dragButton, moveContext());
    };
    windowHooks.DragDropOutside = [this](QPoint screenPixels, int dragButton,
                                         std::array<int, 2> startScroll) {
        return columnDrags.DropFromMainWindow(screenPixels, dragButton, startScroll);
    };
    windowHooks.DragOverOutside = [this](QPoint screenPixels) {
        return columnDrags.DragOverFromMainWindow(screenPixels);
    };
    windowHooks.UnloadMenuForms = [this] { main_window::UnloadMenuForms(menus); };
    windowHooks.ReturnToTarget = [this] {
        if (app.TargetWindow != 0) services.windows.requestActivation(platform::WindowId(app.TargetWindow));
    };
    windowHooks.ShowNumberFont = [this](const core::TwipsBox& label, const core::TwipsBox& window) {
        // A main window kept on top leaves the topmost level while the dialog is shown.
        const bool onTop = app.Views.CurrentView.OnTop == -1;
        if (onTop) mainWindow.SetTopMost(false);
        menus_options::ShowSlotNosColorForm({look, app, dataFiles}, mainWindow, label, window);
        if (onTop) mainWindow.SetTopMost(true);
    };
    cellMenuDialogs = std::make_unique<ProgramCellMenuDialogs>(
        look, app, dataFiles, services.clock, mainWindow, confirmations, colors, [this] { saveSettings(); },
        floatingColumn);
    cellMenuWork = std::make_unique<CellMenuWork>(CellMenuWorkParts{
        app, dataFiles, services.clipboard, services.clock, fileDialogs, services.messageBox, sounds,
        mainWindow, mainWindow, menus, numberedNames, mainWindow.selection().marks(), *cellMenuDialogs,
        [this] {
            if (watcher) watcher->tick();
        },
        floatingColumn});
    cellMenu = std::make_unique<CellMenuRoad>(
        CellMenuParts{app,
                      look,
                      dataFiles,
                      services.messageBox,
                      services.sound,
                      sounds,
                      cellPaste,
                      mainWindow,
                      windowView,
                      preview,
                      floatingColumn,
                      confirmations,
                      editor,
                      graphicsEditor,
                      pictureBrowser,
                      protection,
                      moves,
                      rings,
                      colors,
                      edit,
                      *cellMenuWork,
                      [this](const core::MoveResult& result) { showMoveResult(result); },
                      [this] { saveSettings(); },
                      [this] { return refreshTopRowCells(); },
                      floatingColumn,
                      sheetCopy,
                      bulkPaste});
    windowHooks.ContextMenu = [this](core::CellRef cell) { return cellMenu->Open(cell); };
    collaborators.add(QStringLiteral("EditContext"), editContext);
    collaborators.add(QStringLiteral("EditHooks"), mainWindow.hooks());

    constexpr int kHookAndEdgeTimersMs = 100;
    mainWindow.setTimerAction(core::MainWindowTimer::HotKeyToggle, kHookAndEdgeTimersMs, [this] {
        if (toggle) toggle->toggleWindows();
    });
    mainWindow.setTimerSwitch(core::MainWindowTimer::EdgeWatch, [this](bool enabled) {
        if (edges) edges->setWatching(enabled);
    });
    mainWindow.setTimerAction(core::MainWindowTimer::EdgeTabLeave, kHookAndEdgeTimersMs, [this] {
        if (edges) edges->checkTabLeft();
    });
}

void Program::Graph::addMainWindowSteps(core::StartUpServices& steps) {
    steps.LoadViewNames = [this] { viewNames = core::LoadViewNames(dataFiles, app.DataFolder); };
    steps.CurrentViewName = [this] { return viewNames.value(app.Settings.Record.CurrentView); };
    steps.TimeDateText = [this] { return core::TimeDateText(core::TimeDateUse::Caption, services.clock); };
    steps.LoadSheet = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->LoadSheet();
    };
    steps.ShowCurrentView = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->ShowCurrentView();
        keyboardMethod.ShowViewMethod();
    };
}

std::optional<int> Program::Graph::start(const core::StartUpEnvironment& environment,
                                         std::unique_ptr<core::InstanceChannel> channel) {
    instances = std::move(channel);
    startUp = std::make_unique<core::StartUp>(
        services, app, files, *instances, inbox,
        core::StartUpWindows{mainWindow, mainWindow, preview, keyboardMethod, buttonSize}, &yearPlanner);
    core::StartUpServices& steps = startUp->services();
    core::AddRecordSteps(steps, app, files, dataFiles, services.screens, services.messageBox);
    core::AddMovingSteps(steps, app, dataFiles, [this](const QString& dataFolder) {
        return protection::recentBackupFolders(dataFiles, dataFolder);
    });
    steps.RecoverClipStore = [this] {
        const core::StoreRoots roots = core::storeRootsFor(app);
        core::ListedAheadFiles files{dataFiles, listingAhead};
        core::RecoverClipStoreIn(files, roots, app.ProgramTitle, app.Settings.Record.StoredLatestFirst != 0);
        writeLeftovers = std::make_unique<core::WriteLeftoverSweep>(dataFiles, roots, services.clock.now());
    };
    steps.SweepWriteLeftovers = [this] {
        constexpr int kFoldersPerSlice = 8;
        if (!writeLeftovers) return false;
        if (writeLeftovers->Step(kFoldersPerSlice)) return true;
        core::ReportWriteLeftovers(*writeLeftovers);
        writeLeftovers.reset();
        return false;
    };
    addMainWindowSteps(steps);
    steps.RegisterClipFormats = [this] { marker.RegisterClipFormats(); };
    // What is on the clipboard at start was copied before: it is never captured.
    steps.PutOwnClipboardMarker = [this] { marker.PutOwnClipboardMarker(); };
    wireStartUp();
    wireTimersAndTray();

    // A signal during the start ends it: nothing more is written, and a window that waits for
    // the user (a refusal, a message) closes, so the start returns at once.
    bool terminated = false;
    sessionEnd = std::make_unique<platform::SessionEndWatcher>();
    QObject::connect(sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, sessionEnd.get(),
                     [this, &terminated] {
                         terminated = true;
                         files.TakeEmergencyExit();
                         CloseModalWindows();
                     });
    startKeyboardWatcher();
    steps.RearmHotKeys = [this] { keyboardHook.RearmHotKeys(); };
    collaborators.add(QStringLiteral("StartUp"), *startUp);
    collaborators.add(QStringLiteral("StartUpServices"), startUp->services());
    const core::StartResult result = startUp->Main(environment);
    QObject::disconnect(sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, nullptr, nullptr);
    if (result.outcome != core::StartOutcome::Running) return result.exitCode;
    // The pastes and the watcher need the folders that start-up settled; the watcher's tick
    // pastes a second instance's clips through the paste road.
    startPasteRoad();
    connectCellPaste();
    startWatcher();

    // The program lives in the notification area: no closed window ends it, only the road.
    QApplication::setQuitOnLastWindowClosed(false);
    wireShutdown();
    icons.MainWindowLoaded();

    QObject::connect(sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, sessionEnd.get(),
                     [this] { endByTheRoad(core::CloseReason::Terminated); });
    if (terminated) endByTheRoad(core::CloseReason::Terminated);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, sessionEnd.get(),
                     [this](QSessionManager&) { endByTheRoad(core::CloseReason::SessionEnd); });
    // Whatever ends the event loop, the final shutdown has run when it returns.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, sessionEnd.get(), [this] { road.FinishNow(); });
    return std::nullopt;
}

Program::Program(platform::Platform& platform, platform::FileDialogs& fileDialogs)
    : noListingAhead_(std::make_unique<core::FolderListingAhead>()),
      graph_(std::make_unique<Graph>(platform, fileDialogs, *noListingAhead_)) {
    graph_->connectParts();
}

Program::Program(platform::Platform& platform, platform::FileDialogs& fileDialogs,
                 core::FolderListingAhead& listingAhead)
    : graph_(std::make_unique<Graph>(platform, fileDialogs, listingAhead)) {
    graph_->connectParts();
}

Program::~Program() = default;

std::optional<int> Program::start(const core::StartUpEnvironment& environment,
                                  std::unique_ptr<core::InstanceChannel> instances) {
    return graph_->start(environment, std::move(instances));
}

QStringList Program::unsetCollaborators() const {
    return graph_->collaborators.unset();
}

QStringList Program::standInsByAbsence() const {
    return graph_->collaborators.standInsByAbsence();
}

main_window::EditWindow* Program::editWindow() const {
    return graph_->mainWindow.window();
}

main_window::KeyboardMethod& Program::keyboardMethod() {
    return graph_->keyboardMethod;
}

core::MainMenuCommandsPort& Program::mainMenuCommands() {
    return graph_->mainMenuCommands;
}

QWidget* Program::welcomeWindow() const {
    return graph_->welcome.data();
}

core::CommandInbox& Program::inbox() {
    return graph_->inbox;
}

core::AppState& Program::state() {
    return graph_->app;
}

core::ProtectionPort& Program::protection() {
    return graph_->protection;
}

core::FileLayer& Program::fileLayer() {
    return graph_->files;
}

core::StartUp* Program::startUp() {
    return graph_->startUp.get();
}

script::ScriptLanguage& Program::script() {
    return graph_->script;
}

script::ScriptWindowsPort& Program::scriptWindows() {
    return graph_->scriptWindows;
}

text_editor::EditorWindows& Program::editorWindows() {
    return graph_->editorWindows;
}

graphics_editor::GraphicsEditor& Program::graphicsEditor() {
    return graph_->graphicsEditor;
}

platform::PrinterSetup& Program::printer() {
    return graph_->printer;
}

text_editor::EditorToolsServices& Program::editorTools() {
    return graph_->editorTools;
}

year_planner::YearPlanner& Program::yearPlanner() {
    return graph_->yearPlanner;
}

ProgramPlannerWindows& Program::plannerWindows() {
    return graph_->plannerWindows;
}

ProgramPlannerCompanions& Program::plannerCompanions() {
    return graph_->plannerCompanions;
}

picture_browser::PictureBrowsers& Program::pictureBrowsers() {
    return graph_->pictureBrowsers.browsers();
}

capture_paste::PasteRoad* Program::paste() {
    return graph_->paste.get();
}

core::Icons& Program::icons() {
    return graph_->icons;
}

core::TrayIcon& Program::trayIcon() {
    return graph_->tray;
}

core::ShutdownRoad& Program::shutdownRoad() {
    return graph_->road;
}

core::ClipMoves* Program::moves() {
    return graph_->moves.get();
}

core::SheetCopy* Program::sheetCopy() {
    return graph_->sheetCopy.get();
}

void Program::runTrayCommand(const core::TrayMenuItem& item) {
    graph_->runTrayCommand(item);
}

}  // namespace ovanta::app
