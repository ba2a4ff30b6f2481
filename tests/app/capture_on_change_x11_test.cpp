// The real program under X: copies made by another program faster than the watcher's tick are
// each captured as they come, in order, and a repeat is still dropped.
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/formats/clip_data_file.h"
#include "platform/clipboard.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"

namespace {

using namespace ovanta;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;

constexpr int kCopies = 10;
// Ten copies take about two seconds, less than the wait for two ticks, so reading the clipboard on
// ticks alone would miss most of them.
constexpr int kCopyEveryMs = 200;  // five a second: each is read before the next replaces it
constexpr int kTwoTicksMs = 2500;

class CaptureOnChange : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        // The store paths come from the home folder, so the base SetUp has to run first.
        const QString store = home.dataFolder() + "Clip_Data";
        slotsFolder = store + "/Clips";
        historyFolder = store + "/Group99";
        startProgram();
        // The watcher runs from the end of the start-up on.
        waitUntil([] { return false; }, 300);
    }

    void TearDown() override {
        // Destroying a QProcess kills its program, so no xclip is left when the base class tears
        // down.
        copiers.clear();
        ProgramTest::TearDown();
    }

    void copy(const QString& text) {
        // Under X the owner of a selection serves its contents, so each xclip is kept alive here;
        // dropping the QProcess would take the text away with it.
        copiers.push_back(startXclipCopy(text.toUtf8()));
        ASSERT_TRUE(copiers.back());
        // The condition is never true, which makes this a plain pause that keeps events running.
        waitUntil([] { return false; }, kCopyEveryMs);
    }

    // A missing file and a clip without Unicode text both give an empty string, which then fails
    // the caller's comparison.
    static QString textOf(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        const core::ClipDataFile clip = core::parseClipDataFile(file.readAll());
        const core::ClipFormatBlock* text = clip.findBlock(qint32(platform::clipboard_format::UnicodeText));
        return text ? platform::fromUnicodeTextFormat(text->data) : QString();
    }
    QString slotText(int slot) const { return textOf(slotsFolder + QStringLiteral("/Clip%1.img").arg(slot)); }
    QString historyText(int cell) const {
        return textOf(historyFolder + QStringLiteral("/Group.%1").arg(cell));
    }
    int clipCount() const { return int(QDir(slotsFolder).entryList({"Clip*.img"}, QDir::Files).size()); }
    bool waitForHistory(int count) {
        // Cells count from 0, so a count of 10 waits for Group.9; only the last cell is looked at.
        return waitUntil(
            [&] { return QFile::exists(historyFolder + QStringLiteral("/Group.%1").arg(count - 1)); },
            kTwoTicksMs);
    }

    QString slotsFolder;
    QString historyFolder;
    std::vector<std::unique_ptr<QProcess>> copiers;
};

TEST_F(CaptureOnChange, TenQuickCopiesAllArriveInOrderAndARepeatGivesOneClip) {
    QStringList texts;
    for (int i = 0; i < kCopies; ++i) texts.append(QStringLiteral("quick copy %1").arg(i));
    for (const QString& text : texts) ASSERT_NO_FATAL_FAILURE(copy(text));
    waitForHistory(kCopies);
    // A further wait after the last expected clip, so that a surplus one would have time to appear
    // before the count.
    waitUntil([] { return false; }, kTwoTicksMs);

    // The newest is in the first slot.
    EXPECT_EQ(clipCount(), kCopies);
    QStringList slotTexts;
    QStringList historyTexts;
    for (int i = 0; i < kCopies; ++i) {
        // Slots run from newest to oldest and the ring from oldest to newest. With ten copies slot
        // 0 holds "quick copy 9" and cell 0 "quick copy 0", so prepending the slots brings both
        // lists into copy order.
        slotTexts.prepend(slotText(i));
        historyTexts.append(historyText(i));
    }
    EXPECT_EQ(slotTexts, texts);
    EXPECT_EQ(historyTexts, texts);

    ASSERT_NO_FATAL_FAILURE(copy("the same twice"));
    ASSERT_NO_FATAL_FAILURE(copy("the same twice"));
    ASSERT_TRUE(waitForHistory(kCopies + 1));
    waitUntil([] { return false; }, kTwoTicksMs);
    EXPECT_EQ(clipCount(), kCopies + 1);
    EXPECT_EQ(slotText(0), "the same twice");
    // The former newest clip moved down by exactly one slot; a repeat that was stored would have
    // pushed it to slot 2.
    EXPECT_EQ(slotText(1), texts.last());
}

}  // namespace
