/*
 * Pop and ping go to the platform player as paths built from the program folder on each call; the
 * exclamation passes no path.
 */
#include "core/session/sounds.h"

#include "core/store/clip_store_paths.h"
#include "platform/sound.h"

namespace ovanta::core {

// Only a reference to the player is kept, so it must outlive this object.
Sounds::Sounds(platform::Sound& sound, QString programFolder)
    : sound_(sound), programFolder_(std::move(programFolder)) {}

void Sounds::PlayPop() {
    sound_.play(joinPath(programFolder_, QLatin1String(kPopSound)));
}

void Sounds::PlayPing() {
    sound_.play(joinPath(programFolder_, QLatin1String(kPingSound)));
}

void Sounds::PlayExclamation() {
    sound_.playExclamation();
}

}  // namespace ovanta::core
