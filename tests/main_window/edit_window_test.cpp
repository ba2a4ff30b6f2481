/*
 * Drives a real EditWindow through Qt events and direct calls while the files, clock, keyboard,
 * paste and ports behind it are in-memory doubles. The fixture fills the state and the fake files,
 * builds the window from them, loads the sheet and shows it; a test then changes the shared state
 * or sends events and reads the result from the window, the state or a double's log. State changed
 * after the load has to be taken up by a call such as ShowCurrentView or LoadSheet. Places are in
 * twips, 15 to a pixel, and grid places need the background offset added before they become window
 * pixels.
 */
#include "main_window/edit_window.h"
#include "main_window/hover_rules.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "capture_paste/hot_key_tables.h"
#include "core/formats/clip_description.h"
#include "core/look/look_fixture.h"
#include "core/look/look_types.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/settings_store.h"
#include "core/store/sheet_read_ahead.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_process_control.h"
#include "doubles/fake_window_system.h"
#include "doubles/recording_cell_paste.h"
#include "doubles/recording_drop_downs.h"
#include "doubles/recording_keyboard.h"
#include "doubles/recording_main_window_port.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using testing::call;
using testing::FileOp;

// A click at a point of the widget, with the left button unless told.
void click(QWidget* widget, QPoint at = {2, 2}, Qt::MouseButton button = Qt::LeftButton) {
    // Events go out through sendEvent, so their handlers have run when click returns and a test
    // can check the outcome without spinning the event loop. The release carries an empty button
    // set, because by then the button is up.
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A key pressed and released in the window, as the window system sends it; `repeated` sends the
// pair that X11 makes of a held key.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}, bool repeated = false) {
    // The window system sends a key to the window's focus widget.
    QWidget* widget = window->focusWidget() ? window->focusWidget() : window;
    // The repeat flag is set on both halves of the pair, so a handler can tell the release that
    // belongs to a held key from the real one.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeated);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeated);
    QApplication::sendEvent(widget, &release);
}

// The main window at scale 1 on an in-memory store: sheet 0 with clips in cells 0..9, slot 0
// used; a view of 6 x 12 cells in the vertical arrangement.
class EditWindowTest : public ::testing::Test {
protected:
    // State and files have to be complete before loadWindow, which reads both. The size works out
    // to 6 * 2280 + 360 = 14040 by 1050 + 12 * 225 = 3750 twips, that is 936 x 250 pixels, so the
    // view starts on whole cells and no snap disturbs the other tests.
    EditWindowTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        // Loading from no bytes gives the default settings; the lines after it set just what the
        // tests depend on.
        state.Settings = core::loadSettingsBytes({}).state;
        state.Settings.Record.CaptureMode = 1;
        core::ViewRecord& view = state.Views.CurrentView;
        view.Left = 1500;
        view.Top = 1500;
        view.Width = 6 * 2280 + 360;
        view.Height = 1050 + 12 * 225;
        view.ClipsVertical = -1;
        view.AutoMinimize = 0;
        state.Views.CurrentMonitor = look.table.primary();
        for (int k = 0; k < 10; ++k)
            addClip(QStringLiteral("/data/Clip_Data/Group0"), QStringLiteral("Group.%1").arg(k),
                    QStringLiteral("Thumb.%1").arg(k), QStringLiteral("clip %1").arg(k));
        addClip(QStringLiteral("/data/Clip_Data/Clips"), QStringLiteral("Clip0.img"),
                QStringLiteral("Clip0.tmb"), QStringLiteral("first slot"));
        loadWindow();
        window->show();
        QApplication::processEvents();
    }

    void loadWindow() {
        // The context refers to the fixture's own state and doubles, so what a test changes there
        // is what the window sees. The window is loaded but not shown, which lets a test look at
        // it before its first show. FormLoad comes before LoadSheet, since the sheet needs the
        // form's layout to be put into.
        window = std::make_unique<EditWindow>(
            EditContext{
                look.env, state, files, clock, paste, ports, ports, keys, cloud, ports,
                ClickShared{state.DialogResult, state.MarkedGrid, state.PasteSpecialMode,
                            state.PastePlainMode, state.PasteIntoTarget, state.InvertMinimize, state.ClipText,
                            state.ResultText, picked, pickedThumb, state.CtrlClickInverted},
                [] { return QStringLiteral("View 1: Unnamed"); }, keyboard, dropDowns, readAhead, windows},
            selection);
        window->FormLoad(QStringLiteral("first caption"));
        window->LoadSheet();
    }

    void addClip(const QString& folder, const QString& data, const QString& thumb, const QString& name) {
        // A clip is a pair of files: the data file, here eight filler bytes, and the description
        // that holds the name and the cell colour. Tests that check captions and colours rely on
        // the description alone. Calling this after the window is loaded changes the files, not
        // the cells, until the sheet is loaded again.
        files.addFile(folder + "/" + data, QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
        files.addFile(folder + "/" + thumb, core::textClipDescription(name, {}, name, 0x80FF80));
    }

    // Members are built from top to bottom, and several take a reference to one above: readAhead
    // to files, cloud to processes and state, selection to state and ports. Keep that order when
    // adding one.
    testing::LookFixture look;
    core::AppState state;
    testing::FakeFileSystem files;
    core::SheetReadAhead readAhead{files};
    testing::FakeWindowSystem windows;
    testing::FakeClock clock;
    testing::RecordingCellPaste paste;
    testing::RecordingMainWindowPort ports;
    testing::RecordingKeyboard keyboard;
    testing::RecordingDropDowns dropDowns;
    testing::FakeGlobalKeys keys;
    testing::FakeProcessControl processes;
    core::CloudSync cloud{processes, state, state.Settings};  // the preview and the floating column
    CellSelection selection{state, {ports, ports}};
    QString picked, pickedThumb;
    // Declared last so that it is destroyed first, while the doubles and the state it refers to
    // still exist.
    std::unique_ptr<EditWindow> window;
};

TEST_F(EditWindowTest, LoadsTheViewsPlaceTheSheetAndTheCaption) {
    // 1500 / 15 = 100, so the window stands at (100, 100) and measures 936 x 250 pixels.
    EXPECT_EQ(window->geometry(), core::twipsToPixels({1500, 1500, 6 * 2280 + 360, 1050 + 12 * 225}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ovanta"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The window draws its own caption, with the view and the sheet in it, while the title handed
    // to the window system stays the plain name. Sheets count from 0 in the state and from 1 in
    // the caption.
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("View 1: Unnamed (Sheet 1)  -  Ovanta  -  ")));
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 3}), QStringLiteral("clip 3"));
    EXPECT_EQ(window->CellBackColor({CellGrid::Sheet, 3}), 0x80FF80);
    EXPECT_EQ(window->CellCaption({CellGrid::ClipboardSlots, 0}), QStringLiteral("first slot"));
    EXPECT_EQ(window->CellBackColor({CellGrid::ClipboardSlots, 1}), core::kSlotColor);
    // Cell 10 is the first without a clip, so this also shows that the load puts nothing behind
    // the ten clips.
    EXPECT_TRUE(window->CellCaption({CellGrid::Sheet, 10}).isEmpty());
    EXPECT_EQ(window->frame().VisibleRows, 12);
    EXPECT_EQ(window->frame().VisibleColumns, 6);
    // Positions run through both grids in one count, with sheet cell 0 at 26. Sheet cell 3 is
    // therefore 29, a sum the marker and number label tests below build on.
    EXPECT_EQ(window->CellPosition({CellGrid::Sheet, 0}), 26);
    EXPECT_TRUE(window->gridLayout().metrics().SlotsVertical);
}

TEST_F(EditWindowTest, ALoadFitsEachCaptionAsTheSingleFitDoes) {
    // One name runs left to right and one right to left, as the two could be measured or cut
    // differently. Both must lose characters from the end of the string as stored, whichever side
    // of the cell that end is drawn on.
    const QString latin = QStringLiteral("A much longer caption than any cell could ever hold");
    const QString arabic = QStringLiteral("نص عربي طويل جدا لا يتسع في خلية واحدة من الجدول أبدا");
    addClip(QStringLiteral("/data/Clip_Data/Group0"), "Group.12", "Thumb.12", latin);
    addClip(QStringLiteral("/data/Clip_Data/Group0"), "Group.13", "Thumb.13", arabic);
    window->LoadSheet();
    for (const auto& [cell, name] : {std::pair{12, latin}, std::pair{13, arabic}}) {
        const QString fitted = window->FitCellCaption(name);
        EXPECT_EQ(window->CellCaption({CellGrid::Sheet, cell}), fitted) << cell;
        EXPECT_TRUE(name.startsWith(fitted)) << cell;
        EXPECT_LT(fitted.size(), name.size()) << cell;
        // The floor of 10 characters catches a fit that cuts nearly everything away, which the
        // prefix check alone would let pass, since an empty string is a prefix too.
        EXPECT_GE(fitted.size(), 10) << cell;
    }
    // A caption that has room comes back unchanged.
    EXPECT_EQ(window->FitCellCaption(QStringLiteral("clip 3")), QStringLiteral("clip 3"));
}

TEST_F(EditWindowTest, ASheetReadAheadIsShownFittedWithoutReadingItAgain) {
    const QString latin = QStringLiteral("A much longer caption than any cell could ever hold");
    addClip(QStringLiteral("/data/Clip_Data/Group0"), "Group.12", "Thumb.12", latin);
    // The stamps are set before the read-ahead and stay the same up to the load, so the folders
    // look unchanged in between.
    for (const char* folder : {"/data/Clip_Data/Group0", "/data/Clip_Data/Clips", "/data/Clip_Data/Group98",
                               "/data/Clip_Data/Group99", "/data/Clip_Data"})
        files.setFolderStamp(QString::fromLatin1(folder), {1, 1, 100, 100, true});
    // The request is put together from the same state the window loads with, so that what was read
    // ahead answers the load that follows.
    core::SheetLoadRequest asked;
    asked.roots = core::storeRootsFor(state);
    asked.historyOff = state.Settings.Record.HistoryOff != 0;
    readAhead.start(asked);
    // The read-ahead must be finished before the load, or the count below would depend on timing.
    // The calls are cleared after it, so the count covers LoadSheet alone.
    readAhead.wait();
    files.clearCalls();
    window->LoadSheet();
    EXPECT_EQ(files.callCount(FileOp::ReadAt), 0) << "the descriptions were read ahead";
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 12}), window->FitCellCaption(latin));
    EXPECT_LT(window->CellCaption({CellGrid::Sheet, 12}).size(), latin.size());
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 3}), QStringLiteral("clip 3"));
    EXPECT_EQ(window->CellCaption({CellGrid::ClipboardSlots, 0}), QStringLiteral("first slot"));

    // The next load reads the sheet itself.
    window->LoadSheet();
    // What was read ahead serves one load. Kept any longer, it could show clips that have changed
    // on disk since.
    EXPECT_GT(files.callCount(FileOp::ReadAt), 0);
}

TEST_F(EditWindowTest, ACaptionChangeShowsAtOnceAlignedByItsDirection) {
    // Leading Hebrew makes the cell right to left although Latin letters follow.
    window->SetCellCaption({CellGrid::ClipboardSlots, 2}, QStringLiteral("שלום world"));
    EXPECT_EQ(window->CellCaption({CellGrid::ClipboardSlots, 2}), QStringLiteral("שלום world"));
    EXPECT_TRUE(window->cellRightToLeft({CellGrid::ClipboardSlots, 2}));
    // Digits have no strong direction, so the first letter after them decides, and "12 عربي" still
    // reads from the right.
    window->SetCellCaption({CellGrid::ClipboardSlots, 2}, QStringLiteral("12 عربي"));
    EXPECT_TRUE(window->cellRightToLeft({CellGrid::ClipboardSlots, 2}));
    window->SetCellCaption({CellGrid::ClipboardSlots, 2}, QStringLiteral("plain"));
    EXPECT_FALSE(window->cellRightToLeft({CellGrid::ClipboardSlots, 2}));
    window->SetCellCaption({CellGrid::ClipboardSlots, 2}, QString());
    EXPECT_FALSE(window->cellRightToLeft({CellGrid::ClipboardSlots, 2}))
        << "an empty caption keeps the alignment";
}

TEST_F(EditWindowTest, AResizeSnapsToWholeRowsOnceTheButtonIsUp) {
    // 1050 + 5.4 * 225 = 2265 twips are 151 pixels; five whole rows take 2175 twips, or 145
    // pixels. The test calls snapToWholeCells itself rather than waiting for the timer to do it.
    window->resize(window->width(), core::twipsToPixel(1050 + 5.4 * 225));
    EXPECT_TRUE(window->TimerResize->isActive());
    // The button state comes from the look double, so a drag can be held and ended here without a
    // mouse event.
    look.leftButton = true;
    window->snapToWholeCells();
    EXPECT_EQ(window->height(), core::twipsToPixel(1050 + 5.4 * 225)) << "not while the user drags";
    look.leftButton = false;
    window->snapToWholeCells();
    EXPECT_EQ(window->height(), core::twipsToPixel(1050 + 5 * 225));
    // The snapped size asks for one more tick, which finds nothing to take off and stops.
    window->snapToWholeCells();
    EXPECT_FALSE(window->TimerResize->isActive());
    EXPECT_EQ(window->height(), core::twipsToPixel(1050 + 5 * 225));
    EXPECT_EQ(window->frame().VisibleRows, 5);

    // Unlike the snap, the limits don't wait for the timer: 100 x 50 pixels becomes 152 x 132
    // within the resize itself.
    window->resize(100, 50);
    EXPECT_EQ(window->size(), QSize(2280 / 15, 1980 / 15)) << "the limits hold at once";
}

// Counts the resize events a widget gets.
class ResizeCounter : public QObject {
public:
    int resizes = 0;
    // Returning false passes the event on, so the watched widget still handles its resize and
    // behaves as it would without the counter.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) ++resizes;
        return false;
    }
};

TEST_F(EditWindowTest, AViewBetweenWholeCellsIsShownAtItsSnappedSizeWithNoLaterResize) {
    // The fixture's window goes first, so that there is no second window on the same state when
    // the height changes and a new one is built. This time it is left hidden, to catch the size
    // before the first show.
    window.reset();
    state.Views.CurrentView.Height = qint32(1050 + 5.4 * 225);
    loadWindow();
    window->ShowCurrentView();
    const int snappedHeight = core::twipsToPixel(1050 + 5 * 225);
    EXPECT_EQ(window->height(), snappedHeight) << "snapped before it is shown";
    EXPECT_FALSE(window->TimerResize->isActive());

    // The filter goes in after show, so the resize that belongs to showing the window isn't
    // counted; what would be counted is a later correction that the user could see as a jump.
    ResizeCounter counter;
    window->show();
    window->installEventFilter(&counter);
    // 300 ms give a timer or a late window system event the chance to come in. A single pass over
    // the event queue could end before either does.
    const QDeadlineTimer settle(300);
    while (!settle.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(window->height(), snappedHeight);
    EXPECT_EQ(counter.resizes, 0);
    EXPECT_FALSE(window->TimerResize->isActive());
    EXPECT_EQ(window->frame().VisibleRows, 5);
}

TEST_F(EditWindowTest, ScrollingMovesTheGridByWholeCellsAndTheWheelStopsAtTheEnds) {
    const core::TwipsPoint home = window->BackgroundOffset();
    // This is the unscrolled offset that the layout tests work from: 60 twips to the left edge and
    // 750 down to the grid.
    EXPECT_EQ(home, (core::TwipsPoint{60, 750}));
    window->MouseWheelRolledE(-120);
    EXPECT_EQ(window->ScrollValues().row, 3);
    EXPECT_EQ(window->BackgroundOffset(), (core::TwipsPoint{60, 750 - 3 * 225}));
    // Taking the flag clears it, so a scroll leads to one relayout and a second call finds nothing
    // to do.
    EXPECT_TRUE(window->TakeRelayoutPending());
    EXPECT_FALSE(window->TakeRelayoutPending());
    // Thirty notches would reach row 93, but with 62 rows and 12 of them in sight the bar ends at
    // 62 - 12 = 50.
    for (int i = 0; i < 30; ++i) window->MouseWheelRolledE(-120);
    EXPECT_EQ(window->ScrollValues().row, 50);
    window->MouseWheelRolledE(120);
    EXPECT_EQ(window->ScrollValues().row, 47);
    // The column comes first in GridScroll. Row 20 would have been within reach, column 20 is not,
    // and a refused value leaves the scroll where it was.
    EXPECT_FALSE(window->SetScrollValues({20, 0})) << "a value the bars refuse";

    // Scrolling home also takes the notice away; a caller doesn't have to hide it separately.
    window->ShowScrolledNotice();
    EXPECT_TRUE(window->scrolledNoticeVisible());
    window->scrollHome();
    EXPECT_FALSE(window->scrolledNoticeVisible());
    EXPECT_EQ(window->ScrollValues(), (GridScroll{0, 0}));
}

TEST_F(EditWindowTest, InsertingABlankCellMovesTheClipsAndAFullSheetAnswers18) {
    // Cells 2 to 9 move up by one, files as well as captions, so the clip of cell 9 ends in cell
    // 10 and Thumb.10 comes into being. RemoveBlank takes the same path back and Thumb.10 goes
    // again.
    window->InsertBlank(2);
    EXPECT_TRUE(window->CellCaption({CellGrid::Sheet, 2}).isEmpty());
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 3}), QStringLiteral("clip 2"));
    EXPECT_TRUE(files.contents(QStringLiteral("/data/Clip_Data/Group0/Thumb.10")).has_value());
    window->RemoveBlank(2);
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 2}), QStringLiteral("clip 2"));
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 9}), QStringLiteral("clip 9"));
    EXPECT_TRUE(window->CellCaption({CellGrid::Sheet, 10}).isEmpty());
    EXPECT_FALSE(files.contents(QStringLiteral("/data/Clip_Data/Group0/Thumb.10")).has_value());

    // The cells are filled through their captions, without a clip file for each. A blank at 100
    // would push the last cell off the sheet, so the insert is refused through DialogResult and
    // the captions stay put.
    for (int k = 0; k < core::kSheetCellCount; ++k)
        window->SetCellCaption({CellGrid::Sheet, k}, QStringLiteral("x"));
    window->InsertBlank(100);
    EXPECT_EQ(state.DialogResult, core::dialog_result::kSheetFull);
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 100}), QStringLiteral("x"));
}

TEST_F(EditWindowTest, ABlankCellWhoseShiftCannotMoveAFileLeavesFilesAndCaptionsAndSaysWhich) {
    // The stuck file lies in the middle of the shift, so some moves may have been made when it
    // fails, and these have to be undone for the comparison to hold.
    struct Case {
        const char* name;
        bool insert;  // else cell 2 is deleted first and the gap closed
        QString stuck;
    };
    const Case cases[] = {
        {"Insert Blank", true, QStringLiteral("/data/Clip_Data/Group0/Thumb.5")},
        {"Remove Blank", false, QStringLiteral("/data/Clip_Data/Group0/Group.4")},
    };
    // Both cases use the same window and files. The second can count on the clip of cell 2 being
    // there because the first has to leave things as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing a gap needs a gap first: both files of cell 2 are deleted and its caption
        // emptied, and this becomes the state to return to.
        if (!c.insert) {
            for (const char* name : {"/Group.2", "/Thumb.2"})
                files.removeFile("/data/Clip_Data/Group0" + QString(name));
            window->SetCellCaption({CellGrid::Sheet, 2}, QString());
        }
        QStringList captions;
        for (int k = 0; k < core::kSheetCellCount; ++k)
            captions.append(window->CellCaption({CellGrid::Sheet, k}));
        // Names and bytes are compared, so a file put back under the wrong number shows up too. A
        // path without contents is noted as "<folder>", which keeps folders in the comparison.
        QMap<QString, QByteArray> before;
        for (const QString& path : files.paths()) before[path] = files.contents(path).value_or("<folder>");
        // The count of messages so far is kept because the list runs on from case to case.
        const qsizetype told = look.messages.shown().size();

        files.failNext(testing::FileOp::Move, c.stuck, platform::FileError::AccessDenied);
        if (c.insert) {
            EXPECT_FALSE(window->InsertBlank(2).changed);
        } else {
            window->RemoveBlank(2);
        }
        QMap<QString, QByteArray> after;
        for (const QString& path : files.paths()) after[path] = files.contents(path).value_or("<folder>");
        EXPECT_EQ(after, before);
        for (int k = 0; k < core::kSheetCellCount; ++k)
            EXPECT_EQ(window->CellCaption({CellGrid::Sheet, k}), captions[k]) << "cell " << k;
        // This has to stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(look.messages.shown().size(), told + 1);
        EXPECT_TRUE(look.messages.shown().back().text.contains(c.stuck));
    }
}

TEST_F(EditWindowTest, AClickOnASlotUsesItsClipAndAClickOnTheNumberOfACellToo) {
    // cellCentre answers in window pixels, whereas the event goes to the grid and needs the grid's
    // own coordinates.
    const QPoint slot = window->cellCentre({CellGrid::ClipboardSlots, 0});
    QWidget* grid = window->gridView();
    click(grid, grid->mapFrom(window.get(), slot));
    EXPECT_EQ(paste.log.calls(),
              (std::vector<std::string>{call("UseClip", QStringLiteral("/data/Clip_Data/Clips/Clip0.img"),
                                             QStringLiteral("/data/Clip_Data/Clips/Clip0.tmb"))}));
    EXPECT_TRUE(window->ClipboardTimer->isActive()) << "the watcher runs again after the paste";

    paste.log.clear();
    // The numbers need captions and have to be shown before a click can land on one.
    window->setSlotNumberCaptions(core::SlotNumberCaptions(), 0, false);
    window->ShowSlotNumberLabels();
    // Position 26 is sheet cell 0, which is why the click below must use Group.0. The place is
    // relative to the scrolled background, so the offset is added before the change to pixels; 60
    // and 100 twips more put the point inside the label.
    const core::TwipsBox number = window->gridLayout().slotNumberPlace(26);
    const core::TwipsPoint offset = window->BackgroundOffset();
    const QPoint onNumber(core::twipsToPixel(offset.X + number.Left + 60),
                          core::twipsToPixel(offset.Y + number.Top + 100));
    click(grid, grid->mapFrom(window.get(), onNumber));
    // The log was cleared after the slot's click, so this one call comes from the number. The
    // assertion also guards the back() after it.
    ASSERT_EQ(paste.log.count("UseClip"), 1);
    EXPECT_EQ(paste.log.calls().back(), call("UseClip", QStringLiteral("/data/Clip_Data/Group0/Group.0"),
                                             QStringLiteral("/data/Clip_Data/Group0/Thumb.0")));

    // The right button asks for the numbers' look at the label instead.
    std::optional<core::TwipsBox> label;
    // The box stays empty unless the hook runs, which tells a call that never came from one with a
    // wrong place.
    window->hooks().ShowNumberFont = [&](const core::TwipsBox& at, const core::TwipsBox&) { label = at; };
    click(grid, grid->mapFrom(window.get(), onNumber), Qt::RightButton);
    EXPECT_EQ(paste.log.count("UseClip"), 1);
    ASSERT_TRUE(label);
    // The expected place is built up in twips from the window's corner on the screen, the
    // background offset and the label's place. Each change between pixels and twips can round, so
    // one pixel of difference is let through.
    const core::TwipsPoint labelOnScreen =
        core::pixelsToTwips(window->mapToGlobal(QPoint(0, 0))) + offset + number.topLeft();
    EXPECT_NEAR(label->Left, labelOnScreen.X, core::kTwipsPerPixel);
    EXPECT_NEAR(label->Top, labelOnScreen.Y, core::kTwipsPerPixel);
    EXPECT_EQ(label->Width, number.Width);
}

TEST_F(EditWindowTest, AHoverReadsTheCellOnceAndThePressAfterItReadsNothing) {
    const CellRef cell{CellGrid::Sheet, 3};
    QWidget* grid = window->gridView();
    const QPointF at = grid->mapFrom(window.get(), window->cellCentre(cell));
    const auto move = [&](QPointF point) {
        QMouseEvent event(QEvent::MouseMove, point, grid->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    };
    // The first move onto the cell is what reads the clip; it also colours the cell as previewed
    // and starts the wait for the tip.
    move(at);
    EXPECT_EQ(window->road().shown().cell, cell);
    EXPECT_EQ(window->CellBackColor(cell), kPreviewColor);
    EXPECT_TRUE(window->tipTimer().running()) << "the cell asked for its tip";

    // From here on file calls count. A second move inside the same cell and the press must both
    // get by with what the hover has read, so that a click isn't held up by the disk.
    files.clearCalls();
    move(at + QPointF(2, 1));
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    EXPECT_TRUE(files.calls().isEmpty()) << files.calls().size() << " file calls";
    // The release is sent after the file calls were checked, so whatever the paste does with files
    // doesn't disturb that check.
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    EXPECT_EQ(paste.log.count("UseClip"), 1);
}

TEST_F(EditWindowTest, ASheetSwitchLoadsTheOtherSheetAndItsCaption) {
    addClip(QStringLiteral("/data/Clip_Data/Group4"), QStringLiteral("Group.7"), QStringLiteral("Thumb.7"),
            QStringLiteral("on sheet five"));
    // Sheet 4 counts from 0: its clips lie in Group4 and the caption says Sheet 5. Cell 3, which
    // the new sheet doesn't fill, must lose the old sheet's caption, while the slots come from
    // their own folder and stay.
    window->ChangeSheet(4);
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 7}), QStringLiteral("on sheet five"));
    EXPECT_TRUE(window->CellCaption({CellGrid::Sheet, 3}).isEmpty());
    EXPECT_EQ(state.Settings.Record.LoadedSheet, 4);
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("View 1: Unnamed (Sheet 5)")));
    EXPECT_EQ(window->CellCaption({CellGrid::ClipboardSlots, 0}), QStringLiteral("first slot"));
}

TEST_F(EditWindowTest, AViewOfTheLoadedSheetOnlyRefreshesTheCaptionAnotherLoadsItsSheet) {
    // With equal orders the slots needn't be turned round, which would bring in file work of its
    // own. The stale caption then proves that ShowCurrentView did run, even though it touched no
    // file.
    state.Views.CurrentView.LatestFirst = state.Settings.Record.StoredLatestFirst;
    window->SetCaption(QStringLiteral("stale"));
    files.clearCalls();
    window->ShowCurrentView();
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("View 1: Unnamed")));
    EXPECT_EQ(files.callCount(FileOp::ReadFile) + files.callCount(FileOp::List), 0);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);

    addClip(QStringLiteral("/data/Clip_Data/Group4"), QStringLiteral("Group.7"), QStringLiteral("Thumb.7"),
            QStringLiteral("on sheet five"));
    // A view that names another sheet takes the long way: the sheet is read and its number stored
    // as LoadedSheet.
    state.Views.CurrentView.Sheet = 4;
    window->ShowCurrentView();
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 7}), QStringLiteral("on sheet five"));
    EXPECT_EQ(state.Settings.Record.LoadedSheet, 4);
    EXPECT_GT(files.callCount(FileOp::WriteAtomic), 0) << "the loaded sheet is saved in the settings";
}

TEST_F(EditWindowTest, AViewOfTheOtherSlotOrderTurnsTheSlotsRoundBeforeItsOrderIsStored) {
    int turns = 0;
    bool turned = false;
    // The hook stands in for turning the slot files round, and its answer says whether the files
    // were moved. The window stores the new order on true alone.
    window->hooks().RefreshTopRowCells = [&] {
        ++turns;
        return turned;
    };
    state.Settings.Record.StoredLatestFirst = 0;
    state.Views.CurrentView.LatestFirst = -1;
    window->ShowCurrentView();
    EXPECT_EQ(turns, 1);
    // The stored order describes the files as they lie. Since it still differs from the view's
    // after a failed turn, the next ShowCurrentView tries again, which is the second turn below.
    EXPECT_EQ(state.Settings.Record.StoredLatestFirst, 0) << "files that stayed put keep their order";

    turned = true;
    window->ShowCurrentView();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(state.Settings.Record.StoredLatestFirst, -1);
    window->ShowCurrentView();
    EXPECT_EQ(turns, 2) << "the same order: nothing moves";

    // Going back to the other order is a turn as well, so the comparison works both ways and not
    // just towards -1.
    state.Views.CurrentView.LatestFirst = 0;
    window->ShowCurrentView();
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(state.Settings.Record.StoredLatestFirst, 0);
}

TEST_F(EditWindowTest, TheMacroViewShowsTheMacrosOfItsFileOnTheirLabels) {
    const QString folder = QStringLiteral("/data/Clip_Data/Group21");
    for (const int cell : {100, 101, 224})
        addClip(folder, QStringLiteral("Group.%1").arg(cell), QStringLiteral("Thumb.%1").arg(cell),
                QStringLiteral("clip %1").arg(cell));
    // A record holds the text, the sheet cell and the label's number, in that order: "teh" belongs
    // to cell 224 and goes on label 37, whose tag then leads back to the cell.
    files.addFile(folder + QStringLiteral("/Macros.dat"),
                  capture_paste::writeMacroRecords({{"sig", 100, 1}, {"addr", 101, 2}, {"teh", 224, 37}}));
    // View 9 on sheet 21 is the macro view; the labels are read by index, so label 3, which no
    // record names, has to stay empty.
    state.Settings.Record.CurrentView = 9;
    state.Views.CurrentView.Sheet = 21;
    window->ShowCurrentView();

    const auto& labels = window->gridLayout().hotKeyLabels();
    EXPECT_EQ(labels[1].caption, QStringLiteral("sig"));
    EXPECT_EQ(labels[2].caption, QStringLiteral("addr"));
    EXPECT_EQ(labels[37].caption, QStringLiteral("teh"));
    EXPECT_EQ(labels[37].tag, 224);
    EXPECT_TRUE(labels[3].caption.isEmpty());
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 224}), QStringLiteral("clip 224"));
    EXPECT_TRUE(window->MacroViewShown());

    // Leaving takes a new view number and another sheet, followed by ShowCurrentView; the state
    // alone doesn't change what is shown.
    state.Settings.Record.CurrentView = 0;
    state.Views.CurrentView.Sheet = 0;
    window->ShowCurrentView();
    EXPECT_FALSE(window->MacroViewShown());
}

TEST_F(EditWindowTest, AMacroLabelAsksForItsGreenTipInTheMacroViewOnly) {
    state.Views.CurrentView.Sheet = 21;
    struct Case {
        qint16 view;
        bool tip;
    };
    // Sheet 21 is loaded in both cases, so the view's number is what decides over the tip. No
    // macro file is laid down, and the label asks for its tip all the same.
    for (const Case& c : {Case{9, true}, Case{8, false}}) {
        state.Settings.Record.CurrentView = c.view;
        window->ShowCurrentView();
        // A tip wait left over from the case before would make the second one look as if it had
        // asked for a tip.
        window->UnloadTips();
        // Label 2 is found in the layout and turned into pixels with the scroll offset added; 60
        // twips more are 4 pixels inside its corner.
        const core::TwipsBox label = window->gridLayout().hotKeyLabels()[2].place;
        const core::TwipsPoint offset = window->BackgroundOffset();
        QWidget* grid = window->gridView();
        const QPointF at = grid->mapFrom(window.get(), QPoint(core::twipsToPixel(offset.X + label.Left + 60),
                                                              core::twipsToPixel(offset.Y + label.Top + 60)));
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        EXPECT_EQ(window->tipTimer().running(), c.tip) << c.view;
    }
}

TEST_F(EditWindowTest, TheNewestSlotIsOutOfSightOnceTheSlotsColumnScrollsDown) {
    EXPECT_FALSE(window->NewestSlotOutOfSight());
    // Column 0, row 3: in the vertical arrangement the newest slot is at the top, so three rows
    // down are enough to lose it.
    window->SetScrollValues({0, 3});
    EXPECT_TRUE(window->NewestSlotOutOfSight());
}

TEST_F(EditWindowTest, TheHistoryOffNoticeTurnsHistoryOnWhenCaptureIsOn) {
    state.Settings.Record.HistoryOff = -1;
    // With history off, sheet 99 shows the notice. Without capture there is nothing to fill a
    // history, so the first click brings a message and changes nothing; after capture is on, the
    // same click turns history on and the notice goes.
    window->ChangeSheet(99);
    EXPECT_TRUE(window->historyOffLabelVisible());
    state.Settings.Record.CaptureMode = 0;
    QWidget* label = window->findChild<QWidget*>(QStringLiteral("HistoryOffLabel"));
    ASSERT_NE(label, nullptr);
    click(label);
    EXPECT_EQ(look.messages.shown().size(), 1);
    EXPECT_TRUE(window->historyOffLabelVisible());
    state.Settings.Record.CaptureMode = 1;
    click(label);
    EXPECT_EQ(state.Settings.Record.HistoryOff, 0);
    EXPECT_FALSE(window->historyOffLabelVisible());
}

TEST_F(EditWindowTest, PlusFillsTheMonitorAndRestoresTheView) {
    // The place before the first toggle is kept to show that the second one brings back the view's
    // exact geometry and not a default size.
    const QRect view = window->geometry();
    window->toggleMaximised();
    EXPECT_TRUE(window->MainMaximized());
    EXPECT_EQ(window->geometry().topLeft(), QPoint(0, 0));
    window->toggleMaximised();
    EXPECT_FALSE(window->MainMaximized());
    EXPECT_EQ(window->geometry(), view);
}

TEST_F(EditWindowTest, ABorderDragAfterPlusMakesTheNextPlusMaximiseAgain) {
    // No reset is needed between the rounds: a press on a border clears the maximised state, so
    // the next toggle maximises again, and the assertion in each round relies on that.
    for (int border = 0; border < 4; ++border) {
        window->toggleMaximised();
        ASSERT_TRUE(window->MainMaximized());
        // A press and release without any movement is enough to count as taking hold of the
        // border.
        click(window->chrome().Borders[std::size_t(border)]);
        EXPECT_FALSE(window->MainMaximized()) << "border " << border;
    }
}

TEST_F(EditWindowTest, MinimisingClosesTheMenusAndTheTipAndHandsTheForegroundBack) {
    QStringList calls;
    // Both hooks write to one list, so the order is checked as well: the menus close before the
    // foreground goes back to the target.
    window->hooks().UnloadMenuForms = [&] { calls << "UnloadMenuForms"; };
    window->hooks().ReturnToTarget = [&] { calls << "ReturnToTarget"; };
    window->showMinimized();
    // The change of window state may arrive as an event after showMinimized returns.
    QApplication::processEvents();
    EXPECT_EQ(calls, QStringList({"UnloadMenuForms", "ReturnToTarget"}));
}

// Every cell number fits its label in the cell font, bold too ("063" never reads "06"), also
// when the boldness changes while the numbers are shown.
TEST_F(EditWindowTest, EveryCellNumberFitsItsLabelBoldOrNot) {
    const QStringList captions = core::SlotNumberCaptions();
    window->ShowSlotNumberLabels();
    // Going to bold and back again covers a change in both directions while the labels are up, so
    // widths left over from the previous weight would be found.
    for (const bool bold : {false, true, false}) {
        window->setSlotNumberCaptions(captions, 0x000000, bold);
        QFont font = window->gridView()->cellFont();
        font.setBold(bold);
        const QFontMetrics metrics(font);
        int checked = 0;
        // Positions count from 1 and the captions from 0, hence the - 1 below.
        for (int position = 1; position <= captions.size(); ++position) {
            const core::TwipsBox place = window->gridLayout().slotNumberPlace(position);
            // A position without a width has no label in this layout, so there is nothing to fit.
            if (place.Width <= 0) continue;
            const QString& caption = captions[position - 1];
            EXPECT_GE(core::twipsToPixels(place).width(),
                      metrics.horizontalAdvance(caption) + kNumberRoomPixels)
                << caption.toStdString() << (bold ? " bold" : "");
            ++checked;
        }
        // Guards the loop itself: if the layout gave no widths, each label would be skipped and
        // the test would pass without checking anything.
        EXPECT_GT(checked, 500);
    }
}

// A new caption colour ("Window Header Color") reaches the strip's copy open over the strip.
TEST_F(EditWindowTest, TheCaptionColoursRepaintTheOpenStripCopy) {
    // Moving over the strip opens its copy. The colours change after that, so PaintCap has to
    // reach labels that already exist and not just those made later.
    window->menuBar().MainMenu_MouseMove(0, 0);
    ASSERT_TRUE(window->menuBar().copyOpen());
    look.record.CaptionBackColor = 0x2040A0;
    look.record.CaptionTextColor = 0x000000;
    window->PaintCap();
    const QWidget* copy = window->findChild<QWidget*>(QStringLiteral("DummyMenu"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->palette().color(QPalette::Window), core::colorFromRef(0x2040A0));
    const QList<QLabel*> labels = copy->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), kStripLabelCount);
    for (const QLabel* label : labels) {
        // The highlighted label wears colours of its own and would fail the comparison rightly, so
        // it is left out.
        if (window->menuBar().highlightedLabel() == labels.indexOf(label)) continue;
        EXPECT_EQ(label->palette().color(QPalette::Window), core::colorFromRef(0x2040A0))
            << label->text().toStdString();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), core::colorFromRef(0x000000))
            << label->text().toStdString();
    }
    window->menuBar().UnloadCopy();
}

TEST_F(EditWindowTest, TheCaptionOfANarrowWindowIsOfferedAsATip) {
    QLabel* caption = window->chrome().MoverLabel;
    const auto hover = [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), caption->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(caption, &move);
    };
    hover();
    // Counts the visible tips among the application's top-level windows, since a tip is not a
    // child of the caption it belongs to.
    const auto tips = [] {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Tips") && top->isVisible()) ++shown;
        return shown;
    };
    EXPECT_EQ(tips(), 0) << "six cells wide: no tip";
    // 3 * 2280 + 360 = 7200 twips are 480 pixels, half the width less some, and too narrow for the
    // caption. The events are processed first so that the hover meets the new layout.
    window->resize(core::twipsToPixel(3 * 2280 + 360), window->height());
    QApplication::processEvents();
    hover();
    EXPECT_EQ(tips(), 1);
}

TEST_F(EditWindowTest, TheFingersStandBesideTheirCellsAndTheBookmarkIsDraggedWithinTheSheet) {
    using Finger = EditWindow::Finger;
    state.Settings.Record.BookmarkPointer = -1;
    state.Settings.Record.LastUsedPointer = -1;
    window->ShowCurrentView();
    const GridLayout& layout = window->gridLayout();
    const core::TwipsBox cell0 = layout.place({CellGrid::Sheet, 0});
    const QSizeF size = window->PointerSize();
    ASSERT_TRUE(window->pointerShown(Finger::Bookmark));
    EXPECT_FALSE(window->pointerShown(Finger::LastUsed)) << "no cell was used yet";
    // The finger's right edge lines up with the cell's, and it is centred on the cell's height. A
    // finger 300 high on a cell of 240 would start (300 - 240) / 2 = 30 twips above it.
    EXPECT_EQ(window->pointerPlace(Finger::Bookmark),
              QPointF(cell0.Left + cell0.Width - size.width(), cell0.Top - (size.height() - cell0.Height) / 2));

    // A press on a clip puts the last-used finger at that cell's right end.
    const CellRef used{CellGrid::Sheet, 4};
    QWidget* grid = window->gridView();
    click(grid, grid->mapFrom(window.get(), window->cellCentre(used)));
    ASSERT_TRUE(window->pointerShown(Finger::LastUsed));
    const core::TwipsBox usedBox = layout.place(used);
    EXPECT_EQ(window->pointerPlace(Finger::LastUsed).x(), usedBox.Left + usedBox.Width - size.width());
    // As a child of the grid the finger is cut off at the grid's edge and can't cover the bars or
    // the strips.
    EXPECT_EQ(window->fingerWidget(Finger::LastUsed)->parentWidget(), grid);

    // The bookmark follows the left button and stops at the sheet's edges.
    QWidget* bookmark = window->fingerWidget(Finger::Bookmark);
    const QPointF start = bookmark->mapToGlobal(QPointF(3, 3));
    // The finger moves while it is dragged, so a point is given on the screen and mapped into the
    // finger afresh for each event. A move carries no button of its own, just the set of those
    // held.
    const auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, bookmark->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bookmark, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(2, 3), Qt::LeftButton);
    // Two pixels right and three down make 30 and 45 twips, measured from where the bookmark stood
    // at the press.
    EXPECT_EQ(window->pointerPlace(Finger::Bookmark) - QPointF(cell0.Left + cell0.Width - size.width(),
                                                               cell0.Top - (size.height() - cell0.Height) / 2),
              QPointF(2, 3) * core::kTwipsPerPixel);
    const core::TwipsBox last = layout.place({CellGrid::Sheet, core::kSheetCellCount - 1});
    struct Case {
        QPointF by;
        QPointF place;
    };
    // Both moves start from the press and overshoot by far, so the place is decided by the stops:
    // at the top left {0, -60}, at the bottom right the last cell, with the finger's width taken
    // off so that it stays inside.
    for (const Case& c : {Case{{-5000, -5000}, {0, -60}},
                          Case{{90000, 90000}, {last.Left + last.Width - size.width(), last.Top}}}) {
        send(QEvent::MouseMove, start + c.by, Qt::LeftButton);
        EXPECT_EQ(window->pointerPlace(Finger::Bookmark), c.place) << c.by.x();
        // The place is kept relative to the background; the widget's position is that place plus
        // the grid's offset, turned into pixels.
        const QPointF offset = window->gridView()->offset();
        EXPECT_EQ(bookmark->pos(), core::twipsToPixels({c.place.x() + offset.x(), c.place.y() + offset.y(),
                                                        size.width(), size.height()})
                                       .topLeft());
    }
    send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    EXPECT_TRUE(window->pointerShown(Finger::Bookmark)) << "a drag is no click";
}

TEST_F(EditWindowTest, TheLastUsedFingerShowsItsClipOnlyWithYellowTipsOffAndAClickHidesIt) {
    using Finger = EditWindow::Finger;
    state.Settings.Record.LastUsedPointer = -1;
    const CellRef used{CellGrid::Sheet, 4};
    QWidget* grid = window->gridView();
    // The finger has no place until a cell is used, so a click on cell 4 comes first.
    click(grid, grid->mapFrom(window.get(), window->cellCentre(used)));
    QWidget* finger = window->fingerWidget(Finger::LastUsed);
    const auto hover = [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), finger->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(finger, &move);
    };
    struct Case {
        quint8 yellowHelp;
        bool clipShown;
    };
    // With the value 0 the hover starts the tip and shows no clip; with 1 it shows the clip and no
    // tip. The second case also needs the wait begun in the first to be over.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        state.Settings.Record.YellowPopupHelp = c.yellowHelp;
        // Clears the clip shown before, so that a match with cell 4 can come from this hover
        // alone.
        window->road().showClip({});
        hover();
        EXPECT_EQ(window->road().shown().cell == used, c.clipShown) << int(c.yellowHelp);
        EXPECT_EQ(state.DialogResult, 0) << "the hand-over is taken at once";
        EXPECT_EQ(window->tipTimer().running(), c.yellowHelp == 0) << "the finger's tip is yellow";
    }
    click(finger);
    EXPECT_FALSE(window->pointerShown(Finger::LastUsed));
}

TEST_F(EditWindowTest, ADragOfAClipKeepsTheMouseAndItsReleaseIsTheDropOnTheCellUnderIt) {
    QList<std::pair<int, int>> drops;
    QList<QList<core::MoveEntry>> started;
    window->hooks().DragStarted = [&](const QList<core::MoveEntry>& cells) { started.append(cells); };
    window->hooks().DragDrop = [&](int cell, int button) { drops.append({cell, button}); };
    QWidget* grid = window->gridView();
    // Cell centres come in window pixels and are mapped to the grid, as the drag's events all go
    // there, even those over another cell.
    const auto at = [&](CellRef cell) {
        return QPointF(grid->mapFrom(window.get(), window->cellCentre(cell)));
    };
    const auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, grid->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    };
    // Empty sheet cells in sight.
    QList<int> empty;
    // Cells 0 to 9 hold clips, so the search starts at 10. The margin of 2 pixels keeps a cell at
    // the very edge of the view out, where the point might miss the grid.
    for (int index = 10; index < core::kSheetCellCount && empty.size() < 2; ++index) {
        if (grid->rect().adjusted(2, 2, -2, -2).contains(at({CellGrid::Sheet, index}).toPoint()))
            empty.append(index);
    }
    ASSERT_EQ(empty.size(), 2);
    struct Case {
        Qt::MouseButton button;
        CellRef from, to;
        std::pair<int, int> drop;  // none: {-1, 0}
    };
    // The drop reports the cell and the button, 1 for left and 2 for right. An index of -1 marks
    // the case in which no drop may be reported.
    const Case cases[] = {
        {Qt::LeftButton, {CellGrid::Sheet, 2}, {CellGrid::Sheet, empty[0]}, {empty[0], 1}},
        {Qt::RightButton, {CellGrid::Sheet, 3}, {CellGrid::Sheet, empty[1]}, {empty[1], 2}},
        // A slot takes no drop.
        {Qt::LeftButton, {CellGrid::Sheet, 4}, {CellGrid::ClipboardSlots, 3}, {-1, 0}},
    };
    for (const Case& c : cases) {
        drops.clear();
        send(QEvent::MouseButtonPress, at(c.from), c.button, c.button);
        // 250 twips and more from the press: the drag starts; then the pointer goes to the target.
        send(QEvent::MouseMove, at(c.from) + QPointF(0, 20), Qt::NoButton, c.button);
        // &c - cases is the case's index, so each round must add exactly one start: a press with a
        // move starts one drag, not one for every move.
        ASSERT_EQ(started.size(), &c - cases + 1) << c.from.index;
        EXPECT_EQ(started.back().front().Cell, c.from.index);
        EXPECT_TRUE(static_cast<GridView*>(grid)->dragging());
        send(QEvent::MouseMove, at(c.to), Qt::NoButton, c.button);
        send(QEvent::MouseButtonRelease, at(c.to), c.button, Qt::NoButton);
        EXPECT_FALSE(static_cast<GridView*>(grid)->dragging());
        // The release over a slot ends the drag as the others do, and what is missing is the
        // DragDrop call, so an empty list is expected.
        const QList<std::pair<int, int>> expected =
            c.drop.first < 0 ? QList<std::pair<int, int>>{} : QList<std::pair<int, int>>{c.drop};
        EXPECT_EQ(drops, expected);
    }
}

}  // namespace
}  // namespace ovanta::main_window

namespace ovanta::main_window {
namespace {

TEST_F(EditWindowTest, TheWindowTakesItsKeysFirstAndTheMarkerLeadsThePointerToThePaste) {
    state.Views.CurrentView.Keyboard = 1;
    state.Views.CurrentView.MarkerCell = 26;  // sheet cell 0
    // The marker is switched on with its cell already set. Three steps down lead from position 26
    // to 29, since a step down in the vertical arrangement is one position.
    window->SetMarkerVisible(true);
    for (int i = 0; i < 3; ++i) typeKey(window.get(), Qt::Key_Down);
    EXPECT_EQ(state.Views.CurrentView.MarkerCell, 29);
    ASSERT_TRUE(window->markerVisible());
    // The marker's rectangle is in the grid's coordinates, so both the cell's centre and the
    // pointer recorded by the keyboard double are mapped there first.
    EXPECT_TRUE(window->markerRect().contains(
        window->gridView()->mapFrom(window.get(), window->cellCentre({CellGrid::Sheet, 3}))));
    EXPECT_TRUE(window->markerRect().contains(window->gridView()->mapFromGlobal(keyboard.mouse)))
        << "the pointer stands on the marker";

    // Return uses the clip in the marked cell, 29 - 26 = 3, which is Group.3.
    typeKey(window.get(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(paste.log.count("UseClip"), 1);
    EXPECT_EQ(paste.log.calls().back(), call("UseClip", QStringLiteral("/data/Clip_Data/Group0/Group.3"),
                                             QStringLiteral("/data/Clip_Data/Group0/Thumb.3")));
}

TEST_F(EditWindowTest, TheMarkerIsARedBoxTwoPixelsWideThroughWhichTheCellShows) {
    state.Views.CurrentView.Keyboard = 1;
    state.Views.CurrentView.MarkerCell = 26;  // sheet cell 0
    window->SetMarkerVisible(true);
    // The arrow keys bring it into sight.
    typeKey(window.get(), Qt::Key_Down);
    typeKey(window.get(), Qt::Key_Up);
    ASSERT_TRUE(window->markerVisible());
    // The place is taken while the marker shows, and the picture without it is made right after,
    // so the two images differ by the marker alone.
    const QRect box = window->markerRect();
    const QImage with = window->gridView()->grab().toImage();
    window->SetMarkerVisible(false);
    const QImage without = window->gridView()->grab().toImage();
    ASSERT_TRUE(with.rect().contains(box)) << "the marker is in sight";
    const int middle = box.center().y();
    // Two pixels at the left edge are checked to pin the line's width. QRect::right() is the last
    // column inside the box, so it has to be red as well.
    for (const QPoint border :
         {QPoint(box.left(), middle), QPoint(box.left() + 1, middle), QPoint(box.right(), middle)})
        EXPECT_EQ(with.pixelColor(border), QColor(0xFF, 0, 0)) << border.x();
    // The third pixel is the first inside the line, which keeps a thicker border from passing.
    EXPECT_NE(with.pixelColor(box.left() + 2, middle), QColor(0xFF, 0, 0));
    // Comparing with the unmarked picture holds whatever colour the cell has.
    EXPECT_EQ(with.pixelColor(box.center()), without.pixelColor(box.center())) << "the inside is not filled";
}

TEST_F(EditWindowTest, DigitsOpenTheJumpBoxAndARepeatedKeyCountsOnlyOnce) {
    state.Views.CurrentView.Keyboard = 1;
    // The numbers are shown first, as they are what the digits typed here refer to.
    state.Views.ShowSlotNumbers = true;
    window->ShowSlotNumberLabels();
    typeKey(window.get(), Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    ASSERT_TRUE(window->jumpFrame()->isVisible());
    EXPECT_EQ(window->jumpFrame()->text(), QStringLiteral("1"));
    // X11's release of a held key is dropped; its last, real release counts.
    typeKey(window.get(), Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), true);
    EXPECT_EQ(window->jumpFrame()->text(), QStringLiteral("1"));
    typeKey(window.get(), Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    EXPECT_EQ(window->jumpFrame()->text(), QStringLiteral("12"));
    // The click has to empty the collected digits along with hiding the box; otherwise the next
    // digit would be added to "12".
    click(window->jumpFrame());
    EXPECT_FALSE(window->jumpFrame()->isVisible()) << "a click closes the box";
    EXPECT_TRUE(window->keys().jumpDigits().isEmpty());
}

TEST_F(EditWindowTest, AMacroLabelsClickOpensItsTextBoxWhichTakesLowerCaseLettersOnly) {
    const QString folder = QStringLiteral("/data/Clip_Data/Group21");
    addClip(folder, QStringLiteral("Group.100"), QStringLiteral("Thumb.100"), QStringLiteral("clip 100"));
    files.addFile(folder + QStringLiteral("/Macros.dat"), capture_paste::writeMacroRecords({{"sig", 100, 1}}));
    state.Settings.Record.CurrentView = 9;
    state.Views.CurrentView.Sheet = 21;
    window->ShowCurrentView();
    // The text box can take the typing only if the window hands it the focus, and typeKey sends to
    // whatever holds it.
    window->activateWindow();
    QApplication::processEvents();

    // Label 1 is the one the record names. Its text comes up selected, so the first letter typed
    // replaces "sig" instead of being added to it.
    window->HotKeyFrame_Click(1);
    QLineEdit* text = window->macroText();
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->selectedText(), QStringLiteral("sig"));
    EXPECT_EQ(text->maxLength(), 20);
    ASSERT_EQ(window->focusWidget(), text);
    // A capital is turned into its small letter, the exclamation mark is refused and the comma is
    // taken, which leaves "a,". The focus check before this makes sure the keys reach the box and
    // not the window's own key handling.
    typeKey(window.get(), Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    typeKey(window.get(), Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"));
    typeKey(window.get(), Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    EXPECT_EQ(text->text(), QStringLiteral("a,"));
    EXPECT_EQ(window->gridLayout().hotKeyLabels()[1].caption, QStringLiteral("a,")) << "the label follows";

    // The press goes straight to the road, without a mouse event, on cell 100, to which the edited
    // macro belongs.
    window->road().sheetCellPressed(100, 1, 0, {});
    EXPECT_FALSE(text->isVisible()) << "a press on a cell hides the box";
}

}  // namespace
}  // namespace ovanta::main_window
