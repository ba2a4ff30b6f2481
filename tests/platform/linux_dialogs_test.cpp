// The file dialogs and the printer set-up, answered from inside their modal loops.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/linux/linux_file_dialogs.h"
#include "platform/linux/linux_printer_setup.h"

namespace {

using namespace ovanta::platform;

// Runs `answer` on the modal dialog once it is shown.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> answer) {
    // The zero timer waits in the queue until the dialog's own event loop runs it, so each test
    // arms it first and then makes the call that blocks. The lambda copies answer because
    // whenShown has returned by then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // The cast gives null when there is no modal widget or it is of another class, and the
        // assertion then leaves the lambda before answer can use the pointer.
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

TEST(LinuxFileDialogs, SaveAddsTheDefaultExtensionInTheProposedFolder) {
    QTemporaryDir dir;
    LinuxFileDialogs dialogs;
    SaveFileRequest request{
        nullptr, "Save as Bitmap", "Bitmaps", "*.bmp", "bmp", dir.path() + "/Untitled 001.bmp"};
    QString shownTitle;
    QStringList shownFilters;
    // Capturing the locals by reference works because the answer runs while saveFile is still
    // blocked below, within their lifetime.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        shownTitle = dialog->windowTitle();
        shownFilters = dialog->nameFilters();
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        // The name has no suffix, so the .bmp in the result has to come from the request's default
        // extension, "bmp".
        dialog->selectFile(QStringLiteral("picture"));
        // QFileDialog makes accept protected while QDialog has it public. It is virtual, so the
        // call through the base still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button does
    });
    EXPECT_EQ(dialogs.saveFile(request), dir.path() + QStringLiteral("/picture.bmp"));
    EXPECT_EQ(shownTitle, QStringLiteral("Save as Bitmap"));
    // The request names just the bitmap filter; the "All Files (*)" entry is added by saveFile.
    EXPECT_EQ(shownFilters, QStringList({"Bitmaps (*.bmp)", "All Files (*)"}));

    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
}

TEST(LinuxFileDialogs, FolderPickerGivesThePathOrNothing) {
    QTemporaryDir dir;
    LinuxFileDialogs dialogs;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Please select a folder."));
        dialog->setDirectory(dir.path());
        dialog->selectFile(dir.path());
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button does
    });
    // The two spellings of the folder are compared as absolute paths, so a trailing slash or a
    // relative form makes no difference.
    EXPECT_EQ(dialogs.browseForFolder(nullptr, QStringLiteral("Please select a folder.")),
              QDir(dir.path()).absolutePath());
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // A cancelled folder choice equals an empty QString, where saveFile and openFile answer
    // std::nullopt.
    EXPECT_EQ(dialogs.browseForFolder(nullptr, QStringLiteral("Please select a folder.")), QString());
}

TEST(LinuxFileDialogs, OpenGivesAnExistingFileFromTheFolderAskedWithItsFilters) {
    QTemporaryDir dir;
    // The dialog accepts existing files alone, so one must be on disk first; an empty one will do.
    QFile picture(dir.path() + QStringLiteral("/a.gif"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    LinuxFileDialogs dialogs;
    const OpenFileRequest request{nullptr, "Import graphic", {"GIFs (*.gif)", "All Files (*.*)"}, dir.path()};
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import graphic"));
        // Filters reach the dialog unchanged, "*.*" included, whereas saveFile builds its own from
        // a name and a pattern.
        EXPECT_EQ(dialog->nameFilters(), request.filters);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        dialog->selectFile(QStringLiteral("a.gif"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.openFile(request), dir.path() + QStringLiteral("/a.gif"));
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.openFile(request), std::nullopt);
}

TEST(LinuxPrinterSetup, AnswersWhetherThePageSetupWasConfirmed) {
    LinuxPrinterSetup setup;
    // Asking for plain QDialog matches whatever dialog class the set-up opens, since the cast
    // succeeds for derived classes too.
    whenShown<QDialog>([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(setup.SetPrinterOrientation(nullptr));
    whenShown<QDialog>([](QDialog* dialog) { dialog->accept(); });
    EXPECT_TRUE(setup.SetPrinterOrientation(nullptr));
}

TEST(LinuxPrinterSetup, APdfFileTakesThePrintersPageSetUpAndItsNameOnceWrittenWhole) {
    LinuxPrinterSetup setup;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.pdf"));
    // The orientation is set before the job starts, because the job's device is expected to begin
    // with the layout of the set-up.
    setup.setPageOrientation(QPageLayout::Landscape);
    EXPECT_TRUE(setup.printsToPdf() || QPrinterInfo::availablePrinters().size() > 0);
    const std::unique_ptr<PrintJob> job = startPrintJob(setup, path);
    ASSERT_NE(job, nullptr);
    QPagedPaintDevice& device = job->device();
    EXPECT_EQ(device.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(device.pageLayout().pageSize().isEquivalentTo(setup.pageLayout().pageSize()));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&device));
    painter.drawText(QPointF(100, 100), QStringLiteral("Hello printer"));
    ASSERT_TRUE(painter.end());
    // Staged beside it until the whole document is written.
    EXPECT_FALSE(QFile::exists(path));
    // The painter has been ended by now, so the drawing is complete when finish() gives the file
    // its final name.
    ASSERT_TRUE(job->finish());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Hidden entries are listed too, so a staging file left behind under a dotted name would also
    // fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("clip.pdf")});
}

}  // namespace
