#pragma once

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/look/look_environment.h"

namespace ovanta::text_editor {

// The menu-bar entries that open a drop-down (EditorOpenMenu while it is open).
inline constexpr int kFileMenu = 1;
inline constexpr int kEditMenu = 2;
inline constexpr int kTabKeyMenu = 3;
inline constexpr int kFormatMenu = 7;
inline constexpr int kEncEmailMenu = 9;

// One item of a drop-down: its caption ("&" underlines), shortcut text and the letters (upper
// case) that run it.
struct DropDownItem {
    const char* caption;
    const char* shortcut;
    const char* letters;
};
// The items of the drop-down of entry 1, 2, 3, 7 or 9; empty for any other entry.
std::span<const DropDownItem> dropDownItems(int entry);
// "EdMenuFile", "EdMenuEdit", "EdMenuTabKey", "EdMenuFormat", "EdMenuEncEmail".
QString dropDownName(int entry);

// The Edit drop-down's items.
enum EditMenuItem : int {
    EditCaptureMouse = 0,
    EditUndo = 1,
    EditRedo = 2,
    EditCut = 3,
    EditCopy = 4,
    EditPaste = 5,
    EditFind = 6,
    EditFindNext = 7,
    EditReplace = 8,
    EditSelectAll = 9,
};
inline constexpr int kEditMenuItemCount = 10;

// What EdMenuEdit.Setup looks at when the Edit drop-down opens.
struct EditMenuFacts {
    bool clipboardHasText = false;
    bool hasSelection = false;
    int snapshotCount = 0;  // UndoSnapshots held
    int undoPosition = 0;   // UndoPosition
    bool textDiffersFromFirstSnapshot = false;
    bool findNextAvailable = false;
};
// Setup: which Edit items are enabled.
std::array<bool, kEditMenuItemCount> EditMenuEnabled(const EditMenuFacts& facts);

// One drop-down without its window: the highlighted item, the enabled items and the keys.
class DropDownModel {
public:
    explicit DropDownModel(int entry);

    int entry() const { return entry_; }
    int count() const { return int(enabled_.size()); }
    int highlighted() const { return highlighted_; }
    void setHighlighted(int index) { highlighted_ = index; }
    bool enabled(int index) const;
    void setEnabled(int index, bool enabled);
    // Down and Up: the next and previous item, wrapping; disabled items are not skipped.
    int next() const;
    int previous() const;
    // The item a typed key (its upper-case character) runs; none for any other key.
    std::optional<int> itemOfLetter(QChar key) const;
    // Whether Clicked(index, button) runs the item: never for the right button, nor in the Edit
    // and Encrypt Email drop-downs for a disabled item.
    bool runs(int index, Qt::MouseButton button) const;

private:
    int entry_;
    int highlighted_ = 0;
    std::vector<bool> enabled_;
};

// The drop-down's place (screen pixels): its top-left under its label, moved up or left so that
// it ends at the monitor's bottom or right edge.
QRect placeDropDown(QPoint underLabel, QSize size, const QRect& monitor);

// What a drop-down asks of the editor.
class EditorDropDownHost {
public:
    virtual ~EditorDropDownHost() = default;
    // The command of item `index` of the drop-down of `entry`; the drop-down is hidden.
    virtual void DropDownCommand(int entry, int index) = 0;
    // EditClip.Arrows("R") and ("L"): the menu bar moves to the next or previous drop-down.
    virtual void DropDownArrows(const QString& direction) = 0;
    // Esc and Setup: the editor ignores the Esc or Enter key-up that follows.
    virtual void SetSwallowKeyPress() = 0;
    // The drop-down has gone (EditorOpenMenu becomes 0).
    virtual void DropDownUnloaded(int entry) = 0;
};

// One editor drop-down (EdMenuFile, EdMenuEdit, EdMenuTabKey, EdMenuFormat, EdMenuEncEmail): a small borderless
// window of one strip per item. It is made at each opening and deletes itself when unloaded.
class EditorDropDown : public QWidget {
    Q_OBJECT
public:
    EditorDropDown(core::LookEnvironment& env, int entry, EditorDropDownHost& host,
                   QWidget* parent = nullptr);
    ~EditorDropDown() override;

    std::vector<QFrame*> Band;
    std::vector<QLabel*> ViewName;
    std::vector<QLabel*> ShortCut;
    std::vector<QLabel*> Check;
    QTimer* Timer1 = nullptr;

    const DropDownModel& model() const { return model_; }
    int entry() const { return model_.entry(); }

    void Highlight(int index);
    void Clicked(int index, Qt::MouseButton button);
    void Enable(int index);
    void Disable(int index);
    // Another caption for an item, shown as it stands (no access key); the drop-down widens to
    // fit it.
    void setCaption(int index, const QString& caption);
    // Shows it under its label (screen pixels) on that monitor, item 0 highlighted and active.
    void open(QPoint underLabel, const QRect& monitor, bool topMost);
    // Closes it and tells the host; it is deleted later.
    void Unload();
    bool unloaded() const { return unloaded_; }
    // Every 200 ms: a button held outside the drop-down closes it.
    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintItem(int index);
    int itemOf(QObject* control) const;
    // The band, caption, shortcut and tick of an item.
    std::array<QWidget*, 4> parts(int index) const;

    core::LookEnvironment& env_;
    EditorDropDownHost& host_;
    DropDownModel model_;
    bool unloaded_ = false;
};

}  // namespace ovanta::text_editor
