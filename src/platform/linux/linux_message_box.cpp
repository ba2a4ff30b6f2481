#include "platform/linux/linux_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace ovanta::platform {

MessageAnswer LinuxMessageBox::show(const QString& text, MessageStyle style) {
    const bool question = isQuestion(style);
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setDefaultButton(!question                               ? QMessageBox::Ok
                         : style == MessageStyle::YesNoDefaultNo ? QMessageBox::No
                                                                 : QMessageBox::Yes);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return MessageAnswer::None;
    }
}

}  // namespace ovanta::platform
