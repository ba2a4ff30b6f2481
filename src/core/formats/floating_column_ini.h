#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "core/formats/monitors.h"

namespace ovanta::core {

// A floating column holds 62 cells.
inline constexpr int kColumnCells = 62;

// "<s>L<c>.ini": where the floating column's window stood (twips, screen coordinates) and the
// first cell it showed. 18 bytes, little-endian, no gaps.
struct FloatingColumnIni {
    qint32 Top = 0;
    qint32 Left = 0;
    qint32 Height = 0;
    qint32 Width = 0;
    qint16 ScrollPos = 0;

    bool operator==(const FloatingColumnIni&) const = default;
};

inline constexpr qsizetype kFloatingColumnIniSize = 18;

QByteArray floatingColumnIniBytes(const FloatingColumnIni& record);

// The record at the start of a window file; nothing for a file shorter than the record (the
// window then takes its default). A ScrollPos outside 0..61 reads as 0.
std::optional<FloatingColumnIni> readFloatingColumnIni(const QByteArray& bytes);

// The column's rectangle where it has none: 8025 x 2970 twips times the monitor's scale,
// centred on the monitor. The scroll value is left as given.
FloatingColumnIni defaultFloatingColumnRect(const MonitorInfo& monitor, FloatingColumnIni record = {});

// "<n>L<n>.ini" with decimal numbers: the only names the window-file clean-up may delete.
bool isFloatingColumnIniName(const QString& name);

}  // namespace ovanta::core
