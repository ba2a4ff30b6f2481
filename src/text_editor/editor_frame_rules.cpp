#include "text_editor/editor_frame_rules.h"

#include <QRect>
#include <QSize>

#include <cmath>

namespace ovanta::text_editor {

const std::array<const char*, kEditorMenuCount> kEditorMenuCaptions = {
    "File", "Edit", "Tab Key", "F&ont", "Script Helper", "S&cript checking is on", "F&ormat", "Spell Check",
    "Encr&ypt Email"};

bool startsAsScript(const QString& text) {
    return text.left(10) == QLatin1String("[[Script]]");
}

bool EditorMenuBar::visible(int label) const {
    if (label < 0 || label >= kEditorMenuCount) return false;
    if (label < 3) return true;
    return ScriptBar == 1 ? label < 6 : label >= 6;
}

MenuOpening EditorMenuBar::openingOf(int label) const {
    switch (label) {
    case 0:
    case 1:
    case 2:
    case 6: return MenuOpening::DropDown;
    case 3:
    case 4:
    case 5:
    case 7: return MenuOpening::Arm;
    case 8: return MenuOpening::EncryptEmail;
    default: return MenuOpening::None;
    }
}

EditorMenuBar::Move EditorMenuBar::MainMenu_MouseMove(int label) {
    Move move;
    if (label == HighlightedMenu || label < 0 || label >= kEditorMenuCount) return move;
    HighlightedMenu = label;
    move.highlightChanged = true;
    if (EditorOpenMenu != 0 && EditorOpenMenu != label + 1) {
        // Armed entries (4, 5, 6, 8) have no drop-down to close.
        if (EditorOpenMenu == 1 || EditorOpenMenu == 2 || EditorOpenMenu == 3 || EditorOpenMenu == 7 ||
            EditorOpenMenu == 9)
            move.unloadEntry = EditorOpenMenu;
        move.opens = openingOf(label);
        // A drop-down sets EditorOpenMenu itself when it shows.
        EditorOpenMenu = move.opens == MenuOpening::Arm ? label + 1 : 0;
    }
    return move;
}

bool EditorMenuBar::pointerLeftBar() {
    if (EditorOpenMenu > 0 || HighlightedMenu == -1) return false;
    HighlightedMenu = -1;
    return true;
}

bool EditorMenuBar::armed() const {
    return EditorOpenMenu == 4 || EditorOpenMenu == 5 || EditorOpenMenu == 6 || EditorOpenMenu == 8;
}

bool EditorMenuBar::disarm() {
    if (!armed()) return false;
    EditorOpenMenu = 0;
    return true;
}

std::optional<int> EditorMenuBar::Arrows(const QString& direction) const {
    const int from = EditorOpenMenu - 1;
    if (!visible(from)) return std::nullopt;
    const int step = direction == QLatin1String("R") ? 1 : -1;
    int label = from;
    do {
        label = (label + step + kEditorMenuCount) % kEditorMenuCount;
    } while (!visible(label));
    return label;
}

bool RecordEditorGeometry(core::SettingsRecord& s, const EditorGeometry& now) {
    const bool normal = now.state == EditorWindowState::Normal;
    const qint16 state = normal ? 0 : 2;
    auto storeNormal = [&] {
        s.EditorWindowState = 0;
        s.EditorTop = now.top;
        s.EditorLeft = now.left;
        s.EditorWidth = now.width;
        s.EditorHeight = now.height;
    };
    if (state != s.EditorWindowState) {
        if (normal) {
            storeNormal();
        } else {
            s.EditorWindowState = 2;
            s.EditorMaxTop = now.top;
            s.EditorMaxLeft = now.left;
        }
        return true;
    }
    if (!normal) return false;
    if (s.EditorTop == now.top && s.EditorLeft == now.left && s.EditorWidth == now.width &&
        s.EditorHeight == now.height)
        return false;
    storeNormal();
    return true;
}

namespace {

core::TwipsRect centredOn(const core::MonitorInfo& monitor, double width, double height) {
    return {monitor.Left + (monitor.Width - width) / 2, monitor.Top + (monitor.Height - height) / 2, width, height};
}

}  // namespace

void GetItOnScreen(core::SettingsRecord& s, const core::MonitorTable& monitors,
                   const core::MonitorInfo& mainMonitor) {
    if (monitors.RectOnMonitor(s.EditorTop, s.EditorLeft, s.EditorHeight, s.EditorWidth)) return;
    const double width = std::round(11400 * mainMonitor.Scale);
    const double height = std::round(8025 * mainMonitor.Scale);
    const core::TwipsRect place = centredOn(mainMonitor, width, height);
    s.EditorWidth = qint32(width);
    s.EditorHeight = qint32(height);
    s.EditorLeft = qint32(std::round(place.Left));
    s.EditorTop = qint32(std::round(place.Top));
}

EditorStartPlace editorStartPlace(const core::SettingsRecord& s, const core::MonitorTable& monitors,
                                  double editorScale, const core::MonitorInfo& mainMonitor) {
    EditorStartPlace start;
    if (s.EditorHeight != 0 && s.EditorWidth != 0) {
        start.rect = {double(s.EditorLeft), double(s.EditorTop), double(s.EditorWidth), double(s.EditorHeight)};
        start.maximised = s.EditorWindowState == 2;
    } else {
        start.rect = {double(s.EditorLeft), double(s.EditorTop), 1, 1};
    }
    const bool onMonitor = s.EditorHeight != 0 && s.EditorWidth != 0 &&
                           monitors.RectOnMonitor(start.rect.Top, start.rect.Left, start.rect.Height,
                                                  start.rect.Width);
    if (!onMonitor) {
        start.maximised = false;
        start.rect = centredOn(mainMonitor, std::round(11280 * editorScale), std::round(7410 * editorScale));
    }
    return start;
}

namespace {

const EditorHelpEntry kHelp[] = {
    {"caseu", "Upper Case", "Changes clip to all capitals."},
    {"casel", "Lower Case", "Removes all capital letters."},
    {"casep", "Proper Case", "Capitalizes the first letter of each word."},
    {"cases", "Sentence Case", "Capitalizes the first letter of the first word of each sentence."},
    {"eml", "Email >",
     "Removes > marks from email messages. - Changes:-\n\n> > Dear John,\n> > See you soon.\n\nto\n\nDear "
     "John,\nSee you soon."},
    {"crtocrlf", "Line Feeds",
     "Left click adds a line feed to each line.\n\nRight click removes blank lines between lines.\n\nKeyboard "
     "users: Enter acts as a left click, Shift + Enter as a right click."},
    {"ascii", "ASCII",
     "Strips non ASCII characters\n\nExamples: \u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef"
     "\u00f0\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f7\u00f8\u00f9\u00fa"},
    {"spaces", "Spaces", "Removes leading spaces from the start of lines.\n\nRemoves duplicate spaces within text."},
    {"para", "Blank lines",
     "Removes leading and trailing blank lines.\n\nReduces spacing of paragraphs to a single blank line."},
    {"lf", "Word Wrap",
     "Allows paragraphs with fixed line lengths to word wrap properly.\n\nLeft click keeps the breaks of lines of "
     "35 characters or fewer; right click joins them all. Keyboard users: Enter and Shift + Enter."},
    {"html", "HTML", "Strips HTML.\n\nRemoves tags such as <p>, <br>, <b> and <a href=...>."},
    {"cancel", "Cancel", "Exit to main window.\n\nKeyboard shortcut:  Esc"},
    {"save", "Save",
     "Left Click = Save changes.\n\nRight click = Save changes and exit\n\nCtrl + S - Save\n\nCtrl + Shift + S - "
     "Save and exit"},
    {"color", "Color",
     "Set the highlight color for the clip name on the main window.\n\nRight click a color to change it."},
    {"name", "Caption",
     "Enter a name for the clip on the main window.\n\nOr leave blank to use the first few words of the clip."},
    {"text", "Clip Text", "Edit or create your clip here.\n\nRight click to cut, copy and paste."},
    {"source", "Clip Source", "Shows where the clip originated.\n\nCan be edited and used as a reference or note."},
    {"help", "Quick Help",
     "Shows help for the item the mouse is over.\n\nKeyboard users: the help follows the focus. Magnifier users: "
     "hold Ctrl to keep this help while the mouse moves."},
};

}  // namespace

const EditorHelpEntry* editorHelpEntry(const QString& key) {
    for (const EditorHelpEntry& entry : kHelp)
        if (key == QLatin1String(entry.key)) return &entry;
    return nullptr;
}

const EditorHelpEntry* EditorHelp::QHelp(const QString& key) {
    if (key == last_) return nullptr;
    last_ = key;
    return editorHelpEntry(key);
}

QSize editorMinimumSize(const EditorPaneDesign& d) {
    return {d.toolsWidth + 2 * d.borderWidth, d.ctrlFrameTop + d.ctrlFrameHeight + d.borderHeight};
}

EditorPanes layOutEditor(QSize inner, const EditorPaneDesign& d) {
    const QSize least = editorMinimumSize(d);
    const int width = std::max(inner.width(), least.width());
    const int height = std::max(inner.height(), least.height());
    EditorPanes panes;
    panes.ctrlFrame = QRect(width - d.ctrlFrameWidth - d.borderWidth, d.ctrlFrameTop, d.ctrlFrameWidth,
                            d.ctrlFrameHeight);
    const int textWidth = std::max(0, width - d.ctrlFrameWidth - 2 * d.borderWidth - 4);
    const int text2Top = height - d.borderHeight - d.text2Height;
    panes.text2 = QRect(d.borderWidth, text2Top, textWidth, d.text2Height);
    panes.text1 = QRect(d.borderWidth, d.text1Top, textWidth,
                        std::max(0, height - d.borderHeight - d.text2Height - d.text1Top - 4));
    return panes;
}

}  // namespace ovanta::text_editor
