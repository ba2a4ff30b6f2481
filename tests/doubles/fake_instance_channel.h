#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/session/single_instance.h"

namespace ovanta::testing {

// Another instance is running or not, as the test says; hand-overs are kept.
class FakeInstanceChannel : public core::InstanceChannel {
public:
    bool anotherInstanceRuns = false;
    bool handOverWorks = true;
    QString lockedDataFolder;
    QList<QByteArray> handedOver;
    core::CommandInbox* servedInbox = nullptr;

    bool TryBecomeOnlyInstance(const QString& dataFolder) override {
        if (anotherInstanceRuns) return false;
        lockedDataFolder = dataFolder;
        return true;
    }
    bool HandOver(const QByteArray& command) override {
        handedOver.append(command);
        return handOverWorks;
    }
    bool ServeCommands(core::CommandInbox& inbox) override {
        servedInbox = &inbox;
        return true;
    }
};

}  // namespace ovanta::testing
