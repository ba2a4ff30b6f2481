#pragma once

#include <QStringList>

#include "protection/password_keeper.h"

namespace ovanta::testing {

// Master keys without keys: one right password, a log of what was asked.
class FakeKeeper : public protection::PasswordKeeper {
public:
    QString right = QStringLiteral("open sesame");
    bool legacy = false;  // the right password logs on against an old "Keys.dat" and converts
    core::ReencryptionReport conversion{true, true, {}, {}};
    core::KeysFileRepair keysFile =
        core::KeysFileRepair::None;  // what the right password's log-on did to "Keys.dat"
    core::SetPasswordOutcome setOutcome = core::SetPasswordOutcome::Set;
    bool encryptedData = false;
    QStringList typed;  // every log-on password, as handed over
    QStringList setPasswords;
    int logOffs = 0;

    core::LogOnResult LogOn(const QString& password, core::ReencryptionProgress& progress) override {
        typed << password;
        if (core::TrimPassword(password) != right) return {core::LogOnOutcome::WrongPassword, {}};
        on_ = true;
        if (!legacy) return {core::LogOnOutcome::LoggedOn, {}, keysFile};
        progress.ConversionStarts();
        progress.Begin(3);
        for (int i = 1; i <= 3; ++i) progress.Advance(i, 3);
        progress.End();
        return {core::LogOnOutcome::LoggedOn, conversion};
    }
    core::SetPasswordResult SetNewPassword(const QString& password) override {
        setPasswords << password;
        on_ = setOutcome == core::SetPasswordOutcome::Set;
        return {setOutcome, core::PasswordRefusal::None};
    }
    void LogOff() override {
        ++logOffs;
        on_ = false;
    }
    bool loggedOn() const override { return on_; }
    bool HasEncryptedData() override { return encryptedData; }

private:
    bool on_ = false;
};

}  // namespace ovanta::testing
