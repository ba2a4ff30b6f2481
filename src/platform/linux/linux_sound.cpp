#include "platform/linux/linux_sound.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <canberra.h>

namespace ovanta::platform {

// The few calls of the library, resolved when it is loaded at the first play: a program that
// never sounds maps none of it, nor the decoders it brings.
struct LinuxSound::Player {
    using Create = int (*)(ca_context**);
    using Destroy = int (*)(ca_context*);
    using ChangeProps = int (*)(ca_context*, ...);
    using Play = int (*)(ca_context*, uint32_t, ...);

    QLibrary library{QStringLiteral("canberra"), 0};
    Create create = nullptr;
    Destroy destroy = nullptr;
    ChangeProps changeProps = nullptr;
    Destroy open = nullptr;
    Play play = nullptr;
    ca_context* context = nullptr;
    // Without the library the program stays silent for the rest of its run.
    const bool loaded = load();

    bool load() {
        if (!library.load()) return false;
        create = reinterpret_cast<Create>(library.resolve("ca_context_create"));
        destroy = reinterpret_cast<Destroy>(library.resolve("ca_context_destroy"));
        changeProps = reinterpret_cast<ChangeProps>(library.resolve("ca_context_change_props"));
        open = reinterpret_cast<Destroy>(library.resolve("ca_context_open"));
        play = reinterpret_cast<Play>(library.resolve("ca_context_play"));
        return create && destroy && changeProps && open && play;
    }

    // No server or device now: tried again at the next play, as one may have come since.
    bool ready() {
        if (context) return true;
        ca_context* made = nullptr;
        if (create(&made) != CA_SUCCESS) return false;
        changeProps(made, CA_PROP_APPLICATION_NAME, "Ovanta", nullptr);
        if (open(made) != CA_SUCCESS) {
            destroy(made);
            return false;
        }
        context = made;
        return true;
    }

    ~Player() {
        if (context) destroy(context);
    }
};

LinuxSound::LinuxSound() = default;
LinuxSound::~LinuxSound() = default;

void LinuxSound::play(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    if (!player_) player_ = std::make_unique<Player>();
    if (!player_->loaded || !player_->ready()) return;
    // A file the library cannot decode fails this call, silently; the sound is not waited for.
    player_->play(player_->context, 0, CA_PROP_MEDIA_FILENAME, QFile::encodeName(path).constData(), nullptr);
}

void LinuxSound::playExclamation() {
    QApplication::beep();
}

}  // namespace ovanta::platform
