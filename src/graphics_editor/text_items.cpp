#include "graphics_editor/text_items.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include "core/look/look_types.h"
#include "graphics_editor/flattening.h"

namespace ovanta::graphics_editor {

QString boxTextToItemText(const QString& boxText) {
    QString out = boxText;
    out.replace(u'\n', QStringLiteral("\r\n"));
    return out;
}

QString itemTextToBoxText(const QString& itemText) {
    QString out = itemText;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

namespace {
constexpr qint32 kBlack = 0x000000;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint16 kFallbackSize = 8;
bool usableColour(qint32 colour) {
    return colour >= 0 && colour <= 0xFFFFFF;
}
}  // namespace

void CopytoDims(const TextDefaults& defaults, PicItem& item) {
    const core::SettingsRecord& s = defaults.settings;
    item.FontName = defaults.DrawFontName;
    item.BackColor = s.DrawTextBackColor;
    item.ForeColor = s.DrawTextForeColor;
    item.Border = s.DrawTextBorder;
    item.Bold = s.DrawFontBold;
    item.Italic = s.DrawFontItalic;
    item.FontSize = s.DrawFontSize;
    item.Strikethru = s.DrawFontStrikethrough;
    item.Underline = s.DrawFontUnderline;
    item.Transparent = s.DrawTextTransparent;
}

void takeTextDefaults(const PicItem& item, const TextDefaults& defaults) {
    core::SettingsRecord& s = defaults.settings;
    defaults.DrawFontName = item.FontName.trimmed();
    s.DrawFontSize = item.FontSize;
    s.DrawTextForeColor = item.ForeColor;
    s.DrawTextBackColor = item.BackColor;
    s.DrawTextBorder = item.Border;
    s.DrawTextTransparent = item.Transparent;
    s.DrawFontBold = item.Bold;
    s.DrawFontUnderline = item.Underline;
    s.DrawFontItalic = item.Italic;
    s.DrawFontStrikethrough = item.Strikethru;
}

void startTextItem(PicItem& item, const TextDefaults& defaults, const QStringList& installedFamilies,
                   const QString& fallbackFamily) {
    core::SettingsRecord& s = defaults.settings;
    s.DrawTextTransparent = 0;
    s.DrawTextBorder = 1;
    if (!installedFamilies.contains(defaults.DrawFontName, Qt::CaseInsensitive))
        defaults.DrawFontName = fallbackFamily;
    if (s.DrawFontSize <= 0) s.DrawFontSize = kFallbackSize;
    if (!usableColour(s.DrawTextForeColor)) s.DrawTextForeColor = kBlack;
    if (!usableColour(s.DrawTextBackColor)) s.DrawTextBackColor = kWhite;
    item.Kind = qint16(ItemKind::Text);
    item.Angle = kNeverRotated;
    CopytoDims(defaults, item);
}

QRectF newTextBox(QSizeF window) {
    return {(window.width() - kNewTextWidth) / 2, (window.height() - kNewTextHeight) / 2, kNewTextWidth,
            kNewTextHeight};
}

void copyText(TextCopy& copy, const PicItem& item, const QString& text, QSizeF blockSize) {
    copy.CopiedText = item;
    copy.CopiedText.Height = float(blockSize.height());
    copy.CopiedText.Width = float(blockSize.width());
    copy.CopiedTextCaption = text;
    copy.TextCopied = true;
}

PicItem pastedText(const TextCopy& copy, QPointF press, QRectF* box) {
    PicItem item = copy.CopiedText;
    item.Angle = kNeverRotated;
    item.Left = float(press.x() - item.Width / 2.0);
    item.Top = float(press.y() - item.Height / 2.0);
    if (box) *box = QRectF(item.Left, item.Top, item.Width, item.Height);
    return item;
}

QImage textPicture(const PicItem& item, const QString& text, QSize pixels, double fontScale) {
    QImage picture(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(core::colorFromRef(item.BackColor));
    QPainter painter(&picture);
    const QFont font = itemFont(item, fontScale);
    const QFontMetrics metrics(font);
    const WrappedText wrapped = wrapText(
        text, picture.width(), [&](QStringView line) { return metrics.horizontalAdvance(line.toString()); });
    if (wrapped.complete) {
        painter.setFont(font);
        painter.setPen(core::colorFromRef(item.ForeColor));
        int y = 1;
        for (const QString& line : wrapped.lines) {
            painter.drawText(QPoint(1, y + metrics.ascent()), line);
            y += metrics.height();
        }
    }
    if (item.Border == 1) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, picture.width() - 1, picture.height() - 1));
    }
    painter.end();
    return picture;
}

int PointsToFontHeight(double points, double pixelsPerInch) {
    return int(std::nearbyint(points * pixelsPerInch / 72.0));
}

double FontHeightToPoints(int height, double pixelsPerInch) {
    return height * 72.0 / pixelsPerInch;
}

}  // namespace ovanta::graphics_editor
