#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

#include "core/look/window_chrome.h"
#include "core/store/backup_sets.h"

namespace ovanta::protection {

// What the backup window shows and asks while an action runs; the window answers, a test
// scripts the answers.
class BackupQuestions {
public:
    virtual ~BackupQuestions() = default;

    // The kind question, captioned "Backup What?" or "Restore What?": the chosen set, nothing for
    // Cancel or Esc.
    virtual std::optional<core::BackupKind> AskKind(const QString& caption) = 0;
    // "File Overwrite" with its two lines: true for Continue, false for Cancel or Esc.
    virtual bool AskOverwrite(const QString& line0, const QString& line1) = 0;
    // The program's message box with Yes and No: true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // The program's message box with OK.
    virtual void Tell(const QString& text) = 0;

    // The checks are passed: the buttons go off and the pointer becomes the hourglass.
    virtual void ActionStarts() = 0;
    // The progress panel with its message; the bar starts empty.
    virtual void ShowProgress(const QString& message) = 0;
    // The bar at `count` of `total` files (never more often than ten times a second).
    virtual void RepaintProgress(qint64 count, qint64 total) = 0;
    virtual void HideProgress() = 0;
    // The end frame with its text; the buttons stay off, OK closes the window.
    virtual void ShowEndMessage(const QString& text) = 0;
};

// What the program reloads after its clip data changed under it, each through the program's
// own routine.
class BackupReloads {
public:
    virtual ~BackupReloads() = default;

    // Logs off: the clip keys go and the windows that hold deciphered text close.
    virtual void ForgetClipKeys() = 0;
    // ClipDataFolder again from "Data.dir".
    virtual void ResolveClipDataFolder() = 0;
    // The sheet folders of the clip data folder.
    virtual void MakeSheetFolders() = 0;
    // The programs whose copies are not captured.
    virtual void LoadExcludeList() = 0;
    // The hot-key and typed-macro tables.
    virtual void LoadMacroKeys() = 0;
    // The current sheet into the main window, its drawing held until it is whole, and the
    // paste letters drawn again.
    virtual void LoadSheet() = 0;
};

// Where the backup window's two questions open: the window and its folder display, in screen
// pixels.
struct BackupQuestionPlace {
    QRect window;
    QPoint display;  // the folder display's top-left corner
};

// The two questions the backup window asks during an action; the dialogs answer, a test
// scripts the answers.
class BackupAsking {
public:
    virtual ~BackupAsking() = default;
    virtual std::optional<core::BackupKind> AskKind(const QString& caption,
                                                    const BackupQuestionPlace& place) = 0;
    virtual bool AskOverwrite(const QString& line0, const QString& line1,
                              const BackupQuestionPlace& place) = 0;
};

// BackupType: "Backup What?" or "Restore What?", over the folder display.
class BackupType : public core::FramedDialog {
    Q_OBJECT
public:
    BackupType(core::LookEnvironment& env, const QString& caption, QWidget* parent = nullptr);

    std::array<QPushButton*, 4>
        Allbtn{};  // "All Data", "This Sheet Only", "Year Planner Only", "Hot Key and Macro Clips"
    QPushButton* CancelBtn = nullptr;

    // The kind chosen; nothing for Cancel or Esc.
    std::optional<core::BackupKind> answer() const { return answer_; }
    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<core::BackupKind> answer_;
};

// WipeData: "File Overwrite" with its two lines, Continue or Cancel.
class WipeData : public core::FramedDialog {
    Q_OBJECT
public:
    WipeData(core::LookEnvironment& env, const QString& line0, const QString& line1,
             QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 2> OKBtn{};  // "Continue", "Cancel"

    bool agreed() const { return agreed_; }
    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool agreed_ = false;
    bool sounded_ = false;
};

// The questions as the program shows them: modal, at their places, with the exclamation sound.
class BackupDialogAsking : public BackupAsking {
public:
    explicit BackupDialogAsking(core::LookEnvironment& env) : env_(env) {}
    std::optional<core::BackupKind> AskKind(const QString& caption,
                                            const BackupQuestionPlace& place) override;
    bool AskOverwrite(const QString& line0, const QString& line1, const BackupQuestionPlace& place) override;

private:
    core::LookEnvironment& env_;
};

}  // namespace ovanta::protection
