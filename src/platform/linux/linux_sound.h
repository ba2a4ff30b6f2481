#pragma once

#include <QString>

#include <memory>

#include "platform/sound.h"

namespace ovanta::platform {

// WAV files through libcanberra, the desktop's event-sound library. The library, its context
// and the sound server's connection are taken at the first play, not at start; without the
// library, a sound server or a device every play stays silent.
class LinuxSound : public Sound {
public:
    LinuxSound();
    ~LinuxSound() override;

    void play(const QString& path) override;
    void playExclamation() override;

private:
    struct Player;
    std::unique_ptr<Player> player_;
};

}  // namespace ovanta::platform
