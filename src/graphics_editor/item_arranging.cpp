/*
 * Works out which canvas items an action applies to and changes their position and size in twips.
 * Pressing, Ctrl+clicking and banding write the shared CurrentItem, TagList and TaggingOn, which
 * the moving and arranging functions then read. The order of TagList counts: aligning and merging
 * take its last entry as the reference or the receiver. TagList keeps an entry even when tagging
 * goes off, so code that asks whether an item is tagged must test TaggingOn as well.
 */
#include "graphics_editor/item_arranging.h"

#include "graphics_editor/flattening.h"

#include <algorithm>
#include <cmath>

namespace ovanta::graphics_editor {

namespace {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. moveItems rounds with std::round
// instead, which takes 2.5 to 3.
double even(double value) {
    return std::nearbyint(value);  // halves to even under the default rounding mode
}

PicItem& itemAt(EditorModel& model, int n) {
    return model.Items.PicItems[std::size_t(n)];
}

// A resized item that was freely rotated keeps no claim to its rotation's source.
void angleRule(PicItem& item) {
    // Repeating this changes nothing more, so callers may apply it even when the size ends up the
    // same.
    if (item.Angle != kNeverRotated) item.Angle = kRotatedThenChanged;
}

// Looks at the list alone and can be true for an entry left over while tagging is off; callers
// test TaggingOn first.
bool tagged(const EditorModel& model, int n) {
    return std::find(model.TagList.begin(), model.TagList.end(), n) != model.TagList.end();
}

}  // namespace

std::vector<int> bandTags(const QRectF& band, const CanvasItems& items) {
    const double T = even(band.top()), L = even(band.left());
    // A far edge is the rounded near edge plus the rounded size, for the band and the items alike,
    // so the strict tests below compare whole twips.
    const double B = T + even(band.height()), R = L + even(band.width());
    std::vector<int> caught;
    for (int n = 0; n < items.count(); ++n) {
        const PicItem& item = items.PicItems[std::size_t(n)];
        // Merged-away items are marked Deleted but keep their slot, so the indices of the others
        // stay valid and the dead ones must be skipped here.
        if (!item.live()) continue;
        const double t = even(item.Top), l = even(item.Left);
        const double b = t + even(item.Height), r = l + even(item.Width);
        const bool across = r > L && l < R;
        const bool along = t < B && b > T;
        // The first two tests look for an item's edge inside the band, the last two for a band's
        // edge inside the item, which catches a small band drawn within a large item. The else-if
        // chain adds an index once even when several tests hold. With a band from 100 to 300 both
        // ways and an item in the same rows, a left edge at 299 is caught by the second test,
        // while 300 fails l < R and is missed.
        if (((T < t && t < B) || (T < b && b < B)) && across)
            caught.push_back(n);
        else if (((L < l && l < R) || (L < r && r < R)) && along)
            caught.push_back(n);
        else if (((t < T && T < b) || (t < B && B < b)) && across)
            caught.push_back(n);
        else if (((l < L && L < r) || (l < R && R < r)) && along)
            caught.push_back(n);
    }
    return caught;
}

void pressItem(EditorModel& model, int item, bool modifierHeld) {
    model.CurrentItem = item;
    // A press on one of several tagged items keeps them, so that they move as one.
    if (!modifierHeld && !(model.TaggingOn && tagged(model, item))) {
        // With a modifier held the tags stay as they are, leaving the change to toggleTag.
        model.TagList = {item};
        model.TaggingOn = true;
    }
}

void toggleTag(EditorModel& model, int item) {
    auto& list = model.TagList;
    if (!model.TaggingOn) {
        // What the list held while tagging was off is stale, so it is replaced and not added to.
        list = {item};
        model.TaggingOn = true;
        return;
    }
    const auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end()) {
        list.push_back(item);
    } else if (list.size() == 1) {
        // The last tag stays in the list and the flag alone goes off, so that TagList.back()
        // remains valid.
        model.TaggingOn = false;
    } else {
        RemoveTag(model, std::size_t(at - list.begin()));
    }
}

bool tagBand(EditorModel& model, const QRectF& band) {
    const std::vector<int> caught = bandTags(band, model.Items);
    // An empty catch leaves the earlier tags standing; the caller decides whether to drop them.
    if (caught.empty()) return false;
    model.TagList = caught;
    model.TaggingOn = true;
    return true;
}

void Untag(EditorModel& model) {
    model.TaggingOn = false;
    // Item 0 is a placeholder that keeps the list from being empty, not a tag.
    model.TagList = {0};
}

void RemoveTag(EditorModel& model, std::size_t position) {
    if (position < model.TagList.size())
        model.TagList.erase(model.TagList.begin() + std::ptrdiff_t(position));
    // TaggingOn is left as it was. Removing the last entry makes the one before it the reference
    // for alignTagged and mergeTagged.
    if (model.TagList.empty()) model.TagList = {0};
}

std::vector<int> movedItems(const EditorModel& model) {
    if (!model.TaggingOn) return {model.CurrentItem};
    std::vector<int> moved = model.TagList;
    // The current item moves along even when it is untagged, as after a band that missed it. The
    // test keeps it from being listed, and so moved, twice.
    if (!tagged(model, model.CurrentItem)) moved.push_back(model.CurrentItem);
    return moved;
}

void moveItems(EditorModel& model, double dx, double dy, bool byDrag) {
    if (!byDrag || model.Items.count() > 1) model.CanvasChanged = true;
    // The step is rounded once and shared, so the items keep their distances from one another.
    const double x = std::round(dx), y = std::round(dy);
    for (const int n : movedItems(model)) {
        PicItem& item = itemAt(model, n);
        item.Left = float(item.Left + x);
        item.Top = float(item.Top + y);
    }
}

void shiftResize(EditorModel& model, Arrow arrow) {
    model.CanvasChanged = true;
    const double px = model.twipsPerPixelX(), py = model.twipsPerPixelY();
    // With a single entry in the list the current item is resized, whether or not it is that
    // entry.
    const bool several = model.TagList.size() > 1;
    const std::vector<int> resized = several ? model.TagList : std::vector<int>{model.CurrentItem};
    for (const int n : resized) {
        PicItem& item = itemAt(model, n);
        // A picture alone may shrink to one pixel; a label, or items resized together, to two.
        const double least = (!several && !item.isText()) ? 1 : 2;
        // The limit is tested on the size before the step. At 15 twips per pixel a label 45 high
        // goes to 30 and then stays, since 30 > 2 * 15 fails. The top left corner does not move.
        switch (arrow) {
            case Arrow::Up:
                if (item.Height > least * py) item.Height = float(item.Height - py);
                break;
            case Arrow::Down:
                if (item.Height < model.MaxItemHeight()) item.Height = float(item.Height + py);
                break;
            case Arrow::Left:
                if (item.Width > least * px) item.Width = float(item.Width - px);
                break;
            case Arrow::Right:
                if (item.Width < model.MaxItemWidth()) item.Width = float(item.Width + px);
                break;
        }
        angleRule(item);
    }
}

bool zoomStep(EditorModel& model, ZoomButton button) {
    model.CanvasChanged = true;
    PicItem& item = model.current();
    angleRule(item);
    const double px = model.twipsPerPixelX(), py = model.twipsPerPixelY();
    double dW = std::round(item.Width * 2 / 100), dH = std::round(item.Height * 2 / 100);
    // Every step is at least a pixel, so a tiny item grows too.
    dW = std::max(dW, px);
    // This also keeps dH above zero for the divisions below.
    dH = std::max(dH, py);
    const double w = item.Width, h = item.Height;
    const double maxW = model.MaxItemWidth(), maxH = model.MaxItemHeight();
    const double minW = model.MinItemWidth(), minH = model.MinItemHeight();
    switch (button) {
        case ZoomButton::SizeUp:
            // The step that overruns is cut to the room left and the other is scaled by the same
            // ratio, which keeps the item's proportions. For 5000 x 2500 the steps are 100 and 50;
            // with maxH 2520 the room is 20, so dW becomes 100 * 20 / 50 = 40 and the item ends at
            // 5040 x 2520.
            if (h + dH > maxH) {
                const double room = std::max(0.0, maxH - h);
                dW = std::round(dW * room / dH);
                dH = room;
            }
            if (w + dW > maxW) {
                const double room = std::max(0.0, maxW - w);
                // The height cut may have brought dW to 0, and an item already wider than the
                // limit still gets here, so the division needs the test.
                if (dW > 0) dH = std::round(dH * room / dW);
                dW = room;
            }
            item.Width = float(w + dW);
            item.Height = float(h + dH);
            break;
        case ZoomButton::SizeDown:
            // Shrinking mirrors this, with the room measured down to the smallest size; an item
            // already below it has room 0 and is not enlarged.
            if (h - dH < minH) {
                const double room = std::max(0.0, h - minH);
                dW = std::round(dW * room / dH);
                dH = room;
            }
            if (w - dW < minW) {
                const double room = std::max(0.0, w - minW);
                if (dW > 0) dH = std::round(dH * room / dW);
                dW = room;
            }
            item.Width = float(w - dW);
            item.Height = float(h - dH);
            break;
        case ZoomButton::WidthUp:
            item.Width = float(std::min(maxW, w + dW));
            break;
        case ZoomButton::WidthDown:
            item.Width = float(std::max(minW, w - dW));
            break;
        case ZoomButton::HeightUp:
            item.Height = float(std::min(maxH, h + dH));
            break;
        case ZoomButton::HeightDown:
            item.Height = float(std::max(minH, h - dH));
            break;
    }
    return item.Width != w || item.Height != h;
}

void FixOffScreen(EditorModel& model) {
    PicItem& item = model.current();
    const QSizeF window = model.canvas();
    // The axes are tested separately, so an item lost sideways keeps its height on the canvas. In
    // a window 10000 high, a Top of 9800 stays and 9801 goes to 0.
    if (item.Top + item.Height < 200 || item.Top > window.height() - 200) item.Top = 0;
    if (item.Left + item.Width < 200 || item.Left > window.width() - 200) item.Left = 0;
}

void alignTagged(EditorModel& model, Alignment alignment) {
    model.CanvasChanged = true;
    for (const int n : model.TagList) angleRule(itemAt(model, n));
    // TagList must not be empty here. The reference's values are copied rounded before the loop,
    // which stops short of the last entry, so the reference itself is not moved or resized.
    const PicItem& reference = itemAt(model, model.TagList.back());
    const float left = float(even(reference.Left)), top = float(even(reference.Top));
    const float width = float(even(reference.Width)), height = float(even(reference.Height));
    for (std::size_t i = 0; i + 1 < model.TagList.size(); ++i) {
        PicItem& item = itemAt(model, model.TagList[i]);
        switch (alignment) {
            case Alignment::Tops:
                item.Top = top;
                break;
            case Alignment::Lefts:
                item.Left = left;
                break;
            case Alignment::SameHeight:
                item.Height = height;
                break;
            case Alignment::SameWidth:
                item.Width = width;
                break;
        }
    }
}

void spaceTagged(EditorModel& model, bool horizontal) {
    model.CanvasChanged = true;
    // Returns a reference, so the same helper reads the edge for sorting and writes the new one.
    const auto edge = [&](int n) -> float& {
        PicItem& item = itemAt(model, n);
        return horizontal ? item.Left : item.Top;
    };
    const auto size = [&](int n) {
        return double(horizontal ? itemAt(model, n).Width : itemAt(model, n).Height);
    };
    // By edge, smallest first; of equal edges the one tagged earlier.
    std::vector<int> order = model.TagList;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return even(edge(a)) < even(edge(b)); });
    // One item has no gaps, and the step would be divided by zero.
    if (order.size() < 2) return;
    double c = even(edge(order.front()) + size(order.front()) / 2);
    const double d = even(edge(order.back()) + size(order.back()) / 2);
    // The first item stays and the rounded step is added up from its centre, so the last may shift
    // a little: centres from 1000 to 4001 over four items give a step of 1000 and end at 4000.
    const double step = even((d - c) / double(order.size() - 1));
    for (std::size_t i = 1; i < order.size(); ++i) {
        c += step;
        edge(order[i]) = float(c - size(order[i]) / 2);
    }
}

bool mergeTagged(EditorModel& model) {
    // A copy, because the request points to it and Untag replaces TagList before the end.
    const std::vector<int> tagged = model.TagList;
    if (tagged.size() < 2) return false;
    model.CanvasChanged = true;
    FlattenRequest request;
    request.tagged = &tagged;
    request.twipsPerPixelX = model.twipsPerPixelX();
    request.twipsPerPixelY = model.twipsPerPixelY();
    // Must run before the items are marked Deleted and the receiver is overwritten, as it draws
    // from them. A null picture leaves items and tags untouched.
    const FlattenedCanvas flat = SetSnap(model.Items, request);
    if (flat.picture.isNull()) return false;
    bool allBlocks = true;
    for (const int n : tagged)
        allBlocks = allBlocks && model.Items.PicItems[std::size_t(n)].Kind == qint16(ItemKind::ColourBlock);
    const int receiver = tagged.back();
    for (const int n : tagged)
        if (n != receiver) model.Items.PicItems[std::size_t(n)].Deleted = 1;
    PicItem& item = model.Items.PicItems[std::size_t(receiver)];
    const double x = model.twipsPerPixelX(), y = model.twipsPerPixelY();
    // The bounds are in pixels: 100 wide at 15 twips per pixel gives 1500. The true size is set to
    // the same value, so the merged picture counts as unscaled.
    item.Left = float(flat.bounds.x() * x);
    item.Top = float(flat.bounds.y() * y);
    item.Width = item.TrueWidth = float(flat.bounds.width() * x);
    item.Height = item.TrueHeight = float(flat.bounds.height() * y);
    item.Angle = kNeverRotated;
    item.Transparent = 0;
    item.Kind = qint16(allBlocks ? ItemKind::ColourBlock : ItemKind::Picture);
    model.Items.Pictures[std::size_t(receiver)] = flat.picture;
    // The receiver's old transparent colour, text and drawing data belong to what it showed before
    // and must not outlive it.
    model.Items.TransparentColours[std::size_t(receiver)].reset();
    model.Items.ItemTexts[receiver].clear();
    model.Items.DrawingData[std::size_t(receiver)].clear();
    Untag(model);
    model.CurrentItem = receiver;
    return true;
}

}  // namespace ovanta::graphics_editor
