#include "platform/linux/x11_selection_reader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

// X11 last: its macros must not reach our own headers.
#include <xcb/xcb.h>

#include "platform/linux/selection_transfer.h"
#include "platform/linux/xcb_atoms.h"

namespace ovanta::platform {

namespace {

// A reply or event of xcb, freed when it goes.
template <class T>
struct Owned {
    T* value = nullptr;
    explicit Owned(T* v = nullptr) : value(v) {}
    ~Owned() { free(value); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return value; }
    explicit operator bool() const { return value != nullptr; }
};

constexpr qint64 kMaxTargetsBytes = 64 * 1024;
// What a transfer's first read asks for: all of a usual text, and little held when a larger
// one is refused.
constexpr qint64 kFirstReadBytes = 64 * 1024;

}  // namespace

struct X11SelectionReader::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t clipboard = 0;
    xcb_atom_t incr = 0;
    xcb_atom_t property = 0;

    ~Connection() {
        if (c) xcb_disconnect(c);
    }

    // Atoms and their names never change while the connection lives: each is asked once.
    QHash<QByteArray, xcb_atom_t> atoms;
    QHash<xcb_atom_t, QString> names;

    xcb_atom_t atom(const QByteArray& name) {
        if (const auto known = atoms.constFind(name); known != atoms.cend()) return *known;
        const xcb_atom_t atom = internAtoms<1>(c, {name.constData()})[0];
        if (atom) atoms.insert(name, atom);
        return atom;
    }

    // The names of the atoms, as far as the server knows them; empty for one it does not.
    QStringList nameAll(const std::vector<xcb_atom_t>& list) {
        std::vector<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
        for (const xcb_atom_t atom : list) {
            if (!names.contains(atom)) asked.emplace_back(atom, xcb_get_atom_name(c, atom));
        }
        for (const auto& [atom, cookie] : asked) {
            Owned<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c, cookie, nullptr));
            if (!reply) continue;
            names.insert(atom, QString::fromUtf8(xcb_get_atom_name_name(reply.value),
                                                 xcb_get_atom_name_name_length(reply.value)));
        }
        QStringList result;
        for (const xcb_atom_t atom : list) result.append(names.value(atom));
        return result;
    }

    // The first event that `wanted` takes, or none when `timeoutMs` passed without one.
    xcb_generic_event_t* waitFor(const std::function<bool(const xcb_generic_event_t*)>& wanted,
                                 int timeoutMs) const {
        QElapsedTimer timer;
        timer.start();
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                if (wanted(event)) return event;
                free(event);
            }
            if (xcb_connection_has_error(c)) return nullptr;
            const qint64 left = timeoutMs - timer.elapsed();
            if (left <= 0) return nullptr;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, int(qMin<qint64>(left, 50)));
        }
    }

    // The property's size in bytes and its type, without reading it.
    std::pair<qint64, xcb_atom_t> measure(xcb_window_t window, xcb_atom_t name) const {
        Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
        if (!reply) return {-1, 0};
        return {qint64(reply->bytes_after), reply->type};
    }

    // Reads the property from `offset` (a multiple of four) and deletes it once all of it was read.
    xcb_get_property_reply_t* get(xcb_window_t window, xcb_atom_t name, qint64 offset, qint64 size) const {
        return xcb_get_property_reply(c,
                                      xcb_get_property(c, 1, window, name, XCB_GET_PROPERTY_TYPE_ANY,
                                                       uint32_t(offset / 4), uint32_t((size + 3) / 4)),
                                      nullptr);
    }

    // Reads the whole property and deletes it.
    QByteArray take(xcb_window_t window, xcb_atom_t name, qint64 size) const {
        Owned<xcb_get_property_reply_t> reply(get(window, name, 0, size));
        return reply ? valueOf(reply.value) : QByteArray();
    }

    static QByteArray valueOf(xcb_get_property_reply_t* reply) {
        const int length = xcb_get_property_value_length(reply);
        if (length <= 0) return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), length);
    }
};

namespace {

// A window of the reader's own for one transfer. Destroying it abandons an incremental
// transfer: the owner's next chunk meets no window and it gives up.
class TransferWindow {
public:
    explicit TransferWindow(xcb_connection_t* c, xcb_window_t root) : c_(c), id_(xcb_generate_id(c)) {
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, 0, id_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &events);
    }
    ~TransferWindow() {
        xcb_destroy_window(c_, id_);
        xcb_flush(c_);
    }
    TransferWindow(const TransferWindow&) = delete;
    TransferWindow& operator=(const TransferWindow&) = delete;

    xcb_window_t id() const { return id_; }

private:
    xcb_connection_t* c_;
    xcb_window_t id_;
};

}  // namespace

X11SelectionReader::X11SelectionReader(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}

X11SelectionReader::~X11SelectionReader() = default;

std::unique_ptr<X11SelectionReader> X11SelectionReader::open() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->c = xcb_connect(nullptr, &screenNumber);
    if (!x->c || xcb_connection_has_error(x->c)) return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x->c));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return nullptr;
    x->root = screens.data->root;
    const auto atoms = internAtoms<3>(x->c, {"CLIPBOARD", "INCR", "_OVANTA_SELECTION"});
    x->clipboard = atoms[0];
    x->incr = atoms[1];
    x->property = atoms[2];
    if (!x->clipboard || !x->incr || !x->property) return nullptr;
    return std::unique_ptr<X11SelectionReader>(new X11SelectionReader(std::move(x)));
}

X11SelectionReader::Outcome X11SelectionReader::targets(QStringList& names, int timeoutMs) {
    names.clear();
    const Result list = read(QStringLiteral("TARGETS"), kMaxTargetsBytes, timeoutMs);
    if (list.outcome != Outcome::Read) return list.outcome;
    const std::vector<quint32> listed = targetAtoms(list.bytes);
    names = targetNames(x_->nameAll(std::vector<xcb_atom_t>(listed.cbegin(), listed.cend())));
    return Outcome::Read;
}

X11SelectionReader::Result X11SelectionReader::read(const QString& target, qint64 maxBytes, int timeoutMs) {
    Result result;
    const xcb_atom_t targetAtom = x_->atom(target.toUtf8());
    if (!targetAtom) return result;
    const TransferWindow window(x_->c, x_->root);
    xcb_convert_selection(x_->c, window.id(), x_->clipboard, targetAtom, x_->property, XCB_CURRENT_TIME);
    xcb_flush(x_->c);

    const xcb_window_t id = window.id();
    Owned<xcb_generic_event_t> notice(x_->waitFor(
        [id](const xcb_generic_event_t* event) {
            return (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == id;
        },
        timeoutMs));
    if (!notice) {
        result.outcome = Outcome::NoAnswer;
        return result;
    }
    const xcb_atom_t property = reinterpret_cast<const xcb_selection_notify_event_t*>(notice.value)->property;
    if (property == XCB_NONE) return result;

    // Most transfers fit in the first reply, which then deletes the property too; a longer one
    // is measured by what that reply left before the rest is read.
    Owned<xcb_get_property_reply_t> first(x_->get(id, property, 0, kFirstReadBytes));
    if (!first) return result;
    if (first->type != x_->incr) {
        QByteArray bytes = Connection::valueOf(first.value);
        if (!plainTransferFits(bytes.size(), qint64(first->bytes_after), maxBytes)) {
            xcb_delete_property(x_->c, id, property);
            result.outcome = Outcome::TooLarge;
            return result;
        }
        if (first->bytes_after > 0) {
            Owned<xcb_get_property_reply_t> rest(x_->get(id, property, bytes.size(), first->bytes_after));
            if (!rest) return result;
            bytes.append(Connection::valueOf(rest.value));
        }
        result.bytes = std::move(bytes);
        result.outcome = Outcome::Read;
        return result;
    }

    // Incremental: the property holds a lower bound of the size, and reading it whole deleted
    // it, which asks for the first chunk; an empty chunk ends the transfer.
    IncrementalTransfer transfer(maxBytes);
    if (first->bytes_after > 0) xcb_delete_property(x_->c, id, property);
    if (!transfer.Announce(Connection::valueOf(first.value))) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    xcb_flush(x_->c);
    while (true) {
        Owned<xcb_generic_event_t> chunk(x_->waitFor(
            [id, property](const xcb_generic_event_t* event) {
                if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                return change->window == id && change->atom == property &&
                       change->state == XCB_PROPERTY_NEW_VALUE;
            },
            timeoutMs));
        if (!chunk) {
            result.outcome = Outcome::NoAnswer;
            return result;
        }
        const qint64 chunkSize = x_->measure(id, property).first;
        if (chunkSize < 0) return result;
        if (!transfer.Admits(chunkSize)) {
            result.outcome = Outcome::TooLarge;
            return result;
        }
        const QByteArray part = x_->take(id, property, chunkSize);
        xcb_flush(x_->c);
        if (transfer.Add(part)) break;
    }
    result.bytes = transfer.take();
    result.outcome = Outcome::Read;
    return result;
}

}  // namespace ovanta::platform
