#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "core/look/colour_choosers.h"
#include "core/ports/save_changes_port.h"
#include "main_window/edit_commands.h"
#include "main_window/spelling.h"
#include "support/byte_fixture.h"
#include "text_editor/mail_encryption.h"

namespace ovanta::testing {

// The main window's find dialog, never answered.
class NoFinder : public main_window::FindDialog {
public:
    std::optional<QString> ShowFinderForm() override { return std::nullopt; }
};

// No spelling dictionary anywhere.
class NoDictionaries : public main_window::SpellEngines {
public:
    std::unique_ptr<main_window::SpellEngine> open(QString& missing) override {
        missing = QStringLiteral("no dictionary");
        return nullptr;
    }
};

// The colour dialog, always cancelled.
class NoColorDialog : public core::ColorDialogRunner {
public:
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef&, QWidget*) override { return false; }
};

// The save question, always answered by dropping the changes.
class AbandonChanges : public core::SaveChangesPort {
public:
    core::SaveChangesAnswer ShowSaveChanges(const core::TwipsBox&) override {
        return core::SaveChangesAnswer::Abandon;
    }
};

// A text clip's record: no picture sizes, the text's length in bytes, the text in UTF-16.
inline QByteArray textClipRecord(const QString& text) {
    return bytes().long32(-1).long32(-1).long32(int(text.size() * 2)).utf16(text);
}

// The program as the e-mail encryption sees it: what was opened, put on the clipboard and shown.
class RecordingMailHost : public text_editor::MailEncryptionHost {
public:
    bool logOnForMail() override {
        ++logOns;
        return logOnAnswer ? logOnAnswer() : false;
    }
    bool putArmourOnClipboard(const QString& armour) override {
        if (clipboardLocked) return false;
        clipboard = armour;
        return true;
    }
    bool OpenMailTo(const QString& address) override {
        mailTo << address;
        return !nothingOpens;
    }
    bool OpenDocOrUrl(const QString& address) override {
        pages << address;
        return !nothingOpens;
    }
    void minimiseMainWindow() override { ++minimised; }
    void ShowCorrespondents(const QRect&, bool) override { ++correspondentsShown; }
    void ShowEEncryptOptions(const QRect&, bool) override { ++optionsShown; }

    std::function<bool()> logOnAnswer;
    int logOns = 0;
    bool clipboardLocked = false;
    bool nothingOpens = false;  // no program on the desktop takes mail or web addresses
    QString clipboard;
    QStringList mailTo;
    QStringList pages;
    int minimised = 0;
    int correspondentsShown = 0;
    int optionsShown = 0;
};

}  // namespace ovanta::testing
