// Any bytes as "ClipNimbal.def" (and "Common.def"): the load never crashes, every checked
// field ends in its range, and a save of what was loaded loads back to the same bytes.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "core/formats/settings_record.h"
#include "core/store/settings_store.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkRanges(const SettingsRecord& r) {
    require(r.UseRealLocale <= 1);
    require(r.MainFontSizeStep <= 2);
    require(r.HotKeyModifier >= 0 && r.HotKeyModifier <= 3);
    require(r.PasteDelayMs >= 200 && r.PasteDelayMs <= 1000);
    require(r.CurrentView <= 7);
    require(r.LoadedSheet <= 19 || r.LoadedSheet == 99);
    require(r.ShapeDefaults.LineWidth % 2 == 1 && r.ShapeDefaults.LineWidth <= 35);
    require(r.ReduceWidth >= 1.0f && r.ReduceWidth == r.ReduceWidth);
    require(r.TabWidth <= 32);
    require(r.MarkerWidth >= 500 && r.MarkerWidth <= 20000);
    require(r.CaptionBackColor > 0 && r.CaptionBackColor <= 0xFFFFFF);
    require(r.OneDriveRefreshMode == 0);
    // The record's font name is judged by its length alone; an empty one stays empty.
    require(decodeFontName(bytesOf(r.MainFontName)).size() <= kMaxFontNameLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    SettingsLoad first = loadSettingsBytes(bytes);
    checkRanges(first.state.Record);
    require(isUsableFontName(first.state.DrawFontName));
    require(isUsableFontName(first.state.ViewerFontName));
    require(autoSaveFolderRefusal(first.state.AutoSaveFolder).isEmpty());

    first.state.Record.SettingsExisted = -1;
    const QByteArray saved = settingsBytesForSave(first.state);
    require(saved.size() == SettingsRecord::kSize);
    SettingsLoad second = loadSettingsBytes(saved);
    checkRanges(second.state.Record);
    require(second.state.DrawFontName == first.state.DrawFontName);
    require(second.state.EditorFontName == first.state.EditorFontName);
    require(second.state.AutoSaveFolder == first.state.AutoSaveFolder);
    require(settingsBytesForSave(second.state) == saved);

    // The same bytes as a folder name offered for the auto-save folder.
    const QString folder = QString::fromUtf8(bytes.left(300));
    // A record of the program's own (a zeroed one reads as damaged and gives the defaults).
    SettingsState state = loadSettingsBytes({}).state;
    if (setAutoSaveFolder(state, folder).isEmpty()) {
        require(loadSettingsBytes(settingsBytesForSave(state)).state.AutoSaveFolder == folder);
    }
    return 0;
}
