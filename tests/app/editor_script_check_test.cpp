/*
 * Runs the script check as the text editor calls it, both when a clip is saved and when the caret
 * leaves a line, against an in-memory store holding one script clip. The fixture joins a real
 * editor and a real checker, which reach each other through the editor's current window; the
 * store, sounds and outside services are doubles. Fault boxes are answered from callbacks or a
 * timer set up before the action that opens them. The tests then compare three things: the text in
 * the editor, the bytes in the store and the caret.
 */
#include "app/editor_script_check.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/colour_choosers.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/edit_commands.h"
#include "main_window/spell_form.h"
#include "script/run_time_windows.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_doubles.h"
#include "text_editor/editor_windows.h"
#include "text_editor/fake_editor_program.h"
#include "text_editor/recording_editor_tools.h"

namespace ovanta::app {
namespace {

using core::CellGrid;
using testing::bytes;
using testing::textClipRecord;

const QString kData = QStringLiteral("/data/Clip_Data");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");

QByteArray description(const QString& text) {
    return bytes()
        .utf16(text)
        .utf16(QStringLiteral("Notes"), 200)
        .utf16(QStringLiteral("Script"), 48)
        .long32(0xFFFFFF)
        .ansi(QStringLiteral("$$Unicode$$"));
}

// The real editor with the real checker at its save.
class EditorScriptCheckTest : public ::testing::Test, protected testing::LookFixture {
protected:
    EditorScriptCheckTest() {
        fake.files.addFolder(kData);
        fake.files.addFolder(kSheet);
        // Both files carry the number 7, the index of the sheet cell that open() edits.
        fake.files.addFile(kSheet + QStringLiteral("/Group.7"), textClipRecord(QStringLiteral("[[Script]]")));
        fake.files.addFile(kSheet + QStringLiteral("/Thumb.7"), description(QStringLiteral("[[Script]]")));
        state.ClipDataFolder = kData + QStringLiteral("/");
        env.bindDialogResult(state.DialogResult);
    }
    // An open editor is unloaded here, while the doubles and the state it refers to still exist.
    ~EditorScriptCheckTest() override {
        if (editor.IsEditorOpen()) editor.UnloadEditor();
    }

    // The reference is good only until UnloadEditor(); a test that unloads has to call this again.
    text_editor::EditClip& open() {
        editor.ShowEditClip({{CellGrid::Sheet, 7}, false, false, false});
        return *editor.window();
    }
    // A missing file reads as empty bytes, so it fails a comparison with a record instead of
    // stopping the test.
    QByteArray saved() const { return fake.files.contents(kSheet + QStringLiteral("/Group.7")).value_or(QByteArray()); }

    // Members are built in this order and destroyed in reverse. Each one that takes references
    // stands below what it refers to, and the editor, which takes nearly all of them, comes last.
    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    testing::NoColorDialog colorDialog;
    core::ColorChoosers colours{fake.files, kData, colorDialog};
    testing::RecordingMainWindowPort ports;
    testing::AbandonChanges saveChanges;
    testing::FakeEditorProgram program{colours, table.primary(), kSheet};
    testing::RecordingMailHost mail;
    // The checker is built before the editor that receives it, so it gets a function instead of a
    // window. The function asks for the window at the time of the check, which also suits a window
    // opened anew.
    EditorScriptCheck check{env, state, sound, fake.clock, fake.files, [this] { return editor.window(); }};
    testing::RecordingScriptPort script;
    testing::NoFinder finder;
    testing::NoDictionaries dictionaries;
    main_window::SpellDialog spellDialog{env};
    testing::RecordingEditorTools tools;
    text_editor::EditorWindows editor{{env, state, fake.files, layer, ports, fake.shell, saveChanges, program, mail,
                                       check, script, QStringLiteral("-Begin Logon Clip-\r\nURL:"), finder,
                                       dictionaries, spellDialog, tools}};
};

TEST_F(EditorScriptCheckTest, SaveStopsAtAFaultForEditScriptOrSavesTheRewritesAnyway) {
    const QString body = QStringLiteral("[[Script]]\ntext1=5\nWait x\nGetClip");
    // Refusing comes first: that pass expects the store to hold the fixture's original record,
    // which the "Save Anyway" pass overwrites.
    for (const bool anyway : {false, true}) {
        SCOPED_TRACE(anyway);
        text_editor::EditClip& window = open();
        window.Text1->setPlainText(body);
        QString shown;
        testing::whenShown<script::AbortForm>([&](script::AbortForm& form) {
            shown = form.Msg->text();
            EXPECT_EQ(form.CancelBtn->text(), QStringLiteral("Edit Script"));
            EXPECT_EQ(form.ContinueBtn->text(), QStringLiteral("Save Anyway"));
            EXPECT_FALSE(form.ContinueBtn->isHidden());
            // The faulty line is selected behind the window.
            EXPECT_EQ(window.Text1->textCursor().selectedText(), QStringLiteral("Wait x"));
            (anyway ? form.ContinueBtn : form.CancelBtn)->click();
        });
        window.SaveBtn->click();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Type the number of seconds to wait")));
        EXPECT_EQ(sound.played(), QStringList{QStringLiteral("exclamation")});
        // Cleared so that the second pass again finds exactly one sound.
        sound.clear();
        // The good line before the fault is rewritten whichever button is pressed; the faulty line
        // stays as typed.
        const QString rewritten = QStringLiteral("[[Script]]\ntext1 = 5\nWait x\nGetClip");
        EXPECT_EQ(window.text(), rewritten);
        if (anyway) {
            // The store holds CR LF line ends, the editor bare LF. The text is copied first
            // because replace() changes its string in place.
            EXPECT_EQ(saved(), textClipRecord(QString(rewritten).replace(u'\n', QStringLiteral("\r\n"))));
        } else {
            EXPECT_EQ(saved(), textClipRecord(QStringLiteral("[[Script]]")));
            // The caret waits at the end of the faulty line, nothing selected.
            const QTextCursor caret = window.Text1->textCursor();
            EXPECT_FALSE(caret.hasSelection());
            // "Wait x" starts at 21 in the rewritten text, so the caret belongs at 27. In the text
            // as typed that line ended at 25; the two spaces put around "=" moved it.
            EXPECT_EQ(caret.position(), int(rewritten.indexOf(QStringLiteral("Wait x")) + 6));
        }
        editor.UnloadEditor();
    }
}

TEST_F(EditorScriptCheckTest, ARewriteKeepsTheCaretAndTheFirstVisibleLine) {
    text_editor::EditClip& window = open();
    QString body = QStringLiteral("[[script]]");
    for (int k = 0; k < 200; ++k) body += QStringLiteral("\ncounter1=counter1+1");
    window.Text1->setPlainText(body);
    window.resize(600, 300);
    QApplication::processEvents();
    window.Text1->verticalScrollBar()->setValue(120);
    QTextCursor caret = window.Text1->textCursor();
    // Each added line takes 20 characters with its line break, after a 10-character heading. The
    // search from 2600 finds the break at 2610, so the caret goes to 2611, the start of block 131.
    // The rewrite lengthens each line by 4, so an unchanged offset of 2611 would end up in block
    // 109.
    caret.setPosition(int(body.indexOf(QStringLiteral("\n"), 130 * 20)) + 1);  // the start of a line
    window.Text1->setTextCursor(caret);
    // Setting the cursor may scroll the view to show it, so the scroll position is set again.
    window.Text1->verticalScrollBar()->setValue(120);
    const int line = window.Text1->textCursor().blockNumber();
    window.SaveBtn->click();
    EXPECT_TRUE(window.text().startsWith(QStringLiteral("[[Script]]\nCounter1 = Counter1 + 1\n")));
    EXPECT_EQ(window.Text1->verticalScrollBar()->value(), 120);
    EXPECT_EQ(window.Text1->textCursor().blockNumber(), line);
    EXPECT_EQ(window.Text1->textCursor().positionInBlock(), 0);
}

TEST_F(EditorScriptCheckTest, AChangedLineCheckShowsOkAloneAtTheEditorsTopRight) {
    text_editor::EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("[[Script]]\nWait x\nGetClip"));
    QString stored = QStringLiteral("[[Script]]\r\nWait x\r\nGetClip");
    testing::whenShown<script::AbortForm>([&](script::AbortForm& form) {
        EXPECT_TRUE(form.ContinueBtn->isHidden());
        EXPECT_EQ(form.CancelBtn->text(), QStringLiteral("OK"));
        EXPECT_EQ(form.frameGeometry().right(), window.frameGeometry().right());
        EXPECT_EQ(form.y(), window.frameGeometry().top());
        form.CancelBtn->click();
    });
    int caret = 0;
    EXPECT_FALSE(check.CheckChangedLine(stored, caret));
    EXPECT_EQ(window.Text1->textCursor().position(), int(QStringLiteral("[[Script]]\nWait x").size()));
    // The same place counted in two texts: 17 in the editor with LF, 18 in the stored text with CR
    // LF.
    EXPECT_EQ(caret, int(QStringLiteral("[[Script]]\r\nWait x").size()));
    EXPECT_EQ(state.DialogResult, 0);
}

// Keys pressed and released where the editor's focus is, each with the character it types.
void type(text_editor::EditClip& window, const QString& keys) {
    for (const QChar c : keys) {
        // Letters map to the key of their upper case, so "c" gives Key_A + 2; the case typed comes
        // from the event's text alone. Other characters, such as "=", use their own code, which Qt
        // shares for Latin-1 signs.
        const int key = c == u'\n'  ? int(Qt::Key_Return)
                        : c.isDigit() ? Qt::Key_0 + c.digitValue()
                        : c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A')
                                       : int(c.unicode());
        const QString text = c == u'\n' ? QStringLiteral("\r") : QString(c);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QApplication::sendEvent(window.focusWidget(), &event);
        }
    }
}

TEST_F(EditorScriptCheckTest, TheCaretStaysOnItsCharacterWhenLeavingALineRewritesIt) {
    text_editor::EditClip& window = open();
    window.Text1->setFocus();
    window.Text1->moveCursor(QTextCursor::End);
    // Any fault box is counted and closed, so that the keys go on.
    int faults = 0;
    // Events are sent synchronously, so a modal box would hold up type(). A zero timer also fires
    // inside the box's own event loop and can close it there.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&faults] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<script::AbortForm*>(top); form && form->isVisible()) {
                ++faults;
                form->CancelBtn->click();
            }
        }
    });
    closer.start();
    // The second Return leaves the line and "counter1=5" grows by two characters, moving the caret
    // from 22 to 24. Had it stayed at 22, "Z" would land just before the "5".
    type(window, QStringLiteral("\ncounter1=5\nZ"));
    closer.stop();
    EXPECT_EQ(window.text(), QStringLiteral("[[Script]]\nCounter1 = 5\nZ"));
    EXPECT_EQ(window.Text1->textCursor().position(), int(window.text().size()));
    // The closer would otherwise hide a fault, since the typing goes on after it.
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace ovanta::app
