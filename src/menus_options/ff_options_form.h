#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/look/dialog_steps.h"
#include "menus_options/ff_options.h"
#include "menus_options/options_context.h"

namespace ovanta::capture_paste {
class HelpTopics;
}

namespace ovanta::menus_options {

// FFOptionsForm ("FF Button Options"): what the FF button erases before its paste and types
// after it. Every close (OK, the help panel, the close box, Esc) checks the identifier first
// and then writes the three choices and saves; a refused identifier keeps the dialog open and
// changes nothing. A re-layout for another monitor's scale is no close.
class FFOptionsForm : public core::ChromedDialog {
    Q_OBJECT
public:
    // `opener`: the monitor of the window that opened it; `onTop` when the view keeps its
    // windows on top or the floating column opened it.
    FFOptionsForm(OptionsContext context, const core::MonitorInfo& opener, bool onTop,
                  QWidget* parent = nullptr);

    std::array<QLabel*, 4> IntroLabel{};
    QLabel* EraseLabel = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QRadioButton*, 2> FFNoClear{};
    std::array<QLabel*, 2> FFNoClearLabel{};
    std::array<QRadioButton*, 6> FFOption{};
    std::array<QLabel*, 6> FFOptionLabel{};
    QLineEdit* CelRef = nullptr;
    QPushButton* OKBtn = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QLabel*, 2> HelpLabel{};

    FFChoices choices() const;
    // FFOptionsForm.OQHelp: the help panel for "key", "clip", "erase" or "help".
    void OQHelp(const QString& key);
    // The close of OK, the help panel, the close box and Esc; false when the identifier was refused.
    bool tryClose();
    void cancel() override { tryClose(); }

protected:
    // Space is dropped and a..z become A..Z, so the identifier box gets upper case without blanks.
    bool formKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool commit();

    OptionsContext context_;
    capture_paste::HelpTopics* help_ = nullptr;
    bool committed_ = false;
};

// Shows FFOptionsForm modally for the opener that DialogResult tells (37 the main window,
// 47 the floating column, else the view options dialog), on `openerMonitor`.
void ShowFFOptionsForm(OptionsContext context, const core::MonitorInfo& openerMonitor);

}  // namespace ovanta::menus_options
