#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/copy_into.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/multi_copy.h"
#include "capture_paste/separators.h"
#include "core/clipboard/gathering_end.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/transcript_keys.h"
#include "platform/virtual_keys.h"
#include "support/late_focus.h"

namespace ovanta::capture_paste {
namespace {

using testing::FakeClipboard;
using testing::FakeClock;
using testing::FakeFileSystem;

QByteArray records(const QStringList& sequences) {
    QByteArray file;
    for (const QString& s : sequences) file += s.toLatin1().leftJustified(kSequenceRecordBytes, ' ');
    return file;
}

TEST(SequenceFile, NewestFirstAndAtMostSeven) {
    EXPECT_EQ(readSequences(records({"c>c", "c+c"})), (QStringList{"c>c", "c+c"}));
    // A torn last record and anything past seven records are not read.
    EXPECT_EQ(readSequences(records({"c"}) + "c>>"), QStringList{"c"});
    const QStringList nine{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(readSequences(records(nine)).size(), 7);

    EXPECT_EQ(readSequences(withNewSequence(records({"c<c"}), "cc")), (QStringList{"cc", "c<c"}));
    const QByteArray seven = records({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(readSequences(withNewSequence(seven, "8")), (QStringList{"8", "1", "2", "3", "4", "5", "6"}));
    // A damaged, longer file does not grow.
    EXPECT_EQ(withNewSequence(records(nine), "new").size(), 7 * kSequenceRecordBytes);
    EXPECT_EQ(withNewSequence({}, QString(600, u'c')).size(), kSequenceRecordBytes);
}

TEST(SequenceFile, StoreWritesOnlyNewSequencesAndClears) {
    FakeFileSystem files;
    files.addFolder("/d");
    SequenceStore store(files, "/d");
    EXPECT_TRUE(store.Load().isEmpty());
    for (int i = 1; i <= 8; ++i) store.Save(QString("c%1").arg(QString(i, u'>')), store.Load());
    QStringList listed = store.Load();
    EXPECT_EQ(listed.size(), 7);
    EXPECT_EQ(listed.front(), "c>>>>>>>>");
    EXPECT_EQ(listed.back(), "c>>");
    const int writes = files.callCount(testing::FileOp::WriteAtomic);
    store.Save("c>>>>", listed);
    EXPECT_EQ(files.callCount(testing::FileOp::WriteAtomic), writes);
    store.Clear();
    EXPECT_FALSE(files.contents("/d/Sequence.dat"));
    EXPECT_EQ(store.Clear(), platform::FileError::None);
}

// A spreadsheet in another program: the arrow keys move its selection, Ctrl+C copies the cell.
class Sheet : public ::testing::Test {
protected:
    FakeClipboard clipboard;
    FakeClock clock;
    testing::FakeWindowSystem windows;
    testing::FakeGlobalKeys keyboard;
    ovanta::testing::NoKeyboardHook hook;
    testing::TranscriptKeys keys{clipboard};
    KeystrokeSender sender{keys, keyboard, clock, hook};
    QList<QStringList> cells{{"1", "2", "3"}, {"a", "\"x\"", ""}};
    int row = 0;
    int column = 0;
    int goes = 0;
    int gosWanted = 1;
    QList<bool> timer;
    MultiCopyRunner runner{
        sender, clipboard, windows, clock,
        MultiCopyHooks{[this] { return goes++ < gosWanted; }, [this](bool on) { timer << on; }, {}, {}}};

    static constexpr platform::WindowId kGoWindow = 9;

    void SetUp() override {
        windows.addWindow(5, {"Sheet"});
        windows.addWindow(kGoWindow, {.title = "Ovanta", .own = true});
        keys.onCopy = [this] {
            clipboard.otherProgramSets({{platform::clipboard_format::UnicodeText,
                                         platform::toUnicodeTextFormat(cells[row][column])}});
        };
        keys.onKey = [this](int key) {
            if (key == platform::vk::Right) ++column;
            if (key == platform::vk::Left) --column;
            if (key == platform::vk::Down) ++row;
            if (key == platform::vk::Up) --row;
        };
    }

    QString run(const QString& sequence, MultiCopySettings settings) {
        row = column = 0;
        windows.setForeground(kGoWindow);  // a run starts from the program's "Go" window
        return runner.runOnce(sequence, settings, 5);
    }
};

TEST_F(Sheet, CopiesCellsIntoOneText) {
    MultiCopySettings comma;
    MultiCopySettings splitting;
    splitting.selfSplitting = true;
    splitting.splitType = u'D';
    splitting.stripQuotesOnPaste = true;
    MultiCopySettings newLine;
    newLine.separatorIndex = kNewLineSeparator;
    MultiCopySettings stripped;
    stripped.stripQuotesOnPaste = true;
    struct Case {
        QString sequence;
        MultiCopySettings settings;
        QString text;
    };
    const QList<Case> cases{
        {"c>c>c", comma, "1,2,3"}, {"c>c>c", splitting, "1,2,3%SPLITD-,%"},
        {"c>c>", comma, "1,2,"},   {"c+c", newLine, "1\r\na"},
        {"+>c", stripped, "x"},    {"C>>C<<x+c", comma, "1,3,a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.sequence, c.settings), c.text) << c.sequence.toStdString();
        EXPECT_EQ(core::PasteUnicodeText(clipboard), c.text);
    }
    EXPECT_TRUE(keys.transcript.startsWith("{ESC}[copy]{RIGHT}"));
    EXPECT_EQ(windows.activations().size(), cases.size());
}

TEST_F(Sheet, AnEmptyCopyIsReadFiveTimesThenAddedEmpty) {
    MultiCopySettings settings;
    settings.pasteDelay = 10;
    EXPECT_EQ(run("+>>c+", settings), ",");
    EXPECT_EQ(clock.pauses().count(0), MultiCopyRunner::kCopyReads);
}

TEST_F(Sheet, CopiesOnlyOnceTheSheetHoldsTheFocus) {
    struct Case {
        int focusAfterMs;  // after the sheet was brought forward; -1: never
        QString text;
        QString typed;
    };
    const QList<Case> cases{
        {80, "1,2", "{ESC}[copy]{RIGHT}[copy]"},
        {-1, "", ""},
    };
    MultiCopySettings settings;
    settings.pasteDelay = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusAfterMs);
        keys.transcript.clear();
        timer.clear();
        testing::LateFocus manager(windows, clock, 5, c.focusAfterMs,
                                   [this] { return keys.transcript.size(); });
        EXPECT_EQ(run("c>c", settings), c.text);
        EXPECT_EQ(keys.transcript, c.typed);
        if (c.focusAfterMs >= 0) EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
        EXPECT_TRUE(timer.isEmpty() || timer.back()) << "the watcher is back on";
    }
}

TEST_F(Sheet, GoRunsAgainFromTheNewCellUntilCancel) {
    gosWanted = 2;
    int shown = 0;
    MultiCopyRunner looping{
        sender, clipboard, windows, clock,
        MultiCopyHooks{
            [this] { return goes++ < gosWanted; }, [this](bool on) { timer << on; }, {}, [&] { ++shown; }}};
    EXPECT_EQ(looping.RunMultiCopy("c", {}, 5), 2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(timer, (QList<bool>{false, true, false, true, true}));
    EXPECT_TRUE(isSequenceCharacter(u'+'));
    EXPECT_FALSE(isSequenceCharacter(u'x'));
}

TEST(CopyIntoFiles, TitlesAndTexts) {
    std::array<QString, kCopyIntoTexts> titles{"Letter", "", "Dropped", "A title much longer than twenty",
                                               ""};
    std::array<QString, kCopyIntoTexts> texts{"Dear %%", "untitled text", "", "long", ""};
    const QByteArray file = copyTitlesBytes(titles, texts);
    ASSERT_EQ(file.size(), 100);
    const auto read = readCopyTitles(file);
    EXPECT_EQ(read[0], "Letter");
    EXPECT_EQ(read[1], "Untitled");
    EXPECT_EQ(read[2], "");
    EXPECT_EQ(read[3], "A title much longer");  // cut to 20, then its trailing blank dropped
    EXPECT_EQ(read[4], "");
    EXPECT_EQ(readCopyTitles(file.left(45))[1], "Untitled");
    EXPECT_EQ(readCopyTitles(file.left(45))[2], "");
    EXPECT_EQ(copyTextOf(copyTextBytes("Grüße %%") + "x"), "Grüße %%");
}

TEST(CopyIntoFiles, AnUnpairedSurrogateReadsAsTheReplacementMark) {
    const QString pair = QString::fromUcs4(U"\U0001F600");
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("\x3D\xD8", 2), QString(QChar::ReplacementCharacter)},  // a lone high half
        {QByteArray("\x00\xDE"
                    "A\x00",
                    4),
         QString(QChar::ReplacementCharacter) + "A"},                                  // a lone low half
        {QByteArray("A\x00\x3D\xD8", 4), "A" + QString(QChar::ReplacementCharacter)},  // high half at the end
        {copyTextBytes(pair), pair},                                                   // a whole pair stays
        {copyTextBytes(pair).left(2) + copyTextBytes(pair), QString(QChar::ReplacementCharacter) + pair},
    };
    for (const Case& c : cases) EXPECT_EQ(copyTextOf(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(CopyIntoFiles, SetupLoadAndSave) {
    FakeFileSystem files;
    files.addFolder("/cd");
    CopyIntoStore store(files, "/cd");
    CopyIntoSet set = store.LoadForSetup();
    EXPECT_EQ(*files.contents("/cd/Copies.dat"), QByteArray(100, ' '));
    set.texts[0] = "Dear %%,";
    set.titles[2] = "no text";
    store.Save(set);
    EXPECT_EQ(files.contents("/cd/Copies.2"), QByteArray());
    const CopyIntoSet again = store.LoadForSetup();
    EXPECT_EQ(again.titles[0], "Untitled");
    EXPECT_EQ(again.titles[2], "");
    EXPECT_EQ(again.texts[0], "Dear %%,");
}

TEST(CopyIntoTexts, ChooseEndAndFill) {
    FakeFileSystem files;
    files.addFolder("/cd");
    files.addFile("/cd/Copies.0", copyTextBytes("Dear %%, welcome to %%."));
    files.addFile("/cd/Copies.1", copyTextBytes("No marker"));
    CopyIntoStore store(files, "/cd");
    testing::FakeMessageBox messages;
    core::AppState app;
    CopyIntoState state;
    int refreshed = 0;
    const auto refresh = [&] { ++refreshed; };

    MenuCopyCopyInto(1, app, state, store, messages, refresh);
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_EQ(
        messages.shownTexts(),
        QStringList{"The text to copy into does not contain a %% marker!\r\n\r\nPlease edit the text."});
    MenuCopyCopyInto(0, app, state, store, messages, refresh);
    EXPECT_EQ(app.CopyIntoIndex, 0);

    // A copy of "Ann" fills every marker; the filled text goes to the watcher.
    FakeClipboard clipboard;
    FakeClock clock;
    core::GatheringEnd end(clipboard, clock, {});
    clipboard.otherProgramSets(
        {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat("Ann\r\n")}});
    EXPECT_TRUE(end.FillTemplateFromClipboard(state.CopyIntoRemainder, app.CopyIntoFinished));
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "Dear Ann, welcome to Ann.");
    EXPECT_TRUE(app.CopyIntoFinished);

    MenuCopyCopyInto(0, app, state, store, messages, refresh);
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_EQ(state.CopyIntoRemainder, "");
    EXPECT_EQ(refreshed, 3);
}

}  // namespace
}  // namespace ovanta::capture_paste
