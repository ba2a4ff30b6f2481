// The spelling check's parts below the editor: the dictionary search, the user dictionary's
// reading, hunspell over a tiny dictionary, the loop over a box and the dialog.
#include "main_window/spelling.h"

#include <QApplication>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "dialog_test_helpers.h"
#include "doubles/fake_platform.h"
#include "main_window/spell_form.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

// Folder with the tiny en_US dictionary, passed in as a macro when the tests are built.
const QString kDictionaries = QStringLiteral(OVANTA_TEST_DICTIONARIES);

class TextBox : public SpellBox {
public:
    QString content;
    QString text() const override { return content; }
    void select(int, int) override {}
    // The end index is the one after the word, so the length replaced is end - start.
    void replace(int start, int end, const QString& word) override { content.replace(start, end - start, word); }
};

// Answers Ignore for each word and records it, so asked ends up as the list of words the loop did
// not accept.
class Asker : public SpellAsker {
public:
    QStringList asked;
    SpellAnswer ask(const QString& word, const QStringList&, QWidget*) override {
        asked.append(word);
        return {SpellAction::Ignore, {}};
    }
};

TEST(Dictionaries, TheLanguageThenEnUsInEachFolderInOrder) {
    const QString other = QStringLiteral("/nonexistent-folder");
    struct Case {
        QStringList folders;
        QString language;
        bool found;
    };
    // The first case passes over a folder without files. The second asks for de_DE, which the
    // folder does not have, and gets en_US.dic from it. The third finds neither language and gives
    // no value.
    const Case cases[] = {
        {{other, kDictionaries}, QStringLiteral("en_US"), true},
        {{kDictionaries}, QStringLiteral("de_DE"), true},
        {{other}, QStringLiteral("en_US"), false},
    };
    for (const Case& c : cases) {
        const std::optional<DictionaryFiles> files = findDictionary({c.folders, c.language});
        ASSERT_EQ(files.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(files->dic, kDictionaries + QStringLiteral("/en_US.dic"));
        }
    }
}

TEST(Dictionaries, HunspellChecksAndSuggestsFromTheTinyDictionary) {
    const auto engine = HunspellEngine::open(*findDictionary({{kDictionaries}, QStringLiteral("en_US")}));
    ASSERT_TRUE(engine);
    EXPECT_TRUE(engine->spell(QStringLiteral("quick")));
    EXPECT_TRUE(engine->spell(QStringLiteral("Quick")));
    EXPECT_FALSE(engine->spell(QStringLiteral("qick")));
    EXPECT_TRUE(engine->suggest(QStringLiteral("teh")).contains(QStringLiteral("the")));
    engine->add(QStringLiteral("ovanta"));
    // Added in small letters, the word is accepted with a capital as well.
    EXPECT_TRUE(engine->spell(QStringLiteral("Ovanta")));
    // Letters beyond ASCII reach hunspell in the dictionary's encoding, words seen in place too.
    engine->add(QStringLiteral("naïve"));
    const QString text = QStringLiteral("a naïve café");
    // mid(2, 5) is the word naïve seen inside the sentence, with no end of string after it. The
    // word café, from index 8, was not added and fails, and so does naïv, the beginning of an
    // added word.
    EXPECT_TRUE(engine->spell(QStringView(text).mid(2, 5)));
    EXPECT_FALSE(engine->spell(QStringView(text).mid(8)));
    EXPECT_FALSE(engine->spell(QStringLiteral("naïv")));
}

TEST(UserDictionary, ReadsUtf8OrWindows1252AndPassesOverWhatIsTooLong) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList words;
    };
    // A byte E9 before a line end is not valid UTF-8, so that input is read as Windows-1252, where
    // 80 is the euro sign. In the first case the empty line gives no word and the CR is dropped. A
    // line of 101 characters is left out and reading goes on with the next.
    const Case cases[] = {
        {"UTF-8 with CR LF", QByteArray("caf\xc3\xa9\r\nna\xc3\xafve\n\n"), {QStringLiteral("café"), QStringLiteral("naïve")}},
        {"Windows-1252", QByteArray("caf\xe9\n\x80uro"), {QStringLiteral("café"), QStringLiteral("€uro")}},
        {"a line over 100 characters", QByteArray(101, 'x') + "\nok", {QStringLiteral("ok")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readUserWords(c.bytes), c.words);
    }
    // Five lines beyond the limit are given, and the list stops at kUserWordsMax.
    EXPECT_EQ(readUserWords(QByteArray("w\n").repeated(kUserWordsMax + 5)).size(), kUserWordsMax);
}

struct SpellLoop : ::testing::Test, testing::LookFixture {
    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    Asker asker;
};

TEST_F(SpellLoop, AMissingDictionaryIsNamedAndNothingIsChecked) {
    // Neither folder has de_DE or the en_US fallback. The message names the language asked for and
    // lists the folders in search order.
    HunspellEngines engines({{QStringLiteral("/opt/ovanta"), QStringLiteral("/usr/share/nothing")}, QStringLiteral("de_DE")},
                            QStringLiteral("Ovanta"));
    SpellCheck check({state, layer, messages, engines, asker});
    TextBox box;
    box.content = QStringLiteral("zat");
    EXPECT_FALSE(check.SpellCheckBox(box, nullptr, false));
    EXPECT_EQ(state.DialogResult, 1);
    EXPECT_EQ(messages.shownTexts(),
              QStringList{QStringLiteral("The file de_DE.dic, which should be in the Ovanta folder....\r\n"
                                         "/opt/ovanta\r\n/usr/share/nothing\r\nis missing or corrupt. Please replace it.")});
    EXPECT_TRUE(asker.asked.isEmpty());
}

TEST_F(SpellLoop, WordsAreTheTextsLettersNotItsNumbersOrMarks) {
    HunspellEngines engines({{kDictionaries}, QStringLiteral("en_US")}, QStringLiteral("Ovanta"));
    SpellCheck check({state, layer, messages, engines, asker});
    TextBox box;
    // 2024 has no letters and is skipped, while 3rd counts as a word. The apostrophe inside don't
    // stays and the dots after it go. The hyphen divides hello-wrld, where the first half passes
    // and the second is asked.
    box.content = QStringLiteral("2024: the \"zat\", don't... 3rd\r\nhello-wrld");
    EXPECT_TRUE(check.SpellCheckBox(box, nullptr, false));
    EXPECT_EQ(asker.asked, (QStringList{QStringLiteral("zat"), QStringLiteral("don't"), QStringLiteral("3rd"),
                                        QStringLiteral("wrld")}));
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

TEST_F(SpellLoop, TheDialogAnswersWithTheChangeOrCancel) {
    struct Case {
        const char* what;
        std::function<void(SpellForm&)> act;
        SpellAction action;
        QString word;
    };
    const Case cases[] = {
        {"Replace with the first suggestion", [](SpellForm& d) { d.ReplaceBtn->click(); }, SpellAction::Replace,
         QStringLiteral("the")},
        {"Add", [](SpellForm& d) { d.AddBtn->click(); }, SpellAction::Add, QString()},
        {"Ignore All", [](SpellForm& d) { d.IgnoreAllBtn->click(); }, SpellAction::IgnoreAll, QString()},
        {"Esc", [](SpellForm& d) { testing::typeKey(d, Qt::Key_Escape); }, SpellAction::Cancel, QString()},
    };
    // One dialog serves all four cases, so nothing from one answer may carry over into the next.
    SpellDialog dialog(env);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Registered before ask, which returns once the form is closed.
        testing::whenShown<SpellForm>([&](SpellForm& form) {
            EXPECT_EQ(form.Word->text(), QStringLiteral("teh"));
            EXPECT_EQ(form.ChangeTo->text(), QStringLiteral("the"));
            c.act(form);
        });
        const SpellAnswer answer = dialog.ask(QStringLiteral("teh"), {QStringLiteral("the"), QStringLiteral("tea")},
                                              nullptr);
        EXPECT_EQ(answer.action, c.action);
        // A word comes back with Replace alone; the other three answers leave it empty.
        EXPECT_EQ(answer.word, c.word);
    }
}

}  // namespace
}  // namespace ovanta::main_window
