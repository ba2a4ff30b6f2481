#include <gtest/gtest.h>

#include <QStringList>

#include "support/qt_printers.h"

#include "protection/logon_clip.h"

namespace ovanta::protection {
namespace {

// The non-blank items as "index caption|value".
QStringList itemsOf(const LogonSet& set) {
    QStringList items;
    for (int i = 0; i < kLogonItemCount; ++i) {
        if (!set.isBlank(i))
            items << QStringLiteral("%1 %2|%3")
                         .arg(i)
                         .arg(set.ItemCaption[std::size_t(i)], set.ItemValue[std::size_t(i)]);
    }
    return items;
}

QStringList manyItems(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("Item %1=v%1").arg(i);
    return lines;
}

TEST(LogonClip, ReadsEachFormInCrLfAndLf) {
    struct Case {
        const char* name;
        QStringList lines;
        LogonClipError error;
        QString url = {};
        QStringList labels = {};  // WordLabel 0 and 1
        QStringList words = {};
        QStringList items = {};
    };
    const QStringList head{"-Begin Logon Clip-", "URL=", "A=", "B="};
    const QList<Case> cases{
        {"a set that opens no page",
         head + QStringList{"User=me", "-END LOGON CLIP-"},
         LogonClipError::None,
         "",
         {"A", "B"},
         {"", ""},
         {"0 User|me"}},
        {"an empty value is a blank item; a line without = is caption and value",
         head + QStringList{"User Name=", "Hello", "", "Pass =  a=b  "},
         LogonClipError::None,
         "",
         {"A", "B"},
         {"", ""},
         {"1 Hello|Hello", "3 Pass|a=b"}},
        {"lines are trimmed, words are not after their =",
         {"-Begin Logon Clip-", "  URL= https://bank.example/in  ", " PIN 1= 12 34 ", "Word/PIN 2=x=y",
          "-End Logon Clip-", "Notes=after the end"},
         LogonClipError::None,
         "https://bank.example/in",
         {"PIN 1", "Word/PIN 2"},
         {" 12 34", "x=y"},
         {}},
        {"twenty items at most, later lines ignored",
         head + manyItems(22),
         LogonClipError::None,
         "",
         {"A", "B"},
         {"", ""},
         [] {
             QStringList items;
             for (int i = 0; i < 20; ++i) items << QStringLiteral("%1 Item %2|v%2").arg(i).arg(i + 1);
             return items;
         }()},
        {"the address line in lower case",
         {"-Begin Logon Clip-", "url=https://x.example", "A=", "B="},
         LogonClipError::UrlLineMissing},
        {"no line after the first", {"-Begin Logon Clip-", ""}, LogonClipError::UrlLineMissing},
        {"the end line in place of the address",
         {"-Begin Logon Clip-", "-end logon clip-", "URL="},
         LogonClipError::UrlLineMissing},
        {"a word line without =",
         {"-Begin Logon Clip-", "URL=", "A=1", "PIN 2"},
         LogonClipError::NoEqualsOnWordLine},
        {"a missing word line", {"-Begin Logon Clip-", "URL=", "A=1"}, LogonClipError::NoEqualsOnWordLine},
        {"the first line in another case",
         {"-begin logon clip-", "URL=", "A=", "B="},
         LogonClipError::NotALogonClip},
        {"the first line not ended", {"-Begin Logon Clip-URL=", "A=", "B="}, LogonClipError::NotALogonClip},
        {"the first line alone", {"-Begin Logon Clip-"}, LogonClipError::NotALogonClip},
    };
    for (const Case& c : cases) {
        for (const char* lineEnd : {"\r\n", "\n"}) {
            SCOPED_TRACE(std::string(c.name) + (lineEnd[1] ? " (CR LF)" : " (LF)"));
            const LogonClipParse parsed = parseLogonClip(c.lines.join(QLatin1String(lineEnd)));
            EXPECT_EQ(parsed.error, c.error);
            if (c.error != LogonClipError::None) continue;
            EXPECT_EQ(parsed.set.Url, c.url);
            EXPECT_EQ((QStringList{parsed.set.WordLabel[0], parsed.set.WordLabel[1]}), c.labels);
            EXPECT_EQ((QStringList{parsed.set.Word[0], parsed.set.Word[1]}), c.words);
            EXPECT_EQ(itemsOf(parsed.set), c.items);
        }
    }
}

TEST(LogonClip, LinesMayEndInCrAlone) {
    const LogonClipParse parsed = parseLogonClip(u"-Begin Logon Clip-\rURL=a.example\rA=1\rB=2\rUser=me\r\r");
    ASSERT_EQ(parsed.error, LogonClipError::None);
    EXPECT_EQ(parsed.set.Url, QStringLiteral("a.example"));
    EXPECT_EQ(itemsOf(parsed.set), QStringList{"0 User|me"});
}

TEST(LogonClip, TheMessageNamesTheKnownReasons) {
    EXPECT_EQ(logonClipErrorMessage(LogonClipError::UrlLineMissing),
              QStringLiteral("Badly formatted logon clip!\r\n\r\nThe URL= Line is missing"));
    EXPECT_EQ(logonClipErrorMessage(LogonClipError::NoEqualsOnWordLine),
              QStringLiteral("Badly formatted logon clip!\r\n\r\nThere is no = sign on a Word/PIN Line"));
    EXPECT_EQ(logonClipErrorMessage(LogonClipError::NotALogonClip),
              QStringLiteral("Badly formatted logon clip!"));
}

TEST(LogonClip, PositionsPickCharactersInTheOrderTyped) {
    struct Case {
        const char* positions;
        const char* word;
        std::optional<QList<int>> picked;
        const char* characters;
    };
    const QList<Case> cases{
        {"13L", "abcdef", QList<int>{1, 3, 6}, "acf"},
        {"lPp1", "abcdef", QList<int>{6, 5, 5, 1}, "feea"},
        {"(10)2", "abcdefghijk", QList<int>{10, 2}, "jb"},
        {"11", "abcdef", QList<int>{1, 1}, "aa"},
        {"", "abcdef", QList<int>{}, ""},
        {"0", "abcdef", std::nullopt, ""},
        {"(0)", "abcdef", std::nullopt, ""},
        {"()", "abcdef", std::nullopt, ""},
        {"1(3", "abcdef", std::nullopt, ""},
        {"7", "abcdef", std::nullopt, ""},
        {"(99999999999)", "abcdef", std::nullopt, ""},
        {"(4294967297)", "abcdef", std::nullopt, ""},
        {"P", "a", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.positions) + " on " + c.word);
        const QString word = QString::fromLatin1(c.word);
        const std::optional<QList<int>> picked =
            parseMemorablePositions(QString::fromLatin1(c.positions), word.size());
        EXPECT_EQ(picked, c.picked);
        if (picked) {
            EXPECT_EQ(pickMemorableCharacters(word, *picked), QString::fromLatin1(c.characters));
        }
    }
}

TEST(LogonClip, TheTemplateIsABlankSetWithMadeUpExamples) {
    const QString text = logonTemplateText();
    EXPECT_FALSE(text.endsWith(u'\n'));
    EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("-Begin Logon Clip-")), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("Mastercard"), Qt::CaseInsensitive));

    const LogonClipParse blank = parseLogonClip(text);
    ASSERT_EQ(blank.error, LogonClipError::None);
    EXPECT_EQ(blank.set.Url, QString());
    EXPECT_EQ(blank.set.WordLabel[0], QStringLiteral("Word/PIN 1"));
    EXPECT_EQ(itemsOf(blank.set), QStringList());

    const qsizetype example = text.indexOf(QStringLiteral("-Begin Logon Clip-"), 1);
    const LogonClipParse logon = parseLogonClip(QStringView(text).sliced(example));
    ASSERT_EQ(logon.error, LogonClipError::None);
    EXPECT_EQ(logon.set.Url, QStringLiteral("https://bank.example/sign-in"));
    EXPECT_EQ(logon.set.Word[0], QStringLiteral("6093"));
    EXPECT_EQ(logon.set.ItemCaption[1], QStringLiteral("Password"));
    EXPECT_EQ(logon.set.ItemValue[1], QStringLiteral("brelt4726"));

    const LogonClipParse form =
        parseLogonClip(QStringView(text).sliced(text.lastIndexOf(u"-Begin Logon Clip-")));
    ASSERT_EQ(form.error, LogonClipError::None);
    EXPECT_EQ(form.set.Url, QString());
    EXPECT_TRUE(itemsOf(form.set).contains(QStringLiteral("6 Card Sec|247")));
    EXPECT_TRUE(itemsOf(form.set).contains(QStringLiteral("5 Card No|1234 5678 9012 3456")));
}

}  // namespace
}  // namespace ovanta::protection
