#pragma once

#include <QPushButton>

#include <functional>
#include <optional>

#include "core/look/message_box_layout.h"
#include "core/look/window_chrome.h"
#include "platform/message_box.h"

class QLabel;

namespace ovanta::core {

// The program's message box (MBox): the warning picture, the message and OK, or Yes and No.
// Made for one message and gone after it; Esc does nothing, Enter and Space press the focused
// button.
class MessageBoxWindow : public FramedDialog {
    Q_OBJECT
public:
    // Loads the box for `monitor` (the form look, title, the exclamation sound) and fits it
    // to the text.
    MessageBoxWindow(LookEnvironment& env, const QString& text, qint32 style, const MonitorInfo& monitor,
                     QWidget* parent = nullptr);

    // Sbtn(0) OK, Sbtn(6) Yes, Sbtn(7) No; nullptr for other indexes.
    QPushButton* Sbtn(int index) const;
    QLabel* Msg() const { return msg_; }
    // The button pressed (0, 6 or 7); empty when the box was closed otherwise.
    std::optional<qint32> answer() const { return answer_; }
    const MessageBoxFit& fit() const { return fit_; }

    void cancel() override {}

private:
    void answerWith(int index);

    QLabel* image_ = nullptr;
    QLabel* msg_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::optional<qint32> answer_;
    MessageBoxFit fit_;
};

// The program's one way of telling the user something or asking yes or no. It opens on the
// monitor where the user last worked with the program, the primary one until then; only while
// no monitor has been read (early in the start) does the platform's standard box stand in.
class MessageBoxService {
public:
    MessageBoxService(LookEnvironment& env, platform::MessageBox& standardBox);

    // Returns dialog_result::kAnswerOk, kAnswerYes or kAnswerNo (kAnswerStandardOk for OK from
    // the standard box), kAnswerOk when the box was closed without a button. The answer is
    // DialogResult while the box closes; DialogResult is 0 again when this returns (the standard
    // box leaves it alone).
    qint32 ShowMessageBox(const QString& text, qint32 style);

    struct Shown {
        qint32 Code = 0;
        platform::MessageAnswer Answer = platform::MessageAnswer::None;
    };
    Shown show(const QString& text, qint32 style);

    // Runs with each own box just before it is shown modally (the tests answer it from here).
    std::function<void(MessageBoxWindow&)> beforeShow;

private:
    LookEnvironment& env_;
    platform::MessageBox& standardBox_;
};

// The message box service behind the platform's message-box seam, so the logic that asks
// through platform::MessageBox gets the program's own box.
class ProgramMessageBox : public platform::MessageBox {
public:
    explicit ProgramMessageBox(MessageBoxService& service) : service_(service) {}
    platform::MessageAnswer show(const QString& text, platform::MessageStyle style) override;

private:
    MessageBoxService& service_;
};

// The warning picture: a yellow triangle with a black exclamation mark on white.
QPixmap warningPicture(int size = 64);

}  // namespace ovanta::core
