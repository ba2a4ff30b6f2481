#pragma once

namespace ovanta::core {

// The screen marker: the coloured bar that the user lays over a line of another program's
// window.
class ScreenMarkerPort {
public:
    virtual ~ScreenMarkerPort() = default;

    virtual void UnloadMarkerForm() = 0;
};

// What the Tools menu's "Place Marker" asks of the marker: whether it is shown (MarkerOpen),
// and showing it centred on the pointer.
class MarkerPlacingPort {
public:
    virtual ~MarkerPlacingPort() = default;

    virtual bool MarkerOpen() = 0;
    virtual void ShowMarkerForm() = 0;
};

}  // namespace ovanta::core
