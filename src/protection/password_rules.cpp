#include "protection/password_rules.h"
#include "core/formats/shared_codes.h"

namespace ovanta::protection {

namespace {

core::TwipsBox serving(const PasswordHostWindows& hosts, bool withOptions, bool fromList) {
    if (hosts.editor) return *hosts.editor;
    if (withOptions && hosts.encryptOptions) return *hosts.encryptOptions;
    if (fromList && hosts.floatingColumn) return *hosts.floatingColumn;
    return hosts.mainWindow;
}

}  // namespace

QString refusalMessage(core::PasswordRefusal refusal) {
    QString rule;
    switch (refusal) {
        case core::PasswordRefusal::EntriesDiffer:
            rule = QStringLiteral("The two password entries are not the same.");
            break;
        case core::PasswordRefusal::TooShort:
            rule = QStringLiteral("Password must be at least 2 characters.");
            break;
        case core::PasswordRefusal::AllTheSame:
            rule = QStringLiteral("Password must contain different characters.");
            break;
        default:
            return {};
    }
    return rule + QStringLiteral("\r\nPlease re-enter.");
}

bool isPasswordEntryLongEnough(QStringView typed) {
    return typed.trimmed().size() >= 2;
}

PasswordPlacement getPasswordPlacement(const PasswordHostWindows& hosts, qint32& passwordFromList,
                                       qint32& dialogResult) {
    const bool fromList = passwordFromList == 1;
    passwordFromList = 0;
    if (dialogResult == core::dialog_result::kLogOnBesideEditor) {
        dialogResult = 0;
        if (hosts.editor) return {*hosts.editor, true};
    }
    return {serving(hosts, true, fromList), false};
}

PasswordPlacement mainPasswordPlacement(const PasswordHostWindows& hosts, qint32& passwordFromList) {
    const bool fromList = passwordFromList == 1;
    passwordFromList = 0;
    return {serving(hosts, false, fromList), false};
}

PasswordWatchAction passwordWatchTick(const PasswordWatchInput& input) {
    if (input.otherPasswordDialogOpen) return PasswordWatchAction::Idle;
    if (input.cloudDataFolder && !input.inFront) return PasswordWatchAction::Close;
    return PasswordWatchAction::FollowMonitor;
}

void wipe(QString& text) {
    text.fill(QChar(0));
    text.clear();
    text.squeeze();
}

}  // namespace ovanta::protection
