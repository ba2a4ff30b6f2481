#include "main_window/macro_view_file.h"

#include <gtest/gtest.h>

#include "capture_paste/hot_key_tables.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"

namespace {

using namespace ovanta;
using capture_paste::HotKeyTables;
using main_window::MacroViewFile;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kFolder = QStringLiteral("/data/Clip_Data/Group21");
const QString kFile = QStringLiteral("/data/Clip_Data/Group21/Macros.dat");

// Labels 1 and 2 beside cells 100 and 101, label 37 beside cell 224.
const std::vector<capture_paste::MacroEntry> kMacros{{"sig", 100, 1}, {"addr", 101, 2}, {"teh", 224, 37}};

class MacroViewFileTest : public ::testing::Test {
protected:
    MacroViewFileTest() {
        for (const auto& macro : kMacros)
            labels.cell({core::CellGrid::Sheet, macro.Cell}).caption = QStringLiteral("clip");
    }

    // What the layout does with the loaded macros: each on its label.
    void showOnLabels(const std::vector<main_window::MacroEntry>& macros) {
        for (const auto& macro : macros) labels.hotKeyLabels[macro.label] = {macro.abbreviation, macro.cell};
    }

    FakeFileSystem files;
    ovanta::testing::RecordingMainWindowPort labels;
    HotKeyTables tables;
    MacroViewFile file;
};

TEST_F(MacroViewFileTest, UnchangedLabelsKeepTheFileByteForByteWhateverItsRecordOrder) {
    std::vector<capture_paste::MacroEntry> reordered{kMacros[2], kMacros[0], kMacros[1]};
    const QByteArray stored = capture_paste::writeMacroRecords(reordered);
    files.addFile(kFile, stored);
    showOnLabels(file.load(files, kFolder));
    ASSERT_TRUE(file.laidOutFromFile());
    EXPECT_EQ(labels.hotKeyLabels[37].caption, QStringLiteral("teh"));

    files.clearCalls();
    EXPECT_EQ(file.save(files, tables, labels), platform::FileError::None);
    EXPECT_EQ(files.contents(kFile), stored);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);
    EXPECT_EQ(tables.MacroTable().size(), 3u);
}

TEST_F(MacroViewFileTest, AChangedLabelIsWrittenBack) {
    files.addFile(kFile, capture_paste::writeMacroRecords(kMacros));
    showOnLabels(file.load(files, kFolder));
    labels.hotKeyLabels[2].caption = QStringLiteral("home");
    EXPECT_EQ(file.save(files, tables, labels), platform::FileError::None);
    const auto written = capture_paste::readMacroTable(*files.contents(kFile));
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], (capture_paste::MacroEntry{"home", 101, 2}));
}

TEST_F(MacroViewFileTest, LabelsNotLaidOutFromTheFileNeverReplaceIt) {
    const QByteArray stored = capture_paste::writeMacroRecords(kMacros);
    files.addFile(kFile, stored);
    struct Case {
        const char* name;
        std::function<void()> layOut;
    };
    const Case cases[] = {
        {"never laid out", [] {}},
        {"laid out for another view",
         [&] {
             showOnLabels(file.load(files, kFolder));
             file.forget();
         }},
        {"the file could not be read",
         [&] {
             files.failNext(FileOp::ReadFile, kFile, platform::FileError::AccessDenied);
             showOnLabels(file.load(files, kFolder));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        labels.hotKeyLabels.clear();
        c.layOut();
        EXPECT_FALSE(file.laidOutFromFile());
        labels.hotKeyLabels.clear();  // what an empty layout leaves
        EXPECT_EQ(file.save(files, tables, labels), platform::FileError::None);
        EXPECT_EQ(files.contents(kFile), stored);
    }
}

TEST_F(MacroViewFileTest, WithNoFileTheLabelsMakeOne) {
    files.addFolder(kFolder);
    showOnLabels(file.load(files, kFolder));
    ASSERT_TRUE(file.laidOutFromFile());
    labels.hotKeyLabels[1] = {QStringLiteral("sig"), 100};
    EXPECT_EQ(file.save(files, tables, labels), platform::FileError::None);
    ASSERT_TRUE(files.contents(kFile));
    EXPECT_EQ(capture_paste::readMacroTable(*files.contents(kFile)).size(), 1u);
}

}  // namespace
