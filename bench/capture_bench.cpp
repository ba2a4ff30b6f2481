// The capture of a new clip through the clipboard watcher's tick, on a real data folder:
// a 1 KB text and a 20 MB picture, each beside writing the same bytes of its data file to
// disk plainly (open, write, flush, close) in the same run. Prints both times and the ratio.
// The picture is also timed beside writing its final files durably: the slot's two files and
// their copies in the history ring, as the capture leaves them, each written to a temporary
// file, synced and renamed, and each folder synced once.
// The encoding the capture waits on (the JPEG file in bands and the thumbnail beside it, on the
// same threads the capture uses) is timed alone too, since no disk makes it shorter, and so is
// the best any capture could do with the same files: their writing overlapped with the encoding.
// The capture writes the data and description files, copies the clip into the history ring,
// makes the JPEG thumbnail and (for the picture) re-encodes it as a JPEG file. Also times an
// idle tick (nothing new on the clipboard).

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <future>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench_files.h"
#include "capture_paste/clip_capture.h"
#include "capture_paste/clipboard_watcher.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/instance_command.h"
#include "core/formats/settings_record.h"
#include "core/store/app_state.h"
#include "core/store/banded_jpeg.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "core/store/numbered_names.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "core/store/view_store.h"
#include "null_main_window.h"
#include "platform/linux/linux_platform.h"

namespace {

using namespace ovanta;
using platform::ClipboardBlock;
using platform::ClipboardError;

// Another program's clipboard, in memory.
class BenchClipboard : public platform::Clipboard {
public:
    // Stands in for a copy made in another program. It clears the ownership flag and raises the
    // sequence number, so the next tick finds contents that are both new and foreign. The list and
    // its byte arrays are implicitly shared by Qt, so handing over 20 MB here copies no picture
    // bytes.
    void otherProgramSets(QList<ClipboardBlock> blocks) {
        contents_ = std::move(blocks);
        owns_ = false;
        ++sequence_;
    }
    quint32 sequenceNumber() const override { return sequence_; }
    platform::ClipboardResult<QList<quint32>> formats() override {
        QList<quint32> numbers;
        for (const ClipboardBlock& block : contents_) numbers.append(block.format);
        return {numbers, ClipboardError::None};
    }
    // Searches the blocks in order and returns the first with this number; a format that is not
    // held gives FormatAbsent with empty data, never a converted one.
    platform::ClipboardResult<QByteArray> data(quint32 format) override {
        for (const ClipboardBlock& block : contents_) {
            if (block.format == format) return {block.data, ClipboardError::None};
        }
        return {{}, ClipboardError::FormatAbsent};
    }
    using platform::Clipboard::setContents;
    quint32 changeTime() const override { return 0; }
    // A write from the program's own side. It raises the sequence number just as a foreign copy
    // does, so ownsContents() is what tells the two apart. The second argument is ignored.
    ClipboardError setContents(const QList<ClipboardBlock>& blocks, quint32) override {
        contents_ = blocks;
        owns_ = true;
        ++sequence_;
        return ClipboardError::None;
    }
    bool ownsContents() const override { return owns_; }
    // The notice is dropped, so no change of the contents calls back into the watcher. The
    // benchmarks drive it by calling tick() themselves, which keeps each capture inside the timed
    // call.
    void setChangeNotice(std::function<void()>) override {}
    platform::ClipboardOwner owner() override { return {}; }
    bool endOwnerProgram(const platform::ClipboardOwner&) override { return false; }
    void setAnswerWaitMs(qint64) override {}
    // Numbers and names go through the same in-memory table, so registering a format touches no
    // real clipboard.
    quint32 registerFormat(const QString& name) override { return table_.registerFormat(name); }
    QString formatName(quint32 format) const override { return table_.formatName(format); }

private:
    QList<ClipboardBlock> contents_;
    // Starts at 1, so the first otherProgramSets() makes it 2, the next 3, and so on. Setting
    // equal contents again still gives a new number.
    quint32 sequence_ = 1;
    bool owns_ = false;
    platform::ClipboardFormatTable table_;
};

// The watcher and the capture over a temporary data folder.
struct Rig {
    // Declared first and therefore destroyed last: the folder is removed from disk after every
    // object that works in it is gone.
    QTemporaryDir home;
    std::unique_ptr<platform::LinuxPlatform> linux = platform::makeLinuxPlatform();
    BenchClipboard clipboard;
    // Takes each service from the real Linux platform except the clipboard, which is the one in
    // memory. Files are thus really written while the user's clipboard stays untouched. It needs
    // `linux` and `clipboard` to be built already, so it has to stay declared below both of them,
    // and above the members that take `services`.
    platform::Platform services{.files = linux->platform().files,
                                .clock = linux->platform().clock,
                                .clipboard = clipboard,
                                .keyInjector = linux->platform().keyInjector,
                                .globalKeys = linux->platform().globalKeys,
                                .windows = linux->platform().windows,
                                .idleTime = linux->platform().idleTime,
                                .processes = linux->platform().processes,
                                .screens = linux->platform().screens,
                                .tray = linux->platform().tray,
                                .sound = linux->platform().sound,
                                .shell = linux->platform().shell,
                                .messageBox = linux->platform().messageBox,
                                .textMeasure = linux->platform().textMeasure,
                                .pointerEdges = linux->platform().pointerEdges,
                                .plannerTray = linux->platform().plannerTray};
    core::AppState state;
    core::FileLayer files{services, state};
    core::ClipboardGuard guard{clipboard, services.clock, "Ovanta"};
    core::OwnClipboardMarker marker{guard};
    core::ClipFolders folders;
    // Held by pointer, like the rings, the capture and the watcher, because they depend on paths
    // and settings that are filled in the constructor's body, after the plain members have been
    // built.
    std::unique_ptr<core::ClipboardSlots> clipSlots;
    std::unique_ptr<core::ClipRings> rings;
    bench::NullMainWindow mainWindow;
    core::SettingsState settings;
    core::ViewState views;
    core::AutoClipNames autoNames;
    core::CommandInbox inbox;
    std::unique_ptr<capture_paste::ClipCapture> capture;
    // Last of the members on purpose: it is built with a reference to the capture, so it has to be
    // destroyed before the capture, and reverse declaration order does that.
    std::unique_ptr<capture_paste::ClipboardWatcher> watcher;

    // The order matters: the two root paths first, then the folders derived from them, then the
    // slots and rings that take those folders, then the settings, and at the end the capture and
    // the watcher that are handed all of these.
    Rig() {
        state.DataFolder = home.path() + "/";
        state.ClipDataFolder = home.path() + "/Clip_Data/";
        folders = core::ClipFolders::under(state.DataFolder, state.ClipDataFolder);
        // The temporary folder starts out empty, so the clips and history folders are made here,
        // once, outside the timed loops.
        services.files.makeFolderPath(folders.clipsFolder, platform::FolderAccess::OwnerOnly);
        services.files.makeFolderPath(folders.historyFolder, platform::FolderAccess::OwnerOnly);
        clipSlots = std::make_unique<core::ClipboardSlots>(services.files, folders.clipsFolder);
        rings = std::make_unique<core::ClipRings>(services.files, folders);
        settings.Record = core::defaultSettingsRecord();
        settings.Record.SoundOnCapture = 0;
        settings.Record.ExcludeDuplicates = 1;  // the same text each time is still a new clip
        views.CurrentView.LatestFirst = -1;
        marker.RegisterClipFormats();
        // The same NullMainWindow fills four places of the context, one for each window role the
        // capture asks for. The members are passed in the order the context declares them, so a
        // new field there has to be matched at the same position here.
        capture = std::make_unique<capture_paste::ClipCapture>(capture_paste::CaptureContext{services,
                                                                                             state,
                                                                                             files,
                                                                                             guard,
                                                                                             marker,
                                                                                             *clipSlots,
                                                                                             *rings,
                                                                                             mainWindow,
                                                                                             mainWindow,
                                                                                             mainWindow,
                                                                                             mainWindow,
                                                                                             settings,
                                                                                             views,
                                                                                             autoNames,
                                                                                             nullptr,
                                                                                             nullptr,
                                                                                             nullptr,
                                                                                             {}});
        // Shares state, guard, marker, slots, settings and views with the capture above, so both
        // see the same clipboard history and the same switches. The inbox goes to the watcher
        // alone.
        watcher = std::make_unique<capture_paste::ClipboardWatcher>(capture_paste::WatcherContext{services,
                                                                                                  state,
                                                                                                  files,
                                                                                                  inbox,
                                                                                                  mainWindow,
                                                                                                  mainWindow,
                                                                                                  guard,
                                                                                                  marker,
                                                                                                  *clipSlots,
                                                                                                  settings,
                                                                                                  views,
                                                                                                  nullptr,
                                                                                                  nullptr,
                                                                                                  {}},
                                                                    *capture);
    }

    // The data file of slot 0. Its size after a capture is reported as data_bytes, to be held
    // against the byte count of the plain write.
    QString clip0() const { return folders.clipsFolder + "/Clip0.img"; }
};

// The sentence has 45 characters, so 23 repeats give 1035 and left(1024) cuts that to exactly
// 1024; 22 repeats would give 990, too few. The text is offered in two formats, as Unicode and as
// ANSI text, so the stored data is larger than 1 KB.
QList<ClipboardBlock> textBlocks() {
    const QString text =
        QString(QStringLiteral("The quick brown fox jumps over the lazy dog. ")).repeated(23).left(1024);
    return {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)},
            {platform::clipboard_format::Text, core::ansiTextFormat(text)}};
}

// 2560 x 2048 at 32 bits a pixel (with transparency).
QImage pictureImage() {
    // 2560 x 2048 x 4 bytes is 20,971,520 bytes of pixels, the 20 MB in the benchmarks' names.
    // Format_ARGB32 is not premultiplied, so the values from qRgba can be stored as they are.
    QImage picture(2560, 2048, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Each channel repeats every 256 pixels, so the content is the same in each run and is not
        // one flat colour. At x = 300, y = 5 red is 300 & 255 = 44, green is 5 and blue is (300 ^
        // 5) & 255 = 41; alpha is 200 everywhere.
        for (int x = 0; x < picture.width(); ++x) line[x] = qRgba(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF, 200);
    }
    return picture;
}

// The picture as 20 MB of DIB.
QList<ClipboardBlock> pictureBlocks() {
    return {{platform::clipboard_format::Dib, core::imageToDib(pictureImage())}};
}

// Setting the clipboard lies inside the timed loop, but it only swaps shared lists and raises the
// sequence number; the cost measured is that of tick(). Without the new number in each round the
// later ticks would have nothing new to take. All rounds share one Rig, so the history ring keeps
// filling as they go on.
void captureThroughTheWatcher(benchmark::State& bench, const QList<ClipboardBlock>& blocks) {
    Rig rig;
    for (auto _ : bench) {
        rig.clipboard.otherProgramSets(blocks);
        // Any other end means that the tick did not do the work being timed, so the result is
        // marked as an error instead of being reported as a fast capture.
        if (rig.watcher->tick() != capture_paste::TickEnd::Captured) bench.SkipWithError("not captured");
    }
    bench.counters["data_bytes"] = double(QFile(rig.clip0()).size());
}

// The baseline of the two capture benchmarks. The bytes are put together before the loop, so
// formatting them is not timed, and the same path is truncated and rewritten in each round.
void writePlainly(benchmark::State& bench, const QList<ClipboardBlock>& blocks) {
    // The same bytes the capture stores as the data file.
    QList<core::ClipFormatBlock> stored;
    // formatListClipData takes the store's own block type, so each clipboard block is rewrapped
    // with its format number as a signed integer and with no format name.
    for (const ClipboardBlock& block : blocks) stored.append({qint32(block.format), QString(), block.data});
    const QByteArray bytes = core::formatListClipData(stored);
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.img");
    for (auto _ : bench) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) bench.SkipWithError("cannot write");
        file.write(bytes);
        // flush() hands Qt's buffer to the kernel but does not wait for the disk, so this baseline
        // mostly measures a write into the page cache. The durable baseline further down includes
        // the syncs.
        file.flush();
        file.close();
    }
    bench.counters["data_bytes"] = double(bytes.size());
}

void BM_CaptureText1KB(benchmark::State& bench) {
    captureThroughTheWatcher(bench, textBlocks());
}
void BM_PlainWriteText1KB(benchmark::State& bench) {
    writePlainly(bench, textBlocks());
}
void BM_CapturePicture20MB(benchmark::State& bench) {
    // Static, so the bitmap is built once, on the first call, and before the timed loop, however
    // often the library calls this function. The other picture benchmarks do the same, each with a
    // list of its own.
    static const QList<ClipboardBlock> blocks = pictureBlocks();
    captureThroughTheWatcher(bench, blocks);
}
void BM_PlainWritePicture20MB(benchmark::State& bench) {
    static const QList<ClipboardBlock> blocks = pictureBlocks();
    writePlainly(bench, blocks);
}

// Writes each file beside its target, syncs it, renames it over the target, then syncs each
// folder once.
bool writeDurably(const QList<std::pair<QString, QByteArray>>& files) {
    QStringList folders;
    for (const auto& [path, data] : files) {
        // The temporary file lies in the target's own folder, so the rename stays within one file
        // system and replaces the target in a single step.
        const QByteArray temp = QFile::encodeName(path + ".new");
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return false;
        qint64 done = 0;
        // write() may take fewer bytes than it was given, so the loop goes on from `done`. An
        // error or a zero result ends it early, and the size comparison below then reports the
        // failure.
        while (done < data.size()) {
            const ssize_t wrote = ::write(fd, data.constData() + done, size_t(data.size() - done));
            if (wrote <= 0) break;
            done += wrote;
        }
        // The order is what makes the write durable: data synced first, name changed after.
        // Renamed before the sync, the target's name could point to incomplete data after a power
        // loss. A short write skips the sync and returns false with the old target still in place.
        const bool ok = done == data.size() && ::fsync(fd) == 0;
        ::close(fd);
        if (!ok || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) return false;
        const QString folder = QFileInfo(path).absolutePath();
        // Each folder is noted once, so four files in two folders cost four file syncs but only
        // two folder syncs.
        if (!folders.contains(folder)) folders.append(folder);
    }
    for (const QString& folder : folders) {
        // A rename changes the folder, not the file, so the new names reach the disk with a sync
        // of the folder itself. This runs after all the renames, so one sync covers every file in
        // that folder.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// The final files of one capture, to be rewritten into folders of their own under `dir`.
QList<std::pair<QString, QByteArray>> finalFilesOfACapture(const QList<ClipboardBlock>& blocks,
                                                           const QTemporaryDir& dir) {
    // Performs one real capture in a Rig of its own and keeps the resulting files in memory, since
    // the Rig's folder vanishes on return. The returned paths point into `dir`, which therefore
    // has to outlive the list.
    Rig rig;
    rig.clipboard.otherProgramSets(blocks);
    if (rig.watcher->tick() != capture_paste::TickEnd::Captured) return {};
    QDir(dir.path()).mkpath("Clips");
    QDir(dir.path()).mkpath("Group99");
    QList<std::pair<QString, QByteArray>> files;
    // A file that cannot be opened is left out without a message; the count at the end notices it.
    const auto take = [&](const QString& from, const QString& to) {
        QFile file(from);
        if (file.open(QIODevice::ReadOnly)) files.append({dir.filePath(to), file.readAll()});
    };
    take(rig.folders.clipsFolder + "/Clip0.img", "Clips/Clip0.img");
    take(rig.folders.clipsFolder + "/Clip0.tmb", "Clips/Clip0.tmb");
    take(rig.folders.historyFolder + "/Group.0", "Group99/Group.0");
    take(rig.folders.historyFolder + "/Thumb.0", "Group99/Thumb.0");
    // All four files or nothing: with one missing, the floor would be timed with less writing than
    // the capture does, and the ratio would look worse than it is. Callers test for the empty
    // list.
    return files.size() == 4 ? files : QList<std::pair<QString, QByteArray>>();
}

void BM_DurableFinalFilesPicture20MB(benchmark::State& bench) {
    static const QList<ClipboardBlock> blocks = pictureBlocks();
    QTemporaryDir dir;
    const QList<std::pair<QString, QByteArray>> files = finalFilesOfACapture(blocks, dir);
    if (files.isEmpty()) {
        bench.SkipWithError("the capture's files are missing");
        return;
    }
    for (auto _ : bench) {
        if (!writeDurably(files)) bench.SkipWithError("cannot write");
    }
    bench.counters["data_bytes"] = double(files.value(0).second.size());
}

// The encoding the capture waits on, alone.
void encodePicture(const core::PictureRows& rows) {
    // launch::async forces a thread of its own; with the default policy the thumbnail might be put
    // off until get() and run after the JPEG instead of beside it. The lambda holds `rows` by
    // reference, which is sound because get() below waits for it before the function returns.
    auto thumbnail = std::async(std::launch::async, [&] {
        return core::makeThumbnail(rows, {200, 200}, capture_paste::largePictureThumbnailThreads());
    });
    const QByteArray jpeg = core::encodeJpegInBands(rows, capture_paste::kLargePictureJpegQuality,
                                                    capture_paste::largePictureJpegThreads());
    // Uses both results, so the optimizer cannot drop the encoding as unused work.
    benchmark::DoNotOptimize(thumbnail.get().jpeg.size() + jpeg.size());
}

// A bound no capture can beat while it writes the same files: the final files are written, with
// their write-back started, while the picture is encoded beside them (as if every byte were
// known before it was computed); once the encoding ends, each file is synced and renamed and
// each folder synced once.
void BM_BestOverlapPicture20MB(benchmark::State& bench) {
    static const QList<ClipboardBlock> blocks = pictureBlocks();
    // value(0) returns a temporary block, but its byte array shares its buffer with the static
    // list. The rows read that bitmap in place, so they stay valid for as long as the list is left
    // unchanged.
    const std::optional<core::PictureRows> rows = core::dibRows(blocks.value(0).data);
    QTemporaryDir dir;
    const QList<std::pair<QString, QByteArray>> files = finalFilesOfACapture(blocks, dir);
    if (!rows || files.isEmpty()) {
        bench.SkipWithError("the capture's files are missing");
        return;
    }
    for (auto _ : bench) {
        // Starts the encoding first and leaves this thread free to write, so the time of a round
        // tends towards the longer of the two rather than their sum.
        auto encoding = std::async(std::launch::async, [&] { encodePicture(*rows); });
        std::vector<int> opened;
        // SYNC_FILE_RANGE_WRITE with offset 0 and length 0 starts write-back of the whole file
        // without waiting for it to finish. The disk is then busy during the encoding, and the
        // fsync later has less left to wait for.
        for (const auto& [path, data] : files) {
            const int fd =
                ::open(QFile::encodeName(path + ".new").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::write(fd, data.constData(), size_t(data.size())) != data.size()) {
                bench.SkipWithError("cannot write");
                break;
            }
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            // The descriptors stay open past this loop, because the sync has to come after the
            // encoding has ended.
            opened.push_back(fd);
        }
        encoding.get();
        for (std::size_t i = 0; i < opened.size(); ++i) {
            // opened[i] belongs to files[i], since descriptors are added in list order. value()
            // returns a pair by value; binding the reference to its member keeps the whole
            // temporary alive until the end of this round of the loop.
            const QString& path = files.value(qsizetype(i)).first;
            ::fsync(opened[i]);
            ::close(opened[i]);
            ::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData());
        }
        // The two folders finalFilesOfACapture() makes under `dir`; a change of the names there
        // has to be repeated here. As in writeDurably(), they are synced after the renames so that
        // the new names are covered.
        for (const char* folder : {"Clips", "Group99"}) {
            const int fd =
                ::open(QFile::encodeName(dir.filePath(folder)).constData(), O_RDONLY | O_DIRECTORY);
            ::fsync(fd);
            ::close(fd);
        }
    }
}

// What the capture computes before it writes: the thumbnail while the JPEG file is encoded in
// bands beside it, from the bitmap's rows in place, on the capture's threads.
void BM_EncodePicture20MB(benchmark::State& bench) {
    static const QList<ClipboardBlock> blocks = pictureBlocks();
    const std::optional<core::PictureRows> rows = core::dibRows(blocks.value(0).data);
    if (!rows) {
        bench.SkipWithError("the bitmap's rows cannot be read");
        return;
    }
    for (auto _ : bench) encodePicture(*rows);
}

// The capture of the picture beside its floor, timed in turn in each iteration: Qt's own JPEG
// encoding of the same picture at the capture's quality, then the capture's final files written
// durably. Goal: a ratio of at most 1.2.
void BM_CapturePicture20MBBesideFloor(benchmark::State& bench) {
    static const QList<ClipboardBlock> blocks = pictureBlocks();
    const QImage picture = pictureImage();
    QTemporaryDir dir;
    const QList<std::pair<QString, QByteArray>> files = finalFilesOfACapture(blocks, dir);
    if (files.isEmpty()) {
        bench.SkipWithError("the capture's files are missing");
        return;
    }
    // A second Rig, apart from the one that produced `files`, so the captures write into its
    // folder while the floor rewrites its copies under `dir`.
    Rig rig;
    std::vector<double> ratios;
    double captureMs = 0;
    double floorMs = 0;
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        rig.clipboard.otherProgramSets(blocks);
        if (rig.watcher->tick() != capture_paste::TickEnd::Captured) bench.SkipWithError("not captured");
        const double capture = clock.nsecsElapsed() / 1e6;
        // Starts the clock again from zero, so the floor does not contain the capture before it.
        // The time the library itself reports for this benchmark covers both parts together.
        clock.restart();
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        // The floor is a sum, encoding and then writing, and it makes no thumbnail of its own. A
        // capture that overlaps its encoding with its writing can therefore come out below 1.
        picture.save(&jpeg, "JPG", capture_paste::kLargePictureJpegQuality);
        if (!writeDurably(files)) bench.SkipWithError("cannot write");
        const double floor = clock.nsecsElapsed() / 1e6;
        captureMs += capture;
        floorMs += floor;
        // One ratio for each round, between two times taken right after each other, so a slow
        // phase of the machine tends to weigh on both. With 10 rounds the median is the mean of
        // the 5th and 6th ratios in sorted order, and it need not equal the quotient of the two
        // mean times printed beside it.
        ratios.push_back(capture / floor);
    }
    const double runs = double(bench.iterations());
    bench.counters["capture_ms"] = captureMs / runs;
    bench.counters["floor_ms"] = floorMs / runs;
    bench.counters["ratio_to_floor"] = ovanta::bench::median(ratios);
    std::printf(
        "20 MB picture: capture %.1f ms, Qt's JPEG encoding and the final files written durably "
        "%.1f ms; ratio_to_floor %.2f (goal 1.2)\n",
        captureMs / runs, floorMs / runs, ovanta::bench::median(ratios));
}

// Nothing new on the clipboard: the tick looks and leaves.
void BM_IdleTick(benchmark::State& bench) {
    Rig rig;
    rig.clipboard.otherProgramSets(textBlocks());
    // Takes in the text before timing starts. The sequence number does not change after that, so
    // each timed tick is expected to end as Seen.
    rig.watcher->tick();
    for (auto _ : bench) {
        if (rig.watcher->tick() != capture_paste::TickEnd::Seen) bench.SkipWithError("not idle");
    }
}

// UseRealTime matters because the work waits on the disk and runs partly on other threads, which
// the CPU time of the main thread would miss. It also adds "/real_time" to the reported name, and
// Iterations(10) adds "/iterations:10"; main() looks the results up by these full names, so a
// changed count has to be changed there too.
BENCHMARK(BM_CaptureText1KB)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PlainWriteText1KB)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CapturePicture20MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PlainWritePicture20MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DurableFinalFilesPicture20MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_EncodePicture20MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_BestOverlapPicture20MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_CapturePicture20MBBesideFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Keeps the mean time of each benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    QHash<QString, double> seconds;

    // real_accumulated_time is the total over all iterations in seconds, whatever unit the
    // benchmark displays: 3 s over 10 iterations is stored as 0.3. Runs without iterations are
    // passed over, which also avoids a division by zero. A later run of the same name replaces the
    // earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0)
                seconds[QString::fromStdString(run.benchmark_name())] =
                    run.real_accumulated_time / double(run.iterations);
        }
        // Hands the runs on to the base class, so the usual console table still appears above the
        // summary.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is built, since Qt picks its platform plugin
    // there. With "offscreen" no display server is needed, and a value from the environment is
    // overridden.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto line = [&](const char* what, const QString& capture, const QString& plain) {
        // Tries the name with the "/real_time" suffix first and then the bare one. A benchmark
        // that did not run yields 0 from both lookups, and the line is left out, so a filtered run
        // prints only the comparisons it has numbers for.
        const double c = reporter.seconds.value(capture + "/real_time", reporter.seconds.value(capture));
        const double p = reporter.seconds.value(plain + "/real_time", reporter.seconds.value(plain));
        if (c <= 0 || p <= 0) return;
        std::printf("%-18s capture %10.3f ms   plain write %10.3f ms   ratio %6.1f\n", what, c * 1000,
                    p * 1000, c / p);
    };
    std::printf("\n");
    line("1 KB text:", "BM_CaptureText1KB", "BM_PlainWriteText1KB");
    line("20 MB picture:", "BM_CapturePicture20MB/iterations:10", "BM_PlainWritePicture20MB/iterations:10");
    const double capture = reporter.seconds.value("BM_CapturePicture20MB/iterations:10/real_time");
    // Stays 0 when the benchmark was filtered out; each of the summaries below checks its own
    // divisors in this way before printing.
    const double durable = reporter.seconds.value("BM_DurableFinalFilesPicture20MB/iterations:10/real_time");
    if (capture > 0 && durable > 0)
        std::printf("%-18s capture %10.3f ms   final files durably %8.3f ms   ratio %6.2f\n",
                    "20 MB picture:", capture * 1000, durable * 1000, capture / durable);
    const double encode = reporter.seconds.value("BM_EncodePicture20MB/iterations:10/real_time");
    // Compares the capture with encoding and durable writing done one after the other. With an
    // encoding of 200 ms and 100 ms of writing, a capture of 270 ms gives 270 / 300 = 0.90; a
    // value below 1 is possible when the two overlap.
    if (capture > 0 && durable > 0 && encode > 0)
        std::printf("%-18s capture %10.3f ms   encoding alone %8.3f ms + final files durably: ratio %6.2f\n",
                    "20 MB picture:", capture * 1000, encode * 1000, capture / (encode + durable));
    // Divides the best overlap by the durable writing alone. This shows how near to the pure disk
    // time a capture could come even with ideal overlap, and so which ratio in the second summary
    // line is out of reach.
    const double overlap = reporter.seconds.value("BM_BestOverlapPicture20MB/iterations:10/real_time");
    if (durable > 0 && overlap > 0)
        std::printf(
            "%-18s best overlap of encoding and writing %8.3f ms   final files durably %8.3f ms   "
            "ratio %6.2f\n",
            "20 MB picture:", overlap * 1000, durable * 1000, overlap / durable);
    return 0;
}
