// The automatic clip names: the reading of the typed name, and the dialog, offscreen.
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/numbered_names.h"
#include "main_window/auto_clip_name.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

// The counter holds the last number used, so "PICTURE 007" stores 6 and the next capture gets 007.
// 001 stores 999, from which the count wraps to 001. 999 is not taken as a number: it stays in the
// root. With several numbers the lowest one cuts the text, and what follows it is dropped, as
// "ROOM 101 NOTES" shows.
TEST(AutoClipNameParse, TheLowestNumberFoundCutsTheText) {
    struct Case {
        const char* typed;
        QString root;
        int counter;
        QString next;  // the name of the next capture
    };
    const Case cases[] = {
        {"PICTURE", QStringLiteral("PICTURE"), 0, QStringLiteral("PICTURE 001")},
        {"PICTURE 007", QStringLiteral("PICTURE"), 6, QStringLiteral("PICTURE 007")},
        {"PICTURE 001", QStringLiteral("PICTURE"), 999, QStringLiteral("PICTURE 001")},
        {"PICTURE 998", QStringLiteral("PICTURE"), 997, QStringLiteral("PICTURE 998")},
        {"PICTURE 999", QStringLiteral("PICTURE 999"), 0, QStringLiteral("PICTURE 999 001")},
        {"A 002 B 001", QStringLiteral("A 002 B"), 999, QStringLiteral("A 002 B 001")},
        {"ROOM 101 NOTES", QStringLiteral("ROOM"), 100, QStringLiteral("ROOM 101")},
        {"", QString(), 0, QString()},
    };
    for (const Case& c : cases) {
        // The old root and counter differ from every expected result, so a value left untouched
        // shows up. The last argument is the text before editing; no case types it again, so each
        // one is really read.
        core::AutoClipNames names{QStringLiteral("OLD"), 41};
        applyAutoClipName(names, QString::fromUtf8(c.typed), QStringLiteral("OLD"));
        EXPECT_EQ(names.NextClipName, c.root) << c.typed;
        EXPECT_EQ(names.AutoNameCounter, c.counter) << c.typed;
        if (!c.root.isEmpty()) {
            EXPECT_EQ(names.NextAutoClipName(), c.next) << c.typed;
        }
    }
}

// The same text before and after leaves 41 alone, where reading "PICTURE" afresh would give 0. An
// empty root is the state in which naming is off.
TEST(AutoClipNameParse, AnUnchangedTextKeepsTheCounterAndCancelTurnsNamingOff) {
    core::AutoClipNames names{QStringLiteral("PICTURE"), 41};
    applyAutoClipName(names, QStringLiteral("PICTURE"), QStringLiteral("PICTURE"));
    EXPECT_EQ(names.NextClipName, QStringLiteral("PICTURE"));
    EXPECT_EQ(names.AutoNameCounter, 41);
    cancelAutoClipNames(names);
    EXPECT_TRUE(names.NextClipName.isEmpty());
    EXPECT_EQ(names.AutoNameCounter, 0);
}

class AutoNameDialog : public ::testing::Test, protected testing::LookFixture {
protected:
    std::unique_ptr<GetAutoClipName> open() {
        auto dialog = std::make_unique<GetAutoClipName>(env, names, env.monitor(0));
        dialog->show();
        return dialog;
    }
    // sendEvent delivers at once and straight to the widget, so the tests need no event loop or
    // keyboard focus and can read the dialog's result on the next line.
    void key(QWidget* target, int key, QEvent::Type type) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // The dialog edits this object, so the tests read the outcome here and not from the dialog.
    core::AutoClipNames names{QStringLiteral("PICTURE"), 12};
};

TEST_F(AutoNameDialog, StartsWithTheRootAndTakesTheTypedNameOnEnter) {
    auto dialog = open();
    EXPECT_EQ(dialog->chrome().MoverLabel->text(), "Choose Name");
    EXPECT_EQ(dialog->Text1->text(), "PICTURE");
    EXPECT_TRUE(dialog->HelpLabel->text().startsWith("1. To start numbering from 001"));
    // Accepting splits the text as in the table above: root SHOT, counter 4, next name SHOT 005.
    dialog->Text1->setText(QStringLiteral("SHOT 005"));
    key(dialog->Text1, Qt::Key_Return, QEvent::KeyPress);
    key(dialog->Text1, Qt::Key_Return, QEvent::KeyRelease);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(names.NextClipName, "SHOT");
    EXPECT_EQ(names.AutoNameCounter, 4);
}

TEST_F(AutoNameDialog, CancelTurnsNamingOffAndEscChangesNothing) {
    {
        // Esc must drop the typed text and leave both fields alone. The second block relies on
        // that, since it starts from the same names.
        auto dialog = open();
        dialog->Text1->setText(QStringLiteral("OTHER"));
        key(dialog->Text1, Qt::Key_Escape, QEvent::KeyPress);
        key(dialog->Text1, Qt::Key_Escape, QEvent::KeyRelease);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(names.NextClipName, "PICTURE");
        EXPECT_EQ(names.AutoNameCounter, 12);
    }
    {
        auto dialog = open();
        dialog->CancelBtn->click();
        EXPECT_TRUE(names.NextClipName.isEmpty());
        EXPECT_EQ(names.AutoNameCounter, 0);
    }
}

}  // namespace
}  // namespace ovanta::main_window
