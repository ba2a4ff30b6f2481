#pragma once

namespace ovanta::core {

// The screen marker: the coloured bar that the user lays over a line of another program's
// window.
class ScreenMarkerPort {
public:
    virtual ~ScreenMarkerPort() = default;

    virtual void UnloadMarkerForm() = 0;
};

}  // namespace ovanta::core
