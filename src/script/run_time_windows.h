#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/look/notice_windows.h"
#include "core/look/window_chrome.h"
#include "script/run_time_rules.h"
#include "script/script_windows_port.h"

namespace ovanta::script {

// What the script windows share while the program runs: the shared place of the script
// windows, the own places of PauseForm and MouseForm, and the cancel window that the others
// move to where they closed.
struct ScriptWindowPlaces {
    core::ScriptBoxPlace Box;  // ScriptBoxLeft, ScriptBoxTop
    OwnPlace Pause;
    OwnPlace Mouse;
    std::function<void(QPoint)> moveCancelWindow;  // may be empty: no cancel window to move
};

// "Script Running" with Terminate Script: modeless and on top for the whole run. Terminate
// Script, or Esc when it comes up, stops the script; every other key is swallowed.
class CancelScriptForm : public core::FramedDialog {
    Q_OBJECT
public:
    CancelScriptForm(core::LookEnvironment& env, ScriptWindowPlaces& places, std::function<void()> stopScript,
                     QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;

    void cancel() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void terminate();
    ScriptWindowPlaces& places_;
    std::function<void()> stopScript_;
};

// How the error window is asked: the checker changes the captions and, while it re-checks a
// line of the editor, shows only "OK"; `besideEditor` puts its top right corner on the
// editor's (screen twips).
struct AbortFormRequest {
    QString Message;
    QString ContinueCaption = QStringLiteral("Continue Script");
    QString CancelCaption = QStringLiteral("Abort Script");
    bool EditorChecking = false;
    std::optional<core::TwipsBox> besideEditor;
};

// The script error window, modal and on top. aborted(): Abort Script (or "OK", "Edit Script").
class AbortForm : public core::FramedDialog {
    Q_OBJECT
public:
    AbortForm(core::LookEnvironment& env, const AbortFormRequest& request, std::function<void()> swallowKeyPress,
              QWidget* parent = nullptr);

    QScrollArea* MsgArea = nullptr;
    QLabel* Msg = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QTimer* Timer1 = nullptr;
    bool aborted() const { return aborted_; }
    const AbortFit& fit() const { return fit_; }

private:
    void fitMessage();
    QString message_;
    AbortFit fit_;
    bool aborted_ = false;
};

// The pause window of Pause and of pause loops: four script lines, the next one (or the
// EndLoop) highlighted.
class PauseForm : public core::FramedDialog {
    Q_OBJECT
public:
    PauseForm(core::LookEnvironment& env, const PauseLayout& layout, OwnPlace& place, QWidget* parent = nullptr);

    std::array<QLabel*, 4> SLine{};
    QPushButton* ContinueBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* EndBtn = nullptr;
    QTimer* Timer1 = nullptr;
    PauseAnswer answer() const { return answer_; }

protected:
    void done(int result) override;

private:
    OwnPlace& place_;
    PauseAnswer answer_ = PauseAnswer::Continue;
};

// Menu1..Menu4: the items of the menu line, one highlighted; the mouse or Up and Down move the
// highlight, a click or Enter chooses. Exit Script or Esc stops the script.
class MenuForm : public core::FramedDialog {
    Q_OBJECT
public:
    MenuForm(core::LookEnvironment& env, int mode, const QString& items, ScriptWindowPlaces& places,
             std::function<void()> stopScript, QWidget* parent = nullptr);

    std::vector<QLabel*> Item;  // Item(1).. at [0]..
    QPushButton* ExitBtn = nullptr;
    int chosen() const { return chosen_; }  // 0: none
    const MenuSelection& selection() const { return selection_; }
    void choose(int item);
    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void highlight();
    ScriptWindowPlaces& places_;
    std::function<void()> stopScript_;
    MenuSelection selection_;
    int chosen_ = 0;
};

// UserInput (one line, InputForm) and UserInput2 (several lines, InputForm2). Number mode takes
// digits only. An empty answer is refused with the exclamation sound.
class InputForm : public core::FramedDialog {
    Q_OBJECT
public:
    enum class Lines { One, Several };
    InputForm(core::LookEnvironment& env, Lines lines, const QString& prompt, bool textInput,
              ScriptWindowPlaces& places, std::function<void()> swallowKeyPress, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;         // InputForm
    QPlainTextEdit* Text2 = nullptr;    // InputForm2
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    InputAnswer answer() const { return answer_; }
    QString text() const;
    void pressOK();
    void cancel() override;

    // Closes the window without an answer (a cloud data folder while another window is in front).
    void closeWithoutAnswer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    Lines lines_;
    bool numbers_;
    ScriptWindowPlaces& places_;
    std::function<void()> swallowKeyPress_;
    InputAnswer answer_{true, {}};
};

// What MouseForm asks of the desktop.
class MouseFormDesktop {
public:
    virtual ~MouseFormDesktop() = default;
    virtual QPoint pointer() = 0;
    // The window in front and its rectangle in screen pixels; none when it cannot be told.
    virtual std::optional<QRect> foregroundWindowRect() = 0;
    virtual void bringForegroundBack() = 0;
    // Puts the answer on the clipboard with the own marker; false when the clipboard refused.
    virtual bool putOnClipboard(const QString& text) = 0;
};

// Capture Mouse Position: the user puts the pointer where a click should go and presses Esc,
// seen by the keyboard hook (waitAnswer() polls the shared answer on a timer; no spinning).
class MouseForm : public core::FramedDialog {
    Q_OBJECT
public:
    MouseForm(core::LookEnvironment& env, MouseFormDesktop& desktop, OwnPlace& place, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 2> TypeOpt{};
    QPushButton* CancelBtn = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* AnswerPoll = nullptr;

    void setOption(MouseOption option);
    MouseOption option() const { return option_; }
    MouseAnswer answer() const { return answer_; }
    // The hook's Esc: the pointer is taken now.
    void takePosition();
    // Esc on the window itself is the hook's to answer.
    void cancel() override {}

protected:
    void done(int result) override;

private:
    void pollAnswer();
    MouseFormDesktop& desktop_;
    OwnPlace& place_;
    MouseOption option_ = MouseOption::ActiveWindow;
    MouseAnswer answer_;
};

}  // namespace ovanta::script
