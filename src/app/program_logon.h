#pragma once

#include <optional>

#include "protection/logon_paste.h"
#include "protection/logon_window.h"

namespace ovanta::app {

// The log-on clip window's pastes in the program: LogonPaste over the paste road, made with the
// road. The window opens only from a paste, so never before it.
class ProgramLogonPaste : public protection::LogonSending {
public:
    void make(const protection::LogonPasteServices& services) { paste_.emplace(services); }
    bool made() const { return paste_.has_value(); }

    void PasteItem(const QString& value, protection::LogonButton button) override;
    protection::WordActionResult MemorableWord(const protection::LogonSet& set, int k,
                                               const QString& positions,
                                               protection::WordAction action) override;
    protection::LogonUrlDecision OpenLogonUrl(const QString& url) override;

private:
    std::optional<protection::LogonPaste> paste_;
};

}  // namespace ovanta::app
