// The text clip editor's document on a data folder in memory, with the real capture engine
// moving the slots under an edit.
#include <gtest/gtest.h>

#include "capture_paste/capture_rig.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "support/byte_fixture.h"
#include "text_editor/editor_session.h"

namespace ovanta::testing {
namespace {

using core::CellGrid;
using text_editor::EditorFields;
using text_editor::SaveOutcome;

class FakeEditorHost : public text_editor::EditorHost {
public:
    explicit FakeEditorHost(CaptureRig& rig) : rig_(rig) {}

    core::ClipFileSet clipFiles(core::CellRef cell) override {
        switch (cell.grid) {
            case CellGrid::ClipboardSlots:
                return rig_.clipSlots.files(cell.index);
            case CellGrid::Sheet:
                return core::cellFiles(rig_.folders.sheetFolder(0), cell.index);
            case CellGrid::FloatingColumn:
                break;
        }
        return core::cellFiles(rig_.folders.floatingColumnFolder, cell.index);
    }
    core::ClipboardSlots* clipSlots() override { return &rig_.clipSlots; }
    bool ensureClipKey() override {
        ++logOnRequests;
        if (!logOnAnswer) return false;
        rig_.state.Keys.setSealKey(core::MakeRandomSealKey());
        return true;
    }
    void showMessage(const QString& text) override { messages.append(text); }
    core::SaveChangesAnswer askSaveChanges() override {
        ++saveQuestions;
        return saveAnswer;
    }
    bool askShortcutOnly(text_editor::OfferKind kind) override {
        offers.append(kind);
        return shortcutOnly;
    }
    void showShortcutMark(const QString& text) override { marked.append(text); }
    bool storeNewSlotClip(const QString& text, const QString& source) override {
        return rig_.capture->StoreEditedText(text, source) == capture_paste::CaptureEnd::Stored;
    }
    void refresh(CellGrid grid) override { refreshed.append(grid); }
    void selectCell(core::CellRef cell) override { selected.append(cell); }

    bool logOnAnswer = true;
    int logOnRequests = 0;
    core::SaveChangesAnswer saveAnswer = core::SaveChangesAnswer::Cancel;
    int saveQuestions = 0;
    bool shortcutOnly = false;
    QList<text_editor::OfferKind> offers;
    QStringList marked;
    QStringList messages;
    QList<CellGrid> refreshed;
    QList<core::CellRef> selected;

private:
    CaptureRig& rig_;
};

constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kPink = 0xC0C0FF;

// A description as the layout table gives it: head, source (200), name (48), colour, marker.
QByteArray longDescription(const QByteArray& head, const QString& source, const QString& name,
                           qint32 colour) {
    return bytes().raw(head).utf16(source, 200).utf16(name, 48).long32(colour).ansi("$$Unicode$$");
}

QByteArray textRecord(const QString& text) {
    return bytes().long32(-1).long32(-1).long32(int(text.size() * 2)).utf16(text);
}

class EditorSessionTest : public ::testing::Test {
protected:
    EditorSessionTest() {
        rig.fake.files.addFolder(rig.folders.sheetFolder(0));
        rig.clipSlots.ReloadClipboardSlots();
    }

    core::ClipFileSet sheet(int cell) { return core::cellFiles(rig.folders.sheetFolder(0), cell); }
    void addSheetClip(int cell, const QByteArray& data, const QByteArray& description) {
        rig.fake.files.addFile(sheet(cell).data, data);
        rig.fake.files.addFile(sheet(cell).description, description);
    }
    QByteArray file(const QString& path) const {
        return rig.fake.files.contents(path).value_or(QByteArray());
    }

    text_editor::OpenOutcome open(CellGrid grid, int index, bool encrypted = false, bool newScript = false) {
        return session.open(
            core::ClipEditRequest{{grid, index}, grid == CellGrid::ClipboardSlots, encrypted, newScript});
    }
    EditorFields fields(const QString& text, const QString& name = QStringLiteral("Name"),
                        std::optional<qint32> colour = kPink,
                        const QString& source = QStringLiteral("Notes")) {
        return {text, name, colour, source};
    }
    void capture(const QString& text) {
        rig.copyText(text);
        ASSERT_EQ(rig.tick(), capture_paste::TickEnd::Captured) << text.toStdString();
    }

    CaptureRig rig;
    FakeEditorHost host{rig};
    text_editor::EditorSession session{
        {rig.state, rig.fake.files, rig.files, rig.mainWindow, rig.fake.shell, host}};
};

TEST_F(EditorSessionTest, EachLayoutLoadsItsText) {
    const QByteArray unicodeBlock = bytes().utf16(QStringLiteral("Unicode \u00e9\u4e2d")).repeat(0, 2);
    struct Case {
        const char* what;
        QByteArray data;
        QString text;
        bool readOnly;
    } cases[] = {
        {"text record", textRecord(QStringLiteral("Plain text")), QStringLiteral("Plain text"), false},
        {"block list with formats 1 and 13",
         bytes()
             .long32(-1)
             .long32(2)
             .long32(1)
             .long32(0)
             .long32(5)
             .ansi("ansi")
             .repeat(0, 1)
             .long32(13)
             .long32(0)
             .long32(int(unicodeBlock.size()))
             .raw(unicodeBlock),
         QStringLiteral("Unicode \u00e9\u4e2d"), false},
        {"old block list", bytes().long32(1).long32(1).long32(4).ansi("old").repeat(0, 1),
         QStringLiteral("old"), false},
        {"first count 600", bytes().long32(-1).long32(600).long32(0), QStringLiteral("Cannot Read This File"),
         true},
        {"a length past the end", bytes().long32(-1).long32(-1).long32(1 << 30).ansi("x"),
         QStringLiteral("Cannot Read This File"), true},
    };
    for (const Case& c : cases) {
        addSheetClip(3, c.data, longDescription(bytes().utf16("head"), "From", "Clip", kPink));
        ASSERT_EQ(open(CellGrid::Sheet, 3), text_editor::OpenOutcome::Opened) << c.what;
        EXPECT_EQ(session.document().text, c.text) << c.what;
        EXPECT_EQ(session.document().readOnly, c.readOnly) << c.what;
        EXPECT_EQ(session.document().name, QStringLiteral("Clip")) << c.what;
        EXPECT_EQ(session.document().source, QStringLiteral("From")) << c.what;
        EXPECT_EQ(session.document().colour, kPink) << c.what;
        session.unload();
    }
}

TEST_F(EditorSessionTest, AnUnreadableClipKeepsItsTextButMaySaveItsName) {
    const QByteArray data = bytes().long32(-1).long32(600);
    addSheetClip(1, data, longDescription(bytes().utf16("head"), "From", "Old", kPink));
    ASSERT_EQ(open(CellGrid::Sheet, 1), text_editor::OpenOutcome::Opened);
    const auto result =
        session.SaveBtn_Click(fields(QStringLiteral("Cannot Read This File typed over"), "New"));
    EXPECT_EQ(result.outcome, SaveOutcome::Refused);
    EXPECT_EQ(host.messages, QStringList{"This clip could not be read, so its text is not saved."});
    EXPECT_EQ(file(sheet(1).data), data);
    EXPECT_EQ(core::readClipTrailer(file(sheet(1).description)).name, QStringLiteral("New"));
}

TEST_F(EditorSessionTest, ASixHundredCharacterTextSavesAsTheLayoutTableSays) {
    QString text;
    for (int i = 0; i < 600; ++i) text.append(QChar(u'a' + i % 26));
    ASSERT_EQ(open(CellGrid::Sheet, 7), text_editor::OpenOutcome::Opened);
    EXPECT_EQ(session.document().name, QStringLiteral("Untitled Clip"));
    const QString source(250, u's');
    const auto result = session.SaveBtn_Click(fields(text, "Six hundred", kPink, source));
    ASSERT_EQ(result.outcome, SaveOutcome::Saved);

    const QByteArray data = file(sheet(7).data);
    EXPECT_EQ(data.size(), 1212);
    EXPECT_EQ(data, textRecord(text));
    EXPECT_EQ(file(sheet(7).description),
              longDescription(bytes().utf16(text.left(500)), source.left(200), "Six hundred", kPink));
    EXPECT_EQ(host.refreshed, QList<CellGrid>{CellGrid::Sheet});
    EXPECT_FALSE(session.isDirty(text));
}

TEST_F(EditorSessionTest, AnUnchangedTextRewritesOnlyTheLongTrailer) {
    // A block list: a full save would write the text record instead.
    const QByteArray data =
        bytes().long32(-1).long32(1).long32(1).long32(0).long32(6).ansi("Hello").repeat(0, 1);
    const QByteArray head = bytes().utf16("Hello");
    addSheetClip(2, data, longDescription(head, "From", "Old", kPink));
    ASSERT_EQ(open(CellGrid::Sheet, 2), text_editor::OpenOutcome::Opened);
    EXPECT_EQ(session.SaveBtn_Click(fields(QStringLiteral("Hello"), "New", kWhite, "")).outcome,
              SaveOutcome::NameOnly);
    EXPECT_EQ(file(sheet(2).data), data);
    EXPECT_EQ(file(sheet(2).description), longDescription(head, "Ovanta Text Editor", "New", kWhite));
}

TEST_F(EditorSessionTest, AShortTrailerGetsAFullSave) {
    const QByteArray data = textRecord(QStringLiteral("Hello"));
    addSheetClip(2, data, bytes().utf16("Hello").utf16("Old", 48).long32(kPink).ansi("$$Unicode$$"));
    ASSERT_EQ(open(CellGrid::Sheet, 2), text_editor::OpenOutcome::Opened);
    EXPECT_EQ(session.SaveBtn_Click(fields(QStringLiteral("Hello"), "New")).outcome, SaveOutcome::Saved);
    EXPECT_EQ(file(sheet(2).description), longDescription(bytes().utf16("Hello"), "Notes", "New", kPink));
}

TEST_F(EditorSessionTest, ASlotEditFollowsItsClipWhileCapturesArrive) {
    capture(QStringLiteral("first"));
    capture(QStringLiteral("edited one"));
    const QByteArray description = file(rig.clipSlots.files(0).description);
    ASSERT_EQ(open(CellGrid::ClipboardSlots, 0), text_editor::OpenOutcome::Opened);
    EXPECT_EQ(session.document().text, QStringLiteral("edited one"));
    EXPECT_EQ(rig.mainWindow.CellCaption({CellGrid::ClipboardSlots, 0}),
              QStringLiteral(" --Edit in progress--"));
    // Nothing of the edit reaches the disk: a killed program leaves the description as it was.
    EXPECT_EQ(file(rig.clipSlots.files(0).description), description);

    for (const char* text : {"a", "b", "c"}) capture(QString::fromLatin1(text));
    EXPECT_EQ(rig.clipSlots.editInProgressSlot(), 3);
    EXPECT_EQ(rig.mainWindow.CellCaption({CellGrid::ClipboardSlots, 3}),
              QStringLiteral(" --Edit in progress--"));

    ASSERT_EQ(session.SaveBtn_Click(fields(QStringLiteral("edited two"), "Mine", kWhite)).outcome,
              SaveOutcome::Saved);
    EXPECT_EQ(file(rig.clipSlots.files(3).data), textRecord(QStringLiteral("edited two")));
    EXPECT_EQ(core::readClipTrailer(file(rig.clipSlots.files(3).description)).colour, 0xC0FFFF);
    EXPECT_EQ(core::ClipFiles(rig.fake.files)
                  .ReadClipFileText(rig.clipSlots.files(0).data, rig.clipSlots.files(0).description),
              QStringLiteral("c"));
    EXPECT_TRUE(rig.clipSlots.savedByEditor(3));

    EXPECT_EQ(session.QueryClose(fields(QStringLiteral("edited two"), "Mine", kWhite)),
              text_editor::CloseDecision::Close);
    session.unload();
    EXPECT_EQ(rig.clipSlots.editInProgressSlot(), -1);
    EXPECT_EQ(rig.mainWindow.CellCaption({CellGrid::ClipboardSlots, 3}), QStringLiteral("Mine"));
    // The cell the clip moved to becomes the current cell.
    EXPECT_EQ(host.selected, (QList<core::CellRef>{{CellGrid::ClipboardSlots, 3}}));
}

TEST_F(EditorSessionTest, ASlotThatScrolledOffBecomesANewClipWithoutTheClipboard) {
    capture(QStringLiteral("edited"));
    ASSERT_EQ(open(CellGrid::ClipboardSlots, 0), text_editor::OpenOutcome::Opened);
    for (int i = 0; i < 25; ++i) capture(QStringLiteral("capture %1").arg(i));
    EXPECT_EQ(rig.clipSlots.editInProgressSlot(), -1);
    rig.fake.clipboard.clearCalls();

    const auto result = session.SaveBtn_Click(fields(QStringLiteral("kept text"), "Mine", kWhite, "my note"));
    EXPECT_EQ(result.outcome, SaveOutcome::StoredAsNew);
    EXPECT_EQ(host.messages,
              QStringList{"The clip you are editing has now scrolled off the clipboard.\r\n\r\n"
                          "This will be saved as a new clip."});
    EXPECT_EQ(core::ClipFiles(rig.fake.files)
                  .ReadClipFileText(rig.clipSlots.files(0).data, rig.clipSlots.files(0).description),
              QStringLiteral("kept text"));
    EXPECT_EQ(core::readClipTrailer(file(rig.clipSlots.files(0).description)).source,
              QStringLiteral("my note"));
    EXPECT_TRUE(rig.clipSlots.savedByEditor(0));
    for (const FakeClipboard::Call& call : rig.fake.clipboard.calls())
        EXPECT_NE(call.kind, FakeClipboard::CallKind::SetContents);
}

TEST_F(EditorSessionTest, WhiteBecomesTheSlotYellowForSlotsOnly) {
    capture(QStringLiteral("slot text"));
    struct Case {
        CellGrid grid;
        qint32 chosen;
        qint32 stored;
    } cases[] = {
        {CellGrid::ClipboardSlots, kWhite, 0xC0FFFF},
        {CellGrid::ClipboardSlots, kPink, kPink},
        {CellGrid::Sheet, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(open(c.grid, 0), text_editor::OpenOutcome::Opened);
        ASSERT_TRUE(session.SaveBtn_Click(fields(QStringLiteral("changed"), "N", c.chosen)).wrote());
        const core::ClipFileSet files = c.grid == CellGrid::Sheet ? sheet(0) : rig.clipSlots.files(0);
        EXPECT_EQ(core::readClipTrailer(file(files.description)).colour, c.stored) << int(c.grid) << c.chosen;
        session.unload();
    }
}

TEST_F(EditorSessionTest, TheNameRules) {
    struct Case {
        QString name;
        QString text;
        bool encrypted;
        QString stored;
    } cases[] = {
        {"", "Hello world", false, "Hello world"}, {"Untitled Clip", "  Second\r\nline", false, "Second"},
        {"  Mine  ", "text", false, "Mine"},       {"", "   ", false, "Untitled Clip"},
        {"", "secret", true, "Untitled Clip"},
    };
    rig.state.Keys.setSealKey(core::MakeRandomSealKey());
    for (const Case& c : cases) {
        ASSERT_EQ(open(CellGrid::Sheet, 4, c.encrypted), text_editor::OpenOutcome::Opened);
        ASSERT_EQ(session.SaveBtn_Click(fields(c.text, c.name)).outcome, SaveOutcome::Saved)
            << c.text.toStdString();
        EXPECT_EQ(core::readClipTrailer(file(sheet(4).description)).name, c.stored) << c.text.toStdString();
        session.unload();
        rig.fake.files.removeFile(sheet(4).data);
    }
}

TEST_F(EditorSessionTest, AnEncryptedClipSavesSealedAndOpensAgain) {
    host.logOnAnswer = false;
    ASSERT_EQ(open(CellGrid::Sheet, 5, true), text_editor::OpenOutcome::Opened);
    // The log-on cancelled: nothing written, and the close question keeps the editor.
    EXPECT_EQ(session.SaveBtn_Click(fields(QStringLiteral("PIN 1234"))).outcome, SaveOutcome::NothingWritten);
    EXPECT_FALSE(rig.fake.files.exists(sheet(5).data));
    host.saveAnswer = core::SaveChangesAnswer::Save;
    EXPECT_EQ(session.QueryClose(fields(QStringLiteral("PIN 1234"))), text_editor::CloseDecision::Stay);

    host.logOnAnswer = true;
    ASSERT_EQ(session.SaveBtn_Click(fields(QStringLiteral("PIN 1234"), "")).outcome, SaveOutcome::Saved);
    const core::ClipDataFile data = core::parseClipDataFile(file(sheet(5).data));
    ASSERT_EQ(data.layout, core::ClipDataLayout::Text);
    ASSERT_TRUE(data.content.startsWith(core::kEncryptedPrefix));
    EXPECT_TRUE(core::isSealedClipForm(data.content.sliced(core::kEncryptedPrefix.size())));
    EXPECT_FALSE(file(sheet(5).data).contains(core::toUtf16Le(u"PIN")));
    EXPECT_EQ(core::readClipTrailer(file(sheet(5).description)).name, QStringLiteral("Untitled Clip"));
    session.unload();

    // The file decides: opened as a plain clip, it is still deciphered and kept encrypted.
    ASSERT_EQ(open(CellGrid::Sheet, 5, false), text_editor::OpenOutcome::Opened);
    EXPECT_EQ(session.document().text, QStringLiteral("PIN 1234"));
    EXPECT_TRUE(session.document().encrypted);
    session.unload();

    rig.state.Keys.forget();
    host.logOnAnswer = false;
    EXPECT_EQ(open(CellGrid::Sheet, 5), text_editor::OpenOutcome::Cancelled);
    EXPECT_FALSE(session.isOpen());
}

TEST_F(EditorSessionTest, SavingAnEncryptedClipWaitsForAChangeOfMasterPassword) {
    host.logOnAnswer = true;
    ASSERT_EQ(open(CellGrid::Sheet, 6, true), text_editor::OpenOutcome::Opened);
    rig.state.PasswordChangeRunning = true;
    EXPECT_EQ(session.SaveBtn_Click(fields(QStringLiteral("PIN 9876"))).outcome, SaveOutcome::NothingWritten);
    EXPECT_EQ(host.messages, QStringList{"Please wait until the change of master password is complete."});
    EXPECT_FALSE(rig.fake.files.exists(sheet(6).data));
    EXPECT_TRUE(session.isOpen());

    rig.state.PasswordChangeRunning = false;
    EXPECT_EQ(session.SaveBtn_Click(fields(QStringLiteral("PIN 9876"), "")).outcome, SaveOutcome::Saved);
}

TEST_F(EditorSessionTest, TheCloseQuestion) {
    struct Case {
        const char* what;
        QString text;
        core::SaveChangesAnswer answer;
        text_editor::CloseDecision decision;
        int questions;
        bool written;
    } cases[] = {
        {"unchanged", "same", core::SaveChangesAnswer::Cancel, text_editor::CloseDecision::Close, 0, false},
        {"cancel", "changed", core::SaveChangesAnswer::Cancel, text_editor::CloseDecision::Stay, 1, false},
        {"abandon", "changed", core::SaveChangesAnswer::Abandon, text_editor::CloseDecision::Close, 1, false},
        {"save", "changed", core::SaveChangesAnswer::Save, text_editor::CloseDecision::Close, 1, true},
    };
    for (const Case& c : cases) {
        addSheetClip(6, textRecord(QStringLiteral("same")),
                     longDescription(bytes().utf16("same"), "", "N", kPink));
        host.saveQuestions = 0;
        host.saveAnswer = c.answer;
        ASSERT_EQ(open(CellGrid::Sheet, 6), text_editor::OpenOutcome::Opened);
        EXPECT_EQ(session.QueryClose(fields(c.text)), c.decision) << c.what;
        EXPECT_EQ(host.saveQuestions, c.questions) << c.what;
        EXPECT_EQ(file(sheet(6).data) == textRecord(QStringLiteral("changed")), c.written) << c.what;
        session.unload();
    }
}

TEST_F(EditorSessionTest, OpeningRoads) {
    ASSERT_EQ(open(CellGrid::Sheet, 8, false, true), text_editor::OpenOutcome::Opened);
    EXPECT_EQ(open(CellGrid::Sheet, 9), text_editor::OpenOutcome::Refused);
    const auto start = session.takeNewScriptStart();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text, QStringLiteral("[[Script]]\r\n"));
    EXPECT_EQ(start->caret, 12);
    EXPECT_FALSE(session.takeNewScriptStart());

    // A shortcut-only answer saves the text with "<@>".
    host.shortcutOnly = true;
    const auto result = session.SaveBtn_Click(fields(QStringLiteral("www.example.com")));
    EXPECT_EQ(host.offers, QList<text_editor::OfferKind>{text_editor::OfferKind::Net});
    EXPECT_EQ(result.text, QStringLiteral("www.example.com<@>"));
    EXPECT_EQ(host.marked, QStringList{"www.example.com<@>"});
    EXPECT_EQ(file(sheet(8).data), textRecord(QStringLiteral("www.example.com<@>")));
    EXPECT_FALSE(session.SaveBtn_Click(fields(result.text), true).text.endsWith(u"<@><@>"));
    EXPECT_EQ(host.offers.size(), 1);
}

}  // namespace
}  // namespace ovanta::testing
