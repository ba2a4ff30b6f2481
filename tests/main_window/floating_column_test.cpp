/*
 * Runs a FloatingColumn over an in-memory store and recording doubles, sends Qt mouse and key
 * events to its window, and checks the clips pasted, the layout and the files written.
 * FloatingColumnTest ties the column, the main window and the doubles to one AppState, so a test
 * prepares state and files, calls open(), acts, and then reads the logs. Timer handlers are mostly
 * called directly instead of being waited for. Moves, resizes and closes are usually followed by
 * processEvents(), so that Qt delivers their events before the result is read.
 */
#include "main_window/floating_column.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <QtEndian>

#include <gtest/gtest.h>

#include "capture_paste/link_clips.h"
#include "core/formats/clip_description.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/settings_store.h"
#include "core/store/sheet_read_ahead.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_process_control.h"
#include "doubles/fake_shell.h"
#include "doubles/fake_window_system.h"
#include "doubles/recording_cell_paste.h"
#include "doubles/recording_drop_downs.h"
#include "doubles/recording_keyboard.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column_rules.h"
#include "main_window/function_buttons.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using testing::call;
using testing::FileOp;

// The column's folder with its closing slash, its window file under Lists, and the copy of that
// file inside the folder. A save is expected to leave both files alike.
const QString kColumn = QStringLiteral("/data/Clip_Data/Lists/0L7/");
const QString kIni = QStringLiteral("/data/Lists/0L7.ini");
const QString kCopy = QStringLiteral("/data/Clip_Data/Lists/0L7/0L7.ini");

// Press and release at one point, so no drag can begin: a single pixel of movement would start
// one. sendEvent delivers synchronously, so the handlers have run when this returns.
void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(4, 4);
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Sends the double-click event alone. Qt would deliver a press and a release before it, and those
// would paste a filled cell's clip and blur what the double click itself does.
void doubleClick(QWidget* widget) {
    const QPointF at(4, 4);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// What the function buttons ask of the program: nothing happens, the size is not saved.
class QuietButtonProgram : public FunctionButtonProgram {
public:
    explicit QuietButtonProgram(platform::Shell& shell)
        : links_(shell, QStringLiteral("/home/u"), [](const QString&) { return QString(); }) {}
    capture_paste::LinkLauncher& Links() override { return links_; }
    void PasteCleanedText(const QString&, const QString&) override {}
    void ShowTxtSettings(const QWidget* opener) override { openers << opener; }
    void ShowFFOptionsForm(const QWidget* opener) override { openers << opener; }
    void ShowPreviewTextOptions(const QWidget* opener) override { openers << opener; }
    void SaveButtonSize() override { ++sizeSaves; }
    double PreviewTextWidth() override { return 3000; }
    void SetPreviewText(const QString& text) override { previewText = text; }

    int sizeSaves = 0;
    QString previewText;
    QList<const QWidget*> openers;  // the window each option dialog was opened over

private:
    capture_paste::LinkLauncher links_;
};

// The program's side of the column's drags, as a record.
class RecordingDragHost : public ColumnDragHost {
public:
    void DragStarted(const QList<core::MoveEntry>& cells) override { started.append(cells); }
    bool DropOnMainWindow(QPoint, int dragButton) override {
        droppedOnMain.append(dragButton);
        return false;
    }
    void DropOnColumn(int cell, const ColumnDrag& drag) override {
        droppedOn.append({cell, drag.dragButton});
    }
    void ShowMoveResult(const core::MoveResult&) override {}

    QList<QList<core::MoveEntry>> started;
    QList<int> droppedOnMain;
    QList<std::pair<int, int>> droppedOn;
};

// button is the one that changed and held the ones still down, as Qt reports them: a move has
// NoButton with the button held, a release names the button and holds none. The point is in the
// widget's coordinates and may lie outside it.
void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The program around the column: who keeps its folder, and the password dialogs.
struct ColumnHost : FloatingColumnHost {
    void FloatingColumnFolderChanged(const QString& folder) override { folders << folder; }
    bool PasswordDialogOpen() override { return passwordOpen; }
    QStringList folders;
    bool passwordOpen = false;
};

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
    // Loading settings from empty bytes gives the defaults without a file. The current monitor has
    // to be set, since a column with no saved place is centred on it. Only the cells listed get a
    // description, so tests can count on the others, such as 5 to 19, being empty.
    FloatingColumnTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        state.Settings = core::loadSettingsBytes({}).state;
        state.Views.CurrentView.AutoMinimize = 0;
        state.Views.CurrentMonitor = look.table.primary();
        files.addFolder(QStringLiteral("/data/Lists"));
        for (int k : {0, 1, 2, 3, 4, 20}) addClip(k, QStringLiteral("column clip %1").arg(k), 0x80FF80);
    }

    // Group.k is the content file a paste names, Thumb.k the description that the cell's text and
    // colour come from. Without the description the cell shows empty.
    void addClip(int k, const QString& name, qint32 colour) {
        files.addFile(kColumn + QStringLiteral("Group.%1").arg(k),
                      QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
        files.addFile(kColumn + QStringLiteral("Thumb.%1").arg(k),
                      core::textClipDescription(name, {}, name, colour));
    }

    // Passes the folder without its closing slash; the column adds it. A failing ASSERT leaves
    // only this helper, as gtest's fatal checks return from the function they stand in.
    void open(const QString& title = QStringLiteral("Phrases")) {
        column.OpenFloatingColumn(QStringLiteral("/data/Clip_Data/Lists/0L7"), QStringLiteral("0L7.ini"),
                                  title);
        ASSERT_TRUE(column.window());
        QApplication::processEvents();
    }

    QLabel* cell(int k) { return column.window()->LibFrame[std::size_t(k)]; }

    // The window made `n` cells high, as the resize timer leaves it.
    void showCells(int n) {
        FloatingColumnWindow* w = column.window();
        // All of the window's height that is not cell area. It is added back below so that n whole
        // pitches are left for CellArea; 15 twips make a pixel.
        const int frame = w->height() - w->CellArea->height();
        w->resize(w->width(), frame + int(std::lround(n * w->pitchTwips() / 15)));
        QApplication::processEvents();
    }

    // Both halves are sent because each has its work: key down scrolls and moves the marker, key
    // up pastes, closes or makes a request. They go straight to the window, so the focus does not
    // matter.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(column.window(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
        QApplication::sendEvent(column.window(), &release);
    }

    // The cells that the paste letters " A" and " 9" stand beside; -1 while hidden.
    std::pair<int, int> letterCells() const {
        return {column.window()->letterCell(0), column.window()->letterCell(34)};
    }

    // Reads the cell number out of the newest logged call, which has to be the paste: if that call
    // has no Group path the answer is -1, as it is when nothing was pasted. In "Group.20" the 6
    // skips "Group." and atoi reads 20.
    int pastedCell() const {
        if (paste.log.count("UseClip") == 0) return -1;
        // UseClip(<folder>Group.<k>, <folder>Thumb.<k>)
        const std::string& last = paste.log.calls().back();
        const std::size_t at = last.find("Group.");
        return at == std::string::npos ? -1 : std::atoi(last.c_str() + at + 6);
    }

    // Members are constructed in the order they stand here. ClickShared works on fields of state
    // and on picked and pickedThumb, so those come before it; moving a member above something it
    // uses while being built would hand it an object that does not exist yet.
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
    testing::FakeShell shell;
    testing::FakeMessageBox messages;
    QuietButtonProgram buttonProgram{shell};
    RecordingDragHost dragHost;
    ColumnHost host;
    RecordingColumnMenu menu;
    // Made first, as in the program: the main window paints the column's cells through it.
    FloatingColumn column{{look.env, state, files, paste, ports, shared, mainWindow, keyboard, mainButtons,
                           buttonProgram, shell, messages, dragHost, host, menu}};
    core::SheetReadAhead readAhead{files};
    testing::FakeWindowSystem windows;
    // The column above was already given mainWindow and mainButtons, which are built only now, so
    // its constructor may keep them but must not call them. mainWindow in turn gets the finished
    // column. Destruction runs backwards and takes the main window down before the column.
    EditWindowPort mainWindow{EditContext{look.env, state, files, clock, paste, ports, column, keys, cloud,
                                          ports, shared, [] { return QStringLiteral("View 1: Unnamed"); },
                                          keyboard, dropDowns, readAhead, windows}};
    MainWindowButtons mainButtons{state, mainWindow, paste, ports, shell, messages, buttonProgram};
};

TEST_F(FloatingColumnTest, ADragStartsAfterAOnePixelMoveAndDropsOnTheCellUnderTheRelease) {
    open();
    QLabel* from = cell(3);
    mouse(from, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    // A move that stays on the pressed point must not start anything; the next one, a pixel to the
    // right, does.
    mouse(from, QEvent::MouseMove, {4, 4}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(dragHost.started.isEmpty());
    mouse(from, QEvent::MouseMove, {5, 4}, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(dragHost.started.size(), 1);
    ASSERT_EQ(dragHost.started[0].size(), 1);
    EXPECT_EQ(dragHost.started[0][0].Source, core::kSourceFloatingColumn);
    EXPECT_EQ(dragHost.started[0][0].Cell, 3);
    EXPECT_EQ(dragHost.started[0][0].Name, QStringLiteral("column clip 3"));
    EXPECT_TRUE(column.drags().dragging());
    // The release over cell 6 is that cell's drop, not a click of cell 3.
    const QPointF over6 = from->mapFromGlobal(cell(6)->mapToGlobal(QPointF(4, 4)));
    // The release goes to cell 3, which got the press, as Qt keeps the mouse with the pressed
    // widget. Its position is cell 6's point in cell 3's coordinates, so the column has to find
    // the target from the position and not from the widget that receives the event.
    mouse(from, QEvent::MouseButtonRelease, over6, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dragHost.droppedOn, (QList<std::pair<int, int>>{{6, mouse::Left}}));
    EXPECT_FALSE(column.drags().dragging());
    EXPECT_EQ(paste.log.count("UseClip"), 0);

    // The title strip hides the main window: nothing is dropped there.
    mouse(from, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    mouse(from, QEvent::MouseMove, {5, 4}, Qt::NoButton, Qt::LeftButton);
    const QPointF overTitle =
        from->mapFromGlobal(column.window()->chrome().MoverLabel->mapToGlobal(QPointF(2, 2)));
    mouse(from, QEvent::MouseButtonRelease, overTitle, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dragHost.droppedOn.size(), 1);
    EXPECT_TRUE(dragHost.droppedOnMain.isEmpty());

    // Away from the column the drop is the main window's to take.
    mouse(from, QEvent::MouseButtonPress, {4, 4}, Qt::RightButton, Qt::RightButton);
    mouse(from, QEvent::MouseMove, {4, 5}, Qt::NoButton, Qt::RightButton);
    // 400 pixels above cell 3 is clear of the column. The record holds the button of the drag,
    // here the right one.
    mouse(from, QEvent::MouseButtonRelease, {4, -400}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(dragHost.droppedOnMain, QList<int>{mouse::Right});
}

TEST_F(FloatingColumnTest, ADragFromAnotherWindowOverACellStartsTheScrollTimerAndEndsWithItsButtons) {
    open();
    const QPoint overCell = cell(5)->mapToGlobal(QPoint(4, 4));
    const QPoint overTitle = column.window()->chrome().MoverLabel->mapToGlobal(QPoint(2, 2));
    const QPoint away = column.window()->frameGeometry().bottomRight() + QPoint(50, 50);
    // Three kinds of place: a point beyond the window's corner is not over it, the title strip is
    // but starts no timer, and a cell is and starts the scroll timer.
    EXPECT_FALSE(column.dragPassesOver(away));
    EXPECT_TRUE(column.dragPassesOver(overTitle));
    EXPECT_FALSE(column.timerDrag().isActive());
    EXPECT_TRUE(column.dragPassesOver(overCell));
    EXPECT_TRUE(column.timerDrag().isActive());
    // No button is held here: the next tick ends it, and no drag of the column's own began.
    column.TimerDrag_Timer();
    EXPECT_FALSE(column.timerDrag().isActive());
    EXPECT_FALSE(column.drags().dragging());
    EXPECT_TRUE(dragHost.started.isEmpty());
    // Once the column is closed the same screen point is over nothing, which is why overCell was
    // worked out while it was open.
    column.CloseFloatingColumn();
    EXPECT_FALSE(column.dragPassesOver(overCell));
}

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
    // In twips the monitor is 1080 x 15 = 16200 high, so the top is (16200 - 8025) / 2 = 4087.5,
    // rounded to 4088.
    EXPECT_EQ(r.Height, 8025);
    EXPECT_EQ(r.Top, 4088);
    // The copy in the column folder is written at once; the window file waits for a save.
    EXPECT_EQ(files.contents(kCopy), core::floatingColumnIniBytes(r));
    // contents() gives an optional, so this equality means that the file exists and is empty, not
    // that it is missing.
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
        // The right click before the loop has logged a call of its own, and so has each earlier
        // round; the exact comparison below would see them too.
        menu.log.clear();
        // Stands in for a request made by a key, with the numbers listKeyUp gives. 11, 12 and 14
        // act on the cell passed in, 0, while 13 goes to the marker on 4. The handler must set the
        // field back to 0, or the next released cell would run the verb again.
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
    // Qt moves the window in pixels and the file keeps twips: 300 x 15 = 4500 from the left and
    // 200 x 15 = 3000 from the top.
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
    // The events are delivered between two ticks, since the first may resize the window and so
    // need a second to come to rest. clearCalls then drops whatever these ticks wrote from the
    // count.
    QApplication::processEvents();
    column.Timerresize_Timer();
    files.clearCalls();
    // Six changes with no event loop between them: a timer cannot fire here, so a write now would
    // mean that scrolling saves directly.
    for (int v = 1; v <= 6; ++v) column.window()->VScroll->setValue(v);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);

    {
        // Waits for the real timer, in slices of at most 50 ms and about 1.5 seconds in all, and
        // stops once a write is seen. One save for the six steps makes 2 writes, one for each
        // file; a save per step would make 12.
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
    // showCells makes only whole cells, so the height of 3.4 is set here directly; the timer's
    // handler then takes it down to 3.
    w->resize(w->width(), frame + int(std::lround(3.4 * pitch / 15)));
    QApplication::processEvents();
    column.Timerresize_Timer();
    QApplication::processEvents();
    // The tolerance of 0.1 leaves room for rounding to pixels, as the window cannot be sized in
    // fractions of one.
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
    // A content file without its description: the cell must look empty, yet opening may not tidy
    // the file away.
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
    // Worked out from the window, not written as a number, because the default height decides how
    // many cells show. Page Down moves by that many, and End leaves the last that many of the 62
    // in view.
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

TEST_F(FloatingColumnTest, ThePasteLettersStandBesideTheirCellsAndTheirKeysPasteThem) {
    // The 9 pastes cell 44 once the letters start at 10, and a cell without a clip would paste
    // nothing.
    addClip(44, QStringLiteral("column clip 44"), 0x80FF80);
    for (int method : {2, 3}) {
        state.Views.CurrentView.Keyboard = qint16(method);
        open();
        FloatingColumnWindow* w = column.window();
        // The window file keeps the last round's scroll.
        w->VScroll->setValue(0);
        // The cell area is one letter wider than a lettered cell. Such cells start to the right of
        // their letter, while cell 50, beyond the 35 letters, takes the whole width; both end at
        // the same right edge.
        const int letter = w->letterWidthPixels();
        EXPECT_EQ(w->CellArea->width(), cell(50)->width()) << "a cell without a letter is full width";
        EXPECT_EQ(w->CellArea->width(), cell(0)->width() + letter) << "the window is wider by a letter";
        EXPECT_EQ(cell(0)->x(), letter);
        EXPECT_EQ(cell(0)->geometry().right(), cell(50)->geometry().right()) << "its right edge stays";
        EXPECT_EQ(w->MaskChar[0]->text(), QStringLiteral(" A"));
        EXPECT_EQ(w->MaskChar[0]->geometry().top(), cell(0)->geometry().top());
        EXPECT_EQ(letterCells(), std::make_pair(0, 34));

        // Scrolled to 10 the letters follow: K pastes cell 20, 9 pastes cell 44.
        showCells(40);
        // With 40 cells in view, cells 10 to 49 show. That is room for the 35 letters, so they
        // begin at the top cell and run from 10 to 44.
        w->VScroll->setValue(10);
        EXPECT_EQ(letterCells(), std::make_pair(10, 44));
        EXPECT_EQ(w->MaskChar[10]->geometry().top(), cell(20)->geometry().top());
        key(Qt::Key_K);
        EXPECT_EQ(pastedCell(), 20);
        key(Qt::Key_9);
        EXPECT_EQ(pastedCell(), 44);
        // The keypad's digits are not paste letters in the column.
        const int pastes = paste.log.count("UseClip");
        // Qt gives the keypad's 9 the same key code, so only the modifier tells the two apart.
        key(Qt::Key_9, Qt::KeypadModifier);
        EXPECT_EQ(paste.log.count("UseClip"), pastes);
        column.CloseFloatingColumn();
        QApplication::processEvents();
    }
}

TEST_F(FloatingColumnTest, KeysMoveTheScrollTheMarkerAndTheLetters) {
    // -1 stands for what a method does not have: the marker in 2 and 3, the letters in 1. The
    // limits behind the rows are 52 for the scroll, 62 cells less 10 in view, and 27 for the
    // letters, as 27 + 34 = 61.
    const struct {
        int method;
        int visible;
        int scroll;
        int marker;  // method 1: the marker's cell before the key
        int key;
        int scrollAfter;
        int markerAfter;   // method 1
        int lettersAfter;  // methods 2 and 3: the cell beside " A" once the key is up
    } cases[] = {
        {1, 10, 52, 61, Qt::Key_Down, 52, 61, -1},  // the last cell holds the marker
        {1, 10, 0, 0, Qt::Key_Up, 0, 0, -1},
        {1, 10, 0, 9, Qt::Key_Down, 1, 10, -1},  // leaving the view scrolls one cell
        {2, 40, 0, 0, Qt::Key_Down, 0, -1, 5},   // the letters move before the list scrolls
        {3, 10, 0, 0, Qt::Key_Down, 1, -1, 2},
        {1, 10, 20, 25, Qt::Key_End, 52, 61, -1},
        {2, 10, 20, 0, Qt::Key_End, 52, -1, 27},
        {1, 10, 20, 25, Qt::Key_Home, 0, 0, -1},
        {2, 10, 20, 0, Qt::Key_Home, 0, -1, 0},
        {1, 10, 50, 55, Qt::Key_PageDown, 52, 52, -1},  // stops at the last page
        {2, 10, 50, 0, Qt::Key_PageDown, 52, -1, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "method " << c.method << " key " << c.key << " from " << c.scroll);
        state.Views.CurrentView.Keyboard = qint16(c.method);
        open();
        FloatingColumnWindow* w = column.window();
        // The size comes before the scroll because it sets the scroll's range: 52 with 10 cells in
        // view, 22 with 40.
        showCells(c.visible);
        w->VScroll->setValue(c.scroll);
        // The marker's cell is in view in each of these rows, so placing it does not scroll; the
        // ASSERT makes sure that the key starts from the row's own position.
        if (c.method == 1) column.PlaceListMarker(c.marker);
        ASSERT_EQ(w->VScroll->value(), c.scroll);
        key(c.key);
        EXPECT_EQ(w->VScroll->value(), c.scrollAfter);
        if (c.method == 1) {
            EXPECT_EQ(column.listMarkerCell(), c.markerAfter);
            EXPECT_FALSE(w->Marker->isHidden());
            EXPECT_EQ(w->Marker->geometry(), cell(c.markerAfter)->geometry());
            // The pointer stands inside the marked cell.
            EXPECT_TRUE(QRect(cell(c.markerAfter)->mapToGlobal(QPoint(0, 0)), cell(c.markerAfter)->size())
                            .contains(keyboard.mouse));
        } else {
            EXPECT_EQ(column.listScrollPos(), c.lettersAfter);
            EXPECT_EQ(letterCells(), std::make_pair(c.lettersAfter, c.lettersAfter + 34));
        }
        column.CloseFloatingColumn();
        QApplication::processEvents();
    }
}

TEST_F(FloatingColumnTest, TheArrowKeyMethodLoadsTheMarkerOnTheFirstVisibleCell) {
    state.Views.CurrentView.Keyboard = 1;
    // Loaded here because the hover that Enter makes before its paste is painted by the main
    // window.
    mainWindow.FormLoad(QStringLiteral("Ovanta"));
    open();
    FloatingColumnWindow* w = column.window();
    EXPECT_FALSE(w->Marker->isHidden());
    EXPECT_EQ(w->Marker->geometry(), cell(0)->geometry());
    EXPECT_TRUE(QRect(cell(0)->mapToGlobal(QPoint(0, 0)), cell(0)->size()).contains(keyboard.mouse));
    EXPECT_EQ(w->letterCell(0), -1) << "no letters with the marker";
    // Enter pastes the marked cell.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(pastedCell(), 1);
    EXPECT_EQ(column.window()->cellBackColor(1), kPreviewColor) << "hovered first";
    // A press on a cell takes the marker there.
    click(cell(2));
    EXPECT_EQ(w->Marker->geometry(), cell(2)->geometry());
    // Down now counts from the clicked cell, 2 to 3, and not from cell 1, where the keys had left
    // the marker.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(pastedCell(), 3);
}

TEST_F(FloatingColumnTest, CtrlRequestsEndTheKeyAndClickNoLettersCell) {
    const struct {
        int method;
        int key;
        bool marked;
    } cases[] = {
        {2, Qt::Key_X, false},                         // nothing marked: no cut and no letter
        {2, Qt::Key_A, false},                         // select all goes to the click handler as a request
        {3, Qt::Key_C, false}, {0, Qt::Key_V, false},  // no marker: no paste
        {1, Qt::Key_V, false},
    };
    // With clips waiting in the move list, an empty list cannot be the reason that Ctrl+V pastes
    // nothing.
    keyboard.moveListHoldsClips = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << c.method << " key " << c.key);
        state.Views.CurrentView.Keyboard = qint16(c.method);
        open();
        paste.log.clear();
        key(c.key, Qt::ControlModifier);
        EXPECT_EQ(paste.log.count("UseClip"), 0);
        // No request may be left behind: the next cell released would take it for its own.
        EXPECT_EQ(state.DialogResult, 0);
        EXPECT_TRUE(column.IsFloatingColumnOpen());
        column.CloseFloatingColumn();
        QApplication::processEvents();
    }
}

TEST_F(FloatingColumnTest, EscDuringASearchStopsItAndF3FindsTheNext) {
    open();
    keyboard.searchActive = true;
    key(Qt::Key_Escape);
    EXPECT_TRUE(keyboard.calls.contains(QStringLiteral("StopSearch")));
    EXPECT_TRUE(column.IsFloatingColumnOpen());
    key(Qt::Key_F3);
    EXPECT_TRUE(keyboard.calls.contains(QStringLiteral("MenuEditFindNext")));
    keyboard.searchActive = false;
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(column.IsFloatingColumnOpen());
}

TEST_F(FloatingColumnTest, TheMouseWheelDoesNotScrollTheColumn) {
    open();
    FloatingColumnWindow* w = column.window();
    // Ten cells in view leave 52 to scroll, so a wheel that got through would show; with all 62 in
    // view the check would prove nothing.
    showCells(10);
    for (QWidget* over : {static_cast<QWidget*>(w->VScroll), static_cast<QWidget*>(cell(3))}) {
        // One notch towards the user, which a QScrollBar would normally answer by scrolling down.
        // The event goes to the bar itself and also to a cell, since Qt passes an ignored wheel
        // event on to the parent widget.
        QWheelEvent wheel(QPointF(4, 4), over->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
        EXPECT_EQ(w->VScroll->value(), 0);
    }
}

TEST_F(FloatingColumnTest, ASearchHitPutsTheMarkerAndTheLettersOnItsCell) {
    state.Views.CurrentView.Keyboard = 2;
    open();
    FloatingColumnWindow* w = column.window();
    showCells(10);
    // The scroll goes only as far as needed: 31 puts cell 40 on the last of the ten rows, 31 + 9 =
    // 40. Method 2 works with letters, so the marker is shown for a time only. The letters stop at
    // 27, where they still reach cell 61 and take in cell 40.
    column.PlaceListMarker(40);
    EXPECT_EQ(w->VScroll->value(), 31) << "the cell comes into view";
    EXPECT_FALSE(w->Marker->isHidden());
    EXPECT_EQ(w->Marker->geometry(), cell(40)->geometry());
    EXPECT_TRUE(column.timerMarkerClear().isActive()) << "a search's marker goes again";
    EXPECT_EQ(column.listScrollPos(), 27);
    EXPECT_EQ(letterCells(), std::make_pair(27, 61));
    EXPECT_TRUE(QRect(cell(40)->mapToGlobal(QPoint(0, 0)), cell(40)->size()).contains(keyboard.mouse));
}

TEST_F(FloatingColumnTest, TheArrowKeyMethodsLettersWorkTheColumnsButtons) {
    state.Views.CurrentView.Keyboard = 1;
    mainWindow.FormLoad(QStringLiteral("Ovanta"));
    open();
    // The hover over cell 2 places the column's buttons; G releases the shown green one.
    state.Views.CurrentView.BGreen = -1;
    state.Settings.Record.GreenButtonPaste = 1;
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), cell(2)->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The buttons are placed by hovering a cell and act on that cell's clip, so the paste below
    // has to name Group.2.
    QApplication::sendEvent(cell(2), &move);
    const FunctionButtonSet* set = column.buttons().buttons();
    ASSERT_TRUE(set && set->isShown(FunctionButton::Green));
    const std::size_t before = paste.log.calls().size();
    key(Qt::Key_G);
    ASSERT_GT(paste.log.calls().size(), before) << "the green button's paste";
    EXPECT_NE(paste.log.calls().back().find("Group.2"), std::string::npos) << paste.log.calls().back();
    const std::size_t pastes = paste.log.calls().size();
    // Hides the widget directly, behind the column's back: whether a key works must be read from
    // what is shown at that moment.
    set->button(FunctionButton::Green)->hide();
    key(Qt::Key_G);  // a hidden button takes no key
    EXPECT_EQ(paste.log.calls().size(), pastes);
    QApplication::sendEvent(cell(2), &move);
    key(Qt::Key_H);
    EXPECT_EQ(keyboard.calls, QStringList{QStringLiteral("HideListButtons")});
    EXPECT_FALSE(set->isShown(FunctionButton::Green)) << "H hides the column's buttons too";
    // P pastes the marker's cell.
    column.PlaceListMarker(3);
    // Cell 2 was the last one hovered, yet P takes 3: it goes by the marker.
    key(Qt::Key_P);
    EXPECT_EQ(pastedCell(), 3);
}

TEST_F(FloatingColumnTest, TheButtonTipsFollowTheMainWindowsWithTheColumnsHintsAndTheCustomTipArrives) {
    open();
    const FunctionButtonSet* set = column.buttons().buttons();
    ASSERT_TRUE(set);
    // A tip is the button's text, a line break and the column's hint for the right button. Uc gets
    // the hint about size, FF the one about options.
    EXPECT_EQ(set->tip(FunctionButton::Uc),
              QStringLiteral("Paste in upper case\r\n  Right click for smaller buttons"));
    EXPECT_EQ(set->tip(FunctionButton::FF),
              QStringLiteral("Form filling button\r\n  Right click for options"));
    // The 2 picks the blue button; the custom text replaces the first line, and the column's hint
    // stays below it.
    column.SetFloatingColumnCustomTip(2, QStringLiteral(" Paste and Add a Space"));
    EXPECT_EQ(set->tip(FunctionButton::Blue),
              QStringLiteral(" Paste and Add a Space\r\n  Right click for smaller buttons"));
    // A column opened later starts with it too.
    column.CloseFloatingColumn();
    QApplication::processEvents();
    open();
    EXPECT_EQ(column.buttons().buttons()->tip(FunctionButton::Blue),
              QStringLiteral(" Paste and Add a Space\r\n  Right click for smaller buttons"));
}

TEST_F(FloatingColumnTest, TheHoverOverACellShowsItsClipPaintsItAndPlacesTheColumnsButtons) {
    core::ViewRecord& view = state.Views.CurrentView;
    view.BRed = view.BGreen = view.BBlue = -1;
    mainWindow.FormLoad(QStringLiteral("Ovanta"));
    open();
    FloatingColumnWindow* w = column.window();
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), cell(2)->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell(2), &move);
    // One hover shows in three places: the road's shown cell, the cell's colour, and the main
    // window's own mark of the last cell shown.
    EXPECT_EQ(column.road().shown().cell, (core::CellRef{core::CellGrid::FloatingColumn, 2}));
    EXPECT_EQ(w->cellBackColor(2), kPreviewColor);
    EXPECT_EQ(mainWindow.selection().marks().LastShownCell.Grid, 3);
    const FunctionButtonSet* set = column.buttons().buttons();
    for (FunctionButton b : {FunctionButton::Red, FunctionButton::Green, FunctionButton::Blue}) {
        ASSERT_TRUE(set->isShown(b));
        EXPECT_EQ(set->button(b)->parentWidget(), w->Background);
        EXPECT_EQ(set->button(b)->y(), cell(2)->y());
        EXPECT_LE(set->button(b)->geometry().right(), cell(2)->geometry().right());
    }
    // The next cell gives cell 2 its highlight back and hides the buttons first.
    QMouseEvent next(QEvent::MouseMove, QPointF(4, 4), cell(9)->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell(9), &next);
    // Back to the colour that addClip gave the clip. Cell 9 is empty, so the buttons do not move
    // there but stay hidden.
    EXPECT_EQ(w->cellBackColor(2), 0x80FF80);
    EXPECT_FALSE(set->isShown(FunctionButton::Red));

    // H hides them in the arrow-key method, as in the main window.
    state.Views.CurrentView.Keyboard = 1;
    QMouseEvent back(QEvent::MouseMove, QPointF(4, 4), cell(3)->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell(3), &back);
    // Makes sure that the new hover brought the buttons back; otherwise the check below would hold
    // without H doing anything.
    ASSERT_TRUE(set->isShown(FunctionButton::Red));
    key(Qt::Key_H);
    EXPECT_FALSE(set->isShown(FunctionButton::Red));
}

TEST_F(FloatingColumnTest, TheButtonsOptionDialogsOpenOverTheColumn) {
    state.Views.CurrentView.BFF = -1;
    state.Views.CurrentView.BTxt = -1;
    mainWindow.FormLoad(QStringLiteral("Ovanta"));
    open();
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), cell(2)->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell(2), &move);
    const FunctionButtonSet* set = column.buttons().buttons();
    for (FunctionButton b : {FunctionButton::FF, FunctionButton::Txt}) {
        ASSERT_TRUE(set->isShown(b)) << int(b);
        QPushButton* button = set->button(b);
        mouse(button, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
        mouse(button, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
        QApplication::sendEvent(cell(2), &move);
    }
    // One entry for each button, both naming the column's window: the dialogs must not open over
    // the main window, although its buttons share the same program object.
    EXPECT_EQ(buttonProgram.openers, (QList<const QWidget*>{column.window(), column.window()}));
}

TEST_F(FloatingColumnTest, TheKeepersOfTheColumnFolderLearnEachOpeningAndClosing) {
    open();
    const QString first = QStringLiteral("/data/Clip_Data/Lists/0L7");
    // The folder is reported without a closing slash, whether or not it was given with one; the
    // second opening below passes one. A closing is reported as an empty string.
    EXPECT_EQ(host.folders, QStringList{first});
    // Another column closes this one first.
    const QString second = QStringLiteral("/data/Clip_Data/Lists/2L9");
    column.OpenFloatingColumn(second + QLatin1Char('/'), QStringLiteral("2L9.ini"), QStringLiteral("Other"));
    // The empty entry in the middle is the first column's closing. It has to come before the
    // second folder, or the keepers would end up with no folder while a column is open.
    EXPECT_EQ(host.folders, (QStringList{first, QString(), second}));
    column.CloseFloatingColumn();
    QApplication::processEvents();
    EXPECT_EQ(host.folders, (QStringList{first, QString(), second, QString()}));
}

TEST_F(FloatingColumnTest, AMoveOntoAnotherScaleWaitsWhileAPasswordDialogIsOpen) {
    open();
    FloatingColumnWindow* w = column.window();
    ASSERT_EQ(w->scale(), 1.0);
    // Onto the right-hand monitor, at scale 1.5.
    w->move(2200, 100);
    QApplication::processEvents();
    host.passwordOpen = true;
    column.TimerMonitor_Timer();
    EXPECT_EQ(w->scale(), 1.0);
    // The tick under the dialog puts the change off and does not drop it: with the dialog gone the
    // next tick rescales, without the window being moved again.
    host.passwordOpen = false;
    column.TimerMonitor_Timer();
    EXPECT_EQ(w->scale(), 1.5);
}

}  // namespace
}  // namespace ovanta::main_window
