// The browsers' touch-up tools under X with a window manager, driven as a user drives them: the
// Tools menu's "Br&owse and Paste Graphics" browses a folder of generated pictures; a picture
// opened in the single view is brightened with "Photo E&nhance"'s slider and "Save Changes"
// leaves it on disk as a brighter JPEG. The View menu's "Graphic Clips on &This Sheet" opens the
// sheet browser, where "Cro&p", "Crop" and "Save Crop" leave the clip's picture smaller and the
// uncropped picture on the clipboard for other programs, which the watcher keeps as a new clip. A
// GIF's turn asks first, and "Cancel" keeps the file.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clipboard_conversions.h"
#include "core/look/first_run_windows.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/edit_window.h"
#include "menu_x11_steps.h"
#include "picture_browser/picture_browsers.h"
#include "picture_browser/touch_up_questions.h"
#include "picture_browser/touch_up_tools.h"
#include "platform/clipboard.h"
#include "support/desktop_programs.h"

namespace {

using namespace ovanta;
using core::PictureBrowser;
using ovanta::testing::clickOn;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

QImage photo(int w, int h, int seed) {
    QImage made(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) made.setPixel(x, y, qRgb((x + seed) % 120 + 40, (y * 2) % 110 + 40, 90));
    return made;
}

double meanBrightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) sum += qGray(image.pixel(x, y));
    return sum / ((image.height() + 2) / 3 * ((image.width() + 2) / 3));
}

class PictureTouchUpOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    PictureTouchUpOnX11() : MenuProgramTest(4) {}

    void SetUp() override {
        MenuProgramTest::SetUp();
        if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    }

    // tools/picture_touch_up_screen.sh asks for the panel's screenshot.
    void shoot(QWidget* widget, const char* name) {
        if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENS_DIR"))
            widget->grab().save(qEnvironmentVariable("OVANTA_SCREENS_DIR") + u'/' + QLatin1String(name));
    }

    bool clickButton(QWidget* button) {
        return button && button->isVisible() && clickAt(button->mapToGlobal(button->rect().center()));
    }
};

TEST_F(PictureTouchUpOnX11,
       PhotoEnhanceBrightensAFileAndACropOnTheSheetKeepsTheUncroppedPictureOnTheClipboard) {
    const QString pictures = home.path() + QStringLiteral("/Beach");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QImage original = photo(800, 600, 0);
    ASSERT_TRUE(original.save(pictures + QStringLiteral("/dune.bmp"), "BMP"));
    ASSERT_TRUE(photo(800, 600, 30).save(pictures + QStringLiteral("/wave.jpg"), "JPG"));
    QFile logo(pictures + QStringLiteral("/logo.gif"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    const QByteArray gif = core::encodeGif(photo(200, 100, 10), qRgb(40, 40, 90));
    logo.write(gif);
    logo.close();
    ASSERT_NO_FATAL_FAILURE(addPictureClip(5, photo(600, 400, 60), QStringLiteral("Harbour")));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());

    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(pictures, shown));
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 3; }, 10000));
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(shown->winId())));
    ASSERT_TRUE(waitUntil([&] { return shown->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(waitUntil([&] { return shown->singleViewShown(); }, 3000));
    ASSERT_EQ(shown->Nameframe->text(), QStringLiteral("dune.bmp"));

    picture_browser::TouchUpTools* tools = shown->touchUp();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(clickButton(shown->findChild<QPushButton*>(QStringLiteral("PHotoEnhanceBtn"))));
    ASSERT_TRUE(waitUntil([&] { return tools->PhotoFrame->isVisible(); }, 3000));
    // A click in the brightness slider's track, right of its knob, moves it by ten each time.
    QSlider* brightness = tools->Slider[0];
    const QPoint track = brightness->mapToGlobal(QPoint(brightness->width() - 6, brightness->height() / 2));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(clickAt(track));
        waitUntil([] { return false; }, 150);
    }
    ASSERT_TRUE(waitUntil([&] { return brightness->value() >= 20; }, 3000)) << brightness->value();
    waitUntil([] { return false; }, 300);
    shoot(shown, "picture_browser_photo_enhance.png");
    ASSERT_TRUE(clickButton(tools->PhotoOptionsBtn[1]));
    ASSERT_TRUE(waitUntil([&] { return !tools->PhotoFrame->isVisible(); }, 5000));
    const QString saved = pictures + QStringLiteral("/dune.jpg");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }, 3000));
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("/dune.bmp")));
    const QImage brighter = QImage(saved).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(brighter.size(), original.size());
    EXPECT_GT(meanBrightness(brighter), meanBrightness(original) + 20);
    EXPECT_EQ(shown->Nameframe->text(), QStringLiteral("dune.jpg"));

    // A turn of the GIF asks first; "Cancel" leaves the file as it was.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Right")}));
    ASSERT_TRUE(waitUntil([&] { return shown->Nameframe->text() == u"logo.gif"; }, 3000))
        << shown->Nameframe->text().toStdString();
    bool warned = false;
    QTimer cancel;
    cancel.setInterval(100);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        auto* question = shownWindow<picture_browser::GifWarnForm>();
        if (warned || !question) return;
        warned = true;
        clickOn(question->Buttons[int(picture_browser::GifWarnAnswer::Cancel)]);
    });
    cancel.start();
    ASSERT_TRUE(clickButton(shown->findChild<QPushButton*>(QStringLiteral("RotateBtn"))));
    ASSERT_TRUE(waitUntil([&] { return warned && !shownWindow<picture_browser::GifWarnForm>(); }, 5000));
    cancel.stop();
    QFile kept(pictures + QStringLiteral("/logo.gif"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), gif);
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("/logo.jpg")));
    shown->close();
    ASSERT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));

    // The sheet browser: a crop of the clip, its question answered with "Save Crop".
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(shown));
    int harbour = 0;
    for (std::size_t i = 0; i < shown->model().list().size(); ++i)
        if (shown->model().list()[i].name == u"Thumb.5") harbour = int(i) + 1;
    ASSERT_GT(harbour, 0);
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(shown->winId())));
    ASSERT_TRUE(waitUntil([&] { return shown->isActiveWindow(); }, 3000));
    // The pointer on the clip's thumbnail marks it; Enter opens it.
    ASSERT_TRUE(ovanta::testing::movePointerTo(
        shown->ThumbsFrame->mapToGlobal(shown->ThumbsFrame->cellRect(harbour).center())));
    ASSERT_TRUE(waitUntil([&] { return shown->model().markedCell() == harbour; }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(waitUntil([&] { return shown->singleViewShown(); }, 3000));
    tools = shown->touchUp();
    ASSERT_TRUE(clickButton(shown->findChild<QPushButton*>(QStringLiteral("CropBtn"))));
    ASSERT_TRUE(waitUntil([&] { return tools->CropFrame->isVisible(); }, 3000));
    EXPECT_TRUE(tools->cropLine(0)->isVisible());
    // The pointer on the right line, then Left: the line and the pointer move one pixel.
    QWidget* rightLine = tools->cropLine(3);
    const QPoint onLine = rightLine->mapToGlobal(QPoint(rightLine->width() / 2, rightLine->height() / 2));
    ASSERT_TRUE(ovanta::testing::movePointerTo(onLine));
    ASSERT_TRUE(waitUntil([&] { return shown->touchUp()->lines() != nullptr; }, 1000));
    const double before = tools->lines()->rightLine();
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Left")}));
    EXPECT_TRUE(waitUntil([&] { return tools->lines()->rightLine() == before - 15; }, 3000))
        << tools->lines()->rightLine() << " from " << before;
    EXPECT_TRUE(waitUntil([&] { return QCursor::pos() == onLine - QPoint(1, 0); }, 3000));
    EXPECT_EQ(rightLine->x(), qRound((before - 15) / 15));
    bool answered = false;
    QTimer user;
    user.setInterval(100);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* question = shownWindow<picture_browser::SaveCropForm>();
        if (answered || !question) return;
        answered = true;
        clickOn(question->Buttons[int(picture_browser::SaveCropAnswer::Save)]);
    });
    user.start();
    ASSERT_TRUE(clickButton(tools->CropDoIt));
    ASSERT_TRUE(waitUntil([&] { return answered && !tools->CropFrame->isVisible(); }, 8000));
    user.stop();
    const QImage stored(clipData() + QStringLiteral("/Group0/Group.5"));
    ASSERT_FALSE(stored.isNull());
    EXPECT_LT(stored.width(), 600);
    EXPECT_LT(stored.height(), 400);
    // Other programs get the uncropped picture.
    const QImage pasted = QImage::fromData(ovanta::testing::xclipPaste(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(pasted.size(), QSize(600, 400));
    // Without the own marker: the watcher keeps it as a new clip.
    const auto newestPicture = [&] {
        QFile data(clipData() + QStringLiteral("/Clips/Clip0.img"));
        if (!data.open(QIODevice::ReadOnly)) return QSize();
        const core::ClipDataFile clip = core::parseClipDataFile(data.readAll());
        const core::ClipFormatBlock* block = clip.findBlock(qint32(platform::clipboard_format::Dib));
        return block ? core::dibToImage(block->data).size() : QSize();
    };
    EXPECT_TRUE(waitUntil([&] { return newestPicture() == QSize(600, 400); }, 3000));
    shown->close();
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 5000));
}

}  // namespace
