/*
 * Checks how clip text is scanned for a web address, an email address, a phone number and an
 * encryption marker, how the home directory is swapped for a token and back, and how cell button
 * state is reset. The larger tests walk a table of inputs and expected results; their checks are
 * non-fatal, so one failing row does not hide the rows after it. The tests share no state and can
 * run in any order.
 */
#include "core/formats/clip_links.h"

#include <gtest/gtest.h>

namespace {

using ovanta::core::CellButton;
using ovanta::core::CellButtons;
using ovanta::core::ClipLinks;
using ovanta::core::FindClipLinks;
using ovanta::core::HasEncryptionMarker;
using ovanta::core::IsWebAddress;
using ovanta::core::kWholeClipMark;
using ovanta::core::RootDir;
using ovanta::core::RootDirTokens;

TEST(ClipLinks, IsWebAddress) {
    struct Case {
        const char16_t* text;
        bool expected;
    } cases[] = {
        {u"www.example.com", true},
        {u"WwW.anything at all @", true},
        {u"HTTP://x", true},
        {u"hTTps://a b", true},
        {u"http:/x.com", false},  // ":" before the first dot
        {u"example.com", true},
        {u"my-site2.org/path?q=1", true},
        {u".hidden", true},  // nothing before the dot to refuse
        {u"my_site.com", false},
        {u"caf\u00E9.fr", false},
        {u"example.com and more", false},
        {u"me@example.com", false},
        {u"nodots", false},
        {u"", false},
        {u"ftp://host.org", false},  // ":" and "/" come before the first dot
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(IsWebAddress(text), c.expected) << text.toStdString();
    }
}

TEST(ClipLinks, FindClipLinks) {
    struct Case {
        const char16_t* text;
        ClipLinks expected;
    } cases[] = {
        {u"Call\r\n(01632) 960-123\r\nthanks", {"", "", "(01632) 960-123"}},
        {u"Tel 555-1234", {"", "", ""}},          // a letter in it
        {u"  555 1234  ", {"", "", "555 1234"}},  // trimmed
        {u"www.example.com", {QString("www.example.com") + kWholeClipMark, "", ""}},
        {u"see\r\nwww.example.com", {"www.example.com", "", ""}},  // two lines: no mark
        {u"a.org\rb.org", {"b.org", "", ""}},                      // the later line wins
        {u"not@valid@@", {"", "not@valid@@", ""}},                 // "@" and no blank is enough
        {u"mail me@x.org now", {"", "", ""}},
        {u"me@x.org\r\n.", {".", "me@x.org", ""}},
        {u"*#06#", {"", "", "*#06#"}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const ClipLinks found = FindClipLinks(text);
        EXPECT_EQ(found.FoundWebAddress, c.expected.FoundWebAddress);
        EXPECT_EQ(found.FoundEmailAddress, c.expected.FoundEmailAddress);
        EXPECT_EQ(found.FoundPhoneNumber, c.expected.FoundPhoneNumber);
    }
}

// Tests both sides of the limit. A run of 61 digits yields no number at all, not its first 60
// digits.
TEST(ClipLinks, PhoneNumbersAreAtMost60Characters) {
    EXPECT_EQ(FindClipLinks(QString(60, u'1')).FoundPhoneNumber, QString(60, u'1'));
    EXPECT_EQ(FindClipLinks(QString(61, u'1')).FoundPhoneNumber, "");
}

TEST(ClipLinks, OnlyTheFirstTenLineBreaksSplit) {
    // Lines 1..10 are "x"; the 11th holds the rest, CRs and all, so it is no phone number.
    QString text;
    for (int i = 0; i < 10; ++i) text += "x\r\n";
    // Ten breaks make eleven lines, so "123" still stands alone on the last one.
    EXPECT_EQ(FindClipLinks(text + "123").FoundPhoneNumber, "123");
    EXPECT_EQ(FindClipLinks(text + "123\r\n456").FoundPhoneNumber, "");
    // With eleven breaks the last piece is "x\r\n123", and its letter rules it out.
    EXPECT_EQ(FindClipLinks("x\r\n" + text + "123").FoundPhoneNumber, "");
}

TEST(ClipLinks, EncryptionMarker) {
    // The marker may come after other lines, but its case must match and this form needs all three
    // closing dots.
    EXPECT_TRUE(HasEncryptionMarker(u"Hi Bob,\r\n%%Start-Encryption%%...\r\nabc"));
    EXPECT_FALSE(HasEncryptionMarker(u"%%start-encryption%%..."));
    EXPECT_FALSE(HasEncryptionMarker(u"%%Start-Encryption%%.."));
    // The strong form's start line counts too.
    EXPECT_TRUE(HasEncryptionMarker(u"Hi\r\n%%Start-Encryption-2%%\r\nAAAA"));
    EXPECT_FALSE(HasEncryptionMarker(u"%%Start-Encryption-3%%"));
}

TEST(ClipLinks, RootDirTokens) {
    const QString home = "/home/al";
    // Collapse replaces the root only where a path component ends, as before "/", a quote or the
    // end of the text. "/home/alice" merely begins with "/home/al" and must stay, or expanding it
    // under another home would give a wrong path.
    struct Case {
        const char* text;
        RootDir direction;
        const char* expected;
    } cases[] = {
        {"<img src=\"file:///home/al/Pictures/a.png\">", RootDir::Collapse,
         "<img src=\"file://%ROOTDIR%/Pictures/a.png\">"},
        {"/home/al", RootDir::Collapse, "%ROOTDIR%"},
        {"'/home/al' and /home/alice/x and /home/al/y", RootDir::Collapse,
         "'%ROOTDIR%' and /home/alice/x and %ROOTDIR%/y"},
        {"/HOME/AL/x", RootDir::Collapse, "/HOME/AL/x"},
        {"%ROOTDIR%/Pictures/a.png and %ROOTDIR%\\b", RootDir::Expand,
         "/home/al/Pictures/a.png and /home/al\\b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RootDirTokens(QString(c.text), c.direction, home), QString(c.expected));
    }
    // Storing and expanding again gives the path back.
    const QString stored = RootDirTokens(u"C: /home/al/Documents/x.doc", RootDir::Collapse, home);
    EXPECT_EQ(RootDirTokens(stored, RootDir::Expand, home), "C: /home/al/Documents/x.doc");
    // An empty root has nothing to collapse, so the text must come back unchanged.
    EXPECT_EQ(RootDirTokens(u"a/b", RootDir::Collapse, u""), "a/b");
}

TEST(ClipLinks, HideCellButtons) {
    CellButtons main;
    main[CellButton::Web] = {true, true};
    main[CellButton::Dos].visible = true;
    main.questionTimerOn = true;
    main.picturePasteFrameVisible = true;
    main.picturePastePressed[2] = true;
    // Copied before anything is hidden, so that the second call below has set fields to clear.
    CellButtons column = main;

    // The second set is optional: null resets the first alone.
    ovanta::core::HideCellButtons(main, nullptr);
    EXPECT_EQ(main, CellButtons{});
    EXPECT_NE(column, CellButtons{});
    ovanta::core::HideCellButtons(main, &column);
    EXPECT_EQ(column, CellButtons{});
}

}  // namespace
