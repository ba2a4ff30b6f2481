/*
 * Merges a day's two possible files into one EditedEntry and writes it back under one kind. load()
 * tries the every-year path, then the this-year path, and records a refusal in place of content it
 * could not read whole. save() writes the chosen kind before it removes the other. The free
 * functions word the refusal, convert line ends, derive the caption and match a colour to a
 * button.
 */
#include "year_planner/entry_editing.h"

#include <QDate>
#include <QLocale>

#include "core/formats/utf16_codec.h"
#include "core/store/file_layer.h"
#include "year_planner/entry_reading.h"

namespace ovanta::year_planner {

EditedEntry EntryFiles::load() {
    EditedEntry edited;
    QString path = day_.EveryYearPath;
    WholeEntryFile file = readWholeEntryFile(files_, path);
    // Only a missing every-year file leads on to the this-year one. With another error the search
    // stops here, so a damaged every-year entry is refused, not passed over.
    if (file.Error == platform::FileError::NotFound) {
        path = day_.ThisYearPath;
        file = readWholeEntryFile(files_, path);
    } else {
        edited.RepeatKind = Repeat::EveryYear;
    }
    if (file.Error == platform::FileError::NotFound) return edited;
    // Found says that a file exists, even a refused one, so callers must check Refusal as well.
    edited.Found = true;
    // An entry that cannot be read whole is never loaded, so it is never saved over.
    if (file.Error != platform::FileError::None) {
        edited.Refusal = EntryRefusal::Unreadable;
        return edited;
    }
    if (file.TooLarge) {
        edited.Refusal = EntryRefusal::TooLarge;
        return edited;
    }
    const PlannerEntry entry = readPlannerEntry(file.Bytes);
    file.Bytes.clear();
    // A file too short for its form loads nothing.
    if (entry.Form == EntryForm::None) return edited;
    edited.Caption = entry.Caption;
    edited.StoredText = entry.Text;
    edited.Text = boxText(entry.Text);
    edited.Color = entry.Color;
    return edited;
}

bool EntryFiles::save(Repeat repeat, const QString& stored, const QString& caption, core::ColorRef color) {
    const QString& target = repeat == Repeat::ThisYearOnly ? day_.ThisYearPath : day_.EveryYearPath;
    const QString& other = repeat == Repeat::ThisYearOnly ? day_.EveryYearPath : day_.ThisYearPath;
    if (!files_.WriteDataFile(target, plannerEntryBytes(stored, caption, color))) return false;
    // load() prefers the every-year file, so one left behind would hide an entry just saved as
    // this year only.
    files_.DeleteDataFile(other);
    return true;
}

QString entryRefusalMessage(EntryRefusal refusal, const QString& dayTag) {
    // "5_3_2024" becomes "5 March 2024"; a tag that does not parse is shown as it is.
    const QDate date = QDate::fromString(dayTag, QStringLiteral("d_M_yyyy"));
    const QString day =
        date.isValid() ? QLocale(QLocale::English).toString(date, QStringLiteral("d MMMM yyyy")) : dayTag;
    switch (refusal) {
        case EntryRefusal::None:
            break;
        case EntryRefusal::Unreadable:
            return QStringLiteral("The entry of %1 cannot be read, so it cannot be edited.").arg(day);
        case EntryRefusal::TooLarge:
            return QStringLiteral("The entry of %1 is larger than %2 MB and cannot be edited here.")
                .arg(day)
                .arg(kEntryWholeLimit / (1024 * 1024));
    }
    return {};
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
    // EditYP::edited() takes -1 to mean the colour kept in entryColor_.
    return -1;
}

QString boxText(const QString& stored) {
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString storedText(const QString& box) {
    // Going through LF first keeps an existing CR LF from turning into CR CR LF.
    QString text = boxText(box);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

}  // namespace ovanta::year_planner
