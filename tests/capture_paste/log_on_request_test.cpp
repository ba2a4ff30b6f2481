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

class LogOnRequest : public ::testing::Test {
protected:
    LogOnRequest() {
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
        fake.files.addFile(path, QByteArray(112, 'k'));
        protection.log.clear();
        fake.sound.clear();
        EXPECT_FALSE(request());
        EXPECT_EQ(protection.log.calls(), Calls{"ShowGetPassword()"});
        EXPECT_EQ(fake.sound.played(), QStringList{"exclamation"});
        fake.files.removeFile(path);
    }
}

TEST_F(LogOnRequest, OnlyThePasteRoadSoundsAndTheEmailRoadCentresOverTheEditor) {
    fake.files.addFile(state.ClipDataFolder + QStringLiteral("Keys.dat"), QByteArray(64, 'k'));
    request(LogOnRoad::Editor);
    EXPECT_TRUE(fake.sound.played().isEmpty());
    EXPECT_EQ(state.DialogResult, 0);
    request(LogOnRoad::EncryptEmail);
    EXPECT_EQ(state.DialogResult, 9);
}

TEST_F(LogOnRequest, WithoutAPasswordFileTheUserConfirmsBeforeMakingOne) {
    struct Case {
        const char* what;
        bool emptyFile;
        bool confirmed;
        Calls calls;
    };
    for (const Case& c :
         {Case{"missing, confirmed", false, true, {"ConfirmNewMasterPassword()", "ShowMainPasswordForm()"}},
          Case{"empty, confirmed", true, true, {"ConfirmNewMasterPassword()", "ShowMainPasswordForm()"}},
          Case{"missing, declined", false, false, {"ConfirmNewMasterPassword()"}}}) {
        SCOPED_TRACE(c.what);
        const QString keys = state.ClipDataFolder + QStringLiteral("Keys.dat");
        if (c.emptyFile) fake.files.addFile(keys, "");
        protection.log.clear();
        protection.confirmNewPasswordAnswers.push(c.confirmed);
        state.DialogResult = 0;
        EXPECT_FALSE(request());
        EXPECT_EQ(protection.log.calls(), c.calls);
        EXPECT_FALSE(fake.files.exists(keys)) << "an empty Keys.dat outside a cloud folder goes";
        EXPECT_EQ(state.DialogResult, c.confirmed ? 0 : 1);
    }
}

TEST_F(LogOnRequest, AnEmptyPasswordFileInACloudFolderHasNotArrivedYet) {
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
    state.Keys.MakeClipKey(u"secret word");
    EXPECT_TRUE(request());
    EXPECT_TRUE(protection.log.calls().empty());
    EXPECT_TRUE(fake.sound.played().isEmpty());
}

}  // namespace
