#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "platform/file_system.h"

namespace ovanta::core {
struct AppState;
}
namespace ovanta::platform {
class MessageBox;
}

namespace ovanta::capture_paste {

// Copy-into texts: five pre-defined texts with titles, in which "%%" marks where copied text
// goes. "Copies.dat" holds the titles, "Copies.<n>" (n = 0..4) the texts.

inline constexpr int kCopyIntoTexts = 5;
inline constexpr int kCopyTitleBytes = 20;
inline constexpr auto kCopyTitlesFileName = "Copies.dat";
inline constexpr auto kUntitled = "Untitled";
inline constexpr auto kNoMarkerMessage =
    "The text to copy into does not contain a %% marker!\r\n\r\nPlease edit the text.";

// The five titles of "Copies.dat": 20-byte ANSI records, blank-padded. Records the file does
// not hold read as empty titles.
std::array<QString, kCopyIntoTexts> readCopyTitles(const QByteArray& file);
// "Copies.dat" for these texts: a title only for a text that is not empty, "Untitled" for such
// a text without one; titles are cut to 20 characters.
QByteArray copyTitlesBytes(const std::array<QString, kCopyIntoTexts>& titles,
                           const std::array<QString, kCopyIntoTexts>& texts);
// "Copies.<n>": UTF-16LE without mark, length or terminator; an odd last byte is ignored and a
// surrogate without its pair reads as U+FFFD.
QString copyTextOf(const QByteArray& file);
QByteArray copyTextBytes(const QString& text);

// Texts larger than this are not read.
inline constexpr qint64 kMaxCopyTextBytes = qint64(64) * 1024 * 1024;

struct CopyIntoSet {
    std::array<QString, kCopyIntoTexts> titles;
    std::array<QString, kCopyIntoTexts> texts;
};

// Reads and writes the texts in the clip data folder through the file layer.
class CopyIntoStore {
public:
    CopyIntoStore(platform::FileSystem& files, QString clipDataFolder)
        : files_(files), folder_(std::move(clipDataFolder)) {}

    QString titlesPath() const;
    QString textPath(int index) const;

    // The setup dialog's load: a "Copies.dat" shorter than 100 bytes is first written as 100
    // blanks (keeping the titles it held).
    CopyIntoSet LoadForSetup();
    // The setup dialog's close: the titles and every text, each file replaced whole.
    platform::FileError Save(const CopyIntoSet& set);

    QString ReadText(int index);

private:
    platform::FileSystem& files_;
    QString folder_;
};

// The active copy-into text: its index is the program state's CopyIntoIndex (-1 none), and
// CopyIntoFinished tells the watcher that the filled text on the clipboard is to be stored.
struct CopyIntoState {
    QString CopyIntoRemainder;  // the active text, the template each copy fills
};

// Chooses text n, or ends it when it is the active one. A text without "%%" cannot be chosen:
// the message says so. `setCaptureChecks` refreshes the capture display.
void MenuCopyCopyInto(int index, core::AppState& app, CopyIntoState& state, CopyIntoStore& store,
                      platform::MessageBox& messages, const std::function<void()>& setCaptureChecks);
// Ends the copy into existing text.
void ClearCopyInto(core::AppState& app, CopyIntoState& state);

}  // namespace ovanta::capture_paste
