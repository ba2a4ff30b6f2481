// The program under X with a window manager: Ctrl+M (Capture Mouse Position) in the text clip editor on
// a script clip hides the main window and the editor while the mouse-position window waits;
// the Esc leaves the pointer's place on the clipboard as the program's own, both windows come
// back and the editor tells the user. "Spell Check" clicked in the editor's strip runs once: the
// Enter after it breaks the line.
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/first_run_windows.h"
#include "core/look/message_box_window.h"
#include "main_window/spell_form.h"
#include "script/run_time_windows.h"
#include "support/in_process_program.h"
#include "support/x11_receiver_process.h"
#include "text_editor/editor_tools.h"
#include "text_editor/editor_windows.h"
#include "text_editor/text_positions.h"

namespace {

using namespace ovanta;
using ovanta::testing::clickOn;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;
using ovanta::testing::xdotool;

class EditorToolsOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    EditorToolsOnX11() : InProcessProgramTest(4) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(InProcessProgramTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startAndGreet());
    }
    void TearDown() override {
        text_editor::EditorWindows& editors = program->editorWindows();
        if (editors.IsEditorOpen()) {
            editors.window()->Text1->setPlainText(text_editor::shownText(editors.session().savedText()));
            editors.UnloadEditor();
        }
        InProcessProgramTest::TearDown();
    }
};

TEST_F(EditorToolsOnX11, CtrlMHidesBothWindowsAndPutsThePlaceOnTheClipboard) {
    text_editor::EditorWindows& editors = program->editorWindows();
    editors.ShowEditClip({{core::CellGrid::Sheet, 1}, false, false, false});
    text_editor::EditClip* editor = editors.window();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->isVisible(); }));
    editor->Text1->setPlainText(QStringLiteral("[[Script]]\nMouse "));
    QWidget* mainWindow = window;

    bool hiddenWhileWaiting = false;
    bool escSent = false;
    QString message;
    bool bothBackWithMessage = false;
    QElapsedTimer sinceCalled;
    sinceCalled.start();
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = shownWindow<core::MessageBoxWindow>()) {
            message = box->Msg()->text();
            bothBackWithMessage = mainWindow->isVisible() && editor->isVisible();
            box->accept();
            return;
        }
        auto* form = shownWindow<script::MouseForm>();
        if (!form) return;
        if (!escSent) {
            // Screen co-ordinates: with the program's windows hidden, no window of the test's
            // desktop need lie under the pointer.
            form->TypeOpt[1]->click();
            hiddenWhileWaiting = !mainWindow->isVisible() && !editor->isVisible();
            xdotool({QStringLiteral("mousemove"), QStringLiteral("321"), QStringLiteral("234")});
            escSent = xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        // Whatever happens, the test does not wait for ever.
        if (sinceCalled.elapsed() > 20000) form->CancelBtn->click();
    });
    watch.start();
    // The user presses Ctrl+M in the editor.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(editor->winId())));
    ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+m")}));
    ASSERT_TRUE(waitUntil([&] { return !message.isEmpty(); }, 15000)) << "no message after the capture";
    watch.stop();

    EXPECT_TRUE(escSent);
    EXPECT_TRUE(hiddenWhileWaiting)
        << "the main window and the editor stay hidden while the position is taken";
    EXPECT_TRUE(bothBackWithMessage);
    EXPECT_EQ(message, text_editor::kMouseCapturedMessage.toString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^321,234 S$"))
                    .match(QString::fromUtf8(xclipPaste()))
                    .hasMatch())
        << xclipPaste().toStdString();
    EXPECT_TRUE(xclipPaste(QStringLiteral("TARGETS")).contains("TOLVANE_CLIPBOARD_HD"));
}

TEST_F(EditorToolsOnX11, EnterAfterAClickedSpellCheckBreaksTheLine) {
    text_editor::EditorWindows& editors = program->editorWindows();
    editors.ShowEditClip({{core::CellGrid::Sheet, 1}, false, false, false});
    text_editor::EditClip* editor = editors.window();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->isVisible(); }));
    editor->Text1->setPlainText(QStringLiteral("Hello world"));
    QLabel* spellCheck = editor->MainMenu[7];
    ASSERT_TRUE(waitUntil([&] { return spellCheck->isVisible(); }, 3000)) << "the text labels show";
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(editor->winId())));
    ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }, 3000));

    // The check ends with a message box (its end, or a dictionary it misses). The user closes
    // the first with Enter; any later one means the check ran again, and is closed without keys.
    int boxes = 0;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* form = shownWindow<main_window::SpellForm>()) form->IgnoreAllBtn->click();
        auto* box = shownWindow<core::MessageBoxWindow>();
        if (!box || box->property("seen").toBool()) return;
        box->setProperty("seen", true);
        if (++boxes == 1) {
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        } else {
            box->accept();
        }
    });
    watch.start();
    ASSERT_TRUE(clickOn(spellCheck));
    ASSERT_TRUE(waitUntil([&] { return boxes == 1 && !shownWindow<core::MessageBoxWindow>(); }, 15000))
        << "the check did not end with its message";
    ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }, 3000));
    waitUntil([] { return false; }, 500);

    editor->Text1->moveCursor(QTextCursor::End);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(waitUntil([&] { return editor->text() == QStringLiteral("Hello world\n"); }, 3000))
        << "typed: " << editor->text().toStdString();
    waitUntil([] { return false; }, 1000);
    watch.stop();
    EXPECT_EQ(boxes, 1) << "the check ran again";
    EXPECT_EQ(editor->menuBar().EditorOpenMenu, 0);
}

}  // namespace
