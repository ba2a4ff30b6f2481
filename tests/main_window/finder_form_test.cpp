#include "main_window/finder_form.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "dialog_test_helpers.h"
#include "doubles/recording_main_window_port.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

class FinderFormTest : public ::testing::Test, protected testing::LookFixture {
protected:
    FinderFormTest() {
        app.FindText = QStringLiteral("invoice");
        window.mainWindow.geometry = {1500, 1500, 9000, 6000};
    }

    core::AppState app;
    testing::RecordingMainWindowPort window;
    MainFinder finder{env, app, window};
};

TEST_F(FinderFormTest, EnterFindsTheTypedTextAndEscCancels) {
    struct Case {
        const char* what;
        QString typed;  // null: the text it opened with
        int key;
        std::optional<QString> found;
        bool swallow;
    };
    const Case cases[] = {
        {"Enter on the text it opened with", QString(), Qt::Key_Return, QStringLiteral("invoice"), false},
        {"F3 on a new text", QStringLiteral("Tax 2021"), Qt::Key_F3, QStringLiteral("Tax 2021"), false},
        {"Esc", QStringLiteral("Tax"), Qt::Key_Escape, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.FindText = QStringLiteral("invoice");
        app.SwallowKeyPress = false;
        QString opened;
        testing::whenShown<FinderForm>([&](FinderForm& dialog) {
            opened = dialog.Text1->text();
            EXPECT_EQ(dialog.Text1->selectedText(), opened);
            if (!c.typed.isNull()) dialog.Text1->setText(c.typed);
            testing::typeKey(dialog, c.key);
        });
        EXPECT_EQ(finder.ShowFinderForm(), c.found);
        EXPECT_EQ(opened, QStringLiteral("invoice"));
        EXPECT_EQ(app.FindText, c.found.value_or(QStringLiteral("invoice")));
        EXPECT_EQ(app.SwallowKeyPress, c.swallow);
    }
}

TEST_F(FinderFormTest, AnEmptyBoxSoundsAndStaysOpen) {
    bool stayed = false;
    testing::whenShown<FinderForm>([&](FinderForm& dialog) {
        dialog.Text1->clear();
        testing::typeKey(dialog, Qt::Key_Return);
        stayed = dialog.isVisible();
        dialog.CancelBtn->click();
    });
    EXPECT_EQ(finder.ShowFinderForm(), std::nullopt);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(sound.played(), QStringList{QStringLiteral("exclamation")});
}

TEST_F(FinderFormTest, TheThreeDialogsDifferInCtrlTAndWhenEnterActs) {
    struct Case {
        FinderKind kind;
        bool ctrlTInsertsTab;
        bool enterActsOnPress;
    };
    const Case cases[] = {
        {FinderKind::Main, false, true},
        {FinderKind::Editor, true, false},
        {FinderKind::Planner, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        FinderForm dialog(env, c.kind, QStringLiteral("ab"), table.primary());
        dialog.show();
        dialog.Text1->setFocus();
        dialog.Text1->setCursorPosition(1);
        QKeyEvent ctrlT(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier, QStringLiteral("\x14"));
        QApplication::sendEvent(dialog.Text1, &ctrlT);
        EXPECT_EQ(dialog.Text1->text(), c.ctrlTInsertsTab ? QStringLiteral("a\tb") : QStringLiteral("ab"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog.Text1, &press);
        EXPECT_EQ(dialog.found().has_value(), c.enterActsOnPress);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog.Text1, &release);
        EXPECT_EQ(dialog.found(), dialog.Text1->text());
    }
}

TEST_F(FinderFormTest, ThePlannersFindSetsFindStartAndRaisesThePlanner) {
    PlannerFinder planner{env, app};
    QWidget window;
    window.setGeometry(200, 150, 600, 400);
    window.show();
    const struct {
        int key;
        int findStart;
    } cases[] = {{Qt::Key_F3, 1}, {Qt::Key_Escape, 0}};
    for (const auto& c : cases) {
        testing::whenShown<FinderForm>([&](FinderForm& dialog) {
            EXPECT_EQ(dialog.kind(), FinderKind::Planner);
            EXPECT_EQ(dialog.pos(), window.pos() + QPoint(12, 12));  // 180 twips
            testing::typeKey(dialog, c.key);
        });
        planner.ShowFinderForm3(window);
        EXPECT_EQ(app.FindStart, c.findStart);
    }
    EXPECT_EQ(app.FindText, QStringLiteral("invoice"));
}

TEST(FinderPlace, BesideTheOpenerOrCentredOnItsMonitor) {
    const core::MonitorInfo monitor = testing::LookFixture::makeTable().entryOrFirst(0);
    const core::TwipsBox dialog{0, 0, 4500, 1950};
    EXPECT_EQ(finderPlace(dialog, {3000, 2000}, monitor), (core::TwipsPoint{3180, 2180}));
    const core::TwipsBox centred = core::centredOnMonitor(4500, 1950, monitor);
    EXPECT_EQ(finderPlace(dialog, {-900, 2000}, monitor), centred.topLeft());
}

}  // namespace
}  // namespace ovanta::main_window
