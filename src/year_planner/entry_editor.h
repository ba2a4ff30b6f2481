#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <memory>
#include <optional>

#include "core/look/colour_chooser_widgets.h"
#include "core/look/window_chrome.h"
#include "year_planner/entry_editing.h"

namespace ovanta::core {
struct AppState;
class FileLayer;
}  // namespace ovanta::core

namespace ovanta::main_window {
class SpellBox;
}

namespace ovanta::year_planner {

// SaveYPChanges' answers.
enum class SaveYPAnswer { Abandon = 0, Save = 1, Cancel = 2 };

// What the entry editor asks of the program.
class EntryEditorHost {
public:
    virtual ~EntryEditorHost() = default;
    // The highlight colours of "ChoiceColor.dat" and the colour dialog.
    virtual core::ColorChoosers& colourChoosers() = 0;
    // SPELL.SpellCheckBox: false when the user stopped the check.
    virtual bool SpellCheckBox(main_window::SpellBox& box, QWidget* owner, bool lastBox) = 0;
    // SaveYPChanges, shown modally over the editor.
    virtual SaveYPAnswer askSaveYPChanges(QWidget* editor) = 0;
};

// The planner's day cell that the editor works on (PlannerEditIndex).
class EditedDayCell {
public:
    virtual ~EditedDayCell() = default;
    // The cell shows a saved entry at once.
    virtual void showSavedEntry(const QString& caption, core::ColorRef color) = 0;
    // StartUp.FitCellCaption: a caption cut to a main-window clip cell.
    virtual QString FitCellCaption(const QString& caption) = 0;
};

struct EntryEditorContext {
    core::AppState& state;
    core::LookEnvironment& look;
    core::FileLayer& files;
    EntryEditorHost& host;
    QString plannerFolder;
    QString dayTag;  // PlannerEditTag
    EditedDayCell& cell;
};

// EditYP, "Editor": one day's entry, its caption, text, colour and kind, saved by "Save",
// Ctrl+S or a right click on "Save" (which also closes it). Closing asks SaveYPChanges only
// when the text changed.
class EditYP : public core::FramedDialog {
    Q_OBJECT
public:
    EditYP(EntryEditorContext context, QWidget* planner);
    ~EditYP() override;

    QLineEdit* ClipName = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    std::array<QRadioButton*, 2> RepeatOption{};
    QPushButton* SpellBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    core::ColorOptionButtons& colorButtons() { return *colors_; }

    // Placed over the planner and shown modally until it closes; an entry that could not be loaded
    // whole is refused with a message naming the day instead.
    void showModally();
    // The day's file loaded into the boxes (EditYP.LoadIt).
    void LoadIt(const EditedEntry& entry);
    // The save; false when the entry could not be written. An entry whose text, caption, colour
    // and kind are all as loaded is not written again.
    bool save();
    // EditYP.MnuCheckSpelling_Click.
    void MnuCheckSpelling_Click();
    // The close with its question; false when the user kept the editor open.
    bool requestClose();

    QString LoadedText() const { return loadedText_; }
    core::ColorRef EntryColor() const { return entryColor_; }
    Repeat repeat() const;

    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layOutDirections();
    // What the boxes hold now, to tell whether anything changed since the load or last save.
    struct Edited {
        QString Text;
        QString Caption;
        core::ColorRef Color = 0;
        Repeat RepeatKind = Repeat::ThisYearOnly;
        bool operator==(const Edited&) const = default;
    };
    Edited edited(const QString& text) const;

    EntryEditorContext c_;
    EntryFiles files_;
    core::ColorOptionButtons* colors_ = nullptr;
    QString loadedText_;
    // The text as stored, written again when only the caption, colour or kind changed.
    QString loadedStoredText_;
    // What was loaded or last saved; none when the day had no entry to keep.
    std::optional<Edited> loaded_;
    EntryRefusal refusal_ = EntryRefusal::None;
    core::ColorRef entryColor_ = core::kWhite;
    bool closing_ = false;
};

// SaveYPChanges: "The entry has been edited." with "Abandon Changes", "Save Changes" and "Cancel".
class SaveYPChanges : public core::FramedDialog {
    Q_OBJECT
public:
    SaveYPChanges(core::LookEnvironment& env, QWidget* editor);
    std::array<QPushButton*, 3> Sbtn{};
    SaveYPAnswer answer() const { return answer_; }
    void cancel() override;

private:
    SaveYPAnswer answer_ = SaveYPAnswer::Cancel;
};

// Shows SaveYPChanges over the editor and gives its answer.
SaveYPAnswer showSaveYPChanges(core::LookEnvironment& env, QWidget* editor);

}  // namespace ovanta::year_planner
