#include "app/program_protection.h"

#include "app/program_encrypt_options.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "core/store/master_keys.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column.h"
#include "protection/password_keeper.h"
#include "protection/protection.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_windows.h"

namespace ovanta::app {

namespace {

class ProgramPasswordHosts : public protection::PasswordHosts {
public:
    ProgramPasswordHosts(main_window::EditWindowPort& mainWindow, const ProgramEncryptOptions& options,
                         main_window::FloatingColumn& column, text_editor::EditorWindows& editor)
        : mainWindow_(mainWindow), options_(options), column_(column), editor_(editor) {}

    protection::PasswordHostWindows windows() override {
        protection::PasswordHostWindows hosts;
        if (const QWidget* editor = editor_.window(); editor && editor_.IsEditorOpen() && editor->isVisible())
            hosts.editor = core::pixelsToTwips(editor->frameGeometry());
        if (QWidget* window = mainWindow_.window())
            hosts.mainWindow = core::pixelsToTwips(window->frameGeometry());
        hosts.encryptOptions = options_.openPlace();
        if (const QWidget* column = column_.window(); column && column->isVisible() && !column->isMinimized())
            hosts.floatingColumn = core::pixelsToTwips(column->frameGeometry());
        return hosts;
    }

private:
    main_window::EditWindowPort& mainWindow_;
    const ProgramEncryptOptions& options_;
    main_window::FloatingColumn& column_;
    text_editor::EditorWindows& editor_;
};

}  // namespace

struct ProgramProtection::Parts {
    Parts(core::LookEnvironment& look, core::AppState& state, platform::FileSystem& dataFiles,
          platform::FileSystem& platformFiles, main_window::EditWindowPort& mainWindow,
          protection::LogonWindowOperations& logon, protection::ProtectionWindows& others,
          platform::Sound& sound, platform::IdleTime& idleTime, core::CloudSync& cloud,
          main_window::FloatingColumn& column, text_editor::EditorWindows& editor)
        : keys(dataFiles, platformFiles, state),
          keeper(keys, state.Keys),
          options({look, state, dataFiles, sound, idleTime, cloud, keys, port, mainWindow}),
          hosts(mainWindow, options, column, editor),
          port(look, state, keeper, hosts, logon, others) {}

    core::MasterKeys keys;
    protection::MasterKeysKeeper keeper;
    ProgramEncryptOptions options;
    ProgramPasswordHosts hosts;
    protection::Protection port;
};

ProgramProtection::ProgramProtection(core::LookEnvironment& look, core::AppState& state,
                                     platform::FileSystem& dataFiles, platform::FileSystem& platformFiles,
                                     main_window::EditWindowPort& mainWindow,
                                     protection::LogonWindowOperations& logon,
                                     protection::ProtectionWindows& others, platform::Sound& sound,
                                     platform::IdleTime& idleTime, core::CloudSync& cloud,
                                     main_window::FloatingColumn& column, text_editor::EditorWindows& editor)
    : parts_(std::make_unique<Parts>(look, state, dataFiles, platformFiles, mainWindow, logon, others, sound,
                                     idleTime, cloud, column, editor)) {}

ProgramProtection::~ProgramProtection() = default;

core::ProtectionPort& ProgramProtection::port() {
    return parts_->port;
}

protection::EncryptOptionsWindow& ProgramProtection::encryptOptions() {
    return parts_->options;
}

}  // namespace ovanta::app
