#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace ovanta::platform {

// Interns every name with one round trip to the server instead of one each; 0 for a name
// that got no answer.
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t* connection, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : 0;
        std::free(reply);
    }
    return atoms;
}

}  // namespace ovanta::platform
