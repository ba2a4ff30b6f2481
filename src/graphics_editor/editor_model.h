#pragma once

#include <QChar>
#include <QSizeF>
#include <QString>

#include <vector>

#include "graphics_editor/canvas_items.h"

namespace ovanta::graphics_editor {

// What the editor waits for; one at a time, so Esc, Exit and Save are defined in each.
enum class EditorMode {
    Editing,
    Drawing,           // a line or curve drawing is open
    Cropping,          // the crop lines are shown
    TransparentPick,   // an item waits for the click on its transparent colour
    FloodPick,         // a flood paste waits for its second click
    ClipPick,          // the main window waits for the click on a picture clip
    TransparentClick,  // a transparent GIF waits for the click on its colour
};

// Which panels the current item shows, and what of them is enabled.
struct PanelState {
    bool graphicPanel = false;  // " Graphic"
    bool textPanel = false;     // " Text"
    bool blockPanel = false;    // " Block Coloring"
    bool shapePanel = false;    // " Shapes"
    bool formatPanel = false;   // " Selected Items"
    bool spacingButtons = false;
    bool saveButtons = false;  // Save, Save as New Clip, Save as File
    bool fitButton = false;
    bool trueSizeButton = false;  // and the anti-alias button
    bool transparentChecked = false;
    QString sizeCaption;

    bool operator==(const PanelState&) const = default;
};

// The size caption's units.
enum class SizeUnits { Pixels = 0, Inches = 1, Millimetres = 2 };

// "Change Units": pixels, inches, millimetres and round again.
SizeUnits nextUnits(SizeUnits units);

// An item's size as the panels show it (twips in): " 172 by 81 pixels", " 1.79 by .84 Ins.",
// " 45 by 21 mm."; `scale` is the monitor's scale factor.
QString SizeText(double widthTwips, double heightTwips, SizeUnits units, double twipsPerPixelX,
                 double twipsPerPixelY, double scale);

// The free-rotation angle box takes digits, "." and Backspace only.
bool angleInAccepts(QChar character);

// The items of one editing of a picture clip and the single-item operations that every tool
// shares. Sizes are twips.
class EditorModel {
public:
    // The canvas (the window) in twips; limits of every resize in twips.
    EditorModel(QSizeF canvas, double twipsPerPixelX, double twipsPerPixelY);

    CanvasItems Items;
    int CurrentItem = 0;
    bool CanvasChanged = false;
    std::vector<int> TagList{0};  // at least one entry; more than one is a multiple selection
    bool TaggingOn = false;
    EditorMode Mode = EditorMode::Editing;
    SizeUnits Units = SizeUnits::Pixels;
    double Scale = 1;  // the monitor's scale factor, for the size caption

    double MaxItemWidth() const { return 9000 * tppX_; }
    double MaxItemHeight() const { return 9000 * tppY_; }
    double MinItemWidth() const { return tppX_; }
    double MinItemHeight() const { return tppY_; }
    QSizeF canvas() const { return canvas_; }
    double twipsPerPixelX() const { return tppX_; }
    double twipsPerPixelY() const { return tppY_; }

    // The canvas as loaded: its items, the front one current, nothing changed.
    void load(CanvasItems items);
    // A new item in front, made current; the caller fills it.
    int LoadOne();
    // A picture as a new item at its own size, centred.
    int addPicture(const QImage& picture, QSizeF displayed);

    bool multipleSelection() const { return TagList.size() > 1; }
    bool anyLive() const { return Items.liveCount() > 0; }
    PicItem& current() { return Items.PicItems[std::size_t(CurrentItem)]; }

    // Erase: the current item is marked deleted; the live item of the highest index becomes
    // current (unchanged when none is left).
    void Erase();
    // The picture at its own size.
    void TrueSize();
    // Shrunk to the canvas keeping its proportions when larger, and centred.
    void FitScreen();
    // The front and the back of the stacking order.
    void BringToFront();
    void SendToBack();

    // Refreshes the panel state for the current item; with no live item left the canvas counts
    // as unchanged.
    PanelState Showit();

private:
    QSizeF canvas_;
    double tppX_;
    double tppY_;
};

// The place of a picture of `size` centred on `canvas`.
QPointF centredOn(QSizeF canvas, QSizeF size);
// `size` shrunk into `box` keeping its proportions when larger in either direction.
QSizeF shrunkToFit(QSizeF size, QSizeF box);

}  // namespace ovanta::graphics_editor
