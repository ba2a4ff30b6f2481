#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ovanta::platform::FolderEntry;
using ovanta::platform::FolderItem;

// The order a listing promises: names compared without case, then as they are.
bool listedBefore(const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// Mixed case, names equal without case, prefixes, punctuation around the letters, and names
// beyond ASCII (an empty name last).
QStringList names() {
    return QStringLiteral(
               "Clip10.img|clip1.img|Clip1.img|CLIP1.IMG|Clip1.img~|Clip1|_under|[bracket|Zeta|"
               "zeta|Ärger|ärger|arger|Éclair|eclair|Straße|STRASSE|ΣΟΦΙΑ|σοφια|Ab|aB|a|@at|"
               "\U0001F600 face|0|~tilde|")
        .split(u'|');
}

// ASCII names take a quicker compare; mixed with other names the order must stay the one
// every listing has always had, since callers pick the first or last of names equal without case.
TEST(FolderOrder, EntriesAndItemsSortAsTheCaseFoldingCompareOrdersThem) {
    QStringList expected = names();
    std::sort(expected.begin(), expected.end(), listedBefore);
    for (int rotation = 0; rotation < names().size(); ++rotation) {
        QStringList input = names();
        std::rotate(input.begin(), input.begin() + rotation, input.end());
        QList<FolderEntry> entries;
        QList<FolderItem> items;
        for (const QString& name : input) {
            entries.append({name, name.startsWith(u'C')});
            items.append({name, ovanta::platform::EntryType::File, name.size()});
        }
        ovanta::platform::sortFolderEntries(entries);
        ovanta::platform::sortFolderItems(items);
        QStringList sortedEntries, sortedItems;
        for (const FolderEntry& entry : entries) {
            sortedEntries.append(entry.name);
            EXPECT_EQ(entry.isFolder, entry.name.startsWith(u'C')) << qPrintable(entry.name);
        }
        for (const FolderItem& item : items) {
            sortedItems.append(item.name);
            EXPECT_EQ(item.size, item.name.size()) << qPrintable(item.name);
        }
        EXPECT_EQ(sortedEntries, expected) << "rotation " << rotation;
        EXPECT_EQ(sortedItems, expected) << "rotation " << rotation;
    }
}

}  // namespace
