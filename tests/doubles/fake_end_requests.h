#pragma once

#include "platform/session_end.h"

namespace ovanta::testing {

// The end of the program as a test asks it; `afterAsks` lets a test ask it while work runs.
class FakeEndRequests : public platform::EndRequests {
public:
    bool endRequested() const override {
        ++asked;
        return requested || (afterAsks > 0 && asked >= afterAsks);
    }
    bool requested = false;
    int afterAsks = 0;
    mutable int asked = 0;
};

}  // namespace ovanta::testing
