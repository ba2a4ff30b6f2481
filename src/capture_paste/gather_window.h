#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "capture_paste/gathering.h"
#include "core/look/window_chrome.h"

namespace ovanta::capture_paste {

class HelpTopics;

struct GatherWindowHooks {
    std::function<GatherSettings()> settings;
    std::function<void()> hideMainWindow;
    std::function<void()> showMainWindow;  // normal state, visible
    // The program the user copies from, brought forward again after "Add Separator".
    std::function<void()> activateTarget;
    std::function<void()> playPop;
};

// Gather2Form ("Copy the clips you want to combine"): shows the growing gathered text, which
// the user may edit while no pattern is recorded. Not modal; it stays on top.
class GatherWindow : public core::FramedDialog {
    Q_OBJECT
public:
    GatherWindow(core::LookEnvironment& env, Gathering& gathering, GatherWindowHooks hooks,
                 const core::MonitorInfo& opener, QWidget* parent = nullptr);
    ~GatherWindow() override;

    QPlainTextEdit* GatheredText = nullptr;
    QLabel* HelpLabel = nullptr;
    QWidget* HelpFrame = nullptr;
    std::array<QPushButton*, 2> Savebtn{};  // Save, Exit
    QPushButton* SepBtn = nullptr;
    QPushButton* ClrBtn = nullptr;
    QPushButton* WrapBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    // "Saved" has shown long enough: the gathered text again.
    void endSavedNotice();

    // "Save" and "Exit": the gathered text saved; "Exit" then closes the window.
    void saveGathered(bool thenExit);
    void addSeparator();
    void clearFormatting();
    void SetWordWrap(bool on);
    void SetHelp(bool shown);
    void OQHelp(const QString& key);
    // Colours the box for the pattern state and enables "Clear Formatting".
    void CheckForPat();
    // Shows the gathered text again (after a copy, a save, a clear).
    void refresh();
    void done(int result) override;

    bool wordWrapOn() const { return wordWrap_; }
    bool helpShown() const { return helpShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();

    Gathering& gathering_;
    GatherWindowHooks hooks_;
    HelpTopics* help_ = nullptr;
    QTimer* topTimer_ = nullptr;
    QTimer* savedTimer_ = nullptr;  // how long "Saved" shows
    QString helpKey_;
    bool wordWrap_ = false;
    bool helpShown_ = true;
    bool showingSaved_ = false;
    bool refreshing_ = false;
    bool closingByProgram_ = false;
};

}  // namespace ovanta::capture_paste
