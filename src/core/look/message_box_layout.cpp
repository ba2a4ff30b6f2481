#include "core/look/message_box_layout.h"

#include <cmath>

namespace ovanta::core {

MessageBoxFit FitMessageBox(const MessageBoxPlaces& scaled, QSizeF text, double scale, double border,
                            qint32 style, const MonitorInfo& monitor) {
    MessageBoxFit fit;
    MessageBoxPlaces& p = fit.Places;
    p = scaled;
    fit.Question = style == kStyleExclamationYesNo || style == kStyleExclamationYesNoDefaultNo;

    // Across: the picture and the message with a margin; at least Yes and No with equal margins.
    p.Msg.Width = text.width() + 300 * scale;
    p.Width = 2 * border + p.Image.Width + p.Msg.Width;
    const double forButtons = 2 * border + p.No.Left + p.No.Width + p.Yes.Left;
    if (forButtons > p.Width) p.Width = forButtons;

    // Down: the shorter of picture and text is centred on the other; a taller text pushes the
    // buttons and the bottom edge down.
    p.Msg.Height = text.height();
    if (p.Image.Height >= text.height()) {
        p.Msg.Top = p.Image.Top + (p.Image.Height - text.height()) / 2;
    } else {
        p.Image.Top = p.Msg.Top + (text.height() - p.Image.Height) / 2;
        const double grow = std::nearbyint(text.height() - p.Image.Height);
        p.Yes.Top += grow;
        p.No.Top += grow;
        p.Ok.Top += grow;
        p.Height += grow;
    }

    const double inner = p.Width - 2 * border;
    if (fit.Question) {
        p.No.Left = inner - p.Yes.Left - p.No.Width;
    } else {
        p.Ok.Left = (inner - p.Ok.Width) / 2;
    }

    fit.Window = centredOnMonitor(p.Width, p.Height, monitor);
    return fit;
}

}  // namespace ovanta::core
