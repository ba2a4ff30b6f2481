#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <vector>

#include "core/look/dialog_steps.h"
#include "menus_options/display_scale.h"
#include "menus_options/options_context.h"

namespace ovanta::core {
struct TipAsk;
}

namespace ovanta::menus_options {

// What the dialog asks of the program: the tips of its desktop map, shown by the main
// window's tip timer.
class FontsFormHost {
public:
    virtual ~FontsFormHost() = default;
    virtual void RequestTip(const core::TipAsk& ask) = 0;
    // The tip timer stopped and the tip closed.
    virtual void StopTips() = 0;
};

// FontsForm: the scale of each monitor, one of nine steps or the monitor's own. Every choice
// is written to the monitor table and "Monitors.dat" at once; Cancel puts them all back; Apply
// closes with the answer that the windows are to be made again.
class FontsForm : public core::ChromedDialog {
    Q_OBJECT
public:
    enum class Answer { Closed, Cancelled, Applied };

    // `mainMonitor`: the main window's monitor, selected at load.
    FontsForm(OptionsContext context, DisplayScale& rules, FontsFormHost& host, int mainMonitor,
              const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QPushButton*, 9> Fontshow{};
    QCheckBox* SystemFont = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ApplyBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Outer = nullptr;
    std::vector<QLabel*> Inner;  // each monitor's box with its number

    Answer answer() const { return answer_; }
    void ShowFonts();
    void selectMonitor(int monitor);
    // The pointer over a monitor's box of the map.
    void mapBoxHovered(int monitor);
    void cancel() override;

protected:
    bool formKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    OptionsContext context_;
    DisplayScale& rules_;
    FontsFormHost& host_;
    Answer answer_ = Answer::Closed;
    int flashStep_ = 0;
};

}  // namespace ovanta::menus_options
