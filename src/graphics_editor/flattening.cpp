#include "graphics_editor/flattening.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

#include "core/look/look_types.h"
#include "graphics_editor/image_operations.h"

namespace ovanta::graphics_editor {

namespace {

// The width of a text as it would be drawn: its widest line, carriage returns and line feeds
// not drawn.
int drawnWidth(QStringView text, const TextWidth& width) {
    int widest = 0;
    for (QStringView line : text.split(u'\r')) {
        if (line.startsWith(u'\n')) line = line.mid(1);
        widest = std::max(widest, width(line));
    }
    return widest;
}

bool drawable(const PicItem& item, int index, const FlattenRequest& request) {
    if (!item.live()) return false;
    if (!request.tagged) return true;
    return std::find(request.tagged->begin(), request.tagged->end(), index) != request.tagged->end();
}

}  // namespace

WrappedText wrapText(const QString& text, int boxWidth, const TextWidth& width) {
    WrappedText wrapped;
    const auto fits = [&](QStringView part) { return drawnWidth(part, width) < boxWidth; };
    qsizetype pos = 0;
    // Draws `part` (which starts at pos) up to its first carriage return; answers where the rest
    // starts: after the carriage return and its line feed, else at `after`.
    const auto draw = [&](QStringView part, qsizetype after) {
        const qsizetype cr = part.indexOf(u'\r');
        wrapped.lines.append((cr < 0 ? part : part.left(cr)).toString());
        if (cr < 0) return after;
        qsizetype next = pos + cr + 1;
        if (next < text.size() && text.at(next) == u'\n') ++next;
        return next;
    };
    // The last of `ends` (rising cut lengths) whose cut fits, or -1. A longer cut is never
    // narrower, so the search gallops forward from the start and then halves; it measures about
    // as much text as the line it finds, not the whole rest at every space.
    const auto lastFitting = [&](QStringView rest, const std::vector<qsizetype>& ends) -> qsizetype {
        qsizetype good = -1;
        qsizetype step = 1;
        qsizetype probe = 0;
        while (probe < qsizetype(ends.size()) && fits(rest.left(ends[std::size_t(probe)]))) {
            good = probe;
            probe += step;
            step *= 2;
        }
        qsizetype bad = std::min(probe, qsizetype(ends.size()));
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            if (fits(rest.left(ends[std::size_t(middle)])))
                good = middle;
            else
                bad = middle;
        }
        return good;
    };
    while (pos < text.size()) {
        const QStringView rest = QStringView(text).mid(pos);
        // The candidates: a cut before each space, and the whole rest.
        std::vector<qsizetype> ends;
        for (qsizetype at = rest.indexOf(u' '); at >= 0; at = rest.indexOf(u' ', at + 1)) ends.push_back(at);
        ends.push_back(rest.size());
        const qsizetype found = lastFitting(rest, ends);
        if (found == qsizetype(ends.size()) - 1) {
            pos = draw(rest, text.size());
            continue;
        }
        if (found >= 0) {
            const qsizetype at = ends[std::size_t(found)];
            pos = draw(rest.left(at), pos + at + 1);
            continue;
        }
        // No cut at a space fits: the first word, as many of its characters as fit.
        const qsizetype space = rest.indexOf(u' ');
        const qsizetype wordLength = space < 0 ? rest.size() : space;
        std::vector<qsizetype> lengths(static_cast<std::size_t>(wordLength));
        for (qsizetype i = 0; i < wordLength; ++i) lengths[std::size_t(i)] = i + 1;
        const qsizetype fitting = lastFitting(rest, lengths);
        if (fitting < 0) {
            wrapped.complete = false;
            return wrapped;
        }
        const qsizetype drawn = lengths[std::size_t(fitting)];
        pos = draw(rest.left(drawn), pos + drawn);
    }
    return wrapped;
}

QFont itemFont(const PicItem& item, double fontScale) {
    QFont font(item.FontName.isEmpty() ? QStringLiteral("Sans Serif") : item.FontName);
    font.setPointSizeF(std::max(1.0, (item.FontSize > 0 ? item.FontSize : 8) * fontScale));
    font.setBold(item.Bold != 0);
    font.setItalic(item.Italic != 0);
    font.setUnderline(item.Underline != 0);
    font.setStrikeOut(item.Strikethru != 0);
    return font;
}

void drawItem(QPainter& painter, const CanvasItems& items, int index, const QRect& box, double fontScale) {
    const PicItem& item = items.PicItems[std::size_t(index)];
    if (item.isText()) {
        if (item.Transparent == 0) painter.fillRect(box, core::colorFromRef(item.BackColor));
        const QFont font = itemFont(item, fontScale);
        const QFontMetrics metrics(font);
        const WrappedText wrapped =
            wrapText(items.ItemTexts.value(index), box.width(),
                     [&](QStringView line) { return metrics.horizontalAdvance(line.toString()); });
        if (wrapped.complete) {
            painter.save();
            painter.setClipRect(box);
            painter.setFont(font);
            painter.setPen(core::colorFromRef(item.ForeColor));
            int y = box.y();
            for (const QString& line : wrapped.lines) {
                painter.drawText(QPoint(box.x(), y + metrics.ascent()), line);
                y += metrics.height();
            }
            painter.restore();
        }
        if (item.Border == 1) {
            painter.setPen(Qt::black);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        return;
    }
    const QImage& picture = items.Pictures[std::size_t(index)];
    if (picture.isNull()) return;
    const std::optional<QRgb> key = items.TransparentColours[std::size_t(index)];
    if (item.Transparent == 0 || !key) {
        painter.drawImage(box, picture);
        return;
    }
    // Only the pixels that are not the transparent colour are drawn; the picture is sized first,
    // so that no pixel is a blend of the colour and another.
    const QImage sized = picture.size() == box.size()
                             ? picture
                             : picture.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage masked = sized.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (*key & 0xFFFFFF)) row[x] = 0;
    }
    painter.drawImage(box.topLeft(), masked);
}

FlattenedCanvas SetSnap(CanvasItems& items, const FlattenRequest& request) {
    const double tx = request.twipsPerPixelX, ty = request.twipsPerPixelY;
    std::vector<QRect> places(std::size_t(items.count()));
    int top = 1000000, left = 1000000, bottom = 0, right = 0;
    for (int n = 0; n < items.count(); ++n) {
        PicItem& item = items.PicItems[std::size_t(n)];
        const QRect place(RoundHalfUp(item.Left / tx), RoundHalfUp(item.Top / ty),
                          RoundHalfUp(item.Width / tx), RoundHalfUp(item.Height / ty));
        places[std::size_t(n)] = place;
        item.Left = float(place.x() * tx);
        item.Top = float(place.y() * ty);
        item.Width = float(place.width() * tx);
        item.Height = float(place.height() * ty);
        if (!drawable(item, n, request)) continue;
        top = std::min(top, place.y());
        left = std::min(left, place.x());
        bottom = std::max(bottom, place.y() + place.height());
        right = std::max(right, place.x() + place.width());
    }
    FlattenedCanvas flat;
    if (right <= left || bottom <= top) return flat;
    flat.bounds = QRect(left, top, right - left, bottom - top);
    flat.picture = QImage(flat.bounds.size(), QImage::Format_RGB32);
    if (flat.picture.isNull()) return {};
    flat.picture.fill(core::colorFromRef(items.CanvasColour));
    QPainter painter(&flat.picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const int n : items.ZOrderList) {
        if (n < 0 || n >= items.count() || !drawable(items.PicItems[std::size_t(n)], n, request)) continue;
        drawItem(painter, items, n, places[std::size_t(n)].translated(-flat.bounds.topLeft()),
                 request.fontScale);
    }
    return flat;
}

}  // namespace ovanta::graphics_editor
