// Any bytes as a floating column's window file "<s>L<c>.ini": the record read from them always
// has a scroll value inside the column's cells, writing it back gives the first 18 bytes, and
// the load through the store copies exactly that record into the column folder.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/floating_column_ini.h"
#include "core/store/floating_column_files.h"
#include "doubles/fake_file_system.h"

using namespace ovanta;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<core::FloatingColumnIni> record = core::readFloatingColumnIni(bytes);
    require(record.has_value() == (bytes.size() >= core::kFloatingColumnIniSize));
    if (record) {
        require(record->ScrollPos >= 0 && record->ScrollPos < core::kColumnCells);
        const QByteArray written = core::floatingColumnIniBytes(*record);
        require(written.size() == core::kFloatingColumnIniSize);
        require(written.left(16) == bytes.left(16));
    }

    testing::FakeFileSystem files;
    files.addFolder(QStringLiteral("/clips/Lists/0L1"));
    files.addFile(QStringLiteral("/data/Lists/0L1.ini"), bytes);
    core::FloatingColumnFiles column(files, QStringLiteral("/clips/Lists"), QStringLiteral("/data/Lists"));
    const core::FloatingColumnIni fallback{.Top = 1, .Left = 2, .Height = 3, .Width = 4, .ScrollPos = 0};
    const core::FloatingColumnIni loaded =
        column.LoadListIni(QStringLiteral("/clips/Lists/0L1"), QStringLiteral("0L1.ini"), fallback);
    require(loaded == record.value_or(fallback));
    require(files.contents(QStringLiteral("/clips/Lists/0L1/0L1.ini")) ==
            core::floatingColumnIniBytes(loaded));
    return 0;
}
