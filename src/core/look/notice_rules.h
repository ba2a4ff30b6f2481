#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/ports/script_port.h"

namespace ovanta::core {

// The script message as the message window shows it: "<BR>" (any case) becomes a line break;
// one line stays centred, more are left-aligned, and every break makes the window 215 twips
// (times its scale) higher.
struct ScriptMessageText {
    QString Text;
    int LineBreaks = 0;
    bool Centred = true;
    double ExtraHeight = 0;
};
ScriptMessageText prepareScriptMessage(const QString& message, double scale);

// The answers the script message window gives; the script language maps them to
// ScriptButton, DialogResult and ScriptStop.
enum class ScriptMessageAnswer {
    Continue,  // ScriptButton 1
    Second,    // ScriptButton 2 and dialog_result::kAbortScript
    Abort,     // ScriptStop
    Closed,
};

// The message window's 500-ms timer and its keyboard-answer protocol through DialogResult:
// dialog_result::kAnswerByKeyboard asks for an answer by keyboard, kCtrlF1Pressed and
// kCtrlF2Pressed are the answers.
class ScriptMessageTimer {
public:
    enum class Action {
        None,
        PressContinue,
        PressSecond,
        EnterKeyboardMode,  // bring the target window to the front; keep polling
        BringToFront,       // the message comes to the front; the timer stops
    };
    Action tick(qint32& dialogResult);
    bool keyboardMode() const { return keyboardMode_; }

private:
    bool keyboardMode_ = false;
};

// Width of a text in the main window's font, in twips.
using TextWidth = std::function<double(const QString&)>;

// The name cut or padded with blanks so that names form a column as wide as "12345678912345".
QString SetLen(const QString& name, const TextWidth& width);
// One leading quote, leading blanks and one trailing quote removed, hidden quotes (character
// 2) restored, line breaks shown as "Cr$", cut to `maxWidth` less 30 twips.
QString DeQuote(const QString& value, double maxWidth, const TextWidth& width);

// The values of the variables window's panel that come from the settings and the clip store.
struct DebugPanelValues {
    int ImagePasteOption = 0;  // SettingsRecord.ImagePasteOption
    int LastSlotIndex = -1;
    int HistoryIndex = -1;
    bool LatestFirst = false;  // ViewRecord.LatestFirst = -1
    bool SoundOnCapture = false;
    bool SoundOnPaste = false;
};

struct DebugRow {
    QString Name;
    QString Value;
};

// What the variables window shows: the list lines, the panel rows and the named windows.
struct DebugContent {
    QStringList VarList;
    std::vector<DebugRow> Panel;
    QStringList NamedWindows;
};
DebugContent LoadDebugValues(const ScriptDebugData& data, const DebugPanelValues& values, double valueWidth,
                             const TextWidth& width,
                             const std::function<QString(const QString&)>& properCase);

// The About box's version label: always two decimals.
QString aboutVersionText(double version);
inline constexpr double kProgramVersion = 31.02;

}  // namespace ovanta::core
