#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "core/ports/text_editor_port.h"

// The text clean-up functions: each takes a text and returns a new one, keeps no state and
// reads no setting. Line breaks are CR and LF; the usual break is CR LF. Every function runs in
// one pass over its text, so a pasted megabyte is cleaned at once.
namespace ovanta::text_editor::TextCleanUp {

// Removes ">" quoting and the blanks around it at the start and after every line break.
QString StripEmailChevrons(QStringView text);
// Drops every character whose code point is 127 or more.
QString StripHighAscii(QStringView text);
// Every CR not followed by LF gets an LF after it.
QString FixSingleReturns(QStringView text);
// Joins lines broken by a single CR or CR LF into their paragraph; only lines of 35
// characters or more when `mode` keeps short lines. A paragraph break (a blank line) stays.
QString WordWrapText(QStringView text, core::WordWrapMode mode);
// Removes blanks at the start of the text and of each line, and runs of blanks.
QString StripSpaces(QStringView text);
// Removes trailing blanks of lines, leading and trailing line breaks, and leaves at most one
// blank line between lines; a text of nothing but blanks and breaks comes back as it was.
QString StripBlankLines(QStringView text);
// A blank line after every line.
QString AddLineFeeds(QStringView text);
// One line break fewer in every run of breaks; blank-only lines count as empty.
QString RemoveLineFeeds(QStringView text);
// A capital at the start of each sentence, small letters elsewhere (A to Z only).
QString SentenceCase(QStringView text);
// A capital at the start of each word, small letters elsewhere (A to Z only).
QString CapitaliseWords(QStringView text);
// The whole text as one paragraph: its breaks and tabs become single blanks.
QString CombineParagraphs(QStringView text);
// Each CR becomes "<br>", each LF is dropped.
QString CrToHtmlBreaks(QStringView text);

// Plain text from HTML: tags, entities, scripts, comments, lists and tables, wrapped after
// the first blank at column 75. A text without "<" comes back as it is. Unclosed tags,
// comments and rows count as closed at the end of the text.
QString StripHTML(QStringView html);
// The character of an entity written without "&" and ";": a number (decimal, or hexadecimal
// after "x") or an HTML 4 name. Nothing for an unknown name or a number that is no character.
std::optional<QString> DecodeEntity(QStringView name);
// Every "&nbsp" (any case, with its ";") and every no-break space becomes a blank.
QString ReplaceNbsp(QStringView text);
// Drops every blank; other white space stays.
QString RemoveAllSpaces(QStringView text);
// Equal, letter case included.
bool ExactlyEqual(QStringView a, QStringView b);

}  // namespace ovanta::text_editor::TextCleanUp
