// The real program under X with a window manager: a program added to the excluded programs from
// the Copy menu has its copies left out at once, and captured again once it is removed; a word
// processor's picture copy becomes the picture its HTML links to.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "capture_paste/clipboard_watcher.h"
#include "core/formats/clip_description.h"
#include "menus_options/exclude_form.h"
#include "menus_options/menu_window.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "menu_x11_steps.h"
#include "support/in_process_program.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;
using ovanta::testing::xdotool;

constexpr int kTwoTicksMs = 2500;

class WordClipsX11 : public ovanta::testing::CopyingProgramTest {
protected:
    QByteArray slotFile(const QString& name) const {
        QFile file(slotsFolder + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void copyTargets(const QStringList& targets) {
        copier = std::make_unique<QProcess>();
        copier->start(QStringLiteral(OVANTA_CLIPBOARD_SOURCE), targets);
        ASSERT_TRUE(copier->waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return copier->canReadLine(); }, 10000))
            << "clipboard_source did not start";
    }

    platform::LinuxWindowSystem windows;
};

// The program runs inside the test: the excluded-programs dialog opened from the Copy menu is
// modal, so what the user does in it runs from a timer inside the dialog's own loop.
class ExcludedProgramsOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    // Alt+C, a click on "Exclude Clips From Selected Programs", and `edit` run on the dialog's
    // list once it is shown; true when the dialog was closed by its OK button.
    bool editExcludeList(const std::function<void(QPlainTextEdit&)>& edit, const QString& wanted) {
        menus_options::MenuWindow* menu = openByAltKey("c", "NewMenuCopy");
        if (!menu) return false;
        EXPECT_EQ(menu->model().item(kExcludeItem).text,
                  QStringLiteral("Exclude Clips From Selected Programs"));

        int step = 0;
        QTimer tick;
        tick.setInterval(100);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            auto* form = ovanta::testing::shownWindow<menus_options::ExcludeForm>();
            if (step == 0 && form) {
                step = 1;
                ovanta::testing::bringToFront(windows, platform::WindowId(form->winId()));
                form->Text1->setFocus();
                edit(*form->Text1);
            } else if (step == 1 && form && form->Text1->toPlainText() == wanted) {
                step = 2;
                clickOn(form->OKBtn);
            } else if (step == 2 && !form) {
                step = 3;
            }
        });
        tick.start();
        // Nothing may hang the run: a dialog left open is closed after a while.
        QTimer stop;
        stop.setSingleShot(true);
        QObject::connect(&stop, &QTimer::timeout, [&] {
            if (auto* form = ovanta::testing::shownWindow<menus_options::ExcludeForm>()) form->reject();
        });
        stop.start(15000);
        if (!clickAt(rowCentre(menu, kExcludeItem))) return false;
        const bool done = waitUntil([&] { return step == 3; }, 20000);
        EXPECT_TRUE(done) << "stopped at step " << step;
        if (ovanta::testing::shownMenu("NewMenuCopy")) xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        return done;
    }
    QString storedList() const {
        QFile file(home.dataFolder() + "Exclude.dat");
        return file.open(QIODevice::ReadOnly) ? capture_paste::excludeListText(file.readAll()) : QString();
    }
    QString firstSlot() { return window->CellCaption({core::CellGrid::ClipboardSlots, 0}); }

    void TearDown() override {
        copier.reset();
        InProcessProgramTest::TearDown();
    }

    static constexpr int kExcludeItem = 4;
    std::unique_ptr<QProcess> copier;
};

TEST_F(ExcludedProgramsOnX11, ProgramsAddedAndRemovedInTheCopyMenusDialogTakeEffectAtOnce) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ovanta::testing::X11Receiver receiver(QStringLiteral("THE RECEIVER"));
    ASSERT_TRUE(receiver.start());
    {
        QDir().mkpath(home.dataFolder());
        QFile list(home.dataFolder() + "Exclude.dat");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(capture_paste::excludeListFile(u"Notepad"));
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());

    // "RECEIVER" typed on a line of its own under what the list held.
    ASSERT_TRUE(editExcludeList(
        [](QPlainTextEdit& text) {
            text.moveCursor(QTextCursor::End);
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            xdotool({QStringLiteral("type"), QStringLiteral("RECEIVER")});
        },
        QStringLiteral("Notepad\nRECEIVER")));
    EXPECT_EQ(storedList(), QStringLiteral("Notepad\r\nRECEIVER"));
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    copier = startXclipCopy("copied in the receiver");
    ASSERT_TRUE(copier);
    pause(kTwoTicksMs + 500);
    EXPECT_TRUE(firstSlot().isEmpty())
        << "the excluded window's copy was captured: " << firstSlot().toStdString();

    // The line removed again, the next copy in the receiver is captured.
    ASSERT_TRUE(editExcludeList(
        [](QPlainTextEdit& text) {
            text.moveCursor(QTextCursor::End);
            xdotool({QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("9"),
                     QStringLiteral("BackSpace")});
        },
        QStringLiteral("Notepad")));
    EXPECT_EQ(storedList(), QStringLiteral("Notepad"));
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    // The first tick out of the excluded program takes what it left on the clipboard as the
    // program's own; the next copy comes after that tick.
    pause(kTwoTicksMs);
    copier = startXclipCopy("copied again");
    ASSERT_TRUE(copier);
    EXPECT_TRUE(waitUntil([&] { return firstSlot() == QStringLiteral("copied again"); }, kTwoTicksMs * 2))
        << "caption: " << firstSlot().toStdString();
}

QByteArray pictureBytes(const char* format, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST_F(WordClipsX11, AWordProcessorPictureBecomesTheLinkedPicture) {
    // The word processor's folder in the temporary folder: its PNG first, then the JPEG.
    QTemporaryDir wordFolder(QDir::tempPath() + "/msohtmlclip-XXXXXX");
    ASSERT_TRUE(wordFolder.isValid());
    for (const auto& [name, bytes] : {std::pair{"a.png", pictureBytes("PNG", {10, 10}, Qt::red)},
                                      std::pair{"b.jpg", pictureBytes("JPEG", {40, 30}, Qt::blue)}}) {
        QFile file(wordFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString pngPath = QDir::tempPath() + "/word-clip-offer.png";
    {
        QFile offer(pngPath);
        ASSERT_TRUE(offer.open(QIODevice::WriteOnly));
        offer.write(pictureBytes("PNG", {10, 10}, Qt::red));
    }
    const QString html = "<html><body><img width=40 height=30 src=\"" + wordFolder.filePath("a.png") +
                         "\" href=\"file://" + wordFolder.filePath("a.png") + "\"></body></html>";
    start();
    copyTargets({"image/png=@" + pngPath, "text/html=" + html});
    ASSERT_TRUE(waitUntil([&] { return clipCount() == 1 && QFile::exists(slotsFolder + "/Clip0.tmb"); },
                          kTwoTicksMs));
    ASSERT_TRUE(waitUntil([&] { return slotFile("Clip0.img").startsWith("\xFF\xD8"); }, kTwoTicksMs))
        << "the clip file is not the linked JPEG";
    QFile::remove(pngPath);

    const QImage clip = QImage::fromData(slotFile("Clip0.img"), "JPEG");
    EXPECT_EQ(clip.size(), QSize(40, 30)) << "the clip is the JPEG's picture";
    EXPECT_EQ(core::readClipTrailer(slotFile("Clip0.tmb")).name, "Graphic Clip");
    const QList<QByteArray> targets = xclipPaste("TARGETS").split('\n');
    EXPECT_TRUE(targets.contains("TOLVANE_CLIPBOARD_HD"));
    EXPECT_EQ(QImage::fromData(xclipPaste("image/png"), "PNG").size(), QSize(40, 30));
}

}  // namespace
