// The editor's hover help: every control names its entry, shown on the help panel as the mouse
// moves over it.
#include <QMouseEvent>

#include "core/look/colour_chooser_widgets.h"
#include "graphics_editor/edit_pic.h"

namespace ovanta::graphics_editor {

// Enters the control in helpKeys_ with the key and index of its help text and makes this window
// see its events. A null control is passed over without a word, so a control must be created
// before it is registered or it gets no help.
void EditPic::helpOn(QWidget* control, const QString& key, qint16 index) {
    if (!control) return;
    helpKeys_.insert(control, {key, index});
    // Without tracking a widget receives move events only while a mouse button is held, so plain
    // hovering would show nothing.
    control->setMouseTracking(true);
    // Some controls, such as those made in makePictureButtons, already have this filter. Qt then
    // moves it to the front instead of adding it twice, so an event still reaches it once.
    control->installEventFilter(this);
}

// Looks the entry up in help_ and copies its title and two texts to the three labels of the help
// panel. When the lookup returns false the labels keep what they showed before.
void EditPic::ShowHelp(const QString& key, qint16 index) {
    if (!help_.ShowHelp(key, index)) return;
    const HelpText& shown = help_.captions();
    // The table breaks its lines with CR LF.
    const auto lines = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    HelpLabel[0]->setText(shown.title);
    HelpLabel[1]->setText(lines(shown.text1));
    HelpLabel[2]->setText(lines(shown.text2));
}

// Chooses the help for the canvas, where one widget stands for many things: the entry depends on
// the mode, on the item under the mouse and on whether a button is held.
void EditPic::canvasHelp(QMouseEvent& event) {
    QFont font = MnuSpellCheck->font();
    font.setBold(false);
    MnuSpellCheck->setFont(font);
    // Tested only after the spell check label has gone back to normal weight, so that the label
    // does not stay bold while the help is frozen.
    if (helpFrozen(event.modifiers())) return;
    if (model_.Mode == EditorMode::Drawing) {
        ShowHelp(QString(), 0);
        return;
    }
    const bool cropping = model_.Mode == EditorMode::Cropping;
    // Items are looked up only in Editing and with no button held. During a drag the code falls
    // through to the general canvas entry, so the help does not change with every item the mouse
    // crosses.
    if (model_.Mode == EditorMode::Editing && event.buttons() == Qt::NoButton) {
        if (const std::optional<int> item = canvas_->itemAt(event.position().toPoint())) {
            // The item's Kind serves directly as the index of the "image" entry, so a new kind
            // needs a help text under its own number.
            ShowHelp(QStringLiteral("image"), model_.Items.PicItems[std::size_t(*item)].Kind);
            return;
        }
    }
    ShowHelp(QStringLiteral("picture1"), cropping ? 1 : 0);
}

// Runs once the panels are built, since it reads through canvas_, ColorOptions and TextInput. The
// canvas gets tracking and the filter but no key of its own, because canvasHelp works out its
// entry on each move.
void EditPic::makeHoverHelp() {
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
    helpOn(HelpLabel[0], QStringLiteral("help"));
    helpKeys_.remove(HelpLabel[0]);  // the title only drags the panel
    helpOn(HelpLabel[1], QStringLiteral("help"));
    helpOn(HelpLabel[2], QStringLiteral("help"));
    // " Spell Check" shows no entry: it only goes bold.
    helpOn(MnuSpellCheck, QString());
    helpOn(ClipSource, QStringLiteral("source"));
    helpOn(ClipName, QStringLiteral("clipname"));
    for (int i = 0; i < 15; ++i) helpOn(ColorOptions->ColorOption(i), QStringLiteral("clipcolor"));
    // Controls that share a key are told apart by the index: 0 is the entry for Save and 1 the one
    // for Save as New Clip.
    helpOn(SaveBtn, QStringLiteral("save"), 0);
    helpOn(SaveNewBtn, QStringLiteral("save"), 1);
    helpOn(SaveAsFileBtn, QStringLiteral("saveasfile"));
    helpOn(CancelBtn, QStringLiteral("exit"));
    helpOn(TextAddBtn, QStringLiteral("addtext"));
    helpOn(ShapeAddBtn, QStringLiteral("addshape"));
    helpOn(ArtAddBtn, QStringLiteral("addclipart"));
    helpOn(AddFromFileBtn, QStringLiteral("addfromfile"));
    helpOn(AddFromClipBtn, QStringLiteral("addfromclip"));
    helpOn(LineBtn, QStringLiteral("addblock"));
    helpOn(PolygonBtn[0], QStringLiteral("linedraw"), 0);
    helpOn(PolygonBtn[1], QStringLiteral("linedraw"), 1);
    helpOn(AntiAliasBtn, QStringLiteral("aa"));
    helpOn(RotateN, QStringLiteral("rn"));
    helpOn(Rotate90Btn, QStringLiteral("r90"));
    helpOn(TransparentCheck, QStringLiteral("trans"));
    helpOn(Label7, QStringLiteral("trans"));
    helpOn(MirrorBtn, QStringLiteral("mir"));
    helpOn(CropBtn, QStringLiteral("cropbtn"));
    helpOn(BringToFront, QStringLiteral("z"), 0);
    helpOn(SendToBack, QStringLiteral("z"), 1);
    helpOn(TextToFront, QStringLiteral("z"), 2);
    helpOn(TextToBack, QStringLiteral("z"), 3);
    helpOn(EraseBtn, QStringLiteral("erase"), 0);
    helpOn(TextEraseBtn, QStringLiteral("erase"), 1);
    // Each zoom button of the graphic panel has a twin on the text panel two entries further on.
    // The graphic ones use 0, 1, 4, 5, 8 and 9, the text ones 2, 3, 6, 7, 10 and 11, so the twelve
    // entries do not collide.
    const qint16 zoomIndex[] = {0, 1, 4, 5, 8, 9};
    // The limit of 6 is the length of zoomIndex. TextZoom is read with the same i, so it must hold
    // at least as many buttons as are visited here.
    for (std::size_t i = 0; i < Zoom.size() && i < 6; ++i) {
        helpOn(Zoom[i], QStringLiteral("zoom"), zoomIndex[i]);
        helpOn(TextZoom[i], QStringLiteral("zoom"), qint16(zoomIndex[i] + 2));
    }
    helpOn(FitBtn, QStringLiteral("fit"));
    helpOn(ShoSize, QStringLiteral("pixels"));
    helpOn(TrueSizeBtn, QStringLiteral("trusize"));
    helpOn(ShoImg, QStringLiteral("thumb"));
    helpOn(SpaceAcrossBtn, QStringLiteral("spacing"));
    helpOn(SpaceDownBtn, QStringLiteral("spacing"));
    for (QPushButton* format : {AlignTopsBtn, AlignLeftsBtn, SameHeightBtn, SameWidthBtn})
        helpOn(format, QStringLiteral("format"));
    helpOn(MergeBtn, QStringLiteral("merge"));
    helpOn(UnlockBtn, QStringLiteral("unlock"));
    helpOn(TextInput, QStringLiteral("textin"));
    // A scrolling text box receives the mouse on its viewport, not on itself, so both are
    // registered under the same key.
    helpOn(TextInput->viewport(), QStringLiteral("textin"));
    helpOn(TextFontChangeBtn, QStringLiteral("tfont"));
    helpOn(TextFontNameShow, QStringLiteral("fontshow"));
    helpOn(FontColorBtn[0], QStringLiteral("tcolor"), 0);
    helpOn(FontColorBtn[1], QStringLiteral("tcolor"), 1);
    helpOn(TextTransparentCheck, QStringLiteral("ttransparent"));
    helpOn(TextBorderCheck, QStringLiteral("tborder"));
    helpOn(TextToGraphicBtn, QStringLiteral("tgraphic"));
    helpOn(Painter, QStringLiteral("painter"), 1);
    helpOn(ShoPoint, QStringLiteral("xy"));
    helpOn(OpenClosedOpt[0], QStringLiteral("openclosed"), 0);
    helpOn(OpenClosedOpt[1], QStringLiteral("openclosed"), 1);
    helpOn(GridCheck, QStringLiteral("grid"));
    helpOn(PolyNewLineBtn, QStringLiteral("newline"));
    helpOn(PolyDeleteSideBtn, QStringLiteral("deletepoint"));
    helpOn(PolyInspectBtn, QStringLiteral("inspect"));
    helpOn(PolyFinishBtn, QStringLiteral("polydone"));
    for (QLabel* shape : ShapePic) helpOn(shape, QStringLiteral("pickshape"));
    for (QRadioButton* width : LineWidthOpt) helpOn(width, QStringLiteral("linewidth"));
    // The buttons and colour fields are cast to QWidget* because a braced list in a range-for
    // needs one common type.
    for (QWidget* colour : {static_cast<QWidget*>(SelectColorBtn[1]), static_cast<QWidget*>(SelectGcolor[2]),
                            static_cast<QWidget*>(SelectGcolor[3]), static_cast<QWidget*>(SolidColor[1]),
                            static_cast<QWidget*>(Gcolor[2]), static_cast<QWidget*>(Gcolor[3])})
        helpOn(colour, QStringLiteral("shapecolors"));
    helpOn(SelectColorBtn[0], QStringLiteral("blockback"));
    helpOn(SolidColor[0], QStringLiteral("blockback"));
    // Elements 0 and 1 of both arrays belong to the "fromto" entry, while 2 and 3 were given
    // "shapecolors" above. The index decides the entry here, not the array.
    for (QWidget* fromTo : {static_cast<QWidget*>(SelectGcolor[0]), static_cast<QWidget*>(SelectGcolor[1]),
                            static_cast<QWidget*>(Gcolor[0]), static_cast<QWidget*>(Gcolor[1])})
        helpOn(fromTo, QStringLiteral("fromto"));
    for (QRadioButton* direction : DirOption) helpOn(direction, QStringLiteral("grad"));
    helpOn(RainbowOpt[0], QStringLiteral("rainbow"), 0);
    helpOn(RainbowOpt[1], QStringLiteral("rainbow"), 1);
    for (QRadioButton* shades : ShadesOpt) helpOn(shades, QStringLiteral("shades"));
    helpOn(Transframe, QStringLiteral("shadewidth"));
    helpOn(TransBar, QStringLiteral("shadewidth"));
    for (QLabel* texture : Texture) helpOn(texture, QStringLiteral("texture"));
    helpOn(SelecttextureClrBtn, QStringLiteral("texturecolor"));
    helpOn(TextureClr, QStringLiteral("texturecolor"));
    helpOn(TextureWidthOpt[0], QStringLiteral("texturewidth"));
    helpOn(TextureWidthOpt[1], QStringLiteral("texturewidth"));
    helpOn(OKBtn[0], QStringLiteral("ok"), 0);
    helpOn(OKBtn[1], QStringLiteral("ok"), 1);
}

}  // namespace ovanta::graphics_editor
