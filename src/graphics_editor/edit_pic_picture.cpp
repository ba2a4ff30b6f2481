// The "Graphic" panel's picture buttons and the crop panel of the editor window.
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "core/look/look_environment.h"
#include "core/look/look_types.h"
#include "graphics_editor/crop_pointers.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor/item_arranging.h"
#include "graphics_editor/picture_item_operations.h"

namespace ovanta::graphics_editor {

namespace {

// In twips, like every box passed to form_: 375 twips are 25 pixels at 15 twips per pixel.
constexpr double kButtonHeight = 375;
// Red is in the lowest byte, so 0x0000FF is red and 0x00FFFF yellow. The order must match the
// names in makeCropPanel, because the option's index picks the colour.
constexpr qint32 kCropColours[3] = {0x0000FF, 0x000000, 0x00FFFF};

// Tells whether the current item can be cropped or made transparent: its index is in range, it is
// not deleted and it holds an image. The range test comes first because the two lookups after it
// do not check the index.
bool isPicture(const EditorModel& model) {
    const int n = model.CurrentItem;
    return n >= 0 && n < model.Items.count() && model.Items.PicItems[std::size_t(n)].live() &&
           !model.Items.Pictures[std::size_t(n)].isNull();
}

core::TwipsBox shownBox(const PicItem& item) {
    return {item.Left, item.Top, item.Width, item.Height};
}

}  // namespace

// Hands the canvas the crop lines to show, or ends that with null. The pointers are borrowed:
// EditPic owns both objects and must call this with null before it destroys them.
void CanvasView::setCrop(CropLines* lines, CropDrag* drag, QColor colour) {
    cropLines_ = lines;
    cropDrag_ = drag;
    cropColour_ = colour;
    // The zone's pointer shows while no button is held.
    setMouseTracking(lines != nullptr);
    // Otherwise the pointer shape of the last crop zone would stay on the canvas after the crop.
    if (!lines) unsetCursor();
    update();
}

// Normal removes the canvas's own cursor instead of setting an arrow, so the canvas takes its
// parent's cursor again.
void CanvasView::cropPointer(CropZone zone) {
    const CropPointer pointer = cropPointerFor(zone);
    if (pointer == CropPointer::Normal)
        unsetCursor();
    else
        setCursor(cropCursor(pointer));
}

// Builds the picture buttons on the given panel and connects them and the canvas signals to their
// handlers. canvas_ and TransparentCheck must exist already, as both are used here without being
// created.
void EditPic::makePictureButtons(QWidget* graphic) {
    const auto button = [&](const QString& name, const QString& caption, core::TwipsBox place) {
        auto* made = new QPushButton(caption, graphic);
        // The button can be reached with Tab, but a mouse click does not take the keyboard focus
        // away from where it was.
        made->setFocusPolicy(Qt::TabFocus);
        form_.add(made, name, place, 8.25);
        made->installEventFilter(this);
        return made;
    };
    // Below the preview and its size; "Anti Alias" takes the room its caption needs.
    CropBtn = button(QStringLiteral("CropBtn"), QStringLiteral("Crop"), {120, 3780, 540, kButtonHeight});
    MirrorBtn = button(QStringLiteral("MirrorBtn"), QStringLiteral(">|<"), {720, 3780, 540, kButtonHeight});
    Rotate90Btn =
        button(QStringLiteral("Rotate90Btn"), QStringLiteral("90\u00B0"), {1320, 3780, 540, kButtonHeight});
    AntiAliasBtn = button(QStringLiteral("AntiAliasBtn"), QStringLiteral("Anti Alias"),
                          {1920, 3780, 960, kButtonHeight});
    RotateN = button(QStringLiteral("RotateN"), QStringLiteral("Deg."), {120, 4230, 1320, 315});
    Label7 = core::addLabel(form_, graphic, QStringLiteral("Label7"), QStringLiteral("Transparent"),
                            {1860, 1305, 1020, 285});
    Label7->installEventFilter(this);
    // The box's own caption is Label7, which reacts to clicks as the box does.
    TransparentCheck->setText(QString());
    TransparentCheck->setEnabled(true);
    TransparentCheck->installEventFilter(this);

    connect(CropBtn, &QPushButton::clicked, this, &EditPic::startCrop);
    connect(MirrorBtn, &QPushButton::clicked, this, [this] {
        // mirrorItem reports whether it did anything, and only then does the canvas count as
        // changed. The display is refreshed either way.
        if (mirrorItem(model_.Items, model_.CurrentItem)) model_.CanvasChanged = true;
        Showit();
    });
    connect(AntiAliasBtn, &QPushButton::clicked, this, [this] {
        if (antiAliasItem(model_.Items, model_.CurrentItem, model_.twipsPerPixelX(), model_.twipsPerPixelY()))
            model_.CanvasChanged = true;
        Showit();
    });
    for (QPushButton* turn : {Rotate90Btn, RotateN}) {
        const PictureCommand command =
            turn == Rotate90Btn ? PictureCommand::QuarterTurn : PictureCommand::FreeTurn;
        // The command is captured by value, one for each button, whereas lastTurnButton_ is read
        // at the moment of the click, so the direction follows its value then.
        connect(turn, &QPushButton::clicked, this,
                [this, command] { roads_.pictureCommand(command, turnsAnticlockwise(lastTurnButton_)); });
    }
    // clicked is sent for the user's clicks but not for setChecked, so transparentChanged can take
    // the tick away without calling itself again.
    connect(TransparentCheck, &QCheckBox::clicked, this, &EditPic::transparentChanged);

    // A child of the window rather than of the panel, so it can be placed over the canvas next to
    // the waiting item.
    PickTNotice = new QLabel(QStringLiteral("Please click on the color to be transparent."), this);
    PickTNotice->setObjectName(QStringLiteral("PickTNotice"));
    PickTNotice->setAutoFillBackground(true);
    PickTNotice->setStyleSheet(QStringLiteral("QLabel { background: #FFFFC0; border: 1px solid black; }"));
    PickTNotice->hide();
    connect(canvas_, &CanvasView::transparentReleased, this, &EditPic::transparentClicked);
    connect(canvas_, &CanvasView::cropMoved, this, &EditPic::ShowCropDims);
    connect(canvas_, &CanvasView::gifColourReleased, this,
            [this](QPointF twips) { roads_.transparentGifClick(twips); });
}

// Builds the crop panel once and leaves it hidden. startCrop shows it, and both of its buttons end
// in endCrop.
void EditPic::makeCropPanel() {
    EditorPanel* crop =
        makePanel(Panel::Crop, QStringLiteral("CropFrame"), QStringLiteral(" Crop"), 2880, 1950);
    core::addLabel(form_, crop, QStringLiteral("Label1(1)"), QStringLiteral("Line Color"),
                   {120, 330, 2640, 225});
    const char* names[] = {"Red", "Black", "Yellow"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(names[i]), crop);
        // The options start at 120, 1020 and 1920 twips. The last one ends at 2780, inside the
        // panel's 2880.
        form_.add(option, QStringLiteral("CropColorOption(%1)").arg(i), {120 + i * 900.0, 570, 860, 285},
                  8.25, core::ControlKind::CheckOrOption);
        CropColorOption[std::size_t(i)] = option;
        connect(option, &QRadioButton::clicked, this, [this, i] {
            // The choice is kept in layout_, from where startCrop ticks the same option next time.
            // The lines and the drag stay the same objects; only their colour changes.
            layout_.cropColour = kCropColours[i];
            canvas_->setCrop(cropLines_.get(), cropDrag_.get(), core::colorFromRef(layout_.cropColour));
        });
    }
    ShowCropSize = core::addLabel(form_, crop, QStringLiteral("ShowCropSize"), QString(),
                                  {120, 930, 2640, 255}, 8.25, Qt::AlignCenter);
    CropDoItBtn = new QPushButton(QStringLiteral("Crop"), crop);
    form_.add(CropDoItBtn, QStringLiteral("CropDoItBtn"), {120, 1380, 1260, kButtonHeight}, 8.25);
    CropCancelBtn = new QPushButton(QStringLiteral("Cancel"), crop);
    form_.add(CropCancelBtn, QStringLiteral("CropCancelBtn"), {1500, 1380, 1260, kButtonHeight}, 8.25);
    for (QPushButton* pressed : {CropDoItBtn, CropCancelBtn}) pressed->setFocusPolicy(Qt::TabFocus);
    connect(CropDoItBtn, &QPushButton::clicked, this, &EditPic::cropIt);
    connect(CropCancelBtn, &QPushButton::clicked, this, &EditPic::endCrop);
    crop->hide();
}

// Enters the crop mode for the current picture and does nothing in another mode or without a
// picture. The mode, the panels and the crop objects are all in place before SetupCrop is tried,
// so endCrop can undo a failed start just like a finished crop.
void EditPic::startCrop() {
    if (model_.Mode != EditorMode::Editing || !isPicture(model_)) return;
    Untag(model_);
    model_.Mode = EditorMode::Cropping;
    for (Panel hidden : {Panel::Graphic, Panel::Save, Panel::AddItems, Panel::Block, Panel::Shapes,
                         Panel::Text, Panel::Format})
        panels_[std::size_t(hidden)]->hide();
    panels_[std::size_t(Panel::Crop)]->show();
    panels_[std::size_t(Panel::Crop)]->raise();
    for (int i = 0; i < 3; ++i)
        CropColorOption[std::size_t(i)]->setChecked(kCropColours[i] == layout_.cropColour);
    cropLines_ =
        std::make_unique<CropLines>(model_.canvas(), model_.twipsPerPixelX(), model_.twipsPerPixelY());
    // The drag works on *cropLines_, so the lines are made first and, in endCrop, destroyed last.
    cropDrag_ = std::make_unique<CropDrag>(*cropLines_, model_.twipsPerPixelX(), model_.twipsPerPixelY());
    // The canvas has not been given the lines yet, so a refused setup never shows them.
    if (!cropLines_->SetupCrop(shownBox(model_.current()))) {
        endCrop();
        return;
    }
    canvas_->setCrop(cropLines_.get(), cropDrag_.get(), core::colorFromRef(layout_.cropColour));
    // Radio buttons use the arrow keys to change their selection. With the focus on the canvas the
    // arrows are free to move the crop lines.
    canvas_->setFocus(Qt::OtherFocusReason);
    ShowCropDims();
}

// Shows the size of the box inside the lines, in the units chosen for the size caption. It is
// called at the start, on cropMoved and after an arrow key, and returns at once when no crop is
// open.
void EditPic::ShowCropDims() {
    if (!cropLines_) return;
    const core::TwipsBox inner = cropLines_->inner();
    ShowCropSize->setText(SizeText(inner.Width, inner.Height, model_.Units, model_.twipsPerPixelX(),
                                   model_.twipsPerPixelY(), model_.Scale));
}

// The inner box is read before endCrop destroys the lines. The crop mode ends even when cropItem
// reports no change.
void EditPic::cropIt() {
    if (!cropLines_) return;
    if (cropItem(model_.Items, model_.CurrentItem, cropLines_->inner(), model_.twipsPerPixelX(),
                 model_.twipsPerPixelY()))
        model_.CanvasChanged = true;
    endCrop();
}

// The common end of a finished, cancelled or failed crop.
void EditPic::endCrop() {
    // Must come before Showit, since the model reports no item panels while the mode is Cropping.
    if (model_.Mode == EditorMode::Cropping) model_.Mode = EditorMode::Editing;
    // The canvas lets go of its pointers before the two objects are destroyed below.
    canvas_->setCrop(nullptr, nullptr, QColor());
    cropDrag_.reset();
    cropLines_.reset();
    panels_[std::size_t(Panel::Crop)]->hide();
    for (Panel shown : {Panel::Save, Panel::AddItems}) panels_[std::size_t(shown)]->show();
    Showit();
    // The hidden panel's focus would pass to the next box in the window.
    canvas_->setFocus(Qt::OtherFocusReason);
}

// Moves a crop line by an arrow key and takes the mouse pointer along. False means that no crop is
// open and the key is not used; true is returned even when nothing moved, so the key counts as
// handled throughout a crop.
bool EditPic::cropArrow(Qt::Key key) {
    if (!cropDrag_) return false;
    const double x = model_.twipsPerPixelX(), y = model_.twipsPerPixelY();
    const QPoint local = canvas_->mapFromGlobal(QCursor::pos());
    // The pointer goes in as twips and comes back as twips. At 15 twips per pixel, pixel 40 is
    // sent as 600, and an answer of 615 puts the pointer on pixel 41.
    const std::optional<core::TwipsPoint> moved = cropDrag_->arrow(key, {local.x() * x, local.y() * y});
    if (!moved) return true;
    // X11 honours a program's pointer move, so the pointer follows the line.
    QCursor::setPos(
        canvas_->mapToGlobal(QPoint(int(std::lround(moved->X / x)), int(std::lround(moved->Y / y)))));
    canvas_->update();
    ShowCropDims();
    return true;
}

// Runs after the click has already changed the box. Unticking removes the transparency at once,
// while ticking only starts the wait for a colour; transparentClicked does the work.
void EditPic::transparentChanged() {
    if (!isPicture(model_)) {
        // Without a picture nothing can become transparent, so the tick is taken back.
        TransparentCheck->setChecked(false);
        return;
    }
    if (!TransparentCheck->isChecked()) {
        dropTransparency(model_.Items, model_.CurrentItem);
        model_.CanvasChanged = true;
        Showit();
        return;
    }
    // Only the item shows, framed, until the click on its colour.
    model_.Mode = EditorMode::TransparentPick;
    const PicItem& item = model_.current();
    showPickNotice(QPoint(int(item.Left / model_.twipsPerPixelX()), int(item.Top / model_.twipsPerPixelY())));
    canvas_->update();
}

// Puts the notice just above the given point, in pixels. For a notice 20 high, y = 100 gives 78,
// while y = 10 would give -12 and is held at 0. adjustSize comes first because the height is used
// for the place.
void EditPic::showPickNotice(QPoint place) {
    PickTNotice->adjustSize();
    PickTNotice->move(place.x(), std::max(0, place.y() - PickTNotice->height() - 2));
    PickTNotice->show();
    PickTNotice->raise();
    env_.sound().playExclamation();
}

void EditPic::hidePickNotice() {
    PickTNotice->hide();
}

// Ends the wait after a click, wherever it fell. The colour is taken only when the click hit the
// waiting item; an empty item or another index changes nothing.
void EditPic::transparentClicked(std::optional<int> item, QPointF twips) {
    const int waiting = model_.CurrentItem;
    endTransparentPick();
    if (item == waiting && makeTransparent(model_.Items, waiting, {twips.x(), twips.y()}))
        model_.CanvasChanged = true;
    Showit();
}

void EditPic::endTransparentPick() {
    // Only its own mode is reset, so a call during another mode leaves that mode running.
    if (model_.Mode == EditorMode::TransparentPick) model_.Mode = EditorMode::Editing;
    PickTNotice->hide();
    canvas_->update();
}

}  // namespace ovanta::graphics_editor
