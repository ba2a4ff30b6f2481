#include "core/store/clip_id.h"

#include <gtest/gtest.h>

#include "core/formats/shared_codes.h"
#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakeFileSystem;

const ClipFolders kFolders = ClipFolders::under(QStringLiteral("/d"), QStringLiteral("/d/Clip_Data"));

struct Pasted {
    ResolvedClip clip;
    PasteOption option;
};

class ClipIdTest : public ::testing::Test {
protected:
    ClipIdTest() {
        // Every clip the table names exists, so only the grammar decides.
        for (int sheet = 0; sheet < kSheetCount; ++sheet) {
            for (const int cell : {0, 4, 6, 11, 532}) addClip(cellFiles(kFolders.sheetFolder(sheet), cell));
        }
        for (const int cell : {0, 2, 24}) addClip(slotFiles(kFolders.clipsFolder, cell));
        addClip(cellFiles(kFolders.historyFolder, 532));
        addClip(cellFiles(kFolders.deletedFolder, 0));
    }

    void addClip(const ClipFileSet& files) {
        fs.addFile(files.data, "d");
        fs.addFile(files.description, "t");
    }

    FakeFileSystem fs;
    QList<Pasted> pasted;
    ClipIdPaster paster{fs, kFolders, [this](const ResolvedClip& clip, PasteOption option) {
                            pasted.append({clip, option});
                        }};
};

TEST_F(ClipIdTest, ValidatorAndPastersNameTheSameClip) {
    struct Case {
        QString id;
        bool valid;          // IsValidClipId
        QString data;        // the data file both pasters use, "" when they report a fault
        PasteOption option;  // the command line's paste option
    };
    const QString sheet1 = kFolders.sheetFolder(0);
    const Case cases[] = {
        {QStringLiteral("A1"), true, sheet1 + QStringLiteral("/Group.0"), PasteOption::Ordinary},
        {QStringLiteral("Z3"), true, kFolders.clipsFolder + QStringLiteral("/Clip2.img"),
         PasteOption::Ordinary},
        {QStringLiteral("V533"), true, kFolders.historyFolder + QStringLiteral("/Group.532"),
         PasteOption::Ordinary},
        {QStringLiteral("W1"), true, kFolders.deletedFolder + QStringLiteral("/Group.0"),
         PasteOption::Ordinary},
        {QStringLiteral("T533"), true, kFolders.sheetFolder(19) + QStringLiteral("/Group.532"),
         PasteOption::Ordinary},
        {QStringLiteral("Z25"), true, kFolders.clipsFolder + QStringLiteral("/Clip24.img"),
         PasteOption::Ordinary},
        {QStringLiteral("a5"), false, sheet1 + QStringLiteral("/Group.4"), PasteOption::Ordinary},
        {QStringLiteral("Z26"), false, QString(), PasteOption::Ordinary},
        {QStringLiteral("A534"), false, QString(), PasteOption::Ordinary},
        {QStringLiteral("A0"), false, QString(), PasteOption::Ordinary},
        {QStringLiteral("A"), false, QString(), PasteOption::Ordinary},
        {QStringLiteral("B1x2"), true, kFolders.sheetFolder(1) + QStringLiteral("/Group.0"),
         PasteOption::Ordinary},
        {QStringLiteral("C7u"), true, kFolders.sheetFolder(2) + QStringLiteral("/Group.6"),
         PasteOption::UpperCase},
        {QStringLiteral("C7 u"), true, kFolders.sheetFolder(2) + QStringLiteral("/Group.6"),
         PasteOption::Ordinary},
        {QStringLiteral("C 1 2txt"), true, kFolders.sheetFolder(2) + QStringLiteral("/Group.11"),
         PasteOption::PlainText},
        {QStringLiteral("D0005Html"), true, kFolders.sheetFolder(3) + QStringLiteral("/Group.4"),
         PasteOption::ToHtmlEditor},
        {QStringLiteral("E12-3"), true, kFolders.sheetFolder(4) + QStringLiteral("/Group.11"),
         PasteOption::Ordinary},
        {QStringLiteral("Z1enter"), true, kFolders.clipsFolder + QStringLiteral("/Clip0.img"),
         PasteOption::FollowedByEnter},
        {QStringLiteral("A5TAB"), true, sheet1 + QStringLiteral("/Group.4"), PasteOption::FollowedByTab},
        {QStringLiteral("A7Down"), true, sheet1 + QStringLiteral("/Group.6"), PasteOption::FollowedByDown},
        {QStringLiteral("A12E"), true, sheet1 + QStringLiteral("/Group.11"), PasteOption::Ordinary},
        {QStringLiteral("A99999999999999999999999"), false, QString(), PasteOption::Ordinary},
        {QStringLiteral("A-5"), false, QString(), PasteOption::Ordinary},
        {QStringLiteral("A\u0661"), false, QString(),
         PasteOption::Ordinary},  // an Arabic-Indic one is no digit
    };
    for (const Case& c : cases) {
        const std::string name = c.id.toStdString();
        EXPECT_EQ(IsValidClipId(c.id), c.valid) << name;

        pasted.clear();
        const QString message = paster.PasteClipByIdTimed(c.id);
        const int code = paster.PasteClipById(c.id);
        if (c.data.isEmpty()) {
            EXPECT_EQ(message, QStringLiteral("Missing or corrupt file for clip ") + c.id) << name;
            EXPECT_EQ(code, dialog_result::kBadClipId) << name;
            EXPECT_TRUE(pasted.isEmpty()) << name;
            continue;
        }
        EXPECT_EQ(message, QString()) << name;
        EXPECT_EQ(code, 0) << name;
        ASSERT_EQ(pasted.size(), 2) << name;
        EXPECT_EQ(pasted[0].clip, pasted[1].clip) << name;
        EXPECT_EQ(pasted[0].clip.files.data, c.data) << name;
        EXPECT_EQ(pasted[0].option, PasteOption::Ordinary) << name;
        EXPECT_EQ(pasted[1].option, c.option) << name;
    }
}

TEST_F(ClipIdTest, BadLettersAndEmptyIdentifiers) {
    for (const QString& id : {QStringLiteral("U4"), QStringLiteral("X1"), QStringLiteral("Y1"),
                              QStringLiteral(" A1"), QStringLiteral("14")}) {
        EXPECT_FALSE(IsValidClipId(id)) << id.toStdString();
        EXPECT_EQ(paster.PasteClipByIdTimed(id), QStringLiteral("Bad clip identifier (") + id + u')');
        EXPECT_EQ(paster.PasteClipById(id), dialog_result::kBadClipId);
    }
    EXPECT_TRUE(IsValidClipId(u""));
    EXPECT_EQ(paster.PasteClipById(u"   "), dialog_result::kEmptyClipId);
    EXPECT_EQ(paster.PasteClipByIdTimed(u""), QStringLiteral("Bad clip identifier ()"));
    EXPECT_TRUE(pasted.isEmpty());
}

TEST_F(ClipIdTest, AMissingDescriptionHasItsOwnCode) {
    fs.removeFile(cellFiles(kFolders.sheetFolder(0), 6).description);
    EXPECT_EQ(paster.PasteClipById(u"A7"), dialog_result::kMissingClipDescription);
    EXPECT_EQ(paster.PasteClipByIdTimed(u"A7"), QStringLiteral("Missing or corrupt file for clip A7"));
}

TEST_F(ClipIdTest, AMissingSheetFolderIsCreated) {
    EXPECT_EQ(paster.PasteClipById(u"A3"), dialog_result::kBadClipId);
    ovanta::testing::FakeFileSystem empty;
    ClipIdPaster onEmpty(empty, kFolders, {});
    EXPECT_EQ(onEmpty.PasteClipById(u"K2"), dialog_result::kBadClipId);
    EXPECT_TRUE(empty.hasFolder(kFolders.sheetFolder(10)));
    EXPECT_EQ(onEmpty.PasteClipById(u"Z2"), dialog_result::kBadClipId);
    EXPECT_FALSE(empty.hasFolder(kFolders.clipsFolder));
}

TEST(PasteOptions, NamesInAnyCase) {
    struct Case {
        const char* text;
        PasteOption option;
    };
    const Case cases[] = {
        {"TEXT", PasteOption::PlainText},
        {"txt", PasteOption::PlainText},
        {"t", PasteOption::PlainText},
        {"Upper", PasteOption::UpperCase},
        {"UPPERCASE", PasteOption::UpperCase},
        {"l", PasteOption::LowerCase},
        {"lowercase", PasteOption::LowerCase},
        {"PROPER", PasteOption::ProperCase},
        {"p", PasteOption::ProperCase},
        {"dos", PasteOption::ToDosWindow},
        {"ToDosWindow", PasteOption::ToDosWindow},
        {"todos", PasteOption::ToDosWindow},
        {"d", PasteOption::ToDosWindow},
        {"tohtmleditor", PasteOption::ToHtmlEditor},
        {"h", PasteOption::ToHtmlEditor},
        {"", PasteOption::Ordinary},
        {" u", PasteOption::Ordinary},
        {"up", PasteOption::Ordinary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pasteOptionFromText(QString::fromLatin1(c.text)), c.option) << c.text;
}

TEST(ParseClipId, HoldsHugeNumbersAtTheCap) {
    const std::optional<ClipId> id =
        parseClipId(QStringLiteral("V") + QString(400, u'9') + QStringLiteral("x"));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->number, kClipNumberCap);
    EXPECT_EQ(id->option, QStringLiteral("x"));
    EXPECT_EQ(id->folder, ClipIdFolder::History);
}

}  // namespace
