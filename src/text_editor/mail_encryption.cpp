#include "text_editor/mail_encryption.h"

#include <QApplication>
#include <QUrl>

#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"

namespace ovanta::text_editor {

namespace {

constexpr qint32 kHoldsMessage = 17;
constexpr qint32 kHoldsNoMessage = 18;
constexpr QStringView kMailToPrefix = u"mailto:";

void wipe(QString& text) {
    text.fill(QChar(u' '));
    text.clear();
}

}  // namespace

QString mailToAddress(const QString& address) {
    QString bare = address.trimmed();
    if (bare.startsWith(kMailToPrefix, Qt::CaseInsensitive)) bare = bare.mid(kMailToPrefix.size());
    return kMailToPrefix.toString() + QString::fromLatin1(QUrl::toPercentEncoding(bare, "@"));
}

bool isWebMailAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

MailEncryption::MailEncryption(core::AppState& state, platform::FileSystem& files, platform::MessageBox& messages,
                               MailEncryptionHost& host, core::StrongArmourLimits limits)
    : state_(state), files_(files), messages_(messages), host_(host), limits_(limits) {}

MailEncryption::~MailEncryption() {
    forget();
}

void MailEncryption::forget() {
    wipe(passPhrase_);
    strong_ = false;
}

void MailEncryption::say(QStringView text) {
    messages_.show(text.toString(), platform::MessageStyle::Ok);
}

bool MailEncryption::EdMenuEncryptForEmail(const QString& editorText) {
    forget();
    name_.clear();
    state_.RequestCode = 0;
    if (!state_.Keys.loggedOn() && !host_.logOnForMail() && state_.DialogResult == core::dialog_result::kCancelled) {
        state_.DialogResult = 0;
        return false;
    }
    options_ = core::LoadMailOptions(files_, state_.ClipDataFolder, core::MailOpenClient);
    if (!state_.Keys.loggedOn()) return true;
    const core::LoadedCorrespondents loaded =
        core::LoadCorrespondents(files_, state_.ClipDataFolder, state_.Keys);
    if (loaded.state != core::CorrespondentsState::Read) return true;
    const core::CorrespondentRow& row = loaded.table.rows[std::size_t(loaded.table.selected)];
    name_ = row.address;
    if (row.passPhrase.isEmpty()) return true;
    std::optional<core::ClipKey> key = core::GetClipKey(row.passPhrase);
    if (!key) return true;
    state_.Keys.setCorrespondentKey(std::move(*key));
    passPhrase_ = row.passPhrase;
    strong_ = row.armour != 0;
    state_.RequestCode = core::HasEncryptionMarker(editorText) ? kHoldsMessage : kHoldsNoMessage;
    return true;
}

EncEmailMenuState MailEncryption::takeMenuState() {
    EncEmailMenuState menu;
    if (state_.RequestCode == kHoldsMessage) {
        menu.decrypt = true;
        menu.decryptCaption = QStringLiteral("Decrypt from ") + name_;
    } else if (state_.RequestCode == kHoldsNoMessage) {
        menu.encrypt = true;
        menu.encryptCaption = QStringLiteral("Encrypt to ") + name_;
    }
    state_.RequestCode = 0;
    return menu;
}

bool MailEncryption::EdMenuEncrypt(const QString& text, bool autoMinimize) {
    if (text.isEmpty()) {
        say(kNothingToEncryptMessage);
        return false;
    }
    if (passPhrase_.isEmpty()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString armour;
    if (strong_) {
        armour = core::StrongArmour(text, passPhrase_, limits_);
    } else if (const std::optional<core::ClipKey> key = core::GetClipKey(passPhrase_)) {
        armour = core::LegacyArmour(text, *key);
    }
    const bool put = !armour.isEmpty() && host_.putArmourOnClipboard(armour);
    QApplication::restoreOverrideCursor();
    if (!put) {
        say(armour.isEmpty() ? core::kEncryptionUnavailableMessage : kClipboardLockedMessage);
        return false;
    }
    say(kEncryptedMessage);
    switch (options_.action) {
        case core::MailOpenClient:
            if (!host_.OpenMailTo(mailToAddress(name_))) {
                say(kNoMailProgramMessage);
                return false;
            }
            break;
        case core::MailOpenWebMail:
            if (!isWebMailAddress(options_.address)) {
                say(kWebMailRefusedMessage);
                return false;
            }
            if (!host_.OpenDocOrUrl(options_.address.trimmed())) {
                say(kWebMailNotOpenedMessage);
                return false;
            }
            break;
        default:
            return false;
    }
    return autoMinimize;
}

std::optional<QString> MailEncryption::EdMenuDecrypt(const QString& text) {
    if (!core::FindArmouredMessage(text)) {
        say(core::kNotAnEncryptionMessage);
        return std::nullopt;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const core::OpenedMessage opened = core::OpenArmouredText(text, passPhrase_, limits_);
    QApplication::restoreOverrideCursor();
    if (opened.status != core::ArmourOpening::Opened) {
        say(core::kWrongPassPhraseMessage);
        return std::nullopt;
    }
    return opened.text;
}

}  // namespace ovanta::text_editor
