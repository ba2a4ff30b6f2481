/*
 * Reduces a picture to a palette and one index byte per pixel. Transparency is flattened first,
 * then the distinct colours are gathered; if they fit the limit, they become the palette
 * unchanged. Otherwise the pixels are counted into a histogram, its occupied bins are split into
 * boxes, and each box yields one palette colour. Pixels are then mapped through their bin, so the
 * palette is searched at most once per bin and not once per pixel.
 */
#include "core/formats/colour_quantizer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace ovanta::core {

namespace {

// The shifts and masks in binOf and binChannel have the 5-bit width written into them, so all of
// these must change together.
constexpr int kBinBits = 5;
constexpr int kBinCount = 1 << (3 * kBinBits);

// Keeps the top 5 bits of each channel, red highest. Red 255, green 128, blue 7 become 31, 16, 0,
// which is bin 31 * 1024 + 16 * 32 = 32256.
int binOf(QRgb colour) {
    return ((qRed(colour) >> 3) << 10) | ((qGreen(colour) >> 3) << 5) | (qBlue(colour) >> 3);
}

// Undoes binOf for one channel, 0 being red: bin 32256 with channel 1 is shifted by 5 and masked
// to 16.
int binChannel(int bin, int channel) {
    return (bin >> (10 - 5 * channel)) & 0x1F;
}

struct Bin {
    qint64 count = 0;
    // Summing the full 8-bit values lets a mean recover the low three bits that the bin number
    // loses.
    std::array<qint64, 3> sum{};  // red, green, blue of the full colours
};

// A group of occupied bins that becomes one palette colour. The count is the pixel total of its
// bins and has to be worked out again whenever the bins change.
struct Box {
    std::vector<int> bins;
    qint64 count = 0;

    // The channel with the widest spread of bins, and that spread.
    std::pair<int, int> widestChannel() const {
        int best = 0;
        // Starting below zero lets a box with a single bin report channel 0 and spread 0. On a tie
        // the earlier channel stays.
        int bestRange = -1;
        for (int channel = 0; channel < 3; ++channel) {
            int low = 31;
            int high = 0;
            for (const int bin : bins) {
                low = std::min(low, binChannel(bin, channel));
                high = std::max(high, binChannel(bin, channel));
            }
            if (high - low > bestRange) {
                bestRange = high - low;
                best = channel;
            }
        }
        return {best, bestRange};
    }
};

QImage opaqueOnWhite(const QImage& picture) {
    QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    if (!picture.hasAlphaChannel()) return rgb.convertToFormat(QImage::Format_RGB32);
    QImage flat(rgb.size(), QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Adding 127 rounds the division to the nearest value. Alpha 0 gives 255 and alpha 255
            // gives c itself; black at alpha 128 gives (0 + 32385 + 127) / 255 = 127.
            const auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            out[x] = qRgb(blend(qRed(in[x])), blend(qGreen(in[x])), blend(qBlue(in[x])));
        }
    }
    return flat;
}

// The picture's colours when there are at most maxColours of them.
std::optional<QList<QRgb>> exactColours(const QImage& rgb, int maxColours) {
    QHash<QRgb, int> seen;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            if (seen.contains(colour)) continue;
            // Reached only by a colour not yet seen, so exactly maxColours colours still pass and
            // the next new one ends the scan early.
            if (seen.size() == maxColours) return std::nullopt;
            seen.insert(colour, 0);
        }
    }
    QList<QRgb> colours = seen.keys();
    // QHash returns its keys in no fixed order; sorting gives the same picture the same palette
    // each time.
    std::sort(colours.begin(), colours.end());
    return colours;
}

// Starts with one box holding every occupied bin and splits until there are maxColours boxes or
// none can be split. Expects at least one counted pixel, since the means divide by the box count.
QList<QRgb> medianCutPalette(const std::vector<Bin>& histogram, int maxColours) {
    std::vector<Box> boxes(1);
    for (int bin = 0; bin < kBinCount; ++bin) {
        if (histogram[bin].count == 0) continue;
        boxes[0].bins.push_back(bin);
        boxes[0].count += histogram[bin].count;
    }
    while (int(boxes.size()) < maxColours) {
        // Split the box that spans the most, preferring the one with more pixels.
        int chosen = -1;
        qint64 chosenScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].bins.size() < 2) continue;
            // Spread plus one, times pixels: spread 7 over 100 pixels scores 800 and loses to
            // spread 3 over 300 pixels, which scores 1200. The added one keeps the score above
            // zero.
            const qint64 score = qint64(boxes[i].widestChannel().second + 1) * boxes[i].count;
            if (score > chosenScore) {
                chosenScore = score;
                chosen = i;
            }
        }
        // With fewer occupied bins than maxColours every box ends up with one bin, and the palette
        // stays shorter than the limit.
        if (chosen < 0) break;
        // This reference is valid only until the push_back below, which may move the boxes; both
        // halves are completed before that.
        Box& box = boxes[chosen];
        const int channel = box.widestChannel().first;
        std::sort(box.bins.begin(), box.bins.end(),
                  [channel](int a, int b) { return binChannel(a, channel) < binChannel(b, channel); });
        qint64 running = 0;
        std::size_t split = 1;
        // Looks for the first cut with at least half the pixels below it. Counts 10, 50, 40 reach
        // 60 of 100 after two bins, so the split is 2.
        for (; split < box.bins.size(); ++split) {
            running += histogram[box.bins[split - 1]].count;
            if (running * 2 >= box.count) break;
        }
        // Counts 10, 20, 70 never reach half before the last bin and leave the loop with split 3;
        // the clamp makes it 2, so the upper box is never empty and its mean never divides by
        // zero.
        split = std::clamp<std::size_t>(split, 1, box.bins.size() - 1);
        Box upper;
        upper.bins.assign(box.bins.begin() + std::ptrdiff_t(split), box.bins.end());
        box.bins.resize(split);
        box.count = 0;
        for (const int bin : box.bins) box.count += histogram[bin].count;
        for (const int bin : upper.bins) upper.count += histogram[bin].count;
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        std::array<qint64, 3> sum{};
        for (const int bin : box.bins) {
            for (int c = 0; c < 3; ++c) sum[c] += histogram[bin].sum[c];
        }
        const auto mean = [&](int c) { return int((sum[c] + box.count / 2) / box.count); };
        palette << qRgb(mean(0), mean(1), mean(2));
    }
    return palette;
}

// Compares squared distances, at most 3 * 255 * 255 = 195075, which fits an int. Equal distances
// go to the lower index.
int nearestIndex(const QList<QRgb>& palette, int red, int green, int blue) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - red;
        const int dg = qGreen(palette[i]) - green;
        const int db = qBlue(palette[i]) - blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

IndexedPicture quantizeColours(const QImage& picture, int maxColours) {
    IndexedPicture result;
    if (picture.isNull()) return result;
    // The upper bound keeps each index within one byte.
    maxColours = std::clamp(maxColours, 2, 256);
    const QImage rgb = opaqueOnWhite(picture);
    if (rgb.isNull()) return result;
    result.width = rgb.width();
    result.height = rgb.height();
    // Widened before multiplying so the product is not computed in int.
    result.pixels.resize(qsizetype(result.width) * result.height);
    char* out = result.pixels.data();

    if (const auto colours = exactColours(rgb, maxColours)) {
        result.palette = *colours;
        QHash<QRgb, int> index;
        for (int i = 0; i < colours->size(); ++i) index.insert(colours->at(i), i);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) *out++ = char(index.value(line[x] | 0xFF000000u));
        }
        return result;
    }

    std::vector<Bin> histogram(kBinCount);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            Bin& bin = histogram[binOf(line[x])];
            ++bin.count;
            bin.sum[0] += qRed(line[x]);
            bin.sum[1] += qGreen(line[x]);
            bin.sum[2] += qBlue(line[x]);
        }
    }
    result.palette = medianCutPalette(histogram, maxColours);

    // Each bin maps to the palette colour nearest to its mean colour.
    std::vector<int> binIndex(kBinCount, -1);
    for (int bin = 0; bin < kBinCount; ++bin) {
        const Bin& b = histogram[bin];
        if (b.count == 0) continue;
        const auto mean = [&](int c) { return int((b.sum[c] + b.count / 2) / b.count); };
        // Empty bins keep -1, but no pixel looks one up, because binOf over the same picture
        // filled the histogram.
        binIndex[bin] = nearestIndex(result.palette, mean(0), mean(1), mean(2));
    }
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) *out++ = char(binIndex[binOf(line[x])]);
    }
    return result;
}

}  // namespace ovanta::core
