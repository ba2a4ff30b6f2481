// The print road into real PDF files, read back through poppler's pdftoppm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_message_box.h"
#include "doubles/pdf_printer.h"
#include "graphics_editor/print_road.h"
#include "support/full_disk.h"

namespace ovanta::graphics_editor {
namespace {

// Tiles are 40 pixels square: where x / 40 + y / 40 is odd the tile takes the colour, elsewhere a
// gradient. Pixel (40, 0) gives 1 and is coloured, while (0, 0) becomes (0, 0, 128). The
// gradient's blue of 128 stays below the 235 limit of inkedQuarters, so no tile passes for blank
// paper with the colours used here.
QImage generated(int width, int height, QRgb colour) {
    QImage made(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            made.setPixel(x, y, (x / 40 + y / 40) % 2 ? colour : qRgb(x % 256, y % 256, 128));
    return made;
}

// The second picture's preparation fails.
class FailingSecond : public PrintPictureWork {
public:
    PictureServicePrintWork real;
    // Counts reductions over the object's whole life, so one object fails just once: the second
    // call returns a null QImage, the first and the third go through to the real work.
    int reductions = 0;
    QImage RotatePrint(const QImage& picture) override { return real.RotatePrint(picture); }
    QImage ReduceByAA(const QImage& picture, QSize pixels) override {
        return ++reductions == 2 ? QImage() : real.ReduceByAA(picture, pixels);
    }
};

// The PDF's pages rendered at a low resolution; none when pdftoppm is missing.
std::optional<std::vector<QImage>> renderPages(const QString& pdf, const QString& folder) {
    // A tool that cannot be found gives nullopt and lets a test skip, whereas a tool that fails
    // gives an empty vector, which stops the test at its check for one page.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return std::nullopt;
    const QString prefix = folder + QStringLiteral("/page");
    if (QProcess::execute(
            tool, {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-png"), pdf, prefix}) != 0)
        return std::vector<QImage>{};
    std::vector<QImage> pages;
    // The listing takes whatever page*.png the folder holds, so a second call on the same folder
    // would count the first call's pages too. The tests call this at most once on a folder of
    // their own.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages.push_back(QImage(folder + QLatin1Char('/') + name));
    return pages;
}

// Which quarters of the page hold non-white pixels: top left, top right, bottom left, bottom right.
std::array<bool, 4> inkedQuarters(const QImage& page) {
    std::array<bool, 4> inked{};
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            // A pixel is paper when all three channels exceed 235, so (240, 240, 240) is skipped
            // and a pure (200, 0, 0) counts as ink.
            if (colour.red() > 235 && colour.green() > 235 && colour.blue() > 235) continue;
            // The lower half adds 2 and the right half adds 1, so a bottom right pixel sets index
            // 3. With an odd height the middle row belongs to the lower half: of 281 rows, row 140
            // is the first one there.
            inked[std::size_t((y >= page.height() / 2 ? 2 : 0) + (x >= page.width() / 2 ? 1 : 0))] = true;
        }
    }
    return inked;
}

class PrintToPdf : public ::testing::Test {
protected:
    PrintToPdf() { printer.printer_.setOutputFormat(QPrinter::PdfFormat); }

    QString pdf() const { return folder.filePath(QStringLiteral("layout.pdf")); }
    // Sets the picture before the click, so that each position is pressed while its own picture is
    // in PrintSizer; the next call overwrites that field.
    void place(int position, const QImage& picture) {
        layout.PrintSizer = picture;
        layout.click(position);
    }

    QTemporaryDir folder;
    testing::PdfPrinter printer;
    testing::FakeFileDialogs dialogs;
    testing::FakeMessageBox messages;
    // Members are constructed in the order they are declared, so the printer and both doubles must
    // stand above road, and work above layout.
    PrintRoad road{printer, dialogs, messages};
    PictureServicePrintWork work;
    PrintLayout layout{work, 1.0};
};

TEST_F(PrintToPdf, AQuarterLayoutOfFourPicturesIsOnePageInkedInItsFourQuarters) {
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 150, 0), qRgb(0, 0, 200), qRgb(120, 0, 120)};
    // Position 3 takes colours[0] and position 6 takes colours[3], which puts a picture in each of
    // the four quarters.
    for (int n = 3; n <= 6; ++n) place(n, generated(1600, 1200, colours[n - 3]));
    dialogs.scriptSaves({pdf()});
    EXPECT_EQ(road.printNow(layout, nullptr), PrintResult::Printed);
    ASSERT_EQ(dialogs.saveRequests().size(), 1);
    EXPECT_EQ(dialogs.saveRequests()[0].title, QStringLiteral("Print to PDF"));
    EXPECT_EQ(dialogs.saveRequests()[0].pattern, QStringLiteral("*.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_LT(QFileInfo(pdf()).size(), 30 * 1024 * 1024);
    EXPECT_TRUE(messages.shown().isEmpty());
    const std::optional<std::vector<QImage>> pages = renderPages(pdf(), folder.path());
    // The result, the dialog and the file have been checked by now, so a machine without the tool
    // loses the look at the rendered page and nothing else.
    if (!pages) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ(inkedQuarters(pages->front()), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(PrintToPdf, QuartersFourAndFiveInkTheBottomRightAndTheTopLeftOnly) {
    // Only ink is looked at, not its colour, so the test proves that the two positions together
    // cover these two quarters, not which picture lies in which.
    place(4, generated(600, 400, qRgb(0, 0, 200)));
    place(5, generated(600, 400, qRgb(200, 0, 0)));
    dialogs.scriptSaves({pdf()});
    ASSERT_EQ(road.printNow(layout, nullptr), PrintResult::Printed);
    const std::optional<std::vector<QImage>> pages = renderPages(pdf(), folder.path());
    if (!pages) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ(inkedQuarters(pages->front()), (std::array<bool, 4>{true, false, false, true}));
}

TEST_F(PrintToPdf, ClearSelectionsThenPrintNowWritesNothingAndAsksNothing) {
    place(0, generated(100, 100, qRgb(0, 0, 0)));
    layout.positions().clearSelections();
    // Compare the cancelled dialog below, which gives the same result but does show a message:
    // with no selection left the road neither asks for a file nor speaks.
    EXPECT_EQ(road.printNow(layout, nullptr), PrintResult::NothingPrinted);
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PrintToPdf, AFailureInTheSecondPictureLeavesNoFileAndIsSaid) {
    FailingSecond failing;
    // This test prints a layout of its own, because the fixture's layout is tied to the work that
    // does not fail. The failing work is declared first, since staged is constructed from it.
    PrintLayout staged{failing, 1.0};
    for (int n : {3, 4}) {
        staged.PrintSizer = generated(1600, 1200, qRgb(0, 0, 0));
        staged.click(n);
    }
    // The dialog has a name to give, so the absent file comes from the failed picture and not from
    // a cancelled dialog, which would return NothingPrinted.
    dialogs.scriptSaves({pdf()});
    EXPECT_EQ(road.printNow(staged, nullptr), PrintResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("The page could not be printed."));
}

TEST_F(PrintToPdf, AFileThatCannotBeWrittenWholeIsSaidLeavesTheOlderFileAndTheNextPrintIsWhole) {
    place(0, testing::noise(300, 200));
    QFile older(pdf());
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    // Two answers, one for each of the two prints in this test.
    dialogs.scriptSaves({pdf(), pdf()});
    {
        // The limit has to be smaller than the PDF of this picture, or the first print would
        // succeed. The inner block ends its life before the second print, which must be able to
        // write the whole file.
        testing::FileSizeLimit fullDisk(testing::kFullDiskBytes);
        EXPECT_EQ(road.printNow(layout, nullptr), PrintResult::Failed);
    }
    // Joining all texts checks their number as well: a second message would add a '|' to the
    // string.
    EXPECT_EQ(messages.shownTexts().join(u'|').toStdString(), "The page could not be printed.");
    // Nothing staged is left beside it, and the file of that name is as it was.
    EXPECT_EQ(testing::folderNames(folder.path()).join(u'|').toStdString(), "layout.pdf");
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_TRUE(older.readAll() == "older");
    older.close();

    EXPECT_EQ(road.printNow(layout, nullptr), PrintResult::Printed);
    EXPECT_TRUE(testing::isWholePdf(pdf()));
    // Still the one message of the failed print; the successful one adds none.
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(PrintToPdf, ACancelledPdfDialogPrintsNothingAndSaysSo) {
    place(0, generated(100, 100, qRgb(0, 0, 0)));
    dialogs.scriptSaves({std::nullopt});
    EXPECT_EQ(road.printNow(layout, nullptr), PrintResult::NothingPrinted);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Nothing was printed: there is no printer and no PDF file was chosen."));
}

TEST_F(PrintToPdf, AFullPageIsPrintedPortraitWhateverTheSetUpChose) {
    // Both the printer's setting and the 300 by 200 picture lean towards landscape, so a page
    // taller than wide shows that the road sets the orientation itself.
    printer.setPageOrientation(QPageLayout::Landscape);
    place(0, generated(300, 200, qRgb(0, 0, 0)));
    dialogs.scriptSaves({pdf()});
    ASSERT_EQ(road.printNow(layout, nullptr), PrintResult::Printed);
    const std::optional<std::vector<QImage>> pages = renderPages(pdf(), folder.path());
    if (!pages) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_GT(pages->front().height(), pages->front().width());
}

}  // namespace
}  // namespace ovanta::graphics_editor
