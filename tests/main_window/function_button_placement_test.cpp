#include "main_window/function_button_placement.h"

#include <gtest/gtest.h>

#include "capture_paste/link_clips.h"
#include "doubles/fake_shell.h"
#include "main_window/column_buttons.h"
#include "main_window/shown_clip.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using B = FunctionButton;

constexpr qint16 kOn = -1;

const char* name(B b) {
    static const char* const names[] = {"Uc", "Lc", "Dos", "Txt",   "Run",  "Open", "Dial", "Eml", "Net",
                                        "FF", "?",  "Red", "Green", "Blue", "P1",   "P2",   "P3",  "P4"};
    return names[int(b)];
}

std::vector<std::string> names(const ButtonPlacement& placement) {
    std::vector<std::string> out;
    for (const PlacedButton& b : placement.buttons) out.push_back(name(b.button));
    return out;
}

double widthOf(B b) {
    switch (b) {
        case B::Q:
            return 300;
        case B::Run:
            return 450;
        case B::Open:
            return 550;
        case B::Picture1:
        case B::Picture2:
        case B::Picture3:
        case B::Picture4:
            return 240;
        default:
            return 435;
    }
}

// A fixed-pitch font of 120 twips a character; programs told by the launcher of link clips.
class Queries : public PlacementQueries {
public:
    explicit Queries(capture_paste::LinkLauncher& launcher) : launcher_(launcher) {}
    double TextWidth(const QString& text) override { return 120.0 * double(text.size()); }
    bool StartsProgram(const QString& firstLine) override { return launcher_.StartsProgram(firstLine); }

private:
    capture_paste::LinkLauncher& launcher_;
};

// Every switch on; a 1500-wide cell well inside a wide window.
struct Placement {
    testing::FakeShell shell;
    capture_paste::LinkLauncher launcher{shell, QStringLiteral("/home/u"),
                                         [](const QString&) { return QString(); }};
    Queries queries{launcher};
    PlacementInput in;

    Placement() {
        shell.addProgram(QStringLiteral("/usr/bin/tool"));
        shell.addProgram(QStringLiteral("/home/u/bin/tool"));
        core::ViewRecord& v = in.view;
        v.BFF = v.BDos = v.BUcLc = v.BTxt = v.BRunOpen = v.BDial = v.BNet = v.BEmail = kOn;
        v.BRed = v.BGreen = v.BBlue = kOn;
        in.geometry.cell = {3000, 600, 1500, 300};
        in.geometry.backgroundTop = 400;
        in.geometry.hScrollFrameTop = 6000;
        in.geometry.scaleWidth = 9000;
        in.geometry.sheetCell0Width = 1500;
        in.geometry.markerWidth = 300;
        in.geometry.previewTextWidth = 3000;
        in.sizes = {435, 450, 550, 300, 240, 255, 255};
    }
    void text(const QString& clipText, CellGrid grid = CellGrid::Sheet) {
        in.clip = {};
        in.clip.grid = grid;
        in.clip.ClipText = clipText;
        in.clip.PreviewText = clipText;
        in.clip.ShownClipHasText = true;
        in.clip.textButtons = true;
    }
    ButtonPlacement place() { return placeFunctionButtons(in, queries); }
};

TEST(FunctionButtonPlacement, TheTextButtonsStackLeftwardsFromTheCellsRightEdgeInTheirOrder) {
    Placement p;
    p.text(QStringLiteral("C:\\tools\\app.exe\r\n555-1234\r\nwww.example.org\r\nme@example.org"));
    const ButtonPlacement placed = p.place();
    EXPECT_EQ(names(placed), (std::vector<std::string>{"FF", "Dos", "Lc", "Uc", "Txt", "Run", "Dial", "Net",
                                                       "Eml", "Blue", "Green", "Red"}));
    double right = 4500;
    for (const PlacedButton& b : placed.buttons) {
        right -= widthOf(b.button);
        EXPECT_EQ(b.Left, right) << name(b.button);
        EXPECT_EQ(b.Top, 600) << name(b.button);
    }
    EXPECT_EQ(placed.ButtonStackWidth, 4500 - right);
    EXPECT_EQ(placed.WebButtonAddress, QStringLiteral("www.example.org"));
    ASSERT_TRUE(placed.links);
    EXPECT_EQ(placed.links->FoundPhoneNumber, QStringLiteral("555-1234"));
    EXPECT_FALSE(placed.questionTimerOn);

    // Each switch off takes its own buttons away and nothing else.
    p.in.view.BUcLc = 0;
    p.in.view.BNet = 0;
    p.in.view.BGreen = 0;
    EXPECT_EQ(names(p.place()),
              (std::vector<std::string>{"FF", "Dos", "Txt", "Run", "Dial", "Eml", "Blue", "Red"}));
}

TEST(FunctionButtonPlacement, APathGivesRunWhenItStartsAProgramAndOpenOtherwise) {
    const struct {
        const char* text;
        std::optional<B> button;
    } cases[] = {
        {"C:\\Program Files\\App\\app.exe", B::Run},
        {"C:\\notes\\readme.txt", B::Open},
        {"%WINDIR%\\tools\\go.bat now", B::Run},
        {"\\\\server\\share\\docs", B::Open},
        {"%single percent", std::nullopt},
        {"C:\\docs\\a.txt\r\nrun.exe", B::Open},  // the first line decides
        {"/usr/bin/tool", B::Run},
        {"/home/u/notes.txt", B::Open},
        {"~/bin/tool\r\nsecond line", B::Run},
        {"~/Documents/report.odt", B::Open},
        {"relative/tool", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        Placement p;
        EXPECT_EQ(pathButton(QString::fromUtf8(c.text), p.queries), c.button) << c.text;
        p.text(QString::fromUtf8(c.text));
        const ButtonPlacement placed = p.place();
        EXPECT_EQ(placed.shows(B::Run), c.button == B::Run) << c.text;
        EXPECT_EQ(placed.shows(B::Open), c.button == B::Open) << c.text;
        p.in.view.BRunOpen = 0;
        EXPECT_FALSE(p.place().shows(B::Run) || p.place().shows(B::Open)) << c.text;
    }
}

TEST(FunctionButtonPlacement, ASingleWebAddressLosesItsEndMarkAndIsSpacedOutWhenTooWide) {
    const struct {
        const char* text;
        const char* address;
        const char* spaced;  // null: the preview keeps the clip's text
    } cases[] = {
        {"x.org", "x.org", nullptr},
        {"https://example.org/abcd", "https://example.org/abcd", nullptr},  // 2880 twips: fits in 3000 - 60
        {"https://example.org/abcde", "https://example.org/abcde",
         "h t t p s : / / e x a m p l e . o r g / a b c d e"},
        {"see\r\nhttps://example.org/a-long-page-name", "https://example.org/a-long-page-name", nullptr},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QString::fromUtf8(c.text));
        const ButtonPlacement placed = p.place();
        ASSERT_TRUE(placed.shows(B::Net)) << c.text;
        EXPECT_EQ(placed.WebButtonAddress, QString::fromUtf8(c.address)) << c.text;
        EXPECT_FALSE(placed.WebButtonAddress->contains(core::kWholeClipMark)) << c.text;
        EXPECT_EQ(placed.spacedPreviewText.value_or(QString()), QString::fromUtf8(c.spaced)) << c.text;
    }
}

TEST(FunctionButtonPlacement, TextWithAPictureFollowsMixedClipPaste) {
    const std::vector<std::string> pictures{"P1", "P2", "P3", "P4"};
    const std::vector<std::string> textPath{"?", "FF", "Dos", "Lc", "Uc", "Txt", "Blue", "Green", "Red"};
    const struct {
        int mixed;
        bool hasText;
        bool textButtons;  // the hover takes the text path for text only (2, 3)
        std::vector<std::string> buttons;
    } cases[] = {
        {0, true, false, {"?", "P1", "P2", "P3", "P4"}},
        {1, true, false, {"?", "P1", "P2", "P3", "P4"}},
        {2, true, true, textPath},
        {3, true, true, textPath},
        {2, false, false, pictures},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QStringLiteral("words"));
        p.in.clip.ShownClipHasText = c.hasText;
        p.in.clip.ShownClipHasPicture = true;
        p.in.clip.textButtons = c.textButtons;
        p.in.MixedClipPaste = c.mixed;
        const ButtonPlacement placed = p.place();
        EXPECT_EQ(names(placed), c.buttons) << c.mixed;
        EXPECT_EQ(placed.questionTimerOn, c.hasText) << c.mixed;
        if (const PlacedButton* first = placed.find(B::Picture1)) {
            // The frame's four buttons side by side, the frame at the stack's left end.
            EXPECT_EQ(first->Left, 4500 - placed.ButtonStackWidth);
            EXPECT_EQ(placed.find(B::Picture4)->Left, first->Left + 3 * 240);
        }
    }
}

TEST(FunctionButtonPlacement, ASlotEndingInActionStopsAfterRunOrOpen) {
    const QString text = QStringLiteral("C:\\tools\\go.exe\r\n555-1234 do it <action>");
    Placement slot;
    slot.text(text, CellGrid::ClipboardSlots);
    const ButtonPlacement placed = slot.place();
    EXPECT_EQ(names(placed), (std::vector<std::string>{"FF", "Dos", "Lc", "Uc", "Txt", "Run"}));
    EXPECT_TRUE(placed.actionClip);
    EXPECT_FALSE(placed.links);

    Placement sheet;
    sheet.text(text, CellGrid::Sheet);
    EXPECT_FALSE(sheet.place().actionClip);
    EXPECT_TRUE(sheet.place().shows(B::Red));
}

TEST(FunctionButtonPlacement, SpecialClipsGetNoTextButtons) {
    const struct {
        const char* text;
        const char* kind;
        CellGrid grid;
    } cases[] = {
        {"[[SCRIPT]]\r\nPaste A1", "", CellGrid::Sheet},
        {"[KEY]{ENTER}", "", CellGrid::ClipboardSlots},
        {"www.example.org<@>", "", CellGrid::Sheet},
        {"secret text", "E", CellGrid::Sheet},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QString::fromUtf8(c.text), c.grid);
        p.in.clip.ShownClipKind = QString::fromUtf8(c.kind);
        p.in.clip.ShownClipIsSpecial = isSpecialClip(p.in.clip.ClipText, p.in.clip.ShownClipKind, c.grid);
        EXPECT_TRUE(p.place().buttons.isEmpty()) << c.text;
    }
}

TEST(FunctionButtonPlacement, CustomButtonsStayAwayFromTheHotKeyAndMacroViewsAndUnusableSheetText) {
    const struct {
        int view;
        CellGrid grid;
        const char* text;
        const char* kind;
        bool custom;
    } cases[] = {
        {7, CellGrid::Sheet, "words", "", true},
        {8, CellGrid::Sheet, "words", "", false},
        {9, CellGrid::ClipboardSlots, "words", "", false},
        {0, CellGrid::Sheet, "No Clip", "", false},
        {0, CellGrid::ClipboardSlots, "No Clip", "", true},
        {0, CellGrid::Sheet, "Unable to display this format.", "", false},
        {0, CellGrid::Sheet, "$$Clip Coll$$ a", "L", false},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QString::fromUtf8(c.text), c.grid);
        p.in.clip.ShownClipKind = QString::fromUtf8(c.kind);
        p.in.CurrentView = c.view;
        const ButtonPlacement placed = p.place();
        for (B b : {B::Red, B::Green, B::Blue})
            EXPECT_EQ(placed.shows(b), c.custom) << c.view << " " << c.text;
    }
}

TEST(FunctionButtonPlacement, UsableTextIsTheSlotsShownTextOrTheSheetCellsClipText) {
    const struct {
        CellGrid grid;
        const char* clipText;
        const char* previewText;
        const char* usable;
    } cases[] = {
        {CellGrid::Sheet, "words", "words", "words"},
        {CellGrid::Sheet, "No Clip", "No Clip", ""},
        {CellGrid::Sheet, "", "", ""},
        {CellGrid::ClipboardSlots, "No Clip", "No Clip", "No Clip"},
        {CellGrid::ClipboardSlots, "Unable to display this format.", "Unable to display this format.", ""},
        {CellGrid::ClipboardSlots, "words", "The clip description file is missing",
         "The clip description file is missing"},
    };
    for (const auto& c : cases) {
        ClipFacts clip;
        clip.grid = c.grid;
        clip.ClipText = QString::fromUtf8(c.clipText);
        clip.PreviewText = QString::fromUtf8(c.previewText);
        EXPECT_EQ(usableText(clip), QString::fromUtf8(c.usable)) << c.clipText;
    }
}

TEST(FunctionButtonPlacement, ACellNearTheScrollBarGetsItsButtonsBottomAligned) {
    const struct {
        double cellTop;
        double top;
    } cases[] = {
        {600, 600},
        {5345, 5345},  // 5345 + 255 + 400 = 6000: just clear of the frame
        {5346, 5346 + 300 - 255},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QStringLiteral("words"));
        p.in.geometry.cell.Top = c.cellTop;
        for (const PlacedButton& b : p.place().buttons)
            EXPECT_EQ(b.Top, c.top) << c.cellTop << name(b.button);
    }
}

TEST(FunctionButtonPlacement, ARightAlignedCellMovesTheStackOnlyWhereItStaysInTheWindow) {
    // Uc. and Lc. alone: a stack 870 wide at the cell's right edge.
    const struct {
        const char* name;
        bool rightAligned;
        double scaleWidth;
        double backgroundLeft;
        double slotNumberWidth;
        double markerWidth;
        double firstLeft;  // of "Lc."
    } cases[] = {
        {"left-aligned", false, 9000, 0, 0, 300, 4065},
        {"room in the window: to the cell's left edge", true, 9000, 0, 0, 300, 3000 + 870 - 435},
        {"narrow window, cell at the visible left edge", true, 800, -3000, 0, 300, 4065 + 870 - 300},
        {"narrow window, cell numbers beside it", true, 800, -3000, 450, 300, 4065},
        {"narrow window, stack within the marker", true, 800, -3000, 0, 900, 4065},
        {"narrow window, cell scrolled off the edge", true, 800, -2000, 0, 300, 4065},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QStringLiteral("words"));
        core::ViewRecord& v = p.in.view;
        v.BFF = v.BDos = v.BTxt = v.BRed = v.BGreen = v.BBlue = 0;
        p.in.geometry.cellRightAligned = c.rightAligned;
        p.in.geometry.scaleWidth = c.scaleWidth;
        p.in.geometry.backgroundLeft = c.backgroundLeft;
        p.in.geometry.slotNumberWidth = c.slotNumberWidth;
        p.in.geometry.markerWidth = c.markerWidth;
        const ButtonPlacement placed = p.place();
        ASSERT_EQ(names(placed), (std::vector<std::string>{"Lc", "Uc"})) << c.name;
        EXPECT_EQ(placed.buttons[0].Left, c.firstLeft) << c.name;
        EXPECT_EQ(placed.buttons[1].Left, c.firstLeft - 435) << c.name;
    }
}

TEST(FunctionButtonPlacement, TheFloatingColumnsButtonsFollowItsOwnRules) {
    // The column's cell area is 3000 twips high and scrolled up by 600.
    ColumnButtonGeometry g;
    g.cell = {0, 600, 2400, 300};
    g.backgroundTop = -600;
    g.innerHeight = 3000;
    g.innerWidth = 2400;
    g.cell0Width = 2400;
    const struct {
        const char* what;
        int view;
        const char* text;
        const char* kind;
        double cellTop;
        bool anyButton;
        bool custom;
        double top;
        const char* spaced;
    } cases[] = {
        {"custom buttons in the macro view", 9, "words", "", 600, true, true, 600, ""},
        {"custom buttons for unusable text", 0, "No Clip", "", 600, true, true, 600, ""},
        {"a floating column clip keeps them", 0, "$$Clip Coll$$ a", "L", 600, true, true, 600, ""},
        {"an encrypted clip shows nothing", 0, "sealed", "E", 600, false, false, 0, ""},
        {"inside the area at its bottom", 0, "words", "", 3345, true, true, 3345, ""},
        {"moved up to end at the cell's bottom", 0, "words", "", 3346, true, true, 3346 + 300 - 255, ""},
        {"a short single address is spaced out", 0, "x.org", "", 600, true, true, 600, "x . o r g"},
        {"an address among other text is not", 0, "see\r\nx.org", "", 600, true, true, 600, ""},
    };
    for (const auto& c : cases) {
        Placement p;
        p.text(QString::fromUtf8(c.text), CellGrid::FloatingColumn);
        p.in.clip.ShownClipKind = QString::fromUtf8(c.kind);
        g.cell.Top = c.cellTop;
        p.in = columnPlacementInput(p.in.clip, p.in.view, 0, g, p.in.sizes, 3000);
        p.in.CurrentView = c.view;
        const ButtonPlacement placed = p.place();
        EXPECT_EQ(!placed.buttons.isEmpty(), c.anyButton) << c.what;
        EXPECT_EQ(placed.shows(B::Red) && placed.shows(B::Green) && placed.shows(B::Blue), c.custom)
            << c.what;
        for (const PlacedButton& b : placed.buttons) EXPECT_EQ(b.Top, c.top) << c.what << name(b.button);
        EXPECT_EQ(placed.spacedPreviewText.value_or(QString()), QString::fromUtf8(c.spaced)) << c.what;
    }
}

TEST(FunctionButtonPlacement, WrappableSpacesOutEveryCharacterButTheLast) {
    EXPECT_EQ(Wrappable(u""), QString());
    EXPECT_EQ(Wrappable(u"a"), QStringLiteral("a"));
    EXPECT_EQ(Wrappable(u"abc"), QStringLiteral("a b c"));
}

}  // namespace
}  // namespace ovanta::main_window
