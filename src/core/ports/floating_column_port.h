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
    // Brings the column to the front and gives it the focus.
    virtual void ActivateFloatingColumn() = 0;
    // True while the column is the foreground window.
    virtual bool IsFloatingColumnActive() = 0;
    // Freezes the column's drawing while many of its cells change.
    virtual void SetFloatingColumnRedrawFrozen(bool frozen) = 0;
};

}  // namespace ovanta::core
