#pragma once

#include <QLabel>
#include <QWidget>

#include "core/look/window_chrome.h"

namespace ovanta::protection {

// The bar's width (twips): 60 plus the box's width times the steps done over the total, never
// wider than the box.
double progressBarWidth(double boxWidth, int done, int total);

// The small notice shown while old encrypted data moves to the current form.
class ReEncryptNotice : public core::FramedDialog {
    Q_OBJECT
public:
    ReEncryptNotice(core::LookEnvironment& env, const core::MonitorInfo& monitor, QWidget* parent = nullptr);

    QLabel* Message = nullptr;
    QWidget* Box = nullptr;
    QWidget* Bar = nullptr;

    void progress(int done, int total);

protected:
    // Nothing closes it but the end of the work.
    void cancel() override {}
};

}  // namespace ovanta::protection
