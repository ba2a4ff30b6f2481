#pragma once

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

#include "core/look/colour_choosers.h"
#include "core/look/window_chrome.h"
#include "platform/clipboard.h"
#include "platform/global_keys.h"

namespace ovanta::core {

// The fifteen highlight colour buttons ColorOption(0..14) of a window, with the colours all
// such windows share. A left click chooses a button's colour; a right click redefines it
// through the colour dialog.
class ColorOptionButtons : public QObject {
    Q_OBJECT
public:
    // Makes the buttons on `parent` and registers them in `form`, `columns` to a row from
    // `origin`, each `size` twips square with `gap` between them; their colours come from
    // "ChoiceColor.dat".
    ColorOptionButtons(QWidget* parent, FormLayout& form, LookEnvironment& env, ColorChoosers& choosers,
                       QPointF origin, int columns = 15, double size = 300, double gap = 45);

    QPushButton* ColorOption(int index) const;
    const ChoiceColorSet& colors() const { return colors_; }
    int selected() const { return selected_; }
    void select(int index);

    void LoadChoiceColors();
    // The right click: the dialog with the button's colour; a light colour replaces it, is
    // selected and the set saved; a dark one is refused with a message and the dialog comes again.
    void redefine(int index);

signals:
    void colorChosen(int index, ColorRef color);
    // A redefinition ended: with a new colour, or cancelled.
    void redefineEnded(int index, bool chosen);

private:
    void paint(int index);

    LookEnvironment& env_;
    ColorChoosers& choosers_;
    std::array<QPushButton*, 15> buttons_{};
    ChoiceColorSet colors_ = kDefaultChoiceColors;
    int selected_ = -1;
};

// The colour dialog in a window of the program's own look: Qt's colour dialog, full, with
// the sixteen custom colours, under a title strip.
class ColorDialogWindow : public FramedDialog {
    Q_OBJECT
public:
    ColorDialogWindow(LookEnvironment& env, ColorRef initial, const CustomColorSet& customColors,
                      QWidget* parent = nullptr);
    QColorDialog* dialog() const { return dialog_; }
    CustomColorSet customColors() const;
    ColorRef selectedColor() const;

private:
    QColorDialog* dialog_ = nullptr;
};

// Runs ColorDialogWindow for the colour choosers.
class FramedColorDialogRunner : public ColorDialogRunner {
public:
    explicit FramedColorDialogRunner(LookEnvironment& env) : env_(env) {}
    bool run(ColorRef initial, CustomColorSet& customColors, ColorRef& chosen, QWidget* owner) override;

private:
    LookEnvironment& env_;
};

inline constexpr char kTooDarkMessage[] = "This color is too dark.\r\nPlease choose a lighter color.";

// What the screen colour picker keeps between its openings during a run.
struct ColorPickerMemory {
    std::optional<TwipsPoint> TopLeft;
    int MainMonitorIndex = -1;       // the main window's monitor at the last showing
};

// The screen colour picker (ColorPicker): shows the colour of the pixel under the pointer in
// one of four formats; Esc copies that text to the clipboard and closes it.
class ColorPickerWindow : public FramedDialog {
    Q_OBJECT
public:
    struct Services {
        platform::Clipboard& clipboard;
        platform::GlobalKeys* globalKeys = nullptr;  // Esc is taken from every program while open
        std::function<void(int format)> saveFormat;  // SettingsRecord.ColorCodeFormat, saved
        // The colour of a screen pixel; empty when it cannot be read. By default the screen's.
        std::function<std::optional<QColor>(QPoint)> readPixel;
    };
    ColorPickerWindow(LookEnvironment& env, Services services, ColorPickerMemory& memory, int format,
                      QWidget* parent = nullptr);
    ~ColorPickerWindow() override;

    QLabel* CodeLabel = nullptr;  // the colour's code in the chosen format
    QLabel* Swatch = nullptr;
    std::array<QRadioButton*, 4> TypeOpt{};
    std::array<QLabel*, 4> TypeLabel{};
    QLabel* HelpLabel = nullptr;
    QTimer* PointerTimer = nullptr;

    int format() const { return format_; }
    ColorRef shownColor() const { return color_; }
    bool copied() const { return copied_; }
    void QHelp(const QString& topic);

public slots:
    // Every 100 ms: the colour under the pointer; Esc (taken from any program) copies it.
    void followPointer();

protected:
    void cancel() override;  // Esc: copy and close
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void copyAndClose();

    Services services_;
    ColorPickerMemory& memory_;
    int format_ = 0;
    ColorRef color_ = 0;
    QString topic_;
    int grab_ = 0;
    bool copied_ = false;
    QWidget* HelpFrame_ = nullptr;
};

// The colour of the screen pixel at a point, read from the screen it lies on.
std::optional<QColor> screenPixel(QPoint point);

}  // namespace ovanta::core
