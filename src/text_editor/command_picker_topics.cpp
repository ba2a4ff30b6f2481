// The command picker's help topics, one per item caption (several captions share some).
#include <QHash>

#include "text_editor/command_picker.h"

namespace ovanta::text_editor {

namespace {

struct TopicRow {
    const char* keys;  // item captions, separated by "|"
    PickerTopic topic;
};

const TopicRow kTopics[] = {
    {"NumVar|TextVar",
     {"Declaring Variable Names",
      "NumVar and TextVar declare the names of the script's numeric and text variables. Put several names "
      "on one line separated by commas, for example:\n\nNumVar Total, Count\nTextVar Name, "
      "Address\n\nCounter1 to Counter9 and Text1 to Text9 exist in every script without being declared."}},
    {"Encode$(",
     {"Encode$(P1 , P2) Function",
      "Escapes the characters of P1 so that it can go into a web address query. With P2 = 1 blanks become "
      "\"+\", with P2 = 2 they become \"%20\".\n\nText1 = UserInput\nText2 = Encode$(Text1 , 1)\nMakeClip "
      "\"https://www.example.com/search?q=\" & Text2"}},
    {"Decode$(",
     {"Decode$(P1 , P2) Function",
      "The reverse of Encode$(: the escaped characters of P1 come back. With P2 = 1 \"+\" becomes a blank, "
      "with P2 = 2 \"%20\" becomes a blank.\n\nText1 = Decode$(LastCopy , 2)"}},
    {"UserInput",
     {"UserInput",
      "A text or counter variable may be set to UserInput or UserInput2: the script stops and asks the "
      "user. It can only be used as a direct assignment, for example\n\nText1 = UserInput\nCounter1 = "
      "UserInput",
      "The dialog asks \"Please input text\" for a text variable and \"Please input a number\" for a "
      "counter. Put a caption of your own in quotes after it:\n\nText1 = UserInput \"Your name "
      "?\"\n\nUserInput takes one line; UserInput2 gives a larger box for several lines."}},
    {"CaptureOnOff",
     {"Capture On or Off switch",
      "Turns the capturing of new clips on or off. You hear the ping sound when capturing turns on and the "
      "pop sound when it turns off.",
      "Put it alone in a hot-key script clip and one key press switches "
      "capturing:\n\n[[Script]]\nCaptureOnOff"}},
    {"GetClip",
     {"GetClip",
      "Makes the clipboard watcher look for a new clip at once, without waiting for its next tick. Use it "
      "after something was copied when the next line needs the new clip."}},
    {"GetText$(",
     {"GetText$() Function",
      "Returns the text of a clip given by its identifier.\n\nText1 = GetText$(Z1)\nPaste Text1\n\nThe "
      "identifier of a clip is shown in the lower right corner of its preview window.",
      "", PickerPicture::ClipIdentifier}},
    {"Cr$()",
     {"Cr$() Function",
      "Returns the two characters CR LF, a line break.\n\nPaste \"Dear Sir\" & Cr$() & Cr$()"}},
    {"Asc$(",
     {"Asc$(P1) Function",
      "Returns the character code of the first character of P1.\n\nCounter1 = Asc$(\"A\")\nCounter1 is now "
      "65."}},
    {"Chr$(",
     {"Chr$(P1) Function",
      "Returns the character whose code is P1.\n\nText1 = Chr$(65)\nText1 is now \"A\"."}},
    {"In$(",
     {"In$(P1 , P2 , P3) Function",
      "Returns the position of the text P3 in P2, searching from the position P1; 0 when it is not "
      "there.\n\nCounter1 = In$(1 , LastCopy , \"@\")"}},
    {"LCase$(", {"LCase$(P1) Function", "Returns P1 in lower case.\n\nText1 = LCase$(LastCopy)"}},
    {"UCase$(", {"UCase$(P1) Function", "Returns P1 in upper case.\n\nText1 = UCase$(LastCopy)"}},
    {"PCase$(",
     {"PCase$(P1) Function",
      "Returns P1 in proper case: the first letter of every word a capital.\n\nText1 = PCase$(\"john "
      "smith\")\nText1 is now \"John Smith\"."}},
    {"LTrim$(",
     {"LTrim$(P1) Function", "Returns P1 without the blanks at its start.\n\nText1 = LTrim$(LastCopy)"}},
    {"RTrim$(",
     {"RTrim$(P1) Function", "Returns P1 without the blanks at its end.\n\nText1 = RTrim$(LastCopy)"}},
    {"Mid$(",
     {"Mid$(P1 , P2 , P3) Function",
      "Returns P3 characters of the text P1 starting at the position P2.\n\nText1 = Mid$(\"Monday\" , 2 , "
      "3)\nText1 is now \"ond\"."}},
    {"Right$(",
     {"Right$(P1 , P2) Function",
      "Returns the last P2 characters of P1.\n\nText1 = Right$(\"Monday\" , 3)\nText1 is now \"day\"."}},
    {"Left$(",
     {"Left$(P1 , P2) Function",
      "Returns the first P2 characters of P1.\n\nText1 = Left$(\"Monday\" , 3)\nText1 is now \"Mon\"."}},
    {"Len$(", {"Len$(P1) Function", "Returns the number of characters of P1.\n\nCounter1 = Len$(LastCopy)"}},
    {"LineBreak",
     {"LineBreak Constant", "The two characters CR LF. Use it to find the ends of lines in a text.",
      "Make one clip of each line of the last capture:\n\nText1 = LastCopy & LineBreak\nLoop\nCounter1 = "
      "In$(1 , Text1 , LineBreak)\nIf Counter1 = 0\nExitLoop\nEndIf\nMakeClip Left$(Text1 , Counter1 - "
      "1)\nText1 = Mid$(Text1 , Counter1 + 2 , 100000)\nEndLoop"}},
    {"Quote",
     {"Quote Constant",
      "A double quote. Quotes mark the texts of a script, so use Quote to put a double quote into a text "
      "once the line has been processed:\n\nPaste Quote & \"Hello\" & Quote"}},
    {"Debug",
     {"Debug Command",
      "Shows a window with all the variables of the script and their values. Inside a loop it shows at "
      "each pass, so you can follow the script step by step."}},
    {"Button",
     {"Button Value",
      "The number of the choice the user made in a menu (Menu1 to Menu4), or of the button pressed in "
      "Message2 and Message4.\n\nMenu1 \"Yes;No\"\nIf Button = 1\nPaste \"Agreed\"\nEndIf"}},
    {"CountOfClips|CountOfHistory",
     {"CountOfClips and CountOfHistory Values",
      "The number of clips in the clipboard slots and in the clipboard-history sheet.\n\nCounter1 = "
      "0\nLoop\nCounter1 = Counter1 + 1\nIf Counter1 > CountOfClips\nExitLoop\nEndIf\nPasteClip Z & "
      "Counter1\nEndLoop"}},
    {"ThisPaste|NextPaste",
     {"ThisPaste and NextPaste Values",
      "The texts of the clip pasted in this pass and of the clip to be pasted in the next pass of a "
      "PasteClipsFrom loop. With PasteClip they hold a value only after the paste.",
      "Loop\nPasteClipsFrom Z1\nIf NextPaste = \"\"\nExitLoop\nEndIf\nType {TAB}\nEndLoop"}},
    {"LastCopy",
     {"LastCopy Value",
      "The text that was captured last. After a copy, give the capture time with a Wait before you read "
      "it:\n\nType ^(c)\nWait 500\nText1 = LastCopy"}},
    {"Minimize|Maximize|Restore|Activate|Close|PutOnTop|PutOffTop",
     {"Window Manipulation Commands",
      "Minimize, Maximize, Restore, Activate, Close, PutOnTop and PutOffTop act on a window named with "
      "NameWindow, or on one of the two names every script has: the program's main window, and Original, "
      "the window that was active when the script started.\n\nNameWindow Editor\nActivate Original\nPaste "
      "LastCopy\nActivate Editor"}},
    {"NameWindow",
     {"NameWindow Command",
      "Gives the active window a name, so that later lines can act on it. Make sure the right window is "
      "active first: Activate it, or Wait until it has opened.\n\nOpen \"notes.txt\"\nWait "
      "1000\nNameWindow Notes",
      "Using the same name again gives it to the window that is active then."}},
    {"If|Else|EndIf",
     {"If, Else and EndIf Commands",
      "A condition block:\n\nIf Counter1 > 3\nPaste \"many\"\nElse\nPaste \"few\"\nEndIf\n\nThe lines "
      "after If run when the condition holds, the lines after Else when it does not.",
      "The operators are = <> < > <= >= And Or Xor Eqv\n\nIf Text1 = \"Yes\" And Counter1 < 10\nIf Button "
      "<> 2"}},
    {"Open|Open2",
     {"Open and Open2 Commands",
      "Open files, folders, programs, web pages, e-mail addresses and telephone numbers:\n\nOpen "
      "\"https://www.example.com\"\nOpen \"mailto:someone@example.com\"",
      "Open waits for the program to start before the next line; Open2 does not wait. A program slow to "
      "start may need a Wait after it before you paste into it."}},
    {"StartMenu",
     {"StartMenu Command",
      "Opens the desktop's menu of programs, as if its key was pressed.\n\nStartMenu\nWait 500\nType "
      "firefox{ENTER}"}},
    {"SkipLoop",
     {"SkipLoop Command",
      "Skips the rest of this pass of the loop and starts the next pass.\n\nLoop\nPasteClipsFrom Z1\nIf "
      "ThisPaste = \"\"\nSkipLoop\nEndIf\nType {ENTER}\nEndLoop"}},
    {"ExitLoop",
     {"ExitLoop Command",
      "Leaves the loop: the script goes on after EndLoop.\n\nLoop\nCounter1 = Counter1 + 1\nIf Counter1 = "
      "10\nExitLoop\nEndIf\nEndLoop"}},
    {"Loop|EndLoop",
     {"Loop and End Loop Markers",
      "The lines between Loop and EndLoop are repeated until ExitLoop, ExitScript or the end of the clips "
      "of a PasteClipsFrom ends it."}},
    {"Mouse",
     {"Mouse Command",
      "Moves the mouse pointer to a position:\n\nMouse 200,300 W\n\nTo capture a position, choose Capture "
      "Mouse Position in the editor's Edit menu (Ctrl+M), point at the place and press Esc: the position "
      "is put on the clipboard ready to paste into your script.",
      "", PickerPicture::MousePosition}},
    {"Click|RightClick",
     {"Click and RightClick Commands",
      "A click, or a right click, at the mouse pointer's position. Move the pointer there with the Mouse "
      "command first."}},
    {"MakeClip",
     {"MakeClip Command",
      "Makes a new clip in the clipboard slots and the clipboard history from a text or a "
      "variable.\n\nMakeClip \"Hello\"\nMakeClip Text1"}},
    {"PasteClipsFrom",
     {"PasteClipsFrom Command",
      "Pastes consecutive clips, one at each pass of a loop, starting at the clip given by its "
      "identifier.\n\nLoop\nPasteClipsFrom Z1\nType {TAB}\nEndLoop",
      "", PickerPicture::ClipIdentifier}},
    {"PasteClip",
     {"PasteClip Command",
      "Pastes a clip by its identifier. Letters after it change the paste: T plain text, U upper case, L "
      "lower case, P proper case, D into a console window, H into an HTML editor.\n\nPasteClip "
      "Z1\nPasteClip Z1U",
      "", PickerPicture::ClipIdentifier}},
    {"Paste",
     {"Paste Command",
      "Pastes texts and variables into the active window.\n\nPaste \"Kind regards\" & Cr$() & Text1"}},
    {"GraphicOption",
     {"GraphicOption Command",
      "How pictures are pasted from now on: 1 bitmap full size, 2 bitmap reduced, 3 HTML full size, 4 HTML "
      "reduced.\n\nGraphicOption 2"}},
    {"SoundOff", {"SoundOff Command", "No sounds while the script runs. It lasts until the script ends."}},
    {"ClearHistory", {"ClearHistory Command", "Empties the clipboard-history sheet."}},
    {"ClearClips", {"ClearClips Command", "Empties the clipboard slots."}},
    {"ExitScript", {"ExitScript Command", "Ends the script at once.\n\nIf Button = 2\nExitScript\nEndIf"}},
    {"LatestFirst|LatestLast",
     {"LatestFirst LatestLast Commands",
      "The order of the clips in the slots: LatestFirst puts the newest clip at the top, LatestLast at the "
      "bottom. They last until the script ends, or longer when followed by P (LatestFirstP)."}},
    {"Wait",
     {"Wait Command",
      "Waits a number of milliseconds before the next line, to give another program time.\n\nWait 1000"}},
    {"Type",
     {"Type Command",
      "Sends keys that do not type characters to the active window:\n\nType {TAB}\nType ^(c)\nType %{F4}",
      "Key names go in braces: {ENTER} {TAB} {ESC} {HOME} {END} {UP} {DOWN} {LEFT} {RIGHT} {F1}..{F12}. ^ "
      "is Ctrl, % is Alt, + is Shift. A number after \"*\" repeats the key: {TAB*3}."}},
    {"GoTo",
     {"GoTo Command",
      "Jumps to a label, a line that ends with a colon.\n\nStart:\nMenu1 \"Again;Stop\"\nIf Button = "
      "1\nGoTo Start\nEndIf",
      "The menu is shown until the user chooses Stop: Again jumps back to the label Start and shows it "
      "again."}},
    {"Menu1|Menu2|Menu3|Menu4",
     {"Menu Command",
      "Shows a menu of choices separated by semicolons; the number of the choice comes back in "
      "Button.\n\nMenu1 \"Home;Work;Other\"",
      "Menu1 stays on top with the focus and a beep. Menu2 stays on top with the focus. Menu3 stays on "
      "top. Menu4 is a normal window."}},
    {"Message1|Message2|Message3|Message4",
     {"Message Command",
      "Shows a message and waits for an answer. The text has no line breaks: write <BR> for a new line or "
      "a deeper box.\n\nMessage1 \"Copy the address, then press Continue\"",
      "Button captions of your own go in parentheses after the message: Message2 \"Send it ?\" (Yes)(No). "
      "Message1 takes the focus with a beep, Message2 takes the focus and gives Button, Message3 waits "
      "quietly for Ctrl+F1 (continue) or Ctrl+F2 (stop), Message4 gives Button without the focus."}},
    {"helpframe",
     {"Help and Close",
      "The help follows the mouse. Keyboard users can park the mouse off the window. Hold Ctrl to freeze "
      "the help while you move the mouse. Click here to close this window."}},
};

}  // namespace

const PickerTopic* pickerTopic(QStringView key) {
    static const QHash<QString, const PickerTopic*> byKey = [] {
        QHash<QString, const PickerTopic*> map;
        for (const TopicRow& row : kTopics) {
            for (const QString& k : QString::fromLatin1(row.keys).split(QLatin1Char('|')))
                map.insert(k, &row.topic);
        }
        return map;
    }();
    return byKey.value(key.toString(), nullptr);
}

}  // namespace ovanta::text_editor
