#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "core/formats/twips.h"
#include "core/ports/port_types.h"

namespace ovanta::core {

// The cells of the clip grids and the labels beside them, as start-up, the clip store and the
// capture change them. Rectangles are in twips within the grid's background.
class CellCaptionsPort {
public:
    virtual ~CellCaptionsPort() = default;

    virtual QString CellCaption(CellRef cell) = 0;
    virtual void SetCellCaption(CellRef cell, const QString& caption) = 0;
    // The caption shortened from its end until it fits a cell.
    virtual QString FitCellCaption(const QString& caption) = 0;
    virtual ColorRef CellBackColor(CellRef cell) = 0;
    virtual void SetCellBackColor(CellRef cell, ColorRef color) = 0;
    virtual void SetCellForeColor(CellRef cell, ColorRef color) = 0;
    virtual TwipsBox CellRect(CellRef cell) = 0;

    // The labels 0..143 beside the cells of the hot-key and macro sheets; cell -1: none.
    virtual QString HotKeyLabelCaption(int index) = 0;
    virtual int HotKeyLabelCell(int index) = 0;
    virtual void SetHotKeyLabel(int index, const QString& caption, int cell) = 0;

    // Creates the cell-number labels ("001" .. "558") in this colour.
    virtual void CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) = 0;
};

}  // namespace ovanta::core
