#pragma once

#include <QRect>
#include <QString>

#include <optional>

#include "core/formats/mail_armour.h"
#include "core/store/mail_encryption_files.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::text_editor {

// What the e-mail encryption asks of the program.
class MailEncryptionHost {
public:
    virtual ~MailEncryptionHost() = default;
    // The log-on request of the Encrypt Email road (GetPassword centred over the editor); true
    // when a clip key is set afterwards, DialogResult 1 when it was cancelled.
    virtual bool logOnForMail() = 0;
    // The armour on the clipboard through the guard, with the program's own marker; false when
    // the guard gave up.
    virtual bool putArmourOnClipboard(const QString& armour) = 0;
    // The mail client for a "mailto:" address, and a web page; false when nothing opened it.
    virtual bool OpenMailTo(const QString& address) = 0;
    virtual bool OpenDocOrUrl(const QString& address) = 0;
    // The main window minimised (the editor minimises itself).
    virtual void minimiseMainWindow() = 0;
    // The two dialogs, centred over the editor's frame (screen pixels).
    virtual void ShowCorrespondents(const QRect& editor, bool onTop) = 0;
    virtual void ShowEEncryptOptions(const QRect& editor, bool onTop) = 0;
};

// "mailto:" and the address percent-encoded, so that it cannot add fields of its own ("?attach=");
// an address that already has the prefix (any case) keeps only one.
QString mailToAddress(const QString& address);
// An http or https address with a host.
bool isWebMailAddress(const QString& address);

inline constexpr QStringView kNothingToEncryptMessage = u"There is nothing to Encrypt";
inline constexpr QStringView kEncryptedMessage =
    u"Your encrypted message is now on the clipboard ready to paste into your email.";
inline constexpr QStringView kWebMailRefusedMessage =
    u"Only web addresses (http or https) can be opened as your web mail page.";
inline constexpr QStringView kClipboardLockedMessage = u"The clipboard is locked by another program.";
inline constexpr QStringView kNoMailProgramMessage =
    u"Nothing on this computer opens \"mailto:\" addresses, so no mail was started.\r\n"
    u"The encrypted message is on the clipboard: paste it into your mail.";
inline constexpr QStringView kWebMailNotOpenedMessage =
    u"Your web mail page could not be opened.\r\n"
    u"The encrypted message is on the clipboard: paste it into your mail.";

// The Encrypt Email drop-down's items.
enum EncEmailItem : int { EncEmailEncrypt = 0, EncEmailDecrypt = 1, EncEmailCorrespondents = 2, EncEmailOptions = 3 };

// What the drop-down shows after the preparation.
struct EncEmailMenuState {
    bool encrypt = false;
    bool decrypt = false;
    QString encryptCaption = QStringLiteral("Encrypt");
    QString decryptCaption = QStringLiteral("Decrypt");
};

// The editor's e-mail encryption: the menu's preparation from "EEncryptOptions.dat" and
// "Correspondents.dat", and Encrypt and Decrypt of the editor's text.
class MailEncryption {
public:
    MailEncryption(core::AppState& state, platform::FileSystem& files, platform::MessageBox& messages,
                   MailEncryptionHost& host, core::StrongArmourLimits limits = {});
    ~MailEncryption();

    // EdMenuEncryptForEmail: the log-on, the options, the selected correspondent and RequestCode
    // (17 the text holds a message, 18 it does not). False when the log-on was cancelled: the
    // menu is not shown.
    bool EdMenuEncryptForEmail(const QString& editorText);
    // The drop-down's items as RequestCode leaves them; RequestCode goes back to 0.
    EncEmailMenuState takeMenuState();

    // Encrypt: the armour of the text on the clipboard, the message, then what the options
    // say. True when the editor and the main window are to be minimised (`autoMinimize`: the
    // view minimises after pasting).
    bool EdMenuEncrypt(const QString& text, bool autoMinimize);
    // Decrypt: the text with its message deciphered; none (with the message said) when it
    // stays as it is.
    std::optional<QString> EdMenuDecrypt(const QString& text);

    const core::MailOptions& options() const { return options_; }
    const QString& CorrespondentName() const { return name_; }
    // The pass phrase read for the menu is wiped.
    void forget();

private:
    void say(QStringView text);

    core::AppState& state_;
    platform::FileSystem& files_;
    platform::MessageBox& messages_;
    MailEncryptionHost& host_;
    core::StrongArmourLimits limits_;
    core::MailOptions options_;
    QString name_;
    QString passPhrase_;
    bool strong_ = false;
};

}  // namespace ovanta::text_editor
