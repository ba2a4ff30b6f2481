/*
 * Runs the picture editor from opening a clip to leaving it, and serves its window, menus and
 * dialogs in between. ShowEditPic builds the model, commands, hold and window; openClip then loads
 * the clip into the model. Commands change the model and call the window's Showit. saveCanvas
 * writes the result over the clip or into a new slot, and exitEditor leads through the save
 * question to unload. A null window_ means that no editor is open, and many methods return at once
 * on it. Work that waits for the user, such as a GIF's transparent colour, is parked in members
 * until the answer comes.
 */
#include "graphics_editor/graphics_editor.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

#include <utility>

#include "core/formats/twips.h"
#include "core/look/colour_chooser_widgets.h"
#include "core/look/colour_choosers.h"
#include "core/look/dialog_steps.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_environment.h"
#include "core/look/notice_windows.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/keyboard_pasting_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/preview_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clipboard_slots.h"
#include "core/store/picture_check.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/canvas_saving.h"
#include "graphics_editor/flattening.h"
#include "graphics_editor/main_window_hold.h"
#include "graphics_editor/pattern_form.h"
#include "main_window/confirmation_dialogs.h"
#include "platform/message_box.h"

namespace ovanta::graphics_editor {

namespace {

constexpr auto kLayersUnreadable =
    "The layers of this picture clip cannot be read. Edit its flat picture instead?";
constexpr auto kNotEnoughMemory = "Not enough memory";

// "Save ?": the question of Exit while the canvas has changes, laid over the save panel.
class ExitForm : public main_window::QuestionDialog {
public:
    ExitForm(core::LookEnvironment& env, const core::MonitorInfo& monitor, QWidget* parent = nullptr)
        : QuestionDialog(
              env, core::DialogForm::ExitForm, 5400, 1500,
              {QStringLiteral("Exit Without Save"), QStringLiteral("Save Changes"), QStringLiteral("Cancel")},
              {1, 0, 2}, parent) {
        chrome().setTitle(QStringLiteral("Save ?"));
        chrome().load(monitor);
        env.sound().playExclamation();
        focusFirst();
    }
};

// Where "Save ?" stands (twips): over the save panel, or at the editor's right edge when the panel
// is narrower than it.
core::TwipsPoint exitFormPlace(const core::TwipsBox& editor, const core::TwipsBox& panel,
                               const core::TwipsBox& own) {
    // With the editor at 0 and 15000 wide, an own width of 5400 and a narrower panel, left is
    // 15000 - 5400 - 60 = 9540. The bottom edge ends 180 twips above the panel's top.
    const double left = panel.Width >= own.Width ? panel.Left : editor.Left + editor.Width - own.Width - 60;
    return {left, panel.Top - own.Height - 180};
}

// The rebuild's notice: "Please Wait", the program is re-sizing; it closes itself after a second.
class ResizingForm : public core::FramedDialog {
public:
    ResizingForm(core::LookEnvironment& env, const core::MonitorInfo& monitor)
        : FramedDialog(env, QStringLiteral("ResizingForm"), 3600, 1500,
                       core::ChromeParts::titleStripOnly(false, false)) {
        // Closing deletes the window, and that deletion is what ShowResizingForm listens for.
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(false);
        chrome().setTitle(QStringLiteral("Font or Scale Change"));
        setWindowTitle(QStringLiteral("Font or Scale Change"));
        core::addLabel(form(), this, QStringLiteral("Label1"), QStringLiteral("Please Wait"),
                       {0, 540, 3600, 285}, 9.75, Qt::AlignCenter);
        core::addLabel(form(), this, QStringLiteral("Label2"),
                       env.ProgramTitle + QStringLiteral(" is re-sizing"), {0, 900, 3600, 285}, 8.25,
                       Qt::AlignCenter);
        chrome().load(monitor);
        const core::TwipsBox self = chrome().windowTwips();
        move(core::twipsToPixels(core::centredOnMonitor(self.Width, self.Height, monitor).topLeft()));
        // The timer is bound to the form, so it does not fire if the form has been deleted
        // earlier.
        QTimer::singleShot(1000, this, &QWidget::close);
    }
};

}  // namespace

// p_ has to be declared before the members built from it, because members are initialised in the
// order of their declaration.
GraphicsEditor::GraphicsEditor(GraphicsEditorParts parts)
    : p_(parts),
      conversions_(p_.dataFiles, p_.messages),
      pick_(p_.pickMark, p_.mainWindow, p_.preview, p_.column, p_.host),
      print_(PrintFrameKind::Editor, p_.look, p_.print, p_.app.SwallowKeyPress, *this, 1.0) {}

GraphicsEditor::~GraphicsEditor() {
    // Made before the main window and the clipboard marker, the editor outlives them at the end.
    if (hold_) hold_->release();
    // Deleted while p_ still exists, since the form's destroyed signal calls the host through it.
    if (resizingForm_) delete resizingForm_.data();
    // The window goes while the model it was given still stands; the model is dropped only after
    // this body.
    window_.reset();
    hold_.reset();
}

int GraphicsEditor::SaveBmpAsJpeg(const QString& source, const QString& target, int quality, bool silent) {
    return conversions_.SaveBmpAsJpeg(source, target, quality, silent);
}

int GraphicsEditor::SaveBmpAsGif(const QString& source, const QString& target, bool transparent) {
    return conversions_.SaveBmpAsGif(source, target, transparent);
}

bool GraphicsEditor::IsBadPictureFile(const QString& path, const QString& kind) {
    return core::IsBadPictureFile(p_.dataFiles, path, kind);
}

QRect GraphicsEditor::EditorGeometry() {
    return window_ ? window_->geometry() : QRect();
}

QRect GraphicsEditor::SavePanelGeometry() {
    return window_ ? window_->savePanelGeometry() : QRect();
}

// Gives 11340 wide (3000 + 4800 + 3300 + 240) and 9900 high (4800 + 4500 + 600).
QSize GraphicsEditor::LayoutFitSize() {
    // Side by side along the bottom: the add, help and save panels; stacked on the right: the
    // "Graphic" and save panels, with the gaps of their places.
    return {3000 + 4800 + 3300 + 4 * 60, 4800 + 4500 + 60 + 480 + 60};
}

void GraphicsEditor::ShowResizingForm() {
    if (resizingForm_) return;
    const core::MonitorInfo monitor = core::dialogOpenerMonitor(p_.look, p_.mainWindow.Geometry());
    auto* form = new ResizingForm(p_.look, monitor);
    resizingForm_ = form;
    // The host hears of the end this way whether the timer, UnloadResizingForm or the editor's
    // destructor brought it about.
    QObject::connect(form, &QObject::destroyed, form, [this] { p_.host.resizingNoticeClosed(); });
    form->show();
    form->raise();
}

void GraphicsEditor::UnloadResizingForm() {
    if (resizingForm_) resizingForm_->close();
}

CanvasGeometry GraphicsEditor::geometry() const {
    CanvasGeometry g;
    // Needs model_, so this can be called only after ShowEditPic has made one.
    g.window = model_->canvas();
    g.twipsPerPixelX = model_->twipsPerPixelX();
    g.twipsPerPixelY = model_->twipsPerPixelY();
    g.screenScale = p_.app.Monitors.ScreenScale();
    return g;
}

void GraphicsEditor::activate() {
    if (!window_) return;
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

// Sets up an editor with an empty model and shows it; the clip's content comes later through
// openClip. A clip asked for while an editor is open is not taken up: the open window comes to the
// front and keeps its own clip.
void GraphicsEditor::ShowEditPic(core::CellRef SelectedClip) {
    if (window_) {
        activate();
        return;
    }
    clip_ = EditedClip{SelectedClip, p_.host.clipFiles(SelectedClip)};
    clipColour_.reset();
    const core::MonitorInfo monitor = p_.host.editorMonitor(SelectedClip.grid);
    monitor_ = monitor;
    // The model is made first because the commands and the window are both given a reference to
    // it.
    model_ =
        std::make_unique<EditorModel>(QSizeF(monitor.Width, monitor.Height), p_.app.Monitors.TwipsPerPixelX(),
                                      p_.app.Monitors.TwipsPerPixelY());
    model_->Scale = monitor.DpiScale;
    commands_ = std::make_unique<MenuCommands>(*model_, buffers_, static_cast<MenuCommandDialogs&>(*this));
    selectedText_.reset();
    buffers_.colours.startEditing();
    hold_ = std::make_unique<MainWindowHold>(p_.app, p_.mainWindow, p_.preview, p_.column, p_.marker);
    // Starts as if Save had just been used, so that pressing Save on an unchanged canvas does
    // nothing.
    LastSaveButton = 0;
    editedClipGone_ = false;
    window_ = std::make_unique<EditPic>(p_.look, p_.host.colourChoosers(), *model_, layout_, monitor, *this,
                                        p_.app.Settings.Record.ShapeDefaults, blocks_, p_.host.clock());
    blockDirection_ = blocks_.Direction;
    // The clamp keeps a stored direction outside 0 to 2 from indexing past the three buttons; 5
    // would check the last one.
    window_->DirOption[std::size_t(std::clamp(blockDirection_, 0, 2))]->setChecked(true);
    window_->showDrawnTools(textureColour_);
    window_->AngleIn->setText(QString::number(p_.app.Settings.Record.RotateAngle));
    window_->Showit();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// Tries the layers first and, if the user agrees, the flat picture. Each failure ends in unload,
// so the window does not stay open without a loaded canvas. Only lack of memory is announced; an
// unreadable clip closes the editor without a message.
void GraphicsEditor::openClip() {
    if (!window_) return;
    OpenedCanvas opened = openCanvas(p_.dataFiles, clip_, geometry());
    if (opened.status == OpenStatus::LayersUnreadable) {
        const platform::MessageAnswer answer =
            p_.messages.show(QString::fromLatin1(kLayersUnreadable), platform::MessageStyle::YesNo);
        if (answer != platform::MessageAnswer::Yes) {
            unload();
            return;
        }
        // This replaces the status as well, so the checks below judge the flat picture and no
        // longer the layers.
        opened = openFlatPicture(p_.dataFiles, clip_, geometry());
    }
    if (opened.status == OpenStatus::NotEnoughMemory) {
        p_.messages.show(QString::fromLatin1(kNotEnoughMemory), platform::MessageStyle::Ok);
        unload();
        return;
    }
    if (opened.status == OpenStatus::ClipUnreadable || opened.status == OpenStatus::LayersUnreadable) {
        unload();
        return;
    }
    model_->load(std::move(opened.items));
    const ClipLabels labels = readClipLabels(p_.dataFiles, clip_.files.description);
    // Kept for later: exitColour is given it along with the window's selected colour when the clip
    // is saved or left.
    clipColour_ = labels.colour;
    window_->setClipLabels(labels.name, labels.source,
                           colourButtonFor(labels.colour, window_->ColorOptions->colors()));
    window_->Showit();
    window_->ClipName->setFocus();
}

// Answers 0 to leave without saving, 1 to save and 2 to stay. A form closed without a choice has a
// negative answer, which becomes 2, so closing the question never throws changes away.
int GraphicsEditor::askSave() {
    const core::MonitorInfo monitor =
        p_.look.monitor(p_.look.MonitorIndexOfForm(core::pixelsToTwips(window_->geometry())));
    const core::TwipsBox editor = core::pixelsToTwips(window_->geometry());
    const core::TwipsBox panel = core::pixelsToTwips(window_->savePanelGeometry());
    return core::ShowDialog<ExitForm>(
        p_.look, monitor,
        [&](const core::MonitorInfo& on) { return std::make_unique<ExitForm>(p_.look, on, window_.get()); },
        [](ExitForm& form) { return form.answer() < 0 ? 2 : form.answer(); },
        [&](const core::TwipsBox& own) { return exitFormPlace(editor, panel, own); });
}

// Leaves the editor, asking first when the canvas has changes. The question is skipped for an
// unchanged canvas, but the clip's description is written on that path too.
void GraphicsEditor::exitEditor() {
    if (!window_) return;
    // The editor never goes under a running pick: the pick ends first, the exit follows it.
    if (pick_.waiting()) {
        exitAfterPick_ = true;
        pick_.cancel();
        return;
    }
    if (model_->CanvasChanged) {
        switch (askSave()) {
            case 1:
                // saveCanvas unloads the editor itself once the files are written. If writing
                // fails, the editor stays open, so nothing may be unloaded here.
                saveCanvas(0, true);
                return;
            case 2:
                return;
            default:
                break;
        }
    }
    const core::ColorRef colour = exitColour(window_->selectedColour(), clipColour_, clip_.TopRowClip());
    // Name, source note and colour are kept even when the drawing is left unsaved; the canvas
    // itself is not written here.
    writeExitDescription(p_.dataFiles, clip_.files.description, window_->clipSource(),
                         exitName(window_->clipName()), colour);
    // Taken off before the editor goes; unload puts it back if the current view asks for it.
    p_.mainWindow.SetTopMost(false);
    unload();
}

// Takes the editor down and brings the main window up to date. During an emergency exit it leaves
// everything as it is.
void GraphicsEditor::unload() {
    if (!window_) return;
    if (p_.app.EmergencyExit) return;
    // The window may be the one whose button brought us here: it goes once its event is done.
    print_.unload();
    // release empties window_ at once, so calls that arrive before the delayed deletion already
    // find no editor open.
    EditPic* window = window_.release();
    window->closingByExit_ = true;
    window->hide();
    window->deleteLater();
    hold_.reset();
    // A clip of the floating column needs only that list reloaded. For any other clip the sheet is
    // loaded first and the paste letters, if the view shows them, are drawn again after it.
    if (clip_.cell.grid == core::CellGrid::FloatingColumn) {
        p_.column.ReloadList();
    } else {
        p_.host.LoadSheet();
        const int keyboard = p_.app.Views.CurrentView.Keyboard;
        if (keyboard == 2) p_.pasteLetters.RedrawPasteLettersVertically();
        if (keyboard == 3) p_.pasteLetters.RedrawPasteLettersHorizontally();
    }
    if (p_.app.Views.CurrentView.OnTop != 0) p_.mainWindow.SetTopMost(true);
    // Comes after the reloading, and uses clip_.cell because a save may have moved the clip to
    // another slot.
    p_.host.selectCell(clip_.cell);
}

void GraphicsEditor::saveClip() {
    saveCanvas(0, false);
}

// Button 0 saves over the edited clip and button 1 makes a new one. The steps are: gather the
// request, render the clip in memory, write it, then refresh the lists. With closing set it saves
// even an unchanged canvas, and unloads the editor only after a successful write.
void GraphicsEditor::saveCanvas(int button, bool closing) {
    if (!window_) return;
    EditorModel& model = *model_;
    // Repeating the same button on an unchanged canvas does nothing, but going from Save to a new
    // clip, or back, still writes.
    if (!model.CanvasChanged && LastSaveButton == button && !closing) return;
    // Once the edited slot's clip has left the row, "Save" makes a new clip: no save ever writes
    // over another clip.
    const bool newClip = button == 1 || editedClipGone_;
    LastSaveButton = button;
    model.TagList = {0};
    model.TaggingOn = false;
    const bool changedBefore = model.CanvasChanged;
    // A save as a new clip leaves the mark standing, because the edited clip still lacks the
    // changes and Exit has to ask about them.
    if (button == 0) model.CanvasChanged = false;
    // Cancel stays disabled until the writing is over, and is enabled again below on success and
    // failure alike.
    window_->CancelBtn->setEnabled(false);
    core::PleaseWaitWindow saving(p_.look, core::PleaseWaitWindow::Kind::Saving, monitor_);
    saving.showNow();

    SaveRequest request;
    request.source = window_->clipSource();
    request.name = exitName(window_->clipName());
    request.colour = exitColour(window_->selectedColour(), clipColour_, newClip || clip_.TopRowClip());
    request.previewBox = core::thumbnailBoxPixels(p_.preview.ThumbnailBoxSize());
    request.programTitle = p_.look.ProgramTitle;
    request.window.Width = model.canvas().width();
    request.window.Height = model.canvas().height();
    request.window.TwipsPerPixelX = model.twipsPerPixelX();
    request.window.TwipsPerPixelY = model.twipsPerPixelY();
    bool scaleOk = false;
    // The window carries its scale as text in this property; text that is not a number counts as
    // 1.0.
    const double scale = window_->property("Tag").toString().toDouble(&scaleOk);
    request.window.WindowScale = scaleOk ? scale : 1.0;
    request.window.LargeGraphicFormat = qint16(p_.app.Settings.Record.LargeGraphicFormat);
    const SavedClip saved = makeSavedClip(model.Items, request);

    // A clip that could not be rendered becomes an ordinary error here. Both writing branches are
    // then skipped and the common failure path below reports it, with the old files untouched.
    platform::FileError error = saved.ok ? platform::FileError::None : platform::FileError::Other;
    core::ClipFileSet written = clip_.files;
    if (error == platform::FileError::None && newClip) {
        core::ClipboardSlots* slotRow = p_.host.clipSlots();
        const bool latestFirst = p_.app.Views.CurrentView.LatestFirst != 0;
        // Read before the new clip is placed, since placing moves the row and slotAfterNewClip
        // needs to know how it stood before.
        const bool rowWasFull = slotRow && slotRow->row().lastSlotIndex == core::kSlotCount - 1;
        const NewSlotClip placed = slotRow ? placeSavedClipInSlots(p_.dataFiles, *slotRow, latestFirst, saved)
                                           : NewSlotClip{-1, platform::FileError::Other};
        error = placed.error;
        // The slot is tested, not the error: a clip that got a slot is announced to the host and
        // followed by the editor even when an error came with it.
        if (placed.slot >= 0) {
            written = slotRow->files(placed.slot);
            p_.host.newSlotClipPlaced(placed.slot, request.name, request.colour);
            // The edited slot's clip moved with the row; the editor follows it.
            if (clip_.TopRowClip() && !editedClipGone_) {
                const std::optional<int> moved = slotAfterNewClip(clip_.cell.index, latestFirst, rowWasFull);
                if (moved) {
                    clip_.cell.index = *moved;
                    // The file names are fetched again with the new index; otherwise the next Save
                    // would write to the files of the slot's former place.
                    clip_.files = p_.host.clipFiles(clip_.cell);
                } else {
                    editedClipGone_ = true;
                }
            }
        }
    } else if (error == platform::FileError::None) {
        // A layer file whose name another system spelt differently is replaced under that name.
        const QString existingLayers = core::existingPathIgnoringCase(p_.dataFiles, written.layer);
        if (!existingLayers.isEmpty()) written.layer = existingLayers;
        error = replaceSavedClip(p_.dataFiles, core::storeRootsFor(p_.app), written, saved);
    }
    // The waiting window goes before any error message is shown.
    saving.close();
    window_->CancelBtn->setEnabled(true);
    if (error != platform::FileError::None) {
        // The old files stay whole and the canvas stays open with its changes.
        model.CanvasChanged = changedBefore || button == 0;
        p_.messages.show(
            QString::fromLatin1(error == platform::FileError::DiskFull ? " Disk is full ! "
                                                                       : " Disk error saving file ! "),
            platform::MessageStyle::Ok);
        return;
    }
    // A new clip leaves the remembered colour and the note box alone, since they belong to the
    // edited clip.
    if (!newClip) {
        clipColour_ = request.colour;
        // The box shows the note just written, so that Exit writes it again and never blanks it.
        window_->ClipSource->setText(savedSource(request.source, request.programTitle));
        if (clip_.TopRowClip()) p_.host.slotClipSaved(clip_.cell.index, request.name, request.colour);
    }
    // Only a clip saved in place in the floating column can do with the column's reload; a new
    // clip goes into the slots, so the sheet is loaded.
    if (clip_.cell.grid == core::CellGrid::FloatingColumn && !newClip)
        p_.column.ReloadList();
    else
        p_.host.LoadSheet();
    // written names the new slot's files or the edited clip's own, whichever was saved above.
    p_.host.autoSaveGraphicEdit(written, request.name);
    if (closing) {
        p_.mainWindow.SetTopMost(false);
        unload();
    }
}

void GraphicsEditor::saveAsNewClip() {
    saveCanvas(1, false);
}

// Flattens the canvas and lets the user choose a file. Most of the work ends here, but a
// transparent GIF is only prepared: transparentGifClick finishes it.
void GraphicsEditor::saveAsFile() {
    if (!window_ || model_->Mode != EditorMode::Editing) return;
    FlattenRequest flatten;
    flatten.twipsPerPixelX = model_->twipsPerPixelX();
    flatten.twipsPerPixelY = model_->twipsPerPixelY();
    // SetSnap also rounds the items to whole pixels and writes that back, so the model holds the
    // same places as the picture.
    const FlattenedCanvas flat = SetSnap(model_->Items, flatten);
    const std::optional<core::CanvasFileChoice> choice =
        p_.host.chooseCanvasFile(window_->clipName(), window_.get());
    // The editor may have been closed while the dialog was open, so window_ is tested again.
    if (!choice || !window_) return;
    if (choice->type != core::SaveFileType::TransparentGif) {
        p_.host.saveCanvasAsFile(*choice, flat.picture, std::nullopt);
        return;
    }
    // The file is written once the user has clicked the colour to be transparent.
    pendingGif_ = choice;
    // The picture and its bounds are kept together: the click comes in canvas coordinates and has
    // to be turned into a pixel of this cropped picture.
    pendingCanvas_ = flat.picture;
    pendingBounds_ = flat.bounds;
    model_->Mode = EditorMode::TransparentClick;
    window_->showPickNotice(flat.bounds.topLeft());
    window_->canvasView()->update();
}

// Ends the wait begun by saveAsFile. No point, or a point beside the drawn items, gives the file
// up; a point on them makes the colour there the transparent one.
void GraphicsEditor::transparentGifClick(std::optional<QPointF> canvasTwips) {
    if (!pendingGif_) return;
    const core::CanvasFileChoice choice = *pendingGif_;
    // Emptied before the host is called, so a second click during that call finds nothing to do.
    pendingGif_.reset();
    const QImage canvas = std::exchange(pendingCanvas_, QImage());
    if (model_ && model_->Mode == EditorMode::TransparentClick) model_->Mode = EditorMode::Editing;
    if (window_) window_->hidePickNotice();
    const auto pixel = [&]() -> std::optional<QPoint> {
        if (!canvasTwips || !model_) return std::nullopt;
        // Twips are divided down to whole pixels and then made relative to the bounds: 1234 twips
        // at 15 per pixel is column 82, which is column 2 of a picture whose bounds start at 80.
        const QPoint at(int(canvasTwips->x() / model_->twipsPerPixelX()),
                        int(canvasTwips->y() / model_->twipsPerPixelY()));
        if (!pendingBounds_.contains(at)) return std::nullopt;
        return at - pendingBounds_.topLeft();
    }();
    if (!pixel || canvas.isNull()) {
        p_.host.canvasFileGivenUp(choice);
        return;
    }
    p_.host.saveCanvasAsFile(choice, canvas, canvas.pixel(*pixel));
}

// Expects model_ to exist, which both callers check through window_. The snapping changes the
// items' places as well as giving the picture.
QImage GraphicsEditor::flattenedCanvas() {
    FlattenRequest flatten;
    flatten.twipsPerPixelX = model_->twipsPerPixelX();
    flatten.twipsPerPixelY = model_->twipsPerPixelY();
    return SetSnap(model_->Items, flatten).picture;
}

void GraphicsEditor::printCanvas() {
    if (!window_ || model_->Mode != EditorMode::Editing) return;
    print_.layout().PrintSizer = flattenedCanvas();
    // A monitor without a positive scale is taken as 1.0.
    print_.layout().setScale(monitor_.DpiScale > 0 ? monitor_.DpiScale : 1.0);
    PrintFrame& frame = print_.frame(window_.get(), monitor_);
    // 1000 twips below the window's top, centred across it.
    frame.move((window_->width() - frame.width()) / 2, core::twipsToPixel(1000));
    print_.show();
    frame.PrintItBtn->setFocus(Qt::OtherFocusReason);
}

void GraphicsEditor::printPositionChoosing() {
    // Flattened again so that the print layout gets the canvas as it is at this moment.
    if (window_ && model_) print_.layout().PrintSizer = flattenedCanvas();
}

// Shows the menu for the empty canvas, a text or a graphic, and passes the answer on. item is used
// as an index without a check, so it has to come from the present items.
void GraphicsEditor::contextMenu(std::optional<int> item, QPointF canvasTwips) {
    if (!window_ || !commands_) return;
    // The three flags tell the menu which buffers hold something to paste.
    EditorMenuState state{.GraphicCopied = buffers_.graphic.GraphicCopied,
                          .TextCopied = buffers_.text.TextCopied,
                          .ColorCopied = buffers_.colours.ColorCopied};
    const MenuPress press{canvasTwips};
    if (!item) {
        commands_->canvasCommand(p_.host.ShowEditorMenu(EditorMenu::Canvas, state, monitor_), press);
    } else if (model_->Items.PicItems[std::size_t(*item)].isText()) {
        if (p_.host.ShowEditorMenu(EditorMenu::Text, state, monitor_) == u"copy") {
            const PicItem& text = model_->Items.PicItems[std::size_t(*item)];
            copyText(buffers_.text, text, model_->Items.ItemTexts.value(*item), {text.Width, text.Height});
        }
    } else {
        const qint16 kind = model_->Items.PicItems[std::size_t(*item)].Kind;
        state.drawing = kind == qint16(ItemKind::LineDrawing) || kind == qint16(ItemKind::CurveDrawing);
        model_->CanvasChanged = true;
        const QString answer = p_.host.ShowEditorMenu(EditorMenu::Graphic, state, monitor_);
        if (answer == u"edit drawing") {
            // Returns without the Showit below, leaving the window to reopenDrawing.
            reopenDrawing(*item);
            return;
        }
        commands_->itemCommand(answer, press);
    }
    // The menu and its command have run by now, so window_ is tested again before use.
    if (window_) window_->Showit();
}

// Carries out one command of the text panel. Most style changes go into the settings first and are
// saved, then reach the item through CopytoDims at the end. Commands that must not restyle the
// item, or that were cancelled, return before that point.
void GraphicsEditor::textCommand(TextPanelCommand command) {
    if (!window_) return;
    EditorModel& model = *model_;
    EditPic& window = *window_;
    core::SettingsState& settings = p_.app.Settings;
    const TextDefaults defaults{settings.Record, settings.DrawFontName};
    // Every change of a default is kept at once.
    const auto save = [&] {
        core::SaveSettings(p_.dataFiles, p_.app.DataFolder, p_.app.ClipDataFolder, settings);
    };
    if (command == TextPanelCommand::Add) {
        const int n = model.LoadOne();
        PicItem& item = model.current();
        startTextItem(item, defaults, QFontDatabase::families(),
                      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        const QRectF box = newTextBox(model.canvas());
        item.Left = float(box.left());
        item.Top = float(box.top());
        item.Width = float(box.width());
        item.Height = float(box.height());
        model.TagList = {n};
        model.TaggingOn = false;
        model.CanvasChanged = true;
        {
            // Without the blocker, emptying the box would signal a text change as if the user had
            // typed.
            const QSignalBlocker quiet(window.TextInput);
            window.TextInput->clear();
        }
        // Set before Showit, so that a Selected command for the new item counts as already dealt
        // with.
        selectedText_ = n;
        window.Showit();
        window.TextInput->setFocus();
        return;
    }
    // All commands from here on work on the current item and are ignored unless it is a text.
    if (!model.current().isText()) return;
    PicItem& item = model.current();
    const int n = model.CurrentItem;
    switch (command) {
        case TextPanelCommand::Add:
            return;
        case TextPanelCommand::Selected:
            // A repeated selection of the same text neither takes its style again nor writes the
            // settings file.
            if (selectedText_ == n) return;
            selectedText_ = n;
            // Selecting a text makes its style the default, so the next change of one property
            // keeps the item's others.
            takeTextDefaults(item, defaults);
            save();
            return;
        case TextPanelCommand::Font: {
            bool ok = false;
            // Scale 1 offers the item's own point size, without any enlargement for the screen.
            QFont chosen = QFontDialog::getFont(&ok, itemFont(item, 1), &window, QString(),
                                                QFontDialog::DontUseNativeDialog);
            // The key that closed the dialog is not handled again.
            if (!ok) {
                p_.app.SwallowKeyPress = true;
                return;
            }
            settings.DrawFontName = chosen.family();
            // The settings keep whole points only, so a choice of 10.5 is stored as 11.
            settings.Record.DrawFontSize = qint16(std::lround(chosen.pointSizeF()));
            settings.Record.DrawFontBold = chosen.bold() ? -1 : 0;
            settings.Record.DrawFontItalic = chosen.italic() ? -1 : 0;
            settings.Record.DrawFontUnderline = chosen.underline() ? -1 : 0;
            save();
            break;
        }
        case TextPanelCommand::ForeColor:
        case TextPanelCommand::BackColor: {
            const bool fore = command == TextPanelCommand::ForeColor;
            // A reference into the settings, so one branch serves both colours: it supplies the
            // chooser's starting colour and receives the chosen one.
            qint32& colour = fore ? settings.Record.DrawTextForeColor : settings.Record.DrawTextBackColor;
            const std::optional<qint32> chosen = pickColour(colour);
            if (!chosen) {
                p_.app.SwallowKeyPress = true;
                return;
            }
            colour = *chosen;
            save();
            break;
        }
        case TextPanelCommand::Transparent:
            // This is stored as 1 or 0, and drawItem fills the text's background only for 0.
            settings.Record.DrawTextTransparent = window.TextTransparentCheck->isChecked() ? 1 : 0;
            save();
            break;
        case TextPanelCommand::Border:
            settings.Record.DrawTextBorder = window.TextBorderCheck->isChecked() ? 1 : 0;
            save();
            break;
        case TextPanelCommand::Typed:
            model.Items.ItemTexts[n] = boxTextToItemText(window.TextInput->toPlainText());
            break;
        case TextPanelCommand::MakeGraphical: {
            // A transparent text is left as a text.
            if (item.Transparent == 1) return;
            const QSize pixels(int(std::lround(item.Width / model.twipsPerPixelX())),
                               int(std::lround(item.Height / model.twipsPerPixelY())));
            // The picture is made while the item still counts as a text; Kind changes only
            // afterwards.
            model.Items.Pictures[std::size_t(n)] =
                textPicture(item, model.Items.ItemTexts.value(n), pixels, p_.look.ScreenScale);
            item.Kind = qint16(ItemKind::Picture);
            // The true size comes from the rounded pixels: at 15 twips per pixel a width of 1000
            // gives 67 pixels, so 1005 twips.
            item.TrueWidth = float(pixels.width() * model.twipsPerPixelX());
            item.TrueHeight = float(pixels.height() * model.twipsPerPixelY());
            model.CanvasChanged = true;
            window.Showit();
            // Leaves before CopytoDims, since the item is a picture now and takes no text style.
            return;
        }
    }
    model.CanvasChanged = true;
    CopytoDims(defaults, item);
    window.Showit();
}

namespace {
// A line box as the spelling check walks it.
class LineSpellBox : public main_window::SpellBox {
public:
    explicit LineSpellBox(QLineEdit* box) : box_(box) {}
    QString text() const override { return box_->text(); }
    void select(int start, int length) override { box_->setSelection(start, length); }
    void replace(int start, int end, const QString& word) override {
        QString text = box_->text();
        // end is the place after the last character replaced, so start 4 and end 7 take out three
        // characters.
        text.replace(start, end - start, word);
        box_->setText(text);
    }

private:
    QLineEdit* box_;
};

// The text panel's box as the spelling check walks it: in the item's form, CR LF at each break.
class TextInputSpellBox : public main_window::SpellBox {
public:
    explicit TextInputSpellBox(QPlainTextEdit* box) : box_(box) {}
    QString text() const override { return boxTextToItemText(box_->toPlainText()); }
    void select(int start, int length) override {
        QTextCursor cursor = box_->textCursor();
        // Start and end are converted separately, because a selection across a line break is
        // shorter in the box than in the item's text.
        cursor.setPosition(boxPosition(start));
        cursor.setPosition(boxPosition(start + length), QTextCursor::KeepAnchor);
        box_->setTextCursor(cursor);
        box_->ensureCursorVisible();
    }
    void replace(int start, int end, const QString& word) override {
        // Both places count in the item's form, so the word is exchanged there and the whole text
        // converted back. Setting the text anew also clears the box's undo history.
        QString whole = text();
        whole.replace(start, end - start, word);
        box_->setPlainText(itemTextToBoxText(whole));
    }

private:
    // A place in the item's text as a place in the box: every CR before it is not there.
    int boxPosition(int itemPosition) const {
        // In "ab", CR, LF, "cd" the c stands at 4; one CR comes before it, so its place in the box
        // is 3. Places outside the text are moved to its nearest end.
        const QString whole = text();
        const int cut = std::clamp(itemPosition, 0, int(whole.size()));
        return cut - int(QStringView(whole).left(cut).count(u'\r'));
    }
    QPlainTextEdit* box_;
};
}  // namespace

void GraphicsEditor::spellCheckTexts() {
    if (!window_) return;
    // The three boxes are kept as members because textBox, clipName and clipSource hand out
    // references to them during the check.
    textBox_ = std::make_unique<TextInputSpellBox>(window_->TextInput);
    nameBox_ = std::make_unique<LineSpellBox>(window_->ClipName);
    sourceBox_ = std::make_unique<LineSpellBox>(window_->ClipSource);
    std::vector<bool> shown;
    // One entry for each item, in the items' order. While a flood pick is running none counts as
    // shown.
    for (const PicItem& item : model_->Items.PicItems)
        shown.push_back(item.live() && model_->Mode != EditorMode::FloodPick);
    const TextDefaults defaults{p_.app.Settings.Record, p_.app.Settings.DrawFontName};
    const int before = model_->CurrentItem;
    spellCheckCanvas(p_.host.spellCheck(), p_.app.DialogResult, model_->Items, shown, *this, window_.get());
    if (model_->CurrentItem != before && model_->current().isText()) CopytoDims(defaults, model_->current());
    // The check may have run for a long time with its own windows, so window_ is tested once more.
    if (window_) window_->Showit();
}

// Makes the text the current and only tagged item, so that the panel's box shows it while the
// check walks through it. The index is not checked.
void GraphicsEditor::showTextItem(int index) {
    model_->CurrentItem = index;
    model_->TagList = {index};
    window_->Showit();
}

// Valid only once spellCheckTexts has made the boxes; the same holds for the two methods below.
main_window::SpellBox& GraphicsEditor::textBox() {
    return *textBox_;
}

main_window::SpellBox& GraphicsEditor::clipName() {
    return *nameBox_;
}

main_window::SpellBox& GraphicsEditor::clipSource() {
    return *sourceBox_;
}

void GraphicsEditor::cancelFlood() {
    if (!window_ || !commands_) return;
    commands_->endFlood();
    window_->Showit();
}

void GraphicsEditor::floodClick(QPointF canvasTwips) {
    if (!window_ || !commands_) return;
    commands_->floodSecondStep({canvasTwips});
    window_->Showit();
}

std::optional<qint32> GraphicsEditor::pickColour(qint32 initial) {
    core::ColorChoosers& choosers = p_.host.colourChoosers();
    // The chosen colour is read only after the chooser was confirmed. No value means cancelled,
    // and the caller then leaves its colour alone.
    if (!choosers.PickAColor(initial, window_.get())) return std::nullopt;
    return choosers.ChosenColor();
}

std::optional<PatternChoice> GraphicsEditor::choosePattern(int patternMode, qint32 patternColour,
                                                           bool colourCopied, qint32 copiedColour) {
    return ShowPaternForm(p_.look, p_.app, p_.host.colourChoosers(), monitor_, window_.get(), patternMode,
                          patternColour, colourCopied, copiedColour);
}

void GraphicsEditor::showFloodNotice(QPointF place) {
    // unload drops the window but not commands_, so the notice methods test for a window
    // themselves.
    if (window_) window_->showFloodNotice(place);
}

void GraphicsEditor::hideFloodNotice() {
    if (window_) window_->hideFloodNotice();
}

}  // namespace ovanta::graphics_editor
