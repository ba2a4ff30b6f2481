#pragma once

#include <QDialog>

#include "core/store/refusal.h"

class QKeyEvent;

namespace ovanta::platform {
struct Platform;
}

namespace ovanta::core {

// A refusal window: a frameless notice with the program's title strip and close box, whose
// closing ends the program. Keys do nothing but Esc, which closes it.
class RefusalWindow : public QDialog {
    Q_OBJECT
public:
    RefusalWindow(const RefusalContent& content, platform::Platform& platform, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    platform::Platform& platform_;
    bool sounded_ = false;
};

}  // namespace ovanta::core
