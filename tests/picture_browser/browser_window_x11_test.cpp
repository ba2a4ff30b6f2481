// The folder browser under X with a window manager, as the X server reports it: once a page of
// 200 thumbnails is built, a resize of the window below the least width of such a page is
// refused; and the "Loading the first 200 of" notice of a long listing stands in the middle of
// the window's monitor, not of the window.
#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "picture_browser/browser_host_double.h"
#include "picture_browser/picture_browser_window.h"
#include "support/desktop_programs.h"

namespace ovanta::picture_browser {
namespace {

using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

class BrowserWindowOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X server";
        if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
        // The monitor records of the program: the X server's one screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        host.monitor.Left = screen.left() * 15;
        host.monitor.Top = screen.top() * 15;
        host.monitor.Width = host.monitor.Right = screen.width() * 15;
        host.monitor.Height = host.monitor.Bottom = screen.height() * 15;
        for (int i = 0; i < 250; ++i)
            files.addFile(QStringLiteral("/pics/p%1.bmp").arg(i, 3, 10, QChar(u'0')), "not a bitmap");
    }
    void TearDown() override {
        if (window) window->close();
        waitUntil([&] { return window.isNull(); }, 5000);
    }

    // The folder browser on the 250 pictures, unmaximised at `place`, its listing started.
    void open(QRect place) {
        PictureBrowserModel::Opening opening;
        opening.folder = QStringLiteral("/pics");
        window = new PictureBrowserWindow(files, host, opening);
        window->setGeometry(place);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return xGeometry(window).width() > 0; }, 5000));
        window->startListing();
    }

    static QRect xGeometry(QWidget* widget) {
        return ovanta::testing::windowGeometry(QString::number(widget->winId()));
    }

    testing::FakeFileSystem files;
    HostDouble host;
    QPointer<PictureBrowserWindow> window;
};

TEST_F(BrowserWindowOnX11, APageOf200ThumbnailsRefusesANarrowerWindowAtOnce) {
    ASSERT_NO_FATAL_FAILURE(open(QRect(60, 60, 900, 600)));
    ASSERT_TRUE(
        waitUntil([&] { return window->model().pageDone() && window->model().loadedCells() == 200; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return !window->TimerResize->isActive(); }, 3000));
    // 10500 twips: 700 pixels, in the size hints the window manager reads.
    const QString id = QString::number(window->winId());
    const ovanta::testing::ProgramRun hints = ovanta::testing::runWhileServing(
        QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NORMAL_HINTS")});
    EXPECT_TRUE(hints.output.contains("minimum size: 700 by")) << hints.output.toStdString();
    // The user narrows the window, with no resize since the page was built.
    ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), id, QStringLiteral("400"), QStringLiteral("300")}));
    int narrowest = xGeometry(window).width();
    waitUntil(
        [&] {
            narrowest = std::min(narrowest, xGeometry(window).width());
            return false;
        },
        1000);
    EXPECT_GE(narrowest, 700) << "the window manager let it narrow";
    EXPECT_GE(window->width(), 700);
}

TEST_F(BrowserWindowOnX11, TheLongListingsNoticeStandsInTheMiddleOfTheMonitor) {
    // The first opening of a run, before the window manager maximises the window.
    ASSERT_NO_FATAL_FAILURE(open(QRect(8, 8, 700, 500)));
    ASSERT_TRUE(
        waitUntil([&] { return window->listingNotice() && window->listingNotice()->isVisible(); }, 10000));
    QPointer<MultiPageNotice> notice = window->listingNotice();
    const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
    QRect shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            if (!notice) return false;
            shown = xGeometry(notice);
            return (shown.center() - middle).manhattanLength() <= 4;
        },
        3000))
        << "the notice stands at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
        << shown.height() << ", the monitor's middle is " << middle.x() << "," << middle.y();
}

}  // namespace
}  // namespace ovanta::picture_browser
