#pragma once

#include <QRect>

#include <functional>
#include <vector>

namespace ovanta::platform {

// Tells when the pointer moves into given areas of the desktop (the strips along screen
// edges), so that nothing has to look at the pointer while it rests. Where the display
// cannot tell, available() is false and the caller looks for itself.
class PointerEdges {
public:
    virtual ~PointerEdges() = default;

    virtual bool available() = 0;
    // Calls onReached on the user-interface thread whenever the pointer moves inside one of
    // the areas (pixels), until stop() or the next watch().
    virtual void watch(std::vector<QRect> areas, std::function<void()> onReached) = 0;
    virtual void stop() = 0;
};

}  // namespace ovanta::platform
