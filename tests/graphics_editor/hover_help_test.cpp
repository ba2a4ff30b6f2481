// The help panel's table and which entry it shows as the mouse crosses the editor's controls.
#include "graphics_editor/hover_help.h"

#include <gtest/gtest.h>

#include <QSet>

#include "graphics_editor/picture_import.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// The set comparison catches a key listed twice, because a duplicate shrinks the set but not the
// list. The last check accepts an entry at index 0 or index 1, so a key may lack one of them as
// long as the other answers. The total has to be updated whenever a key is added or removed.
TEST(HelpTable, HoldsEveryKeyOnce) {
    const QStringList keys = helpKeys();
    EXPECT_EQ(keys.size(), 62);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString& key : keys) EXPECT_TRUE(helpEntry(key, 0) || helpEntry(key, 1)) << key.toStdString();
}

// An index is not looked up in one uniform way, and the rows pin the differences. "erase" has
// entries at 0 and 1 and nothing at 2, while "picture1" treats 0 as one case and answers both 1
// and -1 with "Cropping". "zoom" gives the text box entry at 2 and the image entry at 9.
TEST(HelpTable, EntriesByKeyAndIndex) {
    struct Case {
        const char* key;
        int index;
        const char* title;  // nullptr: the panel is empty
    };
    const Case cases[] = {
        {"erase", 0, "Erase"},
        {"erase", 1, "Erase"},
        {"erase", 2, nullptr},
        {"save", 1, "Save as New Clip"},
        {"save", 2, nullptr},
        {"linedraw", 2, nullptr},
        {"ok", 1, "Reset"},
        {"ok", 2, nullptr},
        {"tcolor", -1, nullptr},
        {"picture1", 0, "Canvas"},
        {"picture1", 1, "Cropping"},
        {"picture1", -1, "Cropping"},
        {"painter", 1, "Drawing Canvas"},
        {"zoom", 9, "Image Sizing Controls"},
        {"zoom", 2, "Text Box Sizing Controls"},
        {"z", 3, "Bring to Front - Send to Back"},
        {"rainbow", 0, "Two Colors"},
        {"rainbow", 1, "Rainbow"},
        {"openclosed", 7, "Closed Figure"},
        {"rn", 0, "90"},
        {"image", 4, "Image"},  // one entry answers every index
        {"", 0, nullptr},
        {"Erase", 0, nullptr},  // keys compare exactly
        {"nosuchkey", 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto entry = helpEntry(QString::fromLatin1(c.key), c.index);
        if (c.title)
            EXPECT_EQ(entry ? entry->title : QStringLiteral("<none>"), QLatin1String(c.title))
                << c.key << c.index;
        else
            EXPECT_FALSE(entry) << c.key << c.index;
    }
}

// Wording is compared character for character, line breaks included, so any edit to these entries
// must be repeated here. The entries are dereferenced without a check, which relies on the keys
// and indexes used here being present in the table.
TEST(HelpTable, TextsAsTheControlsExplainThemselves) {
    EXPECT_EQ(helpEntry(QStringLiteral("erase"), 1)->text1,
              QStringLiteral("Deletes the currently selected text box."));
    EXPECT_EQ(
        *helpEntry(QStringLiteral("help"), 0),
        (HelpText{QStringLiteral("Help Panel"), QStringLiteral("Shows help for the item the mouse is over."),
                  QStringLiteral("If you use a screen magnifier, you can freeze the help display while you "
                                 "move the mouse here by holding down the Ctrl key.")}));
    EXPECT_EQ(helpEntry(QStringLiteral("rn"), 0)->text2,
              QStringLiteral("Left click - clockwise\r\nRight click - anti-clockwise."));
    EXPECT_EQ(
        helpEntry(QStringLiteral("polydone"), 0)->text2,
        QStringLiteral("NOTES:-\r\n\r\n1. To re-edit your drawing right click on its image and select "
                       "\"Edit Drawing\".\r\n\r\n2. You cannot re-edit your dawing after you merge it with "
                       "another image"));
    // Index 2 of "painter" ends with the hint about red and blue points and index 1 must not
    // contain it, so the two entries cannot be merged.
    EXPECT_EQ(helpEntry(QStringLiteral("painter"), 2)
                  ->text2.endsWith(QStringLiteral("To select red or blue points, R or B.")),
              true);
    EXPECT_FALSE(helpEntry(QStringLiteral("painter"), 1)->text2.contains(QStringLiteral("R or B")));
    // The two shape keys share their hint.
    EXPECT_EQ(helpEntry(QStringLiteral("pickshape"), 0)->text2,
              helpEntry(QStringLiteral("linewidth"), 0)->text2);
    EXPECT_TRUE(helpEntry(QStringLiteral("pickshape"), 0)->text2.startsWith(QStringLiteral("HINT: To fill")));
    for (const QString& key : helpKeys())
        for (int index : {0, 1, 2, 5}) {
            // Keys differ in which indexes they answer, so an empty result is skipped here rather
            // than treated as a failure.
            const auto entry = helpEntry(key, index);
            if (!entry) continue;
            // Title and first text are required for an entry that exists; the second text may be
            // blank, as it is not checked for that. In the line break check below, a bare LF
            // raises only the first count and so makes the two differ.
            EXPECT_FALSE(entry->title.isEmpty()) << key.toStdString();
            EXPECT_FALSE(entry->text1.isEmpty()) << key.toStdString();
            // Lines break with CR LF only.
            for (const QString& text : {entry->text1, entry->text2})
                EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n"))) << key.toStdString();
        }
}

// The help text and the import's refusal message are separate strings, so this test ties them
// together: changing the accepted formats means changing both.
TEST(HelpTable, GraphicFromFileNamesTheKindsTheImportReads) {
    const QString text = helpEntry(QStringLiteral("addfromfile"), 0)->text1;
    EXPECT_EQ(text, QStringLiteral("Add a graphic from a file on your PC. Acceptable formats are:-\r\n\r\n"
                                   "Bitmap, JPEG, GIF, Icon and Cursor."));
    // The import's own refusal names the same kinds.
    for (const char* kind : {"Bitmap", "JPEG", "GIF", "Icon", "Cursor"})
        EXPECT_TRUE(badFileFormatMessage().contains(QLatin1String(kind))) << kind;
    EXPECT_FALSE(text.contains(QStringLiteral("Metafile")));
}

TEST(HelpFreeze, ShiftCtrlOrAltHoldThePanel) {
    EXPECT_FALSE(helpFrozen(Qt::NoModifier));
    // Keypad and Meta do not freeze the panel, even when both are set.
    EXPECT_FALSE(helpFrozen(Qt::KeypadModifier | Qt::MetaModifier));
    // Each freezing modifier is combined with the keypad flag to show that it is recognised among
    // other flags, not only when it is the sole one held.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        EXPECT_TRUE(helpFrozen(m | Qt::KeypadModifier)) << int(m);
}

// A control's mouse move as the editor sends it: no help while a modifier is held.
bool move(HoverHelp& help, const char* key, qint16 index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The order matters: while frozen, ShowHelp is not called at all, so the help object does not
    // learn of the control passed over. The result is true only when the panel was rewritten.
    return !helpFrozen(modifiers) && help.ShowHelp(QString::fromLatin1(key), index);
}

// Key and index together decide whether the panel is rewritten. Both "erase" entries carry the
// same title, so the test compares the first text to tell them apart.
TEST(HoverHelp, RewritesOnlyOnAnotherKeyOrIndex) {
    HoverHelp help;
    EXPECT_TRUE(move(help, "erase", 0));
    EXPECT_EQ(help.captions().text1, QStringLiteral("Deletes the currently selected image."));
    // Repeating the same key and index reports no rewrite, which is what happens as the mouse
    // moves about within one control.
    EXPECT_FALSE(move(help, "erase", 0));
    EXPECT_TRUE(move(help, "erase", 1));  // the text panel's "Erase"
    EXPECT_EQ(help.captions().text1, QStringLiteral("Deletes the currently selected text box."));
    EXPECT_TRUE(move(help, "erase", 0));
    EXPECT_EQ(help.captions().text1, QStringLiteral("Deletes the currently selected image."));
}

TEST(HoverHelp, ModifierKeepsTheLastEntry) {
    HoverHelp help;
    move(help, "mir", 0);
    // This is a copy, so it keeps the earlier captions for comparison whatever the panel does
    // afterwards.
    const HelpText shown = help.captions();
    EXPECT_FALSE(move(help, "cropbtn", 0, Qt::ControlModifier));
    EXPECT_FALSE(move(help, "picture1", 0, Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_EQ(help.captions(), shown);
    // The same control now gets its entry once no modifier is held. This works because the frozen
    // move over "cropbtn" was not remembered; otherwise it would count as a repeat and the old
    // captions would stay.
    EXPECT_TRUE(move(help, "cropbtn", 0));
    EXPECT_EQ(help.captions().title, QStringLiteral("Crop"));
}

TEST(HoverHelp, UnknownKeysAndIndexesEmptyThePanel) {
    struct Case {
        const char* key;
        qint16 index;
    };
    // The canvas sends the empty key while a drawing is edited.
    for (const Case c :
         {Case{"erase", 2}, Case{"save", 2}, Case{"ok", 3}, Case{"linedraw", 5}, Case{"", 0}}) {
        HoverHelp help;
        // The panel is filled first, so empty captions at the end prove that the unknown control
        // cleared them and that they were not just the initial state.
        move(help, "trusize", 0);
        ASSERT_FALSE(help.captions().title.isEmpty());
        // Clearing counts as a rewrite and returns true, although the table has no entry for this
        // key and index.
        EXPECT_TRUE(move(help, c.key, c.index)) << c.key;
        EXPECT_EQ(help.captions(), HelpText{}) << c.key << c.index;
    }
}

TEST(HoverHelp, AReloadedPanelStaysEmptyOverTheLastControl) {
    HoverHelp help;
    move(help, "exit", 0);
    // Reloading empties the captions but keeps the remembered key and index. The next move over
    // "exit" is therefore still a repeat and writes nothing; it takes a different control, "save"
    // here, to fill the panel again.
    help.panelReloaded();
    EXPECT_FALSE(move(help, "exit", 0));
    EXPECT_EQ(help.captions(), HelpText{});
    EXPECT_TRUE(move(help, "save", 0));
    EXPECT_EQ(help.captions().title, QStringLiteral("Save"));
}

}  // namespace
}  // namespace ovanta::graphics_editor
