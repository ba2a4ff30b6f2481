#pragma once

#include "core/ports/text_editor_port.h"
#include "text_editor/clean_options.h"

namespace ovanta::core {
class LookEnvironment;
}

namespace ovanta::text_editor {

// The editor's windows that are still to come.
class TextEditorStillToBuild {
public:
    virtual ~TextEditorStillToBuild() = default;
    virtual bool IsEditorOpen() = 0;
    virtual bool UnloadEditor() = 0;
    virtual void SetEditorSelection(core::TextSelection selection) = 0;
    virtual core::TextSelection EditorSelection() = 0;
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual void SetTimerEnabled(core::TextEditorTimer timer, bool enabled) = 0;
    virtual std::optional<QString> ShowFinderForm() = 0;
    virtual QPoint SpellCursorPos() = 0;
    virtual void ShowEditClip(const core::ClipEditRequest& request) = 0;
    virtual void ReturnToEditor(bool onTop) = 0;
};

// The text tools as the rest of the program reaches them: the clean-up functions and their
// option dialogs answered here, the editor's windows by `windows` until they exist.
class TextTools : public core::TextEditorPort {
public:
    TextTools(core::LookEnvironment& look, core::AppState& state, core::FileLayer& files,
              TextEditorStillToBuild& windows)
        : look_(look), state_(state), txt_(state, files), automatic_(state, files), windows_(windows) {}

    QString StripEmailChevrons(const QString& text) override;
    QString StripHTML(const QString& text) override;
    QString ReplaceNbsp(const QString& text) override;
    QString StripHighAscii(const QString& text) override;
    QString FixSingleReturns(const QString& text) override;
    QString WordWrapText(const QString& text, core::WordWrapMode mode) override;
    QString StripSpaces(const QString& text) override;
    QString StripBlankLines(const QString& text) override;
    QString AddLineFeeds(const QString& text) override;
    QString CombineParagraphs(const QString& text) override;
    QString CrToHtmlBreaks(const QString& text) override;
    QString CapitaliseWords(const QString& text) override;

    bool IsEditorOpen() override { return windows_.IsEditorOpen(); }
    bool UnloadEditor() override { return windows_.UnloadEditor(); }
    void SetEditorSelection(core::TextSelection selection) override {
        windows_.SetEditorSelection(selection);
    }
    core::TextSelection EditorSelection() override { return windows_.EditorSelection(); }
    void SetControlsEnabled(bool enabled) override { windows_.SetControlsEnabled(enabled); }
    void SetTimerEnabled(core::TextEditorTimer timer, bool enabled) override {
        windows_.SetTimerEnabled(timer, enabled);
    }
    std::optional<QString> ShowFinderForm() override { return windows_.ShowFinderForm(); }
    QPoint SpellCursorPos() override { return windows_.SpellCursorPos(); }
    void ShowEditClip(const core::ClipEditRequest& request) override { windows_.ShowEditClip(request); }
    void ReturnToEditor(bool onTop) override { windows_.ReturnToEditor(onTop); }

    // Both centred on the main window's monitor: the floating column has no place of its own yet.
    void ShowTxtSettings(const core::MonitorInfo& opener) override;
    void ShowAutoTxtSettings() override;

private:
    core::LookEnvironment& look_;
    core::AppState& state_;
    TxtSettings txt_;
    AutoTxtSettings automatic_;
    TextEditorStillToBuild& windows_;
};

}  // namespace ovanta::text_editor
