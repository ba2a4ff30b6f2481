#pragma once

#include <QString>

#include "core/store/master_keys.h"

namespace ovanta::protection {

// What the password dialogs ask of the master keys. Passwords go as typed; the keys trim them
// as every road does.
class PasswordKeeper {
public:
    virtual ~PasswordKeeper() = default;

    virtual core::LogOnResult LogOn(const QString& typed, core::ReencryptionProgress& progress) = 0;
    virtual core::SetPasswordResult SetNewPassword(const QString& typed) = 0;
    virtual void LogOff() = 0;
    virtual bool loggedOn() const = 0;
    // Encrypted data lies in the store: a new master password would not open it.
    virtual bool HasEncryptedData() = 0;
};

// The program's master keys behind the dialogs.
class MasterKeysKeeper : public PasswordKeeper {
public:
    MasterKeysKeeper(core::MasterKeys& keys, const core::ClipKeys& loggedOnKeys)
        : keys_(keys), loggedOnKeys_(loggedOnKeys) {}

    core::LogOnResult LogOn(const QString& typed, core::ReencryptionProgress& progress) override {
        return keys_.LogOn(typed, progress);
    }
    core::SetPasswordResult SetNewPassword(const QString& typed) override {
        return keys_.SetNewPassword(typed);
    }
    void LogOff() override { keys_.LogOff(); }
    bool loggedOn() const override { return loggedOnKeys_.loggedOn(); }
    bool HasEncryptedData() override { return keys_.HasEncryptedData(); }

private:
    core::MasterKeys& keys_;
    const core::ClipKeys& loggedOnKeys_;
};

}  // namespace ovanta::protection
