/*
 * Checks the rules behind the single picture view without opening a window: stepping and
 * preloading, fitting and zooming, finding, help text, Esc, marker moves, wheel and key maps, and
 * loading a listed picture. Most tests walk a table of cases through one function. The stepping
 * tests instead drive a PictureSteps object over a recording loader, so their calls build on each
 * other and their order matters. Positions in the list and cells on the page count from 1.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <set>

#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "core/look/wheel.h"
#include "doubles/fake_file_system.h"
#include "picture_browser/single_view.h"
#include "picture_browser/browser_test_steps.h"

namespace ovanta::picture_browser {
namespace {

// One step below 1 gives the count and one step above the count gives 1. With a single picture
// both 0 and 2 come back to 1.
TEST(SingleViewRules, CheckItWrapsAtBothEnds) {
    struct Case {
        int index, count, wrapped;
    };
    for (const Case c :
         {Case{0, 5, 5}, Case{6, 5, 1}, Case{3, 5, 3}, Case{1, 1, 1}, Case{2, 1, 1}, Case{0, 1, 1}})
        EXPECT_EQ(CheckIt(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
}

// Every picture is a 1 x 1 image whose colour is its list position; failing positions load
// the Unreadable picture.
class LoaderDouble : public PictureLoader {
public:
    // Positions in the order they were asked for, failed ones included. The tests compare this
    // order, not just the set.
    std::vector<int> loads;
    std::set<int> failing;
    // The position travels in the red channel, so a test must keep its positions at 255 or less.
    LoadedPicture LoadPics(int position) override {
        loads.push_back(position);
        if (failing.count(position)) return {unreadablePicture(), true};
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(QColor(position, 0, 0));
        return {image, false};
    }
};

int shown(const QImage& image) {
    // -1 lies outside the 0 to 255 that qRed can return, so an image of another size can't pass
    // for a position.
    return image.size() == QSize(1, 1) ? qRed(image.pixel(0, 0)) : -1;
}

TEST(SingleViewRules, ANeighbourIsReusedAndTheReloadFlagForcesALoad) {
    LoaderDouble loader;
    PictureSteps steps(loader);
    steps.showPosition(3, 10);  // a jump: the picture and both neighbours
    // The picture to show is loaded before its neighbours, then the previous one, then the next.
    EXPECT_EQ(loader.loads, (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(shown(steps.Pic()), 3);

    struct Case {
        const char* what;
        bool forward;
        bool reload;
        int shownAfter;
        std::vector<int> loads;
    };
    // The cases share one PictureSteps and continue from position 3: forward to 4, back to 3, then
    // forward to 4 again. Moving or inserting a case changes the expected loads of those after it.
    // Stepping from 3 to 4 keeps 3 as the previous picture and has 4 preloaded, which leaves only
    // 5 to load.
    const Case cases[] = {
        {"forward reuses PicAfter and loads the next", true, false, 4, {5}},
        {"backward reuses PicBefore and loads the previous", false, false, 3, {2}},
        {"the reload flag loads all three afresh", true, true, 4, {4, 3, 5}},
    };
    for (const Case& c : cases) {
        // Clearing the record here makes each case see only the loads of its own step.
        loader.loads.clear();
        if (c.reload) steps.setReload();
        steps.ShowPic(c.forward, 10);
        EXPECT_EQ(shown(steps.Pic()), c.shownAfter) << c.what;
        EXPECT_EQ(loader.loads, c.loads) << c.what;
        // A step whose loads all succeed also clears the flag, so one reload request costs one
        // full load and not one on each later step.
        EXPECT_FALSE(steps.reload()) << c.what;
    }
    // Showing the picture that is already shown loads nothing.
    loader.loads.clear();
    steps.showPosition(4, 10);
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_EQ(steps.currentIndex(), 4);
}

TEST(SingleViewRules, AFailedLoadMakesTheNextStepLoadAfreshAndTheEndsWrap) {
    LoaderDouble loader;
    // Position 1 is chosen because it is reached by wrapping, so the test covers a failed
    // neighbour and the wrap together.
    loader.failing = {1};
    PictureSteps steps(loader);
    steps.showPosition(3, 3);  // its next neighbour wraps to 1, which fails
    // The shown picture loaded well, yet the failed neighbour alone is enough to set the flag.
    EXPECT_TRUE(steps.reload());
    loader.loads.clear();
    steps.ShowPic(true, 3);
    EXPECT_EQ(steps.currentIndex(), 1);
    // Without the flag this step would reuse the failed preload. With it, position 1 is tried
    // again, followed by its previous neighbour 3, which is a wrap, and its next neighbour 2.
    EXPECT_EQ(loader.loads, (std::vector<int>{1, 3, 2}));
    EXPECT_TRUE(steps.reload());  // position 1 failed again
}

TEST(SingleViewRules, WithOnePictureBothDirectionsShowThatPicture) {
    LoaderDouble loader;
    PictureSteps steps(loader);
    steps.showPosition(1, 1);
    // With a count of 1 both neighbours are the picture itself. The repeated and alternating
    // directions check that reuse in either direction never leaves an empty picture behind.
    for (bool forward : {true, false, false, true}) {
        steps.ShowPic(forward, 1);
        EXPECT_EQ(shown(steps.Pic()), 1);
        EXPECT_EQ(steps.currentIndex(), 1);
    }
}

TEST(SingleViewRules, FitModes) {
    struct Case {
        const char* what;
        QSizeF full, client;
        int mode;
        QRectF place;
    };
    // Each place is the client size minus the picture size, halved: 1600 - 1000 gives left 300,
    // and 600 - 900 gives top -150, so a picture higher than the window sticks out equally above
    // and below. Fit decides by the shape, which is why the 1000 x 900 landscape stays although it
    // is too high. Fill takes the larger of the two ratios: for 4000 x 3000 in 1600 x 600 that is
    // 0.4 rather than 0.2, giving 1600 x 1200 with top -300.
    const Case cases[] = {
        {"fit: a landscape picture whose width fits stays",
         {1000, 900},
         {1600, 600},
         kFitWindow,
         {300, -150, 1000, 900}},
        {"fill: fitting one way it stays", {1000, 900}, {1600, 600}, kFillWindow, {300, -150, 1000, 900}},
        {"full size stays centred", {1000, 900}, {1600, 600}, kFullSize, {300, -150, 1000, 900}},
        {"fit: a wide picture to the client width",
         {3200, 1000},
         {1600, 800},
         kFitWindow,
         {0, 150, 1600, 500}},
        {"fit: a portrait picture higher than the window to its height",
         {600, 1200},
         {1600, 600},
         kFitWindow,
         {650, 0, 300, 600}},
        {"fill: larger both ways covers the window",
         {4000, 3000},
         {1600, 600},
         kFillWindow,
         {0, -300, 1600, 1200}},
        {"fill: a portrait picture larger both ways",
         {1000, 2000},
         {800, 600},
         kFillWindow,
         {0, -500, 800, 1600}},
        {"a small picture stays in every mode", {200, 100}, {1600, 600}, kFillWindow, {700, 250, 200, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(CenterIt(c.full, c.client, c.mode), c.place) << c.what;
}

// The delay runs round 1 to 9 and the fit mode round 1 to 3, both in either direction.
TEST(SingleViewRules, DelayAndFitModeCycle) {
    EXPECT_EQ(nextDelay(9, true), 1);
    EXPECT_EQ(nextDelay(1, false), 9);
    EXPECT_EQ(nextDelay(5, true), 6);
    EXPECT_EQ(nextFitMode(3, true), 1);
    EXPECT_EQ(nextFitMode(1, false), 3);
}

TEST(SingleViewRules, ZoomStopsAtFiveTimesTheFullWidthAndAtTheFullSize) {
    const QSizeF full(400, 300);
    const QSizeF client(1000, 800);
    QRectF place = CenterIt(full, client, kFullSize);
    int steps = 0;
    // The cap of 1000 turns a zoom that never reports its stop into a failed check instead of a
    // hanging test.
    for (ZoomStep step; !step.stop && steps < 1000; ++steps) {
        step = zoomStep(place, client, full, true);
        EXPECT_LE(step.place.width(), 5 * full.width());
        place = step.place;
    }
    // A step multiplies the width by 51/50. If the last accepted width were 5 * 400 * 50 / 51,
    // about 1961, or less, one more step would still have fitted under 2000, so stopping there
    // would be too early.
    EXPECT_GT(place.width(), 5 * full.width() * 50 / 51);
    // Larger than the client both ways, it keeps the client covered.
    EXPECT_LE(place.left(), 0);
    EXPECT_GE(place.right(), client.width());
    EXPECT_LE(place.top(), 0);
    EXPECT_GE(place.bottom(), client.height());
    // The ratio is compared with a tolerance because many small scalings add up rounding errors.
    EXPECT_NEAR(place.width() / place.height(), 4.0 / 3, 1e-9);
    // The counter runs on from the first loop, so zooming out has at least 1000 steps left before
    // its cap.
    for (ZoomStep step; !step.stop && steps < 2000; ++steps) {
        step = zoomStep(place, client, full, false);
        place = step.place;
    }
    // Zooming out must end on the full size, centred at (1000 - 400) / 2 and (800 - 300) / 2, and
    // not at some width left over from the 2 percent steps.
    EXPECT_EQ(place, QRectF(300, 250, 400, 300));
}

TEST(SingleViewRules, ZoomClampsTheEdges) {
    struct Case {
        const char* what;
        QRectF before;
        QRectF after;
    };
    const QSizeF client(1000, 800);
    const QSizeF full(500, 400);
    // Both cases grow by 2 percent: 1200 x 960 becomes 1224 x 979.2, and 500 x 400 becomes 510 x
    // 408. Half of the growth goes above the picture, and a share of it pulls the picture's centre
    // towards the client's. In the first case the centre is at 380 against 400, so the top becomes
    // -100 + 0.4 - 9.6 = -109.2. In the second it is -4 + 2, which gives 98. Only the left edge is
    // clamped in these cases.
    const Case cases[] = {
        // Larger than the client: a gap at the left is closed.
        {"covered: no gap at the left",
         {50, -100, 1200, 960},
         {0, -100 + 19.2 * (20 / 960.0) - 9.6, 1224, 979.2}},
        // Smaller: a picture pushed past the right edge comes back inside.
        {"whole: back inside at the right",
         {600, 100, 500, 400},
         {1000 - 510, 100 + 8 * ((400 - 200 - 100) / 400.0) - 4, 510, 408}},
    };
    for (const Case& c : cases) {
        const ZoomStep step = zoomStep(c.before, client, full, true);
        EXPECT_FALSE(step.stop) << c.what;
        EXPECT_NEAR(step.place.left(), c.after.left(), 1e-9) << c.what;
        EXPECT_NEAR(step.place.top(), c.after.top(), 1e-9) << c.what;
        EXPECT_NEAR(step.place.width(), c.after.width(), 1e-9) << c.what;
        EXPECT_NEAR(step.place.height(), c.after.height(), 1e-9) << c.what;
    }
}

class CheckerDouble : public PictureChecker {
public:
    // List positions, counted from 1, that the search has to pass over although their text
    // matches.
    std::set<int> unreadable;
    std::vector<int> tried;
    bool loads(int position) override {
        tried.push_back(position);
        return !unreadable.count(position);
    }
};

PictureList named(std::initializer_list<const char*> names) {
    PictureList list;
    for (const char* name : names) {
        PictureEntry entry;
        entry.name = QString::fromLatin1(name);
        // The caption holds a word that the name lacks, so a search for it can succeed only
        // through the caption.
        entry.caption = QStringLiteral("clip ") + entry.name;
        entry.path = QStringLiteral("/p/") + entry.name;
        list.push_back(entry);
    }
    return list;
}

TEST(SingleViewRules, FindWrapsSkipsWhatDoesNotLoadAndComesBackToItsStart) {
    // axb.gif is there as a trap: if the dot in "a.b" were taken as a wildcard, position 3 would
    // be found before the real match at 5.
    const PictureList list = named({"Dog.jpg", "cat.jpg", "axb.gif", "DOGGY.bmp", "a.b.jpg"});
    struct Case {
        const char* what;
        int current;
        const char* text;
        std::set<int> unreadable;
        std::optional<int> found;
    };
    // From 5, "dog" wraps to 1, which doesn't load, and the search goes on to DOGGY.bmp at 4.
    // "dog.jpg" occurs only in the starting entry, and coming back there ends the search with no
    // result instead of finding the current picture again.
    const Case cases[] = {
        {"case-insensitive, after the current one", 1, "dog", {}, 4},
        {"wraps from the last to the first", 4, "DOG", {}, 1},
        {"a candidate that does not load is passed over", 5, "dog", {1}, 4},
        {"the start itself is not tested", 1, "dog.jpg", {}, std::nullopt},
        {"plain text, never a pattern", 1, "a.b", {}, 5},
        {"nothing matches", 2, "zebra", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        CheckerDouble checker;
        checker.unreadable = c.unreadable;
        EXPECT_EQ(findit(list, BrowserKind::Folder, c.current, QString::fromLatin1(c.text), checker), c.found)
            << c.what;
    }
    // The sheet browser finds by caption.
    CheckerDouble checker;
    // "CLIP CAT" occurs in no file name, so finding position 2 proves that the caption was
    // searched, again without regard to case.
    EXPECT_EQ(findit(list, BrowserKind::Sheet, 1, QStringLiteral("CLIP CAT"), checker), 2);
}

TEST(SingleViewRules, TheHelpLineOfBothBrowsers) {
    struct Case {
        ViewFacts facts;
        const char* folder;
        const char* sheet;  // nullptr: the same
    };
    // Print layout is set together with thumbnails to show that its line wins. In the same way an
    // open find or rename box outranks the plain control panel, and a slide show changes what the
    // panel's line says about Esc.
    ViewFacts print;
    print.printLayout = true;
    print.thumbnails = true;
    ViewFacts thumbs;
    thumbs.thumbnails = true;
    ViewFacts finding;
    finding.controlPanel = finding.findOpen = true;
    ViewFacts renaming;
    renaming.controlPanel = renaming.renameOpen = true;
    ViewFacts panel;
    panel.controlPanel = true;
    ViewFacts crop;
    crop.crop = true;
    ViewFacts slidePanel;
    slidePanel.slideShow = slidePanel.controlPanel = true;
    ViewFacts bare;
    ViewFacts slide;
    slide.slideShow = true;
    const Case cases[] = {
        {print,
         " Click on Print Layout then click on desired size and page position.   Repeat till page layout is "
         "filled",
         nullptr},
        {thumbs,
         " Left click on picture.....Single picture browse and slideshow.   Right click on picture.....Copy "
         "file "
         "location.",
         " Click on picture.....Single picture browse and slideshow. "},
        {finding, " Right click.....Hide controls.   Esc.....Close finder.", nullptr},
        {renaming, " Right click....Hide controls.   Esc.....Close rename.", nullptr},
        {panel, " Right click or Esc.....Hide controls.", nullptr},
        {crop, " Esc..... Cancel", nullptr},
        {slidePanel, " Right click.....Hide controls.   Esc.....Stop slideshow.", nullptr},
        {bare,
         " Arrow keys.....Browse pictures.    Right click or Enter.....Show controls.    Esc.....Back to "
         "thumbnails.",
         " Arrow keys.....Browse pictures.    Left click or Enter.....Show controls.    Esc.....Back to "
         "thumbnails."},
        {slide, " Right click or Enter.....Show controls.   Esc.....Stop slideshow.",
         " Left click or Enter.....Show controls.   Esc.....Stop slideshow."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpLine(BrowserKind::Folder, c.facts), QString::fromLatin1(c.folder));
        // A null sheet text falls back to the folder's text, so a row spells out a second text
        // only where the browsers differ.
        EXPECT_EQ(helpLine(BrowserKind::Sheet, c.facts), QString::fromLatin1(c.sheet ? c.sheet : c.folder));
    }
}

TEST(SingleViewRules, EscClosesTheFindBoxThenUnzoomsThenHidesTheControlsThenLeaves) {
    ViewFacts facts;
    facts.controlPanel = facts.findOpen = facts.zoomed = true;
    // Pointers to members let the loop clear the flag that the matching action would clear, in the
    // order in which Esc is expected to work through them.
    const std::pair<bool ViewFacts::*, EscAction> chain[] = {
        {&ViewFacts::findOpen, EscAction::CloseFind},
        {&ViewFacts::zoomed, EscAction::Unzoom},
        {&ViewFacts::controlPanel, EscAction::HideControls},
    };
    for (const auto& [flag, action] : chain) {
        EXPECT_EQ(escapeAction(facts), action);
        // Clearing the flag plays the part of the action being carried out. Without it the next
        // round would get the same answer again.
        facts.*flag = false;
    }
    EXPECT_EQ(escapeAction(facts), EscAction::BackToThumbnails);
    ViewFacts all;
    // With three states set at once, print layout is closed first, even before an open find box.
    all.printLayout = all.findOpen = all.slideShow = true;
    EXPECT_EQ(escapeAction(all), EscAction::ClosePrintLayout);
    all.printLayout = all.findOpen = false;
    all.controlPanel = true;
    // During a slide show Esc stops the show, although the visible panel alone would have meant
    // hiding the controls.
    EXPECT_EQ(escapeAction(all), EscAction::StopSlideShow);
}

TEST(SingleViewRules, MarkerMovesNeverLeaveThePage) {
    ThumbLayout layout;
    layout.columns = 4;
    layout.cellWidth = 100;
    layout.cellHeight = 80;
    layout.columnGap = 10;
    layout.rowGap = 10;
    struct Case {
        MarkerKey key;
        int marked, built, after;
    };
    // With four columns and ten built cells the rows are 1 to 4, 5 to 8, and 9 to 10. Down from 2
    // gives 6, but down from 7 would give 11, which isn't built, so the marker stays. Left from 5
    // stays too, because sideways moves don't cross into another row.
    const Case cases[] = {
        {MarkerKey::Right, 1, 10, 2},   {MarkerKey::Right, 4, 10, 4},  // the row's last cell
        {MarkerKey::Right, 10, 10, 10},                                // the last built cell
        {MarkerKey::Left, 5, 10, 5},    {MarkerKey::Left, 6, 10, 5},  {MarkerKey::Left, 1, 10, 1},
        {MarkerKey::Down, 2, 10, 6},    {MarkerKey::Down, 7, 10, 7},  // no built cell below
        {MarkerKey::Down, 9, 10, 9},    {MarkerKey::Up, 10, 10, 6},   {MarkerKey::Up, 3, 10, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markerMove(c.key, c.marked, c.built, layout), c.after)
            << int(c.key) << " from " << c.marked << " of " << c.built;
}

TEST(SingleViewRules, ANotchOfTheWheelOrEightSmallDeltasMake26Steps) {
    // The sign flips: a negative delta, the wheel turned towards the user, gives positive scroll
    // steps, and two notches give twice 26.
    EXPECT_EQ(wheelSteps(-120), 26);
    EXPECT_EQ(wheelSteps(120), -26);
    EXPECT_EQ(wheelSteps(-240), 52);
    core::WheelAccumulator touchpad;
    int notches = 0;
    // Eight deltas of -15 add up to -120, one notch. The accumulator has to keep the remainder
    // between calls, or a touchpad's small deltas would never scroll.
    for (int i = 0; i < 8; ++i) notches += touchpad.add(-15);
    EXPECT_EQ(wheelSteps(notches * core::WheelAccumulator::kNotch), 26);
}

TEST(SingleViewRules, KeyMapsOfTheTwoBrowsers) {
    // Esc closes the window from the sheet browser's thumbnails but does nothing in the folder
    // browser's. Page Down depends on the second argument.
    EXPECT_EQ(ThumbKeys(Qt::Key_Escape, false, BrowserKind::Sheet).kind, ThumbKeyAction::CloseWindow);
    EXPECT_EQ(ThumbKeys(Qt::Key_Escape, false, BrowserKind::Folder).kind, ThumbKeyAction::None);
    EXPECT_EQ(ThumbKeys(Qt::Key_PageDown, true, BrowserKind::Folder).kind, ThumbKeyAction::NextPage);
    EXPECT_EQ(ThumbKeys(Qt::Key_PageDown, false, BrowserKind::Folder).kind, ThumbKeyAction::None);
    EXPECT_EQ(ThumbKeys(Qt::Key_I, false, BrowserKind::Folder).button, QStringLiteral("ThumbClipBtn"));
    EXPECT_EQ(ThumbKeys(Qt::Key_Y, false, BrowserKind::Sheet).button, QStringLiteral("ThumbClipBtn"));
    // The paste buttons are named from 0 while the keys count from 1, so key 3 belongs to
    // ThumbPasteBtn2.
    EXPECT_EQ(ThumbKeys(Qt::Key_3, false, BrowserKind::Sheet).button, QStringLiteral("ThumbPasteBtn2"));
    EXPECT_EQ(controlPanelButtonFor(Qt::Key_Y, BrowserKind::Folder), QStringLiteral("CopyBtn"));
    // The same key can differ by browser and by view: Y is the copy button on the folder browser's
    // panel and no button on the sheet browser's. An empty name means that the key has no button.
    EXPECT_EQ(controlPanelButtonFor(Qt::Key_Y, BrowserKind::Sheet), QString());
    EXPECT_EQ(controlPanelButtonFor(Qt::Key_E, BrowserKind::Sheet), QStringLiteral("EditBtn"));
    EXPECT_EQ(controlPanelButtonFor(Qt::Key_Greater, BrowserKind::Folder), QStringLiteral("Btn1"));
    EXPECT_EQ(controlPanelButtonFor(Qt::Key_S, BrowserKind::Folder), QStringLiteral("ChangeBtn"));
}

TEST(SingleViewRules, APictureReleaseTogglesThePanelOnlyWithoutAMove) {
    // A hidden panel is shown by a plain release, while a visible one is hidden only when the
    // third argument is set. The last two rows differ from the first in a single argument each,
    // which is enough to suppress the change.
    EXPECT_EQ(panelAfterRelease(false, false, false, false), PanelChange::Show);
    EXPECT_EQ(panelAfterRelease(true, false, true, false), PanelChange::Hide);
    EXPECT_EQ(panelAfterRelease(true, false, false, false), PanelChange::None);
    EXPECT_EQ(panelAfterRelease(false, true, false, false), PanelChange::None);
    EXPECT_EQ(panelAfterRelease(false, false, false, true), PanelChange::None);
}

TEST(SingleViewRules, TheListedPictureOfEachBrowser) {
    testing::FakeFileSystem files;
    files.addFile(QStringLiteral("/p/good.jpg"), jpegOf({64, 48}, Qt::green));
    files.addFile(QStringLiteral("/p/bad.jpg"), "not a picture");
    files.addFile(QStringLiteral("/p/shape.wmf"), "wmf");
    QImage block(30, 20, QImage::Format_RGB32);
    block.fill(Qt::blue);
    // The pictures get different sizes, 64 x 48, 30 x 20 and 50 x 40, so that a size alone tells
    // which file was loaded. JPEG is lossy, which makes sizes steadier to compare than pixels.
    files.addFile(QStringLiteral("/s/Group.4"), core::formatListClipData({{8, {}, core::imageToDib(block)}}));
    files.addFile(QStringLiteral("/s/Group.5"), jpegOf({50, 40}, Qt::green));
    files.addFile(QStringLiteral("/s/Group.6"), core::textClipData(core::unicodeTextContent(u"text")));
    const auto entry = [](const char* path) {
        PictureEntry e;
        e.path = QString::fromLatin1(path);
        return e;
    };
    struct Case {
        BrowserKind kind;
        const char* path;
        QSize size;
        bool failed;
        QImage placeholder;
    };
    // The sheet entries name Thumb.4 to Thumb.6, and no such files exist here. The load succeeds
    // only if the loader derives the Group file with the same number from the thumbnail's path. A
    // file that is gone and a file that can't be read give different placeholders.
    const Case cases[] = {
        {BrowserKind::Folder, "/p/good.jpg", {64, 48}, false, {}},
        {BrowserKind::Folder, "/p/gone.jpg", {}, true, missingPicture()},
        {BrowserKind::Folder, "/p/bad.jpg", {}, true, unreadablePicture()},
        {BrowserKind::Folder, "/p/shape.wmf", {}, true, unreadablePicture()},
        {BrowserKind::Sheet, "/s/Thumb.4", {30, 20}, false, {}},  // a block-format clip
        {BrowserKind::Sheet, "/s/Thumb.5", {50, 40}, false, {}},  // a bare JPEG clip
        {BrowserKind::Sheet, "/s/Thumb.6", {}, true, unreadablePicture()},
    };
    for (const Case& c : cases) {
        const LoadedPicture loaded = loadListedPicture(files, c.kind, entry(c.path));
        EXPECT_EQ(loaded.failed, c.failed) << c.path;
        // A null placeholder marks the cases that should load, where the size is checked. For the
        // others the whole image must equal the expected placeholder.
        if (c.placeholder.isNull())
            EXPECT_EQ(loaded.image.size(), c.size) << c.path;
        else
            EXPECT_EQ(loaded.image, c.placeholder) << c.path;
    }
}

}  // namespace
}  // namespace ovanta::picture_browser
