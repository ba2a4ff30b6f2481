// The excluded programs: "Exclude.dat" as written and read, and the dialog, offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "capture_paste/clipboard_watcher.h"
#include "core/look/look_fixture.h"
#include "doubles/fake_file_system.h"
#include "menus_options/exclude_form.h"
#include "support/qt_printers.h"

namespace ovanta::menus_options {
namespace {

using capture_paste::excludeListFile;
using capture_paste::excludeListText;
using capture_paste::parseExcludeList;

// ExcludeList is given only the folder, so this path also fixes the name of the file it must use.
const QString kExcludeFile = QStringLiteral("/data/Exclude.dat");

TEST(ExcludeListFile, AsciiIsWrittenPlainAndOtherTextsWithTheMarker) {
    struct Case {
        const char* what;
        QString text;
        QByteArray file;
    };
    // The lengths are given because UTF-16 bytes contain zeros, which would end a plain literal
    // early: 11 bytes of marker and 4 of text make 15. Text that itself begins with the marker is
    // plain ASCII but must still take the marked form, or reading it back would mistake its first
    // characters for the marker.
    const Case cases[] = {
        {"ASCII", QStringLiteral("Word\r\nExcel"), QByteArray("Word\r\nExcel")},
        {"Windows-1252", QStringLiteral("Caf\u00e9 \u20ac"), QByteArray("Caf\xE9 \x80")},
        {"outside Windows-1252", QStringLiteral("A\u0416"), QByteArray("$$Unicode$$A\0\x16\x04", 15)},
        {"beginning with the marker", QStringLiteral("$$Unicode$$x"),
         QByteArray("$$Unicode$$") + QByteArray("$\0$\0U\0n\0i\0c\0o\0d\0e\0$\0$\0x\0", 24)},
        {"empty", QString(), QByteArray()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(excludeListFile(c.text), c.file) << c.what;
        EXPECT_EQ(excludeListText(excludeListFile(c.text)), c.text) << c.what;
    }
}

TEST(ExcludeListFile, BlankLinesAreNoEntries) {
    // Entries are put in capitals and lines of spaces or tabs are dropped, but a space at the end
    // of a real entry is kept.
    EXPECT_EQ(parseExcludeList(excludeListFile(u"word\r\n\r\n   \r\n\t\r\nExcel ")),
              (QStringList{QStringLiteral("WORD"), QStringLiteral("EXCEL ")}));
    // The Cyrillic letter forces the marked form, so the same rule is checked on that way of
    // reading too.
    EXPECT_EQ(parseExcludeList(excludeListFile(u"\u0416 x\r\n \r\n")),
              QStringList{QStringLiteral("\u0416 X")});
}

class RecordingReload : public ExcludeFormHost {
public:
    void LoadExcludeList() override { ++reloads; }
    int reloads = 0;
};

void click(QWidget* target) {
    // The point lies just inside the corner, and both events are delivered before the function
    // returns, so results can be checked at once.
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

class ExcludeDialog : public ::testing::Test, protected testing::LookFixture {
protected:
    ExcludeDialog() {
        state.DataFolder = QStringLiteral("/data/");
        // The file is added after list has been constructed, so the list must be read when the
        // dialog opens. The missing-file test depends on this as well.
        files.addFile(kExcludeFile, "Word\r\nExcel");
    }
    std::unique_ptr<ExcludeForm> open() {
        auto form = std::make_unique<ExcludeForm>(env, state, list, host, env.monitor(0));
        form->show();
        return form;
    }

    core::AppState state;
    testing::FakeFileSystem files;
    ExcludeList list{files, QStringLiteral("/data/")};
    RecordingReload host;
};

TEST_F(ExcludeDialog, ShowsTheListAndSavesItOnOk) {
    auto form = open();
    EXPECT_EQ(form->chrome().MoverLabel->text(), "Tolvane");
    // The edit box holds bare line feeds; the file's CR LF pairs are converted on the way in and
    // restored on saving.
    EXPECT_EQ(form->Text1->toPlainText(), "Word\nExcel");
    form->Text1->setPlainText(QStringLiteral("Word\nExcel\n\nNotes \u0416"));
    form->OKBtn->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(host.reloads, 1);
    // The blank line is saved as typed. It is dropped only when the list is parsed into entries.
    EXPECT_EQ(*files.contents(kExcludeFile), excludeListFile(u"Word\r\nExcel\r\n\r\nNotes \u0416"));
}

TEST_F(ExcludeDialog, ClearThenOkWritesAnEmptyFile) {
    auto form = open();
    form->ClearBtn->click();
    EXPECT_TRUE(form->Text1->toPlainText().isEmpty());
    EXPECT_EQ(form->focusWidget(), form->Text1);
    form->OKBtn->click();
    // The file must still exist with no bytes in it; reading the contents of a removed file here
    // would use an empty optional.
    EXPECT_EQ(*files.contents(kExcludeFile), QByteArray());
    EXPECT_EQ(host.reloads, 1);
}

TEST_F(ExcludeDialog, ClearThenTheCloseBoxOrEscKeepsTheFile) {
    for (const bool esc : {false, true}) {
        // Each round opens a new dialog over the same file, so the second also relies on the first
        // having left it alone.
        auto form = open();
        form->ClearBtn->click();
        if (esc) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Esc is sent to the edit box, where the focus would be while typing, and must still
            // close the dialog.
            QApplication::sendEvent(form->Text1, &down);
            EXPECT_TRUE(state.SwallowKeyPress);
        } else {
            click(form->chrome().xCloseo);
        }
        EXPECT_EQ(form->result(), QDialog::Rejected) << esc;
        EXPECT_EQ(*files.contents(kExcludeFile), "Word\r\nExcel") << esc;
        EXPECT_EQ(host.reloads, 0) << esc;
    }
}

TEST_F(ExcludeDialog, AClickOnTheExampleSavesLikeOk) {
    auto form = open();
    form->Text1->setPlainText(QStringLiteral("Notepad"));
    click(form->Label1[3]);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // What is saved is the text in the edit box; the click on the label only accepts the dialog.
    EXPECT_EQ(*files.contents(kExcludeFile), "Notepad");
    EXPECT_EQ(host.reloads, 1);
}

TEST_F(ExcludeDialog, AMissingFileShowsAnEmptyList) {
    files.removeFile(kExcludeFile);
    auto form = open();
    EXPECT_TRUE(form->Text1->toPlainText().isEmpty());
}

}  // namespace
}  // namespace ovanta::menus_options
