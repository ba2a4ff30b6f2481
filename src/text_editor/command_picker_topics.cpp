// The command picker's help topics, one per item caption (several captions share some). Every
// example is written as the script checker writes it, so that it passes unchanged: one blank
// between the parts of an argument, and "Loop " with its blank where a Loop has no count.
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
     {.title = "Declaring Variable Names",
      .text = "NumVar and TextVar declare the names of the script's numeric and text variables. Put several "
              "names on one line separated by commas, for example:\n\n{1}\n\nCounter1 to Counter9 and Text1 "
              "to Text9 exist in every script without being declared.",
      .examples = {"NumVar Total , Pages\nTextVar Name , Street"}}},
    {"Encode$(",
     {.title = "Encode$(P1 , P2) Function",
      .text = "Escapes the characters of P1 so that it can go into a web address query. With P2 = 1 blanks "
              "become \"+\", with P2 = 2 they become \"%20\".\n\n{1}",
      .examples = {"Text1 = UserInput\nText2 = Encode$(Text1 , 1)\nMakeClip "
                   "\"https://www.example.com/search?q=\" + Text2"}}},
    {"Decode$(",
     {.title = "Decode$(P1 , P2) Function",
      .text = "The reverse of Encode$(: the escaped characters of P1 come back. With P2 = 1 \"+\" becomes a "
              "blank, with P2 = 2 \"%20\" becomes a blank.\n\n{1}",
      .examples = {"Text1 = Decode$(LastCopy , 2)"}}},
    {"UserInput",
     {.title = "UserInput",
      .text =
          "A text or counter variable may be set to UserInput or UserInput2: the script stops and asks the "
          "user. It can only be used as a direct assignment, for example\n\n{1}",
      .right =
          "The dialog asks \"Please input text\" for a text variable and \"Please input a number\" for a "
          "counter. Put a caption of your own in quotes after it:\n\n{2}\n\nUserInput takes one line; "
          "UserInput2 gives a larger box for several lines.",
      .examples = {"Text1 = UserInput\nCounter1 = UserInput", "Text1 = UserInput \"Your name ?\""}}},
    {"CaptureOnOff",
     {.title = "Capture On or Off switch",
      .text =
          "Turns the capturing of new clips on or off. You hear the ping sound when capturing turns on and "
          "the pop sound when it turns off.",
      .right = "Put it alone in a hot-key script clip and one key press switches capturing:\n\n{1}",
      .examples = {"[[Script]]\nCaptureOnOff"}}},
    {"GetClip",
     {.title = "GetClip",
      .text =
          "Makes the clipboard watcher look for a new clip at once, without waiting for its next tick. Use "
          "it after something was copied when the next line needs the new clip."}},
    {"GetText$(",
     {.title = "GetText$() Function",
      .text =
          "Returns the text of a clip given by its identifier.\n\n{1}\n\nThe identifier of a clip is shown "
          "in the lower right corner of its preview window.",
      .picture = PickerPicture::ClipIdentifier,
      .examples = {"Text1 = GetText$(Z1)\nPaste Text1"}}},
    {"Cr$()",
     {.title = "Cr$() Function",
      .text = "Returns the two characters CR LF, a line break.\n\n{1}",
      .examples = {"Paste \"Dear Sir\" + Cr$() + Cr$()"}}},
    {"Asc$(",
     {.title = "Asc$(P1) Function",
      .text = "Returns the character code of the first character of P1.\n\n{1}\nCounter1 is now 65.",
      .examples = {"Counter1 = Asc$(\"A\")"}}},
    {"Chr$(",
     {.title = "Chr$(P1) Function",
      .text = "Returns the character whose code is P1.\n\n{1}\nText1 is now \"A\".",
      .examples = {"Text1 = Chr$(65)"}}},
    {"In$(",
     {.title = "In$(P1 , P2 , P3) Function",
      .text = "Returns the position of the text P2 in P1, searching from the position P3; 0 when it is not "
              "there.\n\n{1}",
      .examples = {"Counter1 = In$(LastCopy , \"@\" , 1)"}}},
    {"LCase$(",
     {.title = "LCase$(P1) Function",
      .text = "Returns P1 in lower case.\n\n{1}",
      .examples = {"Text1 = LCase$(LastCopy)"}}},
    {"UCase$(",
     {.title = "UCase$(P1) Function",
      .text = "Returns P1 in upper case.\n\n{1}",
      .examples = {"Text1 = UCase$(LastCopy)"}}},
    {"PCase$(",
     {.title = "PCase$(P1) Function",
      .text = "Returns P1 in proper case: the first letter of every word a capital.\n\n{1}\nText1 is now "
              "\"John Smith\".",
      .examples = {"Text1 = PCase$(\"john smith\")"}}},
    {"LTrim$(",
     {.title = "LTrim$(P1) Function",
      .text = "Returns P1 without the blanks at its start.\n\n{1}",
      .examples = {"Text1 = LTrim$(LastCopy)"}}},
    {"RTrim$(",
     {.title = "RTrim$(P1) Function",
      .text = "Returns P1 without the blanks at its end.\n\n{1}",
      .examples = {"Text1 = RTrim$(LastCopy)"}}},
    {"Mid$(",
     {.title = "Mid$(P1 , P2 , P3) Function",
      .text = "Returns P3 characters of the text P1 starting at the position P2.\n\n{1}\nText1 is now "
              "\"ond\".",
      .examples = {"Text1 = Mid$(\"Monday\" , 2 , 3)"}}},
    {"Right$(",
     {.title = "Right$(P1 , P2) Function",
      .text = "Returns the last P2 characters of P1.\n\n{1}\nText1 is now \"day\".",
      .examples = {"Text1 = Right$(\"Monday\" , 3)"}}},
    {"Left$(",
     {.title = "Left$(P1 , P2) Function",
      .text = "Returns the first P2 characters of P1.\n\n{1}\nText1 is now \"Mon\".",
      .examples = {"Text1 = Left$(\"Monday\" , 3)"}}},
    {"Len$(",
     {.title = "Len$(P1) Function",
      .text = "Returns the number of characters of P1.\n\n{1}",
      .examples = {"Counter1 = Len$(LastCopy)"}}},
    {"LineBreak",
     {.title = "LineBreak Constant",
      .text = "The two characters CR LF. Use it to find the ends of lines in a text.",
      .right = "Make one clip of each line of the last capture:\n\n{1}",
      .examples =
          {"Text1 = LastCopy + LineBreak\nLoop \nCounter1 = In$(Text1 , LineBreak , 1)\nIf Counter1 = "
           "0\nExitLoop\nEndIf\nMakeClip Left$(Text1 , Counter1 - 1)\nText1 = Mid$(Text1 , Counter1 + 2 "
           ", 100000)\nEndLoop"}}},
    {"Quote",
     {.title = "Quote Constant",
      .text = "A double quote. Quotes mark the texts of a script, so use Quote to put a double quote into a "
              "text once the line has been processed:\n\n{1}",
      .examples = {"Paste Quote + \"Hello\" + Quote"}}},
    {"Debug",
     {.title = "Debug Command",
      .text = "Shows a window with all the variables of the script and their values. Inside a loop it shows "
              "at each pass, so you can follow the script step by step."}},
    {"Button",
     {.title = "Button Value",
      .text =
          "The number of the choice the user made in a menu (Menu1 to Menu4), or of the button pressed in "
          "Message2 and Message4.\n\n{1}",
      .examples = {"Menu1 \"Yes;No\"\nIf Button = 1\nPaste \"Agreed\"\nEndIf"}}},
    {"CountOfClips|CountOfHistory",
     {.title = "CountOfClips and CountOfHistory Values",
      .text = "The number of clips in the clipboard slots and in the clipboard-history sheet.\n\n{1}",
      .examples = {"Loop CountOfClips\nPasteClipsFrom Z1\nType Enter\nEndLoop"}}},
    {"ThisPaste|NextPaste",
     {.title = "ThisPaste and NextPaste Values",
      .text = "The texts of the clip pasted in this pass and of the clip to be pasted in the next pass of a "
              "PasteClipsFrom loop. With PasteClip they hold a value only after the paste.",
      .right = "{1}",
      .examples = {"Loop \nPasteClipsFrom Z1\nIf NextPaste = \"\"\nExitLoop\nEndIf\nType Tab\nEndLoop"}}},
    {"LastCopy",
     {.title = "LastCopy Value",
      .text = "The text that was captured last. After a copy, give the capture time with a Wait before you "
              "read it:\n\n{1}",
      .examples = {"Type Ctrl + c\nWait 0.5\nText1 = LastCopy"}}},
    {"Minimize|Maximize|Restore|Activate|Close|PutOnTop|PutOffTop",
     {.title = "Window Manipulation Commands",
      .text =
          "Minimize, Maximize, Restore, Activate, Close, PutOnTop and PutOffTop act on a window named with "
          "NameWindow, or on one of the two names every script has: the program's main window, and "
          "Original, the window that was active when the script started.\n\n{1}",
      .examples = {"NameWindow \"Editor\"\nActivate \"Original\"\nPaste LastCopy\nActivate \"Editor\""}}},
    {"NameWindow",
     {.title = "NameWindow Command",
      .text = "Gives the active window a name, so that later lines can act on it. Make sure the right window "
              "is active first: Activate it, or Wait until it has opened.\n\n{1}",
      .right = "Using the same name again gives it to the window that is active then.",
      .examples = {"Open \"~/notes.txt\"\nWait 2\nNameWindow \"Notes\""}}},
    {"If|Else|EndIf",
     {.title = "If, Else and EndIf Commands",
      .text = "A condition block:\n\n{1}\n\nThe lines after If run when the condition holds, the lines after "
              "Else when it does not.",
      .right = "The operators are = <> < > <= >= And Or Xor Eqv\n\n{2}",
      .examples =
          {"If Counter1 > 3\nPaste \"many\"\nElse\nPaste \"few\"\nEndIf",
           "If Text1 = \"Yes\" And Counter1 < 10\nPaste \"yes, under 10\"\nEndIf\nIf Button <> 2\nPaste "
           "\"not the second button\"\nEndIf"}}},
    {"Open|Open2",
     {.title = "Open and Open2 Commands",
      .text = "Open files, folders, programs, web pages, e-mail addresses and telephone numbers:\n\n{1}",
      .right =
          "Open waits for the program to start before the next line; Open2 does not wait. A program slow "
          "to start may need a Wait after it before you paste into it.",
      .examples = {"Open \"https://www.example.com\"\nOpen \"mailto:someone@example.com\""}}},
    {"StartMenu",
     {.title = "StartMenu Command",
      .text = "Opens the desktop's menu of programs, as if its key was pressed.\n\n{1}",
      .examples = {"StartMenu\nWait 0.5\nType \"firefox\"\nType Enter"}}},
    {"SkipLoop",
     {.title = "SkipLoop Command",
      .text = "Skips the rest of this pass of the loop and starts the next pass.\n\n{1}",
      .examples = {"Loop CountOfClips\nPasteClipsFrom Z1\nIf ThisPaste = \"\"\nSkipLoop\nEndIf\nType "
                   "Enter\nEndLoop"}}},
    {"ExitLoop",
     {.title = "ExitLoop Command",
      .text = "Leaves the loop: the script goes on after EndLoop.\n\n{1}",
      .examples = {"Loop \nCounter1 = Counter1 + 1\nIf Counter1 = 10\nExitLoop\nEndIf\nEndLoop"}}},
    {"Loop|EndLoop",
     {.title = "Loop and End Loop Markers",
      .text = "The lines between Loop and EndLoop are repeated: Loop 3 repeats them three times, Loop "
              "CountOfClips once for each clip in the clipboard slots. A Loop without a count repeats until "
              "ExitLoop or ExitScript ends it."}},
    {"Mouse",
     {.title = "Mouse Command",
      .text =
          "Moves the mouse pointer to a position:\n\n{1}\n\nTo capture a position, choose Capture Mouse "
          "Position in the editor's Edit menu (Ctrl+M), point at the place and press Esc: the position is "
          "put on the clipboard ready to paste into your script.",
      .picture = PickerPicture::MousePosition,
      .examples = {"Mouse 200 , 300W"}}},
    {"Click|RightClick",
     {.title = "Click and RightClick Commands",
      .text = "A click, or a right click, at the mouse pointer's position. Move the pointer there with the "
              "Mouse command first."}},
    {"MakeClip",
     {.title = "MakeClip Command",
      .text = "Makes a new clip in the clipboard slots and the clipboard history from a text or a "
              "variable.\n\n{1}",
      .examples = {"MakeClip \"Hello\"\nMakeClip Text1"}}},
    {"PasteClipsFrom",
     {.title = "PasteClipsFrom Command",
      .text = "Pastes consecutive clips, one at each pass of a loop, starting at the clip given by its "
              "identifier.\n\n{1}",
      .picture = PickerPicture::ClipIdentifier,
      .examples = {"Loop 3\nPasteClipsFrom Z1\nType Tab\nEndLoop"}}},
    {"PasteClip",
     {.title = "PasteClip Command",
      .text =
          "Pastes a clip by its identifier. Letters after it change the paste: T plain text, U upper case, "
          "L lower case, P proper case, D into a console window, H into an HTML editor.\n\n{1}",
      .picture = PickerPicture::ClipIdentifier,
      .examples = {"PasteClip Z1\nPasteClip Z1 U"}}},
    {"Paste",
     {.title = "Paste Command",
      .text = "Pastes texts and variables into the active window.\n\n{1}",
      .examples = {"Paste \"Kind regards\" + Cr$() + Text1"}}},
    {"GraphicOption",
     {.title = "GraphicOption Command",
      .text =
          "How pictures are pasted from now on: 1 bitmap full size, 2 bitmap reduced, 3 HTML full size, 4 "
          "HTML reduced.\n\n{1}",
      .examples = {"GraphicOption 2"}}},
    {"SoundOff",
     {.title = "SoundOff Command",
      .text = "No sounds while the script runs. It lasts until the script ends."}},
    {"ClearHistory", {.title = "ClearHistory Command", .text = "Empties the clipboard-history sheet."}},
    {"ClearClips", {.title = "ClearClips Command", .text = "Empties the clipboard slots."}},
    {"ExitScript",
     {.title = "ExitScript Command",
      .text = "Ends the script at once.\n\n{1}",
      .examples = {"Message2 \"Paste the address ?\"\nIf Button = 2\nExitScript\nEndIf\nPaste LastCopy"}}},
    {"LatestFirst|LatestLast",
     {.title = "LatestFirst LatestLast Commands",
      .text =
          "The order of the clips in the slots: LatestFirst puts the newest clip at the top, LatestLast at "
          "the bottom. They last until the script ends, or longer when followed by P ({1}).",
      .examples = {"LatestFirst P"}}},
    {"Wait",
     {.title = "Wait Command",
      .text = "Waits a number of seconds before the next line, to give another program time.\n\n{1}",
      .examples = {"Wait 2"}}},
    {"Type",
     {.title = "Type Command",
      .text = "Sends keys that do not type characters to the active window:\n\n{1}",
      .right = "Key names: Enter Tab Esc Home End Up Down Left Right F1..F9 F11 F12. Ctrl, Alt and Shift go "
               "before the key with +. A number after \"*\" repeats the key: {2}.",
      .examples = {"Type Tab\nType Ctrl + c\nType Alt + F4", "Type Tab * 3"}}},
    {"GoTo",
     {.title = "GoTo Command",
      .text = "Jumps to a label, a line that ends with a colon.\n\n{1}",
      .right = "The menu is shown until the user chooses Stop: Again jumps back to the label Start and shows "
               "it again.",
      .examples = {"Start:\nMenu1 \"Again;Stop\"\nIf Button = 1\nGoTo Start\nEndIf"}}},
    {"Menu1|Menu2|Menu3|Menu4",
     {.title = "Menu Command",
      .text = "Shows a menu of choices separated by semicolons; the number of the choice comes back in "
              "Button.\n\n{1}",
      .right =
          "Menu1 stays on top with the focus and a beep. Menu2 stays on top with the focus. Menu3 stays on "
          "top. Menu4 is a normal window.",
      .examples = {"Menu1 \"Home;Work;Other\""}}},
    {"Message1|Message2|Message3|Message4",
     {.title = "Message Command",
      .text =
          "Shows a message and waits for an answer. The text has no line breaks: write <BR> for a new line "
          "or a deeper box.\n\n{1}",
      .right = "Button captions of your own go in parentheses after the message, inside its quotes: {2}. "
               "Message1 takes the focus "
               "with a beep, Message2 takes the focus and gives Button, Message3 waits quietly for Ctrl+F1 "
               "(continue) or Ctrl+F2 (stop), Message4 gives Button without the focus.",
      .examples = {"Message1 \"Copy the address, then press Continue\"",
                   "Message2 \"Send it ? (Yes)(No)\""}}},
    {"helpframe",
     {.title = "Help and Close",
      .text = "The help follows the mouse. Keyboard users can park the mouse off the window. Hold Ctrl to "
              "freeze the help while you move the mouse. Click here to close this window."}},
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

QString topicHalf(const PickerTopic& topic, const char* half) {
    QString shown = QString::fromUtf8(half);
    for (std::size_t n = 0; n < topic.examples.size(); ++n) {
        if (topic.examples[n])
            shown.replace(QStringLiteral("{%1}").arg(n + 1), QString::fromUtf8(topic.examples[n]));
    }
    return shown;
}

}  // namespace ovanta::text_editor
