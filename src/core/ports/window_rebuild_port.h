#pragma once

namespace ovanta::core {

// The re-creation of the main window and its companions after a change of the monitor scale or
// of the program's font.
class WindowRebuildPort {
public:
    virtual ~WindowRebuildPort() = default;

    virtual void RebuildWindows() = 0;
};

}  // namespace ovanta::core
