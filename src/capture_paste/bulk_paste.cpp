#include "capture_paste/bulk_paste.h"

#include "capture_paste/keystroke_sender.h"
#include "capture_paste/split_clips.h"
#include "core/clip_files.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

namespace {

const QString kBlankLine = QStringLiteral("\r\n\r\n");

template <typename F, typename... Args>
void call(const F& function, Args&&... args) {
    if (function) function(std::forward<Args>(args)...);
}

}  // namespace

QString bulkPasteSeparatorKeys(int target) {
    switch (target) {
        case 1:
            return QStringLiteral("{TAB}");
        case 2:
            return QStringLiteral("{DOWN}");
        default:
            return QStringLiteral("{ENTER}{ENTER}");
    }
}

bool applyBulkPasteOptionsKey(BulkPasteSettings& choices, QChar key) {
    // A key whose choice is already made switches to the other choice it names.
    const auto target = [&](int wanted, int otherwise) {
        choices.Target = choices.Target == wanted ? otherwise : wanted;
    };
    const auto pasteAs = [&](int wanted, int otherwise) {
        choices.PasteAs = choices.PasteAs == wanted ? otherwise : wanted;
    };
    switch (key.toUpper().unicode()) {
        case u'B':
            target(0, 1);
            return true;
        case u'A':
            target(1, 0);
            return true;
        case u'D':
            target(2, 0);
            return true;
        case u'P':
            pasteAs(0, 1);
            return true;
        case u'T':
            pasteAs(1, 0);
            return true;
        case u'O':
            pasteAs(2, 0);
            return true;
        case u'E':
            pasteAs(3, 0);
            return true;
        case u'L':
            pasteAs(4, 0);
            return true;
        case u'R':
            choices.Reverse = !choices.Reverse;
            return true;
        case u'C':
            choices.ClearSlots = choices.ClearSlots ? 0 : 1;
            return true;
        default:
            return false;
    }
}

QList<int> slotsToClearAfter(const BulkPasteResult& result, const BulkPasteSettings& settings,
                             int markedGrid) {
    if (result.outcome != BulkPasteOutcome::Completed || settings.ClearSlots != 1 || markedGrid != kGridSlots)
        return {};
    return result.pastedCells;
}

BulkPaster::BulkPaster(KeystrokeSender& sender, platform::Clipboard& clipboard,
                       platform::WindowSystem& windows, platform::Clock& clock,
                       platform::MessageBox& messages, platform::FileSystem& files,
                       core::ClipFiles& clipFiles, PasteEngineSeam engine, BulkPasteHooks hooks)
    : sender_(sender),
      clipboard_(clipboard),
      windows_(windows),
      clock_(clock),
      messages_(messages),
      files_(files),
      clipFiles_(clipFiles),
      engine_(std::move(engine)),
      hooks_(std::move(hooks)) {}

void BulkPaster::pasteText(const QString& text, const BulkPasteValues& values) {
    core::CopyUnicodeText(clipboard_, text);
    call(hooks_.putOwnClipboardMarker);
    if (values.pasteMethod == 1)
        sender_.SendKeystrokes(QStringLiteral("+{INSERT}"), true);
    else
        sender_.SendKeystrokes(QStringLiteral("^(v)"), true, true);
}

void BulkPaster::pasteOne(const ClipPasteRequest& request, const BulkPasteValues& values) {
    const auto caption = [&] {
        return hooks_.cellCaption ? hooks_.cellCaption(request.grid, request.cell) : QString();
    };
    const auto source = [&] { return clipFiles_.ReadClipNote(request.files.description); };
    const auto useClip = [&] { call(engine_.UseClip, request); };
    switch (values.pasteSpecialMode) {
        case 1:
        case 2:
        case 3:
        case 5:
            call(engine_.PasteVariant, values.pasteSpecialMode, request);
            break;
        case 6:
            pasteText(caption(), values);
            if (values.soundOnPaste) call(hooks_.playPop);
            break;
        case 7:
        case 10:
            // The full stop keeps the blank line from being trimmed; it is taken back at once.
            pasteText((values.pasteSpecialMode == 7 ? caption() : source()) + kBlankLine + u'.', values);
            sender_.SendKeystrokes(QStringLiteral("{BS}"), true);
            clock_.pauseMs(values.pasteDelayMs);
            useClip();
            break;
        case 8:
        case 11:
            useClip();
            clock_.pauseMs(values.pasteDelayMs);
            pasteText(kBlankLine + (values.pasteSpecialMode == 8 ? caption() : source()), values);
            break;
        case 9:
            pasteText(source(), values);
            if (values.soundOnPaste) call(hooks_.playPop);
            break;
        default:
            useClip();
            break;
    }
}

BulkPasteResult BulkPaster::PasteToTarget(int mode, int markedGrid, const CellMarks& marks,
                                          const GridFolders& folders, BulkPasteSettings& settings,
                                          BulkPasteValues values) {
    BulkPasteResult result;
    const auto noTarget = [&] {
        values.TargetWindow = 0;
        messages_.show(QString::fromLatin1(kNoTargetMessage), platform::MessageStyle::Ok);
        result.outcome = BulkPasteOutcome::NoTarget;
        return result;
    };
    if (values.TargetWindow == 0) return noTarget();
    call(hooks_.setClipboardTimer, false);
    if (mode == 1 && !(hooks_.showOptions && hooks_.showOptions())) {
        call(hooks_.setClipboardTimer, true);
        result.outcome = BulkPasteOutcome::OptionsCancelled;
        return result;
    }
    const QString keys = bulkPasteSeparatorKeys(settings.Target);
    if (values.autoMinimize) call(hooks_.minimiseMainWindow);
    const int savedPlainMode = values.PastePlainMode;
    if (settings.PasteAs == 0) values.PastePlainMode = 0;
    if (settings.PasteAs == 1) values.PastePlainMode = 1;
    if (settings.PasteAs == 2) call(hooks_.hideMainWindow);

    const auto finish = [&] {
        call(hooks_.showMainWindow);
        values.PastePlainMode = savedPlainMode;
        call(hooks_.setClipboardTimer, true);
    };
    if (!windows_.activateWindow(values.TargetWindow)) {
        finish();
        return noTarget();
    }
    clock_.pauseMs(values.pasteDelay);

    const int count = gridCellCount(markedGrid);
    int counter = 0;
    for (int step = 0; step < count; ++step) {
        const int cell = settings.Reverse ? count - 1 - step : step;
        if (!marks.marked(cell)) continue;
        ClipPasteRequest request;
        request.files = gridCellFiles(folders, markedGrid, cell);
        request.grid =
            markedGrid == kGridSlots || markedGrid == kGridSheet ? markedGrid : kGridFloatingColumn;
        request.cell = cell;
        if (!files_.exists(request.files.data)) continue;  // skipped, and not counted for odd and even
        ++counter;
        if (settings.PasteAs == 2) values.PastePlainMode = counter % 2 == 0 ? 1 : 0;
        if (settings.PasteAs == 3) values.PastePlainMode = counter % 2 == 1 ? 1 : 0;
        if (settings.PasteAs == 4) {
            const QString caption = hooks_.cellCaption ? hooks_.cellCaption(request.grid, cell) : QString();
            const BulkPasteChoiceAnswer answer =
                hooks_.choose ? hooks_.choose(caption, request.grid) : BulkPasteChoiceAnswer::Regular;
            if (answer == BulkPasteChoiceAnswer::Cancel) {
                result.outcome = BulkPasteOutcome::WalkCancelled;
                break;
            }
            values.PastePlainMode = answer == BulkPasteChoiceAnswer::PlainText ? 1 : 0;
        }
        request.pastePlainMode = values.PastePlainMode;
        pasteOne(request, values);
        result.pastedCells << cell;
        clock_.pauseMs(values.pasteDelayMs);
        sender_.SendKeystrokes(keys, true);
        clock_.pauseMs(values.pasteDelayMs);
    }
    finish();
    return result;
}

}  // namespace ovanta::capture_paste
