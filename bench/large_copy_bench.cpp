// A large text copied with xclip into the real program under X, in a throwaway home: the
// program's peak memory (VmHWM) and what it stored. A text that the cap admits (by default
// 250 MiB of Cyrillic, two bytes a character in UTF-8 and in UTF-16, with CR LF line ends) must
// be stored whole, its Unicode block byte-equal to the copy, at a peak under 3 times the copy
// plus 100 MB; a larger one (by default 300 MiB) must be refused whole, with one message, at a
// peak under 1 GB. Each copy is made in a program started for it, so that each peak is its own.
// Usage: large_copy_bench [stored MiB] [refused MiB]. Needs an X server (DISPLAY) and xclip;
// without them it says so and ends.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <cstdio>
#include <functional>

#include "platform/clipboard.h"
#include "program_home.h"

namespace {

using namespace ovanta;

constexpr qint64 kMiB = 1024 * 1024;
constexpr int kStartMs = 30000;
constexpr int kCaptureMs = 600000;
// The watcher's ticks and the work after a capture are over by then.
constexpr int kSettleMs = 4000;

// One line of the copy: Cyrillic letters and CR LF, 126 bytes of UTF-8 and 128 of UTF-16.
QString copiedLine() {
    const QString letters =
        QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    return letters.left(62) + QStringLiteral("\r\n");
}

// Writes whole lines up to `bytes` of UTF-8; the line count.
qint64 writeCopy(const QString& path, qint64 bytes) {
    const QByteArray line = copiedLine().toUtf8();
    const qint64 lines = bytes / line.size();
    QByteArray chunk;
    for (int i = 0; i < 8192; ++i) chunk += line;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    for (qint64 left = lines; left > 0; left -= 8192) {
        const qint64 now = std::min<qint64>(left, 8192);
        file.write(chunk.constData(), now * line.size());
    }
    return lines;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(200);
    }
    return true;
}

qint64 peakKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB"))
                                          .match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// The program's visible windows titled as its own; the main window is one of them.
int ownWindows(qint64 pid) {
    QProcess search;
    search.start("xdotool",
                 {"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", "^Ovanta$"});
    search.waitForFinished(10000);
    int count = 0;
    for (const QByteArray& id : search.readAllStandardOutput().split('\n'))
        count += id.trimmed().isEmpty() ? 0 : 1;
    return count;
}

// The Unicode block of a stored format-list clip, compared with the copy's lines in UTF-16LE
// and its NUL, read in pieces so this program never holds the clip.
bool unicodeBlockIsTheCopy(const QString& path, qint64 lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto readLong = [&file]() -> qint64 {
        const QByteArray bytes = file.read(4);
        return bytes.size() == 4 ? qFromLittleEndian<qint32>(bytes.constData()) : -2;
    };
    if (readLong() != -1) return false;
    const qint64 blocks = readLong();
    for (qint64 b = 0; b < blocks; ++b) {
        const qint64 format = readLong();
        const qint64 nameLength = readLong();
        file.skip(nameLength);
        const qint64 size = readLong();
        if (format != platform::clipboard_format::UnicodeText) {
            file.skip(size);
            continue;
        }
        const QByteArray line = platform::toUnicodeTextFormat(copiedLine()).chopped(2);
        if (size != lines * line.size() + 2) return false;
        for (qint64 i = 0; i < lines; ++i) {
            if (file.read(line.size()) != line) return false;
        }
        return file.read(2) == QByteArray(2, '\0');
    }
    return false;
}

struct Outcome {
    bool ran = false;
    qint64 peakKb = -1;
    bool stored = false;
    int messages = 0;
};

Outcome copyInto(qint64 copyBytes, bool expectStored) {
    Outcome outcome;
    ProgramHome home;
    QProcess program;
    if (!home.start(program, QStringLiteral(OVANTA_PROGRAM))) return outcome;
    const QString slotsFolder = home.slotsFolder();
    if (!waitUntil([&] { return QDir(slotsFolder).exists(); }, kStartMs)) {
        ProgramHome::stop(program);
        return outcome;
    }
    QThread::msleep(2000);
    const int windowsBefore = ownWindows(program.processId());

    const QString copyPath = home.filePath("copy.txt");
    const qint64 lines = writeCopy(copyPath, copyBytes);
    QProcess::execute("xclip", {"-selection", "clipboard", "-i", copyPath});
    QFile::remove(copyPath);

    const QString clip = slotsFolder + QStringLiteral("/Clip0.img");
    // The stored clip: the Unicode text, the ANSI text and their headers.
    const qint64 units = lines * copiedLine().size() + 1;
    const qint64 expectedSize = 8 + 12 + 2 * units + 12 + units;
    if (expectStored) {
        waitUntil([&] { return QFile(clip).size() == expectedSize; }, kCaptureMs);
    } else {
        waitUntil([&] { return ownWindows(program.processId()) > windowsBefore; }, kCaptureMs);
    }
    QThread::msleep(kSettleMs);
    outcome.ran = true;
    outcome.peakKb = peakKb(program.processId());
    outcome.stored = QFile::exists(clip) && unicodeBlockIsTheCopy(clip, lines);
    outcome.messages = ownWindows(program.processId()) - windowsBefore;
    ProgramHome::stop(program);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("large copy: no X display (DISPLAY unset): not measured\n");
        return 0;
    }
    if (QStandardPaths::findExecutable("xclip").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty()) {
        std::printf("large copy: xclip or xdotool is missing: not measured\n");
        return 0;
    }
    const qint64 storedMiB = argc > 1 ? QByteArray(argv[1]).toLongLong() : 250;
    const qint64 refusedMiB = argc > 2 ? QByteArray(argv[2]).toLongLong() : 300;
    bool met = true;

    const Outcome stored = copyInto(storedMiB * kMiB, true);
    const double storedLimitMb = 3.0 * storedMiB * kMiB / 1e6 + 100;
    std::printf("a %lld MiB copy: peak %.0f MB (target under %.0f MB); %s\n", storedMiB,
                stored.peakKb * 1024 / 1e6, storedLimitMb,
                stored.stored ? "stored whole, its Unicode block the copy's bytes" : "NOT stored whole");
    met = met && stored.ran && stored.stored && stored.peakKb * 1024 / 1e6 < storedLimitMb;

    const Outcome refused = copyInto(refusedMiB * kMiB, false);
    std::printf("a %lld MiB copy: peak %.0f MB (target under 1000 MB); %s; %d message window(s)\n",
                refusedMiB, refused.peakKb * 1024 / 1e6, refused.stored ? "STORED" : "refused",
                refused.messages);
    met =
        met && refused.ran && !refused.stored && refused.messages == 1 && refused.peakKb * 1024 / 1e6 < 1000;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
