// Rename and Recolor: the OK rules, the files Rename writes, and the dialogs offscreen.
#include "main_window/rename_dialogs.h"

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/dialog_test_helpers.h"
#include "support/byte_fixture.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using testing::bytes;
using testing::FakeFileSystem;
using testing::typeKey;
using testing::whenShown;

// Folder of a sheet: cell n has its description in Thumb.n and its content in Group.n below it.
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");
// Folder of the slots: slot n has its description in Clipn.tmb, and its target names no content
// file.
const QString kSlots = QStringLiteral("/data/Clip_Data/Clips");

// White sits at button 0 and one light colour at both 3 and 7, so a search that answered the last
// match instead of the first would show. The remaining buttons keep the defaults.
core::ChoiceColorSet buttons() {
    core::ChoiceColorSet set = core::kDefaultChoiceColors;
    set[0] = 0xFFFFFF;
    set[3] = 0xD0E0F0;
    set[7] = 0xD0E0F0;
    return set;
}

// 0xD0E0F0 is on buttons 3 and 7 and must give 3. White is found at 0, while 0xA0FFA0, 0x200020
// and black end at 0 because button 0 is also the fallback.
TEST(RenameRules, TheFirstButtonOfALightColourIsSelectedAndButton0Otherwise) {
    struct Case {
        core::ColorRef clip;
        int button;
    };
    for (const Case& c :
         {Case{0xD0E0F0, 3}, Case{0xFFFFFF, 0}, Case{0xA0FFA0, 0}, Case{0x200020, 0}, Case{0x000000, 0}}) {
        EXPECT_EQ(initialColorButton(c.clip, buttons()), c.button) << std::hex << c.clip;
    }
}

TEST(RenameRules, OkNamesAndColoursTheClip) {
    struct Case {
        CellGrid grid;
        bool newColumn;
        QString typed;
        // Index into buttons(), or -1 for no selection, where the cell's colour is used instead.
        int button;
        core::ColorRef cellColor;
        RenameOutcome outcome;
    };
    // Names lose their outer blanks but keep inner ones, so the tab in the last case stays. A name
    // with nothing left becomes Untitled Clip, or Untitled Column for a new column. White is
    // turned into 0xC0FFFF in the slots grid, whether it came from button 0 (first case) or from
    // the cell with no button selected (last case); on the sheet white stays white.
    const Case cases[] = {
        {CellGrid::ClipboardSlots,
         false,
         QStringLiteral("  Memo  "),
         0,
         0xC0FFFF,
         {QStringLiteral("Memo"), 0xC0FFFF}},
        {CellGrid::Sheet, false, QStringLiteral("Memo"), 0, 0xC0FFFF, {QStringLiteral("Memo"), 0xFFFFFF}},
        {CellGrid::Sheet,
         false,
         QStringLiteral("   "),
         3,
         0xFFFFFF,
         {QStringLiteral("Untitled Clip"), 0xD0E0F0}},
        {CellGrid::Sheet, true, QString(), 0, 0xFFFFFF, {QStringLiteral("Untitled Column"), 0xFFFFFF}},
        {CellGrid::FloatingColumn, false, QStringLiteral("x"), -1, 0xA0FFA0, {QStringLiteral("x"), 0xA0FFA0}},
        {CellGrid::ClipboardSlots,
         false,
         QStringLiteral("a\tb "),
         -1,
         0xFFFFFF,
         {QStringLiteral("a\tb"), 0xC0FFFF}},
    };
    for (const Case& c : cases) {
        const RenameTarget target = renameTarget({c.grid, 4}, kSheet, c.cellColor, c.newColumn);
        EXPECT_EQ(renameOutcome(target, c.typed, c.button, buttons()), c.outcome) << c.typed.toStdString();
    }
}

TEST(RenameRules, RecolorAnswersTheChosenColourAndTheTrimmedRoot) {
    EXPECT_EQ(recolorAnswer(QStringLiteral(" Room "), 3, buttons()),
              (RecolorAnswer{0xD0E0F0, QStringLiteral("Room")}));
    // No button and no name give the same value as a default answer, with no Untitled name put in.
    // A caller cannot tell that from Esc, which also answers RecolorAnswer{}.
    EXPECT_EQ(recolorAnswer(QString(), -1, buttons()), RecolorAnswer{});
}

// A short trailer as the layout table gives it: the name in 48 UTF-16LE characters, the colour
// Long and "$$Unicode$$".
QByteArray shortTrailer(const QString& name, qint32 colour) {
    // That is 96 bytes of name, 4 of colour and 11 of marker, 111 in all. The length is the same
    // for "Old" and "Letter", so a rename need not shift what comes before the trailer.
    return bytes().utf16(name, 48).long32(colour).ansi(QStringLiteral("$$Unicode$$"));
}

class RenameFiles : public ::testing::Test {
protected:
    FakeFileSystem files;
    RenameClipFiles rename{files};
};

TEST_F(RenameFiles, ASheetCellsDescriptionGetsItsNewTrailerInPlace) {
    const QString thumb = kSheet + QStringLiteral("/Thumb.7");
    // The description is 16 bytes of text followed by the trailer. Write has to replace the
    // trailer and leave those 16 bytes as they are.
    files.addFile(
        thumb, bytes().utf16(QStringLiteral("Dear Sir")).raw(shortTrailer(QStringLiteral("Old"), 0xFFFFFF)));
    const RenameTarget target = renameTarget({CellGrid::Sheet, 7}, kSheet, 0xFFFFFF);
    EXPECT_EQ(target.ContentFile, kSheet + QStringLiteral("/Group.7"));
    EXPECT_EQ(rename.ReadName(target), QStringLiteral("Old"));

    ASSERT_EQ(rename.Write(target, {QStringLiteral("Letter"), 0xD0E0F0}), platform::FileError::None);
    EXPECT_EQ(
        files.contents(thumb),
        QByteArray(
            bytes().utf16(QStringLiteral("Dear Sir")).raw(shortTrailer(QStringLiteral("Letter"), 0xD0E0F0))));
    // Renaming an existing cell touches the description alone; the content file is named in the
    // target but not created.
    EXPECT_FALSE(files.contents(target.ContentFile).has_value());
}

TEST_F(RenameFiles, ASlotsLongTrailerKeepsItsSource) {
    const QString tmb = kSlots + QStringLiteral("/Clip3.tmb");
    // The long form puts a 200-character source name in front of the short trailer, so the short
    // one still makes up the file's last 111 bytes.
    const auto longTrailer = [](const QString& name, qint32 colour) {
        return bytes().utf16(QStringLiteral("Text Editor"), 200).raw(shortTrailer(name, colour));
    };
    files.addFile(tmb, bytes().utf16(QStringLiteral("abc")).raw(longTrailer(QString(), 0x200020)));
    const RenameTarget target = renameTarget({CellGrid::ClipboardSlots, 3}, kSlots, 0xC0FFFF);
    EXPECT_EQ(target.DescriptionFile, tmb);
    EXPECT_TRUE(target.ContentFile.isEmpty());

    ASSERT_EQ(rename.Write(target, {QStringLiteral("Phone"), 0xC0FFFF}), platform::FileError::None);
    EXPECT_EQ(
        files.contents(tmb),
        QByteArray(bytes().utf16(QStringLiteral("abc")).raw(longTrailer(QStringLiteral("Phone"), 0xC0FFFF))));
}

TEST_F(RenameFiles, ANewFloatingColumnGetsItsDescriptionAndContentFileWrittenWhole) {
    const QString group = kSheet + QStringLiteral("/Group.12");
    // A stale Group.12 is already there, to show that its bytes are replaced and not kept or
    // appended to.
    files.addFile(group, QByteArray("left over from an old clip"));
    // Clears the record so that the counts below cover what Write does and not the setup.
    files.clearCalls();
    const RenameTarget target = renameTarget({CellGrid::Sheet, 12}, kSheet, 0xFFFFFF, true);

    ASSERT_EQ(rename.Write(target, {QStringLiteral("Untitled Column"), 0xFFFFFF}), platform::FileError::None);
    EXPECT_EQ(files.contents(kSheet + QStringLiteral("/Thumb.12")),
              shortTrailer(QStringLiteral("Untitled Column"), 0xFFFFFF));
    const QByteArray content =
        bytes().long32(-1).long32(-1).long32(26).utf16(QStringLiteral("$$Clip Coll$$"));
    EXPECT_EQ(files.contents(group), content);
    EXPECT_EQ(floatingColumnContent(), content);
    // Replaced, never deleted first.
    EXPECT_EQ(files.callCount(testing::FileOp::Remove), 0);
    EXPECT_EQ(files.callCount(testing::FileOp::WriteAtomic, group), 1);
}

// Stands in for the colour dialog: answers as queued, cancelling when nothing is left.
class QueuedColorDialog : public core::ColorDialogRunner {
public:
    QList<core::ColorRef> answers;
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef& chosen, QWidget*) override {
        if (answers.isEmpty()) return false;
        chosen = answers.takeFirst();
        return true;
    }
};

// Members are built in the order declared: files comes before the choosers, the clip files and the
// naming that use it. The one recording port is passed to naming for four separate parameters.
class RenameDialogs : public ::testing::Test, protected testing::LookFixture {
protected:
    RenameDialogs() {
        files.addFile(
            kSheet + QStringLiteral("/Thumb.7"),
            bytes().utf16(QStringLiteral("Dear Sir")).raw(shortTrailer(QStringLiteral("Old"), 0xFFFFFF)));
        files.addFile(kSlots + QStringLiteral("/Clip2.tmb"), shortTrailer(QStringLiteral("Slot"), 0xC0FFFF));
        files.addFolder(QStringLiteral("/data/Clip_Data"));
        ports.mainWindow.geometry = {1500, 1500, 9000, 6000};
    }
    FakeFileSystem files;
    QueuedColorDialog colorDialog;
    core::ColorChoosers colours{files, QStringLiteral("/data/Clip_Data"), colorDialog};
    RenameClipFiles renameFiles{files};
    testing::RecordingMainWindowPort ports;
    ClipNaming naming{env, colours, files, ports, ports, ports, ports};
};

TEST_F(RenameDialogs, EnterFromTheNameBoxRunsOkAndEscChangesNothing) {
    RenameDialog dialog(env, colours, renameFiles, renameTarget({CellGrid::Sheet, 7}, kSheet, 0xFFFFFF),
                        false, env.monitor(0));
    EXPECT_EQ(dialog.ClipName->text(), QStringLiteral("Old"));
    EXPECT_EQ(dialog.ColorOptions->selected(), 0);
    dialog.show();
    dialog.ClipName->setText(QStringLiteral("Renamed"));
    dialog.ClipName->setFocus();
    typeKey(dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.outcome().has_value());
    EXPECT_EQ(dialog.outcome()->Name, QStringLiteral("Renamed"));

    // Keeps the bytes after the first rename, so that the whole file can be compared once Esc has
    // closed the second dialog.
    const QByteArray written = *files.contents(kSheet + QStringLiteral("/Thumb.7"));
    RenameDialog again(env, colours, renameFiles, renameTarget({CellGrid::Sheet, 7}, kSheet, 0xFFFFFF), false,
                       env.monitor(0));
    again.show();
    again.ClipName->setText(QStringLiteral("Not this"));
    typeKey(again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_FALSE(again.outcome().has_value());
    EXPECT_EQ(files.contents(kSheet + QStringLiteral("/Thumb.7")), written);
}

TEST_F(RenameDialogs, MovedOntoAMonitorAtScale15ItIsLaidOutAgainAndKeepsWhatWasTyped) {
    RenameDialog dialog(env, colours, renameFiles, renameTarget({CellGrid::Sheet, 7}, kSheet, 0xFFFFFF),
                        false, env.monitor(0));
    dialog.show();
    const QSize before = dialog.size();
    // Neither the text nor the button is saved yet. A new layout that filled the dialog from the
    // file again would bring back Old.
    dialog.ClipName->setText(QStringLiteral("Typed"));
    dialog.ColorOptions->ColorOption(5)->click();
    dialog.move(2100, 200);  // onto the right monitor, scale 1.5
    dialog.chrome().followMonitor();
    EXPECT_EQ(dialog.chrome().LayoutMonitorIndex, 1);
    EXPECT_NEAR(dialog.width(), before.width() * 1.5, 2);
    EXPECT_NEAR(dialog.height(), before.height() * 1.5, 2);
    EXPECT_EQ(dialog.pos(), QPoint(2100, 200));
    EXPECT_EQ(dialog.ClipName->text(), QStringLiteral("Typed"));
    EXPECT_EQ(dialog.ColorOptions->selected(), 5);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(RenameDialogs, ARightClickedColourThatIsTooDarkIsRefusedAndAskedAgain) {
    RenameDialog dialog(env, colours, renameFiles, renameTarget({CellGrid::Sheet, 7}, kSheet, 0xFFFFFF),
                        false, env.monitor(0));
    // The first answer is too dark and leads to the message and a second asking; the second is
    // accepted. An empty queue would count as a cancel.
    colorDialog.answers = {0x101010, 0xA0FFFF};
    dialog.ColorOptions->redefine(4);
    EXPECT_EQ(messages.shownTexts(),
              QStringList{QStringLiteral("This color is too dark.\r\nPlease choose a lighter color.")});
    EXPECT_EQ(dialog.ColorOptions->colors()[4], 0xA0FFFFu);
    EXPECT_EQ(dialog.ColorOptions->selected(), 4);
    // The new colour is in ChoiceColor.dat as soon as redefine returns, without OK being pressed.
    EXPECT_EQ(
        core::choiceColorsFromBytes(*files.contents(QStringLiteral("/data/Clip_Data/ChoiceColor.dat")))[4],
        0xA0FFFFu);
}

TEST_F(RenameDialogs, ASlotRenamedWhiteTurnsYellowWithTheWatcherPausedMeanwhile) {
    // The watch has to be on beforehand, or neither the pause nor the return to on could be seen.
    ports.enabledTimers.insert(core::MainWindowTimer::ClipboardWatch);
    bool watcherWasOff = false;
    // Set up before ShowRename, which does not return until the dialog is closed; the callback
    // works the dialog from inside that call.
    whenShown<RenameDialog>([&](RenameDialog& dialog) {
        watcherWasOff = !ports.TimerEnabled(core::MainWindowTimer::ClipboardWatch);
        // 3000 and 4500 twips at 15 twips to a pixel.
        EXPECT_EQ(dialog.pos(), QPoint(200, 300));
        dialog.ClipName->setText(QStringLiteral("  Memo "));
        // Chooses the button holding white. In the slots grid OK turns that into 0xC0FFFF, which
        // the cell and the file both show below.
        dialog.ColorOptions->select(initialColorButton(0xFFFFFF, dialog.ColorOptions->colors()));
        dialog.OKBtn->click();
    });
    const auto outcome = naming.ShowRename(renameTarget({CellGrid::ClipboardSlots, 2}, kSlots, 0xC0FFFF),
                                           core::TwipsPoint{3000, 4500}, false);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(watcherWasOff);
    EXPECT_TRUE(ports.TimerEnabled(core::MainWindowTimer::ClipboardWatch));
    EXPECT_EQ(ports.cell({CellGrid::ClipboardSlots, 2}).caption, QStringLiteral("Memo"));
    EXPECT_EQ(ports.cell({CellGrid::ClipboardSlots, 2}).backColor, 0xC0FFFFu);
    EXPECT_EQ(*files.contents(kSlots + QStringLiteral("/Clip2.tmb")),
              shortTrailer(QStringLiteral("Memo"), 0xC0FFFF));
}

TEST_F(RenameDialogs, RecolorAnswersOnlyWithOk) {
    whenShown<RecolorDialog>([](RecolorDialog& dialog) {
        // Recolor opens with no button selected, so OK with a name alone answers colour 0 and
        // Trip.
        EXPECT_EQ(dialog.ColorOptions->selected(), -1);
        dialog.ClipName->setText(QStringLiteral(" Trip "));
        // It has no Enter key: Enter in the name box answers nothing.
        typeKey(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        dialog.OKBtn->click();
    });
    EXPECT_EQ(naming.ShowRecolor({3000, 3000}, env.monitor(0)), (RecolorAnswer{0, QStringLiteral("Trip")}));

    whenShown<RecolorDialog>([](RecolorDialog& dialog) {
        // A colour and a name are both set before Esc, and the answer must still be the empty one.
        dialog.ColorOptions->ColorOption(2)->click();
        dialog.ClipName->setText(QStringLiteral("Trip"));
        typeKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(naming.ShowRecolor({3000, 3000}, env.monitor(0)), RecolorAnswer{});
}

}  // namespace
}  // namespace ovanta::main_window
