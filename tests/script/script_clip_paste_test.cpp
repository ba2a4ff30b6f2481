#include "script/script_clip_paste.h"

#include <gtest/gtest.h>

#include <vector>

#include "capture_paste/paste_fixture.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/utf16_codec.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "script/script_text.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using namespace ovanta::script;
using ovanta::testing::PasteFixture;

// The paste road, recorded.
class RecordingRoad : public ScriptPasteRoad {
public:
    struct Paste {
        core::ClipFileSet files;
        core::PasteOption option;
    };
    void PasteClip(const core::ClipFileSet& files, core::PasteOption option) override {
        pastes.push_back({files, option});
    }
    std::vector<Paste> pastes;
};

class NoCounts : public ScriptClipCounts {
public:
    int LastSlotIndex() override { return -1; }
    int HistoryIndex() override { return -1; }
};

class ScriptClips : public PasteFixture {
protected:
    // GetText$ of the identifier as the evaluator runs it; ResultText holds a failure's message.
    QString getText(const QString& identifier) {
        state.DialogResult = 0;
        state.ResultText.clear();
        evaluator.EvaluateExpression(QStringLiteral("GetText$(\"") + identifier + QStringLiteral("\")"));
        return scriptState.ScriptValueText;
    }

    RecordingRoad road;
    ScriptClipPasting clips{state, fake.files, fake.clock, fake.sound, protection, road};
    ScriptState scriptState;
    NoCounts counts;
    ScriptEvaluator evaluator{scriptState, state, clips, counts};
};

TEST_F(ScriptClips, IdentifiersNameClipsByTheCommandLinesGrammar) {
    addTextClip(slot(0), QStringLiteral("one"));
    addTextClip(slot(2), QStringLiteral("three"));
    addTextClip(cell(0), QStringLiteral("sheet"));
    fake.files.addFile(slot(4).data, core::textClipData(core::unicodeTextContent(u"no description")));
    struct Case {
        const char* identifier;
        int code;
        core::ClipFileSet files;  // pasted when the code is 0
        core::PasteOption option = core::PasteOption::Ordinary;
    };
    using core::PasteOption;
    const Case cases[] = {
        {"z3", 0, slot(2)},
        {"A1", 0, cell(0)},
        {"Z1U", 0, slot(0), PasteOption::UpperCase},
        {"Z1UPPER", 0, slot(0), PasteOption::UpperCase},
        {"Z1uppercase", 0, slot(0), PasteOption::UpperCase},
        {"Z1T", 0, slot(0), PasteOption::PlainText},
        {"Z1P", 0, slot(0), PasteOption::ProperCase},
        {"Z1D", 0, slot(0), PasteOption::ToDosWindow},
        {"Z1HTML", 0, slot(0), PasteOption::ToHtmlEditor},
        {"Z1X", 0, slot(0)},
        {"Z1ENTER", 0, slot(0)},  // no key follows a script's paste
        {"U5", core::dialog_result::kBadClipId, {}},
        {"A", core::dialog_result::kMissingClipDescription, {}},
        {"Z9", core::dialog_result::kMissingClipDescription, {}},
        {"D2", core::dialog_result::kMissingClipDescription, {}},
        {"Z5", core::dialog_result::kMissingClipDescription, {}},
        {"   ", core::dialog_result::kEmptyClipId, {}},
        {"", core::dialog_result::kEmptyClipId, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        road.pastes.clear();
        const ScriptClipAnswer answer = clips.PasteClip(QString::fromLatin1(c.identifier));
        EXPECT_EQ(answer.Code, c.code);
        if (c.code != 0) {
            EXPECT_TRUE(road.pastes.empty());
            continue;
        }
        ASSERT_EQ(road.pastes.size(), 1u);
        EXPECT_EQ(road.pastes[0].files, c.files);
        EXPECT_EQ(road.pastes[0].option, c.option);
        EXPECT_EQ(state.PasteIntoTarget, 1);
    }
    EXPECT_TRUE(fake.files.isFolder(folders.sheetFolder(3))) << "a sheet's folder is made when it is missing";
}

TEST_F(ScriptClips, RequestsChangeOnlyWhatTheyAskFor) {
    addTextClip(slot(0), QStringLiteral("say \"hi\""));
    addTextClip(slot(1), QStringLiteral("next"));
    addTextClip(slot(5), QStringLiteral("last"));
    const QString hidden = QStringLiteral("say \x02hi\x02");

    const ScriptClipAnswer text = clips.FetchClipText(QStringLiteral("Z1"));
    EXPECT_EQ(text.Text, hidden);
    EXPECT_EQ(text.ThisPaste, QString());
    EXPECT_EQ(text.NextPaste, QString());

    const ScriptClipAnswer check = clips.CheckClip(QStringLiteral("Z1"));
    EXPECT_EQ(check.Text, QString());
    EXPECT_EQ(check.ThisPaste, hidden);
    EXPECT_EQ(check.NextPaste, QStringLiteral("next"));
    EXPECT_TRUE(road.pastes.empty()) << "neither request pastes";

    const ScriptClipAnswer pasted = clips.PasteClip(QStringLiteral("Z6"));
    EXPECT_EQ(pasted.Code, 0);
    EXPECT_EQ(pasted.ThisPaste, QStringLiteral("last"));
    EXPECT_EQ(pasted.NextPaste, QString()) << "a missing next clip is no fault";
    EXPECT_EQ(road.pastes.size(), 1u);
}

TEST_F(ScriptClips, GetTextGivesWholeTextsByTheirOwnEncoding) {
    const QString cyrillic = QStringLiteral("Съешь же ещё этих мягких французских булок").left(40);
    ASSERT_EQ(cyrillic.size(), 40);
    QString longText;
    for (int i = 0; longText.size() < 30000; ++i) longText += QString::number(i % 10);
    addTextClip(slot(0), cyrillic);
    addTextClip(slot(1), longText);
    addClip(slot(2), core::textClipData("caf\xe9"), true);
    const struct {
        const char* identifier;
        QString text;
    } cases[] = {{"Z1", cyrillic}, {"Z2", longText}, {"Z3", QStringLiteral("café")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(getText(QString::fromLatin1(c.identifier)), c.text);
        EXPECT_EQ(state.DialogResult, 0);
    }
}

TEST_F(ScriptClips, AClipThatCannotBeReadFailsGetText) {
    QByteArray damaged = core::formatListClipData(
        {{platform::clipboard_format::UnicodeText, QString(), core::toUtf16Le(u"cut short")}});
    damaged.chop(6);  // the block's length now runs past the end of the file
    addClip(slot(0), damaged);
    getText(QStringLiteral("Z1"));
    EXPECT_EQ(state.ResultText, QStringLiteral("Cannot read clip \"Z1\" !"));
}

TEST_F(ScriptClips, AnEncryptedClipAsksForTheLogOnAndIsReadAgain) {
    fake.files.addFile(state.ClipDataFolder + QStringLiteral("keys.dat"), "k");
    const core::ClipKey key = *core::GetClipKey(protection.password);
    addClip(slot(0), core::textClipData(core::kEncryptedPrefix.toByteArray() +
                                        core::EncryptClipText(core::toUtf16Le(u"hidden"), key)));

    getText(QStringLiteral("Z1"));
    EXPECT_EQ(state.ResultText, QStringLiteral("Cannot read clip \"Z1\" !")) << "the log-on was cancelled";
    EXPECT_EQ(protection.log.count("ShowGetPassword"), 1);

    protection.getPasswordAnswers.push(true);
    EXPECT_EQ(getText(QStringLiteral("Z1")), QStringLiteral("hidden"));
    EXPECT_EQ(state.DialogResult, 0);
    EXPECT_EQ(protection.log.count("ShowGetPassword"), 2);
}

}  // namespace
