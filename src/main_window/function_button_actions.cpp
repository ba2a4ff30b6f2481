#include "main_window/function_button_actions.h"

#include <QUrl>

#include <cmath>
#include <iterator>

#include "capture_paste/link_clips.h"
#include "capture_paste/paste_choice.h"
#include "capture_paste/paste_variants.h"
#include "core/store/app_state.h"
#include "main_window/click_road.h"
#include "platform/message_box.h"
#include "platform/shell.h"

namespace ovanta::main_window {

namespace {

using core::CellGrid;
using core::CellRef;

// DialogResult: an options dialog opened from the main window.
constexpr int kFFOptionsFromMainWindow = 37;

struct Face {
    const char* large;
    const char* small;
    double largeWidth;  // twips at scale 1; "Open" and "Run" are not rounded
    const char* tip;
};

// By FunctionButton up to the custom buttons; "?" and the picture buttons have no size.
constexpr Face kFaces[] = {
    {"Uc.", "U", 435, "Paste in upper case"},
    {"Lc.", "L", 435, "Paste in lower case"},
    {"Dos", "D", 435, "Paste to DOS window"},
    {"Txt", "T", 435, "Paste plain text"},
    {"Run", "R", 450, "Run program"},
    {"Open", "O", 550, "Open file or folder"},
    {"Dial", "D", 435, "Dial modem"},
    {"Eml", "E", 435, "Email to this address"},
    {"Net", "N", 435, "Open Internet site"},
    {"FF", "F", 435, "Form filling button"},
    {"?", "?", 0, "Clip contains both text and graphic -  Click for options"},
    {"", "", 435, ""},
    {"", "", 435, ""},
    {"", "", 435, ""},
};

constexpr const char* kPictureTips[] = {
    "Paste as bitmap full size",
    "Paste as bitmap with reduction",
    "Paste as HTML full size",
    "Paste as HTML with reduction",
};

constexpr const char* kSpecialPastes[] = {
    "Paste in Upper Case",
    "Paste in Lower Case",
    "Paste in Proper Case",
    "Paste to DOS Window",
    "Paste to HTML Editor",
    "Paste Clip Name Only",
    "Paste Clip Name Then Clip",
    "Paste Clip Then Clip Name",
    "Paste Clip Source Only",
    "Paste Clip Source then Clip",
    "Paste Clip Then Clip Source",
    "Paste and Move to Next Cell Across",
    "Paste and Move to Next Cell Down",
    "Paste and Move to Next Line",
    "Paste and Leave a Blank Line",
    "Paste and Tab",
    "Paste and Add a Space",
};

const Face& face(FunctionButton b) {
    return kFaces[static_cast<int>(b)];
}

bool ctrlAlone(int shift) {
    return shift == modifier::Ctrl;
}
bool shiftAlone(int shift) {
    return shift == modifier::Shift;
}

}  // namespace

QString buttonCaption(FunctionButton b, bool large, int keyboardMethod, bool slotNumbersShown) {
    if (isPictureButton(b)) {
        const int i = buttonIndex(b);
        return QString(QChar((slotNumbersShown ? u'a' : u'1') + i));
    }
    if (b == FunctionButton::Dial && keyboardMethod == 1)
        return large ? QStringLiteral("D&ial") : QStringLiteral("&i");
    return QLatin1String(large ? face(b).large : face(b).small);
}

double buttonWidth(FunctionButton b, bool large, double scale) {
    if (b == FunctionButton::Q || isPictureButton(b)) return 0;
    if (!large) return std::round(240 * scale);
    if (b == FunctionButton::Open || b == FunctionButton::Run) return face(b).largeWidth * scale;
    return std::round(435 * scale);
}

QString sizeHint(bool large) {
    return large ? QStringLiteral("  Right click for smaller buttons ")
                 : QStringLiteral("  Right click for larger buttons ");
}

QString buttonTip(FunctionButton b, bool large, const QString& customFirstLine) {
    const QString crLf = QStringLiteral("\r\n");
    if (isPictureButton(b)) {
        const int i = buttonIndex(b);
        const QString first = QLatin1String(kPictureTips[i]);
        if (i % 2 == 1)
            return first + QLatin1Char(' ') + crLf +
                   QStringLiteral("  Set reduction in Options/Options(General) ");
        return first;
    }
    switch (b) {
        case FunctionButton::Q:
            return QLatin1String(face(b).tip);
        case FunctionButton::Txt:
        case FunctionButton::FF:
            return QLatin1String(face(b).tip) + crLf + QStringLiteral("  Right click for options");
        case FunctionButton::Red:
        case FunctionButton::Green:
        case FunctionButton::Blue:
            return customFirstLine + crLf + sizeHint(large);
        default:
            return QLatin1String(face(b).tip) + crLf + sizeHint(large);
    }
}

QString specialPasteCaption(int mode) {
    if (mode < 1 || mode > int(std::size(kSpecialPastes))) return {};
    return QLatin1String(kSpecialPastes[mode - 1]);
}

QString questionCaption(int mixedClipPaste) {
    if (mixedClipPaste < 0 || mixedClipPaste > 3) return {};
    return capture_paste::mixedClipButtonCaption(mixedClipPaste);
}

QString blinkQuestionCaption(const QString& caption, int mixedClipPaste) {
    if (!caption.isEmpty()) return {};
    return capture_paste::mixedClipButtonCaption(mixedClipPaste);
}

QString dialDigits(const QString& phoneNumber) {
    static const QString kDialled = QStringLiteral("1234567890,?*#");
    QString digits;
    for (const QChar c : phoneNumber)
        if (kDialled.contains(c)) digits += c;
    return digits;
}

QString pathButtonLine(const QString& clipText) {
    const QString trimmed = clipText.trimmed();
    const qsizetype cr = trimmed.indexOf(QLatin1Char('\r'));
    // A blank before the line break would become part of the path.
    return cr < 0 ? trimmed : trimmed.left(cr).trimmed();
}

FunctionButtonActions::FunctionButtonActions(core::AppState& state, FunctionButtonHost& host,
                                             platform::Shell& shell, platform::MessageBox& messages)
    : state_(state), host_(host), shell_(shell), messages_(messages) {}

void FunctionButtonActions::Pressed(FunctionButton b, int button, int shift) {
    if (button != mouse::Right) return;
    if (b == FunctionButton::Txt || b == FunctionButton::FF || isPictureButton(b)) return;
    const bool modified = (shift & (modifier::Shift | modifier::Ctrl | modifier::Alt)) != 0;
    if (modified)
        host_.HideAllButtons();
    else if (b != FunctionButton::Q)
        host_.SwitchButtonSize();
}

void FunctionButtonActions::Released(FunctionButton b, int button, int shift, bool inside) {
    if (!clip_.shown) return;
    if (isCustomButton(b)) return releaseCustom(buttonIndex(b), button, shift, inside);
    if (isPictureButton(b)) return releasePicture(buttonIndex(b), button, inside);
    const CellRef cell = clip_.cell;
    const bool onGrid = cell.grid == CellGrid::ClipboardSlots || cell.grid == CellGrid::Sheet;

    if (b == FunctionButton::Q) {
        host_.StopTips();
        host_.ShowPreviewTextOptions();
        host_.HoverAgain(cell);
        const QString caption = questionCaption(state_.Settings.Record.MixedClipPaste);
        if (!caption.isEmpty()) host_.SetQuestionCaption(caption);
        return;
    }
    if (b == FunctionButton::FF) {
        if (!inside) return;
        host_.StopTips();
        if (button == mouse::Left) {
            if (onGrid) host_.SelectCell(cell);
            state_.AltPasteFlag = 1;
            host_.ClickCell(cell);
            state_.AltPasteFlag = 0;
        } else {
            state_.DialogResult = kFFOptionsFromMainWindow;
            host_.ShowFFOptionsForm();
            state_.DialogResult = 0;
        }
        return;
    }

    host_.StopTips();
    if (!inside) return;
    if (button != mouse::Left && b != FunctionButton::Txt) return;
    if (b == FunctionButton::Txt && button != mouse::Left) {
        state_.DialogResult = kFFOptionsFromMainWindow;
        host_.ShowTxtSettings();
        return;
    }
    if (onGrid) host_.SelectCell(cell);
    host_.SetBusyPointer(true);
    switch (b) {
        case FunctionButton::Uc:
            host_.PasteVariant(capture_paste::paste_mode::UpperCase, cell);
            break;
        case FunctionButton::Lc:
            host_.PasteVariant(capture_paste::paste_mode::LowerCase, cell);
            break;
        case FunctionButton::Dos:
            host_.PasteVariant(capture_paste::paste_mode::DosWindow, cell);
            break;
        case FunctionButton::Txt:
            host_.PasteCleanedText(cell);
            if (state_.Settings.Record.SoundOnPaste == -1) host_.PlayPop();
            if (shiftAlone(shift)) state_.InvertMinimize = true;
            break;
        case FunctionButton::Open:
            host_.Links().OpenWithEnvVars(pathButtonLine(clip_.ClipText));
            break;
        case FunctionButton::Run:
            host_.Links().RunCommandLine(pathButtonLine(clip_.ClipText));
            break;
        case FunctionButton::Eml:
            if (!host_.Links().OpenMailTo(clip_.FoundEmailAddress))
                messages_.show(capture_paste::openFailedMessage(QStringLiteral("mailto:")),
                               platform::MessageStyle::Ok);
            break;
        case FunctionButton::Net:
            if (!host_.Links().OpenWebAddress(clip_.WebButtonAddress.trimmed()))
                messages_.show(capture_paste::openFailedMessage(clip_.WebButtonAddress.trimmed()),
                               platform::MessageStyle::Ok);
            break;
        case FunctionButton::Dial: {
            const QString number = dialDigits(clip_.FoundPhoneNumber);
            host_.SetBusyPointer(false);
            minimiseStep();
            DialNumber(number);
            return;
        }
        default:
            break;
    }
    host_.SetBusyPointer(false);
    minimiseStep();
}

void FunctionButtonActions::releaseCustom(int index, int button, int shift, bool inside) {
    host_.StopTips();
    if (button != mouse::Left || !inside) return;
    const CellRef cell = clip_.cell;
    host_.SetWatcherEnabled(false);
    host_.SetBusyPointer(true);
    host_.SelectCell(cell);
    const core::SettingsRecord& settings = state_.Settings.Record;
    const int modes[] = {settings.RedButtonPaste, settings.GreenButtonPaste, settings.BlueButtonPaste};
    const int mode = modes[index];
    state_.PasteIntoTarget = settings.PasteMode == 0 ? 1 : 0;
    if (ctrlAlone(shift)) {
        state_.CtrlClickInverted = true;
        state_.PasteIntoTarget = state_.PasteIntoTarget == 1 ? 0 : 1;
    }
    if (mode >= 1 && mode <= 17) host_.PasteInMode(mode, cell, true, std::nullopt);
    host_.SetWatcherEnabled(true);
    host_.SetBusyPointer(false);
    if (shiftAlone(shift)) state_.InvertMinimize = true;
    minimiseStep();
    if (host_.IsMinimized()) host_.HideViewer();
}

void FunctionButtonActions::releasePicture(int index, int button, bool inside) {
    host_.StopTips();
    if (button != mouse::Left) {
        if (button == mouse::Right) host_.SwitchButtonSize();
        return;
    }
    if (!inside) return;
    const CellRef cell = clip_.cell;
    host_.SetWatcherEnabled(false);
    host_.SetBusyPointer(true);
    host_.SelectCell(cell);
    // The button's format for this paste alone: the settings record is never changed, so no
    // settings write meanwhile can store it and a failed paste leaves nothing to put back.
    const auto option = capture_paste::ImagePasteOption(index);
    const int mode = state_.PasteSpecialMode;
    if (mode >= 6 && mode <= 17) {
        host_.PasteInMode(mode, cell, false, option);
    } else {
        state_.PasteIntoTarget = 1;
        host_.UseClip(cell, option);
    }
    host_.SetWatcherEnabled(true);
    host_.SetBusyPointer(false);
    minimiseStep();
}

void FunctionButtonActions::minimiseStep() {
    const int autoMinimize = state_.Views.CurrentView.AutoMinimize;
    const bool invert = state_.InvertMinimize;
    if ((autoMinimize == -1 && !invert) || (autoMinimize == 0 && invert)) host_.Minimize();
    state_.InvertMinimize = false;
}

void FunctionButtonActions::DialNumber(const QString& number) {
    if (!shell_.open(QUrl(QStringLiteral("tel:") + number))) {
        messages_.show(QLatin1String(kDialError), platform::MessageStyle::Ok);
    }
}

}  // namespace ovanta::main_window
