#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/formats/monitors.h"
#include "core/look/form_look_widgets.h"
#include "graphics_editor/colour_blocks.h"
#include "graphics_editor/crop_lines.h"
#include "graphics_editor/drawing_surface.h"
#include "graphics_editor/editor_model.h"
#include "graphics_editor/hover_help.h"
#include "graphics_editor/panel_layout.h"

namespace ovanta::core {
class ColorChoosers;
class ColorOptionButtons;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {

// The text controls' events.
enum class TextPanelCommand {
    Add,            // TextAddBtn "Text"
    Font,           // TextFontChangeBtn
    ForeColor,      // FontColorBtn(0)
    BackColor,      // FontColorBtn(1)
    Transparent,    // TextTransparentCheck
    Border,         // TextBorderCheck
    Typed,          // TextInput changed
    MakeGraphical,  // TextToGraphicBtn
    Selected,       // a text item shown in the panel: its look becomes the defaults
};

// The shape, drawing and colour block controls' events; `value` as each says.
enum class DrawnCommand {
    AddShape,         // ShapeAddBtn "Shape"
    ChooseShape,      // ShapePic(value)
    LineWidth,        // LineWidthOpt: value the thickness in pixels
    ShapeBackColour,  // SelectColorBtn(1)
    LineColour,       // SelectGcolor(2)
    FillColour,       // SelectGcolor(3)
    StartDrawing,     // PolygonBtn(value): 0 "Line Draw", 1 "Curve Draw"
    FinishDrawing,    // PolyFinishBtn "Finished"
    AddBlock,         // LineBtn "Color Blocks and Lines"
    BlockAction,      // OKBtn(value): 0 "Draw Gradient", 1 "Reset"
    BlockBackColour,  // SelectColorBtn(0)
    FromColour,       // SelectGcolor(0)
    ToColour,         // SelectGcolor(1)
    Shades,           // ShadesOpt(value)
    Rainbow,          // RainbowOpt(value)
    Direction,        // DirOption(value)
    TextureColour,    // SelecttextureClrBtn
    TextureWidth,     // TextureWidthOpt: value 1 or 2
    Texture,          // Texture(value)
};

// The "Graphic" panel's picture operations that need the editor around the window.
enum class PictureCommand {
    QuarterTurn,  // Rotate90Btn
    FreeTurn,     // RotateN "Deg."
    ClipArt,      // ArtAddBtn "Clip Art" on the "Add Items" panel
    FromFile,     // AddFromFileBtn "Graphic From File"
    FromClip,     // AddFromClipBtn "Graphic From Clip"
};

// What the window's buttons and keys ask of the editor around it.
class EditPicRoads {
public:
    virtual ~EditPicRoads() = default;
    // Once, after the window is shown: the clip's canvas.
    virtual void openClip() = 0;
    // Exit, Esc and a close by the window manager.
    virtual void exitEditor() = 0;
    // "Save", "Save as New Clip", "Save as File" and "Print".
    virtual void saveClip() = 0;
    virtual void saveAsNewClip() = 0;
    virtual void saveAsFile() = 0;
    virtual void printCanvas() = 0;
    // A right-button release on an item or, with none, on the canvas background (canvas twips).
    virtual void contextMenu(std::optional<int> item, QPointF canvasTwips) = 0;
    // The release that answers a flood paste's question for the border colour.
    virtual void floodClick(QPointF canvasTwips) = 0;
    // The text panel's and the "Add Items" panel's controls.
    virtual void textCommand(TextPanelCommand command) = 0;
    // " Spell Check" on the help panel.
    virtual void spellCheckTexts() = 0;
    // The shape panel, the drawing surface's panel and the block panel.
    virtual void drawnCommand(DrawnCommand command, int value) = 0;
    // A turn of the current item; `anticlockwise` as the button pressed says.
    virtual void pictureCommand(PictureCommand command, bool anticlockwise) = 0;
    // The click that picks a transparent GIF's colour (canvas twips); none when Esc gave it up.
    virtual void transparentGifClick(std::optional<QPointF> canvasTwips) = 0;
    // Esc while the main window waits for a picked clip.
    virtual void cancelClipPick() = 0;
    // Esc while a flood paste waits for the click on its border colour.
    virtual void cancelFlood() = 0;
};

// The canvas: every item drawn from the model, from the back of the stacking order to the front.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    CanvasView(EditorModel& model, QWidget* parent);

    // The item under a point of the canvas (pixels), front first.
    std::optional<int> itemAt(QPoint point) const;

signals:
    // The current item or the tags changed: the panels follow.
    void selectionChanged();
    // A right-button release: on an item, or on the background (canvas twips).
    void contextMenuAt(std::optional<int> item, QPointF canvasTwips);
    // A release while a flood paste waits for its border colour.
    void floodReleased(QPointF canvasTwips);
    // A release while an item waits for the click on its transparent colour.
    void transparentReleased(std::optional<int> item, QPointF canvasTwips);
    // The crop lines moved.
    void cropMoved();
    // A release while a transparent GIF waits for the click on its colour.
    void gifColourReleased(QPointF canvasTwips);

public:
    // The crop lines drawn over the items and moved by the pointer; none outside crop mode.
    void setCrop(CropLines* lines, CropDrag* drag, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF pixelRect(const PicItem& item) const;
    QPointF twipsAt(QPointF pixels) const;
    void cropPointer(CropZone zone);
    EditorModel& model_;
    CropLines* cropLines_ = nullptr;
    CropDrag* cropDrag_ = nullptr;
    QColor cropColour_;
    std::optional<int> pressed_;  // the item the last press was on
    QPointF lastTwips_;           // where the pointer was at the last press or move
    QPointF bandStart_;           // the band's first corner (pixels)
    std::optional<QRectF> band_;  // the selection band while it is drawn (pixels)
};

// A panel over the canvas, dragged by its title label.
class EditorPanel : public QFrame {
    Q_OBJECT
public:
    EditorPanel(const QString& title, QWidget* parent);
    QLabel* title() const { return title_; }
    // Another label that drags the panel as its title does.
    void addHandle(QWidget* handle);

signals:
    // The panel's new top-left corner (pixels, in the window) after a drag.
    void dragged(QPoint topLeft);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* title_;
    std::vector<QWidget*> handles_;
    QPoint pressOffset_;
    bool dragging_ = false;
};

// EditPic: frameless, covering its monitor, titled ProgramTitle + " Graphics Editor".
class EditPic : public QWidget, private ShadeWidthView {
    Q_OBJECT
public:
    // The drawn items' tools read `shapes` (the settings' shape defaults) and `blocks`, and
    // time their repeats and waits on `clock`.
    EditPic(core::LookEnvironment& env, core::ColorChoosers& colours, EditorModel& model, PanelLayout& layout,
            const core::MonitorInfo& monitor, EditPicRoads& roads, const core::ShapeDefaults& shapes,
            BlockStyle& blocks, platform::Clock& clock);
    ~EditPic() override;

    EditorModel& model() { return model_; }
    CanvasView* canvasView() const { return canvas_; }
    EditorPanel* panel(Panel which) const { return panels_[std::size_t(which)]; }

    // Shows the panels for the current item (the model's Showit) and repaints the canvas.
    void Showit();
    // While the main window waits for a picked clip the " Graphic" and " Save" panels are
    // hidden and disabled; the window's other controls stay usable.
    void setClipPickWaiting(bool waiting);
    // The clip's name, source and colour button.
    void setClipLabels(const QString& name, const QString& source, std::optional<int> colourButton);
    QString clipName() const { return ClipName->text(); }
    QString clipSource() const { return ClipSource->text(); }
    // The colour of the selected button, none when no button is selected.
    std::optional<core::ColorRef> selectedColour() const;

    // The save panel's place on the screen (pixels); the save question is laid over it.
    QRect savePanelGeometry() const;
    // FloodNotice, "Please click on the color to flood to.", at a place in canvas twips.
    void showFloodNotice(QPointF place);
    void hideFloodNotice();
    QLabel* FloodNotice = nullptr;

    // "Graphic" panel.
    QPushButton* BringToFront = nullptr;  // ZBtn(0)
    QPushButton* SendToBack = nullptr;    // ZBtn(1)
    QPushButton* EraseBtn = nullptr;
    QPushButton* FitBtn = nullptr;
    QPushButton* TrueSizeBtn = nullptr;
    QLabel* ShoImg = nullptr;
    QLabel* ShoSize = nullptr;
    QPushButton* UnitsBtn = nullptr;
    QCheckBox* TransparentCheck = nullptr;
    QLabel* Label7 = nullptr;  // the check box's caption "Transparent", which toggles it too
    QLineEdit* AngleIn = nullptr;
    QPushButton* MirrorBtn = nullptr;    // ">|<"
    QPushButton* Rotate90Btn = nullptr;  // "90°"
    QPushButton* RotateN = nullptr;      // "Deg."
    QPushButton* CropBtn = nullptr;
    QPushButton* AntiAliasBtn = nullptr;
    // "Please click on the color to be transparent."
    QLabel* PickTNotice = nullptr;
    // " Crop" panel.
    std::array<QRadioButton*, 3> CropColorOption{};  // red, black, yellow
    QPushButton* CropDoItBtn = nullptr;
    QPushButton* CropCancelBtn = nullptr;
    QLabel* ShowCropSize = nullptr;
    // Crop mode on the current item: the other panels hidden, the four lines around it. A crop
    // whose lines meet at once (an item at the window's edges) ends at once.
    void startCrop();
    void endCrop();
    // The notice asking for a transparent colour, over the canvas at `place` (pixels), or hidden.
    void showPickNotice(QPoint place);
    void hidePickNotice();
    CropLines* cropLines() const { return cropLines_.get(); }
    std::vector<QPushButton*> Zoom;  // Size +, -, Width +, -, Height +, -
    // "Save" panel.
    QPushButton* SaveBtn = nullptr;
    QPushButton* SaveNewBtn = nullptr;
    QPushButton* SaveAsFileBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;  // "Exit"
    QLineEdit* ClipName = nullptr;
    core::ColorOptionButtons* ColorOptions = nullptr;
    // "Help -" panel: the entry's title and its two texts.
    std::array<QLabel*, 3> HelpLabel{};
    QLineEdit* ClipSource = nullptr;
    QPushButton* MnuSpellCheck = nullptr;  // " Spell Check"
    // "Add Items" panel.
    QPushButton* TextAddBtn = nullptr;
    QPushButton* ShapeAddBtn = nullptr;
    QPushButton* LineBtn = nullptr;            // "Color Blocks and Lines"
    std::array<QPushButton*, 2> PolygonBtn{};  // "Line Draw", "Curve Draw"
    QPushButton* ArtAddBtn = nullptr;          // "Clip Art"
    QPushButton* AddFromFileBtn = nullptr;     // "Graphic From File"
    QPushButton* AddFromClipBtn = nullptr;     // "Graphic From Clip"
    // " Shapes" panel, and its drawing part PolygonFrame over the chooser ShapesFrame.
    std::array<QLabel*, 2> SolidColor{};  // the block's and the shape's background
    std::array<QPushButton*, 2> SelectColorBtn{};
    std::array<QLabel*, 4> Gcolor{};  // "From", "To", "Line", "Fill"
    std::array<QPushButton*, 4> SelectGcolor{};
    std::vector<QRadioButton*> LineWidthOpt;  // captions "1" to "18": 1 to 35 pixels
    QFrame* ShapesFrame = nullptr;
    std::array<QLabel*, 14> ShapePic{};
    QFrame* PolygonFrame = nullptr;
    std::array<QRadioButton*, 2> OpenClosedOpt{};  // "Open Line", "Closed Figure"
    QCheckBox* GridCheck = nullptr;
    QPushButton* PolyNewLineBtn = nullptr;  // "Next Line" / "Next Figure"
    QPushButton* PolyDeleteSideBtn = nullptr;
    QPushButton* PolyInspectBtn = nullptr;
    QPushButton* PolyFinishBtn = nullptr;
    QLabel* ShoPoint = nullptr;
    DrawingSurface* Painter = nullptr;
    // " Block Coloring" panel.
    std::array<QRadioButton*, 2> RainbowOpt{};
    std::array<QRadioButton*, 3> DirOption{};
    std::array<QRadioButton*, 4> ShadesOpt{};  // 99, 66, 33, 11
    QFrame* Transframe = nullptr;
    QLabel* TransBar = nullptr;
    QLabel* Counter = nullptr;
    std::array<QPushButton*, 2> OKBtn{};  // "Draw Gradient", "Reset"
    QLabel* TextureClr = nullptr;
    QPushButton* SelecttextureClrBtn = nullptr;
    std::array<QRadioButton*, 2> TextureWidthOpt{};
    std::array<QLabel*, kTextureCount> Texture{};

    HoverHelp& hoverHelp() { return help_; }

    // The shape and block panels' controls from the tools' state.
    void showDrawnTools(qint32 textureColour);
    // The drawing surface opened on a drawing, 800 x 600 pixels centred, the panels that save or
    // add hidden; and closed again.
    // `fillEnabled`: the fill colour's button (a new curve has no fill to choose).
    void startDrawing(DrawingModel drawing, bool fillEnabled);
    void endDrawing();
    // " Text" panel.
    QPlainTextEdit* TextInput = nullptr;  // lines end in a line feed here, CR LF in the item
    QPushButton* TextFontChangeBtn = nullptr;
    std::array<QPushButton*, 2> FontColorBtn{};  // "Fore Color", "Back Color"
    QCheckBox* TextTransparentCheck = nullptr;
    QCheckBox* TextBorderCheck = nullptr;
    QPushButton* TextToGraphicBtn = nullptr;
    QLabel* TextFontNameShow = nullptr;
    QLabel* ShowTextSize = nullptr;
    QPushButton* TextToFront = nullptr;   // ZBtn(2)
    QPushButton* TextToBack = nullptr;    // ZBtn(3)
    QPushButton* TextEraseBtn = nullptr;  // EraseBtn(1)
    std::vector<QPushButton*> TextZoom;   // Size +, -, Width +, -, Height +, -
    // " Selected Items" panel.
    QPushButton* AlignTopsBtn = nullptr;
    QPushButton* AlignLeftsBtn = nullptr;
    QPushButton* SameHeightBtn = nullptr;
    QPushButton* SameWidthBtn = nullptr;
    QPushButton* SpaceAcrossBtn = nullptr;  // "Make Horizontal Spacing Equal"
    QPushButton* SpaceDownBtn = nullptr;    // "Make Vertical Spacing Equal"
    QPushButton* MergeBtn = nullptr;
    QPushButton* UnlockBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorPanel* makePanel(Panel which, const QString& name, const QString& title, double width,
                           double height);
    void placePanels();
    void showPreview();
    void showTextItem();
    void makeDrawnPanels();
    // The shape chooser's, the textures' and the shade width's mouse; true when used.
    bool drawnEvent(QObject* watched, QEvent* event);
    void shadeWidthChanged() override;
    void drawingChanged();
    void makePictureButtons(QWidget* graphic);
    void makeCropPanel();
    // After a command of a panel's button the keys act on the canvas again; a command that gives
    // a box the focus for typing, or opens a drawing or the print panel, keeps its own focus.
    void focusCanvasAfterCommands();
    // The check box's new state acted on: ticked waits for the click on the colour.
    void transparentChanged();
    void transparentClicked(std::optional<int> item, QPointF twips);
    void endTransparentPick();
    void cropIt();
    void ShowCropDims();
    // The help key and index each control shows as the mouse moves over it.
    void makeHoverHelp();
    void helpOn(QWidget* control, const QString& key, qint16 index = 0);
    void ShowHelp(const QString& key, qint16 index);
    // The canvas's own entry: none while a drawing is open, the item's over an item.
    void canvasHelp(QMouseEvent& event);
    HoverHelp help_;
    QHash<QObject*, std::pair<QString, qint16>> helpKeys_;
    // An arrow key in crop mode; true when it was used.
    bool cropArrow(Qt::Key key);
    // The button that went down on a turn button last; a keyboard click turns as it says.
    std::optional<Qt::MouseButton> lastTurnButton_;
    std::unique_ptr<CropLines> cropLines_;
    std::unique_ptr<CropDrag> cropDrag_;

    core::LookEnvironment& env_;
    EditorModel& model_;
    PanelLayout& layout_;
    core::MonitorInfo monitor_;
    EditPicRoads& roads_;
    core::FormLayout form_;
    CanvasView* canvas_ = nullptr;
    std::array<EditorPanel*, kPanelCount> panels_{};
    bool opened_ = false;
    bool closingByExit_ = false;
    const core::ShapeDefaults& shapes_;
    BlockStyle& blocks_;
    platform::Clock& clock_;
    std::unique_ptr<ShadeWidthRepeat> shadeRepeat_;

    friend class GraphicsEditor;
};

}  // namespace ovanta::graphics_editor
