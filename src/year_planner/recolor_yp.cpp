/*
 * Builds the small dialog that asks for a caption and a highlight colour, and works out where it
 * stands beside a day. The constructor lays out the controls first and then fills them from the
 * given caption and colour. The result is not stored on closing: answer() reads it from the
 * controls, so it has to be called while the dialog still exists.
 */
#include "year_planner/recolor_yp.h"

#include <QEvent>

#include <algorithm>

#include "core/formats/clip_text.h"

namespace ovanta::year_planner {

namespace {

constexpr double kWidth = 6120;
constexpr double kHeight = 2700;
constexpr int kMargin = 8;  // 120 twips

}  // namespace

// The far edges are applied first and the near ones last, so a dialog larger than the planner
// keeps its top left corner inside and runs over at the right and bottom. In a planner at x 0, 800
// wide, a 400 wide dialog for a day at x 700 is moved to 392.
QPoint placeRecolorYP(QPoint day, QSize dialog, const QRect& planner) {
    int top = std::min(day.y(), planner.y() + planner.height() - dialog.height() - kMargin);
    top = std::max(top, planner.y() + kMargin);
    int left = std::min(day.x(), planner.x() + planner.width() - dialog.width() - kMargin);
    left = std::max(left, planner.x() + kMargin);
    return {left, top};
}

RecolorYP::RecolorYP(core::LookEnvironment& env, core::ColorChoosers& colours, const QString& caption,
                     core::ColorRef chosen, QWidget* planner)
    : ChromedDialog(env, core::DialogForm::RecolorYP, kWidth, kHeight, planner) {
    core::FormLayout& f = form();
    core::addLabel(f, this, QStringLiteral("CaptionLabel"), QStringLiteral("Caption"), {240, 540, 900, 285});
    ClipName = new QLineEdit(this);
    ClipName->setObjectName(QStringLiteral("ClipName"));
    ClipName->setMaxLength(kRecolorCaptionChars);
    f.add(ClipName, QStringLiteral("ClipName"), {1140, 510, kWidth - 1380, 330}, 8.25,
          core::ControlKind::UnicodeText);
    core::addLabel(f, this, QStringLiteral("BlankNote"),
                   QStringLiteral("Leave blank to retain current caption(s)"),
                   {1140, 870, kWidth - 1380, 255}, 7.5);
    core::addLabel(f, this, QStringLiteral("ColorLabel"), QStringLiteral("Highlight Color"),
                   {240, 1260, 3000, 255});
    ColorOptions = new core::ColorOptionButtons(this, f, env, colours, {240, 1530}, 15, 330, 60);
    // Qt makes a dialog's push buttons auto-default, which would let Enter press one of them; here
    // Enter has to do nothing.
    for (int i = 0; i < 15; ++i) ColorOptions->ColorOption(i)->setAutoDefault(false);
    // After any release on a colour button the caption box takes the focus.
    connect(ColorOptions, &core::ColorOptionButtons::colorChosen, this, [this] { ClipName->setFocus(); });
    connect(ColorOptions, &core::ColorOptionButtons::redefineEnded, this, [this] { ClipName->setFocus(); });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setAutoDefault(false);
    f.add(OKBtn, QStringLiteral("OKBtn"), {(kWidth - 1215) / 2, 2130, 1215, 375});
    connect(OKBtn, &QPushButton::clicked, this, [this] { accept(); });
    ClipName->installEventFilter(this);
    chrome().setTitle(QStringLiteral("Highlight Clip"));
    // Without a planner an empty rectangle stands in for the opener's place.
    chrome().load(core::dialogOpenerMonitor(env, planner ? planner->geometry() : QRect()));

    // Cut to the same length as the box accepts, so a longer caption from the caller loses its
    // end.
    ClipName->setText(caption.left(kRecolorCaptionChars));
    // Start with no colour chosen: a `chosen` that matches none of the 15 leaves it so, and
    // answer() then gives 0. If two buttons share the colour, the later one ends up selected.
    ColorOptions->select(-1);
    for (int i = 0; i < 15; ++i)
        if (ColorOptions->colors()[std::size_t(i)] == chosen) ColorOptions->select(i);
    // The direction is settled once from the caption passed in; typing does not change it here. An
    // empty caption reads left to right.
    const bool rtl = !caption.isEmpty() && core::IsRightToLeftText(caption);
    ClipName->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    ClipName->setAlignment(rtl ? Qt::AlignRight : Qt::AlignLeft);
    ClipName->setFocus();
}

EntryPatch RecolorYP::answer() const {
    EntryPatch patch;
    // A caption of blanks alone becomes empty, which means keep the days' captions.
    patch.Caption = ClipName->text().trimmed();
    const int selected = ColorOptions->selected();
    patch.Color = selected >= 0 ? ColorOptions->colors()[std::size_t(selected)] : 0;
    return patch;
}

// Acts on the release because the press places the cursor and would drop a selection made earlier.
// The event is still passed on, so the box handles it as usual.
bool RecolorYP::eventFilter(QObject* watched, QEvent* event) {
    // A click into the caption box selects all of it.
    if (watched == ClipName && event->type() == QEvent::MouseButtonRelease) ClipName->selectAll();
    return ChromedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::year_planner
