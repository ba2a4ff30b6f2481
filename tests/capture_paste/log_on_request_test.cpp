// The log-on request over doubles: which dialog, what the road does before it.
#include <gtest/gtest.h>

#include "capture_paste/log_on_request.h"
#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_protection_port.h"

namespace {

using namespace ovanta;
using capture_paste::EnsureClipKey;
using capture_paste::LogOnRoad;
using Calls = std::vector<std::string>;

// Runs EnsureClipKey over doubles. Its return value says whether a clip key is at hand; which
// dialog was asked for is read from protection.log, and the outcome for the caller from
// state.DialogResult.
class LogOnRequest : public ::testing::Test {
protected:
    LogOnRequest() {
        // Ends with a slash because the tests append the file name directly.
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        fake.files.addFolder(state.ClipDataFolder);
    }

    bool request(LogOnRoad road = LogOnRoad::Paste) {
        return EnsureClipKey(state, fake.files, fake.sound, protection, road);
    }

    ovanta::testing::FakePlatform fake;
    ovanta::testing::RecordingProtectionPort protection;
    core::AppState state;
};

TEST_F(LogOnRequest, APasswordFileSpeltAnyWayAsksForTheLogOn) {
    for (const char* name : {"Keys.dat", "keys.dat", "KEYS.DAT"}) {
        SCOPED_TRACE(name);
        const QString path = state.ClipDataFolder + QLatin1String(name);
        // Non-empty content is what leads to the log-on dialog; an empty file takes the other
        // routes tested below.
        fake.files.addFile(path, QByteArray(112, 'k'));
        protection.log.clear();
        fake.sound.clear();
        // Asking for the password is not yet being logged on, so the answer is still false.
        EXPECT_FALSE(request());
        EXPECT_EQ(protection.log.calls(), Calls{"ShowGetPassword()"});
        EXPECT_EQ(fake.sound.played(), QStringList{"exclamation"});
        // Leaves one spelling at a time in the folder, so a pass cannot succeed through the file
        // of the one before.
        fake.files.removeFile(path);
    }
}

TEST_F(LogOnRequest, OnlyThePasteRoadSoundsAndTheEmailRoadCentresOverTheEditor) {
    fake.files.addFile(state.ClipDataFolder + QStringLiteral("Keys.dat"), QByteArray(64, 'k'));
    // The editor road has to go first: it must leave DialogResult at 0, and the email road then
    // sets it to 9.
    request(LogOnRoad::Editor);
    EXPECT_TRUE(fake.sound.played().isEmpty());
    EXPECT_EQ(state.DialogResult, 0);
    request(LogOnRoad::EncryptEmail);
    EXPECT_EQ(state.DialogResult, 9);
}

// Whatever lies where the password file belongs stays there until the user has answered: the
// new password replaces it whole, and a "No" leaves it as it was.
TEST_F(LogOnRequest, WithoutAPasswordFileTheUserConfirmsBeforeMakingOne) {
    enum class Keys { Missing, Empty, Fifo };
    struct Case {
        const char* what;
        Keys keys;
        bool confirmed;
        Calls calls;
    };
    // The order counts: the password form may appear only after the question has been answered
    // with yes.
    const Calls confirmedCalls{"ConfirmNewMasterPassword()", "ShowMainPasswordForm()"};
    for (const Case& c : {Case{"missing, confirmed", Keys::Missing, true, confirmedCalls},
                          Case{"empty, confirmed", Keys::Empty, true, confirmedCalls},
                          Case{"empty, declined", Keys::Empty, false, {"ConfirmNewMasterPassword()"}},
                          Case{"a FIFO, declined", Keys::Fifo, false, {"ConfirmNewMasterPassword()"}},
                          Case{"missing, declined", Keys::Missing, false, {"ConfirmNewMasterPassword()"}}}) {
        SCOPED_TRACE(c.what);
        const QString keys = state.ClipDataFolder + QStringLiteral("Keys.dat");
        // Clears away the file of the previous case. This must come before clearCalls(), or the
        // test's own removal would be counted in the check for Remove calls below.
        fake.files.removeFile(keys);
        if (c.keys == Keys::Empty) fake.files.addFile(keys, "");
        if (c.keys == Keys::Fifo) fake.files.addSpecialFile(keys);
        fake.files.clearCalls();
        protection.log.clear();
        protection.confirmNewPasswordAnswers.push(c.confirmed);
        state.DialogResult = 0;
        EXPECT_FALSE(request());
        EXPECT_EQ(protection.log.calls(), c.calls);
        EXPECT_EQ(fake.files.exists(keys), c.keys != Keys::Missing) << "nothing is removed before the answer";
        EXPECT_EQ(fake.files.callCount(ovanta::testing::FileOp::Remove, keys), 0);
        // A refusal is reported as 1. After a yes the value stays at the 0 set before the request,
        // since the password form is still to be filled in.
        EXPECT_EQ(state.DialogResult, c.confirmed ? 0 : 1);
    }
}

TEST_F(LogOnRequest, AnEmptyPasswordFileInACloudFolderHasNotArrivedYet) {
    // The folder's place is what changes the result: the same empty file under /data leads to the
    // question about a new password. Here that question must not come, as a new password would
    // replace a file that is still on its way.
    state.ClipDataFolder = QStringLiteral("/home/al/OneDrive/Clip_Data/");
    fake.files.addFolder(state.ClipDataFolder);
    const QString keys = state.ClipDataFolder + QStringLiteral("Keys.dat");
    fake.files.addFile(keys, "");
    EXPECT_FALSE(request());
    EXPECT_EQ(protection.log.calls(), Calls{"SayPasswordFileNotArrived()"});
    EXPECT_TRUE(fake.files.exists(keys));
    EXPECT_EQ(state.DialogResult, 1);
}

TEST_F(LogOnRequest, LoggedOnNothingIsAsked) {
    // With the key already made, the request succeeds although the folder holds no password file.
    state.Keys.MakeClipKey(u"secret word");
    EXPECT_TRUE(request());
    EXPECT_TRUE(protection.log.calls().empty());
    EXPECT_TRUE(fake.sound.played().isEmpty());
}

}  // namespace
