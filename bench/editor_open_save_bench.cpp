// The text clip editor over a 5 MB text clip of a sheet on a real data folder: opening it
// (the session reads and decodes the clip, and an offscreen QPlainTextEdit takes the text) and
// saving it changed (the text record and the description written), each beside a plain read
// and a plain write of the same files in the same iteration. Prints both ratios.
// Goals: open under 1 s, save under 0.5 s.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "null_main_window.h"
#include "platform/linux/linux_platform.h"
#include "text_editor/editor_session.h"
#include "text_editor/text_positions.h"

namespace {

using namespace ovanta;

// Stands in for the editor's window so that a session can run unattended. Files are found by the
// cell's index alone, whatever its grid, so requests must be for sheet cells. There are no slots,
// and each question gets Cancel or false at once, so no dialog can hold up a timed step.
class BenchHost : public text_editor::EditorHost {
public:
    explicit BenchHost(QString sheetFolder) : sheetFolder_(std::move(sheetFolder)) {}
    core::ClipFileSet clipFiles(core::CellRef cell) override {
        return core::cellFiles(sheetFolder_, cell.index);
    }
    core::ClipboardSlots* clipSlots() override { return nullptr; }
    bool ensureClipKey() override { return false; }
    void showMessage(const QString&) override {}
    core::SaveChangesAnswer askSaveChanges() override { return core::SaveChangesAnswer::Cancel; }
    bool askShortcutOnly(text_editor::OfferKind) override { return false; }
    void showShortcutMark(const QString&) override {}
    bool storeNewSlotClip(const QString&, const QString&) override { return false; }
    void refresh(core::CellGrid) override {}
    void selectCell(core::CellRef) override {}

private:
    QString sheetFolder_;
};

// Member order matters: each initialiser uses members declared above it, such as home for
// sheetFolder, then host and the platform for session. Destruction runs backwards, so the session
// goes before what it was built on, and the temporary folder goes last.
struct Rig {
    QTemporaryDir home;
    std::unique_ptr<platform::LinuxPlatform> linux = platform::makeLinuxPlatform();
    core::AppState state;
    core::FileLayer layer{linux->platform(), state};
    bench::NullMainWindow cells;
    QString sheetFolder = home.path() + QStringLiteral("/Group0");
    BenchHost host{sheetFolder};
    text_editor::EditorSession session{
        {state, linux->platform().files, layer, cells, linux->platform().shell, host}};
    core::ClipFileSet files = core::cellFiles(sheetFolder, 0);
    QString text;

    Rig() {
        // QFile creates files but not folders, so this must come before the two opens below.
        linux->platform().files.makeFolderPath(sheetFolder, platform::FolderAccess::OwnerOnly);
        // One line is 38 UTF-16 units with its line end, so the loop stops after 65,790 lines at
        // 2,500,020 units. The accented and Chinese letters keep the text from being plain ASCII.
        static const QString line = QStringLiteral("A line of a long text clip, caf\u00e9 \u4e2d\u6587.\r\n");
        while (text.size() < 2'500'000) text += line;  // 5 MB as UTF-16
        const QByteArray content = core::unicodeTextContent(text);
        // Both files are closed, and so flushed, when the constructor returns, which is before the
        // benchmark first opens the clip.
        QFile data(files.data);
        data.open(QIODevice::WriteOnly);
        data.write(core::textClipData(content));
        QFile description(files.description);
        description.open(QIODevice::WriteOnly);
        description.write(core::editorPreviewHead(content) + core::longTrailer(u"bench", u"Long", 0xFFFFFF));
    }
};

// Writes to a neighbour with ".plain" added to the name, so the clip the session works on stays
// untouched. Closing inside the function puts the flush of Qt's buffer into the measured time.
void plainWrite(const QString& path, const QByteArray& bytes) {
    QFile file(path + QStringLiteral(".plain"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
}

std::vector<double> openRatios, saveRatios;
double openMs = 0, saveMs = 0;

void BM_EditorOpenAndSave(benchmark::State& state) {
    Rig rig;
    QPlainTextEdit box;
    // Built before the loop so that the plain write times only the writing. Each round appends one
    // more "x" to what the last one saved, so the saved text outgrows these bytes by a few
    // characters at most.
    const QByteArray dataBytes = core::textClipData(core::unicodeTextContent(rig.text + QStringLiteral("x")));
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rig.session.open(core::ClipEditRequest{{core::CellGrid::Sheet, 0}, false, false, false});
        // Filling the text box is part of the open time, since the user sees no text until then.
        box.setPlainText(text_editor::shownText(rig.session.document().text));
        const double open = timer.nsecsElapsed() / 1e6;
        timer.restart();
        bench::plainRead({rig.files.data, rig.files.description});
        const double read = timer.nsecsElapsed() / 1e6;

        // The text is taken back from the box and converted before the timer restarts, so the save
        // time leaves that out. The added "x" makes sure that what is saved differs from what was
        // opened.
        const QString changed = text_editor::storedText(box.toPlainText()) + QStringLiteral("x");
        timer.restart();
        rig.session.SaveWholeClip({changed, QStringLiteral("Long"), 0xFFFFFF, QStringLiteral("bench")});
        const double save = timer.nsecsElapsed() / 1e6;
        timer.restart();
        plainWrite(rig.files.data, dataBytes);
        const double write = timer.nsecsElapsed() / 1e6;
        rig.session.unload();

        // Ratios are kept per round and reduced to a median in main, so one slow round does not
        // distort them, while the times are summed here and averaged after the loop.
        openRatios.push_back(open / read);
        saveRatios.push_back(save / write);
        openMs += open;
        saveMs += save;
        ++runs;
    }
    // Turns the global sums into means in place, which counts on this function running once; the
    // fixed iteration count below spares it the library's trial runs.
    openMs /= runs;
    saveMs /= runs;
}
BENCHMARK(BM_EditorOpenAndSave)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is made, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nopen a 5 MB text clip: %.1f ms (goal under 1000), %.1f times a plain read of its files\n",
                openMs, bench::median(openRatios));
    std::printf("save it changed:       %.1f ms (goal under 500), %.1f times a plain write of its data\n",
                saveMs, bench::median(saveRatios));
    return 0;
}
