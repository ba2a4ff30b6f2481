#include "capture_paste/multi_copy.h"

#include "capture_paste/keystroke_sender.h"
#include "capture_paste/separators.h"
#include "capture_paste/split_clips.h"
#include "capture_paste/target_focus.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/formats/ansi_codec.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "platform/clipboard.h"
#include "platform/clock.h"

namespace ovanta::capture_paste {

QStringList readSequences(const QByteArray& file) {
    QStringList sequences;
    const qsizetype records = std::min<qsizetype>(file.size() / kSequenceRecordBytes, kMaxSequences);
    for (qsizetype i = 0; i < records; ++i) {
        QString sequence =
            core::fromAnsi(QByteArrayView(file).sliced(i * kSequenceRecordBytes, kSequenceRecordBytes));
        while (!sequence.isEmpty() && sequence.back() == u' ') sequence.chop(1);
        sequences << sequence;
    }
    return sequences;
}

QByteArray withNewSequence(const QByteArray& file, const QString& sequence) {
    QByteArray record = core::toAnsi(sequence.left(kMaxSequenceLength));
    record.append(QByteArray(kSequenceRecordBytes - record.size(), ' '));
    const qsizetype kept = std::min<qsizetype>(file.size() / kSequenceRecordBytes, kMaxSequences - 1);
    return record + file.left(kept * kSequenceRecordBytes);
}

SequenceStore::SequenceStore(platform::FileSystem& files, QString dataFolder)
    : files_(files), path_(core::joinPath(dataFolder, QString::fromLatin1(kSequenceFileName))) {}

QStringList SequenceStore::Load() {
    if (!files_.exists(path_)) return {};
    const platform::FileResult<QByteArray> file =
        files_.readAt(path_, 0, qint64(kSequenceRecordBytes) * kMaxSequences);
    return file.ok() ? readSequences(file.value) : QStringList();
}

platform::FileError SequenceStore::Save(const QString& sequence, const QStringList& shown) {
    if (shown.contains(sequence)) return platform::FileError::None;
    QByteArray file;
    if (files_.exists(path_)) {
        const platform::FileResult<QByteArray> old =
            files_.readAt(path_, 0, qint64(kSequenceRecordBytes) * kMaxSequences);
        if (old.ok()) file = old.value;
    }
    return files_.writeFileAtomic(path_, withNewSequence(file, sequence));
}

platform::FileError SequenceStore::Clear() {
    if (!files_.exists(path_)) return platform::FileError::None;
    return files_.removeFile(path_);
}

bool isSequenceCharacter(QChar c) {
    return c == u'c' || c == u'C' || c == u'>' || c == u'<' || c == u'+' || c == u'-';
}

bool MultiCopyRunner::setClipboard(const QString& text) {
    return platform::retryClipboard(clock_, [&] {
        return text.isEmpty() ? clipboard_.setContents({}) : core::CopyUnicodeText(clipboard_, text);
    });
}

QString MultiCopyRunner::runOnce(const QString& sequence, const MultiCopySettings& settings,
                                 platform::WindowId targetWindow) {
    setClipboard(QString());
    // Copy keys sent elsewhere would copy from another window.
    if (FocusPasteTarget(windows_, clock_, targetWindow, {0, settings.pasteDelay}) != TargetFocus::Focused)
        return {};
    const QString marker =
        buildSplitMarker(settings.splitType, settings.stripQuotesOnPaste, settings.separatorIndex);
    const QString separator = separatorText(settings.separatorIndex);

    if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(false);
    sender_.SendKeystrokes(QStringLiteral("{ESC}"), true);
    clock_.pauseMs(settings.pasteDelay);
    QString result;
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        switch (sequence[i].unicode()) {
            case u'c':
            case u'C': {
                sender_.SendKeystrokes(QStringLiteral("^(c)"), true);
                clock_.pauseMs(settings.pasteDelay);
                QString copied;
                for (int read = 0; read < kCopyReads && copied.isEmpty(); ++read) {
                    clock_.pauseMs(0);
                    copied = core::PasteUnicodeText(clipboard_);
                }
                while (!copied.isEmpty() && (copied.back() == kCr || copied.back() == kLf)) copied.chop(1);
                if (settings.stripQuotesOnPaste) copied = StripQuotesBytes(copied);
                result += copied;
                if (i != sequence.size() - 1) result += separator;
                break;
            }
            case u'>':
                sender_.SendKeystrokes(QStringLiteral("{RIGHT}"), false);
                clock_.pauseMs(settings.pasteDelay);
                break;
            case u'<':
                sender_.SendKeystrokes(QStringLiteral("{LEFT}"), false);
                clock_.pauseMs(settings.pasteDelay);
                break;
            case u'+':
                sender_.SendKeystrokes(QStringLiteral("{DOWN}"), false);
                clock_.pauseMs(settings.pasteDelay);
                break;
            case u'-':
                sender_.SendKeystrokes(QStringLiteral("{UP}"), false);
                clock_.pauseMs(settings.pasteDelay);
                break;
            default:
                break;
        }
    }
    if (hooks_.clearLastCapturedText) hooks_.clearLastCapturedText();
    if (settings.selfSplitting) result += marker;
    clock_.pauseMs(settings.pasteDelay);
    setClipboard(result);
    if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(true);
    return result;
}

int MultiCopyRunner::RunMultiCopy(const QString& sequence, const MultiCopySettings& settings,
                                  platform::WindowId targetWindow) {
    int runs = 0;
    while (hooks_.showGoWindow && hooks_.showGoWindow()) {
        runOnce(sequence, settings, targetWindow);
        ++runs;
    }
    if (hooks_.showMainWindow) hooks_.showMainWindow();
    if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(true);
    return runs;
}

}  // namespace ovanta::capture_paste
