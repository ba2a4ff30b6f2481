#include "capture_paste/clip_text_reader.h"

#include "capture_paste/date_stamp.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace ovanta::capture_paste {

using core::cutAtNul;

std::optional<QString> ClipTextReader::ReadClipText(const QString& dataFile,
                                                    const QString& descriptionFile) const {
    const platform::FileResult<QByteArray> data = core::readClipData(files_, dataFile, kMaxReadBytes);
    if (!data.ok()) return std::nullopt;
    return TextOfClipData(data.value, descriptionFile);
}

std::optional<QString> ClipTextReader::TextOfClipData(const QByteArray& data, const QString& descriptionFile) const {
    const core::ClipDataFile clip = core::parseClipDataFile(data);

    switch (clip.layout) {
        case core::ClipDataLayout::Unreadable:
            return std::nullopt;
        case core::ClipDataLayout::FormatList:
        case core::ClipDataLayout::OldFormatList:
            if (const core::ClipFormatBlock* block = clip.findBlock(core::kFormatUnicodeText))
                return cutAtNul(core::fromUtf16Le(block->data));
            if (const core::ClipFormatBlock* block = clip.findBlock(core::kFormatText))
                return cutAtNul(core::fromAnsi(block->data));
            return std::nullopt;
        case core::ClipDataLayout::Text:
            break;
    }

    const platform::FileResult<qint64> descriptionSize = files_.fileSize(descriptionFile);
    bool unicode = false;
    if (descriptionSize.ok()) {
        const qint64 tailSize = std::min<qint64>(descriptionSize.value, core::kShortTrailerSize);
        const platform::FileResult<QByteArray> tail =
            files_.readAt(descriptionFile, descriptionSize.value - tailSize, tailSize);
        unicode = tail.ok() && core::isUnicodeDescription(tail.value, descriptionSize.value);
    }
    QByteArrayView content = clip.content;
    unicode = core::isUnicodeTextContent(content, unicode);
    if (content.startsWith(core::kEncryptedPrefix)) {
        if (!cipher_) return std::nullopt;
        const core::DecipheredText opened =
            cipher_->OpenClipText(content.sliced(core::kEncryptedPrefix.size()), unicode);
        if (opened.status != core::DecipherStatus::Text) return std::nullopt;
        return cutAtNul(opened.text);
    }
    if (!unicode) {
        QString text = core::fromAnsi(content);
        const QString stamp = QString::fromLatin1(core::kDateStampPrefix);
        if (text.startsWith(stamp)) return ExpandDateStamp(text.mid(stamp.size()), clock_.now(), locale_);
        return cutAtNul(text);
    }
    if (content.startsWith(core::kDateStampPrefix)) {
        return ExpandDateStamp(core::fromUtf16Le(content.sliced(core::kDateStampPrefix.size())), clock_.now(),
                               locale_);
    }
    return cutAtNul(core::fromUtf16Le(content));
}

}  // namespace ovanta::capture_paste
