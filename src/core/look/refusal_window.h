#pragma once

#include "core/look/window_chrome.h"
#include "core/store/refusal.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovanta::platform {
class Shell;
}

namespace ovanta::core {

// A refusal window: the program's title strip with its icon and close box over the reason the
// program cannot go on; its closing ends the program. Centred on the first monitor with the
// exclamation sound. Keys do nothing but Esc, which closes it when it comes up.
class RefusalWindow : public FramedDialog {
    Q_OBJECT
public:
    RefusalWindow(const RefusalContent& content, LookEnvironment& env, platform::Shell& shell,
                  QWidget* parent = nullptr);

    QLabel* Heading = nullptr;
    QLabel* Message = nullptr;
    // Only with the help link: "Click Here" and the address to copy.
    QPushButton* ClickHere = nullptr;
    QLineEdit* Address = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ovanta::core
