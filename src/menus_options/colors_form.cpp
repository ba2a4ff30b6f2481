/*
 * Builds the header-colour dialog from a palette picture, two radio buttons with their own labels,
 * and an OK button. A click or a radio change goes straight to the HeaderColors object, which
 * ShowColors creates and the dialog only refers to, and then the dialog's own strip is repainted
 * if it uses those colours. Closing therefore has nothing left to apply.
 */
#include "menus_options/colors_form.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "capture_paste/dialog_parts.h"

namespace ovanta::menus_options {

namespace {

constexpr double kPaletteLeft = 60;
constexpr double kPaletteTop = 420;
constexpr double kPaletteWidth = 4800;
constexpr double kPaletteHeight = 2520;
// Each row hangs on the one above: the palette ends at 420 + 2520 = 2940, the options start at
// 3060, the button at 3780, and the dialog is 3780 + 375 + 180 = 4335 high.
constexpr double kOptionsTop = kPaletteTop + kPaletteHeight + 120;
constexpr double kButtonTop = kOptionsTop + 720;
constexpr double kButtonWidth = 1215;
constexpr double kWidth = kPaletteWidth + 120;
constexpr double kHeight = kButtonTop + 375 + 180;

}  // namespace

Colors::Colors(OptionsContext context, HeaderColors& colors, core::TwipsPoint place, QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::Colors, kWidth, kHeight, parent),
      context_(context),
      colors_(colors) {
    core::FormLayout& f = form();
    setWindowFlag(Qt::WindowStaysOnTopHint, context_.state.Views.CurrentView.OnTop == -1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture is drawn at its own size, so a point in the label is the same point in the
    // picture; pick() relies on that.
    Image1->setScaledContents(false);
    f.add(Image1, QStringLiteral("Image1"), {kPaletteLeft, kPaletteTop, kPaletteWidth, kPaletteHeight});
    Image1->installEventFilter(this);
    Image1->setCursor(Qt::CrossCursor);

    const char* const texts[] = {"  White Text", "  Black Text"};
    for (int i = 0; i < 2; ++i) {
        const std::size_t k = std::size_t(i);
        const double top = kOptionsTop + i * 300.0;
        Option1[k] = capture_paste::addOption(f, this, QStringLiteral("Option1(%1)").arg(i), {},
                                              {kWidth / 2 - 1000, top, 255, 255});
        Label1[k] = core::addLabel(f, this, QStringLiteral("Label1(%1)").arg(i), QString::fromLatin1(texts[i]),
                                   {kWidth / 2 - 745, top, 1800, 255});
        // The label is a separate widget, so it has to check the button itself; that fires toggled
        // just as a click on the button does.
        capture_paste::onClick(Label1[k], [this, k] {
            Option1[k]->setChecked(true);
            Option1[k]->setFocus();
        });
        // A change fires toggled on both buttons; the one going off is passed over, so one change
        // gives one call.
        connect(Option1[k], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_) chooseText(i == 0);
        });
    }
    CancelBtn = capture_paste::addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("OK"),
                                         {(kWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, 375});
    connect(CancelBtn, &QPushButton::clicked, this, [this] { accept(); });

    // Checking the starting button fires toggled too; without this flag, opening the dialog would
    // count as a choice.
    filling_ = true;
    Option1[colors_.textIsWhite() ? 0 : 1]->setChecked(true);
    filling_ = false;
    chrome().loadAt(place);
    Image1->setPixmap(QPixmap::fromImage(headerPalette(Image1->size())));
    // The palette is made for the label's pixel size, so it is made again after a new layout.
    connect(&chrome(), &core::WindowChrome::laidOut, this,
            [this] { Image1->setPixmap(QPixmap::fromImage(headerPalette(Image1->size()))); });
}

void Colors::repaintOwnStrip() {
    // The dialog's own strip shows the dialogs' header colours.
    if (colors_.target() == core::HeaderColorTarget::DialogHeaders) chrome().applyColors();
}

void Colors::pick(QPoint at) {
    const QPixmap shown = Image1->pixmap();
    // The label keeps the mouse while a button is held, so a release can arrive from outside it;
    // such a point picks nothing.
    if (shown.isNull() || !QRect(QPoint(0, 0), shown.size()).contains(at)) return;
    const QColor color = shown.toImage().pixelColor(at);
    colors_.pickBackColor(core::refFromColor(color));
    repaintOwnStrip();
}

void Colors::chooseText(bool white) {
    colors_.chooseTextColor(white);
    repaintOwnStrip();
}

bool Colors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        pick(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return ChromedDialog::eventFilter(watched, event);
}

bool Colors::formKey(QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape && event.type() == QEvent::KeyRelease && !event.isAutoRepeat())
        context_.state.SwallowKeyPress = true;
    return ChromedDialog::formKey(event);
}

void ShowColors(OptionsContext context, HeaderColorsHost& host, core::HeaderColorTarget target,
                core::TwipsPoint place) {
    // The dialog keeps a reference to this object, so it must live until ShowDialog returns.
    HeaderColors colors(context.state.Settings.Record, target, host);
    core::ShowDialog<Colors>(
        context.look, context.look.monitor(context.state.Views.MainMonitorIndex),
        [&](const core::MonitorInfo&) { return std::make_unique<Colors>(context, colors, place); },
        [](Colors&) { return 0; });
}

}  // namespace ovanta::menus_options
