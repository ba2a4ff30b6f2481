#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/look/window_chrome.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::text_editor {

// TabsForm: what the Tab key does in the editor, moving the focus ("0") or indenting by a width
// of 1 to 32 blanks. The caller stores the box's value however the dialog closes.
class TabsForm : public core::FramedDialog {
    Q_OBJECT
public:
    // `editor`: the editor's frame in screen pixels; the dialog stands 1000 twips into it.
    TabsForm(core::LookEnvironment& env, core::AppState& state, const QRect& editor, bool onTop,
             QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QLabel*, 2> Label1{};
    QLineEdit* Text1 = nullptr;
    QPushButton* OKBtn = nullptr;

    // The width the box holds: 0 when empty.
    int width() const;
    // OK and Enter: an indent of 0 is refused with the exclamation sound.
    void confirm();
    // Esc: SwallowKeyPress, then closed.
    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseOption(int option);

    core::AppState& state_;
};

}  // namespace ovanta::text_editor
