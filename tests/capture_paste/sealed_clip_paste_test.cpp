// Pasting and loading clips of the current encrypted form: the key the record names opens it;
// a record of another key or a damaged one says so and gives nothing.
#include <gtest/gtest.h>

#include "capture_paste/clip_text_reader.h"
#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"
#include "paste_fixture.h"

namespace ovanta::testing {
namespace {

class SealedClips : public PasteFixture {
protected:
    SealedClips() { logOn(state.Keys); }

    static void logOn(core::ClipKeys& keys) {
        keys.setSealKey(core::MakeRandomSealKey());
        keys.MakeClipKey(u"secret word");
    }
    core::ClipFileSet addSealed(const core::ClipFileSet& files, const QString& text,
                                const core::ClipKeys& keys) {
        return addClip(files, core::textClipData(core::EncipherClipContent(keys, text)));
    }
};

TEST_F(SealedClips, TheLoggedOnKeyPastesIt) {
    EXPECT_TRUE(paste(addSealed(cell(0), QStringLiteral("Bank PIN 1234"), state.Keys)));
    EXPECT_EQ(clipboardText(), QStringLiteral("Bank PIN 1234"));
    EXPECT_TRUE(fake.messageBox.shownTexts().isEmpty());

    activation.LoadClipText(cell(0).data, cell(0).description);
    EXPECT_EQ(state.ResultText, QStringLiteral("Bank PIN 1234"));

    const core::LogOnClipCipher cipher(state.Keys);
    capture_paste::ClipTextReader reader(fake.files, fake.clock, QLocale::c(), &cipher);
    EXPECT_EQ(reader.ReadClipText(cell(0).data, cell(0).description), QStringLiteral("Bank PIN 1234"));
}

TEST_F(SealedClips, AnotherKeyOrADamagedRecordSaysSoAndPastesNothing) {
    core::ClipKeys other;
    logOn(other);
    const core::ClipFileSet foreign = addSealed(cell(1), QStringLiteral("theirs"), other);
    QByteArray damaged = core::textClipData(core::EncipherClipContent(state.Keys, QStringLiteral("mine")));
    damaged[damaged.size() - 3] = char(damaged[damaged.size() - 3] ^ 0x40);
    const core::ClipFileSet broken = addClip(cell(2), damaged);
    fake.clipboard.otherProgramSets({{13, platform::toUnicodeTextFormat(QStringLiteral("before"))}});

    struct Case {
        core::ClipFileSet files;
        QString message;
    } cases[] = {
        {foreign, QStringLiteral("This clip was encrypted under another master password.")},
        {broken, QStringLiteral("This encrypted clip is damaged.")},
    };
    const core::LogOnClipCipher cipher(state.Keys);
    capture_paste::ClipTextReader reader(fake.files, fake.clock, QLocale::c(), &cipher);
    for (const Case& c : cases) {
        EXPECT_FALSE(paste(c.files));
        EXPECT_EQ(clipboardText(), QStringLiteral("before"));
        EXPECT_EQ(fake.messageBox.shownTexts().last(), c.message);

        state.ResultText = QStringLiteral("unchanged");
        activation.LoadClipText(c.files.data, c.files.description);
        EXPECT_EQ(state.ResultText, QStringLiteral("unchanged"));
        EXPECT_EQ(fake.messageBox.shownTexts().last(), c.message);

        EXPECT_FALSE(reader.ReadClipText(c.files.data, c.files.description).has_value());
    }
    EXPECT_EQ(keys(), "");
}

}  // namespace
}  // namespace ovanta::testing
