// Any bytes as "Copies.dat" and as "Copies.<n>", the copy-into titles and texts a synced folder
// may hand over cut short or changed: the readers stay inside the bytes, the five titles are at
// most 20 characters with no trailing blank (none for a record the file does not hold), and a
// text has one character for each whole pair of bytes, with no half of a surrogate pair left.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "capture_paste/copy_into.h"

using namespace ovanta::capture_paste;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkTitles(const QByteArray& file) {
    const auto titles = readCopyTitles(file);
    for (int i = 0; i < kCopyIntoTexts; ++i) {
        const QString& title = titles[std::size_t(i)];
        require(title.size() <= kCopyTitleBytes);
        require(title.isEmpty() || title.back() != u' ');
        if (qsizetype(i + 1) * kCopyTitleBytes > file.size()) require(title.isEmpty());
    }
    // What the setup writes back is five whole records, each with a title for its text.
    std::array<QString, kCopyIntoTexts> texts;
    texts.fill(QStringLiteral("%%"));
    const QByteArray written = copyTitlesBytes(titles, texts);
    require(written.size() == kCopyTitleBytes * kCopyIntoTexts);
    for (const QString& title : readCopyTitles(written)) require(!title.isEmpty());
}

void checkText(const QByteArray& file) {
    const QString text = copyTextOf(file);
    require(text.size() == file.size() / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            require(i + 1 < text.size() && text.at(i + 1).isLowSurrogate());
            ++i;
        } else {
            require(!c.isLowSurrogate());
        }
    }
    // A text read is a text that writes and reads back unchanged.
    require(copyTextOf(copyTextBytes(text)) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    checkTitles(file);
    checkText(file);
    return 0;
}
