#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <functional>

#include "capture_paste/date_stamp.h"
#include "core/look/colour_choosers.h"
#include "core/look/window_chrome.h"

namespace ovanta::platform {
class Clock;
}

namespace ovanta::capture_paste {

class HelpTopics;

struct DateStampServices {
    platform::Clock* clock = nullptr;
    QLocale locale = QLocale::system();
    QFont editorFont;
    // The highlight colours of "ChoiceColor.dat" and the colour dialog; none: the defaults.
    core::ColorChoosers* colours = nullptr;
    // The save-changes question; true: save first.
    std::function<bool()> askSaveChanges;
    // After a save: the cell shows the clip again (the sheet or the floating column reloaded).
    std::function<void(CellKind)> reloadCells;
    std::function<void(bool)> setClipboardTimer;  // the clipboard watcher, off while a slot is edited
    // After closing: the clip's cell is the selected cell again.
    std::function<void(CellKind, int cell)> selectCell;
    bool* emergencyExit = nullptr;
};

// DateStamp ("Date / Time Clip"): creates and edits a date and time stamp clip of one cell.
class DateStampWindow : public core::FramedDialog {
    Q_OBJECT
public:
    DateStampWindow(core::LookEnvironment& env, DateStampClipStore& store, const core::ClipFileSet& files,
                    CellKind kind, int cell, DateStampServices services, const core::MonitorInfo& opener,
                    QWidget* parent = nullptr);

    QPlainTextEdit* ClipTextBox = nullptr;  // the clip text
    QPlainTextEdit* PreviewBox = nullptr;
    QLabel* PreviewLabel = nullptr;  // "Preview Pane"
    QLineEdit* ClipName = nullptr;
    std::array<QPushButton*, 15> ColorOption{};
    QPushButton* SaveBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    std::array<QLabel*, kDateStampCodeCount> CodeLabel{};
    QLabel* ExampleButton = nullptr;
    QLabel* BackToMyClip = nullptr;
    std::array<QLabel*, 2> HelpLabel{};  // title, text
    QWidget* TabBar = nullptr;

    int TabPos = tab_pos::Text;

    // Frames the item of TabPos and gives the focus where it belongs.
    void ShowTabbing();
    // The preview, every 300 ms.
    void refreshPreview();
    void QHelp(const QString& key);
    // Inserts the code of label n at the caret of the clip text.
    void insertCode(int label);
    // "Show me an example": the next sample in the box, the user's text kept aside.
    void showNextExample();
    // "Back to my clip.": the user's text again.
    void restoreUsersText();
    // Saving; `thenClose` for the right click on "Save".
    bool Save(bool thenClose = false);
    void selectColour(int index);
    // A right click on a colour: the colour dialog chooses another light colour for it.
    void recolourOption(int index);

    QString clipText() const;
    bool isNewClip() const { return newClip_; }
    int selectedColour() const { return colourIndex_; }
    QString currentHelpKey() const { return helpKey_; }

    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);
    bool mayClose();
    void unload();

    DateStampClipStore& store_;
    core::ClipFileSet files_;
    CellKind kind_;
    int cell_;
    DateStampServices services_;
    core::ChoiceColorSet colours_ = core::kDefaultChoiceColors;
    int colourIndex_ = 0;
    bool newClip_ = true;
    QString loadedText_;
    QString note_;
    QString usersText_;
    int example_ = -1;
    QStringList samples_;
    QWidget* Holdfocus_ = nullptr;
    QTimer* previewTimer_ = nullptr;
    HelpTopics* help_ = nullptr;
    QString helpKey_ = QStringLiteral("\x01");
    bool closeWithoutQuestion_ = false;
    bool unloaded_ = false;
};

}  // namespace ovanta::capture_paste
