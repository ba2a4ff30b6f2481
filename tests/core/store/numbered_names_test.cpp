/*
 * Checks how file names for saved clips are proposed, counted on and cleaned. One object carries
 * the state through each test: a proposal is written into it, the path chosen in the dialog
 * replaces that, and learning from the path decides the next number. The order matters, since
 * learning reads the name set just before it. Separate tests cover the stepping of the suffix, the
 * cleaning of clip names and the counter for automatic names, which need none of that state.
 */
#include "core/store/numbered_names.h"

#include <gtest/gtest.h>

namespace {

using ovanta::core::AutoClipNames;
using ovanta::core::fileNameFromClipName;
using ovanta::core::NumberedNames;
using ovanta::core::SaveAsSuggestion;
using ovanta::core::StepNumberSuffix;

// A suffix is a space and three digits, and the count runs from 001 to 999 and round again. Empty
// text counts as zero, so a step up gives 001 and a step down 999. Loose input is still read: "
// 5x" counts as 5 and becomes " 006", while " 1500" is past the end and starts again at " 001". A
// direction that is neither plus nor minus steps down in the case tried here.
TEST(NumberedNames, StepNumberSuffix) {
    struct Case {
        const char* text;
        char direction;
        const char* expected;
    } cases[] = {
        {" 001", '+', " 002"}, {" 009", '+', " 010"},  {" 999", '+', " 001"}, {" 001", '-', " 999"},
        {" 010", '-', " 009"}, {"", '+', " 001"},      {"", '-', " 999"},     {"  42", '+', " 043"},
        {" 5x", '+', " 006"},  {" 1500", '+', " 001"}, {" 002", '?', " 001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.direction);
        EXPECT_EQ(StepNumberSuffix(QString::fromLatin1(c.text), QChar(c.direction)),
                  QString::fromLatin1(c.expected));
    }
}

// Saves a file as a save dialog does: propose, then take the chosen path and learn from it.
QString propose(NumberedNames& names, SaveAsSuggestion suggestion = SaveAsSuggestion::NextNumber) {
    // The extension is fixed to jpg, so a test that first sets a name with another extension
    // exercises the mismatch.
    names.NextNumberedFileName(u"jpg", u"Clip name", suggestion);
    return names.NumberedFileName();
}
// The chosen path must be set before learning, because learning takes no argument and works from
// the name held in the object.
void save(NumberedNames& names, const QString& chosen) {
    names.setNumberedFileName(chosen);
    names.LearnNumberedName();
}

TEST(NumberedNames, FirstProposalAndTheNumbersAfterIt) {
    NumberedNames names;
    EXPECT_EQ(propose(names), "Untitled 001.jpg");
    save(names, "/home/u/Pictures/Untitled 001.jpg");
    EXPECT_EQ(propose(names), "/home/u/Pictures/Untitled 002.jpg");
    save(names, names.NumberedFileName());
    EXPECT_EQ(propose(names), "/home/u/Pictures/Untitled 003.jpg");
}

// The plain name counts as the first of its series, so the next one is 002 and not 001.
TEST(NumberedNames, ANameWithoutNumberGets002Then003) {
    NumberedNames names;
    propose(names);
    save(names, "/home/u/photo.jpg");
    EXPECT_EQ(propose(names), "/home/u/photo 002.jpg");
    save(names, names.NumberedFileName());
    EXPECT_EQ(propose(names), "/home/u/photo 003.jpg");
}

TEST(NumberedNames, FolderNamesKeepTheirDotsAndNumbers) {
    NumberedNames names;
    propose(names);
    save(names, "/home/u/trip.2024 001/beach.jpg");
    // The folder holds " 001", the number before the counter " 002": only the file name counts.
    EXPECT_EQ(propose(names), "/home/u/trip.2024 001/beach 002.jpg");
    save(names, names.NumberedFileName());
    EXPECT_EQ(propose(names), "/home/u/trip.2024 001/beach 003.jpg");

    NumberedNames dotted;
    // The only dot is in the folder, so this name has no extension. The proposal adds the number
    // at the very end and does not append jpg.
    dotted.setNumberedFileName("/home/u/my.folder/file_jpg");
    EXPECT_EQ(propose(dotted), "/home/u/my.folder/file_jpg 002");
}

TEST(NumberedNames, AnotherExtensionStartsAgainAtUntitled) {
    NumberedNames names;
    names.setNumberedFileName("/home/u/photo 004.png");
    EXPECT_EQ(propose(names), "Untitled 001.jpg");
    // "Untitled" is only the stand-by for an empty base: it appears in the proposal but is not
    // stored as the base.
    EXPECT_EQ(names.state().fileBase, "");
    EXPECT_EQ(names.state().counter, " 001");
}

TEST(NumberedNames, SettingsOtherThanNextNumber) {
    NumberedNames names;
    names.setNumberedFileName("/home/u/a.jpg");
    EXPECT_EQ(propose(names, SaveAsSuggestion::LastName), "/home/u/a.jpg");
    EXPECT_EQ(propose(names, SaveAsSuggestion::ClipName), "Clip name");
    EXPECT_EQ(propose(names, SaveAsSuggestion::Nothing), "");
}

TEST(NumberedNames, CancelledDialogLeavesTheNextProposalAsItWas) {
    NumberedNames names;
    propose(names);
    save(names, "/home/u/photo.jpg");
    // The snapshot is taken before the proposal, because proposing already changes the object.
    // Restoring it makes the second proposal 002 again; without it a cancelled dialog could use up
    // a number.
    const NumberedNames::State kept = names.state();
    EXPECT_EQ(propose(names), "/home/u/photo 002.jpg");
    names.restore(kept);
    EXPECT_EQ(propose(names), "/home/u/photo 002.jpg");
}

TEST(NumberedNames, LearnFindsANumberTheUserTyped) {
    NumberedNames names;
    propose(names);
    save(names, "/p/Holiday 041.jpg");
    EXPECT_EQ(names.state().fileBase, "Holiday");
    // The counter holds the number to propose next, not the one just saved: 041 was typed, so 042
    // is stored.
    EXPECT_EQ(names.state().counter, " 042");
    EXPECT_EQ(propose(names), "/p/Holiday 042.jpg");

    // The base is still in the name but the counter is not: the number found gives the next.
    save(names, "/p/Holiday 007.jpg");
    EXPECT_EQ(names.state().counter, " 008");
    // Neither counter nor number: nothing changes.
    save(names, "/p/Holiday final.jpg");
    EXPECT_EQ(names.state().counter, " 008");
    EXPECT_EQ(names.state().fileBase, "Holiday");
}

TEST(NumberedNames, NewNumberedNameSetsTheExtension) {
    NumberedNames empty;
    empty.NewNumberedName(u"gif");
    EXPECT_EQ(empty.NumberedFileName(), "Untitled 001.gif");

    NumberedNames names;
    propose(names);
    // A different extension does not start a new series here, unlike in a proposal: photo.jpeg
    // leads to photo 002.jpg in the same folder.
    save(names, "/p/photo.jpeg");
    names.NewNumberedName(u"jpg");
    EXPECT_EQ(names.NumberedFileName(), "/p/photo 002.jpg");

    NumberedNames bare;
    bare.setNumberedFileName("/p.d/scan");
    bare.NewNumberedName(u"bmp");
    EXPECT_EQ(bare.NumberedFileName(), "/p.d/scan 002.bmp");
}

// Slashes, backslashes and control characters are dropped, then dots and spaces at the front.
// "../../.config/autostart/x.desktop" loses its slashes, then the five dots now in front, which
// leaves "configautostartx.desktop". Dots further in stay, and a name of dots alone ends up empty.
TEST(NumberedNames, ClipNamesNeverLeaveTheFolder) {
    struct Case {
        const char16_t* clipName;
        const char16_t* expected;
    } cases[] = {
        {u"Meeting notes", u"Meeting notes"},
        {u"../../.config/autostart/x.desktop", u"configautostartx.desktop"},
        {u"/etc/passwd", u"etcpasswd"},
        {u"..", u""},
        {u".hidden", u"hidden"},
        {u"a\\b\tc\r\n", u"abc"},
        {u"  . report", u"report"},
        {u"v1.2..final", u"v1.2..final"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.clipName);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(fileNameFromClipName(name), QString::fromUtf16(c.expected));
        EXPECT_FALSE(fileNameFromClipName(name).contains(u'/'));
    }
    EXPECT_EQ(fileNameFromClipName(QString(300, u'x')).size(), 200);
}

TEST(NumberedNames, AutomaticNamesWrapAfter999) {
    // The counter holds the last number used and is stepped before the name is built: 0 gives 001
    // and 998 gives 999. The step after that returns to 001, as does a negative start.
    AutoClipNames names{"Invoice", 0};
    EXPECT_EQ(names.NextAutoClipName(), "Invoice 001");
    names.AutoNameCounter = 998;
    EXPECT_EQ(names.NextAutoClipName(), "Invoice 999");
    EXPECT_EQ(names.NextAutoClipName(), "Invoice 001");
    names.AutoNameCounter = -5;
    EXPECT_EQ(names.NextAutoClipName(), "Invoice 001");
}

}  // namespace
