// Any bytes as a graphics editor's layer file, and as a drawing's record: the reader refuses what
// does not fit without crashing or decoding beyond its budget, and a canvas it loads is whole,
// is written again and loads again with the same items, order, texts and drawings.
#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics_editor/drawing_model.h"
#include "graphics_editor/drawn_items.h"
#include "graphics_editor/mix_file.h"

using namespace ovanta::graphics_editor;

namespace {

// Small, so that the fuzzer's inputs cannot exhaust memory.
constexpr qint64 kFuzzPictureBudget = qint64(16) * 1024 * 1024;
const MixPresentWindow kPresent{28800, 16200, 15, 15};
const MixSaving kSaving{28800, 16200, 1, 15, 15, 0};

void require(bool condition) {
    if (!condition) std::abort();
}

bool isPermutation(const std::vector<int>& order) {
    std::vector<bool> seen(order.size(), false);
    for (const int entry : order) {
        if (entry < 0 || std::size_t(entry) >= order.size() || seen[std::size_t(entry)]) return false;
        seen[std::size_t(entry)] = true;
    }
    return true;
}

void requireWhole(const CanvasItems& canvas) {
    const auto count = std::size_t(canvas.count());
    require(count >= 1 && count <= std::size_t(kMixMaxItemIndex) + 1);
    require(canvas.ItemTexts.size() == qsizetype(count) && canvas.DrawingData.size() == count &&
            canvas.Pictures.size() == count && canvas.TransparentColours.size() == count &&
            canvas.UnrotatedSources.size() == count && canvas.ZOrderList.size() == count);
    require(isPermutation(canvas.ZOrderList));
    for (std::size_t i = 0; i < count; ++i) {
        const PicItem& item = canvas.PicItems[i];
        require(item.Kind >= 1 && item.Kind <= 6 && item.live());
        for (const float value :
             {item.Top, item.Left, item.Height, item.Width, item.TrueWidth, item.TrueHeight})
            require(std::isfinite(value));
        require(item.isText() == canvas.Pictures[i].isNull());
        if (item.Kind == 5 || item.Kind == 6)
            require(drawingDataConsistent(canvas.DrawingData[i], item.Kind == 6));
    }
}

// A record the drawing tools accept writes back to the same bytes, and opened on the surface it
// keeps every figure, anchor and handle within its points and every point within the limit, also
// after the keys and buttons that move and remove points.
void requireDrawable(const QByteArray& bytes, bool curve) {
    const std::optional<DrawingFigures> figures = decodeDrawingData(bytes, curve);
    require(figures.has_value() == drawingDataConsistent(bytes, curve));
    if (!figures) return;
    require(encodeDrawingData(*figures) == bytes);
    DrawingModel drawing = DrawingModel::reopened(*figures, curve ? DrawMode::Curve : DrawMode::Line);
    const auto within = [&drawing] {
        const int points = int(drawing.DrawPoints().size());
        int total = 0;
        for (const FigureRange& range : drawing.figureRanges()) {
            require(range.first == total && range.count >= 0);
            total += range.count;
        }
        require(total == points);
        for (const int anchor : drawing.AnchorPoints) require(anchor >= 0 && anchor < points);
        require(drawing.CurrentPoint >= 0 && drawing.CurrentPoint < points);
        for (const QPoint& point : drawing.DrawPoints())
            require(std::abs(point.x()) <= kDrawingCoordinateLimit + 10 &&
                    std::abs(point.y()) <= kDrawingCoordinateLimit + 10);
    };
    within();
    drawingPath(drawing, true);
    drawing.nextPoint();
    drawing.nudge({1, 1}, true);
    drawing.pickBlue();
    drawing.deleteLastPoint();
    within();
    require(decodeDrawingData(encodeDrawingData(drawing.record()), curve).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    requireDrawable(bytes, false);
    requireDrawable(bytes, true);

    const MixLoadResult read = LoadFromMix(bytes, kPresent, kFuzzPictureBudget);
    require(read.canvas.has_value() == (read.status == MixLoadStatus::Loaded));
    if (!read.canvas) return 0;
    const CanvasItems& canvas = *read.canvas;
    requireWhole(canvas);

    const MixLoadResult again = LoadFromMix(SaveMix(canvas, kSaving), kPresent, kFuzzPictureBudget);
    require(again.status == MixLoadStatus::Loaded);
    requireWhole(*again.canvas);
    require(again.canvas->count() == canvas.count());
    require(again.canvas->ZOrderList == canvas.ZOrderList);
    require(again.canvas->ItemTexts == canvas.ItemTexts);
    require(again.canvas->DrawingData == canvas.DrawingData);
    for (int i = 0; i < canvas.count(); ++i) {
        require(again.canvas->Pictures[std::size_t(i)].size() == canvas.Pictures[std::size_t(i)].size());
        require(again.canvas->TransparentColours[std::size_t(i)] ==
                canvas.TransparentColours[std::size_t(i)]);
    }
    return 0;
}
