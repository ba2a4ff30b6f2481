#include "year_planner/entry_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "support/label_fit.h"
#include "support/qt_printers.h"
#include "year_planner/planner_fixture.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::FileOp;
using ovanta::testing::PlannerFixture;

class EntryEditor : public PlannerFixture {
protected:
    EntryEditor() { planner.Load(core::WindowState::Normal); }

    int cellOf(const char* tag) const { return planner.days().grid().cellOfTag(QLatin1String(tag)); }

    // Opens the editor for a day through the planner and acts on it while it is shown; an editor
    // the actions left open is closed without saving afterwards.
    bool editDay(const char* tag, const std::function<void(EditYP&)>& act) {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* editor = qobject_cast<EditYP*>(widget);
                if (!editor || !editor->isVisible()) continue;
                reached = true;
                act(*editor);
                if (editor->isVisible()) editor->done(0);
                return;
            }
        });
        planner.EditDay(cellOf(tag));
        return reached;
    }

    std::optional<PlannerEntry> entryFile(const QString& name) const {
        const std::optional<QByteArray> bytes = fake.files.contents(kGroup + name);
        if (!bytes) return std::nullopt;
        return readPlannerEntry(*bytes);
    }

    static void key(QWidget* target, int code, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, code, modifiers, text);
        QApplication::sendEvent(target, &up);
    }

    static void click(QWidget* target, Qt::MouseButton button) {
        const QPointF inside(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, inside, target->mapToGlobal(inside), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, inside, target->mapToGlobal(inside), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }
};

TEST_F(EntryEditor, TheCaptionComesFromTheBoxOrTheTextsFirstLine) {
    struct Case {
        const char* tag;
        QString caption;
        QString text;
        QString saved;
    };
    const Case cases[] = {
        {"6_3_2024", QStringLiteral("Own caption"), QStringLiteral("Text"), QStringLiteral("Own caption")},
        {"7_3_2024", QString(), QStringLiteral("  Call the bank\nabout the loan"),
         QStringLiteral("Call the bank")},
        {"8_3_2024", QString(), QString(), QStringLiteral("Undisplayable Clip")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(editDay(c.tag, [&](EditYP& editor) {
            EXPECT_EQ(editor.chrome().MoverLabel->text(), QStringLiteral("Editor"));
            EXPECT_TRUE(editor.RepeatOption[0]->isChecked());
            editor.ClipName->setText(c.caption);
            editor.Text1->setPlainText(c.text);
            click(editor.SaveBtn, Qt::LeftButton);
        }));
        const std::optional<PlannerEntry> saved = entryFile(QLatin1String(c.tag));
        ASSERT_TRUE(saved) << c.tag;
        EXPECT_EQ(saved->Form, EntryForm::Current);
        EXPECT_EQ(saved->Caption, c.saved) << c.tag;
        EXPECT_EQ(saved->Text, QString(c.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        // The day cell shows it at once.
        EXPECT_EQ(planner.days().shown(cellOf(c.tag)).Caption, c.saved);
    }
}

TEST_F(EntryEditor, SavingThisYearOnlyOverAnEveryYearEntryMovesIt) {
    addEntry(QStringLiteral("9_3"), QStringLiteral("Every"), 0xC0C0FF, QStringLiteral("every year"));
    addEntry(QStringLiteral("9_3_2024"), QStringLiteral("Once"), 0xC0FFC0, QStringLiteral("this year"));
    ASSERT_TRUE(editDay("9_3_2024", [&](EditYP& editor) {
        EXPECT_TRUE(editor.RepeatOption[1]->isChecked());
        EXPECT_EQ(editor.ClipName->text(), QStringLiteral("Every"));
        EXPECT_EQ(editor.Text1->toPlainText(), QStringLiteral("every year"));
        EXPECT_EQ(editor.colorButtons().selected(), 1);
        editor.RepeatOption[0]->setChecked(true);
        EXPECT_TRUE(editor.save());
    }));
    EXPECT_FALSE(fake.files.contents(kGroup + QStringLiteral("9_3")));
    EXPECT_EQ(entryFile(QStringLiteral("9_3_2024"))->Caption, QStringLiteral("Every"));
    EXPECT_EQ(entryFile(QStringLiteral("9_3_2024"))->Text, QStringLiteral("every year"));
}

TEST_F(EntryEditor, AFailedWriteLeavesBothFilesAsTheyWere) {
    addEntry(QStringLiteral("9_3"), QStringLiteral("Every"), 0xC0C0FF, QStringLiteral("every year"));
    addEntry(QStringLiteral("9_3_2024"), QStringLiteral("Once"), 0xC0FFC0, QStringLiteral("this year"));
    const QByteArray every = *fake.files.contents(kGroup + QStringLiteral("9_3"));
    const QByteArray once = *fake.files.contents(kGroup + QStringLiteral("9_3_2024"));
    fake.files.failAlways(FileOp::WriteAtomic, kGroup + QStringLiteral("9_3_2024"),
                          platform::FileError::DiskFull);
    ASSERT_TRUE(editDay("9_3_2024", [&](EditYP& editor) {
        editor.RepeatOption[0]->setChecked(true);
        editor.Text1->setPlainText(QStringLiteral("changed"));
        EXPECT_FALSE(editor.save());
        EXPECT_TRUE(editor.isVisible());
    }));
    EXPECT_EQ(fake.files.contents(kGroup + QStringLiteral("9_3")), every);
    EXPECT_EQ(fake.files.contents(kGroup + QStringLiteral("9_3_2024")), once);
}

TEST_F(EntryEditor, ATextOnlyEditKeepsAColourNoButtonHas) {
    addEntry(QStringLiteral("10_3_2024"), QStringLiteral("Custom"), 0x9AB0C0, QStringLiteral("old"));
    ASSERT_TRUE(editDay("10_3_2024", [&](EditYP& editor) {
        EXPECT_EQ(editor.colorButtons().selected(), -1);
        editor.Text1->setPlainText(QStringLiteral("new"));
        EXPECT_TRUE(editor.save());
    }));
    EXPECT_EQ(entryFile(QStringLiteral("10_3_2024"))->Color, 0x9AB0C0);
    // A dark stored colour selects button 0 (white) and is saved white with the next edit; a save
    // without one writes nothing.
    addEntry(QStringLiteral("11_3_2024"), QStringLiteral("Dark"), 0x101010, QStringLiteral("old"));
    ASSERT_TRUE(editDay("11_3_2024", [&](EditYP& editor) {
        EXPECT_EQ(editor.colorButtons().selected(), 0);
        EXPECT_TRUE(editor.save());
        EXPECT_EQ(entryFile(QStringLiteral("11_3_2024"))->Color, 0x101010);
        editor.Text1->setPlainText(QStringLiteral("new"));
        EXPECT_TRUE(editor.save());
    }));
    EXPECT_EQ(entryFile(QStringLiteral("11_3_2024"))->Color, 0xFFFFFF);
}

TEST_F(EntryEditor, OnlyAChangedTextAsksBeforeClosing) {
    addEntry(QStringLiteral("12_3_2024"), QStringLiteral("Lunch"), 0xC0FFC0, QStringLiteral("with Ann"));
    // A caption or colour changed alone closes without the question, and unsaved.
    ASSERT_TRUE(editDay("12_3_2024", [&](EditYP& editor) {
        editor.ClipName->setText(QStringLiteral("Dinner"));
        editor.colorButtons().select(4);
        click(editor.CancelBtn, Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
    }));
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(entryFile(QStringLiteral("12_3_2024"))->Caption, QStringLiteral("Lunch"));

    struct Case {
        SaveYPAnswer answer;
        bool staysOpen;
        QString savedText;
    };
    for (const Case c : {Case{SaveYPAnswer::Cancel, true, QStringLiteral("with Ann")},
                         Case{SaveYPAnswer::Abandon, false, QStringLiteral("with Ann")},
                         Case{SaveYPAnswer::Save, false, QStringLiteral("with Bob")}}) {
        host.answer = c.answer;
        host.questions = 0;
        ASSERT_TRUE(editDay("12_3_2024", [&](EditYP& editor) {
            editor.Text1->setPlainText(QStringLiteral("with Bob"));
            key(editor.Text1, Qt::Key_Escape, Qt::NoModifier);
            EXPECT_EQ(editor.isVisible(), c.staysOpen);
        }));
        EXPECT_EQ(host.questions, 1);
        EXPECT_EQ(entryFile(QStringLiteral("12_3_2024"))->Text, c.savedText);
    }
}

TEST_F(EntryEditor, TheChangeQuestionShowsEveryCaptionWhole) {
    SaveYPChanges question(look, nullptr);
    question.show();
    QApplication::processEvents();
    const QStringList cut = ovanta::testing::cutTexts(question);
    EXPECT_TRUE(cut.isEmpty()) << "cut: " << cut.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EntryEditor, RightClickOnSaveSavesAndClosesCtrlSSavesAndStays) {
    ASSERT_TRUE(editDay("13_3_2024", [&](EditYP& editor) {
        editor.Text1->setPlainText(QStringLiteral("first"));
        key(editor.Text1, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(entryFile(QStringLiteral("13_3_2024"))->Text, QStringLiteral("first"));
        // After a save, closing does not ask.
        EXPECT_EQ(editor.LoadedText(), QStringLiteral("first"));
        editor.Text1->setPlainText(QStringLiteral("second"));
        click(editor.SaveBtn, Qt::RightButton);
        EXPECT_FALSE(editor.isVisible());
    }));
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(entryFile(QStringLiteral("13_3_2024"))->Text, QStringLiteral("second"));
}

TEST_F(EntryEditor, CtrlTPutsATabIntoTheText) {
    ASSERT_TRUE(editDay("14_3_2024", [&](EditYP& editor) {
        editor.Text1->setPlainText(QStringLiteral("ab"));
        QTextCursor cursor = editor.Text1->textCursor();
        cursor.setPosition(1);
        editor.Text1->setTextCursor(cursor);
        key(editor.Text1, Qt::Key_T, Qt::ControlModifier, QStringLiteral("\x14"));
        EXPECT_EQ(editor.Text1->toPlainText(), QStringLiteral("a\tb"));
    }));
}

TEST_F(EntryEditor, AHebrewTextIsLaidOutRightToLeft) {
    addEntry(QStringLiteral("15_3_2024"), QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), 0xFFFFFF,
             QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"));
    addEntry(QStringLiteral("16_3_2024"), QStringLiteral("Hello"), 0xFFFFFF, QStringLiteral("Hello world"));
    struct Case {
        const char* tag;
        Qt::LayoutDirection direction;
    };
    for (const Case c : {Case{"15_3_2024", Qt::RightToLeft}, Case{"16_3_2024", Qt::LeftToRight}}) {
        ASSERT_TRUE(editDay(c.tag, [&](EditYP& editor) {
            EXPECT_EQ(editor.Text1->layoutDirection(), c.direction) << c.tag;
            EXPECT_EQ(editor.ClipName->layoutDirection(), c.direction) << c.tag;
            EXPECT_EQ(editor.Text1->document()->defaultTextOption().textDirection(), c.direction) << c.tag;
        }));
    }
}

TEST_F(EntryEditor, ACancelledSpellCheckStopsTheRun) {
    struct Case {
        int stopAt;
        QStringList checked;
    };
    const Case cases[] = {
        {-1, {QStringLiteral("Teh text"), QStringLiteral("Capshun (last)")}},
        {0, {QStringLiteral("Teh text")}},
    };
    for (const Case& c : cases) {
        host.checkedBoxes.clear();
        host.stopAtBox = c.stopAt;
        ASSERT_TRUE(editDay("17_3_2024", [&](EditYP& editor) {
            editor.Text1->setPlainText(QStringLiteral("Teh text"));
            editor.ClipName->setText(QStringLiteral("Capshun"));
            click(editor.SpellBtn, Qt::LeftButton);
        }));
        EXPECT_EQ(host.checkedBoxes, c.checked);
        EXPECT_EQ(state.DialogResult, 0);
    }
}

TEST_F(EntryEditor, AnEntryOfTenMegabytesLoadsWholeAndASaveWithoutAChangeLeavesItByteForByte) {
    // Bare LF and CR, a pair of surrogates: a save that rewrote the text from the box would show.
    const QString text =
        QStringLiteral("Bare\nline\rend \U0001F600\r\n") + ovanta::testing::longEntryText(5 * 1024 * 1024);
    addEntry(QStringLiteral("19_3_2024"), QStringLiteral("Long one"), 0xC0FFC0, text);
    const QString path = kGroup + QStringLiteral("19_3_2024");
    const QByteArray before = *fake.files.contents(path);
    ASSERT_TRUE(editDay("19_3_2024", [&](EditYP& editor) {
        EXPECT_EQ(editor.ClipName->text(), QStringLiteral("Long one"));
        EXPECT_EQ(editor.colorButtons().selected(), 3);
        EXPECT_EQ(editor.Text1->toPlainText().size(), boxText(text).size());
        EXPECT_TRUE(editor.Text1->toPlainText().endsWith(boxText(text).right(200)));
        key(editor.Text1, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        EXPECT_TRUE(editor.isVisible());
    }));
    EXPECT_TRUE(fake.files.contents(path) == before) << "an unchanged entry was rewritten";

    // A changed caption alone keeps the text as it was stored.
    ASSERT_TRUE(editDay("19_3_2024", [&](EditYP& editor) {
        editor.ClipName->setText(QStringLiteral("Renamed"));
        EXPECT_TRUE(editor.save());
    }));
    const std::optional<PlannerEntry> renamed = entryFile(QStringLiteral("19_3_2024"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->Caption, QStringLiteral("Renamed"));
    EXPECT_EQ(renamed->Color, 0xC0FFC0);
    EXPECT_TRUE(renamed->Text == text) << "the text changed with the caption";
}

TEST_F(EntryEditor, AnEntryThatCannotBeLoadedWholeIsRefusedWithTheDayNamedAndLeftAsItIs) {
    // Larger than the editor loads, and unreadable.
    QByteArray huge(64 * 1024 * 1024 + 2, 'a');
    huge += plannerEntryBytes(u"", u"Huge", 0xC0FFC0);
    fake.files.addFile(kGroup + QStringLiteral("20_3_2024"), huge);
    addEntry(QStringLiteral("21_3"), QStringLiteral("Locked"), 0xC0FFC0, QStringLiteral("every year"));
    fake.files.failAlways(FileOp::ReadAt, kGroup + QStringLiteral("21_3"), platform::FileError::AccessDenied);
    const QByteArray locked = *fake.files.contents(kGroup + QStringLiteral("21_3"));
    struct Case {
        const char* tag;
        QString day;
    };
    for (const Case& c : {Case{"20_3_2024", QStringLiteral("20 March 2024")},
                          Case{"21_3_2024", QStringLiteral("21 March 2024")}}) {
        fake.messageBox.clearShown();
        // An editor that opens anyway is closed; the timer goes with this scope.
        bool opened = false;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* editor = qobject_cast<EditYP*>(widget);
                if (!editor || !editor->isVisible()) continue;
                opened = true;
                editor->done(0);
            }
        });
        closer.start(0);
        planner.EditDay(cellOf(c.tag));
        EXPECT_FALSE(opened) << c.tag;
        ASSERT_EQ(fake.messageBox.shown().size(), 1) << c.tag;
        EXPECT_TRUE(fake.messageBox.shown()[0].text.contains(c.day))
            << fake.messageBox.shown()[0].text.toStdString();
    }
    EXPECT_TRUE(fake.files.contents(kGroup + QStringLiteral("20_3_2024")) == huge);
    EXPECT_TRUE(fake.files.contents(kGroup + QStringLiteral("21_3")) == locked);
    EXPECT_FALSE(fake.files.contents(kGroup + QStringLiteral("21_3_2024")));
}

TEST_F(EntryEditor, ARightClickOnAColourButtonRedefinesItUnlessTooDark) {
    host.dialog.answers = {0x101010, 0xA0B0C0};
    ASSERT_TRUE(editDay("18_3_2024", [&](EditYP& editor) {
        editor.colorButtons().redefine(3);
        EXPECT_EQ(editor.colorButtons().selected(), 3);
        EXPECT_EQ(editor.colorButtons().colors()[3], 0xA0B0C0);
        EXPECT_TRUE(editor.save());
    }));
    EXPECT_EQ(fake.messageBox.shown().size(), 1);
    EXPECT_EQ(entryFile(QStringLiteral("18_3_2024"))->Color, 0xA0B0C0);
}

}  // namespace
