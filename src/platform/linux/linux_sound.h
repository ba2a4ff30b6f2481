#pragma once

#include <QHash>
#include <QString>

#include <memory>

#include "platform/sound.h"

class QSoundEffect;

namespace ovanta::platform {

// WAV files through QSoundEffect (loaded once per path); silent without an audio output.
class LinuxSound : public Sound {
public:
    LinuxSound();
    ~LinuxSound() override;

    void play(const QString& path) override;
    void playExclamation() override;

private:
    QHash<QString, std::shared_ptr<QSoundEffect>> effects_;
};

}  // namespace ovanta::platform
