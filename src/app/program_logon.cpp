#include "app/program_logon.h"

#include <QDebug>

namespace ovanta::app {

namespace {

bool madeOrSaid(bool made) {
    if (!made) qWarning("The log-on clip window pasted before the paste road was made");
    return made;
}

}  // namespace

void ProgramLogonPaste::PasteItem(const QString& value, protection::LogonButton button) {
    if (madeOrSaid(made())) paste_->PasteItem(value, button);
}

protection::WordActionResult ProgramLogonPaste::MemorableWord(const protection::LogonSet& set, int k,
                                                              const QString& positions,
                                                              protection::WordAction action) {
    if (!madeOrSaid(made())) return {protection::WordActionResult::Kind::NoTarget, {}};
    return paste_->MemorableWord(set, k, positions, action);
}

protection::LogonUrlDecision ProgramLogonPaste::OpenLogonUrl(const QString& url) {
    if (!madeOrSaid(made())) return {};
    return paste_->OpenLogonUrl(url);
}

}  // namespace ovanta::app
