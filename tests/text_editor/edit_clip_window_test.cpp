// The text clip editor's window offscreen over the session: open, edit, save and close; the
// settings, the script labels, the colour buttons, the hover help and the main window's close.
#include "text_editor/edit_clip_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "support/byte_fixture.h"
#include "main_window/dialog_test_helpers.h"
#include "text_editor/ask_action_form.h"
#include "text_editor/editor_windows.h"
#include "text_editor/recording_editor_tools.h"

namespace ovanta::text_editor {
namespace {

using core::CellGrid;
using testing::bytes;

const QString kData = QStringLiteral("/data/Clip_Data");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");

QByteArray textRecord(const QString& text) {
    return bytes().long32(-1).long32(-1).long32(int(text.size() * 2)).utf16(text);
}

QByteArray description(const QString& text, const QString& name, qint32 colour) {
    return bytes()
        .utf16(text)
        .utf16(QStringLiteral("Notes"), 200)
        .utf16(name, 48)
        .long32(colour)
        .ansi(QStringLiteral("$$Unicode$$"));
}

class QueuedColorDialog : public core::ColorDialogRunner {
public:
    QList<core::ColorRef> answers;
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef& chosen, QWidget*) override {
        if (answers.isEmpty()) return false;
        chosen = answers.takeFirst();
        return true;
    }
};

class AnsweredSaveChanges : public core::SaveChangesPort {
public:
    core::SaveChangesAnswer answer = core::SaveChangesAnswer::Cancel;
    int asked = 0;
    core::SaveChangesAnswer ShowSaveChanges(const QRect&) override {
        ++asked;
        return answer;
    }
};

class Program : public EditorProgram, public EditorStillToBuild {
public:
    explicit Program(core::ColorChoosers& colours, core::MonitorInfo monitor) : colours_(colours), monitor_(monitor) {}
    int refreshes = 0;
    int settingsSaved = 0;
    QList<int> dropDowns;  // shown (+entry) and closed (-entry)

    core::ClipFileSet clipFiles(core::CellRef cell) override { return core::cellFiles(kSheet, cell.index); }
    core::ClipboardSlots* clipSlots() override { return nullptr; }
    bool ensureClipKey() override { return true; }
    bool storeNewSlotClip(const QString&, const QString&) override { return false; }
    void refresh(core::CellGrid) override { ++refreshes; }
    void SaveSettings() override { ++settingsSaved; }
    core::MonitorInfo MainWindowMonitor() override { return monitor_; }
    core::ColorChoosers& colourChoosers() override { return colours_; }

    std::optional<QString> ShowFinderForm() override { return std::nullopt; }
    QPoint SpellCursorPos() override { return {}; }
    void ShowEditorDropDown(int entry) override { dropDowns.append(entry); }
    void UnloadEditorDropDown(int entry) override { dropDowns.append(-entry); }
    void RunEditorMenuCommand(int) override {}
    void EdMenuFind() override {}
    void EdMenuFindNext() override {}
    void EdMenuReplace() override {}
    bool FindNextAvailable() override { return false; }
    void EdMenuSpellCheck() override {}
    void ShowEncEmailMenu() override {}

private:
    core::ColorChoosers& colours_;
    core::MonitorInfo monitor_;
};

class EditClipWindow : public ::testing::Test, protected testing::LookFixture {
protected:
    EditClipWindow() {
        fake.files.addFolder(kData);
        fake.files.addFolder(kSheet);
        fake.files.addFile(kSheet + QStringLiteral("/Group.7"), textRecord(QStringLiteral("Hello")));
        fake.files.addFile(kSheet + QStringLiteral("/Thumb.7"),
                           description(QStringLiteral("Hello"), QStringLiteral("Greeting"), 0xFFFFFF));
        state.ClipDataFolder = kData + QStringLiteral("/");
        env.bindDialogResult(state.DialogResult);
    }
    ~EditClipWindow() override {
        if (editor.IsEditorOpen()) {
            saveChanges.answer = core::SaveChangesAnswer::Abandon;
            editor.UnloadEditor();
        }
    }

    EditClip& open(int cell = 7) {
        editor.ShowEditClip({{CellGrid::Sheet, cell}, false, false, false});
        EXPECT_TRUE(editor.IsEditorOpen());
        return *editor.window();
    }

    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    QueuedColorDialog colorDialog;
    core::ColorChoosers colours{fake.files, kData, colorDialog};
    testing::RecordingMainWindowPort ports;
    AnsweredSaveChanges saveChanges;
    Program program{colours, table.primary()};
    testing::RecordingEditorTools tools;
    EditorWindows editor{{env, state, fake.files, layer, ports, fake.shell, saveChanges, program, program,
                          passThroughScriptCheck(), QStringLiteral("-Begin Logon Clip-\r\nURL:"), tools}};
};

TEST_F(EditClipWindow, ASheetClipOpensIsEditedAndSavedIntoItsFiles) {
    EditClip& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.chrome().MoverLabel->text(), QStringLiteral("Clip Edit"));
    EXPECT_EQ(window.text(), QStringLiteral("Hello"));
    EXPECT_EQ(window.ClipName->text(), QStringLiteral("Greeting"));

    window.Text1->setPlainText(QStringLiteral("Hello\nWorld"));
    window.SaveBtn->click();
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textRecord(QStringLiteral("Hello\r\nWorld")));
    const QByteArray thumb = fake.files.contents(kSheet + QStringLiteral("/Thumb.7")).value_or(QByteArray());
    EXPECT_TRUE(thumb.startsWith(bytes().utf16(QStringLiteral("Hello\r\nWorld")).bytes()));
    EXPECT_TRUE(thumb.endsWith(bytes().utf16(QStringLiteral("Greeting"), 48).long32(0xFFFFFF)
                                   .ansi(QStringLiteral("$$Unicode$$")).bytes()));
    EXPECT_EQ(program.refreshes, 1);
    EXPECT_TRUE(editor.IsEditorOpen());
    EXPECT_EQ(saveChanges.asked, 0);
    // Saved: Exit asks nothing and closes.
    window.CancelBtn->click();
    EXPECT_EQ(saveChanges.asked, 0);
    EXPECT_FALSE(editor.IsEditorOpen());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EditClipWindow, ExitAfterAChangeAsksAndCancelKeepsTheEditor) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("Changed"));
    saveChanges.answer = core::SaveChangesAnswer::Cancel;
    window.CancelBtn->click();
    EXPECT_EQ(saveChanges.asked, 1);
    EXPECT_TRUE(editor.IsEditorOpen());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.text(), QStringLiteral("Changed"));

    // The window system's close takes the same road; "Abandon Changes" closes, nothing written.
    saveChanges.answer = core::SaveChangesAnswer::Abandon;
    window.close();
    EXPECT_EQ(saveChanges.asked, 2);
    EXPECT_FALSE(editor.IsEditorOpen());
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")), textRecord(QStringLiteral("Hello")));
}

TEST_F(EditClipWindow, TheGeometryReachesTheSettingsOncePerTickAndOnlyWhenItChanged) {
    EditClip& window = open();
    EXPECT_EQ(window.TimerPosn->interval(), 1000);
    const int before = program.settingsSaved;
    window.TimerPosn_Timer();
    EXPECT_EQ(program.settingsSaved, before);
    for (int step = 1; step <= 5; ++step) window.move(100 + 10 * step, 120);
    window.resize(900, 640);
    window.TimerPosn_Timer();
    EXPECT_EQ(program.settingsSaved, before + 1);
    EXPECT_EQ(state.Settings.Record.EditorLeft, 150 * 15);
    EXPECT_EQ(state.Settings.Record.EditorWidth, 900 * 15);
    window.TimerPosn_Timer();
    EXPECT_EQ(program.settingsSaved, before + 1);
}

TEST_F(EditClipWindow, TheScriptLabelsFollowAnExactMarkerWithinASecond) {
    EditClip& window = open();
    const auto shown = [&](int label) { return window.MainMenu[std::size_t(label)]->isVisibleTo(&window); };
    const auto waitFor = [&](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 1100) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    };
    EXPECT_TRUE(shown(6) && !shown(3));
    window.Text1->setPlainText(QStringLiteral("[[SCRIPT]]\nWait 1"));
    EXPECT_FALSE(waitFor([&] { return shown(3); }));
    window.Text1->setPlainText(QStringLiteral("[[Script]]\nWait 1"));
    EXPECT_TRUE(waitFor([&] { return shown(3) && shown(4) && shown(5); }));
    EXPECT_FALSE(shown(6) || shown(7) || shown(8));
    EXPECT_TRUE(shown(0) && shown(1) && shown(2));
}

TEST_F(EditClipWindow, ADarkColourIsRefusedAndALightOneRewritesChoiceColor) {
    EditClip& window = open();
    colorDialog.answers = {0x5A5A5A, 0x000064};  // red 90, green 90, blue 90; then red 100
    emit window.ColorOptions->ColorOption(4)->customContextMenuRequested(QPoint());
    EXPECT_EQ(messages.shownTexts(),
              QStringList{QStringLiteral("This color is too dark.\r\nPlease choose a lighter color.")});
    EXPECT_EQ(window.ColorOptions->selected(), 4);
    EXPECT_EQ(core::choiceColorsFromBytes(*fake.files.contents(kData + QStringLiteral("/ChoiceColor.dat")))[4],
              0x000064u);
    EXPECT_EQ(window.chosenColor(), std::optional<core::ColorRef>(0x000064));
}

TEST_F(EditClipWindow, TheHoverHelpFollowsThePointerUnlessCtrlIsHeld) {
    EditClip& window = open();
    const auto hover = [](QWidget* control, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, modifiers);
        QApplication::sendEvent(control, &move);
    };
    hover(window.SaveBtn, Qt::NoModifier);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Save"));
    EXPECT_TRUE(window.HelpLabel[1]->text().startsWith(QStringLiteral("Left Click = Save changes.")));
    hover(window.CancelBtn, Qt::ControlModifier);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Save"));
    hover(window.ColorOptions->ColorOption(2), Qt::NoModifier);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Color"));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(window.ClipName, &focus);
    EXPECT_EQ(window.HelpLabel[0]->text(), QStringLiteral("Caption"));
}

TEST_F(EditClipWindow, TheMenuBarSwitchesAnOpenDropDownToTheLabelUnderThePointer) {
    EditClip& window = open();
    window.menuBar().EditorOpenMenu = 1;  // File's drop-down is open
    window.MainMenu_MouseMove(7);
    EXPECT_EQ(program.dropDowns, QList<int>({-1}));
    EXPECT_EQ(window.menuBar().EditorOpenMenu, 8);  // Spell Check armed
    window.Arrows(QStringLiteral("R"));             // to Encrypt Email
    EXPECT_EQ(window.menuBar().HighlightedMenu, 8);
}

TEST_F(EditClipWindow, TheLogonTemplatePanelShowsWhileANewEncryptedClipIsEmpty) {
    editor.ShowEditClip({{CellGrid::Sheet, 9}, false, true, false});
    EditClip& window = *editor.window();
    EXPECT_TRUE(window.LTBtn->isVisibleTo(&window));
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window.LTText[0], &click);
    EXPECT_EQ(window.text(), QStringLiteral("-Begin Logon Clip-\nURL:"));
    EXPECT_FALSE(window.LTBtn->isVisibleTo(&window));
}

TEST_F(EditClipWindow, TheMainWindowsRefusedCloseBringsTheEditorForwardWithItsMessage) {
    EditClip& window = open();
    window.showMinimized();
    editor.ActivateTextEditor();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("Please save or cancel this edit.")});
    EXPECT_EQ(state.RequestCode, 0);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(editor.IsEditorOpen());
}

TEST_F(EditClipWindow, AProgramPathSavedAsShortcutOnlyGetsItsMarkAfterTheQuestion) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("C:\\Tools\\app.exe /s"));
    QStringList descriptions;
    testing::whenShown<AskActionForm>([&](AskActionForm& form) {
        descriptions = {form.Label1x->text(), form.Label2[0]->text(), form.Label2[1]->text()};
        EXPECT_TRUE(form.Option1[0]->isChecked());
        // A click on the second option's description chooses it and closes the dialog.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(form.Label2[1], &click);
    });
    window.SaveBtn->click();
    EXPECT_EQ(descriptions, QStringList({QStringLiteral("How would you like to use this ?"),
                                         QStringLiteral("Paste or use Run button."),
                                         QStringLiteral("Just run the program. - Never paste.")}));
    EXPECT_EQ(window.text(), QStringLiteral("C:\\Tools\\app.exe /s<@>"));
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")),
              textRecord(QStringLiteral("C:\\Tools\\app.exe /s<@>")));
}

TEST_F(EditClipWindow, EnterOnTheOfferKeepsARegularClip) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("www.example.com"));
    testing::whenShown<AskActionForm>([](AskActionForm& form) {
        EXPECT_EQ(form.Label2[1]->text(), QStringLiteral("Just open the web page. - Never paste."));
        testing::typeKey(form, Qt::Key_Return);
    });
    window.SaveBtn->click();
    EXPECT_EQ(fake.files.contents(kSheet + QStringLiteral("/Group.7")), textRecord(QStringLiteral("www.example.com")));
}

}  // namespace
}  // namespace ovanta::text_editor
