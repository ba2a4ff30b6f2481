#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <utility>

#include "core/formats/colours.h"
#include "core/ports/port_types.h"
#include "platform/file_system.h"

class QWidget;

namespace ovanta::core {

inline constexpr char kCustomColorsFileName[] = "CustColr.dat";
inline constexpr char kChoiceColorsFileName[] = "ChoiceColor.dat";

// The colour dialog's sixteen custom colours: slots 0..7 its first row, 8..15 its second.
using CustomColorSet = std::array<ColorRef, 16>;
// The fifteen highlight colour buttons ColorOption(0..14).
using ChoiceColorSet = std::array<ColorRef, 15>;

// The highlight buttons' colours until the user redefines them.
extern const ChoiceColorSet kDefaultChoiceColors;

// The position of a custom-colour slot in Qt's colour dialog, which counts its two rows
// column by column.
int qtCustomColorIndex(int slot);

// The custom colours after a colour dialog changed some of them: colours defined in this
// dialog take the last ranks (slot 15, 7, 14, 6, ...), the others keep their order and move
// towards the first ranks; overwritten colours are gone.
CustomColorSet ReorderCustomColors(const CustomColorSet& before, const CustomColorSet& after);

// File forms: little-endian Longs, slot or button 0 first, no header. Reading a short file
// takes white for the missing colours; only the first 16 (or 15) are read.
QByteArray customColorsBytes(const CustomColorSet& colors);
CustomColorSet customColorsFromBytes(const QByteArray& bytes);
QByteArray choiceColorsBytes(const ChoiceColorSet& colors);
// Colours that are not light enough become white.
ChoiceColorSet choiceColorsFromBytes(const QByteArray& bytes);

// The colour picker's text formats of a colour.
enum class ColorCodeFormat { HexAmpersand = 0, HexHash = 1, Decimal = 2, RedGreenBlue = 3 };
QString colorCodeText(ColorRef color, int format);

// The colour picker's help texts: "use", "0".."3"; "" for others.
QString colorPickerHelpText(const QString& topic);

// Runs the colour dialog: the custom colours go in and may come back changed; true and the
// colour when the user confirmed.
class ColorDialogRunner {
public:
    virtual ~ColorDialogRunner() = default;
    virtual bool run(ColorRef initial, CustomColorSet& customColors, ColorRef& chosen, QWidget* owner) = 0;
};

// The colour dialog with the custom colours that are kept across runs in "CustColr.dat", and
// the highlight colours shared through "ChoiceColor.dat"; both files lie in the clip data
// folder and are replaced whole.
class ColorChoosers {
public:
    ColorChoosers(platform::FileSystem& files, QString clipDataFolder, ColorDialogRunner& dialog);

    // The files move with the clip data; the caller loads the colours again.
    void setFolder(QString clipDataFolder) { folder_ = std::move(clipDataFolder); }

    // An empty or missing file becomes sixteen white colours.
    platform::FileError LoadCustomColors();
    // True when the user chose a colour (then in ChosenColor). Custom colours defined in the
    // dialog are reordered and saved even when it was cancelled.
    bool PickAColor(ColorRef initial, QWidget* owner);
    // The stored highlight colours; an empty or missing file receives `current` (the
    // buttons' own colours) and they stay.
    ChoiceColorSet LoadChoiceColors(const ChoiceColorSet& current);
    platform::FileError SaveChoiceColors(const ChoiceColorSet& colors);

    const CustomColorSet& CustomColors() const { return customColors_; }
    ColorRef ChosenColor() const { return chosenColor_; }
    // The last failure of writing one of the files (None when all went well).
    platform::FileError lastWriteError() const { return lastWriteError_; }

private:
    QString pathOf(const char* name) const;
    platform::FileError write(const char* name, const QByteArray& bytes);

    platform::FileSystem& files_;
    QString folder_;
    ColorDialogRunner& dialog_;
    CustomColorSet customColors_{};
    ColorRef chosenColor_ = 0;
    platform::FileError lastWriteError_ = platform::FileError::None;
};

}  // namespace ovanta::core
