#pragma once

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

#include "core/formats/settings_record.h"
#include "core/look/look_environment.h"
#include "core/store/numbered_names.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/printer_setup.h"
#include "text_editor/command_picker.h"

class QWidget;

namespace ovanta::core {
struct AppState;
}

namespace ovanta::text_editor {

class EditorWindows;
class Helperform;
class TabsForm;

// What the mouse-position window answered.
enum class MouseCapture { Cancelled, Captured, ClipboardLocked };

// What the editor's tools need of the desktop and the rest of the program.
class EditorToolsServices {
public:
    virtual ~EditorToolsServices() = default;
    // The desktop's font chooser started from `initial`; nothing when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& initial, QWidget* owner) = 0;
    virtual platform::FileDialogs& fileDialogs() = 0;
    // NumberedFileName and its parts, shared by every save dialog.
    virtual core::NumberedNames& numberedNames() = 0;
    // The printer of the run with the page set-up chosen so far.
    virtual platform::PrinterSetup& printerSetup() = 0;
    virtual bool MainWindowVisible() = 0;
    virtual void SetMainWindowVisible(bool visible) = 0;
    // MouseForm in its loop: the position goes onto the clipboard with the own marker.
    virtual MouseCapture CaptureMousePosition() = 0;
    virtual void PlayPop() = 0;
    // The pictures of the picker's help: the preview window with its clip identifier marked, and
    // the mouse-position window. Empty when missing.
    virtual QPixmap HelpPicture(PickerPicture picture) = 0;
    // The pointer's place in screen pixels.
    virtual QPoint PointerPosition() = 0;
    // The program's 200-ms timer (Icons.TimerSpellPointer) that puts the pointer back at
    // SpellCursorPos while the spelling dialog is up.
    virtual void StartSpellPointerTimer() = 0;
};

inline constexpr QStringView kMouseCapturedMessage =
    u"Your mouse co-ordinates are now on the clipboard ready to paste into your script.";
inline constexpr QStringView kMouseClipboardLockedMessage =
    u"Your mouse co-ordinates could not be put on the clipboard: another program is holding it.";
inline constexpr QStringView kScriptCheckingOn = u"S&cript checking is on";
inline constexpr QStringView kScriptCheckingOff = u"S&cript checking is off";

// The editor font as the settings keep it: the size in points at scale 1 (the shown size
// divided by the monitor's scale, rounded, at least 6), the styles as -1 or 0.
void storeEditorFont(core::SettingsRecord& settings, const QString& family, double shownPoints, bool bold,
                     bool italic, bool underline, double scale);

// The text as a text file: UTF-8 without a byte-order mark, its own line ends kept.
QByteArray textFileBytes(const QString& storedText);

struct EditorToolsContext {
    core::LookEnvironment& look;
    core::AppState& state;
    platform::FileSystem& files;
    EditorToolsServices& services;
};

// The smaller commands of the editor's menus: the font, the tab key, saving as text, printing,
// the mouse position and the script switches with the command picker.
class EditorTools {
public:
    EditorTools(EditorToolsContext context, EditorWindows& editor);
    ~EditorTools();

    void EdMenuFont();
    void EdMenuTabOptions();
    void EdMenuTabToClipName();
    void EdMenuTabToColor();
    void EdSaveAs();
    // 0 portrait, 1 landscape.
    void PrintSub(int orientation);
    void EdPrintSetup();
    void EdMenuMouse();
    void EdMenuScriptHelper();
    void EdMenuScriptChecking();

    // The editor loaded a text: script checking is on again.
    void editorLoaded();
    // The editor unloads: the picker goes with it.
    void editorUnloaded();

    // CommandPickerOpen.
    bool CommandPickerOpen() const;
    Helperform* picker() const;

private:
    void showMessage(const QString& text);
    void pasteFromPicker(const QString& text);

    EditorToolsContext c_;
    EditorWindows& editor_;
    QPointer<Helperform> picker_;
    // Where the picker was last, for its next opening in this run.
    QPoint pickerPlace_;
};

}  // namespace ovanta::text_editor
