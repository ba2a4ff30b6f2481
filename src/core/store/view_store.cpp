#include "core/store/view_store.h"

#include <algorithm>
#include <tuple>

#include "core/store/settings_store.h"

namespace ovanta::core {

using platform::FileError;

namespace {

// A -1/0 switch that holds anything else gets its default.
void repairSwitch(qint16& v, qint16 fallback) {
    if (v != 0 && v != -1) v = fallback;
}

template <typename Record>
void repairButtons(Record& r) {
    repairSwitch(r.BEmail, -1);
    repairSwitch(r.BNet, -1);
    repairSwitch(r.BRunOpen, -1);
    repairSwitch(r.BDial, 0);
    repairSwitch(r.BDos, 0);
    repairSwitch(r.BFF, 0);
    repairSwitch(r.BTxt, 0);
    repairSwitch(r.BUcLc, 0);
    repairSwitch(r.BRed, 0);
    repairSwitch(r.BGreen, 0);
    repairSwitch(r.BBlue, 0);
}

void repairCleanSwitch(quint8& v) {
    if (v != 1) v = 0;
}

int validView(int view) {
    return (view >= 0 && view < kViewCount) ? view : 0;
}

// Monitor top + (monitor height - size) / 2, as a Long.
qint32 centred(qint32 monitorStart, qint32 monitorSize, double size) {
    return roundToLong(double(monitorStart) + (double(monitorSize) - size) / 2.0);
}

ViewRecord defaultUserView(const MonitorInfo& monitor) {
    const double s = monitor.Scale;
    ViewRecord r;
    r.Height = roundToLong(6820 * s);
    r.Width = roundToLong(5060 * s);
    r.Top = centred(monitor.Top, monitor.Height, r.Height);
    r.Left = centred(monitor.Left, monitor.Width, r.Width);
    r.OnTop = -1;
    r.ClipsVertical = -1;
    r.LatestFirst = -1;
    r.Viewer = 2;
    r.ViewerTop = 60;
    r.ViewerLeft = 60;
    r.Keyboard = 2;
    r.BNet = -1;
    r.BEmail = -1;
    r.BRunOpen = -1;
    r.MarkerCell = 1;
    r.HLetterRow = 1;
    return r;
}

ViewRecord defaultFixedView(const MonitorInfo& monitor) {
    const double s = monitor.Scale;
    ViewRecord r;
    r.Top = 60;
    r.Left = 60;
    r.Height = roundToLong(9690 * s);
    r.Width = roundToLong(11760 * s);
    r.Sheet = 20;
    r.ClipsVertical = -1;
    r.LatestFirst = -1;
    r.Viewer = 2;
    r.ViewerTop = 60;
    r.ViewerLeft = 60;
    r.MarkerCell = 1;
    r.HLetterRow = 1;
    return r;
}

// The record as stored: keyboard method 1 with the cell numbers shown is kept as 4.
QByteArray storedViewRecord(ViewRecord record, bool showSlotNumbers) {
    if (showSlotNumbers && record.Keyboard == 1) record.Keyboard = 4;
    return writeViewRecord(record);
}

void placeViewerOnMonitor(qint32& top, qint32& left, const MonitorTable& monitors,
                          const ViewLoadContext& context) {
    if (!monitors.RectOnMonitor(top, left, context.ViewerHeight, context.ViewerWidth)) {
        top = 60;
        left = 60;
    }
}

QByteArray paddedTo(QByteArray file, qsizetype size) {
    if (file.size() < size) file.append(size - file.size(), '\0');
    return file;
}

}  // namespace

QByteArray defaultViewsFile(const MonitorInfo& primary) {
    QByteArray file;
    const QByteArray user = writeViewRecord(defaultUserView(primary));
    const QByteArray fixed = writeViewRecord(defaultFixedView(primary));
    for (int v = 0; v < 8; ++v) file += user;
    file += fixed;
    file += fixed;
    return file;
}

QByteArray defaultViews2File() {
    TextCleanOptions options;
    options.Eml = 1;
    options.Html = 1;
    options.SingleReturns = 1;
    options.WordWrap = 1;
    options.Spaces = 1;
    options.BlankLines = 1;
    return writeTextCleanOptions(options).repeated(kViewCount);
}

QByteArray completeViews2File(const QByteArray& file) {
    const QByteArray defaults = defaultViews2File();
    if (file.size() >= defaults.size()) return file;
    return file + defaults.sliced(file.size());
}

QByteArray views3FromViewsFile(const QByteArray& views) {
    QByteArray file;
    for (int v = 0; v < kViewCount; ++v) {
        const ViewRecord r = readViewRecord(views, qsizetype(v) * ViewRecord::kSize);
        ViewToggleMemory t;
        t.Viewer = r.Viewer;
        t.ViewerTop = r.ViewerTop;
        t.ViewerLeft = r.ViewerLeft;
        t.Keyboard = r.Keyboard;
        t.BFF = r.BFF;
        t.BNet = r.BNet;
        t.BEmail = r.BEmail;
        t.BDial = r.BDial;
        t.BRunOpen = r.BRunOpen;
        t.BTxt = r.BTxt;
        t.BUcLc = r.BUcLc;
        t.BDos = r.BDos;
        t.BRed = r.BRed;
        t.BGreen = r.BGreen;
        t.BBlue = r.BBlue;
        t.LargeButtons = r.LargeButtons;
        file += writeViewToggleMemory(t);
    }
    return file;
}

std::optional<QByteArray> widenViewsFile(const QByteArray& views) {
    for (const qsizetype old : kOlderViewRecordSizes) {
        if (views.size() != old * kViewCount) continue;
        QByteArray widened;
        for (int v = 0; v < kViewCount; ++v) {
            widened += views.mid(qsizetype(v) * old, old);
            widened += QByteArray(ViewRecord::kSize - old, '\0');
        }
        return widened;
    }
    return std::nullopt;
}

void PlaceViewOnPrimary(QByteArray& views, ViewState& state, const MonitorTable& monitors, int view) {
    const MonitorInfo primary = monitors.primary();
    state.CurrentMonitor = primary;
    state.MainMonitorIndex = primary.Index;
    ViewRecord& r = state.CurrentView;
    r.Height = roundToLong(6700 * primary.Scale);
    r.Width = roundToLong(4975 * primary.Scale);
    r.Top = centred(primary.Top, primary.Height, r.Height);
    r.Left = centred(primary.Left, primary.Width, r.Width);
    views = replaceRecordAt(views, qsizetype(validView(view)) * ViewRecord::kSize,
                            storedViewRecord(r, state.ShowSlotNumbers));
}

void LoadViewsFromFiles(ViewFiles& files, ViewState& state, const MonitorTable& monitors,
                        const ViewLoadContext& context) {
    const int view = validView(context.View);

    // The view's clean-up set. A short file is read with the first-start sets for the records
    // it lacks, and is completed when a set is next saved.
    if (files.Views2.isEmpty()) {
        files.Views2 = defaultViews2File();
        files.Views2Changed = true;
    }
    TextCleanOptions& clean = state.ViewCleanOptions;
    clean = readTextCleanOptions(completeViews2File(files.Views2), qsizetype(view) * TextCleanOptions::kSize);
    for (quint8* s :
         {&clean.Eml, &clean.Html, &clean.Ascii, &clean.SingleReturns, &clean.WordWrap, &clean.Spaces,
          &clean.BlankLines, &clean.LineFeed, &clean.Upper, &clean.Lower, &clean.Proper, &clean.OnePara}) {
        repairCleanSwitch(*s);
    }

    // "Views.dat": rebuilt when empty, too long or of a length no older version wrote.
    if (files.Views.size() != kViewsFileSize) {
        std::optional<QByteArray> widened;
        if (!files.Views.isEmpty()) widened = widenViewsFile(files.Views);
        if (widened) {
            files.Views = *widened;
        } else {
            state.CurrentMonitor = monitors.primary();
            files.Views = defaultViewsFile(state.CurrentMonitor);
        }
        files.ViewsChanged = true;
    }

    ViewRecord& r = state.CurrentView;
    r = readViewRecord(files.Views, qsizetype(view) * ViewRecord::kSize);
    r.VScrollPos = 0;
    if (r.HLetterRow < 1 || r.HLetterRow > 60) r.HLetterRow = 1;
    if (r.LetterRow < 0 || r.LetterRow > 27) r.LetterRow = 1;
    // The letter blocks' columns place labels by grid position: kept inside the nine columns.
    if (r.LetterColumn < 0 || r.LetterColumn > 8) r.LetterColumn = 0;
    if (r.HLetterColumn < 0 || r.HLetterColumn > 4) r.HLetterColumn = 0;
    repairSwitch(r.OnTop, -1);
    repairSwitch(r.ClipsVertical, -1);
    repairSwitch(r.LatestFirst, -1);
    repairSwitch(r.AutoMinimize, 0);
    repairButtons(r);
    if (r.LargeButtons > 1) r.LargeButtons = 0;
    if (r.MarkerCell < 1 || r.MarkerCell > 558) r.MarkerCell = 1;
    if (r.Keyboard < 0 || r.Keyboard > 4) r.Keyboard = 0;

    state.ShowSlotNumbers = false;
    if (r.Keyboard == 4) {
        r.Keyboard = 1;
        state.ShowSlotNumbers = view != 8;
    }

    if (context.AtStartUp)
        state.MainMonitorIndex = monitors.MonitorIndexOfRect(r.Top, r.Left, r.Height, r.Width);

    if (!monitors.TitleBarOnMonitor(r.Top, r.Left, r.Height, r.Width, context.CaptionHeight)) {
        PlaceViewOnPrimary(files.Views, state, monitors, view);
        files.ViewsChanged = true;
    }

    if (r.Viewer < 0 || r.Viewer > 4) r.Viewer = 2;
    placeViewerOnMonitor(r.ViewerTop, r.ViewerLeft, monitors, context);

    if (!context.ViewSwitchInProgress) {
        state.CurrentMonitor = monitors.entryOrFirst(state.MainMonitorIndex);
        const MonitorInfo& m = state.CurrentMonitor;
        if (qint64(r.Width) > qint64(m.Width) + 300) r.Width = m.Width;
        if (qint64(r.Height) > qint64(m.Height) + 300) r.Height = m.Height;
    }
    r.Width = std::max<qint32>(r.Width, 2200);
    r.Height = std::max<qint32>(r.Height, 2200);

    if (r.Sheet > 21 && r.Sheet != 98 && r.Sheet != 99) r.Sheet = 0;

    if (view == 8 || view == 9) {
        r.VScrollPos = 0;
        r.OnTop = 0;
        r.Sheet = view == 8 ? 20 : 21;
        r.AutoMinimize = 0;
        r.ClipsVertical = -1;
        r.ViewerTop = 60;
        r.ViewerLeft = 60;
        r.Keyboard = 0;
        r.BFF = r.BNet = r.BEmail = r.BDial = r.BRunOpen = r.BTxt = r.BUcLc = r.BDos = 0;
        r.MarkerCell = 1;
    }

    if (files.Views3.isEmpty()) {
        files.Views3 = views3FromViewsFile(files.Views);
        files.Views3Changed = true;
    }
    ViewToggleMemory& t = state.CurrentViewToggles;
    t = readViewToggleMemory(files.Views3, qsizetype(view) * ViewToggleMemory::kSize);
    repairButtons(t);
    if (t.LargeButtons > 1) t.LargeButtons = 0;
    if (t.Viewer < 0 || t.Viewer > 4) t.Viewer = 2;
    placeViewerOnMonitor(t.ViewerTop, t.ViewerLeft, monitors, context);
    if (t.Keyboard < 0 || t.Keyboard > 4) t.Keyboard = 0;

    if (view > 7) r.Keyboard = 0;
}

QByteArray applySaveView(const QByteArray& views, ViewState& state, const MainWindowPlacement& window,
                         int view) {
    ViewRecord& r = state.CurrentView;
    r.Top = roundToLong(window.Top);
    r.Left = roundToLong(window.Left);
    r.Height = roundToLong(window.Height);
    r.Width = roundToLong(window.Width);
    r.HScrollPos = window.HScrollPos;
    r.VScrollPos = window.VScrollPos;
    r.LetterColumn = window.LetterColumn;
    r.LetterRow = window.LetterRow;
    r.HLetterRow = window.HLetterRow;
    r.HLetterColumn = window.HLetterColumn;
    // A file that is not whole yet is filled out, so the next load does not take it for damage.
    ViewRecord stored = r;
    if (state.UserLatestFirstDuringScript) stored.LatestFirst = *state.UserLatestFirstDuringScript;
    return replaceRecordAt(paddedTo(views, kViewsFileSize), qsizetype(validView(view)) * ViewRecord::kSize,
                           storedViewRecord(stored, state.ShowSlotNumbers));
}

QByteArray applySaveView3(const QByteArray& views3, ViewState& state, int view) {
    ViewToggleMemory& t = state.CurrentViewToggles;
    if (t.Keyboard == 1 && state.ShowSlotNumbers) t.Keyboard = 4;
    return replaceRecordAt(paddedTo(views3, kViewCount * ViewToggleMemory::kSize),
                           qsizetype(validView(view)) * ViewToggleMemory::kSize, writeViewToggleMemory(t));
}

WindowGeometry applyResetWindowPlacement(QByteArray& views, ViewState& state, const MonitorTable& monitors,
                                         int view, int mode) {
    view = validView(view);
    const int remembered = state.MainMonitorIndex;
    const double m = monitors.entryOrFirst(remembered).Scale;
    const MonitorInfo primary = monitors.primary();
    state.CurrentMonitor = primary;
    state.MainMonitorIndex = primary.Index;
    const double p = primary.Scale;

    const bool fixedView = view >= 8;
    WindowGeometry window;
    window.Height = (fixedView ? 9690 : 6820) * m;
    window.Width = (fixedView ? 11760 : 5060) * m;
    ViewRecord& r = state.CurrentView;
    r.Height = roundToLong(window.Height);
    r.Width = roundToLong(window.Width);
    // Centred for the size the window takes once it is laid out for the primary's scale.
    window.Top = primary.Top + (primary.Height - window.Height * p / m) / 2;
    window.Left = primary.Left + (primary.Width - window.Width * p / m) / 2;
    r.Top = roundToLong(window.Top);
    r.Left = roundToLong(window.Left);

    if (mode == 2) {
        views = paddedTo(views, kViewsFileSize);
        for (int v = 0; v < kViewCount; ++v) {
            const qsizetype offset = qsizetype(v) * ViewRecord::kSize;
            ViewRecord stored = readViewRecord(views, offset);
            stored.Top = r.Top;
            stored.Left = r.Left;
            // Each kind of view keeps its own default size, whichever view is current.
            stored.Width = roundToLong((v < 8 ? 5060 : 11760) * p);
            stored.Height = roundToLong((v < 8 ? 6820 : 9690) * p);
            views = replaceRecordAt(views, offset, writeViewRecord(stored));
        }
    } else {
        views = replaceRecordAt(views, qsizetype(view) * ViewRecord::kSize,
                                storedViewRecord(r, state.ShowSlotNumbers));
    }
    state.MainMonitorIndex = remembered;
    return window;
}

std::optional<QByteArray> loadAutoCleanBytes(const QByteArray& file, ViewState& state) {
    std::optional<QByteArray> toWrite;
    QByteArray bytes = file;
    if (bytes.size() != TextCleanOptions::kSize) {
        bytes = writeTextCleanOptions(state.AutoCleanOptions);
        toWrite = bytes;
    }
    TextCleanOptions& o = state.AutoCleanOptions;
    o = readTextCleanOptions(bytes);
    for (quint8* s : {&o.Eml, &o.Html, &o.Ascii, &o.SingleReturns, &o.WordWrap, &o.Spaces, &o.BlankLines,
                      &o.LineFeed, &o.OnePara}) {
        repairCleanSwitch(*s);
    }
    // The automatic clean-up never changes the case of a text.
    o.Upper = 0;
    o.Lower = 0;
    o.Proper = 0;
    o.Spare = 0;
    return toWrite;
}

namespace {

QString pathOf(const QString& folder, const char* name) {
    return dataFilePath(folder, QString::fromLatin1(name));
}

}  // namespace

FileError LoadViews(platform::FileSystem& fs, const QString& dataFolder, ViewState& state,
                    const MonitorTable& monitors, const ViewLoadContext& context) {
    ViewFiles files;
    for (auto [name, bytes, size] : {std::tuple{kViewsFileName, &files.Views, kViewsFileSize},
                                     std::tuple{kViews2FileName, &files.Views2, kViews2FileSize},
                                     std::tuple{kViews3FileName, &files.Views3, kViews3FileSize}}) {
        platform::FileResult<QByteArray> read = readDataFileStart(fs, pathOf(dataFolder, name), size + 1);
        if (!read.ok()) return read.error;
        *bytes = std::move(read.value);
    }
    LoadViewsFromFiles(files, state, monitors, context);
    for (auto [name, bytes, changed] : {std::tuple{kViews2FileName, &files.Views2, files.Views2Changed},
                                        std::tuple{kViewsFileName, &files.Views, files.ViewsChanged},
                                        std::tuple{kViews3FileName, &files.Views3, files.Views3Changed}}) {
        if (!changed) continue;
        if (const FileError error = fs.writeFileAtomic(pathOf(dataFolder, name), *bytes);
            error != FileError::None) {
            return error;
        }
    }
    return FileError::None;
}

FileError SaveView(platform::FileSystem& fs, const QString& dataFolder, ViewState& state,
                   const MainWindowPlacement& window, int view) {
    const QString path = pathOf(dataFolder, kViewsFileName);
    const platform::FileResult<QByteArray> read = readDataFileStart(fs, path, kViewsFileSize + 1);
    if (!read.ok()) return read.error;
    return fs.writeFileAtomic(path, applySaveView(read.value, state, window, view));
}

FileError SaveView3(platform::FileSystem& fs, const QString& dataFolder, ViewState& state, int view) {
    const QString path = pathOf(dataFolder, kViews3FileName);
    const platform::FileResult<QByteArray> read = readDataFileStart(fs, path, kViews3FileSize + 1);
    if (!read.ok()) return read.error;
    return fs.writeFileAtomic(path, applySaveView3(read.value, state, view));
}

platform::FileResult<WindowGeometry> ResetWindowPlacement(platform::FileSystem& fs, const QString& dataFolder,
                                                          ViewState& state, const MonitorTable& monitors,
                                                          int view, int mode) {
    const QString path = pathOf(dataFolder, kViewsFileName);
    platform::FileResult<QByteArray> read = readDataFileStart(fs, path, kViewsFileSize + 1);
    if (!read.ok()) return {{}, read.error};
    platform::FileResult<WindowGeometry> result;
    result.value = applyResetWindowPlacement(read.value, state, monitors, view, mode);
    result.error = fs.writeFileAtomic(path, read.value);
    return result;
}

FileError LoadAutoCleanOptions(platform::FileSystem& fs, const QString& dataFolder, ViewState& state) {
    const QString path = pathOf(dataFolder, kAutoCleanFileName);
    const platform::FileResult<QByteArray> read = readDataFileStart(fs, path, TextCleanOptions::kSize + 1);
    if (!read.ok()) return read.error;
    if (const std::optional<QByteArray> toWrite = loadAutoCleanBytes(read.value, state)) {
        return fs.writeFileAtomic(path, *toWrite);
    }
    return FileError::None;
}

}  // namespace ovanta::core
