#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "core/formats/monitors.h"
#include "core/ports/graphics_editor_port.h"
#include "core/store/clip_saver.h"
#include "core/store/clip_store_paths.h"
#include "core/store/picture_conversions.h"
#include "graphics_editor/canvas_opening.h"
#include "graphics_editor/canvas_spelling.h"
#include "graphics_editor/clip_pick.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor/menu_commands.h"
#include "graphics_editor/panel_layout.h"
#include "graphics_editor/print_panel.h"

namespace ovanta::core {
class AppState;
class ClipboardSlots;
class ColorChoosers;
class FloatingColumnPort;
class KeyboardPastingPort;
class LookEnvironment;
class MainWindowFramePort;
class OwnClipboardMarker;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {

class MainWindowHold;

// The editor's pop-up menus, and what enables their items.
enum class EditorMenu { Canvas, Graphic, Text };
struct EditorMenuState {
    bool GraphicCopied = false;
    bool TextCopied = false;
    bool ColorCopied = false;
    bool drawing = false;  // the item is a line or curve drawing
};

// What the editor asks of the program around it.
class GraphicsEditorHost {
public:
    virtual ~GraphicsEditorHost() = default;
    // The files of a slot, a cell of the shown sheet or of the open floating column.
    virtual core::ClipFileSet clipFiles(core::CellRef cell) = 0;
    // The monitor the editor covers: the floating column's for its clips, else the main window's.
    virtual core::MonitorInfo editorMonitor(core::CellGrid grid) = 0;
    // The sheet read again into the main window, its redraw held meanwhile.
    virtual void LoadSheet() = 0;
    // After a clip pick: the main window's menu labels and minimise box usable again.
    virtual void enableMainWindowMenus() = 0;
    // The edited cell becomes the current cell.
    virtual void selectCell(core::CellRef cell) = 0;
    // The clip colours' buttons; made once the store is.
    virtual core::ColorChoosers& colourChoosers() = 0;
    // The window rebuild's notice has closed: the tray icon again.
    virtual void resizingNoticeClosed() = 0;
    // The top-row slots, none before the store is made.
    virtual core::ClipboardSlots* clipSlots() = 0;
    // A new clip has taken `slot`: the row's captions and the new clip's colour shown, and the
    // reminder of full slots as a capture gives it.
    virtual void newSlotClipPlaced(int slot, const QString& name, core::ColorRef colour) = 0;
    // A slot's clip was saved in place: its cell shows the name and colour, even while the main
    // window is hidden behind the editor.
    virtual void slotClipSaved(int slot, const QString& name, core::ColorRef colour) = 0;
    // A saved edit copied into the picture folder, when the settings ask for saved edits.
    virtual void autoSaveGraphicEdit(const core::ClipFileSet& files, const QString& name) = 0;
    // A pop-up menu at the pointer on the editor's monitor, modal; its answer (ResultText), ""
    // for none.
    virtual QString ShowEditorMenu(EditorMenu which, const EditorMenuState& state,
                                   const core::MonitorInfo& monitor) = 0;
    // The spelling check the program's other text boxes use.
    virtual main_window::SpellCheck& spellCheck() = 0;
    // The program's clock: the editor's repeats and waits.
    virtual platform::Clock& clock() = 0;
    // "Save as File": the type and path chosen over `owner` (none when cancelled), then the
    // flattened canvas written there, or the choice given up (the numbered names put back).
    virtual std::optional<core::CanvasFileChoice> chooseCanvasFile(const QString& clipName,
                                                                   QWidget* owner) = 0;
    virtual core::SaveOutcome saveCanvasAsFile(const core::CanvasFileChoice& choice, const QImage& canvas,
                                               std::optional<QRgb> transparentColour) = 0;
    virtual void canvasFileGivenUp(const core::CanvasFileChoice& choice) = 0;
    // "Graphic From File": the picture file chosen in the open dialog over `owner`, which the
    // numbered names learn; none when cancelled.
    virtual std::optional<QString> chooseImportFile(QWidget* owner) = 0;
};

struct GraphicsEditorParts {
    core::LookEnvironment& look;
    core::AppState& app;
    platform::FileSystem& dataFiles;
    platform::MessageBox& messages;
    core::MainWindowFramePort& mainWindow;
    core::PreviewPort& preview;
    core::KeyboardPastingPort& pasteLetters;
    core::FloatingColumnPort& column;
    core::OwnClipboardMarker& marker;
    GraphicsEditorHost& host;
    // "Graphic From Clip"'s mark, which the main window answers.
    ClipPickMark pickMark;
    // "Print Now" and "Printer Setup" on the printer of the run.
    PrintRoad& print;
};

// The graphics editor as the program sees it: the picture conversions, the editor window opened
// on a clip and left by its Exit road, and the rebuild's notice.
class GraphicsEditor : public core::GraphicsEditorPort,
                       public EditPicRoads,
                       private MenuCommandDialogs,
                       private CanvasSpellView,
                       private PrintPanelOwner {
public:
    explicit GraphicsEditor(GraphicsEditorParts parts);
    ~GraphicsEditor() override;

    int SaveBmpAsJpeg(const QString& source, const QString& target, int quality, bool silent) override;
    int SaveBmpAsGif(const QString& source, const QString& target, bool transparent) override;
    bool IsBadPictureFile(const QString& path, const QString& kind) override;
    QRect EditorGeometry() override;
    QRect SavePanelGeometry() override;
    QSize LayoutFitSize() override;
    void ShowResizingForm() override;
    void UnloadResizingForm() override;
    void ShowEditPic(core::CellRef SelectedClip) override;

    bool isOpen() const { return window_ != nullptr; }
    EditPic* window() const { return window_.get(); }
    QWidget* resizingForm() const { return resizingForm_; }
    // The print panel: its layout, and its frame once "Print" has shown it.
    PrintPanel& printPanel() { return print_; }
    // Brings an open editor to the front (a second instance's command while it is open).
    void activate();

private:
    void openClip() override;
    void exitEditor() override;
    void saveClip() override;
    void saveAsNewClip() override;
    void saveAsFile() override;
    void printCanvas() override;
    void printPositionChoosing() override;
    void printPanelLeft(PrintPanelExit) override {}
    void printerSetupChoosing() override {}
    // The canvas flattened, as "Print" and each position take it.
    QImage flattenedCanvas();
    void contextMenu(std::optional<int> item, QPointF canvasTwips) override;
    void floodClick(QPointF canvasTwips) override;
    void textCommand(TextPanelCommand command) override;
    void spellCheckTexts() override;
    void drawnCommand(DrawnCommand command, int value) override;
    void pictureCommand(PictureCommand command, bool anticlockwise) override;
    void transparentGifClick(std::optional<QPointF> canvasTwips) override;
    void cancelClipPick() override;
    void cancelFlood() override;
    // "Clip Art": the picker, then the chosen picture covering the canvas, transparent.
    void addClipArt();
    // "Graphic From File": the chosen picture shrunk into the canvas, its true size kept.
    void addFromFile();
    // "Graphic From Clip": the picture of a clip picked in the main window, added as
    // "Graphic From File" adds a file's.
    void addFromClip();
    // "Edit Drawing": the drawing's record opened again on the surface, unless it is refused.
    void reopenDrawing(int item);
    // A colour dialog's answer kept in `colour`; false when cancelled.
    bool chooseInto(qint32& colour);
    void showTextItem(int index) override;
    main_window::SpellBox& textBox() override;
    main_window::SpellBox& clipName() override;
    main_window::SpellBox& clipSource() override;

    std::optional<qint32> pickColour(qint32 initial) override;
    std::optional<PatternChoice> choosePattern(int patternMode, qint32 patternColour, bool colourCopied,
                                               qint32 copiedColour) override;
    void showFloodNotice(QPointF place) override;
    void hideFloodNotice() override;

    // 0 exit without saving, 1 save changes, 2 stay.
    int askSave();
    // "Save" (0) into the edited clip, "Save as New Clip" (1) into a new top-row clip;
    // `closing`: asked by Exit's question, the editor closes after it.
    void saveCanvas(int button, bool closing);
    // Leaves the editor: the hold given back, the window gone, the sheet or column read again.
    void unload();
    CanvasGeometry geometry() const;

    GraphicsEditorParts p_;
    core::PictureConversions conversions_;
    PanelLayout layout_;
    EditedClip clip_;
    std::optional<core::ColorRef> clipColour_;
    int LastSaveButton = 0;        // the save button used last in this editing
    bool editedClipGone_ = false;  // the edited slot's clip fell off the row after a new clip
    core::MonitorInfo monitor_;
    std::unique_ptr<EditorModel> model_;
    std::unique_ptr<MainWindowHold> hold_;
    std::unique_ptr<EditPic> window_;
    QPointer<QWidget> resizingForm_;
    ClipPick pick_;
    // Exit or the window manager's close came while the pick waited: it runs once the wait is over.
    bool exitAfterPick_ = false;
    // What the menus copied, kept for the program's run.
    EditorCopyBuffers buffers_;
    // The colour blocks' settings, from their defaults at the program's start; the direction
    // chosen takes effect at the next gradient.
    BlockStyle blocks_;
    int blockDirection_ = 1;
    qint32 textureColour_ = 0;
    int textureWidth_ = 1;
    std::unique_ptr<MenuCommands> commands_;
    std::optional<int> selectedText_;
    // A transparent GIF waiting for the click on its colour: where it goes and the flattened
    // canvas with its place (canvas pixels).
    std::optional<core::CanvasFileChoice> pendingGif_;
    QImage pendingCanvas_;
    QRect pendingBounds_;
    PrintPanel print_;
    std::unique_ptr<main_window::SpellBox> textBox_, nameBox_,
        sourceBox_;  // the text item whose look the defaults hold
};

}  // namespace ovanta::graphics_editor
