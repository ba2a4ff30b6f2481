#pragma once

namespace ovanta::platform {

// A value or the reason there is none. E's value-initialised member (0) means success,
// so every error enum used here starts with `None`.
template <typename T, typename E>
struct Result {
    T value{};
    E error{};

    bool ok() const { return error == E{}; }
};

}  // namespace ovanta::platform
