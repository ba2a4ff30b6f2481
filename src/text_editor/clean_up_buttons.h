#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <functional>

namespace ovanta::text_editor {

// The editor's eleven clean-up buttons, in the order of their focus numbers.
enum class CleanUpButton {
    CaseUpper,
    CaseProper,
    StripSpacesBtn,
    StripHTMLBtn,
    StripParaBtn,
    LineFeedBtn,
    CaseLower,
    CaseSentence,
    StripLineFeedsBtn,
    StripEmailBtn,
    StripNonASCIIBtn,
};
inline constexpr int kCleanUpButtonCount = 11;

struct CleanUpButtonInfo {
    CleanUpButton button;
    const char* control;
    const char* caption;
    int tabPosition;
    const char* helpKey;
    // The selection is set again to the offsets it had before the conversion.
    bool restoresSelection;
};
const std::array<CleanUpButtonInfo, kCleanUpButtonCount>& cleanUpButtons();
const CleanUpButtonInfo& cleanUpButton(CleanUpButton button);
// The button whose focus number that is, or nullptr.
const CleanUpButtonInfo* cleanUpButtonAt(int tabPosition);

// The variants that the mouse press or Ctrl+Enter chose.
struct CleanUpVariants {
    bool LineFeedsAlternate = false;  // Line Feeds removes breaks
    bool WordWrapAlternate = false;   // Word Wrap joins all lines
};

// One button's conversion of a text with CR LF breaks; properCase is the program's proper-case rule.
QString convertCleanUp(CleanUpButton button, QStringView text, const CleanUpVariants& variants,
                       const std::function<QString(const QString&)>& properCase);

// A button run on the selection [start, end) or, when it is empty, on the whole text.
struct CleanUpRun {
    QString text;
    bool restoreSelection = false;  // set the selection to start..end again
};
CleanUpRun runCleanUp(CleanUpButton button, QStringView text, qsizetype start, qsizetype end,
                      const CleanUpVariants& variants,
                      const std::function<QString(const QString&)>& properCase);

}  // namespace ovanta::text_editor
