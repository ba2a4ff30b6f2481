#pragma once

#include <QString>

#include "core/ports/protection_port.h"

namespace ovanta::protection {

// The log-on clip window as the protection port reaches it.
class LogonWindowOperations {
public:
    virtual ~LogonWindowOperations() = default;
    virtual void ShowLogon(const QString& clipText, const QString& title) = 0;
    virtual bool IsLogonOpen() = 0;
    virtual void UnloadLogon() = 0;
    virtual bool IsLogonActive() = 0;
    virtual void ActivateLogon() = 0;
};

// The windows of the data protection beyond the master password and the log-on clip window:
// the e-mail encryption windows and the cloud options.
class ProtectionWindows {
public:
    virtual ~ProtectionWindows() = default;
    virtual void CloseEncryptionWindows() = 0;
    virtual core::CloudClientAnswer ShowHasODCrashed() = 0;
    virtual void UnloadCloudOptions() = 0;
    virtual bool ShowBackup(quint64 returnWindow) = 0;
    virtual void ShowEncryptOptions() = 0;
    virtual void ShowOD_settings() = 0;
};

// The master password's options window, still to come.
class EncryptOptionsWindow {
public:
    virtual ~EncryptOptionsWindow() = default;
    virtual void ShowEncryptOptions() = 0;
};

// The e-mail encryption's windows, which the protection windows of the data folder hand on.
class EncryptionWindows : public EncryptOptionsWindow {
public:
    virtual void CloseEncryptionWindows() = 0;
};

}  // namespace ovanta::protection
