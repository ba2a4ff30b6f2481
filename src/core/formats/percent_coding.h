#pragma once

#include <QString>

#include <optional>

#include "core/formats/text_helpers.h"

namespace ovanta::core {

// Percent-encoding of texts for web addresses and forms, as the script functions Encode$
// and Decode$ use it. Characters are encoded as their UTF-8 bytes (RFC 3986); decoding
// takes escaped bytes as UTF-8 and, where they are not valid UTF-8, each byte as its
// Windows-1252 character, so texts encoded by older programs still decode.
//
// Scripts hold a double quote inside a value as kHiddenQuote. The encoders turn it back into
// a quote first; the decoders hide every quote of their result that way.

// Keeps 0-9, A-Z, a-z, "-", ".", "_" and "~"; every other character becomes "%" and two
// upper-case hexadecimal digits per UTF-8 byte ("A b" gives "A%20b").
QString UrlEncodeText(const QString& text);
// The same, with a blank as "+".
QString FormEncodeText(const QString& text);

// Every "%" and the hexadecimal number after it becomes that byte; every other character
// stays. nullopt when a "%" is not followed by two hexadecimal digits, or by one at the very
// end of the text (which decodes alone).
std::optional<QString> UrlDecodeText(const QString& text);
// The same, and a "+" of the text (not an escaped one) becomes a blank.
std::optional<QString> FormDecodeText(const QString& text);

}  // namespace ovanta::core
