/*
 * Takes each answer from the script queue or the default, then logs the box with the answer given.
 */
#include "doubles/fake_message_box.h"

#include <QStringList>

namespace ovanta::testing {

QStringList FakeMessageBox::shownTexts() const {
    QStringList texts;
    for (const Shown& box : shown_) texts.append(box.text);
    return texts;
}

platform::MessageAnswer FakeMessageBox::show(const QString& text, platform::MessageStyle style) {
    platform::MessageAnswer answer =
        platform::isQuestion(style) ? defaultQuestionAnswer_ : platform::MessageAnswer::Ok;
    // A scripted answer is used up even by a notice, so a script must count every box.
    if (!answers_.isEmpty()) answer = answers_.takeFirst();
    shown_.append({text, style, answer});
    return answer;
}

}  // namespace ovanta::testing
