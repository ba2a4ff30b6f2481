// The graphics editor offscreen: opening a slot's, a sheet cell's and a floating column's clip,
// a new clip, the Exit road with its description write, and the main window given back on every
// way out.
#include "graphics_editor/graphics_editor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clip_description.h"
#include "core/formats/settings_record.h"
#include "core/formats/twips.h"
#include "core/look/colour_chooser_widgets.h"
#include "core/look/colour_choosers.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_replacement.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_platform.h"
#include "doubles/pdf_printer.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_menus_options_port.h"
#include "graphics_editor/art_form.h"
#include "graphics_editor/clip_art.h"
#include "graphics_editor/clip_art_drawings.h"
#include "graphics_editor/crop_pointers.h"
#include "graphics_editor/item_arranging.h"
#include "graphics_editor/mix_file.h"
#include "graphics_editor/new_block_form.h"
#include "graphics_editor/print_road.h"
#include "main_window/spelling.h"
#include "platform/message_box.h"
#include "support/full_disk.h"
#include "support/label_fit.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// The three places a clip can come from, in the fake file system. They end in a slash so that file
// names can be put straight behind them; chopped(1) gives the folder itself.
const QString kClips = QStringLiteral("/data/Clips/");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1/");
const QString kColumn = QStringLiteral("/data/Column/");

// A colour dialog that is cancelled at once: false, with neither the custom colours nor the chosen
// colour touched.
class NoColourDialog : public core::ColorDialogRunner {
public:
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef&, QWidget*) override { return false; }
};

// The program around the editor, as far as the editor asks for it. Questions are answered from
// fields a test sets beforehand, and notices are written into counters and lists the test reads
// afterwards. Saving goes through a real ClipSaver over the fake files and dialogs, so the bytes
// written can be checked.
class TestHost : public GraphicsEditorHost {
public:
    explicit TestHost(core::ColorChoosers& colours, core::MonitorInfo shown, platform::FileSystem& files,
                      platform::MessageBox& messages)
        : monitor(shown), saver(files, dialogs, messages, menus), colours_(colours) {}
    std::optional<core::CanvasFileChoice> chooseCanvasFile(const QString& clipName, QWidget*) override {
        return saver.chooseCanvasFile(clipName, names, core::SaveAsSuggestion::NextNumber, nullptr);
    }
    core::SaveOutcome saveCanvasAsFile(const core::CanvasFileChoice& choice, const QImage& canvas,
                                       std::optional<QRgb> transparentColour) override {
        return saver.SaveCanvasAsFile(choice, canvas, transparentColour, names);
    }
    // Choosing a file already moves the numbered names on. A choice that is then given up has to
    // put back the state from before it, which the choice carries along.
    void canvasFileGivenUp(const core::CanvasFileChoice& choice) override { names.restore(choice.before); }
    std::optional<QString> chooseImportFile(QWidget*) override {
        return dialogs.openFile(platform::OpenFileRequest{});
    }
    // Each cell has a data file, a description file and a layer file. A slot numbers the name, as
    // in Clip3.img, Clip3.tmb and Clip3.mix; the floating column and the sheet number the
    // extension, as in Group.3, Thumb.3 and Mixer.3.
    core::ClipFileSet clipFiles(core::CellRef cell) override {
        const QString n = QString::number(cell.index);
        switch (cell.grid) {
            case core::CellGrid::ClipboardSlots:
                return {kClips + "Clip" + n + ".img", kClips + "Clip" + n + ".tmb",
                        kClips + "Clip" + n + ".mix"};
            case core::CellGrid::FloatingColumn:
                return {kColumn + "Group." + n, kColumn + "Thumb." + n, kColumn + "Mixer." + n};
            case core::CellGrid::Sheet:
                break;
        }
        return {kSheet + "Group." + n, kSheet + "Thumb." + n, kSheet + "Mixer." + n};
    }
    core::MonitorInfo editorMonitor(core::CellGrid) override { return monitor; }
    void LoadSheet() override {
        // Besides counting, notes what the pick's mark says at this very moment, if a test has set
        // one. enableMainWindowMenus writes into the same list, so the order of loads and menus
        // can be read from it.
        ++sheetLoads;
        if (pickMark) marksAtLoad.append(*pickMark);
    }
    void enableMainWindowMenus() override { marksAtLoad.append(QStringLiteral("menus")); }
    void selectCell(core::CellRef cell) override { selected = cell; }
    core::ColorChoosers& colourChoosers() override { return colours_; }
    void resizingNoticeClosed() override { ++noticesClosed; }
    void autoSaveGraphicEdit(const core::ClipFileSet& files, const QString& name) override {
        // Path and name in one string with a bar between, so a test can compare a whole call at
        // once.
        autoSaved.append(files.data + "|" + name);
    }
    // Null until a test puts a slot row in place.
    core::ClipboardSlots* clipSlots() override { return slotRow; }
    void newSlotClipPlaced(int slot, const QString& name, core::ColorRef colour) override {
        // Slot, name and colour in hexadecimal, for example "0 Copy c0ffff".
        placed.append(QStringLiteral("%1 %2 %3").arg(slot).arg(name).arg(colour, 0, 16));
    }
    void slotClipSaved(int slot, const QString& name, core::ColorRef colour) override {
        savedInPlace.append(QStringLiteral("%1 %2 %3").arg(slot).arg(name).arg(colour, 0, 16));
    }
    // Answers at once, without a menu on the screen, with the command a test left in menuAnswer;
    // an empty string is a menu closed without a choice. The state is kept as it was at the call,
    // so a test can see what the editor offered.
    QString ShowEditorMenu(EditorMenu which, const EditorMenuState& state,
                           const core::MonitorInfo&) override {
        menusShown.append({which, state});
        return menuAnswer;
    }
    // Follows the pointer, so a test that checks spelling must set `spelling` first.
    main_window::SpellCheck& spellCheck() override { return *spelling; }
    platform::Clock& clock() override { return clockDouble; }
    main_window::SpellCheck* spelling = nullptr;
    // Time stands still until a test calls advance(), which makes the waits of the editor's timers
    // exact.
    testing::FakeClock clockDouble;
    core::ClipboardSlots* slotRow = nullptr;
    struct ShownMenu {
        EditorMenu which;
        EditorMenuState state;
    };
    QList<ShownMenu> menusShown;
    QString menuAnswer;
    QStringList placed;
    QStringList savedInPlace;
    QStringList autoSaved;

    core::MonitorInfo monitor;
    testing::FakeFileDialogs dialogs;
    testing::RecordingMenusOptionsPort menus;
    core::NumberedNames names;
    // Stands after `dialogs` and `menus` because its constructor is handed both, and members are
    // built in the order of their declaration.
    core::ClipSaver saver;
    int sheetLoads = 0;
    // The pick's mark as each reading of the sheet found it: "1" leaves the menus disabled.
    const QString* pickMark = nullptr;
    QStringList marksAtLoad;
    int noticesClosed = 0;
    std::optional<core::CellRef> selected;

private:
    core::ColorChoosers& colours_;
};

// A picture whose red grows to the right and green downwards, so a pixel that has been moved,
// mirrored or turned can be told by its colour.
QImage photo(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 60));
    return image;
}

// An editor with its surroundings as doubles: files, clipboard, main window, printer and host.
// `env`, `messages`, `table` and `sound` come from LookFixture. A test lays down a clip's files,
// opens its cell, acts on the window's own controls, and reads the model, the fake files or the
// recorded calls.
class GraphicsEditorWindow : public ::testing::Test, protected testing::LookFixture {
protected:
    GraphicsEditorWindow() {
        for (const QString& folder : {kClips, kSheet, kColumn}) fake.files.addFolder(folder.chopped(1));
        state.Monitors = table;
        // Both timers run before the editor opens, so a test can see them stopped while it is up
        // and started again after it.
        ports.enabledTimers = {core::MainWindowTimer::ClipboardWatch, core::MainWindowTimer::EdgeWatch};
        // The colour buttons' pressed picture is missing here; its notice comes once, now.
        env.pressedPicture();
        // Tests that count messages compare with this number and so leave that notice out.
        noticesBefore = messages.shown().size();
    }
    ~GraphicsEditorWindow() override {
        if (editor.window()) {
            // With the change flag down the exit asks nothing. A "Save ?" here would wait for an
            // answer that nobody gives.
            editor.window()->model().CanvasChanged = false;
            static_cast<EditPicRoads&>(editor).exitEditor();
        }
        // Windows given to deleteLater are deleted now, in the destructor's body, while the
        // members they may refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A clip whose data file is a bare BMP and whose description has a long trailer.
    void addPictureClip(const QString& data, const QString& description, const QImage& picture,
                        const QString& name, core::ColorRef colour) {
        fake.files.addFile(data, core::encodeBmp(picture));
        // 600 bytes stand where the thumbnail would be, and the note, name and colour are appended
        // behind them. No test may take the head of this file for a picture before a save has
        // written one.
        fake.files.addFile(description, QByteArray(600, 'x'));
        core::ClipFiles(fake.files)
            .WriteClipNote(description, QStringLiteral("a source"), name, colour, core::TrailerWrite::Append);
    }

    // For clips that are expected to open, since the window is dereferenced at the end. Tests in
    // which the editor closes itself while reading call ShowEditPic and look at window()
    // themselves.
    EditPic& open(core::CellRef cell) {
        editor.ShowEditPic(cell);
        EditPic* window = editor.window();
        EXPECT_NE(window, nullptr);
        QCoreApplication::processEvents();  // the clip is read once the window is up
        return *window;
    }

    // Leaves by the Exit button, whose member is named CancelBtn. It works only while the canvas
    // counts as unchanged; otherwise the click would stop in the "Save ?" question.
    void exitWithoutQuestion() {
        ASSERT_NE(editor.window(), nullptr);
        editor.window()->CancelBtn->click();
        EXPECT_EQ(editor.window(), nullptr);
    }

    // The state each way out must restore: window visible, both timers running, and the flag that
    // the editor is open taken down.
    void expectMainWindowBack() {
        EXPECT_TRUE(ports.mainWindow.visible);
        EXPECT_TRUE(ports.TimerEnabled(core::MainWindowTimer::ClipboardWatch));
        EXPECT_TRUE(ports.TimerEnabled(core::MainWindowTimer::EdgeWatch));
        EXPECT_FALSE(state.PictureEditorOpen);
    }

    qsizetype noticesBefore = 0;
    testing::FakePlatform fake;
    core::AppState state;
    NoColourDialog colourDialog;
    core::ColorChoosers colours{fake.files, QStringLiteral("/data/Clip_Data"), colourDialog};
    testing::RecordingMainWindowPort ports;
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    TestHost host{colours, table.primary(), fake.files, messages};
    // The two strings through which the main window hands a picked clip to the editor. pickMark
    // refers to them, so a test that writes here acts as the main window would.
    QString PickedClipFile;
    QString PickedClipThumb;
    ClipPickMark pickMark{PickedClipFile, PickedClipThumb};
    testing::PdfPrinter printer;
    PrintRoad printRoad{printer, host.dialogs, messages};
    // Declared last, so it is built after the things it refers to and destroyed before them.
    // `ports` stands in four places because the one double plays four of the editor's ports.
    GraphicsEditor editor{
        {env, state, fake.files, messages, ports, ports, ports, ports, marker, host, pickMark, printRoad}};
};

TEST_F(GraphicsEditorWindow, ASlotClipOpensAsOneCentredItemWithTheMainWindowHeld) {
    // 0xC0FFFF is the yellow a slot's clip has by default; the exit test below shows it coming
    // back for white.
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EXPECT_FALSE(ports.mainWindow.visible);
    EXPECT_FALSE(ports.TimerEnabled(core::MainWindowTimer::ClipboardWatch));
    EXPECT_FALSE(ports.TimerEnabled(core::MainWindowTimer::EdgeWatch));
    EXPECT_TRUE(state.PictureEditorOpen);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ovanta Graphics Editor"));
    // The whole primary monitor, 1920 x 1080 pixels or 28800 x 16200 twips. These two pairs are
    // behind the coordinates used in the rest of the tests.
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1920, 1080));

    const EditorModel& model = window.model();
    ASSERT_EQ(model.Items.count(), 1);
    const PicItem& item = model.Items.PicItems[0];
    EXPECT_EQ(item.Kind, qint16(ItemKind::Picture));
    EXPECT_EQ(item.Angle, kNeverRotated);
    EXPECT_EQ(QSizeF(item.Width, item.Height), QSizeF(320 * 15, 200 * 15));
    // 320 x 200 pixels are 4800 x 3000 twips, so the item stands at 12000, 6600 twips, which is
    // pixel 800, 440. Later tests click on this picture by those numbers.
    EXPECT_EQ(QPointF(item.Left, item.Top), QPointF((28800 - 4800) / 2, (16200 - 3000) / 2));
    EXPECT_EQ(model.Items.Pictures[0].pixel(10, 10), photo(320, 200).pixel(10, 10));
    EXPECT_EQ(window.clipName(), QStringLiteral("Sunset"));
    EXPECT_EQ(window.clipSource(), QStringLiteral("a source"));
    EXPECT_TRUE(window.SaveBtn->isEnabled());
    EXPECT_EQ(window.ShoSize->text(), QStringLiteral(" 320 by 200 pixels"));
    // "Change Units" steps through inches and millimetres back to pixels.
    for (const char* caption : {" 3.33 by 2.08 Ins.", " 84 by 52 mm.", " 320 by 200 pixels"}) {
        // At 15 twips to the pixel and 1440 to the inch there are 96 pixels in an inch: 320 / 96
        // gives 3.33. The millimetres are cut and not rounded, since 320 is 84.67 mm and shows as
        // 84. The third press is back at pixels.
        window.UnitsBtn->click();
        EXPECT_EQ(window.ShoSize->text(), QLatin1String(caption));
    }

    exitWithoutQuestion();
    expectMainWindowBack();
    // The exit reads the sheet again once, and the next check asks that the cell the clip came
    // from is the one selected.
    EXPECT_EQ(host.sheetLoads, 1);
    EXPECT_EQ(host.selected, (core::CellRef{core::CellGrid::ClipboardSlots, 0}));
    // Nothing was written to the clipboard: the user's copy stays.
    for (const auto& call : fake.clipboard.calls())
        EXPECT_NE(call.kind, testing::FakeClipboard::CallKind::SetContents);
}

TEST_F(GraphicsEditorWindow, ACellWithLayersOpensWithEveryItemTheFrontOneCurrent) {
    addPictureClip(kSheet + "Group.8", kSheet + "Thumb.8", photo(200, 100), "Layers", 0xFFFFFF);
    CanvasItems saved;
    saved.reset();
    for (int n = 0; n < 3; ++n) {
        // reset() has made item 0 already; only the second and third need an append().
        if (n > 0) saved.append();
        PicItem& item = saved.PicItems[std::size_t(n)];
        item.Kind = qint16(ItemKind::Picture);
        item.Angle = kNeverRotated;
        item.Width = item.TrueWidth = float(40 * 15);
        item.Height = item.TrueHeight = float(30 * 15);
        // Left edges at 1000, 2000 and 3000 twips, so each item can be known by its place after
        // the layers have been read back.
        item.Left = float(1000 * (n + 1));
        item.Top = 2000;
        saved.Pictures[std::size_t(n)] = photo(40, 30);
    }
    saved.ZOrderList = {2, 0, 1};  // item 1 in front
    saved.CanvasColour = 0x00FF00;
    MixSaving saving;
    // The window size the layers are saved for is the one the editor opens with here, and the
    // places are expected back just as they were saved.
    saving.Width = 28800;
    saving.Height = 16200;
    fake.files.addFile(kSheet + "Mixer.8", SaveMix(saved, saving));

    EditPic& window = open({core::CellGrid::Sheet, 8});
    const EditorModel& model = window.model();
    ASSERT_EQ(model.Items.count(), 3);
    EXPECT_EQ(model.Items.ZOrderList, (std::vector<int>{2, 0, 1}));
    // The last index in the stacking order is the item in front, and that is the one made current.
    EXPECT_EQ(model.CurrentItem, 1);
    EXPECT_EQ(model.Items.CanvasColour, 0x00FF00);
    EXPECT_EQ(model.Items.PicItems[2].Left, 3000);
    // Reading layers is no edit. If it set the flag, the exit below would ask its question.
    EXPECT_FALSE(model.CanvasChanged);
    // 2000 / 15 is 133, so the point is 138, 138. The items are 40 pixels wide and begin at 66,
    // 133 and 200, so only item 1 lies under it.
    EXPECT_EQ(window.canvasView()->itemAt(QPoint(2000 / 15 + 5, 2000 / 15 + 5)), std::optional<int>(1));
    exitWithoutQuestion();
    expectMainWindowBack();
}

TEST_F(GraphicsEditorWindow, ExitWritesTheNameAndColourAsTheRulesSay) {
    struct Case {
        const char* name;
        core::CellRef cell;
        QString typedName;
        int button;  // -1: none selected
        // The colour the clip has before the editor opens it; it decides whether a button is found
        // selected.
        core::ColorRef clipColour;
        QString writtenName;
        core::ColorRef writtenColour;
    };
    // The first case picks the white button on a slot, and the slot's yellow is written. The
    // second does the same on a sheet, where white stays white, and leaves a name of blanks, which
    // becomes "Untitled Clip". The third has no button selected, so the clip's own colour has to
    // survive.
    const core::ColorRef firstButton = core::kDefaultChoiceColors[0];
    const Case cases[] = {
        {"white on a slot is the slot yellow",
         {core::CellGrid::ClipboardSlots, 0},
         "Cat",
         0,
         0xC0FFFF,
         "Cat",
         0xC0FFFF},
        {"a blank name", {core::CellGrid::Sheet, 4}, "   ", 0, 0xFFFFFF, "Untitled Clip", firstButton},
        {"a colour matching no button is kept",
         {core::CellGrid::Sheet, 5},
         "Dog",
         -1,
         0xABCDEF,
         "Dog",
         0xABCDEF},
    };
    // The first two cases mean white by button 0, so they would test something else if the list of
    // colours began differently.
    ASSERT_EQ(firstButton, core::kWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ClipFileSet files = host.clipFiles(c.cell);
        addPictureClip(files.data, files.description, photo(40, 30), "Old", c.clipColour);
        EditPic& window = open(c.cell);
        // A clip colour outside the buttons must already leave none selected on opening, before
        // select() is called.
        if (c.button < 0) {
            EXPECT_EQ(window.ColorOptions->selected(), -1);
        }
        window.ColorOptions->select(c.button);
        window.ClipName->setText(c.typedName);
        // Nothing was saved here: the description is written by the exit itself, even though the
        // picture has not changed.
        exitWithoutQuestion();
        qint32 colour = 0;
        // Returns the name and hands the colour back through its second argument. The note is read
        // separately, and the exit must have kept it.
        EXPECT_EQ(core::ClipFiles(fake.files).ReadClipDescription(files.description, colour), c.writtenName);
        EXPECT_EQ(colour, c.writtenColour);
        EXPECT_EQ(core::ClipFiles(fake.files).ReadClipNote(files.description), QStringLiteral("a source"));
    }
}

TEST_F(GraphicsEditorWindow, ANewClipOpensEmptyAndItsExitAsksNothingAndLeavesNoDescription) {
    // Only a description file and no data file: that is how the editor finds a clip that is yet to
    // be made.
    fake.files.addFile(kSheet + "Thumb.9", QByteArray(20, 'x'));  // made by the menu before the editor
    EditPic& window = open({core::CellGrid::Sheet, 9});
    const EditorModel& model = window.model();
    ASSERT_EQ(model.Items.count(), 1);
    // An empty canvas still has one item, but it is not live, so count() alone does not tell
    // whether there is anything to save.
    EXPECT_FALSE(model.Items.PicItems[0].live());
    EXPECT_FALSE(window.SaveBtn->isEnabled());
    EXPECT_FALSE(window.SaveNewBtn->isEnabled());
    EXPECT_FALSE(window.SaveAsFileBtn->isEnabled());
    exitWithoutQuestion();
    EXPECT_EQ(messages.shown().size(), noticesBefore) << messages.shownTexts().join("|").toStdString();
    // No picture was saved, so the description laid down beforehand would belong to no clip and
    // has to go.
    EXPECT_FALSE(fake.files.exists(kSheet + "Thumb.9"));
    expectMainWindowBack();
}

TEST_F(GraphicsEditorWindow, AFloatingColumnsClipReloadsTheColumnAtSaveAndAtExit) {
    addPictureClip(kColumn + "Group.2", kColumn + "Thumb.2", photo(50, 50), "Col", 0xFFFFFF);
    EditPic& window = open({core::CellGrid::FloatingColumn, 2});
    window.model().CanvasChanged = true;
    window.SaveBtn->click();
    // A floating column has a list of its own to refresh: once at the save and once more at the
    // exit. The sheet is not read in either case.
    EXPECT_EQ(ports.log.count("ReloadList"), 1);
    exitWithoutQuestion();
    EXPECT_EQ(ports.log.count("ReloadList"), 2);
    EXPECT_EQ(host.sheetLoads, 0);
    expectMainWindowBack();
}

TEST_F(GraphicsEditorWindow, AnUnreadableClipClosesTheEditorAndGivesTheMainWindowBack) {
    fake.files.addFile(kSheet + "Group.3", QByteArray("not a picture at all"));
    // Not through open(), because the editor closes itself while the events are processed and
    // leaves no window to return.
    editor.ShowEditPic({core::CellGrid::Sheet, 3});
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.window(), nullptr);
    expectMainWindowBack();
}

TEST_F(GraphicsEditorWindow, RefusedLayersAskAndOpenTheFlatPictureOrClose) {
    for (const platform::MessageAnswer answer : {platform::MessageAnswer::Yes, platform::MessageAnswer::No}) {
        // Laid down afresh in each round, so the exit of the first round cannot change what the
        // second one finds.
        addPictureClip(kSheet + "Group.6", kSheet + "Thumb.6", photo(60, 40), "Layered", 0xFFFFFF);
        fake.files.addFile(kSheet + "MIXER.6", QByteArray("$$V12$$ damaged"));  // found whatever its case
        // The answer must be ready before the editor opens, since the question comes while the
        // clip is read inside processEvents.
        messages.scriptAnswers({answer});
        editor.ShowEditPic({core::CellGrid::Sheet, 6});
        QCoreApplication::processEvents();
        ASSERT_FALSE(messages.shown().isEmpty()) << messages.shownTexts().join("|").toStdString();
        EXPECT_EQ(
            messages.shown().last().text,
            QStringLiteral("The layers of this picture clip cannot be read. Edit its flat picture instead?"));
        if (answer == platform::MessageAnswer::Yes) {
            ASSERT_NE(editor.window(), nullptr) << messages.shownTexts().join("|").toStdString();
            // Yes opens the clip's data file as a single picture, here 60 x 40; No leaves the
            // loop's other branch, where the editor is gone and the main window is back.
            EXPECT_EQ(editor.window()->model().Items.Pictures[0].size(), QSize(60, 40));
            exitWithoutQuestion();
        } else {
            EXPECT_EQ(editor.window(), nullptr);
        }
        expectMainWindowBack();
        // The reader never deletes the layer file.
        EXPECT_TRUE(fake.files.exists(kSheet + "MIXER.6"));
    }
}

TEST_F(GraphicsEditorWindow, AChangedCanvasAsksSaveAndCancelKeepsTheEditorOpen) {
    addPictureClip(kClips + "Clip1.img", kClips + "Clip1.tmb", photo(30, 30), "Edited", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 1});
    // Erasing the only item empties the canvas, and an empty canvas does not count as changed.
    window.EraseBtn->click();
    ASSERT_FALSE(window.model().CanvasChanged);  // nothing live is left: nothing to save
    // Set by hand, because the question is only asked of a changed canvas.
    window.model().CanvasChanged = true;
    // "Cancel" of "Save ?" keeps the editor; "Exit Without Save" leaves it.
    for (const int press : {2, 0}) {
        // click() does not return while the question is open. The timer is started first and fires
        // inside the question's own event loop, where it finds the form by its name and presses
        // the button. 2 stands for "Cancel" and 0 for leaving without a save.
        QTimer::singleShot(0, [press] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() != QLatin1String("ExitForm") || !top->isVisible()) continue;
                const auto buttons = top->findChildren<QPushButton*>();
                for (QPushButton* button : buttons)
                    if (button->text() ==
                        (press == 2 ? QLatin1String("Cancel") : QLatin1String("Exit Without Save")))
                        button->click();
            }
        });
        window.CancelBtn->click();
        if (press == 2) {
            // After "Cancel" the same window must still be there, because the second round presses
            // its Exit button again.
            ASSERT_NE(editor.window(), nullptr);
            EXPECT_TRUE(state.PictureEditorOpen);
        }
    }
    EXPECT_EQ(editor.window(), nullptr);
    expectMainWindowBack();
}

TEST_F(GraphicsEditorWindow, PanelsKeepTheirDraggedPlaceForTheNextOpening) {
    addPictureClip(kSheet + "Group.1", kSheet + "Thumb.1", photo(30, 30), "One", 0xFFFFFF);
    EditPic& first = open({core::CellGrid::Sheet, 1});
    EditorPanel* saver = first.panel(Panel::Save);
    QLabel* title = saver->title();
    const QPoint start = title->rect().center();
    const QPoint end = start + QPoint(-300, -200);
    // `at` is in the title's own coordinates. The global place is worked out at each sending,
    // because the title may have moved with its panel since the event before.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(title->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(title, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A move carries no button of its own; that the left one is down is told by the held buttons.
    send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    ASSERT_NE(saver->pos(), QPoint());
    // Copied, since the panel itself is deleted with the first window.
    const QPoint dragged = saver->pos();
    exitWithoutQuestion();
    // The first window is truly deleted before the second opens, so the place can only come from
    // something that outlives a window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EditPic& second = open({core::CellGrid::Sheet, 1});
    EXPECT_EQ(second.panel(Panel::Save)->pos(), dragged);
}

TEST_F(GraphicsEditorWindow, SaveWritesTheFlattenedPictureItsThumbnailTrailerAndLayers) {
    addPictureClip(kSheet + "Group.5", kSheet + "Thumb.5", photo(80, 60), "Before", 0xFFFFFF);
    EditPic& window = open({core::CellGrid::Sheet, 5});
    // The flag is down, so the button has nothing to write and the automatic save is not told
    // either.
    window.SaveBtn->click();
    EXPECT_TRUE(host.autoSaved.isEmpty()) << "saving an unchanged clip at once does nothing";
    window.ClipName->setText(QStringLiteral("After"));
    window.ColorOptions->select(2);
    window.model().CanvasChanged = true;
    window.SaveBtn->click();
    ASSERT_NE(editor.window(), nullptr) << "the editor stays open";
    EXPECT_FALSE(window.model().CanvasChanged);
    // The data file is compared pixel for pixel, which a lossless picture allows. The thumbnail
    // below is a JPEG, so it is only asked to be readable.
    EXPECT_EQ(
        QImage::fromData(*fake.files.contents(kSheet + "Group.5")).convertToFormat(QImage::Format_RGB32),
        photo(80, 60));
    qint32 colour = 0;
    EXPECT_EQ(core::ClipFiles(fake.files).ReadClipDescription(kSheet + "Thumb.5", colour),
              QStringLiteral("After"));
    EXPECT_EQ(colour, window.ColorOptions->colors()[2]);
    EXPECT_EQ(core::ClipFiles(fake.files).ReadClipNote(kSheet + "Thumb.5"), QStringLiteral("a source"));
    // The description file begins with the thumbnail and has the trailer with name, colour and
    // note behind it. The reader has to stop at the end of the picture and not stumble over the
    // rest.
    EXPECT_FALSE(QImage::fromData(*fake.files.contents(kSheet + "Thumb.5"), "JPEG").isNull())
        << "a JPEG head";
    MixPresentWindow present;
    present.Width = 28800;
    present.Height = 16200;
    // The layers are read back for a window of the size they were saved in, so an 80 pixel wide
    // item must come back as 80 * 15 twips.
    const MixLoadResult layers = LoadFromMix(*fake.files.contents(kSheet + "Mixer.5"), present);
    ASSERT_EQ(layers.status, MixLoadStatus::Loaded);
    EXPECT_EQ(layers.canvas->PicItems[0].Width, 80 * 15);
    EXPECT_EQ(host.autoSaved, QStringList{kSheet + "Group.5|After"});
    // The load at the save. The editor is still open, so the one at the exit has not happened yet.
    EXPECT_EQ(host.sheetLoads, 1);
}

TEST_F(GraphicsEditorWindow, TheSavedThumbnailFitsThePreviewBoxWhichThePortGivesInTwips) {
    // The preview's picture box as the program's preview gives it: 331 by 248 pixels, in twips.
    ports.thumbnailBoxSize = QSize(331 * 15, 248 * 15);
    int cell = 6;
    for (const QSize canvas : {QSize(728, 600), QSize(200, 100)}) {
        SCOPED_TRACE(canvas.width());
        // Counted up before use, so the two rounds work on cells 7 and 8 and neither finds files
        // of the other.
        const core::ClipFileSet files = host.clipFiles({core::CellGrid::Sheet, ++cell});
        addPictureClip(files.data, files.description, photo(canvas.width(), canvas.height()), "Big",
                       0xFFFFFF);
        EditPic& window = open({core::CellGrid::Sheet, cell});
        window.model().CanvasChanged = true;
        window.SaveBtn->click();
        const QImage thumbnail = QImage::fromData(*fake.files.contents(files.description), "JPEG");
        // The box counts here in pixels. Were the port's twips taken for pixels, it would be 4965
        // x 3720 and the canvas of 728 x 600 would not be shrunk at all.
        EXPECT_EQ(thumbnail.size(), core::thumbnailSize(canvas, QSize(331, 248)));
        // Says the same without thumbnailSize, so a mistake in that function could not hide behind
        // the line above.
        EXPECT_LE(thumbnail.width(), 331);
        exitWithoutQuestion();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GraphicsEditorWindow, AntiAliasIsEnabledOnlyWhileThePictureIsNotAtItsTrueSize) {
    addPictureClip(kSheet + "Group.7", kSheet + "Thumb.7", photo(80, 60), "Sized", 0xFFFFFF);
    EditPic& window = open({core::CellGrid::Sheet, 7});
    // Resampling makes the shown size the picture's own, so at the true size there is nothing for
    // the button to do.
    EXPECT_FALSE(window.AntiAliasBtn->isEnabled()) << "at its true size";
    window.Zoom[1]->click();  // "-" under "Size"
    EXPECT_TRUE(window.AntiAliasBtn->isEnabled()) << "shrunk";
    EXPECT_TRUE(window.TrueSizeBtn->isEnabled());
    window.TrueSizeBtn->click();
    EXPECT_FALSE(window.AntiAliasBtn->isEnabled()) << "back at its true size";
}

TEST_F(GraphicsEditorWindow, ExitKeepsTheSourceNoteThatSaveWroteForANewClip) {
    EditPic& window = open({core::CellGrid::Sheet, 9});
    EditorModel& model = window.model();
    ASSERT_EQ(window.clipSource(), QString());
    // LoadOne makes room for an item, makes it the current one and returns its index, under which
    // the picture is stored below.
    const int n = model.LoadOne();
    PicItem& item = model.current();
    item.Kind = qint16(ItemKind::ColourBlock);
    item.Angle = kNeverRotated;
    item.Left = item.Top = 1500;
    // 600 twips are the 40 pixels of the block, so the item is shown at its true size.
    item.Width = item.TrueWidth = item.Height = item.TrueHeight = 600;
    QImage block(40, 40, QImage::Format_RGB32);
    block.fill(Qt::blue);
    model.Items.Pictures[std::size_t(n)] = block;
    model.CanvasChanged = true;
    // The model was filled by hand, so the window has to be brought up to it. On an empty clip the
    // Save button starts disabled, and click() on a disabled button does nothing.
    window.Showit();
    window.SaveBtn->click();
    // The clip had no source, so the save puts the program's title there. The window must take
    // over what was written: with its own empty text the exit would write the note away again.
    const QString written = env.ProgramTitle + QStringLiteral(" Graphic Editor");
    EXPECT_EQ(core::ClipFiles(fake.files).ReadClipNote(kSheet + "Thumb.9"), written);
    EXPECT_EQ(window.clipSource(), written) << "the box shows the note written";
    exitWithoutQuestion();
    // Read a second time after the exit, which writes the description too.
    EXPECT_EQ(core::ClipFiles(fake.files).ReadClipNote(kSheet + "Thumb.9"), written);
}

TEST_F(GraphicsEditorWindow, AFailedSaveKeepsTheOldFilesAndTheEditorWithItsChanges) {
    addPictureClip(kSheet + "Group.4", kSheet + "Thumb.4", photo(30, 20), "Kept", 0xFFFFFF);
    // A copy of the bytes, to be compared after the failure.
    const QByteArray before = *fake.files.contents(kSheet + "Group.4");
    EditPic& window = open({core::CellGrid::Sheet, 4});
    window.model().CanvasChanged = true;
    // The new picture is first written beside the clip under a staged name, and that write is the
    // one made to fail. The clip's own file is therefore not yet touched.
    fake.files.failNext(testing::FileOp::WriteAtomic, core::stagedClipFilePath(kSheet + "Group.4"),
                        platform::FileError::DiskFull);
    window.SaveBtn->click();
    EXPECT_EQ(messages.shown().last().text, QStringLiteral(" Disk is full ! "));
    EXPECT_EQ(*fake.files.contents(kSheet + "Group.4"), before);
    // A layer file without the picture it belongs to would no longer match the old clip, so none
    // may appear.
    EXPECT_FALSE(fake.files.exists(kSheet + "Mixer.4"));
    ASSERT_NE(editor.window(), nullptr);
    // The flag stays up, so the user can save again or is asked at the exit.
    EXPECT_TRUE(window.model().CanvasChanged);
}

TEST_F(GraphicsEditorWindow, SaveChangesFromTheExitQuestionSavesAndCloses) {
    addPictureClip(kClips + "Clip2.img", kClips + "Clip2.tmb", photo(30, 30), "Asked", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 2});
    window.model().CanvasChanged = true;
    // Started before the click, because click() only returns once the question has been answered.
    // It fires in the question's event loop.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("ExitForm") || !top->isVisible()) continue;
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Save Changes")) button->click();
        }
    });
    window.CancelBtn->click();
    EXPECT_EQ(editor.window(), nullptr);
    // The clip had no layer file before, so its presence shows that the question's button went
    // through a full save.
    EXPECT_TRUE(fake.files.exists(kClips + "Clip2.mix"));
    expectMainWindowBack();
}

// Mouse events on the canvas, in its pixels.
void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // `held` is the state after the event: a press passes the left button, a release passes none.
    // The button that caused the event is worked out from the type, since a move has none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

// Sends the press alone, with no release and no text. A box that takes letters needs an event with
// text, which the tests build themselves.
void key(QWidget* target, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(target, &press);
}

TEST_F(GraphicsEditorWindow, TheMouseAndArrowsSelectMoveAndSizeAndTheSelectedItemsPanelArranges) {
    addPictureClip(kSheet + "Group.3", kSheet + "Thumb.3", photo(40, 40), "Many", 0xFFFFFF);
    EditPic& window = open({core::CellGrid::Sheet, 3});
    EditorModel& model = window.model();
    // Two colour blocks beside the picture, which lies in the middle of the canvas.
    for (const QRect& block : {QRect(100, 100, 20, 20), QRect(200, 100, 30, 10)}) {
        // The opened picture is item 0, so the two blocks become items 1 and 2.
        const int n = model.LoadOne();
        PicItem& item = model.current();
        item.Kind = qint16(ItemKind::ColourBlock);
        item.Left = float(block.x() * 15);
        item.Top = float(block.y() * 15);
        item.Width = item.TrueWidth = float(block.width() * 15);
        item.Height = item.TrueHeight = float(block.height() * 15);
        QImage picture(block.size(), QImage::Format_RGB32);
        picture.fill(Qt::blue);
        model.Items.Pictures[std::size_t(n)] = picture;
    }
    QWidget* canvas = window.canvasView();
    // A press on the first block and a drag of 10 by 5 pixels.
    mouse(canvas, QEvent::MouseButtonPress, {105, 105}, Qt::LeftButton);
    // The press alone selects; the drag has not begun yet.
    EXPECT_EQ(model.CurrentItem, 1);
    mouse(canvas, QEvent::MouseMove, {115, 110}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {115, 110}, Qt::NoButton);
    // The block moves by the mouse's 10 and 5 pixels and keeps its distance to the pointer: from
    // 100, 100 to 110, 105. Its corner does not jump to the pointer.
    EXPECT_EQ(QPointF(model.Items.PicItems[1].Left, model.Items.PicItems[1].Top),
              QPointF(110 * 15, 105 * 15));
    EXPECT_TRUE(model.CanvasChanged);
    // The arrows move it a pixel, Shift+arrows size it.
    key(&window, Qt::Key_Left);
    key(&window, Qt::Key_Right, Qt::ShiftModifier);
    // The left arrow takes one pixel off 110. With Shift the right arrow adds one to the width of
    // 20 and leaves the place as it is.
    EXPECT_EQ(model.Items.PicItems[1].Left, 109 * 15);
    EXPECT_EQ(model.Items.PicItems[1].Width, 21 * 15);
    // "+" under "Height": 2 % of 20 pixels is less than one, so a pixel.
    window.Zoom[4]->click();
    EXPECT_EQ(model.Items.PicItems[1].Height, 21 * 15);
    // Ctrl+click adds the second block: the selected items' panel takes the graphic panel's place.
    mouse(canvas, QEvent::MouseButtonPress, {205, 103}, Qt::LeftButton, Qt::ControlModifier);
    mouse(canvas, QEvent::MouseButtonRelease, {205, 103}, Qt::NoButton, Qt::ControlModifier);
    // The first block was still selected from the drag, so Ctrl adds to it and does not start
    // anew.
    EXPECT_EQ(model.TagList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(window.panel(Panel::Format)->isVisibleTo(&window));
    EXPECT_FALSE(window.panel(Panel::Graphic)->isVisibleTo(&window));
    EXPECT_FALSE(window.SpaceAcrossBtn->isEnabled()) << "spacing needs three";
    window.AlignTopsBtn->click();
    // The first block stood at 105 and the second at 100; after the press both have their top at
    // 100.
    EXPECT_EQ(model.Items.PicItems[1].Top, 100 * 15);
    // Merging two colour blocks gives one colour block where they were.
    window.MergeBtn->click();
    // The merged item takes the place of the last tagged one. The other stays in the list as a
    // deleted item, so the indices of the rest do not shift.
    EXPECT_FALSE(model.Items.PicItems[1].live());
    EXPECT_EQ(model.CurrentItem, 2);
    const PicItem& merged = model.Items.PicItems[2];
    EXPECT_EQ(merged.Kind, qint16(ItemKind::ColourBlock));
    // The blocks reach from 109 to 130 and from 200 to 230 across, and 21 and 10 pixels down from
    // 100. The frame around both is 121 x 21.
    EXPECT_EQ(QRectF(merged.Left / 15, merged.Top / 15, merged.Width / 15, merged.Height / 15),
              QRectF(109, 100, 121, 21));
    EXPECT_FALSE(window.panel(Panel::Format)->isVisibleTo(&window));
    // A band drawn on the empty canvas around the merged block and the picture tags both.
    mouse(canvas, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(model.TaggingOn) << "a press on the empty canvas untags";
    mouse(canvas, QEvent::MouseMove, {1900, 1000}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {1900, 1000}, Qt::NoButton);
    // The band covers the whole middle of the canvas, yet item 1 is missing from the list, since
    // it was deleted by the merge.
    EXPECT_EQ(model.TagList, (std::vector<int>{0, 2}));
    window.UnlockBtn->click();
    EXPECT_FALSE(model.TaggingOn);
}

TEST_F(GraphicsEditorWindow, TypingANameMarksAChangeAndEnterSavesIt) {
    addPictureClip(kSheet + "Group.2", kSheet + "Thumb.2", photo(20, 20), "Old name", 0xFFFFFF);
    EditPic& window = open({core::CellGrid::Sheet, 2});
    window.ClipName->setFocus();
    window.ClipName->selectAll();
    for (const QChar c : QStringLiteral("New")) {
        // The key code is unknown on purpose: the box takes the letter from the event's text, and
        // each event stands for one typed character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(window.ClipName, &press);
    }
    EXPECT_TRUE(window.model().CanvasChanged);
    key(window.ClipName, Qt::Key_Left);
    // A picture of 20 pixels is 300 twips wide and opens centred. The same arrow sent to the
    // window would have moved it by 15.
    EXPECT_EQ(window.model().Items.PicItems[0].Left, (28800 - 300) / 2) << "the arrows stay in the name box";
    key(window.ClipName, Qt::Key_Return);
    qint32 colour = 0;
    EXPECT_EQ(core::ClipFiles(fake.files).ReadClipDescription(kSheet + "Thumb.2", colour),
              QStringLiteral("New"));
    EXPECT_FALSE(window.model().CanvasChanged);
    // Enter saves in place and is not a way out.
    ASSERT_NE(editor.window(), nullptr);
}

TEST_F(GraphicsEditorWindow, SaveAsNewClipTakesATopRowSlotAndTheEditorFollowsItsClip) {
    // Three slot clips, latest first; the editor opens the middle one.
    for (int slot = 0; slot < 3; ++slot)
        addPictureClip(kClips + QStringLiteral("Clip%1.img").arg(slot),
                       kClips + QStringLiteral("Clip%1.tmb").arg(slot), photo(20 + slot, 20),
                       QStringLiteral("Slot %1").arg(slot), 0xC0FFFF);
    // The row takes its folder without the closing slash.
    core::ClipboardSlots slotRow(fake.files, kClips.chopped(1));
    slotRow.ReloadClipboardSlots();
    // The index of the last filled slot and not a count: three clips end at 2.
    ASSERT_EQ(slotRow.row().lastSlotIndex, 2);
    host.slotRow = &slotRow;
    // With the latest clip first a new one goes into slot 0, and the clips already there each move
    // up by one.
    state.Views.CurrentView.LatestFirst = 1;
    const QByteArray oldest = *fake.files.contents(kClips + "Clip2.img");

    EditPic& window = open({core::CellGrid::ClipboardSlots, 1});
    window.ClipName->setText(QStringLiteral("Copy"));
    window.SaveNewBtn->click();
    ASSERT_EQ(host.placed, QStringList{QStringLiteral("0 Copy c0ffff")});
    EXPECT_EQ(slotRow.row().lastSlotIndex, 3);
    // The pictures are 20, 21 and 22 pixels wide by slot, so a width of 21 shows that slot 0 now
    // holds the clip that was being edited in slot 1.
    EXPECT_EQ(QImage::fromData(*fake.files.contents(kClips + "Clip0.img")).size(), QSize(21, 20));
    EXPECT_TRUE(fake.files.exists(kClips + "Clip0.mix"));
    EXPECT_EQ(*fake.files.contents(kClips + "Clip3.img"), oldest) << "the row moved away from slot 0";
    // The staged file used on the way into the row must be gone again.
    EXPECT_FALSE(fake.files.exists(kClips + "Clip.img.new"));
    window.SaveNewBtn->click();
    // The list of placed clips did not grow. A double click on the button therefore does not fill
    // the row with copies.
    EXPECT_EQ(host.placed.size(), 1) << "again without a change does nothing";

    // "Save" now writes the edited clip where it went: slot 2.
    const QByteArray newClip = *fake.files.contents(kClips + "Clip0.img");
    window.model().CanvasChanged = true;
    window.ClipName->setText(QStringLiteral("Edited"));
    window.SaveBtn->click();
    qint32 colour = 0;
    // The edited clip was in slot 1 and moved to 2 with the rest. An editor that still held the
    // old number would write over what was slot 0.
    EXPECT_EQ(core::ClipFiles(fake.files).ReadClipDescription(kClips + "Clip2.tmb", colour),
              QStringLiteral("Edited"));
    EXPECT_EQ(*fake.files.contents(kClips + "Clip0.img"), newClip) << "no other clip is written";
    EXPECT_EQ(*fake.files.contents(kClips + "Clip3.img"), oldest);
    EXPECT_EQ(host.savedInPlace, QStringList{QStringLiteral("2 Edited c0ffff")}) << "its cell shows the name";
    exitWithoutQuestion();
    // The exit selects the cell where the clip lies now, not the one it was opened from.
    EXPECT_EQ(host.selected, (core::CellRef{core::CellGrid::ClipboardSlots, 2}));
}

TEST_F(GraphicsEditorWindow, TheEditorCoversTheMonitorOfTheWindowThatOpensIt) {
    addPictureClip(kColumn + "Group.0", kColumn + "Thumb.0", photo(50, 50), "Right", 0xFFFFFF);
    // Set before the opening, when the editor asks its host for the monitor.
    host.monitor = table.at(1);  // the floating column lies on the right monitor
    EditPic& window = open({core::CellGrid::FloatingColumn, 0});
    EXPECT_EQ(window.geometry(), QRect(1920, 0, 1920, 1080));
    // The item's place counts from the window's own corner. It is the same sum as on the primary
    // monitor, with no 1920 pixels added; 50 pixels are 750 twips.
    const PicItem& item = window.model().Items.PicItems[0];
    EXPECT_EQ(QPointF(item.Left, item.Top), QPointF((28800 - 750) / 2, (16200 - 750) / 2));
    // The panels stand inside it.
    EXPECT_TRUE(
        window.rect().contains(QRect(window.panel(Panel::Save)->pos(), window.panel(Panel::Save)->size())));
    exitWithoutQuestion();
}

TEST_F(GraphicsEditorWindow, AnEditorEndedWithTheProgramTouchesNothingThatEndsBeforeIt) {
    addPictureClip(kSheet + "Group.7", kSheet + "Thumb.7", photo(20, 20), "Open", 0xFFFFFF);
    {
        // A second editor with the same surroundings, in a block of its own so that its destructor
        // runs with the window still open, as at the end of the program.
        GraphicsEditor ending{{env, state, fake.files, messages, ports, ports, ports, ports, marker, host,
                               pickMark, printRoad}};
        ending.ShowEditPic({core::CellGrid::Sheet, 7});
        QCoreApplication::processEvents();
        ASSERT_NE(ending.window(), nullptr);
        // What the opening did is wiped, so the counts below hold only the calls made by the
        // destructor.
        ports.log.clear();
    }
    // The main window may be gone by then, so it must not be shown again. The flag in the
    // application state is still taken down.
    EXPECT_EQ(ports.log.count("SetVisible"), 0);
    EXPECT_FALSE(state.PictureEditorOpen);
    for (const auto& call : fake.clipboard.calls())
        EXPECT_NE(call.kind, testing::FakeClipboard::CallKind::SetContents);
}

TEST_F(GraphicsEditorWindow, TheRebuildNoticeClosesItselfAndGivesTheTrayIconBack) {
    editor.ShowResizingForm();
    ASSERT_NE(editor.resizingForm(), nullptr);
    EXPECT_TRUE(editor.resizingForm()->isVisible());
    QElapsedTimer waited;
    waited.start();
    // This wait runs in real time and not on the fake clock. It ends as soon as the host hears of
    // the closing and gives up after three seconds, and the checks below then fail instead of
    // hanging.
    while (host.noticesClosed == 0 && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(host.noticesClosed, 1);
    EXPECT_EQ(editor.resizingForm(), nullptr);
}

// Press and release at the same spot. The host's menu answers while the event is handled, so the
// command has been carried out by the time this returns.
void rightClick(QWidget* target, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(target->mapToGlobal(at)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(GraphicsEditorWindow, RightClicksOpenTheItemAndCanvasMenusAndTheirAnswersAct) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    QWidget* canvas = window.canvasView();
    // The picture lies centred: from (800, 440) to (1120, 640) pixels.
    host.menuAnswer = QStringLiteral("copy graphic");
    rightClick(canvas, {900, 500});
    // One press opens one menu. The entries are kept in order, so the second click is read at
    // index 1.
    ASSERT_EQ(host.menusShown.size(), 1);
    EXPECT_EQ(host.menusShown[0].which, EditorMenu::Graphic);
    // Nothing has been copied in this window yet. The second menu reports the copy, which is what
    // lets paste be offered.
    EXPECT_FALSE(host.menusShown[0].state.GraphicCopied);

    host.menuAnswer = QStringLiteral("paste graphic");
    rightClick(canvas, {100, 100});
    ASSERT_EQ(host.menusShown.size(), 2);
    EXPECT_EQ(host.menusShown[1].which, EditorMenu::Canvas);
    EXPECT_TRUE(host.menusShown[1].state.GraphicCopied);
    ASSERT_EQ(model.Items.count(), 2);
    const PicItem& pasted = model.Items.PicItems[1];
    // Pixel 100, 100 is 1500, 1500 in twips. Half of 4800 x 3000 is taken off, so the left edge
    // lies at -900: an item may stand partly outside the canvas.
    EXPECT_EQ(QRectF(pasted.Left, pasted.Top, pasted.Width, pasted.Height),
              QRectF(1500 - 2400, 1500 - 1500, 4800, 3000))
        << "centred on the press";
    EXPECT_EQ(model.CurrentItem, 1);
    EXPECT_TRUE(model.CanvasChanged);
    // No answer: nothing happens.
    host.menuAnswer.clear();
    rightClick(canvas, {10, 1000});
    EXPECT_EQ(model.Items.count(), 2);
}

TEST_F(GraphicsEditorWindow, ARightPressOnAnUntaggedItemMakesItTheOnlyTaggedOneForTheArrows) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    QWidget* canvas = window.canvasView();
    host.menuAnswer = QStringLiteral("copy graphic");
    rightClick(canvas, {900, 500});
    host.menuAnswer = QStringLiteral("paste graphic");
    // Pasted about 200, 200, the copy reaches from 40 to 360 across and stays clear of the first
    // picture, which begins at 800. Each click below therefore meets one item only.
    rightClick(canvas, {200, 200});
    ASSERT_EQ(model.Items.count(), 2);
    // A left click on the first picture, then a right click on the pasted one with a command.
    mouse(canvas, QEvent::MouseButtonPress, {900, 500}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {900, 500}, Qt::NoButton);
    EXPECT_EQ(model.TagList, std::vector<int>{0});
    host.menuAnswer = QStringLiteral("copy graphic");
    rightClick(canvas, {200, 200});
    EXPECT_EQ(model.CurrentItem, 1);
    // The item clicked before drops out of the tags. If it stayed, the arrow key would move both.
    EXPECT_EQ(model.TagList, std::vector<int>{1});
    const float first = model.Items.PicItems[0].Left;
    const float second = model.Items.PicItems[1].Left;
    key(&window, Qt::Key_Right);
    // One press of an arrow is one pixel, 15 twips.
    EXPECT_EQ(model.Items.PicItems[1].Left, second + 15);
    EXPECT_EQ(model.Items.PicItems[0].Left, first) << "only the item pressed last moves";
}

TEST_F(GraphicsEditorWindow, EscEndsAWaitingFloodPasteWithoutTheExitQuestion) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    QWidget* canvas = window.canvasView();
    host.menuAnswer = QStringLiteral("copy color");
    // A colour must have been copied first, and the flood command then waits for a click on the
    // colour to stop at.
    rightClick(canvas, {900, 500});
    host.menuAnswer = QStringLiteral("flood paste color to:-");
    rightClick(canvas, {900, 500});
    ASSERT_EQ(model.Mode, EditorMode::FloodPick);
    ASSERT_FALSE(window.FloodNotice->isHidden());
    // Were the Exit question asked, it is answered "Cancel".
    bool asked = false;
    // The timer can fire before the check only inside the question's event loop. If Esc merely
    // ends the wait, no such loop runs and `asked` stays false. If the question does come, it is
    // answered, so the test fails and does not hang.
    QTimer::singleShot(0, [&asked] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("ExitForm") || !top->isVisible()) continue;
            asked = true;
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Cancel")) button->click();
        }
    });
    key(&window, Qt::Key_Escape);
    EXPECT_FALSE(asked);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_TRUE(window.FloodNotice->isHidden());
    // The wait shows and tags only its own item, so ending it must leave no tag behind.
    EXPECT_FALSE(model.TaggingOn);
    EXPECT_NE(editor.window(), nullptr);
}

TEST_F(GraphicsEditorWindow, TheTextPanelAddsTypesSavesItsDefaultsAndMakesAPicture) {
    // The settings file is written into this folder, so it must exist before the toggle saves.
    state.DataFolder = QStringLiteral("/data");
    fake.files.addFolder(state.DataFolder);
    // The stored defaults say transparent and without a border. The new item is still expected
    // opaque and with a border, so these two are not simply copied.
    state.Settings.Record.DrawTextTransparent = 1;
    state.Settings.Record.DrawTextBorder = 0;
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();

    window.TextAddBtn->click();
    ASSERT_EQ(model.Items.count(), 2);
    const PicItem& item = model.Items.PicItems[1];
    EXPECT_TRUE(item.isText());
    // Centred on the canvas. 2580 twips are 172 pixels and 1212 are 80.8, which the size caption
    // and the later picture show as 81.
    EXPECT_EQ(QRectF(item.Left, item.Top, item.Width, item.Height),
              QRectF((28800 - 2580) / 2, (16200 - 1212) / 2, 2580, 1212));
    EXPECT_EQ(item.Transparent, 0) << "opaque after a transparent one";
    EXPECT_EQ(item.Border, 1);
    EXPECT_FALSE(window.panel(Panel::Text)->isHidden());
    EXPECT_EQ(window.ShowTextSize->text(), QStringLiteral(" 172 by 81 pixels"));

    // Typed letter by letter, so the model must follow with each key and not only when the box is
    // left.
    for (const QChar c : QStringLiteral("Hello")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(window.TextInput, &press);
    }
    EXPECT_EQ(model.Items.ItemTexts[1], QStringLiteral("Hello"));
    // A second line: the item keeps its break as CR LF.
    window.TextInput->moveCursor(QTextCursor::End);
    window.TextInput->insertPlainText(QStringLiteral("\nWorld"));
    EXPECT_EQ(model.Items.ItemTexts[1], QStringLiteral("Hello\r\nWorld"));
    // The text is taken back to one line; the item follows this change as well.
    window.TextInput->setPlainText(QStringLiteral("Hello"));

    // The transparency toggle is saved at once and greys Make it Graphical.
    window.TextTransparentCheck->click();
    EXPECT_EQ(item.Transparent, 1);
    EXPECT_FALSE(window.TextToGraphicBtn->isEnabled());
    // Read directly after the click, with no save and no exit between.
    const std::optional<QByteArray> saved = fake.files.contents(QStringLiteral("/data/ClipNimbal.def"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(core::readSettingsRecord(*saved).DrawTextTransparent, 1);
    // Switched back, because Make it Graphical is disabled while the text is transparent.
    window.TextTransparentCheck->click();

    window.TextToGraphicBtn->click();
    // The same item changes its kind and keeps its index; its text becomes a picture of the size
    // shown, 172 x 81.
    EXPECT_EQ(item.Kind, qint16(ItemKind::Picture));
    EXPECT_EQ(model.Items.Pictures[1].size(), QSize(172, 81));
    EXPECT_EQ(model.Items.Pictures[1].pixel(0, 0) & 0xFFFFFF, 0u) << "the border drawn";
    EXPECT_TRUE(window.panel(Panel::Text)->isHidden());
}

void leftRelease(QWidget* target) {
    // A release without a press is enough for the swatches and small pictures, which act on the
    // release. 2, 2 lies within even the smallest of them.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(target->mapToGlobal(QPoint(2, 2))),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void leftPress(QWidget* target) {
    // The press alone, for a control that repeats while it is held; leftRelease ends the hold.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(target->mapToGlobal(QPoint(2, 2))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

void keyDown(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// The item's place on the canvas in pixels.
QPoint centreOf(const PicItem& item) {
    // The middle of the item, turned from twips into the nearest pixel, so a click there is sure
    // to meet it.
    return QPointF((item.Left + item.Width / 2) / 15, (item.Top + item.Height / 2) / 15).toPoint();
}

TEST_F(GraphicsEditorWindow, TheShapePanelAddsAShapeAndKeepsEveryChoiceAtOnce) {
    state.DataFolder = QStringLiteral("/data");
    fake.files.addFolder(state.DataFolder);
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    window.ShapeAddBtn->click();
    ASSERT_EQ(model.Items.count(), 2);
    EXPECT_EQ(model.Items.PicItems[1].Kind, qint16(ItemKind::Shape));
    EXPECT_FALSE(window.panel(Panel::Shapes)->isHidden());
    EXPECT_TRUE(window.panel(Panel::Block)->isHidden());
    EXPECT_TRUE(window.panel(Panel::Graphic)->isVisibleTo(&window));

    leftRelease(window.ShapePic[1]);  // the rectangle: half as wide again
    // The shape is drawn anew as soon as it is chosen, at 180 x 120: the height with half of it
    // added for the width.
    EXPECT_EQ(model.Items.Pictures[1].size(), QSize(180, 120));
    EXPECT_EQ(window.ShapePic[1]->frameShape(), QFrame::Box);
    EXPECT_EQ(window.ShapePic[0]->frameShape(), QFrame::NoFrame);
    // The options count from 0 and their captions from 1. What is stored for the one captioned 18
    // is 35 and not the caption.
    window.LineWidthOpt[17]->click();  // caption "18"
    const std::optional<QByteArray> saved = fake.files.contents(QStringLiteral("/data/ClipNimbal.def"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(core::readSettingsRecord(*saved).ShapeDefaults.Shape, 1);
    EXPECT_EQ(core::readSettingsRecord(*saved).ShapeDefaults.LineWidth, 35);
    // A picture item shows neither tool panel.
    window.canvasView()->setFocus();
    // The model is changed by hand, so Showit has to run before the panels follow the new current
    // item.
    model.CurrentItem = 0;
    window.Showit();
    EXPECT_TRUE(window.panel(Panel::Shapes)->isHidden());
}

TEST_F(GraphicsEditorWindow, ALineDrawingIsDrawnSizedFinishedAndOpenedAgain) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    window.PolygonBtn[0]->click();
    DrawingSurface* surface = window.Painter;
    ASSERT_TRUE(surface->isOpen());
    // 800 x 600 in the middle of the window: (1920 - 800) / 2 is 560 and (1080 - 600) / 2 is 240.
    EXPECT_EQ(surface->geometry(), QRect(560, 240, 800, 600));
    EXPECT_EQ(model.Mode, EditorMode::Drawing);
    EXPECT_TRUE(window.panel(Panel::Save)->isHidden());
    EXPECT_TRUE(window.panel(Panel::AddItems)->isHidden());
    EXPECT_FALSE(window.PolygonFrame->isHidden());
    // The drawing begins with two points, and the current one is the middle of the surface.
    EXPECT_EQ(window.ShoPoint->text(), QStringLiteral("X =  400          Y =  300"));

    rightClick(surface, {500, 400});
    // The right click put a third point behind the two and made it the current one. Only now is
    // there a side that can be deleted.
    EXPECT_EQ(surface->drawing().DrawPoints().size(), 3u);
    EXPECT_EQ(window.ShoPoint->text(), QStringLiteral("X =  500          Y =  400"));
    EXPECT_TRUE(window.PolyDeleteSideBtn->isEnabled());
    window.OpenClosedOpt[1]->click();
    EXPECT_EQ(window.PolyNewLineBtn->text(), QStringLiteral("Next Figure"));
    window.GridCheck->setFocus();
    window.GridCheck->click();
    // The focus goes back through the event loop and not within the click, so the events have to
    // run before it is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), surface) << "the keys go to the surface again";
    // The grid is switched off again and so plays no part in the steps below.
    window.GridCheck->click();
    // Esc leaves nothing while drawing.
    keyDown(&window, Qt::Key_Escape, Qt::NoModifier);
    ASSERT_NE(editor.window(), nullptr);

    // Shift and the arrows size the surface about its centre, within 20 and the window less 20.
    for (int i = 0; i < 400; ++i) keyDown(surface, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(surface->height(), 20);
    for (int i = 0; i < 600; ++i) keyDown(surface, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(surface->height(), 1080 - 20);
    for (int i = 0; i < 1000; ++i) keyDown(surface, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(surface->width(), 1920 - 20);

    // "Finished" puts the drawing under the crop lines; "Cancel" keeps it whole.
    window.PolyFinishBtn->click();
    EXPECT_FALSE(surface->isOpen());
    EXPECT_EQ(model.Mode, EditorMode::Cropping);
    EXPECT_FALSE(window.panel(Panel::Crop)->isHidden());
    EXPECT_TRUE(window.panel(Panel::Save)->isHidden());
    window.CropCancelBtn->click();
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_TRUE(window.panel(Panel::Crop)->isHidden());
    EXPECT_FALSE(window.panel(Panel::Save)->isHidden());
    const PicItem& drawn = model.Items.PicItems[1];
    EXPECT_EQ(drawn.Kind, qint16(ItemKind::LineDrawing));
    // The item takes the size of the surface as it was last, because the crop was cancelled and
    // nothing was cut off.
    EXPECT_EQ(QSizeF(drawn.Width, drawn.Height), QSizeF(1900 * 15, 1060 * 15));
    const auto record = decodeDrawingData(model.Items.DrawingData[1], false);
    ASSERT_TRUE(record.has_value());
    // The points are still where they were put at 800 x 600: the click at 500, 400 is kept as such
    // although the surface has grown. Sizing does not rewrite the drawing.
    EXPECT_EQ(record->DrawPoints, (std::vector<QPoint>{{300, 300}, {400, 300}, {500, 400}}));

    // "Edit Drawing" opens it again as an open line at 800 x 600.
    host.menuAnswer = QStringLiteral("edit drawing");
    // The chosen command is sent by a right click on the item's middle, the way a user would reach
    // it.
    rightClick(window.canvasView(), centreOf(drawn));
    ASSERT_TRUE(surface->isOpen());
    EXPECT_EQ(surface->size(), QSize(800, 600));
    EXPECT_TRUE(window.OpenClosedOpt[0]->isChecked());
    // The points go through the record and back unchanged, and the last of the three, index 2, is
    // the one to continue from.
    EXPECT_EQ(surface->drawing().DrawPoints(), record->DrawPoints);
    EXPECT_EQ(surface->drawing().CurrentPoint, 2);
    window.PolyFinishBtn->click();
    window.CropCancelBtn->click();

    // A record that does not hold together is refused with the exclamation sound.
    model.Items.DrawingData[1] = QByteArray("broken");
    // The sounds so far are dropped, so the list below holds only what the refusal played.
    sound.clear();
    rightClick(window.canvasView(), centreOf(model.Items.PicItems[1]));
    EXPECT_FALSE(surface->isOpen());
    EXPECT_EQ(sound.played(), QStringList{QStringLiteral("exclamation")});
    // Refusing must not repair or empty the record; the item keeps the bytes it had.
    EXPECT_EQ(model.Items.DrawingData[1], QByteArray("broken"));
}

TEST_F(GraphicsEditorWindow, InspectCurveBringsTheMarkersBackAfterThreeSecondsWhileOtherTimersRun) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(32, 20), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    window.PolygonBtn[1]->click();
    EXPECT_FALSE(window.SelectGcolor[3]->isEnabled()) << "a curve is never filled";
    EXPECT_TRUE(window.PolyInspectBtn->isVisibleTo(&window));
    int ticks = 0;
    // A second timer on the same clock. It must go on ticking during the three seconds, so the
    // inspection may not be a wait that blocks the others.
    const auto other = host.clockDouble.makeTimer(platform::TimerMode::Repeating, [&ticks] { ++ticks; });
    other->start(100);
    window.PolyInspectBtn->click();
    EXPECT_FALSE(window.Painter->markersShown());
    // One millisecond short of three seconds: the markers are still away, and the other timer has
    // ticked at 100, 200 and so on up to 2900, which is 29 times.
    host.clockDouble.advance(2999);
    EXPECT_FALSE(window.Painter->markersShown());
    EXPECT_EQ(ticks, 29);
    // The last millisecond makes it 3000, and the markers are back.
    host.clockDouble.advance(1);
    EXPECT_TRUE(window.Painter->markersShown());
    window.PolyFinishBtn->click();
    EXPECT_EQ(window.model().current().Kind, qint16(ItemKind::CurveDrawing));
}

TEST_F(GraphicsEditorWindow, AColourBlockIsChosenColouredTexturedAndReset) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(32, 20), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    // The form that offers the blocks is modal, so the choice is made by a timer that fires while
    // the click on the button is still under way. Frame 3 is the blue one, as the pixel checked
    // below shows.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<NewBlockForm*>(top); form && form->isVisible())
                leftRelease(form->BFrame[3]);
    });
    window.LineBtn->click();
    ASSERT_EQ(model.Items.count(), 2);
    const PicItem& block = model.Items.PicItems[1];
    EXPECT_EQ(block.Kind, qint16(ItemKind::ColourBlock));
    // 4440 x 2340 twips are 296 x 156 pixels, which is why row 155 is the last one looked at
    // below.
    EXPECT_EQ(QSizeF(block.Width, block.Height), QSizeF(4440, 2340));
    EXPECT_EQ(model.Items.Pictures[1].pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_FALSE(window.panel(Panel::Block)->isHidden());

    window.OKBtn[0]->click();  // top to bottom, black to white
    // Wide shades overlap: the last ones drawn win at either edge.
    EXPECT_LT(qRed(model.Items.Pictures[1].pixel(100, 0)), 10);
    EXPECT_EQ(model.Items.Pictures[1].pixel(100, 155), qRgb(255, 255, 255));
    leftRelease(window.Texture[0]);
    EXPECT_EQ(model.Items.Pictures[1].pixel(3, 3), qRgb(0, 0, 0));
    // The second button takes shade and texture off again and gives back the blue the block was
    // chosen with.
    window.OKBtn[1]->click();
    EXPECT_EQ(model.Items.Pictures[1].pixel(3, 3), qRgb(0, 0, 255));

    // The press counts a first step at once and the hold goes on counting: two more steps within
    // 250 ms. After the release another 500 ms change nothing, so the repeating has stopped.
    leftPress(window.Transframe);
    EXPECT_EQ(window.Counter->text(), QStringLiteral("8"));
    host.clockDouble.advance(250);
    EXPECT_EQ(window.Counter->text(), QStringLiteral("10"));
    leftRelease(window.Transframe);
    host.clockDouble.advance(500);
    EXPECT_EQ(window.Counter->text(), QStringLiteral("10"));
}

TEST_F(GraphicsEditorWindow, TheTextPanelsOwnButtonsSizeArrangeAndEraseItsItem) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    window.TextAddBtn->click();
    // A copy of the number, since the item itself is about to change.
    const float width = model.current().Width;
    window.TextZoom[2]->click();  // Width +
    EXPECT_GT(model.current().Width, width);
    window.TextToBack->click();
    // The front of the list is the bottom of the stack and its back is the top.
    EXPECT_EQ(model.Items.ZOrderList.front(), 1);
    window.TextToFront->click();
    EXPECT_EQ(model.Items.ZOrderList.back(), 1);
    // A cancelled colour dialog changes nothing, and its closing key is not handled again.
    const qint32 fore = state.Settings.Record.DrawTextForeColor;
    // The fixture's colour dialog is cancelled at once, so this is the road where no colour comes
    // back.
    window.FontColorBtn[0]->click();
    // The key that closes a dialog would otherwise reach the editor's window next, where Esc means
    // leaving.
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_EQ(state.Settings.Record.DrawTextForeColor, fore);
    window.TextEraseBtn->click();
    EXPECT_FALSE(model.Items.PicItems[1].live());
    EXPECT_TRUE(window.panel(Panel::Text)->isHidden());
}

// Every unknown word replaced by "the".
class ReplacingAsker : public main_window::SpellAsker {
public:
    // The words in the order of the questions, so a test can check in which order the texts were
    // walked.
    QStringList asked;
    main_window::SpellAnswer ask(const QString& word, const QStringList&, QWidget*) override {
        asked.append(word);
        return {main_window::SpellAction::Replace, QStringLiteral("the")};
    }
};

TEST_F(GraphicsEditorWindow, SpellCheckWalksTheTextItemsThenTheClipNameAndSource) {
    // The chain a spelling check needs, over the fake files and with a real dictionary. The asker
    // stands in for the dialog with the suggestions.
    core::FileLayer layer{fake.platform(), state};
    main_window::HunspellEngines engines{
        {{QStringLiteral(OVANTA_TEST_DICTIONARIES)}, QStringLiteral("en_US")}, QStringLiteral("Ovanta")};
    ReplacingAsker asker;
    main_window::SpellCheck check{{state, layer, messages, engines, asker}};
    // Set before the button is pressed, because the host hands out what this points to.
    host.spelling = &check;
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(40, 30), "quick teh", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    window.TextAddBtn->click();
    window.TextInput->setPlainText(QStringLiteral("hello wrld"));
    window.model().Items.ItemTexts[1] = QStringLiteral("hello wrld");
    window.MnuSpellCheck->click();
    // The text item's word comes before the one in the clip's name. Words the dictionary knows are
    // not asked about.
    EXPECT_EQ(asker.asked, (QStringList{"wrld", "teh"})) << "the source \"a source\" is spelt right";
    EXPECT_EQ(window.model().Items.ItemTexts[1], QStringLiteral("hello the"));
    EXPECT_EQ(window.clipName(), QStringLiteral("quick the"));
}

TEST_F(GraphicsEditorWindow, AFloodPasteShowsOnlyItsItemAndFillsUpToTheClickedBorder) {
    // A white picture with a black ring from (10, 5) to (29, 24); it lies at (940, 525) pixels.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The ring is closed and one pixel thick. Its top and bottom run along rows 5 and 24, its
    // sides along columns 10 and 29.
    for (int i = 10; i <= 29; ++i) {
        picture.setPixel(i, 5, 0xFF000000);
        picture.setPixel(i, 24, 0xFF000000);
    }
    for (int j = 5; j <= 24; ++j) {
        picture.setPixel(10, j, 0xFF000000);
        picture.setPixel(29, j, 0xFF000000);
    }
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", picture, "Ring", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    QWidget* canvas = window.canvasView();
    // Where the 40 x 30 picture stands when centred: (1920 - 40) / 2 and (1080 - 30) / 2.
    const QPoint origin(940, 525);

    host.menuAnswer = QStringLiteral("copy color");
    rightClick(canvas, origin + QPoint(10, 10));  // on the ring: black copied
    host.menuAnswer = QStringLiteral("flood paste color to:-");
    // This place, inside the ring, is where the flood will start. The left click that follows only
    // says which colour stops it.
    rightClick(canvas, origin + QPoint(20, 15));
    EXPECT_EQ(model.Mode, EditorMode::FloodPick);
    EXPECT_FALSE(window.FloodNotice->isHidden());
    EXPECT_EQ(window.FloodNotice->text(), QStringLiteral("Please click on the color to flood to."));

    // The right side of the ring, so black is the border. The copied colour is black as well,
    // which makes the inside and the ring one black square.
    mouse(canvas, QEvent::MouseButtonPress, origin + QPoint(29, 15), Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, origin + QPoint(29, 15), Qt::NoButton);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_TRUE(window.FloodNotice->isHidden());
    const QImage& filled = model.Items.Pictures[0];
    EXPECT_EQ(filled.pixel(20, 15) & 0xFFFFFF, 0u) << "inside the ring";
    // The fill did not leak out, so it started at the place of the right click and stopped at the
    // ring.
    EXPECT_EQ(filled.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu) << "outside it";
    EXPECT_TRUE(model.CanvasChanged);
}

// A click with `button` on a push button, as the pointer gives it.
void buttonClick(QWidget* target, Qt::MouseButton button) {
    // A full press and release, unlike click(): the rotating buttons look at which mouse button
    // was used, and click() does not tell.
    const QPoint at = target->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(target->mapToGlobal(at)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(GraphicsEditorWindow, TheGraphicPanelTurnsMirrorsRotatesAndResamplesThePicture) {
    const QImage original = photo(200, 100);
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", original, "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    // References into the model, so each check below sees the picture and the record as the last
    // button left them.
    const QImage& picture = model.Items.Pictures[0];
    const PicItem& item = model.Items.PicItems[0];

    // The left button turns clockwise: the top-left corner goes to the top-right.
    buttonClick(window.Rotate90Btn, Qt::LeftButton);
    ASSERT_EQ(picture.size(), QSize(100, 200));
    EXPECT_EQ(QSizeF(item.TrueWidth, item.TrueHeight), QSizeF(100 * 15, 200 * 15));
    // In a clockwise turn of 200 x 100 the top-left corner becomes the top-right one, which is x =
    // 99 in a picture 100 wide.
    EXPECT_EQ(picture.pixel(99, 0), original.pixel(0, 0));
    EXPECT_TRUE(model.CanvasChanged);
    // The right button turns back.
    buttonClick(window.Rotate90Btn, Qt::RightButton);
    // A quarter turn only moves pixels, so turning back gives the original exactly. The format may
    // differ and is levelled before the comparison.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), original);
    // Two mirrors give the picture back.
    window.MirrorBtn->click();
    // Left and right change places: x = 0 goes to x = 199 and the row stays.
    EXPECT_EQ(picture.pixel(199, 0), original.pixel(0, 0));
    window.MirrorBtn->click();
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), original);

    // "Deg." turns by the box's angle, kept in the settings; the right button went down last,
    // so a click from the keyboard turns anticlockwise.
    window.AngleIn->setText(QStringLiteral("90"));
    window.RotateN->click();
    // A turn by degrees may come out one pixel larger than the quarter turn above, hence the room
    // of 1.
    EXPECT_NEAR(picture.width(), 100, 1);
    EXPECT_NEAR(picture.height(), 200, 1);
    EXPECT_EQ(item.Angle, 90);
    // The angle is kept for the next time once it has been used, not only at the exit.
    EXPECT_EQ(state.Settings.Record.RotateAngle, 90);
    // A nought only puts the focus in the box.
    window.AngleIn->setText(QStringLiteral("0"));
    window.RotateN->click();
    EXPECT_EQ(item.Angle, 90);

    // "Anti Alias" makes the shown size the picture's own.
    window.Zoom[0]->click();
    ASSERT_NE(item.Width, item.TrueWidth);
    window.AntiAliasBtn->click();
    // The picture now has one pixel for each 15 twips shown, and the true size follows, so the
    // item stands at its true size again.
    EXPECT_EQ(QSizeF(picture.size()) * 15, QSizeF(item.Width, item.Height));
    EXPECT_EQ(QSizeF(item.TrueWidth, item.TrueHeight), QSizeF(item.Width, item.Height));
}

TEST_F(GraphicsEditorWindow, TheCropLinesAreDraggedAndCropTheItemInPlace) {
    const QImage original = photo(320, 200);
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", original, "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    QWidget* canvas = window.canvasView();
    // The picture lies at 800, 440 pixels.
    window.CropBtn->click();
    EXPECT_EQ(model.Mode, EditorMode::Cropping);
    EXPECT_FALSE(window.panel(Panel::Crop)->isHidden());
    EXPECT_TRUE(window.panel(Panel::Graphic)->isHidden());
    EXPECT_TRUE(window.panel(Panel::Save)->isHidden());
    EXPECT_TRUE(window.CropColorOption[0]->isChecked());
    EXPECT_EQ(window.ShowCropSize->text(), QStringLiteral(" 320 by 200 pixels"));

    // The right line, found with no button held, dragged 100 pixels in; then the bottom one.
    mouse(canvas, QEvent::MouseMove, {1121, 540}, Qt::NoButton);
    // The hand is a picture of the program's own and not one of the system's shapes, which is why
    // the shape reads as a bitmap.
    EXPECT_EQ(canvas->cursor().shape(), Qt::BitmapCursor);
    mouse(canvas, QEvent::MouseButtonPress, {1121, 540}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseMove, {1021, 560}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {1021, 560}, Qt::NoButton);
    // The pointer went 100 pixels to the left and also 20 down. The right line follows only the
    // first, so the height stays 200.
    EXPECT_EQ(window.ShowCropSize->text(), QStringLiteral(" 220 by 200 pixels"));
    mouse(canvas, QEvent::MouseMove, {900, 641}, Qt::NoButton);
    mouse(canvas, QEvent::MouseButtonPress, {900, 641}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseMove, {900, 591}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {900, 591}, Qt::NoButton);
    EXPECT_EQ(window.ShowCropSize->text(), QStringLiteral(" 220 by 150 pixels"));

    window.CropDoItBtn->click();
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_TRUE(window.panel(Panel::Crop)->isHidden());
    EXPECT_FALSE(window.panel(Panel::Save)->isHidden());
    const PicItem& item = model.Items.PicItems[0];
    // The left and top lines were not moved, so the item keeps its corner at 800, 440 and loses
    // only what lay to the right and below.
    EXPECT_EQ(QRectF(item.Left, item.Top, item.Width, item.Height),
              QRectF(800 * 15, 440 * 15, 220 * 15, 150 * 15));
    EXPECT_EQ(model.Items.Pictures[0].size(), QSize(220, 150));
    // The last pixel of the crop is the same pixel of the original: the picture was cut and not
    // scaled.
    EXPECT_EQ(model.Items.Pictures[0].pixel(219, 149), original.pixel(219, 149));
    EXPECT_TRUE(model.CanvasChanged);

    // Esc leaves the crop with the item whole and the editor open.
    window.CropBtn->click();
    // While the lines are up Esc belongs to the crop and does not reach the exit.
    key(&window, Qt::Key_Escape);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    ASSERT_NE(editor.window(), nullptr);
    EXPECT_EQ(model.Items.Pictures[0].size(), QSize(220, 150));
    // An item reaching the window's edges leaves no room for the lines: the crop ends at once.
    model.Items.PicItems[0].Top = 16200 - 1000 + 30;
    window.CropBtn->click();
    EXPECT_EQ(model.Mode, EditorMode::Editing);
}

TEST_F(GraphicsEditorWindow, EachCropZoneShowsItsHandOverTheCanvas) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    QWidget* canvas = window.canvasView();
    // The picture lies from 800, 440 to 1120, 640 pixels; the lines just outside it.
    window.CropBtn->click();
    // Nine points, one for each zone: the four corners size both ways, the four sides one way, and
    // inside the picture the ordinary arrow stays.
    const struct {
        QPoint at;
        CropPointer hand;
    } cases[] = {
        {{790, 430}, CropPointer::Diagonal},    {{950, 430}, CropPointer::Vertical},
        {{1130, 430}, CropPointer::Diagonal},   {{790, 540}, CropPointer::Horizontal},
        {{1130, 540}, CropPointer::Horizontal}, {{790, 650}, CropPointer::Diagonal},
        {{950, 650}, CropPointer::Vertical},    {{1130, 650}, CropPointer::Diagonal},
        {{950, 540}, CropPointer::Normal},
    };
    for (const auto& c : cases) {
        mouse(canvas, QEvent::MouseMove, c.at, Qt::NoButton);
        const QCursor shown = canvas->cursor();
        if (c.hand == CropPointer::Normal) {
            EXPECT_EQ(shown.shape(), Qt::ArrowCursor) << c.at.x() << "," << c.at.y();
            // The arrow has no picture or hot spot of its own to compare.
            continue;
        }
        ASSERT_EQ(shown.shape(), Qt::BitmapCursor) << c.at.x() << "," << c.at.y();
        // Both pictures are brought to one format, so the comparison is about pixels and not about
        // how the cursor keeps them.
        EXPECT_EQ(shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  cropHandPicture(c.hand))
            << c.at.x() << "," << c.at.y();
        // The point of the hand that counts as the mouse's place. If it were off, the lines would
        // be caught beside the spot the hand shows.
        EXPECT_EQ(shown.hotSpot(), QPoint(kCropHandHotX, kCropHandHotY));
    }
    // The pointer is the canvas's only while the lines are up.
    window.CropCancelBtn->click();
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GraphicsEditorWindow, TransparentWaitsForTheColourClickAndUntickingKeepsTheFullPicture) {
    const QImage original = photo(320, 200);
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", original, "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    QWidget* canvas = window.canvasView();
    // The opening may have made a sound; only the one of the tick is to be checked.
    sound.clear();
    window.TransparentCheck->click();
    // The tick alone makes nothing transparent yet. It starts a wait, with a notice and a sound,
    // for the click that names the colour.
    EXPECT_EQ(model.Mode, EditorMode::TransparentPick);
    EXPECT_FALSE(window.PickTNotice->isHidden());
    EXPECT_EQ(sound.played(), QStringList{QStringLiteral("exclamation")});
    // The click on the picture at its pixel 10, 20.
    mouse(canvas, QEvent::MouseButtonPress, {810, 460}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {810, 460}, Qt::NoButton);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_TRUE(window.PickTNotice->isHidden());
    EXPECT_EQ(model.Items.PicItems[0].Transparent, 1);
    ASSERT_TRUE(model.Items.TransparentColours[0].has_value());
    // 810, 460 less the picture's corner at 800, 440 is its pixel 10, 20, and the colour is taken
    // from the picture there.
    EXPECT_EQ(*model.Items.TransparentColours[0], original.pixel(10, 20));
    // Transparency is kept beside the picture, as a flag and a colour. The pixels stay untouched,
    // which is what makes unticking possible without a loss.
    EXPECT_EQ(model.Items.Pictures[0].pixel(0, 0), original.pixel(0, 0));
    EXPECT_TRUE(window.TransparentCheck->isChecked());

    // The caption unticks the box: the picture keeps its full colour.
    leftRelease(window.Label7);
    EXPECT_FALSE(window.TransparentCheck->isChecked());
    EXPECT_EQ(model.Items.PicItems[0].Transparent, 0);
    EXPECT_EQ(model.Items.Pictures[0].convertToFormat(QImage::Format_RGB32), original);

    // A click beside the picture ends the wait with nothing transparent; so does Esc.
    window.TransparentCheck->click();
    mouse(canvas, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    // The wait began with a tick, so giving it up has to take that tick away again.
    EXPECT_FALSE(window.TransparentCheck->isChecked());
    EXPECT_EQ(model.Items.PicItems[0].Transparent, 0);
    window.TransparentCheck->click();
    key(&window, Qt::Key_Escape);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_FALSE(window.TransparentCheck->isChecked());
    ASSERT_NE(editor.window(), nullptr);
}

TEST_F(GraphicsEditorWindow, SaveAsFileWritesTheFlattenedCanvasAndATransparentGifWaitsForItsColour) {
    const QImage original = photo(320, 200);
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", original, "Sunset", 0xC0FFFF);
    fake.files.addFolder(QStringLiteral("/out"));
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    // The form for the file type and the save dialog are both answered from a queue as soon as
    // they are called, so both answers must be in place before the click.
    host.menus.fileTypeFormAnswers.push(core::PictureFileType::Jpeg);
    host.dialogs.scriptSaves({QStringLiteral("/out/Sunset.jpg")});
    window.SaveAsFileBtn->click();
    EXPECT_EQ(host.dialogs.saveRequests().last().proposedPath, QStringLiteral("Untitled 001.jpg"));
    // A file that was not written reads as an empty array and gives a null picture, so the size
    // check fails and nothing crashes.
    const QImage jpeg = QImage::fromData(fake.files.contents(QStringLiteral("/out/Sunset.jpg")).value_or(""));
    EXPECT_EQ(jpeg.size(), QSize(320, 200));
    // The path chosen in the dialog becomes the one the numbered names go on from.
    EXPECT_EQ(host.names.NumberedFileName(), QStringLiteral("/out/Sunset.jpg"));

    // The transparent GIF is written at the click on its colour, at the picture's pixel 10, 20.
    host.menus.fileTypeFormAnswers.push(core::PictureFileType::TransparentGif);
    host.dialogs.scriptSaves({QStringLiteral("/out/Sunset.gif")});
    window.SaveAsFileBtn->click();
    EXPECT_EQ(model.Mode, EditorMode::TransparentClick);
    EXPECT_FALSE(window.PickTNotice->isHidden());
    // The name has been chosen, but the file can only be written once the transparent colour is
    // known.
    EXPECT_FALSE(fake.files.contents(QStringLiteral("/out/Sunset.gif")).has_value());
    mouse(window.canvasView(), QEvent::MouseButtonPress, {810, 460}, Qt::LeftButton);
    mouse(window.canvasView(), QEvent::MouseButtonRelease, {810, 460}, Qt::NoButton);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    EXPECT_TRUE(window.PickTNotice->isHidden());
    const QByteArray gifBytes = fake.files.contents(QStringLiteral("/out/Sunset.gif")).value_or("");
    // The GIF89a form is the one that can carry a transparent colour.
    EXPECT_TRUE(gifBytes.startsWith("GIF89a"));
    const QImage gif = QImage::fromData(gifBytes);
    ASSERT_EQ(gif.size(), QSize(320, 200));
    // The clicked pixel itself must come out fully transparent.
    EXPECT_EQ(qAlpha(gif.pixel(10, 20)), 0);

    // Esc gives the waiting GIF up: no file, the names as before the choice.
    const core::NumberedNames::State before = host.names.state();
    host.menus.fileTypeFormAnswers.push(core::PictureFileType::TransparentGif);
    host.dialogs.scriptSaves({QStringLiteral("/out/Other.gif")});
    window.SaveAsFileBtn->click();
    key(&window, Qt::Key_Escape);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
    ASSERT_NE(editor.window(), nullptr);
    EXPECT_FALSE(fake.files.contents(QStringLiteral("/out/Other.gif")).has_value());
    // Choosing "Other.gif" had already moved the names on; the Esc has to bring them back as if
    // the dialog had not been shown.
    EXPECT_EQ(host.names.state(), before);
}

TEST_F(GraphicsEditorWindow, ClipArtCoversTheCanvasTransparentlyAndAMissingFileIsToldOfTwice) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(32, 20), "Sunset", 0xC0FFFF);
    state.ProgramFolder = QStringLiteral("/program");
    fake.files.addFolder(QStringLiteral("/program/ClipArt"));
    // The pictures from the program's folder, with number 7 left out, so one test covers both the
    // usual choice and the missing file.
    for (int n = 0; n < kClipArtCount; ++n)
        if (n != 7) fake.files.addFile(clipArtPath(state.ProgramFolder, n), clipArtFile(n));
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    // Opening the picker blocks until a picture is chosen, so the choice is made by a timer that
    // fires inside it. It is armed anew before each press, since it fires only once.
    const auto chooseInPicker = [](int cell) {
        QTimer::singleShot(0, [cell] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<ArtForm*>(top); form && form->isVisible()) {
                    // The missing picture's cell stays empty.
                    EXPECT_TRUE(form->Picture1[7]->pixmap().isNull());
                    EXPECT_FALSE(form->Picture1[5]->pixmap().isNull());
                    leftRelease(form->Picture1[std::size_t(cell)]);
                }
        });
    };
    chooseInPicker(5);
    window.ArtAddBtn->click();
    ASSERT_EQ(model.Items.count(), 2);
    const PicItem& art = model.Items.PicItems[1];
    EXPECT_EQ(model.CurrentItem, 1);
    EXPECT_EQ(art.Transparent, 1);
    // The corner pixel of the drawing names the colour that is left out.
    EXPECT_EQ(model.Items.TransparentColours[1], std::optional<QRgb>(clipArtDrawing(5).pixel(0, 0)));
    // It covers the canvas, overhanging equally.
    EXPECT_LE(art.Left, 0);
    EXPECT_LE(art.Top, 0);
    // The item covers the canvas to its right edge. One twip of room is left for the rounding of
    // the floating point sizes.
    EXPECT_GE(art.Left + art.Width, 28800 - 1);
    EXPECT_GE(art.Top + art.Height, 16200 - 1);
    // What hangs over on the left is as much as on the right, and the next line says the same of
    // top and bottom.
    EXPECT_NEAR(-art.Left, art.Left + art.Width - 28800, 1);
    EXPECT_NEAR(-art.Top, art.Top + art.Height - 16200, 1);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("One or more Clipart Files are missing!"));

    // Choosing the missing one anyway leaves a deleted item.
    const qsizetype before = messages.shown().size();
    // The cell of the missing picture is empty but can still be pressed.
    chooseInPicker(7);
    window.ArtAddBtn->click();
    ASSERT_EQ(model.Items.count(), 3);
    // The item was made before the file was found missing. It stays in the list so that the
    // indices hold, but does not count as live.
    EXPECT_FALSE(model.Items.PicItems[2].live());
    // One message when the picker opens with a file missing, and a second one about the chosen
    // file itself.
    ASSERT_EQ(messages.shown().size(), before + 2);
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("The image file is missing !"));
}

TEST_F(GraphicsEditorWindow, TheHelpPanelExplainsTheControlUnderTheMouseUnlessAModifierFreezesIt) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(32, 20), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    // A move with no button held, at a point inside the control: that is all the help panel goes
    // by.
    const auto over = [](QWidget* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(control, QEvent::MouseMove, {2, 2}, Qt::NoButton, modifiers);
    };
    over(window.EraseBtn);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Erase"));
    EXPECT_EQ(window.HelpLabel[1]->text(), QStringLiteral("Deletes the currently selected image."));
    // The same control again rewrites nothing; the text panel's "Erase" does.
    window.HelpLabel[1]->setText(QStringLiteral("untouched"));
    over(window.EraseBtn);
    EXPECT_EQ(window.HelpLabel[1]->text(), QStringLiteral("untouched"));
    over(window.TextEraseBtn);
    // Both buttons are called "Erase", so only the explanation tells whether the entry really
    // changed.
    EXPECT_EQ(window.HelpLabel[1]->text(), QStringLiteral("Deletes the currently selected text box."));
    // Ctrl held keeps the entry.
    over(window.CropBtn, Qt::ControlModifier);
    // With Ctrl held the mouse can cross other controls on its way to the panel without losing the
    // text being read.
    EXPECT_EQ(window.HelpLabel[1]->text(), QStringLiteral("Deletes the currently selected text box."));
    over(window.CropBtn);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Crop"));
    // " Spell Check" goes bold under the mouse and plain again over the canvas.
    over(window.MnuSpellCheck);
    EXPECT_TRUE(window.MnuSpellCheck->font().bold());
    // The caption turns bold but the panel still shows the entry from before.
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Crop"));
    over(window.canvasView());
    EXPECT_FALSE(window.MnuSpellCheck->font().bold());
    // The canvas empties the panel while a drawing is open.
    window.PolygonBtn[0]->click();
    over(window.canvasView());
    for (QLabel* label : window.HelpLabel) EXPECT_TRUE(label->text().isEmpty());
    window.PolyFinishBtn->click();
}

TEST_F(GraphicsEditorWindow, GraphicFromFileAddsAPictureFittedIntoTheCanvasAndRefusesOtherFiles) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(32, 20), "Sunset", 0xC0FFFF);
    fake.files.addFolder(QStringLiteral("/in"));
    // Each file has a role: too wide for the canvas, small enough to fit, words under a picture's
    // ending, and a metafile's first bytes. The last is given its length of 6, since a literal
    // would otherwise end at its first zero.
    fake.files.addFile(QStringLiteral("/in/wide.bmp"), core::encodeBmp(photo(3840, 1080)));
    fake.files.addFile(QStringLiteral("/in/small.bmp"), core::encodeBmp(photo(100, 50)));
    fake.files.addFile(QStringLiteral("/in/text.bmp"), QByteArray("just some words"));
    fake.files.addFile(QStringLiteral("/in/drawing.wmf"), QByteArray("\xD7\xCD\xC6\x9A\0\0", 6));
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    EditorModel& model = window.model();
    // A picture wider than the canvas shrinks to its width at the top-left, its true size kept.
    host.dialogs.scriptOpens({QStringLiteral("/in/wide.bmp")});
    window.AddFromFileBtn->click();
    ASSERT_EQ(model.Items.count(), 2);
    const PicItem& wide = model.Items.PicItems[1];
    EXPECT_EQ(model.CurrentItem, 1);
    // 3840 pixels are twice the canvas, so both sides are halved: 28800 x 8100 twips. It begins at
    // the left edge and is centred in the height that remains.
    EXPECT_EQ(QRectF(wide.Left, wide.Top, wide.Width, wide.Height),
              QRectF(0, (16200 - 8100) / 2, 28800, 8100));
    EXPECT_EQ(QSizeF(wide.TrueWidth, wide.TrueHeight), QSizeF(3840 * 15, 1080 * 15));
    // A smaller one keeps its size, centred.
    host.dialogs.scriptOpens({QStringLiteral("/in/small.bmp")});
    window.AddFromFileBtn->click();
    const PicItem& small = model.Items.PicItems[2];
    // 100 x 50 pixels fit, so the item is 1500 x 750 twips, the picture's own size, and stands in
    // the middle.
    EXPECT_EQ(QRectF(small.Left, small.Top, small.Width, small.Height),
              QRectF((28800 - 1500) / 2, (16200 - 750) / 2, 1500, 750));
    // A text named ".bmp" and a metafile add nothing; nor does a cancelled dialog.
    for (const char* refused : {"/in/text.bmp", "/in/drawing.wmf"}) {
        host.dialogs.scriptOpens({QString::fromLatin1(refused)});
        window.AddFromFileBtn->click();
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_TRUE(messages.shown().last().text.startsWith(QStringLiteral("Bad File Format:"))) << refused;
    }
    // No file is scripted any more, so this dialog is cancelled, and the count is still the
    // picture and the two that were added.
    window.AddFromFileBtn->click();
    EXPECT_EQ(model.Items.count(), 3);
}

// A release of the left button in the middle of a widget.
void releaseOn(QWidget* widget) {
    // The middle of the widget, for a print position that acts on the release.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST_F(GraphicsEditorWindow, PrintShowsThePanelAndEachPositionTakesTheCanvasFlattenedAtItsClick) {
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(320, 200), "Sunset", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    window.PrintBtn->click();
    // The panel belongs to the editor and not to its window, so its positions can be asked for
    // after the window has gone.
    PrintPanel& panel = editor.printPanel();
    ASSERT_NE(panel.frame(), nullptr);
    PrintFrame& frame = *panel.frame();
    EXPECT_TRUE(frame.isShownAndEnabled());
    EXPECT_EQ(frame.y(), core::twipsToPixel(1000));
    EXPECT_NEAR(frame.x() + frame.width() / 2.0, window.width() / 2.0, 1);
    EXPECT_EQ(frame.Heading->text(), QStringLiteral("Click on desired print size and position(s)"));
    EXPECT_EQ(frame.PrintItBtn->text(), QStringLiteral("Print Now"));

    releaseOn(frame.Sprint[3]);
    EXPECT_TRUE(panel.layout().positions().selected(3));
    // The width is kept as a number, since the canvas is about to change. It has to be large
    // enough for half of it to mean something.
    const int wide = panel.layout().positions().picture(3).width();
    ASSERT_GT(wide, 2);
    // The canvas changes: the next position takes it as it is now.
    window.model().Items.PicItems[0].Width /= 2;
    releaseOn(frame.Sprint[6]);
    EXPECT_NEAR(panel.layout().positions().picture(6).width(), wide / 2.0, 1);
    // Each position keeps the picture it was given at its own click.
    EXPECT_EQ(panel.layout().positions().picture(3).width(), wide);

    // Hidden and shown again, the selections stay.
    frame.PrintCancelBtn->click();
    EXPECT_FALSE(frame.isVisible());
    window.PrintBtn->click();
    EXPECT_TRUE(panel.layout().positions().selected(6));

    // A real file, since the printer writes past the fake file system. The process number keeps
    // two runs at the same time apart, and a file left by an earlier run is removed so that
    // exists() proves something.
    const QString pdf = QDir::temp().filePath(
        QStringLiteral("ovanta_editor_print_%1.pdf").arg(QCoreApplication::applicationPid()));
    QFile::remove(pdf);
    host.dialogs.scriptSaves({pdf});
    frame.PrintItBtn->click();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(printer.printer_.pageLayout().orientation(), QPageLayout::Portrait);
    QFile::remove(pdf);

    window.PrintBtn->click();
    frame.PrintSetupBtn->click();
    EXPECT_EQ(printer.setUps, 1);
    // As with the colour dialog, the key that closed the set-up must not be taken by the editor.
    EXPECT_TRUE(state.SwallowKeyPress);

    exitWithoutQuestion();
    // The selections last while the editor is hidden behind its panel and through a print, but not
    // beyond the exit.
    EXPECT_FALSE(panel.layout().positions().selected(6));
    EXPECT_TRUE(panel.layout().PrintSizer.isNull());
}

TEST_F(GraphicsEditorWindow, APrintThatCannotBeWrittenWholeIsSaidLeavesNoFileAndTheNextPrintIsWhole) {
    // Noise hardly compresses, so the page's file is sure to grow past the limit set below.
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", testing::noise(400, 300), "Noise", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    window.PrintBtn->click();
    PrintFrame& frame = *editor.printPanel().frame();
    releaseOn(frame.Sprint[0]);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("canvas.pdf"));
    // Two answers with the same path: one for the print that fails, one for the print after it.
    host.dialogs.scriptSaves({pdf, pdf});
    const qsizetype shownBefore = messages.shown().size();
    {
        // The limit holds to the end of this block only, so the second print runs without it.
        testing::FileSizeLimit fullDisk(testing::kFullDiskBytes);
        frame.PrintItBtn->click();
    }
    ASSERT_EQ(messages.shown().size(), shownBefore + 1);
    EXPECT_EQ(messages.shown().last().text.toStdString(), "The page could not be printed.");
    // Half a file would look like a finished print, so the folder must be empty again.
    EXPECT_EQ(testing::folderNames(folder.path()).join(u'|').toStdString(), "");

    window.PrintBtn->click();
    // No position is chosen anew here: the selection has survived the failed print.
    frame.PrintItBtn->click();
    EXPECT_TRUE(testing::isWholePdf(pdf));
    // The count has not grown since the failure, so the second print went through without a
    // message.
    EXPECT_EQ(messages.shown().size(), shownBefore + 1);
    exitWithoutQuestion();
}

}  // namespace
}  // namespace ovanta::graphics_editor

namespace ovanta::graphics_editor {
namespace {

// "Graphic From Clip": the main window's side of the wait is played by a timer that acts as its
// click, minimise or the editor's Esc would.
class ClipPickTest : public GraphicsEditorWindow {
protected:
    ClipPickTest() {
        // From here on LoadSheet also notes the mark each time it is called.
        host.pickMark = &PickedClipFile;
        addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(40, 30), "Base", 0xC0FFFF);
    }

    // Presses "Graphic From Clip"; `duringWait` runs inside the wait, once it is seen.
    void pickWith(EditPic& window, const std::function<void()>& duringWait) {
        // Both lists may hold entries from the opening or from an earlier pick; the checks
        // afterwards count the calls of this one alone.
        host.marksAtLoad.clear();
        ports.log.clear();
        // Fires inside the wait, while click() below has not returned. What the wait looks like is
        // noted first, because duringWait may end it or change it.
        QTimer::singleShot(0, [&, duringWait] {
            seenWaiting = PickedClipFile == QLatin1String("1");
            seenVisible = ports.mainWindow.visible;
            seenPanels = window.panel(Panel::Graphic)->isVisible() || window.panel(Panel::Save)->isVisible();
            duringWait();
        });
        // Comes back only when the wait is over, so the callers can check the outcome straight
        // away.
        window.AddFromClipBtn->click();
    }

    void expectPickEnded() {
        // The three values seen during the wait: the mark set, the main window shown for the
        // choice, and the editor's panels out of its way.
        EXPECT_TRUE(seenWaiting);
        EXPECT_TRUE(seenVisible);
        EXPECT_FALSE(seenPanels);
        // Read once with the menus off; the menus back, then read again without the mark.
        EXPECT_EQ(host.marksAtLoad, (QStringList{QStringLiteral("1"), QStringLiteral("menus"), QString()}));
        const std::vector<std::string>& calls = ports.log.calls();
        // The main window goes on top once and comes down once. A wait that ended twice, or not
        // fully, would show here.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), testing::call("SetTopMost", true)), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), testing::call("SetTopMost", false)), 1);
        // The editor is still open, so the main window is hidden again and in its normal state,
        // even if the user ended the pick by minimising it.
        EXPECT_FALSE(ports.mainWindow.visible);
        EXPECT_EQ(ports.mainWindow.state, core::WindowState::Normal);
        EXPECT_TRUE(PickedClipFile.isEmpty());
        ASSERT_NE(editor.window(), nullptr);
        EXPECT_TRUE(editor.window()->panel(Panel::Save)->isEnabled());
        EXPECT_TRUE(editor.window()->panel(Panel::Save)->isVisible());
        for (const auto& call : fake.clipboard.calls())
            EXPECT_NE(call.kind, testing::FakeClipboard::CallKind::SetContents);
    }

    bool seenWaiting = false;
    bool seenVisible = false;
    // Starts as true, and the two above as false, so a wait in which the timer did not run fails
    // the checks.
    bool seenPanels = true;
};

TEST_F(ClipPickTest, APickedPictureClipIsAddedShrunkIntoTheCanvasWithItsTrueSize) {
    addPictureClip(kSheet + "Group.4", kSheet + "Thumb.4", photo(3000, 600), "Wide", 0xFFFFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    // Writes what the main window writes at a click on a cell. The mark changes from "1" to a
    // path, and that ends the wait.
    pickWith(window, [&] {
        PickedClipFile = kSheet + "Group.4";
        PickedClipThumb = kSheet + "Thumb.4";
    });
    expectPickEnded();
    const EditorModel& model = window.model();
    ASSERT_EQ(model.Items.count(), 2);
    EXPECT_EQ(model.CurrentItem, 1);
    const PicItem& item = model.Items.PicItems[1];
    EXPECT_EQ(QSizeF(item.TrueWidth, item.TrueHeight), QSizeF(3000 * 15, 600 * 15));
    // Wider than the canvas: its width from the left edge, centred in the height it leaves.
    EXPECT_EQ(QRectF(item.Left, item.Top, item.Width, item.Height),
              QRectF(0, (16200 - 5760) / 2, 28800, 5760));
    // Only the item's shown size has shrunk. The picture keeps its 3000 x 600 pixels, so pixel
    // 100, 100 is the original's.
    EXPECT_EQ(model.Items.Pictures[1].pixel(100, 100), photo(3000, 600).pixel(100, 100));
    EXPECT_TRUE(model.CanvasChanged);
}

TEST_F(ClipPickTest, AMinimiseOrEscGivesThePickUpAndAddsNothing) {
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    // The main window's minimise clears the mark; Esc reaches the editor's window.
    const std::vector<std::function<void()>> endings{
        [&] {
            // The minimise also changes the window's state, which has to be put right when the
            // pick ends.
            ports.mainWindow.state = core::WindowState::Minimized;
            PickedClipFile.clear();
        },
        [&] {
            // A second press waits for nothing more; Esc ends the one wait.
            window.AddFromClipBtn->click();
            EXPECT_EQ(PickedClipFile, QStringLiteral("1"));
            EXPECT_TRUE(window.panel(Panel::Save)->isHidden());
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&window, &esc);
        }};
    // Both endings run in the same window, so the second also shows that the first left nothing
    // behind.
    for (const auto& ending : endings) {
        pickWith(window, ending);
        expectPickEnded();
        EXPECT_EQ(window.model().Items.count(), 1);
        EXPECT_EQ(window.model().Mode, EditorMode::Editing);
    }
}

TEST_F(ClipPickTest, AWindowCloseDuringTheWaitEndsThePickFirstThenExits) {
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    // The question "Save ?" comes once the wait is over.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("ExitForm") || !top->isVisible()) continue;
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Exit Without Save")) button->click();
        }
    });
    answer.start(20);
    // Exit lies on the hidden save panel: the window manager's close is the way out.
    pickWith(window, [&] { window.close(); });
    EXPECT_TRUE(seenWaiting);
    // Only the two entries after the first are compared. The menus came back and the sheet was
    // read without the mark before the exit, which reads the sheet once more.
    EXPECT_EQ(host.marksAtLoad.mid(1, 2), (QStringList{QStringLiteral("menus"), QString()}));
    EXPECT_EQ(editor.window(), nullptr);
    expectMainWindowBack();
}

TEST_F(ClipPickTest, APickedClipWithoutAReadablePictureIsToldAndTheCanvasStays) {
    // Starts with the two letters of a bitmap, so the first glance takes it for a picture and only
    // the reading itself fails.
    fake.files.addFile(kSheet + "Group.9", QByteArray("BM not a bitmap at all"));
    fake.files.addFile(kSheet + "Thumb.9", QByteArray(600, 'x'));
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    pickWith(window, [&] {
        PickedClipFile = kSheet + "Group.9";
        PickedClipThumb = kSheet + "Thumb.9";
    });
    expectPickEnded();
    // Exactly one message more than the notice from the fixture's start, and the canvas still has
    // its one item.
    EXPECT_EQ(messages.shown().size(), noticesBefore + 1);
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("This clip holds no picture that can be added."));
    EXPECT_EQ(window.model().Items.count(), 1);
}

// The shown controls of `holder` that stand outside it or overlap a shown sibling (a frame holding
// the other aside), walked down into the frames that hold controls.
void layoutFaults(const QWidget& holder, QStringList& faults) {
    // Only direct children that are shown. Windows that have the holder as their parent are left
    // out, since they do not stand inside it.
    QList<const QWidget*> shown;
    for (const QObject* child : holder.children())
        if (const auto* control = qobject_cast<const QWidget*>(child);
            control && !control->isWindow() && control->isVisibleTo(&holder))
            shown << control;
    // Controls without a name of their own are reported by their class, so a fault can still be
    // placed.
    const auto name = [](const QWidget* control) {
        return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                               : control->objectName();
    };
    // Labels and scrolling areas are frames too in Qt's class tree, but they show something
    // themselves. Without the two exclusions a label under a button would pass as its holder.
    const auto isHolder = [](const QWidget* control) {
        return qobject_cast<const QFrame*>(control) && !qobject_cast<const QLabel*>(control) &&
               !qobject_cast<const QAbstractScrollArea*>(control);
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* one = shown[i];
        // The holder's rect and the child's geometry are both in the holder's coordinates, so they
        // can be compared directly.
        if (!holder.rect().contains(one->geometry()))
            faults << name(one) + QStringLiteral(" outside ") + name(&holder);
        // From i + 1 on, so each pair is looked at once and reported once.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* other = shown[j];
            if (!one->geometry().intersects(other->geometry())) continue;
            // A frame drawn around its siblings is no overlap, as long as it contains them whole.
            // A control that only crosses the frame's edge is still a fault.
            if ((isHolder(one) && one->geometry().contains(other->geometry())) ||
                (isHolder(other) && other->geometry().contains(one->geometry())))
                continue;
            faults << name(one) + QStringLiteral(" over ") + name(other);
        }
        // The frame's own children are checked in the same way, and the faults go into the same
        // list.
        if (isHolder(one)) layoutFaults(*one, faults);
    }
}

// Every shown panel of the editor: captions whole, no overlaps, nothing outside its panel.
QStringList panelFaults(EditPic& window, const QString& mode) {
    QStringList faults;
    // Looks at the whole window at once, so captions outside the panels are covered as well. The
    // mode goes in front of each fault, since one caption can be cut in one mode only.
    for (const QString& cut : testing::cutTexts(window))
        faults << mode + QStringLiteral(": cut \"") + cut + "\"";
    for (int i = 0; i < kPanelCount; ++i) {
        const EditorPanel* panel = window.panel(Panel(i));
        // Hidden panels may share a place with shown ones and are not laid out for this mode.
        if (!panel->isVisibleTo(&window)) continue;
        QStringList inside;
        layoutFaults(*panel, inside);
        for (const QString& fault : inside) faults << mode + QStringLiteral(": ") + fault;
    }
    return faults;
}

TEST_F(GraphicsEditorWindow, EveryPanelShowsItsCaptionsWholeWithoutOverlapsInEachOfItsModes) {
    state.DataFolder = QStringLiteral("/data");
    fake.files.addFolder(state.DataFolder);
    // A picture of four-digit width for the longest size caption.
    addPictureClip(kClips + "Clip0.img", kClips + "Clip0.tmb", photo(1755, 1080), "Wide", 0xC0FFFF);
    EditPic& window = open({core::CellGrid::ClipboardSlots, 0});
    window.show();
    EditorModel& model = window.model();
    QStringList faults;
    // The picture item in each of the size units.
    for (int units = 0; units < 3; ++units) {
        faults << panelFaults(window, QStringLiteral("picture, units %1").arg(units));
        // Three presses go once round the units, so after the loop the captions are in pixels
        // again.
        window.UnitsBtn->click();
    }
    // Every entry of the help panel.
    for (const QString& key : helpKeys()) {
        for (int index = 0; index < 16; ++index) {
            const std::optional<HelpText> entry = helpEntry(key, index);
            // Keys without this index are passed over, as are indices that only repeat the entry
            // at 0, so a fault is not reported sixteen times.
            if (!entry || (index > 0 && entry == helpEntry(key, 0))) continue;
            // The entries break their lines with CR LF, while a label needs a plain line feed to
            // be measured as it is meant to be read.
            const auto lines = [](QString text) {
                return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            };
            window.HelpLabel[0]->setText(entry->title);
            window.HelpLabel[1]->setText(lines(entry->text1));
            window.HelpLabel[2]->setText(lines(entry->text2));
            for (const QLabel* label : window.HelpLabel)
                if (!testing::labelShowsItsText(*label))
                    faults
                        << QStringLiteral("help %1(%2): cut \"%3\"").arg(key).arg(index).arg(label->text());
        }
    }
    // The long texts are taken out again, so the checks of the modes below do not meet the last
    // entry.
    window.HelpLabel[1]->clear();
    window.HelpLabel[2]->clear();
    // A text item with the text panel.
    window.TextAddBtn->click();
    faults << panelFaults(window, QStringLiteral("text"));
    // A shape, a colour block, then all three tagged.
    window.ShapeAddBtn->click();
    faults << panelFaults(window, QStringLiteral("shape"));
    // The block is chosen from within the modal form, as in the test of the colour block.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<NewBlockForm*>(top); form && form->isVisible())
                leftRelease(form->BFrame[3]);
    });
    window.LineBtn->click();
    faults << panelFaults(window, QStringLiteral("block"));
    // The four items now on the canvas: the picture, the text, the shape and the block. The tags
    // are set in the model directly, and Showit brings up the panel for selected items.
    model.TagList = {0, 1, 2, 3};
    model.TaggingOn = true;
    window.Showit();
    ASSERT_FALSE(window.panel(Panel::Format)->isHidden());
    faults << panelFaults(window, QStringLiteral("selected items"));
    // The tags have to go and the picture has to be current again before Crop, which works on the
    // current item.
    Untag(model);
    model.CurrentItem = 0;
    window.Showit();
    // Cropping the picture.
    window.CropBtn->click();
    ASSERT_EQ(model.Mode, EditorMode::Cropping);
    faults << panelFaults(window, QStringLiteral("crop"));
    window.CropCancelBtn->click();
    // A line drawing with the shape panel's drawing part.
    window.PolygonBtn[0]->click();
    ASSERT_EQ(model.Mode, EditorMode::Drawing);
    faults << panelFaults(window, QStringLiteral("drawing"));
    window.PolyFinishBtn->click();
    // The Exit question.
    model.CanvasChanged = true;
    // The question is measured while it is open and then cancelled. The editor stays, and the
    // fixture's destructor closes it.
    QTimer::singleShot(0, [&faults] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("ExitForm") || !top->isVisible()) continue;
            for (const QString& cut : testing::cutTexts(*top))
                faults << QStringLiteral("Save ?: cut \"") + cut + "\"";
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Cancel")) button->click();
        }
    });
    window.CancelBtn->click();
    // The faults of the different modes are collected and printed together, so one run shows the
    // whole list and not only the first.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace ovanta::graphics_editor
