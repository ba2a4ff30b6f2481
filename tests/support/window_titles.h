// The caption each window of the program shows on its drawn title strip, by the window's name:
// one table for every check of the strips. A window with the drawn chrome whose name the table
// lacks fails the check, so that a window added later gets its row.
#pragma once

#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/look/window_chrome.h"

namespace ovanta::testing {

struct ExpectedTitle {
    const char* window;   // the window's name (its objectName)
    const char* pattern;  // the whole caption as a regular expression; %P: the program's title
};

// "To use mouse here, hold down the Ctrl key" is the title of the two preview windows alone.
inline constexpr ExpectedTitle kExpectedTitles[] = {
    // The large windows: the main window's caption names its view, sheet, the program and the
    // time; the floating column shows its cell's caption; the planner its year.
    {"Edit", R"(.* \(.*\)  -  %P  -  .+)"},
    {"List", R"((?!To use mouse here).+)"},
    {"YP", R"( Year Planner \d{4})"},
    {"EditClip", R"((?!To use mouse here).*)"},
    // The preview windows.
    {"Viewer", R"(To use mouse here, hold down the Ctrl key)"},
    {"ViewerYP", R"(To use mouse here, hold down the Ctrl key)"},
    // The small dialogs of the main window, the floating column and the menus.
    {"Rename", R"(Rename Clip)"},
    {"Recolor", R"( Highlight Clip)"},
    {"GetAutoClipName", R"(Choose Name)"},
    {"OverwriteForm", R"(%P)"},
    {"ConfDelForm", R"(Confirm Delete)"},
    {"SaveChanges", R"(%P)"},
    {"TextOrGraphic", R"(Choose Editor)"},
    {"ExcludeForm", R"(Tolvane)"},
    {"FFOptionsForm", R"(FF Button Options)"},
    {"FileTypeForm", R"(File Type)"},
    {"FontNameForm", R"(Font\.\.\.)"},
    {"SettingsForm", R"(Options)"},
    {"SlotNosColorForm", R"(Number Font)"},
    {"ViewSettingsForm", R"(Options for - View \d+: .*)"},
    {"Colors", R"(Header Colors)"},
    {"TxtSettings", R"(Txt Button Options)"},
    {"AutoTxtSettings", R"(Text Processing Options)"},
    {"FinderForm", R"(Find\.\.\.)"},
    {"ReplaceForm", R"(Replace)"},
    {"SpellForm", R"(Spelling)"},
    // The graphics editor's question, pattern chooser, blocks and clip art picker.
    {"ExitForm", R"(Save \?)"},
    {"PaternForm", R"(Patterns)"},
    {"NewBlockForm", R"(Blocks and lines)"},
    {"ArtForm", R"(%P)"},
    {"GifWarnForm", R"(Caution)"},
    // The year planner's dialogs and the daily alarm.
    {"RecolorYP", R"(Highlight Clip)"},
    {"ReminderGet", R"(Reminder)"},
    {"EditYP", R"(Editor)"},
    // Protection: the password dialogs and the encryption options.
    {"MainPasswordForm", R"(%P)"},
    {"GetPassword", R"( Encryption Password)"},
    {"EncryptOptions", R"(Options)"},
    // The shared windows of the look.
    {"ColorPicker", R"(Color Picker - Hit Esc to copy color)"},
    {"MBox", R"(%P)"},
    {"PleaseWait", R"(%P)"},
    {"SavingForm", R"(Saving)"},
    {"AboutForm", R"(.+)"},
    {"Justloading", R"(%P)"},
    {"ShutdownForm", R"(%P)"},
    {"NewUser", R"(.+)"},
    {"MessageForm", R"(.+)"},
    {"DebugForm", R"(.+)"},
    {"ReporterForm", R"(.+)"},
    // The script's windows.
    {"CancelScriptForm", R"(.+)"},
    {"AbortForm", R"(.+)"},
    {"PauseForm", R"(.+)"},
    {"MenuForm", R"(Script Menu)"},
    {"InputForm", R"(.+)"},
    {"InputForm2", R"(.+)"},
    {"MouseForm", R"(.+)"},
    {"Gather2Form", R"(Copy the clips you want to combine)"},
};

// The window's drawn chrome, if it has one.
inline core::WindowChrome* chromeOf(const QWidget& window) {
    return window.findChild<core::WindowChrome*>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's title strip reads the caption the table gives for its name. The dynamic rows only
// ask for a caption of the window's own, never the previews' line.
inline ::testing::AssertionResult stripReadsItsTitle(const QWidget& window, const QString& programTitle) {
    const core::WindowChrome* chrome = chromeOf(window);
    if (!chrome)
        return ::testing::AssertionFailure() << window.objectName().toStdString() << " has no title strip";
    const QString name = window.objectName();
    const QString shown = chrome->MoverLabel->text();
    for (const ExpectedTitle& row : kExpectedTitles) {
        if (name != QLatin1String(row.window)) continue;
        QString pattern = QString::fromUtf8(row.pattern);
        pattern.replace(QStringLiteral("%P"), QRegularExpression::escape(programTitle));
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        if (whole.match(shown).hasMatch()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << name.toStdString() << "'s strip reads \"" << shown.toStdString() << "\", expected \""
               << row.pattern << "\"";
    }
    return ::testing::AssertionFailure() << "no expected title for the window " << name.toStdString()
                                         << " (its strip reads \"" << shown.toStdString() << "\")";
}

}  // namespace ovanta::testing
