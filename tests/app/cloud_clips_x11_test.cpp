// The program under X with a window manager, its clip data in a cloud folder with only the
// sheets synchronised: a copied text is captured into the slots beside the settings, shown in
// the first slot, and a click on it pastes it into the program the user worked in.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/formats/settings_record.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_window_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::startXclipCopy;
using ovanta::testing::writeStoreFile;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;
using ovanta::testing::X11Receiver;

constexpr int kTwoTicksMs = 2000;

class CloudClipsOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        cloudFolder = home.path() + QStringLiteral("/OneDrive/Clips Data/");
        ASSERT_TRUE(core::IsCloudDataFolder(cloudFolder));
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(cloudFolder, 20));
        // The clip data lies in the cloud folder, and only the sheets are synchronised.
        ASSERT_TRUE(writeStoreFile(home.dataFolder() + QStringLiteral("Data.dir"), core::toUtf16Le(cloudFolder)));
        core::SettingsRecord record = core::defaultSettingsRecord();
        record.SettingsExisted = 1;
        record.OneDriveSyncScope = 1;
        ASSERT_TRUE(writeStoreFile(home.dataFolder() + QStringLiteral("ClipNimbal.def"),
                              core::writeSettingsRecord(record)));

        // A stand-in for the cloud client: a process the program finds by its name.
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        ASSERT_FALSE(sleep.isEmpty());
        const QString client = home.filePath(QStringLiteral("onedrive"));
        ASSERT_TRUE(QFile::copy(sleep, client));
        cloudClient.start(client, {QStringLiteral("300")});
        ASSERT_TRUE(cloudClient.waitForStarted());
    }
    void TearDown() override {
        cloudClient.kill();
        cloudClient.waitForFinished();
    }

    ovanta::testing::ThrowawayHome home;
    QString cloudFolder;
    QProcess cloudClient;
};

TEST_F(CloudClipsOnX11, ACopiedTextIsCapturedBesideTheSettingsShownAndPastedByAClick) {
    platform::LinuxWindowSystem windows;
    X11Receiver receiver(QStringLiteral("Ovanta cloud paste target"));
    ASSERT_TRUE(receiver.start());

    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    ASSERT_EQ(program.state().ClipDataFolder, cloudFolder);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    EXPECT_FALSE(window->CellCaption({CellGrid::Sheet, 0}).isEmpty()) << "the cloud folder's sheet is shown";

    ASSERT_TRUE(ovanta::testing::bringToFront(windows, receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return program.state().TargetWindow == receiver.window(); }, 5000))
        << "the receiver did not become the paste target";

    auto copier = startXclipCopy("hello from the cloud");
    ASSERT_TRUE(copier);
    EXPECT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::ClipboardSlots, 0}) ==
                   QStringLiteral("hello from the cloud");
        },
        kTwoTicksMs))
        << "caption: " << window->CellCaption({CellGrid::ClipboardSlots, 0}).toStdString();
    // The slots and the history are not synchronised: they lie beside the settings.
    EXPECT_TRUE(QFile::exists(home.dataFolder() + QStringLiteral("Clips/Clip0.img")));
    EXPECT_FALSE(QFile::exists(cloudFolder + QStringLiteral("Clips/Clip0.img")));
    EXPECT_FALSE(QDir(home.dataFolder() + QStringLiteral("Group99"))
                     .entryList(QDir::Files | QDir::NoDotAndDotDot)
                     .isEmpty());

    const QPoint slot = window->mapToGlobal(window->cellCentre({CellGrid::ClipboardSlots, 0}));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(slot.x()), QString::number(slot.y())}));
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("hello from the cloud")),
              QStringLiteral("hello from the cloud"));
    window->close();
}

}  // namespace
