/*
 * Builds the graphics editor's window: a canvas that paints the model's items and turns mouse
 * actions into model calls, with movable panels of buttons floating above it. Handlers change the
 * EditorModel or pass a command to EditPicRoads, and EditPic::Showit then brings panels, captions
 * and canvas in line with the model. The model's Mode decides what a click, a drag or Escape
 * means, so the handlers test it before acting. The model and the panel layout count in twips, the
 * widgets in pixels, and the conversion is made wherever the two meet. The constructor's order
 * matters, because later steps walk over the panels and controls made by earlier ones.
 */
#include "graphics_editor/edit_pic.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "core/formats/twips.h"
#include "core/look/colour_chooser_widgets.h"
#include "core/look/colour_choosers.h"
#include "core/look/look_environment.h"
#include "core/look/look_types.h"
#include "graphics_editor/flattening.h"
#include "graphics_editor/item_arranging.h"
#include "graphics_editor/text_items.h"

namespace ovanta::graphics_editor {

namespace {

// Panel measures are twips: at 15 twips a pixel the usual panel is 200 pixels wide and its title
// bar 17 high.
constexpr double kPanelWidth = 3000;
constexpr double kSavePanelWidth = 3600;
// Wide enough for "Make it Graphical" beside "Back Color".
constexpr double kTextPanelWidth = 3300;
constexpr double kTitleHeight = 255;
constexpr double kButtonHeight = 375;

}  // namespace

CanvasView::CanvasView(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// An item's place in canvas pixels, left fractional; painting rounds it, while hit tests and
// frames use it as it is.
QRectF CanvasView::pixelRect(const PicItem& item) const {
    const double x = model_.twipsPerPixelX(), y = model_.twipsPerPixelY();
    return {item.Left / x, item.Top / y, item.Width / x, item.Height / y};
}

// Paints in layers: the canvas colour, the live items from back to front, the tag frames, the
// selection band and last the crop lines. It reads the model afresh each time, so a change to the
// model needs only an update call to become visible.
void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const CanvasItems& items = model_.Items;
    painter.fillRect(rect(), core::colorFromRef(items.CanvasColour));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // While a flood paste waits for its border colour only its item is shown, framed.
    // So does an item waiting for the click on its transparent colour.
    const bool flooding = model_.Mode == EditorMode::FloodPick || model_.Mode == EditorMode::TransparentPick;
    for (const int index : items.ZOrderList) {
        // The order list may name an index outside the items or one no longer live; such entries
        // are passed over and not treated as errors.
        if (index < 0 || index >= items.count() || !items.PicItems[std::size_t(index)].live()) continue;
        if (flooding && index != model_.CurrentItem) continue;
        drawItem(painter, items, index, pixelRect(items.PicItems[std::size_t(index)]).toRect(), 1.0);
    }
    if (flooding && model_.CurrentItem >= 0 && model_.CurrentItem < items.count()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // The frame lies just outside the item. For an item on pixels 10 to 19 the lines fall on 9
        // and 20, because drawRect paints its right and bottom edges one pixel beyond the width.
        painter.drawRect(pixelRect(items.PicItems[std::size_t(model_.CurrentItem)]).adjusted(-1, -1, 0, 0));
    }
    // The tagged items' frames and the band being drawn.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    if (model_.TaggingOn) {
        for (const int n : model_.TagList) {
            if (n < 0 || n >= items.count() || !items.PicItems[std::size_t(n)].live()) continue;
            // Here the frame lies on the item's own outermost pixels: for pixels 10 to 19 the
            // lines fall on 10 and 19.
            painter.drawRect(pixelRect(items.PicItems[std::size_t(n)]).adjusted(0, 0, -1, -1));
        }
    }
    if (band_) painter.drawRect(*band_);
    // Each crop line crosses the whole window. Its position and thickness are twips and are
    // divided by the scale of their own axis, since the two may differ.
    if (cropLines_) {
        const double x = model_.twipsPerPixelX(), y = model_.twipsPerPixelY();
        const double t = CropLines::kThickness;
        const QSizeF window = cropLines_->window();
        const QRectF lines[] = {
            {0, cropLines_->topLine() / y, window.width() / x, t / y},
            {0, cropLines_->bottomLine() / y, window.width() / x, t / y},
            {cropLines_->leftLine() / x, 0, t / x, window.height() / y},
            {cropLines_->rightLine() / x, 0, t / x, window.height() / y},
        };
        for (const QRectF& line : lines) painter.fillRect(line, cropColour_);
    }
}

// Searches from the end of the order list, which is painted last, so of two overlapping items the
// upper one is found. The test uses the item's rectangle, so a transparent part of a picture
// counts as a hit too.
std::optional<int> CanvasView::itemAt(QPoint point) const {
    const CanvasItems& items = model_.Items;
    for (auto at = items.ZOrderList.rbegin(); at != items.ZOrderList.rend(); ++at) {
        if (*at < 0 || *at >= items.count()) continue;
        const PicItem& item = items.PicItems[std::size_t(*at)];
        if (item.live() && pixelRect(item).contains(point)) return *at;
    }
    return std::nullopt;
}

QPointF CanvasView::twipsAt(QPointF pixels) const {
    return {pixels.x() * model_.twipsPerPixelX(), pixels.y() * model_.twipsPerPixelY()};
}

// Starts whatever the later moves and the release will finish: a crop drag, a drag of items or a
// selection band. While a crop is under way its drag object takes the press before the mode is
// looked at. In the modes that wait for a click nothing happens here, as those act on release.
void CanvasView::mousePressEvent(QMouseEvent* event) {
    if (cropDrag_) {
        const QPointF at = twipsAt(event->position());
        cropDrag_->press({at.x(), at.y()});
        return;
    }
    if (model_.Mode != EditorMode::Editing) return;
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    const bool modifier = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->button() == Qt::RightButton) {
        // The menus act where the right button went down; the item pressed is selected as a left
        // press selects it.
        lastTwips_ = twipsAt(at);
        // With nothing pressed, moving the mouse while the right button is down cannot drag the
        // item.
        pressed_.reset();
        if (const std::optional<int> item = itemAt(at.toPoint())) {
            pressItem(model_, *item, modifier);
            emit selectionChanged();
        }
        return;
    }
    // The point from which the first move is measured.
    lastTwips_ = twipsAt(at);
    pressed_ = itemAt(at.toPoint());
    if (pressed_) {
        pressItem(model_, *pressed_, modifier);
    } else {
        // A press on empty canvas may become a band. Without Shift, Ctrl or Alt it also drops the
        // present selection; with one of them the tagged items stay.
        bandStart_ = at;
        if (!modifier) Untag(model_);
    }
    emit selectionChanged();
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (cropDrag_) {
        const QPointF at = twipsAt(event->position());
        // The crop drag is told of moves without a button as well, because the zone it returns
        // sets the pointer's shape. Only a move with the left button repaints and reports.
        const CropZone zone = cropDrag_->move({at.x(), at.y()}, event->buttons() & Qt::LeftButton);
        cropPointer(zone);
        if (event->buttons() & Qt::LeftButton) {
            update();
            emit cropMoved();
        }
        return;
    }
    if (model_.Mode != EditorMode::Editing || event->buttons() == Qt::NoButton) return;
    const QPointF at = event->position();
    if (pressed_) {
        if (event->modifiers() == Qt::ControlModifier) return;  // Ctrl alone tags, it never drags
        const QPointF now = twipsAt(at);
        // Items move by whole twips. The remainder is not lost, because lastTwips_ advances only
        // by the rounded amount: after a move of 10.4 twips the items go 10, and the remaining 0.4
        // counts towards the next move.
        const QPointF moved(std::round(now.x() - lastTwips_.x()), std::round(now.y() - lastTwips_.y()));
        moveItems(model_, moved.x(), moved.y(), true);
        lastTwips_ += moved;
        update();
    } else if ((event->buttons() & Qt::LeftButton) && !model_.TaggingOn) {
        // Normalizing lets the band be drawn in any direction: from (50, 50) to (20, 30) it
        // becomes a rectangle at (20, 30), 30 wide and 20 high.
        band_ = QRectF(bandStart_, at).normalized();
        update();
    }
}

// Finishes what the press began. The modes that wait for a click are served first, each by its own
// signal, and return before any selection is touched. After them only Editing goes on to the
// context menu, the tagging and the band.
void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (model_.Mode == EditorMode::FloodPick) {
        const PicItem& flooded = model_.current();
        // A release beside the item is ignored and the mode stays, so the user can simply click
        // again.
        if (flooded.live() && pixelRect(flooded).contains(event->position()))
            emit floodReleased(twipsAt(event->position()));
        return;
    }
    if (model_.Mode == EditorMode::TransparentPick) {
        // The item is optional: a click on empty canvas is reported as well, and the receiver has
        // to deal with it.
        emit transparentReleased(itemAt(event->position().toPoint()), twipsAt(event->position()));
        return;
    }
    if (model_.Mode == EditorMode::TransparentClick) {
        emit gifColourReleased(twipsAt(event->position()));
        return;
    }
    if (model_.Mode != EditorMode::Editing) return;
    if (event->button() == Qt::RightButton) {
        const std::optional<int> item = itemAt(event->position().toPoint());
        if (item) {
            // Selecting before contextMenuAt matters, since the menu's commands work on the
            // current item. The place sent is lastTwips_, where the button went down, not where it
            // came up.
            model_.CurrentItem = *item;
            emit selectionChanged();
        }
        emit contextMenuAt(item, lastTwips_);
        update();
        return;
    }
    if (pressed_) {
        // Tagging waits for the release. Ctrl must be the only modifier, the same test that keeps
        // mouseMoveEvent from dragging.
        if (event->modifiers() == Qt::ControlModifier) toggleTag(model_, *pressed_);
        pressed_.reset();
        emit selectionChanged();
    } else if (band_) {
        // The band is copied and cleared before it is used, so the repaint that follows no longer
        // draws it.
        const QRectF band = *band_;
        band_.reset();
        tagBand(model_, QRectF(twipsAt(band.topLeft()), twipsAt(band.bottomRight())));
        emit selectionChanged();
    }
    update();
}

// A raised panel whose title works as the handle for moving it. The title is a plain label, so the
// panel watches its mouse events through an event filter.
EditorPanel::EditorPanel(const QString& title, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    title_ = new QLabel(title, this);
    title_->setAutoFillBackground(true);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    title_->setPalette(palette);
    title_->setCursor(Qt::SizeAllCursor);
    title_->installEventFilter(this);
}

// Lets another child of the panel drag it just as the title does; the filter compares against this
// list.
void EditorPanel::addHandle(QWidget* handle) {
    handles_.push_back(handle);
    handle->installEventFilter(this);
}

// Moves the panel while the left or any other button is held on the title or on an added handle.
// Presses and releases there are consumed, so the handle itself never sees them; events of other
// children go on untouched.
bool EditorPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != title_ && std::find(handles_.begin(), handles_.end(), watched) == handles_.end())
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The offset mixes screen and parent coordinates on purpose. The same difference is
            // taken off again in the move below, so the panel keeps its distance from the pointer.
            pressOffset_ = mouse->globalPosition().toPoint() - pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove:
            if (dragging_) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                move(mouse->globalPosition().toPoint() - pressOffset_);
                // Sent on every step of the drag, so the layout always holds the latest place and
                // nothing is left to do on release.
                emit dragged(pos());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            return true;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

EditPic::EditPic(core::LookEnvironment& env, core::ColorChoosers& colours, EditorModel& model,
                 PanelLayout& layout, const core::MonitorInfo& monitor, EditPicRoads& roads,
                 const core::ShapeDefaults& shapes, BlockStyle& blocks, platform::Clock& clock)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      env_(env),
      model_(model),
      layout_(layout),
      monitor_(monitor),
      roads_(roads),
      form_(QStringLiteral("EditPic"), monitor.Width, monitor.Height),
      shapes_(shapes),
      blocks_(blocks),
      clock_(clock) {
    setObjectName(QStringLiteral("EditPic"));
    // Closing only hides the window; whoever owns the object decides when it is destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(env.ProgramTitle + QStringLiteral(" Graphics Editor"));
    canvas_ = new CanvasView(model_, this);
    canvas_->setFocusPolicy(Qt::ClickFocus);
    // The canvas changes the model and merely announces it; Showit then reads everything back from
    // the model.
    connect(canvas_, &CanvasView::selectionChanged, this, &EditPic::Showit);
    connect(canvas_, &CanvasView::contextMenuAt, this,
            [this](std::optional<int> item, QPointF at) { roads_.contextMenu(item, at); });
    connect(canvas_, &CanvasView::floodReleased, this, [this](QPointF at) { roads_.floodClick(at); });
    FloodNotice = new QLabel(QStringLiteral("Please click on the color to flood to."), this);
    FloodNotice->setObjectName(QStringLiteral("FloodNotice"));
    FloodNotice->setAutoFillBackground(true);
    FloodNotice->setStyleSheet(QStringLiteral("QLabel { background: #FFFFC0; border: 1px solid black; }"));
    FloodNotice->hide();

    // " Graphic"
    EditorPanel* graphic =
        makePanel(Panel::Graphic, QStringLiteral("CtrlFrame"), QStringLiteral(" Graphic"), kPanelWidth, 5400);
    // Makes a button and enters it in form_ with its name, its place in twips within the panel and
    // its font size. Two columns fill a 3000-twip panel like this: 120 to 1440, a gap of 120, then
    // 1560 to 2880, leaving 120 at the right. Tab focus alone means that a click does not take the
    // focus.
    const auto button = [&](QWidget* parent, const QString& name, const QString& caption,
                            core::TwipsBox place) {
        auto* made = new QPushButton(caption, parent);
        made->setFocusPolicy(Qt::TabFocus);
        form_.add(made, name, place, 8.25);
        return made;
    };
    BringToFront = button(graphic, QStringLiteral("ZBtn(0)"), QStringLiteral("Bring to Front"),
                          {120, 360, 1320, kButtonHeight});
    SendToBack = button(graphic, QStringLiteral("ZBtn(1)"), QStringLiteral("Send to Back"),
                        {1560, 360, 1320, kButtonHeight});
    EraseBtn = button(graphic, QStringLiteral("EraseBtn(0)"), QStringLiteral("Erase"),
                      {120, 810, 1320, kButtonHeight});
    FitBtn = button(graphic, QStringLiteral("FitBtn"), QStringLiteral("Fit Screen"),
                    {1560, 810, 1320, kButtonHeight});
    TrueSizeBtn = button(graphic, QStringLiteral("TrueSizeBtn"), QStringLiteral("True Size"),
                         {120, 1260, 1320, kButtonHeight});
    TransparentCheck = new QCheckBox(QStringLiteral("Transparent"), graphic);
    TransparentCheck->setEnabled(false);
    // Only the box's mark: its caption is Label7 beside it.
    form_.add(TransparentCheck, QStringLiteral("TransparentCheck"), {1560, 1260, 300, kButtonHeight}, 8.25,
              core::ControlKind::CheckOrOption);
    ShoImg = new QLabel(graphic);
    ShoImg->setObjectName(QStringLiteral("ShoImg"));
    ShoImg->setAlignment(Qt::AlignCenter);
    ShoImg->setFrameShape(QFrame::Box);
    form_.add(ShoImg, QStringLiteral("ShoFrame"), {120, 1740, 2760, 1350});
    // Under the preview: the size across the panel (four-digit sizes are long), its units below.
    ShoSize = core::addLabel(form_, graphic, QStringLiteral("ShoSize"), QString(), {120, 3120, 2760, 255},
                             8.25, Qt::AlignCenter);
    UnitsBtn =
        button(graphic, QStringLiteral("UnitsBtn"), QStringLiteral("Change Units"), {840, 3405, 1320, 315});
    // The text panel's caption follows at its next refresh.
    connect(UnitsBtn, &QPushButton::clicked, this, [this] {
        // Refreshes only this caption and not the whole window, by asking the model for its state
        // rather than calling EditPic::Showit.
        model_.Units = nextUnits(model_.Units);
        ShoSize->setText(model_.Showit().sizeCaption);
    });
    // The sizing buttons repeat every 100 ms while held on them; the item is brought back into
    // the window when they are let go. The text panel has its own set, numbered one on.
    const auto makeZooms = [&](QWidget* panel, int offset, double top, std::vector<QPushButton*>& made) {
        // The index keeps the two sets of names apart: offset 0 gives Zoom(0), (1), (4), (5), (8)
        // and (9), offset 2 gives Zoom(2), (3), (6), (7), (10) and (11).
        const struct {
            ZoomButton which;
            int index;
            const char* caption;
            double left;
        } zooms[] = {
            {ZoomButton::SizeUp, 0, "+", 120},    {ZoomButton::SizeDown, 1, "-", 540},
            {ZoomButton::WidthUp, 4, "+", 1080},  {ZoomButton::WidthDown, 5, "-", 1500},
            {ZoomButton::HeightUp, 8, "+", 2040}, {ZoomButton::HeightDown, 9, "-", 2460},
        };
        const char* captions[] = {"Size", "Width", "Height"};
        // Each label spans its pair of buttons: the first pair runs from 120 to 960, which is the
        // label's 120 plus 840. The label numbers step by three times the offset, so the text
        // panel has 6 to 8.
        for (int i = 0; i < 3; ++i)
            core::addLabel(form_, panel, QStringLiteral("sizelabel(%1)").arg(i + offset * 3),
                           QString::fromLatin1(captions[i]), {120 + i * 960.0, top + 450, 840, 225}, 8.25,
                           Qt::AlignCenter);
        for (const auto& zoom : zooms) {
            QPushButton* one =
                button(panel, QStringLiteral("Zoom(%1)").arg(zoom.index + offset),
                       QString::fromLatin1(zoom.caption), {zoom.left, top, 420, kButtonHeight});
            one->setAutoRepeat(true);
            one->setAutoRepeatDelay(100);
            one->setAutoRepeatInterval(100);
            // Copied out because the table is local to this function; the handler runs long after
            // it has gone and must not refer to it.
            const ZoomButton which = zoom.which;
            connect(one, &QPushButton::clicked, this, [this, which] {
                zoomStep(model_, which);
                Showit();
            });
            connect(one, &QPushButton::released, this, [this] {
                FixOffScreen(model_);
                Showit();
            });
            made.push_back(one);
        }
    };
    makeZooms(graphic, 0, 4620, Zoom);
    AngleIn = new QLineEdit(graphic);
    form_.add(AngleIn, QStringLiteral("AngleIn"), {1560, 4230, 1320, 315}, 8.25);
    // The filter is what keeps unsuitable characters out of the box and selects its text on focus.
    AngleIn->installEventFilter(this);
    makePictureButtons(graphic);
    connect(FitBtn, &QPushButton::clicked, this, [this] {
        model_.FitScreen();
        Showit();
    });
    connect(TrueSizeBtn, &QPushButton::clicked, this, [this] {
        model_.TrueSize();
        Showit();
    });

    // " Save"
    EditorPanel* saver =
        makePanel(Panel::Save, QStringLiteral("SaverFrame"), QStringLiteral(" Save"), kSavePanelWidth, 4500);
    SaveBtn =
        button(saver, QStringLiteral("SaveBtn(0)"), QStringLiteral("Save"), {120, 360, 1620, kButtonHeight});
    SaveNewBtn = button(saver, QStringLiteral("SaveBtn(1)"), QStringLiteral("Save as New Clip"),
                        {1860, 360, 1620, kButtonHeight});
    SaveAsFileBtn = button(saver, QStringLiteral("SaveAsFileBtn"), QStringLiteral("Save as File"),
                           {120, 810, 1620, kButtonHeight});
    PrintBtn =
        button(saver, QStringLiteral("PrintBtn"), QStringLiteral("Print"), {1860, 810, 1620, kButtonHeight});
    core::addLabel(form_, saver, QStringLiteral("NameLabel"), QStringLiteral("Clip Name"),
                   {120, 1290, 3360, 225});
    ClipName = new QLineEdit(saver);
    ClipName->setMaxLength(48);
    form_.add(ClipName, QStringLiteral("ClipName"), {120, 1530, 3360, 315}, 8.25,
              core::ControlKind::UnicodeText);
    core::addLabel(form_, saver, QStringLiteral("ColorLabel"), QStringLiteral("Clip Highlight Color"),
                   {120, 1950, 3360, 225});
    ColorOptions = new core::ColorOptionButtons(saver, form_, env, colours, {120, 2220}, 5, 480, 60);
    CancelBtn =
        button(saver, QStringLiteral("CancelBtn"), QStringLiteral("Exit"), {120, 3960, 3360, kButtonHeight});
    connect(SaveBtn, &QPushButton::clicked, this, [this] { roads_.saveClip(); });
    connect(SaveNewBtn, &QPushButton::clicked, this, [this] { roads_.saveAsNewClip(); });
    connect(SaveAsFileBtn, &QPushButton::clicked, this, [this] { roads_.saveAsFile(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { roads_.printCanvas(); });
    // The button does not close the window itself; it takes the same road as a close from outside,
    // which may end with the editor staying open.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { roads_.exitEditor(); });

    // " Help -"
    EditorPanel* help =
        makePanel(Panel::Help, QStringLiteral("HelpFrame"), QStringLiteral(" Help -"), 4800, 3720);
    // Tall enough for the longest entries' texts.
    const core::TwipsBox helpPlaces[] = {
        {120, 300, 4560, 255}, {120, 570, 4560, 1200}, {120, 1800, 4560, 1410}};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = core::addLabel(form_, help, QStringLiteral("HelpLabel(%1)").arg(i), QString(),
                                       helpPlaces[i], 8.25, Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        HelpLabel[std::size_t(i)] = label;
    }
    // The entry is found by name and used at once, so the label must already have been added to
    // the form under exactly this name.
    form_.find(QStringLiteral("HelpLabel(0)"))->Bold = true;
    // The help panel can also be dragged by its heading, not just by its title.
    help->addHandle(HelpLabel[0]);
    core::addLabel(form_, help, QStringLiteral("SourceLabel"), QStringLiteral("Source"),
                   {120, 3270, 900, 285});
    ClipSource = new QLineEdit(help);
    form_.add(ClipSource, QStringLiteral("ClipSource"), {1080, 3240, 2280, 315}, 8.25,
              core::ControlKind::UnicodeText);
    MnuSpellCheck = button(help, QStringLiteral("MnuSpellCheck"), QStringLiteral(" Spell Check"),
                           {3480, 3240, 1200, kButtonHeight});
    connect(MnuSpellCheck, &QPushButton::clicked, this, [this] { roads_.spellCheckTexts(); });

    // "Add Items"
    EditorPanel* adder =
        makePanel(Panel::AddItems, QStringLiteral("AddFrame"), QStringLiteral(" Add Items"), 2400, 3990);
    TextAddBtn =
        button(adder, QStringLiteral("TextAddBtn"), QStringLiteral("Text"), {120, 360, 2160, kButtonHeight});
    connect(TextAddBtn, &QPushButton::clicked, this, [this] { roads_.textCommand(TextPanelCommand::Add); });
    ShapeAddBtn = button(adder, QStringLiteral("ShapeAddBtn"), QStringLiteral("Shape"),
                         {120, 810, 2160, kButtonHeight});
    LineBtn = button(adder, QStringLiteral("LineBtn"), QStringLiteral("Color Blocks and Lines"),
                     {120, 1260, 2160, kButtonHeight});
    PolygonBtn[0] = button(adder, QStringLiteral("PolygonBtn(0)"), QStringLiteral("Line Draw"),
                           {120, 1710, 2160, kButtonHeight});
    PolygonBtn[1] = button(adder, QStringLiteral("PolygonBtn(1)"), QStringLiteral("Curve Draw"),
                           {120, 2160, 2160, kButtonHeight});
    ArtAddBtn = button(adder, QStringLiteral("ArtAddBtn"), QStringLiteral("Clip Art"),
                       {120, 2610, 2160, kButtonHeight});
    AddFromFileBtn = button(adder, QStringLiteral("AddFromFileBtn"), QStringLiteral("Graphic From File"),
                            {120, 3060, 2160, kButtonHeight});
    AddFromClipBtn = button(adder, QStringLiteral("AddFromClipBtn"), QStringLiteral("Graphic From Clip"),
                            {120, 3510, 2160, kButtonHeight});
    // The command is copied into each handler, as the list and its pairs end with the loop.
    for (const auto& [pressed, command] :
         {std::pair{ArtAddBtn, PictureCommand::ClipArt}, std::pair{AddFromFileBtn, PictureCommand::FromFile},
          std::pair{AddFromClipBtn, PictureCommand::FromClip}})
        connect(pressed, &QPushButton::clicked, this,
                [this, command = command] { roads_.pictureCommand(command, false); });
    connect(ShapeAddBtn, &QPushButton::clicked, this,
            [this] { roads_.drawnCommand(DrawnCommand::AddShape, 0); });
    connect(LineBtn, &QPushButton::clicked, this, [this] { roads_.drawnCommand(DrawnCommand::AddBlock, 0); });
    for (int i = 0; i < 2; ++i)
        connect(PolygonBtn[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { roads_.drawnCommand(DrawnCommand::StartDrawing, i); });
    // The Block, Shapes and Crop panels have to exist before focusCanvasAfterCommands below, which
    // uses every panel it names without a test.
    makeDrawnPanels();
    makeCropPanel();

    // " Text"
    EditorPanel* texts = makePanel(Panel::Text, QStringLiteral("TextAddFrame"), QStringLiteral(" Text"),
                                   kTextPanelWidth, 5310);
    TextInput = new QPlainTextEdit(texts);
    // Tab leaves the box for the next control and is not typed into the item's text.
    TextInput->setTabChangesFocus(true);
    form_.add(TextInput, QStringLiteral("TextInput"), {120, 360, kTextPanelWidth - 240, 585}, 8.25,
              core::ControlKind::UnicodeText);
    TextFontChangeBtn = button(texts, QStringLiteral("TextFontChangeBtn"), QStringLiteral("Font"),
                               {120, 1050, 1260, kButtonHeight});
    FontColorBtn[0] = button(texts, QStringLiteral("FontColorBtn(0)"), QStringLiteral("Fore Color"),
                             {1440, 1050, 1740, kButtonHeight});
    FontColorBtn[1] = button(texts, QStringLiteral("FontColorBtn(1)"), QStringLiteral("Back Color"),
                             {120, 1530, 1260, kButtonHeight});
    TextToGraphicBtn = button(texts, QStringLiteral("TextToGraphicBtn"), QStringLiteral("Make it Graphical"),
                              {1440, 1530, 1740, kButtonHeight});
    TextTransparentCheck = new QCheckBox(QStringLiteral("Transparent"), texts);
    form_.add(TextTransparentCheck, QStringLiteral("TextTransparentCheck"), {120, 2010, 1320, 285}, 8.25);
    TextBorderCheck = new QCheckBox(QStringLiteral("Border"), texts);
    form_.add(TextBorderCheck, QStringLiteral("TextBorderCheck"), {1560, 2010, 1620, 285}, 8.25);
    TextFontNameShow = core::addLabel(form_, texts, QStringLiteral("TextFontNameShow"), QString(),
                                      {120, 2430, kTextPanelWidth - 240, 480});
    TextFontNameShow->setAutoFillBackground(true);
    core::addLabel(form_, texts, QStringLiteral("TextSizeLabel"), QStringLiteral("Size"),
                   {120, 3030, 900, 225});
    ShowTextSize = core::addLabel(form_, texts, QStringLiteral("ShowTextSize"), QString(),
                                  {120, 3270, kTextPanelWidth - 240, 285});
    TextToFront = button(texts, QStringLiteral("ZBtn(2)"), QStringLiteral("Bring to Front"),
                         {120, 3660, 1470, kButtonHeight});
    TextToBack = button(texts, QStringLiteral("ZBtn(3)"), QStringLiteral("Send to Back"),
                        {1710, 3660, 1470, kButtonHeight});
    TextEraseBtn = button(texts, QStringLiteral("EraseBtn(1)"), QStringLiteral("Erase"),
                          {120, 4110, 1470, kButtonHeight});
    // The same builder serves the text panel with offset 2; its buttons act on the same current
    // item as those of the graphic panel.
    makeZooms(texts, 2, 4560, TextZoom);
    // Both panels arrange and erase the current item.
    for (QPushButton* front : {BringToFront, TextToFront})
        connect(front, &QPushButton::clicked, this, [this] {
            model_.BringToFront();
            Showit();
        });
    for (QPushButton* back : {SendToBack, TextToBack})
        connect(back, &QPushButton::clicked, this, [this] {
            model_.SendToBack();
            Showit();
        });
    for (QPushButton* erase : {EraseBtn, TextEraseBtn})
        connect(erase, &QPushButton::clicked, this, [this] {
            model_.Erase();
            Showit();
        });
    // Makes a handler that passes on one fixed command. The command is captured by value, so each
    // connection keeps its own.
    const auto text = [this](TextPanelCommand command) {
        return [this, command] { roads_.textCommand(command); };
    };
    connect(TextFontChangeBtn, &QPushButton::clicked, this, text(TextPanelCommand::Font));
    connect(FontColorBtn[0], &QPushButton::clicked, this, text(TextPanelCommand::ForeColor));
    connect(FontColorBtn[1], &QPushButton::clicked, this, text(TextPanelCommand::BackColor));
    connect(TextToGraphicBtn, &QPushButton::clicked, this, text(TextPanelCommand::MakeGraphical));
    connect(TextTransparentCheck, &QCheckBox::clicked, this, text(TextPanelCommand::Transparent));
    connect(TextBorderCheck, &QCheckBox::clicked, this, text(TextPanelCommand::Border));
    // textChanged is also sent when code sets the text, not only when the user types; showTextItem
    // therefore blocks the signal while it fills the box.
    connect(TextInput, &QPlainTextEdit::textChanged, this, text(TextPanelCommand::Typed));

    // " Selected Items"
    EditorPanel* format = makePanel(Panel::Format, QStringLiteral("FormatFrame"),
                                    QStringLiteral(" Selected Items"), kPanelWidth, 2970);
    AlignTopsBtn = button(format, QStringLiteral("FormatBtn(0)"), QStringLiteral("Align Tops"),
                          {120, 360, 1320, kButtonHeight});
    AlignLeftsBtn = button(format, QStringLiteral("FormatBtn(1)"), QStringLiteral("Align Lefts"),
                           {1560, 360, 1320, kButtonHeight});
    // The sizing captions are too long for half the panel: each has a row.
    SameHeightBtn = button(format, QStringLiteral("FormatBtn(2)"), QStringLiteral("Make Same Height"),
                           {120, 810, 2760, kButtonHeight});
    SameWidthBtn = button(format, QStringLiteral("FormatBtn(3)"), QStringLiteral("Make Same Width"),
                          {120, 1230, 2760, kButtonHeight});
    SpaceAcrossBtn =
        button(format, QStringLiteral("SpacingBtn(0)"), QStringLiteral("Make Horizontal Spacing Equal"),
               {120, 1650, 2760, kButtonHeight});
    SpaceDownBtn = button(format, QStringLiteral("SpacingBtn(1)"),
                          QStringLiteral("Make Vertical Spacing Equal"), {120, 2070, 2760, kButtonHeight});
    MergeBtn =
        button(format, QStringLiteral("MergeBtn"), QStringLiteral("Merge"), {120, 2490, 1320, kButtonHeight});
    UnlockBtn = button(format, QStringLiteral("UnlockBtn"), QStringLiteral("Unlock"),
                       {1560, 2490, 1320, kButtonHeight});
    // Connects a button to an action on the tagged items and refreshes the window afterwards, so
    // the action itself need not think of the panels. The action is copied into the connection.
    const auto arrange = [this](QPushButton* pressed, std::function<void()> act) {
        connect(pressed, &QPushButton::clicked, this, [this, act] {
            act();
            Showit();
        });
    };
    arrange(AlignTopsBtn, [this] { alignTagged(model_, Alignment::Tops); });
    arrange(AlignLeftsBtn, [this] { alignTagged(model_, Alignment::Lefts); });
    arrange(SameHeightBtn, [this] { alignTagged(model_, Alignment::SameHeight); });
    arrange(SameWidthBtn, [this] { alignTagged(model_, Alignment::SameWidth); });
    arrange(SpaceAcrossBtn, [this] { spaceTagged(model_, true); });
    arrange(SpaceDownBtn, [this] { spaceTagged(model_, false); });
    arrange(UnlockBtn, [this] { Untag(model_); });
    arrange(MergeBtn, [this] { mergeTagged(model_); });
    // Typing a new name is a change; Enter in it saves.
    connect(ClipName, &QLineEdit::textEdited, this, [this] { model_.CanvasChanged = true; });
    // textEdited comes only from the user's editing, so filling the boxes in setClipLabels does
    // not mark the canvas as changed.
    connect(ClipSource, &QLineEdit::textEdited, this, [this] { model_.CanvasChanged = true; });
    connect(ClipName, &QLineEdit::returnPressed, this, [this] { roads_.saveClip(); });

    makeHoverHelp();
    focusCanvasAfterCommands();
    // This step works from the entries in form_, so every control must have been added by now. The
    // window's size, the canvas and the panels' places follow it.
    core::ApplyFormLook(*this, form_, env_, monitor_);
    setGeometry(core::twipsToPixels(monitor_.box()));
    canvas_->setGeometry(rect());
    // The canvas fills the whole window and has to lie beneath the panels, otherwise it would
    // cover them.
    canvas_->lower();
    // Comes last because it measures the panels, whose pixel sizes are not settled until the
    // form's look has been applied.
    placePanels();
}

// Creates a panel with its title, enters both in form_ and records the panel under its enum value,
// where Showit and placePanels look for it. The place given here is always 0, 0; the real one
// comes from layout_. Content is added by the caller, with twips counted from the panel's corner,
// so it has to start below the title.
EditorPanel* EditPic::makePanel(Panel which, const QString& name, const QString& title, double width,
                                double height) {
    auto* made = new EditorPanel(title, this);
    made->setObjectName(name);
    form_.add(made, name, {0, 0, width, height});
    form_.add(made->title(), name + QStringLiteral("Title"), {0, 0, width, kTitleHeight}, 8.25).Bold = true;
    panels_[std::size_t(which)] = made;
    // The layout keeps places in twips, so a drag in pixels is converted before it is recorded.
    // placePanels converts back the same way.
    connect(made, &EditorPanel::dragged, this, [this, which](QPoint topLeft) {
        layout_.moved(which,
                      QPointF(topLeft.x() * model_.twipsPerPixelX(), topLeft.y() * model_.twipsPerPixelY()));
    });
    return made;
}

// Hands the panels' sizes to layout_, lets it settle the places and then moves the widgets there.
// settle has to run before place is asked. Going through twips keeps the stored places independent
// of the pixel scale.
void EditPic::placePanels() {
    std::array<QSizeF, kPanelCount> sizes{};
    for (int i = 0; i < kPanelCount; ++i) {
        // A panel that has not been made leaves a size of zero at its index, and the second loop
        // passes over it.
        if (const EditorPanel* made = panels_[std::size_t(i)])
            sizes[std::size_t(i)] =
                QSizeF(made->width() * model_.twipsPerPixelX(), made->height() * model_.twipsPerPixelY());
    }
    bool ok = false;
    // The scale arrives as text in the widget's Tag property. If it is absent or not a number, ok
    // stays false and 1.0 is used.
    const double scale = property("Tag").toString().toDouble(&ok);
    layout_.settle(ok ? scale : 1.0, QSizeF(monitor_.Width, monitor_.Height), sizes);
    for (int i = 0; i < kPanelCount; ++i) {
        if (EditorPanel* made = panels_[std::size_t(i)]) {
            const QPointF place = layout_.place(Panel(i));
            made->move(int(std::lround(place.x() / model_.twipsPerPixelX())),
                       int(std::lround(place.y() / model_.twipsPerPixelY())));
            made->raise();
        }
    }
}

// After a click on a panel's button the canvas gets the keyboard again, so that the arrow keys
// move items at once. It connects the buttons that exist when it is called; one added to a panel
// later would be left out. These connections are made after those in the constructor, and Qt calls
// handlers in the order of connection, so a command connected there has run before the focus
// moves.
void EditPic::focusCanvasAfterCommands() {
    // These buttons are left out and the focus stays wherever their commands put it. The Text
    // panel is not in the list below at all, so none of its buttons moves the focus.
    const QList<QAbstractButton*> ownFocus = {TextAddBtn, PrintBtn, CancelBtn, PolygonBtn[0], PolygonBtn[1]};
    for (Panel which : {Panel::Graphic, Panel::Crop, Panel::Format, Panel::Block, Panel::Shapes, Panel::Save,
                        Panel::AddItems, Panel::Help}) {
        for (QAbstractButton* pressed : panels_[std::size_t(which)]->findChildren<QAbstractButton*>()) {
            if (ownFocus.contains(pressed)) continue;
            connect(pressed, &QAbstractButton::clicked, this, [this] {
                // During a drawing the surface needs the keys itself, and a command may have
                // hidden the window.
                if (model_.Mode == EditorMode::Drawing || !isVisible()) return;
                // A refused angle asks for another in its box.
                if (QApplication::focusWidget() == AngleIn) return;
                canvas_->setFocus(Qt::OtherFocusReason);
            });
        }
    }
}

EditPic::~EditPic() = default;

// Brings the whole window in line with the model, and is called after nearly every command. The
// model's state sets the panels and buttons first, then the Drawing and ClipPick modes hide what
// must not be used meanwhile. It changes nothing about which item is current, so it can be called
// again at any time with the same result on the panels.
void EditPic::Showit() {
    const PanelState state = model_.Showit();
    const bool drawing = model_.Mode == EditorMode::Drawing;
    // The shapes panel stays up throughout a drawing, whatever item is current; the block panel
    // gives way to it.
    panels_[std::size_t(Panel::Shapes)]->setVisible(state.shapePanel || drawing);
    panels_[std::size_t(Panel::Block)]->setVisible(state.blockPanel && !drawing);
    panels_[std::size_t(Panel::Graphic)]->setVisible(state.graphicPanel);
    panels_[std::size_t(Panel::Format)]->setVisible(state.formatPanel);
    panels_[std::size_t(Panel::Text)]->setVisible(state.textPanel);
    // Only done with the text panel showing, because the function reads the current item and needs
    // there to be one.
    if (state.textPanel) showTextItem();
    SpaceAcrossBtn->setEnabled(state.spacingButtons);
    SpaceDownBtn->setEnabled(state.spacingButtons);
    FitBtn->setEnabled(state.fitButton);
    TrueSizeBtn->setEnabled(state.trueSizeButton);
    AntiAliasBtn->setEnabled(state.trueSizeButton);
    TransparentCheck->setChecked(state.transparentChecked);
    ShoSize->setText(state.sizeCaption);
    SaveBtn->setEnabled(state.saveButtons);
    SaveNewBtn->setEnabled(state.saveButtons);
    SaveAsFileBtn->setEnabled(state.saveButtons);
    if (state.graphicPanel) showPreview();
    // These have to come after the state has been applied, since the lines above may just have
    // shown the graphic, text or format panel.
    if (drawing) {
        for (Panel hidden : {Panel::Graphic, Panel::Text, Panel::Format, Panel::Save, Panel::AddItems})
            panels_[std::size_t(hidden)]->hide();
    }
    if (model_.Mode == EditorMode::ClipPick) {
        for (Panel hidden : {Panel::Graphic, Panel::Save}) panels_[std::size_t(hidden)]->hide();
    }
    canvas_->update();
}

// Switches the waiting for a clip on or off. While waiting, the Graphic and Save panels are both
// disabled and hidden.
void EditPic::setClipPickWaiting(bool waiting) {
    // A drawing started during the wait keeps its own mode.
    if (waiting)
        model_.Mode = EditorMode::ClipPick;
    else if (model_.Mode == EditorMode::ClipPick)
        model_.Mode = EditorMode::Editing;
    for (Panel shut : {Panel::Graphic, Panel::Save}) {
        panels_[std::size_t(shut)]->setEnabled(!waiting);
        // Showit hides the Save panel but never shows it, so it has to be brought back here. The
        // Graphic panel is made visible too, and Showit then decides from the state whether it
        // stays.
        panels_[std::size_t(shut)]->setVisible(!waiting);
    }
    Showit();
}

// Fills the text panel from the current item. The road is told of the selection first, and the
// item is read only after that.
void EditPic::showTextItem() {
    roads_.textCommand(TextPanelCommand::Selected);
    const PicItem& item = model_.current();
    // A transparent text item cannot be made graphical from here; the button comes back when the
    // box is cleared and the panel is refreshed.
    TextToGraphicBtn->setEnabled(item.Transparent != 1);
    TextTransparentCheck->setChecked(item.Transparent == 1);
    TextBorderCheck->setChecked(item.Border == 1);
    TextFontNameShow->setText(item.FontName);
    QPalette palette = TextFontNameShow->palette();
    palette.setColor(QPalette::WindowText, core::colorFromRef(item.ForeColor));
    palette.setColor(QPalette::Window, core::colorFromRef(item.BackColor));
    TextFontNameShow->setPalette(palette);
    const QString text = model_.Items.ItemTexts.value(model_.CurrentItem);
    // Shown, not typed: no change of the item.
    const QString shown = itemTextToBoxText(text);
    // Setting the text would put the cursor at the start and drop the undo history, so a box that
    // already shows the right text is left alone. This matters when a refresh happens while the
    // user is typing.
    if (TextInput->toPlainText() != shown) {
        // Without the blocker setPlainText would send textChanged and with it the Typed command,
        // as if the user had edited the item.
        const QSignalBlocker quiet(TextInput);
        TextInput->setPlainText(shown);
    }
    ShowTextSize->setText(SizeText(item.Width, item.Height, model_.Units, model_.twipsPerPixelX(),
                                   model_.twipsPerPixelY(), model_.Scale));
}

// Shows the current item's picture in the small box, keeping its proportions; the model's picture
// itself is not altered.
void EditPic::showPreview() {
    const QImage& picture = model_.Items.Pictures[std::size_t(model_.CurrentItem)];
    if (picture.isNull()) {
        ShoImg->clear();
        return;
    }
    const QSize box = ShoImg->contentsRect().size();
    const QSizeF fitted = shrunkToFit(QSizeF(picture.size()), QSizeF(box));
    // A very long, thin picture can shrink to less than half a pixel and round to 0, which would
    // leave nothing to show, so each side is at least 1.
    ShoImg->setPixmap(QPixmap::fromImage(picture.scaled(fitted.toSize().expandedTo(QSize(1, 1)),
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Fills in the clip's name, source and highlight colour. None of this counts as an edit by the
// user. Without a colour button, -1 is passed to clear the choice.
void EditPic::setClipLabels(const QString& name, const QString& source, std::optional<int> colourButton) {
    ClipName->setText(name);
    ClipSource->setText(source);
    // Right-to-left texts read from the right.
    for (QLineEdit* box : {ClipName, ClipSource}) {
        const bool rightToLeft = box->text().isRightToLeft();
        box->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        box->setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    }
    ColorOptions->select(colourButton ? *colourButton : -1);
}

// The chosen highlight colour, or none when no button is selected or the index does not fit the
// list of colours.
std::optional<core::ColorRef> EditPic::selectedColour() const {
    const int selected = ColorOptions->selected();
    if (selected < 0 || selected >= int(ColorOptions->colors().size())) return std::nullopt;
    return ColorOptions->colors()[std::size_t(selected)];
}

// The panel's position is relative to this window, so it is mapped to the screen; the size needs
// no conversion.
QRect EditPic::savePanelGeometry() const {
    const EditorPanel* saver = panels_[std::size_t(Panel::Save)];
    return QRect(mapToGlobal(saver->pos()), saver->size());
}

// Shows the request for a colour at a place given in twips. The size is adjusted before showing so
// that the text fits, and the label is raised because the panels would otherwise lie over it.
void EditPic::showFloodNotice(QPointF place) {
    FloodNotice->adjustSize();
    FloodNotice->move(int(place.x() / model_.twipsPerPixelX()), int(place.y() / model_.twipsPerPixelY()));
    FloodNotice->show();
    FloodNotice->raise();
    env_.sound().playExclamation();
}

void EditPic::hideFloodNotice() {
    FloodNotice->hide();
}

void EditPic::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window gets a show event each time it is shown again, but the clip must be opened only
    // once.
    if (opened_) return;
    opened_ = true;
    // The clip is read once the window is up, so the user sees the editor at once.
    QMetaObject::invokeMethod(
        this, [this] { roads_.openClip(); }, Qt::QueuedConnection);
}

void EditPic::closeEvent(QCloseEvent* event) {
    // Only a close begun by the exit road itself is let through; without this flag that close
    // would be refused as well and the editor could never go.
    if (closingByExit_) {
        event->accept();
        return;
    }
    // A close from the window manager goes down the Exit road, which may keep the editor open.
    event->ignore();
    // Queued, so that the close event has been dealt with completely before the road runs, which
    // may ask questions or close the window again.
    QMetaObject::invokeMethod(
        this, [this] { roads_.exitEditor(); }, Qt::QueuedConnection);
}

// Handles the keys that no child widget used. Each waiting mode gives Escape its own meaning and
// returns, so these tests must stand before the general Escape, which would leave the editor. The
// arrows come last and apply only while editing; any other key goes to QWidget.
void EditPic::keyPressEvent(QKeyEvent* event) {
    if (model_.Mode == EditorMode::Cropping) {
        // Escape gives up the crop and leaves the editor open; the arrows go to the crop and do
        // not move the item.
        if (event->key() == Qt::Key_Escape) {
            endCrop();
            return;
        }
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
            event->key() == Qt::Key_Right) {
            cropArrow(Qt::Key(event->key()));
            return;
        }
    }
    if (model_.Mode == EditorMode::TransparentClick && event->key() == Qt::Key_Escape) {
        // An empty value stands for no colour having been clicked, so the road that waits for an
        // answer still gets one.
        roads_.transparentGifClick(std::nullopt);
        return;
    }
    if (model_.Mode == EditorMode::ClipPick && event->key() == Qt::Key_Escape) {
        roads_.cancelClipPick();
        return;
    }
    if (model_.Mode == EditorMode::FloodPick && event->key() == Qt::Key_Escape) {
        roads_.cancelFlood();
        return;
    }
    if (model_.Mode == EditorMode::TransparentPick && event->key() == Qt::Key_Escape) {
        // The mode is ended first, then the selection is dropped, and Showit draws the items that
        // were hidden during the pick.
        endTransparentPick();
        Untag(model_);
        Showit();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Only "Finished" leaves a drawing.
        if (model_.Mode != EditorMode::Drawing) roads_.exitEditor();
        return;
    }
    // The arrows reach here only when no text box took them: they move, or with Shift size.
    const std::optional<Arrow> arrow = event->key() == Qt::Key_Left    ? std::optional(Arrow::Left)
                                       : event->key() == Qt::Key_Right ? std::optional(Arrow::Right)
                                       : event->key() == Qt::Key_Up    ? std::optional(Arrow::Up)
                                       : event->key() == Qt::Key_Down  ? std::optional(Arrow::Down)
                                                                       : std::nullopt;
    // In the other modes the arrows fall through to QWidget and move nothing.
    if (arrow && model_.Mode == EditorMode::Editing) {
        if (event->modifiers() == Qt::ShiftModifier) {
            shiftResize(model_, *arrow);
        } else {
            // One press moves the items by one pixel, which in twips differs with the screen: 15
            // twips a pixel give a step of 15. Left and up are negative.
            const double x = model_.twipsPerPixelX(), y = model_.twipsPerPixelY();
            moveItems(model_,
                      *arrow == Arrow::Left    ? -x
                      : *arrow == Arrow::Right ? x
                                               : 0,
                      *arrow == Arrow::Up     ? -y
                      : *arrow == Arrow::Down ? y
                                              : 0,
                      false);
        }
        Showit();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Watches the canvas and many controls at once. Mouse moves bring up the matching help and are
// normally not consumed, so the widget still gets them. After that come the drawing panels'
// events, the turn buttons, the transparency box and the angle box. Returning true swallows an
// event, which is done only where the work is finished here.
bool EditPic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == canvas_) {
            canvasHelp(*mouse);
        } else if (const auto found = helpKeys_.constFind(watched); found != helpKeys_.constEnd()) {
            // For the open drawing surface the help entry follows the mode, 1 for lines and 2 for
            // curves. isOpen has to be asked first, because drawing() is valid only while a
            // drawing is open.
            const qint16 index =
                watched == Painter && Painter->isOpen() ? qint16(Painter->drawing().mode()) : found->second;
            // The help text stays put while it is frozen, and also over the spell check button, so
            // that the user can reach that button without losing the text it refers to.
            if (watched != MnuSpellCheck && !helpFrozen(mouse->modifiers())) ShowHelp(found->first, index);
            QFont font = MnuSpellCheck->font();
            const bool bold = watched == MnuSpellCheck;
            // The button turns bold under the pointer and goes back to normal when the pointer
            // moves over one of the help labels around it. Other widgets leave its font unchanged.
            if (bold || watched == HelpLabel[0] || watched == HelpLabel[1] || watched == HelpLabel[2]) {
                font.setBold(bold);
                MnuSpellCheck->setFont(font);
            }
        }
    }
    if (drawnEvent(watched, event)) return true;
    if (watched == Rotate90Btn || watched == RotateN) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The filter sees the event before the button does, so the mouse button is already
            // recorded when the button's clicked signal is sent.
            lastTurnButton_ = static_cast<QMouseEvent*>(event)->button();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            lastTurnButton_ = mouse->button();
            // The right button turns as well as the left.
            auto* pressed = static_cast<QPushButton*>(watched);
            // QPushButton answers only the left button by itself. A right release inside its
            // bounds is turned into a click by code; one outside gives up the press, as with the
            // left.
            if (mouse->button() == Qt::RightButton && pressed->rect().contains(mouse->position().toPoint()))
                pressed->click();
        }
    } else if (watched == Label7 && event->type() == QEvent::MouseButtonRelease) {
        // The label stands in for the check box's caption, so a click on it must toggle the box,
        // but only while the box is enabled. setChecked sends no clicked signal, hence the direct
        // call of transparentChanged.
        if (TransparentCheck->isEnabled()) {
            TransparentCheck->setChecked(!TransparentCheck->isChecked());
            transparentChanged();
        }
        return true;
    } else if (watched == TransparentCheck && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // QCheckBox toggles on the space bar by itself; this adds Enter, and swallows the key so
        // that it goes no further.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TransparentCheck->setChecked(!TransparentCheck->isChecked());
            transparentChanged();
            return true;
        }
    }
    if (watched == AngleIn) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Keys that edit or leave the box pass unchecked. Empty text covers those that type
            // nothing, such as Shift alone or the function keys.
            const bool editingKey = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
                                    key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape ||
                                    key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                                    key->key() == Qt::Key_Delete || text.isEmpty();
            // Anything else must be a single character that angleInAccepts allows. A refused one
            // sounds and is swallowed, so it never reaches the box.
            if (!editingKey && !(text.size() == 1 && angleInAccepts(text.front()))) {
                env_.sound().playExclamation();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Queued, because the mouse press that brings the focus is handled after this event
            // and would place the cursor, undoing a selection made now.
            QMetaObject::invokeMethod(AngleIn, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ovanta::graphics_editor
