/*
 * Runs the smaller menu commands on the editor window that exists at the moment of the call. The
 * window is asked for anew from EditorWindows and is not kept here, so a command that works on its
 * text or focus ends when there is none. Dialogs, the printer and the main window are reached
 * through the services, and lasting choices go into the settings record before it is saved.
 * SwallowKeyPress keeps the key that ended a dialog from acting again in the editor. Between
 * commands only the command picker and its last place are held.
 */
#include "text_editor/editor_tools.h"

#include <QTextCursor>

#include <algorithm>
#include <cmath>

#include "core/formats/display_scale.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "text_editor/command_picker.h"
#include "text_editor/editor_print.h"
#include "text_editor/editor_windows.h"
#include "text_editor/tabs_form.h"
#include "text_editor/text_positions.h"

namespace ovanta::text_editor {

namespace {

constexpr int kSmallestFontSize = 6;
constexpr int kDialogCancelled = 8;  // DialogResult of a cancelled dialog

// The record keeps a style that is on as -1, the form in which pasteFromPicker tests SoundOnPaste,
// so a plain 1 would not match such a test.
qint16 flag(bool on) {
    return on ? qint16(-1) : qint16(0);
}

// The words follow a colon in EdSaveAs's message, so they have no capital and no full stop. Codes
// without words of their own get the general reason.
QString fileErrorReason(platform::FileError error) {
    switch (error) {
        case platform::FileError::AccessDenied:
            return QStringLiteral("access was denied");
        case platform::FileError::NotFound:
            return QStringLiteral("its folder does not exist");
        case platform::FileError::DiskFull:
            return QStringLiteral("the disk is full");
        default:
            return QStringLiteral("the file could not be written");
    }
}

}  // namespace

void storeEditorFont(core::SettingsRecord& settings, const QString& family, double shownPoints, bool bold,
                     bool italic, bool underline, double scale) {
    settings.EditorFontName = core::toFixedBytes<core::SettingsRecord::kFontNameSize>(
        core::unicodeFontNameBytes(family, core::SettingsRecord::kFontNameSize));
    // The size is rounded as shown and again after the division. 15 points at scale 1.5 are kept
    // as 10; 7 points give 4.67, round to 5 and are raised to 6. A scale of zero or less counts as
    // 1.
    const double points = std::lround(shownPoints) / (scale > 0 ? scale : 1.0);
    settings.EditorFontSize = qint16(std::max<long>(kSmallestFontSize, std::lround(points)));
    settings.EditorFontBold = flag(bold);
    settings.EditorFontItalic = flag(italic);
    settings.EditorFontUnderline = flag(underline);
}

QByteArray textFileBytes(const QString& storedText) {
    return storedText.toUtf8();
}

EditorTools::EditorTools(EditorToolsContext context, EditorWindows& editor) : c_(context), editor_(editor) {}

EditorTools::~EditorTools() {
    // The picker is made without an owner window, so it is deleted here. The pointer is null once
    // the picker has deleted itself, and deleting null does nothing.
    delete picker_.data();
}

void EditorTools::showMessage(const QString& text) {
    editor_.showMessage(text);
}

void EditorTools::EdMenuFont() {
    EditClip* window = editor_.window();
    if (!window) return;
    // Raised before the chooser and again at the end, so the flag stands on return whatever
    // happened to it while the chooser ran.
    c_.state.SwallowKeyPress = true;
    window->Text1->setFocus();
    const std::optional<QFont> chosen = c_.services.chooseFont(window->Text1->font(), window);
    if (chosen) {
        window->Text1->setFont(*chosen);
        // The size the user sees in points at 96 DPI, whatever DPI the desktop reports.
        const double toolkitOne = core::toolkitPointSize(1.0, *window->Text1);
        const double shown = chosen->pointSizeF() / (toolkitOne > 0 ? toolkitOne : 1.0);
        const double scale = c_.look.monitor(window->chrome().LayoutMonitorIndex).Scale;
        storeEditorFont(c_.state.Settings.Record, chosen->family(), shown, chosen->bold(), chosen->italic(),
                        chosen->underline(), scale);
        editor_.SaveSettings();
    }
    c_.state.SwallowKeyPress = true;
}

void EditorTools::EdMenuTabOptions() {
    EditClip* window = editor_.window();
    if (!window) return;
    TabsForm form(c_.look, c_.state, QRect(window->pos(), window->size()),
                  c_.state.Views.CurrentView.OnTop != 0, window);
    form.exec();
    // The width is read however the form was closed. The limits keep it within what the one-byte
    // field can hold.
    c_.state.Settings.Record.TabWidth = quint8(std::clamp(form.width(), 0, 32));
    editor_.SaveSettings();
}

// Both jumps move the editor's own keyboard position, so that Enter and the arrows act there;
// the key-up of the Enter that chose them from the Tab Key menu does nothing more.
void EditorTools::EdMenuTabToClipName() {
    EditClip* window = editor_.window();
    if (!window) return;
    editor_.SetSwallowKeyPress();
    // A toggle: from the name box it goes to the text, and from any other position, a colour
    // button included, to the name box.
    window->TabPosition = window->TabPosition == tab_position::Name ? tab_position::Text : tab_position::Name;
    window->ShowTabbing();
}

void EditorTools::EdMenuTabToColor() {
    EditClip* window = editor_.window();
    if (!window) return;
    editor_.SetSwallowKeyPress();
    window->TabPosition = tab_position::FirstColour;
    window->ShowTabbing();
}

void EditorTools::EdSaveAs() {
    EditClip* window = editor_.window();
    if (!window) return;
    core::NumberedNames& names = c_.services.numberedNames();
    // Suggesting a name moves the shared numbering on, so its state is kept first; a cancelled
    // dialog puts it back and the number is not used up.
    const core::NumberedNames::State kept = names.state();
    names.NextNumberedFileName(u"txt", window->ClipName->text(),
                               core::SaveAsSuggestion(c_.state.Settings.Record.SaveAsSuggestion));
    platform::SaveFileRequest request;
    request.owner = window;
    request.title = QStringLiteral("Save as text");
    request.filterName = QStringLiteral("Text");
    request.pattern = QStringLiteral("*.txt");
    request.defaultExtension = QStringLiteral("txt");
    request.proposedPath = names.NumberedFileName();
    const std::optional<QString> path = c_.services.fileDialogs().saveFile(request);
    if (!path) {
        c_.state.SwallowKeyPress = true;
        names.restore(kept);
        return;
    }
    // The path the user settled on replaces the suggestion before the numbering learns from it, so
    // a changed name is the one that counts next time.
    names.setNumberedFileName(*path);
    names.LearnNumberedName();
    const platform::FileError error =
        c_.files.writeFileAtomic(*path, textFileBytes(storedText(window->Text1->toPlainText())));
    if (error != platform::FileError::None) {
        showMessage(
            QStringLiteral("The text could not be saved as \"%1\": %2.").arg(*path, fileErrorReason(error)));
    }
}

void EditorTools::PrintSub(int orientation) {
    c_.state.SwallowKeyPress = true;
    EditClip* window = editor_.window();
    if (!window) return;
    const QString text = storedText(window->Text1->toPlainText());
    if (text.isEmpty()) return;
    platform::PrinterSetup& printer = c_.services.printerSetup();
    printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Without a printer the text goes to a PDF file of the user's choosing.
    const std::optional<QString> pdf =
        platform::choosePdfFile(printer, c_.services.fileDialogs(), window, QStringLiteral("Clip.pdf"));
    if (!pdf) {
        showMessage(platform::kNothingPrintedMessage.toString());
        return;
    }
    // The box's font is sized for the screen. The stored size is the one at scale 1, so the print
    // does not grow with the monitor's scale.
    QFont font = window->Text1->font();
    if (c_.state.Settings.Record.EditorFontSize > 0)
        font.setPointSizeF(c_.state.Settings.Record.EditorFontSize);
    const std::unique_ptr<platform::PrintJob> job = platform::startPrintJob(printer, *pdf);
    const QString failure =
        job ? PrintText(job->device(), text, font) : QStringLiteral("There is no printer.");
    if (!failure.isEmpty()) qWarning("The text was not printed: %s", qPrintable(failure));
    // A job that could not be started has already set a failure, and the test stops there, so
    // finish is not called on a null job.
    if (!failure.isEmpty() || !job->finish()) showMessage(platform::kPageNotPrintedMessage.toString());
}

void EditorTools::EdPrintSetup() {
    EditClip* window = editor_.window();
    c_.services.printerSetup().SetPrinterOrientation(window);
    c_.state.SwallowKeyPress = true;
}

void EditorTools::EdMenuMouse() {
    EditClip* window = editor_.window();
    if (!window) return;
    const bool mainShown = c_.services.MainWindowVisible();
    // The editor is hidden only together with the main window; if that was hidden already, the
    // editor stays on the screen during the capture.
    if (mainShown) {
        c_.services.SetMainWindowVisible(false);
        window->hide();
    }
    const MouseCapture answer = c_.services.CaptureMousePosition();
    if (mainShown) c_.services.SetMainWindowVisible(true);
    window->show();
    if (answer == MouseCapture::Cancelled) {
        // A cancelled capture can leave its code in the shared result; it is cleared so that the
        // next reader does not take it for its own. Other codes are left alone.
        if (c_.look.DialogResult() == kDialogCancelled) c_.look.DialogResult() = 0;
        return;
    }
    window->raise();
    window->activateWindow();
    showMessage(answer == MouseCapture::Captured ? kMouseCapturedMessage.toString()
                                                 : kMouseClipboardLockedMessage.toString());
}

void EditorTools::EdMenuScriptHelper() {
    // There is one picker at a time; a second call brings the open one to the front.
    if (picker_) {
        picker_->raise();
        picker_->activateWindow();
        return;
    }
    auto* picker = new Helperform(c_.look);
    picker_ = picker;
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setWindowFlag(Qt::WindowStaysOnTopHint, c_.state.Views.CurrentView.OnTop != 0);
    QObject::connect(picker, &Helperform::pasteText, picker,
                     [this](const QString& text) { pasteFromPicker(text); });
    QObject::connect(picker, &Helperform::escaped, picker, [this] { c_.state.SwallowKeyPress = true; });
    QObject::connect(picker, &QDialog::finished, picker, [this, picker] {
        // The place is read while the picker still exists. deleteLater waits for the event loop,
        // so the signal that is running can finish first, and asking for it twice does no harm.
        pickerPlace_ = picker->pos();
        picker->deleteLater();
    });
    const QPoint place = pickerPlace_;
    // The frame is laid out for the monitor that holds the single pixel at the kept place. Before
    // the first closing in a run that place is 0,0.
    picker->chrome().load(
        c_.look.monitor(c_.look.MonitorIndexOfForm(core::pixelsToTwips(QRect(place, QSize(1, 1))))));
    picker->move(place);
    picker->setPictures(c_.services.HelpPicture(PickerPicture::ClipIdentifier),
                        c_.services.HelpPicture(PickerPicture::MousePosition));
    picker->show();
    picker->raise();
    picker->activateWindow();
}

void EditorTools::pasteFromPicker(const QString& text) {
    EditClip* window = editor_.window();
    if (!window) return;
    // Straight into the text at the caret, one undo step; the user's clipboard stays as it was.
    window->raise();
    window->activateWindow();
    QTextCursor caret = window->Text1->textCursor();
    caret.beginEditBlock();
    // textCursor gives a copy of the caret, and inserting through it replaces a selection if there
    // is one.
    caret.insertText(text);
    caret.endEditBlock();
    window->Text1->setTextCursor(caret);
    window->Text1->setFocus();
    if (c_.state.Settings.Record.SoundOnPaste == -1) c_.services.PlayPop();
}

void EditorTools::EdMenuScriptChecking() {
    EditorSession& session = editor_.session();
    session.setScriptChecking(!session.scriptChecking());
    // The switch is held by the session and changes even without a window. Label 5 is the number
    // by which RunEditorMenuCommand reaches this method.
    if (EditClip* window = editor_.window())
        window->setMenuCaption(5, (session.scriptChecking() ? kScriptCheckingOn : kScriptCheckingOff).toString());
}

void EditorTools::editorLoaded() {
    if (EditClip* window = editor_.window()) window->setMenuCaption(5, kScriptCheckingOn.toString());
}

void EditorTools::editorUnloaded() {
    // Closing a shown picker goes through its finished handler, so its place is kept for the next
    // opening.
    if (picker_) picker_->close();
}

Helperform* EditorTools::picker() const {
    return picker_;
}

bool EditorTools::CommandPickerOpen() const {
    // A finished picker lives on until the event loop deletes it, so the pointer alone does not
    // prove that it is open.
    return picker_ && picker_->isVisible();
}

}  // namespace ovanta::text_editor
