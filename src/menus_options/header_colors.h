#pragma once

#include <QImage>
#include <QSize>

#include "core/formats/settings_record.h"
#include "core/ports/options_copy_commands_port.h"

namespace ovanta::menus_options {

// What the header colours dialog asks of the program.
class HeaderColorsHost {
public:
    virtual ~HeaderColorsHost() = default;
    // Utils.SaveSettings.
    virtual void SaveSettings() = 0;
    // Edit.PaintCap: the main window's caption in the caption colours.
    virtual void PaintCap() = 0;
    // The preview window's title strip (Mover, MoverLabel) in the dialogs' header colours.
    virtual void RepaintPreviewHeader() = 0;
};

// QBColor 15 and QBColor 0: the two text colours.
inline constexpr qint32 kWhiteText = 0xFFFFFF;
inline constexpr qint32 kBlackText = 0x000000;

// The colour pair the dialog edits, told by its caller: the main windows' captions
// (CaptionBackColor, CaptionTextColor) or the dialogs' title strips (HeaderBackColor,
// HeaderTextColor). Each choice is stored, shown and saved at once.
class HeaderColors {
public:
    HeaderColors(core::SettingsRecord& record, core::HeaderColorTarget target, HeaderColorsHost& host);

    core::HeaderColorTarget target() const { return target_; }
    // A colour picked from the palette (a COLORREF); black is stored as 1.
    void pickBackColor(qint32 color);
    // "  White Text" (true) or "  Black Text" chosen.
    void chooseTextColor(bool white);
    // Whether the text colour of the pair is white, which the dialog shows selected.
    bool textIsWhite() const;

private:
    qint32& back();
    qint32& text();
    void repaint();

    core::SettingsRecord& record_;
    core::HeaderColorTarget target_;
    HeaderColorsHost& host_;
};

// The palette the dialog shows: a grid of hues (light to dark, down the rows) over a row of
// greys from white to black, drawn at the given size.
QImage headerPalette(QSize size);

}  // namespace ovanta::menus_options
