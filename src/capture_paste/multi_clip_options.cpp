#include "capture_paste/multi_clip_options.h"

#include <QStringList>

#include <cstring>

#include "capture_paste/separators.h"

namespace ovanta::capture_paste {

namespace {

const QString kPara = QStringLiteral("\r\n\r\n");

QString paragraphs(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list.join(kPara);
}

}  // namespace

int splitTypeIndex(char letter) {
    const char* at = letter ? std::strchr(kSplitTypeLetters, letter) : nullptr;
    return at ? int(at - kSplitTypeLetters) : -1;
}

bool selfSplittingOffered(int separator) {
    return separator != kNewLineSeparator && separator != kSpaceSeparator &&
           separator != kBlankLineSeparator && separator != kNothingSeparator;
}

JoinOptionsChoice joinOptionsChoiceOf(const core::SettingsRecord& record, bool textEditor) {
    const core::JoinSplitOptions& options = record.JoinSplitOptions;
    JoinOptionsChoice choice;
    choice.separator = options.JoinSeparator < kSeparatorCount ? options.JoinSeparator : 0;
    if (textEditor && choice.separator >= kSplitSeparatorCount) choice.separator = 0;
    choice.selfSplitting = textEditor || options.SelfSplitting == 1;
    choice.splitType = splitTypeIndex(options.SplitType);
    choice.stripQuotesOnPaste = options.StripQuotesOnPaste == 1;
    choice.stripSpaces = options.StripSpaces == 1;
    choice.stripQuotesOnCopy = options.StripQuotesOnCopy == 1;
    choice.source = record.IncludeClipSource <= 2 ? record.IncludeClipSource : 0;
    return choice;
}

void normalise(JoinOptionsChoice& choice) {
    if (!selfSplittingOffered(choice.separator)) choice.selfSplitting = false;
}

void SaveJoinOptions(core::SettingsRecord& record, const JoinOptionsChoice& choice, bool textEditor) {
    core::JoinSplitOptions& options = record.JoinSplitOptions;
    record.IncludeClipSource =
        !textEditor && choice.separator == kBlankLineSeparator ? quint8(choice.source) : 0;
    options.JoinSeparator = quint8(choice.separator);
    if (choice.separator < kSplitSeparatorCount) record.SplitSeparator = quint8(choice.separator);
    options.SelfSplitting = textEditor || choice.selfSplitting ? 1 : 0;
    options.StripQuotesOnPaste = choice.stripQuotesOnPaste ? 1 : 0;
    if (!textEditor) options.StripSpaces = choice.stripSpaces ? 1 : 0;
    options.StripQuotesOnCopy = choice.stripQuotesOnCopy ? 1 : 0;
    if (choice.splitType >= 0 && choice.splitType < 5)
        options.SplitType = kSplitTypeLetters[choice.splitType];
}

JoinKey joinOptionsKey(QChar key, bool textEditor) {
    using A = JoinKey::Action;
    const char16_t c = key.unicode();
    if (!textEditor) {
        switch (c) {
            case u'1':
            case u'2':
            case u'3':
                return {A::Source, int(c - u'1')};
            case u'b':
                return {A::Separator, kBlankLineSeparator};
            case u'g':
            case u'G':
                return {A::Separator, kNothingSeparator};
            case u'l':
            case u'L':
                return {A::ToggleStripSpaces, 0};
            case u'c':
            case u'C':
                return {A::ToggleSelfSplitting, 0};
            case u'o':
            case u'O':
                return {A::SplitType, 3};
            default:
                break;
        }
    }
    switch (c) {
        case u'a':
        case u'A':
            return {A::SplitType, 0};
        case u'd':
        case u'D':
            return {A::SplitType, 1};
        case u'f':
        case u'F':
            return {A::SplitType, 2};
        case u'h':
            return {A::SplitType, 3};
        case u'H':
            return textEditor ? JoinKey{A::SplitType, 3} : JoinKey{};
        case u'u':
            return {A::SplitType, 4};
        case u'q':
        case u'Q':
            return {A::ToggleStripQuotes, 0};
        default:
            break;
    }
    const int separator = separatorOfKey(key);
    if (separator >= 0) return {A::Separator, separator};
    return {};
}

QString joinOptionsHelp(const QString& topic, bool textEditor) {
    if (topic == QLatin1String("help"))
        return paragraphs(
            {"Shows help for the item the mouse is over.",
             "MAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move the mouse here."});
    if (topic == QLatin1String("src"))
        return paragraphs(
            {"Options 2 and 3 add the clip source. That is the caption or title of the window from "
             "which the clip was copied."});
    if (topic == QLatin1String("delimit")) {
        QString text = paragraphs({"Choose the character to separate the individual clips.",
                                   "Use comma if the combined clip is to self-split into spread sheet cells.",
                                   "Use comma if the combined clip is for pasting to a .csv file."});
        if (!textEditor)
            text +=
                kPara + paragraphs({"Use blank line if you are just combining several text clips.",
                                    "With blank line, you will also have the option to record the source of "
                                    "each individual clip."});
        return text;
    }
    if (topic == QLatin1String("space"))
        return paragraphs(
            {"Automatically removes any leading and trailing spaces from individual clips.",
             "This is most useful if you are using the mouse to select the text to copy. You don't "
             "have to get the start and end points exactly correct."});
    if (topic == QLatin1String("split"))
        return paragraphs(
            {"Creates a combined clip which pastes each individual clip separately.",
             "Use this option if you want to paste each individual clip to a different spread sheet "
             "cell or data base field."});
    if (topic == QLatin1String("type"))
        return paragraphs(
                   {"When pasted, self splitting clips move the input point at each separator by simulating "
                    "keystrokes as follows...",
                    "Cells across simulates the right arrow key.", "Cells down simulates the down arrow key.",
                    "Form fields simulates the Tab key.", "Paragraphs simulates the Enter key twice.",
                    "Use my [Key] clips allows you to specify your own simulated keys."}) +
               QStringLiteral("\r\n(See sending key strokes in the main help files)");
    if (topic == QLatin1String("strip2"))
        return paragraphs(
            {"Values in .csv files often have quotation marks which you probably won't want. This "
             "option removes them.",
             "The removal is done during the pasting of the self splitting clip. They still show "
             "here."});
    return QString();
}

int splitOptionsKey(QChar key) {
    return separatorOfKey(key);
}

MultiCopyChoice multiCopyChoiceOf(const core::SettingsRecord& record) {
    MultiCopyChoice choice;
    int stored = record.SplitSeparator;
    if (stored >= kStripQuotesFlag) {
        choice.stripFlag = true;
        stored -= kStripQuotesFlag;
    }
    choice.separator = stored < kSplitSeparatorCount ? stored : 0;
    const core::JoinSplitOptions& options = record.JoinSplitOptions;
    choice.selfSplitting = options.SelfSplitting == 1;
    const int type = splitTypeIndex(options.SplitType);
    choice.splitType = type <= 3 ? type : -1;
    choice.stripQuotesOnPaste = options.StripQuotesOnPaste == 1;
    return choice;
}

void SaveMultiCopyOptions(core::SettingsRecord& record, const MultiCopyChoice& choice) {
    record.SplitSeparator = quint8(choice.separator + (choice.stripFlag ? kStripQuotesFlag : 0));
    core::JoinSplitOptions& options = record.JoinSplitOptions;
    options.JoinSeparator = quint8(choice.separator);
    options.SelfSplitting = choice.selfSplitting ? 1 : 0;
    options.StripQuotesOnPaste = choice.stripQuotesOnPaste ? 1 : 0;
    if (choice.splitType >= 0 && choice.splitType <= 3)
        options.SplitType = kSplitTypeLetters[choice.splitType];
}

MultiCopyKey multiCopyKey(QChar key) {
    using A = MultiCopyKey::Action;
    const char16_t c = key.unicode();
    if (c >= u'1' && c <= u'7') return {A::Previous, int(c - u'1')};
    switch (c) {
        case u'a':
        case u'A':
            return {A::SplitType, 0};
        case u'd':
        case u'D':
            return {A::SplitType, 1};
        case u'f':
        case u'F':
            return {A::SplitType, 2};
        case u'o':
        case u'O':
            return {A::SplitType, 3};
        case u'q':
        case u'Q':
            return {A::ToggleStripQuotes, 0};
        case u'c':
        case u'C':
            return {A::ToggleSelfSplitting, 0};
        default:
            break;
    }
    const int separator = separatorOfKey(key);
    if (separator >= 0) return {A::Separator, separator};
    return {};
}

QString multiCopyHelp(const QString& topic) {
    if (topic == QLatin1String("seq"))
        return QStringLiteral(
                   "The copying sequence consists of the character C for copy, left or right chevrons for "
                   "left and "
                   "right and + or - for down or up. You can type the sequence manually or you can build it "
                   "by "
                   "clicking the buttons below the input field.") +
               kPara +
               QStringLiteral(
                   "EXAMPLE: c>c>>c means copy the current cell, move one cell right and copy that then "
                   "move two cells right and copy that.");
    if (topic == QLatin1String("codes"))
        return QStringLiteral("Use these buttons to create the copy sequence.");
    if (topic == QLatin1String("prevs"))
        return paragraphs({"Previously used copy sequences.",
                           "Click a numbered button to select a previously used sequence"});
    if (topic == QLatin1String("clear")) return QStringLiteral("Discard previously used copy sequences.");
    if (topic == QLatin1String("sep"))
        return paragraphs({"Choose the character to use to separate the copied values.",
                           "Use comma if you intend to paste the combined clip to a .csv file."});
    if (topic == QLatin1String("split"))
        return QStringLiteral(
                   "Check this option if you want the combined clip to automatically split back to its "
                   "individual elements when pasted. For example - When you want to copy cells from "
                   "across a spread sheet and paste then back down a spread sheet.") +
               kPara +
               QStringLiteral(
                   "Uncheck this option if you intend to paste the combined clip into a .csv file.");
    if (topic == QLatin1String("styp"))
        return QStringLiteral(
                   "Self splitting clips move the input point between individual pastes by simulating "
                   "keystrokes as follows...") +
               kPara +
               QStringLiteral(
                   "Cells across - The right arrow.\r\nCells down - The down arrow.\r\nForm fields - The "
                   "tab key.\r\nDocument paragraphs - The enter key twice.");
    if (topic == QLatin1String("quots"))
        return paragraphs(
            {"Cell Values may have quotation marks which you probably won't want. This option removes "
             "them.",
             "The removal is done during the pasting of the self splitting clip. They still show "
             "here."});
    if (topic == QLatin1String("ok")) return QStringLiteral("Starts the copying sequence.");
    if (topic == QLatin1String("cancel")) return QStringLiteral("Cancel and exit.");
    if (topic == QLatin1String("help"))
        return QStringLiteral(
                   "Help Panel\r\nIf you use the Windows magnifier, you can freeze the help display while "
                   "you move the mouse here by holding down the Ctrl key.") +
               kPara + QStringLiteral("You can also click here to cancel.");
    return QString();
}

QString copyIntoHelp(const QString& topic) {
    if (topic == QLatin1String("help"))
        return paragraphs(
            {"Help Panel",
             "If you use the Windows magnifier, you can freeze the help display while you move the "
             "mouse here by holding down the Ctrl key.",
             "You can also click here to cancel."});
    if (topic == QLatin1String("name"))
        return paragraphs({"You can have up to five texts.",
                           "Click here to select the text you wish to create or edit.",
                           "The title(s) you give to your text(s) show on the Copy Menu."});
    if (topic == QLatin1String("txt")) {
        const QString sample = QStringLiteral(
            "Dear Mr %%,\r\nYour account page is www.example.com/accounts/%% - "
            "please check it, Mr %%.");
        QString filled = sample;
        filled.replace(QStringLiteral("%%"), QStringLiteral("Smith"));
        return QStringLiteral(
                   "Type the text to copy into and mark the position for the clip with %% - For example, "
                   "if your text is...") +
               kPara + sample + kPara +
               QStringLiteral("When you copy \"Smith\", the clipboard will hold....") + kPara + filled;
    }
    return QString();
}

QString gatherHelp(const QString& key, bool wordWrapOn) {
    if (key == QLatin1String("clr"))
        return QStringLiteral("You have saved a clip with a pattern of separator characters.") + kPara +
               QStringLiteral("If you continue to copy, the same pattern will be repeated automatically") +
               kPara + QStringLiteral("Click this button if you no longer want to use the pattern.");
    if (key == QLatin1String("sep"))
        return QStringLiteral("Inserts an additional separator character.") + kPara +
               QStringLiteral("If you are creating a self splitting clip to paste into a spread sheet, ") +
               QStringLiteral("This will cause the insetion routine to skip a cell.");
    if (key == QLatin1String("wrap"))
        return (wordWrapOn ? QStringLiteral("Turns off Wordwrap in the viewer.")
                           : QStringLiteral("Turns on Wordwrap in the viewer.")) +
               kPara;
    if (key == QLatin1String("hbtn"))
        return QStringLiteral(
                   "Hides the help panel and expands the text viewer to the full width of the window.") +
               kPara;
    if (key == QLatin1String("save"))
        return QStringLiteral(
                   "Saves the combined clips to a new single clip in the yellow area and starts a new "
                   "combined clip.") +
               kPara;
    if (key == QLatin1String("exit"))
        return QStringLiteral(
                   "Saves the combined clips to a new single clip in the yellow area and ends the multiple "
                   "clip session.") +
               kPara;
    if (key == QLatin1String("text"))
        return QStringLiteral("Watch the clips you capture accumulate here.") +
               QStringLiteral(
                   " You can also minimize this window to save space. It will still collect the clips you "
                   "copy.") +
               kPara + QStringLiteral(" You can edit the combined clips at any time before saving.") + kPara +
               QStringLiteral(
                   " If you are creating a self splitting clip, add separator characters where you want to "
                   "skip cells when pasting.") +
               kPara;
    if (key == QLatin1String("t2"))
        return QStringLiteral("The pattern of separators in the last clip you saved has been recorded.") +
               kPara + QStringLiteral("This pattern will now be repeated for the next combined clip.") +
               kPara + QStringLiteral("If this is not what you want, click the ") + u'"' +
               QStringLiteral("Clear Formatting") + u'"' + QStringLiteral(" menu item.");
    if (key == QLatin1String("help"))
        return QStringLiteral("Shows help for the item the mouse is over.") + kPara +
               QStringLiteral(
                   "MAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move the mouse here.") +
               kPara;
    return QString();
}

QuickHelp dateStampHelp(const QString& key) {
    if (key == QLatin1String("cancel"))
        return {"Cancel", paragraphs({"Exit to main window.", "Keyboard shortcut:  Esc"})};
    if (key == QLatin1String("save"))
        return {"Save", paragraphs({"Left Click = Save changes.", "Right click = Save changes and exit",
                                    "Keyboard shortcut Ctrl+S"})};
    if (key == QLatin1String("color"))
        return {"Color",
                paragraphs({"Set the highlight color for the clip name on the main window.",
                            "To choose your own custom colors for these buttons, right click on the button "
                            "you wish to change."})};
    if (key == QLatin1String("name")) return {"Caption", "Enter a name for the clip on the main window."};
    if (key == QLatin1String("text"))
        return {"Clip Text",
                paragraphs(
                    {"Edit or create your clip here.",
                     "Type your text and variable codes ( [D1], [H1] etc ). The preview below shows how your "
                     "clip will paste.",
                     "You can also insert the variable codes by clicking on their descriptions."})};
    if (key == QLatin1String("help"))
        return {
            "Quick Help",
            paragraphs({"Shows help for the item the mouse is over.",
                        "KEYBOARD USERS - Park the mouse off this dialog to see help for the item currently "
                        "tabbed to.",
                        "F1 tabs to Clip Name\r\nF2 tabs to Colors\r\nF3 tabs to Codes",
                        "MAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move the mouse "
                        "here."})};
    if (key == QLatin1String("examp"))
        return {"Examples", "There are several sample clips. Click here to see them."};
    if (key == QLatin1String("vars"))
        return {"Variables", "To insert variable codes into your clip, click on the one you want."};
    if (key == QLatin1String("prev")) return {"Preview Pane", "Shows how your clip will look when pasted."};
    return {};
}

}  // namespace ovanta::capture_paste
