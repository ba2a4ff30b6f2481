#pragma once

#include "core/look/look_types.h"

namespace ovanta::menus_options {

// SettingsRecord.SlotNumberColor: the four samples of the cell numbers' look.
inline constexpr int kSlotNumberSamples = 4;

struct SlotNumberSample {
    core::ColorRef color = 0;
    bool bold = false;
    bool operator==(const SlotNumberSample&) const = default;
};
// 0 grey, 1 blue, 2 black, 3 black bold; a value out of range reads as 0.
SlotNumberSample slotNumberSample(int index);

// The keyboard position of the samples: Right Arrow and Tab step on, Left Arrow and Shift+Tab
// back, each wrapping round the four.
class SampleTabbing {
public:
    explicit SampleTabbing(int start) : position_(start >= 0 && start < kSlotNumberSamples ? start : 0) {}
    int position() const { return position_; }
    void next() { position_ = (position_ + 1) % kSlotNumberSamples; }
    void previous() { position_ = (position_ + kSlotNumberSamples - 1) % kSlotNumberSamples; }

private:
    int position_;
};

}  // namespace ovanta::menus_options
