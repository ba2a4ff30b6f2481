// Picture clips the graphics editor saved, as a user meets them under X with a window manager: a
// small one (kept a bitmap), one over 1,000,000 bytes (kept a JPEG) and one of 8000 by 6000 pixels
// each get a thumbnail that fits the preview's picture box, and each opens in the graphics editor
// again from the clip menu and from the sheet browser, never in the text editor.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

#include "core/store/clip_files.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor_x11_steps.h"
#include "main_window/preview_window.h"
#include "picture_browser/picture_browser_window.h"
#include "platform/linux/linux_file_system.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// A picture whose neighbouring pixels differ, so that its bitmap does not shrink as a JPEG.
QImage speckled(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 73) & 255, (x ^ y) & 255);
    }
    return picture;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EditedClipsOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    QString sheet() const { return clipData() + QStringLiteral("/Group0/"); }

    // The preview's picture box as the running program gives it to the thumbnails (twips), in
    // pixels.
    static QSize previewBox() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<main_window::Viewer*>(top)) {
                const QSize twips = viewer->pictureBoxTwips();
                return QSize(int(std::lround(twips.width() / 15.0)), int(std::lround(twips.height() / 15.0)));
            }
        return {};
    }

    // Watches for the windows that must never come: "Choose Editor" and the text editor, each
    // closed as soon as it shows.
    void watchForTextRoads() {
        watch_.setInterval(100);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible()) continue;
                if (top->objectName() == QLatin1String("TextOrGraphic") ||
                    top->objectName() == QLatin1String("EditClip")) {
                    textRoads << top->objectName();
                    top->close();
                }
            }
        });
        watch_.start();
    }

    bool exitEditor(graphics_editor::EditPic* editor) {
        // Reading the sheet again after a large clip holds the window past the click's own wait.
        clickOn(editor->CancelBtn);
        return waitUntil([] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 30000) &&
               waitUntil([&] { return window->isVisible(); }, 10000);
    }

    QStringList textRoads;

private:
    QTimer watch_;
};

TEST_F(EditedClipsOnX11, ClipsTheEditorSavedInThreeSizesHaveFittingThumbnailsAndOpenInTheEditorAgain) {
    struct Case {
        int cell;
        QSize size;
        bool jpeg;  // the data file the save writes
    };
    const Case cases[] = {{2, {120, 90}, false}, {3, {800, 600}, true}, {4, {8000, 6000}, true}};
    // The clips as the import writes them: a bare bitmap, or a bare JPEG for the largest.
    for (const Case& c : cases) {
        const QImage picture = speckled(c.size.width(), c.size.height());
        ASSERT_TRUE(writePictureClip(sheet() + QStringLiteral("Group.%1").arg(c.cell),
                                     sheet() + QStringLiteral("Thumb.%1").arg(c.cell), picture, u"Before"));
        if (c.size.width() > 1000) {
            QFile data(sheet() + QStringLiteral("Group.%1").arg(c.cell));
            ASSERT_TRUE(data.open(QIODevice::WriteOnly));
            data.write(core::encodeJpeg(picture, 90));
        }
    }
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);
    watchForTextRoads();
    // The preview is made at the first hover over a cell.
    ASSERT_TRUE(movePointerTo(window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 2}))));
    QSize box;
    ASSERT_TRUE(waitUntil(
        [&] {
            box = previewBox();
            return box.width() > 50 && box.height() > 50;
        },
        5000))
        << box.width();
    platform::LinuxFileSystem files;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const QString data = sheet() + QStringLiteral("Group.%1").arg(c.cell);
        const QString description = sheet() + QStringLiteral("Thumb.%1").arg(c.cell);
        const QString name = QStringLiteral("Saved %1").arg(c.cell);
        // Opened from the clip menu, renamed, saved.
        graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, c.cell});
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == c.size; }, 20000));
        ASSERT_TRUE(clickOn(editor->ClipName));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
        ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), name}));
        ASSERT_TRUE(waitUntil([&] { return editor->ClipName->text() == name; }, 3000));
        // The save of a large canvas holds the window past the click's own wait.
        clickOn(editor->SaveBtn);
        qint32 colour = 0;
        ASSERT_TRUE(waitUntil(
            [&] { return core::ClipFiles(files).ReadClipDescription(description, colour) == name; }, 180000))
            << "not saved";
        ASSERT_TRUE(exitEditor(editor));

        const QByteArray saved = fileBytes(data);
        EXPECT_EQ(saved.startsWith("\xFF\xD8\xFF"), c.jpeg);
        EXPECT_EQ(saved.startsWith("BM"), !c.jpeg);
        const QImage thumbnail = QImage::fromData(fileBytes(description), "JPEG");
        // Shrunk to the box as a captured picture's is: a landscape picture takes its width.
        EXPECT_EQ(thumbnail.size(), core::thumbnailSize(c.size, box))
            << "a thumbnail of " << thumbnail.width() << " by " << thumbnail.height() << " pixels";
        EXPECT_LE(thumbnail.width(), box.width());

        // Opened again from the clip menu: the editor, with the saved picture.
        editor = openFromClipMenu({CellGrid::Sheet, c.cell});
        ASSERT_NE(editor, nullptr) << "the clip menu's Edit did not open the editor";
        EXPECT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == c.size; }, 20000));
        ASSERT_TRUE(exitEditor(editor));
        EXPECT_TRUE(textRoads.isEmpty()) << textRoads.join(u',').toStdString();
    }

    // The sheet browser: each clip's single view, its "Edit".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Opened on the sheet as the clip menu's "View in Picture Browser" opens it.
        browsers().ShowSheetBrowser({c.cell, sheet(), core::SheetBrowserSource::MainWindow});
        picture_browser::PictureBrowserWindow* shown = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (shown = browsers().window(core::PictureBrowser::SlideShow3)) != nullptr; }, 8000));
        ASSERT_TRUE(
            waitUntil([&] { return shown->model().listingDone() && shown->model().pageDone(); }, 20000));
        const auto& list = shown->model().list();
        int position = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].name == QStringLiteral("Thumb.%1").arg(c.cell)) position = int(i) + 1;
        ASSERT_GT(position, 0) << "the sheet browser does not list the clip";
        // Opened on a clip, the browser shows it alone; else a click on its thumbnail does.
        if (!waitUntil([&] { return shown->singleViewShown(); }, 3000)) {
            ASSERT_TRUE(movePointerTo(
                shown->ThumbsFrame->mapToGlobal(shown->ThumbsFrame->cellRect(position).center())));
            waitUntil([] { return false; }, 200);
            ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            ASSERT_TRUE(waitUntil([&] { return shown->singleViewShown(); }, 20000));
        }
        EXPECT_EQ(shown->steps().currentIndex(), position);
        auto* edit = shown->findChild<QPushButton*>(QStringLiteral("EditBtn"));
        ASSERT_NE(edit, nullptr);
        if (!edit->isVisible()) {
            movePointerTo(shown->mapToGlobal(shown->rect().center()) + QPoint(5, 5));
            waitUntil([&] { return edit->isVisible(); }, 3000);
        }
        ASSERT_TRUE(edit->isVisible());
        ASSERT_TRUE(clickOn(edit));
        graphics_editor::EditPic* editor = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (editor = shownWindow<graphics_editor::EditPic>()) != nullptr; }, 8000))
            << "the sheet browser's Edit did not open the editor";
        EXPECT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == c.size; }, 20000));
        ASSERT_TRUE(exitEditor(editor));
        EXPECT_TRUE(textRoads.isEmpty()) << textRoads.join(u',').toStdString();
    }
}

}  // namespace
