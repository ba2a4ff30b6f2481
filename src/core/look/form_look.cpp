/*
 * Turns a window's design at scale 1 into places, fonts and a size for one monitor, as pure
 * arithmetic that touches no widget. ComputeFormLook leads: it sets the window's own font from the
 * raw monitor scale, asks fitLayoutScale for a scale at which the window fits, then scales each
 * control, chooses its font by window and control name, and snaps its box to pixels. The window's
 * size comes last, with borders and caption left unscaled. Nothing is kept between calls, so the
 * same input gives the same look.
 */
#include "core/look/form_look.h"

#include <array>
#include <cmath>

namespace ovanta::core {

namespace {

// Halves go to the even neighbour, as computed twips values are rounded.
double roundHalfEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

bool nameIn(const QString& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate)) return true;
    }
    return false;
}

bool isDropDownMenuWindow(const QString& name) {
    return nameIn(name, {"NewMenuView", "NewMenuSheet", "NewMenuEdit", "NewMenuFont", "NewMenuTools",
                         "NewMenuOptions", "NewMenuCopy", "NewMenuPaste", "NewMenuHelpReg", "NewMenuHelpSW",
                         "DummyMenu", "EdMenuEdit", "EdMenuFile", "EdMenuEncEmail", "EdMenuFormat",
                         "EdMenuTabKey", "YPMenuYear", "YPMenuEdit", "YPMenuOptions"});
}

const ControlDesign* findControl(const FormDesign& form, const char* name) {
    for (const ControlDesign& control : form.Controls) {
        if (control.Name == QLatin1String(name)) return &control;
    }
    return nullptr;
}

// A control that is not in the design counts as 0 wide, so it does not narrow the fit.
double widthOf(const FormDesign& form, const char* name) {
    const ControlDesign* control = findControl(form, name);
    return control ? control->Place.Width : 0;
}

double heightOf(const FormDesign& form, const char* name) {
    const ControlDesign* control = findControl(form, name);
    return control ? control->Place.Height : 0;
}

// Font name and bold of one control, by window.
void applyFontRule(const FormDesign& form, const ControlDesign& control, const LookSettings& settings,
                   ControlLook& look) {
    static const QString verdana = QStringLiteral("Verdana");
    const QString& window = form.Name;
    // Menu windows ignore the user's font, and the early return leaves Bold empty, so the designed
    // bold stays.
    if (isDropDownMenuWindow(window)) {
        look.FontName = verdana;
        return;
    }
    // These windows follow the user's font name but not the bold setting: Bold stays empty here
    // too.
    if (window == QLatin1String("YP") || window == QLatin1String("EditClip")) {
        look.FontName = nameIn(control.Name, {"xMin", "xMax", "xClose", "MainMenu", "MoverLabel"})
                            ? verdana
                            : ApplyControlFontName(control.Name, settings.MainFontName);
        return;
    }
    if (window == QLatin1String("Edit")) {
        const bool isButton = control.Name.contains(QLatin1String("button"), Qt::CaseInsensitive);
        look.FontName =
            isButton || nameIn(control.Name, {"xMin", "xMax", "xClose", "MaskChar", "NewCaption", "MainMenu"})
                ? verdana
                : ApplyControlFontName(control.Name, settings.MainFontName);
        // Buttons keep their designed bold. A name such as "MaskChar" has the fixed font yet still
        // follows the bold setting, because only the tag and the button test count here.
        if (control.Tag != QLatin1String("B") && !isButton) look.Bold = settings.MainFontBold;
        return;
    }
    if (window == QLatin1String("EditPic")) {
        look.FontName = ApplyControlFontName(control.Name, settings.MainFontName);
        return;
    }
    look.FontName = ApplyControlFontName(control.Name, settings.MainFontName);
    if (control.Tag != QLatin1String("B")) look.Bold = settings.MainFontBold;
}

}  // namespace

double stepDownScale(double scale) {
    static constexpr std::array<double, 8> rungs{1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};
    static constexpr std::array<double, 8> lower{1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5};
    // The first rung that is not below the scale decides, so a scale exactly on a rung drops to
    // the one beneath: 1.5 gives 1.25, while 1.6 gives 1.5. Anything up to 1.25 gives 1, which
    // ends the callers' loops.
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        if (scale <= rungs[i]) return lower[i];
    }
    return 4;
}

double sizeStepFactor(int step) {
    switch (step) {
        case 0:
            return 0.8;
        case 2:
            return 1.2;
        default:
            return 1.0;
    }
}

double fitLayoutScale(const FormDesign& form, const MonitorInfo& monitor) {
    // Zero would collapse every place and NaN would spread through them, so both count as 1, as
    // does infinity.
    double s = monitor.Scale == 0 || !std::isfinite(monitor.Scale) ? 1.0 : monitor.Scale;
    const double w = monitor.Width;
    const double h = monitor.Height;
    const QString& name = form.Name;
    // This window is measured by the frames it must show, against the whole monitor, and returns
    // before the general 95 percent rule.
    if (name == QLatin1String("EditPic")) {
        const double across =
            widthOf(form, "AddPicFrame") + widthOf(form, "HelpFrame") + widthOf(form, "SaverFrame");
        const double down = heightOf(form, "SaverFrame") + heightOf(form, "CtrlFrame");
        while (s > 1 && (across * s > w || down * s > h)) s = stepDownScale(s);
        return s;
    }
    // Steps down until the window takes at most 95 percent of the monitor each way. A form 9000
    // wide at scale 2 on a monitor 15360 wide needs 18000, over the limit of 14592; 1.75 gives
    // 15750, still too wide, and 1.5 gives 13500, which fits. The loop ends at 1 even if the
    // window is still too large, and the windows named here skip it.
    if (s != 1 && !nameIn(name, {"Edit", "YP", "SlideShow2", "SlideShow3", "List", "DummyMenu"})) {
        while (s > 1 && (form.Width * s > 0.95 * w || form.Height * s > 0.95 * h)) s = stepDownScale(s);
    }
    // Starts from the scale already reduced above, so a viewer window meets the third-of-the-width
    // limit on top of the general one.
    if (name == QLatin1String("Viewer") || name == QLatin1String("ViewerYP")) {
        while (s > 1 && form.Width * s > w / 3) s = stepDownScale(s);
    }
    return s;
}

QString layoutScaleTag(double scale) {
    // Fifteen significant digits without trailing zeros; a number read back may differ from the
    // scale in its last bits.
    return QString::number(scale, 'g', 15);
}

double snapToPixel(double value, double twipsPerPixel) {
    const auto whole = qint64(roundHalfEven(value));
    const auto pixel = qint64(roundHalfEven(twipsPerPixel));
    // The first test avoids a division by zero. The remainder takes the sign of the value, so
    // negative values fall out here as well. With 15 twips per pixel, 120.4 rounds to 120 and is
    // returned unchanged, while 127.3 leaves a remainder of 7 and becomes 120 below.
    if (pixel <= 0 || whole % pixel <= 0) return value;
    return roundHalfEven(roundHalfEven(value / twipsPerPixel) * twipsPerPixel);
}

QString ApplyFormFontName(const QString& formName, const QString& mainFontName) {
    if (formName == QLatin1String("Tips")) return QStringLiteral("Verdana");
    const QString name = mainFontName.trimmed();
    return name.isEmpty() ? QStringLiteral("Ms Sans Serif") : name;
}

QString ApplyControlFontName(const QString& controlName, const QString& mainFontName) {
    if (controlName == QLatin1String("Tip")) return QStringLiteral("Verdana");
    // A setting made only of blanks counts as empty and gets the fallback.
    const QString name = mainFontName.trimmed();
    return name.isEmpty() ? QStringLiteral("MS Sans Serif") : name;
}

FormLook ComputeFormLook(const FormDesign& form, const FormLookInput& input) {
    FormLook look;
    const LookSettings& settings = input.Settings;
    const double monitorScale =
        input.Monitor.Scale == 0 || !std::isfinite(input.Monitor.Scale) ? 1.0 : input.Monitor.Scale;

    // The window's own font takes the monitor's scale before any stepping down.
    if (nameIn(form.Name, {"Edit", "Tips", "EditClip", "MBox"})) {
        look.SetsFormFont = true;
        look.FormFontName = ApplyFormFontName(form.Name, settings.MainFontName);
        // Stays at the monitor's scale even when the layout steps down: 8.25 points at scale 2
        // give 16.5, whatever fitLayoutScale returns.
        look.FormFontSize = form.FontSize * monitorScale;
        look.FormFontBold = settings.MainFontBold;
    }

    const double s = fitLayoutScale(form, input.Monitor);
    look.Scale = s;
    look.Tag = layoutScaleTag(s);

    const double screenScale = input.ScreenScale > 0 ? input.ScreenScale : 1.0;
    look.Controls.reserve(form.Controls.size());
    for (const ControlDesign& control : form.Controls) {
        ControlLook c;
        c.Bold = std::nullopt;
        // An empty entry is still added, because callers match looks to designed controls by
        // index.
        if (control.Kind == ControlKind::NoPlace) {
            look.Controls.push_back(c);
            continue;
        }
        c.PressedPicture = control.Kind == ControlKind::CheckOrOption;
        c.Place = {control.Place.Left * s, control.Place.Top * s, control.Place.Width * s,
                   control.Place.Height * s};
        // End points are scaled but not snapped, and a line gets no font even if its design has a
        // size.
        if (control.Kind == ControlKind::Line) {
            c.X1 = control.X1 * s;
            c.X2 = control.X2 * s;
            c.Y1 = control.Y1 * s;
            c.Y2 = control.Y2 * s;
        } else if (control.FontSize > 0) {
            // At scale 1.5, screen scale 1 and size step 2, a 10 point Unicode text becomes 10 *
            // 1.5 * 1.2 = 18 points; other controls ignore the step and get 15.
            c.FontSize = control.Kind == ControlKind::UnicodeText
                             ? control.FontSize * s / screenScale * sizeStepFactor(settings.MainFontSizeStep)
                             : control.FontSize * s;
            applyFontRule(form, control, settings, c);
        }
        // Snapping must follow scaling: 105 twips lie on a pixel at 15 per pixel, but at scale
        // 1.25 they become 131.25 and are moved to 135.
        c.Place.Top = snapToPixel(c.Place.Top, input.TwipsPerPixel);
        c.Place.Left = snapToPixel(c.Place.Left, input.TwipsPerPixel);
        c.Place.Width = snapToPixel(c.Place.Width, input.TwipsPerPixel);
        c.Place.Height = snapToPixel(c.Place.Height, input.TwipsPerPixel);
        look.Controls.push_back(c);
    }

    look.Width = form.Width;
    look.Height = form.Height;
    // These two windows keep their designed size here, although their controls are scaled.
    if (form.Name != QLatin1String("Edit") && form.Name != QLatin1String("YP")) {
        const double b = form.Sizable ? input.Frame.FrameThickness : input.Frame.BorderThickness;
        // The borders do not grow with the scale, so only the inside is multiplied: a width of
        // 6000 with borders of 45 at scale 1.5 gives 5910 * 1.5 + 90 = 8955.
        look.Width = (form.Width - 2 * b) * s + 2 * b;
        const double v = 2 * b;
        if (input.HasCaption) {
            const double caption = input.Frame.CaptionHeight;
            look.Height = (form.Height - caption - v) * s + caption + v;
        } else {
            look.Height = v + (form.Height - v) * s;
        }
    }
    return look;
}

}  // namespace ovanta::core
