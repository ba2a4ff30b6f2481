// Any bytes as a clip's description file, and any names and colours written into it: the
// trailer reader never reads before the start or past the end, a trailer read from the file's
// tail equals the one read from the whole file (and, without its source, the same again), and
// every trailer written reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"

using namespace ovanta::core;

namespace {

void require(bool condition, int line = __builtin_LINE()) {
    if (condition) return;
    std::fprintf(stderr, "clip_description_fuzz: the check on line %d failed\n", line);
    std::abort();
}

QByteArray bytesFrom(FuzzedDataProvider& in, std::size_t most) {
    const std::string s = in.ConsumeRandomLengthString(most);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString textFrom(FuzzedDataProvider& in, std::size_t most) {
    const QByteArray raw = bytesFrom(in, most * 2);
    return fromUtf16Le(raw);
}

bool sameTrailer(const ClipTrailer& a, const ClipTrailer& b) {
    return a.form == b.form && a.name == b.name && a.source == b.source && a.colour == b.colour;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QString name = textFrom(in, 60);
    const QString source = textFrom(in, 220);
    const qint32 colour = in.ConsumeIntegral<qint32>();
    const bool append = in.ConsumeBool();
    const QByteArray file = bytesFrom(in, 4000);

    const ClipTrailer whole = readClipTrailer(file);
    const QByteArrayView tail = QByteArrayView(file).last(qMin<qsizetype>(file.size(), kLongTrailerSize));
    require(sameTrailer(whole, readClipTrailer(tail, file.size())));
    const ClipTrailer nameOnly = readClipTrailer(tail, file.size(), TrailerSource::Skip);
    require(nameOnly.form == whole.form && nameOnly.name == whole.name && nameOnly.colour == whole.colour &&
            nameOnly.source.isEmpty());
    require(whole.name.size() <= kNameChars && whole.source.size() <= kSourceChars);
    require(isUnicodeDescription(file, file.size()) ==
            (whole.form == ClipTrailerForm::Unicode ||
             (file.size() > 10 && file.size() <= 110 && file.endsWith("$$Unicode$$"))));

    const TrailerWrite write = append ? TrailerWrite::Append : TrailerWrite::InPlace;
    const QString fittedName = trimTrailingBlanks(fitText(name, kNameChars));
    // A made clip's source never ends in the clipboard's mark: a mark in its last place is a blank.
    QString fullSource = fitText(source, kSourceChars);
    if (fullSource.size() == kSourceChars && fullSource.back() == kClipboardMark) fullSource.back() = u' ';
    const QString fittedSource = trimTrailingBlanks(fullSource);

    const ClipTrailer noted = readClipTrailer(withClipNote(file, source, name, colour, write));
    require(noted.form == ClipTrailerForm::Unicode);
    require(noted.name == fittedName && noted.source == fittedSource && noted.colour == colour);

    // The ANSI trailer is the form without a marker; a name and colour that happen to end in
    // "$$Unicode$$" make it look like the other form, which no reader can tell apart.
    const bool unicodeBefore = isUnicodeDescription(file, file.size()) || isBarePicture(file);
    const QByteArray described = withClipDescription(file, name, colour, write);
    const ClipTrailer named = readClipTrailer(described);
    require(described.size() >= file.size());
    if (append || unicodeBefore) {
        require(named.form == ClipTrailerForm::Unicode && named.name == fittedName && named.colour == colour);
    } else if (!described.endsWith("$$Unicode$$")) {
        require(named.form == ClipTrailerForm::Ansi && named.colour == colour &&
                named.name.size() <= kAnsiNameChars);
    }

    const QByteArray coloured = withClipColor(file, colour);
    require(coloured.size() >= file.size());
    const ClipTrailer recoloured = readClipTrailer(coloured);
    if (recoloured.form == ClipTrailerForm::Ansi ||
        (recoloured.form == ClipTrailerForm::Unicode && unicodeBefore)) {
        require(recoloured.colour == colour);
    }

    capturePreviewText(file, true);
    capturePreviewText(file, false);
    return 0;
}
