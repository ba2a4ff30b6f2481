/*
 * Checks how the settings decide which folder holds each part of the clip store, and how cell
 * numbers map to hot key labels and back. The folder test builds the roots from an application
 * state and passes them through each of the folder structures derived from them, so that these
 * cannot disagree about a location.
 */
#include "core/store/clip_store_layout.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/store_folders.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

// The one decision of where the slots and the rings live: under the root data folder only when
// just the sheets are synchronised and the clip data lies in a cloud folder.
TEST(ClipStoreLayout, TheSlotsAndRingsLeaveTheCloudFolderOnlyWhenJustTheSheetsAreSynchronised) {
    const QString data = QStringLiteral("/home/u/.local/share/Nimbal Software/Tolvane_Data/");
    struct Case {
        const char* clipData;
        int scope;
        bool local;
    } cases[] = {
        {"/home/u/OneDrive/Clips/", 1, true},   {"/home/u/onedrive - Work/Clips/", 1, true},
        {"/srv/SharePoint/Clips/", 1, true},    {"/home/u/SkyDrive/Clips/", 1, true},
        {"/home/u/OneDrive/Clips/", 0, false},  {"/home/u/OneDrive/Clips/", 2, false},
        {"/home/u/Documents/Clips/", 1, false},
    };
    // Both conditions are needed. Scope 1 with a plain Documents folder stays false, and so does a
    // OneDrive folder with scope 0 or 2; the case of the folder name does not matter.
    for (const Case& c : cases) {
        AppState state;
        state.DataFolder = data;
        state.ClipDataFolder = QString::fromUtf8(c.clipData);
        state.Settings.Record.OneDriveSyncScope = quint8(c.scope);
        const StoreRoots roots = storeRootsFor(state);
        EXPECT_EQ(roots.cloudSheetsOnly, c.local) << c.clipData << " scope " << c.scope;

        // In the first case the slots and rings go below `data`, while sheet 3 stays in
        // /home/u/OneDrive/Clips/Group3.
        const QString ringParent = c.local ? data : state.ClipDataFolder;
        const ClipFolders clips = clipFoldersFor(roots);
        EXPECT_EQ(clips.clipsFolder, ringParent + QStringLiteral("Clips"));
        EXPECT_EQ(clips.historyFolder, ringParent + QStringLiteral("Group99"));
        EXPECT_EQ(clips.deletedFolder, ringParent + QStringLiteral("Group98"));
        EXPECT_EQ(clips.sheetFolder(3), state.ClipDataFolder + QStringLiteral("Group3"));
        EXPECT_EQ(clips.dataFolder, data) << "the holding sheets stay beside the settings";

        // Every view of the store takes the same folders.
        const SheetFolders shown = sheetFoldersFor(roots, kHistorySheet);
        EXPECT_EQ(shown.SheetFolder, clips.historyFolder);
        EXPECT_EQ(shown.ClipsFolder, clips.clipsFolder);
        const StoreFolders store = StoreFolders::from(roots, shown);
        EXPECT_EQ(store.sourceFolder(kSourceSlots), clips.clipsFolder);
        EXPECT_EQ(store.copySheetFolder, data + QStringLiteral("CopySheet"));
        EXPECT_EQ(store.listsFolder, state.ClipDataFolder + QStringLiteral("Lists"));
    }
}

// Labels come in four runs of 35 cells. A run starts 124 cells after the one before, but its
// labels start 36 higher: cell 100 is label 1, cell 224 is label 37, and cell 258 is 37 + 34 = 71.
// Labels 36, 72 and 108 therefore belong to no cell. An unlabelled cell gives 0, an unused label
// gives -1.
TEST(ClipStoreLayout, HotKeyLabelIndex) {
    struct Case {
        int cell;
        int label;
    } cases[] = {
        {0, 0},    {99, 0},    {100, 1}, {134, 35},  {135, 0},   {223, 0}, {224, 37}, {258, 71}, {347, 0},
        {348, 73}, {382, 107}, {471, 0}, {472, 109}, {506, 143}, {507, 0}, {532, 0},  {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ovanta::core::HotKeyLabelIndex(c.cell), c.label) << "cell " << c.cell;
        if (c.label != 0) {
            EXPECT_EQ(ovanta::core::HotKeyLabelCell(c.label), c.cell) << "label " << c.label;
        }
    }
    for (const int label : {0, 36, 72, 108, 144, -1})
        EXPECT_EQ(ovanta::core::HotKeyLabelCell(label), -1) << label;
}

}  // namespace
