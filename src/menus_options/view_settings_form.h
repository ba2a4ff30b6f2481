#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/look/dialog_steps.h"
#include "menus_options/options_context.h"
#include "menus_options/view_settings.h"

namespace ovanta::capture_paste {
class HelpTopics;
}

namespace ovanta::menus_options {

// ViewSettingsForm ("Options for - View <n>: ..."): the options of one view, each written the
// moment it changes; with Ctrl held a choice reaches every view. No OK button: the close box,
// Esc, or a click on the help panel or the note closes it. F1..F8 leave 1..8 in DialogResult
// for the caller to switch to that view and open the dialog again.
class ViewSettingsForm : public core::ChromedDialog {
    Q_OBJECT
public:
    // `rules`: loaded here, unloaded when the dialog goes.
    ViewSettingsForm(OptionsContext context, ViewSettings& rules, ViewSettingsHost& host,
                     const core::MonitorInfo& opener, QWidget* parent = nullptr);
    ~ViewSettingsForm() override;

    QLabel* Label1 = nullptr;
    std::array<QCheckBox*, kFunctionButtonBoxes> Box{};  // in the order of functionButtonBoxes()
    std::array<QLabel*, kFunctionButtonBoxes> BoxLabel{};
    QGroupBox* KeyboardFrame = nullptr;
    std::array<QRadioButton*, 4> KeyboardOption{};
    std::array<QLabel*, 4> KeyboardLabel{};
    QCheckBox* SlotNosCheck = nullptr;
    QLabel* SlotNosLabel = nullptr;
    QGroupBox* ViewerFrame = nullptr;
    std::array<QRadioButton*, 5> ViewerOption{};
    std::array<QLabel*, 4> Viewerlabel{};
    // The yes/no groups: 0 "No", 1 "Yes".
    QGroupBox* LatestFirstFrame = nullptr;
    std::array<QRadioButton*, 2> LatestFirst{};
    QGroupBox* OnTopFrame = nullptr;
    std::array<QRadioButton*, 2> OnTop{};
    std::array<QLabel*, 2> OnTopLabel{};
    QGroupBox* AutoMiniMizeFrame = nullptr;
    std::array<QRadioButton*, 2> AutoMinimize{};
    QGroupBox* ClipsVerticalFrame = nullptr;
    std::array<QRadioButton*, 2> ClipsVertical{};
    QPushButton* FFOptionBtn = nullptr;
    QPushButton* TxtOptiondBtn = nullptr;
    QWidget* HelpFrame = nullptr;
    std::array<QLabel*, 2> HelpLabel{};
    QWidget* Picture1 = nullptr;
    QLabel* Label2 = nullptr;

    // ViewSettingsForm.SQHelp: the panel for a help key; an unknown key or the last one shown
    // changes nothing.
    void SQHelp(const QString& key);
    const QString& helpKey() const { return helpKey_; }
    void cancel() override;

protected:
    bool formKey(QKeyEvent& event) override;
    // The keyboard labels show their help even while a modifier is held.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillControls();
    void boxChanged(int index, int shift);
    void enterOnBox(int index, int shift);
    void slotNumbersChanged(int shift);
    void colourOnTop();
    void enableSlotNumbers(bool enabled);
    void flashNote();
    void selectWithoutSaving(QRadioButton* option);
    void yesNoGroup(QGroupBox*& frame, std::array<QRadioButton*, 2>& options, const QString& name,
                    const QString& title, core::TwipsBox place, ViewOptionGroup group, const QString& helpKey);
    QRadioButton* optionOf(ViewOptionGroup group, int value) const;
    void keyboardLabel(int method, int shift);
    void viewerLabel(int label, int shift);
    void closeFor(int dialogResult);

    OptionsContext context_;
    ViewSettings& rules_;
    ViewSettingsHost& host_;
    capture_paste::HelpTopics* help_ = nullptr;
    QString helpKey_;
    bool filling_ = false;
    int flashStep_ = 0;
};

}  // namespace ovanta::menus_options
