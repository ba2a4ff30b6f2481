// EditPic's shape panel with its drawing part, the drawing surface and the block panel.
#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "graphics_editor/colour_operations.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor/shapes.h"

namespace ovanta::graphics_editor {

namespace {

// Builds the shape and block panels, sends their clicks out through `roads_` as a `DrawnCommand`
// with a value, and shows the state that results. The controls hold no settings of their own to
// speak of: `showDrawnTools` fills them from `shapes_` and `blocks_`, so it has to run again after
// those change. `makeDrawnPanels` must run first, because the other methods use the widgets, the
// `Painter` and the `shadeRepeat_` it creates. A drawing runs from `startDrawing` to `endDrawing`;
// in between, `drawingChanged` keeps the point caption and buttons in step with the open
// `Painter`.
constexpr double kPanelWidth = 3000;
constexpr double kButtonHeight = 375;
constexpr double kRowHeight = 315;
constexpr int kLineWidthCaptions = 18;
// These numbers serve as caption, object name and command value alike. `ShadesOpt` has four
// places, so a longer list here needs a larger array there.
constexpr std::array<int, 4> kShades{99, 66, 33, 11};
// In pixels, unlike the panel measures above, which are used in twips boxes.
constexpr QSize kDrawingSurface(800, 600);

// The label's whole style sheet is replaced, so repeated calls don't pile up. The stored value is
// a Windows colour with red in the low byte, hence the conversion before `QColor`: 255 is shown as
// #ff0000.
void showColour(QLabel* label, qint32 colour) {
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid black; }")
                             .arg(QColor(rgbFromWindowsColour(colour)).name()));
}

}  // namespace

// Creates the widgets once and connects them by `clicked`, not `toggled`. That matters because
// `setChecked` from code raises no `clicked`: `showDrawnTools` and `startDrawing` can set the
// buttons without sending a command back to the editor.
void EditPic::makeDrawnPanels() {
    const auto button = [&](QWidget* parent, const QString& name, const QString& caption,
                            core::TwipsBox place) {
        auto* made = new QPushButton(caption, parent);
        // Tab can reach the button but a mouse click doesn't move the focus to it, so the keys
        // stay with whatever had them.
        made->setFocusPolicy(Qt::TabFocus);
        form_.add(made, name, place, 8.25);
        return made;
    };
    const auto radio = [&](QWidget* parent, QButtonGroup* group, const QString& name, const QString& caption,
                           core::TwipsBox place) {
        auto* made = new QRadioButton(caption, parent);
        made->setFocusPolicy(Qt::TabFocus);
        // The group is needed, not decoration: radio buttons under one parent exclude one another
        // by default, and the block panel holds four independent sets. Without groups, choosing a
        // direction would clear the number of shades.
        group->addButton(made);
        form_.add(made, name, place, 8.25, core::ControlKind::CheckOrOption);
        return made;
    };
    const auto swatch = [&](QWidget* parent, const QString& name, core::TwipsBox place) {
        QLabel* made = core::addLabel(form_, parent, name, QString(), place);
        made->setAutoFillBackground(true);
        return made;
    };
    // A longer caption takes room from the swatch.
    const auto colourRow = [&](QWidget* parent, const QString& caption, double top, QLabel*& label,
                               QPushButton*& change, const QString& labelName, const QString& buttonName,
                               double captionWidth = 1260) {
        core::addLabel(form_, parent, labelName + QStringLiteral("Caption"), caption,
                       {120, top + 30, captionWidth, 255});
        // The swatch's right edge stays at 2040, just before the "Change" button at 2100. A
        // caption of 1260 puts the swatch at 1440 with a width of 600; one of 1560 puts it at 1740
        // with 300 left. A caption of 1860 or more would leave no swatch at all.
        const double swatchLeft = 120 + captionWidth + 60;
        label = swatch(parent, labelName, {swatchLeft, top, 2040 - swatchLeft, kRowHeight});
        change = button(parent, buttonName, QStringLiteral("Change"), {2100, top, 780, kRowHeight});
    };
    // Makes a slot with its command and value fixed at connection time. Both are copied into the
    // slot, since it is called long after this method has returned; a reference to a loop counter
    // would be dead by then.
    const auto drawn = [this](DrawnCommand command, int value) {
        return [this, command, value] { roads_.drawnCommand(command, value); };
    };

    // " Shapes"
    EditorPanel* shapes =
        makePanel(Panel::Shapes, QStringLiteral("ShapeFrame"), QStringLiteral(" Shapes"), kPanelWidth, 6060);
    colourRow(shapes, QStringLiteral("Background"), 330, SolidColor[1], SelectColorBtn[1],
              QStringLiteral("SolidColor(1)"), QStringLiteral("SelectColorBtn(1)"));
    colourRow(shapes, QStringLiteral("Line"), 720, Gcolor[2], SelectGcolor[2], QStringLiteral("Gcolor(2)"),
              QStringLiteral("SelectGcolor(2)"));
    colourRow(shapes, QStringLiteral("Fill"), 1110, Gcolor[3], SelectGcolor[3], QStringLiteral("Gcolor(3)"),
              QStringLiteral("SelectGcolor(3)"));
    connect(SelectColorBtn[1], &QPushButton::clicked, this, drawn(DrawnCommand::ShapeBackColour, 0));
    connect(SelectGcolor[2], &QPushButton::clicked, this, drawn(DrawnCommand::LineColour, 0));
    connect(SelectGcolor[3], &QPushButton::clicked, this, drawn(DrawnCommand::FillColour, 0));
    core::addLabel(form_, shapes, QStringLiteral("LineWidthLabel"), QStringLiteral("Line Thickness"),
                   {120, 1500, 2760, 225});
    auto* widths = new QButtonGroup(this);
    for (int k = 1; k <= kLineWidthCaptions; ++k) {
        // The caption and the thickness differ: the button shows `k`, while its object name and
        // its command carry the pixels. Five go in a row, so caption 7 is in column 1 of row 1, at
        // left 672 and top 2040. The last row ends at 2925, just above the frames at 2940.
        // `showDrawnTools` relies on caption `k` being at index `k - 1` of `LineWidthOpt`.
        const int thickness = lineWidthForCaption(k);
        QRadioButton* option =
            radio(shapes, widths, QStringLiteral("LineWidthOpt(%1)").arg(thickness), QString::number(k),
                  {120 + ((k - 1) % 5) * 552.0, 1740 + ((k - 1) / 5) * 300.0, 540, 285});
        connect(option, &QRadioButton::clicked, this, drawn(DrawnCommand::LineWidth, thickness));
        LineWidthOpt.push_back(option);
    }
    ShapesFrame = new QFrame(shapes);
    form_.add(ShapesFrame, QStringLiteral("ShapesFrame"), {120, 2940, 2760, 900});
    for (int i = 0; i < kShapeCount; ++i) {
        auto* pic = new QLabel(ShapesFrame);
        pic->setAlignment(Qt::AlignCenter);
        pic->setCursor(Qt::PointingHandCursor);
        // A label has no click signal, so its mouse events are taken through the filter and
        // `drawnEvent` finds the shape by comparing pointers with `ShapePic`. That array has 14
        // places, which `kShapeCount` must not exceed.
        pic->installEventFilter(this);
        form_.add(pic, QStringLiteral("ShapePic(%1)").arg(i),
                  {60 + (i % 7) * 390.0, 60 + (i / 7) * 420.0, 360, 360});
        ShapePic[std::size_t(i)] = pic;
    }
    // Starts at the same corner as `ShapesFrame` and is taller, so while shown it covers the
    // chooser. The filled background keeps the shapes from showing through.
    PolygonFrame = new QFrame(shapes);
    PolygonFrame->setAutoFillBackground(true);
    form_.add(PolygonFrame, QStringLiteral("PolygonFrame"), {120, 2940, 2760, 3000});
    auto* openClosed = new QButtonGroup(this);
    OpenClosedOpt[0] = radio(PolygonFrame, openClosed, QStringLiteral("OpenClosedOpt(0)"),
                             QStringLiteral("Open Line"), {60, 60, 2640, 285});
    OpenClosedOpt[1] = radio(PolygonFrame, openClosed, QStringLiteral("OpenClosedOpt(1)"),
                             QStringLiteral("Closed Figure"), {60, 360, 2640, 285});
    GridCheck = new QCheckBox(QStringLiteral("Show Grid"), PolygonFrame);
    form_.add(GridCheck, QStringLiteral("GridCheck"), {60, 660, 2640, 285}, 8.25,
              core::ControlKind::CheckOrOption);
    ShoPoint =
        core::addLabel(form_, PolygonFrame, QStringLiteral("ShoPoint"), QString(), {60, 990, 2640, 255});
    PolyNewLineBtn = button(PolygonFrame, QStringLiteral("PolyNewLineBtn"), QStringLiteral("Next Line"),
                            {60, 1320, 2640, kButtonHeight});
    PolyDeleteSideBtn = button(PolygonFrame, QStringLiteral("PolyDeleteSideBtn"),
                               QStringLiteral("Delete Last Point"), {60, 1740, 2640, kButtonHeight});
    PolyInspectBtn = button(PolygonFrame, QStringLiteral("PolyInspectBtn"), QStringLiteral("Inspect Curve"),
                            {60, 2160, 2640, kButtonHeight});
    PolyFinishBtn = button(PolygonFrame, QStringLiteral("PolyFinishBtn"), QStringLiteral("Finished"),
                           {60, 2580, 2640, kButtonHeight});
    PolygonFrame->hide();
    Painter = new DrawingSurface(shapes_, clock_, this);
    // The panel follows any change, but only one made by the user marks the canvas as changed.
    connect(Painter, &DrawingSurface::changed, this, [this](bool byUser) {
        if (byUser) model_.CanvasChanged = true;
        drawingChanged();
    });
    // One slot serves three controls, so it reads both settings again whichever was clicked.
    // `drawingChanged` then also renames the "Next" button, whose caption depends on open or
    // closed.
    const auto redrawn = [this] {
        Painter->look.closed = OpenClosedOpt[1]->isChecked();
        Painter->look.grid = GridCheck->isChecked();
        // Once the click is over: the button takes the focus as it is pressed.
        QMetaObject::invokeMethod(
            Painter, [this] { Painter->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        drawingChanged();
    };
    connect(OpenClosedOpt[0], &QRadioButton::clicked, this, redrawn);
    connect(OpenClosedOpt[1], &QRadioButton::clicked, this, redrawn);
    connect(GridCheck, &QCheckBox::clicked, this, redrawn);
    connect(PolyNewLineBtn, &QPushButton::clicked, this, [this] {
        // The drawing is touched only while the surface is open.
        if (!Painter->isOpen()) return;
        Painter->drawing().nextFigure();
        model_.CanvasChanged = true;
        drawingChanged();
    });
    connect(PolyDeleteSideBtn, &QPushButton::clicked, this, [this] {
        if (!Painter->isOpen()) return;
        Painter->drawing().deleteLastPoint();
        Painter->setFocus();
        drawingChanged();
    });
    connect(PolyInspectBtn, &QPushButton::clicked, this, [this] { Painter->inspect(); });
    connect(PolyFinishBtn, &QPushButton::clicked, this, drawn(DrawnCommand::FinishDrawing, 0));

    // " Block Coloring"
    EditorPanel* block = makePanel(Panel::Block, QStringLiteral("BlockFrame"),
                                   QStringLiteral(" Block Coloring"), kPanelWidth, 7680);
    colourRow(block, QStringLiteral("Background Color"), 330, SolidColor[0], SelectColorBtn[0],
              QStringLiteral("SolidColor(0)"), QStringLiteral("SelectColorBtn(0)"), 1560);
    core::addLabel(form_, block, QStringLiteral("GradientLabel"), QStringLiteral("Color Gradient"),
                   {120, 720, 2760, 225});
    colourRow(block, QStringLiteral("From"), 960, Gcolor[0], SelectGcolor[0], QStringLiteral("Gcolor(0)"),
              QStringLiteral("SelectGcolor(0)"));
    colourRow(block, QStringLiteral("To"), 1320, Gcolor[1], SelectGcolor[1], QStringLiteral("Gcolor(1)"),
              QStringLiteral("SelectGcolor(1)"));
    connect(SelectColorBtn[0], &QPushButton::clicked, this, drawn(DrawnCommand::BlockBackColour, 0));
    connect(SelectGcolor[0], &QPushButton::clicked, this, drawn(DrawnCommand::FromColour, 0));
    connect(SelectGcolor[1], &QPushButton::clicked, this, drawn(DrawnCommand::ToColour, 0));
    auto* rainbow = new QButtonGroup(this);
    RainbowOpt[0] = radio(block, rainbow, QStringLiteral("RainbowOpt(0)"), QStringLiteral("Two Color"),
                          {120, 1680, 1320, 285});
    RainbowOpt[1] = radio(block, rainbow, QStringLiteral("RainbowOpt(1)"), QStringLiteral("Rainbow"),
                          {1560, 1680, 1320, 285});
    auto* directions = new QButtonGroup(this);
    const char* directionCaptions[] = {"Left to Right", "Top to Bottom", "Edge to Center"};
    for (int i = 0; i < 3; ++i)
        DirOption[std::size_t(i)] =
            radio(block, directions, QStringLiteral("DirOption(%1)").arg(i),
                  QString::fromLatin1(directionCaptions[i]), {120, 2010 + i * 270.0, 2760, 255});
    core::addLabel(form_, block, QStringLiteral("ShadesLabel"), QStringLiteral("Number of Shades"),
                   {120, 2880, 2760, 225});
    auto* shades = new QButtonGroup(this);
    for (std::size_t k = 0; k < kShades.size(); ++k)
        ShadesOpt[k] = radio(block, shades, QStringLiteral("ShadesOpt(%1)").arg(kShades[k]),
                             QString::number(kShades[k]), {120 + double(k) * 690, 3120, 660, 285});
    for (int i = 0; i < 2; ++i)
        connect(RainbowOpt[std::size_t(i)], &QRadioButton::clicked, this, drawn(DrawnCommand::Rainbow, i));
    for (int i = 0; i < 3; ++i)
        connect(DirOption[std::size_t(i)], &QRadioButton::clicked, this, drawn(DrawnCommand::Direction, i));
    for (std::size_t k = 0; k < kShades.size(); ++k)
        connect(ShadesOpt[k], &QRadioButton::clicked, this, drawn(DrawnCommand::Shades, kShades[k]));
    core::addLabel(form_, block, QStringLiteral("ShadeWidthLabel"), QStringLiteral("Shade Width"),
                   {120, 3480, 1320, 225});
    Counter = core::addLabel(form_, block, QStringLiteral("Counter"), QString(), {1440, 3480, 600, 225});
    // The frame and the bar inside it are both filtered, because which of them is pressed decides
    // the direction. The bar isn't given to `form_`: `shadeWidthChanged` sets its place from the
    // frame's inner rectangle.
    Transframe = new QFrame(block);
    Transframe->setFrameShape(QFrame::Box);
    Transframe->installEventFilter(this);
    form_.add(Transframe, QStringLiteral("Transframe"), {120, 3750, 2760, 285});
    TransBar = new QLabel(Transframe);
    TransBar->setAutoFillBackground(true);
    TransBar->setStyleSheet(QStringLiteral("QLabel { background: #000080; }"));
    TransBar->installEventFilter(this);
    OKBtn[0] = button(block, QStringLiteral("OKBtn(0)"), QStringLiteral("Draw Gradient"),
                      {120, 4140, 1320, kButtonHeight});
    OKBtn[1] =
        button(block, QStringLiteral("OKBtn(1)"), QStringLiteral("Reset"), {1560, 4140, 1320, kButtonHeight});
    for (int i = 0; i < 2; ++i)
        connect(OKBtn[std::size_t(i)], &QPushButton::clicked, this, drawn(DrawnCommand::BlockAction, i));
    QPushButton* textureChange = nullptr;
    colourRow(block, QStringLiteral("Texture Color"), 4590, TextureClr, textureChange,
              QStringLiteral("TextureClr"), QStringLiteral("SelecttextureClrBtn"));
    SelecttextureClrBtn = textureChange;
    connect(SelecttextureClrBtn, &QPushButton::clicked, this, drawn(DrawnCommand::TextureColour, 0));
    auto* textureWidths = new QButtonGroup(this);
    TextureWidthOpt[0] = radio(block, textureWidths, QStringLiteral("TextureWidthOpt(0)"),
                               QStringLiteral("Width 1"), {120, 4980, 1320, 285});
    TextureWidthOpt[1] = radio(block, textureWidths, QStringLiteral("TextureWidthOpt(1)"),
                               QStringLiteral("Width 2"), {1560, 4980, 1320, 285});
    // The command carries the width itself, 1 or 2, not the button's index.
    for (int i = 0; i < 2; ++i)
        connect(TextureWidthOpt[std::size_t(i)], &QRadioButton::clicked, this,
                drawn(DrawnCommand::TextureWidth, i + 1));
    // One white image is the ground for the samples, and the labels stretch the result to their
    // own size. The samples are drawn once here; a later change of texture colour shows in
    // `TextureClr` only.
    QImage white(32, 32, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (int i = 0; i < kTextureCount; ++i) {
        auto* sample = new QLabel(block);
        sample->setFrameShape(QFrame::Box);
        sample->setScaledContents(true);
        sample->setPixmap(QPixmap::fromImage(drawTexture(white, i, 0, 1)));
        sample->setCursor(Qt::PointingHandCursor);
        sample->installEventFilter(this);
        // Five in a row, 555 apart: texture 7 is in column 2 of row 1, at left 1230 and top 5895.
        // The panel's height of 7680 has room for four such rows, so more than 20 textures need a
        // taller panel.
        form_.add(sample, QStringLiteral("Texture(%1)").arg(i),
                  {120 + (i % 5) * 555.0, 5340 + (i / 5) * 555.0, 480, 480});
        Texture[std::size_t(i)] = sample;
    }
    // `ShadeWidthView` is a private base, so the conversion is allowed here but not inside
    // `make_unique`. Passing `*this` directly wouldn't compile.
    ShadeWidthView& shown = *this;
    shadeRepeat_ = std::make_unique<ShadeWidthRepeat>(blocks_, clock_, shown);
}

// Copies the tools' state into the controls. It needs the panels laid out already, since the icon
// size and the shade bar are worked out from the widgets' current sizes. The texture colour is
// handed in by the caller.
void EditPic::showDrawnTools(qint32 textureColour) {
    showColour(SolidColor[1], shapes_.BackColor);
    showColour(Gcolor[2], shapes_.LineColor);
    showColour(Gcolor[3], shapes_.FillColor);
    // A thickness that matches no caption checks nothing, and the button chosen before stays
    // chosen.
    for (std::size_t k = 0; k < LineWidthOpt.size(); ++k)
        if (lineWidthForCaption(int(k) + 1) == shapes_.LineWidth) LineWidthOpt[k]->setChecked(true);
    // The icons are sized by the first label: 24 pixels wide gives a side of 23 and an icon of 21.
    // The lower limit of 2 keeps the icon size from going below zero while the label has no real
    // width.
    const int side = std::max(2, ShapePic[0]->width() - 1);
    for (int i = 0; i < kShapeCount; ++i) {
        QLabel* pic = ShapePic[std::size_t(i)];
        // The frame is set on the other shapes too, which removes the box from the one chosen
        // before.
        pic->setFrameShape(i == shapes_.Shape ? QFrame::Box : QFrame::NoFrame);
        pic->setPixmap(QPixmap::fromImage(renderShape(chooserIcon(i, side - 2), 1, 0xFFFFFF, 0, 0xC0C0C0)));
    }
    showColour(SolidColor[0], blocks_.SolidColor);
    showColour(Gcolor[0], blocks_.FromColor);
    showColour(Gcolor[1], blocks_.ToColor);
    // A value other than 1 counts as "Two Color", so one of the pair ends up checked.
    RainbowOpt[blocks_.Rainbow == 1 ? 1 : 0]->setChecked(true);
    for (std::size_t k = 0; k < kShades.size(); ++k)
        if (kShades[k] == blocks_.Shades) ShadesOpt[k]->setChecked(true);
    showColour(TextureClr, textureColour);
    // The width is not read from the tools' state here. "Width 1" is only the start value; a
    // choice already made is left alone.
    if (!TextureWidthOpt[0]->isChecked() && !TextureWidthOpt[1]->isChecked())
        TextureWidthOpt[0]->setChecked(true);
    shadeWidthChanged();
}

void EditPic::shadeWidthChanged() {
    Counter->setText(QString::number(blocks_.ShadeWidth));
    // The bar's share is taken of the space inside the frame. Multiplying before dividing matters
    // in whole numbers: with 199 pixels inside, half the maximum gives 200 / 2 = 100, whereas
    // dividing first would give 0 for widths below the maximum. At the maximum the bar is one
    // pixel wider than the inside.
    const int inside = Transframe->contentsRect().width();
    TransBar->setGeometry(Transframe->contentsRect().x(), Transframe->contentsRect().y(),
                          (inside + 1) * blocks_.ShadeWidth / kShadeWidthMax,
                          Transframe->contentsRect().height());
}

// Returns true for a left press or release on the shade bar, a shape or a texture, which keeps the
// event from the widget itself; otherwise false, so the event goes on as usual.
bool EditPic::drawnEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // This test must come before the cast below: the filter sees events of other kinds too, and
    // only mouse events may be read as `QMouseEvent`.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    const bool release = type == QEvent::MouseButtonRelease;
    // Qt sends the release to the widget that was pressed, even when the pointer has left it or
    // the bar has changed size beneath it. The repeat is therefore stopped by the same route that
    // started it.
    if (watched == TransBar || watched == Transframe) {
        // Pressed beside the bar it widens, on the bar it narrows, repeating while held.
        if (release)
            shadeRepeat_->release();
        else
            shadeRepeat_->press(watched == TransBar ? -1 : +1);
        return true;
    }
    for (int i = 0; i < kShapeCount; ++i)
        if (watched == ShapePic[std::size_t(i)]) {
            // The press is used up without effect and the choice is made on release.
            if (release) roads_.drawnCommand(DrawnCommand::ChooseShape, i);
            return true;
        }
    for (int i = 0; i < kTextureCount; ++i)
        if (watched == Texture[std::size_t(i)]) {
            if (release) roads_.drawnCommand(DrawnCommand::Texture, i);
            return true;
        }
    return false;
}

void EditPic::startDrawing(DrawingModel drawing, bool fillEnabled) {
    // Read now, because `drawing` is moved into the surface further down and must not be used
    // after that.
    const bool curve = drawing.mode() == DrawMode::Curve;
    // Set before `Showit()` is called below, so the panels are worked out for drawing mode.
    model_.Mode = EditorMode::Drawing;
    PolygonFrame->show();
    PolygonFrame->raise();
    // These calls don't run the slot connected to `clicked`, so the surface's `look` is set by
    // hand below. The two places must agree: open line, grid shown.
    OpenClosedOpt[0]->setChecked(true);
    GridCheck->setChecked(true);
    PolyInspectBtn->setVisible(curve);
    SelectGcolor[3]->setEnabled(fillEnabled);
    const QRect canvas = canvas_->geometry();
    // Centres the surface on the canvas: at 1920 x 1080 its corner lies 560 right and 240 down. On
    // a canvas smaller than 800 x 600 the offsets turn negative and the surface overhangs the
    // edges.
    Painter->setGeometry(QRect(canvas.topLeft() + QPoint((canvas.width() - kDrawingSurface.width()) / 2,
                                                         (canvas.height() - kDrawingSurface.height()) / 2),
                               kDrawingSurface));
    Painter->open(std::move(drawing));
    Painter->look.closed = false;
    Painter->look.grid = true;
    Showit();
    // Has to follow `open`, since it does nothing while the surface is closed.
    drawingChanged();
}

// Undoes `startDrawing` and turns no drawing into an item; that is asked for by `FinishDrawing`.
// The fill button is enabled again whatever `startDrawing` was told, and the mode is back to
// editing before `Showit()` runs.
void EditPic::endDrawing() {
    Painter->close();
    PolygonFrame->hide();
    SelectGcolor[3]->setEnabled(true);
    model_.Mode = EditorMode::Editing;
    panels_[std::size_t(Panel::Save)]->show();
    panels_[std::size_t(Panel::AddItems)]->show();
    Showit();
}

// Brings the drawing panel in line with the surface after a change from either side. It is called
// from the surface's signal as well as from the buttons, and returns at once when no drawing is
// open.
void EditPic::drawingChanged() {
    if (!Painter->isOpen()) return;
    const DrawingModel& d = Painter->drawing();
    const bool curve = d.mode() == DrawMode::Curve;
    // A curve reports the selected point, a line drawing the current one. The index may lie
    // outside the list, as in a drawing with no points, so it is checked first; then the caption
    // keeps its last text. With three points, 0 to 2 are accepted.
    const int shown = curve ? d.SelectedPoint : d.CurrentPoint;
    if (shown >= 0 && shown < int(d.DrawPoints().size()))
        ShoPoint->setText(pointCaption(d.DrawPoints()[std::size_t(shown)]));
    PolyDeleteSideBtn->setEnabled(d.canDeleteLastPoint());
    PolyNewLineBtn->setText(OpenClosedOpt[0]->isChecked() ? QStringLiteral("Next Line")
                                                          : QStringLiteral("Next Figure"));
    // Only asks for a repaint, so several changes in a row are painted together.
    Painter->update();
}

}  // namespace ovanta::graphics_editor
