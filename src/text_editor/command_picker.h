#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>

#include <array>
#include <optional>

#include "core/look/window_chrome.h"

namespace ovanta::text_editor {

inline constexpr int kPickerItemCount = 74;

// One item of the picker: its caption (what a click pastes, and the key of its help topic) and
// its place in twips.
struct PickerItem {
    const char* caption;
    double left;
    double top;
};
const std::array<PickerItem, kPickerItemCount>& pickerItems();

enum class PickerPicture { None, ClipIdentifier, MousePosition };

// A help topic: the title line, the description (left half) and the right half's text or picture.
// Its example scripts are kept apart, so that each one can be checked and run as it is shown: a
// half shows example n where it holds "{n}".
struct PickerTopic {
    const char* title;
    const char* text;
    const char* right = "";
    PickerPicture picture = PickerPicture::None;
    std::array<const char*, 2> examples{};  // lines separated by "\n"; unused ones are null
};
// The topic of an item caption, or of "helpframe"; none for other keys.
const PickerTopic* pickerTopic(QStringView key);
// A half of a topic (its text or its right half) as shown, with the examples in their places.
QString topicHalf(const PickerTopic& topic, const char* half);

enum class PickerKey { Tab, ShiftTab, Down, Up, Home, End, Left, Right };
// The selection after a navigation key.
int pickerKeyMove(int selection, PickerKey key);

// What the help frame shows, built once per key.
class PickerHelp {
public:
    struct Shown {
        QString title;
        QString text;
        QString right;
        PickerPicture picture = PickerPicture::None;
    };
    // OQHelp: true when the key's topic was built now (not the one shown last).
    bool OQHelp(QStringView key);
    const Shown& shown() const { return shown_; }
    const QString& key() const { return key_; }
    int builds() const { return builds_; }

private:
    QString key_;
    bool any_ = false;
    Shown shown_;
    int builds_ = 0;
};

// Helperform, the command picker: the script language's words as items; the hovered or selected
// item's help below; a click or Enter pastes the item's word with a blank through `paste`.
class Helperform : public core::FramedDialog {
    Q_OBJECT
public:
    Helperform(core::LookEnvironment& env, QWidget* parent = nullptr);

    std::array<QLabel*, kPickerItemCount> Item{};
    QFrame* HelpFrame = nullptr;
    std::array<QLabel*, 3> HelpLabel{};
    std::array<QLabel*, 2> Image1{};

    int selection() const { return selection_; }
    const PickerHelp& help() const { return help_; }
    // Shows the help topic of a key (an item caption, "helpframe" or empty).
    void OQHelp(const QString& key);
    // Item_MouseMove: nothing while Shift, Ctrl or Alt is held.
    void Item_MouseMove(int index, Qt::KeyboardModifiers modifiers);
    void Item_Click(int index);
    // Sets the two pictures of the right half.
    void setPictures(const QPixmap& clipIdentifier, const QPixmap& mousePosition);

signals:
    // The item's word and a blank, for the editor's caret.
    void pasteText(const QString& text);
    // Esc; the caller marks the key as handled.
    void escaped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showSelection();

    PickerHelp help_;
    int selection_ = 0;
};

}  // namespace ovanta::text_editor
