#pragma once

#include <QLabel>
#include <QWidget>

#include "core/look/form_look_widgets.h"
#include "core/look/look_environment.h"
#include "core/look/tips_layout.h"

namespace ovanta::core {

// What the main window tells the tip about itself.
struct TipContext {
    std::optional<double> MainWindowTop;  // set when its caption label asked for the tip
    double CellHeight = 0;                // height of its sheet cell 0, twips
};

// The tool-tip window (Tips): one label sized to the tip's text, placed under the control that
// asked for it and kept on that control's monitor. Shown without taking the focus, on top;
// on closing it clears the request's colour and source.
class TipsWindow : public QWidget {
    Q_OBJECT
public:
    TipsWindow(LookEnvironment& env, TipRequest& request, TipContext context = {}, QWidget* parent = nullptr);
    ~TipsWindow() override;

    QLabel* Tip = nullptr;
    const TipLayout& layout() const { return layout_; }

private:
    TipRequest& request_;
    FormLayout form_;
    TipLayout layout_;
};

// The main window's title on the taskbar: a blank, the program's title and " Standard".
QString mainTaskbarTitle(const QString& programTitle);

// Gives a window its own taskbar button or takes it away (the large windows keep theirs while
// the "Show in Task Bar" option is set).
void setTaskbarPresence(QWidget& window, bool shown);

}  // namespace ovanta::core
