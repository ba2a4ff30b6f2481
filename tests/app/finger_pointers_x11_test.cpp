// The real program under X with the bookmark finger switched on in its settings file: the
// finger stands at the right end of sheet cell 0, and resting the pointer on it brings its
// yellow tip while another program keeps the focus.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/look/look_types.h"
#include "core/look/tips_layout.h"
#include "core/store/settings_store.h"
#include "main_window/edit_window.h"
#include "main_window/hover_rules.h"
#include "platform/linux/linux_window_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"
#include "support/shown_widgets.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using Finger = main_window::EditWindow::Finger;
using ovanta::testing::waitUntil;

TEST(FingerPointersOnX11, TheBookmarkFingerStandsBesideTheFirstCellAndShowsItsTipWithoutTheFocus) {
    ovanta::testing::ThrowawayHome home;
    ASSERT_TRUE(home.isValid());
    home.enter();
    ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data"), 5));
    core::SettingsState settings = core::loadSettingsBytes({}).state;
    settings.Record.BookmarkPointer = -1;
    QFile file(core::dataFilePath(home.dataFolder(), QString::fromLatin1(core::kSettingsFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(core::settingsBytesForSave(settings));
    file.close();

    platform::LinuxWindowSystem windows;
    ovanta::testing::X11Receiver receiver(QStringLiteral("Ovanta finger target"));
    ASSERT_TRUE(receiver.start());
    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    window->move(20, 20);
    window->resize(1100, 700);
    waitUntil([] { return false; }, 500);

    QWidget* finger = window->fingerWidget(Finger::Bookmark);
    ASSERT_TRUE(window->pointerShown(Finger::Bookmark)) << "the setting is on";
    EXPECT_FALSE(window->pointerShown(Finger::LastUsed));
    const core::TwipsBox twips = window->CellRect({CellGrid::Sheet, 0});
    const core::TwipsPoint offset = window->BackgroundOffset();
    const QRect cell0 = core::twipsToPixels(twips.movedTo(offset + twips.topLeft()))
                            .translated(window->mapToGlobal(QPoint(0, 0)));
    const QRect placed(finger->mapToGlobal(QPoint(0, 0)), finger->size());
    EXPECT_NEAR(placed.right(), cell0.right(), 1) << "right edges aligned";
    EXPECT_NEAR(placed.center().y(), cell0.center().y(), 2) << "centred on the cell";

    ASSERT_TRUE(ovanta::testing::bringToFront(windows, receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == receiver.window(); }, 5000));
    window->raise();
    const QPoint centre = placed.center();
    for (int dx : {-1, 0}) {
        ASSERT_EQ(ovanta::testing::runWhileServing(QStringLiteral("xdotool"),
                                                   {QStringLiteral("mousemove"), QString::number(centre.x() + dx),
                                                    QString::number(centre.y())})
                      .exitCode,
                  0);
    }
    QWidget* tip = ovanta::testing::waitForShownTopLevel(QStringLiteral("Tips"), 2000);
    EXPECT_NE(tip, nullptr) << "no tip after resting on the finger";
    if (tip) {
        const auto* label = tip->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::Window), core::colorFromRef(core::kTipYellow));
        EXPECT_TRUE(label->text().contains(QStringLiteral("This finger is a bookmark")));
    }
    EXPECT_EQ(windows.foregroundWindow(), receiver.window()) << "the finger took the focus";
    window->close();
}

}  // namespace
