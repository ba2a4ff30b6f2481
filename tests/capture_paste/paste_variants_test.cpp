#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/command_paste.h"
#include "capture_paste/paste_fixture.h"
#include "core/formats/clipboard_conversions.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;
using ovanta::testing::PasteFixture;

const QString kPop = QStringLiteral("/prog/pop.wav");

class Variants : public PasteFixture {
protected:
    Variants() {
        script.textHelper = [](std::string_view helper, const QString& text) {
            return helper == "ProperCase" ? QStringLiteral("Proper(") + text + u')' : text;
        };
        editor.cleanUp = [](std::string_view function, const QString& text) {
            return QString::fromLatin1(function.data(), qsizetype(function.size())) + u'(' + text + u')';
        };
    }

    QList<bool> watcher;
    int minimised = 0;
    PasteVariants hooked{state,
                         VariantServices{fake.files, guard, marker, fake.windows, fake.clock, fake.sound,
                                         sender, script, editor},
                         activation,
                         VariantHooks{.setWatcherEnabled = [this](bool on) { watcher << on; },
                                      .setBusyPointer = {},
                                      .minimizeMainWindow = [this] { ++minimised; }}};
};

TEST_F(Variants, CaseVariantsChangeTheTextAndPasteIt) {
    struct Case {
        void (PasteVariants::*variant)(const QString&, const QString&, VariantRoad);
        const char* text;
    };
    const Case cases[] = {
        {&PasteVariants::PasteUpperCase, "GRÜSSE AUS KÖLN"},
        {&PasteVariants::PasteLowerCase, "grüße aus köln"},
        {&PasteVariants::PasteProperCase, "Proper(Grüße aus Köln)"},
        {&PasteVariants::PasteForHtmlEditor, "CrToHtmlBreaks(Grüße aus Köln)"},
    };
    state.Settings.Record.SoundOnPaste = -1;
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("Grüße aus Köln"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fake.keyInjector.clear();
        fake.sound.clear();
        watcher.clear();
        state.PasteIntoTarget = 1;
        (hooked.*c.variant)(clip.data, clip.description, VariantRoad::Menu);
        EXPECT_EQ(clipboardText(), QString::fromUtf8(c.text));
        EXPECT_EQ(clipboardFormats(), (QStringList{"13", "TOLVANE_CLIPBOARD_HD"}));
        EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl") << "one paste, by the variant";
        EXPECT_EQ(state.PasteIntoTarget, 0);
        EXPECT_EQ(watcher, (QList<bool>{false, true}));
        EXPECT_EQ(fake.sound.played(), QStringList{kPop});
    }
}

// What the clipboard holds once the clip is on it may be another program's by then: the
// variant converts the clip's own text.
TEST_F(Variants, TheClipsOwnTextIsConvertedWhateverTheClipboardHoldsByThen) {
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("the clip"));
    const auto otherCopy = fake.clock.makeTimer(platform::TimerMode::SingleShot, [this] {
        fake.clipboard.otherProgramSets(
            {{13, platform::toUnicodeTextFormat(QStringLiteral("a password copied meanwhile"))}});
    });
    otherCopy->start(0);
    hooked.PasteUpperCase(clip.data, clip.description, VariantRoad::Command);
    EXPECT_EQ(clipboardText(), QStringLiteral("THE CLIP"));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");
}

TEST_F(Variants, IndirectPasteModeLeavesTheTextOnTheClipboard) {
    state.Settings.Record.PasteMode = 1;
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("abc"));
    hooked.PasteUpperCase(clip.data, clip.description);
    EXPECT_EQ(clipboardText(), QStringLiteral("ABC"));
    EXPECT_EQ(keys(), "");
    hooked.PasteCleanedText(clip.data, clip.description);
    EXPECT_EQ(keys(), "");
    // A script or the command line pastes whatever the mode; the command line's paste runs in
    // the watcher's tick, which keeps its own timer.
    watcher.clear();
    hooked.PasteLowerCase(clip.data, clip.description, VariantRoad::Command);
    EXPECT_EQ(clipboardText(), QStringLiteral("abc"));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");
    EXPECT_TRUE(watcher.isEmpty());
}

TEST_F(Variants, MinimisingFollowsTheViewAndCtrl) {
    struct Case {
        qint16 autoMinimize;
        bool invert;
        int minimised;
    };
    const Case cases[] = {{-1, false, 1}, {-1, true, 0}, {0, false, 0}, {0, true, 1}};
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("abc"));
    for (const Case& c : cases) {
        minimised = 0;
        state.Views.CurrentView.AutoMinimize = c.autoMinimize;
        state.InvertMinimize = c.invert;
        hooked.PasteUpperCase(clip.data, clip.description);
        EXPECT_EQ(minimised, c.minimised) << c.autoMinimize << " " << c.invert;
        EXPECT_FALSE(state.InvertMinimize);
    }
}

TEST_F(Variants, CleanedTextTakesTheViewsStepsInTheirOrder) {
    core::TextCleanOptions& options = state.Views.ViewCleanOptions;
    options.Proper = 1;
    options.Upper = 1;
    options.Html = 1;
    options.Eml = 1;
    options.OnePara = 1;
    // A switch holding anything but 1 is off.
    options.Ascii = 2;
    options.Spaces = 255;
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("t"));
    hooked.PasteCleanedText(clip.data, clip.description);
    EXPECT_EQ(clipboardText(),
              QStringLiteral("CombineParagraphs(Proper(REPLACENBSP(STRIPHTML(STRIPEMAILCHEVRONS(T)))))"));
    EXPECT_EQ(minimised, 0) << "the Txt button neither minimises";
    EXPECT_TRUE(fake.sound.played().isEmpty()) << "nor sounds";
}

TEST_F(Variants, APictureClipIsPastedUnchanged) {
    const QByteArray dib = core::imageToDib(ovanta::testing::testPicture(3, 2));
    const core::ClipFileSet clip = addFormatClip(cell(0), {{8, QString(), dib}});
    hooked.PasteUpperCase(clip.data, clip.description);
    EXPECT_EQ(clipboardFormats(), (QStringList{"8", "TOLVANE_CLIPBOARD_HD"}));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");
}

TEST_F(Variants, AClipThatActsEndsTheVariant) {
    // The old clipboard text must not be pasted in upper case after a keystroke clip ran.
    fake.clipboard.otherProgramSets({{13, platform::toUnicodeTextFormat(QStringLiteral("earlier copy"))}});
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("[KEY]Tab"));
    hooked.PasteUpperCase(clip.data, clip.description);
    EXPECT_EQ(keys(), "Tab");
    EXPECT_EQ(clipboardText(), QStringLiteral("earlier copy"));
    EXPECT_EQ(watcher, (QList<bool>{false, true}));
}

TEST_F(Variants, ConsoleWindowsGetShiftInsert) {
    state.Settings.Record.SoundOnPaste = -1;
    state.Views.CurrentView.AutoMinimize = -1;
    fake.keyInjector.setLockOn(platform::vk::NumLock, true);
    const core::ClipFileSet clip = addTextClip(cell(0), QStringLiteral("ls -l"));
    hooked.PasteToDosWindow(clip.data, clip.description);
    EXPECT_EQ(clipboardText(), QStringLiteral("ls -l"));
    EXPECT_EQ(keys(), "NumLock +Shift Insert -Shift NumLock") << "Num Lock is off while Insert goes";
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(fake.sound.played(), QStringList{kPop});
}

TEST_F(Variants, PasteMenuModes) {
    struct Case {
        int mode;
        bool slotCell;
        std::string keys;
        const char* clipboard;  // at the end
    };
    const Case cases[] = {
        {paste_mode::ThenRight, false, "+Ctrl 'v' -Ctrl Right", "clip"},
        {paste_mode::ThenDown, false, "+Ctrl 'v' -Ctrl Down", "clip"},
        {paste_mode::ThenEnter, false, "+Ctrl 'v' -Ctrl Enter", "clip"},
        {paste_mode::ThenBlankLine, false, "+Ctrl 'v' -Ctrl Enter*2", "clip"},
        {paste_mode::ThenTab, false, "+Ctrl 'v' -Ctrl Tab", "clip"},
        {paste_mode::ThenSpace, false, "+Ctrl 'v' -Ctrl ' '", "clip"},
        {paste_mode::NameOnly, false, "+Ctrl 'v' -Ctrl", "Name"},
        {paste_mode::NameThenClip, false, "+Ctrl 'v' -Ctrl Bksp +Ctrl 'v' -Ctrl", "clip"},
        {paste_mode::ClipThenName, false, "+Ctrl 'v' -Ctrl +Ctrl 'v' -Ctrl", "\r\n\r\nName"},
        {paste_mode::SourceOnly, false, "+Ctrl 'v' -Ctrl Bksp", "From the web\r\n\r\n."},
        {paste_mode::SourceOnly, true, "+Ctrl 'v' -Ctrl", "From the web"},
        {paste_mode::SourceThenClip, false, "+Ctrl 'v' -Ctrl Bksp +Ctrl 'v' -Ctrl", "clip"},
        {paste_mode::ClipThenSource, false, "+Ctrl 'v' -Ctrl +Ctrl 'v' -Ctrl", "\r\n\r\nFrom the web"},
        {99, false, "", ""},
    };
    const core::ClipFileSet clip = addClip(cell(0), core::textClipData(core::unicodeTextContent(u"clip")),
                                           false, {}, QStringLiteral("From the web"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fake.keyInjector.clear();
        fake.clipboard.otherProgramSets({});
        state.PasteIntoTarget = 1;
        state.ClipText = QStringLiteral("clip");
        hooked.PasteInMode(c.mode, clip.data, clip.description, QStringLiteral("Name"), c.slotCell);
        EXPECT_EQ(keys(), c.keys);
        EXPECT_EQ(clipboardText(), QString::fromUtf8(c.clipboard));
    }
}

TEST_F(Variants, NoKeyGoesToAnotherWindowWhenTheTargetNeverTakesTheFocus) {
    // The window manager's reading names the target; the server keeps the focus elsewhere.
    fake.windows.holdBackFocus();
    fake.windows.setFocus(otherWindow);
    const core::ClipFileSet clip = addClip(cell(0), core::textClipData(core::unicodeTextContent(u"clip")),
                                           false, {}, QStringLiteral("From the web"));
    for (const int mode : {paste_mode::NameOnly, paste_mode::NameThenClip, paste_mode::SourceOnly,
                           paste_mode::SourceThenClip, paste_mode::DosWindow}) {
        SCOPED_TRACE(mode);
        fake.keyInjector.clear();
        state.PasteIntoTarget = 1;
        hooked.PasteInMode(mode, clip.data, clip.description, QStringLiteral("Name"), false);
        EXPECT_EQ(keys(), "");
    }
}

class CommandLine : public Variants {
protected:
    CommandPaste commands{state, fake.files, fake.messageBox, activation, hooked, folders};
};

TEST_F(CommandLine, OptionsPickTheVariant) {
    addTextClip(slot(0), QStringLiteral("Hello"));
    state.PasteIntoTarget = 0;
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Z1")), 0);
    EXPECT_EQ(clipboardText(), QStringLiteral("Hello"));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl") << "the command line always pastes";

    fake.keyInjector.clear();
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Z1UPPER")), 0);
    EXPECT_EQ(clipboardText(), QStringLiteral("HELLO"));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");

    fake.keyInjector.clear();
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Z1ENTER")), 0);
    EXPECT_EQ(clipboardText(), QStringLiteral("Hello"));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl Enter");

    fake.keyInjector.clear();
    engine.hooks().autoCleanText = [](const QString& text) { return text + QStringLiteral(" (plain)"); };
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Z1T")), 0);
    EXPECT_EQ(clipboardText(), QStringLiteral("Hello (plain)"));
    EXPECT_EQ(state.PastePlainMode, 0) << "only for this paste";
}

TEST_F(CommandLine, TheClipTextIsTheClipsForThePasteOnly) {
    addTextClip(cell(2), QStringLiteral("[KEY]Tab"));
    state.ClipText = QStringLiteral("what the preview showed");
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("A3")), 0);
    EXPECT_EQ(keys(), "Tab") << "decided on the clip's own text";
    EXPECT_EQ(state.ClipText, QStringLiteral("what the preview showed"));
}

TEST_F(CommandLine, BadIdentifiersPasteNothing) {
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Q1")), core::dialog_result::kBadClipId);
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Z9")), core::dialog_result::kBadClipId);
    EXPECT_EQ(commands.PasteClipById(QStringLiteral(" ")), core::dialog_result::kEmptyClipId);
    fake.files.addFile(slot(4).data, core::textClipData(core::unicodeTextContent(u"x")));
    EXPECT_EQ(commands.PasteClipById(QStringLiteral("Z5")), core::dialog_result::kMissingClipDescription);
    EXPECT_EQ(keys(), "");
    EXPECT_TRUE(fake.clipboard.calls().isEmpty());
}

TEST_F(CommandLine, FormFillingChainPastesItsNextClipOrSaysWhyNot) {
    addTextClip(cell(4), QStringLiteral("next field"));
    commands.PasteClipByIdTimed(QStringLiteral("A5"));
    EXPECT_EQ(clipboardText(), QStringLiteral("next field"));
    EXPECT_TRUE(fake.messageBox.shownTexts().isEmpty());

    commands.PasteClipByIdTimed(QStringLiteral("A99"));
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{"Missing or corrupt file for clip A99"});
}

}  // namespace
