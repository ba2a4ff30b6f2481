// Draws the message box, the notice windows, the colour choosers and the small dialogs and saves
// each as a PNG, for the pictures in docs/screens. Run it on an X display (tools/look_screens.sh
// starts Xvfb). Arguments: the folder, then optionally the window names to draw (all when none).
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "core/look/colour_chooser_widgets.h"
#include "core/look/message_box_window.h"
#include "core/look/notice_windows.h"
#include "dialog_shots.h"
#include "platform/linux/linux_file_system.h"
#include "platform/unavailable_services.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

// The program's mark: a clipboard, drawn, until the program has an icon file.
QIcon programIcon() {
    QPixmap pixmap(64, 64);
    // A new QPixmap holds undefined pixels, so it is cleared first. What the two rounded boxes
    // leave uncovered stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(12, 10, 40, 50), 5, 5);
    p.setBrush(QColor(215, 120, 0));
    p.drawRoundedRect(QRectF(22, 5, 20, 12), 3, 3);
    p.setPen(QPen(QColor(0, 120, 215), 4));
    for (int y : {28, 38, 48}) p.drawLine(20, y, 44, y);
    return QIcon(pixmap);
}

void save(QWidget& window, const QString& folder, const QString& name) {
    // The window is only hidden here, not destroyed. The caller still owns it, and the next
    // picture is made without it on the screen.
    tools::saveShown(window, folder, name);
    window.hide();
}

// Stands in for the colour dialog, which no picture opens.
class NoColorDialog : public core::ColorDialogRunner {
public:
    // Answers that no colour was chosen and leaves the output colour untouched.
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef&, QWidget*) override { return false; }
};

}  // namespace

int main(int argc, char* argv[]) {
    // `folder`, `record` and `env` below are references into this object, so it has to stay alive
    // until the last window is gone.
    tools::WindowShots look(argc, argv, tools::WindowShots::ProgramPictures::BesideTool);
    const QString& folder = look.folder;
    QStringList only;
    // The window names start at the third argument, after the tool and the folder. With the
    // arguments `out Colors TabsForm` the list becomes Colors and TabsForm.
    for (int i = 2; i < argc; ++i) only << QString::fromLocal8Bit(argv[i]);
    // Matching is exact and case-sensitive. A name that fits no picture is not reported; it just
    // selects nothing.
    const auto wanted = [&only](const QString& name) { return only.isEmpty() || only.contains(name); };

    platform::UnavailableClipboard clipboard;
    core::SettingsRecord& record = look.state.Settings.Record;
    core::LookEnvironment& env = look.env;
    // These fields are set before the first window is made, because the windows take `env` in
    // their constructors and the message box is also handed `MessageBoxMonitor`. The fixed pointer
    // position keeps the real mouse out of the pictures.
    env.ProgramIcon = programIcon();
    env.MessageBoxMonitor = look.state.Monitors.primary();
    env.pointerPosition = [] { return QPoint(200, 200); };

    // This picture and the four after it have no name to be asked for by, so they are made only
    // when no names were given.
    if (only.isEmpty()) {
        core::MessageBoxWindow box(
            env, QStringLiteral("The clip has been changed.\r\nDo you want to keep the changes?"),
            core::kStyleExclamationYesNo, env.MessageBoxMonitor);
        save(box, folder, QStringLiteral("message_box.png"));
    }
    if (only.isEmpty()) {
        core::PleaseWaitWindow wait(env, core::PleaseWaitWindow::Kind::PleaseWait, env.monitor(0));
        save(wait, folder, QStringLiteral("notice_please_wait.png"));
    }
    if (only.isEmpty()) {
        core::ScriptBoxPlace place;
        core::ScriptMessageWindow message(
            env, {QStringLiteral("The report is ready.<br>Paste it into the open document now?")}, place, {});
        // Stopped before the picture is taken, so the timer cannot fire while the window is being
        // saved.
        message.AnswerTimer->stop();
        save(message, folder, QStringLiteral("notice_script_message.png"));
    }
    if (only.isEmpty()) {
        core::ColorPickerMemory memory;
        // The last service answers orange for every point, so the colour in the picture does not
        // depend on what lies on the screen.
        core::ColorPickerWindow::Services services{
            clipboard, nullptr, {}, [](QPoint) { return std::optional<QColor>(QColor(255, 128, 0)); }};
        core::ColorPickerWindow picker(env, services, memory, 1);
        picker.PointerTimer->stop();
        save(picker, folder, QStringLiteral("colour_picker.png"));
    }
    if (only.isEmpty()) {
        core::CustomColorSet custom;
        custom.fill(core::kWhite);
        const core::ColorRef recent[] = {0x3050E0, 0x20A0F0, 0x40C080, 0xC08040, 0x9040A0, 0x808080};
        // Fills the set from its end: recent[0] goes to index 15 and recent[5] to index 10.
        // Indexes 0 to 9 keep the white from the fill above.
        for (int i = 0; i < 6; ++i) custom[std::size_t(15 - i)] = recent[i];
        core::ColorDialogWindow dialog(env, 0x0080FF, custom);
        save(dialog, folder, QStringLiteral("colour_dialog.png"));
    }

    // The small dialogs, in a throwaway data folder.
    QTemporaryDir data;
    platform::LinuxFileSystem files;
    NoColorDialog noColorDialog;
    // `data`, `files` and `noColorDialog` are declared earlier, so they are destroyed after this
    // object. The folder is deleted from disk when `data` goes.
    core::ColorChoosers colours(files, data.path(), noColorDialog);
    screens::ShotContext context{env, record, files, data.path(), colours};
    std::vector<screens::DialogShot> shots = screens::mainWindowDialogShots();
    // The loop keeps the returned vector alive until it ends, so its elements can be moved out
    // instead of copied.
    for (screens::DialogShot& shot : screens::optionDialogShots()) shots.push_back(std::move(shot));
    for (screens::DialogShot& shot : screens::textToolDialogShots()) shots.push_back(std::move(shot));
    for (const screens::DialogShot& shot : shots) {
        // Tested before `make` runs, so a dialog that was not asked for is never built and its
        // changes to the shared state do not happen.
        if (!wanted(shot.name)) continue;
        // The window is destroyed at the end of each round, before the next `make` changes the
        // state that several dialogs share.
        std::unique_ptr<QWidget> window = shot.make(context);
        save(*window, folder, shot.file);
    }
    return 0;
}
