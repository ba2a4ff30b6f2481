// The pictures of the menus' and options' dialogs.
#include "dialog_shots.h"

#include "core/store/app_state.h"
#include "core/store/numbered_names.h"
#include "main_window/auto_clip_name.h"
#include "menus_options/colors_form.h"
#include "menus_options/exclude_form.h"
#include "menus_options/ff_options_form.h"
#include "menus_options/file_type_form.h"
#include "menus_options/settings_form.h"
#include "menus_options/slot_nos_color_form.h"

namespace ovanta::screens {

namespace {

// The cells of a main window that is not shown: the samples are only drawn.
class NoCells : public core::CellCaptionsPort {
public:
    QString CellCaption(core::CellRef) override { return {}; }
    void SetCellCaption(core::CellRef, const QString&) override {}
    // Hands the caption back whole, without shortening it to a cell width.
    QString FitCellCaption(const QString& caption) override { return caption; }
    core::ColorRef CellBackColor(core::CellRef) override { return 0; }
    void SetCellBackColor(core::CellRef, core::ColorRef) override {}
    void SetCellForeColor(core::CellRef, core::ColorRef) override {}
    core::TwipsBox CellRect(core::CellRef) override { return {}; }
    QString HotKeyLabelCaption(int) override { return {}; }
    int HotKeyLabelCell(int) override { return -1; }
    void SetHotKeyLabel(int, const QString&, int) override {}
    void CreateSlotNumberLabels(const QStringList&, core::ColorRef, bool) override {}
};

// The program as the general options and the header colours see it: nothing is saved, no hook
// is touched and the program does not start with the login.
class QuietProgram : public menus_options::SettingsFormHost,
                     public menus_options::HeaderColorsHost,
                     public menus_options::StartupEntry {
public:
    void SaveSettings() override {}
    void RefreshKeyboardHook() override {}
    void ForgetNumberedFileName() override {}
    void ShowMessage(const QString&) override {}
    void PaintCap() override {}
    void RepaintPreviewHeader() override {}
    // The three answers fit together: an entry never exists, making one fails, and removing one
    // succeeds.
    bool Make() override { return false; }
    bool Remove() override { return true; }
    bool Exists() override { return false; }
    QString path() const override { return {}; }
    QString lastError() const override { return {}; }
};

// The watcher that takes a saved list; nothing is saved in a picture.
class NoWatcher : public menus_options::ExcludeFormHost {
public:
    void LoadExcludeList() override {}
};

// The program's state the dialogs change, over the throwaway data folder.
core::AppState& stateOf(ShotContext& c) {
    // One object serves all the dialogs that ask for it and lives until the program exits, so
    // references to it stay good after a `make` function returns.
    static core::AppState state;
    state.DataFolder = c.dataFolder;
    state.ClipDataFolder = c.dataFolder;
    // Copies the record afresh on each call, which drops what an earlier picture changed in it.
    // For example, `FFFollowUp` set for FFOptionsForm is gone when SlotNosColorForm is made.
    // Fields outside the record, such as `RequestCode`, keep their last value. A `make` function
    // therefore has to call this first and set its own fields afterwards.
    state.Settings.Record = c.record;
    return state;
}

}  // namespace

std::vector<DialogShot> optionDialogShots() {
    // Building the list creates no window. The lambdas capture nothing and do their work when
    // `make` is called, taking what they need from the context or from statics.
    return {
        {QStringLiteral("FFOptionsForm"), QStringLiteral("ff_options.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             core::AppState& state = stateOf(c);
             state.Settings.Record.FFFollowUp = menus_options::kFollowUpClip;
             // Four characters: the three of A12 and a space that fills the last place.
             state.Settings.Record.FFFollowUpClip = {'A', '1', '2', ' '};
             auto form = std::make_unique<menus_options::FFOptionsForm>(
                 menus_options::OptionsContext{c.env, state, c.files}, c.env.monitor(0), false);
             // Called once the form exists, so that the help text is part of the picture.
             form->OQHelp(QStringLiteral("clip"));
             return form;
         }},
        {QStringLiteral("SlotNosColorForm"), QStringLiteral("slot_numbers_font.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             // Static because the form is given the cells and is returned to the caller, so it
             // outlives this function's locals.
             static NoCells cells;
             core::AppState& state = stateOf(c);
             // Has to follow `stateOf`, which would overwrite it with the value from the context's
             // record.
             state.Settings.Record.SlotNumberColor = 1;
             return std::make_unique<menus_options::SlotNosColorForm>(
                 menus_options::OptionsContext{c.env, state, c.files}, cells, c.env.monitor(0));
         }},
        {QStringLiteral("SettingsForm"), QStringLiteral("general_options.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             static QuietProgram program;
             core::AppState& state = stateOf(c);
             // Built on the first call only, over the one static state, and reused after that.
             // `program` is passed twice, once as the form's host and once as the start-up entry.
             // Both `program` and the state are constructed before this object, so at exit they
             // are destroyed after it.
             static menus_options::GeneralOptions options(state, program, program);
             auto form = std::make_unique<menus_options::SettingsForm>(
                 menus_options::OptionsContext{c.env, state, c.files}, options, c.env.monitor(0));
             // The argument picks the help shown beside the options, and the call has to come
             // before the form is handed over to be saved.
             form->OQHelp(QStringLiteral("functionframe"));
             return form;
         }},
        {QStringLiteral("Colors"), QStringLiteral("header_colors.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             static QuietProgram program;
             core::AppState& state = stateOf(c);
             // Made with the record inside the static state. `stateOf` assigns new contents to
             // that record but never replaces the object, so it is still the right one on a later
             // call.
             static menus_options::HeaderColors colors(state.Settings.Record, core::HeaderColorTarget::DialogHeaders,
                                                       program);
             // This dialog is placed by a point in twips instead of a monitor. There are 1440
             // twips to the inch, so 1500 is 100 pixels at 96 dots per inch.
             return std::make_unique<menus_options::Colors>(menus_options::OptionsContext{c.env, state, c.files},
                                                            colors, core::TwipsPoint{1500, 1500});
         }},
        {QStringLiteral("FileTypeForm"), QStringLiteral("file_type.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             core::AppState& state = stateOf(c);
             // Set before the form is made, since the form receives its request through the state.
             state.RequestCode = menus_options::kFileTypeNoTransparentGif;
             return std::make_unique<menus_options::FileTypeForm>(c.env, state, c.env.monitor(0));
         }},
        {QStringLiteral("ExcludeForm"), QStringLiteral("exclude_programs.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             static NoWatcher watcher;
             core::AppState& state = stateOf(c);
             const QString folder = c.dataFolder + QStringLiteral("/");
             // Written before the list below is made from the same folder. It holds three names
             // parted by CR LF, with none after the last.
             c.files.writeFileAtomic(folder + QStringLiteral("Exclude.dat"), "Word\r\nExcel\r\nKeePassXC");
             // A static pointer instead of a static list, so each call makes a new list after the
             // file has been written. Assigning it destroys the previous list, so a form made with
             // that one must already be gone; the tool's loop sees to that by destroying each
             // window before the next.
             static std::unique_ptr<menus_options::ExcludeList> list;
             list = std::make_unique<menus_options::ExcludeList>(c.files, folder);
             return std::make_unique<menus_options::ExcludeForm>(c.env, state, *list, watcher, c.env.monitor(0));
         }},
        {QStringLiteral("GetAutoClipName"), QStringLiteral("auto_clip_names.png"),
         [](ShotContext& c) -> std::unique_ptr<QWidget> {
             // Static for the same reason as the hosts above: the form takes the names and
             // outlives this function.
             static core::AutoClipNames names{QStringLiteral("PICTURE"), 6};
             return std::make_unique<main_window::GetAutoClipName>(c.env, names, c.env.monitor(0));
         }},
    };
}

}  // namespace ovanta::screens
