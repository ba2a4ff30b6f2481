#include "text_editor/editor_print.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace ovanta::text_editor {

namespace {

constexpr int kTabColumns = 8;
constexpr double kTwipsPerInch = 1440;

QString expandTabs(QStringView line) {
    if (!line.contains(QLatin1Char('\t'))) return line.toString();
    QString out;
    out.reserve(line.size() + 16);
    for (const QChar c : line) {
        if (c == QLatin1Char('\t')) {
            out.append(QString(kTabColumns - out.size() % kTabColumns, QLatin1Char(' ')));
        } else {
            out.append(c);
        }
    }
    return out;
}

// How many characters from `from` fit within the limit; widths grow with the characters taken.
qsizetype fittingCount(QStringView paragraph, qsizetype from, double limit, const PrintWidth& width) {
    const qsizetype rest = paragraph.size() - from;
    qsizetype fits = 0;
    qsizetype probe = std::min<qsizetype>(64, rest);
    // Doubling then halving keeps each line's measuring to a few passes over its own length.
    while (true) {
        if (width(paragraph.mid(from, probe)) > limit) break;
        fits = probe;
        if (probe == rest) return rest;
        probe = std::min(rest, probe * 2);
    }
    qsizetype low = fits, high = probe;  // low fits, high does not
    while (high - low > 1) {
        const qsizetype mid = low + (high - low) / 2;
        if (width(paragraph.mid(from, mid)) > limit) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return low;
}

void breakParagraph(QStringView paragraph, double limit, const PrintWidth& width, QList<QString>& lines) {
    qsizetype from = 0;
    if (paragraph.isEmpty()) {
        lines.append(QString());
        return;
    }
    while (from < paragraph.size()) {
        const qsizetype fits = fittingCount(paragraph, from, limit, width);
        if (from + fits >= paragraph.size()) {
            lines.append(paragraph.mid(from).toString());
            return;
        }
        // The line with the character that made it too wide goes back to its last blank.
        const QStringView tooWide = paragraph.mid(from, fits + 1);
        const qsizetype blank = tooWide.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) {
            lines.append(tooWide.left(blank).toString());
            from += blank + 1;
        } else {
            const qsizetype cut = std::max<qsizetype>(fits, 1);
            lines.append(paragraph.mid(from, cut).toString());
            from += cut;
        }
    }
}

}  // namespace

QList<QString> printLines(const QString& text, double limit, const PrintWidth& width) {
    QList<QString> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
        breakParagraph(expandTabs(QStringView(text).mid(start, end - start)), limit, width, lines);
        if (end >= n) break;
        // CR LF is one break; a lone CR or LF is one too.
        start =
            end +
            ((text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n')) ? 2 : 1);
        if (start == n) break;
    }
    return lines;
}

QList<PrintedLine> layOutPrint(const QString& text, const PrintPage& page, const PrintWidth& width) {
    QList<PrintedLine> placed;
    const QList<QString> lines = printLines(text, page.width - 2 * kPrintMargin, width);
    placed.reserve(lines.size());
    int pageIndex = 0;
    // The document starts with an empty line at the top margin.
    double y = kPrintMargin + page.lineHeight;
    for (const QString& line : lines) {
        if (y > page.height - kPrintFoot) {
            ++pageIndex;
            y = kPrintMargin;
        }
        placed.append({line, pageIndex, y});
        y += page.lineHeight;
    }
    return placed;
}

QString PrintText(QPagedPaintDevice& printer, const QString& text, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("The printer could not be started.");
    painter.setFont(font);
    // A printer's resolution is its logical one.
    const double dpi = printer.logicalDpiY();
    const double toPixels = dpi / kTwipsPerInch;
    const QFontMetricsF metrics(font, &printer);
    const QRectF area = printer.pageLayout().paintRectPixels(int(dpi));
    const PrintPage page{area.width() / toPixels, area.height() / toPixels, metrics.lineSpacing() / toPixels};
    const QList<PrintedLine> lines = layOutPrint(text, page, [&metrics, toPixels](QStringView s) {
        return metrics.horizontalAdvance(s.toString()) / toPixels;
    });
    int shownPage = 0;
    for (const PrintedLine& line : lines) {
        while (shownPage < line.page) {
            if (!printer.newPage()) {
                painter.end();
                return QStringLiteral("The printer stopped at page %1.").arg(shownPage + 1);
            }
            ++shownPage;
        }
        painter.drawText(QPointF(kPrintMargin * toPixels, line.top * toPixels + metrics.ascent()), line.text);
    }
    if (!painter.end()) return QStringLiteral("The printer could not finish the document.");
    return {};
}

}  // namespace ovanta::text_editor
