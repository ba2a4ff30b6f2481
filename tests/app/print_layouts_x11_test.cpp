// The print layouts under X with a window manager and no printer: the folder browser opened from
// the Tools menu on a folder of generated pictures, a picture's "Print &Layout", "Full Pa&ge" and
// "Print No&w" clicked with the pointer, and the "Print to PDF" dialog given a path typed into it;
// then the graphics editor opened from a picture clip's "Edit", its "Print" with quarters 3 and 6.
// Each print is a one-page PDF that poppler's pdftoppm renders with the pictures where the layout
// puts them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include "graphics_editor/edit_pic.h"
#include "graphics_editor/print_frame.h"
#include "graphics_editor_x11_steps.h"
#include "main_window/edit_window.h"
#include "menu_x11_steps.h"
#include "picture_browser/picture_browsers.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::PictureBrowser;
using ovanta::testing::clickOn;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// The pages of a PDF rendered small by pdftoppm; none when it cannot be run.
std::optional<std::vector<QImage>> renderPages(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return std::nullopt;
    const QString folder = QFileInfo(pdf).path() + QStringLiteral("/pages-") + QFileInfo(pdf).baseName();
    QDir().mkpath(folder);
    if (QProcess::execute(tool, {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-png"), pdf,
                                 folder + QStringLiteral("/page")}) != 0)
        return std::vector<QImage>{};
    std::vector<QImage> pages;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages.push_back(QImage(folder + u'/' + name));
    return pages;
}

// Which quarters of a page hold non-white pixels: top left, top right, bottom left, bottom right.
std::array<bool, 4> inkedQuarters(const QImage& page) {
    std::array<bool, 4> inked{};
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 235 && c.green() > 235 && c.blue() > 235) continue;
            inked[std::size_t((y >= page.height() / 2 ? 2 : 0) + (x >= page.width() / 2 ? 1 : 0))] = true;
        }
    return inked;
}

// "Print Now" clicked; the "Print to PDF" dialog it opens (modal, so answered from a timer inside
// its own loop) is given the path typed as a user types it.
bool printThroughPdfDialog(QPushButton* printNow, const QString& path) {
    bool answered = false;
    QTimer user;
    user.setInterval(150);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (answered) return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (!dialog || !dialog->isVisible() || dialog->windowTitle() != QStringLiteral("Print to PDF"))
                continue;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return;
            answered = true;
            clickOn(name);
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), path});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            return;
        }
    });
    user.start();
    if (!clickOn(printNow)) return false;
    return waitUntil([&] { return answered && QFileInfo(path).size() > 0 && !printNow->isVisible(); }, 20000);
}

class PrintLayoutsOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    void SetUp() override {
        GraphicsEditorX11Test::SetUp();
        if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
        if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    }
};

TEST_F(PrintLayoutsOnX11, AFullPageFromTheFolderBrowserAndTwoQuartersFromTheEditorGoToPdfFiles) {
    const QString pictures = home.path() + QStringLiteral("/To print");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 150, 60)};
    for (int i = 0; i < 2; ++i) {
        QImage picture(640, 420, QImage::Format_RGB32);
        picture.fill(colours[i]);
        ASSERT_TRUE(picture.save(pictures + QStringLiteral("/photo %1.jpg").arg(i), "JPG"));
    }
    ASSERT_TRUE(writePictureClip(clipData() + QStringLiteral("/Group0/Group.2"),
                                 clipData() + QStringLiteral("/Group0/Thumb.2"),
                                 filled(400, 300, qRgb(40, 40, 200)), u"Blue"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    window->resize(window->width(), window->height() + 300);

    // The folder browser: the first picture in the single view, then its print layout.
    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(pictures, shown));
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 2; }, 10000));
    const QPoint firstCell = shown->ThumbsFrame->mapToGlobal(shown->ThumbsFrame->cellRect(1).center());
    ASSERT_TRUE(clickAt(firstCell));
    ASSERT_TRUE(waitUntil([&] { return shown->singleViewShown() && shown->PrintBtn->isVisible(); }, 5000));
    ASSERT_TRUE(clickOn(shown->PrintBtn));
    ASSERT_TRUE(waitUntil([&] { return shown->printPanelShown(); }, 3000));
    graphics_editor::PrintFrame* frame = shown->printPanel()->frame();
    EXPECT_TRUE(frame->PageLabels[0]->text().contains(QStringLiteral("Full Pa<u>g</u>e")))
        << frame->PageLabels[0]->text().toStdString();
    ASSERT_TRUE(clickOn(frame->Sprint[0]));
    ASSERT_TRUE(waitUntil([&] { return shown->printPanel()->layout().positions().selected(0); }, 3000));
    const QString browserPdf = home.path() + QStringLiteral("/full page.pdf");
    ASSERT_TRUE(printThroughPdfDialog(frame->PrintItBtn, browserPdf));
    std::optional<std::vector<QImage>> pages = renderPages(browserPdf);
    if (!pages) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ(inkedQuarters(pages->front()), (std::array<bool, 4>{true, true, true, true}));
    // The picture itself: red in the middle of the page.
    const QColor middle = pages->front().pixelColor(pages->front().width() / 2, pages->front().height() / 2);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 90);
    shown->close();
    ASSERT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));

    // The editor on the picture clip, from the clip menu's "Edit" in the main window.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
    ASSERT_FALSE(window->CellCaption({core::CellGrid::Sheet, 2}).isEmpty());
    graphics_editor::EditPic* editor = openFromClipMenu({core::CellGrid::Sheet, 2});
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.count() > 0; }, 3000));
    ASSERT_TRUE(clickOn(editor->PrintBtn));
    graphics_editor::PrintFrame* panel = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (panel = editor->findChild<graphics_editor::PrintFrame*>()) && panel->isVisible(); },
        3000));
    ASSERT_TRUE(clickOn(panel->Sprint[3]));
    ASSERT_TRUE(clickOn(panel->Sprint[6]));
    waitUntil([] { return false; }, 300);
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENS_DIR"))
        editor->grab().save(qEnvironmentVariable("OVANTA_SCREENS_DIR") + "/graphics_editor_print_panel.png");
    const QString editorPdf = home.path() + QStringLiteral("/two quarters.pdf");
    ASSERT_TRUE(printThroughPdfDialog(panel->PrintItBtn, editorPdf));
    pages = renderPages(editorPdf);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    // Quarter 3 prints top right and quarter 6 bottom left.
    EXPECT_EQ(inkedQuarters(pages->front()), (std::array<bool, 4>{false, true, true, false}));

    editor->model().CanvasChanged = false;
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    EXPECT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));
}

}  // namespace
