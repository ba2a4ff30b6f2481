#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "core/formats/settings_record.h"
#include "core/look/colour_choosers.h"
#include "core/look/look_environment.h"
#include "platform/file_system.h"

namespace ovanta::screens {

// What the small dialogs are made with for their pictures: the look, the settings record, a
// throwaway data folder with its file system, and the highlight colours kept there.
struct ShotContext {
    core::LookEnvironment& env;
    core::SettingsRecord& record;
    platform::FileSystem& files;
    QString dataFolder;
    core::ColorChoosers& colours;
};

// One picture: the file it goes to in docs/screens and the window it shows, made ready to grab
// (shown and laid out, not run modally).
struct DialogShot {
    QString name;  // the dialog's window name, by which the tool can be told to make only some
    QString file;
    std::function<std::unique_ptr<QWidget>(ShotContext&)> make;
};

// The small dialogs of the main window: Rename, Recolor, OverwriteForm, ConfDelForm
// (dialog_shots.cpp).
std::vector<DialogShot> mainWindowDialogShots();

// The dialogs of the menus and options: FFOptionsForm, SlotNosColorForm, SettingsForm, Colors,
// FileTypeForm, ExcludeForm, and the Copy menu's GetAutoClipName (option_dialog_shots.cpp).
std::vector<DialogShot> optionDialogShots();

// The text tools' dialogs: TxtSettings, AutoTxtSettings, the editor's TabsForm and the command
// picker Helperform (text_tool_shots.cpp).
std::vector<DialogShot> textToolDialogShots();

}  // namespace ovanta::screens
