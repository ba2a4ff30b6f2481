// Any bytes as "ViewNames.dat", present, empty or missing, with reads and writes that may fail,
// then a rename of any view to any text: the load always gives the ten labels with the two fixed
// ones last, and a rename leaves the other labels as they were.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/store/view_names.h"
#include "doubles/fake_file_system.h"
#include "platform/file_system.h"

using namespace ovanta;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

namespace {

// Draws a file, two possible faults and a rename from the input, then runs the load and the rename
// against one fake file system. The order of the draws is part of the seed format, so moving one
// changes what existing seeds mean. Labels are compared only after a rename that reports success.
void require(bool condition) {
    if (!condition) std::abort();
}

// The trailing slash matters, because the file name is appended directly.
const QString kFolder = QStringLiteral("/data/");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Once the data runs out, each range gives its minimum: an empty input means shape 0, both
    // faults on and index -1.
    const int shape = in.ConsumeIntegralInRange(0, 3);
    const bool failRead = in.ConsumeIntegralInRange(0, 7) == 0;
    const bool failWrite = in.ConsumeIntegralInRange(0, 7) == 0;
    const int index = in.ConsumeIntegralInRange(-1, 8);
    const std::string label = in.ConsumeRandomLengthString(80);
    std::string bytes;
    if (shape == 0) {
        bytes = in.ConsumeBytesAsString(core::kStoredViewNames * core::kViewNameRecordSize);
        // Short input is filled up with blanks, so shape 0 always has full-sized records. Shapes 1
        // and 2 store the bytes at whatever length they have, and shape 3 stores no file.
        bytes.resize(core::kStoredViewNames * core::kViewNameRecordSize, ' ');
    } else {
        bytes = in.ConsumeRemainingBytesAsString();
    }

    FakeFileSystem files;
    files.addFolder(kFolder);
    const QString path = kFolder + QString::fromLatin1(core::kViewNamesFileName);
    if (shape != 3) files.addFile(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (failRead) files.failNext(FileOp::ReadFile, path, platform::FileError::AccessDenied);

    platform::FileError error = platform::FileError::None;
    const QStringList names = core::LoadViewNames(files, kFolder, &error);
    // Holds even after a failed read, and has to come before the fixed positions are indexed.
    require(names.size() == core::kViewNameCount);
    require(names[8] == QLatin1String("Hot Key Clips") && names[9] == QLatin1String("Macro Clips"));
    for (int i = 0; i < core::kStoredViewNames; ++i) require(names[i].size() <= core::kViewNameRecordSize);

    if (failWrite) files.failNext(FileOp::WriteAtomic, path, platform::FileError::DiskFull);
    // Decoded from the stored bytes instead of reusing names, which may come from the failed read.
    // A missing file counts as empty.
    const QStringList before = core::viewNamesFromFile(files.contents(path).value_or(QByteArray()));
    const QString text = QString::fromUtf8(label.data(), qsizetype(label.size()));
    const platform::FileError written = core::WriteViewName(files, kFolder, index, text);
    // An index outside the stored labels, such as -1, must be refused whether or not a write fault
    // was set.
    if (index < 0 || index >= core::kStoredViewNames) {
        require(written != platform::FileError::None);
        return 0;
    }
    if (written != platform::FileError::None) return 0;
    const std::optional<QByteArray> stored = files.contents(path);
    // A successful rename leaves room for all stored labels, even if the file was short or missing
    // before.
    require(stored && stored->size() >= core::kStoredViewNames * core::kViewNameRecordSize);
    const QStringList after = core::viewNamesFromFile(*stored);
    require(after.size() == core::kViewNameCount);
    for (int i = 0; i < core::kStoredViewNames; ++i) {
        if (i != index) require(after[i] == before[i]);
    }
    // Only the length is checked, so the stored label need not equal the requested text.
    require(after[index].size() <= core::kViewNameRecordSize);
    return 0;
}
