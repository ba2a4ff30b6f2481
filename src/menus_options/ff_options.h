#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "core/formats/settings_record.h"

namespace ovanta::menus_options {

// SettingsRecord.FFFollowUp: what the FF button types after its paste.
inline constexpr int kFollowUpNothing = 4;
inline constexpr int kFollowUpClip = 5;

// The stored form of a typed follow-up identifier, or nothing when it is refused. An empty
// text is none (four blanks). Otherwise only a letter and digits are taken, and the text must
// be an identifier IsValidClipId accepts once its letter is upper case; it is stored upper
// case, without leading zeros, blank-padded to 4: "a0012" -> "A12 ". A text with anything
// else in it ("A1X2") is refused, as the pasters would read another clip from it.
std::optional<core::FixedBytes<4>> followUpClipField(QStringView typed);

// The refusal of an identifier: "Bad clip identifier (<text>)".
QString badClipIdMessage(const QString& typed);

// Who opened the FF options, told by DialogResult: 37 the main window, 47 the floating column,
// anything else the view options dialog.
enum class FFOptionsOpener { MainWindow, FloatingColumn, ViewOptions };
inline constexpr int kFFOptionsFromMainWindow = 37;
inline constexpr int kFFOptionsFromFloatingColumn = 47;
// Reads the opener and clears 37 and 47, as the dialog's load does.
FFOptionsOpener takeFFOptionsOpener(qint32& dialogResult);

// The three choices of the dialog.
struct FFChoices {
    int keepText = 0;  // FFNoClear: 0 erase first, 1 leave the text
    int followUp = 0;  // FFOption 0..5
    QString clip;      // CelRef as typed
    bool operator==(const FFChoices&) const = default;
};

// What the dialog shows at its load: the record's choices, the identifier without its blanks.
FFChoices ffChoicesOf(const core::SettingsRecord& record);

// The close: the identifier is checked first; refused, the record is left untouched and the
// refusal's message is returned. Accepted, the three fields are written together (option 5
// with an empty box becomes 4) and nothing is returned: the caller saves the record.
std::optional<QString> commitFFChoices(const FFChoices& chosen, core::SettingsRecord& record);

// The help panel's texts for "key", "clip", "erase" and "help"; paragraphs are divided by one
// empty line (CR LF CR LF).
struct HelpText {
    QString title;
    QString text;
};
HelpText ffOptionsHelp(const QString& key);

}  // namespace ovanta::menus_options
