#include "main_window/preview.h"

#include <QApplication>
#include <QCursor>
#include <QFontDialog>

#include "core/look/layout_helpers.h"
#include "core/look/look_environment.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "core/store/picture_check.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "core/store/view_store.h"
#include "main_window/preview_text.h"
#include "main_window/preview_window.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

namespace {

constexpr int kPlacementIntervalMs = 300;
constexpr int kMonitorIntervalMs = 500;
constexpr core::ColorRef kTipGreenRequest = -1;

// The thumbnail fitted into the picture box (pixels), never enlarged.
QImage fitted(const QImage& picture, QSize box) {
    if (box.width() < 1 || box.height() < 1) return picture;
    if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

Preview::Preview(core::AppState& state, core::LookEnvironment& env, platform::FileSystem& files,
                 core::ViewSaverPort& viewSaver, PreviewHost& host, const QString& pickedClipFile,
                 std::function<PreviewClipFolders()> folders)
    : state_(state),
      env_(env),
      files_(files),
      viewSaver_(viewSaver),
      host_(host),
      pickedClipFile_(pickedClipFile),
      folders_(std::move(folders)) {
    timerViewer_.setInterval(kPlacementIntervalMs);
    QObject::connect(&timerViewer_, &QTimer::timeout, [this] { placementTick(); });
    timerListViewer_.setInterval(kPlacementIntervalMs);
    QObject::connect(&timerListViewer_, &QTimer::timeout, [this] { listPlacementTick(); });
    timerMonitor_.setInterval(kMonitorIntervalMs);
    QObject::connect(&timerMonitor_, &QTimer::timeout, [this] { monitorTick(); });
}

Preview::~Preview() = default;

Viewer& Preview::viewer() {
    if (!viewer_) load(loadPending_ ? pendingReshowAt_ : std::nullopt);
    return *viewer_;
}

Viewer* Preview::window() {
    if (!viewer_ && loadPending_) load(pendingReshowAt_);
    return viewer_.get();
}

void Preview::LoadPreview() {
    core::ReshowPlacement& reshow = env_.Reshow();
    std::optional<QPoint> at;
    if (reshow.Reload == -1) {
        at = QPoint(reshow.Left, reshow.Top);
        reshow.Reload = 0;
    }
    // Hidden until a cell is shown, so the window (a text box and its frames) is not made at
    // every start, only when first needed.
    viewer_.reset();
    currentClipKind_ = 0;
    selectedClip_ = -1;
    loadPending_ = true;
    pendingReshowAt_ = at;
}

void Preview::load(std::optional<QPoint> reshowAt) {
    loadPending_ = false;
    viewer_.reset();
    auto viewer = std::make_unique<Viewer>(env_);
    const core::ViewRecord& view = state_.Views.CurrentView;
    int monitorIndex = state_.Views.MainMonitorIndex;
    const QPointF place = reshowAt ? QPointF(*reshowAt) : QPointF(view.ViewerLeft, view.ViewerTop);
    if (reshowAt) monitorIndex = env_.monitorIndexOfPoint(place);
    const core::MonitorInfo monitor = env_.monitor(monitorIndex);
    const core::SettingsRecord& s = state_.Settings.Record;
    viewer->layOutFor(
        monitor, ViewerFont{state_.Settings.ViewerFontName, double(s.ViewerFontSize), s.ViewerFontBold != 0,
                            s.ViewerFontItalic != 0, s.ViewerFontUnderline != 0});
    viewer->setLayoutMonitorIndex(monitorIndex);
    viewer->moveToTwips(place.x(), place.y());
    // Queued: the window goes only once its own key handler has returned.
    QObject::connect(
        viewer.get(), &Viewer::closeKeyPressed, viewer.get(), [this] { UnloadPreview(); },
        Qt::QueuedConnection);
    QObject::connect(viewer.get(), &Viewer::fontClicked, [this] { chooseFont(); });
    QObject::connect(viewer.get(), &Viewer::infoTipWanted,
                     [this] { requestTip(viewer_->InfoFrame, previewInfoTipText(), kTipGreenRequest); });
    QObject::connect(viewer.get(), &Viewer::clipIdTipWanted,
                     [this] { requestTip(viewer_->ClipNoFrame, clipIdTipText(), 0); });
    QObject::connect(viewer.get(), &Viewer::moved, [this] { monitorTick(); });
    viewer_ = std::move(viewer);
    currentClipKind_ = 0;
    selectedClip_ = -1;
}

void Preview::UnloadPreview() {
    loadPending_ = false;
    if (!viewer_) return;
    timerMonitor_.stop();
    viewer_->hide();
    viewer_.reset();
    currentClipKind_ = 0;
    selectedClip_ = -1;
    monitorCheckArmed_ = true;
}

void Preview::HidePreview() {
    if (viewer_) setShown(false);
}

void Preview::setShown(bool shown) {
    Viewer& v = *viewer_;
    if (shown) {
        if (!v.isVisible()) v.show();
        v.raise();
        // The place and the monitor are watched only while the window can be seen and dragged.
        if (!timerMonitor_.isActive()) timerMonitor_.start();
        return;
    }
    if (timerMonitor_.isActive()) {
        timerMonitor_.stop();
        monitorTick();
    }
    v.hide();
}

void Preview::SetHoverTimerEnabled(core::GridWindow window, bool enabled) {
    if (window == core::GridWindow::FloatingColumn) {
        if (enabled && !timerListViewer_.isActive()) {
            placeOnListMonitor();
            timerListViewer_.start();
        }
        if (!enabled) timerListViewer_.stop();
        return;
    }
    if (enabled && !timerViewer_.isActive()) timerViewer_.start();
    if (!enabled) timerViewer_.stop();
}

void Preview::placeOnListMonitor() {
    const std::optional<core::TwipsBox> column = host_.ListWindowBox();
    if (!column) return;
    Viewer& v = viewer();
    const int listMonitor = env_.MonitorIndexOfForm(*column);
    const core::ViewerPlacement place =
        core::PlaceViewerOnListMonitor(env_.MonitorIndexOfForm(v.placeTwips()), listMonitor,
                                       state_.Views.CurrentView.Viewer, env_.monitor(listMonitor));
    if (!place.Reload) return;
    v.moveToTwips(place.ViewerLeft, place.ViewerTop);
    monitorCheckArmed_ = true;
    monitorTick();
}

void Preview::listPlacementTick() {
    timerListViewer_.stop();
    const int mode = placementModeFor(state_.Views.CurrentView.Viewer, !pickedClipFile_.isEmpty());
    const std::optional<core::TwipsBox> column = host_.ListWindowBox();
    if (mode == 0 || !column) return;
    Viewer& v = viewer();
    v.setHeldBoxesVisible(held_);
    if (held_) return timerListViewer_.start();

    const QPoint pointer = env_.pointerPosition ? env_.pointerPosition() : QCursor::pos();
    ColumnPreviewInput in;
    in.Mode = mode;
    in.Column = *column;
    in.ColumnChromeHeight = host_.ListChromeHeight();
    in.Monitor = env_.monitor(env_.MonitorIndexOfForm(*column));
    in.Pointer = core::pixelsToTwips(pointer);
    in.Preview = v.placeTwips();
    in.PointerOverColumn = host_.PointerOverList(pointer);
    in.OptionsDialogOpen = state_.OptionsDialogsOpen > 0;
    in.PointerOverPreview = v.isVisible() && v.frameGeometry().contains(pointer);
    applyPlacement(v, placeColumnPreview(in), in.Preview);
    timerListViewer_.start();
}

QSize Preview::ThumbnailBoxSize() {
    return viewer().pictureBoxTwips();
}

void Preview::ClearPreview() {
    forgetShownCell();
    Viewer& v = viewer();
    v.hidePicture();
    v.setClipText(QString(), false);
    v.setSourceText(QString(), false);
}

void Preview::SetPreviewText(const QString& text) {
    forgetShownCell();
    viewer().setClipText(text, false);
    QString clipText = text;
    Label1_Change2(clipText);
}

void Preview::SetPreviewSource(const QString& source) {
    viewer().setSourceText(source, core::IsRightToLeftText(source));
}

QString Preview::Label1_Change2(QString& clipText) {
    Viewer& v = viewer();
    QString label = v.Label1->toPlainText();
    label.replace(u'\n', QStringLiteral("\r\n"));
    const PreviewText shown = markPreviewText(label, clipText);
    v.setClipText(shown.Text, shown.RightToLeft);
    shownClipKind_ = shown.ShownClipKind;
    return shown.ShownClipKind;
}

void Preview::SetPreviewPicture(const QImage& picture) {
    forgetShownCell();
    if (picture.isNull()) {
        if (viewer_) viewer_->hidePicture();
        return;
    }
    showPicture(picture);
}

void Preview::showPicture(const QImage& picture) {
    Viewer& v = viewer();
    v.showPicture(fitted(picture, v.Picture1->size()));
}

bool Preview::showPictureFile(const QString& descriptionFile) {
    Viewer& v = viewer();
    v.hidePicture();
    if (core::IsBadPictureFile(files_, descriptionFile, QStringLiteral(".jpg"))) return false;
    const platform::FileResult<QByteArray> file = files_.readFile(descriptionFile);
    const QImage picture = file.ok() ? core::readPicture(file.value) : QImage();
    if (picture.isNull()) return false;
    showPicture(picture);
    return true;
}

bool Preview::PreviewShowsPicture() {
    return viewer_ && viewer_->pictureShown();
}

void Preview::SetClipNumberCaption(const QString& caption) {
    viewer().ClipNoCaption->setText(caption);
}

void Preview::SetPreviewHeld(bool held) {
    held_ = held;
}

void Preview::MovePreview() {
    placementTick();
}

void Preview::SelectPreviewText(core::PreviewTextBox box, int start, int length) {
    Viewer& v = viewer();
    // A search hit shows even while the placement keeps the preview off.
    setShown(true);
    if (box == core::PreviewTextBox::Source)
        v.selectSource(start, length);
    else
        v.selectText(v.Label1, start, length);
}

void Preview::ShowCellAsKeyboard(int cell) {
    LibShow(cell);
}

void Preview::forgetShownCell() {
    currentClipKind_ = 0;
    selectedClip_ = -1;
}

void Preview::applyPlacement(Viewer& v, const PreviewPlacement& place, const core::TwipsBox& was) {
    // Shown without taking the focus from the program the user pastes into.
    switch (place.action) {
        case PreviewPlacement::Action::Leave:
            break;
        case PreviewPlacement::Action::Hide:
            if (place.Top != was.Top) v.moveToTwips(place.Left, place.Top);
            setShown(false);
            break;
        case PreviewPlacement::Action::Show:
            if (place.Left != was.Left || place.Top != was.Top) v.moveToTwips(place.Left, place.Top);
            setShown(true);
            break;
    }
}

void Preview::placementTick() {
    timerViewer_.stop();
    const int mode = placementModeFor(state_.Views.CurrentView.Viewer, !pickedClipFile_.isEmpty());
    const std::optional<core::TwipsBox> mainWindow = host_.MainWindowBox();
    // Off: the timer stays off until the next hover starts it.
    if (mode == 0 || !mainWindow) return;
    Viewer& v = viewer();
    v.setHeldBoxesVisible(held_);
    if (held_) return timerViewer_.start();

    const QPoint pointer = env_.pointerPosition ? env_.pointerPosition() : QCursor::pos();
    PreviewPlacementInput in;
    in.Mode = mode;
    in.MainWindow = *mainWindow;
    in.MainChromeHeight = host_.MainChromeHeight();
    in.MainScale = env_.monitor(state_.Views.MainMonitorIndex).Scale;
    in.Monitor = env_.monitor(env_.MonitorIndexOfForm(*mainWindow));
    in.VisibleColumns = host_.VisibleColumns();
    in.Pointer = core::pixelsToTwips(pointer);
    in.Preview = v.placeTwips();
    in.PointerOverGrid = host_.PointerOverGrid(pointer);
    in.PointerOverPreview = v.isVisible() && v.frameGeometry().contains(pointer);
    in.MenuOpen = host_.MenuOpen();
    in.OptionsDialogOpen = state_.OptionsDialogsOpen > 0;
    applyPlacement(v, placePreview(in), in.Preview);
    timerViewer_.start();
}

void Preview::monitorTick() {
    if (!viewer_ || viewer_->isMinimized() || viewer_->isMaximized()) return;
    Viewer& v = *viewer_;
    core::ViewRecord& view = state_.Views.CurrentView;
    core::TwipsBox place = v.placeTwips();
    // A manual place whose monitor went away comes onto the main window's monitor.
    if (view.Viewer == int(PreviewMode::Manual) &&
        !env_.monitorTable().RectOnMonitor(place.Top, place.Left, place.Height, place.Width)) {
        const core::MonitorInfo main = env_.monitor(state_.Views.MainMonitorIndex);
        v.moveToTwips(main.Left + 60, main.Top + 60);
        place = v.placeTwips();
    }
    const qint32 top = qint32(std::lround(place.Top));
    const qint32 left = qint32(std::lround(place.Left));
    if (view.Viewer == int(PreviewMode::Manual) && (top != view.ViewerTop || left != view.ViewerLeft)) {
        view.ViewerTop = top;
        view.ViewerLeft = left;
        state_.Views.CurrentViewToggles.ViewerTop = top;
        state_.Views.CurrentViewToggles.ViewerLeft = left;
        viewSaver_.SaveView();
        const platform::FileError error =
            core::SaveView3(files_, state_.DataFolder, state_.Views, state_.Settings.Record.CurrentView);
        if (error != platform::FileError::None) qWarning("Views3.dat: %s", platform::fileErrorName(error));
        monitorCheckArmed_ = true;
    }
    const int monitorIndex = env_.MonitorIndexOfForm(place);
    if (monitorIndex != v.layoutMonitorIndex()) {
        v.setLayoutMonitorIndex(monitorIndex);
        monitorCheckArmed_ = true;
    }
    if (!monitorCheckArmed_) return;
    const bool leftDown = env_.leftButtonDown && env_.leftButtonDown();
    if (env_.monitor(monitorIndex).Scale == v.layoutScale() || env_.PasswordOpen || leftDown) return;
    // Laid out again in place for the new scale, with the texts kept.
    const bool visible = v.isVisible();
    const core::SettingsRecord& s = state_.Settings.Record;
    v.layOutFor(env_.monitor(monitorIndex),
                ViewerFont{state_.Settings.ViewerFontName, double(s.ViewerFontSize), s.ViewerFontBold != 0,
                           s.ViewerFontItalic != 0, s.ViewerFontUnderline != 0});
    v.moveToTwips(place.Left, place.Top);
    if (visible) v.show();
    monitorCheckArmed_ = false;
}

void Preview::FollowPreviewPlacement() {
    if (!viewer_) return;
    core::ViewRecord& view = state_.Views.CurrentView;
    if (view.Viewer != int(PreviewMode::Manual)) return;
    const core::TwipsBox place = viewer_->placeTwips();
    const qint32 top = qint32(std::lround(place.Top));
    const qint32 left = qint32(std::lround(place.Left));
    if (top == view.ViewerTop && left == view.ViewerLeft) return;
    view.ViewerTop = top;
    view.ViewerLeft = left;
    viewSaver_.SaveView();
}

void Preview::LibShow(int index) {
    showCell({core::CellGrid::Sheet, index});
}

void Preview::ClipShow(int index) {
    showCell({core::CellGrid::ClipboardSlots, index});
}

void Preview::showCell(core::CellRef cell) {
    const bool sheet = cell.grid == core::CellGrid::Sheet;
    const int grid = int(cell.grid);
    SetHoverTimerEnabled(core::GridWindow::Main, true);
    if (!sheet) host_.HideCellButtons();
    if (currentClipKind_ == grid && selectedClip_ == cell.index) return;
    Viewer& v = viewer();

    const bool empty = sheet ? host_.CellCaption(cell).isEmpty() : cell.index > host_.LastSlotIndex();
    if (empty) {
        v.hidePicture();
        if (currentClipKind_ == grid && selectedClip_ == -1) return;
        v.setClipText(QString(), false);
        host_.RestoreMarkedCell();
        currentClipKind_ = grid;
        selectedClip_ = -1;
        return;
    }

    const PreviewClipFolders folders = folders_();
    const QString n = QString::number(cell.index);
    const QString description =
        sheet ? core::joinPath(folders.sheetFolder, QStringLiteral("Thumb.") + n)
              : core::joinPath(folders.clipsFolder, QStringLiteral("Clip%1.tmb").arg(n));
    const QString data = sheet ? core::joinPath(folders.sheetFolder, QStringLiteral("Group.") + n)
                               : core::joinPath(folders.clipsFolder, QStringLiteral("Clip%1.img").arg(n));
    v.hidePicture();
    v.setClipText(QString(), false);
    v.setSourceText(QString(), false);
    bool picture = false;
    if (sheet && !core::JpegReaderAvailable()) {
        env_.messages().show(QString::fromUtf16(kImageLibraryMissing), platform::MessageStyle::Ok);
    } else {
        picture = showPictureFile(description);
        if (picture) SetPreviewSource(core::ClipFiles(files_).ReadClipNote(description));
    }
    if (!picture) {
        const platform::FileResult<qint64> size = files_.fileSize(description);
        const qint64 length = size.ok() ? size.value : 0;
        const platform::FileResult<QByteArray> tail =
            length > 10 ? files_.readAt(description, length - 11, 11) : platform::FileResult<QByteArray>{};
        if (!tail.ok() || !isSoundDescription(length, tail.value)) {
            v.setClipText(QString::fromUtf16(kDescriptionCorrupt), false);
            if (sheet) {
                host_.SetCellCaption(cell, QStringLiteral("Bad File"));
                return;
            }
        } else if (!files_.exists(data)) {
            v.setClipText(QString::fromUtf16(kClipFileMissing), false);
            return;
        } else {
            core::ClipFiles clips(files_);
            QString text = clips.ReadClipFileText(data, description);
            v.setClipText(text, false);
            Label1_Change2(text);
            SetPreviewSource(clips.ReadClipNote(description));
        }
    }
    host_.PaintShownCell(cell);
    currentClipKind_ = grid;
    selectedClip_ = cell.index;
}

void Preview::requestTip(QWidget* control, const QString& text, core::ColorRef color) {
    if (!control) return;
    core::TipRequest request;
    request.TipText = text;
    request.TipAltColor = color;
    request.TipSourceTabIndex = control == viewer_->InfoFrame ? 1 : 2;
    request.TipSourceTop = qint32(core::pixelToTwips(control->y()));
    const QPoint topLeft = control->mapToGlobal(QPoint(0, 0));
    request.TipTargetRect = core::pixelsToTwips(QRect(topLeft, control->size()));
    host_.RequestTip(request);
}

void Preview::chooseFont() {
    state_.SwallowKeyPress = true;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, viewer().Label1->font(), viewer_.get());
    if (ok) applyChosenFont(chosen);
}

void Preview::applyChosenFont(const QFont& font) {
    core::SettingsRecord& s = state_.Settings.Record;
    const double scale = env_.monitor(viewer().layoutMonitorIndex()).Scale;
    state_.Settings.ViewerFontName = font.family();
    s.ViewerFontSize = qint16(storedViewerFontSize(font.pointSizeF(), scale));
    s.ViewerFontBold = font.weight() > QFont::Normal ? -1 : 0;
    s.ViewerFontItalic = font.italic() ? -1 : 0;
    s.ViewerFontUnderline = font.underline() ? -1 : 0;
    viewer_->Label1->setFont(font);
    saveSettings();
}

void Preview::saveSettings() {
    const platform::FileError error =
        core::SaveSettings(files_, state_.DataFolder, state_.ClipDataFolder, state_.Settings);
    if (error != platform::FileError::None) qWarning("ClipNimbal.def: %s", platform::fileErrorName(error));
}

}  // namespace ovanta::main_window
