#pragma once

#include <QString>

#include "core/formats/clip_text.h"
#include "core/formats/colours.h"
#include "core/look/colour_choosers.h"
#include "year_planner/planner_entry.h"

namespace ovanta::core {
class FileLayer;
}

namespace ovanta::year_planner {

// RepeatOption(0) "This year only" and RepeatOption(1) "Every year".
enum class Repeat { ThisYearOnly = 0, EveryYear = 1 };

// Why the editor does not open on a day's entry: it could not be read, or not whole.
enum class EntryRefusal { None, Unreadable, TooLarge };

// A day's entry as the editor opens it: the every-year file when it exists, else the
// this-year file. Texts in the text box's form (LF line ends).
struct EditedEntry {
    bool Found = false;
    Repeat RepeatKind = Repeat::ThisYearOnly;
    QString Caption;
    QString Text;
    QString StoredText;  // the text as the file holds it (CR LF)
    core::ColorRef Color = core::kWhite;
    EntryRefusal Refusal = EntryRefusal::None;
};

// The day's two entry files as the editor reads and writes them.
class EntryFiles {
public:
    EntryFiles(core::FileLayer& files, DayFiles day) : files_(files), day_(std::move(day)) {}

    const DayFiles& day() const { return day_; }
    // EditYP load: the every-year entry first, then the this-year one, whole or not at all.
    EditedEntry load();
    // The entry written in the current form into the file of its kind, atomically, and only then
    // the file of the other kind deleted: switching kinds moves the entry, a failed write loses
    // nothing. False when the write failed (both files are as they were).
    // `stored`: the text in its stored form (CR LF).
    bool save(Repeat repeat, const QString& stored, const QString& caption, core::ColorRef color);

private:
    core::FileLayer& files_;
    DayFiles day_;
};

// The message that names the day (its tag "d_m_yyyy") whose entry the editor refuses.
QString entryRefusalMessage(EntryRefusal refusal, const QString& dayTag);

// The caption an entry is saved with: the caption box, or the text when the box is empty, made a
// clip description ("Undisplayable Clip" when both are empty).
QString entryCaption(const QString& captionBox, const QString& text, const core::TextWidthFunction& width);

// The colour button that shows a loaded colour: button 0 for a dark or invalid colour, the button
// with exactly that colour, or none (-1) for a light colour no button has, so that a save keeps it.
int buttonForColor(const core::ChoiceColorSet& buttons, core::ColorRef color);

// The stored text (CR LF) as a text box shows it (LF), and back.
QString boxText(const QString& stored);
QString storedText(const QString& box);

}  // namespace ovanta::year_planner
