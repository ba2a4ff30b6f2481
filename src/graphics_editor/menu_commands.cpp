/*
 * Turns a menu's answer text into a change to the model, using copy buffers that outlive a single
 * command. An answer that matches no branch, or a paste with nothing copied, does nothing. Most
 * item colouring ends in fillItem, whose result decides whether the canvas is marked changed. A
 * flood paste takes two steps: itemCommand stores the start pixel and item and switches Mode to
 * FloodPick, then floodSecondStep fills, or endFlood gives up.
 */
#include "graphics_editor/menu_commands.h"

#include "graphics_editor/item_arranging.h"

namespace ovanta::graphics_editor {

namespace {
// The flood notice's size (twips): one line of its text.
constexpr QSizeF kFloodNoticeSize(3900, 285);
constexpr qint32 kBlack = 0;
}  // namespace

MenuCommands::MenuCommands(EditorModel& model, EditorCopyBuffers& buffers, MenuCommandDialogs& dialogs)
    : model_(model), buffers_(buffers), dialogs_(dialogs) {}

QPoint MenuCommands::pressedPixel(MenuPress press) const {
    const PicItem& item = model_.Items.PicItems[std::size_t(model_.CurrentItem)];
    const double tppX = model_.twipsPerPixelX();
    const double tppY = model_.twipsPerPixelY();
    // Measured from the item's top left corner: a press at 1800 on an item with Left 1500, at 15
    // twips per pixel, is 20 pixels in. The shown and the unscaled sizes both go along, since a
    // resized item's picture has a different pixel count. The result depends on CurrentItem, which
    // must be set first.
    const QPointF offset((press.canvasTwips.x() - item.Left) / tppX,
                         (press.canvasTwips.y() - item.Top) / tppY);
    return itemPixelAt(offset, {item.Width / tppX, item.Height / tppY}, unscaledPixels(item, tppX, tppY));
}

void MenuCommands::canvasCommand(const QString& result, MenuPress press) {
    EditorColours& colours = buffers_.colours;
    qint32& canvas = model_.Items.CanvasColour;
    if (result == u"paste graphic" && buffers_.graphic.GraphicCopied) {
        // pasteGraphic leaves marking the change to its callers, whereas pasteText does it itself.
        model_.CanvasChanged = true;
        pasteGraphic(press.canvasTwips);
    } else if (result == u"paste text" && buffers_.text.TextCopied) {
        pasteText(press.canvasTwips);
    } else if (result == u"change color") {
        // A cancelled dialog leaves both the colour and the changed mark alone.
        if (const auto chosen = dialogs_.pickColour(canvas)) {
            canvas = *chosen;
            model_.CanvasChanged = true;
        }
    } else if (result == u"copy color") {
        colours.CopiedColor = canvas;
        colours.ColorCopied = true;
    } else if (result == u"paste color" && colours.ColorCopied) {
        canvas = colours.CopiedColor;
        model_.CanvasChanged = true;
    }
}

void MenuCommands::itemCommand(const QString& result, MenuPress press) {
    EditorColours& colours = buffers_.colours;
    const int current = model_.CurrentItem;
    const QSize unscaled = unscaledPixels(model_.current(), model_.twipsPerPixelX(), model_.twipsPerPixelY());
    if (result == u"copy graphic") {
        copyGraphic();
    } else if (result == u"change color") {
        if (const auto chosen = dialogs_.pickColour(kBlack)) {
            // Remembered even when the fill changes nothing, so the pattern dialog opens with this
            // colour next time.
            colours.PatternColor = *chosen;
            recolour(*chosen, press);
        }
    } else if (result == u"pattern") {
        pattern(press);
    } else if (result == u"copy color") {
        colours.CopiedColor = itemColourAt(model_.Items, current, pressedPixel(press), unscaled);
        colours.ColorCopied = true;
    } else if (result == u"paste color" && colours.ColorCopied) {
        recolour(colours.CopiedColor, press);
    } else if (result == u"flood paste color to:-" && colours.ColorCopied) {
        // Nothing is painted yet. The start is kept as a pixel of the item, because the next press
        // gives another point, the one for the border colour.
        floodStart_ = pressedPixel(press);
        floodItem_ = current;
        model_.Mode = EditorMode::FloodPick;
        const PicItem& item = model_.current();
        dialogs_.showFloodNotice(noticePlace(ColourNotice::Flood,
                                             {item.Left, item.Top, item.Width, item.Height}, kFloodNoticeSize,
                                             model_.canvas().height()));
    } else if (result == u"paste graphic" && buffers_.graphic.GraphicCopied) {
        model_.CanvasChanged = true;
        pasteGraphic(press.canvasTwips);
    } else if (result == u"paste text" && buffers_.text.TextCopied) {
        pasteText(press.canvasTwips);
    }
}

void MenuCommands::floodSecondStep(MenuPress press) {
    // Without a waiting flood a release does nothing, so a repeated call is harmless.
    if (!floodItem_) return;
    // Must come before pressedPixel and unscaledPixels, which work on the current item; a press in
    // between may have changed it.
    model_.CurrentItem = *floodItem_;
    const QSize unscaled = unscaledPixels(model_.current(), model_.twipsPerPixelX(), model_.twipsPerPixelY());
    // Read before the fill, which may repaint the very pixel under the pointer.
    const QRgb border =
        rgbFromWindowsColour(itemColourAt(model_.Items, *floodItem_, pressedPixel(press), unscaled));
    // The paint is the copied colour as it stands now; it was not stored at the first step.
    ItemFill fill{.pixel = floodStart_,
                  .brush = {rgbFromWindowsColour(buffers_.colours.CopiedColor), int(FillPattern::Solid)},
                  .testColour = buffers_.colours.CopiedColor,
                  .kind = FillKind::FloodPaste,
                  .border = border};
    if (fillItem(model_.Items, *floodItem_, fill, unscaled)) model_.CanvasChanged = true;
    // The item turns opaque whether or not the fill changed a pixel.
    model_.current().Transparent = 0;
    dialogs_.hideFloodNotice();
    floodItem_.reset();
    model_.Mode = EditorMode::Editing;
    model_.TagList = {model_.CurrentItem};
    model_.TaggingOn = false;
}

void MenuCommands::endFlood() {
    // Either sign of a flood is enough to go on. With neither, the call returns before Untag, so
    // the user's tags survive.
    if (!floodItem_ && model_.Mode != EditorMode::FloodPick) return;
    dialogs_.hideFloodNotice();
    floodItem_.reset();
    // A mode set by something else in the meantime is kept.
    if (model_.Mode == EditorMode::FloodPick) model_.Mode = EditorMode::Editing;
    Untag(model_);
}

void MenuCommands::copyGraphic() {
    GraphicCopy& copy = buffers_.graphic;
    const int current = model_.CurrentItem;
    // The record, picture and transparent colour lie in separate lists of the model, so each is
    // copied; a later change to the item does not alter the record held here.
    copy.CopiedPicture = model_.current();
    copy.picture = model_.Items.Pictures[std::size_t(current)];
    copy.transparentColour = model_.Items.TransparentColours[std::size_t(current)];
    copy.GraphicCopied = true;
}

void MenuCommands::pasteGraphic(QPointF at) {
    const GraphicCopy& copy = buffers_.graphic;
    // LoadOne comes before current() is taken: the record is written through current() and the
    // picture through n, and both must mean the new item.
    const int n = model_.LoadOne();
    PicItem& item = model_.current();
    item = copy.CopiedPicture;
    item.Angle = kNeverRotated;
    // The copied record brings its old position, so this follows the assignment. It centres the
    // item on the press: 3000 wide at x 5000 gives Left 3500.
    item.Left = float(at.x() - item.Width / 2.0);
    item.Top = float(at.y() - item.Height / 2.0);
    model_.Items.Pictures[std::size_t(n)] = copy.picture;
    model_.Items.TransparentColours[std::size_t(n)] = copy.transparentColour;
}

void MenuCommands::pasteText(QPointF at) {
    model_.CanvasChanged = true;
    const int n = model_.LoadOne();
    model_.current() = pastedText(buffers_.text, at, nullptr);
    // The caption is kept apart from the record, under the item's index.
    model_.Items.ItemTexts[n] = buffers_.text.CopiedTextCaption;
}

// Leaves PatternColor alone; "change color" sets it before calling, while "paste color" does not
// touch it.
void MenuCommands::recolour(qint32 colour, MenuPress press) {
    const QSize unscaled = unscaledPixels(model_.current(), model_.twipsPerPixelX(), model_.twipsPerPixelY());
    const ItemFill fill{.pixel = pressedPixel(press),
                        .brush = {rgbFromWindowsColour(colour), int(FillPattern::Solid)},
                        .testColour = colour};
    if (fillItem(model_.Items, model_.CurrentItem, fill, unscaled)) model_.CanvasChanged = true;
}

void MenuCommands::pattern(MenuPress press) {
    EditorColours& colours = buffers_.colours;
    const auto choice = dialogs_.choosePattern(colours.PatternMode, colours.PatternColor, colours.ColorCopied,
                                               colours.CopiedColor);
    if (!choice) return;
    // The choice is stored before the fill and stays even if that changes nothing; cancelling
    // keeps the earlier one.
    colours.PatternMode = choice->pattern;
    colours.PatternColor = colours.FillColor = choice->colour;
    const QSize unscaled = unscaledPixels(model_.current(), model_.twipsPerPixelX(), model_.twipsPerPixelY());
    const ItemFill fill{.pixel = pressedPixel(press),
                        .brush = {rgbFromWindowsColour(choice->colour), choice->pattern},
                        .testColour = choice->colour};
    if (fillItem(model_.Items, model_.CurrentItem, fill, unscaled)) model_.CanvasChanged = true;
}

}  // namespace ovanta::graphics_editor
