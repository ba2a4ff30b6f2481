#include "capture_paste/copy_into.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

std::array<QString, kCopyIntoTexts> readCopyTitles(const QByteArray& file) {
    std::array<QString, kCopyIntoTexts> titles;
    for (int i = 0; i < kCopyIntoTexts; ++i) {
        const qsizetype at = qsizetype(i) * kCopyTitleBytes;
        if (at + kCopyTitleBytes > file.size()) break;
        QString title = core::fromAnsi(QByteArrayView(file).sliced(at, kCopyTitleBytes));
        while (!title.isEmpty() && title.back() == u' ') title.chop(1);
        titles[std::size_t(i)] = title;
    }
    return titles;
}

QByteArray copyTitlesBytes(const std::array<QString, kCopyIntoTexts>& titles,
                           const std::array<QString, kCopyIntoTexts>& texts) {
    QByteArray file;
    for (std::size_t i = 0; i < std::size_t(kCopyIntoTexts); ++i) {
        QString title;
        if (!texts[i].isEmpty()) {
            title = titles[i].trimmed();
            if (title.isEmpty()) title = QString::fromLatin1(kUntitled);
        }
        QByteArray record = core::toAnsi(title).left(kCopyTitleBytes);
        record.append(QByteArray(kCopyTitleBytes - record.size(), ' '));
        file += record;
    }
    return file;
}

QString copyTextOf(const QByteArray& file) {
    QString text = core::fromUtf16Le(QByteArrayView(file).first(file.size() & ~qsizetype(1)));
    // A half of a surrogate pair on its own is no character: it reads as the replacement mark.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

QByteArray copyTextBytes(const QString& text) {
    return core::toUtf16Le(text);
}

QString CopyIntoStore::titlesPath() const {
    return core::joinPath(folder_, QString::fromLatin1(kCopyTitlesFileName));
}

QString CopyIntoStore::textPath(int index) const {
    return core::joinPath(folder_, QStringLiteral("Copies.%1").arg(index));
}

QString CopyIntoStore::ReadText(int index) {
    const QString path = textPath(index);
    const platform::FileResult<qint64> size = files_.fileSize(path);
    if (!size.ok() || size.value > kMaxCopyTextBytes) return QString();
    const platform::FileResult<QByteArray> file = files_.readFile(path);
    return file.ok() ? copyTextOf(file.value) : QString();
}

CopyIntoSet CopyIntoStore::LoadForSetup() {
    CopyIntoSet set;
    const QString path = titlesPath();
    QByteArray titles;
    if (files_.exists(path)) {
        const platform::FileResult<QByteArray> file =
            files_.readAt(path, 0, qint64(kCopyTitleBytes) * kCopyIntoTexts);
        if (file.ok()) titles = file.value;
    }
    if (titles.size() < kCopyTitleBytes * kCopyIntoTexts) {
        titles.append(QByteArray(kCopyTitleBytes * kCopyIntoTexts - titles.size(), ' '));
        files_.writeFileAtomic(path, titles);
    }
    set.titles = readCopyTitles(titles);
    for (int i = 0; i < kCopyIntoTexts; ++i) set.texts[std::size_t(i)] = ReadText(i);
    return set;
}

platform::FileError CopyIntoStore::Save(const CopyIntoSet& set) {
    platform::FileError result = files_.writeFileAtomic(titlesPath(), copyTitlesBytes(set.titles, set.texts));
    for (int i = 0; i < kCopyIntoTexts; ++i) {
        const platform::FileError error =
            files_.writeFileAtomic(textPath(i), copyTextBytes(set.texts[std::size_t(i)]));
        if (result == platform::FileError::None) result = error;
    }
    return result;
}

void MenuCopyCopyInto(int index, core::AppState& app, CopyIntoState& state, CopyIntoStore& store,
                      platform::MessageBox& messages, const std::function<void()>& setCaptureChecks) {
    if (index == app.CopyIntoIndex) {
        ClearCopyInto(app, state);
    } else {
        state.CopyIntoRemainder = store.ReadText(index);
        if (state.CopyIntoRemainder.contains(QStringLiteral("%%"))) {
            app.CopyIntoIndex = index;
        } else {
            ClearCopyInto(app, state);
            messages.show(QString::fromLatin1(kNoMarkerMessage), platform::MessageStyle::Ok);
        }
    }
    if (setCaptureChecks) setCaptureChecks();
}

void ClearCopyInto(core::AppState& app, CopyIntoState& state) {
    app.CopyIntoIndex = -1;
    state.CopyIntoRemainder.clear();
}

}  // namespace ovanta::capture_paste
