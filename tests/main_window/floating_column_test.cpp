#include "main_window/floating_column.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtEndian>

#include <gtest/gtest.h>

#include "core/formats/clip_description.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/settings_store.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_process_control.h"
#include "doubles/recording_cell_paste.h"
#include "doubles/recording_drop_downs.h"
#include "doubles/recording_keyboard.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column_rules.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using testing::call;
using testing::FileOp;

const QString kColumn = QStringLiteral("/data/Clip_Data/Lists/0L7/");
const QString kIni = QStringLiteral("/data/Lists/0L7.ini");
const QString kCopy = QStringLiteral("/data/Clip_Data/Lists/0L7/0L7.ini");

void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(4, 4);
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void doubleClick(QWidget* widget) {
    const QPointF at(4, 4);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The clip menu of the column's cells, each call logged; it chooses nothing.
class RecordingColumnMenu : public ColumnCellMenu {
public:
    testing::CallLog log;
    bool OpenColumnMenu(int cell) override {
        log.add("OpenColumnMenu", cell);
        return false;
    }
    void RunColumnVerb(int cell, const QString& verb) override { log.add("RunColumnVerb", cell, verb); }
};

// A floating column "0L7" with clips in cells 0..4 and 20, on an in-memory store at scale 1.
class FloatingColumnTest : public ::testing::Test {
protected:
    FloatingColumnTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        state.Settings = core::loadSettingsBytes({}).state;
        state.Views.CurrentView.AutoMinimize = 0;
        state.Views.CurrentMonitor = look.table.primary();
        files.addFolder(QStringLiteral("/data/Lists"));
        for (int k : {0, 1, 2, 3, 4, 20}) addClip(k, QStringLiteral("column clip %1").arg(k), 0x80FF80);
    }

    void addClip(int k, const QString& name, qint32 colour) {
        files.addFile(kColumn + QStringLiteral("Group.%1").arg(k),
                      QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
        files.addFile(kColumn + QStringLiteral("Thumb.%1").arg(k),
                      core::textClipDescription(name, {}, name, colour));
    }

    void open(const QString& title = QStringLiteral("Phrases")) {
        column.OpenFloatingColumn(QStringLiteral("/data/Clip_Data/Lists/0L7"), QStringLiteral("0L7.ini"),
                                  title);
        ASSERT_TRUE(column.window());
        QApplication::processEvents();
    }

    QLabel* cell(int k) { return column.window()->LibFrame[std::size_t(k)]; }

    testing::LookFixture look;
    core::AppState state;
    testing::FakeFileSystem files;
    testing::FakeClock clock;
    testing::RecordingCellPaste paste;
    testing::RecordingMainWindowPort ports;
    testing::RecordingKeyboard keyboard;
    testing::RecordingDropDowns dropDowns;
    testing::FakeGlobalKeys keys;
    testing::FakeProcessControl processes;
    core::CloudSync cloud{processes, state, state.Settings};
    QString picked, pickedThumb;
    ClickShared shared{state.DialogResult,   state.MarkedGrid,       state.PasteSpecialMode,
                       state.PastePlainMode, state.PasteIntoTarget,  state.InvertMinimize,
                       state.ClipText,       state.ResultText,       picked,
                       pickedThumb,          state.CtrlClickInverted};
    EditWindowPort mainWindow{EditContext{look.env, state, files, clock, paste, ports, ports, keys, cloud,
                                          ports, shared, [] { return QStringLiteral("View 1: Unnamed"); },
                                          keyboard, dropDowns}};
    RecordingColumnMenu menu;
    FloatingColumn column{{look.env, state, files, paste, ports, shared, mainWindow, menu}};
};

TEST_F(FloatingColumnTest, OpensWithItsTitleCellsAndTheDefaultPlaceOnTheMainMonitor) {
    open();
    FloatingColumnWindow* w = column.window();
    EXPECT_TRUE(column.IsFloatingColumnOpen());
    EXPECT_EQ(column.FloatingColumnFolder(), kColumn);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Phrases"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(cell(0)->text(), QStringLiteral("column clip 0"));
    EXPECT_EQ(cell(20)->text(), QStringLiteral("column clip 20"));
    EXPECT_TRUE(cell(5)->text().isEmpty());
    // The default: 8025 twips high, centred on the main window's monitor (1920 x 1080 pixels).
    const core::FloatingColumnIni r = column.record();
    EXPECT_EQ(r.Height, 8025);
    EXPECT_EQ(r.Top, 4088);
    // The copy in the column folder is written at once; the window file waits for a save.
    EXPECT_EQ(files.contents(kCopy), core::floatingColumnIniBytes(r));
    EXPECT_EQ(files.contents(kIni), QByteArray());
}

TEST_F(FloatingColumnTest, AClickOnACellPastesItsClipFromTheColumnFolder) {
    open();
    click(cell(2));
    EXPECT_EQ(paste.log.count("UseClip"), 1);
    EXPECT_EQ(paste.log.calls().back(),
              call("UseClip", kColumn + QStringLiteral("Group.2"), kColumn + QStringLiteral("Thumb.2")));
    EXPECT_EQ(state.PasswordFromList, 0);
    // An empty cell pastes nothing.
    click(cell(9));
    EXPECT_EQ(paste.log.count("UseClip"), 1);
}

TEST_F(FloatingColumnTest, ADoubleClickOnAnEmptyCellMinimisesTheColumnAndOnAFilledOneNothing) {
    open();
    column.window()->show();
    doubleClick(cell(3));
    EXPECT_EQ(column.FloatingColumnState(), core::WindowState::Normal);
    doubleClick(cell(8));
    EXPECT_EQ(column.FloatingColumnState(), core::WindowState::Minimized);
}

TEST_F(FloatingColumnTest, ARightClickOpensTheClipMenuAndTheKeysRequestsRunTheirVerbsWithoutIt) {
    state.Views.CurrentView.Keyboard = 1;
    open();
    click(cell(3), Qt::RightButton);
    EXPECT_EQ(menu.log.calls(), (std::vector<std::string>{call("OpenColumnMenu", 3)}));
    EXPECT_EQ(paste.log.count("UseClip"), 0);

    // Pressing cell 4 put the marker there: the paste request goes to it, not to cell 0.
    const struct {
        int request;
        int cell;
        const char* verb;
    } cases[] = {{11, 0, "cut"}, {12, 0, "copy"}, {13, 4, "paste"}, {14, 0, "select all"}};
    click(cell(4), Qt::RightButton);
    for (const auto& c : cases) {
        menu.log.clear();
        state.DialogResult = c.request;
        column.road().columnCellReleased(0, 0, 0);
        EXPECT_EQ(menu.log.calls(),
                  (std::vector<std::string>{call("RunColumnVerb", c.cell, QLatin1String(c.verb))}))
            << c.verb;
        EXPECT_EQ(state.DialogResult, 0) << c.verb;
    }
}

TEST_F(FloatingColumnTest, ClosingWritesBothWindowFilesAndOpeningAgainPutsItBack) {
    open();
    column.window()->move(300, 200);
    column.window()->VScroll->setValue(5);
    QApplication::processEvents();
    column.CloseFloatingColumn();
    QApplication::processEvents();
    EXPECT_FALSE(column.IsFloatingColumnOpen());
    const std::optional<QByteArray> saved = files.contents(kIni);
    ASSERT_TRUE(saved && saved->size() == 18);
    EXPECT_EQ(files.contents(kCopy), saved);
    const core::FloatingColumnIni r = *core::readFloatingColumnIni(*saved);
    EXPECT_EQ(r.Left, 300 * 15);
    EXPECT_EQ(r.Top, 200 * 15);
    EXPECT_EQ(r.ScrollPos, 5);

    open();
    EXPECT_EQ(column.window()->pos(), QPoint(300, 200));
    EXPECT_EQ(column.window()->VScroll->value(), 5);
}

TEST_F(FloatingColumnTest, ScrollingWritesTheFilesOnceTheListHasRested) {
    open();
    // The window has settled where it stands: the resize timer has nothing to write.
    column.Timerresize_Timer();
    QApplication::processEvents();
    column.Timerresize_Timer();
    files.clearCalls();
    for (int v = 1; v <= 6; ++v) column.window()->VScroll->setValue(v);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);

    {
        QDeadlineTimer deadline(1500);
        while (files.callCount(FileOp::WriteAtomic) == 0 && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 2);
    EXPECT_EQ(core::readFloatingColumnIni(*files.contents(kIni))->ScrollPos, 6);
}

TEST_F(FloatingColumnTest, AHeightBetweenWholeCellsSettlesOnTheNearest) {
    open();
    FloatingColumnWindow* w = column.window();
    const double pitch = w->pitchTwips();
    const int frame = w->height() - w->CellArea->height();
    w->resize(w->width(), frame + int(std::lround(3.4 * pitch / 15)));
    QApplication::processEvents();
    column.Timerresize_Timer();
    QApplication::processEvents();
    EXPECT_NEAR(w->CellArea->height() * 15.0 / pitch, 3.0, 0.1);
    EXPECT_EQ(files.contents(kIni), files.contents(kCopy));
    EXPECT_EQ(core::readFloatingColumnIni(*files.contents(kIni))->Height, w->height() * 15);
}

TEST_F(FloatingColumnTest, AWindowWithoutATitleClosesAtTheFirstMonitorTick) {
    open(QString());
    EXPECT_TRUE(column.IsFloatingColumnOpen());
    column.TimerMonitor_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(column.IsFloatingColumnOpen());
}

TEST_F(FloatingColumnTest, AMissingDescriptionShowsTheCellEmptyAndItsContentFileStays) {
    files.addFile(kColumn + QStringLiteral("Group.30"), "content");
    addClip(31, QStringLiteral("dark"), 0x101010);
    open();
    EXPECT_TRUE(cell(30)->text().isEmpty());
    EXPECT_TRUE(files.contents(kColumn + QStringLiteral("Group.30")));
    EXPECT_EQ(cell(31)->text(), QStringLiteral("dark"));
    EXPECT_TRUE(cell(31)->styleSheet().contains(QStringLiteral("#ffffff")))
        << "too dark a colour shows white";
}

TEST_F(FloatingColumnTest, KeysScrollThePageAndEscClosesTheColumn) {
    open();
    FloatingColumnWindow* w = column.window();
    const auto key = [&](int qtKey) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };
    const int visible = settledCells(w->innerHeightTwips() / w->pitchTwips());
    key(Qt::Key_PageDown);
    EXPECT_EQ(w->VScroll->value(), visible);
    key(Qt::Key_End);
    EXPECT_EQ(w->VScroll->value(), 62 - visible);
    key(Qt::Key_Home);
    EXPECT_EQ(w->VScroll->value(), 0);
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(column.IsFloatingColumnOpen());
}

}  // namespace
}  // namespace ovanta::main_window
