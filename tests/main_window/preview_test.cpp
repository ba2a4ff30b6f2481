// The preview window offscreen over a store made by the store generator: what it shows cell by
// cell, the order in which the hover feeds it, the manual place kept in the view files and the
// relayout on a monitor of another scale.
#include "main_window/preview.h"
#include "main_window/grid_windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/record_reader.h"
#include "core/look/look_fixture.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/view_store.h"
#include "main_window/preview_window.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;

// Answers the preview's questions about the other windows from plain fields and records what it
// asks for. A test changes a field between two calls to move the pointer on or off a window. The
// column is empty by default, which stands for a floating column that is not open.
class FakeHost : public PreviewHost {
public:
    std::optional<core::TwipsBox> MainWindowBox() override { return core::TwipsBox{1500, 1500, 7000, 9000}; }
    double MainChromeHeight() override { return 1000; }
    int VisibleColumns() override { return 3; }
    bool PointerOverGrid(QPoint) override { return overGrid; }
    bool MenuOpen() override { return false; }
    // operator[] adds an empty caption for an unknown cell, so clipboard slots, which SetUp gives
    // no caption, read as "".
    QString CellCaption(CellRef cell) override { return captions[key(cell)]; }
    int LastSlotIndex() override { return lastSlot; }
    void SetCellCaption(CellRef cell, const QString& caption) override { captions[key(cell)] = caption; }
    // Keeps only the last painted cell. Restoring the marked cell clears it, so an empty value
    // means that no shown cell is painted at the moment.
    void PaintShownCell(CellRef cell) override { painted = cell; }
    void RestoreMarkedCell() override { painted.reset(); }
    void HideCellButtons() override {}
    void RequestTip(const core::TipRequest& request) override { tips.push_back(request); }
    std::optional<core::TwipsBox> ListWindowBox() override { return column; }
    double ListChromeHeight() override { return 375; }
    bool PointerOverList(QPoint) override { return overColumn; }

    // Gives grid and index one number, which stays unique while a grid has fewer than 1000 cells.
    static int key(CellRef cell) { return int(cell.grid) * 1000 + cell.index; }
    std::map<int, QString> captions;
    int lastSlot = 2;
    bool overGrid = true;
    std::optional<CellRef> painted;
    std::vector<core::TipRequest> tips;
    std::optional<core::TwipsBox> column;
    bool overColumn = false;
};

// Writes nothing and only counts, so a test can tell one save from none or two.
class CountingSaver : public core::ViewSaverPort {
public:
    void SaveView() override { ++saves; }
    int saves = 0;
};

// Replaces a file the generator has already written. False means that the file did not open or
// took fewer bytes than given.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray editorClip(const QString& text) {
    return core::textClipData(core::unicodeTextContent(text));
}

// The head carries the text and the trailer the source title and the name, so the preview accepts
// the file as a sound description.
QByteArray editorDescription(const QString& text, const QString& name) {
    return core::editorPreviewHead(core::unicodeTextContent(text)) +
           core::longTrailer(QStringLiteral("Notes - Editor"), name, 0xFFFFFF);
}

// Sheet 0 of twelve clips (cells 3, 7 and 11 pictures) and three slots; cell 4 encrypted,
// cell 5 a floating column, cell 6 with a cut description, cell 8 without its data file, slot 1
// with a cut description.
class PreviewTest : public ::testing::Test {
protected:
    // The order matters: the generator writes a complete store first, single files are then
    // overwritten or removed, and the preview is loaded last, when folders and state are filled
    // in. The ASSERTs end the setup at the first failure, so later steps do not run on half a
    // store.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        clipData = dir.filePath(QStringLiteral("Clip_Data/"));
        tools::StoreLayout layout;
        layout.sheets = 1;
        layout.clipsPerSheet = 12;
        layout.clipboardSlots = 3;
        layout.historyInserts = 0;
        QString error;
        ASSERT_TRUE(tools::writeClipStore(clipData, layout, nullptr, &error)) << error.toStdString();
        folders = core::ClipFolders::under(dir.path(), clipData);
        const QString sheet = folders.sheetFolder(0);
        const QString encrypted = QStringLiteral(" $$Encrypted$$ \x01\x02secret");
        ASSERT_TRUE(writeFile(core::joinPath(sheet, "Group.4"), editorClip(encrypted)));
        ASSERT_TRUE(writeFile(core::joinPath(sheet, "Thumb.4"), editorDescription(encrypted, "Locked")));
        const QString column = QStringLiteral("$$Clip Coll$$0L5");
        ASSERT_TRUE(writeFile(core::joinPath(sheet, "Group.5"), editorClip(column)));
        ASSERT_TRUE(writeFile(core::joinPath(sheet, "Thumb.5"), editorDescription(column, "Column")));
        // 30 bytes here and 40 for slot 1 are below the 50 that a description without the Unicode
        // ending needs, so both count as corrupt.
        ASSERT_TRUE(writeFile(core::joinPath(sheet, "Thumb.6"), QByteArray(30, 'x')));
        // Thumb.8 stays, so the cell has a description but no clip data, which leads to a
        // different message from a corrupt description.
        ASSERT_TRUE(QFile::remove(core::joinPath(sheet, "Group.8")));
        ASSERT_TRUE(writeFile(core::joinPath(folders.clipsFolder, "Clip1.tmb"), QByteArray(40, 'y')));
        for (int cell = 0; cell < 12; ++cell) host.captions[FakeHost::key({CellGrid::Sheet, cell})] = "clip";

        // Ends in a slash because file names are appended to it directly, as the tests do with
        // Views3.dat.
        state.DataFolder = dir.path() + QLatin1Char('/');
        state.ClipDataFolder = clipData;
        state.Settings = core::loadSettingsBytes({}).state;
        // Mode 2, the corner mode, is the start for all tests; those about another mode set it
        // themselves. The stored place of 600, 900 twips is 40, 60 pixels.
        state.Views.CurrentView.Viewer = 2;
        state.Views.CurrentView.ViewerLeft = 600;
        state.Views.CurrentView.ViewerTop = 900;
        preview.LoadPreview();
    }

    // Asking for the window makes it if the preview is loaded and none exists yet. After an unload
    // the pointer is null, so this helper may only be used while the preview is loaded.
    Viewer& window() { return *preview.window(); }
    QString shownText() { return window().Label1->toPlainText(); }

    QTemporaryDir dir;
    QString clipData;
    core::ClipFolders folders;
    testing::LookFixture look;
    core::AppState state;
    platform::LinuxFileSystem files;
    CountingSaver saver;
    FakeHost host;
    QString picked;
    // Declared last because it is built from the members above: they exist before it and are
    // destroyed after it. The lambda reads folders when it is called, so SetUp can fill them in
    // after the preview has been constructed.
    Preview preview{state, look.env, files, saver, host, picked, [this] {
                        return PreviewClipFolders{folders.sheetFolder(0), folders.clipsFolder};
                    }};
};

// An empty text in a row means any text that is not empty, as the generator chooses the content. A
// corrupt description renames a sheet cell to "Bad File" and leaves it unpainted, while a slot
// keeps its caption and is painted. A missing data file leaves the caption alone.
TEST_F(PreviewTest, ShowsEachCellAsItsFilesAllow) {
    const struct {
        CellRef cell;
        const char* text;  // nullptr: a picture
        const char* caption;
        bool painted;
    } cases[] = {
        {{CellGrid::Sheet, 0}, "", "clip", true},
        {{CellGrid::Sheet, 3}, nullptr, "clip", true},
        {{CellGrid::Sheet, 4}, "Encrypted", "clip", true},
        {{CellGrid::Sheet, 5}, "Floating Column", "clip", true},
        {{CellGrid::Sheet, 6}, "The clip description file is missing or corrupt", "Bad File", false},
        {{CellGrid::Sheet, 8}, "The clip file is missing!", "clip", false},
        {{CellGrid::ClipboardSlots, 0}, "", "", true},
        {{CellGrid::ClipboardSlots, 1}, "The clip description file is missing or corrupt", "", true},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(int(c.cell.grid)) + "/" + std::to_string(c.cell.index);
        // Without this a cell painted by the row before would pass for this one.
        host.painted.reset();
        if (c.cell.grid == CellGrid::Sheet)
            preview.LibShow(c.cell.index);
        else
            preview.ClipShow(c.cell.index);
        if (!c.text) {
            EXPECT_TRUE(preview.PreviewShowsPicture()) << name;
            EXPECT_GT(window().Picture1->pixmap().width(), 0) << name;
            EXPECT_FALSE(window().SourceLabel->text().isEmpty()) << name;
        } else {
            EXPECT_FALSE(preview.PreviewShowsPicture()) << name;
            if (*c.text)
                EXPECT_EQ(shownText(), QString::fromUtf8(c.text)) << name;
            else
                EXPECT_FALSE(shownText().isEmpty()) << name;
        }
        EXPECT_EQ(host.CellCaption(c.cell), QString::fromUtf8(c.caption)) << name;
        EXPECT_EQ(host.painted.has_value(), c.painted) << name;
    }
    // The same cell again reads nothing and keeps what is shown.
    preview.LibShow(0);
    const QString first = shownText();
    // With its data file gone, a second read would show the message about a missing clip file, so
    // unchanged text proves that the shown cell was not read again.
    ASSERT_TRUE(QFile::remove(core::joinPath(folders.sheetFolder(0), "Group.0")));
    preview.LibShow(0);
    EXPECT_EQ(shownText(), first);
    EXPECT_EQ(preview.ShownClipKind(), QString());
}

// Follows the order of the hover: timer on, number, picture cleared, text, marker check, source
// title. The window is shown by the running timer and not by a direct call, so the test has to let
// events run.
TEST_F(PreviewTest, TheHoversFeedShowsTheWindowWithoutActivatingIt) {
    const QString slotMessage = QStringLiteral(
        "The clip description file is missing or corrupt.\r\n\r\nThis can be "
        "caused by your anti-virus program !");
    preview.SetHoverTimerEnabled(core::GridWindow::Main, true);
    preview.SetClipNumberCaption(QStringLiteral("Z 2"));
    preview.SetPreviewPicture(QImage());
    preview.SetPreviewText(slotMessage);
    QString clipText = slotMessage;
    // The message carries no clip marker, so the kind comes back empty.
    EXPECT_EQ(preview.Label1_Change2(clipText), QString());
    preview.SetPreviewSource(QStringLiteral("Untitled - Text Editor"));
    // Ends the wait after a second, so a window that never appears fails the ASSERT below and does
    // not hang the run.
    const QDeadlineTimer deadline(1000);
    while (!window().isVisible() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window().isVisible());
    EXPECT_TRUE(window().testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(window().windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowStaysOnTopHint);
    // The text widget returns line ends as \n, whatever was put in.
    EXPECT_EQ(shownText(), QString(slotMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(window().SourceLabel->text(), QStringLiteral("Untitled - Text Editor"));
    EXPECT_EQ(window().ClipNoCaption->text(), QStringLiteral("Z 2"));
    // Mode 2 with the pointer (5000, 5000 pixels) on the right of the primary: the top-left corner.
    EXPECT_EQ(window().pos(), QPoint(4, 4));

    // Held: the window stays and shows its font and information boxes.
    preview.SetPreviewHeld(true);
    preview.MovePreview();
    EXPECT_FALSE(window().FontFrame->isHidden());
    EXPECT_FALSE(window().InfoFrame->isHidden());
    preview.SetPreviewHeld(false);
    host.overGrid = false;
    preview.MovePreview();
    EXPECT_FALSE(window().isVisible());
    // isHidden looks at the box's own state. isVisible would be false simply because the window
    // around it is hidden.
    EXPECT_TRUE(window().FontFrame->isHidden());
}

// Calls the tick directly, so placing does not depend on timing. The main window's timer is
// switched on and off first to show that the two timers are separate and that the column's alone
// is left running.
TEST_F(PreviewTest, TheFloatingColumnsOwnTimerPlacesThePreviewBesideIt) {
    state.Views.CurrentView.Viewer = 1;
    host.column = core::TwipsBox{1500, 1500, 2970, 8025};
    host.overColumn = true;
    preview.SetHoverTimerEnabled(core::GridWindow::Main, true);
    preview.SetHoverTimerEnabled(core::GridWindow::Main, false);
    preview.SetHoverTimerEnabled(core::GridWindow::FloatingColumn, true);
    EXPECT_TRUE(preview.TimerListViewer().isActive());
    EXPECT_FALSE(preview.TimerViewer().isActive());
    preview.listPlacementTick();
    ASSERT_TRUE(window().isVisible());
    // Right of the column, below its title strip: (1500 + 2970 + 60, 1500 + 375 + 60) twips.
    EXPECT_EQ(window().pos(), QPoint(302, 129));
    // Placing does not stop the timer, so the preview goes on following the column until it is
    // stopped.
    EXPECT_TRUE(preview.TimerListViewer().isActive());
    host.overColumn = false;
    preview.listPlacementTick();
    EXPECT_FALSE(window().isVisible());
    HideListViewer(preview);
    EXPECT_FALSE(preview.TimerListViewer().isActive());
    // A closed column places nothing.
    host.column.reset();
    preview.SetHoverTimerEnabled(core::GridWindow::FloatingColumn, true);
    // With no column box to place against, the tick stops its own timer.
    preview.listPlacementTick();
    EXPECT_FALSE(preview.TimerListViewer().isActive());
}

// Counts the preview windows that exist, hidden ones included. Tests of late creation use this
// because asking the preview for its window would itself create one.
int viewersMade() {
    int made = 0;
    for (QWidget* widget : QApplication::allWidgets()) made += qobject_cast<Viewer*>(widget) != nullptr;
    return made;
}

// Loading alone makes no window, and neither do asking for the picture state, hiding or loading
// again. The first cell shown makes exactly one.
TEST_F(PreviewTest, TheLoadedWindowIsMadeWhenFirstNeededAtThePlaceItWasLoadedFor) {
    EXPECT_EQ(viewersMade(), 0) << "nothing shown yet";
    EXPECT_FALSE(preview.PreviewShowsPicture());
    preview.HidePreview();
    EXPECT_EQ(viewersMade(), 0);
    // Loaded again to be shown where it was: the place waits with the load.
    look.env.Reshow() = {-1, 1500, 3000, {}};
    preview.LoadPreview();
    EXPECT_EQ(look.env.Reshow().Reload, 0);
    EXPECT_EQ(viewersMade(), 0);
    preview.LibShow(0);
    ASSERT_EQ(viewersMade(), 1);
    const core::TwipsBox place = window().placeTwips();
    // Whole pixels cannot hold every twip value, so a difference of up to one pixel, 15 twips, is
    // allowed.
    EXPECT_NEAR(place.Left, 1500, core::kTwipsPerPixel);
    EXPECT_NEAR(place.Top, 3000, core::kTwipsPerPixel);
    // Unloaded before it was ever needed: nothing is made.
    preview.UnloadPreview();
    preview.LoadPreview();
    preview.UnloadPreview();
    EXPECT_EQ(preview.window(), nullptr);
    EXPECT_EQ(viewersMade(), 0);
}

// 100, 200 pixels become 1500, 3000 twips. The same place has to reach the current view, which
// goes through the saver, and the toggle record in Views3.dat, which is really written and read
// back here.
TEST_F(PreviewTest, AManualPlaceGoesIntoBothViewFiles) {
    state.Views.CurrentView.Viewer = 3;
    state.Settings.Record.CurrentView = 2;
    window().move(100, 200);
    preview.monitorTick();
    EXPECT_EQ(state.Views.CurrentView.ViewerLeft, 1500);
    EXPECT_EQ(state.Views.CurrentView.ViewerTop, 3000);
    EXPECT_EQ(saver.saves, 1);
    const platform::FileResult<QByteArray> views3 = files.readFile(state.DataFolder + "Views3.dat");
    ASSERT_TRUE(views3.ok());
    ASSERT_EQ(views3.value.size(), 10 * core::ViewToggleMemory::kSize);
    const core::ViewToggleMemory toggles =
        core::readViewToggleMemory(views3.value, 2 * core::ViewToggleMemory::kSize);
    EXPECT_EQ(toggles.ViewerTop, 3000);
    EXPECT_EQ(toggles.ViewerLeft, 1500);
    // Unmoved, nothing more is saved; the watcher's duty saves only a changed place.
    preview.monitorTick();
    preview.FollowPreviewPlacement();
    EXPECT_EQ(saver.saves, 1);
    // 120 pixels are 1800 twips, a changed place, so this time the follow call saves.
    window().move(120, 200);
    preview.FollowPreviewPlacement();
    EXPECT_EQ(saver.saves, 2);
    EXPECT_EQ(state.Views.CurrentView.ViewerLeft, 1800);
}

// No monitor covers this point. The window is brought to 4, 4 pixels, and the corrected place, 60
// twips each way, is stored in place of the one it was dragged to.
TEST_F(PreviewTest, AManualPlaceOnNoMonitorComesOntoTheMainWindowsMonitor) {
    state.Views.CurrentView.Viewer = 3;
    window().move(-4000, 3000);
    preview.monitorTick();
    EXPECT_EQ(window().pos(), QPoint(4, 4));
    EXPECT_EQ(state.Views.CurrentView.ViewerLeft, 60);
    EXPECT_EQ(state.Views.CurrentView.ViewerTop, 60);
}

// The new scale waits for the mouse button to be released, so the window does not change size
// during a drag. It then grows by half but keeps its top left pixel, with 2 pixels allowed for
// rounding.
TEST_F(PreviewTest, ADropOnAMonitorOfAnotherScaleLaysTheWindowOutAgainInPlace) {
    const int width = window().width();
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.0);
    window().move(2400, 100);
    look.leftButton = true;
    preview.monitorTick();
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.0);  // still dragged
    look.leftButton = false;
    preview.monitorTick();
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.5);
    EXPECT_NEAR(window().width(), width * 1.5, 2);
    EXPECT_EQ(window().pos(), QPoint(2400, 100));

    // A new scale for the same monitor is taken only once the check is armed again.
    look.table.setUserScale(1, false, 1.25);
    preview.monitorTick();
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.5);
    // Until it is armed, the check ignores a changed scale as long as the window stays on the same
    // monitor, so code that changes a scale has to arm it.
    preview.ArmMonitorCheck();
    preview.monitorTick();
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.25);
}

TEST_F(PreviewTest, TipsAndKeys) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window().ClipNoCaption, &move);
    QApplication::sendEvent(window().InfoCaption, &move);
    // ASSERT, because the lines below index both entries and would read past the end of a shorter
    // list.
    ASSERT_EQ(host.tips.size(), 2u);
    EXPECT_EQ(host.tips[0].TipText, clipIdTipText());
    EXPECT_EQ(host.tips[0].TipAltColor, 0);
    EXPECT_EQ(host.tips[1].TipAltColor, -1);
    EXPECT_TRUE(
        host.tips[1].TipText.startsWith(QStringLiteral("This is the clip preview window. It displays \r\n")));

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(window().Label1, &letter);
    EXPECT_TRUE(letter.isAccepted());
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(window().Label1, &f5);
    // Runs pending events before the window is looked up, so that work F5 has queued is done.
    // Afterwards the preview is unloaded and has no window.
    QApplication::processEvents();
    EXPECT_EQ(preview.window(), nullptr);
}

// 4 points are raised to the minimum of 6. Bold is stored as -1 for true, so compare it with 0 and
// not with 1. The choice is also written to the settings file at once.
TEST_F(PreviewTest, AChosenFontIsStoredUnscaledAndAtLeastSix) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(4);
    font.setBold(true);
    preview.applyChosenFont(font);
    EXPECT_EQ(state.Settings.Record.ViewerFontSize, 6);
    EXPECT_EQ(state.Settings.Record.ViewerFontBold, -1);
    EXPECT_EQ(state.Settings.ViewerFontName, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(QFile::exists(state.DataFolder + "ClipNimbal.def"));
}

}  // namespace
}  // namespace ovanta::main_window
