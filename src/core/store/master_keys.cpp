#include "core/store/master_keys.h"

#include "core/store/app_state.h"

namespace ovanta::core {

namespace {
constexpr int kShortestPassword = 2;
constexpr int kLongestPassword = 32;
}  // namespace

QString TrimPassword(QStringView typed) {
    return typed.trimmed().toString();
}

PasswordRefusal CheckNewPassword(QStringView typed) {
    const QStringView password = typed.trimmed();
    if (password.isEmpty()) return PasswordRefusal::Empty;
    if (password.size() < kShortestPassword) return PasswordRefusal::TooShort;
    if (password.size() > kLongestPassword) return PasswordRefusal::TooLong;
    if (password.count(password.front()) == password.size()) return PasswordRefusal::AllTheSame;
    return PasswordRefusal::None;
}

PasswordRefusal CheckNewPasswords(QStringView first, QStringView second) {
    if (first.trimmed().isEmpty()) return PasswordRefusal::Empty;
    if (second.trimmed().isEmpty()) return PasswordRefusal::Empty;
    if (first.trimmed() != second.trimmed()) return PasswordRefusal::EntriesDiffer;
    return CheckNewPassword(first);
}

MasterKeys::MasterKeys(platform::FileSystem& files, AppState& state) : files_(files), state_(state) {}

QString MasterKeys::KeysFilePath() const {
    return {};
}

KeysFileState MasterKeys::KeysState() const {
    return KeysFileState::Missing;
}

bool MasterKeys::HasEncryptedData() const {
    return false;
}

LogOnResult MasterKeys::LogOn(QStringView, ReencryptionProgress&) {
    return {};
}

SetPasswordResult MasterKeys::SetNewPassword(QStringView) {
    return {};
}

void MasterKeys::LogOff() {
    state_.Keys.forget();
}

DecipheredText MasterKeys::Decipher(QByteArrayView content, bool unicodeFile) const {
    return DecipherClipContent(state_.Keys, content, unicodeFile);
}

bool FinishInterruptedReencryption(platform::FileSystem&, const StoreRoots&) {
    return true;
}

}  // namespace ovanta::core
