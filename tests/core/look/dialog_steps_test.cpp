// The chrome table of the small dialogs, their Enter and Esc, and the caller's steps.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/dialog_steps.h"
#include "core/look/look_fixture.h"

namespace ovanta::core {
namespace {

using testing::LookFixture;

TEST(DialogChromeTable, EachDialogCarriesItsPiecesTitleAndKeys) {
    struct Row {
        DialogForm form;
        const char* title;
        bool icon, closeBox, watcher;
        EnterKey enter;
        EscKey esc;
    };
    const Row rows[] = {
        {DialogForm::Rename, "Rename Clip", true, true, true, EnterKey::Confirm, EscKey::OnRelease},
        {DialogForm::Recolor, " Highlight Clip", true, true, true, EnterKey::Control, EscKey::OnRelease},
        {DialogForm::OverwriteForm, "", false, false, true, EnterKey::Control, EscKey::None},
        {DialogForm::ConfDelForm, "Confirm Delete", false, false, true, EnterKey::Control, EscKey::OnPress},
        {DialogForm::SaveChanges, "To use mouse here, hold down the Ctrl key", false, false, false,
         EnterKey::Control, EscKey::None},
        {DialogForm::TextOrGraphic, "Choose Editor", false, false, true, EnterKey::Control, EscKey::None},
        {DialogForm::FFOptionsForm, "FF Button Options", true, true, true, EnterKey::Control,
         EscKey::OnRelease},
        {DialogForm::FileTypeForm, "File Type", true, true, true, EnterKey::Control, EscKey::OnPress},
        {DialogForm::SlotNosColorForm, "Number Font", true, true, false, EnterKey::Confirm, EscKey::OnPress},
        {DialogForm::FontsForm, "", true, true, false, EnterKey::Control, EscKey::OnPress},
        {DialogForm::FinderForm, "Find...", false, false, true, EnterKey::Control, EscKey::OnPress},
        {DialogForm::ReplaceForm, "Replace", true, true, true, EnterKey::Control, EscKey::OnRelease},
        {DialogForm::TxtSettings, "Txt Button Options", true, true, true, EnterKey::Control, EscKey::OnRelease},
        {DialogForm::AutoTxtSettings, "Text Processing Options", true, true, true, EnterKey::Control,
         EscKey::OnRelease},
    };
    for (const Row& r : rows) {
        const DialogChrome& row = dialogChrome(r.form);
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Form, r.form);
        EXPECT_STREQ(row.Title, r.title);
        EXPECT_EQ(row.Parts.Icon, r.icon);
        EXPECT_EQ(row.Parts.CloseBox, r.closeBox);
        EXPECT_EQ(row.Parts.Watcher, r.watcher);
        EXPECT_EQ(row.Enter, r.enter);
        EXPECT_EQ(row.Esc, r.esc);
    }
}

// A dialog of any row with a text box and two buttons; Enter's confirm is counted.
class RowDialog : public ChromedDialog {
public:
    RowDialog(LookEnvironment& env, DialogForm which) : ChromedDialog(env, which, 4500, 2400) {
        Text = new QLineEdit(this);
        form().add(Text, QStringLiteral("Text"), {300, 600, 3000, 300});
        First = new QPushButton(QStringLiteral("First"), this);
        form().add(First, QStringLiteral("First"), {300, 1200, 1200, 375});
        Second = new QPushButton(QStringLiteral("Second"), this);
        form().add(Second, QStringLiteral("Second"), {1800, 1200, 1200, 375});
        connect(First, &QPushButton::clicked, this, [this] { done(10); });
        connect(Second, &QPushButton::clicked, this, [this] { done(11); });
        chrome().load(env.monitor(0));
    }
    void confirm() override {
        ++confirms;
        done(20);
    }
    QLineEdit* Text;
    QPushButton* First;
    QPushButton* Second;
    int confirms = 0;
};

void sendKey(QWidget& target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void pressAndRelease(QWidget& target, int key) {
    sendKey(target, QEvent::KeyPress, key);
    sendKey(target, QEvent::KeyRelease, key);
}

class ChromedDialogs : public ::testing::Test, protected LookFixture {};

TEST_F(ChromedDialogs, EnterConfirmsWhenItComesUpEvenFromTheTextBox) {
    RowDialog dialog(env, DialogForm::Rename);
    dialog.show();
    dialog.Text->setFocus();
    sendKey(*dialog.Text, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.confirms, 0);
    sendKey(*dialog.Text, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(dialog.confirms, 1);
    EXPECT_EQ(dialog.result(), 20);
    EXPECT_EQ(dialog.chrome().MoverLabel->text(), QStringLiteral("Rename Clip"));
}

TEST_F(ChromedDialogs, WithoutAnEnterKeyTheFocusedButtonAnswers) {
    RowDialog dialog(env, DialogForm::OverwriteForm);
    dialog.show();
    // From the text box no button answers.
    dialog.Text->setFocus();
    pressAndRelease(*dialog.Text, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.Second->setFocus();
    pressAndRelease(*dialog.Second, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 11);
    EXPECT_EQ(dialog.confirms, 0);
}

TEST_F(ChromedDialogs, EscCancelsAsTheTableSays) {
    struct Case {
        DialogForm form;
        bool closedOnPress;
        bool closedOnRelease;
    };
    for (const Case& c : {Case{DialogForm::Rename, false, true}, Case{DialogForm::ConfDelForm, true, true},
                          Case{DialogForm::TextOrGraphic, false, false}}) {
        RowDialog dialog(env, c.form);
        SCOPED_TRACE(dialog.row().Name);
        dialog.show();
        dialog.First->setFocus();
        sendKey(*dialog.First, QEvent::KeyPress, Qt::Key_Escape);
        EXPECT_EQ(!dialog.isVisible(), c.closedOnPress);
        sendKey(*dialog.First, QEvent::KeyRelease, Qt::Key_Escape);
        EXPECT_EQ(!dialog.isVisible(), c.closedOnRelease);
        if (c.closedOnRelease) {
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
    }
}

TEST_F(ChromedDialogs, TheOpenerIsTheMonitorUnderTheWindowsCorner) {
    env.MainMonitorIndex = 0;
    EXPECT_EQ(dialogOpenerMonitor(env, QRect(2000, 100, 800, 600)).Index, env.monitor(1).Index);
    EXPECT_EQ(dialogOpenerMonitor(env, QRect(100, 100, 800, 600)).Index, env.monitor(0).Index);
    env.MainMonitorIndex = 1;
    EXPECT_EQ(dialogOpenerMonitor(env, QRect()).Index, env.monitor(1).Index);
}

// Answers a dialog as soon as its modal loop runs.
void answerWhenShown(std::function<void()> answer) {
    QTimer::singleShot(0, std::move(answer));
}

TEST_F(ChromedDialogs, ShowDialogPlacesShowsOnceAndReadsTheAnswer) {
    int made = 0;
    MonitorInfo madeFor;
    const int answer = ShowDialog<RowDialog>(
        env, env.monitor(1),
        [&](const MonitorInfo& opener) {
            ++made;
            madeFor = opener;
            auto dialog = std::make_unique<RowDialog>(env, DialogForm::TextOrGraphic);
            RowDialog* d = dialog.get();
            answerWhenShown([d] { d->Second->click(); });
            return dialog;
        },
        [](RowDialog& d) { return d.result(); },
        [](const TwipsBox&) {
            return TwipsPoint{3000, 1500};
        });
    EXPECT_EQ(answer, 11);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(madeFor, env.monitor(1));
    EXPECT_EQ(env.Reshow().Reload, 0);
}

TEST_F(ChromedDialogs, AHandedOverPlaceIsKeptAndAReshowShowsTheDialogAgain) {
    // The caller hands the place over (as the delete question's callers do); the first
    // dialog hands a re-show over once more.
    env.Reshow() = {-1, 6000, 3000, QStringLiteral("Sure?")};
    QList<QPoint> places;
    int made = 0;
    const int answer = ShowDialog<RowDialog>(
        env, env.monitor(0),
        [&](const MonitorInfo&) {
            auto dialog = std::make_unique<RowDialog>(env, DialogForm::ConfDelForm);
            RowDialog* d = dialog.get();
            places << d->pos();
            const bool first = made++ == 0;
            answerWhenShown([this, d, first] {
                if (first) {
                    env.Reshow() = {-1, 7500, 4500, env.Reshow().Message};
                    d->reject();
                } else {
                    d->First->click();
                }
            });
            return dialog;
        },
        [](RowDialog& d) { return d.result(); }, [](const TwipsBox&) { return TwipsPoint{}; });
    EXPECT_EQ(answer, 10);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(places, (QList<QPoint>{{400, 200}, {500, 300}}));
    EXPECT_EQ(env.Reshow().Reload, 0);
}

}  // namespace
}  // namespace ovanta::core
