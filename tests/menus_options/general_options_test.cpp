// The general options' rules without widgets: the binding table, the hot key, the width for
// image reductions, the autostart entry, the one-key shortcuts and the help texts.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "capture_paste/keyboard_hook.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/shortcuts.h"
#include "doubles/fake_platform.h"
#include "menus_options/general_options.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace ovanta::menus_options {
namespace {

// Records what the options ask of the program.
class RecordingHost : public SettingsFormHost {
public:
    void SaveSettings() override { ++saves; }
    void RefreshKeyboardHook() override {
        ++refreshes;
        if (hook) hook->RefreshKeyboardHook();
    }
    void ForgetNumberedFileName() override { ++forgotten; }
    void ShowMessage(const QString& text) override { messages << text; }

    int saves = 0;
    int refreshes = 0;
    int forgotten = 0;
    QStringList messages;
    capture_paste::KeyboardHook* hook = nullptr;
};

class MemoryEntry : public StartupEntry {
public:
    bool Make() override { return exists = true; }
    bool Remove() override { return !(exists = false); }
    bool Exists() override { return exists; }
    QString path() const override { return QStringLiteral("/config/autostart/Ovanta.desktop"); }
    QString lastError() const override { return {}; }
    bool exists = false;
};

class GeneralOptionsRules : public ::testing::Test {
protected:
    GeneralOptionsRules() { state.Settings.Record = core::loadSettingsBytes({}).state.Record; }

    int listIndex(const QString& text) {
        const std::vector<HotKeyEntry>& entries = hotKeyEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text == text) return int(i);
        ADD_FAILURE() << "no entry " << text.toStdString();
        return -1;
    }

    core::AppState state;
    RecordingHost host;
    MemoryEntry entry;
    GeneralOptions options{state, host, entry};
    core::SettingsRecord& record = state.Settings.Record;
};

#define READ(member) [](const core::SettingsRecord& r) { return int(r.member); }

// Each control of the table writes its own field, with its own values, and only that field.
TEST_F(GeneralOptionsRules, EachControlStoresItsFieldWithOneSavePerChange) {
    const struct {
        OptionControl control;
        int value;  // what the control takes
        int (*read)(const core::SettingsRecord&);
        int field;  // what the field then holds
    } cases[] = {
        {OptionControl::BulkStartOption, 1, READ(BulkSaveRestart), 1},
        {OptionControl::BGList, 2, READ(BulkSaveFormat), 2},
        {OptionControl::SaveAs, 3, READ(SaveAsSuggestion), 3},
        {OptionControl::Clear, 1, READ(ClearClipsOnShutdown), -1},
        {OptionControl::UseRealLCIDCheck, 1, READ(UseRealLocale), 1},
        {OptionControl::SoundCheck2, 1, READ(SoundOnPaste), -1},
        {OptionControl::Soundcheck, 1, READ(SoundOnCapture), -1},
        {OptionControl::CloseToTrayOption, 1, READ(CloseMinimizes), -1},
        {OptionControl::GraphicFormat, 1, READ(LargeGraphicFormat), 1},
        {OptionControl::Bulkscrol, 730, READ(PasteDelayMs), 730},
        {OptionControl::PicOption, 4, READ(ImagePasteOption), 4},
        {OptionControl::Taskbar, 0, READ(ShowOnTaskbar), 0},
        {OptionControl::FilePaste, 1, READ(PasteFileClips), -1},
        {OptionControl::GraphicFileCheck, 1, READ(GraphicClipsOnFileCopy), 1},
        {OptionControl::ReduceOption, 1, READ(ReduceUnit), 1},
        {OptionControl::PasteOption, 1, READ(PasteMode), 1},
        {OptionControl::WinNimbalOption, 1, READ(PasteMethod), 1},
        {OptionControl::StartMinimizedOption, 1, READ(StartMinimized), 1},
        {OptionControl::RemindOption, 1, READ(FullAreaReminderOff), 1},
        {OptionControl::TopOption, 1, READ(EdgeTop), 1},
        {OptionControl::BottomOption, 1, READ(EdgeBottom), 1},
        {OptionControl::LeftOption, 1, READ(EdgeLeft), 1},
        {OptionControl::RightOption, 1, READ(EdgeRight), 1},
        {OptionControl::ListButtonDelay, 1, READ(EdgeButtonDelay), 1},
        {OptionControl::NoDelConfirmCheck, 1, READ(SkipDeleteConfirm), -1},
    };
    EXPECT_EQ(optionBindings().size(), std::size(cases));
    for (const auto& c : cases) {
        const OptionBinding& binding = bindingOf(c.control);
        const core::SettingsRecord defaults = core::loadSettingsBytes({}).state.Record;
        record = defaults;
        // Start from the other state, so the choice is a change.
        binding.write(record, c.field == 0 ? -1 : 0);
        const core::SettingsRecord before = record;
        host.saves = 0;
        EXPECT_TRUE(options.store(c.control, c.value)) << binding.name;
        EXPECT_EQ(c.read(record), c.field) << binding.name;
        EXPECT_EQ(host.saves, 1) << binding.name;
        EXPECT_EQ(options.shown(c.control), c.value) << binding.name;
        // Nothing else moved.
        core::SettingsRecord expected = before;
        binding.write(expected, c.field);
        EXPECT_TRUE(record == expected) << binding.name;
        // The same value again is no change.
        EXPECT_FALSE(options.store(c.control, c.value)) << binding.name;
        EXPECT_EQ(host.saves, 1) << binding.name;
    }
}

TEST_F(GeneralOptionsRules, TheLocaleBoxSetsTheTextLocaleAndSaveAsForgetsTheNumberedName) {
    options.store(OptionControl::UseRealLCIDCheck, 1);
    EXPECT_EQ(state.TextLocaleId, 0);
    options.store(OptionControl::UseRealLCIDCheck, 0);
    EXPECT_EQ(state.TextLocaleId, 2057);
    EXPECT_EQ(host.forgotten, 0);
    options.store(OptionControl::SaveAs, record.SaveAsSuggestion == 1 ? 2 : 1);
    EXPECT_EQ(host.forgotten, 1);
}

TEST_F(GeneralOptionsRules, ShownValuesOutOfRangeSelectNothing) {
    record.ImagePasteOption = 9;
    record.CloseMinimizes = 5;
    record.PasteDelayMs = 50;
    EXPECT_EQ(options.shown(OptionControl::PicOption), -1);
    EXPECT_EQ(options.shown(OptionControl::CloseToTrayOption), -1);
    EXPECT_EQ(options.shown(OptionControl::Bulkscrol), 200);
}

TEST_F(GeneralOptionsRules, HotKeyLettersTakeCtrlAndCVXTakeCtrlAlt) {
    record.HotKeyCode = 0;
    record.HotKeyModifier = kModifierNone;
    EXPECT_EQ(options.chooseHotKey(listIndex("A")), kModifierCtrl);
    EXPECT_EQ(record.HotKeyCode, 65);
    EXPECT_EQ(record.HotKeyModifier, kModifierCtrl);
    EXPECT_EQ(options.chooseHotKey(listIndex("V")), kModifierCtrlAlt);
    EXPECT_EQ(record.HotKeyCode, 86);
    EXPECT_EQ(host.saves, 2);
    EXPECT_EQ(host.refreshes, 2);

    // A function key keeps the modifier, and then "None" may be chosen.
    EXPECT_EQ(options.chooseHotKey(listIndex("F5")), kModifierCtrlAlt);
    EXPECT_EQ(record.HotKeyCode, 305);
    const ModifierChoice none = options.chooseModifier(kModifierNone);
    EXPECT_FALSE(none.refused);
    EXPECT_EQ(record.HotKeyModifier, kModifierNone);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(hotKeyEntries().size(), 50u);
    EXPECT_EQ(hotKeyEntries()[std::size_t(listIndex("F12"))].code, 312);
}

TEST_F(GeneralOptionsRules, NoneWithALetterIsRefusedOnce) {
    options.chooseHotKey(listIndex("Z"));
    ModifierChoice choice = options.chooseModifier(kModifierNone);
    EXPECT_TRUE(choice.refused);
    EXPECT_EQ(choice.select, kModifierCtrl);
    EXPECT_EQ(host.messages, QStringList{"You can only select none with function keys."});
    EXPECT_EQ(record.HotKeyModifier, kModifierCtrl);
    // The focus coming back to the option is no new choice.
    choice = options.chooseModifier(kModifierNone);
    EXPECT_FALSE(choice.refused);
    EXPECT_EQ(host.messages.size(), 1);
    // The next one is.
    const int saves = host.saves;
    choice = options.chooseModifier(2);
    EXPECT_EQ(record.HotKeyModifier, 2);
    EXPECT_EQ(host.saves, saves + 1);
    // Ctrl with C goes on to Ctrl + Alt.
    options.chooseHotKey(listIndex("C"));
    choice = options.chooseModifier(kModifierCtrl);
    EXPECT_EQ(choice.select, kModifierCtrlAlt);
    EXPECT_EQ(record.HotKeyModifier, kModifierCtrlAlt);
}

TEST_F(GeneralOptionsRules, OpeningNormalisesTheStoredHotKeyOnceAndLeavesAnUnknownCode) {
    record.HotKeyCode = 'X';
    record.HotKeyModifier = kModifierCtrl;
    options.normaliseHotKey();
    EXPECT_EQ(record.HotKeyModifier, kModifierCtrlAlt);
    EXPECT_EQ(host.saves, 1);
    options.normaliseHotKey();
    EXPECT_EQ(host.saves, 1);

    // Code 5 is kept by the loader but is no entry of the list.
    record.HotKeyCode = 5;
    record.HotKeyModifier = kModifierNone;
    const core::SettingsRecord before = record;
    EXPECT_EQ(hotKeyListIndex(5), -1);
    options.normaliseHotKey();
    EXPECT_TRUE(record == before);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(host.refreshes, 1);
}

// The hot key "None" lifts the hook only when nothing else needs it.
TEST_F(GeneralOptionsRules, NoneAsHotKeyKeepsTheHookWhileScreenshotsAreSaved) {
    testing::FakePlatform fake;
    capture_paste::KeyboardHook hook{state, fake.globalKeys, fake.keyInjector, fake.clock, fake.windows, fake.files};
    host.hook = &hook;
    for (const int autoSave : {1, 0}) {
        record.AutoSavePictures = quint8(autoSave);
        options.chooseHotKey(listIndex("F8"));
        ASSERT_TRUE(hook.KeyboardHookOn());
        options.chooseHotKey(listIndex("None"));
        EXPECT_EQ(record.HotKeyCode, 0);
        EXPECT_EQ(hook.KeyboardHookOn(), autoSave == 1) << autoSave;
    }
}

TEST_F(GeneralOptionsRules, WidthTyping) {
    const struct {
        const char* text;
        float stored;
        const char* replaced;  // the text put in its place, or none
    } cases[] = {
        {"10.5", 10.5F, nullptr},
        {".", 0, nullptr},
        {"", 0, nullptr},
        {"1.2.3", 1.2F, nullptr},
        {"2.", 2, nullptr},
        {"9999999999999999999999999999999999999999", 6, "6.00"},
    };
    for (const auto& c : cases) {
        record.ReduceWidth = 77;
        const std::optional<QString> replaced = options.typeWidth(QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(record.ReduceWidth, c.stored) << c.text;
        EXPECT_EQ(replaced.has_value(), c.replaced != nullptr) << c.text;
        if (c.replaced && replaced) {
            EXPECT_EQ(*replaced, QString::fromLatin1(c.replaced));
        }
    }
    for (const QChar c : QStringLiteral("0123456789.\b")) EXPECT_TRUE(GeneralOptions::acceptsWidthCharacter(c));
    for (const QChar c : QStringLiteral("a-, e+")) EXPECT_FALSE(GeneralOptions::acceptsWidthCharacter(c));
}

TEST_F(GeneralOptionsRules, ClosingRaisesTheWidthToTheUnitsMinimum) {
    const struct {
        int unit;
        float width;
        const char* shown;  // none: the close goes ahead
    } cases[] = {
        {kInches, 0.5F, "1.00"}, {kCentimetres, 1.5F, "2.00"}, {kInches, 1.5F, nullptr}, {kCentimetres, 2, nullptr},
        {kInches, 0, "1.00"},
    };
    for (const auto& c : cases) {
        record.ReduceUnit = qint16(c.unit);
        record.ReduceWidth = c.width;
        host.saves = 0;
        const std::optional<QString> shown = options.closingWidth();
        ASSERT_EQ(shown.has_value(), c.shown != nullptr) << c.width;
        if (!c.shown) {
            EXPECT_EQ(host.saves, 0);
            continue;
        }
        EXPECT_EQ(*shown, QString::fromLatin1(c.shown));
        EXPECT_FLOAT_EQ(record.ReduceWidth, c.unit == kInches ? 1.0F : 2.0F);
        EXPECT_EQ(host.saves, 1);
    }
}

TEST_F(GeneralOptionsRules, OneKeyShortcutsRestWhereKeysAreTyping) {
    EXPECT_FALSE(formKeysActOn(OptionControl::ReduceText));
    EXPECT_FALSE(formKeysActOn(OptionControl::ListKey));
    EXPECT_FALSE(formKeysActOn(OptionControl::BGList));
    EXPECT_TRUE(formKeysActOn(OptionControl::PasteOption));
    EXPECT_TRUE(formKeysActOn(std::nullopt));
    ASSERT_TRUE(formKeyAction('0'));
    EXPECT_EQ(formKeyAction('0')->control, OptionControl::BulkStartOption);
    EXPECT_EQ(formKeyAction(190)->action, KeyAction::SwitchInPlace);
    EXPECT_EQ(formKeyAction('S')->action, KeyAction::Invert);
    EXPECT_FALSE(formKeyAction('J'));
    EXPECT_FALSE(formKeyAction('N'));
}

TEST(GeneralOptionsHelp, EachKeyGivesItsHeadingAndBlocks) {
    const struct {
        const char* key;
        const char* heading;
        const char* firstStart;
        bool second;
    } cases[] = {
        {"bs", "Restart Filename Numbering at 001 on each new Bulk Save As", "When you use Save As on multiple", true},
        {"bg", "Bulk Save As Graphic Format", "If you select Save As from Tolvane's context menu and there", false},
        {"saveas", "Choose the file name suggestions you want when Saving As.", "\r\n1. The Save As dialog", true},
        {"clear", "Clear Clips on Shutdown", "This option will erase", false},
        {"lcid", "Language Packs", "If you use a non English language pack", false},
        {"closetotray", "Close Button Just Minimizes", "With this option selected, closing the window", false},
        {"graphicformat", "Large Graphic Clip Format", "You can save large graphic clips", false},
        {"bulk", "Paste Delay", "When you paste, Tolvane retrieves", false},
        {"picopt", "Image pasting options", "There are two formats", true},
        {"taskbar", "Show in Task Bar when minimized", "If you select No here", false},
        {"filepaste", "Paste File Clips", "When you cut or copy files in Windows", true},
        {"gcopy", "Create graphic clips during file copy.", "If this option is checked", false},
        {"startmenu", "Start when Windows starts", "Choose \"Yes.\" to have Tolvane start", false},
        {"nodelconfirm", "Skip \"Are you sure\" dialog when permanently deleting clips", "Check this option", false},
        {"sound", "Sound ", "Adds a sound when clips are captured, pasted or both.", false},
        {"red", "Width for image reductions", "This is the width you want", false},
        {"pasteoptionframe", "Paste Mode Option", "You can paste either directly", true},
        {"functionframe", "Activation by hot key", "You can activate your clipboard by hot key. Please", true},
        {"frame4", "Paste Method Option", "With Primary selected", true},
        {"topoption", "Activation by Screen Edge Button", "For fast activation", false},
        {"startminimizedoption", "Start Minimized", "Choose no to start on screen.\r\n\r\nChoose yes", false},
        {"frame8", "Reminder", "Once the yellow section is full (25 clips)", false},
        {"helpframe", "Help and Close", "Shows help for the item the mouse is over.\r\n\r\nKEYBOARD USERS", false},
    };
    EXPECT_EQ(generalOptionsHelpKeys().size(), std::size(cases));
    for (const auto& c : cases) {
        const std::optional<GeneralHelp> help = generalOptionsHelp(QString::fromLatin1(c.key));
        ASSERT_TRUE(help) << c.key;
        EXPECT_EQ(help->heading, QString::fromLatin1(c.heading)) << c.key;
        EXPECT_TRUE(help->first.startsWith(QString::fromLatin1(c.firstStart))) << c.key;
        EXPECT_EQ(!help->second.isEmpty(), c.second) << c.key;
    }
    EXPECT_EQ(generalOptionsHelp(QStringLiteral("pasteoptionframe"))->second,
              "EXAMPLE:-\r\nDIRECT, Click pastes - Ctrl+Click just loads clipboard.\r\nINDIRECT, Click just loads "
              "clipboard - Ctrl+Click pastes.");
    EXPECT_FALSE(generalOptionsHelp(QStringLiteral("nothing")));

    HelpPanelKey shown;
    EXPECT_TRUE(shown.change(QStringLiteral("bs")));
    EXPECT_FALSE(shown.change(QStringLiteral("bs")));
    EXPECT_TRUE(shown.change(QStringLiteral("bg")));
}

// The autostart entry in a throwaway configuration folder (as $XDG_CONFIG_HOME), as the program
// writes it.
class AutostartEntry : public ::testing::Test {
protected:
    AutostartEntry() { state.Settings.Record = core::loadSettingsBytes({}).state.Record; }

    QString entryPath() const { return config.path() + QStringLiteral("/autostart/Ovanta.desktop"); }

    QTemporaryDir config;
    platform::LinuxFileSystem files;
    core::Shortcuts shortcuts{files, core::ShortcutFolders{config.path() + QStringLiteral("/autostart/"), {}}};
    ShortcutStartupEntry entry{shortcuts, QStringLiteral("/opt/my apps/ovanta"), QStringLiteral("Ovanta")};
    core::AppState state;
    RecordingHost host;
    GeneralOptions options{state, host, entry};
};

TEST_F(AutostartEntry, YesWritesTheEntryAndNoRemovesIt) {
    ASSERT_TRUE(config.isValid());
    EXPECT_FALSE(options.CheckForShortcut());
    EXPECT_TRUE(options.chooseStartup(true));
    QFile written(entryPath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Exec=\"/opt/my apps/ovanta\""));
    EXPECT_TRUE(options.CheckForShortcut());
    EXPECT_FALSE(options.chooseStartup(false));
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_TRUE(host.messages.isEmpty());
    // Nothing of the record is written by the entry.
    EXPECT_EQ(host.saves, 0);
}

TEST_F(AutostartEntry, AnEntryRemovedByHandReadsNo) {
    options.chooseStartup(true);
    ASSERT_TRUE(QFile::remove(entryPath()));
    EXPECT_FALSE(options.CheckForShortcut());
}

TEST_F(AutostartEntry, AFolderThatCannotBeWrittenWarnsAndLeavesNo) {
    // A file where the autostart folder should be: no entry can go in, whoever runs the test.
    QFile blocker(config.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(options.chooseStartup(true));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith("The start-up entry \"" + entryPath() + "\" could not be written: "))
        << host.messages[0].toStdString();
}

}  // namespace
}  // namespace ovanta::menus_options
