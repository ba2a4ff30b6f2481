/*
 * Works the import form through PictureBrowsers and checks both what it shows and what reaches the
 * sheet's folder. ShowImportForm() returns only after the form has closed, so each test first
 * hands whenShown a callback that operates the form from inside and ends by importing or leaving.
 * The results are then read from the fake files and the host double.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "core/look/look_fixture.h"
#include "doubles/fake_file_system.h"
#include "main_window/dialog_test_helpers.h"
#include "picture_browser/browser_host_double.h"
#include "picture_browser/browser_test_steps.h"

namespace ovanta::picture_browser {
namespace {

TEST(ImportFormTest, SelectFolderCountsImportWritesTheClipsAndTheWindowRefusesToCloseWhileBusy) {
    testing::FakeFileSystem files;
    testing::LookFixture look;
    HostDouble host;
    const QString data = QStringLiteral("/data/");
    files.addFolder(data);
    files.addFolder(host.sheet_folder);
    host.sheet.names = {{2, "Two"}};
    for (const char* name : {"x.jpg", "y.jpg", "z.txt"})
        files.addFile(QStringLiteral("/pics/") + QLatin1String(name),
                      QByteArray(name).endsWith("jpg") ? jpegOf({48, 32}, Qt::magenta) : "");
    host.picked = QStringLiteral("/pics");
    PictureBrowsers browsers(files, look.env, host, data);

    QStringList seen;
    bool refused = false;
    testing::whenShown<ImportForm>([&](ImportForm& form) {
        seen << form.SlotsLabel->text();
        EXPECT_FALSE(form.ImportBtn->isEnabled());
        // A close during the counting is refused.
        QObject::connect(&form, &QDialog::finished, [&] { seen << QStringLiteral("closed"); });
        int asked = 0;
        // Added after the form is up but before the folder is picked, so the count is 3: x.jpg,
        // y.jpg and zz.jpg, with z.txt left out.
        files.addFile(QStringLiteral("/pics/zz.jpg"), jpegOf({48, 32}, Qt::magenta));
        // The zero timer can fire only when events are processed, which happens inside the click
        // below while the files are counted. Visibility is read right after reject(), so it tells
        // whether that close was refused.
        QTimer::singleShot(0, &form, [&] {
            if (asked++ == 0) {
                form.reject();
                refused = form.isVisible();
            }
        });
        form.SelectFolderBtn->click();
        seen << form.FileCountLabel->text();
        EXPECT_TRUE(form.ImportBtn->isEnabled());
        EXPECT_FALSE(form.FullLabel->isVisible());
        form.NameRoot->setText(QStringLiteral("Pics"));
        form.ImportBtn->click();
    });
    browsers.ShowImportForm();
    EXPECT_TRUE(refused);
    // "closed" stands once and last: the refused close did not emit finished, the import's own
    // close did.
    EXPECT_EQ(seen, (QStringList{"You can import up to 530 images to this sheet.",
                                 "There are 3 importable image files in this folder.", "closed"}));
    // Cell 2 is taken. The three clips go behind it, although cells 0 and 1 are free.
    for (int cell : {3, 4, 5}) {
        EXPECT_TRUE(files.exists(host.sheet_folder + QStringLiteral("/Group.%1").arg(cell))) << cell;
        EXPECT_TRUE(files.exists(host.sheet_folder + QStringLiteral("/Thumb.%1").arg(cell))) << cell;
    }
    // The JPEG's bytes arrive unchanged in the clip's file.
    EXPECT_EQ(files.contents(host.sheet_folder + QStringLiteral("/Group.3")), jpegOf({48, 32}, Qt::magenta));
    // One load for the whole import, not one for each clip.
    EXPECT_EQ(host.sheetLoads, 1);
    EXPECT_EQ(host.mainWindow.log.count("SetTimerEnabled"), 2);
    EXPECT_EQ(browsers.importForm(), nullptr);
}

TEST(ImportFormTest, OnAMonitorOfAnotherScaleItIsLaidOutAgainWithItsCountAndPreview) {
    testing::FakeFileSystem files;
    testing::LookFixture look;
    HostDouble host;
    const QString data = QStringLiteral("/data/");
    files.addFolder(data);
    files.addFolder(host.sheet_folder);
    files.addFile(QStringLiteral("/pics/x.jpg"), jpegOf({48, 32}, Qt::magenta));
    host.picked = QStringLiteral("/pics");
    PictureBrowsers browsers(files, look.env, host, data);
    testing::whenShown<ImportForm>([&](ImportForm& form) {
        form.SelectFolderBtn->click();
        ASSERT_TRUE(form.ImportBtn->isEnabled());
        const QString count = form.FileCountLabel->text();
        const int width = form.width();
        const int frameWidth = form.PasterFrame->width();
        // Lays the open form out for monitor 1 without moving it. Sizes and count text were noted
        // before, so growth and kept state can be compared.
        form.chrome().layOutFor(1);
        EXPECT_GT(form.width(), width) << "monitor 1 has scale 1.5";
        EXPECT_GT(form.PasterFrame->width(), frameWidth);
        // The preview lies 2 pixels inside its frame on each side: a frame 200 wide would hold a
        // preview 196 wide.
        EXPECT_EQ(form.Paster->geometry(), form.PasterFrame->rect().adjusted(2, 2, -2, -2))
            << "the preview fits its new frame";
        EXPECT_EQ(form.FileCountLabel->text(), count);
        EXPECT_TRUE(form.ImportBtn->isEnabled());
        form.ExitBtn->click();
    });
    browsers.ShowImportForm();
    EXPECT_FALSE(files.exists(host.sheet_folder + QStringLiteral("/Group.0")));
}

}  // namespace
}  // namespace ovanta::picture_browser
