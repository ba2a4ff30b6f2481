#pragma once

#include <QString>

#include "core/ports/port_types.h"

namespace ovanta::core {

// The floating column: the window of 62 cells that a sheet cell's folder opens beside the main
// window.
class FloatingColumnPort {
public:
    virtual ~FloatingColumnPort() = default;

    virtual bool IsFloatingColumnOpen() = 0;
    // Opens the column on a sheet cell's folder, with its window file and title.
    virtual void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) = 0;
    virtual void CloseFloatingColumn() = 0;
    // FloatingColumnFolder of the open column; empty while none is open.
    virtual QString FloatingColumnFolder() { return {}; }
    // Re-reads the open column's 62 cells, after an editor or a refresh changed its clips.
    virtual void ReloadList() {}

    virtual WindowState FloatingColumnState() = 0;
    virtual void SetFloatingColumnState(WindowState state) = 0;
    // Held, the open column is hidden (a window that covers the screen is in use); let go, it
    // comes back as it was.
    virtual void SetFloatingColumnHeld(bool held) = 0;
    // Brings the column to the front and gives it the focus.
    virtual void ActivateFloatingColumn() = 0;
    // True while the column is the foreground window.
    virtual bool IsFloatingColumnActive() = 0;
    // Freezes the column's drawing while many of its cells change.
    virtual void SetFloatingColumnRedrawFrozen(bool frozen) = 0;
    // List.MaskMoveList: the paste letters laid again beside the cells from ListScrollPos.
    virtual void MaskMoveList() = 0;
    // A search's hit in the open column: the cell scrolled into view with the keyboard marker on
    // it (shown; outside the arrow-key method it goes again after 5 s), the paste letters from
    // the cell (at most 27) and the mouse pointer inside it.
    virtual void PlaceListMarker(int cell) = 0;
    // A cell's colours, as the hover and the selection paint them; nothing while it is closed.
    virtual ColorRef ColumnCellBackColor(int) { return 0; }
    virtual void SetColumnCellBackColor(int, ColorRef) {}
    virtual void SetColumnCellForeColor(int, ColorRef) {}
};

}  // namespace ovanta::core
