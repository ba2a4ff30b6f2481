#include "picture_browser/browser_files.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/utf16_codec.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

QByteArray slideIniBytes(const SlideSettings& settings) {
    core::RecordWriter out;
    out.writeInteger(settings.Delay);
    out.writeInteger(settings.FitMode);
    out.writeInteger(settings.Background);
    return out.data();
}

bool parseSlideIni(const QByteArray& bytes, SlideSettings& out) {
    if (bytes.size() != kSlideIniBytes) return false;
    core::RecordReader in(bytes);
    out.Delay = in.readInteger();
    out.FitMode = in.readInteger();
    out.Background = in.readInteger();
    return in.ok();
}

SlideSettings heldToRange(SlideSettings settings) {
    const SlideSettings defaults;
    if (settings.Delay < 1 || settings.Delay > 9) settings.Delay = defaults.Delay;
    if (settings.FitMode < 1 || settings.FitMode > 3) settings.FitMode = defaults.FitMode;
    if (settings.Background < 0 || settings.Background > 1) settings.Background = defaults.Background;
    return settings;
}

SlideSettings LoadSlideIni(platform::FileSystem& files, const QString& dataFolder) {
    const QString path = dataFolder + QLatin1String(kSlideIniName);
    SlideSettings settings;
    const auto read = files.readFile(path);
    if (!read.ok() || !parseSlideIni(read.value, settings)) {
        settings = SlideSettings{};
        SaveSlideIni(files, dataFolder, settings);
    }
    return heldToRange(settings);
}

void SaveSlideIni(platform::FileSystem& files, const QString& dataFolder, const SlideSettings& settings) {
    // Settings only: a failed write leaves the defaults for the next load.
    (void)files.writeFileAtomic(dataFolder + QLatin1String(kSlideIniName), slideIniBytes(settings));
}

QString delayCaption(const SlideSettings& settings) {
    return QString::number(settings.Delay) + QStringLiteral(" Secs");
}

QString fitModeCaption(const SlideSettings& settings) {
    switch (settings.FitMode) {
        case 2:
            return QStringLiteral("Fill Window");
        case 3:
            return QStringLiteral("Full Size");
        default:
            return QStringLiteral("Fit Window");
    }
}

RecentFoldersRead readRecentFolders(const QByteArray& bytes) {
    RecentFoldersRead read;
    if (bytes.size() == kBrowseFdrBytes) {
        read.form = RecentFoldersForm::Current;
        for (int i = 0; i < kRecentFolderCount; ++i)
            read.entries[std::size_t(i)] = core::trimTrailingBlanks(core::fromUtf16Le(
                QByteArrayView(bytes).sliced(i * kRecentFolderChars * 2, kRecentFolderChars * 2)));
    } else if (bytes.size() == kOldBrowseFdrBytes) {
        // The six Int16 values after the entries held the sub-folder switch; nothing uses them.
        read.form = RecentFoldersForm::Old;
        for (int i = 0; i < kRecentFolderCount; ++i)
            read.entries[std::size_t(i)] = core::trimTrailingBlanks(
                core::fromAnsi(QByteArrayView(bytes).sliced(i * kRecentFolderChars, kRecentFolderChars)));
    }
    return read;
}

QByteArray recentFoldersBytes(const RecentFolders& entries) {
    QByteArray bytes;
    bytes.reserve(kBrowseFdrBytes);
    for (const QString& entry : entries)
        bytes +=
            core::toUtf16Le(core::fitText(fitsRecentEntry(entry) ? entry : QString(), kRecentFolderChars));
    return bytes;
}

RecentFoldersRead LoadBrowseFdr(platform::FileSystem& files, const QString& dataFolder) {
    const auto read = files.readFile(dataFolder + QLatin1String(kBrowseFdrName));
    return read.ok() ? readRecentFolders(read.value) : RecentFoldersRead{};
}

void SaveBrowseFdr(platform::FileSystem& files, const QString& dataFolder, const RecentFolders& entries) {
    (void)files.writeFileAtomic(dataFolder + QLatin1String(kBrowseFdrName), recentFoldersBytes(entries));
}

bool fitsRecentEntry(const QString& folder) {
    return folder.size() <= kRecentFolderChars;
}

void putOnTop(RecentFolders& entries, const QString& folder) {
    if (!fitsRecentEntry(folder)) return;
    int from = kRecentFolderCount - 1;  // without an equal entry the last one drops off
    for (int k = 0; k < kRecentFolderCount; ++k)
        if (entries[std::size_t(k)] == folder) from = k;
    for (int k = from; k > 0; --k) entries[std::size_t(k)] = entries[std::size_t(k - 1)];
    entries[0] = folder;
}

void removeEntry(RecentFolders& entries, int index) {
    if (index < 0 || index >= kRecentFolderCount) return;
    for (int k = index; k < kRecentFolderCount - 1; ++k)
        entries[std::size_t(k)] = entries[std::size_t(k + 1)];
    entries[kRecentFolderCount - 1].clear();
}

void swapEntries(RecentFolders& entries, int a, int b) {
    if (a < 0 || b < 0 || a >= kRecentFolderCount || b >= kRecentFolderCount) return;
    std::swap(entries[std::size_t(a)], entries[std::size_t(b)]);
}

}  // namespace ovanta::picture_browser
