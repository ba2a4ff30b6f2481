#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <functional>

#include "core/look/window_chrome.h"
#include "protection/backup_actions.h"
#include "protection/backup_folder_choice.h"
#include "protection/backup_questions.h"
#include "protection/help_panel.h"

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::core {
struct AppState;
}

namespace ovanta::protection {

// What the backup window needs besides the look.
struct BackupWindowContext {
    core::LookEnvironment& env;
    core::AppState& state;  // DataFolder, ClipDataFolder, the home folder
    platform::FileSystem& files;
    platform::FileDialogs& dialogs;
    Backup& engine;
    BackupAsking& asks;
    std::function<void()> showHelpPage;  // F1
};

// The backup engine asks whichever backup window is open.
class BackupWindowRelay : public BackupQuestions {
public:
    BackupQuestions* window = nullptr;

    std::optional<core::BackupKind> AskKind(const QString& caption) override;
    bool AskOverwrite(const QString& line0, const QString& line1) override;
    bool AskYesNo(const QString& text) override;
    void Tell(const QString& text) override;
    void ActionStarts() override;
    void ShowProgress(const QString& message) override;
    void RepaintProgress(qint64 count, qint64 total) override;
    void HideProgress() override;
    void ShowEndMessage(const QString& text) override;
};

// "Backup and Restore": where the clip data lie, the choice of a folder, and the four actions
// on it. It answers the engine's questions while an action runs.
class BackupWindow : public core::FramedDialog, public BackupQuestions {
    Q_OBJECT
public:
    BackupWindow(BackupWindowContext context, BackupWindowRelay& relay, QWidget* parent = nullptr);
    ~BackupWindow() override;

    QLabel* TopLabel = nullptr;
    QLabel* DataDisplay = nullptr;
    QPushButton* DataFolderBtn = nullptr;     // "Browse"
    QPushButton* TypeBtn = nullptr;           // "Enter Folder"
    QPushButton* LastBackupFolder = nullptr;  // "Recent Folders"
    QPushButton* DefaultFolderBtn = nullptr;  // "Original Folder"
    std::array<QPushButton*, 4> MoveBtn{};
    QWidget* RecentFrame = nullptr;
    std::array<QLabel*, kRecentCount> Recent{};
    std::array<QLabel*, kRecentCount> DelRecent{};
    QWidget* Text1frame = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* TextOKBtn = nullptr;
    QWidget* Helpframe = nullptr;
    QLabel* HelpLabel = nullptr;
    QWidget* Progress = nullptr;
    QLabel* Message = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QWidget* EndMessageFrame = nullptr;
    QLabel* EndMessage = nullptr;
    QPushButton* EndBtn = nullptr;
    QWidget* Holdfocus = nullptr;
    QTimer* TimerMonitor = nullptr;

    bool OldBackupChosen = false;
    // The recent folders as "Backup.fdr" holds them.
    const RecentFolders& recent() const { return recent_; }
    bool actionRunning() const { return running_; }

    // Placed at the main window's top-left (screen twips) and shown with the clip data folder.
    void open(core::TwipsPoint topLeft);

    // The folder choice.
    void Browse();
    void EnterFolder();
    void TypedOk();
    void ShowRecentFolders();
    void PickRecent(int index);
    void DeleteRecent(int index);
    void OriginalFolder();
    // The action of MoveBtn(index) on the shown folder.
    void MoveBtn_Click(int index);
    // The help panel's text for a key.
    void QHelp(const QString& key);
    void SaveBackupFolder();
    // TimerMonitor's tick: another window in front closes the window.
    void watch();

    void cancel() override;
    void done(int result) override;

    // The engine's questions and the action's display.
    std::optional<core::BackupKind> AskKind(const QString& caption) override;
    bool AskOverwrite(const QString& line0, const QString& line1) override;
    bool AskYesNo(const QString& text) override;
    void Tell(const QString& text) override;
    void ActionStarts() override;
    void ShowProgress(const QString& message) override;
    void RepaintProgress(qint64 count, qint64 total) override;
    void HideProgress() override;
    void ShowEndMessage(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showFolder(const QString& folder, bool oldBackup);
    void setActionButtons();
    void setActions(const ActionButtons& enabled);
    void setFolderButtons(bool enabled);
    void hidePanels();
    void paintRecent(int highlighted);
    void writeRecent();
    BackupQuestionPlace questionPlace() const;
    QString defaultFolder() const;
    bool handleKey(QKeyEvent& key, bool press);
    void watchControl(QWidget* control, const QString& helpKey);

    BackupWindowContext c_;
    BackupWindowRelay& relay_;
    RecentFolders recent_;
    HelpKeys help_;
    int highlighted_ = -1;
    bool running_ = false;
    bool ended_ = false;
    bool swallowKeyPress_ = false;
    bool closing_ = false;
    bool seenInFront_ = false;
};

}  // namespace ovanta::protection
