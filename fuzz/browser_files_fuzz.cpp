// Any bytes as the picture browsers' "Slide.ini" and "Browse.fdr": the settings read from them
// are always in range and a wrong length is replaced by the defaults; the recent folders read
// back unchanged from what the chooser writes (4800 bytes), whatever form they came in.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "doubles/fake_file_system.h"
#include "picture_browser/browser_files.h"

using namespace ovanta;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = QStringLiteral("/data/");

    testing::FakeFileSystem files;
    files.addFile(folder + QStringLiteral("Slide.ini"), bytes);
    const picture_browser::SlideSettings shown = picture_browser::LoadSlideIni(files, folder);
    require(shown.Delay >= 1 && shown.Delay <= 9);
    require(shown.FitMode >= 1 && shown.FitMode <= 3);
    require(shown.Background == 0 || shown.Background == 1);
    const QByteArray kept = files.contents(folder + QStringLiteral("Slide.ini")).value_or(QByteArray());
    require(kept.size() == picture_browser::kSlideIniBytes);
    require(bytes.size() != picture_browser::kSlideIniBytes || kept == bytes);

    const picture_browser::RecentFoldersRead read = picture_browser::readRecentFolders(bytes);
    const QByteArray written = picture_browser::recentFoldersBytes(read.entries);
    require(written.size() == picture_browser::kBrowseFdrBytes);
    const picture_browser::RecentFoldersRead again = picture_browser::readRecentFolders(written);
    require(again.form == picture_browser::RecentFoldersForm::Current);
    // An entry ending in blanks loses them once; what is stored then reads back the same.
    require(picture_browser::recentFoldersBytes(again.entries) == written);
    for (const QString& entry : again.entries) require(!entry.endsWith(u' ') && entry.size() <= 400);

    picture_browser::RecentFolders entries = read.entries;
    picture_browser::putOnTop(entries, QString::fromUtf8(bytes.left(64)));
    picture_browser::removeEntry(entries, int(size % 7));
    require(entries[5].isEmpty() || size % 7 == 6);
    return 0;
}
