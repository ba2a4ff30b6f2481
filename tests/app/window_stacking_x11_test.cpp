// The program under X with a window manager, with the view as a new user has it (the main window
// kept on top), read back from the X server's stacking list: the year planner, its entry editor
// and the sheet browser open over the main window; the graphics editor opened from the sheet
// browser gives the main window back kept on top; a floating column stands over no part of the
// graphics editor, not even while the editor's menu is open, and comes back kept on top at Exit.
#include <QDate>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/look/stay_on_top.h"
#include "core/store/app_state.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor_x11_steps.h"
#include "main_window/floating_column_window.h"
#include "menus_options/popup_menu.h"
#include "picture_browser/picture_browsers.h"
#include "support/desktop_programs.h"
#include "support/modal_steps.h"
#include "support/sheet_store.h"
#include "year_planner/entry_editor.h"
#include "year_planner/year_planner.h"
#include "year_planner/yp_window.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::ModalSteps;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

QByteArray xprop(const QStringList& arguments) {
    return ovanta::testing::runWhileServing(QStringLiteral("xprop"), arguments).output;
}

// The window manager's stacking list, the lowest first.
QList<WId> stackingOrder() {
    const QByteArray said = xprop(
        {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> order;
    const qsizetype hash = said.indexOf('#');
    if (hash < 0) return order;
    for (const QByteArray& item : said.mid(hash + 1).split(',')) {
        bool ok = false;
        const WId id = item.trimmed().toULongLong(&ok, 0);
        if (ok) order.append(id);
    }
    return order;
}

// Whether the X server stacks `upper` over `lower`, both managed.
bool standsOver(const QWidget* upper, const QWidget* lower) {
    const QList<WId> order = stackingOrder();
    const qsizetype up = order.indexOf(core::nativeWindow(*upper));
    const qsizetype down = order.indexOf(core::nativeWindow(*lower));
    return up >= 0 && down >= 0 && up > down;
}

// The window manager keeps the window above the others.
bool keptAbove(const QWidget* window) {
    return xprop({QStringLiteral("-id"), QString::number(core::nativeWindow(*window)),
                  QStringLiteral("-notype"), QStringLiteral("_NET_WM_STATE")})
        .contains("_NET_WM_STATE_ABOVE");
}

// The window's frame as the X server has it; empty while it is not mapped.
QRect serverFrame(const QWidget* window) {
    const platform::WindowId id = core::nativeWindow(*window);
    const QByteArray info = ovanta::testing::runWhileServing(QStringLiteral("xwininfo"),
                                                             {QStringLiteral("-id"), QString::number(id)})
                                .output;
    if (!info.contains("IsViewable")) return {};
    return ovanta::testing::windowGeometry(QString::number(id));
}

class WindowStackingOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    void SetUp() override {
        GraphicsEditorX11Test::SetUp();
        if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    }

    // Started with the view a new user has: the main window kept on top, as the X server says.
    void startKeptOnTop() {
        ASSERT_NO_FATAL_FAILURE(startAndGreet());
        ASSERT_EQ(program->state().Views.CurrentView.OnTop, -1);
        ASSERT_TRUE(waitUntil([&] { return keptAbove(window); }, 3000))
            << "the main window is not kept on top";
    }

    // `opened` over the main window, where both stand on one part of the screen.
    ::testing::AssertionResult overTheMainWindow(const QWidget* opened) {
        const QRect mainFrame = serverFrame(window);
        const QRect openedFrame = serverFrame(opened);
        if (!mainFrame.intersects(openedFrame))
            return ::testing::AssertionFailure() << "the two do not overlap, so the test shows nothing";
        if (!waitUntil([&] { return standsOver(opened, window); }, 3000))
            return ::testing::AssertionFailure()
                   << opened->objectName().toStdString() << " is under the main window";
        return ::testing::AssertionSuccess();
    }

    // Sheet cell 0 holds a floating column of one text clip.
    void writeColumn() {
        const QString sheet = clipData() + QStringLiteral("/Group0/");
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            sheet + "Group.0", core::textClipData(core::unicodeTextContent(core::kClipCollectionText))));
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            sheet + "Thumb.0", core::textClipDescription(u"Floating Column", {}, u"Phrases", 0xFFFFFF)));
        const QString column = clipData() + QStringLiteral("/Lists/0L0/");
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            column + "Group.0", core::textClipData(core::unicodeTextContent(u"from the column"))));
        ASSERT_TRUE(ovanta::testing::writeStoreFile(
            column + "Thumb.0", core::textClipDescription(u"from the column", {}, u"column clip", 0xFFFFFF)));
    }

    main_window::FloatingColumnWindow* openColumn() {
        movePointerTo(window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0})));
        pause(300);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        main_window::FloatingColumnWindow* column = nullptr;
        waitUntil([&] { return (column = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; },
                  5000);
        return column;
    }
};

TEST_F(WindowStackingOnX11, ThePlannerItsEditorAndTheSheetBrowserOpenOverTheMainWindowKeptOnTop) {
    ASSERT_NO_FATAL_FAILURE(addPictureClip(2, filled(200, 150, qRgb(200, 40, 40)), QStringLiteral("Red")));
    ASSERT_NO_FATAL_FAILURE(startKeptOnTop());

    // Ctrl+Y: the planner opens centred on the monitor, where the main window stands.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, core::nativeWindow(*window)));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
    year_planner::YearPlanner& planner = program->yearPlanner();
    ASSERT_TRUE(waitUntil([&] { return planner.IsOpen() && planner.window()->isVisible(); }, 5000));
    year_planner::YP* yp = planner.window();
    EXPECT_TRUE(overTheMainWindow(yp));

    // The day menu's "Edit" on a day the main window stood over: the entry editor over it too.
    const QRect mainFrame = serverFrame(window);
    QPoint day;
    for (int cell = 0; cell < 365 && day.isNull(); ++cell) {
        const QPoint at = yp->Background->mapToGlobal(yp->Background->cellRect(cell).center());
        if (mainFrame.contains(at) && yp->Background->rect().contains(yp->Background->mapFromGlobal(at)))
            day = at;
    }
    ASSERT_FALSE(day.isNull()) << "no day of the planner lies where the main window stands";
    bool editorOver = false;
    ModalSteps steps({[&] {
                          auto* menu = shownWindow<menus_options::PopupMenu>();
                          if (!menu) return false;
                          pause(300);
                          const QPoint edit = menu->mapToGlobal(menu->itemRect(0).center());
                          if (!movePointerTo(edit)) return false;
                          pause(150);
                          return xdotool({QStringLiteral("click"), QStringLiteral("1")});
                      },
                      [&] {
                          auto* editor = shownWindow<year_planner::EditYP>();
                          if (!editor) return false;
                          pause(500);
                          editorOver = static_cast<bool>(overTheMainWindow(editor));
                          return clickOn(editor->CancelBtn);
                      }});
    ASSERT_TRUE(movePointerTo(day));
    pause(200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    ASSERT_TRUE(waitUntil([&] { return steps.done() && !shownWindow<year_planner::EditYP>(); }, 10000))
        << "the steps got to " << steps.next();
    EXPECT_TRUE(editorOver) << "the entry editor opened under the main window";
    ASSERT_TRUE(clickOn(yp->chrome().xClose));
    ASSERT_TRUE(waitUntil([&] { return !planner.IsOpen(); }, 5000));

    // The View menu's sheet browser.
    picture_browser::PictureBrowserWindow* browser = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(browser));
    EXPECT_TRUE(overTheMainWindow(browser));
}

TEST_F(WindowStackingOnX11, TheGraphicsEditorOpenedFromTheSheetBrowserGivesTheMainWindowBackKeptOnTop) {
    ASSERT_NO_FATAL_FAILURE(addPictureClip(2, filled(200, 150, qRgb(40, 160, 40)), QStringLiteral("Green")));
    ASSERT_NO_FATAL_FAILURE(startKeptOnTop());
    picture_browser::PictureBrowserWindow* browser = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(browser));

    // The strip's "Edit" under the marked thumbnail.
    auto* edit = browser->findChild<QPushButton*>(QStringLiteral("ThumbEditBtn"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(waitUntil([&] { return edit->isVisible(); }, 3000)) << "no strip under a marked thumbnail";
    ASSERT_TRUE(clickOn(edit));
    graphics_editor::EditPic* editor = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (editor = shownWindow<graphics_editor::EditPic>()) != nullptr; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }, 3000));
    pause(500);
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));

    ASSERT_EQ(program->state().Views.CurrentView.OnTop, -1) << "the view no longer keeps it on top";
    EXPECT_TRUE(waitUntil([&] { return keptAbove(window); }, 3000))
        << "the main window came back without its keep-on-top state";
}

TEST_F(WindowStackingOnX11, AFloatingColumnStandsOverNoPartOfTheGraphicsEditorAndComesBackAtExit) {
    ASSERT_NO_FATAL_FAILURE(writeColumn());
    ASSERT_NO_FATAL_FAILURE(addPictureClip(2, filled(200, 150, qRgb(40, 40, 200)), QStringLiteral("Blue")));
    ASSERT_NO_FATAL_FAILURE(startKeptOnTop());
    window->resize(window->width(), window->height() + 300);
    pause(500);
    main_window::FloatingColumnWindow* column = openColumn();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(waitUntil([&] { return keptAbove(column); }, 3000));
    // Beside the main window, clear of the cell the editor is opened from.
    const QString columnId = QString::number(core::nativeWindow(*column));
    const QPoint besides(window->frameGeometry().right() + 20, window->frameGeometry().top());
    ASSERT_TRUE(waitUntil(
        [&] {
            xdotool({QStringLiteral("windowmove"), columnId, QString::number(besides.x()),
                     QString::number(besides.y())});
            return serverFrame(column).topLeft() == besides;
        },
        3000));
    pause(300);
    const QRect columnFrame = serverFrame(column);

    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, 2});
    ASSERT_NE(editor, nullptr);
    pause(500);
    const auto columnStandsOver = [&] {
        return !serverFrame(column).isEmpty() && standsOver(column, editor);
    };
    EXPECT_FALSE(columnStandsOver()) << "the column stands over the editor";

    // The canvas menu, opened where the column stood.
    bool overMenu = false;
    ASSERT_TRUE(rightClickThen<menus_options::PopupMenu>(
        columnFrame.center(),
        [&](menus_options::PopupMenu&) {
            pause(500);
            overMenu = columnStandsOver();
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }))
        << "no canvas menu";
    EXPECT_FALSE(overMenu) << "the column stands over the editor while its menu is open";

    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return !serverFrame(column).isEmpty(); }, 10000))
        << "the column did not come back";
    EXPECT_TRUE(waitUntil([&] { return keptAbove(column) && keptAbove(window); }, 3000))
        << "the column or the main window came back without its keep-on-top state";
}

}  // namespace
