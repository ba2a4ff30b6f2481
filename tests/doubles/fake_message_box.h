#pragma once

#include <QList>
#include <QString>

#include "platform/message_box.h"

namespace ovanta::testing {

// Answers with the scripted answers in turn, then with the default answer (OK for a
// notice; No for a question unless set); records every box shown.
class FakeMessageBox : public platform::MessageBox {
public:
    struct Shown {
        QString text;
        platform::MessageStyle style;
        platform::MessageAnswer answer;
    };

    void scriptAnswers(const QList<platform::MessageAnswer>& answers) { answers_.append(answers); }
    void setDefaultQuestionAnswer(platform::MessageAnswer answer) { defaultQuestionAnswer_ = answer; }
    const QList<Shown>& shown() const { return shown_; }
    void clearShown() { shown_.clear(); }
    QStringList shownTexts() const;

    platform::MessageAnswer show(const QString& text, platform::MessageStyle style) override;

private:
    QList<platform::MessageAnswer> answers_;
    platform::MessageAnswer defaultQuestionAnswer_ = platform::MessageAnswer::No;
    QList<Shown> shown_;
};

}  // namespace ovanta::testing
