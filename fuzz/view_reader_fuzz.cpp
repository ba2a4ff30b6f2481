// Any bytes as "Views.dat", "Views2.dat", "Views3.dat", "AutoClean.dat" and "Monitors.dat",
// with any monitor layout and view number: the load never crashes, the records end repaired,
// and the saves that follow keep the files' shape.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QRect>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/formats/monitors.h"
#include "core/store/view_store.h"

using namespace ovanta::core;

namespace {

// Aborts instead of using assert, so the check also holds in builds with NDEBUG and libFuzzer
// reports the input as a crash.
void require(bool condition) {
    if (!condition) std::abort();
}

// The length comes from the input too, from empty up to `most`. It is passed on explicitly, so
// NULs inside the bytes are kept.
QByteArray bytesFrom(FuzzedDataProvider& in, std::size_t most) {
    const std::string s = in.ConsumeRandomLengthString(most);
    return QByteArray(s.data(), qsizetype(s.size()));
}

// One draw in four takes an offered scale, one takes any finite double, zero and negatives
// included, and the remaining two stay within 0.5 to 4.0.
double scaleFrom(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return kScaleChoices[in.ConsumeIntegralInRange<std::size_t>(0, kScaleChoices.size() - 1)];
        case 1:
            return in.ConsumeFloatingPoint<double>();
        default:
            return in.ConsumeFloatingPointInRange(0.5, 4.0);
    }
}

}  // namespace

// The order of the draws is the input format: moving, adding or removing one gives saved inputs
// another meaning. Once the data runs out, the provider gives lower bounds and empty strings, so a
// short input still runs to the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);

    std::vector<ScreenGeometry> screens;
    const int count = in.ConsumeIntegralInRange(0, 13);
    for (int i = 0; i < count; ++i) {
        const QRect rect(in.ConsumeIntegralInRange(-20000, 20000), in.ConsumeIntegralInRange(-20000, 20000),
                         in.ConsumeIntegralInRange(0, 10000), in.ConsumeIntegralInRange(0, 10000));
        screens.push_back({i + 1, rect, in.ConsumeBool(), scaleFrom(in)});
    }
    MonitorTable monitors;
    monitors.setPerMonitorDpi(in.ConsumeBool());
    monitors.RebuildMonitorTable(screens);
    monitors.SetupDpiScaling();
    monitors.LoadMonitorScales(bytesFrom(in, 200));
    for (int i = 0; i < monitors.size(); ++i) {
        // Tested after the scale file is read, so a zero or negative scale drawn by scaleFrom must
        // have been replaced by now, whatever the file held.
        require(monitors.at(i).Scale > 0);
    }

    ViewLoadContext context;
    context.View = in.ConsumeIntegralInRange(-1, 11);
    context.AtStartUp = in.ConsumeBool();
    context.ViewSwitchInProgress = in.ConsumeBool();
    context.ViewerHeight = in.ConsumeIntegral<int32_t>();
    context.ViewerWidth = in.ConsumeIntegral<int32_t>();
    context.CaptionHeight = in.ConsumeIntegralInRange(0, 2000);

    ViewState state;
    // Any int, not tied to the number of monitors drawn above, so the load must cope with an index
    // outside the table.
    state.MainMonitorIndex = in.ConsumeIntegral<int>();
    ViewFiles files;
    files.Views2 = bytesFrom(in, 400);
    files.Views3 = bytesFrom(in, 700);
    if (in.ConsumeBool()) {
        files.Views = bytesFrom(in, 1000);
    } else {
        // Mostly a file of the right length, so the repairs see damaged fields.
        std::vector<char> exact = in.ConsumeBytes<char>(kViewsFileSize);
        // ConsumeBytes gives fewer bytes when the input is nearly used up. With 10 left, those 10
        // come first and zeros fill the rest.
        exact.resize(kViewsFileSize);
        files.Views = QByteArray(exact.data(), kViewsFileSize);
    }

    LoadViewsFromFiles(files, state, monitors, context);

    // The load also repairs the file bytes in place: a Views file that went in empty or too long
    // must come out at the exact size.
    require(files.Views.size() == kViewsFileSize);
    require(!files.Views2.isEmpty() && !files.Views3.isEmpty());
    const ViewRecord& r = state.CurrentView;
    require(r.Width >= 2200 && r.Height >= 2200);
    require(r.Keyboard >= 0 && r.Keyboard <= 4 && r.Keyboard != 4);
    require(r.MarkerCell >= 1 && r.MarkerCell <= 558);
    require(r.Viewer >= 0 && r.Viewer <= 4);
    require(r.Sheet <= 21 || r.Sheet == 98 || r.Sheet == 99);
    require(r.VScrollPos == 0);
    require(r.LargeButtons <= 1);
    // The toggles may hold 4, which the current view may not: its own test above leaves 0 to 3.
    require(state.CurrentViewToggles.Keyboard >= 0 && state.CurrentViewToggles.Keyboard <= 4);
    for (quint8 s :
         {state.ViewCleanOptions.Eml, state.ViewCleanOptions.Proper, state.ViewCleanOptions.OnePara}) {
        require(s <= 1);
    }

    // What the running program does next with the loaded records.
    const int view = context.View;
    MainWindowPlacement window;
    window.Top = in.ConsumeFloatingPoint<double>();
    window.Left = in.ConsumeFloatingPoint<double>();
    window.Height = in.ConsumeIntegral<int32_t>();
    window.Width = in.ConsumeIntegral<int32_t>();
    require(applySaveView(files.Views, state, window, view).size() == kViewsFileSize);
    // Views3 has only a lower bound, unlike the exact size of Views: up to 700 bytes went in, and
    // a longer file may stay longer.
    require(applySaveView3(files.Views3, state, view).size() >= ViewToggleMemory::kSize);
    QByteArray views = files.Views;
    applyResetWindowPlacement(views, state, monitors, view, in.ConsumeIntegralInRange(0, 3));
    require(views.size() == kViewsFileSize);

    ViewState autoClean;
    const QByteArray cleanFile = bytesFrom(in, 64);
    const std::optional<QByteArray> rewritten = loadAutoCleanBytes(cleanFile, autoClean);
    // Rewritten bytes are due exactly when the length is wrong, an empty file included. A file of
    // kSize bytes must give none, even if its fields are then corrected in memory.
    require(rewritten.has_value() == (cleanFile.size() != TextCleanOptions::kSize));
    require(autoClean.AutoCleanOptions.Upper == 0 && autoClean.AutoCleanOptions.Spare == 0);

    // The lookups with what is left as a window.
    const TwipsRect anywhere{double(in.ConsumeIntegral<int32_t>()), double(in.ConsumeIntegral<int32_t>()),
                             double(in.ConsumeIntegral<int32_t>()), double(in.ConsumeIntegral<int32_t>())};
    const int index = monitors.MonitorIndexOfForm(anywhere);
    // With no monitors the bound is 0, so the lookup must still give index 0 and not a negative
    // "not found".
    require(index >= 0 && index <= std::max(0, monitors.MonitorCount()));
    MonitorInfo current;
    // These three results go unchecked: the calls only have to return for a rectangle of any place
    // and size, negative widths included.
    monitors.FindFormMonitor(anywhere, current);
    monitors.SetMessageMonitor(anywhere, current);
    monitors.ScaleOfWindow(anywhere);
    return 0;
}
