#include "core/session/start_up.h"

#include <malloc.h>

#include <QDebug>

#include "core/formats/instance_command.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/keyboard_pasting_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/year_planner_port.h"
#include "core/session/single_instance.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/data_folders.h"
#include "core/store/file_layer.h"
#include "core/store/sheet_names.h"
#include "platform/platform.h"

namespace ovanta::core {

namespace {

constexpr int kSlotNumberCount = 558;

}  // namespace

QStringList MaskLabelCaptions() {
    QStringList captions;
    for (char c = 'A'; c <= 'Z'; ++c) captions.append(QStringLiteral(" ") + QLatin1Char(c));
    for (char c = '1'; c <= '9'; ++c) captions.append(QStringLiteral(" ") + QLatin1Char(c));
    return captions;
}

QStringList SlotNumberCaptions() {
    QStringList captions;
    captions.reserve(kSlotNumberCount);
    for (int n = 1; n <= kSlotNumberCount; ++n)
        captions.append(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    return captions;
}

SlotNumberLook slotNumberLook(int setting) {
    switch (setting) {
        case 0:
            return {0x808080, false};
        case 1:
            return {0xFF0000, false};  // blue, as 0x00BBGGRR
        case 3:
            return {0, true};
        default:
            return {0, false};
    }
}

QString SheetNameFromGroups(QByteArrayView groups, int sheet) {
    // As the sheet loader shows it: the loader's rule is the only one.
    if (!isShownSheet(sheet)) sheet = 0;
    return SheetName(sheet, readSheetNames(groups));
}

QString MainCaptionText(const QString& viewName, const QString& sheetName, const QString& title,
                        const QString& timeDateText) {
    return viewName + QStringLiteral(" (") + sheetName + QStringLiteral(")  -  ") + title +
           QStringLiteral("  -  ") + timeDateText;
}

StartUp::StartUp(platform::Platform& platform, AppState& state, FileLayer& fileLayer,
                 InstanceChannel& instances, CommandInbox& inbox, StartUpWindows windows,
                 YearPlannerPort* yearPlanner, StartUpServices services)
    : platform_(platform),
      state_(state),
      fileLayer_(fileLayer),
      instances_(instances),
      inbox_(inbox),
      windows_(windows),
      yearPlanner_(yearPlanner),
      services_(std::move(services)),
      dataFolders_(std::make_unique<DataFolders>(platform, fileLayer, state)) {}

StartUp::~StartUp() = default;

bool StartUp::ended() const {
    return state_.EmergencyExit;
}

StartUpSettings StartUp::settings() const {
    return services_.Settings ? services_.Settings() : StartUpSettings{};
}

void StartUp::run(const std::function<void()>& step) const {
    if (step && !ended()) step();
}

QString StartUp::ComposeFirstCaption() {
    const int sheet = services_.CurrentSheet ? services_.CurrentSheet() : 0;
    QString sheetName;
    if (sheet == kHistorySheet) {
        sheetName = QStringLiteral("Windows Clipboard History");
    } else {
        // Read as far as tells an 800-byte file from any other length, never further.
        const platform::FileResult<QByteArray> groups = fileLayer_.ReadDataFileAt(
            state_.ClipDataFolder + kGroupsFileName.toString(), 0, kGroupsFileSize + 1);
        sheetName = SheetNameFromGroups(groups.value, sheet);
    }
    const QString view = services_.CurrentViewName ? services_.CurrentViewName() : QString();
    const QString time = services_.TimeDateText ? services_.TimeDateText() : QString();
    return MainCaptionText(view, sheetName, state_.ProgramTitle, time);
}

StartResult StartUp::Main(const StartUpEnvironment& environment) {
    const StartResult endedResult{StartOutcome::Ended, 1};
    DataFolders& folders = *dataFolders_;
    folders.setShowRefusal(fileLayer_.hooks().showRefusal);
    folders.setTempRoot(environment.RuntimeFolder);

    state_.CopyIntoIndex = -1;
    state_.ProgramFolder = environment.ProgramFolder;
    if (!state_.ProgramFolder.endsWith(QLatin1Char('/'))) state_.ProgramFolder += QLatin1Char('/');
    state_.ProgramTitle = QStringLiteral("Ovanta");
    run(services_.BuildMonitorTable);
    state_.MarkedGrid = -1;
    state_.DragStartPos = -1;
    state_.DragStartCell = -1;
    state_.AltPasteFlag = 0;
    state_.UserProfileFolder = environment.HomeFolder;

    if (!folders.ResolveDataFolder(environment.AppDataFolder)) return endedResult;

    // The one-instance test comes before anything is written into the data folders, so that
    // a second instance never touches them.
    if (!instances_.TryBecomeOnlyInstance(state_.DataFolder)) {
        if (instances_.HandOver(InstanceCommandText(environment.Arguments)))
            return {StartOutcome::HandedOver, 0};
        qWarning("Another instance of the program holds the data folder but does not answer.");
        return {StartOutcome::HandedOver, 1};
    }
    if (!instances_.ServeCommands(inbox_)) qWarning("Commands of later instances cannot be received.");

    if (!folders.CheckTempFolder(state_.DataFolder)) return endedResult;
    state_.StartupFolderPhase = true;
    run(services_.FinishInterruptedReplacement);
    if (ended()) return endedResult;
    if (!folders.FinishDataFolderMove()) return endedResult;
    if (!folders.ResolveClipDataFolder()) return endedResult;
    run(services_.LoadMonitorScales);
    if (!ended()) folders.MigrateDataLayout();
    run(services_.LoadSettings);
    run(services_.LoadPictureCounter);
    run(services_.FixTextLocale);
    if (ended() || !folders.CheckTempFolder(state_.ClipDataFolder)) return endedResult;
    state_.StartupFolderPhase = false;

    run(services_.FinishInterruptedSort);
    run(services_.FinishInterruptedGapClosing);
    run(services_.FinishInterruptedReencryption);
    run(services_.RecoverClipStore);
    run(services_.LoadViewNames);
    if (ended()) return endedResult;

    state_.DialogResult = dialog_result::kLoadingAtStartUp;
    run(services_.LoadViews);
    if (ended()) return endedResult;
    // Composed once the view is known, so the first caption names the view's sheet.
    const QString caption = ComposeFirstCaption();
    if (ended()) return endedResult;

    windows_.frame.FormLoad(caption);
    state_.StartupDone = true;
    if (services_.PrepareButtonSize && !ended() && services_.PrepareButtonSize())
        windows_.functionButtons.SizeButtons();
    run(services_.LoadAutoCleanOptions);
    run(services_.FillTrayIconData);
    if (ended()) return endedResult;

    const StartUpSettings look = settings();
    windows_.keyboardPasting.CreatePasteLetterLabels(MaskLabelCaptions());
    const SlotNumberLook numbers = slotNumberLook(look.SlotNumberColor);
    windows_.cells.CreateSlotNumberLabels(SlotNumberCaptions(), numbers.color, numbers.bold);
    run(services_.LoadSheet);
    run(services_.LoadMoveList);
    run(services_.RegisterClipFormats);
    run(services_.PutOwnClipboardMarker);
    if (ended()) return endedResult;
    windows_.preview.LoadPreview();
    run(services_.FindMainWindowMonitor);
    run(services_.ShowCurrentView);
    if (ended()) return endedResult;

    const StartUpSettings current = settings();
    if (current.StartMinimized) windows_.frame.SetState(WindowState::Minimized);
    if (!current.SettingsExisted) run(services_.ResetWindowPlacement);
    if (ended()) return endedResult;

    windows_.frame.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    windows_.frame.SetVisible(true);
    if (yearPlanner_ && current.PlannerAtStart == 0) yearPlanner_->Load(WindowState::Minimized);
    if (yearPlanner_ && current.PlannerAtStart == 1) yearPlanner_->Load(WindowState::Normal);
    // Reaching the notification area can wait for the session bus, and taking the hot keys
    // opens connections to the X server: the window does not wait for either.
    laterSteps_ = {&StartUpServices::AddTrayIcon, &StartUpServices::RearmHotKeys};
    if (!current.SettingsExisted) {
        // The welcome waits for the user: the icon and the hot keys do not wait behind it.
        while (!laterSteps_.empty()) runLaterStep();
        run(services_.FinishFirstRun);
        run(services_.ShowWelcome);
    }
    if (ended()) return endedResult;

    // Stat-ing every file of a large store takes long: the sweeps too run after the window is
    // shown, and begin only once it is drawn, so that they do not compete with its drawing.
    attributeSweepDue_ = true;
    leftoverSweepRunning_ = bool(services_.SweepWriteLeftovers);
    laterTimer_ = std::make_unique<QTimer>();
    laterTimer_->setInterval(0);
    QObject::connect(laterTimer_.get(), &QTimer::timeout, [this] { LaterWorkSlice(); });
    laterClock_.start();
    laterTimer_->start();
    return {StartOutcome::Running, 0};
}

void StartUp::runLaterStep() {
    const auto step = laterSteps_.front();
    laterSteps_.erase(laterSteps_.begin());
    run(services_.*step);
}

bool StartUp::LaterWorkRunning() const {
    return !laterSteps_.empty() || attributeSweepDue_ || (attributeSweep_ && !attributeSweep_->done()) ||
           leftoverSweepRunning_;
}

bool StartUp::LaterWorkSlice() {
    // Stopped first: the permissions window runs a nested event loop.
    if (laterTimer_) laterTimer_->stop();
    // The window's first drawing waits for no slice. A minimised window is never drawn.
    constexpr int kWindowPollMs = 4;
    const bool windowComing = windows_.frame.IsVisible() && !windows_.frame.IsExposed() &&
                              windows_.frame.State() != WindowState::Minimized;
    if (windowComing && laterClock_.isValid() && !laterClock_.hasExpired(kWindowWaitMs) && !ended()) {
        if (laterTimer_) laterTimer_->start(kWindowPollMs);
        return true;
    }
    laterClock_.invalidate();
    if (attributeSweepDue_ && !ended()) {
        attributeSweepDue_ = false;
        attributeSweep_ = dataFolders_->BeginAttributeSweep();
    }
    if (!ended()) {
        if (!laterSteps_.empty()) {
            runLaterStep();
        } else if (attributeSweep_ && !attributeSweep_->done()) {
            attributeSweep_->Step(kAttributeSweepSlice);
        } else if (leftoverSweepRunning_) {
            leftoverSweepRunning_ = services_.SweepWriteLeftovers();
        }
    }
    if (LaterWorkRunning() && !ended()) {
        // While the read-only files are looked at elsewhere, the loop is not kept busy asking.
        constexpr int kSweepPollMs = 25;
        const bool sweepWaits = laterSteps_.empty() && attributeSweep_ && attributeSweep_->waiting();
        if (laterTimer_) laterTimer_->start(sweepWaits ? kSweepPollMs : 0);
        return true;
    }
    laterSteps_.clear();
    attributeSweepDue_ = false;
    attributeSweep_.reset();
    leftoverSweepRunning_ = false;
    // The start's helper threads freed their memory into arenas of their own; it goes back to
    // the system now rather than staying resident for the whole run.
    ::malloc_trim(0);
    return false;
}

}  // namespace ovanta::core
