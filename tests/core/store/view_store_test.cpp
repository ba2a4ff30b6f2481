#include "core/store/view_store.h"

#include <gtest/gtest.h>

#include "core/formats/byte_fixture.h"
#include "core/formats/monitor_fixture.h"
#include "doubles/fake_file_system.h"

namespace ovanta::core {
namespace {

using platform::FileError;
using testing::ByteFixture;
using testing::FakeFileSystem;
using testing::FileOp;
using testing::screen;
using testing::tableOf;

const QString kData = QStringLiteral("/data");

// A plain screen on the left and the primary on the right at scale 1.25; the primary's odd
// height makes one centring land on a half that rounds down, the other on one that rounds up.
const std::vector<ScreenGeometry> kTwoScreens = {screen(1, 0, 0, 1920, 1080, false),
                                                 screen(2, 1920, 0, 2560, 1442, true, 1.25)};

ViewLoadContext startUp(int view = 0) {
    ViewLoadContext c;
    c.View = view;
    c.AtStartUp = true;
    c.ViewerHeight = 3000;
    c.ViewerWidth = 4500;
    c.CaptionHeight = 345;
    return c;
}

// Ten default view records for the primary of kTwoScreens, from the field table.
QByteArray defaultViewsFixture() {
    ByteFixture f(740);
    for (int v = 0; v < 10; ++v) {
        const qsizetype o = v * 74;
        if (v < 8) {
            // 6820 x 1.25 = 8525 high, 5060 x 1.25 = 6325 wide, centred on 28800..67200 x 0..21630.
            f.longValue(o + 0, 6552).longValue(o + 4, 44838).longValue(o + 8, 8525).longValue(o + 12, 6325);
            f.integer(o + 16, -1)
                .integer(o + 39, 2)
                .integer(o + 43, -1)
                .integer(o + 45, -1)
                .integer(o + 49, -1);
        } else {
            // 9690 x 1.25 = 12112.5, rounded to the even 12112; 11760 x 1.25 = 14700.
            f.longValue(o + 0, 60).longValue(o + 4, 60).longValue(o + 8, 12112).longValue(o + 12, 14700);
            f.byte(o + 22, 20);
        }
        f.integer(o + 25, -1)
            .integer(o + 27, -1)
            .integer(o + 29, 2)
            .longValue(o + 31, 60)
            .longValue(o + 35, 60);
        f.integer(o + 61, 1).integer(o + 63, 1);
    }
    return f.bytes();
}

QByteArray defaultViews3Fixture() {
    ByteFixture f(510);
    for (int v = 0; v < 10; ++v) {
        const qsizetype o = v * 51;
        f.integer(o + 0, 2).longValue(o + 2, 60).longValue(o + 6, 60);
        if (v < 8) f.integer(o + 10, 2).integer(o + 14, -1).integer(o + 16, -1).integer(o + 20, -1);
    }
    return f.bytes();
}

QByteArray defaultViews2Fixture() {
    ByteFixture f(310);
    for (int v = 0; v < 10; ++v) {
        for (int i : {0, 1, 3, 4, 5, 6}) f.byte(v * 31 + i, 1);
    }
    return f.bytes();
}

class ViewStore : public ::testing::Test {
protected:
    void SetUp() override { fs.addFolder(kData); }
    QByteArray file(const char* name) {
        return fs.contents(kData + QLatin1Char('/') + QLatin1String(name)).value_or("?");
    }
    void put(const char* name, const QByteArray& bytes) {
        fs.addFile(kData + QLatin1Char('/') + QLatin1String(name), bytes);
    }

    FakeFileSystem fs;
    ViewState state;
};

TEST_F(ViewStore, EmptyDataFolderGetsTheDefaultViewFiles) {
    const MonitorTable monitors = tableOf(kTwoScreens);
    ASSERT_EQ(LoadViews(fs, kData, state, monitors, startUp()), FileError::None);
    EXPECT_EQ(file("Views.dat"), defaultViewsFixture());
    EXPECT_EQ(file("Views3.dat"), defaultViews3Fixture());
    EXPECT_EQ(file("Views2.dat"), defaultViews2Fixture());
    EXPECT_EQ(state.CurrentView, readViewRecord(defaultViewsFixture()));
    EXPECT_EQ(state.MainMonitorIndex, 1);
    EXPECT_EQ(state.CurrentMonitor.Index, 1);
    EXPECT_EQ(state.ViewCleanOptions.Html, 1);
}

TEST_F(ViewStore, TitleBarOnNoScreenBringsTheViewBackOnThePrimary) {
    const MonitorTable monitors =
        tableOf({screen(1, 0, 0, 1920, 1080, false), screen(2, 1920, 0, 1920, 1080, true, 1.5)});
    ByteFixture views(740);
    views.raw(0, defaultViewsFixture());
    // View 3 was left on a third screen, now gone, right of both.
    views.longValue(3 * 74 + 0, 300)
        .longValue(3 * 74 + 4, 60000)
        .longValue(3 * 74 + 8, 9000)
        .longValue(3 * 74 + 12, 7000);
    put("Views.dat", views.bytes());
    ASSERT_EQ(LoadViews(fs, kData, state, monitors, startUp(3)), FileError::None);

    // 6700 x 1.5 = 10050 high, 4975 x 1.5 = 7462.5 -> 7462 wide, centred on the primary.
    EXPECT_EQ(state.CurrentView.Height, 10050);
    EXPECT_EQ(state.CurrentView.Width, 7462);
    EXPECT_EQ(state.CurrentView.Top, 3075);
    EXPECT_EQ(state.CurrentView.Left, 28800 + 10669);
    EXPECT_EQ(state.MainMonitorIndex, 1);
    const ViewRecord stored = readViewRecord(file("Views.dat"), 3 * 74);
    EXPECT_EQ(stored.Top, 3075);
    EXPECT_EQ(stored.Left, 39469);
    EXPECT_EQ(stored.Height, 10050);
    EXPECT_EQ(stored.Width, 7462);
    EXPECT_EQ(readViewRecord(file("Views.dat"), 2 * 74), readViewRecord(views.bytes(), 2 * 74));
}

TEST_F(ViewStore, TitleBarStillOnAScreenKeepsThePlace) {
    const MonitorTable monitors = tableOf(kTwoScreens);
    ByteFixture views(740);
    views.raw(0, defaultViewsFixture()).longValue(0, 16000).longValue(4, 1500);  // low on the left screen
    put("Views.dat", views.bytes());
    fs.clearCalls();
    ASSERT_EQ(LoadViews(fs, kData, state, monitors, startUp()), FileError::None);
    EXPECT_EQ(state.CurrentView.Top, 16000);
    EXPECT_EQ(state.CurrentView.Left, 1500);
    EXPECT_EQ(state.MainMonitorIndex, 0);
    EXPECT_EQ(fs.callCount(FileOp::WriteAtomic, kData + QStringLiteral("/Views.dat")), 0);
}

struct ViewRepairCase {
    const char* what;
    qsizetype offset;
    int width;  // 1, 2 or 4 bytes
    qint32 stored;
    std::function<qint32(const ViewRecord&)> field;
    qint32 loaded;
};

class ViewRepair : public ::testing::TestWithParam<ViewRepairCase> {};

TEST_P(ViewRepair, LoadRepairsTheCurrentView) {
    const ViewRepairCase& c = GetParam();
    ByteFixture views(740);
    views.raw(0, defaultViewsFixture());
    const qsizetype o = 74 + c.offset;  // view 1
    if (c.width == 1) views.byte(o, quint8(c.stored));
    if (c.width == 2) views.integer(o, qint16(c.stored));
    if (c.width == 4) views.longValue(o, c.stored);
    ViewFiles files;
    files.Views = views.bytes();
    ViewState state;
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(1));
    EXPECT_EQ(c.field(state.CurrentView), c.loaded) << c.what;
    EXPECT_FALSE(files.ViewsChanged) << c.what;
}

#define F(member) [](const ViewRecord& r) { return qint32(r.member); }

INSTANTIATE_TEST_SUITE_P(
    Table, ViewRepair,
    ::testing::Values(
        ViewRepairCase{"vertical scroll always starts at 0", 20, 2, 7, F(VScrollPos), 0},
        ViewRepairCase{"horizontal scroll is kept", 18, 2, 7, F(HScrollPos), 7},
        ViewRepairCase{"letter row 30 becomes 1", 57, 2, 30, F(LetterRow), 1},
        ViewRepairCase{"horizontal letter row 0 becomes 1", 63, 2, 0, F(HLetterRow), 1},
        ViewRepairCase{"letter column 9 becomes 0", 59, 2, 9, F(LetterColumn), 0},
        ViewRepairCase{"letter column -1 becomes 0", 59, 2, -1, F(LetterColumn), 0},
        ViewRepairCase{"letter column 8 stays", 59, 2, 8, F(LetterColumn), 8},
        ViewRepairCase{"horizontal letter column 5 becomes 0", 65, 2, 5, F(HLetterColumn), 0},
        ViewRepairCase{"horizontal letter column 4 stays", 65, 2, 4, F(HLetterColumn), 4},
        ViewRepairCase{"on-top 5 becomes -1", 16, 2, 5, F(OnTop), -1},
        ViewRepairCase{"auto-minimise 5 becomes 0", 23, 2, 5, F(AutoMinimize), 0},
        ViewRepairCase{"e-mail buttons 3 become -1", 45, 2, 3, F(BEmail), -1},
        ViewRepairCase{"dial buttons 3 become 0", 47, 2, 3, F(BDial), 0},
        ViewRepairCase{"large buttons 2 becomes 0", 73, 1, 2, F(LargeButtons), 0},
        ViewRepairCase{"marker cell 600 becomes 1", 61, 2, 600, F(MarkerCell), 1},
        ViewRepairCase{"keyboard 7 becomes 0", 39, 2, 7, F(Keyboard), 0},
        ViewRepairCase{"preview mode 9 becomes 2", 29, 2, 9, F(Viewer), 2},
        ViewRepairCase{"preview off every screen goes to 60", 31, 4, -90000, F(ViewerTop), 60},
        ViewRepairCase{"width far beyond the monitor becomes its width", 12, 4, 90000, F(Width), 38400},
        ViewRepairCase{"width 300 twips beyond is kept", 12, 4, 38700, F(Width), 38700},
        ViewRepairCase{"width 301 twips beyond becomes the monitor's", 12, 4, 38701, F(Width), 38400},
        ViewRepairCase{"small height becomes 2200", 8, 4, 500, F(Height), 2200},
        ViewRepairCase{"sheet 50 becomes 0", 22, 1, 50, F(Sheet), 0},
        ViewRepairCase{"deleted-clips sheet 98 stays", 22, 1, 98, F(Sheet), 98},
        ViewRepairCase{"macro sheet 21 stays", 22, 1, 21, F(Sheet), 21}),
    [](const ::testing::TestParamInfo<ViewRepairCase>& info) { return std::to_string(info.index); });

#undef F

TEST(ViewLoad, SlotNumbersAreReadFromKeyboardFourAndWrittenBack) {
    ByteFixture views(740);
    views.raw(0, defaultViewsFixture()).integer(2 * 74 + 39, 4);
    ViewFiles files;
    files.Views = views.bytes();
    ViewState state;
    const MonitorTable monitors = tableOf(kTwoScreens);
    LoadViewsFromFiles(files, state, monitors, startUp(2));
    EXPECT_EQ(state.CurrentView.Keyboard, 1);
    EXPECT_TRUE(state.ShowSlotNumbers);

    MainWindowPlacement window{100.4, 200.5, 9000, 7000, 3, 4, 1, 2, 3, 4};
    const QByteArray saved = applySaveView(files.Views, state, window, 2);
    const ViewRecord stored = readViewRecord(saved, 2 * 74);
    EXPECT_EQ(stored.Keyboard, 4);
    EXPECT_EQ(stored.Top, 100);
    EXPECT_EQ(stored.Left, 200);
    EXPECT_EQ(stored.VScrollPos, 4);
    EXPECT_EQ(stored.HLetterColumn, 4);
    EXPECT_EQ(state.CurrentView.Keyboard, 1);
    EXPECT_EQ(saved.left(2 * 74), files.Views.left(2 * 74));
    EXPECT_EQ(saved.mid(3 * 74), files.Views.mid(3 * 74));
}

TEST(ViewLoad, WhileAScriptRunsTheSavesWriteTheUsersClipboardOrder) {
    ViewFiles files;
    files.Views = defaultViewsFixture();
    ViewState state;
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(2));
    state.CurrentView.LatestFirst = 0;
    state.UserLatestFirstDuringScript = qint16(-1);
    const MainWindowPlacement window{100, 200, 9000, 7000, 3, 4, 1, 2, 3, 4};
    EXPECT_EQ(readViewRecord(applySaveView(files.Views, state, window, 2), 2 * 74).LatestFirst, -1);
    EXPECT_EQ(state.CurrentView.LatestFirst, 0);
    state.UserLatestFirstDuringScript.reset();
    EXPECT_EQ(readViewRecord(applySaveView(files.Views, state, window, 2), 2 * 74).LatestFirst, 0);
}

TEST(ViewLoad, FixedViewsForceTheirSheetAndLayout) {
    ByteFixture views(740);
    views.raw(0, defaultViewsFixture());
    views.byte(9 * 74 + 22, 3).integer(9 * 74 + 39, 4).integer(9 * 74 + 16, -1).integer(9 * 74 + 43, -1);
    ViewFiles files;
    files.Views = views.bytes();
    ViewState state;
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(9));
    EXPECT_EQ(state.CurrentView.Sheet, 21);
    EXPECT_EQ(state.CurrentView.Keyboard, 0);
    EXPECT_EQ(state.CurrentView.OnTop, 0);
    EXPECT_EQ(state.CurrentView.BNet, 0);
    EXPECT_TRUE(state.ShowSlotNumbers);  // view 9 keeps the cell-number switch of its record

    views.integer(8 * 74 + 39, 4);
    files.Views = views.bytes();
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(8));
    EXPECT_EQ(state.CurrentView.Sheet, 20);
    EXPECT_FALSE(state.ShowSlotNumbers);
}

TEST(ViewLoad, OnlyKnownOlderLengthsAreWidened) {
    const MonitorTable monitors = tableOf(kTwoScreens);
    QByteArray old;
    for (int v = 0; v < 10; ++v) {
        old += ByteFixture(70)
                   .longValue(0, 1000 + v)
                   .longValue(4, 1500)
                   .longValue(8, 9000)
                   .longValue(12, 7000)
                   .integer(63, 5)
                   .bytes();
    }
    ViewFiles files;
    files.Views = old;
    ViewState state;
    LoadViewsFromFiles(files, state, monitors, startUp(4));
    ASSERT_EQ(files.Views.size(), 740);
    EXPECT_TRUE(files.ViewsChanged);
    for (int v = 0; v < 10; ++v) {
        EXPECT_EQ(files.Views.mid(v * 74, 70), old.mid(v * 70, 70));
        EXPECT_EQ(files.Views.mid(v * 74 + 70, 4), QByteArray(4, '\0'));
    }

    for (int length : {730, 741, 1480, 3}) {
        ViewFiles damaged;
        damaged.Views = QByteArray(length, '\x11');
        LoadViewsFromFiles(damaged, state, monitors, startUp(4));
        EXPECT_EQ(damaged.Views, defaultViewsFixture()) << length;
    }
}

TEST(ViewLoad, ToggleMemoryIsBuiltFromTheViewsAndRepaired) {
    ByteFixture views(740);
    views.raw(0, defaultViewsFixture()).integer(5 * 74 + 29, 3).integer(5 * 74 + 41, -1);
    ViewFiles files;
    files.Views = views.bytes();
    ViewState state;
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(5));
    ASSERT_TRUE(files.Views3Changed);
    EXPECT_EQ(state.CurrentViewToggles.Viewer, 3);
    EXPECT_EQ(state.CurrentViewToggles.BFF, -1);

    ByteFixture toggles(510);
    toggles.raw(0, files.Views3).integer(5 * 51 + 14, 9).byte(5 * 51 + 34, 7).longValue(5 * 51 + 2, 1 << 30);
    files.Views3 = toggles.bytes();
    files.Views3Changed = false;
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(5));
    EXPECT_FALSE(files.Views3Changed);
    EXPECT_EQ(state.CurrentViewToggles.BNet, -1);
    EXPECT_EQ(state.CurrentViewToggles.LargeButtons, 0);
    EXPECT_EQ(state.CurrentViewToggles.ViewerTop, 60);
    EXPECT_EQ(state.CurrentViewToggles.ViewerLeft, 60);
}

TEST(ViewLoad, ShortCleanOptionsFileReadsTheFirstStartSetsForTheRecordsItLacks) {
    ViewFiles files;
    files.Views2 = ByteFixture(31).byte(0, 1).byte(1, 5).byte(13, 1).bytes();  // one record only
    ViewState state;
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(0));
    EXPECT_FALSE(files.Views2Changed);
    EXPECT_EQ(state.ViewCleanOptions.Eml, 1);
    EXPECT_EQ(state.ViewCleanOptions.Html, 0);
    EXPECT_EQ(state.ViewCleanOptions.OnePara, 1);
    LoadViewsFromFiles(files, state, tableOf(kTwoScreens), startUp(6));
    EXPECT_EQ(state.ViewCleanOptions, readTextCleanOptions(defaultViews2File(), 6 * 31));
}

TEST_F(ViewStore, SaveView3StoresSlotNumbersAsKeyboardFour) {
    LoadViews(fs, kData, state, tableOf(kTwoScreens), startUp(0));
    state.ShowSlotNumbers = true;
    state.CurrentViewToggles.Keyboard = 1;
    state.CurrentViewToggles.BRed = -1;
    ASSERT_EQ(SaveView3(fs, kData, state, 6), FileError::None);
    const ViewToggleMemory stored = readViewToggleMemory(file("Views3.dat"), 6 * 51);
    EXPECT_EQ(stored.Keyboard, 4);
    EXPECT_EQ(stored.BRed, -1);
    EXPECT_EQ(state.CurrentViewToggles.Keyboard, 4);
    EXPECT_EQ(file("Views3.dat").size(), 510);
}

TEST_F(ViewStore, ResetAllViewsFromTheHotKeyViewKeepsEachViewsSize) {
    // The main window is on the left screen at scale 2; the primary is at 1.25.
    MonitorTable monitors = tableOf(kTwoScreens);
    monitors.setUserScale(0, false, 2.0);
    LoadViews(fs, kData, state, monitors, startUp(8));
    state.MainMonitorIndex = 0;
    const platform::FileResult<WindowGeometry> placed =
        ResetWindowPlacement(fs, kData, state, monitors, 8, 2);
    ASSERT_EQ(placed.error, FileError::None);
    EXPECT_EQ(placed.value.Height, 9690 * 2.0);
    EXPECT_EQ(placed.value.Width, 11760 * 2.0);
    // Centred for the size it takes on the primary: 28800 + (38400 - 14700) / 2.
    EXPECT_EQ(placed.value.Left, 40650);
    EXPECT_EQ(state.MainMonitorIndex, 0);
    EXPECT_EQ(state.CurrentMonitor.Index, 1);

    const QByteArray views = file("Views.dat");
    for (int v = 0; v < 10; ++v) {
        const ViewRecord r = readViewRecord(views, v * 74);
        EXPECT_EQ(r.Left, 40650) << v;
        EXPECT_EQ(r.Width, v < 8 ? 6325 : 14700) << v;
        EXPECT_EQ(r.Height, v < 8 ? 8525 : 12112) << v;
    }
}

TEST_F(ViewStore, ResetCurrentViewWritesOnlyItsRecord) {
    const MonitorTable monitors = tableOf(kTwoScreens);
    LoadViews(fs, kData, state, monitors, startUp(2));
    const QByteArray before = file("Views.dat");
    state.MainMonitorIndex = 1;
    ResetWindowPlacement(fs, kData, state, monitors, 2, 1);
    const QByteArray after = file("Views.dat");
    EXPECT_EQ(after.left(2 * 74), before.left(2 * 74));
    EXPECT_EQ(after.mid(3 * 74), before.mid(3 * 74));
    EXPECT_EQ(readViewRecord(after, 2 * 74), state.CurrentView);
}

TEST_F(ViewStore, AutoCleanOfWrongLengthIsReplacedWithEverythingOff) {
    put("AutoClean.dat", QByteArray(20, '\x01'));
    ASSERT_EQ(LoadAutoCleanOptions(fs, kData, state), FileError::None);
    EXPECT_EQ(file("AutoClean.dat"), QByteArray(31, '\0'));
    EXPECT_EQ(state.AutoCleanOptions, TextCleanOptions{});
}

TEST_F(ViewStore, AutoCleanNeverKeepsTheCaseSwitches) {
    ByteFixture stored(31);
    stored.byte(0, 1).byte(2, 9).byte(8, 1).byte(10, 1).integer(11, 77).byte(13, 1).text(15, 16, "spare");
    put("AutoClean.dat", stored.bytes());
    fs.clearCalls();
    ASSERT_EQ(LoadAutoCleanOptions(fs, kData, state), FileError::None);
    const TextCleanOptions& o = state.AutoCleanOptions;
    EXPECT_EQ(o.Eml, 1);
    EXPECT_EQ(o.Ascii, 0);
    EXPECT_EQ(o.Upper, 0);
    EXPECT_EQ(o.Proper, 0);
    EXPECT_EQ(o.Spare, 0);
    EXPECT_EQ(o.OnePara, 1);
    EXPECT_EQ(writeTextCleanOptions(o).mid(15), stored.bytes().mid(15));
    EXPECT_EQ(fs.callCount(FileOp::WriteAtomic), 0);
}

TEST_F(ViewStore, WriteFailureIsReported) {
    fs.failNext(FileOp::WriteAtomic, kData + QStringLiteral("/Views.dat"), FileError::DiskFull);
    EXPECT_EQ(LoadViews(fs, kData, state, tableOf(kTwoScreens), startUp()), FileError::DiskFull);
}

}  // namespace
}  // namespace ovanta::core
