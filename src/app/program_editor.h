#pragma once

#include <functional>
#include <memory>

#include "text_editor/editor_windows.h"

namespace ovanta::core {
class ClipboardGuard;
class FloatingColumnPort;
class ProtectionPort;
}
namespace ovanta::capture_paste {
class ClipCapture;
}
namespace ovanta::main_window {
class EditWindowPort;
}
namespace ovanta::platform {
class Sound;
}

namespace ovanta::app {

// What the text clip editor asks of the program: the store's files and slots, the log-on, the
// capture of a slot clip that has scrolled off, the refresh after a save and the settings.
class ProgramEditor : public text_editor::EditorProgram {
public:
    struct Parts {
        core::AppState& app;
        core::LookEnvironment& look;
        platform::FileSystem& files;
        platform::Sound& sound;
        core::ProtectionPort& protection;
        main_window::EditWindowPort& mainWindow;
        // Made once the store is: they are read at each use.
        const std::unique_ptr<core::ClipboardSlots>& storeSlots;
        const std::unique_ptr<capture_paste::ClipCapture>& capture;
        const std::unique_ptr<core::ColorChoosers>& colours;
        // The open floating column: its folder, and its cells read again after a save.
        core::FloatingColumnPort& column;
        std::function<void()> saveSettings;
        // The editor's cut, copy and paste.
        core::ClipboardGuard& guard;
    };
    explicit ProgramEditor(Parts parts) : p_(std::move(parts)) {}

    core::ClipFileSet clipFiles(core::CellRef cell) override;
    core::ClipboardSlots* clipSlots() override { return p_.storeSlots.get(); }
    bool ensureClipKey() override;
    bool storeNewSlotClip(const QString& text, const QString& source) override;
    void refresh(core::CellGrid grid) override;
    void selectCell(core::CellRef cell) override;
    void SaveSettings() override { p_.saveSettings(); }
    core::MonitorInfo MainWindowMonitor() override;
    core::ColorChoosers& colourChoosers() override { return *p_.colours; }
    bool putTextOnClipboard(const QString& text) override;
    std::optional<QString> clipboardText() override;
    void SetClipboardTimer(bool on) override;

private:
    Parts p_;
};

}  // namespace ovanta::app
