#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <array>
#include <functional>

#include "core/look/dialog_steps.h"
#include "text_editor/clean_options.h"

namespace ovanta::text_editor {

// The twelve switches of a clean-up set as check boxes with their captions, the "always
// selected" font box, and the keys both dialogs share. No OK or Cancel: every change is saved at
// once.
class CleanOptionsDialog : public core::ChromedDialog {
    Q_OBJECT
public:
    QCheckBox* CommonCheck = nullptr;
    std::array<QCheckBox*, 12> SwitchBox{};  // in the order of cleanSwitches()
    std::array<QLabel*, 12> SwitchLabel{};

    QCheckBox* box(CleanSwitch which) const;

protected:
    enum class Kind { Txt, Auto };
    CleanOptionsDialog(core::LookEnvironment& look, Kind kind, double height, QWidget* parent);

    // The switch changed by the user; `allViews` when a modifier key was held with a mouse
    // release or Enter.
    virtual void changed(CleanSwitch which, bool checked, bool allViews) = 0;
    virtual const core::TextCleanOptions& options() const = 0;
    // The boxes as the set now stands.
    void showOptions();

    bool formKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggle(std::size_t index, bool allViews);
    Kind kind_;
    Qt::KeyboardModifiers releaseModifiers_;
};

// TxtSettings ("Txt Button Options"): the current view's set; a modifier key held with a mouse
// release or Enter copies the switch to views 0 to 7.
class TxtSettingsDialog : public CleanOptionsDialog {
    Q_OBJECT
public:
    TxtSettingsDialog(core::LookEnvironment& look, TxtSettings& settings, const core::MonitorInfo& opener,
                      bool onTop, QWidget* parent = nullptr);

    QFrame* NoteFrame = nullptr;
    QLabel* NoteLabel = nullptr;

    // The note's colour now: it flashes red and light yellow once the dialog is active.
    QColor noteColour() const { return noteColour_; }

protected:
    void changed(CleanSwitch which, bool checked, bool allViews) override;
    const core::TextCleanOptions& options() const override { return settings_.options(); }
    bool event(QEvent* event) override;

private:
    void paintNote(const QColor& colour);
    TxtSettings& settings_;
    QTimer flash_;
    int flashStep_ = 0;
    bool flashed_ = false;
    QColor noteColour_;
};

// AutoTxtSettings ("Text Processing Options"): the automatic set; no all-views copy, and the
// case switches have no letter key.
class AutoTxtSettingsDialog : public CleanOptionsDialog {
    Q_OBJECT
public:
    AutoTxtSettingsDialog(core::LookEnvironment& look, AutoTxtSettings& settings, const core::MonitorInfo& opener,
                          bool onTop, QWidget* parent = nullptr);

protected:
    void changed(CleanSwitch which, bool checked, bool allViews) override;
    const core::TextCleanOptions& options() const override { return settings_.options(); }

private:
    AutoTxtSettings& settings_;
};

// The caller's steps: made for the opener's monitor, centred on it, shown modally.
void ShowTxtSettings(core::LookEnvironment& look, TxtSettings& settings, const core::MonitorInfo& opener,
                     bool onTop);
void ShowAutoTxtSettings(core::LookEnvironment& look, AutoTxtSettings& settings, const core::MonitorInfo& opener,
                         bool onTop);

}  // namespace ovanta::text_editor
