#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/gathering.h"
#include "capture_paste/join_clips.h"
#include "capture_paste/separators.h"
#include "core/clipboard/gathering_end.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "doubles/fake_platform.h"

namespace ovanta::capture_paste {
namespace {

using testing::FakeClipboard;
using testing::FakeClock;
using testing::FakeFileSystem;

JoinSettings separatedBy(int separator) {
    JoinSettings settings;
    settings.joinSeparator = separator;
    return settings;
}

TEST(JoinedText, SeparatorsSourcesAndTheMarker) {
    JoinSettings strip = separatedBy(0);
    strip.stripSpaces = true;
    JoinSettings splitting = strip;
    splitting.selfSplitting = true;
    JoinSettings sourceBefore = separatedBy(kBlankLineSeparator);
    sourceBefore.includeClipSource = 1;
    JoinSettings sourceAfter = separatedBy(kBlankLineSeparator);
    sourceAfter.includeClipSource = 2;
    JoinSettings downStripped = separatedBy(6);
    downStripped.selfSplitting = true;
    downStripped.splitType = u'D';
    downStripped.stripQuotesOnPaste = true;

    const QList<JoinPart> abc{{"a", "S1"}, {"b ", "S2"}, {"c", "S3"}};
    const QList<JoinPart> ab{{"a", "S1"}, {"b", "S2"}};
    struct Case {
        QList<JoinPart> parts;
        JoinSettings settings;
        QString joined;
    };
    const QList<Case> cases{
        {abc, strip, "a,b,c"},
        {abc, splitting, "a,b,c%SPLITA+,%"},
        {abc, separatedBy(0), "a,b ,c"},
        {{{"x\r\n\r\n", ""}, {"y\n", ""}}, separatedBy(0), "x,y"},
        {ab, separatedBy(kNewLineSeparator), "a\r\nb"},
        {ab, sourceBefore, "S1\r\n\r\na\r\n\r\nS2\r\n\r\nb"},
        {ab, sourceAfter, "a\r\n\r\nS1\r\n\r\nb\r\n\r\nS2"},
        {ab, separatedBy(kNothingSeparator), "ab"},
        {ab, downStripped, "a;b%SPLITD-;%"},
        {{{"only", ""}}, separatedBy(7), "only"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildJoinedText(c.parts, c.settings), c.joined) << c.joined.toStdString();
    EXPECT_FALSE(buildJoinedText({}, strip));
    EXPECT_EQ(withSelfSplittingMarker("p,q", separatedBy(0)), "p,q%SPLITA+,%");
}

TEST(JoinedText, TheSourceIsOnlyTakenWithTheBlankLine) {
    core::SettingsRecord record;
    record.IncludeClipSource = 1;
    record.JoinSplitOptions.JoinSeparator = 0;
    EXPECT_EQ(joinSettingsOf(record).includeClipSource, 0);
    record.JoinSplitOptions.JoinSeparator = kBlankLineSeparator;
    EXPECT_EQ(joinSettingsOf(record).includeClipSource, 1);
}

class Joiner : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeClock clock;
    FakeClipboard clipboard;
    core::ClipFiles clipFiles{files};
    ClipTextReader reader{files, clock};
    JoinSettings settings = separatedBy(0);
    bool cancelled = false;
    QList<bool> timer;
    CellMarks marks;
    GridFolders folders{"/c", "/s", "/f"};

    void SetUp() override {
        files.addFolder("/c");
        files.addFolder("/s");
    }

    ClipJoiner joiner() {
        JoinHooks hooks;
        hooks.showJoinOptions = [this](int) { return !cancelled; };
        hooks.settings = [this] { return settings; };
        hooks.setClipboardTimer = [this](bool on) { timer << on; };
        return ClipJoiner(reader, clipFiles, clipboard, clock, hooks);
    }

    void addText(int slot, const QString& text, const QString& source = "Editor") {
        const core::ClipFileSet set = core::slotFiles("/c", slot);
        files.addFile(set.data, core::textClipData(core::unicodeTextContent(text)));
        files.addFile(set.description, core::textClipDescription(text, source, u"n", 0));
    }

    void mark(std::initializer_list<int> cells) {
        for (int cell : cells) {
            marks.Mark[std::size_t(cell)].Marked = true;
            ++marks.MarkedCount;
        }
    }
};

TEST_F(Joiner, ReadsTheClipsOwnFilesAndNeverRunsThem) {
    addText(0, "first");
    // A picture, a missing clip and a clip without text are skipped.
    files.addFile("/c/Clip1.img", QByteArray("BM") + QByteArray(60, '\0'));
    files.addFile("/c/Clip1.tmb", QByteArray("\xFF\xD8\xFF", 3));
    files.addFile("/c/Clip3.img", core::formatListClipData({{core::kFormatDib, {}, QByteArray(40, 1)}}));
    addText(4, "[[SCRIPT]]\r\nPaste 1");
    addText(5, "[KEY]{ENTER}");
    // A captured clip's Unicode text block.
    files.addFile("/c/Clip6.img",
                  core::formatListClipData(
                      {{core::kFormatText, {}, QByteArray("ansi\0", 5)},
                       {core::kFormatUnicodeText, {}, core::toUtf16Le(u"wide €") + QByteArray(2, 0)}}));
    files.addFile("/c/Clip6.tmb", core::textClipDescription(u"wide", u"", u"n", 0));
    addText(7, "not marked");
    mark({0, 1, 2, 3, 4, 5, 6});
    clipboard.otherProgramSets(
        {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat("old")}});

    EXPECT_EQ(joiner().JoinClips(kGridSlots, marks, folders), JoinResult::Joined);
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "first,[[SCRIPT]]\r\nPaste 1,[KEY]{ENTER},wide €");
    EXPECT_EQ(clipboard.contents().size(), 1);  // Unicode text alone: the watcher takes it as new
    EXPECT_EQ(timer, (QList<bool>{false, true}));
}

TEST_F(Joiner, EncipheredClipsJoinOnlyWhileLoggedOn) {
    const core::ClipKey key = *core::GetClipKey(u"secret");
    const core::XorClipCipher cipher(key);
    const QByteArray sealed = core::EncryptClipText(core::toUtf16Le(u"hidden"), key);
    files.addFile("/c/Clip0.img", core::textClipData(core::kEncryptedPrefix.toByteArray() + sealed));
    files.addFile("/c/Clip0.tmb", core::textClipDescription(u"x", u"", u"n", 0));
    addText(1, "open");
    mark({0, 1});
    EXPECT_EQ(joiner().JoinClips(kGridSlots, marks, folders), JoinResult::Joined);
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "open");
    reader.setCipher(&cipher);
    EXPECT_EQ(joiner().JoinClips(kGridSlots, marks, folders), JoinResult::Joined);
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "hidden,open");
}

TEST_F(Joiner, SourcesComeFromTheDescriptions) {
    addText(0, "a", "Mail - Inbox\r\n9:05 am");
    addText(1, "b", "Notes");
    mark({0, 1});
    settings = separatedBy(kBlankLineSeparator);
    settings.includeClipSource = 1;
    EXPECT_EQ(joiner().JoinClips(kGridSlots, marks, folders), JoinResult::Joined);
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "Mail - Inbox\r\n9:05 am\r\n\r\na\r\n\r\nNotes\r\n\r\nb");
}

TEST_F(Joiner, NothingToJoinOrCancelledLeavesTheClipboard) {
    clipboard.otherProgramSets(
        {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat("keep")}});
    mark({3});
    EXPECT_EQ(joiner().JoinClips(kGridSlots, marks, folders), JoinResult::NothingToJoin);
    cancelled = true;
    addText(3, "x");
    EXPECT_EQ(joiner().JoinClips(kGridSlots, marks, folders), JoinResult::Cancelled);
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "keep");
    EXPECT_EQ(timer, (QList<bool>{false, true}));
}

TEST_F(Joiner, SheetCellsAreReadFromTheSheetFolder) {
    files.addFile("/s/Group.40", core::textClipData(core::unicodeTextContent(u"cell")));
    files.addFile("/s/Thumb.40", core::textClipDescription(u"cell", u"", u"n", 0));
    mark({40});
    EXPECT_EQ(joiner().joinedText(kGridSheet, marks, folders, settings), "cell");
}

TEST(JoinAndGather, AnotherSeparatorDropsTheRecordedPattern) {
    int separator = 0;
    int opened = 0;
    int shown = 0;
    bool accept = true;
    JoinAndGatherHooks hooks;
    hooks.joinSeparator = [&] { return separator; };
    hooks.showJoinOptions = [&] {
        separator = 6;
        return accept;
    };
    hooks.openGatheringWindow = [&] { ++opened; };
    hooks.showMainWindow = [&] { ++shown; };
    QString pattern = "%%,,%%,";
    bool skip = true;
    EXPECT_TRUE(JoinAndGather(pattern, skip, hooks));
    EXPECT_EQ(pattern, "");
    EXPECT_FALSE(skip);
    EXPECT_EQ(opened, 1);

    pattern = "%%;;%%;";
    EXPECT_TRUE(JoinAndGather(pattern, skip, hooks));
    EXPECT_EQ(pattern, "%%;;%%;");
    accept = false;
    EXPECT_FALSE(JoinAndGather(pattern, skip, hooks));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(shown, 1);
}

class Gather : public ::testing::Test {
protected:
    FakeClipboard clipboard;
    FakeClock clock;
    testing::FakeWindowSystem windows;
    testing::FakeSound sound;
    int timerOn = 0;
    int ownMarker = 0;
    core::GatheringEnd end{clipboard, clock, [this] { ++timerOn; }};
    GatherState state;
    core::AppState app;
    Gathering gathering{
        state, app, clipboard, clock, windows, sound, end, "pop.wav", {[this] { ++ownMarker; }, {}}};
    GatherSettings settings;

    void start(int separator) {
        core::JoinSplitOptions options;
        options.JoinSeparator = quint8(separator);
        options.SplitType = 'A';
        BuildSplitMarker(state, options);
        gathering.Open();
    }

    void copy(const QString& text) {
        clipboard.otherProgramSets(
            {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}});
        ASSERT_TRUE(gathering.AddToGather("Notepad", settings, 9));
    }
};

TEST_F(Gather, CopiesAreFollowedByTheSeparatorAndSavedWithoutTheLast) {
    windows.addWindow(9, {"Notepad"});
    start(0);
    EXPECT_EQ(state.SplitMarker, "%SPLITA+,%");
    EXPECT_TRUE(state.GatherRunning);
    copy("a");
    copy("b\r\n");
    copy("c");
    EXPECT_EQ(state.GatherBuffer, "a,b,c,");
    EXPECT_EQ(app.LastCapturedText, "");
    EXPECT_EQ(ownMarker, 3);
    EXPECT_EQ(windows.activations().size(), 3);
    EXPECT_TRUE(gathering.Save(settings));
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "a,b,c");
    EXPECT_TRUE(app.GatherSkipNext);
    EXPECT_EQ(state.GatherBuffer, "");
    EXPECT_EQ(timerOn, 1);
}

TEST_F(Gather, SeparatorsAndSources) {
    struct Case {
        int separator;
        int source;
        bool strip;
        QString gathered;
    };
    const QList<Case> cases{
        {kBlankLineSeparator, 0, false, "x \r\n\r\ny\r\n\r\n"},
        {kNothingSeparator, 0, false, "x y"},
        {kNewLineSeparator, 0, true, "x\r\ny\r\n"},
        {kBlankLineSeparator, 1, true, "Notepad\r\n\r\nx\r\n\r\nNotepad\r\n\r\ny\r\n\r\n"},
        {kBlankLineSeparator, 2, true, "x\r\n\r\nNotepad\r\n\r\ny\r\n\r\nNotepad\r\n\r\n"},
    };
    for (const Case& c : cases) {
        start(c.separator);
        settings.includeClipSource = c.source;
        settings.stripSpaces = c.strip;
        copy("x ");
        copy("y");
        EXPECT_EQ(state.GatherBuffer, c.gathered) << c.separator << " " << c.source;
    }
}

TEST_F(Gather, ARecordedPatternIsFilledAndSavesItself) {
    start(0);
    copy("x");
    gathering.setBoxText(state.GatherBuffer + ",");  // "Add Separator"
    copy("y");
    ASSERT_EQ(state.GatherBuffer, "x,,y,");
    gathering.Save(settings);
    ASSERT_EQ(core::PasteUnicodeText(clipboard), "x,,y");
    ASSERT_TRUE(gathering.patternActive());
    EXPECT_EQ(state.GatherBuffer, state.CopyIntoText);
    const int fields = int(state.CopyIntoText.count("%%"));
    ASSERT_GE(fields, 2);
    app.GatherSkipNext = false;
    for (int i = 1; i < fields; ++i) copy(QString::number(i));
    EXPECT_FALSE(app.GatherSkipNext);
    copy("last");
    EXPECT_TRUE(app.GatherSkipNext);
    EXPECT_FALSE(core::PasteUnicodeText(clipboard).contains("%%"));
    EXPECT_TRUE(core::PasteUnicodeText(clipboard).endsWith("last"));
    EXPECT_EQ(state.GatherBuffer, state.CopyIntoText);

    gathering.ClearFormatting();
    EXPECT_FALSE(gathering.patternActive());
    EXPECT_EQ(state.GatherBuffer, "");
}

TEST_F(Gather, NoTextComesWithinTheWait) {
    start(0);
    EXPECT_FALSE(gathering.AddToGather("x", settings, 0));
    EXPECT_EQ(clock.pauses().size(), Gathering::kReadTries - 1);
    EXPECT_EQ(state.GatherBuffer, "");
    // Saving nothing lets nothing through.
    EXPECT_TRUE(gathering.Save(settings));
    EXPECT_FALSE(app.GatherSkipNext);
}

TEST_F(Gather, AddSeparatorText) {
    const QList<std::pair<int, QString>> cases{{0, ","},
                                               {kNewLineSeparator, "\r\n"},
                                               {kBlankLineSeparator, "\r\n\r\n"},
                                               {kNothingSeparator, ""},
                                               {10, "+"}};
    for (const auto& [separator, text] : cases) {
        start(separator);
        EXPECT_EQ(gathering.separatorInsertText(), text);
    }
}

}  // namespace
}  // namespace ovanta::capture_paste
