#include "graphics_editor/hover_help.h"

#include <initializer_list>
#include <vector>

namespace ovanta::graphics_editor {
namespace {

// Which indexes an entry answers: the listed ones, or every index but the listed ones.
struct IndexSet {
    std::vector<int> listed;
    bool others = false;
    bool has(int index) const {
        bool found = false;
        for (int i : listed) found = found || i == index;
        return found != others;
    }
};

IndexSet only(std::initializer_list<int> indexes) {
    return {indexes, false};
}
IndexSet except(std::initializer_list<int> indexes) {
    return {indexes, true};
}
IndexSet anyIndex() {
    return {{}, true};
}

struct Entry {
    IndexSet indexes;
    const char* title;
    const char* text1;
    const char* text2;
};

struct Key {
    const char* key;
    std::vector<Entry> entries;
};

const std::vector<Key>& table() {
    static const std::vector<Key> keys = {
        {"help",
         {
             {anyIndex(), "Help Panel", "Shows help for the item the mouse is over.",
              "If you use a screen magnifier, you can freeze the help display while you move the mouse here "
              "by holding down the Ctrl key."},
         }},
        {"source",
         {
             {anyIndex(), "Clip Source",
              "Shows where the clip originated.\r\n\r\nCan be edited and used as a reference or note.", ""},
         }},
        {"clipname",
         {
             {anyIndex(), "Clip Name", "The name to be shown for this clip in the main window.", ""},
         }},
        {"clipcolor",
         {
             {anyIndex(), "Clip Color",
              "Set the highlight color for the clip name on the main window.\r\n\r\nTo choose your own "
              "custom colors for these buttons, right click on the button you wish to change.",
              ""},
         }},
        {"save",
         {
             {only({0}), "Save", "Saves the clip.", ""},
             {only({1}), "Save as New Clip",
              "Saves the edited clip to a new clip on the clipboard without altering the clip you started "
              "editing.",
              ""},
         }},
        {"saveasfile",
         {
             {anyIndex(), "Save as File", "Saves the clip in either bitmap, JPEG or GIF format.", ""},
         }},
        {"exit",
         {
             {anyIndex(), "Exit", "Closes the clip editor.", ""},
         }},
        {"addfromfile",
         {
             {anyIndex(), "Graphic From File",
              "Add a graphic from a file on your PC. Acceptable formats are:-\r\n\r\nBitmap, JPEG, GIF, "
              "Icon and Cursor.",
              ""},
         }},
        {"addfromclip",
         {
             {anyIndex(), "Graphic From Clip",
              "Displays the clipboard from which you can add any graphic clip.", ""},
         }},
        {"addtext",
         {
             {anyIndex(), "Text", "Add a text block.", ""},
         }},
        {"addshape",
         {
             {anyIndex(), "Shape", "Add a predefined shape.", ""},
         }},
        {"addclipart",
         {
             {anyIndex(), "Clip Art", "Add from a selection of clip art supplied with the pogram.", ""},
         }},
        {"addblock",
         {
             {anyIndex(), "Color Blocks and Lines",
              "Add a block or line that you can color, shade or pattern.\r\n\r\nColor blocks can be used "
              "either as backgrounds or to fill shapes.",
              "To fill a shape with a the pattern from a color block, put the shape on top of the block and "
              "make the inside of the shape transparent. Then merge the two."},
         }},
        {"linedraw",
         {
             {only({0}), "Line Drawing",
              "Displays the line drawing canvas where you can create your own polygon shapes.", ""},
             {only({1}), "Curve Drawing",
              "Displays the line drawing canvas where you can create your own curved shapes.", ""},
         }},
        {"aa",
         {
             {anyIndex(), "Anti Alias",
              "When you reduce the size of an image, fine vertical and horizontal lines can be lost. The "
              "Anti Alias process scans the original image and redraws it preserving these fine lines.\r\n",
              "For best results, anti alias only once.\r\n\r\nAfter anti aliasing, you cannot revert to the "
              "original size so do not apply it to digital photos unless you want the new size to be "
              "permanent."},
         }},
        {"rn",
         {
             {anyIndex(), "90", "Rotates the currently selected image through the number of degrees entered.",
              "Left click - clockwise\r\nRight click - anti-clockwise."},
         }},
        {"r90",
         {
             {anyIndex(), "90", "Rotates the currently selected image through 90 degrees.",
              "Left click - clockwise\r\nRight click - anti-clockwise."},
         }},
        {"trans",
         {
             {anyIndex(), "Transparent",
              "Creates or removes a transparent area in the currently selected image.", ""},
         }},
        {"mir",
         {
             {anyIndex(), ">|<", "Creates the mirror image of the currently selected image.", ""},
         }},
        {"cropbtn",
         {
             {anyIndex(), "Crop", "Crop the currently selected image.", ""},
         }},
        {"z",
         {
             {only({0, 1}), "Bring to Front - Send to Back",
              "Puts the selected image in front of or behind other images.", ""},
             {except({0, 1}), "Bring to Front - Send to Back",
              "Puts the selected text box in front of or behind other images.", ""},
         }},
        {"erase",
         {
             {only({0}), "Erase", "Deletes the currently selected image.", ""},
             {only({1}), "Erase", "Deletes the currently selected text box.", ""},
         }},
        {"zoom",
         {
             {only({0, 1, 4, 5, 8, 9}), "Image Sizing Controls",
              "Change the dimensions of the selected image.", "Can be clicked or held down.\r\n"},
             {except({0, 1, 4, 5, 8, 9}), "Text Box Sizing Controls",
              "Change the dimensions of the selected text box.", "Can be clicked or held down.\r\n"},
         }},
        {"fit",
         {
             {anyIndex(), "Fit Screen", "Reduces images which are larger than your screen size to fit.", ""},
         }},
        {"pixels",
         {
             {anyIndex(), "Size", "Shows the size of the selected image in pixels.", ""},
         }},
        {"trusize",
         {
             {anyIndex(), "True Size", "Returns the selected image to its original size.", ""},
         }},
        {"thumb",
         {
             {anyIndex(), "Thumbnail", "Shows the image currently selected for editing.",
              "NOTE: When first selected, a border appears round the image. It is easier to align images "
              "without this. Click on the canvas to remove it - It still remains selected for "
              "editing.\r\n\r\n"},
         }},
        {"spacing",
         {
             {anyIndex(), "Equal Spacing",
              "Makes the horizontal or vertical distance between the centers of three or more images "
              "equal.\r\n\r\n",
              ""},
         }},
        {"format",
         {
             {anyIndex(), "Alignments", "Align and size selected images.\r\n\r\n",
              "NOTE: Alignments and sizings are done to the last selected image. If you selected them by "
              "drawing a box, you won't know which this is. Unlock them then re-lock them using Ctrl + "
              "Click. The last image you lock is the one to which the others are aligned.\r\n"},
         }},
        {"merge",
         {
             {anyIndex(), "Merge", "Combines the selected images into a single image.\r\n\r\n",
              "NOTE: Once merged, text, shapes and color blocks can no longer be edited separately\r\nIf you "
              "think you might want items individually again, save as new clip first. You will then have a "
              "spare copy which is still editable."},
         }},
        {"unlock",
         {
             {anyIndex(), "Unlock", "Deselects items.\r\n\r\n",
              "You can also unlock by clicking on the canvas.\r\n"},
         }},
        {"textin",
         {
             {anyIndex(), "Text Input", "Type the text you want to display here..\r\n", ""},
         }},
        {"tfont",
         {
             {anyIndex(), "Font", "Click to change font.\r\n", ""},
         }},
        {"fontshow",
         {
             {anyIndex(), "Current Font",
              "Shows the name of the currently selected font in the currently selected foreground and "
              "background colors.\r\n",
              ""},
         }},
        {"tcolor",
         {
             {only({0}), "Fore Color", "Select the color of the text.\r\n", ""},
             {only({1}), "Back Color", "Click to change the color of the text box background.\r\n", ""},
         }},
        {"ttransparent",
         {
             {anyIndex(), "Transparent",
              "Check to turn the background transparent. Uncheck to see background color.\r\n", ""},
         }},
        {"tborder",
         {
             {anyIndex(), "Border", "Add or remove a border.\r\n", ""},
         }},
        {"tgraphic",
         {
             {anyIndex(), "Make it Graphical",
              "Turns the text box into an image.\r\nPros. - You can rotate and stretch the "
              "dimentions\r\nCons. - You must keep the background color or you lose text definition.",
              "To display transparent text at an angle over another image, keep the text as text, rotate the "
              "other image until the text shows at the angle you want, select both and click Merge. Rotate "
              "the combination.\r\n"},
         }},
        {"picture1",
         {
             {except({0}), "Cropping",
              "You do not have to put the mouse pointer on the lines. They can be moved with the "
              "mousepointer anywhere outside the cropping area.",
              "For accurate one pixel movement, position the mouse anywhere between the line you want to "
              "move and the edge of the screen, then use the arrow keys."},
             {only({0}), "Canvas",
              "For menu - Right click.\r\n\r\nTo select multiple images, drag a box round them.", ""},
         }},
        {"image",
         {
             {anyIndex(), "Image",
              "To select - Click.\r\nTo move - Drag.\r\nFor menu - Right click.\r\nTo select multiple images "
              "- Ctrl + Click. When multiple images are selected, they can be moved as one.\r\n",
              "KEYBOARD:\r\n\r\nTo move - Arrow keys.\r\nTo size - Shift + arrow keys."},
         }},
        {"painter",
         {
             {except({2}), "Drawing Canvas",
              "To select point - Click\r\nTo move point - Drag.\r\nTo add new point - Right click.\r\nTo "
              "move whole line - Ctrl + Drag.\r\nTo size the canvas - Shift + Arrow keys.",
              "KEYBOARD:\r\n\r\nTo move point - Arrow keys.\r\nTo select next point - Enter\r\nTo select "
              "previous point -Backspace.\r\n"},
             {only({2}), "Drawing Canvas",
              "To select point - Click\r\nTo move point - Drag.\r\nTo add new point - Right click.\r\nTo "
              "move whole line - Ctrl + Drag.\r\nTo size the canvas - Shift + Arrow keys.",
              "KEYBOARD:\r\n\r\nTo move point - Arrow keys.\r\nTo select next point - Enter\r\nTo select "
              "previous point -Backspace.\r\nTo select red or blue points, R or B."},
         }},
        {"points",
         {
             {anyIndex(), "Curve Control Points",
              "To select - Click.\r\n\r\nTo move - Drag or use arrow keys.",
              "Control points vary the curvature.\r\n\r\nThe blue point varies the start of the line section "
              "and the red point varies the end of the line section."},
         }},
        {"xy",
         {
             {anyIndex(), "Point co-ordinates",
              "Shows the x (horizontal) and y (vertical) position of the selected point in pixels.", ""},
         }},
        {"openclosed",
         {
             {only({0}), "Open Line", "Shows lines only.", ""},
             {except({0}), "Closed Figure", "Joins the first and last points of lines to form polygons.", ""},
         }},
        {"grid",
         {
             {anyIndex(), "Show Grid", "Shows or hides the drawing grid.", ""},
         }},
        {"newline",
         {
             {anyIndex(), "New Line - New Figure", "Starts a new line or figure.",
              "NOTE:-\r\n\r\nOnce you start a new line, you can still move points in previous lines, but you "
              "cannot add new points to them.\r\n\r\n"},
         }},
        {"deletepoint",
         {
             {anyIndex(), "Delete Last Point", "Deletes the last added point in the drawing.", ""},
         }},
        {"inspect",
         {
             {anyIndex(), "Inspect Curve",
              "Temporarily hides the control points so that you can see the curve clearly.", ""},
         }},
        {"polydone",
         {
             {anyIndex(), "Finished",
              "Creates an image from your drawing and returns you to the main editor.",
              "NOTES:-\r\n\r\n1. To re-edit your drawing right click on its image and select \"Edit "
              "Drawing\".\r\n\r\n2. You cannot re-edit your dawing after you merge it with another image"},
         }},
        {"pickshape",
         {
             {anyIndex(), "Shape",
              "Click the shape you want.\r\n\r\nIf you re-size a shape, you can correct the line thickness "
              "by clicking here again after re-sizing.\r\n",
              "HINT: To fill the inside of a shape with a pattern, put the shape on top of the color block, "
              "make the inside of the shape transparent, merge the two, then make the background "
              "transparent."},
         }},
        {"linewidth",
         {
             {anyIndex(), "Line Thickness", "Select the line width for the shape.",
              "HINT: To fill the inside of a shape with a pattern, put the shape on top of the color block, "
              "make the inside of the shape transparent, merge the two, then make the background "
              "transparent."},
         }},
        {"shapecolors",
         {
             {anyIndex(), "Shape Colors",
              "Use the change buttons to select the background, line and fill colors for the shape.", ""},
         }},
        {"blockback",
         {
             {anyIndex(), "Background Color", "Click change button to color the block or line.", ""},
         }},
        {"fromto",
         {
             {anyIndex(), "Two Color Gradients", "Choose the colors for the two color gradient.",
              "Note:\r\n\r\nYou can create horizontal, vertical or circular lines by selecting Two Color and "
              "setting the same color for From and To."},
         }},
        {"grad",
         {
             {anyIndex(), "Color Gradients", "Choose the direction for the color gradient.",
              "Note:\r\n\r\nYou can create horizontal, vertical or circular lines by selecting Two Color and "
              "setting the same color for From and To."},
         }},
        {"rainbow",
         {
             {except({1}), "Two Colors", "The color gradient runs from the From color to the To color.", ""},
             {only({1}), "Rainbow", "The color gradient runs from red to violet (rainbow colors).", ""},
         }},
        {"shades",
         {
             {anyIndex(), "Shades", "Select the number of shades between the From and To colors.",
              "Note:\r\nThe number of shades combined with the shade width and the size of your color block "
              "determine whether the new draw will completely cover the last or not.\r\n"},
         }},
        {"shadewidth",
         {
             {anyIndex(), "Shade Width", "Select the width of each shade in pixels.",
              "Note:\r\n\r\nSmall values for shade width produce bands of color through which previous draws "
              "can be seen.\r\n"},
         }},
        {"texture",
         {
             {anyIndex(), "Textures",
              "Click to texture the block.\r\nNotes:\r\nYou can overwrite one texture with another.\r\nYou "
              "can rotate the block between texturing.\r\n",
              "You can also crop a few pixels from the left or top of the block between texturing so that "
              "you can use the same texture again but have the second offset from the first."},
         }},
        {"texturecolor",
         {
             {anyIndex(), "Texture Color", "Click the Change button to change the texture color.", ""},
         }},
        {"texturewidth",
         {
             {anyIndex(), "Width", "Textures can be drawn one or two pixels wide.", ""},
         }},
        {"ok",
         {
             {only({0}), "Draw", "Draws the color gradient with chosen options on the block or line.",
              "Note:\r\n\r\nYou can create kaliedoscopic effects by combining horizontal, vertical and "
              "concentric draws and then reducing the size of the color block.\r\n"},
             {only({1}), "Reset",
              "Erases all gradient and texture drawing and reverts to the background color.", ""},
         }},
    };
    return keys;
}

}  // namespace

std::optional<HelpText> helpEntry(const QString& key, int index) {
    for (const Key& k : table()) {
        if (key != QLatin1String(k.key)) continue;
        for (const Entry& e : k.entries)
            if (e.indexes.has(index))
                return HelpText{QString::fromLatin1(e.title), QString::fromLatin1(e.text1),
                                QString::fromLatin1(e.text2)};
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList helpKeys() {
    QStringList keys;
    for (const Key& k : table()) keys << QString::fromLatin1(k.key);
    return keys;
}

bool helpFrozen(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

bool HoverHelp::ShowHelp(const QString& key, qint16 index) {
    if (key == lastKey_ && index == lastIndex_) return false;
    lastKey_ = key;
    lastIndex_ = index;
    captions_ = helpEntry(key, index).value_or(HelpText{});
    return true;
}

}  // namespace ovanta::graphics_editor
