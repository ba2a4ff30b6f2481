/*
 * Checks what using a clip does: run a script, type keys, open a link or a column, or paste. A
 * test stores a clip's data and description, sets its text or a request code in the shared state,
 * calls UseClip, and then compares the result with what the script, key, shell, message and
 * clipboard doubles recorded. The kind is decided by the text in the state, while a paste takes
 * its content from the data file, so the two may differ on purpose. Clips that came from the
 * clipboard add a question before they act.
 */
#include <gtest/gtest.h>

#include "support/byte_fixture.h"
#include "support/qt_printers.h"

#include "capture_paste/paste_fixture.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/utf16_codec.h"
#include "platform/linux/linux_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;
using ovanta::testing::PasteFixture;
using platform::MessageAnswer;

// The table fixes both spelling and precedence. Script and key marks count in either case but must
// be the very first characters; the collection mark must be the whole text; %SPLIT counts anywhere
// but in capitals. Where two marks meet, script wins over split and split wins over key. A link
// needs its address or program path to make up all the text before the closing mark.
TEST(ClipKinds, ByTheirText) {
    struct Case {
        const char* text;
        ClipKind kind;
    };
    const Case cases[] = {
        {"[[script]]\r\nType x", ClipKind::Script},
        {" [[SCRIPT]]", ClipKind::Ordinary},
        {"\r\n[[SCRIPT]]", ClipKind::Ordinary},
        {"$$Clip Coll$$", ClipKind::Collection},
        {"$$Clip Coll$$ ", ClipKind::Ordinary},
        {"one, two %SPLIT in the middle", ClipKind::Split},
        {"%split", ClipKind::Ordinary},
        {"[key]Ctrl + s", ClipKind::KeyClip},
        {"[[SCRIPT]] %SPLIT", ClipKind::Script},
        {"[KEY] %SPLIT", ClipKind::Split},
        {"me@example.com <@>", ClipKind::Link},
        {"mail me@example.com<@>", ClipKind::Ordinary},
        {"www.example.com <@>", ClipKind::Link},
        {"/usr/bin/xterm<@>", ClipKind::Link},
        {"no link here<@>", ClipKind::Ordinary},
        {"plain", ClipKind::Ordinary},
    };
    for (const Case& c : cases) EXPECT_EQ(classifyClipText(QString::fromUtf8(c.text)), c.kind) << c.text;
    // With the second argument false the script mark is ignored, and the text falls through to an
    // ordinary clip.
    EXPECT_EQ(classifyClipText(QStringLiteral("[[SCRIPT]]"), false), ClipKind::Ordinary);
}

class Activation : public PasteFixture {
protected:
    // Stands for a caller that has already loaded the text: UseClip decides by this string, even
    // when the file holds something else.
    ClipUse use(const core::ClipFileSet& files, const QString& text) {
        state.ClipText = text;
        return activation.UseClip(files.data, files.description);
    }
    // Stands for a caller that has no text yet: the request code makes UseClip read it from the
    // clip, replacing whatever ClipText held.
    ClipUse useLoaded(const core::ClipFileSet& files) {
        state.RequestCode = core::request_code::kLoadClipText;
        return activation.UseClip(files.data, files.description);
    }
};

TEST_F(Activation, SheetClipsActByTheirText) {
    QStringList split;
    ActivationHooks hooks{.playSplitClip = [&split](const QString& text) { split << text; }};
    // The split hook is handed over at construction, so this test makes its own activation over
    // the fixture's doubles.
    ClipActivation withSplit(state, fake.files, fake.messageBox, fake.sound, script, protection, keyClips,
                             links, engine, folders, ownSlotClips, column, hooks);

    addTextClip(cell(0), QStringLiteral("[[SCRIPT]]Beep"));
    state.ClipText = QStringLiteral("[[SCRIPT]]Beep");
    EXPECT_EQ(withSplit.UseClip(cell(0).data, cell(0).description), ClipUse::Activated);
    EXPECT_EQ(script.log.calls(), std::vector<std::string>{"RunScript(\"[[SCRIPT]]Beep\")"});

    // The text is 24 characters with a NUL after the tenth. Passing it on as a C string would cut
    // it to "a;b %SPLIT", and the check below would fail.
    state.ClipText = QStringLiteral("a;b %SPLIT") + QChar(0) + QStringLiteral("after the nul");
    EXPECT_EQ(withSplit.UseClip(cell(0).data, cell(0).description), ClipUse::Activated);
    EXPECT_EQ(split.value(0), state.ClipText) << "the whole text, past its NUL";

    // The file of cell 0 still holds the script; the key text in the state decides, and what
    // follows the mark is typed.
    EXPECT_EQ(use(cell(0), QStringLiteral("[KEY]Tab")), ClipUse::Activated);
    EXPECT_EQ(keys(), "Tab");

    // A floating column's clip opens its column (below) and pastes nothing.
    EXPECT_EQ(use(cell(0), QStringLiteral("$$Clip Coll$$")), ClipUse::Activated);
    // Checked last, so these two lines cover all the uses above: none showed a message or touched
    // the clipboard.
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
    EXPECT_TRUE(fake.clipboard.calls().isEmpty());
}

// The column's folder and ini name are built from sheet number, "L" and cell number: cell 7 of
// sheet 0 gives 0L7, cell 312 of sheet 20 gives 20L312. The title comes from the clip's name.
TEST_F(Activation, AFloatingColumnsClipOpensItsColumnByItsSheetCellAndName) {
    using ovanta::testing::call;
    const QString lists = QStringLiteral("/data/Clip_Data/Lists/");
    const struct {
        const char* what;
        core::ClipFileSet files;
        bool columnOpen;
        std::vector<std::string> calls;
    } cases[] = {
        {"a sheet cell",
         cell(7),
         false,
         {call("OpenFloatingColumn", lists + "0L7/", QStringLiteral("0L7.ini"), QStringLiteral("Phrases"))}},
        {"the hot-key sheet, with another column open",
         core::cellFiles(folders.sheetFolder(20), 312),
         true,
         {call("CloseFloatingColumn"),
          call("OpenFloatingColumn", lists + "20L312/", QStringLiteral("20L312.ini"), QStringLiteral("Phrases"))}},
        // A slot's files name no sheet cell: nothing opens, nothing is pasted.
        {"a clipboard slot", slot(3), false, {}},
    };
    for (const auto& c : cases) {
        column.log.clear();
        // An open column has to be closed before the new one opens; the call lists are compared in
        // order, so a swap fails.
        column.floatingColumnOpen = c.columnOpen;
        addClip(c.files, core::textClipData(core::unicodeTextContent(core::kClipCollectionText.toString())), false,
                QStringLiteral("Phrases"));
        // As a hot key uses it: the text is read from the clip.
        state.RequestCode = core::request_code::kLoadClipText;
        // UseClip sets the request code back to 0, which is why the loop sets it anew for each
        // row.
        const ClipUse used = activation.UseClip(c.files.data, c.files.description);
        // An empty call list in the row also stands for the expected result Nothing.
        EXPECT_EQ(used, c.calls.empty() ? ClipUse::Nothing : ClipUse::Activated) << c.what;
        EXPECT_EQ(column.log.calls(), c.calls) << c.what;
        EXPECT_TRUE(fake.clipboard.calls().isEmpty()) << c.what;
    }
}

TEST_F(Activation, AnEmptyClipTextStillPastes) {
    // A picture or format clip has no text; it is pasted.
    EXPECT_EQ(use(addTextClip(cell(1), QStringLiteral("pasted")), QString()), ClipUse::Pasted);
    // The clipboard gets the file's content, not the empty text in the state.
    EXPECT_EQ(clipboardText(), QStringLiteral("pasted"));
}

TEST_F(Activation, ADamagedClipSaysItCannotBeReadAndPastesNothing) {
    // A format list starts with the Long -1 and a block count; a block is then format, name
    // length, name, data size and data. A count of -1 means a plain text record, where the text
    // length follows directly.
    const auto blocks = [](qint32 count) { return ovanta::testing::bytes().long32(-1).long32(count); };
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"block size past the end", blocks(1).long32(13).long32(0).long32(4000).raw("ab")},
        {"name length past the end", blocks(1).long32(49153).long32(300).raw("HTML")},
        {"text length past the end", blocks(-1).long32(100).raw("ab")},
        {"block count above 500", blocks(501)},
        {"first Long out of range", ovanta::testing::bytes().long32(-7)},
        {"three bytes", QByteArray("abc")},
    };
    // The rows promise more than the file holds, such as 4000 bytes with 2 present, or break a
    // limit, such as 501 blocks. Reading must stop at these numbers before it relies on them.
    for (const auto& c : cases) {
        fake.messageBox = {};
        // addTextClip first writes a sound clip with its description, then the data file alone is
        // replaced, so the message can come from nothing but the data.
        fake.files.addFile(addTextClip(cell(4), QStringLiteral("x")).data, c.data);
        EXPECT_EQ(use(cell(4), QString()), ClipUse::Nothing) << c.what;
        ASSERT_EQ(fake.messageBox.shownTexts(), QStringList{QStringLiteral("Cannot Read This File")})
            << c.what;
        EXPECT_EQ(fake.messageBox.shown()[0].style, platform::MessageStyle::Ok);
        EXPECT_TRUE(fake.clipboard.calls().isEmpty()) << c.what;
    }
    // A clip that pastes nothing for another reason says nothing.
    fake.messageBox = {};
    // A missing data file is not a damaged one: the result is also Nothing, but without a message.
    fake.files.removeFile(cell(4).data);
    EXPECT_EQ(use(cell(4), QString()), ClipUse::Nothing);
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

// FIFOs, sockets, link loops and permissions need a real file system, so this test works in a
// temporary folder. Opening or reading some of them without a check could block or never end, for
// example a FIFO without a writer or /dev/zero.
TEST_F(Activation, ADataFileThatIsNoPlainReadableFileSaysItCannotBeReadAndKeepsTheClipboard) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ovsp-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    platform::LinuxFileSystem real;
    const core::ClipFolders here = core::ClipFolders::under(dir.path() + u'/', dir.path() + QStringLiteral("/Clip_Data/"));
    ASSERT_TRUE(QDir().mkpath(here.clipsFolder));
    // The engine and the activation must share the real file system and these folders, or one
    // would look for the clip where the other did not put it. The other services stay doubles, so
    // messages and clipboard can still be checked.
    capture_paste::PasteEngine realEngine{state,
                                          capture_paste::PasteServices{real, guard, marker, fake.windows, fake.clock,
                                                                       fake.sound, sender, keyClips, protection,
                                                                       fake.messageBox},
                                          here};
    ClipActivation realActivation(state, real, fake.messageBox, fake.sound, script, protection, keyClips, links,
                                  realEngine, here, ownSlotClips, column);
    // ftruncate sets the length without writing data, so the large files take up hardly any disk
    // space. The sizes are widened to 64 bits before the shift because 3 << 30 is 3,221,225,472,
    // more than a signed 32-bit value can hold.
    const auto sparse = [](qint64 size) {
        return [size](const QByteArray& path) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
            const bool made = fd >= 0 && ::ftruncate(fd, off_t(size)) == 0;
            if (fd >= 0) ::close(fd);
            return made;
        };
    };
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        std::function<bool(const QByteArray&)> make;
    } cases[] = {
        {"a FIFO", [](const QByteArray& path) { return ::mkfifo(path.constData(), 0600) == 0; }},
        {"a link to /dev/zero", [](const QByteArray& path) { return ::symlink("/dev/zero", path.constData()) == 0; }},
        {"a socket", [](const QByteArray& path) { return ::mknod(path.constData(), S_IFSOCK | 0600, 0) == 0; }},
        {"a link to itself", [](const QByteArray& path) { return ::symlink(path.constData(), path.constData()) == 0; }},
        {"a folder", [](const QByteArray& path) { return ::mkdir(path.constData(), 0700) == 0; }},
        {"100 MB of holes", sparse(qint64(100) << 20)},
        {"3 GB of holes", sparse(qint64(3) << 30)},
        {"no read permission",
         [root](const QByteArray& path) {
             // The owner's permission does not bind root: the case cannot arise there.
             if (root) return false;
             // Mode 0000 binds later opens, not the descriptor this call returns, so the four
             // bytes can still be written. They are the Long -1 with which clip data begins.
             const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0000);
             const bool written = fd >= 0 && ::write(fd, "\xff\xff\xff\xff", 4) == 4;
             if (fd >= 0) ::close(fd);
             return written;
         }},
    };
    const QList<platform::ClipboardBlock> users = {
        {platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(QStringLiteral("the user's"))}};
    // Set once before the loop: the same blocks must still be there after every row, so one row
    // that empties the clipboard fails the test.
    fake.clipboard.otherProgramSets(users);
    int slot = 0;
    for (const auto& c : cases) {
        // A slot of its own for each row keeps objects of different kinds from meeting at one
        // path.
        const core::ClipFileSet clip = core::slotFiles(here.clipsFolder, slot++);
        if (!c.make(QFile::encodeName(clip.data))) {
            // A row that cannot be set up is skipped for root; for another user it stops the test,
            // so no case is lost silently.
            ASSERT_TRUE(root) << c.what;
            continue;
        }
        fake.messageBox = {};
        fake.clipboard.clearCalls();
        // With no text and the load code set, UseClip has to go to the file itself.
        state.ClipText.clear();
        state.RequestCode = core::request_code::kLoadClipText;
        EXPECT_EQ(realActivation.UseClip(clip.data, clip.description), ClipUse::Nothing) << c.what;
        // The list has exactly one entry: loading the text and pasting must not both report the
        // same file.
        EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{QStringLiteral("Cannot Read This File")}) << c.what;
        EXPECT_EQ(fake.clipboard.contents(), users) << c.what;
    }
}

// A full trailer is 511 bytes: 400 of source, 96 of name, 4 of a Long and 11 of marker. The 68
// bytes left here cannot hold one, so the text has to come whole from the data file.
TEST_F(Activation, ATextClipWhoseDescriptionLostItsTrailerPastesWhole) {
    const QString text = QStringLiteral("Thirty-four characters of text, ok");
    ASSERT_EQ(text.size(), 34);
    const core::ClipFileSet clip = addTextClip(cell(5), text);
    fake.files.addFile(clip.description, core::toUtf16Le(text));  // the preview head alone
    EXPECT_EQ(use(clip, QString()), ClipUse::Pasted);
    EXPECT_EQ(clipboardText(), text);
}

TEST_F(Activation, LinkClipsOpenThroughTheShell) {
    // The path is registered as a program so that the fake shell can start it.
    fake.shell.addProgram(QStringLiteral("/usr/bin/xterm"));
    const core::ClipFileSet clip = addTextClip(cell(2), QStringLiteral("x"));
    EXPECT_EQ(use(clip, QStringLiteral("someone@example.com <@>")), ClipUse::Activated);
    EXPECT_EQ(use(clip, QStringLiteral("www.example.com    <@>")), ClipUse::Activated);
    EXPECT_EQ(use(clip, QStringLiteral("/usr/bin/xterm -T Hi<@>")), ClipUse::Activated);
    ASSERT_EQ(fake.shell.opened().size(), 2);
    EXPECT_EQ(fake.shell.opened()[0].toString(), QStringLiteral("mailto:someone@example.com"));
    EXPECT_EQ(fake.shell.opened()[1].toString(), QStringLiteral("http://www.example.com"));
    ASSERT_EQ(fake.shell.started().size(), 1);
    EXPECT_EQ(fake.shell.started()[0].arguments, (QStringList{"-T", "Hi"}));

    // A text with "@" and a blank is neither: it is pasted, marker and all.
    EXPECT_EQ(use(addTextClip(cell(3), QStringLiteral("mail me@x.y <@>")), QStringLiteral("mail me@x.y <@>")),
              ClipUse::Pasted);
    EXPECT_EQ(clipboardText(), QStringLiteral("mail me@x.y <@>"));
}

// A failed opening still counts as Activated, so the caller does not paste the link instead. The
// message names the address without its mark.
TEST_F(Activation, AMailOrWebLinkThatNothingOpensSaysSo) {
    fake.shell.setFailing(true);
    const core::ClipFileSet clip = addTextClip(cell(2), QStringLiteral("x"));
    EXPECT_EQ(use(clip, QStringLiteral("someone@example.com <@>")), ClipUse::Activated);
    EXPECT_EQ(use(clip, QStringLiteral("www.example.com<@>")), ClipUse::Activated);
    EXPECT_EQ(fake.messageBox.shownTexts(),
              (QStringList{openFailedMessage(QStringLiteral("someone@example.com")),
                           openFailedMessage(QStringLiteral("www.example.com"))}));
}

// Slots and history hold what other programs copied, so a clip from there that would type keys,
// run a script or start a program asks first. Yes lets it act; No pastes it as plain text.
TEST_F(Activation, ClipsFromTheClipboardAskBeforeTheyAct) {
    struct Case {
        const char* text;
        bool fromHistory;
        MessageAnswer answer;
        ClipUse use;
        std::string keys;
    };
    const Case cases[] = {
        {"[KEY]Tab", false, MessageAnswer::Yes, ClipUse::Activated, "Tab"},
        {"[KEY]Tab", false, MessageAnswer::No, ClipUse::Pasted, "+Ctrl 'v' -Ctrl"},
        {"[KEY]Tab", true, MessageAnswer::No, ClipUse::Pasted, "+Ctrl 'v' -Ctrl"},
        {"[[SCRIPT]]x", false, MessageAnswer::No, ClipUse::Pasted, "+Ctrl 'v' -Ctrl"},
        {"/usr/bin/rm -rf /home <@>", false, MessageAnswer::No, ClipUse::Pasted, "+Ctrl 'v' -Ctrl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The key log is emptied for each row, while the message log grows on; that is why the
        // messages are counted against shownBefore.
        fake.keyInjector.clear();
        fake.shell.addProgram(QStringLiteral("/usr/bin/rm"));
        const QString text = QString::fromUtf8(c.text);
        const core::ClipFileSet files = c.fromHistory ? core::cellFiles(folders.historyFolder, 4) : slot(3);
        // The last argument is the clip's source, which the question must quote in its brackets.
        addClip(files, core::textClipData(core::unicodeTextContent(text)), false, QString(),
                QStringLiteral("Web browser - page"));
        fake.messageBox.scriptAnswers({c.answer});
        const int shownBefore = int(fake.messageBox.shown().size());
        EXPECT_EQ(use(files, text), c.use);
        ASSERT_EQ(fake.messageBox.shown().size(), shownBefore + 1);
        EXPECT_TRUE(fake.messageBox.shown().back().text.startsWith(
            QStringLiteral("This clip came from the clipboard (Web browser - page) and is ")));
        // No is the default button, so pressing Enter without reading does not run the clip.
        EXPECT_EQ(fake.messageBox.shown().back().style, platform::MessageStyle::YesNoDefaultNo);
        EXPECT_EQ(keys(), c.keys);
        if (c.use == ClipUse::Pasted) {
            // The pasted text still has its mark, for example "[KEY]Tab" and not "Tab".
            EXPECT_EQ(clipboardText(), text);
        }
    }
    // The script and program rows were answered No, so neither double may have been asked to run
    // anything.
    EXPECT_TRUE(script.log.calls().empty());
    EXPECT_TRUE(fake.shell.started().isEmpty());

    // Web and mail links, and plain text, paste or open without a question.
    const core::ClipFileSet files = addTextClip(slot(4), QStringLiteral("x"));
    const int shown = int(fake.messageBox.shown().size());
    EXPECT_EQ(use(files, QStringLiteral("www.example.com<@>")), ClipUse::Activated);
    EXPECT_EQ(use(files, QStringLiteral("x")), ClipUse::Pasted);
    EXPECT_EQ(fake.messageBox.shown().size(), shown);
}

// The exemption goes by the data file's path: a slot listed in savedByEditor is treated as the
// program's own, although it lies among the clipboard slots.
TEST_F(Activation, ASlotClipTheEditorSavedActsWithoutAQuestion) {
    const QString text = QStringLiteral("[[SCRIPT]]Beep");
    const core::ClipFileSet files = addTextClip(slot(3), text);
    ownSlotClips.savedByEditor << files.data;
    EXPECT_EQ(use(files, text), ClipUse::Activated);
    EXPECT_TRUE(fake.messageBox.shown().empty());
    EXPECT_EQ(script.log.count("RunScript"), 1);
}

// A captured clip's description carries the mark that it came from the clipboard (the last
// character of its 200-character source), and the question goes wherever the clip goes: a
// sheet, the deleted-clips sheet, the history. A clip made in the program is never asked about.
TEST_F(Activation, AClipFromTheClipboardAsksWhereverItLies) {
    const QString text = QStringLiteral("[[SCRIPT]]Beep");
    const QString source = QStringLiteral("Terminal");
    // Both fields are 200 characters, 400 bytes, and differ in the last one: 199 padded characters
    // and the mark, or 200 with a blank at the end. Another width would shift the field against
    // the trailer.
    const QByteArray marked = core::toUtf16Le(source.leftJustified(199, u' ') + QChar(1));
    const QByteArray unmarked = core::toUtf16Le(source.leftJustified(200, u' '));
    fake.files.addFolder(folders.deletedFolder);
    const struct {
        const char* where;
        core::ClipFileSet files;
        QByteArray sourceField;
        bool asks;
    } rows[] = {
        {"sheet cell", cell(5), marked, true},
        {"deleted-clips sheet", core::cellFiles(folders.deletedFolder, 3), marked, true},
        {"history", core::cellFiles(folders.historyFolder, 4), marked, true},
        {"made in a sheet", cell(6), unmarked, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        fake.files.addFile(row.files.data, core::textClipData(core::unicodeTextContent(text)));
        // The source field must stand directly in front of the trailer, because the fields are
        // found from the end of the file; the preview before it may have any length.
        fake.files.addFile(row.files.description,
                           QByteArray("preview") + row.sourceField + core::shortTrailer(u"", 0));
        // The last row asks nothing and leaves its answer unused. Since it is last, that answer
        // cannot reach another row.
        fake.messageBox.scriptAnswers({MessageAnswer::No});
        const int shown = int(fake.messageBox.shown().size());
        const int runs = script.log.count("RunScript");
        use(row.files, text);
        EXPECT_EQ(fake.messageBox.shown().size(), shown + (row.asks ? 1 : 0));
        // A clip that asks is answered No and pasted, so the run count stays; one that does not
        // ask runs at once and adds one.
        EXPECT_EQ(script.log.count("RunScript"), runs + (row.asks ? 0 : 1));
        // The expectation above does not stop the test, so the list is checked before back(). The
        // source appears without its padding and mark.
        if (row.asks && !fake.messageBox.shown().isEmpty())
            EXPECT_TRUE(fake.messageBox.shown().back().text.startsWith(
                QStringLiteral("This clip came from the clipboard (Terminal) and is a script.")));
    }
}

// The clip has ten lines and the question shows up to L8, so L9 and L10 must be missing. Without a
// source in the description, the sentence has no brackets.
TEST_F(Activation, AScriptFromTheClipboardShowsItsFirstEightLines) {
    const QString text = QStringLiteral("[[SCRIPT]]\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9\r\nL10");
    const core::ClipFileSet files = addTextClip(slot(3), text);
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        fake.messageBox.scriptAnswers({answer});
        use(files, text);
        EXPECT_EQ(fake.messageBox.shown().back().text,
                  QStringLiteral("This clip came from the clipboard and is a script.\r\n\r\n"
                                 "[[SCRIPT]]\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8"
                                 "\r\nRun it?\r\n\r\nNo pastes it as text."));
    }
    EXPECT_EQ(script.log.count("RunScript"), 1) << "only the Yes runs it";
}

TEST_F(Activation, RequestCodesLoadTheTextAndStopScripts) {
    const core::ClipFileSet clip = addTextClip(cell(5), QStringLiteral("[[SCRIPT]]loaded"));
    // Old text that UseClip must replace: if it were kept, the clip would be pasted and no script
    // would run.
    state.ClipText = QStringLiteral("stale");
    EXPECT_EQ(useLoaded(clip), ClipUse::Activated);
    EXPECT_EQ(script.log.calls(), std::vector<std::string>{"RunScript(\"[[SCRIPT]]loaded\")"});
    EXPECT_EQ(state.RequestCode, 0);

    // Any other request code keeps a script from running: it is pasted.
    state.RequestCode = core::request_code::kSkipScripts;
    EXPECT_EQ(use(clip, QStringLiteral("[[SCRIPT]]loaded")), ClipUse::Pasted);
    // A request code serves one use and is then cleared, so it cannot affect the next clip.
    EXPECT_EQ(state.RequestCode, 0);
    // Still the one run from the first use.
    EXPECT_EQ(script.log.calls().size(), 1u);
}

TEST_F(Activation, LoadingAnEncryptedClipAsksForThePassword) {
    fake.files.addFile(state.ClipDataFolder + QStringLiteral("keys.dat"), "k");
    // The clip is encrypted with the key of the password the protection double holds, so once the
    // password is accepted the same key opens it.
    const core::ClipKey key = *core::GetClipKey(protection.password);
    QByteArray content =
        core::kEncryptedPrefix.toByteArray() + core::EncryptClipText(core::toUtf16Le(u"[KEY]Tab"), key);
    const core::ClipFileSet clip = addClip(cell(6), core::textClipData(content));

    // No answer is queued yet, which the double treats as a cancelled dialog. The clip is then
    // neither typed nor pasted, so its encrypted bytes do not reach the clipboard.
    EXPECT_EQ(useLoaded(clip), ClipUse::Nothing) << "cancelled";
    EXPECT_EQ(state.DialogResult, 0);
    EXPECT_EQ(keys(), "");

    protection.getPasswordAnswers.push(true);
    // The encrypted content has no [KEY] in front; typing Tab shows that the kind is chosen after
    // decryption.
    EXPECT_EQ(useLoaded(clip), ClipUse::Activated);
    EXPECT_EQ(keys(), "Tab") << "decided on the decrypted text";
}

// LoadClipText puts its answer in ResultText and leaves it as it was when there is nothing to
// load. A format list counts as that even when one of its blocks is Unicode text, as format 13 is
// here.
TEST_F(Activation, LoadClipTextLeavesFormatClipsAndPicturesAlone) {
    state.ResultText = QStringLiteral("untouched");
    const core::ClipFileSet format =
        addFormatClip(cell(7), {{13, QString(), platform::toUnicodeTextFormat(QStringLiteral("x"))}});
    activation.LoadClipText(format.data, format.description);
    EXPECT_EQ(state.ResultText, QStringLiteral("untouched"));
    // The busy flag bars the load: the same clip that is refused here loads once the flag is down.
    state.PasteBusy = true;
    activation.LoadClipText(addTextClip(cell(8), QStringLiteral("t")).data, cell(8).description);
    EXPECT_EQ(state.ResultText, QStringLiteral("untouched")) << "nothing while a paste runs";
    state.PasteBusy = false;
    activation.LoadClipText(cell(8).data, cell(8).description);
    EXPECT_EQ(state.ResultText, QStringLiteral("t"));
    // The load must leave the flag down, or later loads would be refused as well.
    EXPECT_FALSE(state.PasteBusy);
}

}  // namespace
