// Shows the e-mail encryption's windows, the correspondents table with two rows, the options
// and the editor's Encrypt Email drop-down, and saves each as a PNG, for the pictures in
// docs/screens. Run it on an X display (tools/mail_encryption_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/application.h"
#include "core/formats/clip_seal.h"
#include "core/look/look_environment.h"
#include "core/session/monitor_watch.h"
#include "core/store/app_state.h"
#include "core/store/mail_encryption_files.h"
#include "core/store/settings_store.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_screens.h"
#include "platform/linux/linux_text_measure.h"
#include "protection/mail_encryption_windows.h"
#include "screen_shots.h"
#include "text_editor/editor_drop_down.h"

namespace {

using namespace ovanta;

class NoOptionsWindow : public protection::EncryptOptionsWindow {
public:
    void ShowEncryptOptions() override {}
};

// The drop-down's commands: none while the picture is made.
class NoCommands : public text_editor::EditorDropDownHost {
public:
    void DropDownCommand(int, int) override {}
    void DropDownArrows(const QString&) override {}
    void SetSwallowKeyPress() override {}
    void DropDownUnloaded(int) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    // Comes before the QApplication because Qt reads its environment variables while that object
    // is being constructed.
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    // Creates missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(folder);

    platform::LinuxTextMeasure measure;
    platform::LinuxScreens screens;
    tools::SilentSound sound;
    tools::PrintedMessages messages;
    core::AppState state;
    // Loaded from an empty byte array, so no user's saved settings can change the pictures.
    state.Settings = core::loadSettingsBytes({}).state;
    // Needs the QApplication above, since Qt knows the screens only once it exists. It also comes
    // before `env`, which is made with these monitors.
    core::RebuildFromScreens(state.Monitors, screens);
    state.Monitors.LoadMonitorScales({});
    core::LookEnvironment env({messages, sound, measure}, state.Settings.Record, state.Monitors, QString());
    // Fixed answers for the pointer and the button keep the real mouse from affecting how the
    // windows are drawn.
    env.pointerPosition = [] { return QPoint(0, 0); };
    env.leftButtonDown = [] { return false; };

    // A throwaway data folder with a table sealed under a fresh key.
    QTemporaryDir data;
    state.ClipDataFolder = data.path();
    platform::LinuxFileSystem files;
    // The crypto code is made ready before the first key is drawn and before the table is sealed.
    core::CryptoReady();
    // The key is random on each run and is kept in `state`. The windows get that same `state`
    // through the context, so they have the key the table was sealed with.
    state.Keys.setSealKey(core::MakeRandomSealKey());
    core::CorrespondentTable table;
    table.selected = 1;
    table.rows[0] = {QStringLiteral("mira.tollan@example.com"), QStringLiteral("brelt fourteen"), 0};
    table.rows[1] = {QStringLiteral("dulvak@example.org"), QStringLiteral("tib the dog 7"), 1};
    // The windows are never handed `table` itself. They can reach its rows only through this saved
    // file, so it has to be written before they are made.
    core::SaveCorrespondents(files, state.ClipDataFolder, table, state.Keys);
    // Unlike the table, the options are saved without the keys being passed.
    core::SaveMailOptions(files, state.ClipDataFolder, {core::MailOpenWebMail, QStringLiteral("https://mail.example.com")});

    const protection::MailEncryptionContext context{env, state, files};
    const QRect over(100, 100, 900, 700);
    {
        // The block destroys this dialog before the next one is made, so the two are never open
        // together.
        protection::Correspondents dialog(context);
        dialog.chrome().loadAt(core::TwipsPoint{1500, 1500});
        tools::saveShown(dialog, folder, QStringLiteral("mail_correspondents.png"));
    }
    {
        protection::EEncryptOptions dialog(context);
        dialog.chrome().loadAt(core::TwipsPoint{1500, 1500});
        tools::saveShown(dialog, folder, QStringLiteral("mail_options.png"));
    }
    {
        // Declared before the menu and deleted after it, so the menu never outlives the host it
        // reports to.
        NoCommands host;
        auto* menu = new text_editor::EditorDropDown(env, text_editor::kEncEmailMenu, host);
        menu->setCaption(0, QStringLiteral("Encrypt to dulvak@example.org"));
        // One entry is enabled and the next disabled, so the picture shows both states. This is
        // done before the menu opens.
        menu->Enable(0);
        menu->Disable(1);
        // Opens at (100, 100), the top left corner of `over`, inside a fixed area of 1920 by 1080
        // that does not depend on the real screen.
        menu->open(over.topLeft(), QRect(0, 0, 1920, 1080), false);
        tools::saveShown(*menu, folder, QStringLiteral("mail_drop_down.png"));
        delete menu;
    }
    return 0;
}
