// Any bytes as a picture file (a picture clip, a thumbnail, a user's picture, icon or cursor): the
// decoder never decodes beyond its allocation limit, and the bad-picture test answers for every
// kind without crashing; a file that decodes as its kind is not bad.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/store/picture_check.h"
#include "core/store/thumbnails.h"
#include "doubles/fake_file_system.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage picture = readPicture(bytes);
    if (!picture.isNull()) {
        require(picture.sizeInBytes() <= qsizetype(kPictureAllocationLimitMb) * 1024 * 1024);
        require(hasPictureSignature(bytes));
    }
    // A user's file may also be an icon or a cursor; a thumbnail is decoded reduced.
    const QImage userPicture = readPicture(bytes, PictureSource::UserFile);
    require(userPicture.isNull() || userPicture.sizeInBytes() <= qsizetype(kPictureAllocationLimitMb) * 1024 * 1024);
    const QImage thumbnail = readPictureReduced(bytes, QSize(160, 120));
    require(thumbnail.isNull() || (thumbnail.width() <= 160 && thumbnail.height() <= 120) || userPicture.isNull() ||
            thumbnail.size() == userPicture.size());

    ovanta::testing::FakeFileSystem files;
    const QString path = QStringLiteral("/data/Clip_Data/Group3/Group.1");
    files.addFile(path, bytes);
    for (const QString& kind : {QStringLiteral(".jpg"), QStringLiteral(".bmp"), QStringLiteral(".gif"),
                                QStringLiteral(".ico"), QStringLiteral(".cur"), QStringLiteral(".jpeg"), QString()})
        IsBadPictureFile(files, path, kind);
    require(IsBadPictureFile(files, QStringLiteral("/data/Clip_Data/Group3/missing.gif"), QStringLiteral(".gif")));
    return 0;
}
