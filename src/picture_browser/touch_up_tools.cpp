/*
 * Runs the crop, red eye, photo enhance, rotate and save tools of a picture browser window. One
 * mode at a time is active: startMode swaps the control frame for the mode's panel and endMode
 * swaps it back. The window's shown picture carries the unsaved changes, while kept_ holds the one
 * that cancelling returns to. Saves go through SaveFiles or CropDoItBtn, which write first and
 * then bring the model, cells and steps up to date. Crop lines and drags are reckoned in twips,
 * the window in pixels.
 */
#include "picture_browser/touch_up_tools.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/formats/display_scale.h"
#include "picture_browser/picture_browser_window.h"
#include "picture_browser/picture_operations.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

namespace {

constexpr double kTpp = core::kTwipsPerPixel;

// Goes to the nearest pixel: at 15 twips a pixel, 100 twips is 6.67 and gives 7.
int px(double twips) {
    return int(std::lround(twips / kTpp));
}

// This table and the two after it are indexed by PhotoSlider's number, so their order must follow
// the enum.
const char* const kSliderNames[kPhotoSliders] = {"BrightnessSlide", "ContrastSlide", "LightSlide",
                                                 "DarkSlide", "SoftSlide"};
const char* const kSliderCaptions[kPhotoSliders] = {
    "Brightness......................", "Contrast.........................", "Emphasise &light areas....",
    "Emphasise &dark areas...", "S&often..........................."};
const char* const kValueNames[kPhotoSliders] = {"BrightnessValue", "Contrastvalue", "Lightvalue", "DarkValue",
                                                "SoftValue"};

// connectButtons searches the whole window by object name after the panels are built, so a panel
// button must not take a name looked up there, such as "CropBtn".
QPushButton* panelButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// A hidden or disabled widget is passed over, such as Undo before the first red eye removal.
void focusIfAble(QWidget* widget) {
    if (widget && widget->isVisible() && widget->isEnabled()) widget->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace

// The panel starts hidden and disabled; startMode turns both round. The title label gets this
// panel as event filter, which is what makes it a drag handle.
TouchUpPanel::TouchUpPanel(const QString& name, const QString& title, QWidget* browser) : QFrame(browser) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    Mover = new QLabel(title, this);
    Mover->setObjectName(name == u"CropFrame"     ? QStringLiteral("CropFrameMover")
                         : name == u"RedEyeFrame" ? QStringLiteral("RedEyeMover")
                                                  : QStringLiteral("PhotoframeMover"));
    Mover->setStyleSheet(QStringLiteral("background: #000080; color: white;"));
    Mover->setCursor(Qt::SizeAllCursor);
    Mover->installEventFilter(this);
    hide();
    setEnabled(false);
}

// Remembers where the title was pressed and moves the panel so that this point follows the
// pointer: pressed at 10, 5 with the pointer at 200, 100 in the browser, the panel goes to 190,
// 95.
bool TouchUpPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Mover) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        dragLast_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton) return false;
        // move() takes the parent's coordinates. The global position is used because the label
        // itself moves with the panel during the drag.
        const QPoint client = parentWidget()->mapFromGlobal(move->globalPosition().toPoint());
        this->move(client - dragLast_);
        return true;
    }
    return false;
}

// The line widgets must exist before setLineColour goes through them, and the panels before the
// buttons that open them are connected. The window gets to know this object last, when all its
// parts are built.
TouchUpTools::TouchUpTools(PictureBrowserWindow& window, platform::FileSystem& files, TouchUpHost& host)
    : QObject(&window), window_(window), files_(files), host_(host) {
    for (std::size_t i = 0; i < lineBoxes_.size(); ++i) {
        auto* line = new QWidget(&window);
        // The order top, bottom, left, right is the one showLines uses to place the four widgets.
        static const char* const names[] = {"CropTop", "CropBottom", "CropLeft", "CropRight"};
        line->setObjectName(QString::fromLatin1(names[i]));
        // Presses and moves on a line pass to the widget below, so the lines take no part in the
        // dragging themselves.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAutoFillBackground(true);
        line->hide();
        lineBoxes_[i] = line;
    }
    setLineColour(Qt::red);
    buildCropFrame();
    buildRedEyeFrame();
    buildPhotoFrame();
    connectButtons();
    window.attachTouchUp(this);
}

TouchUpTools::~TouchUpTools() = default;

void TouchUpTools::buildCropFrame() {
    CropFrame = new TouchUpPanel(QStringLiteral("CropFrame"), QStringLiteral(" Crop"), &window_);
    auto* grid = new QGridLayout(CropFrame);
    grid->setContentsMargins(2, 2, 2, 4);
    grid->addWidget(CropFrame->Mover, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Line Color"), CropFrame), 1, 0, 1, 3);
    const std::pair<const char*, QColor> colours[] = {
        {"Red", Qt::red}, {"Black", Qt::black}, {"Yellow", Qt::yellow}};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(colours[i].first), CropFrame);
        option->setObjectName(QStringLiteral("CropColorOption%1").arg(i));
        // Checked before the signal is connected, so it sets no colour; the constructor has
        // already made the lines red.
        option->setChecked(i == 0);
        const QColor colour = colours[i].second;
        // toggled fires for the option switched off as well as for the one switched on; the test
        // lets the chosen one act.
        connect(option, &QRadioButton::toggled, this, [this, colour](bool on) {
            if (on) setLineColour(colour);
        });
        grid->addWidget(option, 2, i);
    }
    CropDoIt = panelButton(QStringLiteral("Crop"), QStringLiteral("CropDoItBtn"), CropFrame);
    CropCancel = panelButton(QStringLiteral("Cancel"), QStringLiteral("CropCancelBtn"), CropFrame);
    ShowCropSize = new QLabel(CropFrame);
    ShowCropSize->setObjectName(QStringLiteral("ShowCropSize"));
    grid->addWidget(CropDoIt, 3, 0);
    grid->addWidget(CropCancel, 3, 1);
    grid->addWidget(ShowCropSize, 4, 0, 1, 3);
    connect(CropDoIt, &QPushButton::clicked, this, &TouchUpTools::CropDoItBtn);
    connect(CropCancel, &QPushButton::clicked, this, &TouchUpTools::CropCancelBtn);
    CropFrame->adjustSize();
}

void TouchUpTools::buildRedEyeFrame() {
    RedEyeFrame =
        new TouchUpPanel(QStringLiteral("RedEyeFrame"), QStringLiteral(" Red Eye Removal"), &window_);
    auto* grid = new QGridLayout(RedEyeFrame);
    grid->setContentsMargins(2, 2, 2, 4);
    RedEyeFrame->CloseLabel = new QLabel(QStringLiteral(" x"), RedEyeFrame);
    RedEyeFrame->CloseLabel->setObjectName(QStringLiteral("RedEyeX"));
    RedEyeFrame->CloseLabel->setStyleSheet(QStringLiteral("background: #000080; color: white;"));
    // A QLabel has no clicked signal, so the close mark is served by the tools' eventFilter.
    RedEyeFrame->CloseLabel->installEventFilter(this);
    grid->addWidget(RedEyeFrame->Mover, 0, 0, 1, 2);
    grid->addWidget(RedEyeFrame->CloseLabel, 0, 2);
    RedEyeOptionsBtn[0] =
        panelButton(QStringLiteral("Remove Red Eye"), QStringLiteral("RedEyeOptionsBtn0"), RedEyeFrame);
    RedEyeOptionsBtn[1] =
        panelButton(QStringLiteral("Exit"), QStringLiteral("RedEyeOptionsBtn1"), RedEyeFrame);
    UndoBtn = panelButton(QStringLiteral("Undo"), QStringLiteral("UndoBtn"), RedEyeFrame);
    SaveRedEyeBtn = panelButton(QStringLiteral("Save Changes"), QStringLiteral("SaveRedEyeBtn"), RedEyeFrame);
    grid->addWidget(RedEyeOptionsBtn[0], 1, 0, 1, 2);
    grid->addWidget(RedEyeOptionsBtn[1], 1, 2);
    grid->addWidget(UndoBtn, 2, 0);
    grid->addWidget(SaveRedEyeBtn, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Line Color"), RedEyeFrame), 3, 0, 1, 3);
    const std::pair<const char*, QColor> colours[] = {
        {"Red", Qt::red}, {"Black", Qt::black}, {"Yellow", Qt::yellow}};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(colours[i].first), RedEyeFrame);
        option->setObjectName(QStringLiteral("ColorOption%1").arg(i));
        option->setChecked(i == 0);
        const QColor colour = colours[i].second;
        connect(option, &QRadioButton::toggled, this, [this, colour](bool on) {
            if (on) setLineColour(colour);
        });
        grid->addWidget(option, 4, i);
    }
    auto* help =
        new QLabel(QStringLiteral("Position the crop lines round the red eye and click remove button.\n"
                                  "Do not include any of the white of the eye area inside the crop lines."),
                   RedEyeFrame);
    help->setObjectName(QStringLiteral("RedEyeHelpFrame"));
    help->setWordWrap(true);
    grid->addWidget(help, 5, 0, 1, 3);
    connect(RedEyeOptionsBtn[0], &QPushButton::clicked, this, &TouchUpTools::RemoveRedEye);
    connect(RedEyeOptionsBtn[1], &QPushButton::clicked, this, &TouchUpTools::ExitRedEye);
    connect(UndoBtn, &QPushButton::clicked, this, &TouchUpTools::UndoRedEye);
    connect(SaveRedEyeBtn, &QPushButton::clicked, this, &TouchUpTools::SaveRedEye);
    RedEyeFrame->adjustSize();
}

void TouchUpTools::buildPhotoFrame() {
    PhotoFrame = new TouchUpPanel(QStringLiteral("PhotoFrame"), QStringLiteral(" Photo Enhance"), &window_);
    auto* grid = new QGridLayout(PhotoFrame);
    grid->setContentsMargins(2, 2, 2, 4);
    PhotoFrame->CloseLabel = new QLabel(QStringLiteral(" x"), PhotoFrame);
    PhotoFrame->CloseLabel->setObjectName(QStringLiteral("PhotoX"));
    PhotoFrame->CloseLabel->setStyleSheet(QStringLiteral("background: #000080; color: white;"));
    PhotoFrame->CloseLabel->installEventFilter(this);
    grid->addWidget(PhotoFrame->Mover, 0, 0, 1, 3);
    grid->addWidget(PhotoFrame->CloseLabel, 0, 3);
    for (int i = 0; i < kPhotoSliders; ++i) {
        const auto slider = PhotoSlider(i);
        const SliderRange range = photoSliderRange(slider);
        auto* caption = new QLabel(QString::fromLatin1(kSliderCaptions[i]), PhotoFrame);
        caption->setObjectName(QStringLiteral("Label6_%1").arg(i));
        Slider[std::size_t(i)] = new QSlider(Qt::Horizontal, PhotoFrame);
        QSlider* s = Slider[std::size_t(i)];
        s->setObjectName(QString::fromLatin1(kSliderNames[i]));
        // The range is set before the signal is connected. A new slider stands at 0, which lies in
        // each range, so it agrees with the "0" of its label.
        s->setRange(range.minimum, range.maximum);
        s->setSingleStep(1);
        s->setPageStep(10);
        s->setMinimumWidth(160);
        SliderValue[std::size_t(i)] = new QLabel(QStringLiteral("0"), PhotoFrame);
        SliderValue[std::size_t(i)]->setObjectName(QString::fromLatin1(kValueNames[i]));
        SliderValue[std::size_t(i)]->setMinimumWidth(30);
        // The letter after "&" in a caption moves the focus to the caption's buddy, here the
        // slider.
        caption->setBuddy(s);
        grid->addWidget(caption, 1 + i, 0);
        grid->addWidget(s, 1 + i, 1, 1, 2);
        grid->addWidget(SliderValue[std::size_t(i)], 1 + i, 3);
        // valueChanged also fires when the program moves the slider; setSlider tells the two apart
        // through the busy flag.
        connect(s, &QSlider::valueChanged, this, [this, slider](int value) { setSlider(slider, value); });
    }
    // The position in this list is the index PhotoOption switches on: 0 Undo, 1 Save Changes, 2
    // Exit, 3 Redo.
    const char* captions[] = {"Undo", "Save Changes", "Exit", "Redo"};
    for (int i = 0; i < 4; ++i) {
        PhotoOptionsBtn[std::size_t(i)] = panelButton(QString::fromLatin1(captions[i]),
                                                      QStringLiteral("PhotoOptionsBtn%1").arg(i), PhotoFrame);
        // Row 6 follows the five slider rows, 1 to 5; another slider would need this row moved
        // down.
        grid->addWidget(PhotoOptionsBtn[std::size_t(i)], 6, i);
        connect(PhotoOptionsBtn[std::size_t(i)], &QPushButton::clicked, this, [this, i] { PhotoOption(i); });
    }
    // There is nothing to redo yet; PhotoOption enables the button on the first Undo or Exit.
    PhotoOptionsBtn[3]->setEnabled(false);
    PhotoFrame->adjustSize();
}

void TouchUpTools::connectButtons() {
    // A button the window does not have is skipped, so that tool simply has no button. One that is
    // found is enabled here, since its action now exists.
    const auto hook = [this](const char* name, auto action) {
        auto* button = window_.findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button) return;
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, action);
    };
    hook("CropBtn", [this] { CropBtn(); });
    hook("RedEyeBtn", [this] { RedEyeBtn(); });
    hook("PHotoEnhanceBtn", [this] { PHotoEnhanceBtn(); });
    hook("SaveAsBtn", [this] { SaveAsBtn(); });
    // The turn's direction is the button pressed: a right release also clicks.
    if (auto* rotate = window_.findChild<QPushButton*>(QStringLiteral("RotateBtn"))) {
        rotate->setEnabled(true);
        // QPushButton reports clicked for the left button; a right release has to be caught by the
        // event filter.
        rotate->installEventFilter(this);
        connect(rotate, &QPushButton::clicked, this, [this] { RotateBtn(Qt::LeftButton); });
    }
    ThumbRotate = window_.ThumbControlFrame->findChild<QPushButton*>(QStringLiteral("ThumbRotateBtn"));
    if (ThumbRotate) {
        ThumbRotate->setEnabled(true);
        ThumbRotate->installEventFilter(this);
        connect(ThumbRotate, &QPushButton::clicked, this, [this] { ThumbRotateBtn(Qt::LeftButton); });
    }
    // The captions the control panel's letters name.
    const std::pair<const char*, const char*> captions[] = {{"CropBtn", "Cro&p"},
                                                            {"RotateBtn", "R&otate"},
                                                            {"RedEyeBtn", "Correc&t Red Eye"},
                                                            {"PHotoEnhanceBtn", "Photo E&nhance"},
                                                            {"SaveAsBtn", "Save &As..."}};
    for (const auto& [name, caption] : captions)
        if (auto* button = window_.findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setText(QString::fromLatin1(caption));
}

// The close marks answer to any button and come first; after them just right releases count. A
// left release returns false and so reaches the rotate button, which then emits clicked and turns
// the other way.
bool TouchUpTools::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    if (watched == RedEyeFrame->CloseLabel) {
        ExitRedEye();
        return true;
    }
    if (watched == PhotoFrame->CloseLabel) {
        PhotoOption(2);
        return true;
    }
    if (release->button() != Qt::RightButton) return false;
    if (watched == ThumbRotate) {
        ThumbRotateBtn(Qt::RightButton);
        return true;
    }
    if (watched->objectName() == u"RotateBtn") {
        RotateBtn(Qt::RightButton);
        return true;
    }
    return false;
}

bool TouchUpTools::panelShown() const {
    return (CropFrame->isVisible()) || RedEyeFrame->isVisible() || PhotoFrame->isVisible();
}

int TouchUpTools::currentPosition() const {
    return window_.steps().currentIndex();
}

// Takes the shown picture as the state that Undo, Cancel and Exit return to. QImage shares its
// pixels, so this copies none until one side is changed.
void TouchUpTools::pictureShown() {
    kept_ = window_.Pic->picture;
}

// The picture's place is in pixels and the crop lines are in twips: at 15 twips a pixel, a place
// of 10, 20 sized 400 x 300 gives 150, 300 and 6000 x 4500.
core::TwipsBox TouchUpTools::shownBox() const {
    const QRectF place = window_.Pic->place;
    return {place.left() * kTpp, place.top() * kTpp, place.width() * kTpp, place.height() * kTpp};
}

// Needs lines_ to be set; CropDoItBtn and RemoveRedEye check that before they call it. It measures
// against the picture and place shown at that moment.
QRect TouchUpTools::innerSourcePixels() const {
    return innerPixels(lines_->inner(), shownBox(), window_.Pic->picture.size());
}

// The inches are those of the window's full size, not of the picture as reduced on the screen.
QString TouchUpTools::cropSizeText() const {
    if (!lines_) return {};
    const QSizeF shown = window_.Pic->place.size() * kTpp;
    return ShowCropDims(lines_->inner(), shown, window_.fullSize() * kTpp);
}

// True means go on. Clips in the sheet browser and files other than GIF, ICO and CUR pass without
// a question; a position outside the list stops the tool.
bool TouchUpTools::warnFirst(int position, std::optional<StripWarnAnchor> strip) {
    if (window_.model().kind() != BrowserKind::Folder) return true;
    if (position < 1 || position > window_.model().count()) return false;
    // Positions count from 1 and the list from 0, hence the - 1.
    if (!gifWarnAsked(window_.model().list()[std::size_t(position - 1)].path)) return true;
    return host_.askTransparencyWarning(&window_, strip);
}

void TouchUpTools::startMode(Mode mode, TouchUpPanel* panel) {
    mode_ = mode;
    window_.Pic->setMouseTracking(true);
    window_.ControlFrame->setEnabled(false);
    window_.ControlFrame->hide();
    panel->setEnabled(true);
    panel->show();
    panel->raise();
    // A panel at 0, 0 has not been placed yet and takes the control frame's spot; one the user has
    // dragged stays where it was left.
    if (panel->pos() == QPoint(0, 0)) panel->move(window_.ControlFrame->pos());
}

// Ends whichever mode is on, so it closes all three panels without asking which was open. The
// picture is left alone: the caller decides between the kept and the changed one.
void TouchUpTools::endMode() {
    mode_ = Mode::None;
    for (TouchUpPanel* panel : {CropFrame, RedEyeFrame, PhotoFrame}) {
        panel->hide();
        panel->setEnabled(false);
    }
    for (QWidget* line : lineBoxes_) line->hide();
    lines_.reset();
    drag_.reset();
    window_.ControlFrame->setEnabled(true);
    window_.ControlFrame->show();
    window_.ControlFrame->raise();
    window_.Pic->unsetCursor();
}

// The drag works on the lines object it is built from, so both are made anew together. This sets
// the lines back to the thirds, whatever the user had dragged.
void TouchUpTools::placeLines() {
    const QSizeF client = QSizeF(window_.size()) * kTpp;
    lines_ = std::make_unique<graphics_editor::CropLines>(client, kTpp, kTpp);
    drag_ = std::make_unique<graphics_editor::CropDrag>(*lines_, kTpp, kTpp);
    placeCropLinesAtThirds(*lines_, shownBox());
    showLines();
}

void TouchUpTools::showLines() {
    if (!lines_) return;
    const int thick = px(graphics_editor::CropLines::kThickness);
    const int w = window_.width();
    const int h = window_.height();
    lineBoxes_[0]->setGeometry(0, px(lines_->topLine()), w, thick);
    lineBoxes_[1]->setGeometry(0, px(lines_->bottomLine()), w, thick);
    lineBoxes_[2]->setGeometry(px(lines_->leftLine()), 0, thick, h);
    lineBoxes_[3]->setGeometry(px(lines_->rightLine()), 0, thick, h);
    // The lines are raised above the picture, which would put them over an open panel too; the
    // loop after this one brings the panel back on top.
    for (QWidget* line : lineBoxes_) {
        line->show();
        line->raise();
    }
    for (TouchUpPanel* panel : {CropFrame, RedEyeFrame, PhotoFrame})
        if (panel->isVisible()) panel->raise();
    // Red eye uses the same lines but has no size caption.
    if (mode_ == Mode::Crop) ShowCropSize->setText(cropSizeText());
}

// The widgets fill their own background, so the palette's Window colour is the colour of the line.
void TouchUpTools::setLineColour(QColor colour) {
    lineColour_ = colour;
    for (QWidget* line : lineBoxes_) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
    }
}

// The transparency question comes before anything on the screen changes, so a refusal needs no
// undoing. The mode is set before the lines are placed, since showLines writes the size caption
// when it finds Crop mode.
void TouchUpTools::CropBtn() {
    if (mode_ != Mode::None || window_.Pic->picture.isNull()) return;
    if (!warnFirst(currentPosition())) return;
    window_.hidePrintPanel();
    startMode(Mode::Crop, CropFrame);
    placeLines();
}

// Also the way out of CropDoItBtn after a refusal or a failed save: by then the window shows the
// cropped part, and kept_ brings the full picture back.
void TouchUpTools::CropCancelBtn() {
    endMode();
    window_.showChangedPicture(kept_);
}

// Shows the crop in place, asks, and then saves by kind. In the folder browser the crop becomes a
// new file and the source stays; in the sheet browser it replaces the clip's picture, so the
// uncropped one goes to the clipboard.
void TouchUpTools::CropDoItBtn() {
    if (mode_ != Mode::Crop || !lines_) return;
    const int position = currentPosition();
    PictureBrowserModel& model = window_.model();
    if (position < 1 || position > model.count()) return;
    const QImage uncropped = window_.Pic->picture;
    // Must be worked out before the shown picture and its place are replaced below, as it is
    // measured from both.
    const QRect source = innerSourcePixels();
    // With nothing inside the lines the crop mode stays open, so that the user can move them.
    if (source.isEmpty()) return;
    const QImage crop = uncropped.copy(source);
    // The kept part stays where it was on the screen while the question is asked.
    const core::TwipsBox inner = lines_->inner();
    window_.Pic->picture = crop;
    window_.Pic->place = QRectF(inner.Left / kTpp, inner.Top / kTpp, inner.Width / kTpp, inner.Height / kTpp);
    for (QWidget* line : lineBoxes_) line->hide();
    // repaint() draws at once, where update() would wait for the event loop; the crop is thus on
    // the screen when the question appears.
    window_.Pic->repaint();
    if (!host_.askSaveCrop(&window_, model.kind())) {
        CropCancelBtn();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A copy, because listCopy below changes the list this entry comes from.
    const PictureEntry entry = model.list()[std::size_t(position - 1)];
    if (model.kind() == BrowserKind::Folder) {
        const FolderSave saved = saveCropFile(files_, entry.path, crop, host_.largeGraphicFormat());
        if (!saved.ok) {
            // Override cursors are stacked in Qt, so each way out needs its own restore; here it
            // comes before the message, which then shows with the normal pointer.
            QApplication::restoreOverrideCursor();
            host_.showTouchUpMessage(QString::fromLatin1(kUnableToSave));
            CropCancelBtn();
            return;
        }
        PictureEntry copy = entry;
        copy.path = saved.path;
        // Keeps what follows the last slash: "Pics/DogCrop_1.jpg" gives "DogCrop_1.jpg". Without a
        // slash lastIndexOf gives -1 and the whole path is the name.
        copy.name = saved.path.mid(saved.path.lastIndexOf(u'/') + 1);
        // The crop is listed right after its source: for position 3 the copy is 4, so cell 4 is
        // renewed and picture 4 shown. The steps are reloaded before that, as the list has grown.
        model.listCopy(position, copy);
        model.renewCell(position + 1);
        endMode();
        window_.refreshCells();
        window_.reloadSteps();
        window_.showPositionAgain(position + 1);
    } else {
        const SheetSave saved = saveClipPicture(files_, MainFile(entry.path), entry.path, crop,
                                                host_.largeGraphicFormat(), host_.clipThumbnailBox());
        if (!saved.ok) {
            QApplication::restoreOverrideCursor();
            host_.showTouchUpMessage(saved.message);
            CropCancelBtn();
            return;
        }
        model.renewCell(position);
        // The clip's picture is gone from the store: the user keeps it on the clipboard.
        host_.putUncroppedPicture(uncropped);
        endMode();
        window_.refreshCells();
        window_.reloadSteps();
        window_.showPositionAgain(position);
    }
    QApplication::restoreOverrideCursor();
}

void TouchUpTools::RedEyeBtn() {
    if (mode_ != Mode::None || window_.Pic->picture.isNull()) return;
    startMode(Mode::RedEye, RedEyeFrame);
    // Nothing has been changed yet, so there is nothing to undo or save; RemoveRedEye enables
    // both.
    UndoBtn->setEnabled(false);
    SaveRedEyeBtn->setEnabled(false);
    placeLines();
}

// The local picture shares its pixels until removeRedEye writes to them and detaches, so kept_ is
// not changed. The lines stay up, and a second eye can be treated on top of the first.
void TouchUpTools::RemoveRedEye() {
    if (mode_ != Mode::RedEye || !lines_) return;
    QImage picture = window_.Pic->picture;
    removeRedEye(picture, innerSourcePixels());
    window_.Pic->picture = picture;
    window_.Pic->update();
    UndoBtn->setEnabled(true);
    SaveRedEyeBtn->setEnabled(true);
}

// Goes back to kept_, which takes away all removals since the last save, not just the latest one.
void TouchUpTools::UndoRedEye() {
    window_.Pic->picture = kept_;
    window_.Pic->update();
    UndoBtn->setEnabled(false);
    SaveRedEyeBtn->setEnabled(false);
}

void TouchUpTools::SaveRedEye() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage changed = window_.Pic->picture;
    // When the save succeeds, SaveFiles makes the changed picture the new kept_, so a later Exit
    // returns to it.
    SaveFiles(currentPosition(), changed);
    endMode();
    window_.showChangedPicture(window_.Pic->picture);
    QApplication::restoreOverrideCursor();
}

// Removals that were not saved are dropped here; the close mark and Escape end the mode this way
// too.
void TouchUpTools::ExitRedEye() {
    window_.Pic->picture = kept_;
    window_.Pic->update();
    endMode();
}

void TouchUpTools::PHotoEnhanceBtn() {
    if (mode_ != Mode::None || window_.Pic->picture.isNull()) return;
    // Starts with fresh values over the kept picture. It has to come before showSliders, which
    // uses photo_ without a check.
    photo_.emplace(kept_);
    // Each opening starts at full resolution and is timed again, as another picture may be quick
    // enough.
    preview_ = false;
    showSliders(PhotoValues{});
    startMode(Mode::Photo, PhotoFrame);
}

// Moves the sliders without running filters: each change comes back through setSlider, and the
// busy flag makes setValue answer false. `values` may be photo_'s own values, which is harmless
// because each slider writes back the number it was given.
void TouchUpTools::showSliders(const PhotoValues& values) {
    photo_->setBusy(true);
    for (int i = 0; i < kPhotoSliders; ++i) {
        Slider[std::size_t(i)]->setValue(values.value[std::size_t(i)]);
        // A slider already at its value sends no signal, so the label is written here as well.
        SliderValue[std::size_t(i)]->setText(QString::number(values.value[std::size_t(i)]));
    }
    photo_->setBusy(false);
}

// The label follows each change, also one made by the program; the filters run just when the panel
// is not busy.
void TouchUpTools::setSlider(PhotoSlider slider, int value) {
    if (!photo_) return;
    SliderValue[std::size_t(slider)]->setText(QString::number(value));
    if (photo_->setValue(slider, value)) runFilters();
}

void TouchUpTools::runFilters() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A run of 450 ms passes the limit of 300: its full result is still shown, and the next change
    // works on the reduced copy. preview_ stays on until the tool is opened again.
    if (!preview_) {
        QElapsedTimer timer;
        timer.start();
        window_.Pic->picture = photo_->render();
        // Too slow for a slider: later runs preview on a copy the size of the window.
        if (timer.elapsed() >= kFullResolutionRunMs) preview_ = true;
    } else {
        // The copy is made from kept_, not from the shown picture, so the effects of earlier runs
        // do not add up.
        const QImage small = previewCopy(kept_, window_.size());
        window_.Pic->picture = applyPhotoFilters(small, photo_->values());
    }
    window_.Pic->update();
    QApplication::restoreOverrideCursor();
}

void TouchUpTools::PhotoOption(int index) {
    if (!photo_) return;
    switch (index) {
        case 0:  // Undo
        case 2:  // Exit
            PhotoOptionsBtn[3]->setEnabled(true);
            // Undo clears the values first; showSliders then moves the sliders to 0 with the
            // filters held back, and the kept picture is put up directly. Exit does the same and
            // then closes the panel.
            photo_->Undo();
            showSliders(photo_->values());
            window_.Pic->picture = kept_;
            window_.Pic->update();
            if (index == 2) endMode();
            break;
        case 1: {  // Save Changes, always at full resolution
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Rendered from kept_ again, because the window may be showing a reduced preview that
            // must not be saved.
            const QImage changed = photo_->render();
            window_.Pic->picture = changed;
            SaveFiles(currentPosition(), changed);
            endMode();
            window_.showChangedPicture(window_.Pic->picture);
            QApplication::restoreOverrideCursor();
            break;
        }
        case 3:  // Redo
            // Moving up to five sliders runs no filter; the one run below shows them all together.
            photo_->Redo();
            showSliders(photo_->values());
            runFilters();
            break;
        default:
            break;
    }
}

// The left button turns clockwise and any other anticlockwise. The question about transparency is
// asked before the turn is made.
void TouchUpTools::RotateBtn(Qt::MouseButton button) {
    if (mode_ != Mode::None || window_.Pic->picture.isNull()) return;
    const int position = currentPosition();
    if (!warnFirst(position)) return;
    const QImage turned = host_.turnedPicture(window_.Pic->picture, button != Qt::LeftButton);
    // A failed turn saves nothing: the picture and its sizes stay.
    if (turned.isNull()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window shows the turned picture just when it was saved, so a failed save leaves the old
    // one standing.
    if (SaveFiles(position, turned)) window_.showChangedPicture(turned);
    QApplication::restoreOverrideCursor();
}

// Turns the marked cell's picture, which need not be the one open in the window. An empty cell, or
// one not loaded yet, does nothing.
void TouchUpTools::ThumbRotateBtn(Qt::MouseButton button) {
    PictureBrowserModel& model = window_.model();
    const int cell = model.markedCell();
    if (cell < 1 || cell > model.loadedCells() || model.cellPicture(cell).isNull()) return;
    const int position = model.currentIndex();
    if (position < 1 || position > model.count()) return;
    const QRect cellRect = window_.ThumbsFrame->cellRect(cell);
    const QPoint cellBottom = window_.ThumbsFrame->mapToGlobal(cellRect.bottomLeft());
    const QRect stripRect(window_.ThumbControlFrame->mapToGlobal(QPoint(0, 0)),
                          window_.ThumbControlFrame->size());
    const QRect browser(window_.mapToGlobal(QPoint(0, 0)), window_.size());
    // QRect's right() is the last pixel inside: left 100 and width 800 give 899, so 1 is added for
    // the true edge at 900.
    const StripWarnAnchor anchor{cellBottom.y() * kTpp, stripRect.center().x() * kTpp, browser.left() * kTpp,
                                 (browser.right() + 1) * kTpp};
    if (!warnFirst(position, anchor)) return;
    // The full picture is read from its file, since the cell holds a version made for the cell's
    // size.
    const LoadedPicture loaded =
        loadListedPicture(files_, model.kind(), model.list()[std::size_t(position - 1)]);
    if (loaded.failed || loaded.image.isNull()) return;
    const QImage turned = host_.turnedPicture(loaded.image, button != Qt::LeftButton);
    if (turned.isNull()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SaveFiles(position, turned);
    window_.refreshCells();
    QApplication::restoreOverrideCursor();
}

// The shared save of red eye, photo enhance and both rotate buttons. On failure it shows the
// message and returns false before kept_, the cell and the steps are touched.
bool TouchUpTools::SaveFiles(int position, const QImage& picture) {
    PictureBrowserModel& model = window_.model();
    if (position < 1 || position > model.count()) return false;
    const PictureEntry entry = model.list()[std::size_t(position - 1)];
    if (model.kind() == BrowserKind::Folder) {
        const FolderSave saved = saveFolderPicture(files_, entry.path, picture);
        if (!saved.ok) {
            host_.showTouchUpMessage(saved.message);
            return false;
        }
        // A save can change the name, "Dog.bmp" becoming "Dog.jpg", and the list must follow or it
        // would point to the removed file. The name on show changes just when this is the open
        // picture.
        if (saved.path != entry.path) {
            const QString name = saved.path.mid(saved.path.lastIndexOf(u'/') + 1);
            model.renameEntry(position, saved.path, name);
            if (position == currentPosition()) window_.Nameframe->setText(name);
        }
    } else {
        const SheetSave saved = saveClipPicture(files_, MainFile(entry.path), entry.path, picture,
                                                host_.largeGraphicFormat(), host_.clipThumbnailBox());
        if (!saved.ok) {
            host_.showTouchUpMessage(saved.message);
            return false;
        }
    }
    // A turn from the thumbnail strip can save a picture that is not open; kept_ must then stay
    // with the open one.
    if (position == currentPosition()) kept_ = picture;
    model.renewCell(position);
    window_.reloadSteps();
    return true;
}

void TouchUpTools::SaveAsBtn() {
    PictureBrowserModel& model = window_.model();
    const int position = currentPosition();
    if (position < 1 || position > model.count() || window_.Pic->picture.isNull()) return;
    // The slide show is stopped so that the picture does not move on while the dialog is open.
    window_.TimerSlide->stop();
    const QString caption = model.list()[std::size_t(position - 1)].caption;
    const SaveAsOutcome outcome =
        SaveAs(files_, host_.fileDialogs(), host_.numberedNames(), host_.saveAsSuggestion(), model.kind(),
               caption, window_.Pic->picture, &window_);
    // A cancel may come from a key whose release then reaches this window; the next key is
    // swallowed so that it starts nothing here.
    if (outcome.status == SaveAsOutcome::Cancelled) window_.swallowNextKey();
    if (outcome.status == SaveAsOutcome::Failed) host_.showTouchUpMessage(outcome.message);
}

// Leaves the active mode as its own Cancel or Exit would, dropping unsaved changes. False means
// that no mode was on and Escape is free for another use.
bool TouchUpTools::escape() {
    switch (mode_) {
        case Mode::RedEye:
            ExitRedEye();
            return true;
        case Mode::Crop:
            CropCancelBtn();
            return true;
        case Mode::Photo:
            PhotoOption(2);
            return true;
        case Mode::None:
            break;
    }
    return false;
}

// While a mode is on, its keys do not go further: even a letter with no use here returns true. The
// letters move the focus and press nothing.
bool TouchUpTools::keyReleased(QKeyEvent* event) {
    if (mode_ == Mode::None) return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) return escape();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow) {
        // The nudge moves the pointer one pixel and drags the lines of its zone with it.
        if ((mode_ == Mode::Crop || mode_ == Mode::RedEye) && drag_) {
            const QPoint cursor = window_.mapFromGlobal(QCursor::pos());
            const core::TwipsPoint at{cursor.x() * kTpp, cursor.y() * kTpp};
            // The press fixes which lines the pointer is on before the arrow moves them. An empty
            // result leaves pointer and lines as they are.
            drag_->press(at);
            if (const auto next = drag_->arrow(Qt::Key(key), at)) {
                QCursor::setPos(window_.mapToGlobal(QPoint(px(next->X), px(next->Y))));
                showLines();
            }
        }
        return true;
    }
    if (mode_ == Mode::RedEye && RedEyeFrame->isEnabled()) {
        switch (key) {
            case Qt::Key_R:
                focusIfAble(RedEyeOptionsBtn[0]);
                break;
            case Qt::Key_E:
                focusIfAble(RedEyeOptionsBtn[1]);
                break;
            case Qt::Key_U:
                focusIfAble(UndoBtn);
                break;
            case Qt::Key_S:
                focusIfAble(SaveRedEyeBtn);
                break;
            default:
                break;
        }
    }
    if (mode_ == Mode::Photo && PhotoFrame->isEnabled()) {
        switch (key) {
            case Qt::Key_B:
                focusIfAble(Slider[0]);
                break;
            case Qt::Key_C:
                focusIfAble(Slider[1]);
                break;
            case Qt::Key_L:
                focusIfAble(Slider[2]);
                break;
            case Qt::Key_D:
                focusIfAble(Slider[3]);
                break;
            // Soften answers to O, the letter underlined in its caption, because S goes to Save
            // Changes.
            case Qt::Key_O:
                focusIfAble(Slider[4]);
                break;
            case Qt::Key_E:
                focusIfAble(PhotoOptionsBtn[2]);
                break;
            case Qt::Key_R:
                focusIfAble(PhotoOptionsBtn[3]);
                break;
            case Qt::Key_S:
                focusIfAble(PhotoOptionsBtn[1]);
                break;
            case Qt::Key_U:
                focusIfAble(PhotoOptionsBtn[0]);
                break;
            default:
                break;
        }
    }
    return true;
}

// drag_ exists just while crop lines are up. True tells the caller that the press was not in the
// inside zone.
bool TouchUpTools::pointerPressed(QPoint at, Qt::MouseButton) {
    if (!drag_) return false;
    drag_->press({at.x() * kTpp, at.y() * kTpp});
    return drag_->zone() != graphics_editor::CropZone::Inside;
}

// Without the left button this just finds the zone and sets the pointer shape; with it the lines
// move and are redrawn.
bool TouchUpTools::pointerMoved(QPoint at, Qt::MouseButtons buttons) {
    if (!drag_ || (mode_ != Mode::Crop && mode_ != Mode::RedEye)) return false;
    const graphics_editor::CropZone zone =
        drag_->move({at.x() * kTpp, at.y() * kTpp}, buttons & Qt::LeftButton);
    switch (graphics_editor::cropPointerFor(zone)) {
        case graphics_editor::CropPointer::Diagonal:
            window_.Pic->setCursor(Qt::SizeAllCursor);
            break;
        case graphics_editor::CropPointer::Vertical:
            window_.Pic->setCursor(Qt::SizeVerCursor);
            break;
        case graphics_editor::CropPointer::Horizontal:
            window_.Pic->setCursor(Qt::SizeHorCursor);
            break;
        case graphics_editor::CropPointer::Normal:
            window_.Pic->unsetCursor();
            break;
    }
    if (buttons & Qt::LeftButton) showLines();
    return zone != graphics_editor::CropZone::Inside;
}

// The lines were made for the old client size, so they are built again at the thirds of the new
// one.
void TouchUpTools::windowResized() {
    if (lines_ && (mode_ == Mode::Crop || mode_ == Mode::RedEye)) placeLines();
}

}  // namespace ovanta::picture_browser
