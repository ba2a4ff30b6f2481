/*
 * Checks both directions of the mapping between desktop clipboard targets and numbered clipboard
 * formats. offeredFormats() turns the target names on offer into format numbers, registering names
 * it has no fixed number for, and servedTargets() turns stored blocks back into target names. A
 * ClipboardFormatTable links the two by giving each registered name a lasting number. Expected
 * lists are compared whole, so order and omissions count as much as the entries.
 */
#include "platform/clipboard_mime_map.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::platform;

// Keeps one table across calls, so a name registered by one offered() call has the same number in
// the next.
struct Mapper {
    ClipboardFormatTable table;
    QList<OfferedFormat> offered(const QStringList& targets) {
        return offeredFormats(targets, [this](const QString& name) { return table.registerFormat(name); });
    }
};

TEST(OfferedFormats, PlainTextGivesUnicodeAndAnsiTextAndTheProtocolTargetsAreLeftOut) {
    Mapper mapper;
    // One text target yields two formats, 13 for Unicode and 1 for ANSI text, both read from the
    // same target. Targets that belong to the clipboard protocol yield none, so a list of only
    // those is empty.
    const QList<OfferedFormat> expected{{13, OfferedKind::Text, "text/plain"},
                                        {1, OfferedKind::Text, "text/plain"}};
    EXPECT_EQ(mapper.offered({"TARGETS", "TIMESTAMP", "text/plain", "SAVE_TARGETS", "MULTIPLE"}), expected);
    EXPECT_TRUE(mapper.offered({"TARGETS"}).isEmpty());
}

// A browser's copy of part of a page with a picture: every kind once, in the browser's order.
TEST(OfferedFormats, BrowserCopyMapsEveryKindOnceInTheOrderOffered) {
    Mapper mapper;
    // Several targets of one kind collapse into the best: the UTF-8 text wins over the plain one
    // offered before it, and PNG wins over JPEG, BMP and the Qt image.
    const QList<OfferedFormat> offered =
        mapper.offered({"text/html", "text/_moz_htmlcontext", "text/plain", "text/plain;charset=utf-8",
                        "text/x-moz-url-priv", "image/jpeg", "image/png", "image/bmp", "text/uri-list",
                        "text/rtf", "x-kde-passwordManagerHint", "application/x-qt-image", "COMPOUND_TEXT"});
    // The number is looked up rather than written down because it depends on the table. Later
    // names follow in the order offered, and text, picture and file list use fixed numbers, so
    // rich text is html + 3.
    const quint32 html = mapper.table.find(kHtmlFormatName).value();
    const QList<OfferedFormat> expected{
        {html, OfferedKind::Html, "text/html"},
        {html + 1, OfferedKind::Named, "text/_moz_htmlcontext"},
        {13, OfferedKind::Text, "text/plain;charset=utf-8"},
        {1, OfferedKind::Text, "text/plain;charset=utf-8"},
        {html + 2, OfferedKind::Named, "text/x-moz-url-priv"},
        {8, OfferedKind::Picture, "image/png"},
        {15, OfferedKind::FileList, "text/uri-list"},
        {html + 3, OfferedKind::RichText, "text/rtf"},
        {html + 4, OfferedKind::Named, "x-kde-passwordManagerHint"},
    };
    EXPECT_EQ(offered, expected);
    // Rich text is registered under its clipboard format name, not under the target name text/rtf.
    EXPECT_EQ(mapper.table.formatName(html + 3), kRichTextFormatName);
    // The same name met again keeps its number.
    EXPECT_EQ(mapper.offered({"text/_moz_htmlcontext"}).value(0).format, html + 1);
}

QString nameIn(const ClipboardFormatTable& table, quint32 format) {
    return table.formatName(format);
}

TEST(ServedTargets, EveryStoredFormatIsHandedOutUnderTheDesktopsTargets) {
    ClipboardFormatTable table;
    const quint32 html = table.registerFormat(kHtmlFormatName);
    const quint32 rtf = table.registerFormat(kRichTextFormatName);
    const quint32 marker = table.registerFormat("TOLVANE_CLIPBOARD_HD");
    const quint32 windowsOnly = table.registerFormat("Link Source");
    const quint32 protocol = table.registerFormat("TARGETS");
    const quint32 mozilla = table.registerFormat("text/_moz_htmlinfo");
    const QList<ClipboardBlock> blocks{{1, "a"},        {13, "a"},         {2, "handle"}, {8, "dib"},
                                       {15, "files"},   {html, "html"},    {rtf, "rtf"},  {windowsOnly, "x"},
                                       {protocol, "x"}, {mozilla, "info"}, {7, "oem"},    {marker, "ok"}};
    // The second value is the index of the block that supplies the data. Text uses block 1 (format
    // 13) although ANSI text comes first, and the single picture block 3 serves three targets.
    // Formats 2 and 7, "Link Source" and the protocol name TARGETS are not handed out.
    const QList<ServedTarget> expected{
        {"text/plain;charset=utf-8", 1, ServedKind::Text},
        {"text/plain", 1, ServedKind::Text},
        {"image/png", 3, ServedKind::Png},
        {"image/bmp", 3, ServedKind::Bmp},
        {"application/x-qt-image", 3, ServedKind::QtImage},
        {"text/uri-list", 4, ServedKind::UriList},
        {"text/html", 5, ServedKind::Html},
        {"text/rtf", 6, ServedKind::RichText},
        {"text/_moz_htmlinfo", 9, ServedKind::Raw},
        {"TOLVANE_CLIPBOARD_HD", 11, ServedKind::Raw},
    };
    EXPECT_EQ(servedTargets(blocks, [&](quint32 f) { return nameIn(table, f); }), expected);
}

TEST(ServedTargets, AnsiTextAloneIsServedAsText) {
    // Without a Unicode block the ANSI one at index 0 takes its place, under the same two targets.
    const QList<ServedTarget> expected{{"text/plain;charset=utf-8", 0, ServedKind::Text},
                                       {"text/plain", 0, ServedKind::Text}};
    EXPECT_EQ(servedTargets({{1, "a"}}, [](quint32) { return QString(); }), expected);
}

}  // namespace
