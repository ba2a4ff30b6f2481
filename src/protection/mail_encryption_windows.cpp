#include "protection/mail_encryption_windows.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

#include "capture_paste/dialog_parts.h"
#include "core/formats/clip_cipher.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"

namespace ovanta::protection {

namespace {

constexpr double kRowTop = 780;
constexpr double kRowHeight = 360;

using capture_paste::addCheck;
using capture_paste::addOption;

QLineEdit* addBox(core::FormLayout& form, QWidget* parent, const QString& name, int maxLength,
                  core::TwipsBox place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    form.add(box, name, place, 8.25, core::ControlKind::UnicodeText);
    return box;
}

}  // namespace

// ---- The rules ----------------------------------------------------------------------------

PassPhraseRefusal checkPassPhrase(QStringView passPhrase) {
    if (passPhrase.isEmpty()) return PassPhraseRefusal::None;
    if (passPhrase.size() == 1) return PassPhraseRefusal::TooShort;
    for (const QChar c : passPhrase)
        if (c != passPhrase.front()) return PassPhraseRefusal::None;
    return PassPhraseRefusal::AllTheSame;
}

QString passPhraseRefusalMessage(PassPhraseRefusal refusal) {
    switch (refusal) {
        case PassPhraseRefusal::TooShort:
            return QStringLiteral("Password must be at least 2 characters.\r\nPlease re-enter.");
        case PassPhraseRefusal::AllTheSame:
            return QStringLiteral("Password must contain different characters.\r\nPlease re-enter.");
        case PassPhraseRefusal::None:
            break;
    }
    return {};
}

std::optional<RefusedRow> firstRefusedRow(const std::array<core::CorrespondentRow, core::kCorrespondentRows>& rows) {
    for (int i = 0; i < core::kCorrespondentRows; ++i) {
        const PassPhraseRefusal refusal = checkPassPhrase(rows[std::size_t(i)].passPhrase);
        if (refusal != PassPhraseRefusal::None) return RefusedRow{i, refusal};
    }
    return std::nullopt;
}

core::CorrespondentTable tableToSave(const std::array<core::CorrespondentRow, core::kCorrespondentRows>& rows,
                                     std::optional<int> selected) {
    core::CorrespondentTable table;
    table.selected = selected && *selected >= 0 && *selected < core::kCorrespondentRows ? *selected : 0;
    table.rows = rows;
    for (core::CorrespondentRow& row : table.rows)
        if (row.address.isEmpty() && !row.passPhrase.isEmpty()) row.address = kUntitledCorrespondent.toString();
    return table;
}

// ---- Correspondents -------------------------------------------------------------------------

Correspondents::Correspondents(MailEncryptionContext context, QWidget* parent)
    : core::FramedDialog(context.env, QStringLiteral("Correspondents"), 8400, 8460, core::ChromeParts{}, parent),
      c_(context) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Correspondents"));
    const QStringList headings{QStringLiteral("Email Address"), QStringLiteral("Password"),
                               QStringLiteral("Selected"), QStringLiteral("Strong")};
    const std::array<core::TwipsBox, 4> headingPlaces{{{240, 480, 3600, 285},
                                                       {3960, 480, 2400, 285},
                                                       {6420, 480, 840, 285},
                                                       {7320, 480, 840, 285}}};
    for (std::size_t i = 0; i < Label1.size(); ++i)
        Label1[i] = core::addLabel(f, this, QStringLiteral("Label1(%1)").arg(i), headings[int(i)], headingPlaces[i]);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < core::kCorrespondentRows; ++i) {
        const double top = kRowTop + i * kRowHeight;
        const auto row = std::size_t(i);
        NameFld[row] = addBox(f, this, QStringLiteral("NameFld(%1)").arg(i), core::kAddressCharacters,
                              {240, top, 3600, 315});
        Password[row] = addBox(f, this, QStringLiteral("Password(%1)").arg(i), core::kPassPhraseCharacters,
                               {3960, top, 2400, 315});
        Password[row]->setContextMenuPolicy(Qt::NoContextMenu);
        Selected[row] = addOption(f, this, QStringLiteral("Selected(%1)").arg(i), QString(), {6720, top, 300, 315});
        group->addButton(Selected[row]);
        Strong[row] = addCheck(f, this, QStringLiteral("Strong(%1)").arg(i), QString(), {7560, top, 300, 315});
    }
    ShowPasswords = addCheck(f, this, QStringLiteral("ShowPasswords"), QStringLiteral("Show"),
                            {3960, kRowTop + core::kCorrespondentRows * kRowHeight, 1200, 300});
    connect(ShowPasswords, &QCheckBox::toggled, this, &Correspondents::showPasswords);
    showPasswords(false);

    auto* helpFrame = new QFrame(this);
    helpFrame->setFrameShape(QFrame::StyledPanel);
    HelpFrame = helpFrame;
    f.add(HelpFrame, QStringLiteral("HelpFrame"), {240, 4980, 7920, 3240});
    const QStringList help{
        QStringLiteral("Enter your correspondent's email address and the password to encrypt his messages in the "
                       "top two slots."),
        QStringLiteral("Let your correspondent know what the password is. He will need it to decrypt his messages."),
        QStringLiteral("If you wish to have different passwords for different correspondents, you can enter up to "
                       "ten and switch between them with the \"Selected\" options."),
        QStringLiteral("When you receive an encrypted email, just select all and copy. Right click on the clip in "
                       "Tolvane and click edit. Click the Decrypt menu item."),
        QStringLiteral("A message in the standard form can be read by Tolvane on any computer, but it does not "
                       "resist a determined reader. Tick \"Strong\" only for a correspondent who uses this program "
                       "too: only this program reads the strong form."),
    };
    for (std::size_t i = 0; i < Label2.size(); ++i) {
        Label2[i] = core::addLabel(f, HelpFrame, QStringLiteral("Label2(%1)").arg(i), help[int(i)],
                                   {120, 60.0 + double(i) * 630, 7680, 600}, 8.25, Qt::AlignLeft | Qt::AlignTop);
        Label2[i]->setWordWrap(true);
        Label2[i]->installEventFilter(this);
    }
    HelpFrame->installEventFilter(this);
    // A text box takes the release of Esc for itself: every control hands Esc to the dialog.
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
    load();
}

void Correspondents::load() {
    const core::LoadedCorrespondents loaded =
        core::LoadCorrespondents(c_.files, c_.state.ClipDataFolder, c_.state.Keys);
    loadedState_ = loaded.state;
    if (loaded.state != core::CorrespondentsState::Read) return;  // empty rows, none selected
    Selected[std::size_t(loaded.table.selected)]->setChecked(true);
    for (std::size_t i = 0; i < NameFld.size(); ++i) {
        NameFld[i]->setText(loaded.table.rows[i].address);
        Password[i]->setText(loaded.table.rows[i].passPhrase);
        Strong[i]->setChecked(loaded.table.rows[i].armour != 0);
    }
}

void Correspondents::showPasswords(bool shown) {
    for (QLineEdit* box : Password) box->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

bool Correspondents::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc acts when it comes up, as the dialog's own Esc does.
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) cancel();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == HelpFrame || std::find(Label2.begin(), Label2.end(), watched) != Label2.end())) {
        cancel();
        return true;
    }
    return core::FramedDialog::eventFilter(watched, event);
}

void Correspondents::cancel() {
    std::array<core::CorrespondentRow, core::kCorrespondentRows> rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {NameFld[i]->text(), Password[i]->text(), quint8(Strong[i]->isChecked() ? 1 : 0)};
    if (const std::optional<RefusedRow> refused = firstRefusedRow(rows)) {
        c_.env.messages().show(passPhraseRefusalMessage(refused->refusal), platform::MessageStyle::Ok);
        Password[std::size_t(refused->row)]->setFocus();
        return;
    }
    closing_ = true;
    save();
    reject();
}

bool Correspondents::save() {
    std::array<core::CorrespondentRow, core::kCorrespondentRows> rows;
    std::optional<int> selected;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {NameFld[i]->text(), Password[i]->text(), quint8(Strong[i]->isChecked() ? 1 : 0)};
        if (!selected && Selected[i]->isChecked()) selected = int(i);
    }
    c_.state.Keys.setCorrespondentKey({});
    const core::CorrespondentTable table = tableToSave(rows, selected);
    const core::CorrespondentRow& chosen = rows[std::size_t(table.selected)];
    if (selected && !chosen.passPhrase.isEmpty()) {
        if (std::optional<core::ClipKey> key = core::GetClipKey(chosen.passPhrase))
            c_.state.Keys.setCorrespondentKey(std::move(*key));
    }
    // Replacing destroys what the file held: a stray Enter keeps it.
    if (loadedState_ == core::CorrespondentsState::Unreadable &&
        c_.env.messages().show(kReplaceUnreadableMessage.toString(),
                               platform::MessageStyle::YesNoDefaultNo) != platform::MessageAnswer::Yes)
        return false;
    return core::SaveCorrespondents(c_.files, c_.state.ClipDataFolder, table, c_.state.Keys) ==
           platform::FileError::None;
}

void Correspondents::closeByLogOff() {
    loggedOff_ = true;
    closing_ = true;
    reject();
}

void Correspondents::done(int result) {
    // A close by the desktop (closing_ unset) writes nothing, as does a log-off.
    closing_ = true;
    for (QLineEdit* box : Password) {
        box->setText(QString(box->maxLength(), QChar(u' ')));
        box->clear();
    }
    core::FramedDialog::done(result);
}

// ---- EEncryptOptions ------------------------------------------------------------------------

EEncryptOptions::EEncryptOptions(MailEncryptionContext context, QWidget* parent)
    : core::FramedDialog(context.env, QStringLiteral("EEncryptOptions"), 6000, 3300, core::ChromeParts{}, parent),
      c_(context) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Options"));
    Label1[0] = core::addLabel(f, this, QStringLiteral("Label1(0)"), QStringLiteral("After Encrypting a message......"),
                               {240, 480, 5520, 285}, 9.75);
    const QStringList labels{QStringLiteral("Do nothing."), QStringLiteral("Launch my default mail client."),
                             QStringLiteral("Launch my Web Mail.")};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const double top = 840 + i * 360;
        Option1[std::size_t(i)] =
            addOption(f, this, QStringLiteral("Option1(%1)").arg(i), QString(), {480, top, 300, 300});
        group->addButton(Option1[std::size_t(i)]);
        Label2[std::size_t(i)] = core::addLabel(f, this, QStringLiteral("Label2(%1)").arg(i), labels[i],
                                                {840, top, 4800, 300});
        Label2[std::size_t(i)]->installEventFilter(this);
    }
    Label1[1] = core::addLabel(f, this, QStringLiteral("Label1(1)"), QStringLiteral("My Web Mail page is....."),
                               {240, 2040, 5520, 285}, 9.75);
    Text1 = addBox(f, this, QStringLiteral("Text1"), core::kMailAddressCharacters, {240, 2400, 5520, 315});

    const core::MailOptions options =
        core::LoadMailOptions(c_.files, c_.state.ClipDataFolder, core::MailDoNothing);
    Option1[std::size_t(options.action)]->setChecked(true);
    Text1->setText(options.address);
}

bool EEncryptOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < Label2.size(); ++i) {
            if (watched == Label2[i]) {
                Option1[i]->setChecked(true);
                return true;
            }
        }
    }
    return core::FramedDialog::eventFilter(watched, event);
}

void EEncryptOptions::done(int result) {
    if (!saved_) {
        saved_ = true;
        core::MailOptions options;
        for (std::size_t i = 0; i < Option1.size(); ++i) {
            if (Option1[i]->isChecked()) {
                options.action = qint32(i);
                break;
            }
        }
        options.address = Text1->text();
        core::SaveMailOptions(c_.files, c_.state.ClipDataFolder, options);
    }
    core::FramedDialog::done(result);
}

// ---- The windows ----------------------------------------------------------------------------

MailEncryptionWindows::MailEncryptionWindows(MailEncryptionContext context, EncryptOptionsWindow& others)
    : c_(context), others_(others) {}

void MailEncryptionWindows::place(core::FramedDialog& dialog, const QRect& over, bool onTop) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    const core::TwipsBox editor = core::pixelsToTwips(over);
    const core::FormDesign& design = dialog.form().design();
    dialog.chrome().loadAt(
        {editor.Left + (editor.Width - design.Width) / 2, editor.Top + (editor.Height - design.Height) / 2});
}

void MailEncryptionWindows::ShowCorrespondents(const QRect& over, bool onTop) {
    if (correspondents_) {
        correspondents_->activateWindow();
        return;
    }
    Correspondents dialog(c_);
    correspondents_ = &dialog;
    place(dialog, over, onTop);
    dialog.exec();
    const bool loggedOff = dialog.closedByLogOff();
    correspondents_ = nullptr;
    if (loggedOff) c_.env.messages().show(kDroppedByLogOffMessage.toString(), platform::MessageStyle::Ok);
}

void MailEncryptionWindows::ShowEEncryptOptions(const QRect& over, bool onTop) {
    if (options_) {
        options_->activateWindow();
        return;
    }
    EEncryptOptions dialog(c_);
    options_ = &dialog;
    place(dialog, over, onTop);
    dialog.exec();
    options_ = nullptr;
}

void MailEncryptionWindows::CloseEncryptionWindows() {
    if (correspondents_) correspondents_->closeByLogOff();
    if (options_) options_->reject();
}

}  // namespace ovanta::protection
