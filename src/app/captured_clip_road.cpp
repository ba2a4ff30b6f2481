#include "app/captured_clip_road.h"

#include "app/stand_in_ports.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_window.h"

namespace ovanta::app {

void CapturedClipRoad::FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                      const QString& descriptionFile) {
    rest_.FixWordGraphic(dataFile, htmlText, descriptionFile);
}

void CapturedClipRoad::Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture,
                                  int blockCount, const QString& descriptionFile) {
    rest_.Wordformat(dataFile, htmlText, hasPicture, blockCount, descriptionFile);
}

void CapturedClipRoad::LoadMoves(int slot) {
    if (edit_) edit_->LoadMoves(slot);
}

void CapturedClipRoad::DeleteSlotsQuietly(int slot) {
    windowHooks_.DeleteSlotsQuietly(slot);
}

}  // namespace ovanta::app
