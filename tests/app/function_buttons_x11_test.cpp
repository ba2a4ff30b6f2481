// The program under X with a window manager: hovering a filled cell brings up its function
// buttons; "Uc." pastes the clip upper-cased into the program the user worked in, and "Net"
// hands a web address to the desktop's opener.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "core/formats/view_records.h"
#include "core/store/app_state.h"
#include "core/store/view_store.h"
#include "main_window/grid_view.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

constexpr core::CellRef kSlot0{CellGrid::ClipboardSlots, 0};

// Each test calls start(), then copyToSlot0(), then hoverUntilShown(): the hover needs a filled
// slot, and a paste needs the receiver to be the program last worked in.
class FunctionButtonsOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    // The receiver starts first because workIn() needs its window. A failed ASSERT leaves only
    // this function, so each test checks HasFatalFailure() after the call.
    void start() {
        ASSERT_TRUE(receiver.start());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    }

    // The text copied in another program, captured into slot 0.
    void copyToSlot0(const QByteArray& text) {
        // Under X the copying program itself serves the selection, so `copier` has to live until
        // the capture is seen; its destructor ends the process.
        auto copier = startXclipCopy(text);
        ASSERT_TRUE(copier);
        // The caption must equal the whole text, so this suits only short texts that a cell shows
        // unchanged.
        ASSERT_TRUE(waitUntil([&] { return window->CellCaption(kSlot0) == QString::fromUtf8(text); }, 3000));
    }
    // The pointer over slot 0 until the named button shows; the button, or null.
    QPushButton* hoverUntilShown(const char* name) {
        // The button exists while hidden and is found by its object name. Null means either no
        // such button or one that stayed hidden for 3 seconds.
        QPushButton* button = window->gridView()->findChild<QPushButton*>(QLatin1String(name));
        if (!button) return nullptr;
        const QPoint centre = window->mapToGlobal(window->cellCentre(kSlot0));
        // Two moves, the first 3 pixels lower: a pointer already resting on the centre would
        // otherwise not move, and no hover would be noticed.
        movePointerTo(centre + QPoint(0, 3));
        movePointerTo(centre);
        return waitUntil([&] { return button->isVisible(); }, 3000) ? button : nullptr;
    }
    X11Receiver receiver{QStringLiteral("Ovanta button paste target")};
};

TEST_F(FunctionButtonsOnX11, UcOverAHoveredTextCellPastesItUpperCased) {
    // The first view shows "Lc." and "Uc." (its options dialog's switch).
    QByteArray views = core::defaultViewsFile(core::MonitorInfo{.Width = 1024 * 15, .Height = 768 * 15});
    core::ViewRecord first = core::readViewRecord(views, 0);
    first.BUcLc = -1;
    // Only the first kSize bytes are exchanged, so the records of the other views keep their
    // offsets.
    views.replace(0, core::ViewRecord::kSize, core::writeViewRecord(first));
    QFile file(home.dataFolder() + QLatin1String(core::kViewsFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(views) == views.size());
    file.close();
    // The views file has to be complete and closed by now, as the program loads its views when it
    // starts.
    start();
    ASSERT_FALSE(HasFatalFailure());
    copyToSlot0("button paste text");
    QPushButton* upper = hoverUntilShown("UcButton");
    ASSERT_NE(upper, nullptr) << "no Uc. button over the hovered cell";
    EXPECT_EQ(upper->text(), QStringLiteral("Uc."));
    clickOn(upper);
    EXPECT_EQ(receiver.waitForText(QStringLiteral("BUTTON PASTE TEXT")), QStringLiteral("BUTTON PASTE TEXT"));
}

TEST_F(FunctionButtonsOnX11, NetHandsTheAddressToTheDesktopsOpener) {
    // xdg-open is a recorder: every address it is asked to open is a line of "opened".
    const QString bin = home.filePath(QStringLiteral("bin"));
    const QString opened = home.filePath(QStringLiteral("opened"));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile recorder(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(recorder.open(QIODevice::WriteOnly));
    // `$*` joins the arguments of one call into one line and `>>` appends, so a second call would
    // add a second line and fail the comparison below.
    recorder.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + opened.toUtf8() + "'\n");
    recorder.close();
    // A newly written file is not executable, and the search through PATH would pass over it.
    recorder.setPermissions(recorder.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The program runs inside this process and its children inherit the environment, so the
    // recorder's folder goes in front before start().
    qputenv("PATH", bin.toUtf8() + ':' + path);

    start();
    ASSERT_FALSE(HasFatalFailure());
    copyToSlot0("example.org");
    QPushButton* net = hoverUntilShown("WebButton");
    ASSERT_NE(net, nullptr) << "no Net button over the hovered address";
    clickOn(net);
    QString addresses;
    waitUntil(
        [&] {
            // Until the recorder has run there is no file; the open fails, `addresses` stays empty
            // and the wait goes on.
            QFile file(opened);
            if (file.open(QIODevice::ReadOnly)) addresses = QString::fromUtf8(file.readAll());
            return !addresses.isEmpty();
        },
        5000);
    qputenv("PATH", path);
    EXPECT_EQ(addresses, QStringLiteral("http://example.org\n"));
}

TEST_F(FunctionButtonsOnX11, ARightClickOnNetMakesAllSmallAndSavesTheSizeAndShiftRightClickHides) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    copyToSlot0("example.org");
    QPushButton* net = hoverUntilShown("WebButton");
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(net->text(), QStringLiteral("Net"));
    movePointerTo(net->mapToGlobal(net->rect().center()));
    pause(200);
    xdotool({QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(waitUntil([&] { return net->text() == QStringLiteral("N") && net->isVisible(); }, 3000))
        << "the buttons did not become small";
    // A second button shows that the right click on one changes them all.
    QPushButton* run = window->gridView()->findChild<QPushButton*>(QStringLiteral("RunButton"));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->text(), QStringLiteral("R"));

    // The size is the view's: both view files hold it for the next start.
    QFile views(home.dataFolder() + QLatin1String(core::kViewsFileName));
    QFile toggles(home.dataFolder() + QLatin1String(core::kViews3FileName));
    // Read without a further wait: both files must be written by the time the label has changed.
    ASSERT_TRUE(views.open(QIODevice::ReadOnly) && toggles.open(QIODevice::ReadOnly));
    // 1 goes with the short labels "N" and "R", whatever the field's name suggests.
    EXPECT_EQ(core::readViewRecord(views.readAll(), 0).LargeButtons, 1);
    EXPECT_EQ(core::readViewToggleMemory(toggles.readAll(), 0).LargeButtons, 1);

    // The centre is worked out again, since the button may have changed its size under the
    // pointer.
    movePointerTo(net->mapToGlobal(net->rect().center()));
    pause(200);
    xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    xdotool({QStringLiteral("click"), QStringLiteral("3")});
    // Shift is let go before any check, so that it does not stay down for later input.
    xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    EXPECT_TRUE(waitUntil([&] { return !net->isVisible(); }, 3000))
        << "Shift and a right click hide the buttons";
    EXPECT_EQ(net->text(), QStringLiteral("N")) << "without a switch of the size";
}

}  // namespace
