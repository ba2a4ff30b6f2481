#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/look/look_types.h"

namespace ovanta::core {

// How a control takes the look.
enum class ControlKind {
    Standard,       // buttons, frames, pictures, plain labels
    UnicodeText,    // the Unicode labels, list boxes and text boxes: font by size step and ScreenScale
    CheckOrOption,  // check boxes and option buttons: they get the pressed picture
    Line,           // placed by its end points
    NoPlace,        // timers and the like: neither place nor font
};

// A control as its window was designed, at scale 1.
struct ControlDesign {
    QString Name;  // the control's name; some font rules go by it
    ControlKind Kind = ControlKind::Standard;
    TwipsBox Place;
    double FontSize = 0;                    // points; 0 for a control without a font
    bool Bold = false;                      // the designed bold state, kept where bold is not touched
    QString Tag;                            // "B": the bold state is not touched
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // lines only
};

// A window as designed, at scale 1.
struct FormDesign {
    QString Name;  // the window's name: "MBox", "Edit", "Tips", "Viewer", ...
    double Width = 0;
    double Height = 0;
    double FontSize = 8.25;  // the window's own font
    bool Sizable = false;    // a sizable border (border style 2)
    std::vector<ControlDesign> Controls;
};

struct FormLookInput {
    MonitorInfo Monitor;  // the monitor the window is laid out for (CurrentMonitor)
    LookSettings Settings;
    // The scale by which the toolkit itself enlarges the Unicode controls' fonts; their
    // sizes are divided by it. Qt's own scaling is off, so the windows pass 1.
    double ScreenScale = 1.0;
    double TwipsPerPixel = kTwipsPerPixel;
    FrameMetrics Frame;
    bool HasCaption = false;
};

struct ControlLook {
    TwipsBox Place;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double FontSize = 0;       // 0: no font
    QString FontName;          // "" when the control has no font
    std::optional<bool> Bold;  // empty: left as designed
    bool PressedPicture = false;
};

struct FormLook {
    double Scale = 1.0;  // the layout scale S
    QString Tag;         // S as text, as the windows that resize themselves read it back
    double Width = 0;
    double Height = 0;
    // The window's own font, set for a few windows only.
    bool SetsFormFont = false;
    QString FormFontName;
    double FormFontSize = 0;
    bool FormFontBold = false;
    std::vector<ControlLook> Controls;  // in the order of FormDesign::Controls
};

// One step down the scale ladder 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4: the next lower rung
// (a scale between two rungs goes to the lower one; above 4 gives 4).
double stepDownScale(double scale);

// Font size factor of SettingsRecord.MainFontSizeStep: 0.8, 1.0 or 1.2 (1.0 for other values).
double sizeStepFactor(int step);

// The layout scale of a window on a monitor: the monitor's scale (0 counts as 1), stepped
// down while the window would not fit.
double fitLayoutScale(const FormDesign& form, const MonitorInfo& monitor);

// The scale as the window's Tag holds it ("1.5", "2", "1.33333333333333").
QString layoutScaleTag(double scale);

// A twips value moved onto the nearest whole pixel when it lies between two; values already
// on a pixel and negative values are kept.
double snapToPixel(double value, double twipsPerPixel = kTwipsPerPixel);

// The program-wide font name for a window or a control: "Verdana" for the tips window and its
// label, the fallback when the name cannot be used.
QString ApplyFormFontName(const QString& formName, const QString& mainFontName);
QString ApplyControlFontName(const QString& controlName, const QString& mainFontName);

// ApplyFormLook as a computation: the scale, places, fonts and size of every control and of
// the window for the monitor in `input`, always from the designed values.
FormLook ComputeFormLook(const FormDesign& form, const FormLookInput& input);

}  // namespace ovanta::core
