/*
 * Holds the items of one picture clip, applies edits to the current one and derives from the
 * result what the panels show. load, LoadOne and Erase decide which item is current; resizing and
 * stacking then work through CurrentItem, which must index an existing item because current() does
 * not check it. Erase and the resizing and stacking operations set CanvasChanged, while LoadOne
 * and addPicture leave it to their caller. Showit reads the mode, the tags and the current item
 * into a PanelState, and clears CanvasChanged when no live item is left.
 */
#include "graphics_editor/editor_model.h"

#include <algorithm>
#include <cmath>

namespace ovanta::graphics_editor {

namespace {

// The invariant short text of a number: a blank before a number that is not negative, no zero
// before the point of a number below 1, no trailing zeros.
QString shortNumber(double value) {
    // QString::number writes a "." in every locale, which the tests below and cutAfterPoint rely
    // on. 0.84 becomes " .84", -0.5 becomes "-.5", and 0 stays " 0" because it has no point.
    QString text = QString::number(value, 'g', 15);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

// The text cut `digits` characters after its decimal point (0: just before it).
QString cutAfterPoint(const QString& text, int digits) {
    // Cuts without rounding: " 1.796" at 2 digits gives " 1.79". A text with no point, or with
    // fewer digits than asked for, comes back whole.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text;
    return digits == 0 ? text.left(point) : text.left(point + 1 + digits);
}

}  // namespace

SizeUnits nextUnits(SizeUnits units) {
    // The 3 is the number of units, which must stay numbered from 0 without gaps: Millimetres (2)
    // goes to 3 % 3 = 0, Pixels.
    return SizeUnits((int(units) + 1) % 3);
}

QString SizeText(double widthTwips, double heightTwips, SizeUnits units, double twipsPerPixelX,
                 double twipsPerPixelY, double scale) {
    switch (units) {
        case SizeUnits::Pixels:
            return shortNumber(std::nearbyint(widthTwips / twipsPerPixelX)) + QStringLiteral(" by") +
                   shortNumber(std::nearbyint(heightTwips / twipsPerPixelY)) + QStringLiteral(" pixels");
        case SizeUnits::Inches:
            return cutAfterPoint(shortNumber(widthTwips / 1440 / scale), 2) + QStringLiteral(" by") +
                   cutAfterPoint(shortNumber(heightTwips / 1440 / scale), 2) + QStringLiteral(" Ins.");
        case SizeUnits::Millimetres:
            return cutAfterPoint(shortNumber(widthTwips / 1440 * 25.4 / scale), 0) + QStringLiteral(" by") +
                   cutAfterPoint(shortNumber(heightTwips / 1440 * 25.4 / scale), 0) + QStringLiteral(" mm.");
    }
    return {};
}

bool angleInAccepts(QChar character) {
    return character == QChar(8) || QStringView(u"0123456789.").contains(character);
}

// A size larger than the canvas gives a negative place, so it hangs over equally on both sides:
// 800 on 600 starts at -100.
QPointF centredOn(QSizeF canvas, QSizeF size) {
    return {(canvas.width() - size.width()) / 2, (canvas.height() - size.height()) / 2};
}

QSizeF shrunkToFit(QSizeF size, QSizeF box) {
    if (size.width() <= box.width() && size.height() <= box.height()) return size;
    // A size with a zero side has no proportions to keep, so it is returned unscaled. Otherwise
    // 800 by 600 in a box of 400 by 400 becomes 400 by 300.
    if (size.isEmpty()) return size;
    return size.scaled(box, Qt::KeepAspectRatio);
}

EditorModel::EditorModel(QSizeF canvas, double twipsPerPixelX, double twipsPerPixelY)
    : canvas_(canvas), tppX_(twipsPerPixelX), tppY_(twipsPerPixelY) {
    Items.reset();
}

void EditorModel::load(CanvasItems items) {
    Items = std::move(items);
    // An empty canvas is reset to the same starting state as in the constructor before the current
    // item is chosen.
    if (Items.count() == 0) Items.reset();
    CurrentItem = Items.ZOrderList.empty() ? 0 : Items.ZOrderList.back();
    CanvasChanged = false;
    TagList = {CurrentItem};
    TaggingOn = false;
    Mode = EditorMode::Editing;
}

int EditorModel::LoadOne() {
    CurrentItem = Items.append();
    return CurrentItem;
}

// The true size comes from the image's pixels, the shown size from the caller. Where they differ,
// TrueSize can later restore the first.
int EditorModel::addPicture(const QImage& picture, QSizeF displayed) {
    const int n = LoadOne();
    PicItem& item = current();
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = kNeverRotated;
    item.TrueWidth = float(picture.width() * tppX_);
    item.TrueHeight = float(picture.height() * tppY_);
    item.Width = float(displayed.width());
    item.Height = float(displayed.height());
    const QPointF at = centredOn(canvas_, displayed);
    item.Left = float(at.x());
    item.Top = float(at.y());
    Items.Pictures[std::size_t(n)] = picture;
    return n;
}

// The item is only marked, so the indices in ZOrderList and TagList keep their meaning. With items
// 0 to 3, 1 already deleted and 3 erased now, 2 becomes current.
void EditorModel::Erase() {
    CanvasChanged = true;
    current().Deleted = 1;
    for (int n = Items.count() - 1; n >= 0; --n) {
        if (Items.PicItems[std::size_t(n)].live()) {
            CurrentItem = n;
            break;
        }
    }
}

void EditorModel::TrueSize() {
    CanvasChanged = true;
    PicItem& item = current();
    item.Width = item.TrueWidth;
    item.Height = item.TrueHeight;
    // Kept on the canvas: the top-left corner moves in when the bigger picture would leave it.
    item.Left = float(std::clamp<double>(item.Left, 0, std::max<double>(0, canvas_.width() - item.Width)));
    // std::clamp needs a lower limit no greater than the upper one, hence the inner max. On a
    // canvas 9000 high, an item 6000 high at 5000 moves to 3000, and one 12000 high goes to 0.
    item.Top = float(std::clamp<double>(item.Top, 0, std::max<double>(0, canvas_.height() - item.Height)));
}

void EditorModel::FitScreen() {
    CanvasChanged = true;
    PicItem& item = current();
    // Starts from the present size, not the true one, so an item that already fits is only
    // centred.
    const QSizeF fitted = shrunkToFit(QSizeF(item.Width, item.Height), canvas_);
    const QPointF at = centredOn(canvas_, fitted);
    item.Width = float(fitted.width());
    item.Height = float(fitted.height());
    item.Left = float(at.x());
    item.Top = float(at.y());
}

void EditorModel::BringToFront() {
    CanvasChanged = true;
    auto& order = Items.ZOrderList;
    // Taking out every entry of the item first keeps it in the order once, however often it is
    // moved.
    order.erase(std::remove(order.begin(), order.end(), CurrentItem), order.end());
    order.push_back(CurrentItem);
}

void EditorModel::SendToBack() {
    CanvasChanged = true;
    auto& order = Items.ZOrderList;
    order.erase(std::remove(order.begin(), order.end(), CurrentItem), order.end());
    order.insert(order.begin(), CurrentItem);
}

PanelState EditorModel::Showit() {
    PanelState state;
    const bool live = anyLive();
    if (!live) CanvasChanged = false;
    state.saveButtons = live;
    // During a crop only the save buttons are reported; the panels stay off and the caption empty.
    if (Mode == EditorMode::Cropping) return state;
    const PicItem& item = current();
    // A text item within a multiple selection goes on below, where the format panel is chosen
    // instead.
    if (item.isText() && !multipleSelection()) {
        state.textPanel = true;
        state.sizeCaption = SizeText(item.Width, item.Height, Units, tppX_, tppY_, Scale);
        return state;
    }
    state.sizeCaption = SizeText(item.Width, item.Height, Units, tppX_, tppY_, Scale);
    state.fitButton = item.Width > canvas_.width() || item.Height > canvas_.height();
    state.trueSizeButton = item.Height != item.TrueHeight || item.Width != item.TrueWidth;
    state.transparentChecked = item.Transparent == 1;
    state.blockPanel = item.live() && item.Kind == qint16(ItemKind::ColourBlock);
    state.shapePanel = item.live() && item.Kind == qint16(ItemKind::Shape);
    if (multipleSelection()) {
        state.blockPanel = false;
        state.shapePanel = false;
        state.formatPanel = true;
        // Even spacing needs an item between two others, so two tagged items get the format panel
        // without it.
        state.spacingButtons = TagList.size() >= 3;
        return state;
    }
    state.graphicPanel = live;
    return state;
}

}  // namespace ovanta::graphics_editor
