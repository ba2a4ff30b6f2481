#include "platform/linux/x11_selection_owner.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <poll.h>

#include <cstdlib>
#include <cstring>

// X11 last: its macros must not reach our own headers.
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "platform/linux/xcb_atoms.h"

namespace ovanta::platform {

namespace {

// At most this much of a reply goes in one property; a larger one is sent in chunks.
constexpr qsizetype kMaxChunkBytes = 256 * 1024;

}  // namespace

struct X11SelectionOwner::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    quint32 resourceMask = 0;
    quint8 xfixesEvent = 0;
    qsizetype chunkBytes = kMaxChunkBytes;
    xcb_atom_t clipboard = 0;
    xcb_atom_t targets = 0;
    xcb_atom_t timestamp = 0;
    xcb_atom_t multiple = 0;
    xcb_atom_t incr = 0;
    xcb_atom_t integer = 0;
    xcb_atom_t utf8String = 0;
    xcb_atom_t text = 0;
    xcb_atom_t stamp = 0;

    ~Connection() {
        if (c) xcb_disconnect(c);
    }
};

// One reply sent in chunks: the next goes when the requestor has deleted the last.
struct X11SelectionOwner::Transfer {
    xcb_window_t requestor = 0;
    xcb_atom_t property = 0;
    xcb_atom_t type = 0;
    QByteArray data;
    qsizetype sent = 0;
    bool ended = false;  // the closing empty chunk is out
    QElapsedTimer lastMove;
};

X11SelectionOwner::X11SelectionOwner(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {
    transferTimer_.setInterval(kTransferTimeoutMs);
    connect(&transferTimer_, &QTimer::timeout, this, [this] { dropStaleTransfers(); });
}

X11SelectionOwner::~X11SelectionOwner() {
    delete notifier_;
    for (void* event : deferred_) free(event);
}

std::unique_ptr<X11SelectionOwner> X11SelectionOwner::open() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->c = xcb_connect(nullptr, &screenNumber);
    if (!x->c || xcb_connection_has_error(x->c)) return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(x->c);
    x->resourceMask = setup->resource_id_mask;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return nullptr;
    x->root = screens.data->root;

    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x->c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) return nullptr;
    x->xfixesEvent = xfixes->first_event;
    free(xcb_xfixes_query_version_reply(x->c, xcb_xfixes_query_version(x->c, 1, 0), nullptr));
    // The request length counts four-byte units; a chunk leaves room for the request's header.
    const qsizetype maxRequestBytes = qsizetype(xcb_get_maximum_request_length(x->c)) * 4;
    x->chunkBytes = qBound<qsizetype>(1024, maxRequestBytes - 64, kMaxChunkBytes);

    const auto atoms = internAtoms<9>(x->c, {"CLIPBOARD", "TARGETS", "TIMESTAMP", "MULTIPLE", "INCR", "INTEGER",
                                             "UTF8_STRING", "TEXT", "_OVANTA_TIME_STAMP"});
    for (const xcb_atom_t atom : atoms) {
        if (!atom) return nullptr;
    }
    x->clipboard = atoms[0];
    x->targets = atoms[1];
    x->timestamp = atoms[2];
    x->multiple = atoms[3];
    x->incr = atoms[4];
    x->integer = atoms[5];
    x->utf8String = atoms[6];
    x->text = atoms[7];
    x->stamp = atoms[8];

    std::unique_ptr<X11SelectionOwner> owner(new X11SelectionOwner(std::move(x)));
    Connection& c = *owner->x_;
    owner->window_ = xcb_generate_id(c.c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c.c, 0, owner->window_, c.root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_xfixes_select_selection_input(c.c, owner->window_, c.clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // Who holds it at the start; every later change comes as a notice.
    xcb_get_selection_owner_reply_t* present =
        xcb_get_selection_owner_reply(c.c, xcb_get_selection_owner(c.c, c.clipboard), nullptr);
    if (!present) return nullptr;
    owner->owner_ = present->owner;
    free(present);

    owner->notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c.c), QSocketNotifier::Read);
    connect(owner->notifier_, &QSocketNotifier::activated, owner.get(), [o = owner.get()] { o->dispatch(); });
    owner->dispatchSoon();
    return owner;
}

quint32 X11SelectionOwner::clientMask() const {
    return ~x_->resourceMask;
}

quint32 X11SelectionOwner::atom(const QByteArray& name) {
    if (const auto known = atoms_.constFind(name); known != atoms_.cend()) return *known;
    const xcb_atom_t value = internAtoms<1>(x_->c, {name.constData()})[0];
    if (value) atoms_.insert(name, value);
    return value;
}

void X11SelectionOwner::dispatchSoon() {
    // Events already read off the socket while waiting for a reply wake no notifier.
    QMetaObject::invokeMethod(this, [this] { dispatch(); }, Qt::QueuedConnection);
}

void X11SelectionOwner::dispatch() {
    while (!deferred_.empty()) {
        void* event = deferred_.front();
        deferred_.pop_front();
        handle(event);
        free(event);
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_->c)) {
        handle(event);
        free(event);
    }
    xcb_flush(x_->c);
}

void X11SelectionOwner::handle(const void* raw) {
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    const quint8 type = event->response_type & 0x7f;
    // Errors (a requestor window that went away) fail only the request that caused them.
    if (type == 0) return;
    if (type == XCB_SELECTION_REQUEST) {
        serveRequest(event);
        return;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->state == XCB_PROPERTY_DELETE) continueTransfer(change->window, change->atom);
        return;
    }
    if (type == quint8(x_->xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY)) {
        const auto* notice = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notice->selection != x_->clipboard) return;
        if (takeRequest_) {
            // A change the server made before this owner's take is history already.
            if (qint16(quint16(notice->sequence - *takeRequest_)) < 0) return;
            takeRequest_.reset();
        }
        owner_ = notice->owner;
        changeTime_ = notice->owner ? notice->selection_timestamp : notice->timestamp;
        if (owner_ == window_) return;
        serve_ = nullptr;
        targets_.clear();
        if (notice_) notice_(owner_, changeTime_);
    }
}

void X11SelectionOwner::serveRequest(const void* raw) {
    const auto* request = static_cast<const xcb_selection_request_event_t*>(raw);
    xcb_selection_notify_event_t reply{};
    reply.response_type = XCB_SELECTION_NOTIFY;
    reply.time = request->time;
    reply.requestor = request->requestor;
    reply.selection = request->selection;
    reply.target = request->target;
    reply.property = XCB_NONE;
    // An old requestor names no property: the target names it then.
    const xcb_atom_t property = request->property ? request->property : request->target;
    const bool current = owns() && request->owner == window_ && request->selection == x_->clipboard &&
                         (request->time == XCB_CURRENT_TIME || request->time >= takeTime_);
    xcb_connection_t* c = x_->c;
    if (current && request->target == x_->targets) {
        std::vector<xcb_atom_t> list{x_->targets, x_->timestamp};
        for (const QByteArray& name : targets_) {
            if (const xcb_atom_t value = atom(name)) list.push_back(value);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                            uint32_t(list.size()), list.data());
        reply.property = property;
    } else if (current && request->target == x_->timestamp) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, x_->integer, 32, 1,
                            &takeTime_);
        reply.property = property;
    } else if (current && request->target != x_->multiple && serve_) {
        // The name of the target, from the names this owner interned itself.
        QByteArray name;
        for (auto known = atoms_.cbegin(); known != atoms_.cend(); ++known) {
            if (*known == request->target && targets_.contains(known.key())) name = known.key();
        }
        const std::optional<QByteArray> bytes = name.isEmpty() ? std::nullopt : serve_(name);
        if (bytes) {
            const xcb_atom_t type = request->target == x_->text ? x_->utf8String : request->target;
            if (bytes->size() <= x_->chunkBytes) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, type, 8,
                                    uint32_t(bytes->size()), bytes->constData());
            } else {
                // Sent in chunks, each once the requestor has deleted the one before.
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, request->requestor, XCB_CW_EVENT_MASK, &events);
                const uint32_t size = uint32_t(bytes->size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, x_->incr, 32, 1,
                                    &size);
                Transfer transfer{request->requestor, property, type, *bytes, 0, false, {}};
                transfer.lastMove.start();
                transfers_.push_back(std::move(transfer));
                if (!transferTimer_.isActive()) transferTimer_.start();
            }
            reply.property = property;
        }
    }
    char buffer[32] = {};
    memcpy(buffer, &reply, sizeof reply);
    xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, buffer);
    xcb_flush(c);
}

void X11SelectionOwner::continueTransfer(quint32 window, quint32 property) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->requestor != window || it->property != property) continue;
        xcb_connection_t* c = x_->c;
        if (it->ended) {
            const uint32_t none = 0;
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &none);
            transfers_.erase(it);
        } else {
            const qsizetype size = qMin(x_->chunkBytes, it->data.size() - it->sent);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, it->type, 8, uint32_t(size),
                                it->data.constData() + it->sent);
            it->sent += size;
            it->ended = size == 0;
            it->lastMove.restart();
        }
        xcb_flush(c);
        break;
    }
    if (transfers_.empty()) transferTimer_.stop();
}

void X11SelectionOwner::dropStaleTransfers() {
    std::erase_if(transfers_, [](const Transfer& t) { return t.lastMove.hasExpired(kTransferTimeoutMs); });
    if (transfers_.empty()) transferTimer_.stop();
}

quint32 X11SelectionOwner::freshTime() {
    xcb_connection_t* c = x_->c;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window_, x_->stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    QElapsedTimer timer;
    timer.start();
    quint32 time = 0;
    while (time == 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window_ &&
                change->atom == x_->stamp) {
                time = change->time;
                free(event);
                break;
            }
            deferred_.push_back(event);
        }
        if (time || xcb_connection_has_error(c)) break;
        const qint64 left = kServerWaitMs - timer.elapsed();
        if (left <= 0) break;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, int(left));
    }
    dispatchSoon();
    return time;
}

X11SelectionOwner::Take X11SelectionOwner::take(const QList<QByteArray>& targets, Serve serve, quint32 time) {
    if (time == 0) time = freshTime();
    if (time == 0) return Take::Failed;
    xcb_connection_t* c = x_->c;
    for (const QByteArray& name : targets) atom(name);
    const xcb_void_cookie_t set = xcb_set_selection_owner(c, window_, x_->clipboard, time);
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, x_->clipboard), nullptr);
    dispatchSoon();
    if (!reply) return Take::Failed;
    const xcb_window_t holder = reply->owner;
    free(reply);
    if (holder != window_) {
        owner_ = holder;
        return Take::Refused;
    }
    owner_ = window_;
    takeTime_ = time;
    changeTime_ = time;
    takeRequest_ = quint16(set.sequence);
    targets_ = targets;
    serve_ = std::move(serve);
    return Take::Taken;
}

void X11SelectionOwner::clear() {
    const quint32 time = freshTime();
    xcb_set_selection_owner(x_->c, XCB_NONE, x_->clipboard, time ? time : XCB_CURRENT_TIME);
    xcb_flush(x_->c);
    if (owns()) owner_ = 0;
    serve_ = nullptr;
    targets_.clear();
}

}  // namespace ovanta::platform
