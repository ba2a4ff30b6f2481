// The program under X with a window manager, in a throwaway home whose "Group97" holds planner
// entries of both forms: Ctrl+Y in the main window opens the year planner with the entries'
// captions on their colours; the planner moved and sized with xdotool and closed leaves its place
// in "YearPlan.def", where the Tools menu's "Year Planner" opens it again; the tray's "Reset Year
// Planner Position" puts it at the reset place; with the planner set to open at start, a restart
// opens it without a key.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include "core/formats/colours.h"
#include "core/formats/shared_codes.h"
#include "core/look/first_run_windows.h"
#include "core/look/look_types.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "menu_x11_steps.h"
#include "tray_x11_steps.h"
#include "year_planner/entry_editor.h"
#include "year_planner/planner_entry.h"
#include "year_planner/year_plan_def.h"
#include "year_planner/year_planner.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// The older form as the older program wrote it: ANSI text, a 46-byte caption, the colour.
QByteArray olderEntry(const QByteArray& text, const QByteArray& caption, qint32 color) {
    QByteArray bytes = text + caption.leftJustified(46, ' ', true);
    bytes.append(4, '\0');
    qToLittleEndian<qint32>(color, bytes.data() + bytes.size() - 4);
    return bytes;
}

class YearPlannerOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    static constexpr core::ColorRef kGreen = 0xC0FFC0;
    static constexpr core::ColorRef kBlue = 0xFF8080;  // &HFF8080: blue high
    // The Tools menu's rows "Year Planner" and "Auto Start on Screen".
    static constexpr int kYearPlannerRow = 7;
    static constexpr int kAutoStartOnScreenRow = 9;

    int year = QDate::currentDate().year();
    QString group() const { return clipData() + QStringLiteral("/Group97/"); }
    QString defPath() const { return home.dataFolder() + QStringLiteral("YearPlan.def"); }

    void writeEntries() {
        ASSERT_TRUE(QDir().mkpath(group()));
        QFile current(group() + QStringLiteral("5_3_%1").arg(year));
        ASSERT_TRUE(current.open(QIODevice::WriteOnly));
        current.write(
            plannerEntryBytes(QStringLiteral("Dentist at nine"), QStringLiteral("Dentist"), kGreen));
        current.close();
        QFile older(group() + QStringLiteral("14_2"));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write(olderEntry("Flowers", "Valentine", kBlue));
    }

    void startAndGreet() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (waitUntil([] { return shownWindow<core::NewUser>() != nullptr; }, 3000))
            shownWindow<core::NewUser>()->close();
    }

    YearPlanner& planner() { return program->yearPlanner(); }

    bool plannerShown() { return planner().IsOpen() && planner().window()->isVisible(); }

    // The colour the screen shows near the right end of a day cell, where no caption text lies.
    QRgb screenColourOf(const char* tagInYear) {
        YP& yp = *planner().window();
        const int cell = planner().days().grid().cellOfTag(
            QStringLiteral("%1_%2").arg(QLatin1String(tagInYear)).arg(year));
        const QRect box = yp.Background->cellRect(cell);
        const QPoint at = yp.Background->mapToGlobal(QPoint(box.right() - 4, box.center().y()));
        if (window->frameGeometry().contains(at)) ADD_FAILURE() << "the main window covers " << tagInYear;
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
        return shot.pixel(0, 0) & 0xFFFFFF;
    }

    // The planner's frame as the X server reports it.
    QRect serverGeometry() {
        return ovanta::testing::windowGeometry(QString::number(planner().window()->winId()));
    }
};

TEST_F(YearPlannerOnX11, CtrlYOpensThePlannerWhereItWasLeftAndTheResetMovesIt) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(writeEntries());
    // The tray host first, so the program's icon docks in it at start.
    ovanta::testing::TrayHost tray;
    const bool trayHost = !QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty();
    if (trayHost) ASSERT_NO_FATAL_FAILURE(tray.start());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());

    // Ctrl+Y in the main window.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
    ASSERT_TRUE(waitUntil([&] { return plannerShown(); }, 5000)) << "Ctrl+Y opened no planner";
    EXPECT_EQ(program->state().PlannerState, 1);
    YP* yp = planner().window();
    EXPECT_EQ(yp->chrome().MoverLabel->text(), QStringLiteral(" Year Planner %1").arg(year));
    // Timer1 shows the caption bold while the planner is in front.
    EXPECT_TRUE(waitUntil([&] { return yp->captionBold(); }, 3000)) << "the caption is not bold in front";
    pause(700);

    // Both forms' captions on their colours, as the screen shows them: the planner moved to the
    // left edge first, away from the main window, which stays on top.
    const QString id = QString::number(yp->winId());
    ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("0")}));
    ASSERT_TRUE(waitUntil([&] { return serverGeometry().topLeft() == QPoint(0, 0); }, 3000));
    pause(300);
    const PlannerDays& days = planner().days();
    EXPECT_EQ(days.shown(days.grid().cellOfTag(QStringLiteral("5_3_%1").arg(year))).Caption,
              QStringLiteral("Dentist"));
    EXPECT_EQ(days.shown(days.grid().cellOfTag(QStringLiteral("14_2_%1").arg(year))).Caption,
              QStringLiteral("Valentine"));
    EXPECT_EQ(screenColourOf("5_3"), core::colorFromRef(kGreen).rgb() & 0xFFFFFF);
    EXPECT_EQ(screenColourOf("14_2"), core::colorFromRef(kBlue).rgb() & 0xFFFFFF);
    EXPECT_EQ(screenColourOf("6_3"), 0xFFFFFFu);
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
        yp->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/year_planner.png");

    // Moved and sized with xdotool, then closed with its close box.
    ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), id, QStringLiteral("20"), QStringLiteral("0")}));
    ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), id, QStringLiteral("520"), QStringLiteral("250")}));
    ASSERT_TRUE(waitUntil([&] { return serverGeometry().topLeft() == QPoint(20, 0); }, 3000))
        << "the planner did not move: " << serverGeometry().x() << "," << serverGeometry().y();
    // The size settles on whole month columns.
    pause(1500);
    const QRect sized = serverGeometry();
    EXPECT_NE(sized.width(), 520) << "no snap to whole columns";

    // As a user does it: the size grip dragged a column wider, the title strip dragged.
    const auto drag = [&](QPoint from, QPoint by) {
        movePointerTo(from);
        pause(200);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        pause(200);
        movePointerTo(from + by / 2);
        pause(200);
        movePointerTo(from + by);
        pause(200);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    };
    const QPoint grip = yp->Sizer->mapToGlobal(yp->Sizer->rect().center());
    // Above the main window, which stays on top.
    ASSERT_LT(grip.y() + 10, window->frameGeometry().top()) << "the main window is in the way";
    drag(grip, QPoint(190, 10));
    pause(1500);
    EXPECT_GT(serverGeometry().width(), sized.width()) << "the size grip did not widen it";
    drag(yp->chrome().MoverLabel->mapToGlobal(QPoint(40, 8)), QPoint(60, 30));
    pause(1500);
    const QRect settled = serverGeometry();
    EXPECT_EQ(settled.topLeft(), QPoint(80, 30)) << settled.x() << "," << settled.y();
    ASSERT_TRUE(ovanta::testing::clickOn(yp->chrome().xClose));
    ASSERT_TRUE(waitUntil([&] { return !planner().IsOpen(); }, 3000)) << "the close box did not close it";
    EXPECT_EQ(program->state().PlannerState, 0);
    QFile def(defPath());
    ASSERT_TRUE(def.open(QIODevice::ReadOnly));
    const QByteArray stored = def.readAll();
    ASSERT_EQ(stored.size(), 22);
    const std::optional<YearPlannerWindow> place = readYearPlanDef(stored);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->Left, settled.x() * 15);
    EXPECT_EQ(place->Top, settled.y() * 15);
    EXPECT_EQ(place->Width, settled.width() * 15);
    EXPECT_EQ(place->Height, settled.height() * 15);

    // The Tools menu's "Year Planner" opens it there.
    menus_options::MenuWindow* tools = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(tools, nullptr) << "the Tools menu did not open";
    pause(200);
    ASSERT_TRUE(clickAt(rowCentre(tools, kYearPlannerRow)));
    ASSERT_TRUE(waitUntil([&] { return plannerShown(); }, 5000)) << "the Tools menu's item opened no planner";
    ASSERT_TRUE(waitUntil([&] { return serverGeometry() == settled; }, 3000))
        << serverGeometry().x() << "," << serverGeometry().y() << " " << serverGeometry().width() << "x"
        << serverGeometry().height();

    // The tray's reset from its popup (trayer as the tray host; without it, the popup's command
    // as the popup runs it): 60, 60 twips with 11760 x 8565, settled on whole columns.
    if (trayHost) {
        ASSERT_TRUE(waitUntil([&] { return program->trayIcon().isShown(); }, 5000));
        pause(core::TrayIcon::kClickGuardMs + 500);
        ovanta::testing::PopupPick pick(QStringLiteral("Reset Year Planner Position"));
        ASSERT_TRUE(tray.clickIcon("3"));
        ASSERT_TRUE(waitUntil([&] { return pick.picked(); }, 5000))
            << "no popup item picked from: " << pick.items().join(QStringLiteral(", ")).toStdString();
    } else {
        program->runTrayCommand({QStringLiteral("Reset Year Planner Position"),
                                 core::TrayCommand::ResetYearPlannerPosition, -1, false});
    }
    ASSERT_TRUE(waitUntil([&] { return plannerShown() && serverGeometry().topLeft() == QPoint(4, 4); }, 5000))
        << serverGeometry().x() << "," << serverGeometry().y();
    EXPECT_EQ(serverGeometry().height(), 571);
    EXPECT_TRUE(waitUntil([&] { return serverGeometry().width() == 738; }, 3000)) << serverGeometry().width();
}

TEST_F(YearPlannerOnX11, SetToOpenAtStartARestartOpensItWithoutAKey) {
    ASSERT_NO_FATAL_FAILURE(writeEntries());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    EXPECT_FALSE(planner().IsOpen());
    // "Auto Start on Screen" of the Tools menu: saved in the settings, and the planner opens.
    menus_options::MenuWindow* tools = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(tools, nullptr) << "the Tools menu did not open";
    pause(200);
    ASSERT_TRUE(clickAt(rowCentre(tools, kAutoStartOnScreenRow)));
    ASSERT_TRUE(waitUntil([&] { return plannerShown(); }, 5000));
    planner().Unload();
    window->close();
    window = nullptr;
    program.reset();

    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(waitUntil([&] { return plannerShown(); }, 5000)) << "the planner did not open at start";
    EXPECT_EQ(
        planner().days().shown(planner().days().grid().cellOfTag(QStringLiteral("5_3_%1").arg(year))).Caption,
        QStringLiteral("Dentist"));

    // The entry editor over a day, as the day menu will open it.
    bool seen = false;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        EditYP* editor = shownWindow<EditYP>();
        if (!editor || seen) return;
        seen = true;
        if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
            editor->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/year_planner_editor.png");
        EXPECT_EQ(editor->ClipName->text(), QStringLiteral("Dentist"));
        editor->Text1->setFocus();
        editor->Text1->moveCursor(QTextCursor::End);
        xdotool({QStringLiteral("type"), QStringLiteral(" and lunch")});
        pause(300);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
        pause(300);
        ovanta::testing::clickOn(editor->CancelBtn);
    });
    watch.start();
    planner().EditDay(planner().days().grid().cellOfTag(QStringLiteral("5_3_%1").arg(year)));
    watch.stop();
    EXPECT_TRUE(seen);
    QFile saved(group() + QStringLiteral("5_3_%1").arg(year));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(readPlannerEntry(saved.readAll()).Text, QStringLiteral("Dentist at nine and lunch"));
}

}  // namespace
