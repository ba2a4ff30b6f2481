#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace ovanta::core {

// What the text tests find in a clip, for the cell buttons beside a hovered cell and for link
// clips. Lines are separated by CR (an LF right after it is dropped).

// Begins with "http://", "https://" or "www." in any case; or has no blank and no "@", has
// a ".", and only ASCII letters, digits and "-" before its first ".".
bool IsWebAddress(QStringView text);

// Appended to `FoundWebAddress` when the whole clip is that one line.
inline constexpr QChar kWholeClipMark = QChar(0x00FF);

// FindClipLinks: the last line of each kind among the first 11 lines (the 11th holds the
// rest of the text), each trimmed of blanks; empty when none.
struct ClipLinks {
    QString FoundWebAddress;    // with kWholeClipMark when the text is a single line
    QString FoundEmailAddress;  // a line with "@" and no blank
    QString FoundPhoneNumber;   // 1..60 characters of "1234567890() -,?*#"

    friend bool operator==(const ClipLinks&, const ClipLinks&) = default;
};
ClipLinks FindClipLinks(QStringView text);

// The first line of an e-mail text enciphered for a correspondent.
inline constexpr QStringView kEncryptionStartMarker = u"%%Start-Encryption%%...";
// The first line of the strong form of such a text.
inline constexpr QStringView kStrongEncryptionStartMarker = u"%%Start-Encryption-2%%";

// The text holds the start of an enciphered e-mail block of either form.
bool HasEncryptionMarker(QStringView text);

// The token that stands for the user's home folder in stored clip texts, so that a clip made
// under one profile finds its files under another.
inline constexpr QStringView kRootDirToken = u"%ROOTDIR%";

enum class RootDir { Collapse, Expand };

// Expand: every "%ROOTDIR%" becomes the home folder. Collapse: the home folder becomes
// "%ROOTDIR%" where it is a whole path step (followed by a path separator, a quote or the
// end), so "/home/al" inside "/home/alice" stays. Case-sensitive. An empty home folder
// changes nothing.
QString RootDirTokens(QStringView text, RootDir direction, QStringView homeFolder);

// The function buttons that the main window and the floating column show beside a hovered cell.
enum class CellButton {
    Custom0,
    Custom1,
    Custom2,
    Question,  // "?"
    Web,       // "Net"
    Email,     // "Eml"
    Run,       // "Run"
    Open,      // "Open"
    Strip,     // "Txt"
    Dial,      // "Dial"
    FormFill,  // "FF"
    Lower,     // "Lc."
    Upper,     // "Uc."
    Dos,       // "Dos"
};
inline constexpr int kCellButtonCount = 14;
inline constexpr int kPicturePasteButtonCount = 4;

// The buttons of one window as it should draw them.
struct CellButtons {
    struct Button {
        bool visible = false;
        bool pressed = false;

        friend bool operator==(const Button&, const Button&) = default;
    };
    std::array<Button, kCellButtonCount> buttons{};
    bool questionTimerOn = false;  // TimerQBtn
    bool picturePasteFrameVisible = false;
    std::array<bool, kPicturePasteButtonCount> picturePastePressed{};

    Button& operator[](CellButton b) { return buttons[static_cast<std::size_t>(b)]; }
    const Button& operator[](CellButton b) const { return buttons[static_cast<std::size_t>(b)]; }
    friend bool operator==(const CellButtons&, const CellButtons&) = default;
};

// Every button hidden and unpressed, the "?" timer stopped, the picture-paste frame hidden;
// the floating column's too when its window is open (not null).
void HideCellButtons(CellButtons& mainWindow, CellButtons* floatingColumn);

}  // namespace ovanta::core
