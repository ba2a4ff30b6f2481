#include "year_planner/entry_editing.h"

#include "core/formats/utf16_codec.h"
#include "core/store/file_layer.h"
#include "year_planner/planner_days.h"

namespace ovanta::year_planner {

namespace {

std::optional<PlannerEntry> readEntry(core::FileLayer& files, const QString& path) {
    const platform::FileResult<QByteArray> bytes = files.ReadDataFileAt(path, 0, kEntryReadLimit);
    if (bytes.error != platform::FileError::None) return std::nullopt;
    return readPlannerEntry(bytes.value);
}

}  // namespace

EditedEntry EntryFiles::load() {
    EditedEntry edited;
    std::optional<PlannerEntry> entry = readEntry(files_, day_.EveryYearPath);
    if (entry) {
        edited.RepeatKind = Repeat::EveryYear;
    } else {
        entry = readEntry(files_, day_.ThisYearPath);
    }
    if (!entry) return edited;
    edited.Found = true;
    // A file too short for its form loads nothing.
    if (entry->Form == EntryForm::None) return edited;
    edited.Caption = entry->Caption;
    edited.Text = boxText(entry->Text);
    edited.Color = entry->Color;
    return edited;
}

bool EntryFiles::save(Repeat repeat, const QString& text, const QString& caption, core::ColorRef color) {
    const QString& target = repeat == Repeat::ThisYearOnly ? day_.ThisYearPath : day_.EveryYearPath;
    const QString& other = repeat == Repeat::ThisYearOnly ? day_.EveryYearPath : day_.ThisYearPath;
    if (!files_.WriteDataFile(target, plannerEntryBytes(storedText(text), caption, color))) return false;
    files_.DeleteDataFile(other);
    return true;
}

QString entryCaption(const QString& captionBox, const QString& text, const core::TextWidthFunction& width) {
    const QString source = captionBox.isEmpty() ? storedText(text) : captionBox;
    return core::MakeClipDescription(core::toUtf16Le(source), width, 1);
}

int buttonForColor(const core::ChoiceColorSet& buttons, core::ColorRef color) {
    if (!core::IsLightColor(color)) return 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == color) return int(i);
    }
    return -1;
}

QString boxText(const QString& stored) {
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString storedText(const QString& box) {
    QString text = boxText(box);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

}  // namespace ovanta::year_planner
