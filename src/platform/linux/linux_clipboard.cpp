#include "platform/linux/linux_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QStringDecoder>
#include <QWindow>

#include <unistd.h>
#include <algorithm>
#include <csignal>

#include "core/formats/ansi_codec.h"
#include "core/formats/clipboard_conversions.h"
#include "platform/linux/x11_selection_owner.h"
#include "platform/linux/x11_selection_reader.h"
#include "platform/linux/xcb_atoms.h"

// X11 last: its macros must not reach our own headers.
#include <xcb/xcb.h>

namespace ovanta::platform {

namespace {

// The owner's target names as the formats map knows them: the X names of text become the
// text type they stand for; the legacy text and pixmap forms are left out.
QString mimeNameOf(const QString& atomName) {
    if (atomName == QLatin1String("UTF8_STRING")) return QStringLiteral("text/plain;charset=utf-8");
    if (atomName == QLatin1String("STRING")) return QStringLiteral("text/plain;charset=ISO-8859-1");
    if (atomName == QLatin1String("TEXT") || atomName == QLatin1String("COMPOUND_TEXT") ||
        atomName == QLatin1String("PIXMAP"))
        return {};
    return atomName;
}

QString withLf(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The charset a text target names; "" for UTF-8, the desktop's own.
QString charsetOf(const QString& target) {
    const qsizetype charsetAt = target.indexOf("charset=", 0, Qt::CaseInsensitive);
    return charsetAt < 0 ? QString() : target.mid(charsetAt + 8).trimmed();
}

QImage decodePicture(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(int(core::kMaxDibPixels * 4 / (1024 * 1024)));
    return reader.read();
}

}  // namespace

// This program's own contents, handed out to whoever asks, each form made when first asked.
class LinuxClipboard::ServedData : public QMimeData {
public:
    ServedData(QList<ClipboardBlock> blocks, const ClipboardFormatTable& table) : blocks_(std::move(blocks)) {
        targets_ = servedTargets(blocks_, [&table](quint32 format) { return table.formatName(format); });
        for (const ServedTarget& target : targets_) names_.append(target.target);
    }

    const QList<ClipboardBlock>& blocks() const { return blocks_; }

    QStringList formats() const override { return names_; }
    bool hasFormat(const QString& mimeType) const override { return find(mimeType) != nullptr; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        const ServedTarget* target = find(mimeType);
        if (!target) return {};
        const ClipboardBlock& block = blocks_[target->block];
        switch (target->kind) {
            case ServedKind::Text: {
                const QString text = withLf(block.format == clipboard_format::UnicodeText
                                                ? fromUnicodeTextFormat(block.data)
                                                : core::fromAnsiTextFormat(block.data));
                if (type.id() == QMetaType::QString) return text;
                return text.toUtf8();
            }
            case ServedKind::Png:
                if (png_.isEmpty()) {
                    QBuffer buffer(&png_);
                    buffer.open(QIODevice::WriteOnly);
                    image().save(&buffer, "PNG");
                }
                return png_;
            case ServedKind::Bmp:
                return core::bmpFileFromDib(block.data);
            case ServedKind::QtImage:
                return image();
            case ServedKind::UriList: {
                const auto paths = core::pathsFromDropFiles(block.data);
                return paths ? core::uriListFromPaths(*paths) : QByteArray();
            }
            case ServedKind::Html: {
                const auto html = core::parseHtmlFormat(block.data);
                if (!html) return {};
                if (type.id() == QMetaType::QString) return QString::fromUtf8(html->html);
                return html->html;
            }
            case ServedKind::RichText: {
                QByteArray rtf = block.data;
                while (rtf.endsWith('\0')) rtf.chop(1);
                return rtf;
            }
            case ServedKind::Raw:
                return block.data;
        }
        return {};
    }

private:
    const ServedTarget* find(const QString& mimeType) const {
        for (const ServedTarget& target : targets_) {
            if (target.target.compare(mimeType, Qt::CaseInsensitive) == 0) return &target;
        }
        return nullptr;
    }

    const QImage& image() const {
        if (image_.isNull()) {
            for (const ServedTarget& target : targets_) {
                if (target.kind == ServedKind::QtImage) {
                    image_ = core::dibToImage(blocks_[target.block].data);
                    break;
                }
            }
        }
        return image_;
    }

    QList<ClipboardBlock> blocks_;
    QList<ServedTarget> targets_;
    QStringList names_;
    mutable QImage image_;
    mutable QByteArray png_;
};

// A connection of our own for asking who holds the selection.
struct LinuxClipboard::X11 {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    quint32 resourceMask = 0;
    xcb_atom_t clipboard = 0;
    xcb_atom_t netWmPid = 0;
    xcb_atom_t netWmName = 0;
    xcb_atom_t utf8String = 0;
    xcb_atom_t netClientList = 0;

    ~X11() {
        if (connection) xcb_disconnect(connection);
    }

    xcb_atom_t atom(const char* name) const { return internAtoms<1>(connection, {name})[0]; }

    // The property's bytes (at most `maxBytes`), or empty.
    QByteArray property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, quint32 maxBytes) const {
        if (!window || !property) return {};
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, (maxBytes + 3) / 4),
            nullptr);
        if (!reply) return {};
        const int length = xcb_get_property_value_length(reply);
        QByteArray bytes;
        if (length > 0) bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), length);
        free(reply);
        return bytes;
    }

    qint64 processId(xcb_window_t window) const {
        const QByteArray value = property(window, netWmPid, XCB_ATOM_CARDINAL, 4);
        if (value.size() < 4) return 0;
        quint32 pid = 0;
        memcpy(&pid, value.constData(), 4);
        return pid;
    }

    QString title(xcb_window_t window) const {
        QString text = QString::fromUtf8(property(window, netWmName, utf8String, 4000));
        if (text.isEmpty())
            text = QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 1000));
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0) text.truncate(nul);
        return text.left(1000);
    }

    QList<xcb_window_t> clientWindows() const {
        const QByteArray list = property(root, netClientList, XCB_ATOM_WINDOW, 4 * 4096);
        QList<xcb_window_t> windows;
        for (qsizetype i = 0; i + 4 <= list.size(); i += 4) {
            xcb_window_t window = 0;
            memcpy(&window, list.constData() + i, 4);
            windows.append(window);
        }
        return windows;
    }

    static std::unique_ptr<X11> open() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
        auto x11 = std::make_unique<X11>();
        int screenNumber = 0;
        x11->connection = xcb_connect(nullptr, &screenNumber);
        if (!x11->connection || xcb_connection_has_error(x11->connection)) return nullptr;
        const xcb_setup_t* setup = xcb_get_setup(x11->connection);
        x11->resourceMask = setup->resource_id_mask;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
        if (!screens.rem) return nullptr;
        x11->root = screens.data->root;
        const auto atoms = internAtoms<5>(
            x11->connection, {"CLIPBOARD", "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING", "_NET_CLIENT_LIST"});
        x11->clipboard = atoms[0];
        x11->netWmPid = atoms[1];
        x11->netWmName = atoms[2];
        x11->utf8String = atoms[3];
        x11->netClientList = atoms[4];
        return x11;
    }

    xcb_window_t selectionOwner() const {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, clipboard), nullptr);
        if (!reply) return 0;
        const xcb_window_t owner = reply->owner;
        free(reply);
        return owner;
    }
};

LinuxClipboard::LinuxClipboard() {
    clipboard_ = QGuiApplication::clipboard();
    owner_ = X11SelectionOwner::open();
    if (owner_) {
        owner_->setNotice([this](quint32 owner, quint32) { ownerChanged(owner); });
    } else if (clipboard_) {
        // No X server of our own to ask: the toolkit tells of the changes.
        connect(clipboard_, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode != QClipboard::Clipboard) return;
            contentsChanged();
            if (notice_ && !clipboard_->ownsClipboard()) notice_();
        });
    }
}

void LinuxClipboard::ownerChanged(quint32 owner) {
    contentsChanged();
    served_.reset();
    // A copy in one of the program's own widgets is its own contents: no notice.
    if (owner != 0 && toolkitOwns()) return;
    if (notice_) notice_();
}

bool LinuxClipboard::toolkitOwns() {
    if (!owner_) return clipboard_ && clipboard_->ownsClipboard();
    const quint32 holder = owner_->presentOwner();
    if (holder == 0 || holder == owner_->window()) return false;
    openConnections();
    if (!referenceWindow_) return false;
    const quint32 mask = owner_->clientMask();
    return (holder & mask) == (quint32(referenceWindow_->winId()) & mask);
}

quint32 LinuxClipboard::changeTime() const {
    return owner_ ? owner_->changeTime() : 0;
}

void LinuxClipboard::openConnections() {
    if (connectionsOpened_) return;
    connectionsOpened_ = true;
    x11_ = X11::open();
    if (x11_) {
        referenceWindow_ = std::make_unique<QWindow>();
        referenceWindow_->winId();
        reader_ = X11SelectionReader::open();
    }
}

LinuxClipboard::X11* LinuxClipboard::x11() {
    openConnections();
    return x11_.get();
}

X11SelectionReader* LinuxClipboard::reader() {
    openConnections();
    return reader_.get();
}

LinuxClipboard::~LinuxClipboard() = default;

void LinuxClipboard::contentsChanged() {
    ++sequence_;
    offeredRead_ = false;
    offered_.clear();
    rawByTarget_.clear();
    converted_.clear();
    tooLargeTargets_.clear();
    atomOfTarget_.clear();
}

LinuxClipboard::ServedData* LinuxClipboard::served() const {
    if (owner_) return owner_->owns() ? served_.get() : nullptr;
    if (!clipboard_ || !clipboard_->ownsClipboard()) return nullptr;
    return dynamic_cast<ServedData*>(const_cast<QMimeData*>(clipboard_->mimeData(QClipboard::Clipboard)));
}

bool LinuxClipboard::ownsContents() const {
    return served() != nullptr;
}

bool LinuxClipboard::ownerPresent() {
    if (owner_) return owner_->presentOwner() != 0;
    X11* x = x11();
    return !x || x->selectionOwner() != 0;
}

int LinuxClipboard::noAnswerMs() const {
    return int(answerWaitMs_ > 0 ? std::min(answerWaitMs_, kNoAnswerMs) : kNoAnswerMs);
}

ClipboardError LinuxClipboard::readOffered() {
    if (offeredRead_) return ClipboardError::None;
    if (!clipboard_) return ClipboardError::Other;
    // Contents of this program's own widgets are read from the toolkit, which holds them.
    if (!toolkitOwns() && reader()) {
        QStringList names;
        const X11SelectionReader::Outcome outcome = reader_->targets(names, noAnswerMs());
        if (outcome == X11SelectionReader::Outcome::NoAnswer && ownerPresent()) return ClipboardError::Busy;
        QStringList targets;
        for (const QString& name : names) {
            const QString target = mimeNameOf(name);
            if (target.isEmpty() || atomOfTarget_.contains(target)) continue;
            atomOfTarget_.insert(target, name);
            targets.append(target);
        }
        offered_ =
            offeredFormats(targets, [this](const QString& name) { return table_.registerFormat(name); });
        offeredRead_ = true;
        return ClipboardError::None;
    }
    const QMimeData* mime = clipboard_->mimeData(QClipboard::Clipboard);
    if (!mime) return ClipboardError::Other;
    QElapsedTimer timer;
    timer.start();
    const QStringList targets = mime->formats();
    if (targets.isEmpty() && timer.elapsed() >= kNoAnswerMs && ownerPresent()) return ClipboardError::Busy;
    offered_ = offeredFormats(targets, [this](const QString& name) { return table_.registerFormat(name); });
    offeredRead_ = true;
    return ClipboardError::None;
}

ClipboardResult<QList<quint32>> LinuxClipboard::formats() {
    if (const ServedData* own = served()) {
        QList<quint32> numbers;
        for (const ClipboardBlock& block : own->blocks()) numbers.append(block.format);
        return {numbers, ClipboardError::None};
    }
    if (const ClipboardError error = readOffered(); error != ClipboardError::None) return {{}, error};
    QList<quint32> numbers;
    for (const OfferedFormat& offered : offered_) numbers.append(offered.format);
    return {numbers, ClipboardError::None};
}

ClipboardResult<QByteArray> LinuxClipboard::readTarget(const QString& target) {
    if (tooLargeTargets_.contains(target)) return {{}, ClipboardError::TooLarge};
    if (const auto known = rawByTarget_.constFind(target); known != rawByTarget_.constEnd())
        return {*known, known->isEmpty() ? ClipboardError::FormatAbsent : ClipboardError::None};
    if (!toolkitOwns() && reader()) {
        const X11SelectionReader::Result read =
            reader_->read(atomOfTarget_.value(target, target), kMaxTargetBytes, noAnswerMs());
        if (read.outcome == X11SelectionReader::Outcome::NoAnswer && ownerPresent())
            return {{}, ClipboardError::Busy};
        if (read.outcome == X11SelectionReader::Outcome::TooLarge) {
            tooLargeTargets_.insert(target);
            return {{}, ClipboardError::TooLarge};
        }
        rawByTarget_.insert(target, read.bytes);
        return {read.bytes, read.bytes.isEmpty() ? ClipboardError::FormatAbsent : ClipboardError::None};
    }
    const QMimeData* mime = clipboard_->mimeData(QClipboard::Clipboard);
    if (!mime) return {{}, ClipboardError::Other};
    QElapsedTimer timer;
    timer.start();
    const QByteArray raw = mime->data(target);
    if (raw.isEmpty() && timer.elapsed() >= kNoAnswerMs && ownerPresent()) return {{}, ClipboardError::Busy};
    rawByTarget_.insert(target, raw);
    return {raw, raw.isEmpty() ? ClipboardError::FormatAbsent : ClipboardError::None};
}

std::optional<QByteArray> LinuxClipboard::convert(const OfferedFormat& offered, const QByteArray& raw) {
    switch (offered.kind) {
        case OfferedKind::Text:
            // Windows keeps CR LF inside texts; X programs use LF. Stored text keeps CR LF.
            return core::unicodeTextFormatFromText(raw, charsetOf(offered.target), kMaxTargetBytes);
        case OfferedKind::Picture: {
            if (QByteArray dib = core::dibFromBmpFile(raw); !dib.isEmpty()) return dib;
            return core::imageToDib(decodePicture(raw));
        }
        case OfferedKind::FileList: {
            const QStringList paths = core::localPathsFromUriList(raw);
            return paths.isEmpty() ? QByteArray() : core::dropFilesFromPaths(paths);
        }
        case OfferedKind::Html: {
            QByteArray source;
            for (const OfferedFormat& other : offered_) {
                if (other.target == QLatin1String("text/x-moz-url-priv")) {
                    source = core::htmlAsUtf8(readTarget(other.target).value);
                    source = source.left(source.indexOf('\n') < 0 ? source.size() : source.indexOf('\n'));
                }
            }
            return core::buildHtmlFormat(core::htmlAsUtf8(raw), source.trimmed());
        }
        case OfferedKind::RichText:
        case OfferedKind::Named:
            return raw;
    }
    return {};
}

ClipboardResult<QByteArray> LinuxClipboard::data(quint32 format) {
    if (const ServedData* own = served()) {
        for (const ClipboardBlock& block : own->blocks()) {
            if (block.format == format) return {block.data, ClipboardError::None};
        }
        return {{}, ClipboardError::FormatAbsent};
    }
    if (const ClipboardError error = readOffered(); error != ClipboardError::None) return {{}, error};
    if (const auto known = converted_.constFind(format); known != converted_.constEnd())
        return {*known, known->isEmpty() ? ClipboardError::FormatAbsent : ClipboardError::None};
    for (const OfferedFormat& offered : offered_) {
        if (offered.format != format) continue;
        if (tooLargeTargets_.contains(offered.target)) return {{}, ClipboardError::TooLarge};
        QByteArray converted;
        if (offered.kind == OfferedKind::Text && format == clipboard_format::Text) {
            // Both text formats come from one target: the ANSI text is made from the Unicode
            // text, so the target's bytes can go as soon as that is made.
            const ClipboardResult<QByteArray> unicode = data(clipboard_format::UnicodeText);
            if (unicode.error == ClipboardError::Busy || unicode.error == ClipboardError::TooLarge)
                return {{}, unicode.error};
            if (unicode.ok()) converted = core::ansiTextFormatFromUnicode(unicode.value);
        } else {
            const ClipboardResult<QByteArray> raw = readTarget(offered.target);
            if (raw.error == ClipboardError::Busy || raw.error == ClipboardError::TooLarge)
                return {{}, raw.error};
            std::optional<QByteArray> made = raw.ok() ? convert(offered, raw.value) : QByteArray();
            // Each format is kept once, in its converted form alone.
            rawByTarget_.remove(offered.target);
            if (!made) {
                tooLargeTargets_.insert(offered.target);
                return {{}, ClipboardError::TooLarge};
            }
            converted = std::move(*made);
        }
        converted_.insert(format, converted);
        if (converted.isEmpty()) return {{}, ClipboardError::FormatAbsent};
        return {converted, ClipboardError::None};
    }
    return {{}, ClipboardError::FormatAbsent};
}

ClipboardError LinuxClipboard::setThroughToolkit(const QList<ClipboardBlock>& blocks) {
    if (!clipboard_) return ClipboardError::Other;
    if (blocks.isEmpty()) {
        clipboard_->clear(QClipboard::Clipboard);
    } else {
        clipboard_->setMimeData(new ServedData(blocks, table_), QClipboard::Clipboard);
    }
    return ClipboardError::None;
}

ClipboardError LinuxClipboard::setContents(const QList<ClipboardBlock>& blocks, quint32 changeTime) {
    if (!owner_) return setThroughToolkit(blocks);
    if (blocks.isEmpty()) {
        owner_->clear();
        served_.reset();
        contentsChanged();
        return ClipboardError::None;
    }
    auto data = std::make_unique<ServedData>(blocks, table_);
    // The desktop's names of the text besides the types the data names itself.
    QList<QByteArray> targets;
    for (const QString& name : data->formats()) {
        // The toolkit's own picture type means nothing to another program.
        if (name == QLatin1String("application/x-qt-image")) continue;
        targets.append(name.toUtf8());
        if (name == QLatin1String("text/plain;charset=utf-8")) targets.append("UTF8_STRING");
        if (name == QLatin1String("text/plain")) targets << "STRING" << "TEXT";
    }
    const auto serve = [this](const QByteArray& target) -> std::optional<QByteArray> {
        if (!served_) return std::nullopt;
        QByteArray bytes;
        if (target == "UTF8_STRING" || target == "TEXT") {
            bytes = served_->data(QStringLiteral("text/plain"));
        } else if (target == "STRING") {
            bytes = QString::fromUtf8(served_->data(QStringLiteral("text/plain"))).toLatin1();
        } else {
            bytes = served_->data(QString::fromUtf8(target));
        }
        if (bytes.isEmpty()) return std::nullopt;
        return bytes;
    };
    // Held aside until the take is known: a refused take leaves what is served alone.
    std::swap(served_, data);
    switch (owner_->take(targets, serve, changeTime)) {
        case X11SelectionOwner::Take::Taken:
            contentsChanged();
            return ClipboardError::None;
        case X11SelectionOwner::Take::Refused:
            std::swap(served_, data);
            return ClipboardError::Refused;
        case X11SelectionOwner::Take::Failed:
            std::swap(served_, data);
            return ClipboardError::Busy;
    }
    return ClipboardError::Other;
}

ClipboardOwner LinuxClipboard::owner() {
    ClipboardOwner result;
    X11* x = x11();
    if (!x) return result;
    const xcb_window_t window = owner_ ? owner_->presentOwner() : x->selectionOwner();
    result.window = window;
    if (!window) return result;
    // The program's own owner is a window of a connection of its own; its visible windows
    // are the toolkit's.
    const bool ours = owner_ && window == owner_->window() && referenceWindow_;
    result.processId = ours ? qint64(getpid()) : x->processId(window);
    result.title = ours ? QString() : x->title(window);
    // The selection is often held by a hidden window; the program's visible window, from the
    // same connection, tells more.
    const quint32 client = (ours ? quint32(referenceWindow_->winId()) : window) & ~x->resourceMask;
    for (const xcb_window_t other : x->clientWindows()) {
        if ((other & ~x->resourceMask) != client) continue;
        if (result.processId == 0) result.processId = x->processId(other);
        const QString title = x->title(other);
        if (!title.trimmed().isEmpty()) {
            result.title = title;
            break;
        }
    }
    if (result.processId > 0)
        result.programPath = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(result.processId));
    return result;
}

bool LinuxClipboard::endOwnerProgram(const ClipboardOwner& owner) {
    if (owner.processId <= 1 || owner.processId == qint64(getpid())) return false;
    return ::kill(pid_t(owner.processId), SIGTERM) == 0;
}

}  // namespace ovanta::platform
