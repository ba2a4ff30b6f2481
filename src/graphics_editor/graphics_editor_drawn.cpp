// The editor's shapes, drawings and colour blocks: the panels' commands on the model.
#include <algorithm>

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/art_form.h"
#include "graphics_editor/clip_art.h"
#include "graphics_editor/drawn_items.h"
#include "graphics_editor/free_rotation.h"
#include "graphics_editor/graphics_editor.h"
#include "graphics_editor/item_arranging.h"
#include "graphics_editor/new_block_form.h"
#include "graphics_editor/picture_import.h"
#include "graphics_editor/picture_item_operations.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::graphics_editor {

// The caller's variable is both the dialog's starting colour and the place for the answer.
// Cancelling leaves it untouched, and callers return on false, so a cancelled choice is neither
// saved nor redrawn.
bool GraphicsEditor::chooseInto(qint32& colour) {
    const std::optional<qint32> chosen = pickColour(colour);
    if (!chosen) return false;
    colour = *chosen;
    return true;
}

// The meaning of `value` depends on the command: a shape number, a width, a line or curve flag, a
// block action or a texture. Cases that break reach the common refresh at the end; cases that
// return, such as a cancelled dialog or a command without its block, leave the display as it is.
void GraphicsEditor::drawnCommand(DrawnCommand command, int value) {
    if (!window_) return;
    EditorModel& model = *model_;
    EditPic& window = *window_;
    core::SettingsState& settings = p_.app.Settings;
    core::ShapeDefaults& shape = settings.Record.ShapeDefaults;
    const double screenScale = p_.app.Monitors.ScreenScale();
    // Every change of the shape tool's defaults is kept at once.
    const auto save = [&] {
        core::SaveSettings(p_.dataFiles, p_.app.DataFolder, p_.app.ClipDataFolder, settings);
    };
    // These three flags describe the state before the command runs. AddShape, StartDrawing and
    // AddBlock change the items afterwards, so the flags must not be read as describing the new
    // item.
    const bool drawing = window.Painter->isOpen();
    const bool onShape = model.current().live() && model.current().Kind == qint16(ItemKind::Shape);
    const bool onBlock = model.current().live() && model.current().Kind == qint16(ItemKind::ColourBlock);
    // The thickness and colours redraw a drawing that is open, else the current shape.
    const auto redraw = [&] {
        // An open drawing goes first, even when the current item is a shape. With several items
        // selected no shape is redrawn; the new default is still saved.
        if (drawing)
            window.Painter->update();
        else if (onShape && !model.multipleSelection())
            DrawShape(model, shape);
    };
    switch (command) {
        case DrawnCommand::AddShape:
            Untag(model);
            addShapeItem(model, shape, screenScale);
            break;
        case DrawnCommand::ChooseShape:
            shape.Shape = qint16(value);
            save();
            if (!drawing && onShape) DrawShape(model, shape);
            break;
        case DrawnCommand::LineWidth:
            shape.LineWidth = qint16(value);
            save();
            redraw();
            break;
        case DrawnCommand::ShapeBackColour:
        case DrawnCommand::LineColour:
        case DrawnCommand::FillColour: {
            // The reference points straight into the settings record, so the dialog's answer is
            // already in place when save() writes the record. A cancelled dialog returns before
            // that.
            qint32& colour = command == DrawnCommand::ShapeBackColour ? shape.BackColor
                             : command == DrawnCommand::LineColour    ? shape.LineColor
                                                                      : shape.FillColor;
            if (!chooseInto(colour)) return;
            save();
            redraw();
            break;
        }
        case DrawnCommand::StartDrawing: {
            Untag(model);
            addShapeItem(model, shape, screenScale);
            // A value of 1 opens a curve and any other value a line. The second argument is the
            // opposite of `curve`: true for a new line, false for a new curve.
            const bool curve = value == 1;
            window.startDrawing(curve ? DrawingModel::newCurve() : DrawingModel::newLine(), !curve);
            break;
        }
        case DrawnCommand::FinishDrawing: {
            if (!drawing) return;
            // The figures, picture and position are all taken from the painter before endDrawing()
            // closes the drawing; keep that order.
            const DrawingModel finished = window.Painter->drawing();
            const QImage picture = window.Painter->picture(false);
            // geometry() is relative to the painter's parent, so the view's position is subtracted
            // to get a place within the canvas view. A painter at (120, 90) with the view at (100,
            // 50) gives (20, 40).
            const QRect place = window.Painter->geometry().translated(-window.canvasView()->pos());
            finishDrawing(model, finished, picture, place);
            window.endDrawing();
            window.showDrawnTools(textureColour_);
            window.startCrop();
            break;
        }
        case DrawnCommand::AddBlock: {
            Untag(model);
            model.CanvasChanged = true;
            const std::optional<QSizeF> size = ShowNewBlockForm(p_.look, monitor_, &window);
            if (!size) return;
            addBlockItem(model, *size, blocks_.SolidColor, screenScale);
            break;
        }
        case DrawnCommand::BlockAction:
            if (!onBlock) return;
            // A value of 0 stays 0 and anything else becomes 1. This is the one place where
            // blockDirection_ is copied into the block style, so choosing a direction alone
            // changes no block.
            blocks_.Action = value == 0 ? 0 : 1;
            blocks_.Direction = blockDirection_;
            colourBlock(model, blocks_);
            break;
        case DrawnCommand::BlockBackColour:
            if (!chooseInto(blocks_.SolidColor)) return;
            // A current block is recoloured at once, with Action set to 1. Without one the colour
            // is just kept, and AddBlock uses it for the next new block.
            if (onBlock) {
                blocks_.Action = 1;
                colourBlock(model, blocks_);
            }
            break;
        // From here to Direction the commands only store settings. A block already on the canvas
        // shows them no earlier than the next BlockAction.
        case DrawnCommand::FromColour:
            if (!chooseInto(blocks_.FromColor)) return;
            break;
        case DrawnCommand::ToColour:
            if (!chooseInto(blocks_.ToColor)) return;
            break;
        case DrawnCommand::Shades:
            blocks_.Shades = value;
            break;
        case DrawnCommand::Rainbow:
            blocks_.Rainbow = value;
            break;
        case DrawnCommand::Direction:
            blockDirection_ = value;
            break;
        case DrawnCommand::TextureColour:
            if (!chooseInto(textureColour_)) return;
            break;
        case DrawnCommand::TextureWidth:
            textureWidth_ = value;
            break;
        case DrawnCommand::Texture:
            // Checked before Untag, so that pressing a texture with no colour block current leaves
            // the selection alone. The colour and width come from the earlier TextureColour and
            // TextureWidth commands.
            if (!onBlock) return;
            Untag(model);
            textureBlock(model, value, textureColour_, textureWidth_);
            break;
    }
    window.showDrawnTools(textureColour_);
    window.Showit();
}

// `item` indexes PicItems and DrawingData in parallel and is not range-checked here, so the caller
// must pass an existing item. Any kind other than CurveDrawing is decoded as a line.
void GraphicsEditor::reopenDrawing(int item) {
    if (!window_) return;
    const PicItem& picked = model_->Items.PicItems[std::size_t(item)];
    const bool curve = picked.Kind == qint16(ItemKind::CurveDrawing);
    const std::optional<DrawingFigures> figures =
        decodeDrawingData(model_->Items.DrawingData[std::size_t(item)], curve);
    // A record that does not hold together never reaches the drawing.
    if (!figures) {
        p_.look.sound().playExclamation();
        window_->Showit();
        return;
    }
    // The selection changes only after the record has decoded, so a refused one leaves it as it
    // was. FinishDrawing later passes the model without an item number, which is why the item is
    // made current before the surface opens.
    model_->CurrentItem = item;
    model_->TagList = {item};
    window_->startDrawing(DrawingModel::reopened(*figures, curve ? DrawMode::Curve : DrawMode::Line), true);
}

// The three adding commands do their own redraw and return at once; only the two turns go on to
// the code below the switch, and only they use `anticlockwise`.
void GraphicsEditor::pictureCommand(PictureCommand command, bool anticlockwise) {
    if (!window_) return;
    EditorModel& model = *model_;
    EditPic& window = *window_;
    switch (command) {
        case PictureCommand::ClipArt:
            addClipArt();
            return;
        case PictureCommand::FromFile:
            addFromFile();
            return;
        case PictureCommand::FromClip:
            addFromClip();
            return;
        case PictureCommand::QuarterTurn:
        case PictureCommand::FreeTurn:
            break;
    }
    const int n = model.CurrentItem;
    if (command == PictureCommand::QuarterTurn) {
        if (turnItemQuarter(model.Items, n, anticlockwise)) model.CanvasChanged = true;
        window.Showit();
        return;
    }
    // Without a usable angle the focus goes back to the input box, and nothing is turned or saved.
    const std::optional<double> angle = rotationRequest(window.AngleIn->text());
    if (!angle) {
        window.AngleIn->setFocus(Qt::OtherFocusReason);
        return;
    }
    core::SettingsState& settings = p_.app.Settings;
    // The setting keeps whole degrees, while the turn below uses the angle as entered. It is saved
    // before the turn, so it stays even if the turn fails.
    settings.Record.RotateAngle = qint16(wholeDegrees(*angle));
    core::SaveSettings(p_.dataFiles, p_.app.DataFolder, p_.app.ClipDataFolder, settings);
    ImageTurner turner;
    // rotateItem takes the direction in the opposite sense to turnItemQuarter, hence the negation.
    // The canvas counts as changed only when the turn succeeds.
    if (rotateItem(model.Items, n, *angle, !anticlockwise, model.twipsPerPixelX(), model.twipsPerPixelY(), turner))
        model.CanvasChanged = true;
    else
        p_.messages.show(QStringLiteral("Not enough memory"), platform::MessageStyle::Ok);
    window.Showit();
}

void GraphicsEditor::addClipArt() {
    EditorModel& model = *model_;
    EditPic& window = *window_;
    Untag(model);
    model.CanvasChanged = true;
    // A file that cannot be read gives a null image, which serves as the sign of a missing picture
    // both before and after the picker.
    const auto load = [&](int n) {
        const platform::FileResult<QByteArray> bytes = p_.dataFiles.readFile(clipArtPath(p_.app.ProgramFolder, n));
        return bytes.ok() ? core::readPicture(bytes.value, core::PictureSource::UserFile) : QImage();
    };
    std::array<QImage, kClipArtCount> pictures;
    bool missing = false;
    for (int n = 0; n < kClipArtCount; ++n) {
        pictures[std::size_t(n)] = load(n);
        missing = missing || pictures[std::size_t(n)].isNull();
    }
    // Missing files do not stop the command: after the message the picker still opens with the
    // pictures that loaded.
    if (missing) p_.messages.show(QStringLiteral("One or more Clipart Files are missing!"), platform::MessageStyle::Ok);
    const std::optional<int> chosen = ShowArtForm(p_.look, p_.app, monitor_, pictures, &window);
    // The editor may have closed while the picker was open, so window_ is tested again before the
    // references taken above are used.
    if (!chosen || !window_) return;
    const int n = model.LoadOne();
    PicItem& item = model.current();
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = kNeverRotated;
    // The file's own transparency becomes the item's transparent colour over full-colour pixels.
    const QImage picture = load(*chosen).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        p_.messages.show(QStringLiteral("The image file is missing !"), platform::MessageStyle::Ok);
        // The item was already created by LoadOne, so a failed second read marks it deleted
        // instead of leaving an empty picture on the canvas.
        item.Deleted = 1;
        window.Showit();
        return;
    }
    // The colour of the top-left pixel is the drawing's background.
    item.Transparent = 1;
    model.Items.TransparentColours[std::size_t(n)] = picture.pixel(0, 0);
    const double scale = p_.app.Monitors.ScreenScale();
    // The true size is in twips: at 15 twips per pixel and a scale of 1, a picture 200 pixels wide
    // gets 3000. It is kept apart from the displayed size, which clipArtPlace works out from the
    // canvas.
    item.TrueWidth = float(picture.width() * model.twipsPerPixelX() * scale);
    item.TrueHeight = float(picture.height() * model.twipsPerPixelY() * scale);
    const core::TwipsBox place = clipArtPlace(QSizeF(item.TrueWidth, item.TrueHeight), model.canvas());
    item.Left = float(place.Left);
    item.Top = float(place.Top);
    item.Width = float(place.Width);
    item.Height = float(place.Height);
    model.Items.Pictures[std::size_t(n)] = picture;
    window.Showit();
}

void GraphicsEditor::addFromFile() {
    EditorModel& model = *model_;
    model.CanvasChanged = true;
    Untag(model);
    const std::optional<QString> path = p_.host.chooseImportFile(window_.get());
    if (!path) {
        p_.app.SwallowKeyPress = true;
        return;
    }
    if (!window_) return;
    const std::optional<QImage> picture = importedPicture(p_.dataFiles, *path);
    if (!picture) {
        p_.messages.show(badFileFormatMessage(), platform::MessageStyle::Ok);
        return;
    }
    // addPictureItem returns the new item's index, which becomes the current item; the old tags
    // were cleared before the dialog opened.
    model.CurrentItem = addPictureItem(model.Items, *picture, model.canvas(), model.twipsPerPixelX(),
                                       model.twipsPerPixelY(), p_.app.Monitors.ScreenScale());
    window_->Showit();
}

void GraphicsEditor::addFromClip() {
    // The button stays usable during the wait: a second press waits for nothing more.
    if (pick_.waiting()) return;
    EditorModel& model = *model_;
    model.CanvasChanged = true;
    Untag(model);
    // The waiting state is set before run() and cleared after it, ahead of every later return that
    // still has a window.
    window_->setClipPickWaiting(true);
    const std::optional<PickedClipFiles> picked = pick_.run();
    if (!window_) return;
    window_->setClipPickWaiting(false);
    // An exit asked for during the wait wins even if a clip was picked. The flag is cleared first
    // so that it cannot close the editor after a later pick.
    if (exitAfterPick_) {
        exitAfterPick_ = false;
        exitEditor();
        return;
    }
    if (!picked) return;
    // Read from the clip's file: nothing of the clip runs and the clipboard stays the user's.
    const QImage picture = core::pictureOfClip(p_.dataFiles, picked->data);
    if (picture.isNull()) {
        p_.messages.show(QStringLiteral("This clip holds no picture that can be added."),
                         platform::MessageStyle::Ok);
        return;
    }
    model.CurrentItem = addPictureItem(model.Items, picture, model.canvas(), model.twipsPerPixelX(),
                                       model.twipsPerPixelY(), p_.app.Monitors.ScreenScale());
    window_->Showit();
}

// Nothing is tidied up here: addFromClip resets the window's waiting state itself once run()
// returns.
void GraphicsEditor::cancelClipPick() {
    pick_.cancel();
}

}  // namespace ovanta::graphics_editor
