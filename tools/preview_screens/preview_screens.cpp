// Shows the clip preview window for a text clip and for a picture clip of a generated store
// and saves each as a PNG, for the pictures in docs/screens. Run it on an X display
// (tools/preview_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include "app/application.h"
#include "core/ports/view_saver_port.h"
#include "core/store/clip_store_paths.h"
#include "main_window/preview.h"
#include "main_window/preview_window.h"
#include "platform/linux/linux_file_system.h"
#include "screen_shots.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

// Drops each request to save the view, so nothing of the view that main sets up for the pictures
// is saved through this port.
class NoViewSaver : public core::ViewSaverPort {
public:
    void SaveView() override {}
};

// A main window whose grid holds the pointer and whose sheet cells all hold a clip.
class ScreenHost : public main_window::PreviewHost {
public:
    // The box is in twips, 1440 to the inch: at 96 dpi, 6000 twips are 400 pixels, so the pointer
    // that main puts at (200, 200) lies in the middle of this window.
    std::optional<core::TwipsBox> MainWindowBox() override { return core::TwipsBox{0, 0, 6000, 6000}; }
    double MainChromeHeight() override { return 1000; }
    int VisibleColumns() override { return 2; }
    bool PointerOverGrid(QPoint) override { return true; }
    bool MenuOpen() override { return false; }
    QString CellCaption(core::CellRef) override { return QStringLiteral("clip"); }
    int LastSlotIndex() override { return 24; }
    void SetCellCaption(core::CellRef, const QString&) override {}
    void PaintShownCell(core::CellRef) override {}
    void RestoreMarkedCell() override {}
    void HideCellButtons() override {}
    void RequestTip(const core::TipRequest&) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    tools::WindowShots look(argc, argv);
    QTemporaryDir store;
    tools::StoreLayout layout;
    // Clips are numbered from 0 in cell order and every fourth is a picture by the layout's
    // default, so clip 1 is a text (1 % 4 is 1) and clip 3 a picture (3 % 4 is 3). Changing this
    // layout can change what the two LibShow calls show.
    layout.sheets = 1;
    layout.clipsPerSheet = 8;
    layout.clipboardSlots = 0;
    layout.historyInserts = 0;
    const QString clipData = store.filePath(QStringLiteral("Clip_Data/"));
    if (!store.isValid() || !tools::writeClipStore(clipData, layout)) {
        std::fprintf(stderr, "cannot write the store\n");
        return 1;
    }
    const core::ClipFolders clips = core::ClipFolders::under(store.path(), clipData);

    platform::LinuxFileSystem files;
    core::AppState& state = look.state;
    state.DataFolder = store.path() + QLatin1Char('/');
    state.Views.CurrentView.Viewer = 3;
    state.Views.CurrentView.ViewerLeft = state.Views.CurrentView.ViewerTop = 600;
    core::LookEnvironment& env = look.env;
    env.pointerPosition = [] { return QPoint(200, 200); };
    NoViewSaver saver;
    ScreenHost host;
    const QString picked;
    // The lambda holds clips by reference and works the folders out anew at each call, so clips
    // has to be declared before the preview and outlive it.
    main_window::Preview preview(state, env, files, saver, host, picked, [&] {
        return main_window::PreviewClipFolders{clips.sheetFolder(0), clips.clipsFolder};
    });
    preview.LoadPreview();
    // Caption and index go together: the captions count from 1 and the cells from 0, so cell 1 is
    // "A 2" and cell 3 is "A 4".
    preview.SetClipNumberCaption(QStringLiteral("A 2"));
    preview.LibShow(1);
    tools::saveShown(*preview.window(), look.folder, QStringLiteral("preview_text.png"));
    preview.SetClipNumberCaption(QStringLiteral("A 4"));
    preview.LibShow(3);
    tools::saveShown(*preview.window(), look.folder, QStringLiteral("preview_thumbnail.png"));
    return 0;
}
