#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/look/window_chrome.h"
#include "text_editor/offer_action.h"

namespace ovanta::text_editor {

// AskActionForm: "How would you like to use this ?" with "Regular Clip" chosen at first and
// "Shortcut only". A click on an option, its name or its description chooses it and closes
// the dialog; OK, Enter and Esc close it with the option chosen then.
class AskActionForm : public core::FramedDialog {
    Q_OBJECT
public:
    AskActionForm(core::LookEnvironment& env, OfferKind kind, const QRect& editor, bool onTop,
                  QWidget* parent = nullptr);

    QLabel* Label1x = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QLabel*, 2> Label1{};
    std::array<QLabel*, 2> Label2{};
    QPushButton* OKButton = nullptr;

    bool shortcutOnly() const { return Option1[1]->isChecked(); }
    void cancel() override { accept(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab switches to the other option; the focus stays on OK.
    bool focusNextPrevChild(bool next) override;

private:
    void choose(int option);
};

}  // namespace ovanta::text_editor
