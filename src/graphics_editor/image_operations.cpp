#include "graphics_editor/image_operations.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/formats/colour_quantizer.h"

namespace ovanta::graphics_editor {

namespace {

// Straight (not premultiplied) channels, so that a filter sees the colours as they are.
QImage workCopy(const QImage& source) {
    return source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

using Table = std::array<quint8, 256>;

QImage mapChannels(const QImage& source, const Table& table) {
    QImage result = workCopy(source);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
    return result;
}

// Each channel of each pixel from the channel's 3 x 3 neighbourhood (clamped at the edges):
// `pick(value, smallest, largest, sum)` gives the new value.
template <typename Pick>
QImage neighbourhood(const QImage& source, Pick pick) {
    const QImage in = workCopy(source);
    QImage out = in;
    const int w = in.width();
    const int h = in.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(in.constScanLine(std::max(0, y - 1))),
                               reinterpret_cast<const QRgb*>(in.constScanLine(y)),
                               reinterpret_cast<const QRgb*>(in.constScanLine(std::min(h - 1, y + 1)))};
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int columns[3] = {std::max(0, x - 1), x, std::min(w - 1, x + 1)};
            int smallest[3] = {255, 255, 255};
            int largest[3] = {0, 0, 0};
            int sum[3] = {0, 0, 0};
            for (const QRgb* row : rows) {
                for (const int c : columns) {
                    const QRgb p = row[c];
                    const int v[3] = {qRed(p), qGreen(p), qBlue(p)};
                    for (int k = 0; k < 3; ++k) {
                        smallest[k] = std::min(smallest[k], v[k]);
                        largest[k] = std::max(largest[k], v[k]);
                        sum[k] += v[k];
                    }
                }
            }
            const QRgb p = rows[1][x];
            const int v[3] = {qRed(p), qGreen(p), qBlue(p)};
            int made[3];
            for (int k = 0; k < 3; ++k)
                made[k] = std::clamp(pick(v[k], smallest[k], largest[k], sum[k]), 0, 255);
            target[x] = qRgba(made[0], made[1], made[2], qAlpha(p));
        }
    }
    return out;
}

int towards(int value, int goal, int amount) {
    const int share = std::clamp(amount, 0, 200);
    return value + int(std::lround(double(goal - value) * share / 200.0));
}

}  // namespace

qint32 RoundHalfUp(double x) {
    const double whole = std::floor(x);
    return qint32(whole) + (x - whole >= 0.5 ? 1 : 0);
}

QSize rotatedSize(QSize source, double degrees) {
    const double radians = degrees * M_PI / 180.0;
    // A turn by a multiple of 90 degrees lands on whole sizes, whatever the sine's last bits.
    const auto settle = [](double v) { return std::abs(v - std::round(v)) < 1e-6 ? std::round(v) : v; };
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    const double w = settle(source.width() * c + source.height() * s);
    const double h = settle(source.width() * s + source.height() * c);
    return {int(std::ceil(w)), int(std::ceil(h))};
}

QImage rotate(const QImage& source, double degrees, QSize targetSize) {
    if (source.isNull() || targetSize.isEmpty()) return {};
    QImage target(targetSize, source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(targetSize.width() / 2.0, targetSize.height() / 2.0);
    // Pixel rows run downwards: an anticlockwise turn on the screen is a negative one here.
    painter.rotate(-degrees);
    painter.drawImage(QPointF(-source.width() / 2.0, -source.height() / 2.0), source);
    painter.end();
    return target;
}

QImage rotate90(const QImage& source, bool anticlockwise) {
    return source.transformed(QTransform().rotate(anticlockwise ? -90 : 90));
}

QImage mirror(const QImage& source, bool vertical) {
    return vertical ? source.mirrored(false, true) : source.mirrored(true, false);
}

QImage convert1bitto8bit(const QImage& source) {
    return source.convertToFormat(QImage::Format_Indexed8);
}

QImage convertrgbtopal(const QImage& source, int colours) {
    const core::IndexedPicture indexed = core::quantizeColours(source, std::clamp(colours, 2, 256));
    if (indexed.isNull()) return {};
    QImage result(indexed.width, indexed.height, QImage::Format_Indexed8);
    result.setColorTable(indexed.palette);
    for (int y = 0; y < indexed.height; ++y)
        std::copy_n(indexed.pixels.constData() + qsizetype(y) * indexed.width, indexed.width,
                    result.scanLine(y));
    return result;
}

int getpixelcolor(const QImage& picture, int x, int y) {
    if (picture.format() != QImage::Format_Indexed8 || !picture.valid(x, y)) return -1;
    return picture.pixelIndex(x, y);
}

QImage resizeex(const QImage& source, QSize target) {
    if (source.isNull() || target.isEmpty()) return {};
    return source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage changebright(const QImage& source, int amount) {
    const int delta = int(std::lround(std::clamp(amount, -100, 100) * 2.55));
    Table table;
    for (int v = 0; v < 256; ++v) table[size_t(v)] = quint8(std::clamp(v + delta, 0, 255));
    return mapChannels(source, table);
}

QImage expandcontrast(const QImage& source, int low) {
    const int from = std::clamp(low, 0, 127);
    const int to = 255 - from;
    Table table;
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = quint8(std::clamp(int(std::lround((v - from) * 255.0 / (to - from))), 0, 255));
    return mapChannels(source, table);
}

QImage erode(const QImage& source, int amount) {
    return neighbourhood(source,
                         [amount](int v, int, int largest, int) { return towards(v, largest, amount); });
}

QImage dilate(const QImage& source, int amount) {
    return neighbourhood(source,
                         [amount](int v, int smallest, int, int) { return towards(v, smallest, amount); });
}

QImage blurthresh(const QImage& source, int threshold) {
    const int limit = std::clamp(threshold, 0, 255);
    return neighbourhood(source, [limit](int v, int, int, int sum) {
        const int mean = (sum + 4) / 9;
        return std::abs(mean - v) <= limit ? mean : v;
    });
}

}  // namespace ovanta::graphics_editor
