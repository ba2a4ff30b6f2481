#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>

#include "core/look/notice_rules.h"
#include "core/look/window_chrome.h"

namespace ovanta::core {

// "Please wait." while a long job runs: PleaseWait (titled with the program's title) or
// SavingForm (titled "Saving"). Not modal: the caller shows it with showNow(), works, and
// closes it.
class PleaseWaitWindow : public FramedDialog {
    Q_OBJECT
public:
    enum class Kind { PleaseWait, Saving };
    // Centred on `monitor`: the main window's for PleaseWait, the graphics editor's for Saving.
    PleaseWaitWindow(LookEnvironment& env, Kind kind, const MonitorInfo& monitor, QWidget* parent = nullptr);
    // Shows the notice and draws it at once, before the caller's work starts.
    void showNow();

private:
    QWidget* Holdfocus_ = nullptr;
};

// The picture browser's "Just loading the sheet with" notice: plays the exclamation sound,
// stays on top and closes itself (and is deleted) after seven seconds.
class JustLoadingWindow : public FramedDialog {
    Q_OBJECT
public:
    JustLoadingWindow(LookEnvironment& env, const QString& fileName, const MonitorInfo& monitor,
                      QWidget* parent = nullptr);
    QTimer* TimerMultiPage = nullptr;
};

// Where the last script dialog stood (ScriptBoxLeft, ScriptBoxTop); 0, 0 until one was shown.
struct ScriptBoxPlace {
    double Left = 0;
    double Top = 0;
};

// What a script's Message command asks for.
struct ScriptMessageRequest {
    QString Message;
    QString ContinueCaption = QStringLiteral("Continue");
    QString CancelCaption = QStringLiteral("Abort Script");
    bool ShowAbort = false;
};

// The script's message window (MessageForm). Modal; its answer goes to the script language,
// which sets ScriptButton and ScriptStop from it. DialogResult carries the keyboard answers
// (dialog_result::kAnswerByKeyboard, kCtrlF1Pressed, kCtrlF2Pressed) and kAbortScript for the
// second button.
class ScriptMessageWindow : public FramedDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> bringTargetToFront;      // keyboard-answer mode
        std::function<void(QPoint)> moveCancelWindow;  // the script's cancel window follows
    };
    ScriptMessageWindow(LookEnvironment& env, ScriptMessageRequest request, ScriptBoxPlace& place,
                        Hooks hooks, QWidget* parent = nullptr);

    QLabel* Msg = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* AbortBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QTimer* AnswerTimer = nullptr;

    std::optional<ScriptMessageAnswer> answer() const { return answer_; }

public slots:
    // Every 500 ms: the keyboard answers that DialogResult carries, and the window to the front
    // once the keyboard mode ends.
    void pollKeyboardAnswer();

protected:
    void done(int result) override;

private:
    void fitMessage();
    void answerWith(ScriptMessageAnswer answer);

    ScriptMessageText text_;
    ScriptBoxPlace& place_;
    Hooks hooks_;
    ScriptMessageTimer timer_;
    std::optional<ScriptMessageAnswer> answer_;
};

// Where the variables window stood when it last closed; empty before its first showing.
struct DebugWindowPlace {
    std::optional<TwipsPoint> TopLeft;
};

// The script's variables window (DebugForm): the variables, a panel of the clip store's state
// and the script's named windows. Continue goes on; Abort Script answers
// dialog_result::kAbortScript in DialogResult.
class DebugWindow : public FramedDialog {
    Q_OBJECT
public:
    DebugWindow(LookEnvironment& env, const ScriptDebugData& data, const DebugPanelValues& values,
                DebugWindowPlace& place, std::function<QString(const QString&)> properCase = {},
                QWidget* parent = nullptr);

    QListWidget* VarList = nullptr;
    QLabel* NamedWindows = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* Values(int index) const;  // 18 .. 26
    bool aborted() const { return aborted_; }

protected:
    void done(int result) override;

private:
    std::vector<QLabel*> names_;
    std::vector<QLabel*> values_;
    DebugWindowPlace& place_;
    bool aborted_ = false;
};

// The About box: the program's name and version, the link to the page about new versions and
// Close. Tab walks between the link and Close; Esc closes it.
class AboutWindow : public FramedDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> openLatestVersionPage;
        std::function<void()> minimiseMainWindow;
    };
    AboutWindow(LookEnvironment& env, bool onTop, Hooks hooks, QWidget* parent = nullptr);

    QLabel* LatestVersionLink = nullptr;
    QPushButton* OKBtn = nullptr;
    QWidget* TabBar = nullptr;
    // The link: the page about new versions, then the box closes and the main window is minimised.
    void followLatestVersionLink();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Hooks hooks_;
    QWidget* Holdfocus_ = nullptr;
};

}  // namespace ovanta::core
