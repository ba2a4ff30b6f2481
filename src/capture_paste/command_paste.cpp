#include "capture_paste/command_paste.h"

#include "capture_paste/clip_activation.h"
#include "capture_paste/paste_variants.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/settings_record.h"
#include "core/formats/utf16_codec.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

CommandPaste::CommandPaste(core::AppState& state, platform::FileSystem& files, platform::MessageBox& messages,
                           ClipActivation& activation, PasteVariants& variants,
                           const core::ClipFolders& folders)
    : state_(state),
      files_(files),
      messages_(messages),
      activation_(activation),
      variants_(variants),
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

int CommandPaste::PasteClipById(const QString& clipText) {
    return paster_.PasteClipById(clipText);
}

void CommandPaste::PasteClipByIdTimed(const QString& clipId) {
    const QString message = paster_.PasteClipByIdTimed(clipId);
    if (!message.isEmpty()) messages_.show(message, platform::MessageStyle::Ok);
}

}  // namespace ovanta::capture_paste
