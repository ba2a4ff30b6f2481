// Any bytes as "Groups.dat", present, empty or missing, with reads and writes that may fail: the
// load always gives twenty names, a rewritten file is the 800-byte form holding the same names,
// and names written back read the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/store/sheet_names.h"
#include "doubles/fake_file_system.h"

using namespace ovanta;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

const QString kFolder = QStringLiteral("/data/clips/");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int shape = in.ConsumeIntegralInRange(0, 5);
    const bool failRead = in.ConsumeIntegralInRange(0, 7) == 0;
    const bool failWrite = in.ConsumeIntegralInRange(0, 7) == 0;
    std::string bytes;
    switch (shape) {
        case 0:  // the current size, mostly
            bytes = in.ConsumeBytesAsString(core::kGroupsFileSize);
            bytes.resize(core::kGroupsFileSize, ' ');
            break;
        case 1:  // the older size
            bytes = in.ConsumeBytesAsString(core::kOldGroupsFileSize);
            bytes.resize(core::kOldGroupsFileSize, ' ');
            break;
        default:
            bytes = in.ConsumeRandomLengthString(2000);
    }

    FakeFileSystem files;
    files.addFolder(kFolder);
    const QString path = kFolder + core::kGroupsFileName.toString();
    if (shape != 5) files.addFile(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (failRead) files.failNext(FileOp::ReadFile, path, platform::FileError::AccessDenied);
    if (failWrite) files.failNext(FileOp::WriteAtomic, path, platform::FileError::DiskFull);

    const core::GroupsFile loaded = core::LoadGroupsFile(files, kFolder);
    require(loaded.names.size() == core::kNamedSheetCount);
    for (const QString& name : loaded.names) require(name.size() <= core::kSheetNameChars);
    if (loaded.rewritten && loaded.error == platform::FileError::None) {
        const std::optional<QByteArray> stored = files.contents(path);
        require(stored && stored->size() == core::kGroupsFileSize);
        require(core::readSheetNames(*stored) == loaded.names);
    }

    // What the Sheet menu writes after a rename reads back as written.
    const QByteArray written = core::sheetNamesFile(loaded.names);
    require(written.size() == core::kGroupsFileSize);
    require(core::readSheetNames(written) == loaded.names);

    for (int sheet = -2; sheet <= 101; ++sheet) core::SheetName(sheet, loaded.names);
    return 0;
}
