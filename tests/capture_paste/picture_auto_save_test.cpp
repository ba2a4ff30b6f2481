#include <QImage>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/picture_auto_save.h"
#include "core/session/time_texts.h"
#include "core/store/app_state.h"
#include "core/store/picture_encoding.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_platform.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;
using ovanta::testing::FileOp;
using platform::FileError;

QImage testPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
    return image;
}

class AutoSave : public ::testing::Test {
protected:
    AutoSave() {
        state.Settings.AutoSaveFolder = "/pics/";
        fake.files.addFolder("/pics");
        fake.files.addFile("/data/Clips/Clip0.img", core::encodeBmp(picture));
        fake.files.addFile("/data/Clips/Clip0.tmb");
        fake.files.addFile("/data/Clips/Clip1.img", QByteArray("\xFF\xFF\xFF\xFF", 4) + "not a picture");
        saver.saveSettings = [this] { ++settingsSaved; };
    }

    AutoSaveOutcome save(QString base = QStringLiteral("Screenshot"), int slot = 0) {
        lastBase = base;
        const core::ClipToSave clip{QStringLiteral("/data/Clips/Clip%1.img").arg(slot),
                                    QStringLiteral("/data/Clips/Clip%1.tmb").arg(slot),
                                    QStringLiteral("Holiday")};
        return saver.AutoSaveGraphic(clip, lastBase);
    }

    QImage savedImage(const QString& path) {
        return QImage::fromData(fake.files.contents(path).value_or(QByteArray()));
    }

    const QImage picture = testPicture(64, 40);
    core::AppState state;
    ovanta::testing::FakePlatform fake;
    ovanta::testing::FakeFileDialogs dialogs;
    core::NumberedNames names;
    PictureAutoSaver saver{state, fake.files, dialogs, fake.messageBox, fake.clock, names};
    QString lastBase;
    int settingsSaved = 0;
};

TEST_F(AutoSave, AutomaticNamesNeedNoDialogAndNeverOverwrite) {
    const QString stem = "/pics/Screenshot " + core::TimeStampText(fake.clock);
    const AutoSaveOutcome first = save();
    EXPECT_EQ(first.status, AutoSaveStatus::Saved);
    EXPECT_EQ(first.path, stem + ".jpg");
    EXPECT_EQ(lastBase, "Screenshot " + core::TimeStampText(fake.clock));
    EXPECT_EQ(savedImage(first.path).size(), picture.size());
    // A second picture within the same second.
    EXPECT_EQ(save().path, stem + " (2).jpg");
    EXPECT_EQ(save().path, stem + " (3).jpg");
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(AutoSave, BitmapKeepsThePictureExactly) {
    state.Settings.Record.AutoSaveFormat = 1;
    const AutoSaveOutcome outcome = save(QStringLiteral("Graphic Clip"));
    ASSERT_TRUE(outcome.path.endsWith(".bmp")) << outcome.path.toStdString();
    EXPECT_TRUE(outcome.path.startsWith("/pics/Graphic Clip "));
    EXPECT_EQ(savedImage(outcome.path).convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(AutoSave, ManualNamesProposeTheNextNumberAndLearnTheChoice) {
    state.Settings.Record.AutoSaveNaming = 1;
    dialogs.scriptSaves({QStringLiteral("/pics/Beach 007.jpg")});
    const AutoSaveOutcome outcome = save();
    EXPECT_EQ(outcome.status, AutoSaveStatus::Saved);
    EXPECT_EQ(outcome.path, "/pics/Beach 007.jpg");
    ASSERT_EQ(dialogs.saveRequests().size(), 1);
    const platform::SaveFileRequest& request = dialogs.saveRequests()[0];
    EXPECT_EQ(request.title, "Save as JPEG");
    EXPECT_EQ(request.defaultExtension, "jpg");
    EXPECT_TRUE(request.proposedPath.startsWith("/pics/")) << request.proposedPath.toStdString();
    EXPECT_EQ(names.NumberedFileName(), "/pics/Beach 007.jpg");
    EXPECT_EQ(lastBase, "Beach 007");

    // The next proposal goes on from the name chosen.
    save();
    ASSERT_EQ(dialogs.saveRequests().size(), 2);
    EXPECT_EQ(dialogs.saveRequests()[1].proposedPath, "/pics/Beach 008.jpg");
}

TEST_F(AutoSave, CancelledDialogGivesTheNumberBackAndWritesNothing) {
    state.Settings.Record.AutoSaveNaming = 1;
    const core::NumberedNames::State before = names.state();
    EXPECT_EQ(save().status, AutoSaveStatus::Cancelled);
    EXPECT_EQ(names.state(), before);
    EXPECT_EQ(fake.files.callCount(FileOp::WriteAtomic), 0);
}

TEST_F(AutoSave, MissingFolderIsReplacedByTheChosenFilesFolder) {
    state.Settings.AutoSaveFolder = "/gone/";
    dialogs.scriptSaves({QStringLiteral("/elsewhere/shot.jpg")});
    fake.files.addFolder("/elsewhere");
    const AutoSaveOutcome outcome = save();
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{kAutoSaveFolderGone});
    EXPECT_EQ(outcome.status, AutoSaveStatus::Saved);
    EXPECT_EQ(state.Settings.AutoSaveFolder, "/elsewhere/");
    EXPECT_EQ(settingsSaved, 1);
    // The dialog proposed the automatic name, but not in the missing folder.
    ASSERT_EQ(dialogs.saveRequests().size(), 1);
    EXPECT_FALSE(dialogs.saveRequests()[0].proposedPath.startsWith("/gone"));
    EXPECT_TRUE(dialogs.saveRequests()[0].proposedPath.startsWith("Screenshot "));
}

TEST_F(AutoSave, WriteFailuresAreReported) {
    struct Case {
        FileError error;
        const char* message;
    };
    const Case cases[] = {{FileError::DiskFull, core::kDiskFullMessage},
                          {FileError::AccessDenied, core::kReadOnlyMessage},
                          {FileError::Other, core::kDiskErrorMessage}};
    for (const Case& c : cases) {
        // A failed write is tried once more before it is reported.
        fake.files.failNext(FileOp::WriteAtomic, {}, c.error, 2);
        const int shownBefore = fake.messageBox.shown().size();
        EXPECT_EQ(save().status, AutoSaveStatus::WriteFailed);
        ASSERT_EQ(fake.messageBox.shown().size(), shownBefore + 1);
        EXPECT_EQ(fake.messageBox.shown().back().text, c.message);
        EXPECT_EQ(names.NumberedFileName(), "Untitled.jpg");
    }
}

TEST_F(AutoSave, WritesTheEncodersBytesAndSurvivesOneFailedWrite) {
    for (const int format : {0, 1}) {
        state.Settings.Record.AutoSaveFormat = format;
        fake.files.failNext(FileOp::WriteAtomic, {}, FileError::Other);
        const AutoSaveOutcome outcome = save(QStringLiteral("Graphic Clip"));
        ASSERT_EQ(outcome.status, AutoSaveStatus::Saved);
        EXPECT_EQ(fake.files.contents(outcome.path),
                  format == 1 ? core::encodeBmp(picture) : core::encodeJpeg(picture, kAutoSaveJpegQuality));
    }
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(AutoSave, ClipWithoutAPictureSavesNothing) {
    EXPECT_EQ(save(QStringLiteral("Screenshot"), 1).status, AutoSaveStatus::NoPicture);
    EXPECT_EQ(save(QStringLiteral("Screenshot"), 7).status, AutoSaveStatus::NoPicture);  // no files at all
    EXPECT_EQ(fake.files.callCount(FileOp::WriteAtomic), 0);
}

TEST(AutoSaveSettings, WhatIsSaved) {
    const bool screenshots[] = {false, true, false, true, true};
    const bool edits[] = {false, false, true, true, false};
    for (int setting = 0; setting <= 4; ++setting) {
        EXPECT_EQ(savesScreenshots(setting), screenshots[setting]) << setting;
        EXPECT_EQ(savesGraphicEdits(setting), edits[setting]) << setting;
        EXPECT_EQ(savesAllGraphicClips(setting), setting == 4) << setting;
    }
}

}  // namespace
