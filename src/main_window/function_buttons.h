#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

#include "core/look/tip_timer.h"
#include "core/ports/function_buttons_port.h"
#include "main_window/function_button_actions.h"
#include "main_window/function_button_placement.h"

class QPushButton;
class QTimer;
class QWidget;

namespace ovanta::core {
struct AppState;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::main_window {

class CellPaste;
class EditWindow;
class EditWindowPort;

// The mouse on one button of a set, with the click road's bit sets; inside: the release point
// lies on the button.
class FunctionButtonEvents {
public:
    virtual ~FunctionButtonEvents() = default;
    virtual void ButtonPressed(FunctionButton b, int button, int shift) = 0;
    virtual void ButtonMoved(FunctionButton b) = 0;
    virtual void ButtonReleased(FunctionButton b, int button, int shift, bool inside) = 0;
};

// The eighteen button widgets over one grid (the main window's, and later the floating
// column's): they draw and hand their mouse on; where they go and what they do is decided
// elsewhere. Places are pixels in `parent`.
class FunctionButtonSet : public QObject {
    Q_OBJECT
public:
    FunctionButtonSet(QWidget* parent, FunctionButtonEvents& events);
    ~FunctionButtonSet() override;

    QPushButton* button(FunctionButton b) const { return buttons_[std::size_t(b)]; }
    void setCaption(FunctionButton b, const QString& caption);
    QString caption(FunctionButton b) const;
    void setTip(FunctionButton b, const QString& tip) { tips_[std::size_t(b)] = tip; }
    const QString& tip(FunctionButton b) const { return tips_[std::size_t(b)]; }
    void place(FunctionButton b, const QRect& pixels);
    void hideAll();
    bool isShown(FunctionButton b) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FunctionButtonEvents& events_;
    std::array<QPushButton*, kFunctionButtonCount> buttons_{};
    std::array<QString, kFunctionButtonCount> tips_{};
};

// What the main window's buttons ask of the program beyond the window.
class FunctionButtonProgram {
public:
    virtual ~FunctionButtonProgram() = default;
    virtual capture_paste::LinkLauncher& Links() = 0;
    virtual void PasteCleanedText(const QString& clipFile, const QString& thumbFile) = 0;
    // The option dialogs, on the monitor of the window whose button opens them (`opener`, the
    // main window's when null).
    virtual void ShowTxtSettings(const QWidget* opener) = 0;
    virtual void ShowFFOptionsForm(const QWidget* opener) = 0;
    virtual void ShowPreviewTextOptions(const QWidget* opener) = 0;
    // "Views.dat" and "Views3.dat" with the view's LargeButtons.
    virtual void SaveButtonSize() = 0;
    // The preview's text box width, twips: a longer single web address is spaced out.
    virtual double PreviewTextWidth() = 0;
    // The preview's text box shows this instead of the clip's text.
    virtual void SetPreviewText(const QString& text) = 0;
};

// The main window's function buttons: placed over the hovered cell, sized, and acting through
// FunctionButtonActions. The widgets are made on the window once it exists.
// What a shown button asks of the tip timer as the pointer rests on it; `source` numbers the
// tip's window and the button.
core::TipAsk buttonTipAsk(const FunctionButtonSet& set, FunctionButton b, int source);

class MainWindowButtons : public core::FunctionButtonsPort,
                          private FunctionButtonHost,
                          private FunctionButtonEvents,
                          private PlacementQueries {
public:
    MainWindowButtons(core::AppState& state, EditWindowPort& window, CellPaste& paste,
                      core::PreviewPort& preview, platform::Shell& shell, platform::MessageBox& messages,
                      FunctionButtonProgram& program);
    ~MainWindowButtons() override;

    // FunctionButtonsPort. SizeButtons shows the size the view record holds (start-up turns the
    // record first); a right click's switch turns it, shows it and saves it.
    void SizeButtons() override;
    void HideCellButtons() override;
    void PlaceCellButtons(core::CellRef cell, bool textButtons) override;

    // The size shown: "Net" reads "Net".
    bool LargeButtonsShown() const { return large_; }
    // The floating column's size switch: the view's size turns and is saved, for both windows.
    void SwitchSizeOfBothWindows() { switchSize(); }
    // The Dial button's caption (the keyboard method's "D&ial" or "&i").
    void SetDialButtonCaption(const QString& caption);
    // The custom buttons' first tip lines (" " and the assigned Paste-menu item); until set,
    // the item of the stored mode.
    void SetCustomTipLine(int index, const QString& line);
    // The first tip line of custom button 0 (red), 1 (green) or 2 (blue).
    QString customTipLine(int index) const;
    // The widgets, once the window is made (for tests and tools).
    FunctionButtonSet* buttons() const { return set_.data(); }
    FunctionButtonActions& actions() { return actions_; }
    // TimerQBtn.
    QTimer* questionTimer() const { return questionTimer_.get(); }

private:
    EditWindow* window() const;
    bool ensureSet();
    void applySize();
    ButtonSizes sizes() const;
    void switchSize();

    // FunctionButtonHost
    void SelectCell(core::CellRef cell) override;
    void ClickCell(core::CellRef cell) override;
    void PasteInMode(int mode, core::CellRef cell, bool sourceBreaks,
                     std::optional<capture_paste::ImagePasteOption> imageOption) override;
    void PasteVariant(int mode, core::CellRef cell) override;
    void PasteCleanedText(core::CellRef cell) override;
    void UseClip(core::CellRef cell, std::optional<capture_paste::ImagePasteOption> imageOption) override;
    void SetWatcherEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void StopTips() override;
    void Minimize() override;
    bool IsMinimized() override;
    void HideViewer() override;
    void PlayPop() override;
    void HideAllButtons() override;
    void SwitchButtonSize() override;
    void ShowTxtSettings() override;
    void ShowFFOptionsForm() override;
    void ShowPreviewTextOptions() override;
    void HoverAgain(core::CellRef cell) override;
    void SetQuestionCaption(const QString& caption) override;
    capture_paste::LinkLauncher& Links() override;
    // FunctionButtonEvents
    void ButtonPressed(FunctionButton b, int button, int shift) override;
    void ButtonMoved(FunctionButton b) override;
    void ButtonReleased(FunctionButton b, int button, int shift, bool inside) override;
    // PlacementQueries
    double TextWidth(const QString& text) override;
    bool StartsProgram(const QString& firstLine) override;

    core::AppState& state_;
    EditWindowPort& window_;
    CellPaste& paste_;
    core::PreviewPort& preview_;
    FunctionButtonProgram& program_;
    FunctionButtonActions actions_;
    // Made on the window's grid, and gone with it.
    QPointer<FunctionButtonSet> set_;
    std::unique_ptr<QTimer> questionTimer_;
    bool large_ = true;
    // What a press asked for waits for its release: the pressed button keeps the mouse until then,
    // and the grid under it never sees that release.
    enum class AtRelease { Nothing, Hide, SwitchSize };
    bool pressing_ = false;
    AtRelease atRelease_ = AtRelease::Nothing;
    std::array<QString, 3> customTipLines_{};
};

}  // namespace ovanta::main_window
