#include "capture_paste/bulk_paste.h"

#include "capture_paste/clip_activation.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/paste_variants.h"
#include "capture_paste/split_clips.h"
#include "capture_paste/target_focus.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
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

PasteEngineSeam pasteEngineSeam(core::AppState& state, platform::FileSystem& files,
                                ClipActivation& activation, PasteVariants& variants) {
    PasteEngineSeam seam;
    seam.UseClip = [&state, &files, &activation](const ClipPasteRequest& request) {
        state.ClipText = clipFileText(files, request.files.data, request.files.description);
        state.PasteIntoTarget = 1;
        activation.UseClip(request.files.data, request.files.description);
    };
    seam.PasteVariant = [&variants](int mode, const ClipPasteRequest& request) {
        const QString& data = request.files.data;
        const QString& description = request.files.description;
        switch (mode) {
            case 1:
                variants.PasteUpperCase(data, description);
                break;
            case 2:
                variants.PasteLowerCase(data, description);
                break;
            case 3:
                variants.PasteProperCase(data, description);
                break;
            case 5:
                variants.PasteForHtmlEditor(data, description);
                break;
            default:
                break;
        }
    };
    return seam;
}

BulkPaster::BulkPaster(core::AppState& state, KeystrokeSender& sender, platform::Clipboard& clipboard,
                       platform::WindowSystem& windows, platform::Clock& clock,
                       platform::MessageBox& messages, platform::FileSystem& files,
                       core::ClipFiles& clipFiles, PasteEngineSeam engine, BulkPasteHooks hooks)
    : state_(state),
      sender_(sender),
      clipboard_(clipboard),
      windows_(windows),
      clock_(clock),
      messages_(messages),
      files_(files),
      clipFiles_(clipFiles),
      engine_(std::move(engine)),
      hooks_(std::move(hooks)) {}

void BulkPaster::pasteText(const QString& text) {
    core::CopyUnicodeText(clipboard_, text);
    call(hooks_.putOwnClipboardMarker);
    if (state_.Settings.Record.PasteMethod == 1)
        sender_.SendKeystrokes(QStringLiteral("+{INSERT}"), true);
    else
        sender_.SendKeystrokes(QStringLiteral("^(v)"), true, true);
}

void BulkPaster::pasteOne(const ClipPasteRequest& request) {
    const int mode = state_.PasteSpecialMode;
    const int delay = state_.Settings.Record.PasteDelayMs;
    const bool soundOnPaste = state_.Settings.Record.SoundOnPaste != 0;
    const auto caption = [&] {
        return hooks_.cellCaption ? hooks_.cellCaption(request.grid, request.cell) : QString();
    };
    const auto source = [&] { return clipFiles_.ReadClipNote(request.files.description); };
    const auto useClip = [&] { call(engine_.UseClip, request); };
    switch (mode) {
        case 1:
        case 2:
        case 3:
        case 5:
            call(engine_.PasteVariant, mode, request);
            break;
        case 6:
            pasteText(caption());
            if (soundOnPaste) call(hooks_.playPop);
            break;
        case 7:
        case 10:
            // The full stop keeps the blank line from being trimmed; it is taken back at once.
            pasteText((mode == 7 ? caption() : source()) + kBlankLine + u'.');
            sender_.SendKeystrokes(QStringLiteral("{BS}"), true);
            clock_.pauseMs(delay);
            useClip();
            break;
        case 8:
        case 11:
            useClip();
            clock_.pauseMs(delay);
            pasteText(kBlankLine + (mode == 8 ? caption() : source()));
            break;
        case 9:
            pasteText(source());
            if (soundOnPaste) call(hooks_.playPop);
            break;
        default:
            useClip();
            break;
    }
}

BulkPasteResult BulkPaster::PasteToTarget(int mode, int markedGrid, const CellMarks& marks,
                                          const GridFolders& folders, BulkPasteSettings& settings) {
    BulkPasteResult result;
    const auto noTarget = [&] {
        state_.TargetWindow = 0;
        messages_.show(QString::fromLatin1(kNoTargetMessage), platform::MessageStyle::Ok);
        result.outcome = BulkPasteOutcome::NoTarget;
        return result;
    };
    if (state_.TargetWindow == 0) return noTarget();
    call(hooks_.setClipboardTimer, false);
    if (mode == 1 && !(hooks_.showOptions && hooks_.showOptions())) {
        call(hooks_.setClipboardTimer, true);
        result.outcome = BulkPasteOutcome::OptionsCancelled;
        return result;
    }
    const QString keys = bulkPasteSeparatorKeys(settings.Target);
    if (state_.Views.CurrentView.AutoMinimize != 0) call(hooks_.minimiseMainWindow);
    const int savedPlainMode = state_.PastePlainMode;
    if (settings.PasteAs == 0) state_.PastePlainMode = 0;
    if (settings.PasteAs == 1) state_.PastePlainMode = 1;
    if (settings.PasteAs == 2) call(hooks_.hideMainWindow);

    const auto finish = [&] {
        call(hooks_.showMainWindow);
        state_.PastePlainMode = savedPlainMode;
        call(hooks_.setClipboardTimer, true);
    };
    const int pause = state_.Settings.PasteDelay;
    const TargetFocus focus = FocusPasteTarget(windows_, clock_, state_.TargetWindow, {pause, pause});
    if (focus == TargetFocus::Gone) {
        finish();
        return noTarget();
    }
    if (focus == TargetFocus::NotTaken) {
        finish();
        messages_.show(QString::fromLatin1(kKeysNotSentMessage), platform::MessageStyle::Ok);
        result.outcome = BulkPasteOutcome::NotFocused;
        return result;
    }
    const int delay = state_.Settings.Record.PasteDelayMs;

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
        if (settings.PasteAs == 2) state_.PastePlainMode = counter % 2 == 0 ? 1 : 0;
        if (settings.PasteAs == 3) state_.PastePlainMode = counter % 2 == 1 ? 1 : 0;
        if (settings.PasteAs == 4) {
            const QString caption = hooks_.cellCaption ? hooks_.cellCaption(request.grid, cell) : QString();
            const BulkPasteChoiceAnswer answer =
                hooks_.choose ? hooks_.choose(caption, request.grid) : BulkPasteChoiceAnswer::Regular;
            if (answer == BulkPasteChoiceAnswer::Cancel) {
                result.outcome = BulkPasteOutcome::WalkCancelled;
                break;
            }
            state_.PastePlainMode = answer == BulkPasteChoiceAnswer::PlainText ? 1 : 0;
        }
        request.pastePlainMode = state_.PastePlainMode;
        pasteOne(request);
        result.pastedCells << cell;
        clock_.pauseMs(delay);
        sender_.SendKeystrokes(keys, true);
        clock_.pauseMs(delay);
    }
    finish();
    return result;
}

}  // namespace ovanta::capture_paste
