/*
 * Builds the canvas an editor starts with and handles the labels read on opening and written on
 * exit. openCanvas() prefers the layer file and turns to openFlatPicture() only when there is
 * none; a layer file that fails to load is reported through the status instead. The remaining
 * functions read the description's labels, pick the matching colour button and settle the colour,
 * name and description that are written back.
 */
#include "graphics_editor/canvas_opening.h"

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/store/clip_files.h"
#include "core/store/clip_saver.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/mix_file.h"
#include "platform/file_system.h"

namespace ovanta::graphics_editor {

OpenedCanvas openFlatPicture(platform::FileSystem& files, const EditedClip& clip,
                             const CanvasGeometry& geometry) {
    OpenedCanvas opened;
    // Creates item 0 first, so every result of this function has one, even when the clip is
    // unreadable.
    opened.items.reset();
    if (!files.exists(clip.files.data)) {
        // A new clip: item 0 is there but erased.
        opened.items.PicItems[0].Kind = qint16(ItemKind::Picture);
        // The default Angle of 0 would count as a free rotation, for which a source picture is
        // expected in UnrotatedSources.
        opened.items.PicItems[0].Angle = kNeverRotated;
        opened.items.PicItems[0].Deleted = 1;
        opened.status = OpenStatus::NewClip;
        return opened;
    }
    const platform::FileResult<qint64> size = files.fileSize(clip.files.data);
    // Checked before the read, so that an oversized file is never loaded into memory.
    if (!size.ok() || size.value > core::kMaxClipDataReadBytes) {
        opened.status = OpenStatus::ClipUnreadable;
        return opened;
    }
    const QImage picture = core::pictureOfClip(files, clip.files.data);
    if (picture.isNull()) {
        opened.status = OpenStatus::ClipUnreadable;
        return opened;
    }
    // Pixels to twips: 200 pixels at 15 twips each are 3000.
    const QSize natural(int(picture.width() * geometry.twipsPerPixelX),
                        int(picture.height() * geometry.twipsPerPixelY));
    const QSize shown = core::ScaleImageToScreen(natural, geometry.screenScale, int(geometry.twipsPerPixelX),
                                                 int(geometry.twipsPerPixelY));
    PicItem& item = opened.items.PicItems[0];
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = kNeverRotated;
    // The true size is the scaled one, so the item starts out unstretched.
    item.TrueWidth = float(shown.width());
    item.TrueHeight = float(shown.height());
    item.Width = float(shown.width());
    item.Height = float(shown.height());
    // A window of 12000 twips and a picture of 3000 give Left 4500. A picture wider than the
    // window gets a negative Left and sticks out equally on both sides.
    item.Left = float((geometry.window.width() - shown.width()) / 2);
    item.Top = float((geometry.window.height() - shown.height()) / 2);
    opened.items.Pictures[0] = picture;
    opened.status = OpenStatus::Picture;
    return opened;
}

OpenedCanvas openCanvas(platform::FileSystem& files, const EditedClip& clip, const CanvasGeometry& geometry) {
    const QString layers = core::existingPathIgnoringCase(files, clip.files.layer);
    if (layers.isEmpty() || !files.exists(layers)) return openFlatPicture(files, clip, geometry);
    OpenedCanvas opened;
    const platform::FileResult<QByteArray> bytes = files.readFile(layers);
    // No fallback to the flat picture here: the caller learns that layers exist but could not be
    // read, and gets a canvas without items.
    if (!bytes.ok()) {
        opened.status = OpenStatus::LayersUnreadable;
        return opened;
    }
    MixPresentWindow present;
    present.Width = geometry.window.width();
    present.Height = geometry.window.height();
    present.TwipsPerPixelX = geometry.twipsPerPixelX;
    present.TwipsPerPixelY = geometry.twipsPerPixelY;
    MixLoadResult loaded = LoadFromMix(bytes.value, present);
    switch (loaded.status) {
        case MixLoadStatus::Loaded:
            opened.status = OpenStatus::Layers;
            // The canvas is taken only under Loaded; the other cases never touch the optional.
            opened.items = std::move(*loaded.canvas);
            return opened;
        case MixLoadStatus::NotEnoughMemory:
            opened.status = OpenStatus::NotEnoughMemory;
            return opened;
        case MixLoadStatus::Damaged:
            break;
    }
    opened.status = OpenStatus::LayersUnreadable;
    return opened;
}

ClipLabels readClipLabels(platform::FileSystem& files, const QString& descriptionPath) {
    core::ClipFiles clipFiles(files);
    ClipLabels labels;
    // -1 means that no colour was found. 0 cannot serve for that, being black.
    qint32 colour = -1;
    labels.name = clipFiles.ReadClipDescription(descriptionPath, colour);
    if (colour != -1) labels.colour = colour;
    labels.source = clipFiles.ReadClipNote(descriptionPath);
    return labels;
}

std::optional<int> colourButtonFor(std::optional<core::ColorRef> clipColour,
                                   const core::ChoiceColorSet& buttons) {
    // A clip without a colour, or with a dark one, selects the first button. A light colour must
    // match a button exactly, otherwise none is selected and exitColour() keeps the clip's own.
    if (!clipColour || !core::IsLightColor(*clipColour)) return 0;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == *clipColour) return int(i);
    return std::nullopt;
}

core::ColorRef exitColour(std::optional<core::ColorRef> selectedButton,
                          std::optional<core::ColorRef> clipColour, bool topRowClip) {
    core::ColorRef colour = selectedButton ? *selectedButton : clipColour.value_or(core::kWhite);
    // Applied last, so it covers white from a button, from the clip and from the default alike.
    if (topRowClip && colour == core::kWhite) colour = core::kSlotColor;
    return colour;
}

// Surrounding blanks are dropped: " a " becomes "a", and blanks alone count as no name.
QString exitName(const QString& typed) {
    const QString name = typed.trimmed();
    return name.isEmpty() ? QStringLiteral("Untitled Clip") : name;
}

platform::FileError writeExitDescription(platform::FileSystem& files, const QString& descriptionPath,
                                         const QString& source, const QString& name, core::ColorRef colour) {
    const platform::FileResult<qint64> size = files.fileSize(descriptionPath);
    // A failed size query is treated like a short file. At 49 bytes the description is removed; at
    // 50 its trailer is rewritten.
    if (!size.ok() || size.value <= 49) {
        // Nothing to remove is a success, so leaving a new clip reports no error.
        if (!files.exists(descriptionPath)) return platform::FileError::None;
        return files.removeFile(descriptionPath);
    }
    return core::ClipFiles(files).WriteClipNote(descriptionPath, source, name, colour,
                                                core::TrailerWrite::InPlace);
}

}  // namespace ovanta::graphics_editor
