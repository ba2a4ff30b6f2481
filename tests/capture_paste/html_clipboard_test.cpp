#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/html_clipboard.h"
#include "core/formats/clipboard_conversions.h"

namespace {

using namespace ovanta::capture_paste;

// What a reader of the standard header checks: each offset is a number of bytes into the
// entry, the fragment lies between the two comments, and the HTML runs to its end. The
// clipboard's own reader of the header must agree.
void expectConsistent(const QByteArray& entry) {
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(entry);
    ASSERT_TRUE(header);
    const std::optional<ovanta::core::HtmlFormat> parsed = ovanta::core::parseHtmlFormat(entry);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->fragment,
              entry.mid(header->startFragment, header->endFragment - header->startFragment));
    EXPECT_EQ(parsed->html, entry.mid(header->startHtml));
    EXPECT_TRUE(parsed->html.startsWith('<'));
    EXPECT_TRUE(entry.left(header->startFragment).endsWith("<!--StartFragment-->"));
    EXPECT_TRUE(entry.mid(header->endFragment).startsWith("<!--EndFragment-->"));
    EXPECT_LE(header->startHtml, header->startFragment);
    EXPECT_EQ(header->endHtml, entry.size());
    EXPECT_EQ(header->startHtml, header->headerEnd);
    if (header->startSelection != -1) {
        EXPECT_EQ(header->startSelection, header->startFragment);
        EXPECT_EQ(header->endSelection, header->endFragment);
    }
}

TEST(HtmlClipboard, ZeroPad9) {
    EXPECT_EQ(ZeroPad9(0), QStringLiteral("000000000"));
    EXPECT_EQ(ZeroPad9(105), QStringLiteral("000000105"));
    EXPECT_EQ(ZeroPad9(1234567890), QStringLiteral("1234567890"));
}

TEST(HtmlClipboard, PicturePageHasAnImgTagAndNineDigitOffsets) {
    const PictureHtmlPage page = pictureHtmlPage(QStringLiteral("/home/al/Clips/OL3.jpg"), QSize(640, 480),
                                                 QStringLiteral("/home/al/Clip_Data"));
    const QByteArray& entry = page.entry;
    EXPECT_TRUE(entry.startsWith("Version:1.0\r\nStartHTML:"));
    EXPECT_TRUE(entry.contains("<IMG Height=480 src=\"file:///home/al/Clips/OL3.jpg\" width=640>"));
    EXPECT_TRUE(entry.contains("SourceURL:file:///home/al/Clip_Data/Temp.htm\r\n"));
    static const QRegularExpression field(QStringLiteral("^(Start|End)(HTML|Fragment|Selection):(\\d+)\r$"),
                                          QRegularExpression::MultilineOption);
    int fields = 0;
    for (const auto& match : field.globalMatch(QString::fromUtf8(entry))) {
        EXPECT_EQ(match.captured(3).size(), 9) << match.captured(0).toStdString();
        ++fields;
    }
    EXPECT_EQ(fields, 6);
    expectConsistent(entry);
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(entry);
    EXPECT_EQ(entry.mid(header->startFragment, header->endFragment - header->startFragment),
              "<IMG Height=480 src=\"file:///home/al/Clips/OL3.jpg\" width=640>");
    EXPECT_TRUE(entry.endsWith("<!--EndFragment--></body></html>"));

    EXPECT_EQ(page.tempPage,
              "<HTML><HEAD></HEAD><BODY>\r\n<IMG Height=480 src=\"file:///home/al/Clips/OL3.jpg\" "
              "width=640>\r\n</body></html>\r\n");
}

TEST(HtmlClipboard, NonAsciiPathsCountInBytesAndCannotEndTheAttribute) {
    const QString path = QStringLiteral("/home/Zoë/漢字 \"x\"/OL1.jpg");
    const PictureHtmlPage page = pictureHtmlPage(path, QSize(2, 1), QStringLiteral("/tmp"));
    expectConsistent(page.entry);
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(page.entry);
    const QByteArray fragment =
        page.entry.mid(header->startFragment, header->endFragment - header->startFragment);
    const QByteArray src = fragment.mid(fragment.indexOf("src=\"") + 5);
    const QByteArray url = src.left(src.indexOf('"'));
    EXPECT_EQ(QUrl::fromEncoded(url).toLocalFile(), path);
    EXPECT_FALSE(url.contains(' '));
}

// A block as a capture stores it, with the home folder as "%ROOTDIR%".
QByteArray storedBlock(const QByteArray& fragment, bool withSelection) {
    const QByteArray body =
        "<html><body>\r\n<!--StartFragment-->" + fragment + "<!--EndFragment-->\r\n</body></html>";
    QByteArray header =
        "Version:0.9\r\nStartHTML:0000000000\r\nEndHTML:0000000000\r\n"
        "StartFragment:0000000000\r\nEndFragment:0000000000\r\n";
    if (withSelection) header += "StartSelection:0000000000\r\nEndSelection:0000000000\r\n";
    header += "SourceURL:file:///%ROOTDIR%/page.htm\r\n";
    const qint64 h = header.size();
    const qint64 start = h + body.indexOf(fragment);
    const auto set = [&header](const char* name, qint64 value) {
        const qsizetype at = header.indexOf(name);
        if (at >= 0)
            header.replace(at + qsizetype(qstrlen(name)), 10,
                           QByteArray::number(value).rightJustified(10, '0'));
    };
    set("StartHTML:", h);
    set("EndHTML:", h + body.size());
    set("StartFragment:", start);
    set("EndFragment:", start + fragment.size());
    set("StartSelection:", start);
    set("EndSelection:", start + fragment.size());
    return header + body;
}

TEST(HtmlClipboard, RegenerationKeepsEveryOffsetOnItsPlace) {
    struct Case {
        const char* name;
        QByteArray fragment;
        QByteArray home;
        bool selection;
    };
    const Case cases[] = {
        {"ascii", "<img src=\"file:///%ROOTDIR%/a.png\"> and %ROOTDIR%", "/home/al", true},
        {"non-ascii home", "<p>%ROOTDIR%</p>", QStringLiteral("/home/Zoë 漢").toUtf8(), true},
        {"non-ascii fragment", QStringLiteral("<b>Grüße</b> %ROOTDIR%/€").toUtf8(), "/h", false},
        {"no token", "<i>plain</i>", "/home/al", false},
        {"token longer than home", "%ROOTDIR%%ROOTDIR%", "/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stored = storedBlock(c.fragment, c.selection);
        const std::optional<QByteArray> regenerated = regenerateHtmlFormat(stored, {{"%ROOTDIR%", c.home}});
        ASSERT_TRUE(regenerated);
        expectConsistent(*regenerated);
        const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(*regenerated);
        QByteArray expected = c.fragment;
        expected.replace("%ROOTDIR%", c.home);
        EXPECT_EQ(regenerated->mid(header->startFragment, header->endFragment - header->startFragment),
                  expected);
        EXPECT_EQ(header->sourceUrl, std::optional("file:///" + c.home + "/page.htm"));
        EXPECT_EQ(header->startSelection != -1, c.selection);
    }
}

TEST(HtmlClipboard, ABlockWithoutItsHtmlGetsTheFragmentAsItsHtml) {
    const QByteArray body =
        "Note:a line a reader may take for the header's\r\n<!--StartFragment--><b>%ROOTDIR%</b>"
        "<!--EndFragment-->";
    QByteArray stored = "Version:1.0\r\nStartFragment:0000000000\r\nEndFragment:0000000000\r\n";
    const qint64 h = stored.size();
    const qint64 start = h + body.indexOf("<b>");
    stored.replace(stored.indexOf("StartFragment:") + 14, 10,
                   QByteArray::number(start).rightJustified(10, '0'));
    stored.replace(stored.indexOf("EndFragment:") + 12, 10,
                   QByteArray::number(start + 16).rightJustified(10, '0'));
    stored += body;
    const std::optional<QByteArray> regenerated = regenerateHtmlFormat(stored, {{"%ROOTDIR%", "/h"}});
    ASSERT_TRUE(regenerated);
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(*regenerated);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->startHtml, header->headerEnd);
    EXPECT_EQ(regenerated->mid(header->startFragment, header->endFragment - header->startFragment),
              "<b>/h</b>");
    const std::optional<ovanta::core::HtmlFormat> parsed = ovanta::core::parseHtmlFormat(*regenerated);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->fragment, "<b>/h</b>");
    EXPECT_EQ(parsed->html, "<b>/h</b>");
}

TEST(HtmlClipboard, DamagedHeadersAreNotRegenerated) {
    const QByteArray good = storedBlock("<b>x</b>", false);
    QByteArray pastEnd = good;
    pastEnd.replace("EndFragment:", "EndFragment:9");
    QByteArray intoHeader = good;
    intoHeader.replace(intoHeader.indexOf("StartFragment:") + 14, 10, "0000000003");
    QByteArray backwards = storedBlock("<b>x</b>", false);
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(backwards);
    ASSERT_TRUE(header);
    backwards.replace(backwards.indexOf("EndFragment:") + 12, 10,
                      QByteArray::number(header->startFragment - 1).rightJustified(10, '0'));
    for (const QByteArray& block : {QByteArray(), QByteArray("<html>no header</html>"),
                                    QByteArray("Version:1.0\r\n"), pastEnd, intoHeader, backwards}) {
        EXPECT_FALSE(readHtmlFormatHeader(block)) << block.left(60).toStdString();
        EXPECT_FALSE(regenerateHtmlFormat(block, {{"a", "b"}}));
    }
}

TEST(HtmlClipboard, LongerReplacementsWinWhereTheyStart) {
    const QByteArray stored = storedBlock("file:///%ROOTDIR%/pic.png %ROOTDIR%", false);
    const std::optional<QByteArray> regenerated = regenerateHtmlFormat(
        stored, {{"%ROOTDIR%", "/home/al"}, {"file:///%ROOTDIR%/pic.png", "file:///tmp/p.png"}});
    ASSERT_TRUE(regenerated);
    const std::optional<HtmlFormatHeader> header = readHtmlFormatHeader(*regenerated);
    EXPECT_EQ(regenerated->mid(header->startFragment, header->endFragment - header->startFragment),
              "file:///tmp/p.png /home/al");
}

}  // namespace
