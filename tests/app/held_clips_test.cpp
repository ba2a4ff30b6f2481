// The real program's object graph on a data folder of its own: what a Cut holds comes back at
// the next start, the shutdown leaves the sheet and column copy buffers empty, so that a Paste
// Sheet after the restart pastes nothing, and a cloud refresh reloads what the client replaced.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/formats/utf16_codec.h"
#include "core/session/icons.h"
#include "core/session/shutdown.h"
#include "core/store/app_state.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_store_paths.h"
#include "core/store/settings_store.h"
#include "core/store/sheet_copy.h"
#include "core/store/store_folders.h"
#include "main_window/edit_window.h"
#include "store_generator.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using ovanta::testing::writeStoreFile;
using core::CellGrid;

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class HeldClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(clipData(), 8));
        // Cell 5 carries a floating column.
        ASSERT_TRUE(writeStoreFile(clipData() + QStringLiteral("Lists/0L5/Group.0"), "column clip"));
        ASSERT_TRUE(writeStoreFile(clipData() + QStringLiteral("Lists/0L5/Thumb.0"), "column clip name"));
    }

    QString clipData() const { return home.dataFolder() + QStringLiteral("Clip_Data/"); }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(HeldClipsTest, ACutComesBackAtTheNextStartAndTheCopyBuffersEndEmpty) {
    QList<core::MoveEntry> held;
    {
        app::Application program;
        ASSERT_EQ(program.start(), std::nullopt);
        main_window::EditWindow* window = program.editWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(program.moves(), nullptr);
        EXPECT_TRUE(program.moves()->MoveList().isEmpty());

        // Cut cells 1 and 3.
        QList<core::MoveEntry> selection;
        for (const int cell : {1, 3}) {
            core::MoveEntry entry;
            entry.Source = 0;
            entry.Cell = cell;
            entry.NameCell = cell;
            entry.Name = window->CellCaption({CellGrid::Sheet, cell});
            ASSERT_FALSE(entry.Name.isEmpty()) << cell;
            selection.append(entry);
        }
        const core::MoveResult cut = program.moves()->HoldSelection(selection, true, {0, false, false});
        ASSERT_TRUE(cut.ok()) << cut.fault.path.toStdString();
        held = program.moves()->MoveList();
        ASSERT_EQ(held.size(), 2);
        EXPECT_TRUE(QFile::exists(clipData() + QStringLiteral("Moves.bak")));

        // Copy Sheet and Copy Column, each taking the carried column along.
        ASSERT_TRUE(program.sheetCopy()->CopySheetClips(0, {}).ok());
        const QList<int> oneColumn(core::kSheetCellCount, 0);
        ASSERT_TRUE(program.sheetCopy()->CopyColumnClips(0, 0, oneColumn, {}).ok());
        ASSERT_TRUE(
            entriesOf(home.dataFolder() + QStringLiteral("CopySheet")).contains(QStringLiteral("L5")));
        ASSERT_TRUE(
            entriesOf(home.dataFolder() + QStringLiteral("CopyColumn")).contains(QStringLiteral("L5")));

        program.shutdownRoad().RequestClose(core::CloseReason::Confirmed);
        EXPECT_EQ(QApplication::exec(), 0);
    }
    EXPECT_EQ(entriesOf(home.dataFolder() + QStringLiteral("CopySheet")), QStringList());
    EXPECT_EQ(entriesOf(home.dataFolder() + QStringLiteral("CopyColumn")), QStringList());

    app::Application again;
    ASSERT_EQ(again.start(), std::nullopt);
    ASSERT_NE(again.moves(), nullptr);
    const QList<core::MoveEntry> reloaded = again.moves()->MoveList();
    ASSERT_EQ(reloaded.size(), held.size()) << "Moves.bak is read at the start";
    for (qsizetype k = 0; k < held.size(); ++k) {
        EXPECT_EQ(reloaded[k].Source, core::kHoldSheet);
        EXPECT_EQ(reloaded[k].Cell, held[k].Cell);
        EXPECT_EQ(reloaded[k].BackColor, held[k].BackColor);
        EXPECT_EQ(reloaded[k].Name, held[k].Name);
    }
    EXPECT_TRUE(again.moves()->cutPending());

    // Sheet 1 is empty: the Paste Sheet finds nothing to paste.
    const core::SheetCopyResult pasted =
        again.sheetCopy()->PasteSheetClips(1, QStringList(core::kSheetCellCount));
    ASSERT_TRUE(pasted.ok());
    EXPECT_EQ(pasted.files, 0);
    EXPECT_EQ(entriesOf(clipData() + QStringLiteral("Group1")), QStringList());
    EXPECT_EQ(entriesOf(clipData() + QStringLiteral("Lists")), QStringList{QStringLiteral("0L5")});

    again.shutdownRoad().RequestClose(core::CloseReason::Confirmed);
    EXPECT_EQ(QApplication::exec(), 0);
}

// The cloud refresh reloads the shown sheet as its request, and reads again what the cloud
// client may have replaced beside it.
TEST_F(HeldClipsTest, ACloudRefreshReloadsTheSheetAndWhatTheClientReplaced) {
    const QString cloud = home.path() + QStringLiteral("/OneDrive/Clips/");
    ASSERT_TRUE(ovanta::testing::writeOneSheetStore(cloud, 4));
    ASSERT_TRUE(writeStoreFile(home.dataFolder() + QStringLiteral("Data.dir"), core::toUtf16Le(cloud)));

    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    ASSERT_EQ(program.state().ClipDataFolder, cloud);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CellCaption({CellGrid::Sheet, 6}).isEmpty());

    // The client brings a clip from elsewhere and a new picture counter.
    const QString sheet0 = cloud + QStringLiteral("Group0/");
    ASSERT_TRUE(QFile::copy(sheet0 + QStringLiteral("Group.1"), sheet0 + QStringLiteral("Group.6")));
    ASSERT_TRUE(QFile::copy(sheet0 + QStringLiteral("Thumb.1"), sheet0 + QStringLiteral("Thumb.6")));
    ASSERT_TRUE(writeStoreFile(cloud + QStringLiteral("Common.def"), QByteArray("\x2a\x00", 2)));

    program.icons().refreshCloudFolder();
    EXPECT_EQ(window->CellCaption({CellGrid::Sheet, 6}), window->CellCaption({CellGrid::Sheet, 1}));
    EXPECT_EQ(program.state().DialogResult, 0) << "the reload answered the refresh's request";
    EXPECT_EQ(program.settings().PictureCounter, 42);

    program.shutdownRoad().RequestClose(core::CloseReason::Confirmed);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
