// The four confirmation questions: their places, texts, answers, Enter and Esc.
#include "main_window/confirmation_dialogs.h"

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/dialog_test_helpers.h"

namespace ovanta::main_window {
namespace {

using testing::typeKey;
using testing::whenShown;

// Monitor 0 is 1920 x 1080 pixels: 28800 x 16200 twips; the dialog 5400 x 2100 twips.
TEST(ConfirmationPlaces, TextOrGraphicOpensAtThePointerAndTurnsAwayFromTheEdges) {
    // The pointer tests need only the first monitor, which textOrGraphicPlace takes as an argument
    // rather than looking it up in the table.
    const core::MonitorInfo monitor = testing::LookFixture::makeTable().at(0);
    const core::TwipsBox dialog{0, 0, 5400, 2100};
    struct Case {
        const char* where;
        core::TwipsPoint pointer;
        core::TwipsPoint place;
    };
    // The normal place is the pointer less 100 twips on both axes, even at the top left corner,
    // where (0, 0) gives (-100, -100). Where the dialog would cross the right or bottom edge, it
    // turns to the pointer's other side: at y 15000, 14900 + 2100 passes 16200, so the top becomes
    // 13000 and the bottom ends 100 below the pointer. Touching an edge still fits: 23400 + 5400
    // is exactly 28800, so the last case is not turned.
    const Case cases[] = {
        {"middle", {12000, 8000}, {11900, 7900}},
        {"top left corner", {0, 0}, {-100, -100}},
        {"near the bottom", {12000, 15000}, {11900, 15000 - 100 - 2100 + 200}},
        {"near the right edge", {27000, 8000}, {27000 - 100 - 5400 + 200, 7900}},
        {"bottom right corner", {28700, 16100}, {28700 - 100 - 5400 + 200, 16100 - 100 - 2100 + 200}},
        {"just fits", {28800 - 5300, 16200 - 2000}, {28800 - 5400, 16200 - 2100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOrGraphicPlace(c.pointer, dialog, monitor), c.place) << c.where;
    }
}

TEST(ConfirmationPlaces, ConfDelFormOffEveryMonitorIsCentredOnTheFirst) {
    const core::MonitorTable table = testing::LookFixture::makeTable();
    // A place on some monitor of the table comes back unchanged.
    EXPECT_EQ(confDelPlace({3000, 3000, 3900, 1900}, table), (core::TwipsPoint{3000, 3000}));
    EXPECT_EQ(confDelPlace({30000, 3000, 3900, 1900}, table),
              (core::TwipsPoint{30000, 3000}));  // on the second
    // This is (12450, 7150). The place asked for has no part in it, so being off the monitors on
    // one axis replaces the other axis too.
    const core::TwipsPoint centred{(28800 - 3900) / 2.0, (16200 - 1900) / 2.0};
    EXPECT_EQ(confDelPlace({-90000, 3000, 3900, 1900}, table), centred);
    EXPECT_EQ(confDelPlace({3000, 90000, 3900, 1900}, table), centred);
}

class Confirmations : public ::testing::Test, protected testing::LookFixture {
protected:
    Confirmations() { ports.mainWindow.geometry = {1500, 1500, 9000, 6000}; }
    core::AppState state;
    testing::RecordingMainWindowPort ports;
    // Built from state and ports, so it must stay declared after them: members are initialised in
    // declaration order. The one recording port fills both port parameters.
    ConfirmationDialogs dialogs{env, state, ports, ports};
};

TEST_F(Confirmations, EnterAtOnceAnswersWithTheFirstButtonAndEscCancelsOnlyTheDeleteQuestion) {
    struct Case {
        const char* dialog;
        std::function<int()> show;
        // Held as int because the questions answer with different types; the delete question
        // answers yes or no, so its Delete is 1.
        int enterAnswer;
        bool escCloses;
    };
    const auto overwrite = [this] { return int(dialogs.ShowOverwriteForm({3000, 3000}, env.monitor(0))); };
    const auto remove = [this] {
        return int(dialogs.ShowConfDelForm(QStringLiteral("Permanently delete this clip?"), {3000, 3000}));
    };
    const auto save = [this] { return int(dialogs.ShowSaveChanges({1500, 1500, 9000, 6000})); };
    const auto editor = [this] { return int(dialogs.ShowTextOrGraphic(env.monitor(0))); };
    const Case cases[] = {
        {"OverwriteForm", overwrite, int(OverwriteAnswer::Overwrite), false},
        {"ConfDelForm", remove, 1, true},
        {"SaveChanges", save, int(SaveChangesAnswer::Save), false},
        {"TextOrGraphic", editor, int(EditorChoice::Text), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Queued before show(), because show() blocks until the dialog is answered and the zero
        // timer fires inside the dialog's own event loop.
        whenShown<QuestionDialog>([](QuestionDialog& d) { typeKey(d, Qt::Key_Return); });
        EXPECT_EQ(c.show(), c.enterAnswer);

        // Enter has closed the first showing, so Esc is tried on a second one.
        bool closedByEsc = false;
        whenShown<QuestionDialog>([&closedByEsc](QuestionDialog& d) {
            typeKey(d, Qt::Key_Escape);
            closedByEsc = !d.isVisible();
            // A dialog that ignores Esc stays modal, and without this click show() would not
            // return. closedByEsc is taken before the click, or the click would pass for a close
            // by Esc.
            if (d.isVisible()) d.Buttons.last()->click();
        });
        c.show();
        EXPECT_EQ(closedByEsc, c.escCloses);
    }
    // Four dialogs shown twice make eight showings; less the two of the delete question, that
    // leaves 6.
    EXPECT_EQ(sound.played().count(QStringLiteral("exclamation")),
              6);  // every showing but the delete question's (its caller plays it)
}

TEST_F(Confirmations, EachQuestionShowsItsTextsAndButtonsInTabOrder) {
    struct Case {
        const char* dialog;
        // Drops the answer, since this test looks only at the open dialog.
        std::function<void()> show;
        QString title;
        QStringList lines;
        QStringList tabOrder;
    };
    const Case cases[] = {
        {"OverwriteForm",
         [this] {
             dialogs.ShowOverwriteForm({3000, 3000}, env.monitor(0));
         },
         env.ProgramTitle,
         {QStringLiteral("What would you like to do?")},
         {QStringLiteral("Overwrite Existing Clip"), QStringLiteral("Insert Clip Here"),
          QStringLiteral("Cancel")}},
        {"ConfDelForm",
         [this] {
             dialogs.ShowConfDelForm(QStringLiteral("Permanently delete these 3 clips?"), {3000, 3000});
         },
         QStringLiteral("Confirm Delete"),
         {QStringLiteral("Permanently delete these 3 clips?")},
         {QStringLiteral("Delete"), QStringLiteral("Cancel")}},
        {"SaveChanges",
         [this] {
             dialogs.ShowSaveChanges({1500, 1500, 9000, 6000});
         },
         env.ProgramTitle,
         {QStringLiteral("This clip has been edited.")},
         {QStringLiteral("Save Changes"), QStringLiteral("Abandon Changes"), QStringLiteral("Cancel")}},
        {"TextOrGraphic",
         [this] { dialogs.ShowTextOrGraphic(env.monitor(0)); },
         QStringLiteral("Choose Editor"),
         {QStringLiteral("The clip contains both text and graphic formats."),
          QStringLiteral("Whichever format you edit, the other will be discarded.")},
         {QStringLiteral("Edit the text"), QStringLiteral("Edit the graphic"), QStringLiteral("Cancel")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The checks run while the dialog is open. Holding c by reference is enough, because
        // show() does not return before they are done.
        whenShown<QuestionDialog>([&c](QuestionDialog& d) {
            EXPECT_EQ(d.chrome().MoverLabel->text(), c.title);
            QStringList lines;
            for (QLabel* line : d.Lines) lines << line->text();
            EXPECT_EQ(lines, c.lines);
            // The buttons in the focus chain from the one with the focus.
            QStringList order;
            QWidget* focus = d.focusWidget();
            // The focus chain is a ring that also holds widgets other than buttons. The walk ends
            // once it has as many buttons as the dialog, so none is listed twice, and the limit of
            // 100 steps ends it when a button cannot be reached by Tab.
            for (int step = 0; step < 100 && focus && order.size() < d.Buttons.size(); ++step) {
                if (auto* button = qobject_cast<QPushButton*>(focus)) order << button->text();
                focus = focus->nextInFocusChain();
            }
            EXPECT_EQ(order, c.tabOrder);
            d.Buttons.last()->click();
        });
        c.show();
    }
}

TEST_F(Confirmations, AnAnsweredQuestionSwallowsTheNextKeyExceptTheSaveQuestion) {
    // Buttons is not in tab order: index 0 answers no here although Delete comes first in the
    // focus chain, and index 1 below answers Save.
    whenShown<QuestionDialog>([](QuestionDialog& d) { d.Buttons[0]->click(); });
    EXPECT_FALSE(dialogs.ShowConfDelForm(QStringLiteral("Sure?"), {3000, 3000}));
    EXPECT_TRUE(state.SwallowKeyPress);

    // The delete question left the flag set; it must be down again to show that the save question
    // does not raise it.
    state.SwallowKeyPress = false;
    whenShown<QuestionDialog>([](QuestionDialog& d) { d.Buttons[1]->click(); });
    EXPECT_EQ(dialogs.ShowSaveChanges({1500, 1500, 9000, 6000}), SaveChangesAnswer::Save);
    EXPECT_FALSE(state.SwallowKeyPress);
}

TEST_F(Confirmations, TheDeleteQuestionStandsWhereItsCallerPutItOrCentredOnTheFirstMonitor) {
    QList<QPoint> places;
    // The first place lies on a monitor, the second far to the left of them all, so one is kept
    // and the other replaced.
    for (const core::TwipsPoint& asked : {core::TwipsPoint{3000, 4500}, core::TwipsPoint{-60000, 4500}}) {
        whenShown<ConfDelForm>([&places](ConfDelForm& d) {
            places << d.pos();
            d.Buttons[0]->click();
        });
        dialogs.ShowConfDelForm(QStringLiteral("Sure?"), asked);
        EXPECT_EQ(env.Reshow().Reload, 0);
    }
    // Stops the test if a dialog did not open, since both places are indexed next.
    ASSERT_EQ(places.size(), 2);
    // 15 twips make a pixel: 3000 / 15 = 200 and 4500 / 15 = 300.
    EXPECT_EQ(places[0], QPoint(200, 300));
    const core::TwipsBox centred = core::centredOnMonitor(3900, 1900, env.monitor(0));
    // The centre does not always fall on a whole pixel, as with 7150 / 15 = 476.67, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(places[1].x(), centred.Left / 15, 1);
    EXPECT_NEAR(places[1].y(), centred.Top / 15, 1);
}

TEST_F(Confirmations, TextOrGraphicOpensAtThePointer) {
    pointer = QPoint(1900, 1060);  // the bottom right corner of the first monitor
    QPoint place;
    QSize size;
    // The captured place and size are filled before ShowTextOrGraphic returns, so they can be
    // compared right after it.
    whenShown<TextOrGraphic>([&](TextOrGraphic& d) {
        place = d.pos();
        size = d.size();
        d.Buttons[2]->click();
    });
    EXPECT_EQ(dialogs.ShowTextOrGraphic(env.monitor(0)), EditorChoice::Cancel);
    // The turned place in pixels, reckoned from the size the dialog really had: its right and
    // bottom edges end 100 twips, about 6.7 pixels, beyond the pointer.
    EXPECT_NEAR(place.x(), 1900 - 100 / 15.0 - size.width() + 200 / 15.0, 1);
    EXPECT_NEAR(place.y(), 1060 - 100 / 15.0 - size.height() + 200 / 15.0, 1);
}

}  // namespace
}  // namespace ovanta::main_window
