#pragma once

#include <QSizeF>

#include "core/look/look_types.h"

namespace ovanta::core {

// The message box's styles, with the window system's numbers. Its answers are
// dialog_result::kAnswerOk, kAnswerYes and kAnswerNo, and from the standard box shown before a
// monitor is known, kAnswerStandardOk for OK.
inline constexpr qint32 kStyleExclamationOk = 48;
inline constexpr qint32 kStyleExclamationYesNo = 52;
inline constexpr qint32 kStyleExclamationYesNoDefaultNo = 52 + 256;  // No is the default
inline constexpr qint32 kAnswerStandardOk = 1;

// The places of the message box's parts after the form look scaled them, before the message
// is fitted in; and the result of fitting it. Twips; control places are inside the window.
struct MessageBoxPlaces {
    double Width = 0;  // the window
    double Height = 0;
    TwipsBox Image;  // the warning picture
    TwipsBox Msg;    // the message label
    TwipsBox Yes;    // Sbtn(6)
    TwipsBox No;     // Sbtn(7)
    TwipsBox Ok;     // Sbtn(0)
    bool operator==(const MessageBoxPlaces&) const = default;
};

struct MessageBoxFit {
    MessageBoxPlaces Places;
    TwipsBox Window;  // the window's place on the monitor and its size
    bool Question = false;
};

// Sizes the box to its message: text size in twips (widest line, all lines), measured in the
// window's own font at the layout scale; `border` the window's border height (0 when
// frameless). The window grows right with the text and down by as much as the text is taller
// than the picture; it is never too narrow for Yes and No with equal margins. The box is
// centred on the whole rectangle of `monitor`.
MessageBoxFit FitMessageBox(const MessageBoxPlaces& scaled, QSizeF text, double scale, double border,
                            qint32 style, const MonitorInfo& monitor);

}  // namespace ovanta::core
