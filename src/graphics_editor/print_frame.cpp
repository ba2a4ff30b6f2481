/*
 * Builds the print panel and turns clicks and keys on it into signals, leaving what they do to the
 * receiver. Positions are numbered 0 for the full page, 1 and 2 for the halves and 3 to 6 for the
 * quarters; a preview and the frame around it report the same number, and both reach
 * PrintFrame::positionChosen. The constructor creates each widget and registers its place in
 * form_, then leaves the panel hidden. The owner lays it out with applyLook, fills it with
 * showPositions and reveals it with setShown.
 */
#include "graphics_editor/print_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/look/look_environment.h"

namespace ovanta::graphics_editor {

namespace {

constexpr double kFrameWidth = 4935;
constexpr double kFrameHeight = 3345;
const QColor kHintColour(0xFF, 0xFF, 0xC0);

// The switch names each kind and has no default, so the empty string is left for a value outside
// the enumeration.
QString caption(PrintFrameKind kind, const char* editor, const char* folder, const char* sheet) {
    switch (kind) {
        case PrintFrameKind::Editor:
            return QString::fromLatin1(editor);
        case PrintFrameKind::FolderBrowser:
            return QString::fromLatin1(folder);
        case PrintFrameKind::SheetBrowser:
            return QString::fromLatin1(sheet);
    }
    return {};
}

}  // namespace

// Exactly one of E and T reaches the printer setup: with setupOnT, E gives nothing and T gives
// PrinterSetup, and without it the other way round. The function only names the control; finding
// its widget is left to PrintFrame::control.
std::optional<PrintControl> printControlForKey(int key, bool setupOnT) {
    switch (key) {
        case Qt::Key_P:
        case Qt::Key_W:
            return PrintControl::PrintNow;
        case Qt::Key_C:
        case Qt::Key_U:
            return PrintControl::HideLayout;
        case Qt::Key_I:
            return PrintControl::ClearSelections;
        case Qt::Key_G:
            return PrintControl::FullPage;
        case Qt::Key_Q:
            return PrintControl::FirstQuarter;
        case Qt::Key_E:
            if (!setupOnT) return PrintControl::PrinterSetup;
            return std::nullopt;
        case Qt::Key_T:
            if (setupOnT) return PrintControl::PrinterSetup;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

PrintPreview::PrintPreview(int position, QWidget* parent) : QWidget(parent), position_(position) {
    // PrintFrame also registers the preview in its layout under this name.
    setObjectName(QStringLiteral("Sprint(%1)").arg(position));
}

void PrintPreview::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PrintPreview::paintEvent(QPaintEvent*) {
    // With no picture nothing is painted, and the frame's white or red shows through.
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the whole widget, so its proportions are not kept.
    painter.drawImage(rect(), picture_);
}

void PrintPreview::mouseReleaseEvent(QMouseEvent* event) {
    // The widget pressed keeps the mouse until the release, which can therefore come from outside
    // it. Dragging off the preview before letting go chooses nothing.
    if (rect().contains(event->position().toPoint())) emit released(position_);
}

PrintPreviewFrame::PrintPreviewFrame(std::optional<int> position, bool takesFocus, QWidget* parent)
    : QFrame(parent), position_(position) {
    setFrameShape(QFrame::Box);
    // Needed for the palette colour set by setBack to be painted at all.
    setAutoFillBackground(true);
    setBack(Qt::white);
    // Without a focus policy a click or Tab does not bring the focus here, so the frame is not
    // turned red by them.
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

// palette() gives a read-only reference, so a copy is changed and set back.
void PrintPreviewFrame::setBack(const QColor& colour) {
    QPalette shade = palette();
    shade.setColor(QPalette::Window, colour);
    setPalette(shade);
}

void PrintPreviewFrame::focusInEvent(QFocusEvent* event) {
    setBack(QColor(255, 0, 0));
    QFrame::focusInEvent(event);
}

void PrintPreviewFrame::focusOutEvent(QFocusEvent* event) {
    setBack(QColor(255, 255, 255));
    QFrame::focusOutEvent(event);
}

void PrintPreviewFrame::keyPressEvent(QKeyEvent* event) {
    // Enter acts when it is released; its press goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QFrame::keyPressEvent(event);
}

void PrintPreviewFrame::keyReleaseEvent(QKeyEvent* event) {
    // A key held down also sends releases marked as auto-repeat; skipping those makes one long
    // press of Enter count once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // A frame without a position still consumes the key but reports nothing.
        if (position_) emit entered(*position_);
        return;
    }
    QFrame::keyReleaseEvent(event);
}

PrintFrame::PrintFrame(PrintFrameKind kind, core::LookEnvironment& env, QWidget* parent)
    : QFrame(parent), kind_(kind), env_(env), form_(QStringLiteral("PrintFrame"), kFrameWidth, kFrameHeight) {
    setObjectName(QStringLiteral("PrintFrame"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The browsers differ from the editor in three ways here: their frames take the focus, their
    // widgets have other names, and more of their captions carry a mnemonic letter.
    const bool browser = kind != PrintFrameKind::Editor;
    // Makes a frame inside the widget given, and its place is relative to that widget. Its entered
    // signal is passed straight on as positionChosen.
    const auto frame = [&](QWidget* in, std::optional<int> position, const QString& name,
                           core::TwipsBox place) {
        auto* made = new PrintPreviewFrame(position, browser, in);
        made->setObjectName(name);
        form_.add(made, name, place);
        connect(made, &PrintPreviewFrame::entered, this, &PrintFrame::positionChosen);
        return made;
    };
    // Also files the preview in Sprint under its position, where showPositions looks for it.
    const auto preview = [&](QWidget* in, int position, core::TwipsBox place) {
        auto* made = new PrintPreview(position, in);
        form_.add(made, made->objectName(), place);
        connect(made, &PrintPreview::released, this, &PrintFrame::positionChosen);
        Sprint[std::size_t(position)] = made;
    };
    // The two kinds of window number the same frames differently: the full page is Picture1(0) in
    // a browser and Sprintframe(7) in the editor. The index in the Picture1 array is the browsers'
    // number in both.
    const auto frameName = [&](int browserIndex, int editorIndex) {
        return browser ? QStringLiteral("Picture1(%1)").arg(browserIndex)
                       : QStringLiteral("Sprintframe(%1)").arg(editorIndex);
    };

    Heading = core::addLabel(form_, this, browser ? QStringLiteral("Label4") : QStringLiteral("Label6"),
                             QStringLiteral("Click on desired print size and position(s)"),
                             {150, 60, 4200, 255}, 8.25);
    PrintFrameX = core::addLabel(form_, this, QStringLiteral("PrintFrameX"), QStringLiteral(" x"),
                                 {kFrameWidth - 300, 0, 300, 255}, 9.75, Qt::AlignCenter);
    PrintFrameX->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches for the release on it.
    PrintFrameX->installEventFilter(this);

    Picture1[0] = frame(this, 0, frameName(0, 7), {150, 690, 1635, 1095});
    preview(Picture1[0], 0, {60, 30, 1500, 1000});
    Picture1[1] = frame(this, 1, frameName(1, 0), {1920, 360, 1065, 1425});
    preview(Picture1[1], 1, {60, 60, 900, 570});
    // The lower half lies inside the frame of the half page, so its top of 690 counts from that
    // frame and not from the panel.
    Picture1[2] = frame(Picture1[1], 2, frameName(2, 1), {0, 690, 1035, 705});
    preview(Picture1[2], 2, {60, 60, 900, 570});
    // Only holds the four quarter cells and stands for no position of its own.
    Picture1[7] = frame(this, std::nullopt, frameName(7, 6), {3120, 690, 1635, 1095});
    // The cells run left to right, then down: i = 2 is position 5, at (0, 540), called Picture1(5)
    // or Sprintframe(4). Each is 817 x 547 on steps of 810 and 540, so neighbours overlap by 7
    // twips.
    const double cellLeft[] = {0, 810, 0, 810}, cellTop[] = {0, 0, 540, 540};
    for (int i = 0; i < 4; ++i) {
        Picture1[std::size_t(3 + i)] =
            frame(Picture1[7], 3 + i, frameName(3 + i, 2 + i), {cellLeft[i], cellTop[i], 817, 547});
        preview(Picture1[std::size_t(3 + i)], 3 + i, {30, 30, 720, 465});
    }

    const QString labels[] = {caption(kind, "Full Page", "Full Pa&ge", "Full Pa&ge"),
                              QStringLiteral("Half Page"),
                              caption(kind, "Quarter Page", "&Quarter Page", "&Quarter Page")};
    const double labelLeft[] = {180, 1950, 3180};
    for (int i = 0; i < 3; ++i) {
        PageLabels[std::size_t(i)] = core::addLabel(form_, this, QStringLiteral("PageLabel(%1)").arg(i),
                                                    QString(), {labelLeft[i], 1860, 1500, 255}, 8.25);
        // A QLabel without a buddy would show the "&" itself, so the captions go through
        // mnemonicCaption and are read as rich text.
        PageLabels[std::size_t(i)]->setTextFormat(Qt::RichText);
        PageLabels[std::size_t(i)]->setText(core::mnemonicCaption(labels[i]));
    }
    Hint = core::addLabel(
        form_, this, QStringLiteral("Hint"),
        QStringLiteral(
            "There is no need to rotate portrait pictures to fit. The print routine will do that for you."),
        {150, 2160, 2835, 735}, 8.25, Qt::AlignCenter);
    Hint->setWordWrap(true);
    Hint->setAutoFillBackground(true);
    Hint->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid gray; }").arg(kHintColour.name()));

    const auto button = [&](const QString& name, const QString& text, core::TwipsBox place) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(name);
        form_.add(made, name, place, 8.25);
        return made;
    };
    // On a push button Qt itself turns "&u" into an underlined letter and an Alt+U shortcut.
    PrintCancelBtn =
        button(QStringLiteral("PrintCancelBtn"), QStringLiteral("Hide Layo&ut"), {3120, 2130, 1635, 300});
    PrintCancelBtn->setToolTip(QStringLiteral(" Hide layout. Choose more pictures to print "));
    PrintItBtn = button(QStringLiteral("PrintItBtn"), caption(kind, "Print Now", "Print No&w", "Print No&w"),
                        {3120, 2550, 1635, 300});
    PrintSetupBtn =
        button(QStringLiteral("PrintSetupBtn"),
               caption(kind, "Printer Setup", "Printer S&etup", "Printer Se&tup"), {150, 2970, 2835, 300});
    PrintSetupBtn->setToolTip(QStringLiteral(" Change print quality, paper type Etc.  "));
    PrintClearBtn = button(QStringLiteral("PrintClearBtn"),
                           caption(kind, "Clear Selections", "Clear Select&ions", "Clear Select&ions"),
                           {3120, 2970, 1635, 300});
    connect(PrintItBtn, &QPushButton::clicked, this, &PrintFrame::printNowClicked);
    connect(PrintClearBtn, &QPushButton::clicked, this, &PrintFrame::clearClicked);
    connect(PrintSetupBtn, &QPushButton::clicked, this, &PrintFrame::setupClicked);
    connect(PrintCancelBtn, &QPushButton::clicked, this, &PrintFrame::hideClicked);

    // A child that is not hidden explicitly would appear together with its parent window.
    setShown(false);
}

void PrintFrame::applyLook(const core::MonitorInfo& monitor) {
    core::ApplyFormLook(*this, form_, env_, monitor);
}

void PrintFrame::showPositions(const PrintPositions& positions) {
    // Every preview is set on each call, so one whose picture is now null is cleared.
    for (int n = 0; n < kPrintPositionCount; ++n) Sprint[std::size_t(n)]->setPicture(positions.picture(n));
}

void PrintFrame::setShown(bool shown) {
    // Disabled as well as hidden, as isShownAndEnabled() asks for both. raise() then puts the
    // panel above the sibling widgets it overlaps.
    setEnabled(shown);
    setVisible(shown);
    if (shown) raise();
}

// The frames and the hint are left out: the frames keep their white or red, and the hint its own
// style sheet. Labels do not fill their background by default, so that is switched on with the
// colour.
void PrintFrame::setPanelColour(const QColor& colour) {
    const auto paint = [&](QWidget* widget) {
        QPalette shade = widget->palette();
        shade.setColor(QPalette::Window, colour);
        widget->setPalette(shade);
        widget->setAutoFillBackground(true);
    };
    paint(this);
    paint(Heading);
    for (QLabel* label : PageLabels) paint(label);
}

QWidget* PrintFrame::control(PrintControl which) const {
    switch (which) {
        case PrintControl::PrintNow:
            return PrintItBtn;
        case PrintControl::HideLayout:
            return PrintCancelBtn;
        case PrintControl::ClearSelections:
            return PrintClearBtn;
        case PrintControl::FullPage:
            return Picture1[0];
        case PrintControl::FirstQuarter:
            // Picture1(3) is the top-left quarter cell, not the sheet around the cells, which is
            // Picture1(7).
            return Picture1[3];
        case PrintControl::PrinterSetup:
            return PrintSetupBtn;
    }
    return nullptr;
}

bool PrintFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PrintFrameX && event->type() == QEvent::MouseButtonRelease) {
        // The panel does not hide itself; the receiver of the signal decides. Returning true ends
        // the event here, and a release of any mouse button counts.
        emit closeClicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace ovanta::graphics_editor
