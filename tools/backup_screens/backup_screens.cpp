// Shows the backup window with a folder chosen, its two questions BackupType and WipeData, the
// cloud options and the notice of a stopped cloud client, and saves each as a PNG, for the
// pictures in docs/screens. Run it on an X display (tools/backup_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include "app/application.h"
#include "platform/file_dialogs.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_file_system.h"
#include "protection/backup_window.h"
#include "protection/cloud_options.h"
#include "protection/data_folder_windows.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

// Each call answers as a cancelled dialog does, with no value or an empty string, so no file
// chooser can open and hold up the run.
class NoDialogs : public platform::FileDialogs {
public:
    std::optional<QString> saveFile(const platform::SaveFileRequest&) override { return std::nullopt; }
    QString browseForFolder(QWidget*, const QString&) override { return {}; }
    std::optional<QString> openFile(const platform::OpenFileRequest&) override { return std::nullopt; }
};

// Leaves both questions unanswered: no backup kind is picked and overwriting is refused. The
// windows that ask them are built directly in main for their own pictures.
class NoAsking : public protection::BackupAsking {
public:
    std::optional<core::BackupKind> AskKind(const QString&, const protection::BackupQuestionPlace&) override {
        return std::nullopt;
    }
    bool AskOverwrite(const QString&, const QString&, const protection::BackupQuestionPlace&) override {
        return false;
    }
};

// The engine's constructor takes a set of reloads. This tool keeps no loaded clips, keys or sheet
// that would need refreshing, so each one does nothing.
class NoReloads : public protection::BackupReloads {
public:
    void ForgetClipKeys() override {}
    void ResolveClipDataFolder() override {}
    void MakeSheetFolders() override {}
    void LoadExcludeList() override {}
    void LoadMacroKeys() override {}
    void LoadSheet() override {}
};

// A client that is not running, with its program known.
class StoppedClient : public protection::CloudClient {
public:
    bool running() override { return false; }
    bool known() override { return true; }
    void stop() override {}
    void start() override {}
    bool shortcutExists() override { return false; }
    void makeShortcut() override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    // Owns the folder, state and environment that the references below are bound to, so it has to
    // stay alive until main ends.
    tools::WindowShots look(argc, argv);
    const QString& folder = look.folder;
    core::AppState& state = look.state;
    core::LookEnvironment& env = look.env;

    // The folder is deleted when this object is destroyed. It is declared before the engine and
    // the windows, so it goes after them.
    QTemporaryDir temp;
    // Later paths are made by plain joining, so the closing slash is needed here and on the clip
    // folder.
    state.DataFolder = temp.path() + QStringLiteral("/Tolvane_Data/");
    state.ClipDataFolder = state.DataFolder + QStringLiteral("Clip_Data/");
    // mkpath also creates missing parents, so this one call makes Tolvane_Data as well, which the
    // write of Backup.fdr needs.
    QDir().mkpath(state.ClipDataFolder);
    platform::LinuxFileSystem files;
    // Records two folders and leaves the other three entries empty. It is written before the
    // window exists, so the file is in place whenever the window or engine looks for it.
    files.writeFileAtomic(state.DataFolder + QStringLiteral("Backup.fdr"),
                          protection::writeBackupFdr({QStringLiteral("/media/stick/Backups/Clip_Data"),
                                                      QStringLiteral("/home/ann/Documents/Clip_Data"),
                                                      {},
                                                      {},
                                                      {}}));
    NoDialogs dialogs;
    NoAsking asking;
    NoReloads reloads;
    platform::LinuxClock clock;
    // Engine and window are given the same relay. It is declared outside the window's block and so
    // outlives it.
    protection::BackupWindowRelay relay;
    protection::Backup engine(files, clock, state, relay, reloads);
    {
        protection::BackupWindow window({env, state, files, dialogs, engine, asking, [] {}}, relay);
        window.open(core::TwipsPoint{1500, 1500});
        // The path is put straight into the display, since NoDialogs would never return one.
        window.DataDisplay->setText(QStringLiteral("/media/stick/Backups/Clip_Data"));
        // Enabled by hand, so the picture does not depend on that folder existing on the machine.
        for (QPushButton* button : window.MoveBtn) button->setEnabled(true);
        window.QHelp(QStringLiteral("backup"));
        tools::saveShown(window, folder, QStringLiteral("backup_window.png"));
        // The same window is used for a second picture, so the plain one has to be saved before
        // this call.
        window.ShowRecentFolders();
        tools::saveShown(window, folder, QStringLiteral("backup_recent.png"));
    }
    {
        protection::BackupType kind(env, QStringLiteral("Backup What?"));
        kind.chrome().load(env.monitor(0));
        tools::saveShown(kind, folder, QStringLiteral("backup_type.png"));
    }
    {
        // Indexes 0 and 1 are read next, so the list for a backup must hold at least two lines.
        const QStringList lines = protection::overwriteLines(protection::BackupAction::Backup);
        protection::WipeData wipe(env, lines[0], lines[1]);
        wipe.chrome().load(env.monitor(0));
        tools::saveShown(wipe, folder, QStringLiteral("backup_wipe_data.png"));
    }
    StoppedClient client;
    core::CloudClientStop stopped = core::CloudClientStop::No;
    {
        // The callbacks are empty, so the window can be shown without the rest of the program
        // behind it.
        protection::OD_settings options({env, state.Settings, client, stopped, [] {}, [] {},
                                         [](const QString&) {}, QString(), [](int) {}});
        options.chrome().load(env.monitor(0));
        options.QHelp(QStringLiteral("od0"));
        tools::saveShown(options, folder, QStringLiteral("cloud_options.png"));
    }
    {
        protection::HasODCrashed notice(env, client);
        notice.chrome().load(env.monitor(0));
        tools::saveShown(notice, folder, QStringLiteral("cloud_client_stopped.png"));
    }
    return 0;
}
