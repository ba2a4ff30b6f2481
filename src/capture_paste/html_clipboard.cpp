#include "capture_paste/html_clipboard.h"

#include <QUrl>

#include <algorithm>

namespace ovanta::capture_paste {

namespace {

constexpr QByteArrayView kCrLf = "\r\n";

QByteArray fileUrl(const QString& path) {
    return QUrl::fromLocalFile(path).toEncoded();
}

QByteArray pad9(qint64 value) {
    return ZeroPad9(value).toLatin1();
}

bool isFieldName(QByteArrayView name) {
    if (name.isEmpty()) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// A header number: optional minus, then digits, then nothing but blanks.
std::optional<qint64> readNumber(QByteArrayView text) {
    text = text.trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || text.isEmpty()) return std::nullopt;
    return value;
}

// One replacement made in a text: where it stood and where it stands now.
struct Replaced {
    qint64 oldStart, oldEnd, newStart, newEnd;
};

struct ReplacedText {
    QByteArray text;
    std::vector<Replaced> places;

    // Where a position of the old text lies in the new one.
    qint64 map(qint64 position) const {
        qint64 delta = 0;
        for (const Replaced& r : places) {
            if (position >= r.oldEnd) {
                delta = r.newEnd - r.oldEnd;
            } else if (position > r.oldStart) {
                return std::min(r.newStart + (position - r.oldStart), r.newEnd);
            } else {
                break;
            }
        }
        return position + delta;
    }
};

ReplacedText replaceAll(QByteArrayView text, QList<TextReplacement> replacements) {
    replacements.removeIf([](const TextReplacement& r) { return r.from.isEmpty(); });
    std::stable_sort(
        replacements.begin(), replacements.end(),
        [](const TextReplacement& a, const TextReplacement& b) { return a.from.size() > b.from.size(); });
    ReplacedText result;
    result.text.reserve(text.size());
    qint64 i = 0;
    while (i < text.size()) {
        const TextReplacement* match = nullptr;
        for (const TextReplacement& r : replacements) {
            if (text.sliced(i).startsWith(r.from)) {
                match = &r;
                break;
            }
        }
        if (!match) {
            result.text.append(text[i]);
            ++i;
            continue;
        }
        const qint64 newStart = result.text.size();
        result.text.append(match->to);
        result.places.push_back({i, i + match->from.size(), newStart, qint64(result.text.size())});
        i += match->from.size();
    }
    return result;
}

QByteArray replaceAllText(QByteArrayView text, const QList<TextReplacement>& replacements) {
    return replaceAll(text, replacements).text;
}

}  // namespace

QString ZeroPad9(qint64 value) {
    return QString::number(value).rightJustified(9, u'0');
}

PictureHtmlPage pictureHtmlPage(const QString& picturePath, QSize pixels, const QString& pageFolder) {
    QString folder = pageFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    const QByteArray picture = fileUrl(picturePath);
    const QByteArray height = QByteArray::number(pixels.height());
    const QByteArray width = QByteArray::number(pixels.width());

    const QByteArray pieces[] = {
        "Version:1.0\r\n",
        "StartHTML:000000000\r\n",
        "EndHTML:000000000\r\n",
        "StartFragment:000000000\r\n",
        "EndFragment:000000000\r\n",
        "StartSelection:000000000\r\n",
        "EndSelection:000000000\r\n",
        "SourceURL:" + fileUrl(folder + QStringLiteral("Temp.htm")) + "\r\n",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n",
        "\r\n",
        "<HTML><HEAD></HEAD><BODY>\r\n",
        "<!--StartFragment-->",
        "<IMG Height=" + height + " src=\"",
        picture,
        "\" width=" + width + ">",
        "<!--EndFragment-->",
        "</body></html>",
    };
    const auto lengthUpTo = [&](int lastPiece) {
        qint64 length = 0;
        for (int i = 0; i < lastPiece; ++i) length += pieces[i].size();
        return length;
    };
    const qint64 startHtml = lengthUpTo(8);
    const qint64 startFragment = lengthUpTo(12);
    const qint64 endFragment = lengthUpTo(15);
    const qint64 endHtml = lengthUpTo(17);

    QByteArray entry;
    entry.reserve(endHtml);
    for (const QByteArray& piece : pieces) entry += piece;
    const auto fill = [&entry](QByteArrayView field, qint64 value) {
        const qsizetype at = entry.indexOf(field) + field.size();
        entry.replace(at, 9, pad9(value));
    };
    fill("StartHTML:", startHtml);
    fill("StartFragment:", startFragment);
    fill("StartSelection:", startFragment);
    fill("EndFragment:", endFragment);
    fill("EndSelection:", endFragment);
    fill("EndHTML:", endHtml);

    PictureHtmlPage page;
    page.entry = entry;
    page.tempPage = pieces[10].trimmed() + kCrLf.toByteArray() + pieces[12] + pieces[13] + pieces[14] +
                    kCrLf.toByteArray() + pieces[16] + kCrLf.toByteArray();
    return page;
}

std::optional<HtmlFormatHeader> readHtmlFormatHeader(QByteArrayView block) {
    HtmlFormatHeader header;
    qint64 position = 0;
    bool any = false;
    while (position < block.size()) {
        // The header ends where the first offset points, even without a line end before it.
        qint64 limit = block.size();
        for (qint64 offset : {header.startHtml, header.startFragment})
            if (offset > position) limit = std::min(limit, offset);
        qint64 end = position;
        while (end < limit && block[end] != '\r' && block[end] != '\n') ++end;
        const QByteArrayView line = block.sliced(position, end - position);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isFieldName(line.first(colon))) break;
        const QByteArray name = line.first(colon).toByteArray().toLower();
        const QByteArrayView value = line.sliced(colon + 1);
        const auto number = [&](qint64& field) {
            if (const std::optional<qint64> n = readNumber(value)) field = *n;
        };
        if (name == "version")
            header.version = value.toByteArray();
        else if (name == "starthtml")
            number(header.startHtml);
        else if (name == "endhtml")
            number(header.endHtml);
        else if (name == "startfragment")
            number(header.startFragment);
        else if (name == "endfragment")
            number(header.endFragment);
        else if (name == "startselection")
            number(header.startSelection);
        else if (name == "endselection")
            number(header.endSelection);
        else if (name == "sourceurl")
            header.sourceUrl = value.toByteArray();
        any = true;
        position = end;
        if (position < block.size() && block[position] == '\r') ++position;
        if (position < block.size() && block[position] == '\n') ++position;
    }
    if (!any) return std::nullopt;
    header.headerEnd = position;

    const qint64 size = block.size();
    const auto inBody = [&](qint64 offset) { return offset >= header.headerEnd && offset <= size; };
    if (!inBody(header.startFragment) || !inBody(header.endFragment) ||
        header.startFragment > header.endFragment)
        return std::nullopt;
    const bool noContext = header.startHtml == -1 && header.endHtml == -1;
    if (!noContext && (!inBody(header.startHtml) || !inBody(header.endHtml) ||
                       header.startHtml > header.startFragment || header.endFragment > header.endHtml))
        return std::nullopt;
    // A selection that does not fit is no selection; the fragment is what matters.
    if (header.startSelection != -1 || header.endSelection != -1) {
        if (!inBody(header.startSelection) || !inBody(header.endSelection) ||
            header.startSelection > header.endSelection)
            header.startSelection = header.endSelection = -1;
    }
    return header;
}

std::optional<QByteArray> regenerateHtmlFormat(QByteArrayView block,
                                               const QList<TextReplacement>& replacements) {
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(block);
    if (!header) return std::nullopt;
    const ReplacedText body = replaceAll(block.sliced(header->headerEnd), replacements);
    const auto relative = [&](qint64 offset) { return body.map(offset - header->headerEnd); };

    struct Field {
        QByteArrayView name;
        qint64 offset;
    };
    std::vector<Field> fields;
    if (header->startHtml != -1) {
        fields.push_back({"StartHTML:", relative(header->startHtml)});
        fields.push_back({"EndHTML:", relative(header->endHtml)});
    }
    fields.push_back({"StartFragment:", relative(header->startFragment)});
    fields.push_back({"EndFragment:", relative(header->endFragment)});
    if (header->startSelection != -1) {
        fields.push_back({"StartSelection:", relative(header->startSelection)});
        fields.push_back({"EndSelection:", relative(header->endSelection)});
    }
    const QByteArray version = header->version.isEmpty() ? QByteArray("1.0") : header->version;

    // The numbers have at least nine digits, so the header's length is known once the
    // widest of them is; it only grows past a gigabyte.
    qint64 headerLength = 0;
    QByteArray newHeader;
    for (int pass = 0; pass < 4; ++pass) {
        newHeader = "Version:" + version + "\r\n";
        for (const Field& field : fields)
            newHeader += field.name.toByteArray() + pad9(headerLength + field.offset) + "\r\n";
        if (header->sourceUrl)
            newHeader += "SourceURL:" + replaceAllText(*header->sourceUrl, replacements) + "\r\n";
        if (newHeader.size() == headerLength) break;
        headerLength = newHeader.size();
    }
    return newHeader + body.text;
}

}  // namespace ovanta::capture_paste
