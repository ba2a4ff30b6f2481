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
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/program_year_planner.h"
#include "core/formats/colours.h"
#include "core/formats/shared_codes.h"
#include "core/look/first_run_windows.h"
#include "core/look/look_types.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "main_window/finder_form.h"
#include "main_window/preview_window.h"
#include "menu_x11_steps.h"
#include "menus_options/popup_menu.h"
#include "support/modal_steps.h"
#include "support/shown_widgets.h"
#include "tray_x11_steps.h"
#include "year_planner/entry_editor.h"
#include "year_planner/planner_entry.h"
#include "year_planner/planner_layout.h"
#include "year_planner/recolor_yp.h"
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

    YearPlanner& planner() { return program->yearPlanner(); }

    bool plannerShown() { return planner().IsOpen() && planner().window()->isVisible(); }

    // Ctrl+Y in the main window, brought to the front: the planner, once it shows.
    void openByCtrlY() {
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
        ASSERT_TRUE(waitUntil([&] { return plannerShown(); }, 5000)) << "Ctrl+Y opened no planner";
    }

    // The window moved by the window manager, asked again until the X server has it there: a
    // move in the window manager's first moments may be lost.
    void moveTo(const QString& id, QPoint to) {
        ASSERT_TRUE(waitUntil(
            [&] {
                xdotool({QStringLiteral("windowmove"), id, QString::number(to.x()), QString::number(to.y())});
                return serverGeometry().topLeft() == to;
            },
            3000))
            << serverGeometry().x() << "," << serverGeometry().y();
    }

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

    ASSERT_NO_FATAL_FAILURE(openByCtrlY());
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
        // The planner's own icon docks to the left of the program's, which came first.
        const int icons = planner().trayIcon().shown() ? 2 : 1;
        ASSERT_TRUE(waitUntil([&] { return tray.panelWidth() >= icons * 20; }, 3000));
        pause(300);
        ASSERT_TRUE(tray.clickIcon("3", icons - 1, icons));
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

using ovanta::testing::ModalSteps;

TEST_F(YearPlannerOnX11, EntriesAreDraggedRenamedEditedAndFound) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(writeEntries());
    {
        QFile lunch(group() + QStringLiteral("20_3_%1").arg(year));
        ASSERT_TRUE(lunch.open(QIODevice::WriteOnly));
        lunch.write(plannerEntryBytes(QStringLiteral("Pizza with Anna"), QStringLiteral("Lunch"), kGreen));
    }
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_NO_FATAL_FAILURE(openByCtrlY());
    YP* yp = planner().window();
    EXPECT_TRUE(waitUntil([&] { return yp->captionBold(); }, 3000));
    pause(700);
    const QString id = QString::number(yp->winId());
    ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("0")}));
    ASSERT_TRUE(waitUntil([&] { return serverGeometry().topLeft() == QPoint(0, 0); }, 3000))
        << serverGeometry().x() << "," << serverGeometry().y();
    pause(500);

    const auto tagOf = [&](int day) { return QStringLiteral("%1_3_%2").arg(day).arg(year); };
    const auto cellOf = [&](int day) { return planner().days().grid().cellOfTag(tagOf(day)); };
    const auto dayPoint = [&](int day) {
        const QPoint at = yp->Background->mapToGlobal(yp->Background->cellRect(cellOf(day)).center());
        if (window->frameGeometry().contains(at)) ADD_FAILURE() << "the main window covers March " << day;
        return at;
    };
    const auto fileOf = [&](int day) { return group() + tagOf(day); };
    const auto entryOf = [&](int day) {
        QFile file(fileOf(day));
        return file.open(QIODevice::ReadOnly) ? readPlannerEntry(file.readAll()) : PlannerEntry{};
    };
    // A press on one day, the pointer moved over the days between and released on the last.
    const auto dragDays = [&](int from, int to, const char* button) {
        movePointerTo(dayPoint(from));
        pause(200);
        xdotool({QStringLiteral("mousedown"), QLatin1String(button)});
        pause(150);
        movePointerTo(dayPoint(from) + QPoint(8, 0));
        pause(150);
        for (int day = from; day <= to; ++day) {
            movePointerTo(dayPoint(day));
            pause(150);
        }
        xdotool({QStringLiteral("mouseup"), QLatin1String(button)});
    };

    // The left button moves the entry's file, the right one copies it.
    dragDays(5, 8, "1");
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(fileOf(8)) && !QFile::exists(fileOf(5)); }, 3000))
        << "the left drag did not move 5 March onto 8 March";
    EXPECT_EQ(entryOf(8).Text, QStringLiteral("Dentist at nine"));
    dragDays(8, 10, "3");
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(fileOf(10)); }, 3000))
        << "the right drag copied nothing";
    EXPECT_TRUE(QFile::exists(fileOf(8)));

    // The day menu's "Rename / Highlight" with a new caption.
    const auto clickItem = [&](int item) {
        auto* menu = ovanta::testing::shownWindow<menus_options::PopupMenu>();
        if (!menu) return false;
        pause(500);
        return clickAt(menu->mapToGlobal(menu->itemRect(item).center()));
    };
    {
        ModalSteps steps({[&] { return clickItem(2); },
                          [&] {
                              auto* dialog = ovanta::testing::shownWindow<RecolorYP>();
                              if (!dialog) return false;
                              pause(300);
                              if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
                                  dialog->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") +
                                                      "/year_planner_highlight.png");
                              dialog->activateWindow();
                              dialog->ClipName->setFocus();
                              pause(200);
                              xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
                              xdotool({QStringLiteral("type"), QStringLiteral("Checkup")});
                              pause(300);
                              if (dialog->ClipName->text() != QStringLiteral("Checkup")) return false;
                              return ovanta::testing::clickOn(dialog->OKBtn);
                          }});
        ASSERT_TRUE(clickAt(dayPoint(10), "3"));
        EXPECT_TRUE(
            waitUntil([&] { return steps.done() && entryOf(10).Caption == QStringLiteral("Checkup"); }, 8000))
            << "step " << steps.next() << ", caption " << entryOf(10).Caption.toStdString();
    }
    EXPECT_EQ(planner().days().shown(cellOf(10)).Caption, QStringLiteral("Checkup"));

    // "Edit" on an empty day: the entry editor, whose saved text is the day's new file.
    {
        ModalSteps steps({[&] { return clickItem(0); },
                          [&] {
                              EditYP* editor = ovanta::testing::shownWindow<EditYP>();
                              if (!editor) return false;
                              pause(300);
                              // Typed again from an empty box until the editor has it all.
                              editor->Text1->clear();
                              editor->activateWindow();
                              editor->Text1->setFocus();
                              pause(200);
                              xdotool({QStringLiteral("type"), QStringLiteral("Call the bank")});
                              pause(300);
                              if (editor->Text1->toPlainText() != QStringLiteral("Call the bank"))
                                  return false;
                              EXPECT_TRUE(editor->RepeatOption[0]->isChecked()) << "not This year only";
                              ovanta::testing::clickOn(editor->SaveBtn);
                              pause(300);
                              return ovanta::testing::clickOn(editor->CancelBtn);
                          }});
        ASSERT_TRUE(clickAt(dayPoint(12), "3"));
        EXPECT_TRUE(waitUntil(
            [&] { return steps.done() && entryOf(12).Text == QStringLiteral("Call the bank"); }, 8000))
            << "step " << steps.next() << ", text " << entryOf(12).Text.toStdString();
    }
    EXPECT_FALSE(planner().PlannerEditorOpen);

    // Ctrl+F, a word of an entry's text and Enter: the marker on that day.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(yp->winId())));
    ASSERT_TRUE(waitUntil([&] { return yp->isActiveWindow(); }, 3000));
    {
        ModalSteps steps({[&] {
            auto* finder = ovanta::testing::shownWindow<main_window::FinderForm>();
            if (!finder) return false;
            pause(300);
            xdotool({QStringLiteral("type"), QStringLiteral("anna")});
            pause(200);
            return xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }});
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+f")}));
        EXPECT_TRUE(waitUntil([&] { return steps.done() && planner().MarkerCell == cellOf(20); }, 8000))
            << "the marker is on cell " << planner().MarkerCell;
    }

    // The Options menu by Alt+O, for the screenshot.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(yp->winId())));
    ASSERT_TRUE(waitUntil([&] { return yp->isActiveWindow(); }, 3000));
    xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
    pause(100);
    xdotool({QStringLiteral("key"), QStringLiteral("o")});
    pause(100);
    xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    menus_options::MenuWindow* options = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (options = ovanta::testing::shownMenu("YPMenuOptions")) != nullptr; }, 3000));
    EXPECT_EQ(options->model().item(2).text, QStringLiteral("Delete Pre %1 entries").arg(year - 1));
    pause(500);
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS")) {
        // The planner with its menu laid where it stands, without the main window that stays on top.
        QImage shot = yp->grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(options->geometry().topLeft() - yp->geometry().topLeft(), options->grab());
        painter.end();
        shot.save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/year_planner_options.png");
    }
    // Right goes on to the Year menu; Esc closes it.
    xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    EXPECT_TRUE(waitUntil([&] { return ovanta::testing::shownMenu("YPMenuYear") != nullptr; }, 3000));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntil([&] { return !ovanta::testing::anyMenuShown(); }, 3000));
    EXPECT_TRUE(planner().IsOpen());
}

// The planner dragged by its menu strip; its left border dragged with the mouse past one month
// column: the window manager holds the planner at one column, its right edge where it was. The planner's own
// tray icon hides it, and shows it again.
TEST_F(YearPlannerOnX11, ItsMenuStripMovesItItsLeftBorderStopsAtOneColumnAndItsTrayIconHidesAndShowsIt) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ovanta::testing::TrayHost tray;
    const bool trayHost = !QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty();
    if (trayHost) ASSERT_NO_FATAL_FAILURE(tray.start());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_NO_FATAL_FAILURE(openByCtrlY());
    YP* yp = planner().window();
    const QString id = QString::number(yp->winId());
    // Away from the main window, which stays on top.
    ASSERT_NO_FATAL_FAILURE(moveTo(id, QPoint(40, 0)));
    pause(1500);
    // Dragged by the menu strip, right of its labels.
    const QPoint strip =
        yp->NewMenu->mapToGlobal(QPoint(yp->NewMenu->width() - 12, yp->NewMenu->height() / 2));
    ASSERT_EQ(QApplication::widgetAt(strip), yp->NewMenu) << "no bare menu strip there";
    movePointerTo(strip);
    pause(200);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    pause(200);
    movePointerTo(strip + QPoint(15, 10));
    pause(200);
    movePointerTo(strip + QPoint(30, 20));
    pause(200);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(waitUntil([&] { return serverGeometry().topLeft() == QPoint(70, 20); }, 3000))
        << "the menu strip did not drag the planner: " << serverGeometry().x() << "," << serverGeometry().y();
    pause(500);
    const QRect before = serverGeometry();
    const int column = yp->minimumWidth();
    ASSERT_GT(before.width(), 3 * column);

    QWidget* left = yp->chrome().Borders[2];
    // In the border's middle part, above the main window, which stays on top.
    const QPoint from = left->mapToGlobal(QPoint(left->width() / 2, 80));
    ASSERT_LT(from.y() + 10, window->frameGeometry().top()) << "the main window is in the way";
    movePointerTo(from);
    pause(200);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    pause(200);
    for (int step = 1; step <= 4; ++step) {
        movePointerTo(from + QPoint(step * before.width() / 4 + 40, 0));
        pause(200);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    pause(1500);
    const QRect narrow = serverGeometry();
    EXPECT_EQ(narrow.right(), before.right()) << "the right edge moved";
    const ResizeLayout layout = layOutPlanner(narrow.width() * 15.0, narrow.height() * 15.0, yp->pitch(),
                                              planner().days().grid().RowsUsed(), planner().HeightSnapOn());
    EXPECT_NEAR(layout.VisibleMonths, 1.0, 0.5) << narrow.width() << " pixels wide";
    EXPECT_GE(narrow.width(), column);

    if (!trayHost) return;
    // The planner's own icon docks to the left of the program's, which came first.
    ASSERT_TRUE(waitUntil([&] { return planner().trayIcon().shown(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return tray.panelWidth() >= 2 * 20; }, 5000))
        << "the planner's icon did not dock";
    pause(PlannerTrayIcon::kDClickMs + 300);
    // In front: the click hides it.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(yp->winId())));
    ASSERT_TRUE(waitUntil([&] { return yp->isActiveWindow(); }, 3000));
    ASSERT_TRUE(tray.clickIcon("1", 0, 2));
    ASSERT_TRUE(waitUntil([&] { return !yp->isVisible(); }, 3000))
        << "the tray click did not hide the planner";
    EXPECT_TRUE(planner().IsOpen());
    pause(PlannerTrayIcon::kDClickMs + 300);
    ASSERT_TRUE(tray.clickIcon("1", 0, 2));
    ASSERT_TRUE(waitUntil([&] { return yp->isVisible(); }, 3000)) << "the second click did not show it";
    EXPECT_TRUE(waitUntil([&] { return serverGeometry() == narrow; }, 3000));
}

// The pointer over a day with an entry: the preview shows the day's whole text at the top of the
// screen, on the side away from the pointer, without taking the focus; over the title strip it
// goes.
TEST_F(YearPlannerOnX11, TheHoverPreviewShowsADaysEntryAwayFromThePointerAndTheTitleStripHidesIt) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(writeEntries());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_NO_FATAL_FAILURE(openByCtrlY());
    YP* yp = planner().window();
    const QString id = QString::number(yp->winId());
    ASSERT_NO_FATAL_FAILURE(moveTo(id, QPoint(40, 0)));
    pause(1500);
    ASSERT_TRUE(waitUntil([&] { return yp->isActiveWindow(); }, 3000));
    const QRect plannerFrame = serverGeometry();

    const int cell = planner().days().grid().cellOfTag(QStringLiteral("5_3_%1").arg(year));
    const QRect box = yp->Background->cellRect(cell);
    const QPoint day = yp->Background->mapToGlobal(box.center());
    ASSERT_GT(day.x(), plannerFrame.center().x()) << "the day lies right of the planner's middle";
    ASSERT_FALSE(window->frameGeometry().contains(day)) << "the main window covers the day";
    movePointerTo(day - QPoint(20, 0));
    pause(100);
    movePointerTo(day);
    main_window::Viewer* preview = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            preview = program->plannerCompanions().preview().window();
            return preview && preview->isVisible();
        },
        3000))
        << "no preview over the day";
    EXPECT_EQ(preview->Label1->toPlainText(), QStringLiteral("Dentist at nine"));
    // The view's mode 2: at the screen's top, 60 twips in from its right edge while the pointer is
    // left of the screen's middle, as the X server has it.
    ASSERT_EQ(program->state().Views.CurrentView.Viewer, 2);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_LT(day.x(), screen.center().x());
    const QString previewId = QString::number(preview->winId());
    EXPECT_TRUE(waitUntil(
        [&] {
            return ovanta::testing::windowGeometry(previewId).topLeft() ==
                   QPoint(screen.right() + 1 - preview->width() - 4, screen.top() + 4);
        },
        3000))
        << ovanta::testing::windowGeometry(previewId).x() << ","
        << ovanta::testing::windowGeometry(previewId).y();
    EXPECT_TRUE(yp->isActiveWindow()) << "the preview took the focus";
    pause(700);
    EXPECT_TRUE(preview->isVisible()) << "the preview did not stay while the pointer rests on the day";
    // Resting on the day also brings its tip, which takes no focus either.
    QWidget* tip = ovanta::testing::waitForShownTopLevel(QStringLiteral("Tips"), 5000);
    ASSERT_NE(tip, nullptr) << "no tip over the day";
    const auto* tipLabel = tip->findChild<QLabel*>();
    ASSERT_NE(tipLabel, nullptr);
    EXPECT_TRUE(tipLabel->text().contains(QStringLiteral("Right click for options")))
        << tipLabel->text().toStdString();
    EXPECT_TRUE(yp->isActiveWindow()) << "the tip took the focus";
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS")) {
        const QRect both = plannerFrame.united(ovanta::testing::windowGeometry(previewId));
        QGuiApplication::primaryScreen()
            ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
            .save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/year_planner_preview.png");
    }

    // Over the title strip it goes.
    movePointerTo(yp->chrome().MoverLabel->mapToGlobal(QPoint(30, 6)));
    EXPECT_TRUE(waitUntil([&] { return !preview->isVisible(); }, 3000))
        << "the title strip left the preview up";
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
