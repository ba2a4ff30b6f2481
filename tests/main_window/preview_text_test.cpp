/*
 * Checks the text rules of the preview without a window: which leading markers are replaced or
 * removed, when a description file counts as sound, and how a font size is stored. markPreviewText
 * returns the text to show with its kind and reading direction, and also changes the clip text
 * passed to it, so both results are compared.
 */
#include "main_window/preview_text.h"

#include <gtest/gtest.h>

namespace {

using ovanta::main_window::markPreviewText;

struct MarkerCase {
    QString label;
    QString clipText;
    QString shown;
    QString kind;
    QString clipTextAfter;
    bool rightToLeft;
};

// A marker counts only at the start of the text. Direction is judged after the date marker is
// removed, or its Latin letters would make the Hebrew row read left to right.
TEST(PreviewText, MarkersAndReadingDirection) {
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd world");
    const MarkerCase cases[] = {
        {"plain text", "plain text", "plain text", "", "plain text", false},
        {"$$DateStampClip$$Today", "$$DateStampClip$$Today", "Today", "D", "Today", false},
        {" $$Encrypted$$ x9#", " $$Encrypted$$ x9#", "Encrypted", "E", "x9#", false},
        {"$$Clip Coll$$ list", "$$Clip Coll$$ list", "Floating Column", "L", "$$Clip Coll$$ list", false},
        {hebrew, hebrew, hebrew, "", hebrew, true},
        {"$$DateStampClip$$" + hebrew, "$$DateStampClip$$" + hebrew, hebrew, "D", hebrew, true},
        {"a $$Encrypted$$ later", "a $$Encrypted$$ later", "a $$Encrypted$$ later", "",
         "a $$Encrypted$$ later", false},
    };
    for (const MarkerCase& c : cases) {
        // A copy, because the call cuts markers off its argument: " $$Encrypted$$ x9#" leaves
        // "x9#", while the column marker stays.
        QString clipText = c.clipText;
        const ovanta::main_window::PreviewText shown = markPreviewText(c.label, clipText);
        EXPECT_EQ(shown.Text, c.shown) << c.label.toStdString();
        EXPECT_EQ(shown.ShownClipKind, c.kind) << c.label.toStdString();
        EXPECT_EQ(clipText, c.clipTextAfter) << c.label.toStdString();
        EXPECT_EQ(shown.RightToLeft, c.rightToLeft) << c.label.toStdString();
    }
}

// The Unicode ending raises the smallest sound size from 50 to 111 bytes; rows on both sides fix
// each limit.
TEST(PreviewText, SoundDescriptionsByLengthAndEnding) {
    const struct {
        qint64 size;
        QByteArray tail;
        bool sound;
    } cases[] = {
        {10, "", false},
        {110, "$$Unicode$$", false},
        {111, "$$Unicode$$", true},
        {49, "plain tail.", false},
        {50, "plain tail.", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ovanta::main_window::isSoundDescription(c.size, c.tail), c.sound)
            << c.size << " " << c.tail.data();
}

// The scale is divided out first, then the minimum applies: 12 / 1.5 = 8, but 7 / 2 = 3.5 becomes
// 6.
TEST(PreviewText, StoredFontSizeIsUnscaledAndAtLeastSix) {
    EXPECT_EQ(ovanta::main_window::storedViewerFontSize(12, 1.5), 8);
    EXPECT_EQ(ovanta::main_window::storedViewerFontSize(10, 1), 10);
    EXPECT_EQ(ovanta::main_window::storedViewerFontSize(7, 2), 6);
}

}  // namespace
