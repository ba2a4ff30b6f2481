/*
 * Forwards the capture's requests: word clips to their completion, quiet deletion to the window's
 * hooks, and the held slot to the Edit commands.
 */
#include "app/captured_clip_road.h"

#include "capture_paste/word_clip_completion.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_window.h"

namespace ovanta::app {

bool CapturedClipRoad::FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                      const QString& descriptionFile) {
    return wordClips_.FixWordGraphic(dataFile, htmlText, descriptionFile);
}

// The completion needs just the data file and the HTML; the other arguments are dropped.
void CapturedClipRoad::Wordformat(const QString& dataFile, const QString& htmlText, bool, int,
                                  const QString&) {
    wordClips_.Wordformat(dataFile, htmlText);
}

void CapturedClipRoad::LoadMoves(int slot) {
    if (edit_) edit_->LoadMoves(slot);
}

void CapturedClipRoad::DeleteSlotsQuietly(int slot) {
    windowHooks_.DeleteSlotsQuietly(slot);
}

}  // namespace ovanta::app
