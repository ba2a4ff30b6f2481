// Flattening the canvas into one picture: the crop to the drawn items, the stacking order,
// transparency, the snap to whole pixels, and the word wrapping of text items.
#include "graphics_editor/flattening.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// Every character 10 pixels wide.
int tenPerCharacter(QStringView text) {
    return int(text.size()) * 10;
}

// The rule as the editor states it, measuring at every space from the end: the fast wrap must
// break every text the same way.
WrappedText wrapByTheStatedRule(const QString& text, int box, const TextWidth& width) {
    // The width of the widest line in the part. The text is split at the carriage returns, and the
    // line feed that then heads the next piece is taken off, so the break characters themselves
    // are not measured.
    const auto widest = [&](QStringView part) {
        int most = 0;
        for (QStringView line : part.split(u'\r'))
            most = std::max(most, width(line.startsWith(u'\n') ? line.mid(1) : line));
        return most;
    };
    const auto fits = [&](QStringView part) { return widest(part) < box; };
    WrappedText wrapped;
    qsizetype pos = 0;
    // Draws the part up to its first carriage return and answers where the next line starts.
    // Without a return that is `after`. With one, the rest of the part is left for the next round:
    // in "one\r\ntwo" the return is at 3, the line feed at 4 is skipped too, and the answer is 5.
    // It reads `pos`, so `pos` may change only once it has returned.
    const auto draw = [&](QStringView part, qsizetype after) {
        const qsizetype cr = part.indexOf(u'\r');
        wrapped.lines.append((cr < 0 ? part : part.left(cr)).toString());
        if (cr < 0) return after;
        qsizetype next = pos + cr + 1;
        if (next < text.size() && text.at(next) == u'\n') ++next;
        return next;
    };
    while (pos < text.size()) {
        const QStringView rest = QStringView(text).mid(pos);
        // A rest that fits may still hold breaks. draw() then takes only its first line, and the
        // loop comes back for the others.
        if (fits(rest)) {
            pos = draw(rest, text.size());
            continue;
        }
        bool found = false;
        // The cuts are tried from the last space backwards, so the first that fits is the longest.
        // At 0 the search has to be ended by hand, because lastIndexOf takes a start of -1 as the
        // last character and would begin again from the end.
        for (qsizetype at = rest.lastIndexOf(u' '); at >= 0;
             at = at == 0 ? -1 : rest.lastIndexOf(u' ', at - 1)) {
            if (fits(rest.left(at))) {
                // The space at the cut belongs to neither line, hence the extra 1, which also
                // moves `pos` on when the rest begins with a space and the drawn part is empty.
                pos = draw(rest.left(at), pos + at + 1);
                found = true;
                break;
            }
        }
        if (found) continue;
        const qsizetype space = rest.indexOf(u' ');
        // No cut at a space fits, so the first word is shortened one character at a time. The
        // characters chopped off are not lost, because `pos` moves on only by what was kept:
        // "abcdefgh" in a box of 40 gives "abc", "def" and "gh".
        QStringView word = space < 0 ? rest : rest.left(space);
        while (!word.isEmpty() && !fits(word)) word.chop(1);
        if (word.isEmpty()) {
            // Not one character is narrower than the box, so a further round could not move on.
            // The lines drawn so far are kept.
            wrapped.complete = false;
            return wrapped;
        }
        pos = draw(word, pos + word.size());
    }
    return wrapped;
}

TEST(WordWrap, TheFastWrapBreaksGeneratedTextsAsTheStatedRuleDoes) {
    // Characters of different widths, words of any length, spaces and line breaks.
    const auto width = [](QStringView text) {
        int sum = 0;
        for (const QChar c : text) sum += c == u'i' ? 3 : c == u'm' ? 12 : c == u' ' ? 4 : 7;
        return sum;
    };
    std::uint32_t seed = 12345;
    // A fixed seed gives the same 400 texts on every run, so a failure can be repeated. The
    // unsigned product wraps by definition, and the shift drops the low bits, which repeat soonest
    // in a generator of this kind.
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    const QString alphabet = QStringLiteral("aimz  \r\n");
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int length = int(next() % 120);
        for (int i = 0; i < length; ++i) {
            const QChar c = alphabet.at(int(next() % alphabet.size()));
            // A drawn line feed becomes the pair CR LF and a drawn carriage return adds nothing,
            // so the texts hold no lone half of a break. The space stands twice in the alphabet
            // and comes up twice as often as a letter.
            if (c == u'\n') {
                text += QStringLiteral("\r\n");
            } else if (c != u'\r') {
                text += c;
            }
        }
        // Boxes from 5 to 154. Below 8 not even an 'a' fits and below 13 no 'm' does, so wraps
        // that cannot be completed are compared too.
        const int box = 5 + int(next() % 150);
        const WrappedText fast = wrapText(text, box, width);
        const WrappedText stated = wrapByTheStatedRule(text, box, width);
        ASSERT_EQ(fast.lines, stated.lines) << "text \"" << text.toStdString() << "\" box " << box;
        ASSERT_EQ(fast.complete, stated.complete);
    }
}

TEST(WordWrap, BreaksAsTheEditorDraws) {
    struct Case {
        const char* name;
        QString text;
        int box;
        QStringList lines;
        bool complete;
    };
    // In the last case the whole text is 70 wide at "cd efgh" and does not fit 60, but the cut at
    // the space does. That part holds a break, so only "ab" is drawn, and "cd" is measured again
    // together with what follows it.
    const Case cases[] = {
        {"fits on one line", "ab cd", 60, {"ab cd"}, true},
        {"a line must be narrower than the box", "ab cd", 50, {"ab", "cd"}, true},
        {"two words over two lines", "hello world", 70, {"hello", "world"}, true},
        {"the longest cut that fits", "a b c d e", 60, {"a b c", "d e"}, true},
        {"a first word wider than its box is broken inside it",
         "abcdefgh ij",
         40,
         {"abc", "def", "gh", "ij"},
         true},
        {"a box narrower than one character draws nothing", "abc", 10, {}, false},
        {"CR LF gives no empty line", "one\r\ntwo", 100, {"one", "two"}, true},
        {"two breaks give one empty line", "one\r\n\r\ntwo", 100, {"one", "", "two"}, true},
        {"a cut holding a carriage return stops there", "ab\r\ncd efgh", 60, {"ab", "cd", "efgh"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WrappedText wrapped = wrapText(c.text, c.box, tenPerCharacter);
        EXPECT_EQ(wrapped.lines, c.lines);
        EXPECT_EQ(wrapped.complete, c.complete);
    }
}

QImage filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A canvas of one picture item (index 0) at a place in twips.
CanvasItems onePicture(QPointF at) {
    CanvasItems items;
    items.reset();
    PicItem& item = items.PicItems[0];
    item.Kind = qint16(ItemKind::Picture);
    item.Left = float(at.x());
    item.Top = float(at.y());
    // 15 twips to the pixel, so the item is shown at exactly the size of its 40 x 20 picture and
    // nothing is scaled.
    item.Width = 40 * 15;
    item.Height = 20 * 15;
    QImage picture(40, 20, QImage::Format_RGB32);
    // Each pixel has a colour of its own, so a picture shifted by one pixel would not compare
    // equal.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 6, y * 12, 100));
    items.Pictures[0] = picture;
    return items;
}

TEST(Flattening, OneItemMovedAnywhereGivesTheSamePicture) {
    CanvasItems here = onePicture({150, 300});
    // 9007.4 / 15 is 600.49 and 4502.6 / 15 is 300.17, which snap to pixel 600, 300. SetSnap
    // writes the snapped place back into the items it is given, so the record then reads 9000,
    // 4500.
    CanvasItems there = onePicture({9007.4, 4502.6});  // snapped to whole pixels
    const FlattenedCanvas a = SetSnap(here, {});
    const FlattenedCanvas b = SetSnap(there, {});
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.bounds, QRect(10, 20, 40, 20));
    EXPECT_EQ(b.bounds, QRect(600, 300, 40, 20));
    // The records hold what was drawn.
    EXPECT_EQ(there.PicItems[0].Left, 9000);
    EXPECT_EQ(there.PicItems[0].Top, 4500);
}

TEST(Flattening, CropsToTheDrawnItemsInStackingOrderOnTheCanvasColour) {
    CanvasItems items;
    items.reset();
    items.CanvasColour = 0x00FF00;  // green
    // `n` has to be the next free index: reset() leaves item 0 ready and each append() adds one
    // behind it.
    const auto add = [&](int n, QRect pixels, QRgb colour) {
        if (n > 0) items.append();
        PicItem& item = items.PicItems[std::size_t(n)];
        item.Kind = qint16(ItemKind::ColourBlock);
        item.Left = float(pixels.x() * 15);
        item.Top = float(pixels.y() * 15);
        item.Width = float(pixels.width() * 15);
        item.Height = float(pixels.height() * 15);
        items.Pictures[std::size_t(n)] = filled(pixels.width(), pixels.height(), colour);
    };
    add(0, {0, 0, 10, 10}, qRgb(255, 0, 0));
    add(1, {5, 5, 10, 10}, qRgb(0, 0, 255));
    add(2, {100, 100, 10, 10}, qRgb(0, 0, 0));
    // The deleted block lies at 100, 100. If it still counted, the crop would reach 110 x 110
    // instead of 15 x 15.
    items.PicItems[2].Deleted = 1;
    const FlattenedCanvas flat = SetSnap(items, {});
    EXPECT_EQ(flat.bounds, QRect(0, 0, 15, 15));
    EXPECT_EQ(flat.picture.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(flat.picture.pixel(7, 7), qRgb(0, 0, 255)) << "item 1 lies in front";
    EXPECT_EQ(flat.picture.pixel(14, 0), qRgb(0, 255, 0)) << "the canvas colour where nothing is";
    // The list runs from the back to the front, so item 0 now covers item 1 where the two overlap.
    items.ZOrderList = {1, 0, 2};
    EXPECT_EQ(SetSnap(items, {}).picture.pixel(7, 7), qRgb(255, 0, 0));
    // Only the tagged items, as Merge flattens them.
    const std::vector<int> tagged{1};
    FlattenRequest merge;
    // The request keeps a pointer, so the list must live until SetSnap has returned.
    merge.tagged = &tagged;
    const FlattenedCanvas merged = SetSnap(items, merge);
    EXPECT_EQ(merged.bounds, QRect(5, 5, 10, 10));
    // Pixel 0, 0 of the merged picture is 5, 5 of the canvas. Item 0 lies in front there, but it
    // is not tagged and must not show.
    EXPECT_EQ(merged.picture.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(Flattening, ATransparentPictureShowsWhatLiesBehindExactlyWhereItsColourWas) {
    CanvasItems items;
    items.reset();
    PicItem& block = items.PicItems[0];
    block.Kind = qint16(ItemKind::ColourBlock);
    block.Width = block.Height = 20 * 15;
    items.Pictures[0] = filled(20, 20, qRgb(0, 0, 255));
    const int front = items.append();
    PicItem& picture = items.PicItems[std::size_t(front)];
    picture.Kind = qint16(ItemKind::Picture);
    picture.Width = picture.Height = 20 * 15;
    picture.Transparent = 1;
    QImage image = filled(20, 20, qRgb(255, 255, 255));
    for (int x = 0; x < 20; ++x) image.setPixel(x, 10, qRgb(255, 0, 0));
    items.Pictures[std::size_t(front)] = image;
    items.TransparentColours[std::size_t(front)] = qRgb(255, 255, 255);
    const FlattenedCanvas flat = SetSnap(items, {});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(flat.picture.pixel(x, y), y == 10 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x << "," << y;
}

TEST(Flattening, ATextItemDrawsItsBackgroundAndBorderEvenWhenNoCharacterFits) {
    CanvasItems items;
    items.reset();
    PicItem& text = items.PicItems[0];
    text.Kind = qint16(ItemKind::Text);
    text.Width = 3 * 15;  // narrower than any character
    text.Height = 20 * 15;
    // Red is the low byte here, the reverse of QRgb, so this value must come out as qRgb(255, 255,
    // 0).
    text.BackColor = 0x00FFFF;  // yellow
    text.Border = 1;
    text.FontSize = 10;
    items.ItemTexts[0] = QStringLiteral("Wide");
    const FlattenedCanvas flat = SetSnap(items, {});
    ASSERT_EQ(flat.picture.size(), QSize(3, 20));
    EXPECT_EQ(flat.picture.pixel(0, 5), qRgb(0, 0, 0)) << "the border";
    EXPECT_EQ(flat.picture.pixel(1, 5), qRgb(255, 255, 0)) << "the background, no text";
}

}  // namespace
}  // namespace ovanta::graphics_editor
