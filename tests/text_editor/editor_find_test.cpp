// The editor's Find, Find Next, Replace and spelling check offscreen, through the commands the
// Edit menu and the keys call.
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/finder_form.h"
#include "main_window/spell_form.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"
#include "text_editor/editor_doubles.h"
#include "text_editor/editor_windows.h"
#include "text_editor/fake_editor_program.h"
#include "text_editor/recording_editor_tools.h"
#include "text_editor/replace_form.h"

namespace ovanta::text_editor {
namespace {

using core::CellGrid;
using main_window::SpellAction;
using main_window::SpellAnswer;
using testing::bytes;

const QString kData = QStringLiteral("/data/Clip_Data");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");

class MainFinderAnswer : public main_window::FindDialog {
public:
    std::optional<QString> ShowFinderForm() override { return QStringLiteral("main"); }
};

// The spelling dialog scripted: each unknown word is answered in turn; the words asked are kept.
class ScriptedSpelling : public main_window::SpellAsker {
public:
    QList<SpellAnswer> answers;
    QStringList asked;
    SpellAnswer ask(const QString& word, const QStringList&, QWidget*) override {
        asked.append(word);
        return answers.isEmpty() ? SpellAnswer{SpellAction::Ignore, {}} : answers.takeFirst();
    }
};

class EditorFindTest : public ::testing::Test, protected testing::LookFixture {
protected:
    EditorFindTest() {
        fake.files.addFolder(kData);
        fake.files.addFolder(kSheet);
        fake.files.addFile(kSheet + QStringLiteral("/Group.7"),
                           bytes().long32(-1).long32(-1).long32(10).utf16(QStringLiteral("Hello")));
        fake.files.addFile(kSheet + QStringLiteral("/Thumb.7"), bytes()
                                                                   .utf16(QStringLiteral("Hello"))
                                                                   .utf16(QString(), 200)
                                                                   .utf16(QString(), 48)
                                                                   .long32(0xFFFFFF)
                                                                   .ansi(QStringLiteral("$$Unicode$$")));
        state.ClipDataFolder = kData + QStringLiteral("/");
        env.bindDialogResult(state.DialogResult);
    }
    ~EditorFindTest() override {
        if (editor.IsEditorOpen()) editor.UnloadEditor();
    }

    EditClip& open(const QString& text, const QString& name = {}, const QString& source = {}) {
        editor.ShowEditClip({{CellGrid::Sheet, 7}, false, false, false});
        EditClip& window = *editor.window();
        window.Text1->setPlainText(text);
        window.ClipName->setText(name);
        window.Text2->setText(source);
        return window;
    }
    void select(EditClip& window, int start, int length) {
        QTextCursor cursor = window.Text1->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        window.Text1->setTextCursor(cursor);
    }
    QString dictPath() const { return kData + QStringLiteral("/Dict25.u"); }

    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    testing::NoColorDialog colorDialog;
    core::ColorChoosers colours{fake.files, kData, colorDialog};
    testing::RecordingMainWindowPort ports;
    testing::AbandonChanges saveChanges;
    testing::FakeEditorProgram program{colours, table.primary(), kSheet};
    testing::RecordingMailHost mail;
    MainFinderAnswer finder;
    main_window::HunspellEngines dictionaries{{{QStringLiteral(OVANTA_TEST_DICTIONARIES)}, QStringLiteral("en_US")},
                                              QStringLiteral("Ovanta")};
    ScriptedSpelling spelling;
    testing::RecordingScriptPort script;
    testing::RecordingEditorTools tools;
    EditorWindows editor{{env, state, fake.files, layer, ports, fake.shell, saveChanges, program, mail,
                          passThroughScriptCheck(), script, QString(), finder, dictionaries, spelling, tools}};
};

TEST_F(EditorFindTest, FindOpensWithTheSelectedWordAndSearchesFromTheTop) {
    EditClip& window = open(QStringLiteral("one two one two"));
    select(window, 8, 3);
    QString opened;
    testing::whenShown<main_window::FinderForm>([&](main_window::FinderForm& dialog) {
        opened = dialog.Text1->text();
        EXPECT_EQ(dialog.kind(), main_window::FinderKind::Editor);
        testing::typeKey(dialog, Qt::Key_F3);
    });
    editor.EdMenuFind();
    EXPECT_EQ(opened, QStringLiteral("one"));
    EXPECT_EQ(state.FindText, QStringLiteral("one"));
    EXPECT_EQ(window.Text1->textCursor().selectionStart(), 0);
    EXPECT_TRUE(editor.FindNextAvailable());
    editor.EdMenuFindNext();
    EXPECT_EQ(window.Text1->textCursor().selectionStart(), 8);
    editor.EdMenuFindNext();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("      Search complete !      ")});
    EXPECT_EQ(program.clipboardTimer, (QList<bool>{false, true}));
    EXPECT_EQ(editor.ShowFinderForm(), QStringLiteral("main"));
}

TEST_F(EditorFindTest, AnEmptyFindSoundsAndCancelMakesFindNextUnavailable) {
    open(QStringLiteral("text"));
    state.FindText = QStringLiteral("te");
    state.FindStart = 3;
    bool stayed = false;
    testing::whenShown<main_window::FinderForm>([&](main_window::FinderForm& dialog) {
        dialog.Text1->clear();
        testing::typeKey(dialog, Qt::Key_Return);
        stayed = dialog.isVisible();
        testing::typeKey(dialog, Qt::Key_Escape);
    });
    editor.EdMenuFind();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(sound.played(), QStringList{QStringLiteral("exclamation")});
    EXPECT_FALSE(editor.FindNextAvailable());
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_EQ(state.FindText, QStringLiteral("te"));
}

TEST_F(EditorFindTest, TheReplaceDialogsButtonsFollowItsBoxesAndSearches) {
    EditClip& window = open(QStringLiteral("a cat and a cat"));
    select(window, 2, 3);
    testing::whenShown<ReplaceForm>([&](ReplaceForm& dialog) {
        // Opened on the selection: everything enabled.
        EXPECT_EQ(dialog.FindText->text(), QStringLiteral("cat"));
        EXPECT_TRUE(dialog.Findbtn->isEnabled());
        EXPECT_TRUE(dialog.ReplaceBtn->isEnabled());
        dialog.FindText->setText(QStringLiteral("dog"));
        EXPECT_TRUE(dialog.ReplaceBtn->isEnabled());
        dialog.Findbtn->click();
        EXPECT_FALSE(dialog.ReplaceAllBtn->isEnabled());
        dialog.FindText->clear();
        EXPECT_FALSE(dialog.Findbtn->isEnabled());
        dialog.FindText->setText(QStringLiteral("cat"));
        dialog.Findbtn->click();
        EXPECT_EQ(dialog.Findbtn->text(), QStringLiteral("Find Next"));
        EXPECT_TRUE(dialog.ReplaceBtn->isEnabled());
        dialog.ReplaceText->setText(QStringLiteral("dog"));
        dialog.ReplaceText->clear();
        EXPECT_FALSE(dialog.ReplaceBtn->isEnabled());
        dialog.ReplaceText->setText(QStringLiteral("cow"));
        dialog.ReplaceText->setFocus();
        QKeyEvent ctrlT(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier);
        QApplication::sendEvent(dialog.ReplaceText, &ctrlT);
        EXPECT_EQ(dialog.ReplaceText->text(), QStringLiteral("cow\t"));
        dialog.ReplaceText->setText(QStringLiteral("cow"));
        dialog.ReplaceBtn->click();
        EXPECT_EQ(window.text(), QStringLiteral("a cow and a cat"));
        EXPECT_EQ(window.Text1->textCursor().selectionStart(), 12);
        dialog.ReplaceAllBtn->click();
    });
    editor.EdMenuReplace();
    EXPECT_EQ(window.text(), QStringLiteral("a cow and a cow"));
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("      No more matches !      ")});
    // The replacement is offered again.
    testing::whenShown<ReplaceForm>([&](ReplaceForm& dialog) {
        EXPECT_EQ(dialog.ReplaceText->text(), QStringLiteral("cow"));
        EXPECT_FALSE(dialog.ReplaceBtn->isEnabled());
        testing::typeKey(dialog, Qt::Key_Escape);
    });
    editor.EdMenuReplace();
    EXPECT_TRUE(state.SwallowKeyPress);
}

TEST_F(EditorFindTest, EachQuestionKeepsThePointersPlaceAndStartsTheTimerThatPutsItBack) {
    open(QStringLiteral("the qick cat"), QStringLiteral("zat"));
    tools.pointer = QPoint(321, 45);
    editor.EdMenuSpellCheck();
    EXPECT_EQ(spelling.asked.size(), 2);
    EXPECT_EQ(tools.spellPointerTimers, 2);
    EXPECT_EQ(editor.SpellCursorPos(), QPoint(321, 45));
}

TEST_F(EditorFindTest, SpellingReplacesAddsAndIgnoresThroughTheRun) {
    EditClip& window = open(QStringLiteral("the qick cat zat on teh mat"), QStringLiteral("zat name"),
                            QStringLiteral("Zat source"));
    spelling.answers = {{SpellAction::Replace, QStringLiteral("quick")},
                        {SpellAction::IgnoreAll, {}},
                        {SpellAction::Replace, QStringLiteral("a")},
                        {SpellAction::Add, {}}};
    fake.files.addFile(dictPath(), QByteArray("Mat\n"));
    window.Text1->setPlainText(QStringLiteral("the qick cat zat on teh Ovanta mat"));
    editor.EdMenuSpellCheck();
    EXPECT_EQ(spelling.asked, (QStringList{QStringLiteral("qick"), QStringLiteral("zat"), QStringLiteral("teh"),
                                           QStringLiteral("Ovanta")}));
    EXPECT_EQ(window.text(), QStringLiteral("the quick cat zat on a Ovanta mat"));
    EXPECT_EQ(fake.files.contents(dictPath()), QByteArray("Mat\novanta\n"));
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("Spell Check Complete")});
    EXPECT_EQ(state.DialogResult, 0);
}

TEST_F(EditorFindTest, CancelEndsTheRunAndEmptyBoxesCompleteOnce) {
    EditClip& window = open(QStringLiteral("zat"), QStringLiteral("zat"), QStringLiteral("zat"));
    spelling.answers = {{SpellAction::Cancel, {}}};
    window.MainMenu_Click(7);  // "Spell Check"
    EXPECT_EQ(spelling.asked, QStringList{QStringLiteral("zat")});
    EXPECT_TRUE(messages.shownTexts().isEmpty());
    EXPECT_TRUE(state.SwallowKeyPress);
    // The Esc that cancelled the dialog is released over the editor, which stays open.
    QKeyEvent escUp(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.focusWidget(), &escUp);
    EXPECT_TRUE(editor.IsEditorOpen());
    EXPECT_EQ(state.DialogResult, 0);

    window.Text1->clear();
    window.ClipName->clear();
    window.Text2->clear();
    editor.EdMenuSpellCheck();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("Spell Check Complete")});
    EXPECT_EQ(spelling.asked.size(), 1);
}

}  // namespace
}  // namespace ovanta::text_editor
