// The pictures of the main window's small dialogs.
#include "dialog_shots.h"

#include <QDir>

#include "core/formats/clip_description.h"
#include "main_window/confirmation_dialogs.h"
#include "main_window/rename_dialogs.h"

namespace ovanta::screens {

namespace {

// A sheet cell with a named clip, for Rename.
main_window::RenameTarget sampleClip(ShotContext& c) {
    const QString sheet = QDir(c.dataFolder).filePath(QStringLiteral("Group1"));
    c.files.makeFolderPath(sheet, platform::FolderAccess::Default);
    // The target supplies both the path of the description file and the cell colour, so it is
    // needed before the file can be written. Index 2 picks the third default colour.
    const main_window::RenameTarget target =
        main_window::renameTarget({core::CellGrid::Sheet, 7}, sheet, core::kDefaultChoiceColors[2]);
    // Builds the description from empty bytes and stores the target's own colour, so the file and
    // the target handed to the dialog agree. The folder made above must exist by now.
    c.files.writeFileAtomic(target.DescriptionFile,
                            core::withClipDescription({}, u"Meeting notes", qint32(target.CellColor),
                                                      core::TrailerWrite::Append));
    return target;
}

// The dialog's clip files outlive the picture.
struct RenameShot : main_window::RenameDialog {
    // The base class is built first, while the parameter still owns the files, so it must not be
    // null. The move then hands over ownership without moving the object itself, and the reference
    // given to the base stays valid.
    RenameShot(ShotContext& c, std::unique_ptr<main_window::RenameClipFiles> files)
        : RenameDialog(c.env, c.colours, *files, sampleClip(c), false, c.env.monitor(0)),
          files_(std::move(files)) {}
    std::unique_ptr<main_window::RenameClipFiles> files_;
};

}  // namespace

// Each entry carries a function instead of a finished dialog, so a dialog is built only when its
// function is called. The functions capture nothing and take all they use from the context passed
// in.
std::vector<DialogShot> mainWindowDialogShots() {
    return {
        {QStringLiteral("Rename"), QStringLiteral("rename.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             return std::make_unique<RenameShot>(c, std::make_unique<main_window::RenameClipFiles>(c.files));
         }},
        {QStringLiteral("Recolor"), QStringLiteral("recolor.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             auto dialog = std::make_unique<main_window::RecolorDialog>(c.env, c.colours, c.env.monitor(0));
             dialog->ClipName->setText(QStringLiteral("Invoice"));
             dialog->ColorOptions->select(4);
             return dialog;
         }},
        {QStringLiteral("OverwriteForm"), QStringLiteral("overwrite_form.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             return std::make_unique<main_window::OverwriteForm>(c.env, false, c.env.monitor(0));
         }},
        {QStringLiteral("ConfDelForm"), QStringLiteral("conf_del_form.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             // This is a reference into the shared environment, so the assignment changes the
             // environment itself and stays after the picture. It must come before the form is
             // built, because the form is given only the environment and the monitor, not the
             // question text.
             core::ReshowPlacement& reshow = c.env.Reshow();
             reshow = {-1, 6000, 4500, QStringLiteral("Permanently delete these 3 clips?")};
             return std::make_unique<main_window::ConfDelForm>(c.env, c.env.monitor(0));
         }},
    };
}

}  // namespace ovanta::screens
