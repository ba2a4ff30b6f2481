#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doubles/recording_graphics_editor_port.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_menus_options_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "doubles/recording_protection_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_text_editor_port.h"
#include "doubles/recording_year_planner_port.h"

namespace ovanta::testing {
namespace {

using ::testing::ElementsAre;

TEST(CallLog, CountsCallsByNameNotByPrefix) {
    CallLog log;
    log.add("SetCaption", QStringLiteral("a"));
    log.add("SetCaptionBold", true);
    log.add("SetCaption", QStringLiteral("b"));
    EXPECT_EQ(log.count("SetCaption"), 2);
    EXPECT_EQ(log.count("SetCaptionBold"), 1);
    EXPECT_EQ(log.count("Set"), 0);
}

TEST(Answers, GivesQueuedAnswersInTurnThenTheFallback) {
    Answers<int> answers(7);
    answers.push(1);
    answers.push(2);
    EXPECT_EQ(answers.next(), 1);
    EXPECT_EQ(answers.next(), 2);
    EXPECT_EQ(answers.next(), 7);
    EXPECT_EQ(answers.next(), 7);
}

TEST(RecordingMainWindowPort, RecordsActionsAndAnswersFromWhatWasSet) {
    RecordingMainWindowPort port;
    const core::CellRef slot{core::CellGrid::ClipboardSlots, 3};
    port.confDelFormAnswers.push(true);
    port.formQueryUnloadAnswers.push(false);

    port.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    port.SetCellCaption(slot, QStringLiteral("Hello"));
    port.SetCellBackColor(slot, 0xC0FFFF);
    const bool deleteChosen = port.ShowConfDelForm(QStringLiteral("Permanently delete this clip?"), {10, 20});
    const bool closed = port.FormQueryUnload(core::CloseRequest::ByUser);

    EXPECT_THAT(port.log.calls(),
                ElementsAre(call("SetTimerEnabled", core::MainWindowTimer::ClipboardWatch, false),
                            call("SetCellCaption", slot, QStringLiteral("Hello")),
                            call("SetCellBackColor", slot, 0xC0FFFF),
                            call("ShowConfDelForm", QStringLiteral("Permanently delete this clip?"),
                                 core::TwipsPoint{10, 20}),
                            call("FormQueryUnload", core::CloseRequest::ByUser)));
    EXPECT_TRUE(deleteChosen);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(port.enabledTimers.contains(core::MainWindowTimer::ClipboardWatch));
    EXPECT_EQ(port.CellCaption(slot), QStringLiteral("Hello"));
    EXPECT_EQ(port.CellBackColor(slot), 0xC0FFFF);
    EXPECT_EQ(port.CellCaption({core::CellGrid::Sheet, 3}), QString());
    EXPECT_FALSE(port.ShowConfDelForm(QString(), {}));  // answers ran out: the fallback
}

TEST(RecordingMenusOptionsPort, RecordsAndAnswersTheFileTypeChooser) {
    RecordingMenusOptionsPort port;
    port.fileTypeFormAnswers.push(core::PictureFileType::Jpeg);

    EXPECT_EQ(port.ShowFileTypeForm(false), core::PictureFileType::Jpeg);
    EXPECT_EQ(port.ShowFileTypeForm(true), std::nullopt);
    port.UnloadMenuWindow(core::MenuWindow::DummyMenu);

    EXPECT_THAT(port.log.calls(), ElementsAre(call("ShowFileTypeForm", false), call("ShowFileTypeForm", true),
                                              call("UnloadMenuWindow", core::MenuWindow::DummyMenu)));
}

TEST(RecordingScriptPort, TheSkipRequestIsTakenOnceAndTheHelpersAreScripted) {
    RecordingScriptPort port;
    port.skipNextCopy = true;
    port.textHelper = [](std::string_view helper, const QString& text) {
        return helper == "HideQuotes" ? QString(text).replace(u'"', QChar(2)) : text;
    };

    EXPECT_TRUE(port.TakeSkipNextCopy());
    EXPECT_FALSE(port.TakeSkipNextCopy());
    EXPECT_EQ(port.HideQuotes(QStringLiteral("say \"hi\"")), QStringLiteral("say \2hi\2"));
    port.RunScript(QStringLiteral("[[SCRIPT]]"));

    EXPECT_THAT(port.log.calls(), ElementsAre(call("TakeSkipNextCopy"), call("TakeSkipNextCopy"),
                                              call("HideQuotes", QStringLiteral("say \"hi\"")),
                                              call("RunScript", QStringLiteral("[[SCRIPT]]"))));
}

TEST(RecordingTextEditorPort, RecordsCleanUpStepsInOrderAndAppliesTheScriptedOnes) {
    RecordingTextEditorPort port;
    port.cleanUp = [](std::string_view function, const QString& text) {
        return function == "StripSpaces" ? text.simplified() : text;
    };

    QString text = port.StripEmailChevrons(QStringLiteral("> a  b"));
    text = port.WordWrapText(text, core::WordWrapMode::JoinAll);
    text = port.StripSpaces(text);

    EXPECT_EQ(text, QStringLiteral("> a b"));
    EXPECT_THAT(port.log.calls(),
                ElementsAre(call("StripEmailChevrons", QStringLiteral("> a  b")),
                            call("WordWrapText", QStringLiteral("> a  b"), core::WordWrapMode::JoinAll),
                            call("StripSpaces", QStringLiteral("> a  b"))));
}

TEST(RecordingProtectionPort, RecordsDialogsAndTheLogonWindowsLife) {
    RecordingProtectionPort port;
    port.getPasswordAnswers.push(true);
    port.hasODCrashedAnswers.push(core::CloudClientAnswer::RestartIt);

    EXPECT_TRUE(port.ShowGetPassword());
    EXPECT_EQ(port.ShowHasODCrashed(), core::CloudClientAnswer::RestartIt);
    EXPECT_EQ(port.ShowHasODCrashed(), core::CloudClientAnswer::Closed);
    port.ShowLogon(QStringLiteral("-Begin Logon Clip-"), QStringLiteral("Bank"));
    EXPECT_TRUE(port.IsLogonOpen());
    port.UnloadLogon();
    EXPECT_FALSE(port.IsLogonOpen());

    EXPECT_EQ(port.log.count("ShowHasODCrashed"), 2);
    EXPECT_EQ(port.log.calls().back(), call("UnloadLogon"));
}

TEST(RecordingGraphicsEditorPort, RecordsConversionsAndAnswersTheirStatus) {
    RecordingGraphicsEditorPort port;
    port.saveBmpAsJpegAnswers.push(-3);
    port.badPictureFiles.insert(QStringLiteral("/d/Thumb.4"));

    EXPECT_EQ(port.SaveBmpAsJpeg(QStringLiteral("/d/a.img"), QStringLiteral("/d/a.img"), 100, false), -3);
    EXPECT_TRUE(port.IsBadPictureFile(QStringLiteral("/d/Thumb.4"), QStringLiteral(".jpg")));
    EXPECT_FALSE(port.IsBadPictureFile(QStringLiteral("/d/Thumb.5"), QStringLiteral(".jpg")));

    EXPECT_EQ(port.log.calls().front(),
              call("SaveBmpAsJpeg", QStringLiteral("/d/a.img"), QStringLiteral("/d/a.img"), 100, false));
}

TEST(RecordingPictureBrowserPort, ShowAndUnloadDecideWhatIsOpen) {
    RecordingPictureBrowserPort port;
    port.Show(core::PictureBrowser::SlideShow2);
    port.Activate(core::PictureBrowser::SlideShow3);  // not open: stays inactive
    EXPECT_TRUE(port.IsOpen(core::PictureBrowser::SlideShow2));
    EXPECT_FALSE(port.IsActive(core::PictureBrowser::SlideShow3));
    port.Unload(core::PictureBrowser::SlideShow2);
    EXPECT_FALSE(port.IsOpen(core::PictureBrowser::SlideShow2));
    EXPECT_THAT(port.log.calls(), ElementsAre(call("Show", core::PictureBrowser::SlideShow2),
                                              call("Activate", core::PictureBrowser::SlideShow3),
                                              call("Unload", core::PictureBrowser::SlideShow2)));
}

TEST(RecordingYearPlannerPort, LoadAndUnloadDecideWhetherThePlannerIsOpen) {
    RecordingYearPlannerPort port;
    port.Load(core::WindowState::Minimized);
    EXPECT_TRUE(port.IsOpen());
    port.ReDrawYear();
    port.Unload();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_THAT(port.log.calls(),
                ElementsAre(call("Load", core::WindowState::Minimized), call("ReDrawYear"), call("Unload")));
}

}  // namespace
}  // namespace ovanta::testing
