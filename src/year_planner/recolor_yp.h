#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/look/colour_chooser_widgets.h"
#include "core/look/dialog_steps.h"
#include "year_planner/entry_patch.h"

namespace ovanta::year_planner {

// The highlight dialog's caption box takes at most this many characters.
inline constexpr int kRecolorCaptionChars = 24;

// The dialog's place: at the day (screen pixels), kept inside the planner with a margin of 120
// twips (8 pixels).
QPoint placeRecolorYP(QPoint day, QSize dialog, const QRect& planner);

// RecolorYP, "Highlight Clip": a caption (blank keeps the days' captions) and one of the 15
// highlight colours (none keeps their colours). "OK", the close box and Esc all apply it; Enter
// does nothing.
class RecolorYP : public core::ChromedDialog {
    Q_OBJECT
public:
    RecolorYP(core::LookEnvironment& env, core::ColorChoosers& colours, const QString& caption,
              core::ColorRef chosen, QWidget* planner);

    QLineEdit* ClipName = nullptr;
    core::ColorOptionButtons* ColorOptions = nullptr;
    QPushButton* OKBtn = nullptr;

    // ResultText and ChosenColor as the dialog leaves them, whichever way it closed.
    EntryPatch answer() const;
    void confirm() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ovanta::year_planner
