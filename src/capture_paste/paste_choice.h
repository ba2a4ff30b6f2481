#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <array>
#include <functional>

#include "core/look/window_chrome.h"

namespace ovanta::capture_paste {

// What a paste of a clip holding text and a picture puts on the clipboard
// (SettingsRecord.MixedClipPaste), as the choice window offers it.
struct MixedClipOptionText {
    const char* label;
    char key;
    const char* buttonCaption;  // the "?" button of the main window and the floating column
};
inline constexpr std::array<MixedClipOptionText, 4> kMixedClipOptions{{
    {"Both formats", 'A', "?"},
    {"Graphic only", 'G', "G"},
    {"Text only", 'T', "T"},
    {"Unformatted text only", 'U', "U"},
}};

// The choice of a key (any case); -1 for other keys.
int mixedClipChoiceOfKey(QChar key);
// The "?" button's caption for a stored choice ("?" for values outside 0..3).
QString mixedClipButtonCaption(int choice);

// PasteWarn's sentence: "Please paste to a position where there are <count> consecutive clear
// slots".
QString pasteWarnText(int count);

// PreviewTextOptions, "Clip Options": the choice for clips that hold text and a picture.
// Closing it in any way keeps the selected option, which is handed to `save`.
class PreviewTextOptions : public core::FramedDialog {
    Q_OBJECT
public:
    // monitor: where it opens (the floating column's or the main window's); onTop: it stays
    // above the other windows (always when opened from the floating column).
    PreviewTextOptions(core::LookEnvironment& env, int choice, const core::MonitorInfo& monitor, bool onTop,
                       std::function<void(int choice)> save, QWidget* parent = nullptr);

    std::array<QRadioButton*, 4> ChoiceOption{};
    std::array<QLabel*, 4> ChoiceLabel{};
    QPushButton* OKBtn = nullptr;

    int choice() const { return choice_; }
    // PreviewOptionsOpen.
    bool isOpen() const { return open_; }

protected:
    void cancel() override;
    void done(int result) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(int choice);

    int choice_ = 0;
    bool open_ = true;
    std::function<void(int)> save_;
};

// PasteWarn: too few empty cells for a paste of several clips.
class PasteWarn : public core::FramedDialog {
    Q_OBJECT
public:
    PasteWarn(core::LookEnvironment& env, int count, const core::MonitorInfo& monitor,
              QWidget* parent = nullptr);

    QLabel* Heading = nullptr;
    QLabel* Message = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void cancel() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace ovanta::capture_paste
