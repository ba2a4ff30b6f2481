#include "core/store/folder_listing_ahead.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "core/store/store_recovery.h"
#include "doubles/fake_file_system.h"

namespace ovanta::core {
namespace {

using platform::FileError;
using platform::FolderStamp;
using testing::FakeFileSystem;
using testing::FileOp;

const QString kA = "/data/A";
const QString kB = "/data/B";
const QString kC = "/data/C";
const QString kUnstamped = "/data/D";

QStringList namesOf(const platform::FileResult<platform::PackedNames>& listed) {
    QStringList names = listed.value.decoded();
    names.sort();
    return names;
}

// Three folders with a file each, all stamped long ago, and one without a stamp.
struct Folders {
    Folders() {
        for (const QString& folder : {kA, kB, kC}) {
            files.addFile(folder + "/one", "1");
            files.setFolderStamp(folder, stamp(100));
        }
        files.addFile(kUnstamped + "/one", "1");
    }
    static FolderStamp stamp(qint64 at, bool settled = true) { return {1, 7, at, at, settled}; }

    FakeFileSystem files;
};

TEST(FolderListingAhead, AFolderListedAheadIsHandedOutOnceWithoutBeingListedAgain) {
    Folders t;
    FolderListingAhead ahead(t.files, {kA, kB});
    ahead.wait();
    t.files.clearCalls();

    const auto listed = ahead.listFileNamesIn(t.files, {kC, kA, kB});
    ASSERT_EQ(listed.size(), 3u);
    for (const auto& folder : listed) {
        EXPECT_TRUE(folder.ok());
        EXPECT_EQ(namesOf(folder), QStringList{"one"});
    }
    EXPECT_EQ(t.files.callCount(FileOp::List, kA), 0);
    EXPECT_EQ(t.files.callCount(FileOp::List, kB), 0);
    EXPECT_EQ(t.files.callCount(FileOp::List, kC), 1) << "not listed ahead";
    EXPECT_EQ(ahead.served(), 2);

    ahead.listFileNamesIn(t.files, {kA});
    EXPECT_EQ(t.files.callCount(FileOp::List, kA), 1) << "handed out once";
}

TEST(FolderListingAhead, AFolderThatMayHaveChangedSinceIsListedAfresh) {
    struct Case {
        const char* what;
        std::function<void(Folders&)> before;  // before the listing ahead
        std::function<void(Folders&)> after;   // after it, before it is asked for
        QString folder = kA;
    } cases[] = {
        {"a file added since",
         {},
         [](Folders& t) {
             t.files.addFile(kA + "/two", "2");
             t.files.setFolderStamp(kA, Folders::stamp(200));
         }},
        {"changed within the clock's tick before the listing",
         [](Folders& t) { t.files.setFolderStamp(kA, Folders::stamp(100, false)); },
         [](Folders& t) { t.files.addFile(kA + "/two", "2"); }},
        {"no stamp to tell", {}, [](Folders& t) { t.files.addFile(kUnstamped + "/two", "2"); }, kUnstamped},
        {"the listing ahead failed", [](Folders& t) { t.files.failNext(FileOp::List, kA, FileError::Busy); },
         [](Folders& t) { t.files.addFile(kA + "/two", "2"); }},
    };
    for (const Case& c : cases) {
        Folders t;
        if (c.before) c.before(t);
        FolderListingAhead ahead(t.files, {c.folder});
        ahead.wait();
        if (c.after) c.after(t);
        const auto listed = ahead.listFileNamesIn(t.files, {c.folder});
        ASSERT_EQ(listed.size(), 1u) << c.what;
        EXPECT_EQ(namesOf(listed[0]), QStringList({"one", "two"})) << c.what;
        EXPECT_EQ(ahead.served(), 0) << c.what;
    }
}

TEST(FolderListingAhead, WithNothingListedAheadEveryFolderIsListedWhenAsked) {
    Folders t;
    FolderListingAhead none;
    const auto listed = none.listFileNamesIn(t.files, {kA, kB});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(namesOf(listed[1]), QStringList{"one"});
    EXPECT_EQ(t.files.callCount(FileOp::List), 2);
    EXPECT_EQ(none.served(), 0);
}

// The recovery over what was listed ahead: a clip whose description went missing after the
// listing is still made whole, and the untouched folders are not listed again.
TEST(FolderListingAhead, TheRecoveryTakesTheListingsAndStillSeesWhatChangedSince) {
    const StoreRoots roots{"/data", "/data/Clip_Data", false};
    const QStringList folders = recoveryListedFolders(roots);
    FakeFileSystem files;
    const ClipFileSet cell = cellFiles(clipFoldersFor(roots).sheetFolder(0), 3);
    const QByteArray data =
        formatListClipData({{kFormatUnicodeText, QString(), toUtf16Le(QStringLiteral("Notes") + QChar(0))}});
    files.addFile(cell.data, data);
    files.addFile(cell.description, textClipDescription(u"Notes", u"Editor", u"Notes", kNotHighlighted));
    for (const QString& folder : folders) {
        files.makeFolderPath(folder, platform::FolderAccess::Default);
        files.setFolderStamp(folder, {1, quint64(qHash(folder)), 100, 100, true});
    }
    FolderListingAhead ahead(files, folders);
    ahead.wait();
    files.removeFile(cell.description);
    files.setFolderStamp(folders[2], {1, 1, 200, 200, true});
    files.clearCalls();

    ListedAheadFiles listedAhead(files, ahead);
    const RecoveryReport report = RecoverClipStoreIn(listedAhead, roots, "Ovanta", true);

    EXPECT_EQ(report.descriptionsMade, 1);
    EXPECT_TRUE(files.contents(cell.description));
    EXPECT_EQ(ahead.served(), int(folders.size()) - 1);
    EXPECT_EQ(files.callCount(FileOp::List, folders[2]), 1);
    EXPECT_EQ(files.callCount(FileOp::List, folders[3]), 0);
}

}  // namespace
}  // namespace ovanta::core
