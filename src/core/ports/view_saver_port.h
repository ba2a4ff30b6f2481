#pragma once

namespace ovanta::core {

// Stores the current view as the main window shows it: its place, size, scroll and letter
// blocks, with the rest of the view record as it stands.
class ViewSaverPort {
public:
    virtual ~ViewSaverPort() = default;

    virtual void SaveView() = 0;
};

}  // namespace ovanta::core
