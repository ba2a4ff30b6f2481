#pragma once

#include <QString>

namespace ovanta::platform {
class Sound;
}  // namespace ovanta::platform

namespace ovanta::core {

inline constexpr auto kPopSound = "pop.wav";    // the paste sound
inline constexpr auto kPingSound = "ping.wav";  // the capture sound
// Every sound file the program plays, each in the program folder.
inline constexpr const char* kProgramSounds[] = {kPopSound, kPingSound};

// The three sounds. They play without waiting; a missing file or audio device is silent.
class Sounds {
public:
    Sounds(platform::Sound& sound, QString programFolder);

    void PlayPop();
    void PlayPing();
    // The desktop's warning sound, which most dialogs and notices make as they open.
    void PlayExclamation();

private:
    platform::Sound& sound_;
    QString programFolder_;
};

}  // namespace ovanta::core
