/*
 * Fills and runs the Copy menu, whose 22 rows are known throughout by their index. Setup gathers
 * settings and host answers into CopyMenuFacts, copyMenuMarks turns them into ticks and blinks,
 * and Setup puts these on the rows. Clicked sends a row to a command or changes a lazy-mouse
 * setting, then either runs Setup again to refresh the open menu or unloads it. Keys are
 * translated to a row in keyUp and take the same path as clicks.
 */
#include "menus_options/copy_menu.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <optional>

#include "capture_paste/copy_into.h"
#include "core/look/look_types.h"
#include "core/ports/options_copy_commands_port.h"
#include "core/store/app_state.h"
#include "platform/file_system.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
// These numbers are positions in copyMenuItems(): 0 to 3 capture modes, 4 to 9 single commands, 10
// to 14 the copy-into texts, 15 to 18 the lead options and 19 to 21 the trail options. Moving a
// row means changing them, the literals in Clicked and the letter table in keyUp together.
constexpr int kLastCaptureItem = 3;
constexpr int kExcludeItem = 4;
constexpr int kDuplicatesItem = 5;
constexpr int kAutoNameItem = 8;
constexpr int kSetupItem = 9;
constexpr int kAllClips = 1;
constexpr int kLeadStep = 100;
constexpr int kLastLead = 400;
constexpr int kLastTrail = 3;
// Rows with a separator line above them: 4, 6, 9 and 15.
constexpr int kGroupStarts[] = {kExcludeItem, 6, kSetupItem, kFirstLeadItem};
constexpr int kHelpButtonWidth = 56;

// A lead of 100 gives row 15 and 400 gives row 18; 0 (off) or a value between steps, such as 250,
// gives no row.
std::optional<int> leadItem(int lead) {
    if (lead < kLeadStep || lead > kLastLead || lead % kLeadStep != 0) return std::nullopt;
    return lead / kLeadStep + kFirstLeadItem - 1;
}

// A trail of 1 gives row 19 and 3 gives row 21; 0 means off and gives no row.
std::optional<int> trailItem(int trail) {
    if (trail < 1 || trail > kLastTrail) return std::nullopt;
    return trail + kFirstTrailItem - 1;
}
}  // namespace

bool CopyMenuMarks::anyBlinking() const {
    return std::find(blinking.begin(), blinking.end(), true) != blinking.end();
}

CopyMenuMarks copyMenuMarks(const CopyMenuFacts& facts) {
    CopyMenuMarks marks;
    // Takes an absent row quietly, so the lead and trail lookups can be passed in unchecked. A
    // blink once set on a row is not taken away by a later mark.
    auto mark = [&marks](std::optional<int> item, bool blinks) {
        if (!item || *item < 0 || *item >= kCopyMenuItems) return;
        marks.ticked[std::size_t(*item)] = true;
        marks.blinking[std::size_t(*item)] = marks.blinking[std::size_t(*item)] || blinks;
    };
    // The capture mode is its own row number. Mode 1, all clips, is ticked without blinking; 0, 2
    // and 3 blink.
    if (facts.captureMode >= 0 && facts.captureMode <= kLastCaptureItem)
        mark(facts.captureMode, facts.captureMode != kAllClips);
    if (facts.programsExcluded) mark(kExcludeItem, true);
    if (facts.excludeDuplicates) mark(kDuplicatesItem, false);
    if (facts.nextClipNameWaiting) mark(kAutoNameItem, true);
    // An index of -1 means no text is being copied into; index 2 ticks row 12.
    if (facts.copyIntoIndex >= 0 && facts.copyIntoIndex < capture_paste::kCopyIntoTexts)
        mark(facts.copyIntoIndex + kFirstCopyIntoItem, true);
    mark(leadItem(facts.lazyMouseLead), true);
    mark(trailItem(facts.lazyMouseTrail), true);
    return marks;
}

std::array<MenuItem, 5> copyIntoItems(const QByteArray& copiesDat) {
    const std::array<QString, capture_paste::kCopyIntoTexts> titles =
        capture_paste::readCopyTitles(copiesDat);
    // The array has five places, so kCopyIntoTexts must not grow past five without it.
    std::array<MenuItem, 5> items;
    for (int n = 0; n < capture_paste::kCopyIntoTexts; ++n) {
        // Trailing blanks are cut before the test for emptiness, so a title made up of blanks
        // counts as empty.
        QString name = shownName(titles[std::size_t(n)]);
        while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
        MenuItem& item = items[std::size_t(n)];
        if (name.isEmpty()) {
            item.text = QStringLiteral("(Empty)");
            item.enabled = false;
        } else {
            // A single ampersand in a row's text marks its access key, so one in a title is
            // doubled: "R&D" is stored as "R&&D".
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // The name is put in last, so a title that itself contains "%1" is not taken for a
            // placeholder.
            item.text = QStringLiteral(" %1: Into %2").arg(n + 1).arg(name);
        }
    }
    return items;
}

int toggledLazyOption(int current, int chosen) {
    return current == chosen ? 0 : chosen;
}

// The order here sets the row numbers: 10 fixed rows, 5 copy-into rows and 7 lazy-mouse rows make
// the 22 of kCopyMenuItems. The copy-into rows start greyed and get their titles in Setup.
std::vector<MenuItem> copyMenuItems() {
    std::vector<MenuItem> items;
    for (const char* text :
         {"Nothing (ClipCapture Off)", "All Clips", "Text Clips Only", "Graphic Clips Only",
          "Exclude Clips From Selected Programs", "E&xclude Duplicate Consecutive clips",
          "Multiple Windows Clips into One Clip.", "M&ultiple Spread Sheet Cells into One Clip",
          "Aut&o-Name New Clips", "Into Pre-Defined Texts (Setup)"})
        items.push_back({QString::fromLatin1(text)});
    for (int n = 0; n < capture_paste::kCopyIntoTexts; ++n)
        items.push_back({QStringLiteral("(Empty)"), {}, {}, false});
    for (const char* text :
         {"Lazy Mouse", "Lazy Mouse With Leading &Space", "Laz&y Mouse With Leading New Line",
          "Lazy Mouse &With Leading Blank Line", "Lazy Mouse With T&railing Space",
          "Lazy Mouse With &Trailing New Line", "Lazy Mouse Wit&h Trailing Blank Line"})
        items.push_back({QString::fromLatin1(text)});
    return items;
}

CopyMenu::CopyMenu(MenuWindowServices services, CopyMenuHost& host, core::OptionsCopyCommandsPort& commands,
                   platform::FileSystem& files, QWidget* parent)
    : MenuWindow(6, copyMenuItems(), services, parent), host_(host), commands_(commands), files_(files) {
    setObjectName(QStringLiteral("NewMenuCopy"));
    setHelpLine(
        QStringLiteral("Lazy Mouse trims a sloppy selection to whole words: select from inside \"One\" to "
                       "inside \"Three\" of \"One Two Three\" and \"Two\" is copied."),
        true, kHelpButtonWidth);
    helpBtn_ = new QPushButton(QStringLiteral("Help"), this);
    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    // Without focus, a click on Help leaves the keyboard with the menu.
    helpBtn_->setFocusPolicy(Qt::NoFocus);
    connect(helpBtn_, &QPushButton::clicked, this, [this] { HelpBtn_Click(); });
    Highlight(0);
}

void CopyMenu::readCopyIntoItems() {
    const core::AppState& state = services().state;
    const QString path = capture_paste::CopyIntoStore(files_, state.ClipDataFolder).titlesPath();
    // Only the five titles are read, whatever a synchronised copy of the file holds.
    QByteArray titles;
    // With no file, or a failed read, the titles stay empty and the rows are built from no bytes.
    if (files_.exists(path)) {
        const platform::FileResult<QByteArray> read =
            files_.readAt(path, 0, qint64(capture_paste::kCopyIntoTexts) * capture_paste::kCopyTitleBytes);
        if (read.ok()) titles = read.value;
    }
    const std::array<MenuItem, 5> items = copyIntoItems(titles);
    for (int n = 0; n < capture_paste::kCopyIntoTexts; ++n) {
        MenuItem& item = model().item(kFirstCopyIntoItem + n);
        item.text = items[std::size_t(n)].text;
        if (items[std::size_t(n)].enabled)
            Enable(kFirstCopyIntoItem + n);
        else
            Disable(kFirstCopyIntoItem + n);
    }
}

void CopyMenu::Setup() {
    // This comes before the titles are read: closing the setup window saves its texts, and the
    // rows would otherwise show the old ones.
    if (host_.CopyIntoSetupOpen()) host_.UnloadCopyIntoSetup();
    readCopyIntoItems();
    const core::AppState& state = services().state;
    const core::SettingsRecord& settings = state.Settings.Record;
    // ExcludeDuplicates is stored the other way round: 0 means repeats are skipped, and that ticks
    // the row.
    marks_ = copyMenuMarks({.captureMode = settings.CaptureMode,
                            .programsExcluded = host_.ProgramsExcluded(),
                            .excludeDuplicates = settings.ExcludeDuplicates == 0,
                            .nextClipNameWaiting = host_.NextClipNameWaiting(),
                            .copyIntoIndex = state.CopyIntoIndex,
                            .lazyMouseLead = settings.LazyMouseLead,
                            .lazyMouseTrail = settings.LazyMouseTrail});
    // Unmarked rows are written too, which clears the ticks and blinks of an earlier state.
    for (int i = 0; i < kCopyMenuItems; ++i) {
        setTicked(i, marks_.ticked[std::size_t(i)]);
        setFlashing(i, marks_.blinking[std::size_t(i)]);
    }
}

// Rows 0 to 3, 5 and 10 upward keep the menu open and refresh it; 4 and 6 to 9 close it. The order
// of the tests matters: row 5 must be caught before the range up to 9.
void CopyMenu::Clicked(int index, int button) {
    if (!model().clickRuns(index, button)) return;
    core::SettingsRecord& settings = services().state.Settings.Record;
    if (index <= kLastCaptureItem) {
        commands_.MenuCopyCopyWhat(index);
        Setup();
    } else if (index == kDuplicatesItem) {
        commands_.MenuCopyExcludeDups();
        Setup();
    } else if (index <= kSetupItem) {
        // The menu is out of the way before the command runs, and unload() comes last, so nothing
        // here touches the menu after it.
        setTimer1Enabled(false);
        hideForCommand(false);
        switch (index) {
            case kExcludeItem:
                commands_.MenuCopyExclude();
                break;
            case 6:
                commands_.MenuCopyMultiClips();
                break;
            case 7:
                commands_.MenuCopyMultiCells();
                break;
            case kAutoNameItem:
                commands_.MenuCopyAutoName();
                break;
            default:
                commands_.MenuCopyCopyIntoSetup();
                break;
        }
        unload();
    } else if (index < kFirstLeadItem) {
        commands_.MenuCopyCopyInto(index - kFirstCopyIntoItem);
        Setup();
    } else {
        // The row number gives the value: row 16 is (16 - 14) * 100 = 200, row 20 is 20 - 18 = 2.
        // Choosing the value already set stores 0. Lead and trail are separate settings, so one of
        // each can be on.
        if (index < kFirstTrailItem)
            settings.LazyMouseLead =
                qint16(toggledLazyOption(settings.LazyMouseLead, (index - 14) * kLeadStep));
        else
            settings.LazyMouseTrail = qint16(toggledLazyOption(settings.LazyMouseTrail, index - 18));
        host_.SaveSettings();
        Setup();
        host_.SetCaptureChecks();
    }
}

void CopyMenu::HelpBtn_Click() {
    host_.ShowHelpFile(QStringLiteral("sloppy.htm"));
}

void CopyMenu::keyUp(int keyCode, int shift) {
    if (keyCode == vk::Escape || keyCode == vk::Right || keyCode == vk::Left || keyCode == vk::Enter) {
        MenuWindow::keyUp(keyCode, shift);
        return;
    }
    int item = -1;
    // Digits 1 to 5 stand for the copy-into rows, so 3 is row 12; a greyed row is left without
    // even a highlight.
    if (const std::optional<int> digit = menuDigit(keyCode); digit && *digit >= 1 && *digit <= 5) {
        item = kFirstCopyIntoItem + *digit - 1;
        if (!model().item(item).enabled) return;
    } else if (keyCode >= 'A' && keyCode <= 'Z') {
        struct Letter {
            char key;
            int item;
        };
        // The letters match the access keys in copyMenuItems() where a text has one. Y and Z both
        // reach row 17, and a letter not listed does nothing.
        static constexpr Letter kLetters[] = {
            {'H', 21}, {'T', 20}, {'R', 19}, {'W', 18}, {'Y', 17}, {'Z', 17}, {'S', 16}, {'L', 15}, {'N', 0},
            {'A', 1},  {'G', 3},  {'E', 4},  {'X', 5},  {'M', 6},  {'U', 7},  {'O', 8},  {'I', 9}};
        for (const Letter& letter : kLetters)
            if (letter.key == keyCode) item = letter.item;
    }
    if (item < 0) return;
    Highlight(item);
    // A key counts as a click with button 1, so clickRuns still has its say.
    Clicked(item, 1);
}

void CopyMenu::paintEvent(QPaintEvent* event) {
    MenuWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(core::colorFromRef(0xA6A6A6));
    // Drawn after the base class has painted, so the lines lie on top of the rows.
    for (const int item : kGroupStarts) {
        const QRect row = rowRect(item);
        painter.drawLine(row.left() + 4, row.top(), row.right() - 4, row.top());
    }
}

void CopyMenu::resizeEvent(QResizeEvent* event) {
    MenuWindow::resizeEvent(event);
    const QRect help = helpRect();
    // The button takes its natural height unless the help strip is too low, then the strip's
    // height less 4 pixels, centred either way.
    const int height = std::min(help.height() - 4, helpBtn_->sizeHint().height());
    helpBtn_->setGeometry(help.right() - kHelpButtonWidth, help.center().y() - height / 2,
                          kHelpButtonWidth - 4, height);
}

}  // namespace ovanta::menus_options
