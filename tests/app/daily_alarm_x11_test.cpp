// The program under X with a window manager: "Reminder" in the Tools menu opens the alarm's
// dialog; an alarm set for the coming minute is stored in "ClipNimbal.def", ticks the Tools menu,
// and its notice "The time is now..." comes up at that minute; its "Cancel" stores "00" "00".
#include <QFile>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/look/first_run_windows.h"
#include "core/store/settings_store.h"
#include "menu_x11_steps.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/modal_steps.h"
#include "year_planner/daily_alarm_forms.h"
#include "year_planner/year_planner.h"

namespace {

using namespace ovanta;
using ovanta::testing::pause;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

using ovanta::testing::ModalSteps;

// Answers the alarm's dialog, its notice and the notice for full slots as a user would, and
// follows each answer into the settings file on disk. A step handed to ModalSteps returns false
// until its window is shown, then acts and returns the result of its click. The steps are set up
// before the window can appear and stay alive during the wait for it. Reading the file, not the
// program's memory, shows that the answer was really saved.
class DailyAlarmOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    static constexpr int kReminderRow = 2;

    // Parses the file afresh on each call, so it can be polled. A file that cannot be opened gives
    // a default record, not an error.
    core::SettingsRecord storedRecord() {
        QFile file(home.dataFolder() + QLatin1String(core::kSettingsFileName));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return core::loadSettingsBytes(file.readAll()).state.Record;
    }
    // Joins the two fields into four characters: hour "07" and minute "05" give "0705". The
    // explicit length of 2 means that no terminating zero is needed in the fields.
    QString storedAlarm() {
        const core::SettingsRecord record = storedRecord();
        return QString::fromLatin1(record.AlarmHour.data(), 2) +
               QString::fromLatin1(record.AlarmMinute.data(), 2);
    }
    // Writes a picture only if the environment variable is set and not empty. The folder it names
    // must exist, as saving does not create it, and a failed save goes unnoticed.
    void saveShot(QWidget* window, const char* name) {
        if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
            window->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/" + name + ".png");
    }
};

TEST_F(DailyAlarmOnX11, AnAlarmForTheComingMinuteRingsAndItsCancelSwitchesItOff) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    // Far enough from the end of a minute that the dialog is answered within it.
    while (QTime::currentTime().second() > 45) pause(500);
    // Only the hour and minute of this time are used. At 10:14:45, the latest second the loop lets
    // through, it is 10:15:45, so the alarm is for 10:15:00, about 15 s away.
    const QTime due = QTime::currentTime().addSecs(60);
    const QString hour = QStringLiteral("%1").arg(due.hour(), 2, 10, QLatin1Char('0'));
    const QString minute = QStringLiteral("%1").arg(due.minute(), 2, 10, QLatin1Char('0'));

    menus_options::MenuWindow* tools = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(tools, nullptr) << "the Tools menu did not open";
    // Without this check, the tick expected later could have been there before the alarm was set.
    EXPECT_FALSE(tools->tickShown(kReminderRow));
    pause(200);
    {
        ModalSteps steps({[&] {
            auto* dialog = shownWindow<year_planner::ReminderGet>();
            if (!dialog) return false;
            pause(300);
            EXPECT_EQ(dialog->defaultButton(), dialog->OKBtn);
            // The typed keys go to the focused field, so the hours need the focus before all four
            // digits are sent as one string.
            dialog->Hrs->setFocus();
            // Two hour digits move on to the minutes by themselves.
            xdotool({QStringLiteral("type"), hour + minute});
            // The keys arrive as X events, so the event loop has to run before the fields are
            // read.
            pause(600);
            EXPECT_EQ(dialog->Mins->text(), minute);
            EXPECT_EQ(dialog->Days->text(), QStringLiteral("Today"));
            saveShot(dialog, "reminder_get");
            return ovanta::testing::clickOn(dialog->OKBtn);
        }});
        ASSERT_TRUE(clickAt(rowCentre(tools, kReminderRow)));
        // The answered dialog alone does not show that the file is written, so both are waited
        // for.
        ASSERT_TRUE(waitUntil([&] { return steps.done() && storedAlarm() == hour + minute; }, 8000))
            << "step " << steps.next() << ", stored " << storedAlarm().toStdString();
    }
    tools = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->tickShown(kReminderRow)) << "no tick at Reminder while the alarm is set";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    pause(300);

    // The notice at the minute, within two seconds of it.
    QTime shownAt;
    ModalSteps steps({[&] {
        auto* notice = shownWindow<year_planner::ReminderShow>();
        if (!notice) return false;
        // Taken before the pause, which would otherwise add 1200 ms to the measured delay.
        shownAt = QTime::currentTime();
        pause(1200);
        EXPECT_EQ(notice->Hr->text(), hour + QLatin1Char(':') + minute);
        saveShot(notice, "reminder_show");
        return ovanta::testing::clickOn(notice->CancelBtn);
    }});
    // The alarm is at most 60 s after the time was read above, so 90 s leaves room for the notice
    // and for storing "0000".
    ASSERT_TRUE(waitUntil([&] { return steps.done() && storedAlarm() == QStringLiteral("0000"); }, 90000))
        << "step " << steps.next() << ", stored " << storedAlarm().toStdString();
    // Counts from the start of the due minute in whole seconds: for 10:15, a notice at 10:15:02.9
    // gives 2 and still passes, and one before the minute gives a negative number.
    const int late = QTime(due.hour(), due.minute()).secsTo(shownAt);
    EXPECT_GE(late, 0);
    EXPECT_LE(late, 2) << "the notice came " << late << " s after its minute";
    tools = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->tickShown(kReminderRow)) << "the tick stayed after Cancel";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
}

TEST_F(DailyAlarmOnX11, TheCopyThatFillsTheSlotsShowsTheNoticeAndItsTurnOffIsStored) {
    // 24 of the 25 clipboard slots in use, and the notice not turned off.
    tools::StoreLayout layout;
    layout.sheets = 1;
    layout.clipsPerSheet = 10;
    layout.clipboardSlots = 24;
    layout.historyInserts = 0;
    QString error;
    ASSERT_TRUE(tools::writeClipStore(clipData(), layout, nullptr, &error)) << error.toStdString();
    // Starts from the state that empty input yields, so the test sets just the one field it
    // depends on.
    core::SettingsState settings = core::loadSettingsBytes({}).state;
    settings.Record.FullAreaReminderOff = 0;
    QFile file(home.dataFolder() + QLatin1String(core::kSettingsFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(core::settingsBytesForSave(settings));
    // Closing flushes the bytes to disk, which must happen before the program starts and reads its
    // settings.
    file.close();
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    pause(1000);

    ModalSteps steps({[&] {
        auto* notice = shownWindow<year_planner::RemindForm>();
        if (!notice) return false;
        pause(500);
        saveShot(notice, "remind_form");
        return ovanta::testing::clickOn(notice->Hide[2]);
    }});
    const auto copier = ovanta::testing::startXclipCopy("the twenty-fifth clip");
    ASSERT_TRUE(copier);
    EXPECT_TRUE(waitUntil([&] { return steps.done() && storedRecord().FullAreaReminderOff == 1; }, 15000))
        << "step " << steps.next() << ", FullAreaReminderOff " << storedRecord().FullAreaReminderOff;
    EXPECT_FALSE(program->yearPlanner().IsRemindFormShowing());
    // The copying process is ended and waited for here, so that its QProcess is not destroyed
    // while it is still running.
    copier->kill();
    copier->waitForFinished();
}

}  // namespace
