#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

#include "core/formats/clip_links.h"
#include "core/formats/view_records.h"
#include "core/look/look_types.h"
#include "core/ports/port_types.h"

namespace ovanta::main_window {

struct ShownClip;

// The function buttons over a hovered cell, and the four picture-paste buttons.
enum class FunctionButton {
    Uc,     // "Uc."
    Lc,     // "Lc."
    Dos,    // "Dos"
    Txt,    // "Txt"
    Run,    // "Run"
    Open,   // "Open"
    Dial,   // "Dial"
    Eml,    // "Eml"
    Net,    // "Net"
    FF,     // "FF"
    Q,      // "?"
    Red,    // CustomButton(0)
    Green,  // CustomButton(1)
    Blue,   // CustomButton(2)
    Picture1,
    Picture2,
    Picture3,
    Picture4,
};
inline constexpr int kFunctionButtonCount = 18;

// What the hover read of the clip under the pointer.
struct ClipFacts {
    core::CellGrid grid = core::CellGrid::Sheet;
    QString ClipText;     // as read, markers included
    QString PreviewText;  // what the preview's text box was given (a slot's unsound-description message)
    QString ShownClipKind;
    bool ShownClipHasText = false;
    bool ShownClipHasPicture = false;
    bool ShownClipIsSpecial = false;
    // The hover took the text path to a clip that takes text buttons (not special, not picked).
    bool textButtons = false;
};

// The facts of the clip the hover just read for its cell.
ClipFacts clipFacts(const ShownClip& shown, bool textButtons);

// Where the buttons go, in twips; the cell and the buttons in the grid's picture box
// (Background), the rest in the main window.
struct PlacementGeometry {
    core::TwipsBox cell;
    bool cellRightAligned = false;  // Alignment 1
    double backgroundLeft = 0;      // Background.Left (negative when scrolled)
    double backgroundTop = 0;
    double hScrollFrameTop = 0;   // HScrollFrame.Top
    double scaleWidth = 0;        // the window's inner width
    double sheetCell0Width = 0;   // LibFrame(0).Width
    double markerWidth = 0;       // the keyboard marker's width
    double slotNumberWidth = 0;   // a cell-number label's width while cell numbers are shown, else 0
    double previewTextWidth = 0;  // the preview's text box
};

// The buttons' sizes in twips at the window's scale, large or small.
struct ButtonSizes {
    double width = 0;  // "Net", and every button placed as wide as it
    double runWidth = 0;
    double openWidth = 0;
    double questionWidth = 0;
    double pictureButtonWidth = 0;  // each of the four, side by side in their frame
    double height = 0;
    double pictureHeight = 0;
};

struct PlacementInput {
    ClipFacts clip;
    core::ViewRecord view;  // the button switches (-1 shown)
    int MixedClipPaste = 0;
    int CurrentView = 0;
    PlacementGeometry geometry;
    ButtonSizes sizes;
};

// What the placement asks of the window and the desktop.
class PlacementQueries {
public:
    virtual ~PlacementQueries() = default;
    // The text's width in the main window's font, in twips.
    virtual double TextWidth(const QString& text) = 0;
    // The first line of a path clip starts a program (LinkLauncher::StartsProgram).
    virtual bool StartsProgram(const QString& firstLine) = 0;
};

struct PlacedButton {
    FunctionButton button = FunctionButton::Q;
    double Left = 0;
    double Top = 0;

    friend bool operator==(const PlacedButton&, const PlacedButton&) = default;
};

struct ButtonPlacement {
    // The buttons shown, in the order placed: from the cell's right edge leftwards.
    QList<PlacedButton> buttons;
    bool questionTimerOn = false;  // TimerQBtn
    // A slot whose preview text ends in "<ACTION>": the hover ends with the buttons up to
    // "Run"/"Open"; the cell keeps its own colour.
    bool actionClip = false;
    // The links found in the text, when the placement looked for them.
    std::optional<core::ClipLinks> links;
    // The address "Net" opens, when "Net" is placed.
    std::optional<QString> WebButtonAddress;
    // The preview shows this in place of the clip's text (a long single address spaced out).
    std::optional<QString> spacedPreviewText;
    double ButtonStackWidth = 0;

    const PlacedButton* find(FunctionButton button) const;
    bool shows(FunctionButton button) const { return find(button) != nullptr; }
};

ButtonPlacement placeFunctionButtons(const PlacementInput& input, PlacementQueries& queries);

// The clip's text that the text buttons act on; empty when there is none to use.
QString usableText(const ClipFacts& clip);

// "Run" or "Open" for a text that looks like a path, else nothing.
std::optional<FunctionButton> pathButton(const QString& text, PlacementQueries& queries);

// A preview text ending in "<ACTION>", in any case.
bool endsInAction(QStringView previewText);

// The address with a blank after every character but the last, so that it wraps.
QString Wrappable(QStringView address);

// Every placed button moved left by the width of sheet cell 0 less the stack's width.
void ButtonsLeft(QList<PlacedButton>& buttons, double sheetCell0Width, double stackWidth);

// Every placed button moved right by the stack's width less the marker's, when the cell (less
// a cell-number label) lies at the visible grid's left edge.
void StepButtonsIn(QList<PlacedButton>& buttons, double cellLeft, double stackWidth,
                   const PlacementGeometry& geometry);

}  // namespace ovanta::main_window
