/*
 * Shows the text of the day under the pointer in a preview window that follows the planner. The
 * window is made on first need and may be unloaded at any time, so code that must not create it
 * tests viewer_ first. DayPreviewText reads and remembers the last day's text, and ShowDay passes
 * it to the window. One repeating timer places, shows or hides the window; the other runs while it
 * is shown and lays it out again when it reaches another monitor.
 */
#include "year_planner/planner_preview.h"

#include <QCursor>

#include <cmath>

#include "core/formats/clip_text.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "main_window/preview_placement.h"
#include "main_window/preview_window.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "year_planner/entry_reading.h"

namespace ovanta::year_planner {

QString breakLongLines(const QString& text, qsizetype longest) {
    // With a limit of 1, a high surrogate at the cut would give a piece of length 0 and the loop
    // would never end.
    if (longest < 2) return text;
    QString out;
    qsizetype lineStart = 0;
    // Runs one step past the last character, so that a last line without a line break is handled
    // too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != u'\r' && text.at(i) != u'\n') continue;
        // One line: text[lineStart, i).
        qsizetype from = lineStart;
        while (i - from > longest) {
            const QStringView piece = QStringView(text).sliced(from, longest);
            // The space stays at the end of the upper piece; with no space found, -1 + 1 gives 0.
            qsizetype cut = piece.lastIndexOf(u' ') + 1;
            // A break in the first half would leave a very short line. With a limit of 10, a space
            // at index 6 cuts after 7 characters, while one at index 3 gives 4 and the cut goes to
            // 10, or to 9 when the tenth character is a high surrogate.
            if (cut <= longest / 2) cut = piece.back().isHighSurrogate() ? longest - 1 : longest;
            out += piece.first(cut);
            out += QStringLiteral("\r\n");
            from += cut;
        }
        out += QStringView(text).sliced(from, i - from);
        // Existing line breaks are copied as they are; the empty line seen between CR and LF adds
        // nothing.
        if (i < text.size()) out += text.at(i);
        lineStart = i + 1;
    }
    return out;
}

DayPreviewText::DayPreviewText(platform::FileSystem& files) : files_(files) {}

// An empty DayText means the day has no file and clears the preview; nullopt means there is
// nothing to replace the shown text with, after a failed read or for a file too short for its
// form.
std::optional<DayText> DayPreviewText::textFor(const DayFiles& day) {
    // The modification time tells both whether the file is there and whether it changed.
    QString path = day.EveryYearPath;
    platform::FileResult<QDateTime> modified = files_.modificationTime(path);
    // Only a missing every-year file leads to the this-year one; after another error the
    // every-year path is still used.
    if (modified.error == platform::FileError::NotFound) {
        path = day.ThisYearPath;
        modified = files_.modificationTime(path);
    }
    if (modified.error == platform::FileError::NotFound) {
        key_.reset();
        read_.reset();
        return DayText{};
    }
    const platform::FileResult<qint64> size = files_.fileSize(path);
    if (size.error != platform::FileError::None) return std::nullopt;
    // Without a modification time the file is read every time: a stale text is worse.
    std::optional<Key> key;
    if (modified.error == platform::FileError::None)
        key = Key{path, size.value, modified.value.toMSecsSinceEpoch()};
    // read_ may itself be nullopt here: a file too short for its form is remembered as well and
    // not read again until it changes.
    if (key && key == key_) return read_;

    // Forgotten before the read, so that a failure below leaves no old text to be returned later.
    key_.reset();
    read_.reset();
    // No more of the text is read than the preview shows, one more character to tell it is cut.
    const EntryRead read = readEntryFile(files_, path, 2 * (core::kMaxShownChars + 1));
    if (read.Error != platform::FileError::None) return std::nullopt;
    std::optional<DayText> text;
    if (read.Entry.Form != EntryForm::None) {
        const QString& whole = read.Entry.Text;
        // The text is limited before it is broken, so the added line breaks do not count towards
        // the limit.
        text = DayText{breakLongLines(core::limitShownText(whole)),
                       !whole.isEmpty() && core::IsRightToLeftText(whole)};
    }
    // This key was taken before the read, so a file changed in the meantime shows a different time
    // or size at the next call and is read again.
    key_ = key;
    read_ = text;
    return text;
}

// The timers are only made here; DayHovered, SetViewerTimerEnabled and setShown start them.
PlannerPreview::PlannerPreview(PlannerPreviewParts parts) : p_(parts), text_(parts.files) {
    timerViewer_ = p_.clock.makeTimer(platform::TimerMode::Repeating, [this] { placementTick(); });
    timerMonitor_ = p_.clock.makeTimer(platform::TimerMode::Repeating, [this] { monitorTick(); });
}

PlannerPreview::~PlannerPreview() = default;

main_window::Viewer& PlannerPreview::viewer() {
    if (!viewer_) load();
    return *viewer_;
}

void PlannerPreview::load() {
    // It is laid out again in place on another monitor, never made again there: its place at
    // load is always the view's.
    const core::ViewRecord& view = p_.state.Views.CurrentView;
    const QPointF place(view.ViewerLeft, view.ViewerTop);
    // Stored before layOut is called below, as layOut works on viewer_.
    viewer_ = std::make_unique<main_window::Viewer>(p_.look);
    main_window::Viewer& v = *viewer_;
    v.setObjectName(QStringLiteral("ViewerYP"));
    v.setWindowTitle(QStringLiteral("Year Planner Preview"));
    // A day's text only: no source line, no font, information or clip boxes.
    v.SourceLabel->hide();
    v.ClipNoFrame->hide();
    v.setHeldBoxesVisible(false);
    layOut(p_.look.monitorIndexOfPoint(place));
    v.moveToTwips(place.x(), place.y());
    // Queued: the window goes only once its own key handler has returned.
    QObject::connect(
        &v, &main_window::Viewer::closeKeyPressed, &v, [this] { UnloadPreview(); }, Qt::QueuedConnection);
    // Connected after the first layout and move, so these do not run monitorTick.
    QObject::connect(&v, &main_window::Viewer::moved, [this] { monitorTick(); });
}

void PlannerPreview::layOut(int monitorIndex) {
    const core::SettingsRecord& s = p_.state.Settings.Record;
    viewer_->layOutFor(
        p_.look.monitor(monitorIndex),
        main_window::ViewerFont{p_.state.Settings.ViewerFontName, double(s.ViewerFontSize),
                                s.ViewerFontBold != 0, s.ViewerFontItalic != 0, s.ViewerFontUnderline != 0});
    // monitorTick compares against this index; left unset, it could lay the window out again at
    // every tick.
    viewer_->setLayoutMonitorIndex(monitorIndex);
}

void PlannerPreview::DayHovered() {
    viewer();
    // While the timer runs, its ticks already place the window, so a further hover has nothing to
    // do.
    if (timerViewer_->isActive()) return;
    timerViewer_->start(kTimerViewerMs);
    // Placed at once, so it does not first show where it stood.
    placementTick();
}

void PlannerPreview::ShowDay(const DayFiles& day) {
    const std::optional<DayText> text = text_.textFor(day);
    // The window keeps its former text, and none is created for a day that gave no text.
    if (!text) return;
    viewer().setClipText(text->Text, text->RightToLeft);
}

void PlannerPreview::SetViewerTimerEnabled(bool enabled) {
    if (!enabled) {
        timerViewer_->stop();
    } else if (!timerViewer_->isActive()) {
        timerViewer_->start(kTimerViewerMs);
    }
}

void PlannerPreview::HidePreview() {
    // The placement timer goes on, so a later tick can show the window again.
    if (viewer_) setShown(false);
}

void PlannerPreview::UnloadPreview() {
    // Stopped first, because a placement tick calls viewer() and would create the window again.
    timerViewer_->stop();
    timerMonitor_->stop();
    if (!viewer_) return;
    viewer_->hide();
    // F1 to F12 reach here through a queued call, once the key's handler has returned.
    viewer_.reset();
}

// Needs an existing window: HidePreview tests for it, and placementTick has called viewer() by
// then.
void PlannerPreview::setShown(bool shown) {
    main_window::Viewer& v = *viewer_;
    if (!shown) {
        timerMonitor_->stop();
        v.hide();
        return;
    }
    if (!v.isVisible()) v.show();
    // Raised at every placement tick that shows it, even when it is already visible.
    v.raise();
    if (!timerMonitor_->isActive()) timerMonitor_->start(kTimerMonitorMs);
}

void PlannerPreview::placementTick() {
    const int mode =
        main_window::placementModeFor(p_.state.Views.CurrentView.Viewer, !p_.pickedClipFile.isEmpty());
    // With the preview off, the window is left as it is, neither moved nor hidden.
    if (mode == int(main_window::PreviewMode::Off)) return;
    const QPoint pointer = p_.look.pointerPosition ? p_.look.pointerPosition() : QCursor::pos();
    const std::optional<PlannerPreviewFrame> frame = p_.planner.previewFrame(pointer);
    // Without a frame there is nothing to place against; the window is hidden but not unloaded.
    if (!frame) {
        HidePreview();
        return;
    }
    main_window::Viewer& v = viewer();
    main_window::PlannerPreviewInput in;
    in.Mode = mode;
    in.DragCopies = frame->DragCopies;
    in.Planner = frame->Planner;
    in.PlannerInnerWidth = frame->InnerWidth;
    in.DayCellWidth = frame->DayCellWidth;
    in.TopChrome = frame->TopChrome;
    in.SideFrame = frame->SideFrame;
    // The monitor is the one the planner is on, which need not be the preview's.
    in.Monitor = p_.look.monitor(p_.look.MonitorIndexOfForm(frame->Planner));
    // The pointer arrives in pixels, while the boxes it is compared with are in twips.
    in.Pointer = core::pixelsToTwips(pointer);
    in.Preview = v.placeTwips();
    in.PointerOverPlanner = frame->PointerOverPlanner;
    const main_window::PreviewPlacement place = main_window::placePlannerPreview(in);
    switch (place.action) {
        case main_window::PreviewPlacement::Action::Leave:
            break;
        case main_window::PreviewPlacement::Action::Hide:
            setShown(false);
            break;
        case main_window::PreviewPlacement::Action::Show:
            // Moved only when the place differs, and before setShown, so a hidden window does not
            // appear at its old place first.
            if (place.Left != in.Preview.Left || place.Top != in.Preview.Top)
                v.moveToTwips(place.Left, place.Top);
            setShown(true);
            break;
    }
}

void PlannerPreview::monitorTick() {
    if (!viewer_ || viewer_->isMinimized() || p_.look.PasswordOpen) return;
    // Nothing is laid out anew while the left button is held, as in a drag; the repeating timer
    // checks again later.
    if (p_.look.leftButtonDown && p_.look.leftButtonDown()) return;
    main_window::Viewer& v = *viewer_;
    const core::TwipsBox place = v.placeTwips();
    const int monitorIndex = p_.look.MonitorIndexOfForm(place);
    // layOut records the new index before the move below, so a call that comes back here through
    // `moved` stops at this line when the window is on that monitor.
    if (monitorIndex == v.layoutMonitorIndex()) return;
    // Laid out again in place for the new monitor, with its text kept.
    const bool visible = v.isVisible();
    layOut(monitorIndex);
    v.moveToTwips(place.Left, place.Top);
    if (visible) v.show();
}

}  // namespace ovanta::year_planner
