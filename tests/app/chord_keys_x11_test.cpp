// The program under X with a window manager, in the first start's view (a narrow window with the
// paste letters), each chord sent by xdotool both ways: the modifier let go before the key and
// after it. A chord does what it names and never what its bare key would: Ctrl+F opens Find and
// pastes nothing into the user's window, though " F" stands beside a filled slot; Shift+C shows
// sheet 3; Alt+V, Alt+S and Alt+T open their menus in the narrow window and in a wide one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/look/first_run_windows.h"
#include "core/store/clip_store_paths.h"
#include "main_window/finder_form.h"
#include "main_window/key_dispatch.h"
#include "menu_x11_steps.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::pause;
using ovanta::testing::writeStoreFile;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;
using ovanta::testing::xdotoolChord;

constexpr int kSlotBesideF = 5;

class ChordsOnX11 : public ovanta::testing::MenuProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MenuProgramTest::SetUp();
        // The slots from the first, as captures leave them.
        const QString slotFolder = core::ClipFolders::under(clipData(), clipData()).clipsFolder;
        for (int k = 0; k <= kSlotBesideF; ++k) {
            const QString text =
                k == kSlotBesideF ? QStringLiteral("beside F") : QStringLiteral("slot %1").arg(k);
            const core::ClipFileSet slot = core::slotFiles(slotFolder, k);
            ASSERT_TRUE(writeStoreFile(slot.data, core::textClipData(core::unicodeTextContent(text))));
            ASSERT_TRUE(writeStoreFile(slot.description, core::textClipDescription(text, {}, text, 0xFFFFFF)));
        }
    }

    // The chord typed into the main window in front, its modifier let go first or last as the
    // test's parameter says.
    bool chord(const char* modifier, const char* key) {
        if (!ovanta::testing::bringToFront(windows, platform::WindowId(window->winId()))) return false;
        return waitUntil([&] { return window->isActiveWindow(); }, 3000) &&
               xdotoolChord(QString::fromLatin1(modifier), QString::fromLatin1(key), GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(BothWays, ChordsOnX11, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ModifierLetGoFirst" : "ModifierLetGoLast");
});

TEST_P(ChordsOnX11, ShiftCShowsSheet3AndCtrlFFindsAndNeitherActsAsItsLetter) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    X11Receiver receiver(QStringLiteral("Ovanta chord target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_EQ(program->state().Views.CurrentView.Keyboard, main_window::keyboard_method::Vertical);
    ASSERT_EQ(window->CellCaption({CellGrid::ClipboardSlots, kSlotBesideF}), QStringLiteral("beside F"));
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));

    ASSERT_TRUE(chord("shift", "c"));
    EXPECT_TRUE(waitUntil([&] { return program->state().Views.CurrentView.Sheet == 2; }, 3000))
        << "Shift+C left sheet " << int(program->state().Views.CurrentView.Sheet);

    // Find is modal: it is closed from a timer inside its wait. It comes last: it takes the
    // window, kept on top, off the top and back, and the window's native id changes.
    bool findShown = false;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* find = shownWindow<main_window::FinderForm>()) {
            findShown = true;
            find->reject();
        }
    });
    watch.start();
    ASSERT_TRUE(chord("ctrl", "f"));
    EXPECT_TRUE(waitUntil([&] { return findShown; }, 3000)) << "Ctrl+F opened no Find";
    pause(1000);
    EXPECT_EQ(receiver.text(), QString()) << "a chord pasted the slot of its bare letter";
}

TEST_P(ChordsOnX11, AltKeysOpenTheirMenusInTheFirstStartsWindowAndInAWideOne) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    const struct {
        const char* key;
        const char* menu;
    } menus[] = {{"v", "NewMenuView"}, {"s", "NewMenuSheet"}, {"t", "NewMenuTools"}};
    for (const bool wide : {false, true}) {
        if (wide) {
            ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), QString::number(window->winId()),
                                 QStringLiteral("900"), QStringLiteral("500")}));
            ASSERT_TRUE(waitUntil([&] { return window->width() >= 880; }, 3000)) << window->width();
        }
        for (const auto& m : menus) {
            SCOPED_TRACE(::testing::Message()
                         << "Alt+" << m.key << ", " << window->width() << " pixels wide");
            ASSERT_TRUE(chord("alt", m.key));
            menus_options::MenuWindow* menu = nullptr;
            EXPECT_TRUE(waitUntil([&] { return (menu = ovanta::testing::shownMenu(m.menu)) != nullptr; }, 3000))
                << "no menu opened";
            // Esc goes to the menu once the window manager has handed it the focus.
            if (menu) EXPECT_TRUE(waitUntil([&] { return menu->isActiveWindow(); }, 3000)) << "the menu has no focus";
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            ASSERT_TRUE(waitUntil([] { return !ovanta::testing::anyMenuShown(); }, 2000));
        }
    }
}

}  // namespace
