#pragma once

#include <QChar>
#include <QFontMetricsF>

#include <array>
#include <memory>

namespace ovanta::main_window {

// Each character's advance in one font, in pixels, measured once: a table of 256-character
// pages, each made when a character of it is first asked for. A character that takes its shape
// from its neighbours (Arabic, Syriac, Thaana and Indic letters, combining marks, surrogates)
// has no advance of its own: its text must be measured whole.
class CharacterAdvances {
public:
    // The advance of c, or a negative value for a character that is shaped with its neighbours.
    double advance(QChar c, const QFontMetricsF& metrics);
    void clear();

private:
    using Page = std::array<double, 256>;
    std::array<std::unique_ptr<Page>, 256> pages_;
};

}  // namespace ovanta::main_window
