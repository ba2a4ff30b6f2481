#pragma once

#include <QString>

namespace ovanta::platform {

// Short sounds. Silent, never failing, when there is no audio device or the file is bad.
class Sound {
public:
    virtual ~Sound() = default;

    // Plays a WAV file ("pop.wav", "ping.wav") without waiting for it to end.
    virtual void play(const QString& path) = 0;
    // The desktop's warning sound.
    virtual void playExclamation() = 0;
};

}  // namespace ovanta::platform
