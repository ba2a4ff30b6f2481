#include "text_editor/text_tools.h"

#include "core/formats/shared_codes.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "text_editor/clean_options_dialogs.h"
#include "text_editor/text_clean_up.h"

namespace ovanta::text_editor {

QString TextTools::StripEmailChevrons(const QString& text) {
    return TextCleanUp::StripEmailChevrons(text);
}
QString TextTools::StripHTML(const QString& text) {
    return TextCleanUp::StripHTML(text);
}
QString TextTools::ReplaceNbsp(const QString& text) {
    return TextCleanUp::ReplaceNbsp(text);
}
QString TextTools::StripHighAscii(const QString& text) {
    return TextCleanUp::StripHighAscii(text);
}
QString TextTools::FixSingleReturns(const QString& text) {
    return TextCleanUp::FixSingleReturns(text);
}
QString TextTools::WordWrapText(const QString& text, core::WordWrapMode mode) {
    return TextCleanUp::WordWrapText(text, mode);
}
QString TextTools::StripSpaces(const QString& text) {
    return TextCleanUp::StripSpaces(text);
}
QString TextTools::StripBlankLines(const QString& text) {
    return TextCleanUp::StripBlankLines(text);
}
QString TextTools::AddLineFeeds(const QString& text) {
    return TextCleanUp::AddLineFeeds(text);
}
QString TextTools::CombineParagraphs(const QString& text) {
    return TextCleanUp::CombineParagraphs(text);
}
QString TextTools::CrToHtmlBreaks(const QString& text) {
    return TextCleanUp::CrToHtmlBreaks(text);
}
QString TextTools::CapitaliseWords(const QString& text) {
    return TextCleanUp::CapitaliseWords(text);
}

void TextTools::ShowTxtSettings(const core::MonitorInfo& opener) {
    // The caller's request code names the window it came from; it is spent here.
    state_.DialogResult = 0;
    const bool onTop = state_.Views.CurrentView.OnTop == -1;
    text_editor::ShowTxtSettings(look_, txt_, opener, onTop);
}

void TextTools::ShowAutoTxtSettings() {
    const bool onTop = state_.Views.CurrentView.OnTop == -1;
    text_editor::ShowAutoTxtSettings(look_, automatic_, look_.monitor(look_.MainMonitorIndex), onTop);
}

}  // namespace ovanta::text_editor
