// The year planner used with the pointer under X with a window manager: its own tray icon shows
// its window's picture in Debian's trayer, a quick drag of an entry moves the entry wherever its
// first motion lands, and the entry editor's change question shows its captions whole.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "core/session/tray_icon.h"
#include "menu_x11_steps.h"
#include "menus_options/popup_menu.h"
#include "support/label_fit.h"
#include "support/modal_steps.h"
#include "support/qt_printers.h"
#include "tray_x11_steps.h"
#include "year_planner/entry_editor.h"
#include "year_planner/planner_entry.h"
#include "year_planner/year_planner.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

QImage grabScreen(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// The colours that cover at least a tenth of the picture's opaque pixels.
std::vector<QRgb> mainColours(const QImage& picture) {
    std::map<QRgb, int> counts;
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) < 255) continue;
            ++opaque;
            ++counts[pixel & 0xFFFFFF];
        }
    std::vector<QRgb> colours;
    for (const auto& [colour, count] : counts)
        if (count * 10 >= opaque) colours.push_back(colour);
    return colours;
}

bool shows(const QImage& shot, QRgb colour) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                    std::abs(qBlue(pixel) - qBlue(colour)) <=
                24)
                return true;
        }
    return false;
}

using ovanta::testing::ModalSteps;

class PlannerInUse : public ovanta::testing::MenuProgramTest {
protected:
    int year = QDate::currentDate().year();
    QString group() const { return clipData() + QStringLiteral("/Group97/"); }
    QString fileOf(const QString& tag) const { return group() + tag; }
    YearPlanner& planner() { return program->yearPlanner(); }
    YP* yp() { return planner().window(); }
    QString tagOf(int day, int month = 3) const {
        return QStringLiteral("%1_%2_%3").arg(day).arg(month).arg(year);
    }

    void writeEntry(const QString& tag, const QString& text, const QString& caption) {
        ASSERT_TRUE(QDir().mkpath(group()));
        QFile file(fileOf(tag));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plannerEntryBytes(text, caption, 0xC0FFC0));
    }
    PlannerEntry entryOf(const QString& tag) const {
        QFile file(fileOf(tag));
        return file.open(QIODevice::ReadOnly) ? readPlannerEntry(file.readAll()) : PlannerEntry{};
    }

    // Ctrl+Y in the main window opens the planner; it is moved to the screen's top left corner,
    // away from the main window.
    void openPlanner() {
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
        ASSERT_TRUE(waitUntil([&] { return planner().IsOpen() && yp()->isVisible(); }, 5000)) << "no planner";
        const QString id = QString::number(yp()->winId());
        ASSERT_TRUE(waitUntil(
            [&] {
                xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("0")});
                return ovanta::testing::windowGeometry(id).topLeft() == QPoint(0, 0);
            },
            3000));
        pause(700);
    }
    QPoint dayPoint(const QString& tag) {
        const int cell = planner().days().grid().cellOfTag(tag);
        const QPoint at = yp()->Background->mapToGlobal(yp()->Background->cellRect(cell).center());
        if (window->frameGeometry().contains(at))
            ADD_FAILURE() << "the main window covers " << tag.toStdString();
        return at;
    }
    QString tagAt(QPoint screen) {
        const int cell = yp()->Background->cellAt(yp()->Background->mapFromGlobal(screen));
        return cell < 0 ? QString() : planner().days().grid().cell(cell).Tag;
    }
};

TEST_F(PlannerInUse, ItsOwnTrayIconShowsThePlannerWindowsPicture) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "trayer is not installed";
    ovanta::testing::TrayHost tray;
    ASSERT_NO_FATAL_FAILURE(tray.start());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_TRUE(waitUntil([&] { return program->trayIcon().isShown() && tray.panelWidth() >= 20; }, 5000));
    ASSERT_NO_FATAL_FAILURE(openPlanner());
    ASSERT_TRUE(waitUntil([&] { return planner().trayIcon().shown(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return tray.panelWidth() >= 2 * 20; }, 5000))
        << "the planner's icon did not dock";
    pause(1000);

    // The planner's icon docks left of the program's, which came first: the left half of the
    // panel is its slot, as the screen shows it.
    const QRect panel = tray.panelGeometry();
    const QRect slot(panel.left(), panel.top(), panel.width() / 2, panel.height());
    const QImage shot = grabScreen(slot);
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
        grabScreen(panel).save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/year_planner_tray.png");
    // The picture the planner's title strip shows.
    const QPixmap picture = yp()->chrome().MoverIcon->pixmap();
    ASSERT_FALSE(picture.isNull());
    const int side = std::min(slot.width(), slot.height());
    const std::vector<QRgb> colours =
        mainColours(picture.toImage().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ASSERT_FALSE(colours.empty());
    for (const QRgb colour : colours)
        EXPECT_TRUE(shows(shot, colour)) << "the planner's tray slot lacks colour " << std::hex << colour;
}

// A press on a day with an entry and one motion 30 or 60 pixels away, onto an empty day: the
// entry is dragged there, as with a slow drag, and no day is selected.
TEST_F(PlannerInUse, AQuickDragMovesTheEntryPressed) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(
        writeEntry(tagOf(2), QStringLiteral("Dentist at nine"), QStringLiteral("Dentist")));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_NO_FATAL_FAILURE(openPlanner());

    QString from = tagOf(2);
    for (const int jump : {30, 60}) {
        SCOPED_TRACE(jump);
        const QPoint start = dayPoint(from);
        const QPoint end = start + QPoint(0, jump);
        const QString to = tagAt(end);
        ASSERT_FALSE(to.isEmpty());
        ASSERT_NE(to, from);
        ASSERT_FALSE(QFile::exists(fileOf(to)));
        movePointerTo(start);
        pause(300);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        pause(200);
        movePointerTo(end);
        pause(300);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        EXPECT_TRUE(
            waitUntil([&] { return QFile::exists(fileOf(to)) && !QFile::exists(fileOf(from)); }, 3000))
            << "the entry of " << from.toStdString() << " was not moved to " << to.toStdString();
        EXPECT_EQ(entryOf(to).Text, QStringLiteral("Dentist at nine"));
        EXPECT_EQ(planner().days().shown(planner().days().grid().cellOfTag(to)).Caption,
                  QStringLiteral("Dentist"));
        EXPECT_EQ(planner().selection().SelectionCount(), 0);
        EXPECT_FALSE(planner().dragging());
        from = to;
        pause(500);
    }
}

// The editor opened from the day menu, a text typed and Esc: the question shows every caption
// whole, and "Abandon Changes" closes the editor without a save.
TEST_F(PlannerInUse, TheEditorsQuestionShowsItsCaptionsWholeAndAbandonKeepsTheFile) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(
        writeEntry(tagOf(5), QStringLiteral("Dentist at nine"), QStringLiteral("Dentist")));
    QFile before(fileOf(tagOf(5)));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_NO_FATAL_FAILURE(openPlanner());

    QStringList cut{QStringLiteral("not asked")};
    ModalSteps steps(
        {[&] {
             auto* menu = shownWindow<menus_options::PopupMenu>();
             if (!menu) return false;
             pause(500);
             return clickAt(menu->mapToGlobal(menu->itemRect(0).center()));
         },
         [&] {
             EditYP* editor = shownWindow<EditYP>();
             if (!editor) return false;
             pause(300);
             editor->activateWindow();
             editor->Text1->setFocus();
             editor->Text1->moveCursor(QTextCursor::End);
             pause(200);
             xdotool({QStringLiteral("type"), QStringLiteral(" and lunch")});
             pause(300);
             if (!editor->Text1->toPlainText().endsWith(QStringLiteral("lunch"))) return false;
             // Sent from outside this step: the question's own loop runs the next.
             QTimer::singleShot(0, [] { xdotool({QStringLiteral("key"), QStringLiteral("Escape")}); });
             return true;
         },
         [&] {
             SaveYPChanges* question = shownWindow<SaveYPChanges>();
             if (!question) return false;
             pause(500);
             cut = ovanta::testing::cutTexts(*question);
             if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS")) {
                 // The question over the editor, as the screen shows them.
                 const QRect both = shownWindow<EditYP>()->frameGeometry().united(question->frameGeometry());
                 grabScreen(both).save(qEnvironmentVariable("OVANTA_SCREENSHOTS") +
                                       "/year_planner_question.png");
             }
             return ovanta::testing::clickOn(question->Sbtn[0]);
         }});
    ASSERT_TRUE(clickAt(dayPoint(tagOf(5)), "3"));
    EXPECT_TRUE(waitUntil([&] { return steps.done() && !planner().PlannerEditorOpen; }, 10000))
        << "step " << steps.next();
    EXPECT_TRUE(cut.isEmpty()) << "cut: " << cut.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(shownWindow<EditYP>(), nullptr);
    QFile after(fileOf(tagOf(5)));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
}

}  // namespace
