// A program that copies in quick bursts, for the X11 tests and benchmarks: it takes the
// CLIPBOARD selection COUNT times, INTERVAL_MS apart, offering "copy 1" .. "copy COUNT" as
// UTF8_STRING, and answers requests meanwhile. After the last copy it prints "done" and keeps
// serving until another program takes the selection or HOLD_MS (default 10000) pass.
// Usage: clipboard_burst COUNT INTERVAL_MS [HOLD_MS] [PREFIX]
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Asks the server to create the atom if it does not exist yet, and waits for the answer. A failed
// request gives 0, which is the "none" atom.
xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

struct Burst {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = 0, targets = 0, utf8 = 0;
    std::string text;  // what is offered now
    bool owned = false;

    // Answers one request by writing the data into a property of the requestor's window and then
    // notifying it. The property must be written before the event goes out, as the requestor reads
    // it on notice. The reply starts zeroed, so an unknown target, or a request after the
    // selection was lost, leaves its property at 0, which tells the requestor it was refused.
    void serve(const xcb_selection_request_event_t* request) {
        xcb_selection_notify_event_t reply{};
        reply.response_type = XCB_SELECTION_NOTIFY;
        reply.time = request->time;
        reply.requestor = request->requestor;
        reply.selection = request->selection;
        reply.target = request->target;
        // Old clients may name no property; the convention is then to use the target atom as its
        // name.
        const xcb_atom_t property = request->property ? request->property : request->target;
        if (owned && request->target == targets) {
            const xcb_atom_t list[] = {targets, utf8};
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32, 2,
                                list);
            reply.property = property;
        } else if (owned && request->target == utf8) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, utf8, 8,
                                uint32_t(text.size()), text.data());
            reply.property = property;
        }
        // The protocol sends exactly 32 bytes per event and the notify struct is shorter, so it is
        // copied into a zeroed buffer.
        char buffer[32] = {};
        std::memcpy(buffer, &reply, sizeof reply);
        xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, buffer);
        xcb_flush(c);
    }

    // Answers requests until `until`; false once the selection went elsewhere after `last`.
    bool serveUntil(Clock::time_point until, bool last) {
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                // The top bit marks events sent by another client and is masked off to compare
                // plain types.
                const int type = event->response_type & 0x7f;
                if (type == XCB_SELECTION_REQUEST) {
                    serve(reinterpret_cast<xcb_selection_request_event_t*>(event));
                } else if (type == XCB_SELECTION_CLEAR) {
                    owned = false;
                }
                std::free(event);
            }
            if (xcb_connection_has_error(c)) return false;
            if (last && !owned) return false;
            // Checked after the queue is drained, so even a deadline already past gets its pending
            // requests answered. The timeout passed to poll is thus above zero and cannot mean an
            // endless wait.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return true;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, int(left));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: clipboard_burst COUNT INTERVAL_MS [HOLD_MS] [PREFIX]\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const int intervalMs = std::atoi(argv[2]);
    const int holdMs = argc > 3 ? std::atoi(argv[3]) : 10000;
    const std::string prefix = argc > 4 ? argv[4] : "copy ";
    Burst burst;
    int screenNumber = 0;
    burst.c = xcb_connect(nullptr, &screenNumber);
    if (!burst.c || xcb_connection_has_error(burst.c)) return 1;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(burst.c));
    // Steps to the screen that the display name selected.
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    burst.window = xcb_generate_id(burst.c);
    // A selection needs a window as owner; this one is not mapped, so nothing appears on screen.
    xcb_create_window(burst.c, 0, burst.window, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    burst.clipboard = intern(burst.c, "CLIPBOARD");
    burst.targets = intern(burst.c, "TARGETS");
    burst.utf8 = intern(burst.c, "UTF8_STRING");

    // Each deadline is counted from the previous deadline, not from the present, so serving time
    // does not add up: at 20 ms, copies are due at 0, 20 and 40.
    auto next = Clock::now();
    for (int i = 1; i <= count; ++i) {
        burst.text = prefix + std::to_string(i);
        xcb_set_selection_owner(burst.c, burst.window, burst.clipboard, XCB_CURRENT_TIME);
        xcb_flush(burst.c);
        // Set anew for each copy, so a selection lost between copies is simply taken back.
        burst.owned = true;
        if (i == count) break;
        next += std::chrono::milliseconds(intervalMs);
        burst.serveUntil(next, false);
    }
    std::printf("done\n");
    std::fflush(stdout);
    burst.serveUntil(Clock::now() + std::chrono::milliseconds(holdMs), true);
    xcb_disconnect(burst.c);
    return 0;
}
