#include "platform/clipboard_mime_map.h"

#include <QSet>

namespace ovanta::platform {

namespace {

bool isProtocolTarget(const QString& target) {
    static const QSet<QString> names{"TARGETS",         "MULTIPLE",
                                     "TIMESTAMP",       "SAVE_TARGETS",
                                     "DELETE",          "INSERT_SELECTION",
                                     "INSERT_PROPERTY", "UTF8_STRING",
                                     "STRING",          "TEXT",
                                     "COMPOUND_TEXT",   "PIXMAP",
                                     "BITMAP",          "application/x-qt-image"};
    return target.isEmpty() || names.contains(target);
}

bool isTextTarget(const QString& target) {
    return target.compare("text/plain", Qt::CaseInsensitive) == 0 ||
           target.startsWith("text/plain;", Qt::CaseInsensitive);
}

bool isImageTarget(const QString& target) {
    return target.startsWith("image/", Qt::CaseInsensitive);
}

// Lower is better: the lossless forms first.
int imagePreference(const QString& target) {
    static const QStringList order{"image/png",  "image/bmp",  "image/x-bmp", "image/x-ms-bmp",
                                   "image/tiff", "image/jpeg", "image/gif",   "image/webp"};
    const qsizetype index = order.indexOf(target.toLower());
    if (index >= 0) return int(index);
    if (target.compare("image/ppm", Qt::CaseInsensitive) == 0) return 1000;  // cannot be read
    return int(order.size());
}

// The text target to read: UTF-8 explicitly when offered.
int textPreference(const QString& target) {
    const QString lower = target.toLower().remove(' ');
    if (lower == "text/plain;charset=utf-8") return 0;
    if (lower == "text/plain") return 1;
    return 2;
}

}  // namespace

QList<OfferedFormat> offeredFormats(const QStringList& targets,
                                    const std::function<quint32(const QString&)>& registerFormat) {
    QList<OfferedFormat> result;
    qsizetype textAt = -1;
    qsizetype pictureAt = -1;
    QSet<quint32> seen;
    for (const QString& target : targets) {
        if (isProtocolTarget(target)) continue;
        if (isTextTarget(target)) {
            if (textAt < 0) {
                textAt = result.size();
                result.append({clipboard_format::UnicodeText, OfferedKind::Text, target});
                result.append({clipboard_format::Text, OfferedKind::Text, target});
            } else if (textPreference(target) < textPreference(result[textAt].target)) {
                result[textAt].target = target;
                result[textAt + 1].target = target;
            }
            continue;
        }
        if (isImageTarget(target)) {
            if (pictureAt < 0) {
                pictureAt = result.size();
                result.append({clipboard_format::Dib, OfferedKind::Picture, target});
            } else if (imagePreference(target) < imagePreference(result[pictureAt].target)) {
                result[pictureAt].target = target;
            }
            continue;
        }
        OfferedFormat offered;
        offered.target = target;
        if (target.compare("text/uri-list", Qt::CaseInsensitive) == 0) {
            offered.format = clipboard_format::FileList;
            offered.kind = OfferedKind::FileList;
        } else if (target.compare("text/html", Qt::CaseInsensitive) == 0) {
            offered.format = registerFormat(kHtmlFormatName);
            offered.kind = OfferedKind::Html;
        } else if (target.compare("text/rtf", Qt::CaseInsensitive) == 0) {
            offered.format = registerFormat(kRichTextFormatName);
            offered.kind = OfferedKind::RichText;
        } else {
            offered.format = registerFormat(target);
            offered.kind = OfferedKind::Named;
        }
        if (offered.format == 0 || seen.contains(offered.format)) continue;
        seen.insert(offered.format);
        result.append(offered);
    }
    return result;
}

QList<ServedTarget> servedTargets(const QList<ClipboardBlock>& blocks,
                                  const std::function<QString(quint32)>& formatName) {
    QList<ServedTarget> result;
    QSet<QString> taken;
    auto add = [&](const QString& target, qsizetype block, ServedKind kind) {
        if (taken.contains(target.toLower())) return;
        taken.insert(target.toLower());
        result.append({target, block, kind});
    };
    qsizetype unicode = -1;
    qsizetype ansi = -1;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks[i].format == clipboard_format::UnicodeText && unicode < 0) unicode = i;
        if (blocks[i].format == clipboard_format::Text && ansi < 0) ansi = i;
    }
    const qsizetype text = unicode >= 0 ? unicode : ansi;
    // One picture: the plain DIB before the version-5 one, and either before format 2.
    qsizetype picture = -1;
    for (const quint32 wanted : {clipboard_format::Dib, clipboard_format::DibV5, clipboard_format::Bitmap}) {
        for (qsizetype i = 0; i < blocks.size() && picture < 0; ++i) {
            if (blocks[i].format == wanted) picture = i;
        }
    }
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const quint32 format = blocks[i].format;
        if (i == text) {
            add("text/plain;charset=utf-8", i, ServedKind::Text);
            add("text/plain", i, ServedKind::Text);
            continue;
        }
        if (i == picture) {
            add("image/png", i, ServedKind::Png);
            add("image/bmp", i, ServedKind::Bmp);
            add("application/x-qt-image", i, ServedKind::QtImage);
            continue;
        }
        if (format == clipboard_format::FileList) {
            add("text/uri-list", i, ServedKind::UriList);
            continue;
        }
        if (format < clipboard_format::FirstRegistered) continue;
        const QString name = formatName(format);
        if (name.compare(kHtmlFormatName, Qt::CaseInsensitive) == 0) {
            add("text/html", i, ServedKind::Html);
        } else if (name.compare(kRichTextFormatName, Qt::CaseInsensitive) == 0) {
            add("text/rtf", i, ServedKind::RichText);
        } else if (!name.isEmpty() && !name.contains(QChar(' ')) && !isProtocolTarget(name) &&
                   !isTextTarget(name) && !isImageTarget(name) &&
                   name.compare("text/html", Qt::CaseInsensitive) &&
                   name.compare("text/uri-list", Qt::CaseInsensitive) &&
                   name.compare("text/rtf", Qt::CaseInsensitive)) {
            add(name, i, ServedKind::Raw);
        }
    }
    return result;
}

}  // namespace ovanta::platform
