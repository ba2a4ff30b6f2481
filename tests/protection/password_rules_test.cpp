/*
 * Checks the decisions behind the password dialogs as plain functions, with no widget or
 * application object. Tables of inputs go through the refusal texts, the choice of the window to
 * open over, the watcher's next action and the width of the progress bar. The two placement
 * functions also reset the request values passed to them, so a request is used up by one call, and
 * the tests check that next to the returned box.
 */
#include <gtest/gtest.h>

#include "protection/password_rules.h"
#include "protection/re_encrypt_notice.h"

namespace {

using namespace ovanta::protection;
using ovanta::core::TwipsBox;

TEST(PasswordRules, RefusalMessagesAskToReEnter) {
    EXPECT_EQ(refusalMessage(ovanta::core::PasswordRefusal::EntriesDiffer),
              QStringLiteral("The two password entries are not the same.\r\nPlease re-enter."));
    EXPECT_EQ(refusalMessage(ovanta::core::PasswordRefusal::TooShort),
              QStringLiteral("Password must be at least 2 characters.\r\nPlease re-enter."));
    EXPECT_EQ(refusalMessage(ovanta::core::PasswordRefusal::AllTheSame),
              QStringLiteral("Password must contain different characters.\r\nPlease re-enter."));
    EXPECT_TRUE(refusalMessage(ovanta::core::PasswordRefusal::Empty).isEmpty());
    EXPECT_TRUE(refusalMessage(ovanta::core::PasswordRefusal::None).isEmpty());
    EXPECT_FALSE(isPasswordEntryLongEnough(u" x "));
    EXPECT_TRUE(isPasswordEntryLongEnough(u"xy"));
}

TEST(PasswordRules, TheDialogsOpenOverTheWindowTheyServe) {
    // Four different boxes, so a placement over the wrong window can't pass by chance.
    const TwipsBox editor{100, 100, 9000, 6000}, options{200, 200, 5000, 4000}, column{30000, 0, 2000, 9000},
        main{50, 50, 8000, 7000};
    struct Case {
        const char* what;
        PasswordHostWindows hosts;
        qint32 fromList;
        qint32 dialogResult;
        TwipsBox getPassword;
        bool overWindow;
        TwipsBox mainPassword;
    };
    // A dialog result of 9 marks the e-mail request. With an editor open the prompt is centred
    // over it; without one it falls back to the options window and is not centred.
    const Case cases[] = {
        {"the editor first", {editor, options, column, main}, 1, 0, editor, false, editor},
        {"then the options", {std::nullopt, options, column, main}, 0, 0, options, false, main},
        {"the column when it asked", {std::nullopt, std::nullopt, column, main}, 1, 0, column, false, column},
        {"the column that did not ask", {std::nullopt, std::nullopt, column, main}, 0, 0, main, false, main},
        {"the e-mail road: over the editor", {editor, options, column, main}, 0, 9, editor, true, editor},
        {"the e-mail road without an editor",
         {std::nullopt, options, column, main},
         0,
         9,
         options,
         false,
         main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Local copies, because the functions take these by reference and set them to 0; the table
        // stays as it was.
        qint32 fromList = c.fromList, result = c.dialogResult;
        const PasswordPlacement get = getPasswordPlacement(c.hosts, fromList, result);
        EXPECT_EQ(get.over, c.getPassword);
        EXPECT_EQ(get.centreOverWindow, c.overWindow);
        EXPECT_EQ(fromList, 0);
        EXPECT_EQ(result, 0);
        // The first call cleared the request, so it is put back before the second function reads
        // it.
        fromList = c.fromList;
        EXPECT_EQ(mainPasswordPlacement(c.hosts, fromList).over, c.mainPassword);
        EXPECT_EQ(fromList, 0);
    }
}

TEST(PasswordRules, TheWatcherRestsWhileTheOtherDialogIsUpAndClosesInACloudFolder) {
    struct Case {
        PasswordWatchInput input;
        PasswordWatchAction action;
    };
    const Case cases[] = {
        {{true, true, false}, PasswordWatchAction::Idle},
        {{false, true, false}, PasswordWatchAction::Close},
        {{false, true, true}, PasswordWatchAction::FollowMonitor},
        {{false, false, false}, PasswordWatchAction::FollowMonitor},
    };
    for (const Case& c : cases) EXPECT_EQ(passwordWatchTick(c.input), c.action);
}

TEST(PasswordRules, TheProgressBarGrowsWithTheSteps) {
    EXPECT_EQ(progressBarWidth(4200, 0, 10), 60);
    // These widths fit a 60 twip start plus the finished share: 4200 * 5 / 10 + 60 = 2160. At 10
    // of 10 the sum would be 4260, so it is held at the full 4200, and a total of 0 gives the full
    // width without dividing.
    EXPECT_EQ(progressBarWidth(4200, 5, 10), 2160);
    EXPECT_EQ(progressBarWidth(4200, 10, 10), 4200);
    EXPECT_EQ(progressBarWidth(4200, 0, 0), 4200);
}

TEST(PasswordRules, WipeLeavesNothing) {
    QString text = QStringLiteral("secret");
    wipe(text);
    EXPECT_TRUE(text.isEmpty());
}

}  // namespace
