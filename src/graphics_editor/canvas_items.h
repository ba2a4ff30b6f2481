#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ovanta::graphics_editor {

// What an item of the canvas is.
enum class ItemKind : qint16 {
    Picture = 1,
    Text = 2,
    ColourBlock = 3,
    Shape = 4,
    LineDrawing = 5,
    CurveDrawing = 6,
};

// PicItem.Angle: never freely rotated, and rotated before but changed since.
inline constexpr qint16 kNeverRotated = 1000;
inline constexpr qint16 kRotatedThenChanged = 500;

// One canvas item. Positions and sizes are twips; colours are Windows colours (red in the low
// byte). The layer file holds it as a 189-byte record.
struct PicItem {
    float Top = 0;
    float Left = 0;
    float Height = 0;
    float Width = 0;
    float TrueWidth = 0;  // the picture's own size
    float TrueHeight = 0;
    qint16 Kind = 0;         // an ItemKind, 0 for an item not filled in yet
    qint16 Border = 0;       // a text item's frame: 0 none, 1 a single line
    qint16 Transparent = 0;  // 1: a picture's transparent colour is not drawn; a text has no background
    qint32 Spare = 0;
    qint16 Angle = 0;  // see kNeverRotated
    qint16 Bold = 0;   // 0 or -1, as the font fields below
    qint16 Italic = 0;
    qint16 Strikethru = 0;
    qint16 Underline = 0;
    qint16 FontSize = 0;
    QString FontName;  // without its padding
    qint32 ForeColor = 0;
    qint32 BackColor = 0;
    qint16 Deleted = 0;  // 1: erased or merged away; kept by index, never drawn or saved

    bool live() const { return Deleted == 0; }
    bool isText() const { return Kind == qint16(ItemKind::Text); }
    bool operator==(const PicItem&) const = default;
};

// The items of a canvas, every list indexed by the item's index and grown together.
struct CanvasItems {
    std::vector<PicItem> PicItems;
    QStringList ItemTexts;                // a text item's text, "" for the others
    std::vector<QByteArray> DrawingData;  // a line or curve drawing's figures and points, else empty
    std::vector<QImage> Pictures;         // every item's picture but a text item's
    // The transparent colour of an item whose PicItem.Transparent is 1; the picture keeps its
    // full colour.
    std::vector<std::optional<QRgb>> TransparentColours;
    // The picture kept for free rotation, for an item whose Angle is not kNeverRotated.
    std::vector<QImage> UnrotatedSources;
    // The JPEG file an item's picture was read from, with the picture's cacheKey() then: written
    // again as it is while the picture is unchanged, so that a save does not re-encode it.
    struct KeptJpeg {
        QByteArray bytes;
        qint64 pictureKey = 0;
    };
    std::vector<KeptJpeg> KeptJpegs;
    // Item indexes from the back (position 0) to the front; erased items stay listed.
    std::vector<int> ZOrderList;
    qint32 CanvasColour = 0xFFFFFF;

    int count() const { return int(PicItems.size()); }
    // A new item in front of all others; its index.
    int append();
    // Empties the lists to a single item 0, all fields zero.
    void reset();
    int liveCount() const;
};

}  // namespace ovanta::graphics_editor
