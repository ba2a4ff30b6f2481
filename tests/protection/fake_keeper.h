#pragma once

#include <QStringList>

#include "protection/password_keeper.h"

namespace ovanta::testing {

// Master keys without keys: one right password, a log of what was asked.
class FakeKeeper : public protection::PasswordKeeper {
public:
    QString right = QStringLiteral("open sesame");
    bool legacy = false;   // the right password logs on against an old "Keys.dat"
    bool writable = true;  // SetFirstPassword can write the file
    bool encryptedClips = false;
    Conversion conversion{true, {}};
    QStringList typed;  // every password handed over, as handed
    QStringList setPasswords;
    int logOffs = 0;
    QList<std::pair<int, int>> steps;  // the conversion's progress

    protection::LogOnAnswer LogOn(const QString& password) override {
        typed << password;
        if (password.trimmed() != right) return protection::LogOnAnswer::WrongPassword;
        on_ = true;
        return legacy ? protection::LogOnAnswer::LoggedOnLegacy : protection::LogOnAnswer::LoggedOn;
    }
    bool SetFirstPassword(const QString& password) override {
        setPasswords << password;
        on_ = writable;
        return writable;
    }
    void LogOff() override {
        ++logOffs;
        on_ = false;
    }
    bool loggedOn() const override { return on_; }
    bool anyEncryptedClips() override { return encryptedClips; }
    Conversion ConvertLegacyData(const std::function<void(int, int)>& progress) override {
        for (int i = 0; i <= 3; ++i) {
            progress(i, 3);
            steps.append({i, 3});
        }
        return conversion;
    }

private:
    bool on_ = false;
};

}  // namespace ovanta::testing
