#include "text_editor/clean_up_buttons.h"

#include <algorithm>

#include "text_editor/text_clean_up.h"

namespace ovanta::text_editor {

namespace {

using B = CleanUpButton;

const std::array<CleanUpButtonInfo, kCleanUpButtonCount> kButtons{{
    {B::CaseUpper, "CaseUpper", "Upper Case", 3, "caseu", true},
    {B::CaseProper, "CaseProper", "Proper Case", 4, "casep", true},
    {B::StripSpacesBtn, "StripSpacesBtn", "Sp&aces", 5, "spaces", true},
    {B::StripHTMLBtn, "StripHTMLBtn", "HTML", 6, "html", false},
    {B::StripParaBtn, "StripParaBtn", "Blank lines", 7, "para", true},
    {B::LineFeedBtn, "LineFeedBtn", "Line &Feeds", 8, "crtocrlf", false},
    {B::CaseLower, "CaseLower", "Lower Case", 9, "casel", true},
    {B::CaseSentence, "CaseSentence", "Se&ntence Case", 10, "cases", true},
    {B::StripLineFeedsBtn, "StripLineFeedsBtn", "Word Wrap", 11, "lf", true},
    {B::StripEmailBtn, "StripEmailBtn", "Email >", 12, "eml", false},
    {B::StripNonASCIIBtn, "StripNonASCIIBtn", "ASCI&I", 13, "ascii", false},
}};

}  // namespace

const std::array<CleanUpButtonInfo, kCleanUpButtonCount>& cleanUpButtons() {
    return kButtons;
}

const CleanUpButtonInfo& cleanUpButton(CleanUpButton button) {
    return kButtons[std::size_t(button)];
}

const CleanUpButtonInfo* cleanUpButtonAt(int tabPosition) {
    const auto it = std::find_if(kButtons.begin(), kButtons.end(), [&](const CleanUpButtonInfo& info) {
        return info.tabPosition == tabPosition;
    });
    return it == kButtons.end() ? nullptr : &*it;
}

QString convertCleanUp(CleanUpButton button, QStringView text, const CleanUpVariants& variants,
                       const std::function<QString(const QString&)>& properCase) {
    namespace T = TextCleanUp;
    switch (button) {
        case B::CaseUpper:
            return text.toString().toUpper();
        case B::CaseProper:
            return properCase(text.toString());
        case B::StripSpacesBtn:
            return T::StripSpaces(text);
        case B::StripHTMLBtn:
            return T::ReplaceNbsp(T::StripHTML(text));
        case B::StripParaBtn:
            return T::StripBlankLines(text);
        case B::LineFeedBtn: {
            const QString fixed = T::FixSingleReturns(text);
            return variants.LineFeedsAlternate ? T::RemoveLineFeeds(fixed) : T::AddLineFeeds(fixed);
        }
        case B::CaseLower:
            return text.toString().toLower();
        case B::CaseSentence:
            return T::SentenceCase(text);
        case B::StripLineFeedsBtn:
            return T::WordWrapText(text, variants.WordWrapAlternate ? core::WordWrapMode::JoinAll
                                                                    : core::WordWrapMode::KeepShortLines);
        case B::StripEmailBtn:
            return T::StripEmailChevrons(text);
        case B::StripNonASCIIBtn:
            return T::StripHighAscii(text);
    }
    return text.toString();
}

CleanUpRun runCleanUp(CleanUpButton button, QStringView text, qsizetype start, qsizetype end,
                      const CleanUpVariants& variants,
                      const std::function<QString(const QString&)>& properCase) {
    start = std::clamp<qsizetype>(start, 0, text.size());
    end = std::clamp<qsizetype>(end, start, text.size());
    CleanUpRun run;
    run.restoreSelection = cleanUpButton(button).restoresSelection;
    if (end > start) {
        run.text = text.left(start).toString() +
                   convertCleanUp(button, text.mid(start, end - start), variants, properCase) +
                   text.mid(end).toString();
    } else {
        run.text = convertCleanUp(button, text, variants, properCase);
    }
    return run;
}

}  // namespace ovanta::text_editor
