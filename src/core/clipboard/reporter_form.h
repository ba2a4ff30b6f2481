#pragma once

#include <QDialog>

#include <functional>

#include "core/clipboard/clipboard_guard.h"

class QRadioButton;
class QTimer;

namespace ovanta::core {

// The clipboard-locked report: names the program that holds the clipboard and asks what to
// do. It has no close box; OK answers. It closes by itself as soon as the clipboard is free.
class ReporterForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFreedCheckMs = 500;

    ReporterForm(const LockedReportContent& content, std::function<bool()> freed, QWidget* parent = nullptr);

    LockedChoice choice() const { return choice_; }
    // OK: the selected option is the answer.
    void answer();
    // Selects option `index` (a disabled one is not taken).
    void choose(int index);

    // Shows the form modally and gives the answer.
    static LockedChoice Show(const LockedReportContent& content, const std::function<bool()>& freed);

private:
    std::function<bool()> freed_;
    QRadioButton* options_[3] = {};
    QTimer* freedTimer_ = nullptr;
    LockedChoice choice_ = LockedChoice::EndFaultyProgram;
};

}  // namespace ovanta::core
