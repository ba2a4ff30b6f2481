#pragma once

#include <memory>

#include "core/ports/captured_clip_port.h"

namespace ovanta::main_window {
class EditCommands;
struct EditHooks;
}  // namespace ovanta::main_window

namespace ovanta::app {

class StandInMainWindow;

// What the program does with a clip the capture has just stored. A clip that stored nothing
// readable goes by the slot grid's own quiet deletion, and the new clip becomes what the Edit
// commands hold (made with the store, before any capture); the main window's other follow-ups
// wait for its work still to come.
class CapturedClipRoad : public core::CapturedClipPort {
public:
    CapturedClipRoad(StandInMainWindow& rest, main_window::EditHooks& windowHooks,
                     const std::unique_ptr<main_window::EditCommands>& edit)
        : rest_(rest), windowHooks_(windowHooks), edit_(edit) {}

    void FixWordGraphic(const QString& dataFile, const QString& htmlText,
                        const QString& descriptionFile) override;
    void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                    const QString& descriptionFile) override;
    void LoadMoves(int slot) override;
    void DeleteSlotsQuietly(int slot) override;

private:
    StandInMainWindow& rest_;
    main_window::EditHooks& windowHooks_;
    const std::unique_ptr<main_window::EditCommands>& edit_;
};

}  // namespace ovanta::app
