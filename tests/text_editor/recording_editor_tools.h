#pragma once

#include "doubles/fake_file_dialogs.h"
#include "doubles/pdf_printer.h"
#include "text_editor/editor_tools.h"

namespace ovanta::testing {

// The editor tools' desktop with scripted answers: the font chooser's font (none: cancelled),
// the save dialogs, the main window's visibility, the mouse-position window's answer and the
// pointer.
class RecordingEditorTools : public text_editor::EditorToolsServices {
public:
    std::optional<QFont> font;
    FakeFileDialogs dialogs;
    core::NumberedNames names;
    PdfPrinter pdf;
    bool mainVisible = true;
    QList<bool> visibleDuringCapture;  // the main window, then the editor
    QWidget* editor = nullptr;
    text_editor::MouseCapture capture = text_editor::MouseCapture::Captured;
    int pops = 0;
    QPoint pointer;               // where the pointer stands
    int spellPointerTimers = 0;   // the pointer timer's starts

    std::optional<QFont> chooseFont(const QFont&, QWidget*) override { return font; }
    platform::FileDialogs& fileDialogs() override { return dialogs; }
    core::NumberedNames& numberedNames() override { return names; }
    platform::PrinterSetup& printerSetup() override { return pdf; }
    bool MainWindowVisible() override { return mainVisible; }
    void SetMainWindowVisible(bool visible) override { mainVisible = visible; }
    text_editor::MouseCapture CaptureMousePosition() override {
        visibleDuringCapture = {mainVisible, editor && editor->isVisible()};
        return capture;
    }
    void PlayPop() override { ++pops; }
    QPixmap HelpPicture(text_editor::PickerPicture) override { return {}; }
    QPoint PointerPosition() override { return pointer; }
    void StartSpellPointerTimer() override { ++spellPointerTimers; }
};

}  // namespace ovanta::testing
