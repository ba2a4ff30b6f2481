#pragma once

#include <QStringList>

#include "platform/sound.h"

namespace ovanta::testing {

// Records what would have been heard; the exclamation sound is recorded as "exclamation".
class FakeSound : public platform::Sound {
public:
    const QStringList& played() const { return played_; }
    void clear() { played_.clear(); }

    void play(const QString& path) override { played_.append(path); }
    void playExclamation() override { played_.append(QStringLiteral("exclamation")); }

private:
    QStringList played_;
};

}  // namespace ovanta::testing
