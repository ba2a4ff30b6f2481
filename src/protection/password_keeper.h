#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ovanta::protection {

// How a log-on ended.
enum class LogOnAnswer {
    LoggedOn,
    LoggedOnLegacy,  // logged on against the old "Keys.dat": the data is to be converted
    WrongPassword,
    Refused,  // the keys cannot be used at all (a damaged "Keys.dat", no cipher library): said already
};

// What the password dialogs ask of the master keys. Passwords arrive as typed; the keeper
// normalises them as every road does.
class PasswordKeeper {
public:
    virtual ~PasswordKeeper() = default;

    virtual LogOnAnswer LogOn(const QString& password) = 0;
    // Makes the first master password and logs on; false when it could not be written (said).
    virtual bool SetFirstPassword(const QString& password) = 0;
    // Logs off: every key wiped.
    virtual void LogOff() = 0;
    virtual bool loggedOn() const = 0;

    // Encrypted clips lie somewhere in the store.
    virtual bool anyEncryptedClips() = 0;

    // After a log-on against the old "Keys.dat": every old-form record moved to the current key.
    struct Conversion {
        bool completed = false;
        QStringList oddClips;  // by cell: old-form clips made under another password, left as they were
    };
    virtual Conversion ConvertLegacyData(const std::function<void(int done, int total)>& progress) = 0;
};

}  // namespace ovanta::protection
