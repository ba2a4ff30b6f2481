#include "app/main_menu_host.h"

#include <QDebug>
#include <QFontDatabase>
#include <QStandardPaths>

#include "app/program_sheet_exchange.h"
#include "capture_paste/auto_save_options.h"
#include "capture_paste/keyboard_hook.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/preview_port.h"
#include "core/session/icons.h"
#include "core/store/app_state.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_layout.h"
#include "core/store/ring_sheet_clearing.h"
#include "core/store/settings_store.h"
#include "main_window/edit_window.h"
#include "main_window/menu_bar.h"
#include "main_window/edit_window_port.h"
#include "core/session/monitor_watch.h"
#include "core/ports/view_saver_port.h"
#include "main_window/edit_frame.h"
#include "menus_options/font_name_form.h"
#include "menus_options/fonts_form.h"
#include "platform/file_system.h"
#include "year_planner/year_planner.h"

namespace ovanta::app {

void ProgramMainMenuHost::CloseTips() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
}

void ProgramMainMenuHost::RequestTip(const core::TipAsk& ask) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->RequestControlTip(ask);
}

void ProgramMainMenuHost::SetBusyPointer(bool busy) {
    p_.mainWindow.SetBusyPointer(busy);
}

void ProgramMainMenuHost::SaveSettings() {
    const platform::FileError error =
        core::SaveSettings(p_.files, p_.app.DataFolder, p_.app.ClipDataFolder, p_.app.Settings);
    if (error != platform::FileError::None)
        qWarning("The settings cannot be saved: %s", platform::fileErrorName(error));
}

void ProgramMainMenuHost::ShowFinger(main_window::FingerPointer finger, bool shown) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    const auto which = finger == main_window::FingerPointer::Bookmark ? main_window::EditWindow::Finger::Bookmark
                                                                      : main_window::EditWindow::Finger::LastUsed;
    if (!shown || !window->gridLayout().laidOut()) {
        window->HidePointer(which);
        return;
    }
    // Beside the first sheet cell: centred on it, right edges aligned.
    const core::TwipsBox cell = window->gridLayout().place({core::CellGrid::Sheet, 0});
    const QSizeF size = window->PointerSize();
    window->ShowPointerAt(which,
                          QPointF(cell.Left + cell.Width - size.width(), cell.Top - (size.height() - cell.Height) / 2));
}

void ProgramMainMenuHost::RebuildForFont() {
    p_.icons.setRebuilding(true);
    p_.mainWindow.SetControlsEnabled(false);
    p_.icons.Enable(core::IconsTimer::TimerRebuild);
}

void ProgramMainMenuHost::SetIdleClearing(bool on) {
    if (on) {
        p_.icons.Enable(core::IconsTimer::TimerClipClear);
    } else {
        p_.icons.Disable(core::IconsTimer::TimerClipClear);
    }
}

void ProgramMainMenuHost::SetPicturesMenuFlash(bool on) {
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->menuBar().setCaptionFlashing(main_window::kToolsLabel, on);
}

void ProgramMainMenuHost::ClearRingSheet(int sheet) {
    const core::StoreRoots roots = core::storeRootsFor(p_.app);
    core::StoreFolders folders = core::StoreFolders::from(roots, core::sheetFoldersFor(roots, sheet));
    folders.clips.floatingColumnFolder = p_.column.FloatingColumnFolder();
    const core::FileFault fault = core::ClearRingSheet(p_.files, folders, sheet, &p_.column);
    if (!fault.ok()) qWarning("The sheet %d cannot be cleared", sheet);
    // Empty, or where the files that could not go leave it.
    if (p_.rings) p_.rings->FindRingPositions();
}

void ProgramMainMenuHost::BlankSheetCells() {
    for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
        p_.mainWindow.SetCellCaption({core::CellGrid::Sheet, cell}, QString());
        p_.mainWindow.SetCellBackColor({core::CellGrid::Sheet, cell}, core::kWhite);
    }
}

void ProgramMainMenuHost::HideCloudNotice() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->HideCloudRefreshNotice();
}

core::WindowState ProgramMainMenuHost::PlannerWindowState() {
    return p_.planner.PlannerWindowState();
}

void ProgramMainMenuHost::EndCellMarks() {
    p_.mainWindow.selection().RestoreMarkedCell();
    p_.mainWindow.selection().RestoreHighlightedCells();
}

QString ProgramMainMenuHost::SheetFolder() {
    const main_window::EditWindow* window = p_.mainWindow.window();
    return window ? window->sheet().folders.SheetFolder : QString();
}

void ProgramMainMenuHost::ShowFontNameForm() {
    core::AppState& app = p_.app;
    // At the main window's top, beside its first column of cells.
    core::DialogPlacer place;
    if (const main_window::EditWindow* window = p_.mainWindow.window()) {
        const core::TwipsPoint at =
            core::pixelsToTwips(window->pos()) +
            core::TwipsPoint{window->parts().BorderSide + window->parts().CellWidth, 0};
        place = [at](const core::TwipsBox&) { return at; };
    }
    // The installed families can take a while to gather: the pointer is busy from here.
    SetBusyPointer(true);
    const bool kept = menus_options::ShowFontNameForm(
        {p_.look, app, p_.files}, *this, QFontDatabase::families(), p_.look.settings().MainFontName,
        p_.look.monitor(app.Views.MainMonitorIndex), place);
    if (kept) RebuildForFont();
}

void ProgramMainMenuHost::ShowFontsForm() {
    core::AppState& app = p_.app;
    const int mainMonitor = app.Views.MainMonitorIndex;
    const double noted = app.Monitors.entryOrFirst(mainMonitor).Scale;
    menus_options::DisplayScale rules(
        app.Monitors,
        [this, &app] {
            const platform::FileError error = core::SaveMonitorScales(app.Monitors, p_.files, app.DataFolder);
            if (error != platform::FileError::None)
                qWarning("The monitors' scales cannot be saved: %s", platform::fileErrorName(error));
        },
        app.Monitors.TwipsPerPixelX() != core::kTwipsPerPixel);
    const auto answer = core::ShowDialog<menus_options::FontsForm>(
        p_.look, p_.look.monitor(mainMonitor),
        [&](const core::MonitorInfo& opener) {
            return std::make_unique<menus_options::FontsForm>(
                menus_options::OptionsContext{p_.look, app, p_.files}, rules, *this, mainMonitor, opener);
        },
        [](menus_options::FontsForm& form) { return form.answer(); },
        [this, mainMonitor](const core::TwipsBox& dialog) {
            // At the main window's top-left corner, pulled inside its monitor.
            const core::MonitorInfo monitor = p_.look.monitor(mainMonitor);
            const main_window::EditWindow* window = p_.mainWindow.window();
            core::TwipsPoint at = window ? core::pixelsToTwips(window->pos()) : dialog.topLeft();
            if (at.X + dialog.Width > monitor.Right) at.X = monitor.Right - dialog.Width;
            if (at.Y + dialog.Height > monitor.Bottom) at.Y = monitor.Bottom - dialog.Height;
            return at;
        });
    // Whatever was chosen, the preview compares its scale again.
    p_.preview.ArmMonitorCheck();
    if (answer != menus_options::FontsForm::Answer::Applied) return;
    const double scale = app.Monitors.entryOrFirst(mainMonitor).Scale;
    main_window::EditWindow* window = p_.mainWindow.window();
    if (scale == noted || !window) return;
    const main_window::EditFrameParts& parts = window->parts();
    menus_options::MainWindowFrame frame{
        .width = core::pixelToTwips(window->width()),
        .height = core::pixelToTwips(window->height()),
        .systemBorder = parts.SystemBorder,
        .chromeHeight = parts.BorderTop + parts.Mover + parts.NewMenu + parts.BorderSide,
        .scrollStrip = parts.ScrollBar,
        .rowPitch = parts.CellHeight,
        .cellHeight = parts.CellControlHeight,
        .pixel = parts.Pixel,
    };
    const menus_options::AppliedSize size = menus_options::appliedMainWindowSize(frame, scale, noted);
    window->hide();
    window->resize(core::twipsToPixel(size.width), core::twipsToPixel(size.height));
    p_.viewSaver.SaveView();
    RebuildForFont();
}

void ProgramMainMenuHost::ShowColorPicker() {
    // Esc is taken from every program while the picker waits for it.
    capture_paste::HookWaits& waits = p_.keyboard.waits();
    waits.ColorPickerOpen = true;
    core::ColorPickerWindow::Services services{.clipboard = p_.clipboard,
                                               .globalKeys = &p_.globalKeys,
                                               .saveFormat =
                                                   [this](int format) {
                                                       p_.app.Settings.Record.ColorCodeFormat = quint8(format);
                                                       SaveSettings();
                                                   },
                                               .readPixel = {}};
    core::ShowDialog<core::ColorPickerWindow>(
        p_.look, core::dialogOpenerMonitor(p_.look, p_.mainWindow.Geometry()),
        [&](const core::MonitorInfo&) {
            p_.app.DialogResult = 0;
            return std::make_unique<core::ColorPickerWindow>(p_.look, services, pickerMemory_,
                                                             p_.app.Settings.Record.ColorCodeFormat);
        },
        [](core::ColorPickerWindow&) { return 0; });
    waits.ColorPickerOpen = false;
}

void ProgramMainMenuHost::ShowScreenShotsForm() {
    capture_paste::AutoSaveOptions options(p_.app, p_.userFiles, p_.messageBox,
                                           QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    options.saveSettings = [this] { SaveSettings(); };
    options.keyboardHook = &p_.keyboard;
    const bool onTop = p_.app.Views.CurrentView.OnTop != 0;
    core::ShowDialog<capture_paste::ScreenShotsForm>(
        p_.look, core::dialogOpenerMonitor(p_.look, p_.mainWindow.Geometry()),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::ScreenShotsForm>(p_.look, options, p_.fileDialogs, monitor,
                                                                   onTop);
        },
        [](capture_paste::ScreenShotsForm&) { return 0; });
}

bool ProgramMainMenuHost::AlarmSet() {
    return p_.icons.IsEnabled(core::IconsTimer::TimerAlarm);
}

void ProgramMainMenuHost::PutToolsCaptionBack() {
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->menuBar().showCaptionWord(main_window::kToolsLabel);
}

void ProgramMainMenuHost::ExportSheet() {
    p_.sheetExchange.ExportSheet();
}

void ProgramMainMenuHost::ImportSheet() {
    p_.sheetExchange.ImportSheet();
}

bool ProgramMainMenuHost::MarkerOpen() {
    return p_.marker.MarkerOpen();
}

void ProgramMainMenuHost::ShowMarkerForm() {
    p_.marker.ShowMarkerForm();
}

}  // namespace ovanta::app
