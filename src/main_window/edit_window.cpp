/*
 * Builds and runs the main window: title and menu strip, a grid of drawn cells, scroll bars,
 * notices and finger pointers. FormLoad places and scales it after construction, and LoadSheet
 * fills cells_ from a SheetModel. Mouse signals of the grid go to road_ for clicks and to hover_
 * and drags_ for movement, and these call back into the window to paint, scroll or show tips. A
 * size change runs layOutForSize, and a timer later trims the window to whole cells. Sizes are
 * twips until a widget is placed. DialogResult in the shared state carries one-time signals
 * between these steps.
 */
#include "main_window/edit_window.h"

#include "core/ports/floating_column_port.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/preview_port.h"
#include "core/store/sheet_read_ahead.h"
#include "main_window/grid_windows.h"
#include "main_window/hover_rules.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "capture_paste/hot_key_tables.h"
#include "core/formats/clip_description.h"
#include "core/look/form_look.h"
#include "core/look/layout_helpers.h"
#include "core/look/stay_on_top.h"
#include "core/look/tips_window.h"
#include "core/session/start_up.h"
#include "core/session/time_texts.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/cloud_sync.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "main_window/blank_cells.h"
#include "main_window/cell_paste.h"
#include "main_window/drag_cursors.h"
#include "main_window/main_window_view.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/global_keys.h"
#include "platform/virtual_keys.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;
using core::TwipsBox;

namespace {

constexpr double kChromeStripHeight = kBorderTopHeight + kMoverHeight;  // the drawn strip: border and title
constexpr double kMenuFontSize = 8.25;
constexpr double kCellFontSize = 8.25;
constexpr double kMenuLabelPadding = 250;
// Index of the slot that the capture-off and scrolled notices are centred over in placeNotices.
constexpr int kSlotOfNotices = 11;
// The tip source of the caption, told apart from the cells' (-2).
constexpr int kCaptionTipSource = -3;
const char* const kMenuCaptions[] = {"View",    "Sheet", "Edit",  "Font", "Tools",
                                     "Options", "Copy",  "Paste", "Help"};
const QString kOffNotice = QStringLiteral("    Off     Click for On");
const QString kCaptureFirst = QStringLiteral("You must turn clip capturing on first!");

// The size the views are given when their record holds none.
constexpr double kDefaultWidth = 4975;
constexpr double kDefaultHeight = 6700;

void paint(QWidget* widget, core::ColorRef back, core::ColorRef text) {
    // The palette is changed on a copy and set back, so the widget's other colours stay. Without
    // the automatic fill a child widget would show its parent's background instead of the new
    // colour.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(back));
    palette.setColor(QPalette::WindowText, core::colorFromRef(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A stored size of 0 or less counts as not recorded.
double orDefault(double value, double fallback) {
    return value > 0 ? value : fallback;
}

// The grip at the right end of the horizontal scroll bar: three diagonal lines.
class SizeGrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Dark));
        const int w = width(), h = height();
        for (int i = 1; i <= 3; ++i) {
            // The lines are a quarter of the width apart but at least 3 pixels: a grip 20 pixels
            // wide gets them 5, 10 and 15 pixels from the corner.
            const int d = i * std::max(3, w / 4);
            painter.drawLine(w - 1, h - 1 - d, w - 1 - d, h - 1);
        }
    }
};

}  // namespace

// The base is built first and reads context while it is still whole; after c_ has taken it over,
// c_ is the one to use. road_ is given parts of c_, so c_ has to be declared before road_ in the
// class, since members are initialised in the order of declaration.
EditWindow::EditWindow(EditContext context, CellSelection& selection, EditHooks hooks, QWidget* parent)
    : core::FramedWindow(
          context.env, QStringLiteral("Edit"),
          orDefault(context.state.Views.CurrentView.Width, kDefaultWidth),
          orDefault(context.state.Views.CurrentView.Height, kDefaultHeight),
          [] {
              core::ChromeParts parts;
              parts.DragBorders = true;
              parts.MinimiseBox = true;
              parts.MaximiseBox = true;
              parts.LargeWindow = true;
              parts.StayOnTop = false;
              // The clipboard watcher's tick follows the monitors for the main window.
              parts.Watcher = false;
              parts.MoverHeight = kChromeStripHeight;
              return parts;
          }(),
          parent),
      c_(std::move(context)),
      selection_(selection),
      hooks_(std::move(hooks)),
      road_(c_.shared, *this, c_.paste, c_.state.Settings, c_.state.Views.CurrentView) {
    setWindowTitle(c_.state.ProgramTitle);
    setAttribute(Qt::WA_QuitOnClose);
    core::markKeptOnTop(*this);
    // "+" is the main window's own maximise: the monitor's whole rectangle, not the desktop's.
    disconnect(&chrome(), &core::WindowChrome::maximiseClicked, this, nullptr);
    connect(&chrome(), &core::WindowChrome::maximiseClicked, this, &EditWindow::toggleMaximised);
    // Naming no slot drops each connection of this signal to this window, so the disconnect has to
    // come before the connect; the other way round the new connection would go too.
    disconnect(&chrome(), &core::WindowChrome::closeClicked, this, nullptr);
    connect(&chrome(), &core::WindowChrome::closeClicked, this, &EditWindow::closeBoxClicked);
    // Dragging a border ends the maximised state, so the next click on "+" maximises instead of
    // going back to the recorded place.
    connect(&chrome(), &core::WindowChrome::borderDragStarted, this, [this] { mainMaximized_ = false; });
    // The caption offers itself as a tip on hover, no button held.
    chrome().MoverLabel->setMouseTracking(true);
    chrome().MoverLabel->installEventFilter(this);
    if (core::ControlDesign* icon = form().find(QStringLiteral("MoverIcon")))
        icon->Place = {kBorderSideWidth + 60, kBorderTopHeight + 30, 300, 300};
    if (core::ControlDesign* caption = form().find(QStringLiteral("MoverLabel"))) {
        caption->Place = {kBorderSideWidth + 600, kBorderTopHeight + 90, caption->Place.Width, 300};
    }
    buildControls();
    sheet_.cells.resize(core::kSheetCellCount);
    for (CellLook& slot : cells_.slotLooks) slot.backColor = core::kSlotColor;
    for (CellLook& cell : cells_.cellLooks) cell.backColor = core::kSheetColor;

    ClipboardTimer = new QTimer(this);
    ClipboardTimer->setInterval(1000);
    connect(ClipboardTimer, &QTimer::timeout, this, [this] {
        if (hooks_.clipboardTick) hooks_.clipboardTick();
    });
    // Left stopped here: layOutForSize starts it after a size change, and it repeats until the
    // size has been snapped or the window is minimised.
    TimerResize = new QTimer(this);
    TimerResize->setInterval(100);
    connect(TimerResize, &QTimer::timeout, this, &EditWindow::snapToWholeCells);

    tipTimer_ = std::make_unique<core::TipTimer>(tip_, c_.state.Settings.Record, c_.clock,
                                                 static_cast<core::TipTimer::Display&>(*this));
    hover_ = std::make_unique<CellHover>(c_.state, c_.files, c_.clock, c_.preview,
                                         static_cast<HoverWindow&>(*this), selection_, c_.cloud);
    drags_ = std::make_unique<CellDrags>(c_.state, selection_);
    TimerDrag = new QTimer(this);
    TimerDrag->setInterval(kDragTickMs);
    connect(TimerDrag, &QTimer::timeout, this, &EditWindow::TimerDrag_Timer);
    connect(grid_, &GridView::dragMoved, this, &EditWindow::dragMoved);
    connect(grid_, &GridView::dragReleased, this, &EditWindow::dragReleased);
    connect(grid_, &GridView::cellMoved, this, &EditWindow::cellMoved);
    connect(grid_, &GridView::numberMoved, this, &EditWindow::numberMoved);
    connect(grid_, &GridView::hotKeyLabelMoved, this, &EditWindow::hotKeyLabelMoved);
    buildKeyControls();
    connect(grid_, &GridView::backgroundMoved, this,
            [this](int button, int shift) { hover_->BackgroundMoved(button, shift); });
    // Dereferences hover_ and tipTimer_, so both have to be made before it.
    fingers_ = std::make_unique<FingerPointers>(c_.state, *hover_, *tipTimer_);
    buildFingers();
}

// The helpers held by unique_ptr need complete types where they are destroyed, which the includes
// above provide.
EditWindow::~EditWindow() = default;

void EditWindow::closeBoxClicked() {
    // With a handler set, the click merely asks; the handler closes the window through unload when
    // the close goes on.
    if (closeHandler_) {
        closeHandler_(CloseSource::CloseBox);
    } else {
        close();
    }
}

void EditWindow::unload() {
    // Set before close, because closeEvent would otherwise ask the handler again and keep the
    // window open.
    unloading_ = true;
    close();
}

void EditWindow::closeEvent(QCloseEvent* event) {
    if (unloading_ || !closeHandler_) {
        core::FramedWindow::closeEvent(event);
        return;
    }
    // The handler decides; it unloads the window when the close goes on. The window system's
    // close arrives as a spontaneous event; any other close comes from the program.
    event->ignore();
    closeHandler_(event->spontaneous() ? CloseSource::CloseBox : CloseSource::Program);
}

void EditWindow::buildControls() {
    const double width = form().design().Width;
    NewMenu = new QWidget(this);
    form().add(NewMenu, QStringLiteral("NewMenu"),
               {kBorderSideWidth, kChromeStripHeight, width - 2 * kBorderSideWidth, kNewMenuHeight});
    // The width of 600 is a start value; layOutMenuBar measures the captions and sets the real
    // places.
    for (int i = 0; i < core::kMenuBarLabelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kMenuCaptions[i]), NewMenu);
        label->setAlignment(Qt::AlignCenter);
        form().add(label, QStringLiteral("MainMenu%1").arg(i), {0, 0, 600, kNewMenuHeight}, kMenuFontSize);
        MainMenu[std::size_t(i)] = label;
    }
    // Made after the loop, as it takes the strip and the filled array of labels.
    menuBar_ = std::make_unique<MenuBar>(*this, *NewMenu, MainMenu, c_.state, c_.env, c_.clock, c_.dropDowns,
                                         static_cast<StripWindow&>(*this));

    grid_ = new GridView(layout_, cells_, this);
    connect(grid_, &GridView::cellPressed, this, &EditWindow::cellPressed);
    connect(grid_, &GridView::cellReleased, this, &EditWindow::cellReleased);
    connect(grid_, &GridView::cellDoubleClicked, this, [this](CellRef cell) {
        cell.grid == CellGrid::Sheet ? road_.sheetCellDoubleClicked(cell.index)
                                     : road_.slotDoubleClicked(cell.index);
    });
    connect(grid_, &GridView::numberClicked, this, &EditWindow::numberClicked);

    // The cells are drawn, not made; these two hidden labels take the look's size and font.
    ClipFrameTemplate = new QLabel(this);
    ClipFrameTemplate->hide();
    // This design entry is also where relayoutCells and prepareCaptionFit read the cell size, and
    // its label is where the grid gets its font.
    form().add(ClipFrameTemplate, QStringLiteral("ClipFrame0"), {0, 0, kCellWidth, kCellHeight},
               kCellFontSize, core::ControlKind::UnicodeText);
    SlotNoTemplate = new QLabel(this);
    SlotNoTemplate->hide();
    form().add(SlotNoTemplate, QStringLiteral("SlotNo0"), {0, 0, kSlotNumberWidth, kCellHeight},
               kCellFontSize, core::ControlKind::UnicodeText);

    VScroll = new QScrollBar(Qt::Vertical, this);
    HScroll = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {VScroll, HScroll}) {
        // The arrow keys keep driving the grid, so the bars never take the focus.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(1);
        // Fires for changes made by the program too, so a setValue elsewhere moves the grid
        // without a further call.
        connect(bar, &QScrollBar::valueChanged, this, &EditWindow::applyScroll);
    }
    VScroll->setObjectName(QStringLiteral("VScroll"));
    HScroll->setObjectName(QStringLiteral("HScroll"));
    Sizer = new SizeGrip(this);
    Sizer->setObjectName(QStringLiteral("Sizer"));
    Sizer->setCursor(Qt::SizeFDiagCursor);
    Sizer->installEventFilter(this);

    // Each notice starts hidden and sends its mouse events through eventFilter, where a button
    // release on it acts as a click.
    const auto notice = [this](const QString& name, const QString& text, QWidget* parent) {
        auto* label = new QLabel(text, parent);
        label->setObjectName(name);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        label->installEventFilter(this);
        return label;
    };
    // As children of the grid these three notices are cut off at its edges and placed in its
    // coordinates; the cloud notice below belongs to the window and is placed in the window's.
    CaptureOffLabel = notice(QStringLiteral("CaptureOffLabel"), kOffNotice, grid_);
    HistoryOffLabel = notice(QStringLiteral("HistoryOffLabel"), kOffNotice, grid_);
    ScrolledFrame =
        notice(QStringLiteral("ScrolledFrame"), QStringLiteral("To see the latest clip, click here."), grid_);
    ODLabel = notice(QStringLiteral("ODLabel"), QStringLiteral("Refreshing from Onedrive"), this);
    for (QLabel* label : {CaptureOffLabel, HistoryOffLabel, ScrolledFrame, ODLabel})
        paint(label, 0xC0FFFF, 0);
}

// Lays the captions side by side by their measured width, writing the places into the form's
// design; FormLoad runs it before the chrome is loaded. A caption 40 pixels wide gets 40 * 15 +
// 250 = 850 twips, and with the first one at 120 the next starts at 120 + 850 + 15 = 985.
void EditWindow::layOutMenuBar() {
    QFont font(c_.env.settings().MainFontName);
    font.setPointSizeF(kMenuFontSize);
    double left = 120;
    for (int i = 0; i < core::kMenuBarLabelCount; ++i) {
        core::ControlDesign* design = form().find(QStringLiteral("MainMenu%1").arg(i));
        const double width =
            core::pixelToTwips(
                c_.env.measure().textSize(QString::fromLatin1(kMenuCaptions[i]), font).width()) +
            kMenuLabelPadding;
        design->Bold = false;
        design->Place = {left, 0, width, kNewMenuHeight};
        left += width + core::pixelToTwips(1);
    }
}

void EditWindow::PaintCap() {
    chrome().applyColors();
    const core::LookSettings look = c_.env.settings();
    paint(NewMenu, look.CaptionBackColor, look.CaptionTextColor);
    for (QLabel* label : MainMenu) paint(label, look.CaptionBackColor, look.CaptionTextColor);
    paint(Sizer, look.CaptionBackColor, look.CaptionTextColor);
    // The strip's copy, when it lies over the strip, is repainted with it.
    if (menuBar_) menuBar_->paintCopyLabels();
}

// Each side falls back on its own: a record of width 0 and height 5000 gives 4975 by 5000. The
// menu strip's design width follows, here 4975 - 120 = 4855.
void EditWindow::setViewGeometry() {
    const core::ViewRecord& view = c_.state.Views.CurrentView;
    form().design().Width = orDefault(view.Width, kDefaultWidth);
    form().design().Height = orDefault(view.Height, kDefaultHeight);
    if (core::ControlDesign* menu = form().find(QStringLiteral("NewMenu")))
        menu->Place.Width = form().design().Width - 2 * kBorderSideWidth;
}

// Brings the window to its stored view in a fixed order: the menu design and the geometry, then
// the chrome's loading, then the cell layout that needs the scale, then the scroll values. The
// layout for the size comes last, since it builds on the earlier steps.
void EditWindow::FormLoad(const QString& firstCaption) {
    core::AppState& state = c_.state;
    const core::ViewRecord& view = state.Views.CurrentView;
    layOutMenuBar();
    setWindowIcon(c_.env.ProgramIcon);
    PaintCap();

    // Holds off layOutForSize while the chrome is loaded and the cells are placed; a resize event
    // in between would otherwise lay out a frame from unfinished metrics.
    editLoading_ = true;
    setViewGeometry();
    chrome().loadAt({double(view.Left), double(view.Top)});
    // A missing or unreadable Tag converts to 0, which then becomes scale 1.
    editScale_ = property("Tag").toString().toDouble();
    if (editScale_ <= 0) editScale_ = 1.0;
    grid_->setCellFont(ClipFrameTemplate->font());

    wheel_.hook(this, [this](int delta) { MouseWheelRolledE(delta); });
    setWindowTitle(state.ProgramTitle);

    if (view.ClipsVertical != 0) {
        LayoutClipboardVertical();
    } else {
        LayoutClipboardBlock();
    }

    state.DialogResult = 0;
    SetCaption(firstCaption);
    CaptureOffLabel->setVisible(state.Settings.Record.CaptureMode == 0);

    // Makes a layOutForSize that comes during the scrolling drop out. It is set back to 0 below
    // because nothing may have used it up, and then the closing layOutForSize would be the one to
    // drop out.
    state.DialogResult = core::dialog_result::kIgnoreResize;
    // A stored position outside the ranges is refused whole, and the grid then starts at its top
    // left.
    if (!SetScrollValues({view.HScrollPos, view.VScrollPos})) SetScrollValues({0, 0});
    state.DialogResult = 0;
    editLoading_ = false;
    menuBar_->setCaptionFlashing(kToolsLabel, state.Settings.Record.AutoSavePictures != 0);
    menuBar_->setCaptionFlashing(kPasteLabel, state.PasteSpecialMode != 0 || state.PastePlainMode > 0);
    SetCaptureChecks({});

    layOutForSize();
}

// Places the cells again at the size the form look gives them, keeping the slot arrangement.
// parts_ is built after the layout because it takes the cell width and row pitch from the metrics
// just set; notices and fingers come after that, as their places follow the cells.
void EditWindow::relayoutCells() {
    const TwipsBox cell = form().lookPlace(QStringLiteral("ClipFrame0"));
    const double width = cell.Width > 0 ? cell.Width : kCellWidth;
    const double height = cell.Height > 0 ? cell.Height : kCellHeight;
    // Read first, so the numbers can be shown again whatever the layout does to them.
    const bool numbers = layout_.slotNumbersShown();
    if (layout_.metrics().SlotsVertical) {
        layout_.LayoutClipboardVertical(width, height);
    } else {
        layout_.LayoutClipboardBlock(width, height);
    }
    if (numbers) ShowSlotNumberLabels();
    parts_ = EditFrameParts::at(editScale_, layout_.metrics().CellWidth, height, layout_.metrics().CellHeight,
                                c_.env.Frame.BorderThickness);
    placeNotices();
    placeFingers();
    grid_->update();
}

void EditWindow::LayoutClipboardBlock() {
    layout_.metrics().SlotsVertical = false;
    layout_.metrics().CellWidth = 1;  // laid out below
    relayoutCells();
}

void EditWindow::LayoutClipboardVertical() {
    layout_.metrics().SlotsVertical = true;
    layout_.metrics().CellWidth = 1;
    relayoutCells();
}

// The macro file is read when both the view and the loaded sheet are the macro ones. In the other
// cases the entries stay empty and macroFile_ is told to forget, which MacroViewShown then relies
// on.
void EditWindow::LayoutHotKeyMacroViews() {
    const int view = c_.state.Settings.Record.CurrentView;
    std::vector<MacroEntry> macros;
    // The macro view shows the macro sheet, whose folder holds "Macros.dat".
    if (view == capture_paste::kMacroView && sheet_.sheet == capture_paste::kMacroSheet) {
        macros = macroFile_.load(c_.files, sheet_.folders.SheetFolder);
    } else {
        macroFile_.forget();
    }
    layout_.LayoutHotKeyMacroViews(view, macros);
    grid_->update();
}

bool EditWindow::MacroViewShown() const {
    return layout_.currentView() == capture_paste::kMacroView && macroFile_.laidOutFromFile();
}

void EditWindow::RefreshMacroLabels() {
    if (c_.state.Settings.Record.CurrentView == capture_paste::kMacroView) LayoutHotKeyMacroViews();
}

void EditWindow::SetNoteColor(core::ColorRef color) {
    layout_.setKeyNoteColor(color);
    grid_->update();
}

void EditWindow::ShowSlotNumberLabels() {
    const TwipsBox label = form().lookPlace(QStringLiteral("SlotNo0"));
    const double design = label.Width > 0 ? label.Width : kSlotNumberWidth;
    // Bold numbers in a wide font need more than the design's width: "063" must not read "06".
    const double fitting =
        grid_ ? core::pixelToTwips(widestNumberPixels(cells_, grid_->cellFont()) + kNumberRoomPixels) : 0;
    // The wider of the two is used, so numbers in a narrow font keep the design's column width.
    layout_.ShowSlotNumberLabels(std::max(design, fitting));
    if (grid_) grid_->update();
}

void EditWindow::HideSlotNumberLabels() {
    layout_.HideSlotNumberLabels();
    grid_->update();
}

void EditWindow::setSlotNumberCaptions(const QStringList& captions, core::ColorRef color, bool bold) {
    cells_.numberCaptions = captions;
    cells_.numberColor = color;
    cells_.numberBold = bold;
    // Shown numbers take the width the new font needs.
    if (layout_.slotNumbersShown()) {
        layout_.HideSlotNumberLabels();
        ShowSlotNumberLabels();
    }
    if (grid_) grid_->update();
}

// Applies the current view record to the window: the sheet first, then the slot arrangement, the
// key labels, the numbers, the letters, the slot order, the scroll values, staying on top, and
// last the size and the fingers. Scrolling and sizing come late because they depend on the rows
// and columns the earlier steps lay out.
void EditWindow::ShowCurrentView() {
    const core::ViewRecord& view = c_.state.Views.CurrentView;
    core::SettingsRecord& record = c_.state.Settings.Record;
    // Both have to name the view's sheet: the settings alone can hold a number kept from an
    // earlier run, while sheet_ tells what is really loaded.
    if (view.Sheet == record.LoadedSheet && sheet_.sheet == view.Sheet) {
        SetCaption(MainCaptionText());
    } else {
        LoadSheet();
        saveSettings();
        grid_->update();
    }
    const bool vertical = view.ClipsVertical != 0;
    if (vertical != layout_.metrics().SlotsVertical) {
        // Hidden before the change, since relayoutCells shows the numbers again when they were on;
        // the view's own setting decides further down.
        layout_.HideSlotNumberLabels();
        vertical ? LayoutClipboardVertical() : LayoutClipboardBlock();
    }
    LayoutHotKeyMacroViews();
    if (c_.state.Views.ShowSlotNumbers) {
        ShowSlotNumberLabels();
    } else {
        HideSlotNumberLabels();
    }
    letters_.LetterColumn = view.LetterColumn;
    letters_.LetterRow = view.LetterRow;
    letters_.HLetterRow = view.HLetterRow;
    letters_.HLetterColumn = view.HLetterColumn;
    // The slot files stand in the order the settings record; a view that wants the other
    // order turns them round first, or its slots would name the wrong files.
    const bool latestFirst = view.LatestFirst != 0;
    // The settings are changed when the hook reports success. If it is unset or fails,
    // StoredLatestFirst keeps its old value and the next call tries again.
    if (latestFirst != (record.StoredLatestFirst != 0) && hooks_.RefreshTopRowCells &&
        hooks_.RefreshTopRowCells()) {
        record.StoredLatestFirst = latestFirst ? -1 : 0;
        saveSettings();
    }
    if (!SetScrollValues({view.HScrollPos, view.VScrollPos})) SetScrollValues({0, 0});
    const bool onTop = view.OnTop != 0;
    // A value other than 0 keeps the window on top, but the View caption flashes for -1 alone.
    menuBar_->setCaptionFlashing(kViewLabel, view.OnTop == -1);
    setStaysOnTop(onTop);
    layOutForSize();
    applyFingerSettings();
}

EditWindow::CaptionFit EditWindow::prepareCaptionFit() {
    const QFont& font = ClipFrameTemplate->font();
    // The cached advances belong to one font, so they are thrown away when the template's font has
    // changed; otherwise captions would be cut by the old font's widths.
    if (!measuredFont_ || *measuredFont_ != font) {
        measuredFont_ = font;
        advances_.clear();
    }
    const double cellWidth = form().lookPlace(QStringLiteral("ClipFrame0")).Width;
    return {QFontMetricsF(font), cellWidth > 0 ? cellWidth : kCellWidth};
}

QString EditWindow::fitCaption(const CaptionFit& fit, QString caption) {
    // A text is measured as the sum of its characters' advances, as the cells' text measure
    // does, unless a character takes its shape from its neighbours: then the text is measured
    // whole.
    widths_.assign(size_t(caption.size()) + 1, 0.0);
    // widths_[i] is the width of the first i characters in twips: advances of 5, 6 and 4 pixels
    // give 0, 75, 165 and 225. The sum is kept in pixels and converted at each step, so conversion
    // errors do not add up. The vector is a member, which lets its memory be used again for the
    // next caption.
    double sum = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const double advance = advances_.advance(caption[i], fit.metrics);
        // A negative advance marks a character shaped by its neighbours. The sums so far are then
        // dropped, and the free FitCellCaption does the cutting by measuring whole texts.
        if (advance < 0) {
            const auto whole = [&](const QString& text) {
                return core::pixelToTwips(fit.metrics.horizontalAdvance(text));
            };
            return main_window::FitCellCaption(caption, fit.cellWidth, whole);
        }
        sum += advance;
        widths_[size_t(i) + 1] = core::pixelToTwips(sum);
    }
    // Cut in place: a caption handed over whole costs no copy.
    caption.truncate(FittedCaptionLength(caption, fit.cellWidth, widths_));
    return caption;
}

QString EditWindow::FitCellCaption(const QString& caption) {
    return fitCaption(prepareCaptionFit(), caption);
}

// Collects what the state and the pick say about the sheet to load. LoadSheet adds the cloud flag,
// the ring memory and the caption fitting, which belong to the window.
core::SheetLoadRequest sheetLoadRequest(const EditContext& context) {
    const core::AppState& state = context.state;
    core::SheetLoadRequest request;
    request.sheet = state.Views.CurrentView.Sheet;
    request.roots = core::storeRootsFor(state);
    request.pickingClipForEditor = context.shared.PickedClipFile == QLatin1String(kPickingClip);
    request.historyOff = state.Settings.Record.HistoryOff != 0;
    request.captureOff = state.Settings.Record.CaptureMode == 0;
    return request;
}

// Reads the view's sheet and shows it. A sheet read ahead is taken when readAhead hands one over
// for this request, else the files are read now. Damage is reported after the sheet is applied, so
// the message stands over the new cells, and the cloud hook runs last, when the cells are in
// place.
void EditWindow::LoadSheet() {
    core::AppState& state = c_.state;
    core::SheetLoadRequest request = sheetLoadRequest(c_);
    // The cloud refresh's request is answered by this load.
    request.cloudReload = state.DialogResult == core::dialog_result::kCloudReload;
    // Used up at once, so a later load is not taken for the answer to the same request.
    if (request.cloudReload) state.DialogResult = 0;
    request.ringMemory = &ringMemory_;
    const CaptionFit fit = prepareCaptionFit();
    // The closure refers to fit in this call's frame, so the request must not be kept beyond the
    // call.
    request.fitCaption = [this, &fit](QString name) { return fitCaption(fit, std::move(name)); };
    if (std::optional<core::SheetModel> ahead = c_.readAhead.take(request, ringMemory_)) {
        // The captions of a sheet read ahead are cut here; in the other branch core::LoadSheet is
        // handed the same function in the request.
        core::fitCaptions(*ahead, request.fitCaption);
        applySheet(*ahead);
    } else {
        applySheet(core::LoadSheet(c_.files, request));
    }
    state.Settings.Record.LoadedSheet = quint8(sheet_.sheet);
    // An empty sheet in place of one that cannot be read would look like lost clips.
    if (core::IsDamage(sheet_.error) && hooks_.ReportDamaged)
        hooks_.ReportDamaged(sheet_.errorPath, sheet_.error);
    if (request.cloudReload && hooks_.ReReadAfterCloudReload) hooks_.ReReadAfterCloudReload();
}

// Copies the model into the drawn cells and hands the folders and the last slot to road_. The clip
// shown before is dropped, since its cell may now hold another one, and the caption is built after
// sheet_ is set because it takes the sheet's name from there.
void EditWindow::applySheet(const core::SheetModel& model) {
    sheet_ = model;
    for (int s = 0; s < core::kSlotCount; ++s) {
        CellLook& look = cells_.slotLooks[std::size_t(s)];
        cells_.setCaption({CellGrid::ClipboardSlots, s}, model.slotCells[std::size_t(s)].caption);
        look.backColor = model.slotCells[std::size_t(s)].backColor;
        look.foreColor = 0;
    }
    // The second bound keeps the loop within a model that carries fewer cells than the grid.
    for (int k = 0; k < core::kSheetCellCount && k < int(model.cells.size()); ++k) {
        CellLook& look = cells_.cellLooks[std::size_t(k)];
        cells_.setCaption({CellGrid::Sheet, k}, model.cells[std::size_t(k)].caption);
        look.backColor = model.cells[std::size_t(k)].backColor;
        look.foreColor = 0;
        look.enabled = true;
    }
    for (int i = 0; i < core::kMenuBarLabelCount; ++i) {
        // An unset value leaves the label as it is, so a model names just the labels it wants
        // changed.
        if (model.menuBarLabelEnabled[std::size_t(i)])
            SetMenuBarLabelEnabled(i, *model.menuBarLabelEnabled[std::size_t(i)]);
    }
    if (model.minimiseBoxEnabled) SetMinimiseBoxEnabled(*model.minimiseBoxEnabled);
    SetHistoryOffLabelVisible(model.historyOffLabelVisible);
    // Widens the window but does not shrink it. With the default parts, two cells need 2 * 2280 +
    // 300 + 2 * 60 = 4980 twips, which is 332 pixels.
    if (model.minimumViewWidthInCells > 0) {
        const double least = model.minimumViewWidthInCells * layout_.metrics().CellWidth + parts_.ScrollBar +
                             2 * parts_.BorderSide;
        if (core::pixelToTwips(width()) < least) resize(core::twipsToPixel(least), height());
    }
    places_ = {model.folders.SheetFolder, model.folders.ClipsFolder, model.folders.ListsFolder, model.sheet};
    road_.setPlaces(places_);
    road_.setLastSlotIndex(model.LastSlotIndex);
    road_.showClip({});
    SetCaption(MainCaptionText());
    grid_->update();
}

void EditWindow::ChangeSheet(int sheet) {
    // LoadSheet reads the sheet number from the current view, so it is set there first.
    c_.state.Views.CurrentView.Sheet = quint8(sheet);
    LoadSheet();
}

QString EditWindow::MainCaptionText() const {
    const QString view = c_.currentViewName ? c_.currentViewName() : QString();
    return core::MainCaptionText(view, sheet_.SheetName, c_.state.ProgramTitle,
                                 core::TimeDateText(core::TimeDateUse::Caption, c_.clock));
}

void EditWindow::SetSheetName(const QString& name) {
    sheet_.SheetName = name;
    SetCaption(MainCaptionText());
}

void EditWindow::SetCaption(const QString& caption) {
    chrome().MoverLabel->setText(caption);
}

QString EditWindow::caption() const {
    // The cast is there to reach chrome(); nothing is changed through it.
    return const_cast<EditWindow*>(this)->chrome().MoverLabel->text();
}

void EditWindow::SetCaptionBold(bool bold) {
    QFont font = chrome().MoverLabel->font();
    font.setBold(bold);
    chrome().MoverLabel->setFont(font);
}

void EditWindow::SetMenuBarLabelEnabled(int index, bool enabled) {
    if (index >= 0 && index < core::kMenuBarLabelCount) MainMenu[std::size_t(index)]->setEnabled(enabled);
}

// Decides whether the Copy caption flashes. Four facts are taken from the state here and overwrite
// what extras holds; the rest of extras is passed on as given.
void EditWindow::SetCaptureChecks(const CaptureFlashFacts& extras) {
    c_.state.LastCapturedText.clear();
    CaptureFlashFacts facts = extras;
    const core::SettingsRecord& record = c_.state.Settings.Record;
    facts.captureMode = record.CaptureMode;
    facts.copyIntoIndex = c_.state.CopyIntoIndex;
    facts.lazyMouseLead = record.LazyMouseLead;
    facts.lazyMouseTrail = record.LazyMouseTrail;
    menuBar_->setCaptionFlashing(kCopyLabel, copyCaptionFlashes(facts));
}

void EditWindow::ForgetShownCell() {
    hover_->forgetShownClip();
}

bool EditWindow::menuBarLabelEnabled(int index) const {
    return index >= 0 && index < core::kMenuBarLabelCount && MainMenu[std::size_t(index)]->isEnabled();
}

void EditWindow::SetMinimiseBoxEnabled(bool enabled) {
    if (chrome().xMino) chrome().xMino->setEnabled(enabled);
}

void EditWindow::SetCaptureOffLabelVisible(bool visible) {
    CaptureOffLabel->setVisible(visible);
    placeNotices();
    // Raised because notices and pointers are siblings inside the grid and could lie over it.
    if (visible) CaptureOffLabel->raise();
}

void EditWindow::SetHistoryOffLabelVisible(bool visible) {
    HistoryOffLabel->setVisible(visible);
    placeNotices();
    if (visible) HistoryOffLabel->raise();
}

bool EditWindow::historyOffLabelVisible() const {
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // whole window is hidden, and the notice would seem to be off.
    return !HistoryOffLabel->isHidden();
}

bool EditWindow::captureOffLabelVisible() const {
    return !CaptureOffLabel->isHidden();
}

void EditWindow::ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) {
    ODLabel->setText(text);
    ODLabel->adjustSize();
    // topLeft is in twips within this window, as the label is the window's own child.
    ODLabel->move(core::twipsToPixel(topLeft.x()), core::twipsToPixel(topLeft.y()));
    ODLabel->show();
    ODLabel->raise();
}

void EditWindow::HideCloudRefreshNotice() {
    ODLabel->hide();
}

QString EditWindow::CellCaption(CellRef cell) {
    const CellLook* look = cells_.find(cell);
    return look ? look->caption : QString();
}

// Stores the caption as given, without cutting it; FitCellCaption does that beforehand. The last
// slot index can rise here but not fall: with the last slot at 4, a text for slot 6 makes it 6,
// and emptying slot 6 does not lower it.
void EditWindow::SetCellCaption(CellRef cell, const QString& caption) {
    if (!cells_.find(cell)) return;
    cells_.setCaption(cell, caption);
    // The cell now holds another clip: the next hover reads it afresh.
    if (road_.shown().loaded && road_.shown().cell == cell) {
        road_.showClip({});
        hover_->forgetShownClip();
    }
    // A capture fills the slots between sheet loads: a right click on them must see it.
    if (cell.grid == CellGrid::ClipboardSlots && !caption.isEmpty() && cell.index > road_.lastSlotIndex())
        road_.setLastSlotIndex(cell.index);
    grid_->repaintCell(cell);
}

core::ColorRef EditWindow::CellBackColor(CellRef cell) const {
    const CellLook* look = cells_.find(cell);
    // 0 stands for an unknown cell and for black alike.
    return look ? look->backColor : 0;
}

void EditWindow::SetCellBackColor(CellRef cell, core::ColorRef color) {
    if (CellLook* look = cells_.find(cell)) {
        look->backColor = color;
        grid_->repaintCell(cell);
    }
}

core::ColorRef EditWindow::CellForeColor(CellRef cell) const {
    const CellLook* look = cells_.find(cell);
    return look ? look->foreColor : 0;
}

void EditWindow::SetCellForeColor(CellRef cell, core::ColorRef color) {
    if (CellLook* look = cells_.find(cell)) {
        look->foreColor = color;
        grid_->repaintCell(cell);
    }
}

void EditWindow::SetCellEnabled(CellRef cell, bool enabled) {
    if (CellLook* look = cells_.find(cell)) {
        look->enabled = enabled;
        grid_->repaintCell(cell);
    }
}

bool EditWindow::cellRightToLeft(CellRef cell) const {
    const CellLook* look = cells_.find(cell);
    return look && look->rightToLeft;
}

void EditWindow::SetHotKeyLabel(int index, const QString& caption, int cell) {
    if (index < 0 || index >= int(layout_.hotKeyLabels().size())) return;
    GridLabel& label = layout_.hotKeyLabels()[std::size_t(index)];
    label.caption = caption;
    label.tag = cell;
    grid_->update();
}

TwipsBox EditWindow::CellRect(CellRef cell) const {
    return layout_.place(cell);
}

int EditWindow::CellPosition(CellRef cell) {
    return layout_.positionOf(cell);
}

// The rectangle is in twips, not pixels, and placeFrame converts it. For a window of 4975 by 6700
// with the default parts it starts at 60, 750 and is 4615 - 60 = 4555 wide and 6400 - 750 = 5650
// high.
QRect EditWindow::gridViewport() const {
    return QRect(int(parts_.BorderSide), int(frame_.VScrollFrameTop),
                 int(frame_.VScrollFrameLeft - parts_.BorderSide),
                 int(frame_.HScrollFrameTop - frame_.VScrollFrameTop));
}

// Gives pixels within the window, not on the screen: the background's offset places the cell's
// box, and half its size leads to the centre.
QPoint EditWindow::cellCentre(CellRef cell) const {
    const TwipsBox box = layout_.place(cell);
    const core::TwipsPoint offset = BackgroundOffset();
    return QPoint(core::twipsToPixel(offset.X + box.Left + box.Width / 2),
                  core::twipsToPixel(offset.Y + box.Top + box.Height / 2));
}

GridScroll EditWindow::ScrollValues() const {
    return {HScroll->value(), VScroll->value()};
}

bool EditWindow::SetScrollValues(GridScroll scroll) {
    // Up to 9 columns and 62 rows are accepted even when the bars' maxima are lower; a value
    // beyond the larger of the two is refused with nothing changed.
    if (scroll.column < HScroll->minimum() || scroll.column > std::max(HScroll->maximum(), kGridColumns) ||
        scroll.row < VScroll->minimum() || scroll.row > std::max(VScroll->maximum(), kGridRows))
        return false;
    // The bars' ranges follow the window's size, which may not be known yet.
    if (scroll.column > HScroll->maximum()) HScroll->setMaximum(scroll.column);
    if (scroll.row > VScroll->maximum()) VScroll->setMaximum(scroll.row);
    // setValue cuts a value to the bar's maximum, which is why the maxima were raised first: with
    // a bar still at 0 to 0, a stored column of 3 would end as 0.
    HScroll->setValue(scroll.column);
    VScroll->setValue(scroll.row);
    // Needed although the bars signal their changes: a value that stays the same sends no signal,
    // and the grid would keep its old offset.
    applyScroll();
    return true;
}

// The screen place of the background's origin: the grid widget's corner plus its offset, which
// goes negative as the grid is scrolled.
core::TwipsPoint EditWindow::gridScreenTwips() const {
    const QPointF offset = grid_->offset();
    return core::pixelsToTwips(grid_->mapToGlobal(QPoint(0, 0))) + core::TwipsPoint{offset.x(), offset.y()};
}

TwipsBox EditWindow::screenBox(const TwipsBox& inBackground) const {
    return inBackground.movedTo(core::pixelsToTwips(pos()) + BackgroundOffset() + inBackground.topLeft());
}

core::TwipsPoint EditWindow::BackgroundOffset() const {
    // Whole twips, as the records hold places.
    const QPointF offset = backgroundOffset(parts_, ScrollValues(), c_.state.Views.CurrentMonitor.Scale);
    return {std::round(offset.x()), std::round(offset.y())};
}

// Moves the grid to the bars' values. backgroundOffset is measured from the window's corner, so
// the viewport's corner is taken off to get the grid's own coordinates: at row 2 with a pitch of
// 225 that is 750 - 450 - 750 = -450. Notices, fingers and the marker are widgets of their own and
// have to be moved along.
void EditWindow::applyScroll() {
    const QPointF offset = backgroundOffset(parts_, ScrollValues(), c_.state.Views.CurrentMonitor.Scale);
    const QRect viewport = gridViewport();
    grid_->setOffset(offset - QPointF(viewport.topLeft()));
    placeNotices();
    placeFingers();
    placeMarkerWidget();
    relayoutPending_ = true;
}

// Setting the bar is enough, as its valueChanged signal runs applyScroll.
void EditWindow::MouseWheelRolledE(int delta) {
    VScroll->setValue(wheelScroll(VScroll->value(), VScroll->maximum(), delta));
}

void EditWindow::ShowScrolledNotice() {
    ScrolledFrame->show();
    placeNotices();
}

bool EditWindow::scrolledNoticeVisible() const {
    return !ScrolledFrame->isHidden();
}

void EditWindow::scrollHome() {
    ScrolledFrame->hide();
    SetScrollValues({0, 0});
}

// Hands the flag out once: reading clears it, so one request for a relayout is answered by one
// caller.
bool EditWindow::TakeRelayoutPending() {
    const bool pending = relayoutPending_;
    relayoutPending_ = false;
    return pending;
}

FollowScrollResult EditWindow::FollowScroll() {
    core::ViewRecord& view = c_.state.Views.CurrentView;
    // The free function works out the answer and the window applies it: the new letter blocks are
    // kept for the next call, and the marker moves when the result names a cell.
    const FollowScrollResult result =
        main_window::FollowScroll(view.Keyboard, ScrollValues(), layout_.metrics().VisibleRows,
                                  layout_.metrics().VisibleColumns, letters_, view.MarkerCell);
    letters_ = result.blocks;
    if (result.markerCell) {
        view.MarkerCell = qint16(*result.markerCell);
        PlaceMarker();
    }
    return result;
}

void EditWindow::setPasteLetterCaptions(const QStringList& captions) {
    cells_.letterCaptions = captions;
}

void EditWindow::ShowPasteLetter(int label, int position) {
    layout_.ShowLetter(label, position, pasteLetterWidth());
}

void EditWindow::HidePasteLetterLabels() {
    layout_.HideLetters();
}

double EditWindow::pasteLetterWidth() const {
    // MaskChar(0): wide enough for its widest caption in the letters' bold font, on whole pixels.
    QFont font = grid_->cellFont();
    font.setBold(true);
    // Rounded up and given 6 pixels of room: a text of 14.2 pixels makes 21 pixels, or 315 twips.
    const double pixels = std::ceil(QFontMetricsF(font).horizontalAdvance(QStringLiteral(" W"))) + 6;
    return core::pixelToTwips(pixels);
}

bool EditWindow::NewestSlotOutOfSight() const {
    return main_window::NewestSlotOutOfSight(layout_.metrics().SlotsVertical, ScrollValues());
}

void EditWindow::placeNotices() {
    // Without placed cells there is no box to centre on; later layouts and scrolls call this
    // again.
    if (!layout_.laidOut()) return;
    const TwipsBox slot = layout_.place({CellGrid::ClipboardSlots, kSlotOfNotices});
    const QPointF offset = grid_->offset();
    // The label is sized to its text first, then set 8 pixels wider around the cell's centre: a
    // text of 150 pixels gets 158 and starts 79 to the left. It is as high as the cell, or higher
    // when the text needs it.
    const auto centreOn = [&](QLabel* label, const TwipsBox& place) {
        label->adjustSize();
        const int width = label->width() + 8;
        const QRect cell =
            core::twipsToPixels({place.Left + offset.x(), place.Top + offset.y(), place.Width, place.Height});
        label->setGeometry(cell.center().x() - width / 2, cell.top(), width,
                           std::max(cell.height(), label->height()));
    };
    for (QLabel* label : {CaptureOffLabel, ScrolledFrame}) {
        label->setFont(grid_->cellFont());
        centreOn(label, slot);
    }
    HistoryOffLabel->setFont(grid_->cellFont());
    centreOn(HistoryOffLabel, layout_.place({CellGrid::Sheet, 0}));
}

// The free InsertBlank works on the files and on a copy of the cells, and the copy is drawn
// afterwards. An index out of range gives a default result with nothing touched.
BlankResult EditWindow::InsertBlank(int index) {
    if (index < 0 || index >= core::kSheetCellCount) return {};
    // sheetCells copies the colours as they are drawn, so highlighted cells get theirs back first;
    // a highlight would otherwise travel on as a cell's own colour.
    EndSelection();
    setCursor(Qt::WaitCursor);
    // Painting stays off until showBlankResult turns it on again and resets the cursor, so no
    // return may be put between here and there.
    setUpdatesEnabled(false);
    std::vector<core::CellView> cells = sheetCells();
    const BlankResult result = main_window::InsertBlank(c_.files, {sheet_.sheet, sheet_.folders}, cells,
                                                        index, layout_.columnRun(index));
    if (result.sheetFull) c_.state.DialogResult = core::dialog_result::kSheetFull;
    showBlankResult(result, cells);
    return result;
}

void EditWindow::RemoveBlank(int index) {
    if (index < 0 || index >= core::kSheetCellCount) return;
    std::vector<core::CellView> cells = sheetCells();
    // Both calls refer to the same vector, and the inner one is finished before showBlankResult
    // runs, so the cells as changed are the ones drawn.
    showBlankResult(main_window::RemoveBlank(c_.files, {sheet_.sheet, sheet_.folders}, cells, index,
                                             layout_.columnRun(index)),
                    cells);
}

std::vector<core::CellView> EditWindow::sheetCells() const {
    std::vector<core::CellView> cells(core::kSheetCellCount);
    for (int k = 0; k < core::kSheetCellCount; ++k)
        cells[std::size_t(k)] = {cells_.cellLooks[std::size_t(k)].caption,
                                 cells_.cellLooks[std::size_t(k)].backColor};
    return cells;
}

// The shared end of InsertBlank and RemoveBlank. Without a change the captions and colours stay
// untouched. Painting and the cursor are restored before a message is shown, so the window behind
// the box is not left frozen.
void EditWindow::showBlankResult(const BlankResult& result, const std::vector<core::CellView>& cells) {
    if (result.changed) {
        for (int k = 0; k < core::kSheetCellCount; ++k) {
            cells_.setCaption({CellGrid::Sheet, k}, cells[std::size_t(k)].caption);
            cells_.cellLooks[std::size_t(k)].backColor = cells[std::size_t(k)].backColor;
        }
        road_.showClip({});
    }
    setUpdatesEnabled(true);
    unsetCursor();
    grid_->update();
    if (const QString message = blankFailureMessage(result); !message.isEmpty()) {
        // Where a move back failed too, the captions are read again from where the files are.
        if (!result.movedBack) LoadSheet();
        c_.env.messages().show(message, platform::MessageStyle::Ok);
    }
}

// The monitor record comes first; while it is empty the window's screen is asked, and with no
// screen a fixed 1024 by 768 stands in.
QRect EditWindow::monitorRect() const {
    const core::MonitorInfo& monitor = c_.state.Views.CurrentMonitor;
    if (monitor.Width > 0 && monitor.Height > 0)
        return core::twipsToPixels(
            {double(monitor.Left), double(monitor.Top), double(monitor.Width), double(monitor.Height)});
    const QScreen* screen = this->screen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Going back takes the place from the view record, so it is the recorded place that returns, not
// one remembered here.
void EditWindow::toggleMaximised() {
    const core::ViewRecord& view = c_.state.Views.CurrentView;
    if (mainMaximized_) {
        mainMaximized_ = false;
        setGeometry(core::twipsToPixels(
            {double(view.Left), double(view.Top), double(view.Width), double(view.Height)}));
    } else {
        mainMaximized_ = true;
        setGeometry(monitorRect());
    }
}

void EditWindow::resizeEvent(QResizeEvent* event) {
    core::FramedWindow::resizeEvent(event);
    layOutForSize();
}

void EditWindow::setStaysOnTop(bool onTop) {
    core::setStaysOnTop(*this, onTop, c_.windows);
}

void EditWindow::hideEvent(QHideEvent* event) {
    core::FramedWindow::hideEvent(event);
    core::keepStaysOnTopForNextShow(*this);
}

void EditWindow::changeEvent(QEvent* event) {
    core::FramedWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (windowState() & Qt::WindowMaximized) {
        // The window manager maximised it: normal again, over its monitor's whole rectangle.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(monitorRect());
        return;
    }
    if (windowState() & Qt::WindowMinimized) {
        minimised();
        return;
    }
    // Reached when the window comes back from being minimised: layOutForSize leaves early in that
    // state, so the frame is laid out now.
    layOutForSize();
}

// ReturnToTarget comes last, after the tips and menus of this window have been dealt with.
// layOutForSize merely ends an unfinished clip pick here, as it leaves early for a minimised
// window.
void EditWindow::minimised() {
    StopTips();
    if (hooks_.UnloadMenuForms) hooks_.UnloadMenuForms();
    layOutForSize();
    if (hooks_.ReturnToTarget) hooks_.ReturnToTarget();
}

void EditWindow::captionHovered() {
    const double cellWidth = layout_.metrics().CellWidth;
    if (!captionTipWanted(core::pixelToTwips(width()), cellWidth)) return;
    QLabel* caption = chrome().MoverLabel;
    const QRect onScreen(caption->mapToGlobal(QPoint(0, 0)), caption->size());
    // Mouse moves arrive in a stream, so a tip already open for this caption is left alone instead
    // of being closed and opened at each move.
    const bool sameSource = tipsWindow_ && tip_.TipSourceTabIndex == kCaptionTipSource &&
                            tip_.TipSourceTop == qint32(core::pixelToTwips(caption->y()));
    if (sameSource) return;
    // Has to come before the fields are filled, because closing a tip clears the request's source.
    StopTips();
    tip_.TipSourceTabIndex = kCaptionTipSource;
    tip_.TipSourceTop = qint32(core::pixelToTwips(caption->y()));
    tip_.TipText = caption->text();
    tip_.TipTargetRect = captionTipTarget(core::pixelsToTwips(onScreen), cellWidth);
    tip_.TipAltColor = 0;
    core::TipContext context;
    context.MainWindowTop = core::pixelToTwips(y());
    context.CellHeight = layout_.place({CellGrid::Sheet, 0}).Height;
    tipsWindow_ = std::make_unique<core::TipsWindow>(c_.env, tip_, context);
    tipsWindow_->show();
}

// Fits the frame to the window's current size. It leaves early for a layout already under way, a
// minimised window, a resize to be ignored and cells not placed yet. A size outside the limits is
// corrected and left to the resize event that follows. A size within them is laid out, and the
// snap to whole cells comes by timer or, while the window is hidden, at once.
void EditWindow::layOutForSize() {
    if (resizing_) return;
    core::AppState& state = c_.state;
    if (windowState() & Qt::WindowMinimized) {
        if (c_.shared.PickedClipFile == QLatin1String(kPickingClip)) c_.shared.PickedClipFile.clear();
        return;
    }
    if (state.DialogResult == core::dialog_result::kIgnoreResize) {
        // One signal ignores one resize; left standing, it would block the layouts after it too.
        state.DialogResult = 0;
        return;
    }
    if (editLoading_ || !layout_.laidOut()) return;

    const QSizeF size(core::pixelToTwips(width()), core::pixelToTwips(height()));
    const SizeLimits limits = sizeLimits(parts_);
    setMinimumSize(core::twipsToPixel(limits.MinWidth), core::twipsToPixel(limits.MinHeight));
    setMaximumSize(core::twipsToPixel(limits.MaxWidth), core::twipsToPixel(limits.MaxHeight));
    const QSizeF limited = limitSize(limits, size);
    // Compared in whole pixels, since limits in twips need not fall on a pixel, and comparing
    // twips could ask for the same resize over and over.
    if (core::twipsToPixel(limited.width()) != width() || core::twipsToPixel(limited.height()) != height()) {
        resize(core::twipsToPixel(limited.width()), core::twipsToPixel(limited.height()));
        return;
    }
    frame_ = layOutFrame(parts_, size.width(), size.height(), layout_.rowCount());
    // Copied to the layout's metrics, where the paste letters and FollowScroll read how much is in
    // sight.
    layout_.metrics().VisibleRows = frame_.VisibleRows;
    layout_.metrics().VisibleColumns = frame_.VisibleColumns;
    placeFrame();
    if (frame_.RelayoutPending) relayoutPending_ = true;
    if (isVisible()) {
        // start() begins the 100 ms again, so during a run of resize events the snap waits for a
        // pause.
        TimerResize->start();
        return;
    }
    // Not shown yet, so no drag is under way: the window is first shown at its snapped size,
    // with no snap and repaint after it maps.
    const QSize snapped = takeSnappedSize();
    // The flag ends the inner call that this method makes of itself below: rounding could
    // otherwise give a slightly different size each time and go on without end. QWidget::size() is
    // written out because size names the local value here.
    if (snapped == QWidget::size() || snappingBeforeShow_) return;
    snappingBeforeShow_ = true;
    resize(snapped);
    // A hidden window gets its resize event only when shown; the frame follows the size now.
    if (QWidget::size() == snapped) layOutForSize();
    snappingBeforeShow_ = false;
}

void EditWindow::placeFrame() {
    // Stops layOutForSize from starting again while the parts are being placed.
    resizing_ = true;
    const auto px = [](double twips) { return core::twipsToPixel(twips); };
    NewMenu->setGeometry(px(parts_.BorderSide), px(parts_.BorderTop + parts_.Mover),
                         px(core::pixelToTwips(width()) - 2 * parts_.BorderSide), px(parts_.NewMenu));
    VScroll->setGeometry(px(frame_.VScrollFrameLeft), px(frame_.VScrollFrameTop), px(parts_.ScrollBar),
                         std::max(0, px(frame_.VScrollHeight)));
    const double hLeft = parts_.BorderSide + parts_.SystemBorder;
    HScroll->setGeometry(px(hLeft), px(frame_.HScrollFrameTop), std::max(0, px(frame_.HScrollWidth)),
                         px(parts_.ScrollBar));
    Sizer->setGeometry(px(hLeft + frame_.SizerLeft), px(frame_.HScrollFrameTop), px(parts_.ScrollBar),
                       px(parts_.ScrollBar));
    const QRect viewport = gridViewport();
    // The viewport is still in twips here. A size that comes out negative is cut to 0.
    grid_->setGeometry(px(viewport.x()), px(viewport.y()), std::max(0, px(viewport.width())),
                       std::max(0, px(viewport.height())));
    // Lowering a maximum pulls the bar's value down with it: a bar at row 40 with a new maximum of
    // 37 goes to 37 and scrolls the grid.
    VScroll->setMaximum(frame_.VScrollMax);
    VScroll->setPageStep(frame_.VScrollLargeChange);
    HScroll->setMaximum(frame_.HScrollMax);
    HScroll->setPageStep(frame_.HScrollLargeChange);
    for (QWidget* part : {static_cast<QWidget*>(VScroll), static_cast<QWidget*>(HScroll), Sizer})
        part->raise();
    resizing_ = false;
    // Run even when no bar value changed, because the grid's offset also depends on the viewport
    // that was just placed.
    applyScroll();
}

void EditWindow::snapToWholeCells() {
    if (windowState() & Qt::WindowMinimized) {
        frame_.SnapExcessHeight = 0;
        frame_.SnapExcessWidth = 0;
        // Nothing to snap until the window is back; its restore lays it out and starts the timer again.
        TimerResize->stop();
        return;
    }
    // While the left button is down a border or the grip may still be dragged. The timer is left
    // running, so the next tick looks again.
    if (c_.env.leftButtonDown && c_.env.leftButtonDown()) return;
    const QSize snapped = takeSnappedSize();
    // Already whole cells: nothing to lock, resize or paint again.
    if (snapped == size()) return;
    // Painting is off during the resize, so frame and grid appear at the new size in one step.
    setUpdatesEnabled(false);
    resize(snapped);
    setUpdatesEnabled(true);
}

// Works out the trimmed size and uses up the excess, so it belongs after a fresh layOutFrame:
// called again with the excess at 0 it would give a width larger by BorderSide. With the default
// parts, 4975 by 6700 twips has an excess of 115 and 25 and becomes 4920 by 6675, which is 328 by
// 445 pixels.
QSize EditWindow::takeSnappedSize() {
    const QSizeF snapped =
        snappedSize(parts_, QSizeF(core::pixelToTwips(width()), core::pixelToTwips(height())), frame_);
    VScroll->setEnabled(true);
    HScroll->setEnabled(true);
    frame_.SnapExcessHeight = 0;
    frame_.SnapExcessWidth = 0;
    TimerResize->stop();
    return QSize(core::twipsToPixel(snapped.width()), core::twipsToPixel(snapped.height()));
}

// Handles the mouse for parts of the window that do not do it themselves: the jump frame, the
// grip, the caption and the notices. Returning true ends the event here, while false lets the
// widget still get it.
bool EditWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == JumpFrame && type == QEvent::MouseButtonRelease) {
        // The release is passed on as the Backspace key, so mouse and keyboard share one path.
        keys_->MarkerJump(platform::vk::Backspace);
        return true;
    }
    const bool mouseEvent =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (watched == Sizer && mouseEvent) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            mainMaximized_ = false;
            QWindow* handle = windowHandle();
            // The window system is asked to do the resizing. If it declines, or there is no native
            // window yet, sizerDragging_ turns true and the moves below resize by hand.
            sizerDragging_ = !(handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge));
            sizerStart_ = mouse->globalPosition();
            return true;
        }
        if (type == QEvent::MouseMove && sizerDragging_ && (mouse->buttons() & Qt::LeftButton)) {
            const QPointF d = mouse->globalPosition() - sizerStart_;
            // The start point moves along, so the next step is measured from here and not from the
            // press.
            sizerStart_ = mouse->globalPosition();
            resize(width() + int(d.x()), height() + int(d.y()));
            return true;
        }
        if (type == QEvent::MouseButtonRelease) sizerDragging_ = false;
        return false;
    }
    if (watched == chrome().MoverLabel && type == QEvent::MouseMove &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        captionHovered();
        return false;
    }
    // The notices react to the release of whichever button it was. The event then goes on to the
    // base class instead of ending here.
    if (type == QEvent::MouseButtonRelease) {
        if (watched == HistoryOffLabel) turnHistoryOn();
        if (watched == CaptureOffLabel) turnCaptureOn();
        if (watched == ScrolledFrame) scrollHome();
        if (watched == ODLabel) endCloudRefreshMode();
    }
    return core::FramedWindow::eventFilter(watched, event);
}

void EditWindow::turnHistoryOn() {
    core::SettingsRecord& record = c_.state.Settings.Record;
    // History needs capturing, so with capturing off the setting stays as it is and a message says
    // why.
    if (record.CaptureMode != 0) {
        record.HistoryOff = 0;
        HistoryOffLabel->hide();
        saveSettings();
    } else {
        c_.env.messages().show(kCaptureFirst, platform::MessageStyle::Ok);
    }
}

void EditWindow::turnCaptureOn() {
    if (hooks_.MenuCopyCopyWhat) hooks_.MenuCopyCopyWhat(5);
}

void EditWindow::endCloudRefreshMode() {
    // The mode is held in two places, the running settings and the stored record; both are cleared
    // so that they agree after the save.
    c_.state.Settings.OneDriveMode = 0;
    c_.state.Settings.Record.OneDriveRefreshMode = 0;
    saveSettings();
}

void EditWindow::saveSettings() {
    core::SaveSettings(c_.files, c_.state.DataFolder, c_.state.ClipDataFolder, c_.state.Settings);
}

void EditWindow::cellPressed(CellRef cell, int button, int shift, QPointF point) {
    // The hover read the clip under the mouse; a press without a hover before it reads it now.
    const ShownClip& shown = road_.shown();
    // The clip is read before road_ gets the press, which works on the shown clip. An empty
    // caption means there is nothing to read, and a clip already shown for this cell is not read
    // twice.
    if (!CellCaption(cell).isEmpty() && !(shown.loaded && shown.cell == cell))
        road_.showClip(readShownClip(c_.files, cell, road_.clipFile(cell), road_.thumbFile(cell)));
    hover_->setPressPoint(point);
    if (cell.grid == CellGrid::Sheet) {
        road_.sheetCellPressed(cell.index, button, shift, point);
    } else {
        road_.slotPressed(cell.index, button, shift, point);
    }
}

void EditWindow::cellReleased(CellRef cell, int button, int shift, QPointF point) {
    // The release of a drag is its drop, not a click.
    const bool dragged = hover_->drag().DragButton != 0;
    // Run after dragged was read, because it ends the drag whose button that test looks at.
    endCellDrag();
    if (dragged) return;
    if (cell.grid == CellGrid::Sheet) {
        road_.sheetCellReleased(cell.index, button, shift, point);
    } else {
        road_.slotReleased(cell.index, button, shift, point);
    }
}

// A number stands for its cell: a right click opens the number font beside the label, and a click
// with another button counts as a left release on the cell, with no Shift state.
void EditWindow::numberClicked(int position, int button) {
    const std::optional<CellRef> cell = layout_.cellAt(position);
    if (!cell) return;
    if (button == mouse::Right) {
        const TwipsBox label = layout_.slotNumberPlace(position);
        hooks_.ShowNumberFont(label.movedTo(gridScreenTwips() + label.topLeft()), chrome().windowTwips());
        return;
    }
    cell->grid == CellGrid::Sheet ? road_.sheetCellReleased(cell->index, mouse::Left, 0)
                                  : road_.slotReleased(cell->index, mouse::Left, 0);
}

// The click's requests of the window.

bool EditWindow::FileExists(const QString& path) {
    return c_.files.exists(path);
}

bool EditWindow::BothMouseButtonsDown() {
    return grid_->bothButtonsDown();
}

void EditWindow::SelectCell(CellRef cell) {
    // With the keyboard method at 1 the marker goes to the chosen cell as well, so marker and
    // selection do not drift apart.
    if (c_.state.Views.CurrentView.Keyboard == 1) {
        c_.state.Views.CurrentView.MarkerCell = qint16(layout_.positionOf(cell));
        PlaceMarker();
    }
    const CellLook* look = cells_.find(cell);
    const std::optional<QPointF> place =
        core::pointerPlace(core::PointerCell{layout_.place(cell), look ? look->caption : QString()},
                           c_.state.Settings.Record.LastUsedPointer != 0, PointerSize(),
                           layout_.place({CellGrid::Sheet, 0}).Height);
    // pointerPlace may find no place, and then the pointer and its cell stay as they were.
    // pointerCell_ is what a move over the pointer is reported for later.
    if (!place) return;
    pointerCell_ = cell;
    ShowPointerAt(Finger::LastUsed, *place);
}

void EditWindow::StopTips() {
    tipTimer_->Stop();
}

namespace {
// The cells' tip sources, told apart from the caption's and the shortcut list's.
constexpr qint32 kCellTipSourceBase = 1000;
// Cells count from 1000 by grid position and key labels from 2000 by index, so the two stay apart
// while positions are below 1000; 62 rows of 9 columns make 558.
constexpr qint32 kHotKeyLabelTipSourceBase = 2000;
constexpr qint32 kShortcutListSource = -2;
constexpr core::ColorRef kGreenTip = 30;
}  // namespace

void EditWindow::ShowCellTip(CellRef cell, const QString& text) {
    const TwipsBox box = layout_.place(cell);
    core::TipAsk ask;
    // This source number is what ShortcutListShown looks for, so both have to use the same
    // constant.
    ask.TabIndex = kShortcutListSource;
    ask.Top = qint32(box.Top);
    ask.Text = text;
    ask.Rect = screenBox(box);
    ask.AltColor = -1;
    // Filled before Request, because ShowTip takes the context over when the timer lets the tip
    // appear.
    tipContext_ = {};
    tipContext_.CellHeight = layout_.place({CellGrid::Sheet, 0}).Height;
    tipTimer_->Request(ask);
}

void EditWindow::RequestControlTip(const core::TipAsk& ask) {
    // Emptied so that the cell height of an earlier cell tip does not stay behind.
    tipContext_ = {};
    tipTimer_->Request(ask);
}

void EditWindow::RequestCellTip(CellRef cell, const QString& text) {
    const TwipsBox box = layout_.place(cell);
    core::TipAsk ask;
    ask.TabIndex = kCellTipSourceBase + layout_.positionOf(cell);
    ask.Top = qint32(box.Top);
    ask.Text = text;
    ask.Rect = screenBox(box);
    ask.AltColor = kGreenTip;
    tipContext_ = {};
    tipContext_.CellHeight = layout_.place({CellGrid::Sheet, 0}).Height;
    tipTimer_->Request(ask);
}

core::TwipsPoint EditWindow::PointerTwips() {
    return core::pixelsToTwips(QCursor::pos());
}

void EditWindow::ShowTip() {
    // One tip at a time: an open one stays until CloseTip, so a new text needs a close first.
    if (tipsWindow_) return;
    tipsWindow_ = std::make_unique<core::TipsWindow>(c_.env, tip_, tipContext_);
    tipsWindow_->show();
}

void EditWindow::CloseTip() {
    // The window's close clears the request's source; a request sets it again after.
    tipsWindow_.reset();
}

bool EditWindow::ShortcutListShown() {
    return tip_.TipSourceTabIndex == kShortcutListSource;
}

QString EditWindow::HotKeyCaption(int cell) {
    const int label = core::HotKeyLabelIndex(cell);
    const auto& labels = layout_.hotKeyLabels();
    // A cell without a key label, or labels not laid out yet, gives an empty text.
    return label >= 0 && label < int(labels.size()) ? labels[std::size_t(label)].caption : QString();
}

bool EditWindow::IsKeyHeld(int virtualKey) {
    return c_.keys.isKeyHeld(virtualKey);
}

// Puts the grid into its drag state: the flag, the mouse grab and the override cursor belong
// together, and endCellDrag takes the three back. The hook hears of a real drag, not of a sweep
// that marks cells.
void EditWindow::BeginCellDrag(CellRef, bool selectionSweep) {
    if (!selectionSweep && hooks_.DragStarted) hooks_.DragStarted(hover_->drag().DragList);
    // A sweep begins over an empty cell: every filled cell it enters is new to it.
    if (selectionSweep) c_.state.DragStartCell = -1;
    // A second start must not push another cursor: Qt stacks override cursors, endCellDrag
    // restores one, and the drag picture would stay on after the drop.
    if (grid_->dragging()) return;
    grid_->setDragging(true);
    // The drag keeps the mouse until its release, wherever the pointer goes, and its picture
    // goes with it.
    grid_->grabMouse();
    QGuiApplication::setOverrideCursor(
        dragCursor(selectionSweep ? DragPicture::SelectDrag : DragPicture::SingleDrag));
}

// Reached from a release, a drop or the drag timer, so it may run when no drag is on; the first
// test then leaves. The grab and the cursor are undone when the grid's drag flag shows that
// BeginCellDrag set them.
void EditWindow::endCellDrag() {
    if (!TimerDrag->isActive() && hover_->drag().DragButton == 0 && !grid_->dragging()) return;
    hover_->EndDrag();
    if (grid_->dragging()) {
        grid_->setDragging(false);
        grid_->releaseMouse();
        QGuiApplication::restoreOverrideCursor();
    }
    grid_->unsetCursor();
}

void EditWindow::dragMoved(CellRef cell, bool onCell) {
    if (!grid_->dragging()) return;
    // A cell of the window lying over this one is no cell of the sheet below it.
    if (hooks_.DragOverOutside && hooks_.DragOverOutside(QCursor::pos())) return;
    if (!onCell) return;
    const CellHover::Drag& drag = hover_->drag();
    updateHoverSettings();
    DragOverInput input;
    input.cell = cell;
    input.sweep = drag.SelectionSweep;
    input.picking = !PickedClipFile().isEmpty();
    // An empty sheet cell shows by its caption, an empty slot by lying past the last filled one:
    // with the last slot at 4, slot 5 is empty.
    input.emptyCell = cell.grid == CellGrid::Sheet ? CellCaption(cell).isEmpty()
                                                   : cell.index > hover_->settings().lastSlotIndex;
    const DragOverAnswer answer = drags_->DragOver(input);
    // A running timer is left alone. Starting it at each move would put its tick off for as long
    // as the pointer keeps moving.
    if (answer.autoScroll && !TimerDrag->isActive()) TimerDrag->start(kDragTickMs);
    if (answer.picture != DragPicture::Unchanged)
        QGuiApplication::changeOverrideCursor(dragCursor(answer.picture));
}

void EditWindow::dragReleased(CellRef cell, bool onCell) {
    // A copy and not a reference, because endCellDrag ends the drag before its button and sweep
    // flag are looked at here.
    const CellHover::Drag drag = hover_->drag();
    endCellDrag();
    if (drag.SelectionSweep || drag.DragButton == 0) return;
    // Windows outside get the first say, as one may lie over a cell of this grid. When one takes
    // the drop, the clip read earlier is forgotten, since its cell may have changed.
    if (hooks_.DragDropOutside &&
        hooks_.DragDropOutside(QCursor::pos(), drag.DragButton, drag.DragStartScroll)) {
        road_.showClip({});
        hover_->forgetShownClip();
        return;
    }
    // Slots take no drop at this point: a release over one, or beside the cells, ends the drag
    // with nothing more done.
    if (!onCell || cell.grid != CellGrid::Sheet) return;
    road_.showClip({});
    hover_->forgetShownClip();
    if (hooks_.DragDrop) hooks_.DragDrop(cell.index, drag.DragButton);
}

// Scrolls the grid by at most one step during a drag and then starts the timer again. The timer is
// stopped first, so each tick sets its own waiting time and a return without a start ends the
// scrolling.
void EditWindow::TimerDrag_Timer() {
    TimerDrag->stop();
    if (c_.state.DialogResult != 0) {
        // A Shift marking asks for one step whatever the buttons.
        c_.state.DialogResult = 0;
    } else if (!(QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton))) {
        // A drag whose release went elsewhere ends with its buttons.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) endCellDrag();
        return;
    }
    AutoScrollInput input;
    input.pointer = PointerTwips();
    input.window = chrome().windowTwips();
    input.innerWidth = core::pixelToTwips(width());
    input.parts = parts_;
    input.scroll = ScrollValues();
    input.maximum = {HScroll->maximum(), VScroll->maximum()};
    GridScroll scroll = input.scroll;
    int next = kDragTickMs;
    switch (autoScrollStep(input)) {
        case AutoScroll::None:
            break;
        case AutoScroll::RowDown:
            ++scroll.row;
            break;
        case AutoScroll::RowUp:
            --scroll.row;
            break;
        case AutoScroll::ColumnRight:
            ++scroll.column;
            // A column step makes the next tick wait longer than a row step does.
            next += kSidewaysHoldMs;
            break;
        case AutoScroll::ColumnLeft:
            --scroll.column;
            next += kSidewaysHoldMs;
            break;
    }
    // Setting unchanged values would still run applyScroll and ask for a relayout.
    if (!(scroll == input.scroll)) SetScrollValues(scroll);
    TimerDrag->start(next);
}

core::TwipsBox EditWindow::cellScreenBox(CellRef cell) const {
    // Goes by the grid widget's real place on the screen, while screenBox works from the window's
    // position and the rounded offset.
    const TwipsBox box = layout_.place(cell);
    return box.movedTo(gridScreenTwips() + box.topLeft());
}

std::optional<CellRef> EditWindow::cellAtScreen(QPoint screenPixels) const {
    return grid_->cellAtScreen(screenPixels);
}

void EditWindow::SetDragTimerEnabled(bool enabled) {
    enabled ? TimerDrag->start(kDragTickMs) : TimerDrag->stop();
}

std::array<int, 2> EditWindow::DragScrollValues() {
    // Row before column, the reverse of GridScroll: column 2 and row 10 give 10, 2.
    return {VScroll->value(), HScroll->value()};
}

void EditWindow::HideCellButtons() {
    c_.buttons.HideCellButtons();
}

void EditWindow::PlaceCellButtons(CellRef cell, bool textButtons) {
    c_.buttons.PlaceCellButtons(cell, textButtons);
}

void EditWindow::ShowImageLibraryMissing() {
    c_.env.messages().show(QStringLiteral("The file ImgProc.dll is missing from the program folder."),
                           platform::MessageStyle::Ok);
}

void EditWindow::ShowClip(const ShownClip& shown) {
    road_.showClip(shown);
}

QString EditWindow::PickedClipFile() {
    return road_.PickedClipFile();
}

void EditWindow::cellMoved(CellRef cell, int button, int shift, QPointF point) {
    // The hover works from settings handed to it, so they are brought up to date before each move
    // is passed on.
    updateHoverSettings();
    cell.grid == CellGrid::Sheet ? hover_->SheetCellMoved(cell.index, button, shift, point)
                                 : hover_->SlotMoved(cell.index, button, shift, point);
}

void EditWindow::updateHoverSettings() {
    const core::AppState& state = c_.state;
    HoverSettings settings;
    settings.sheet = sheet_.sheet;
    settings.keyboardMethod = state.Views.CurrentView.Keyboard;
    settings.mixedClipPaste = state.Settings.Record.MixedClipPaste;
    settings.macroView = state.Settings.Record.CurrentView == 9;
    // The road's count follows the captures made since the sheet was loaded.
    settings.lastSlotIndex = road_.lastSlotIndex();
    settings.historyIndex = sheet_.HistoryIndex;
    settings.deletedIndex = sheet_.DeletedIndex;
    settings.cloudDataFolder = core::IsCloudDataFolder(state.ClipDataFolder);
    settings.sheetFolder = places_.SheetFolder;
    settings.clipsFolder = places_.ClipsFolder;
    hover_->setSettings(settings);
}

void EditWindow::numberMoved(int position, int shift) {
    // A number label shows its cell's clip and never starts a drag.
    if (const std::optional<CellRef> cell = layout_.cellAt(position)) cellMoved(*cell, 0, shift, {});
}

void EditWindow::hotKeyLabelMoved(int label, int shift) {
    // A held modifier key keeps the viewer open while the pointer crosses the labels.
    if (shift == 0) HideViewer();
    if (c_.state.Settings.Record.CurrentView != capture_paste::kMacroView) return;
    const TwipsBox box = layout_.hotKeyLabels()[std::size_t(label)].place;
    core::TipAsk ask;
    ask.TabIndex = kHotKeyLabelTipSourceBase + label;
    ask.Top = qint32(box.Top);
    ask.Text = macroLabelTipText();
    ask.Rect = screenBox(box);
    ask.AltColor = kGreenTip;
    RequestControlTip(ask);
}

bool EditWindow::ContextMenu(CellRef cell, int, int) {
    return hooks_.ContextMenu && hooks_.ContextMenu(cell);
}

int EditWindow::MarkedCount() {
    return selection_.MarkedCount();
}

bool EditWindow::IsMarked(CellRef cell) {
    return selection_.IsMarked(cell);
}

void EditWindow::EndSelection() {
    selection_.RestoreHighlightedCells();
}

void EditWindow::DeleteSlotsQuietly(int slot) {
    if (hooks_.DeleteSlotsQuietly) hooks_.DeleteSlotsQuietly(slot);
}

void EditWindow::SetWatcherEnabled(bool enabled) {
    // start() also begins the second anew when the timer is already running.
    enabled ? ClipboardTimer->start() : ClipboardTimer->stop();
}

void EditWindow::Minimize() {
    showMinimized();
}

bool EditWindow::IsMinimized() {
    return windowState() & Qt::WindowMinimized;
}

void EditWindow::HideViewer() {
    // The namespace is written out because this method hides the free function of the same name.
    main_window::HideViewer(c_.preview);
}

bool EditWindow::PreviewShowsPicture() {
    return c_.preview.PreviewShowsPicture();
}

bool EditWindow::IsFloatingColumnOpen() {
    return c_.floatingColumn.IsFloatingColumnOpen();
}

QString EditWindow::OpenFloatingColumnFolder() {
    return c_.floatingColumn.FloatingColumnFolder();
}

void EditWindow::EnsureFolder(const QString& path) {
    c_.files.makeFolderPath(path, platform::FolderAccess::Default);
}

void EditWindow::CloseFloatingColumn() {
    c_.floatingColumn.CloseFloatingColumn();
}

void EditWindow::OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) {
    c_.floatingColumn.OpenFloatingColumn(folder, iniName, title);
}

void EditWindow::Redraw() {
    update();
}

ShownClip EditWindow::ReadShownClip(CellRef cell, const QString& clipFile, const QString& thumbFile) {
    return readShownClip(c_.files, cell, clipFile, thumbFile);
}

// The finger pointers.

void EditWindow::buildFingers() {
    // Both widgets are children of the grid, so the grid's edges cut them off and their places are
    // in its coordinates. They have to be stored before fingerWidget is asked for them below.
    fingerWidgets_[std::size_t(Finger::LastUsed)] = new FingerWidget(QStringLiteral("Pointer"), grid_);
    fingerWidgets_[std::size_t(Finger::Bookmark)] = new FingerWidget(QStringLiteral("PointerFree"), grid_);
    FingerWidget* last = fingerWidget(Finger::LastUsed);
    connect(last, &FingerWidget::moved, this, [this](int, QPointF) {
        updateHoverSettings();
        // pointerCell_ is read when the move comes, so the pointer speaks for the cell chosen
        // last.
        fingers_->PointerMoved(pointerCell_, fingerScreenBox(Finger::LastUsed));
    });
    // A click on the last-used pointer takes it away; SelectCell can bring it back.
    connect(last, &FingerWidget::clicked, this, [this] { HidePointer(Finger::LastUsed); });
    FingerWidget* bookmark = fingerWidget(Finger::Bookmark);
    connect(bookmark, &FingerWidget::pressed, this,
            [this](int, QPointF global) { fingers_->PressBookmark(core::pixelsToTwips(global)); });
    connect(bookmark, &FingerWidget::moved, this, [this](int button, QPointF global) {
        // BookmarkMoved gets the bookmark's place, its box on the screen and the place of the
        // sheet's last cell, and answers with the place it should have; an unchanged answer means
        // nothing needs to be moved.
        const QPointF place = fingers_->BookmarkMoved(
            button, core::pixelsToTwips(global), pointerPlace(Finger::Bookmark),
            fingerScreenBox(Finger::Bookmark), layout_.place({CellGrid::Sheet, core::kSheetCellCount - 1}));
        if (place != pointerPlace(Finger::Bookmark)) ShowPointerAt(Finger::Bookmark, place);
    });
}

QSizeF EditWindow::PointerSize() const {
    // The picture grows with the window's scale: 20 pixels at scale 1.5 make 30 pixels, or 450
    // twips.
    const QSizeF size = QSizeF(FingerWidget::pictureSize()) * editScale_;
    return {core::pixelToTwips(size.width()), core::pixelToTwips(size.height())};
}

void EditWindow::ShowPointerAt(Finger finger, QPointF topLeft) {
    // The place is kept in the background's coordinates, without the scroll offset, so
    // placeFingers can work out the widget's place anew after each scroll.
    fingerPlaces_[std::size_t(finger)] = topLeft;
    placeFingers();
    FingerWidget* widget = fingerWidget(finger);
    widget->show();
    widget->raise();
}

void EditWindow::HidePointer(Finger finger) {
    fingerWidget(finger)->hide();
}

bool EditWindow::pointerShown(Finger finger) const {
    // Unlike the tests for the notices, this also says no while the whole window is hidden.
    return fingerWidget(finger)->isVisible();
}

void EditWindow::placeFingers() {
    const QPointF offset = grid_->offset();
    const QSizeF size = PointerSize();
    for (std::size_t k = 0; k < fingerWidgets_.size(); ++k) {
        // The check lets layout and scrolling call this before buildFingers has run.
        if (!fingerWidgets_[k]) continue;
        const QPointF place = fingerPlaces_[k];
        fingerWidgets_[k]->setGeometry(core::twipsToPixels(
            {place.x() + offset.x(), place.y() + offset.y(), size.width(), size.height()}));
    }
}

TwipsBox EditWindow::fingerScreenBox(Finger finger) const {
    const FingerWidget* widget = fingerWidget(finger);
    return core::pixelsToTwips(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

void EditWindow::applyFingerSettings() {
    const core::SettingsRecord& record = c_.state.Settings.Record;
    // Switching the setting off hides the last-used pointer at once; switching it on shows nothing
    // here, as SelectCell brings the pointer up with the next cell chosen.
    if (record.LastUsedPointer == 0) HidePointer(Finger::LastUsed);
    // The bookmark is wanted when the setting is -1, and it needs placed cells to stand on.
    if (record.BookmarkPointer != -1 || !layout_.laidOut()) {
        HidePointer(Finger::Bookmark);
        return;
    }
    const TwipsBox cell = layout_.place({CellGrid::Sheet, 0});
    const QSizeF size = PointerSize();
    // Sits inside the right edge of the first sheet cell, centred on its height. With a cell 2280
    // by 240 at left 0 and a pointer of 450 twips, left is 1830 and the top lies (450 - 240) / 2 =
    // 105 above the cell's.
    ShowPointerAt(Finger::Bookmark, QPointF(cell.Left + cell.Width - size.width(),
                                            cell.Top - (size.height() - cell.Height) / 2));
}

}  // namespace ovanta::main_window
