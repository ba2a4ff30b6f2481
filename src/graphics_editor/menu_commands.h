#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>

#include "graphics_editor/colour_operations.h"
#include "graphics_editor/editor_model.h"
#include "graphics_editor/text_items.h"

namespace ovanta::graphics_editor {

// The copied graphic: its record with the size it was shown at, and its picture.
struct GraphicCopy {
    PicItem CopiedPicture;
    QImage picture;
    std::optional<QRgb> transparentColour;
    bool GraphicCopied = false;
};

// What the editor's menus copy, kept for the program's run.
struct EditorCopyBuffers {
    GraphicCopy graphic;
    TextCopy text;
    EditorColours colours;
};

// The pattern dialog's answer.
struct PatternChoice {
    int pattern = 0;
    qint32 colour = 0;  // becomes PatternColor and FillColor
};

// What the menu commands ask of the user and show.
class MenuCommandDialogs {
public:
    virtual ~MenuCommandDialogs() = default;
    // The colour dialog from `initial`; none when cancelled.
    virtual std::optional<qint32> pickColour(qint32 initial) = 0;
    // PaternForm from the pattern and colour last chosen; none when cancelled.
    virtual std::optional<PatternChoice> choosePattern(int patternMode, qint32 patternColour,
                                                       bool colourCopied, qint32 copiedColour) = 0;
    // The notice asking for the flood's border colour, shown at `place` (twips) or hidden.
    virtual void showFloodNotice(QPointF place) = 0;
    virtual void hideFloodNotice() = 0;
};

// Where the right button was pressed: on the canvas in twips, and on the item (the item menu).
struct MenuPress {
    QPointF canvasTwips;
};

// The editor's actions for the answers of MenuCanvas and MenuGraphic (their ResultText), on the
// model; every action that changes the canvas marks it changed.
class MenuCommands {
public:
    MenuCommands(EditorModel& model, EditorCopyBuffers& buffers, MenuCommandDialogs& dialogs);

    // The canvas menu's answer for a press on the background.
    void canvasCommand(const QString& result, MenuPress press);
    // The item menu's answer for a press on the current item.
    void itemCommand(const QString& result, MenuPress press);
    // The release that ends a flood paste: the border colour is the one under it.
    void floodSecondStep(MenuPress press);
    // Esc while a flood paste waits for its second click: the flood given up, its notice hidden,
    // every live item shown again, none tagged.
    void endFlood();
    // The item waiting for a flood's second click, if any.
    std::optional<int> FloodItem() const { return floodItem_; }

    // The pressed point in the current item's own pixels.
    QPoint pressedPixel(MenuPress press) const;

private:
    void copyGraphic();
    void pasteGraphic(QPointF at);
    void pasteText(QPointF at);
    void recolour(qint32 colour, MenuPress press);
    void pattern(MenuPress press);

    EditorModel& model_;
    EditorCopyBuffers& buffers_;
    MenuCommandDialogs& dialogs_;
    std::optional<int> floodItem_;
    QPoint floodStart_;
};

}  // namespace ovanta::graphics_editor
