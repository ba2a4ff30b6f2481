#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <map>
#include <vector>

#include "core/look/dialog_steps.h"
#include "menus_options/general_options.h"
#include "menus_options/options_context.h"

namespace ovanta::capture_paste {
class HelpTopics;
}

namespace ovanta::menus_options {

// SettingsForm ("Options"): the program-wide settings, each written and saved the moment it
// changes; the help panel explains the control under the mouse or with the focus, and closes
// the dialog when clicked. Every close checks the width for image reductions first.
class SettingsForm : public core::ChromedDialog {
    Q_OBJECT
public:
    // `opener`: the main window's monitor, where the dialog is centred.
    SettingsForm(OptionsContext context, GeneralOptions& options, const core::MonitorInfo& opener,
                 QWidget* parent = nullptr);

    // The controls of an option group or list of the binding table, by control.
    const std::vector<QRadioButton*>& options(OptionControl control) const;
    QCheckBox* check(OptionControl control) const;
    QComboBox* list(OptionControl control) const;

    QComboBox* ListKey = nullptr;
    std::array<QRadioButton*, 4> ExtendedOption{};
    std::array<QRadioButton*, 2> StartMenuOption{};
    QLineEdit* ReduceText = nullptr;
    QScrollBar* Bulkscrol = nullptr;
    std::array<QLabel*, 3> BulkDelayLabel{};
    QLabel* NoDelConfirmLabel = nullptr;
    QWidget* Pasteoptionframe = nullptr;
    QWidget* Picture2 = nullptr;  // the start-with-login group
    QWidget* HelpFrame = nullptr;
    std::array<QLabel*, 3> HelpLabel{};

    // SettingsForm.OQHelp: the panel refilled for a new key.
    void OQHelp(const QString& key);
    // SettingsForm.CheckForShortcut: the start-with-login group from the entry's presence.
    void CheckForShortcut();
    // A close (the close box, Esc, the help panel): refused, with the width raised to its
    // minimum, while the width is below it.
    bool tryClose();
    void cancel() override { tryClose(); }

    // The control that has the focus, if it is one of the table's or the typing controls.
    std::optional<OptionControl> focusedControl() const;

protected:
    bool formKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBinding(const OptionBinding& binding, QWidget* frame, double left, double top, double width);
    // The heading and the blocks down the panel, each as tall as its text wraps.
    void stackHelp();
    void fill();
    void showHighlights();
    void chooseModifier(int index);
    void chooseStartup(bool yes);
    void act(const FormKey& key);
    QWidget* controlWidget(OptionControl control, bool selected) const;

    OptionsContext context_;
    GeneralOptions& options_;
    capture_paste::HelpTopics* help_ = nullptr;
    HelpPanelKey helpKey_;
    // Set while the controls are given values of the record: nothing is stored then.
    bool filling_ = false;
    bool closing_ = false;
    std::map<OptionControl, std::vector<QRadioButton*>> optionsOf_;
    std::map<OptionControl, QCheckBox*> checks_;
    std::map<OptionControl, QComboBox*> lists_;
    std::map<const QWidget*, OptionControl> controlOf_;
    // Help that follows the mouse whatever keys are held.
    std::map<const QObject*, QString> helpWhileHeld_;
};

// Shows SettingsForm modally on the main window's monitor.
void ShowSettingsForm(OptionsContext context, SettingsFormHost& host, StartupEntry& startup);

}  // namespace ovanta::menus_options
