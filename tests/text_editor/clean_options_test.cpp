/*
 * Checks how the clean-up switches travel between memory and their files, byte by byte, on a real
 * temporary folder. A test puts a starting file there, changes a switch through TxtSettings or
 * AutoTxtSettings, and reads the raw bytes back. The views file holds ten records of 31 bytes,
 * found by view number times 31, while the automatic set has one such record in a file of its own.
 * The loading functions are run on the same bytes to show what a later start would make of them.
 */
#include "text_editor/clean_options.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/view_store.h"
#include "core/formats/monitor_fixture.h"
#include "doubles/fake_platform.h"
#include "platform/linux/linux_file_system.h"

namespace ovanta::text_editor {
namespace {

using core::TextCleanOptions;

// The program's file layer over the real file system in a temporary data folder.
class CleanOptionsTest : public ::testing::Test {
protected:
    CleanOptionsTest() { state.DataFolder = dir.path() + QLatin1Char('/'); }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QByteArray bytes(const char* name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The ASSERT leaves only this helper when the file cannot be opened; the calling test is
    // marked as failed but goes on.
    void put(const char* name, const QByteArray& data) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir dir;
    // Must stand before platform, which is given its address, just as state and platform must
    // stand before files.
    platform::LinuxFileSystem disk;
    testing::FakePlatform fake;
    platform::Platform platform = fake.platformWith({.files = &disk});
    core::AppState state;
    core::FileLayer files{platform, state};
};

TEST_F(CleanOptionsTest, CheckingOneCaseUnchecksTheOtherTwoInMemoryAndInTheFile) {
    put(core::kViews2FileName, core::defaultViews2File());
    state.Settings.Record.CurrentView = 3;
    // Lower and Proper are set together, a state the switches do not reach by themselves, so that
    // one change has to clear both.
    state.Views.ViewCleanOptions.Lower = 1;
    state.Views.ViewCleanOptions.Proper = 1;
    TxtSettings txt(state, files);
    ASSERT_TRUE(txt.Change(CleanSwitch::Upper, true, false));
    // View 3 starts at byte 93. Memory and file are then held to the same three values.
    const TextCleanOptions saved = core::readTextCleanOptions(bytes(core::kViews2FileName), 3 * 31);
    for (const TextCleanOptions& set : {state.Views.ViewCleanOptions, saved}) {
        EXPECT_EQ(set.Upper, 1);
        EXPECT_EQ(set.Lower, 0);
        EXPECT_EQ(set.Proper, 0);
    }
    // The other views are as they were.
    EXPECT_EQ(bytes(core::kViews2FileName).first(3 * 31), core::defaultViews2File().first(3 * 31));
}

TEST_F(CleanOptionsTest, SaveAllViewsChangesOnlyThatSwitchOfTheUserViews) {
    QByteArray before = core::defaultViews2File();
    before[2 * 31 + 9] = 1;  // view 2 has lower case: a copied upper case leaves it
    put(core::kViews2FileName, before);
    state.Views.ViewCleanOptions.Upper = 1;
    TxtSettings txt(state, files);
    ASSERT_TRUE(txt.SaveAllViews(CleanSwitch::Upper));
    const QByteArray after = bytes(core::kViews2FileName);
    // Ten records of 31 bytes: the copy neither lengthens nor shortens the file.
    ASSERT_EQ(after.size(), 310);
    for (qsizetype i = 0; i < after.size(); ++i) {
        // True for the upper case byte of views 0 to 7, that is bytes 8, 39 and so on up to 225.
        // Each other byte must equal the one before the copy, including the lower case set in view
        // 2.
        const bool upperOfUserView = i < 8 * 31 && i % 31 == 8;
        EXPECT_EQ(after[i], upperOfUserView ? char(1) : before[i]) << "byte " << i;
    }
}

TEST_F(CleanOptionsTest, AShortViews2FileReadsDefaultsAndIsCompletedAtTheNextSave) {
    const QByteArray defaults = core::defaultViews2File();
    // Three whole records, 93 bytes, so views 3 to 9 have none.
    QByteArray three = QByteArray(3 * 31, '\0');
    put(core::kViews2FileName, three);
    core::ViewFiles viewFiles;
    viewFiles.Views2 = three;
    // View 5 would start at byte 155, past the end, so its switches have to come from the
    // defaults.
    core::LoadViewsFromFiles(viewFiles, state.Views, testing::tableOf({testing::screen(1, 0, 0, 1920, 1080, true)}),
                             {.View = 5, .AtStartUp = true, .CaptionHeight = 300});
    EXPECT_EQ(core::writeTextCleanOptions(state.Views.ViewCleanOptions), defaults.sliced(5 * 31, 31));
    // Loading fills the gap in memory only and does not ask for the file to be written.
    EXPECT_FALSE(viewFiles.Views2Changed);

    // The save is for view 0, which the short file does have; the seven absent records must be
    // added all the same.
    state.Settings.Record.CurrentView = 0;
    TxtSettings txt(state, files);
    ASSERT_TRUE(txt.Change(CleanSwitch::Eml, true, false));
    const QByteArray after = bytes(core::kViews2FileName);
    ASSERT_EQ(after.size(), 310);
    EXPECT_EQ(after.sliced(3 * 31), defaults.sliced(3 * 31));
}

TEST_F(CleanOptionsTest, TheAutomaticSetIsOneRecordAndForgetsItsCaseAtTheNextStart) {
    AutoTxtSettings automatic(state, files);
    ASSERT_TRUE(automatic.Change(CleanSwitch::Upper, true));
    ASSERT_TRUE(automatic.Change(CleanSwitch::Html, true));
    QByteArray file = bytes(core::kAutoCleanFileName);
    // The file did not exist before the first change, which creates it as one full record.
    ASSERT_EQ(file.size(), 31);
    EXPECT_EQ(file[8], 1);

    // The next start: the case is off, the file keeps it until the next save.
    core::ViewState restarted;
    // Nothing comes back when the bytes can stay as they are; for a wrong length, below, the
    // result is a new record of 31 zeros.
    EXPECT_FALSE(core::loadAutoCleanBytes(file, restarted));
    EXPECT_EQ(restarted.AutoCleanOptions.Upper, 0);
    EXPECT_EQ(restarted.AutoCleanOptions.Html, 1);

    // A file of another length, or a switch of 2 or 255, reads as unchecked.
    for (const qsizetype size : {30, 32}) {
        // One byte too few and one too many. All bytes are 1, so a zero record proves that none of
        // them was taken over.
        core::ViewState fresh;
        EXPECT_EQ(core::loadAutoCleanBytes(QByteArray(size, '\1'), fresh), QByteArray(31, '\0'))
            << size;
    }
    // Only a byte of exactly 1 counts as checked. Html was 1 in this file until now, so its 0
    // below comes from the 255.
    file[0] = 2;
    file[1] = char(255);
    core::ViewState damaged;
    core::loadAutoCleanBytes(file, damaged);
    EXPECT_EQ(damaged.AutoCleanOptions.Eml, 0);
    EXPECT_EQ(damaged.AutoCleanOptions.Html, 0);
}

}  // namespace
}  // namespace ovanta::text_editor
