// Bursts of ten copies a few milliseconds apart (5, 10, 20 and 100 ms) by a bare X owner of
// its own (clipboard_burst), against the real program in a throwaway home, and beside it the
// floor: the same bursts with no program running. For each spacing it reports in how many
// bursts the clipboard ended on the burst's last copy, and how many of the copies that held
// the clipboard for at least 50 ms became clips, in order (read from the slots' files).
// Needs an X server (DISPLAY); without one it says so and ends.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <vector>

#include "core/formats/clip_data_file.h"
#include "platform/clipboard.h"
#include "program_home.h"

// The bursting owner is built with the tests.
#ifndef OVANTA_CLIPBOARD_BURST
#define OVANTA_CLIPBOARD_BURST ""
#endif

namespace {

using namespace ovanta;

constexpr int kCopies = 10;
constexpr int kHeldMs = 50;
constexpr int kSettleMs = 700;  // after the last copy, before the clipboard is read
constexpr int kSlotCount = 25;

QString clipText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const core::ClipDataFile clip = core::parseClipDataFile(file.readAll());
    const core::ClipFormatBlock* text = clip.findBlock(qint32(platform::clipboard_format::UnicodeText));
    return text ? platform::fromUnicodeTextFormat(text->data) : QString();
}

QByteArray clipboardText() {
    QProcess xclip;
    xclip.start("xclip", {"-selection", "clipboard", "-o", "-target", "UTF8_STRING"});
    if (!xclip.waitForFinished(5000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return xclip.readAllStandardOutput();
}

// One burst; true when the clipboard ended on its last copy.
bool burst(const QString& prefix, int intervalMs) {
    QProcess owner;
    owner.start(QStringLiteral(OVANTA_CLIPBOARD_BURST),
                {QString::number(kCopies), QString::number(intervalMs), "15000", prefix});
    if (!owner.waitForStarted(5000)) return false;
    owner.waitForReadyRead(10000);
    QThread::msleep(kSettleMs);
    const bool last = clipboardText() == (prefix + QString::number(kCopies)).toUtf8();
    owner.kill();
    owner.waitForFinished();
    return last;
}

struct Tally {
    int bursts = 0;
    int endedOnLast = 0;
    int heldCopies = 0;     // copies that held the clipboard at least kHeldMs
    int heldCaptured = 0;   // of them, clips
    bool inOrder = true;    // the clips of each burst came in the order of the copies
};

}  // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("clipboard burst: no X display (DISPLAY unset): not measured\n");
        return 0;
    }
    if (QStringLiteral(OVANTA_CLIPBOARD_BURST).isEmpty()) {
        std::printf("clipboard burst: built without the tests' clipboard_burst: not measured\n");
        return 0;
    }
    const std::vector<int> intervals{5, 10, 20, 100};
    bool allLast = true;
    for (const int interval : intervals) {
        // Bursts of copies held 100 ms each take longest: two of them.
        const int rounds = interval >= kHeldMs ? 2 : 4;
        Tally floor;
        for (int round = 0; round < rounds; ++round) {
            ++floor.bursts;
            floor.endedOnLast += burst(QStringLiteral("floor %1 %2 copy ").arg(interval).arg(round), interval);
        }

        ProgramHome home;
        QProcess program;
        if (!home.start(program, QStringLiteral(OVANTA_PROGRAM))) {
            std::printf("clipboard burst: the program did not start\n");
            return 1;
        }
        QElapsedTimer started;
        started.start();
        while (!QDir(home.slotsFolder()).exists() && started.elapsed() < 20000) QThread::msleep(10);
        QThread::msleep(1000);  // start-up ends after the store is made

        Tally tally;
        for (int round = 0; round < rounds; ++round) {
            const QString prefix = QStringLiteral("burst %1 %2 copy ").arg(interval).arg(round);
            ++tally.bursts;
            tally.endedOnLast += burst(prefix, interval);
            QThread::msleep(500);
            // The burst's clips, oldest first (slot 0 holds the newest), read before the next
            // burst can push them out of the slots' ring.
            std::vector<int> captured;
            for (int slot = kSlotCount - 1; slot >= 0; --slot) {
                const QString text = clipText(home.slotsFolder() + QStringLiteral("/Clip%1.img").arg(slot));
                if (text.startsWith(prefix)) captured.push_back(text.mid(prefix.size()).toInt());
            }
            for (std::size_t i = 1; i < captured.size(); ++i) tally.inOrder &= captured[i - 1] < captured[i];
            for (int copy = 1; copy <= kCopies; ++copy) {
                if (copy < kCopies && interval < kHeldMs) continue;
                ++tally.heldCopies;
                for (const int c : captured) tally.heldCaptured += c == copy;
            }
        }
        ProgramHome::stop(program);

        allLast &= tally.endedOnLast == tally.bursts;
        const double floorRate = floor.bursts ? double(floor.endedOnLast) / floor.bursts : 0;
        const double rate = tally.bursts ? double(tally.endedOnLast) / tally.bursts : 0;
        std::printf(
            "%3d ms apart: ended on the last copy in %d of %d bursts (floor %d of %d, ratio_to_floor %.2f); "
            "copies held >= %d ms that became clips: %d of %d, %s\n",
            interval, tally.endedOnLast, tally.bursts, floor.endedOnLast, floor.bursts,
            floorRate > 0 ? rate / floorRate : 0.0, kHeldMs, tally.heldCaptured, tally.heldCopies,
            tally.inOrder ? "in order" : "OUT OF ORDER");
        std::fflush(stdout);
    }
    std::printf("the clipboard %s on the last copy of every burst\n", allLast ? "ended" : "did NOT always end");
    return 0;
}
