// Any bytes as one of the journals a stopped operation leaves for the next start; the first byte
// picks which: 0 the replacement's "Recovery/Replace.jnl", 1 the entries of a committed
// re-encryption journal, 2 the sort's "Sort.dat", 3 the gap closing's "Gaps.dat", 4 a clip save's
// "Recovery/Save.jnl". Finishing it
// never crashes and never changes anything outside the data folders and the one recent backup
// folder, whatever the journal names: other folders, "..", or a link in the store.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_seal.h"
#include "core/store/clip_replacement.h"
#include "core/store/cell_sort.h"
#include "core/store/clip_store_layout.h"
#include "core/store/master_keys.h"
#include "core/store/reencryption.h"
#include "core/store/ring_gaps.h"
#include "core/store/staged_copy.h"
#include "doubles/fake_file_system.h"

using namespace ovanta::core;
using ovanta::testing::FakeFileSystem;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

const QString kData = QStringLiteral("/data/");
const QString kClips = QStringLiteral("/data/Clip_Data/");
const QString kBackup = QStringLiteral("/media/backup");

// One "Keys.dat" for every run: a committed re-encryption is one whose journal names its key.
const QByteArray& keysFile() {
    static const QByteArray file =
        MakeKeysFile(u"secret words", MakeRandomSealKey(), KeysFileLimits{kMinKeysOperations, kMinKeysMemoryKiB});
    return file;
}

void addStore(FakeFileSystem& fs) {
    for (const char* path : {"/data/Clip_Data/Group3/Group.1", "/data/Clip_Data/Group3/Group.600",
                             "/data/Clip_Data/Group98/Group.2", "/data/Clip_Data/.Ovanta-staging/new/Group3/Group.1",
                             "/data/Clip_Data/Reencrypting/1.new", "/data/Group99/Group.5",
                             "/media/backup/Group3/Group.1", "/media/backup/.Ovanta-staging/new/Keys.dat",
                             "/home/u/notes.txt", "/home/u/.Ovanta-staging/new/notes.txt",
                             "/home/u/Reencrypting/1.new", "/home/u/Group.600", "/data2/Group3/Group.1"})
        fs.addFile(QString::fromLatin1(path), QByteArray(path));
    fs.addFile(kClips + QStringLiteral("Keys.dat"), keysFile());
    fs.addFolder(QStringLiteral("/data/Recovery"));
    fs.addLink(QStringLiteral("/data/Clip_Data/Linked"));
}

bool placeOfTheStore(const QString& path, bool withBackup) {
    for (const QString& place : {QStringLiteral("/data"), withBackup ? kBackup : QStringLiteral("/data")}) {
        if (path == place || path.startsWith(place + u'/')) return true;
    }
    return false;
}

// Everything outside the places, by path.
QMap<QString, QByteArray> outside(const FakeFileSystem& fs, bool withBackup) {
    QMap<QString, QByteArray> found;
    for (const QString& path : fs.paths()) {
        if (!placeOfTheStore(path, withBackup)) found.insert(path, fs.contents(path).value_or("folder"));
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || !CryptoReady()) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    FakeFileSystem fs;
    addStore(fs);
    const StoreRoots roots{kData, kClips, false};
    const int mode = data[0] % 5;
    const auto before = outside(fs, mode == 0);
    switch (mode) {
        case 0:
            fs.addFile(kData + QStringLiteral("Recovery/") + kReplacementJournalName.toString(), rest);
            FinishInterruptedReplacement(fs, kData, {kBackup});
            break;
        case 1: {
            const ClipKeyId id = keysFileKeyId(keysFile());
            fs.addFile(kData + QStringLiteral("Recovery/") + kReencryptionJournalName.toString(),
                       "Ovanta re-encryption\n" +
                           QByteArray(reinterpret_cast<const char*>(id.data()), kClipKeyIdLength).toHex() + '\n' + rest);
            FinishInterruptedReencryption(fs, roots);
            break;
        }
        case 2:
            parseSortJournal(rest);
            fs.addFile(kClips + QStringLiteral("Sort.dat"), rest);
            FinishInterruptedSortIn(fs, roots);
            break;
        case 3:
            parseGapJournal(rest);
            fs.addFile(kClips + QStringLiteral("Gaps.dat"), rest);
            FinishInterruptedGapClosingIn(fs, roots);
            break;
        case 4:
            fs.addFile(kData + QStringLiteral("Recovery/") + kClipSaveJournalName.toString(), rest);
            FinishInterruptedClipSave(fs, roots);
            break;
    }
    require(outside(fs, mode == 0) == before);
    return 0;
}
