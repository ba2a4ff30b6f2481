// The program under X with a window manager, its windows opened as a user opens them: every
// window's drawn title strip reads its own caption (one table, support/window_titles.h), the
// master-password dialog and the clip art picker among them; a plain click on the title strip of
// the main window, the year planner, a dialog and the floating column, or on the menu strips of
// the main window and the planner, leaves the window where it was with the keys still reaching
// it, and a drag by the strip moves the window by the drag.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/app_state.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor_x11_steps.h"
#include "main_window/floating_column_window.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"
#include "support/window_drags.h"
#include "support/window_titles.h"
#include "year_planner/year_planner.h"
#include "year_planner/yp_window.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::afterClickAndMove;
using ovanta::testing::afterDrag;
using ovanta::testing::clickOn;
using ovanta::testing::pause;
using ovanta::testing::rectText;
using ovanta::testing::serverGeometry;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

constexpr int kPictureCell = 2;

QWidget* shownNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == name) return widget;
    return nullptr;
}

class ProgramStripsOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    void SetUp() override {
        GraphicsEditorX11Test::SetUp();
        if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
        // The sheet's first cell carries a floating column; another holds a picture.
        const QString sheet = clipData() + QStringLiteral("/Group0/");
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            sheet + QStringLiteral("Group.0"),
            core::textClipData(core::unicodeTextContent(core::kClipCollectionText))));
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            sheet + QStringLiteral("Thumb.0"),
            core::textClipDescription(u"Floating Column", {}, u"Phrases", 0xFFFFFF)));
        const QString column = clipData() + QStringLiteral("/Lists/0L0/");
        ASSERT_TRUE(
            ovanta::testing::writeStoreFile(column + QStringLiteral("Group.0"),
                                            core::textClipData(core::unicodeTextContent(u"in the column"))));
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            column + QStringLiteral("Thumb.0"),
            core::textClipDescription(u"in the column", {}, u"column clip", 0xFFFFFF)));
        ASSERT_NO_FATAL_FAILURE(
            addPictureClip(kPictureCell, filled(160, 100, qRgb(200, 60, 40)), QStringLiteral("red")));
    }

    // Every shown window with the drawn chrome, its strip against the table.
    void checkShownStrips() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !ovanta::testing::chromeOf(*widget)) continue;
            EXPECT_TRUE(ovanta::testing::stripReadsItsTitle(*widget, program->state().ProgramTitle));
            const bool first = checked.insert(widget->objectName().toStdString()).second;
            const QString screens = qEnvironmentVariable("OVANTA_SCREENSHOTS");
            if (first && !screens.isEmpty())
                widget->grab().save(screens + QStringLiteral("/strip-") + widget->objectName() +
                                    QStringLiteral(".png"));
        }
    }

    // One step of the user in a window that may be modal: once the window of that name shows, the
    // strips are checked and `act` runs on it.
    struct Step {
        QString window;
        std::function<void(QWidget&)> act;
    };
    // The steps run in order from a timer, inside whatever modal loop is running; `start` opens
    // the first window. True when every step ran and its windows closed.
    bool runSteps(const std::function<void()>& start, std::vector<Step> steps) {
        std::size_t next = 0;
        bool busy = false;
        QTimer watch;
        watch.setInterval(100);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (busy || next >= steps.size()) return;
            QWidget* shown = shownNamed(steps[next].window);
            if (!shown) return;
            busy = true;
            pause(300);
            checkShownStrips();
            const std::size_t step = next++;
            steps[step].act(*shown);
            busy = false;
        });
        watch.start();
        start();
        const bool done = waitUntil(
            [&] {
                if (next < steps.size()) return false;
                for (const Step& step : steps)
                    if (shownNamed(step.window)) return false;
                return true;
            },
            15000);
        if (!done) ADD_FAILURE() << "the steps got to " << next << " of " << steps.size();
        return done;
    }

    void keyInMainWindow(const char* key) {
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
        xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
    }

    static void closeLater(QWidget& window) {
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    }

    // A click on the point leaves the window where the X server had it, and the keys reach it.
    static void clickMovesNothing(QWidget& window, QPoint at, const char* what) {
        SCOPED_TRACE(what);
        const QRect before = serverGeometry(window);
        const QRect after = afterClickAndMove(window, at);
        EXPECT_EQ(after, before) << "a click left " << what << " following the pointer: " << rectText(before)
                                 << " became " << rectText(after);
        if (after != before) {
            ovanta::testing::clickToLetGo();
            return;
        }
        EXPECT_TRUE(ovanta::testing::keyReaches(window)) << "the keys no longer reach " << what;
    }

    // A drag from the point moves the window by the drag.
    static void dragMovesBy(QWidget& window, QPoint at, QPoint by, const char* what) {
        SCOPED_TRACE(what);
        const QRect before = serverGeometry(window);
        const QRect after = afterDrag(window, at, by);
        EXPECT_LE((after.topLeft() - before.topLeft() - by).manhattanLength(), 2)
            << rectText(before) << " dragged by " << by.x() << "," << by.y() << " became " << rectText(after);
        EXPECT_EQ(after.size(), before.size());
    }

    static QPoint centreOf(QWidget* part) { return part->mapToGlobal(part->rect().center()); }

    std::set<std::string> checked;
};

TEST_F(ProgramStripsOnX11, DISABLED_EveryWindowOpenedReadsItsOwnTitle) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    checkShownStrips();

    // Find, the encryption options with the master-password dialog from their "Log On Now", the
    // general and the view options, each from its key in the main window.
    const auto reject = [](QWidget& dialog) {
        QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
    };
    runSteps([&] { keyInMainWindow("ctrl+f"); }, {{QStringLiteral("FinderForm"), reject}});
    runSteps([&] { keyInMainWindow("ctrl+e"); },
             {{QStringLiteral("EncryptOptions"),
               [](QWidget& options) {
                   auto* logOn = options.findChild<QPushButton*>(QStringLiteral("LogOnBtn"));
                   ASSERT_NE(logOn, nullptr);
                   QMetaObject::invokeMethod(logOn, "click", Qt::QueuedConnection);
               }},
              {QStringLiteral("MainPasswordForm"), reject},
              {QStringLiteral("EncryptOptions"), reject}});
    runSteps([&] { keyInMainWindow("ctrl+g"); }, {{QStringLiteral("SettingsForm"), reject}});
    runSteps([&] { keyInMainWindow("ctrl+t"); }, {{QStringLiteral("ViewSettingsForm"), reject}});

    // The planner from Ctrl+Y, the floating column from its cell.
    keyInMainWindow("ctrl+y");
    ASSERT_TRUE(waitUntil([] { return shownNamed(QStringLiteral("YP")) != nullptr; }, 5000));
    pause(300);
    checkShownStrips();
    program->yearPlanner().window()->closeByOwner();
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(clickAt(window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}))));
    ASSERT_TRUE(waitUntil([] { return shownNamed(QStringLiteral("List")) != nullptr; }, 5000));
    pause(300);
    checkShownStrips();
    shownNamed(QStringLiteral("List"))->close();

    // The graphics editor's clip art picker.
    window->resize(window->width(), window->height() + 300);
    pause(500);
    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, kPictureCell});
    ASSERT_NE(editor, nullptr) << "the editor did not open";
    runSteps([&] { clickOn(editor->ArtAddBtn); }, {{QStringLiteral("ArtForm"), reject}});
    ASSERT_TRUE(clickOn(editor->CancelBtn));

    for (const char* name : {"Edit", "FinderForm", "EncryptOptions", "MainPasswordForm", "SettingsForm",
                             "ViewSettingsForm", "YP", "List", "ArtForm"})
        EXPECT_TRUE(checked.count(name)) << name << " was not checked";
}

TEST_F(ProgramStripsOnX11, DISABLED_AClickOnAStripMovesNoWindowAndADragMovesIt) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    pause(1000);  // the welcome puts the main window beside itself just after the start

    // A dialog: Find, modal, checked from inside its own loop.
    runSteps([&] { keyInMainWindow("ctrl+f"); },
             {{QStringLiteral("FinderForm"), [](QWidget& find) {
                   clickMovesNothing(find, find.mapToGlobal(QPoint(find.width() / 2, 6)),
                                     "the Find dialog's title strip");
                   QMetaObject::invokeMethod(&find, "reject", Qt::QueuedConnection);
               }}});

    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(clickAt(window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}))));
    main_window::FloatingColumnWindow* column = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (column = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; }, 5000));
    pause(500);
    clickMovesNothing(*column, centreOf(column->chrome().MoverLabel), "the floating column's title strip");
    column->close();

    // Beside the caption, whose hover brings its tip.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    QWidget* strip = window->chrome().Mover;
    clickMovesNothing(*window, strip->mapToGlobal(QPoint(3, strip->height() / 2)),
                      "the main window's title strip");
    QWidget* menuStrip = window->menuBarLabel(0)->parentWidget();
    const QRect before = serverGeometry(*window);
    EXPECT_EQ(afterClickAndMove(
                  *window, menuStrip->mapToGlobal(QPoint(menuStrip->width() - 6, menuStrip->height() / 2))),
              before)
        << "a click left the main window following the pointer from its menu strip";

    keyInMainWindow("ctrl+y");
    ASSERT_TRUE(waitUntil([&] { return program->yearPlanner().IsOpen(); }, 5000));
    year_planner::YP* planner = program->yearPlanner().window();
    ASSERT_TRUE(waitUntil([&] { return planner->isVisible() && planner->isActiveWindow(); }, 5000));
    pause(500);
    clickMovesNothing(*planner, centreOf(planner->chrome().MoverLabel), "the planner's title strip");
    clickMovesNothing(*planner, planner->NewMenu->mapToGlobal(QPoint(planner->NewMenu->width() - 6, 4)),
                      "the planner's menu strip");
    dragMovesBy(*planner, centreOf(planner->chrome().MoverLabel), {-60, 40}, "the planner's title strip");
    planner->closeByOwner();
}

}  // namespace
