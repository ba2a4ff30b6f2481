#pragma once

#include <QHash>
#include <QSet>
#include <QObject>

#include <memory>
#include <optional>

#include "platform/clipboard.h"
#include "platform/clipboard_mime_map.h"

class QClipboard;
class QMimeData;
class QWindow;

namespace ovanta::platform {

class X11SelectionOwner;
class X11SelectionReader;

// The desktop's CLIPBOARD selection, with the format numbers of clip files (see
// clipboard_mime_map.h). Contents set here are served by the program's own selection owner
// (X11SelectionOwner) until another program copies, so they outlive the program they came
// from. The owner's XFixes notices are the one source of change notices and tell who holds
// the selection, so that nothing asks the server while the clipboard stays the same.
// What the program's own widgets copy goes through QClipboard and is read back from it.
//
// Another program's targets are read over a connection of the program's own, each at most
// once per contents and never beyond kMaxTargetBytes: a larger one is abandoned before its
// bytes are held, and gives TooLarge, as does a format whose converted form would be larger.
// Each format is held once, converted; the target's bytes go once it is made. An owner that
// does not answer within kNoAnswerMs gives Busy.
class LinuxClipboard : public QObject, public Clipboard {
    Q_OBJECT
public:
    // A read that came back empty after this long is taken as the owner not answering.
    static constexpr qint64 kNoAnswerMs = 4000;
    static constexpr qint64 kMaxTargetBytes = qint64(256) * 1024 * 1024;

    LinuxClipboard();
    ~LinuxClipboard() override;

    quint32 sequenceNumber() const override { return sequence_; }
    ClipboardResult<QList<quint32>> formats() override;
    ClipboardResult<QByteArray> data(quint32 format) override;
    using Clipboard::setContents;
    ClipboardError setContents(const QList<ClipboardBlock>& blocks, quint32 changeTime) override;
    quint32 changeTime() const override;
    bool ownsContents() const override;
    void setChangeNotice(std::function<void()> notice) override { notice_ = std::move(notice); }
    ClipboardOwner owner() override;
    bool endOwnerProgram(const ClipboardOwner& owner) override;
    void setAnswerWaitMs(qint64 ms) override { answerWaitMs_ = ms; }
    quint32 registerFormat(const QString& name) override { return table_.registerFormat(name); }
    QString formatName(quint32 format) const override { return table_.formatName(format); }

private:
    class ServedData;
    struct X11;

    void contentsChanged();
    void ownerChanged(quint32 owner);
    // True when the selection is held by the toolkit's connection (a widget's copy).
    bool toolkitOwns();
    ClipboardError setThroughToolkit(const QList<ClipboardBlock>& blocks);
    ServedData* served() const;
    // The other program's formats; Busy when it did not answer.
    ClipboardError readOffered();
    ClipboardResult<QByteArray> readTarget(const QString& target);
    // Nothing when the converted form would be larger than kMaxTargetBytes.
    std::optional<QByteArray> convert(const OfferedFormat& offered, const QByteArray& raw);
    // The program's own X connections, made at their first use so that a start does not wait
    // for them; null where there is no X server.
    void openConnections();
    X11* x11();
    X11SelectionReader* reader();
    bool ownerPresent();
    // How long a read waits for the holder now: kNoAnswerMs, or less when a caller bounded it.
    int noAnswerMs() const;

    QClipboard* clipboard_ = nullptr;
    quint32 sequence_ = 0;
    qint64 answerWaitMs_ = 0;
    ClipboardFormatTable table_;
    // What has been read of the present contents; forgotten when they change.
    bool offeredRead_ = false;
    QList<OfferedFormat> offered_;
    QHash<QString, QByteArray> rawByTarget_;
    QHash<quint32, QByteArray> converted_;  // each format made once from its target
    QSet<QString> tooLargeTargets_;         // read or converted, larger than kMaxTargetBytes
    QHash<QString, QString> atomOfTarget_;  // the owner's own name of each target
    bool connectionsOpened_ = false;
    std::unique_ptr<X11SelectionOwner> owner_;
    std::unique_ptr<ServedData> served_;  // what owner_ serves while it holds the selection
    std::unique_ptr<X11SelectionReader> reader_;
    std::unique_ptr<X11> x11_;
    // A window that is never shown: it names this program's connection to the X server.
    std::unique_ptr<QWindow> referenceWindow_;
    std::function<void()> notice_;
};

}  // namespace ovanta::platform
