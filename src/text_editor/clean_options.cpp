#include "text_editor/clean_options.h"

#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"

namespace ovanta::text_editor {

namespace {

using core::TextCleanOptions;

constexpr int kUserViews = 8;

// The captions and letters of each switch in both dialogs.
constexpr std::array<CleanSwitchInfo, 12> kSwitches{{
    {CleanSwitch::Eml, "eml", &TextCleanOptions::Eml, "Remove &email indenting chevrons - >>.",
     "Remove &email indenting chevrons - >>.", 'E', 'E'},
    {CleanSwitch::Html, "html", &TextCleanOptions::Html, "Remove &HTML encoding.", "Remove &HTML encoding.", 'H',
     'H'},
    {CleanSwitch::Ascii, "ascii", &TextCleanOptions::Ascii,
     "Remove high  &ASCII characters - \u00d3\u00df\u00f5\u00d5\u00b5\u00fe\u00de\u00da Etc.",
     "Remove high  &ASCII characters - \u00d3\u00df\u00f5\u00d5\u00b5\u00fe\u00de\u00da Etc.", 'A', 'A'},
    {CleanSwitch::SingleReturns, "single", &TextCleanOptions::SingleReturns,
     "Replace &single returns with carriage return / line feed pairs.",
     "&Replace single returns with carriage return / line feed pairs.", 'S', 'R'},
    {CleanSwitch::WordWrap, "wr", &TextCleanOptions::WordWrap, "&Wordwrap (Remove hard returns).",
     "&Wordwrap (Remove hard returns).", 'W', 'W'},
    {CleanSwitch::Spaces, "spaces", &TextCleanOptions::Spaces, "Remo&ve surplus space characters.",
     "Remove surplus &space characters.", 'V', 'S'},
    {CleanSwitch::BlankLines, "blanks", &TextCleanOptions::BlankLines, "Remove surplus &blank lines.",
     "Remove surplus &blank lines.", 'B', 'B'},
    {CleanSwitch::LineFeed, "lf", &TextCleanOptions::LineFeed, "Ad&d a blank line between paragraphs.",
     "Ad&d a blank line between paragraphs.", 'D', 'D'},
    {CleanSwitch::OnePara, "op", &TextCleanOptions::OnePara, "&Combine all paragraphs into one.",
     "&Combine all paragraphs into one.", 'C', 'C'},
    {CleanSwitch::Upper, "upper", &TextCleanOptions::Upper, "Change to &upper case.", " Change to &upper case.",
     'U', 0},
    {CleanSwitch::Lower, "lower", &TextCleanOptions::Lower, "Change to &lower case.", " Change to &lower case.",
     'L', 0},
    {CleanSwitch::Proper, "proper", &TextCleanOptions::Proper, "Change to &proper case.",
     " Change to &proper case.", 'P', 0},
}};

bool isCaseSwitch(CleanSwitch which) {
    return which == CleanSwitch::Upper || which == CleanSwitch::Lower || which == CleanSwitch::Proper;
}

qsizetype recordOffset(int view) {
    return qsizetype(view) * TextCleanOptions::kSize;
}

}  // namespace

const std::array<CleanSwitchInfo, 12>& cleanSwitches() {
    return kSwitches;
}

const CleanSwitchInfo& cleanSwitch(CleanSwitch which) {
    for (const CleanSwitchInfo& info : kSwitches)
        if (info.Switch == which) return info;
    return kSwitches.front();
}

void setCleanSwitch(TextCleanOptions& options, CleanSwitch which, bool checked) {
    options.*cleanSwitch(which).Field = checked ? 1 : 0;
    if (!checked || !isCaseSwitch(which)) return;
    for (const CleanSwitch other : {CleanSwitch::Upper, CleanSwitch::Lower, CleanSwitch::Proper})
        if (other != which) options.*cleanSwitch(other).Field = 0;
}

QByteArray views2WithView(const QByteArray& file, int view, const TextCleanOptions& options) {
    return core::replaceRecordAt(core::completeViews2File(file), recordOffset(view),
                                 core::writeTextCleanOptions(options));
}

QByteArray views2WithSwitchForUserViews(const QByteArray& file, CleanSwitch which, const TextCleanOptions& options) {
    QByteArray result = core::completeViews2File(file);
    const auto field = cleanSwitch(which).Field;
    for (int view = 0; view < kUserViews; ++view) {
        TextCleanOptions record = core::readTextCleanOptions(result, recordOffset(view));
        record.*field = options.*field;
        result = core::replaceRecordAt(result, recordOffset(view), core::writeTextCleanOptions(record));
    }
    return result;
}

TxtSettings::TxtSettings(core::AppState& state, core::FileLayer& files) : state_(state), files_(files) {}

const TextCleanOptions& TxtSettings::options() const {
    return state_.Views.ViewCleanOptions;
}

QString TxtSettings::path() const {
    return core::dataFilePath(state_.DataFolder, QString::fromLatin1(core::kViews2FileName));
}

bool TxtSettings::Change(CleanSwitch which, bool checked, bool allViews) {
    setCleanSwitch(state_.Views.ViewCleanOptions, which, checked);
    bool saved = SaveOneView();
    if (allViews) saved = SaveAllViews(which) && saved;
    return saved;
}

bool TxtSettings::SaveOneView() {
    core::DataFile file = files_.OpenDataFile(path(), core::OpenMode::ReadWrite);
    if (!file.isOpen()) return false;
    file.setContents(views2WithView(file.bytes(), state_.Settings.Record.CurrentView, options()));
    return files_.CloseDataFile(file) == platform::FileError::None;
}

bool TxtSettings::SaveAllViews(CleanSwitch which) {
    core::DataFile file = files_.OpenDataFile(path(), core::OpenMode::ReadWrite);
    if (!file.isOpen()) return false;
    file.setContents(views2WithSwitchForUserViews(file.bytes(), which, options()));
    return files_.CloseDataFile(file) == platform::FileError::None;
}

AutoTxtSettings::AutoTxtSettings(core::AppState& state, core::FileLayer& files) : state_(state), files_(files) {}

const TextCleanOptions& AutoTxtSettings::options() const {
    return state_.Views.AutoCleanOptions;
}

bool AutoTxtSettings::Change(CleanSwitch which, bool checked) {
    setCleanSwitch(state_.Views.AutoCleanOptions, which, checked);
    return SaveOneView();
}

bool AutoTxtSettings::SaveOneView() {
    // Always exactly one record, replaced whole.
    return files_.WriteDataFile(core::dataFilePath(state_.DataFolder, QString::fromLatin1(core::kAutoCleanFileName)),
                                core::writeTextCleanOptions(options()));
}

}  // namespace ovanta::text_editor
