// Any text as a clip identifier: the validator and the pasters read it through one grammar,
// an identifier the validator accepts names a clip inside its folder, and a file name is never
// made from the text itself. The form-filling options' normaliser reads the same text: whenever
// it accepts, its 4 stored characters name the clip the typed text names.
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/utf16_codec.h"
#include "core/store/clip_id.h"
#include "menus_options/ff_options.h"

using namespace ovanta::core;
using ovanta::menus_options::followUpClipField;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = size % 2 == 0
                             ? fromUtf16Le(QByteArrayView(data, qsizetype(size)))
                             : QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    static const ClipFolders folders =
        ClipFolders::under(QStringLiteral("/d"), QStringLiteral("/d/Clip_Data"));
    static const QRegularExpression fileName(QStringLiteral("^(Group\\.-?\\d{1,7}|Clip-?\\d{1,7}\\.img)$"));

    const bool valid = IsValidClipId(text);
    const std::optional<ClipId> id = parseClipId(text);

    if (const std::optional<FixedBytes<4>> field = followUpClipField(text)) {
        const QString stored = QString::fromLatin1(field->data(), qsizetype(field->size()));
        if (text.isEmpty()) {
            require(stored == QLatin1String("    "));
        } else {
            const std::optional<ClipId> storedId = parseClipId(stored);
            require(id && storedId && id->option.isEmpty());
            require(IsValidClipId(trimTrailingBlanks(stored)));
            require(storedId->folder == id->folder && storedId->sheet == id->sheet &&
                    storedId->number == id->number);
            require(pasteOptionFromText(storedId->option) == PasteOption::Ordinary);
        }
    }
    if (text.isEmpty()) {
        require(valid && !id);
        return 0;
    }
    if (!id) {
        require(!valid);
        return 0;
    }
    require(id->number >= 0 && id->number <= kClipNumberCap);
    pasteOptionFromText(id->option);

    const ResolvedClip clip = resolveClipId(*id, folders);
    require(clip.files.data.startsWith(clip.folder + u'/'));
    require(fileName.match(clip.files.data.sliced(clip.folder.size() + 1)).hasMatch());
    if (valid) {
        const int last = id->folder == ClipIdFolder::Slots ? kSlotCount : kSheetCellCount;
        require(id->letter.isUpper() && clip.cell >= 0 && clip.cell < last);
        if (id->folder == ClipIdFolder::Sheet)
            require(clip.folder == folders.sheetFolder(id->letter.unicode() - u'A'));
    }
    return 0;
}
