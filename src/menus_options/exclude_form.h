#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

#include "core/look/dialog_steps.h"
#include "core/store/app_state.h"

namespace ovanta::platform {
class FileSystem;
}
namespace ovanta::core {
class MainWindowFramePort;
}

namespace ovanta::menus_options {

// "Exclude.dat" in the data folder: the programs whose copies are not captured, one a line.
class ExcludeList {
public:
    ExcludeList(platform::FileSystem& files, const QString& dataFolder);

    // The text as typed; a missing file reads as empty.
    QString read();
    // Replaces the file at once; false when it could not be written (the old one is kept).
    bool save(const QString& text);

private:
    platform::FileSystem& files_;
    QString path_;
};

// What the dialog asks of the program once the list is saved.
class ExcludeFormHost {
public:
    virtual ~ExcludeFormHost() = default;
    // The watcher takes the new list.
    virtual void LoadExcludeList() = 0;
};

// ExcludeForm ("Tolvane"): edits the list. OK, or a click on the explanation, saves it; Clear
// empties the box; Esc and the close box keep the file as it was.
class ExcludeForm : public core::ChromedDialog {
    Q_OBJECT
public:
    ExcludeForm(core::LookEnvironment& look, core::AppState& state, ExcludeList& list, ExcludeFormHost& host,
                const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QGroupBox* Picture1 = nullptr;
    std::array<QLabel*, 5> Label1{};

    void OKBtn_Click();
    void ClearBtn_Click();
    bool saved() const { return saved_; }

protected:
    // Esc sets SwallowKeyPress.
    bool formKey(QKeyEvent& event) override;

private:
    core::AppState& state_;
    ExcludeList& list_;
    ExcludeFormHost& host_;
    bool saved_ = false;
};

// The Copy menu's command: the dialog at the main window's top-left corner, with the clipboard
// watcher resting while it is open (and started again unless the program is ending at once).
void ShowExcludeForm(core::LookEnvironment& look, core::AppState& state, platform::FileSystem& files,
                     core::MainWindowFramePort& mainWindow, ExcludeFormHost& host);

}  // namespace ovanta::menus_options
