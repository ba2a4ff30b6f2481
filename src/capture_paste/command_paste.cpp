#include "capture_paste/command_paste.h"

#include "capture_paste/clip_activation.h"
#include "capture_paste/paste_variants.h"
#include "core/ansi_codec.h"
#include "core/instance_command.h"
#include "core/settings_record.h"
#include "core/utf16_codec.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/window_system.h"

namespace ovanta::capture_paste {

namespace {

constexpr int kFormFillChainDelayMs = 500;

}  // namespace

CommandPaste::CommandPaste(core::AppState& state, platform::FileSystem& files,
                           platform::WindowSystem& windows, platform::Clock& clock,
                           platform::MessageBox& messages, ClipActivation& activation,
                           PasteVariants& variants, const core::ClipFolders& folders, CommandPasteHooks hooks)
    : state_(state),
      files_(files),
      windows_(windows),
      clock_(clock),
      messages_(messages),
      activation_(activation),
      variants_(variants),
      hooks_(std::move(hooks)),
      paster_(files, folders, [this](const core::ResolvedClip& clip, core::PasteOption option) {
          PasteResolvedClip(clip, option);
      }) {}

CommandPaste::~CommandPaste() = default;

void CommandPaste::PasteResolvedClip(const core::ResolvedClip& clip, core::PasteOption option) {
    const QString& data = clip.files.data;
    const QString& description = clip.files.description;
    const QString keptClipText = state_.ClipText;
    state_.ClipText = clipFileText(files_, data, description);
    state_.PasteIntoTarget = 1;
    switch (option) {
        case core::PasteOption::Ordinary:
            activation_.UseClip(data, description);
            break;
        case core::PasteOption::PlainText: {
            const int keptPlainMode = state_.PastePlainMode;
            state_.PastePlainMode = 1;
            activation_.UseClip(data, description);
            state_.PastePlainMode = keptPlainMode;
            break;
        }
        case core::PasteOption::UpperCase:
            variants_.PasteUpperCase(data, description, VariantRoad::Command);
            break;
        case core::PasteOption::LowerCase:
            variants_.PasteLowerCase(data, description, VariantRoad::Command);
            break;
        case core::PasteOption::ProperCase:
            variants_.PasteProperCase(data, description, VariantRoad::Command);
            break;
        case core::PasteOption::ToDosWindow:
            variants_.PasteToDosWindow(data, description, VariantRoad::Command);
            break;
        case core::PasteOption::ToHtmlEditor:
            variants_.PasteForHtmlEditor(data, description, VariantRoad::Command);
            break;
        case core::PasteOption::FollowedByEnter:
            variants_.PasteInMode(paste_mode::ThenEnter, data, description, QString(), false);
            break;
        case core::PasteOption::FollowedByTab:
            variants_.PasteInMode(paste_mode::ThenTab, data, description, QString(), false);
            break;
        case core::PasteOption::FollowedByDown:
            variants_.PasteInMode(paste_mode::ThenDown, data, description, QString(), false);
            break;
    }
    state_.ClipText = keptClipText;
}

void CommandPaste::RunInstanceCommand(const QString& command) {
    QString text = command.toUpper();
    if (text == u"SHOW") {
        if (hooks_.showMainWindow) hooks_.showMainWindow();
        return;
    }
    // Typed in a terminal, the command made that terminal the target: the clip goes to the
    // window before it, unless the command ends in "X". Without a window before it, the
    // current target is the one there is.
    const bool toCurrentTarget = text.endsWith(u'X');
    if (toCurrentTarget) text.chop(1);
    const platform::WindowId kept = state_.TargetWindow;
    const bool switched = !toCurrentTarget && state_.PreviousTargetWindow != 0;
    if (switched) state_.TargetWindow = state_.PreviousTargetWindow;

    windows_.activateWindow(state_.TargetWindow);
    clock_.pauseMs(state_.Settings.PasteDelay);
    if (paster_.PasteClipById(text) != 0) {
        state_.DialogResult = 0;
        messages_.show(QStringLiteral("Invalid Clip ID on Command Line."), platform::MessageStyle::Ok);
    }
    if (switched) {
        state_.PreviousTargetWindow = state_.TargetWindow;
        state_.TargetWindow = kept;
    }
}

bool CommandPaste::RunPendingCommand(core::CommandInbox& inbox) {
    const std::optional<QString> command = inbox.TakePendingCommand();
    if (!command) return false;
    RunInstanceCommand(*command);
    return true;
}

void CommandPaste::StartFormFillChain() {
    if (!chainTimer_) {
        chainTimer_ = clock_.makeTimer(platform::TimerMode::SingleShot, [this] { PasteFormFillNext(); });
    }
    chainTimer_->start(kFormFillChainDelayMs);
}

void CommandPaste::PasteFormFillNext() {
    QByteArrayView stored = core::bytesOf(state_.Settings.Record.FFFollowUpClip);
    if (const qsizetype nul = stored.indexOf('\0'); nul >= 0) stored = stored.first(nul);
    const QString id = core::trimTrailingBlanks(core::fromAnsi(stored));
    const QString message = paster_.PasteClipByIdTimed(id);
    if (!message.isEmpty()) messages_.show(message, platform::MessageStyle::Ok);
}

}  // namespace ovanta::capture_paste
