#pragma once

#include <memory>

#include "core/ports/captured_clip_port.h"

namespace ovanta::capture_paste {
class WordClipCompletion;
}
namespace ovanta::main_window {
class EditCommands;
struct EditHooks;
}  // namespace ovanta::main_window

namespace ovanta::app {

// What the program does with a clip the capture has just stored. A word processor's copy is
// completed from the files its HTML links to, a clip that stored nothing readable goes by the
// slot grid's own quiet deletion, and the new clip becomes what the Edit commands hold (made
// with the store, before any capture).
class CapturedClipRoad : public core::CapturedClipPort {
public:
    CapturedClipRoad(capture_paste::WordClipCompletion& wordClips, main_window::EditHooks& windowHooks,
                     const std::unique_ptr<main_window::EditCommands>& edit)
        : wordClips_(wordClips), windowHooks_(windowHooks), edit_(edit) {}

    bool FixWordGraphic(const QString& dataFile, const QString& htmlText,
                        const QString& descriptionFile) override;
    void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                    const QString& descriptionFile) override;
    void LoadMoves(int slot) override;
    void DeleteSlotsQuietly(int slot) override;

private:
    capture_paste::WordClipCompletion& wordClips_;
    main_window::EditHooks& windowHooks_;
    const std::unique_ptr<main_window::EditCommands>& edit_;
};

}  // namespace ovanta::app
