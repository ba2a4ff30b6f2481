/*
 * Edits one of two back and text colour pairs in a shared settings record, and draws the palette
 * that the back colour is picked from. The target given at construction decides both which fields
 * are read and written and which surface is repainted. A choice is brought to its stored form,
 * compared with the record, written, repainted and then saved; an unchanged choice stops at the
 * comparison. The palette drawing is independent of the record.
 */
#include "menus_options/header_colors.h"

#include <QColor>
#include <QPainter>

namespace ovanta::menus_options {

namespace {

constexpr int kHueColumns = 16;
constexpr int kHueRows = 6;
constexpr int kGreys = 16;

}  // namespace

HeaderColors::HeaderColors(core::SettingsRecord& record, core::HeaderColorTarget target, HeaderColorsHost& host)
    : record_(record), target_(target), host_(host) {}

qint32& HeaderColors::back() {
    return target_ == core::HeaderColorTarget::DialogHeaders ? record_.HeaderBackColor : record_.CaptionBackColor;
}

qint32& HeaderColors::text() {
    return target_ == core::HeaderColorTarget::DialogHeaders ? record_.HeaderTextColor : record_.CaptionTextColor;
}

void HeaderColors::repaint() {
    if (target_ == core::HeaderColorTarget::DialogHeaders)
        host_.RepaintPreviewHeader();
    else
        host_.PaintCap();
}

// The mask drops the top byte before the test, so 0xFF000000 counts as black and is stored as 1.
void HeaderColors::pickBackColor(qint32 color) {
    // 0 stands for "no colour" in the settings.
    const qint32 stored = (color & 0xFFFFFF) == 0 ? 1 : (color & 0xFFFFFF);
    if (back() == stored) return;
    back() = stored;
    repaint();
    host_.SaveSettings();
}

// Black text is stored as plain 0, without the change to 1 that back colours get.
void HeaderColors::chooseTextColor(bool white) {
    const qint32 color = white ? kWhiteText : kBlackText;
    if (text() == color) return;
    text() = color;
    repaint();
    host_.SaveSettings();
}

bool HeaderColors::textIsWhite() const {
    const qint32 color = target_ == core::HeaderColorTarget::DialogHeaders ? record_.HeaderTextColor
                                                                          : record_.CaptionTextColor;
    return color == kWhiteText;
}

QImage headerPalette(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A painter cannot open on the null image an empty size gives.
    if (size.isEmpty()) return image;
    QPainter painter(&image);
    const int rows = kHueRows + 1;
    // Cells share their edges, so rounding leaves no gaps: 16 columns over 100 pixels start at 0,
    // 6, 12, 18, 25.
    auto edge = [](int i, int count, int length) { return i * length / count; };
    for (int row = 0; row < rows; ++row) {
        const int top = edge(row, rows, size.height());
        const int height = edge(row + 1, rows, size.height()) - top;
        const int columns = row < kHueRows ? kHueColumns : kGreys;
        for (int column = 0; column < columns; ++column) {
            const int left = edge(column, columns, size.width());
            const int width = edge(column + 1, columns, size.width()) - left;
            QColor color;
            if (row < kHueRows) {
                // Light tints at the top, full colours in the middle, dark shades at the bottom.
                const int hue = column * 360 / kHueColumns;
                // Lightness runs from 220 in row 0 to 70 in row 5.
                const int lightness = 220 - row * 30;
                color = QColor::fromHsl(hue, 255, lightness);
            } else {
                // Dividing by kGreys - 1 makes the last column exactly 0; column 1 is 238.
                const int grey = 255 - column * 255 / (kGreys - 1);
                color = QColor(grey, grey, grey);
            }
            painter.fillRect(left, top, width, height, color);
        }
    }
    return image;
}

}  // namespace ovanta::menus_options
