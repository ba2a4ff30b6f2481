#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/look/dialog_steps.h"

namespace ovanta::core {
struct AutoClipNames;
class MainWindowFramePort;
struct AppState;
}  // namespace ovanta::core

namespace ovanta::main_window {

// OK's reading of the typed name: the text before the lowest of " 001" to " 998" found in it
// becomes the root, and the counter that number less one (" 001" gives 999, so that the next
// clip is number 001); without such a number the whole text is the root and the counter 0.
// An unchanged text (the root shown at load) changes nothing.
void applyAutoClipName(core::AutoClipNames& names, const QString& text, const QString& shownRoot);
// Cancel: naming off.
void cancelAutoClipNames(core::AutoClipNames& names);

inline constexpr char kAutoNameHelp[] =
    "1. To start numbering from 001, just enter the root of the clip name. For example, if you enter "
    "the name PICTURE, new clips will be named PICTURE 001, PICTURE 002, PICTURE 003 Etc.\r\n\r\n"
    "2. To start or re-start at other than 001, enter the full name for the next clip. For example "
    "PICTURE 007.";

// GetAutoClipName ("Choose Name"): the root of the automatic names and the number to start
// from. OK and Enter take the text, Cancel turns naming off, Esc, the close box and a click on
// the help close without changes.
class GetAutoClipName : public core::ChromedDialog {
    Q_OBJECT
public:
    GetAutoClipName(core::LookEnvironment& look, core::AutoClipNames& names, const core::MonitorInfo& opener,
                    QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* HelpLabel = nullptr;
    QWidget* HelpFrame = nullptr;

    void OKBtn_Click();
    void CancelBtn_Click();
    void confirm() override { OKBtn_Click(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AutoClipNames& names_;
    QString shownRoot_;
};

// The Copy menu's command: the dialog centred on the main window.
void ShowGetAutoClipName(core::LookEnvironment& look, core::AutoClipNames& names,
                         core::MainWindowFramePort& mainWindow);

}  // namespace ovanta::main_window
