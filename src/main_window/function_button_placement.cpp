#include "main_window/function_button_placement.h"

#include <cmath>

#include "capture_paste/link_clips.h"
#include "main_window/shown_clip.h"

namespace ovanta::main_window {

namespace {

constexpr qint16 kShown = -1;
constexpr QStringView kUnableToDisplay = u"Unable to display this format.";
constexpr QStringView kNoClip = u"No Clip";
constexpr QStringView kActionEnd = u"<ACTION>";
constexpr int kHotKeyView = 8;
// The cell is at the visible grid's left edge when its Left lies within this of it.
constexpr double kLeftEdgeSlack = 30;
// The preview's text box keeps this much beside a single address before it is spaced out.
constexpr double kAddressMargin = 60;

// Rule P: one button of height h, w wide, stacked left of the ones before.
class Stack {
public:
    Stack(const PlacementGeometry& geometry, ButtonPlacement& out) : g_(geometry), out_(out) {}

    void place(FunctionButton button, double width, double height) {
        out_.buttons.append({button, left(width), top(height)});
        out_.ButtonStackWidth += width;
    }
    // The picture-paste frame: its four buttons side by side.
    void placePictureFrame(double buttonWidth, double height) {
        const double frameWidth = 4 * buttonWidth;
        const double frameLeft = left(frameWidth);
        const double frameTop = top(height);
        for (int i = 0; i < 4; ++i)
            out_.buttons.append(
                {FunctionButton(int(FunctionButton::Picture1) + i), frameLeft + i * buttonWidth, frameTop});
        out_.ButtonStackWidth += frameWidth;
    }

private:
    double top(double height) const {
        // A button that would reach into the horizontal scroll bar's frame meets the cell's bottom.
        if (g_.cell.Top + height + g_.backgroundTop > g_.hScrollFrameTop) return g_.cell.bottom() - height;
        return g_.cell.Top;
    }
    double left(double width) const { return g_.cell.right() - width - out_.ButtonStackWidth; }

    const PlacementGeometry& g_;
    ButtonPlacement& out_;
};

bool on(qint16 viewSwitch) {
    return viewSwitch == kShown;
}

QString firstLine(const QString& text) {
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            end = i;
            break;
        }
    }
    return text.first(end);
}

void moveAll(QList<PlacedButton>& buttons, double dx) {
    for (PlacedButton& b : buttons) b.Left += dx;
}

}  // namespace

const PlacedButton* ButtonPlacement::find(FunctionButton button) const {
    for (const PlacedButton& b : buttons)
        if (b.button == button) return &b;
    return nullptr;
}

ClipFacts clipFacts(const ShownClip& shown, bool textButtons) {
    ClipFacts facts;
    facts.grid = shown.cell.grid;
    facts.ClipText = shown.ClipText;
    facts.PreviewText = shown.PreviewText;
    facts.ShownClipKind = shown.ShownClipKind;
    facts.ShownClipHasText = shown.ShownClipHasText;
    facts.ShownClipHasPicture = shown.ShownClipHasPicture;
    facts.ShownClipIsSpecial = shown.ShownClipIsSpecial;
    facts.textButtons = textButtons;
    return facts;
}

QString usableText(const ClipFacts& clip) {
    if (clip.grid == core::CellGrid::ClipboardSlots) {
        if (clip.PreviewText == kUnableToDisplay) return {};
        return clip.PreviewText;
    }
    if (clip.ClipText == kUnableToDisplay || clip.ClipText == kNoClip) return {};
    return clip.ClipText;
}

std::optional<FunctionButton> pathButton(const QString& text, PlacementQueries& queries) {
    if (capture_paste::classifyLinkTarget(text) != capture_paste::LinkKind::PathOrCommand)
        return std::nullopt;
    return queries.StartsProgram(firstLine(text)) ? FunctionButton::Run : FunctionButton::Open;
}

bool endsInAction(QStringView previewText) {
    return previewText.size() >= kActionEnd.size() &&
           previewText.right(kActionEnd.size()).compare(kActionEnd, Qt::CaseInsensitive) == 0;
}

QString Wrappable(QStringView address) {
    QString spaced;
    spaced.reserve(address.size() * 2);
    for (qsizetype i = 0; i < address.size(); ++i) {
        if (i > 0) spaced += u' ';
        spaced += address[i];
    }
    return spaced;
}

void ButtonsLeft(QList<PlacedButton>& buttons, double sheetCell0Width, double stackWidth) {
    moveAll(buttons, -std::round(sheetCell0Width - stackWidth));
}

void StepButtonsIn(QList<PlacedButton>& buttons, double cellLeft, double stackWidth,
                   const PlacementGeometry& geometry) {
    const double shift = std::round(stackWidth - geometry.markerWidth);
    const double left = cellLeft - geometry.slotNumberWidth + geometry.backgroundLeft;
    if (left > -kLeftEdgeSlack && left < kLeftEdgeSlack) moveAll(buttons, shift);
}

ButtonPlacement placeFunctionButtons(const PlacementInput& in, PlacementQueries& queries) {
    ButtonPlacement out;
    const ClipFacts& clip = in.clip;
    const core::ViewRecord& view = in.view;
    const ButtonSizes& size = in.sizes;
    const bool sheet = clip.grid == core::CellGrid::Sheet;
    const bool column = clip.grid == core::CellGrid::FloatingColumn;
    // An encrypted clip in the column shows no button at all.
    if (column && clip.ShownClipKind == u"E") return out;
    const bool textAndPicture = clip.ShownClipHasText && clip.ShownClipHasPicture;
    Stack stack(in.geometry, out);

    if (clip.textButtons && !clip.ShownClipIsSpecial) {
        const QString text = usableText(clip);
        const bool usable = !text.isEmpty();
        if (textAndPicture) {
            stack.place(FunctionButton::Q, size.questionWidth, size.height);
            out.questionTimerOn = true;
        }
        const auto textButton = [&](FunctionButton button, qint16 viewSwitch) {
            if (usable && on(viewSwitch)) stack.place(button, size.width, size.height);
        };
        textButton(FunctionButton::FF, view.BFF);
        textButton(FunctionButton::Dos, view.BDos);
        textButton(FunctionButton::Lc, view.BUcLc);
        textButton(FunctionButton::Uc, view.BUcLc);
        textButton(FunctionButton::Txt, view.BTxt);
        if (on(view.BRunOpen)) {
            if (const std::optional<FunctionButton> path = pathButton(text, queries))
                stack.place(*path, *path == FunctionButton::Run ? size.runWidth : size.openWidth,
                            size.height);
        }
        if (!sheet && endsInAction(clip.PreviewText)) {
            out.actionClip = true;
            return out;
        }
        out.links = core::FindClipLinks(sheet || column ? clip.ClipText : clip.PreviewText);
        const core::ClipLinks& links = *out.links;
        if (!links.FoundPhoneNumber.isEmpty() && on(view.BDial))
            stack.place(FunctionButton::Dial, size.width, size.height);
        if (!links.FoundWebAddress.isEmpty() && on(view.BNet)) {
            QString address = links.FoundWebAddress;
            if (address.endsWith(core::kWholeClipMark)) {
                address.chop(1);
                // The column spaces a single address out whatever its width.
                if (column || queries.TextWidth(address) > in.geometry.previewTextWidth - kAddressMargin)
                    out.spacedPreviewText = Wrappable(address);
            }
            out.WebButtonAddress = address;
            stack.place(FunctionButton::Net, size.width, size.height);
        }
        if (!links.FoundEmailAddress.isEmpty() && on(view.BEmail))
            stack.place(FunctionButton::Eml, size.width, size.height);
        // The column offers them in every view, for every clip but an encrypted one.
        const bool customAllowed =
            column || (in.CurrentView < kHotKeyView &&
                       (!sheet || (usable && clip.ShownClipKind != u"L" && clip.ShownClipKind != u"E")));
        if (customAllowed) {
            if (on(view.BBlue)) stack.place(FunctionButton::Blue, size.width, size.height);
            if (on(view.BGreen)) stack.place(FunctionButton::Green, size.width, size.height);
            if (on(view.BRed)) stack.place(FunctionButton::Red, size.width, size.height);
        }
    }

    if (textAndPicture && !out.shows(FunctionButton::Q)) {
        stack.place(FunctionButton::Q, size.questionWidth, size.height);
        out.questionTimerOn = true;
    }
    if (clip.ShownClipHasPicture && (!clip.ShownClipHasText || in.MixedClipPaste < 2))
        stack.placePictureFrame(size.pictureButtonWidth, size.pictureHeight);

    const PlacementGeometry& g = in.geometry;
    if (g.cellRightAligned) {
        if (g.scaleWidth > g.cell.Left + g.backgroundLeft + out.ButtonStackWidth)
            ButtonsLeft(out.buttons, g.sheetCell0Width, out.ButtonStackWidth);
        else if (out.ButtonStackWidth > g.markerWidth)
            StepButtonsIn(out.buttons, g.cell.Left, out.ButtonStackWidth, g);
    }
    return out;
}

}  // namespace ovanta::main_window
