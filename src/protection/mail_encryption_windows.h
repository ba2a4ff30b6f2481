#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRect>

#include <array>
#include <optional>

#include "core/look/window_chrome.h"
#include "core/store/mail_encryption_files.h"
#include "protection/protection_windows.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::protection {

// ---- The correspondents' rules ----------------------------------------------------------

enum class PassPhraseRefusal { None, TooShort, AllTheSame };
// An empty pass phrase is allowed; one character, or characters all equal, are not.
PassPhraseRefusal checkPassPhrase(QStringView passPhrase);
// The message of a refusal, followed by CR LF and "Please re-enter.".
QString passPhraseRefusalMessage(PassPhraseRefusal refusal);
// The first row whose pass phrase is refused, with its refusal.
struct RefusedRow {
    int row = 0;
    PassPhraseRefusal refusal = PassPhraseRefusal::None;
};
std::optional<RefusedRow> firstRefusedRow(const std::array<core::CorrespondentRow, core::kCorrespondentRows>& rows);
// The table as saved: a row with a pass phrase and no address gets the address "Untitled"; the
// selected row is the one chosen, 0 when none is.
core::CorrespondentTable tableToSave(const std::array<core::CorrespondentRow, core::kCorrespondentRows>& rows,
                                     std::optional<int> selected);

inline constexpr QStringView kUntitledCorrespondent = u"Untitled";
inline constexpr QStringView kDroppedByLogOffMessage =
    u"You were logged off, so the changes to your correspondents were not saved.";
inline constexpr QStringView kReplaceUnreadableMessage =
    u"The correspondents file cannot be read with this password. Replace it with this table?";

struct MailEncryptionContext {
    core::LookEnvironment& env;
    core::AppState& state;
    platform::FileSystem& files;
};

// Correspondents: ten rows of address, pass phrase, "Selected" and "Strong", with the help panel.
// Every close the program makes saves (Esc, the close box, a click on the help panel) after the
// pass-phrase checks; a close by the desktop and a close by a log-off save nothing.
class Correspondents : public core::FramedDialog {
    Q_OBJECT
public:
    explicit Correspondents(MailEncryptionContext context, QWidget* parent = nullptr);

    std::array<QLabel*, 4> Label1{};  // "Email Address", "Password", "Selected", "Strong"
    std::array<QLineEdit*, core::kCorrespondentRows> NameFld{};
    std::array<QLineEdit*, core::kCorrespondentRows> Password{};
    std::array<QRadioButton*, core::kCorrespondentRows> Selected{};
    std::array<QCheckBox*, core::kCorrespondentRows> Strong{};
    QCheckBox* ShowPasswords = nullptr;  // "Show"
    QWidget* HelpFrame = nullptr;
    std::array<QLabel*, 5> Label2{};

    // Esc and the close box: the checks, then the save.
    void cancel() override;
    // A log-off: the table can no longer be sealed, so the dialog closes without writing.
    void closeByLogOff();
    bool closedByLogOff() const { return loggedOff_; }
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    // True when the table was saved (or the user chose to keep an unreadable file).
    bool save();
    void showPasswords(bool shown);

    MailEncryptionContext c_;
    core::CorrespondentsState loadedState_ = core::CorrespondentsState::None;
    bool closing_ = false;
    bool loggedOff_ = false;
};

// EEncryptOptions, "Options": what follows an e-mail encryption. Every close saves.
class EEncryptOptions : public core::FramedDialog {
    Q_OBJECT
public:
    explicit EEncryptOptions(MailEncryptionContext context, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};  // "After Encrypting a message......", "My Web Mail page is....."
    std::array<QRadioButton*, 3> Option1{};
    std::array<QLabel*, 3> Label2{};
    QLineEdit* Text1 = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MailEncryptionContext c_;
    bool saved_ = false;
};

// Both dialogs, single and modal, centred over the editor; a log-off closes them. What the
// protection windows hand on beyond them goes to `others`.
class MailEncryptionWindows : public EncryptionWindows {
public:
    MailEncryptionWindows(MailEncryptionContext context, EncryptOptionsWindow& others);

    // `over`: the editor's frame, screen pixels; `onTop`: the view keeps its windows on top.
    void ShowCorrespondents(const QRect& over, bool onTop);
    void ShowEEncryptOptions(const QRect& over, bool onTop);
    bool CorrespondentsOpen() const { return !correspondents_.isNull(); }
    bool EncryptOptionsOpen() const { return !options_.isNull(); }
    Correspondents* correspondents() const { return correspondents_; }
    EEncryptOptions* options() const { return options_; }

    void CloseEncryptionWindows() override;
    void ShowEncryptOptions() override { others_.ShowEncryptOptions(); }

private:
    void place(core::FramedDialog& dialog, const QRect& over, bool onTop);

    MailEncryptionContext c_;
    EncryptOptionsWindow& others_;
    QPointer<Correspondents> correspondents_;
    QPointer<EEncryptOptions> options_;
};

}  // namespace ovanta::protection
