// The real program against copies that strain it: an owner that hangs while a paste is asked
// for, and a text far larger than a clip may hold.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <csignal>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "platform/clipboard.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"

namespace {

using ovanta::testing::runWhileServing;
using ovanta::testing::startXclipCopy;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;

constexpr int kTwoTicksMs = 2500;

bool reportShown() {
    return runWhileServing(QStringLiteral("xdotool"), {"search", "--name", "has a problem!"}).exitCode == 0;
}

class OvantaClipboardBounds : public ovanta::testing::CopyingProgramTest {
protected:
    void TearDown() override {
        if (holder) {
            holder->kill();
            holder->waitForFinished(5000);
        }
        CopyingProgramTest::TearDown();
    }

    QString slotText(int slot) const {
        QFile file(slotsFolder + QStringLiteral("/Clip%1.img").arg(slot));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const ovanta::core::ClipDataFile clip = ovanta::core::parseClipDataFile(file.readAll());
        const auto* text = clip.findBlock(13);
        return text ? ovanta::platform::fromUnicodeTextFormat(text->data) : QString();
    }
    bool waitForSlotText(int slot, const QString& text, int timeoutMs = kTwoTicksMs) {
        return waitUntil([&] { return slotText(slot) == text; }, timeoutMs);
    }

    void secondInstance(const QStringList& arguments) {
        QProcess second;
        second.setProcessEnvironment(home.environment());
        second.start(programFile(), arguments);
        ASSERT_TRUE(second.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(second.exitCode(), 0);
    }

    // The peak of the program's resident memory so far, in KiB.
    qint64 peakResidentKiB() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    std::unique_ptr<QProcess> holder;
};

// A paste asked for while a hung program holds the clipboard is dropped once the report has
// been shown; the copy made after the hung program ended is captured and stays on the clipboard.
// The hung owner lists its targets only: its copy leaves no clip.
TEST_F(OvantaClipboardBounds, APasteAskedForDuringAStallNeverOverwritesTheNextCopy) {
    startProgram();
    pause(300);
    copier = startXclipCopy("slot text");
    ASSERT_TRUE(waitForSlotText(0, "slot text"));

    holder = std::make_unique<QProcess>();
    holder->start(QStringLiteral(OVANTA_CLIPBOARD_SOURCE), {"--stall", "text/plain;charset=utf-8=held"});
    ASSERT_TRUE(holder->waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return reportShown(); }, 15000)) << "no clipboard-locked report";

    secondInstance({"Z1X"});
    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(5000));
    ASSERT_TRUE(waitUntil([&] { return !reportShown(); }, 5000)) << "the report stays after the holder ended";

    copier = startXclipCopy("newer copy");
    ASSERT_TRUE(waitForSlotText(0, "newer copy"));
    pause(kTwoTicksMs);
    EXPECT_EQ(xclipPaste(), "newer copy") << "the paste ran late over the newer copy";
    EXPECT_EQ(clipCount(), 2);
    EXPECT_EQ(slotText(1), "slot text");
}

// A text of 300 MiB is above what a clip may hold: it is given up while it arrives, no empty
// clip is stored, and the program's memory stays far below the size of the copy.
TEST_F(OvantaClipboardBounds, AHugeCopyIsGivenUpWithinBoundedMemory) {
    QTemporaryFile huge(QDir::tempPath() + QStringLiteral("/ovanta-huge-XXXXXX.txt"));
    ASSERT_TRUE(huge.open());
    const QByteArray line = QByteArray(99, 'x') + '\n';
    QByteArray block;
    for (int i = 0; i < 10486; ++i) block += line;  // about 1 MiB
    for (int i = 0; i < 300; ++i) ASSERT_EQ(huge.write(block), block.size());
    huge.close();

    startProgram();
    const QString mainWindow = ovanta::testing::waitForVisibleWindow(program.processId(), "^Ovanta$", 10000);
    pause(300);
    copier = startXclipCopy("small one");
    ASSERT_TRUE(waitForSlotText(0, "small one"));

    copier = std::make_unique<QProcess>();
    copier->start(QStringLiteral("xclip"),
                  {"-selection", "clipboard", "-t", "UTF8_STRING", "-i", huge.fileName()});
    ASSERT_TRUE(copier->waitForStarted(5000));
    // Given up, the transfer leaves xclip without its reader: it ends.
    waitUntil([&] { return copier->state() == QProcess::NotRunning; }, 15000);
    pause(kTwoTicksMs);
    copier.reset();
    const qint64 peak = peakResidentKiB();
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, 1024 * 1024) << "peak resident memory in KiB";
    EXPECT_EQ(clipCount(), 1) << "no clip for a copy above the cap";
    EXPECT_EQ(slotText(0), "small one");

    // The refusal is said once, in the program's message box; the user answers it.
    QStringList boxes;
    waitUntil(
        [&] {
            boxes = ovanta::testing::visibleWindowsOf(program.processId(), "^Ovanta$");
            boxes.removeAll(mainWindow);
            return !boxes.isEmpty();
        },
        10000);
    ASSERT_EQ(boxes.size(), 1) << "the refused copy is said in one box";
    EXPECT_TRUE(ovanta::testing::xdotool({"windowactivate", "--sync", boxes.front()}));
    EXPECT_TRUE(ovanta::testing::xdotool({"key", "--clearmodifiers", "Return"}));

    // On a loaded machine the huge transfer may still run: the next copy comes after it.
    copier = startXclipCopy("after the huge one");
    EXPECT_TRUE(waitForSlotText(0, "after the huge one", 15000));
}

}  // namespace
