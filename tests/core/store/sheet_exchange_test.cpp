/*
 * Exports a sheet's clip files to a folder the user picks and imports them from one, with the
 * dialogs, the main window and the file system replaced by doubles. Both commands check the sheet
 * and the picked folder before they change files. The outcome is Done, Stopped for a refusal, a
 * cancelled choice or the answer No, and Failed when a file operation breaks off.
 */
#include "core/store/sheet_exchange.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

// Answers from preset fields and keeps what it was told, in order. An empty picked is a cancelled
// folder choice, and yes answers each question until a test changes it.
class FakeDialogs : public SheetExchangeDialogs {
public:
    QString picked;
    bool yes = true;
    QStringList messages;
    QStringList questions;
    QList<bool> pleaseWait;

    QString BrowseForFolder() override { return picked; }
    void ShowMessage(const QString& text) override { messages.append(text); }
    bool AskYesNo(const QString& text) override {
        questions.append(text);
        return yes;
    }
    void ShowPleaseWait(bool shown) override { pleaseWait.append(shown); }
};

// The sheet index starts at zero, so 2 gives Sheet 3. A picked folder of that exact name, in any
// case, is used itself; Sheet 30 only begins with it and gets a subfolder. A trailing slash or the
// bare root must not lead to a doubled slash.
TEST(ExportFolder, IsNamedForTheSheetUnlessPickedByThatName) {
    EXPECT_EQ(exportFolderFor(QStringLiteral("/home/u/Backup"), 2), QStringLiteral("/home/u/Backup/Sheet 3"));
    EXPECT_EQ(exportFolderFor(QStringLiteral("/home/u/Backup/"), 2),
              QStringLiteral("/home/u/Backup/Sheet 3"));
    EXPECT_EQ(exportFolderFor(QStringLiteral("/home/u/Backup/sheet 3"), 2),
              QStringLiteral("/home/u/Backup/sheet 3"));
    EXPECT_EQ(exportFolderFor(QStringLiteral("/home/u/Sheet 30"), 2),
              QStringLiteral("/home/u/Sheet 30/Sheet 3"));
    EXPECT_EQ(exportFolderFor(QStringLiteral("/"), 0), QStringLiteral("/Sheet 1"));
}

TEST(ExportFolder, SystemFoldersAndTheRootAreRefused) {
    // System folders count by whole path parts from the root: /usr is refused, while /usrdata and
    // /home/u/usr are not. The .. in the last case is resolved, giving /usr, and a relative path
    // is refused.
    const struct {
        const char* folder;
        bool refused;
    } cases[] = {
        {"/Sheet 1", true},
        {"/home/u/Data/Sheet 1", false},
        {"/media/stick/Sheet 1", false},
        {"/usr/share/Sheet 1", true},
        {"/etc/Sheet 1", true},
        {"/opt/app/Sheet 1", true},
        {"/home/u/usr/Sheet 1", false},
        {"/usrdata/Sheet 1", false},
        {"Sheet 1", true},
        {"/home/../usr/Sheet 1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRefusedExportFolder(QString::fromUtf8(c.folder)), c.refused) << c.folder;
}

TEST(ImportFiles, AreClipFilesOfASheetCellInAnyCaseAndOrder) {
    // GROUP.5 and group.5 both become Group.5, and the first in the list wins. 532 is the last
    // cell of a sheet, so 533 is dropped, as are -1, a missing number and a name that goes on
    // after the number.
    const QList<ImportFile> files = importableFiles(
        {QStringLiteral("aaa readme.txt"), QStringLiteral("GROUP.5"), QStringLiteral("group.5"),
         QStringLiteral("thumb.5"), QStringLiteral("Mixer.532"), QStringLiteral("Group.533"),
         QStringLiteral("Group.-1"), QStringLiteral("Group.7.bak"), QStringLiteral("Thumb.")});
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0].name, QStringLiteral("GROUP.5"));
    EXPECT_EQ(files[0].storeName, QStringLiteral("Group.5"));
    EXPECT_EQ(files[1].storeName, QStringLiteral("Thumb.5"));
    EXPECT_EQ(files[2].storeName, QStringLiteral("Mixer.532"));
}

class SheetExchangeTest : public ::testing::Test {
protected:
    SheetExchangeTest() {
        fs.addFolder(sheet);
        fs.addFolder(QStringLiteral("/home/u/Backup"));
        // Three clips with two files each and a layer for cell 2 make the seven files counted
        // below.
        for (const int cell : {2, 40, 41}) {
            fs.addFile(cellFiles(sheet, cell).data, "data" + QByteArray::number(cell));
            fs.addFile(cellFiles(sheet, cell).description, "desc" + QByteArray::number(cell));
        }
        fs.addFile(cellFiles(sheet, 2).layer, "layers");
    }

    const QString sheet = QStringLiteral("/data/Clip_Data/Group2");
    const QString exported = QStringLiteral("/home/u/Backup/Sheet 3");
    FakeFileSystem fs;
    ovanta::testing::RecordingMainWindowPort window;
    FakeDialogs dialogs;
    // Must stay below the members it is built from. The same fake serves as both file arguments.
    SheetExchange exchange{fs, fs, window, dialogs, QStringLiteral("Ovanta")};
};

TEST_F(SheetExchangeTest, ExportsTheSheetIntoAFolderNamedForIt) {
    dialogs.picked = QStringLiteral("/home/u/Backup");
    const ExchangeResult result = exchange.ExportSheet(2, sheet, {});
    ASSERT_EQ(result.outcome, ExchangeOutcome::Done);
    EXPECT_EQ(result.files, 7);
    EXPECT_EQ(fs.contents(exported + QStringLiteral("/Mixer.2")), "layers");
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export Complete")});
    // The notice must come down again, the window be enabled and the clipboard timer run, or the
    // program would stay blocked after an export.
    EXPECT_EQ(dialogs.pleaseWait, (QList<bool>{true, false}));
    EXPECT_TRUE(window.mainWindow.enabled);
    EXPECT_TRUE(window.enabledTimers.contains(MainWindowTimer::ClipboardWatch));

    // Again into that folder itself: asked first; No leaves it alone.
    dialogs.picked = exported;
    dialogs.yes = false;
    fs.addFile(exported + QStringLiteral("/Group.2"), "older");
    EXPECT_EQ(exchange.ExportSheet(2, sheet, {}).outcome, ExchangeOutcome::Stopped);
    // One question in total, so the first export, into a new folder, asked nothing.
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(fs.contents(exported + QStringLiteral("/Group.2")), "older");
}

TEST_F(SheetExchangeTest, MarkedCellsAloneAreExportedAndOnlyClipFilesMakeWay) {
    dialogs.picked = exported;
    // A clip file of an earlier export goes even though this export writes none for cell 99; left
    // there, it would be taken in by a later import. The user's own file next to it stays.
    fs.addFile(exported + QStringLiteral("/Thumb.99"), "old export");
    fs.addFile(exported + QStringLiteral("/letter.odt"), "the user's");
    ASSERT_EQ(exchange.ExportSheet(2, sheet, {2, 41}).outcome, ExchangeOutcome::Done);
    EXPECT_TRUE(fs.exists(exported + QStringLiteral("/Group.41")));
    EXPECT_TRUE(fs.exists(exported + QStringLiteral("/Mixer.2")));
    EXPECT_FALSE(fs.exists(exported + QStringLiteral("/Group.40")));
    EXPECT_FALSE(fs.exists(exported + QStringLiteral("/Thumb.99")));
    EXPECT_EQ(fs.contents(exported + QStringLiteral("/letter.odt")), "the user's");
}

TEST_F(SheetExchangeTest, RefusalsSayWhyAndWriteNothing) {
    dialogs.picked = QStringLiteral("/");
    EXPECT_EQ(exchange.ExportSheet(2, sheet, {}).outcome, ExchangeOutcome::Stopped);
    dialogs.picked = QStringLiteral("/usr/local");
    EXPECT_EQ(exchange.ExportSheet(2, sheet, {}).outcome, ExchangeOutcome::Stopped);
    fs.addFolder(QStringLiteral("/home/u/locked"));
    fs.setReadOnly(QStringLiteral("/home/u/locked"), true);
    dialogs.picked = QStringLiteral("/home/u/locked");
    EXPECT_EQ(exchange.ExportSheet(2, sheet, {}).outcome, ExchangeOutcome::Stopped);
    EXPECT_EQ(dialogs.messages, QStringList(3, QStringLiteral("Ovanta cannot write to this folder.")));

    // Its own dialogs keep these messages apart from the three above. No folder is picked, yet the
    // message is about the sheet, so the missing clips are noticed without one.
    FakeDialogs empty;
    SheetExchange emptySheet(fs, fs, window, empty, QStringLiteral("Ovanta"));
    fs.addFolder(QStringLiteral("/data/Clip_Data/Group4"));
    EXPECT_EQ(emptySheet.ExportSheet(4, QStringLiteral("/data/Clip_Data/Group4"), {}).outcome,
              ExchangeOutcome::Stopped);
    EXPECT_EQ(empty.messages,
              QStringList{QStringLiteral("Nothing to export\r\nThere are no clips on this sheet")});
    EXPECT_FALSE(fs.hasFolder(QStringLiteral("/Sheet 1")));
}

TEST_F(SheetExchangeTest, AFailingExportFolderEndsTheCommandNotTheProgram) {
    dialogs.picked = exported;
    // A copy that fails during the export is not a refusal: the outcome is Failed and carries the
    // error, and the notice and the window must still be put back.
    fs.failAlways(FileOp::Copy, cellFiles(sheet, 40).data, FileError::DiskFull);
    const ExchangeResult result = exchange.ExportSheet(2, sheet, {});
    EXPECT_EQ(result.outcome, ExchangeOutcome::Failed);
    EXPECT_EQ(result.fault.error, FileError::DiskFull);
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Ovanta cannot write to this folder."));
    EXPECT_EQ(dialogs.pleaseWait, (QList<bool>{true, false}));
    EXPECT_TRUE(window.mainWindow.enabled);
}

TEST_F(SheetExchangeTest, ImportTakesOnlyClipFilesUnderTheirOwnSpelling) {
    const QString target = QStringLiteral("/data/Clip_Data/Group5");
    fs.addFolder(target);
    // Has no caption, so the sheet counts as empty, but it must not remain, since the import
    // brings no Mixer.7 that would replace it.
    fs.addFile(target + QStringLiteral("/Mixer.7"), "stray layer");
    fs.addFile(target + QStringLiteral("/Macros.dat"), "kept");
    const QString folder = QStringLiteral("/media/stick/Sheet 9");
    fs.addFile(folder + QStringLiteral("/aaa.txt"), "unrelated");
    fs.addFile(folder + QStringLiteral("/group.3"), "data3");
    fs.addFile(folder + QStringLiteral("/THUMB.3"), "desc3");
    // 600 is past the last cell, 532, so of the five files here only the two for cell 3 are taken.
    fs.addFile(folder + QStringLiteral("/Group.600"), "parked elsewhere");
    fs.addFile(folder + QStringLiteral("/run.sh"), "echo");
    dialogs.picked = folder;

    const ExchangeResult result = exchange.ImportSheet(target, QStringList(kSheetCellCount));

    ASSERT_EQ(result.outcome, ExchangeOutcome::Done);
    EXPECT_TRUE(result.reloadSheet);
    EXPECT_EQ(result.files, 2);
    EXPECT_EQ(fs.contents(target + QStringLiteral("/Group.3")), "data3");
    EXPECT_EQ(fs.contents(target + QStringLiteral("/Thumb.3")), "desc3");
    EXPECT_FALSE(fs.exists(target + QStringLiteral("/Mixer.7")));
    EXPECT_EQ(fs.contents(target + QStringLiteral("/Macros.dat")), "kept");
    for (const char* name : {"/aaa.txt", "/Group.600", "/run.sh"}) {
        EXPECT_FALSE(fs.exists(target + QLatin1String(name))) << name;
    }
}

TEST_F(SheetExchangeTest, ImportRefusalsLeaveTheSheetAsItWas) {
    const QString target = QStringLiteral("/data/Clip_Data/Group5");
    fs.addFile(target + QStringLiteral("/Mixer.7"), "stray layer");
    fs.addFile(QStringLiteral("/media/stick/other/notes.txt"), "no clips");

    QStringList captions(kSheetCellCount);
    captions[100] = QStringLiteral("a clip");
    dialogs.picked = QStringLiteral("/home/u/Backup");
    EXPECT_EQ(exchange.ImportSheet(target, captions).outcome, ExchangeOutcome::Stopped);
    // A cancelled choice stops without a message, which is why three attempts give two messages.
    dialogs.picked.clear();
    EXPECT_EQ(exchange.ImportSheet(target, QStringList(kSheetCellCount)).outcome, ExchangeOutcome::Stopped);
    dialogs.picked = QStringLiteral("/media/stick/other");
    EXPECT_EQ(exchange.ImportSheet(target, QStringList(kSheetCellCount)).outcome, ExchangeOutcome::Stopped);

    EXPECT_EQ(
        dialogs.messages,
        (QStringList{
            QStringLiteral("You can only import a sheet to an empty sheet.\r\nPlease select an empty sheet."),
            QStringLiteral("Folder does not contain a Ovanta sheet export!")}));
    // Stray files are removed only once the picked folder has proved to hold an export; a
    // successful import deletes this same file.
    EXPECT_EQ(fs.contents(target + QStringLiteral("/Mixer.7")), "stray layer");
}

}  // namespace
