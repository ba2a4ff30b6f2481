#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

#include "core/formats/twips.h"

// Readable Qt values in gtest failure messages. gtest finds these by argument-dependent
// lookup, so they live in the namespace of the Qt types.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Printable ASCII as it is, every other byte as \xNN.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    static const char hex[] = "0123456789ABCDEF";
    *out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
            *out << c;
        } else {
            *out << "\\x" << hex[byte >> 4] << hex[byte & 0xF];
        }
    }
    *out << '"';
}

namespace ovanta::core {

inline void PrintTo(const TwipsPoint& point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ") twips";
}

inline void PrintTo(const TwipsSize& size, std::ostream* out) {
    *out << size.Width << " x " << size.Height << " twips";
}

inline void PrintTo(const TwipsBox& box, std::ostream* out) {
    *out << '(' << box.Left << ", " << box.Top << ") " << box.Width << " x " << box.Height << " twips";
}

}  // namespace ovanta::core
