#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "doubles/call_log.h"
#include "main_window/cell_paste.h"

namespace ovanta::testing {

// The paste engine as a cell click sees it: logs every step; LoadClipText answers through
// onLoadClipText (which may set ResultText or DialogResult), ReadClipNote with `note`, FocusTarget
// with targetTakesFocus.
class RecordingCellPaste : public main_window::CellPaste {
public:
    CallLog log;
    QString note;
    std::function<void(const QString& clipFile, const QString& thumbFile)> onLoadClipText;
    std::function<void()> onUseClip;
    // The image option of each UseClip, in order; none: the settings' option.
    std::vector<std::optional<capture_paste::ImagePasteOption>> imageOptions;
    bool targetTakesFocus = true;  // FocusTarget's answer
    bool targetHoldsFocus = true;  // TargetHoldsFocus's answer, not logged

    void LoadClipText(const QString& clipFile, const QString& thumbFile) override;
    void UseClip(const QString& clipFile, const QString& thumbFile,
                 std::optional<capture_paste::ImagePasteOption> imageOption) override;
    void PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) override;
    void CopyTextWithMarker(const QString& text) override;
    bool FocusTarget(int pauseMs) override;
    bool TargetHoldsFocus() override { return targetHoldsFocus; }
    void PauseMs(int ms) override;
    void SendKeystrokes(const QString& keys) override;
    void PlayPop() override;
    QString ReadClipNote(const QString& thumbFile) override;
};

}  // namespace ovanta::testing
