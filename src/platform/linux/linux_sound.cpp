#include "platform/linux/linux_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace ovanta::platform {

LinuxSound::LinuxSound() = default;
LinuxSound::~LinuxSound() = default;

void LinuxSound::play(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    std::shared_ptr<QSoundEffect>& effect = effects_[path];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // A file that failed to load stays silent; QSoundEffect reports nothing else.
    if (effect->status() != QSoundEffect::Error) effect->play();
}

void LinuxSound::playExclamation() {
    QApplication::beep();
}

}  // namespace ovanta::platform
