// The editor's tools offscreen: the font, the tab key dialog and its jumps, saving as text,
// printing, the mouse position, the script switches and the command picker.
#include "text_editor/editor_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/spell_form.h"
#include "support/byte_fixture.h"
#include "support/full_disk.h"
#include "support/qt_printers.h"
#include "text_editor/command_picker.h"
#include "text_editor/editor_doubles.h"
#include "text_editor/editor_print.h"
#include "text_editor/editor_windows.h"
#include "text_editor/fake_editor_program.h"
#include "text_editor/recording_editor_tools.h"
#include "text_editor/tabs_form.h"

namespace ovanta::text_editor {
namespace {

using core::CellGrid;
using testing::bytes;
using testing::textClipRecord;

// The data folder is written without a trailing slash, which the fixture adds when it fills
// ClipDataFolder. The sheet folder lies directly below it and holds the files of the one clip the
// tests open.
const QString kData = QStringLiteral("/data/Clip_Data");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");

// Builds the bytes of the Thumb.7 file that stands beside Group.7. The calls append in sequence,
// so their order is the order of the fields in the record: text, "Notes", name, a 32-bit value,
// then the marker in single-byte characters.
QByteArray description(const QString& text, const QString& name) {
    return bytes()
        .utf16(text)
        .utf16(QStringLiteral("Notes"), 200)
        .utf16(name, 48)
        .long32(0xFFFFFF)
        .ansi(QStringLiteral("$$Unicode$$"));
}

// Sends a press and a release for each character straight to the target, so the widget gets them
// whether or not it has the focus.
void typeText(QWidget& target, const QString& text) {
    for (const QChar c : text) {
        // The key code is worked out from the character: '4' becomes Key_0 + 4, 'x' becomes Key_A
        // + 23. This holds for digits and the letters A to Z only; other characters would get an
        // unrelated key code, though the event would still carry the right text.
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.toUpper().unicode() - 'A');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &release);
    }
}

// The move carries no pressed button, so it is a hover and not a drag. The modifiers travel in the
// event itself, which lets a test hold Ctrl without touching the real keyboard state.
void moveOver(QWidget& widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(&widget, &move);
}

void click(QWidget& widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    // The buttons argument is the state after the event: on a press the left button is in it, on a
    // release it no longer is.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// The members env, table, messages and sound, used here and in the tests, are not declared in this
// class; they come from the base, which is built before any member and so can be used in their
// initialisers.
class EditorToolsTest : public ::testing::Test, protected testing::LookFixture {
protected:
    EditorToolsTest() {
        fake.files.addFolder(kData);
        fake.files.addFolder(kSheet);
        fake.files.addFile(kSheet + QStringLiteral("/Group.7"), textClipRecord(QStringLiteral("Hello")));
        fake.files.addFile(kSheet + QStringLiteral("/Thumb.7"),
                           description(QStringLiteral("Hello"), QStringLiteral("Greeting")));
        state.ClipDataFolder = kData + QStringLiteral("/");
        // Ties the dialog result of the environment to the one in state, so that the tests can set
        // and read it through state.DialogResult.
        env.bindDialogResult(state.DialogResult);
    }
    // Unloads while all members still exist, because the destructor body runs before any of them
    // is destroyed. Tests that unload the editor themselves, or never open it, skip the call.
    ~EditorToolsTest() override {
        if (editor.IsEditorOpen()) editor.UnloadEditor();
    }

    // Opens cell 7 of the sheet, the clip whose files the constructor wrote, and gives its window
    // to the recording tools. It can be called again after an unload. The check is an EXPECT
    // because the ASSERT macros need a function that returns void.
    EditClip& open() {
        editor.ShowEditClip({{CellGrid::Sheet, 7}, false, false, false});
        EXPECT_TRUE(editor.IsEditorOpen());
        tools.editor = editor.window();
        return *editor.window();
    }

    // The order of the members matters: they are built from top to bottom and later ones take
    // references to earlier ones, as layer does to fake and state, and program to colours. Since
    // editor refers to nearly all of them it stands last, and so is also destroyed first.
    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    testing::NoColorDialog colorDialog;
    core::ColorChoosers colours{fake.files, kData, colorDialog};
    testing::RecordingMainWindowPort ports;
    testing::AbandonChanges saveChanges;
    testing::FakeEditorProgram program{colours, table.primary(), kSheet};
    testing::RecordingMailHost mail;
    testing::RecordingEditorTools tools;
    testing::RecordingScriptPort script;
    testing::NoFinder finder;
    testing::NoDictionaries dictionaries;
    main_window::SpellDialog spellDialog{env};
    EditorWindows editor{{env, state, fake.files, layer, ports, fake.shell, saveChanges, program, mail,
                          passThroughScriptCheck(), script, QString(), finder, dictionaries, spellDialog, tools}};
};

// The stored size is the shown size divided by the scale, raised to 6 where it would be smaller:
// 12 / 1.5 gives 8, 20 / 1.25 gives 16, while 8 / 1.5 is about 5.3 and is stored as 6.
TEST(EditorFont, IsStoredAtScaleOneAndNeverBelowSix) {
    struct Case {
        double shown;
        double scale;
        int stored;
    };
    for (const Case c :
         {Case{12, 1.5, 8}, Case{12, 1.0, 12}, Case{8, 1.5, 6}, Case{5, 1.0, 6}, Case{20, 1.25, 16}}) {
        core::SettingsRecord settings;
        storeEditorFont(settings, QStringLiteral("Serif"), c.shown, true, false, true, c.scale);
        EXPECT_EQ(settings.EditorFontSize, c.stored) << c.shown << " points at scale " << c.scale;
        EXPECT_EQ(core::decodeFontName(QByteArrayView(settings.EditorFontName.data(),
                                                      qsizetype(settings.EditorFontName.size()))),
                  QStringLiteral("Serif"));
        // The flags in the settings record are numbers in which true is -1, not 1; a comparison
        // with 1 would fail for a flag that is set.
        EXPECT_EQ(settings.EditorFontBold, -1);
        EXPECT_EQ(settings.EditorFontItalic, 0);
        EXPECT_EQ(settings.EditorFontUnderline, -1);
    }
}

TEST_F(EditorToolsTest, TheChosenFontGoesToTheTextBoxAndTheSettings) {
    EditClip& window = open();
    const int saved = program.settingsSaved;
    // An empty font stands for a font dialog that was cancelled: the command must then leave the
    // settings unsaved. The count is compared with the one taken after opening, so saves made by
    // the opening do not matter.
    tools.font.reset();
    editor.EdMenuFont();
    EXPECT_EQ(program.settingsSaved, saved);

    QFont chosen(QStringLiteral("DejaVu Serif"));
    // The size 12 is first turned into the toolkit's size for this text box. The command has to
    // turn it back, so that the settings get 12 divided by the monitor's scale and not the
    // toolkit's number.
    chosen.setPointSizeF(core::toolkitPointSize(12, *window.Text1));
    chosen.setItalic(true);
    chosen.setUnderline(true);
    tools.font = chosen;
    editor.EdMenuFont();
    EXPECT_EQ(window.Text1->font().family(), chosen.family());
    EXPECT_TRUE(window.Text1->font().italic());
    const double scale = env.monitor(window.chrome().LayoutMonitorIndex).Scale;
    // The same rule as in storeEditorFont, with the scale of the monitor the window is laid out
    // on: at 1.5 it gives 8. The 6 is a long because lround returns one and std::max needs two
    // equal types.
    EXPECT_EQ(state.Settings.Record.EditorFontSize, std::max(6L, std::lround(12 / scale)));
    EXPECT_EQ(state.Settings.Record.EditorFontBold, 0);
    EXPECT_EQ(state.Settings.Record.EditorFontItalic, -1);
    EXPECT_EQ(state.Settings.Record.EditorFontUnderline, -1);
    EXPECT_EQ(program.settingsSaved, saved + 1);
    EXPECT_TRUE(state.SwallowKeyPress);
}

TEST_F(EditorToolsTest, TheTabDialogTakesDigitsUpTo32AndRefusesAnIndentOfNothing) {
    open();
    state.Settings.Record.TabWidth = 4;
    // The steps are registered before the command runs, since they have to act on the dialog while
    // the command is showing it.
    testing::whenShown<TabsForm>([this](TabsForm& form) {
        EXPECT_TRUE(form.Option1[1]->isChecked());
        EXPECT_EQ(form.Text1->text(), QStringLiteral("4"));
        form.Text1->clear();
        // After the 4 the field is still within the limit; the 5 would make it 45, so it ends at
        // the largest width, 32. The letter that follows is not taken and leaves the 32 in place.
        typeText(*form.Text1, QStringLiteral("45"));
        EXPECT_EQ(form.Text1->text(), QStringLiteral("32"));
        typeText(*form.Text1, QStringLiteral("x"));
        EXPECT_EQ(form.Text1->text(), QStringLiteral("32"));
        form.Text1->clear();
        // Sounds from the typing above are dropped, so the list checked below holds only what the
        // OK button caused. An empty field makes OK refuse: the dialog stays open and the
        // exclamation sounds.
        sound.clear();
        form.OKBtn->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(sound.played(), QStringList{QStringLiteral("exclamation")});
        testing::typeKey(form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });
    editor.EdMenuTabOptions();
    // Leaving by Escape after the refused OK does not bring back the 4 from before: the width is
    // now 0.
    EXPECT_EQ(state.Settings.Record.TabWidth, 0);
    EXPECT_TRUE(state.SwallowKeyPress);

    // Moving the focus between controls is a width of 0; OK takes it.
    state.Settings.Record.TabWidth = 8;
    testing::whenShown<TabsForm>([](TabsForm& form) {
        // A click on the label chooses the option next to it. With that option the number field is
        // disabled, so OK has no number to refuse and stores 0.
        click(*form.Label1[0]);
        EXPECT_TRUE(form.Option1[0]->isChecked());
        EXPECT_FALSE(form.Text1->isEnabled());
        form.OKBtn->click();
    });
    const int saved = program.settingsSaved;
    editor.EdMenuTabOptions();
    EXPECT_EQ(state.Settings.Record.TabWidth, 0);
    EXPECT_EQ(program.settingsSaved, saved + 1);
}

TEST_F(EditorToolsTest, TheTabKeyJumpsGoToTheNameAndBackAndToTheColours) {
    EditClip& window = open();
    // The jump depends on where the focus is, so the test puts it in the text first. From there
    // the command goes to the name, and a second call returns to the text.
    window.Text1->setFocus();
    editor.EdMenuTabToClipName();
    EXPECT_EQ(window.TabPosition, 2);
    // Asks the window for its focus child and not the application, because this answer does not
    // depend on the window being the active one.
    EXPECT_EQ(window.focusWidget(), window.ClipName);
    editor.EdMenuTabToClipName();
    EXPECT_EQ(window.TabPosition, 1);
    EXPECT_EQ(window.focusWidget(), window.Text1);
    editor.EdMenuTabToColor();
    EXPECT_EQ(window.TabPosition, 16);
    EXPECT_EQ(window.focusWidget(), window.Holdfocus);
    EXPECT_EQ(window.ColorOptions->ColorOption(0)->text(), QStringLiteral("[?]"));
}

TEST_F(EditorToolsTest, SaveAsTextWritesUtf8WithTheTextsOwnLineEndsAndCancelKeepsTheName) {
    EditClip& window = open();
    state.Settings.Record.SaveAsSuggestion = quint8(core::SaveAsSuggestion::NextNumber);
    tools.names.setNumberedFileName(QStringLiteral("/home/u/Notes 004.txt"));
    tools.names.LearnNumberedName();
    // The snapshot is taken after the name was learned, so a cancelled save that advanced or
    // replaced the number would show as a difference.
    const core::NumberedNames::State before = tools.names.state();

    editor.EdSaveAs();  // cancelled
    EXPECT_EQ(tools.names.state(), before);
    // Stops the test if there was no request, because the next line reads the first element.
    ASSERT_EQ(tools.dialogs.saveRequests().size(), 1);
    const platform::SaveFileRequest& asked = tools.dialogs.saveRequests()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Save as text"));
    EXPECT_EQ(asked.filterName, QStringLiteral("Text"));
    EXPECT_EQ(asked.pattern, QStringLiteral("*.txt"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(asked.owner, &window);
    EXPECT_FALSE(asked.proposedPath.isEmpty());

    // The expected text has \r\n where the text box is given \n, so the comparison covers the line
    // ends. It also covers the encoding: the file must equal the UTF-8 bytes exactly, which leaves
    // no room for a byte order mark.
    const QString cyrillic = QStringLiteral(u"Привет, мир\r\nВторая строка\r\n");
    window.Text1->setPlainText(QStringLiteral(u"Привет, мир\nВторая строка\n"));
    fake.files.addFolder(QStringLiteral("/out"));
    tools.dialogs.scriptSaves({QStringLiteral("/out/Letter 007.txt")});
    editor.EdSaveAs();
    EXPECT_EQ(fake.files.contents(QStringLiteral("/out/Letter 007.txt")), cyrillic.toUtf8());
    // Unlike the cancelled save, a completed one makes the chosen path the new numbered name.
    EXPECT_EQ(tools.names.NumberedFileName(), QStringLiteral("/out/Letter 007.txt"));
}

TEST(PrintLayout, LinesBreakAtTheLastBlankOrAtTheLimitAndEveryLineBreakCounts) {
    // Every character 100 twips wide: 10 characters fit in a limit of 1000.
    const PrintWidth width = [](QStringView s) { return 100.0 * double(s.size()); };
    struct Case {
        QString text;
        QStringList lines;
    };
    const QString word5000(5000, QLatin1Char('w'));
    QStringList cut;
    // A word of 5000 characters without a blank can only be cut at the limit, 10 at a time, which
    // makes 500 full lines.
    for (int i = 0; i < 500; ++i) cut.append(QString(10, QLatin1Char('w')));
    // In the first case ten characters reach the blank after "quick", which is dropped at the
    // break. In the second they would end inside "ij", so the line goes back to the blank before
    // it. \r\n is one break, a lone \r or \n also one; empty lines are kept, but a break at the
    // very end adds none. A tab becomes eight blanks. In the last case the ten-letter cut leaves
    // "klmn op", which fits whole.
    const Case cases[] = {
        {QStringLiteral("the quick brown fox"), {QStringLiteral("the quick"), QStringLiteral("brown fox")}},
        {QStringLiteral("abcdefgh ij klm"), {QStringLiteral("abcdefgh"), QStringLiteral("ij klm")}},
        {QStringLiteral("a\r\n\r\nb\rc\nd\r\n"),
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {QStringLiteral("\tx"), {QStringLiteral("        x")}},
        {word5000, cut},
        {QStringLiteral("abcdefghijklmn op"), {QStringLiteral("abcdefghij"), QStringLiteral("klmn op")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printLines(c.text, 1000, width), c.lines) << c.text.left(40).toStdString();
    }
}

TEST(PrintLayout, PagesStartAtTheMarginOnceALineWouldPassTheFoot) {
    const PrintWidth width = [](QStringView s) { return 100.0 * double(s.size()); };
    // Page 12000 high, lines 1000: the first line stands at 2000, a line below 10800 goes over.
    const PrintPage page{12000, 12000, 1000};
    QStringList text;
    for (int i = 0; i < 20; ++i) text.append(QString::number(i));
    const QList<PrintedLine> lines = layOutPrint(text.join(QStringLiteral("\r\n")), page, width);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0].top, 2000);
    EXPECT_EQ(lines[0].page, 0);
    EXPECT_EQ(lines[8].top, 10000);  // not past 10800
    EXPECT_EQ(lines[8].page, 0);
    EXPECT_EQ(lines[9].page, 1);  // 11000 would be past it
    EXPECT_EQ(lines[9].top, 1000);
    EXPECT_EQ(lines[18].page, 1);  // the tenth line of the second page, at 10000
    EXPECT_EQ(lines[19].page, 2);
}

// Counts the page objects by searching the raw file, so it relies on them standing there as plain
// text. The final [^s] keeps the page tree, "/Pages", out of the count. A file that cannot be
// opened gives -1, which differs from a PDF without pages.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return int(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(PrintText, AFixturePrintsToPdfWithItsPagesAndALongWordEnds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(10);
    // Prints the text and returns two page counts: the one found in the PDF and the one the layout
    // computes from the same text, font and page. The second is the last line's page plus 1, as
    // pages count from 0.
    const auto print = [&](const QString& text, const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // PrintText returns an empty string when it succeeded; otherwise the comparison prints the
        // text it returned.
        EXPECT_EQ(PrintText(printer, text, font), QString());
        // What the layout says the printer will need.
        const double twips = 1440.0 / printer.resolution();
        // The metrics are taken for the printer and not the screen, so that line breaks are
        // computed with the widths the printer uses.
        const QFontMetricsF metrics(font, &printer);
        const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
        const QList<PrintedLine> lines =
            layOutPrint(text, {area.width() * twips, area.height() * twips, metrics.lineSpacing() * twips},
                        [&](QStringView s) { return metrics.horizontalAdvance(s.toString()) * twips; });
        return std::pair{pdfPages(dir.filePath(name)), lines.last().page + 1};
    };
    QStringList hundred;
    for (int i = 1; i <= 100; ++i) hundred.append(QStringLiteral("Line %1").arg(i));
    const auto [pages, expected] = print(hundred.join(QStringLiteral("\r\n")), QStringLiteral("lines.pdf"));
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(pages, 2);  // A4 at 10 points holds fewer than 100 lines
    // With no blank to break at, the layout must still move forward on each line; if it did not,
    // this call would never return.
    const auto [wordPages, wordExpected] = print(QString(5000, QLatin1Char('m')), QStringLiteral("word.pdf"));
    EXPECT_EQ(wordPages, wordExpected);
    EXPECT_GE(wordPages, 1);
}

TEST_F(EditorToolsTest, PrintingWithoutAPrinterAsksForAPdfFileOrSaysWhyNothingPrinted) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("Hello printer"));
    tools.pdf.printer_.setOutputFormat(QPrinter::PdfFormat);
    // No file name has been scripted yet, so the request for a PDF file gets no answer and the
    // user is told why nothing was printed.
    editor.PrintSub(0);
    ASSERT_EQ(messages.shownTexts().size(), 1);
    EXPECT_TRUE(messages.shownTexts()[0].contains(QStringLiteral("no PDF file")));

    QTemporaryDir dir;
    tools.dialogs.scriptSaves({dir.filePath(QStringLiteral("clip.pdf"))});
    editor.PrintSub(1);
    // Still the one message from the first attempt: a print that succeeds says nothing. The
    // argument 1 selects landscape, as the next check shows.
    EXPECT_EQ(messages.shownTexts().size(), 1);
    EXPECT_EQ(tools.pdf.printer_.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pdfPages(dir.filePath(QStringLiteral("clip.pdf"))), 1);
    EXPECT_TRUE(state.SwallowKeyPress);
}

TEST_F(EditorToolsTest, APrintThatCannotBeWrittenWholeIsSaidLeavesNoFileAndTheNextPrintIsWhole) {
    EditClip& window = open();
    QStringList lines;
    for (int i = 1; i <= 1000; ++i)
        lines.append(QStringLiteral("Line %1 of a text long enough for many pages").arg(i));
    window.Text1->setPlainText(lines.join(u'\n'));
    tools.pdf.printer_.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("clip.pdf"));
    // The path is scripted twice because each of the two prints asks for a file name.
    tools.dialogs.scriptSaves({pdf, pdf});
    {
        // The limit holds only inside this block. It is lifted at the closing brace, before the
        // folder is inspected and the second print runs.
        testing::FileSizeLimit fullDisk(testing::kFullDiskBytes);
        editor.PrintSub(0);
    }
    // Comparing the joined texts covers their number as well as their wording, and a failure shows
    // every message. The next check does the same for the folder, where no half-written file may
    // remain.
    EXPECT_EQ(messages.shownTexts().join(u'|').toStdString(), "The page could not be printed.");
    EXPECT_EQ(testing::folderNames(dir.path()).join(u'|').toStdString(), "");

    editor.PrintSub(0);
    EXPECT_EQ(messages.shownTexts().size(), 1);
    // The printer object is the same one that failed before, so this also shows that the failure
    // leaves nothing behind that spoils the next print.
    EXPECT_TRUE(testing::isWholePdf(pdf));
    EXPECT_GT(pdfPages(pdf), 10);
}

TEST_F(EditorToolsTest, CapturingTheMouseHidesBothWindowsAndTellsTheUser) {
    EditClip& window = open();
    editor.EdMenuMouse();
    // The values recorded while the capture ran: both windows were hidden then. The two checks
    // after it show that they are visible again once the command has returned.
    EXPECT_EQ(tools.visibleDuringCapture, (QList<bool>{false, false}));
    EXPECT_TRUE(tools.mainVisible);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.shownTexts(), QStringList{kMouseCapturedMessage.toString()});

    tools.capture = MouseCapture::Cancelled;
    // Starts from a value other than 0, so that the reset by a cancelled capture can be seen.
    // Cancelling adds no message, but the window must come back all the same.
    state.DialogResult = 8;
    editor.EdMenuMouse();
    EXPECT_EQ(messages.shownTexts().size(), 1);
    EXPECT_EQ(state.DialogResult, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(EditorToolsTest, ScriptCheckingTogglesItsLabelAndIsOnAgainAtTheNextOpening) {
    EditClip& window = open();
    editor.EdMenuScriptChecking();
    // The label holds markup for its access letter, so its text is turned from HTML into plain
    // text before it is compared.
    EXPECT_FALSE(editor.session().scriptChecking());
    // The caption as it is read: "&" marks the access letter and never shows.
    const auto shown = [](const QLabel* label) { return QTextDocumentFragment::fromHtml(label->text()).toPlainText(); };
    EXPECT_EQ(shown(window.MainMenu[5]), QStringLiteral("Script checking is off"));
    editor.EdMenuScriptChecking();
    EXPECT_EQ(shown(window.MainMenu[5]), QStringLiteral("Script checking is on"));
    // The third call leaves checking switched off, so the state found after reopening cannot
    // simply be carried over: a new opening sets it on.
    editor.EdMenuScriptChecking();
    editor.UnloadEditor();
    open();
    EXPECT_TRUE(editor.session().scriptChecking());
    // Reads the label through editor.window(), because the reference taken at the start belongs to
    // the window that was unloaded.
    EXPECT_EQ(shown(editor.window()->MainMenu[5]), QStringLiteral("Script checking is on"));
}

TEST(CommandPicker, TheKeysMoveTheSelectionAsTheTableSays) {
    struct Case {
        int from;
        PickerKey key;
        int to;
    };
    // Tab, Shift+Tab, Up and Down wrap round between the first item, 0, and the last, 73. Left and
    // Right change column, and the step varies: 5 to 13 is 8, 19 to 26 is 7, 35 to 44 is 9. Where
    // there is no column to go to, the selection stays, as with Left from 3 or either key from 72.
    const Case cases[] = {
        {73, PickerKey::Tab, 0},    {0, PickerKey::ShiftTab, 73}, {0, PickerKey::Up, 73},
        {73, PickerKey::Down, 0},   {40, PickerKey::Home, 0},     {40, PickerKey::End, 73},
        {59, PickerKey::Right, 70}, {60, PickerKey::Right, 70},   {66, PickerKey::Right, 70},
        {71, PickerKey::Right, 73}, {71, PickerKey::Left, 60},    {19, PickerKey::Left, 7},
        {5, PickerKey::Right, 13},  {19, PickerKey::Right, 26},   {35, PickerKey::Right, 44},
        {46, PickerKey::Right, 55}, {46, PickerKey::Left, 35},    {55, PickerKey::Left, 44},
        {66, PickerKey::Left, 55},  {3, PickerKey::Left, 3},      {72, PickerKey::Left, 72},
        {72, PickerKey::Right, 72}, {73, PickerKey::Right, 73},
    };
    for (const Case& c : cases) EXPECT_EQ(pickerKeyMove(c.from, c.key), c.to) << "from " << c.from;
    // Right from 59, 60 and 66 ends at 70, yet from 67 to 70 it does not move at all.
    for (int stay = 67; stay <= 70; ++stay) EXPECT_EQ(pickerKeyMove(stay, PickerKey::Right), stay);
}

TEST(CommandPicker, EveryItemStandsInItsPlaceAndEveryWordHasItsTopic) {
    const auto& items = pickerItems();
    EXPECT_STREQ(items[7].caption, "GoTo");
    EXPECT_EQ(items[7].top, 3360);
    EXPECT_EQ(items[19].top, 3600);
    EXPECT_EQ(items[46].top, 3360);
    EXPECT_EQ(items[71].left, 9780);
    EXPECT_EQ(items[71].top, 1680);
    EXPECT_EQ(items[73].top, 4620);
    for (int i = 0; i < kPickerItemCount; ++i) {
        // Item 34 is left out because it has no command word to look up: clicking it pastes a
        // single blank, and its help is empty.
        if (i == 34) continue;
        EXPECT_NE(pickerTopic(QString::fromLatin1(items[std::size_t(i)].caption)), nullptr)
            << items[std::size_t(i)].caption;
    }
    // A caption without a topic gives a null pointer, so callers must check the result before they
    // read a title from it.
    EXPECT_EQ(pickerTopic(u""), nullptr);
    EXPECT_STREQ(pickerTopic(u"helpframe")->title, "Help and Close");
}

TEST_F(EditorToolsTest, ThePickerPastesAtTheCaretAndLeavesTheClipboardAlone) {
    EditClip& window = open();
    window.Text1->setPlainText(QStringLiteral("[[Script]]\nAB"));
    QTextCursor caret = window.Text1->textCursor();
    // The first line takes positions 0 to 9 and its line break 10, so A stands at 11 and position
    // 12 lies behind it.
    caret.setPosition(12);  // between A and B
    window.Text1->setTextCursor(caret);
    QApplication::clipboard()->setText(QStringLiteral("the user's own"));
    // Switches the paste sound on; the two pops counted further down are one for each click.
    state.Settings.Record.SoundOnPaste = -1;

    editor.EdMenuScriptHelper();
    Helperform* picker = editor.tools().picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(editor.tools().CommandPickerOpen());
    EXPECT_EQ(picker->chrome().MoverLabel->text(),
              QStringLiteral("Click on an item to paste it into your script"));
    // The item's word is pasted with one blank after it, so AB becomes "AGoTo B". The caret then
    // stands behind that blank, which is where item 34 adds its own.
    click(*picker->Item[7]);
    EXPECT_EQ(window.text(), QStringLiteral("[[Script]]\nAGoTo B"));
    click(*picker->Item[34]);
    EXPECT_EQ(window.text(), QStringLiteral("[[Script]]\nAGoTo  B"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
    EXPECT_EQ(tools.pops, 2);
    // Each paste is an undo step of its own: one undo takes back the second blank and leaves the
    // GoTo.
    window.Text1->undo();
    EXPECT_EQ(window.text(), QStringLiteral("[[Script]]\nAGoTo B"));

    // The editor's unload takes the picker with it.
    editor.UnloadEditor();
    // Lets events queued by the unload run before the check. The picker pointer must not be used
    // from here on.
    QApplication::processEvents();
    EXPECT_FALSE(editor.tools().CommandPickerOpen());
}

TEST_F(EditorToolsTest, ThePickersHelpFollowsTheMouseUnlessCtrlIsHeldAndItsFrameClosesIt) {
    open();
    editor.EdMenuScriptHelper();
    Helperform* picker = editor.tools().picker();
    ASSERT_NE(picker, nullptr);
    moveOver(*picker->Item[7]);
    EXPECT_EQ(picker->HelpLabel[0]->text(), QStringLiteral("GoTo Command"));
    const int builds = picker->help().builds();
    // A second move over the same item must not build the help again, so the count of builds stays
    // as it was.
    moveOver(*picker->Item[7]);
    EXPECT_EQ(picker->help().builds(), builds);
    // With Ctrl held, passing over another item changes neither the help nor the selection, so the
    // user can cross the list to reach the help without losing it.
    moveOver(*picker->Item[27], Qt::ControlModifier);
    EXPECT_EQ(picker->HelpLabel[0]->text(), QStringLiteral("GoTo Command"));
    EXPECT_EQ(picker->selection(), 7);
    moveOver(*picker->Item[34]);
    EXPECT_EQ(picker->HelpLabel[0]->text(), QString());
    EXPECT_EQ(picker->HelpLabel[1]->text(), QString());
    moveOver(*picker->Item[24]);
    // Asks whether the picture would show if the picker did, so the answer does not depend on the
    // picker being on the screen. Moving on to the frame must hide the picture again.
    EXPECT_TRUE(picker->Image1[1]->isVisibleTo(picker));
    moveOver(*picker->HelpFrame);
    EXPECT_EQ(picker->HelpLabel[0]->text(), QStringLiteral("Help and Close"));
    EXPECT_FALSE(picker->Image1[1]->isVisibleTo(picker));

    // The keys: Home, then Right to the next column.
    for (const int key : {Qt::Key_Home, Qt::Key_Right}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(picker, &press);
    }
    EXPECT_EQ(picker->selection(), 8);
    EXPECT_EQ(picker->HelpLabel[0]->text(), QStringLiteral("Menu Command"));

    click(*picker->HelpFrame);
    // Lets queued events run, so that a close still pending after the click has taken effect
    // before the check.
    QApplication::processEvents();
    EXPECT_FALSE(editor.tools().CommandPickerOpen());
}

}  // namespace
}  // namespace ovanta::text_editor
