// The function buttons are placed over whatever text a clip holds: the path, link, usable-text
// and spaced-address rules read any text without crashing, and the stack they build stays whole.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "capture_paste/link_clips.h"
#include "doubles/fake_shell.h"
#include "main_window/function_button_placement.h"

namespace {

using namespace ovanta;
using main_window::FunctionButton;

void check(bool condition) {
    if (!condition) std::abort();
}

// A fixed-pitch font, and programs told by the real launcher over a shell that knows one.
class Queries : public main_window::PlacementQueries {
public:
    Queries() { shell_.addProgram(QStringLiteral("/bin/tool")); }
    // Each UTF-16 unit counts as 120, so 25 units measure 3000, exactly the previewTextWidth set
    // in checkPlacement.
    double TextWidth(const QString& text) override { return double(text.size()) * 120; }
    bool StartsProgram(const QString& firstLine) override { return launcher_.StartsProgram(firstLine); }

private:
    // Must stay declared before launcher_, whose initializer takes it: members are built in
    // declaration order.
    testing::FakeShell shell_;
    capture_paste::LinkLauncher launcher_{shell_, QStringLiteral("/home/u"),
                                          [](const QString&) { return QString(); }};
};

void checkWrappable(const QString& text) {
    const QString spaced = main_window::Wrappable(text);
    // A blank goes between neighbours only, so "abc" becomes "a b c", 2 * 3 - 1 = 5 units. Empty
    // text is split off because the formula would give -1.
    check(spaced.size() == (text.isEmpty() ? 0 : 2 * text.size() - 1));
    for (qsizetype i = 0; i < spaced.size(); ++i) check(spaced[i] == (i % 2 ? QChar(u' ') : text[i / 2]));
}

// Reads flags[0] to flags[3], so the caller must pass at least four bytes. Each bit of flags[0]
// sets one fact independently, so contradictory clips come up too, such as one with text whose
// ShownClipHasText is false.
void checkPlacement(const QString& text, const std::uint8_t* flags, Queries& queries) {
    main_window::PlacementInput in;
    in.clip.grid = flags[0] & 1 ? core::CellGrid::ClipboardSlots : core::CellGrid::Sheet;
    in.clip.ClipText = text;
    in.clip.PreviewText = flags[0] & 2 ? QStringLiteral("Unable to display this format.") : text;
    in.clip.ShownClipKind = flags[0] & 4 ? QStringLiteral("L") : QString();
    in.clip.ShownClipHasText = flags[0] & 8;
    in.clip.ShownClipHasPicture = flags[0] & 16;
    in.clip.ShownClipIsSpecial = flags[0] & 32;
    in.clip.textButtons = flags[0] & 64;
    core::ViewRecord& v = in.view;
    qint16* switches[] = {&v.BFF,  &v.BDos,   &v.BUcLc, &v.BTxt,   &v.BRunOpen, &v.BDial,
                          &v.BNet, &v.BEmail, &v.BBlue, &v.BGreen, &v.BRed};
    // Bit i drives switches[i], so reordering the array changes what a saved input means. Bits 8
    // to 10 are the low bits of flags[2], which also place the cell: flags[2] = 1 turns on BBlue
    // and puts 1500 first in the cell.
    for (std::size_t i = 0; i < std::size(switches); ++i)
        *switches[i] = (flags[1] | flags[2] << 8) >> i & 1 ? -1 : 0;
    // One byte feeds three values: 47 gives MixedClipPaste 3, CurrentView 11 % 10 = 1 and
    // backgroundLeft -3000.
    in.MixedClipPaste = flags[3] % 4;
    in.CurrentView = flags[3] / 4 % 10;
    in.geometry.cell = {double(flags[2] % 8) * 1500, 600, 1500, 300};
    in.geometry.cellRightAligned = flags[0] & 128;
    in.geometry.backgroundLeft = -double(flags[3] % 3) * 1500;
    in.geometry.hScrollFrameTop = flags[1] & 128 ? 800 : 6000;
    in.geometry.scaleWidth = 4000;
    in.geometry.sheetCell0Width = 1500;
    in.geometry.markerWidth = 300;
    in.geometry.previewTextWidth = 3000;
    // The first five numbers are repeated as literals in the sum below; change both together.
    in.sizes = {435, 450, 550, 300, 240, 255, 255};

    const main_window::ButtonPlacement placed = main_window::placeFunctionButtons(in, queries);
    double stack = 0;
    int seen[main_window::kFunctionButtonCount] = {};
    for (const main_window::PlacedButton& b : placed.buttons) {
        check(++seen[int(b.button)] == 1);
        check(b.Top == 600 || b.Top == 645);
        // The >= test relies on the enum order: whatever follows Picture1 counts as 240 wide.
        stack += b.button == FunctionButton::Run        ? 450
                 : b.button == FunctionButton::Open     ? 550
                 : b.button == FunctionButton::Q        ? 300
                 : b.button >= FunctionButton::Picture1 ? 240
                                                        : 435;
    }
    // Whole numbers this small add exactly in a double, so == needs no tolerance.
    check(stack == placed.ButtonStackWidth);
    check(!(seen[int(FunctionButton::Run)] && seen[int(FunctionButton::Open)]));
    check(seen[int(FunctionButton::Net)] == placed.WebButtonAddress.has_value());
    if (placed.spacedPreviewText)
        check(*placed.spacedPreviewText == main_window::Wrappable(*placed.WebButtonAddress));
    // An action clip comes only from the clipboard slots grid, and never together with links.
    if (placed.actionClip) check(in.clip.grid == core::CellGrid::ClipboardSlots && !placed.links);
    if (!in.clip.ShownClipHasPicture) check(!seen[int(FunctionButton::Picture1)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first four bytes choose the clip's facts, the switches and the geometry; the fifth how
    // the rest is read (UTF-8, or raw UTF-16 with lone surrogates).
    if (size < 5) return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 5);
    const qsizetype length = qsizetype(size - 5);
    QString text;
    if (data[4] & 1) {
        // An odd last byte is dropped: 7 bytes give 3 units.
        text.resize(length / 2);
        std::memcpy(text.data(), bytes, std::size_t(length / 2) * 2);
    } else {
        text = QString::fromUtf8(bytes, length);
    }
    // Built on the first input that gets this far and kept for the later ones.
    static Queries queries;
    const std::optional<FunctionButton> path = main_window::pathButton(text, queries);
    check(path.has_value() ==
          (capture_paste::classifyLinkTarget(text) == capture_paste::LinkKind::PathOrCommand));
    main_window::ClipFacts facts;
    facts.ClipText = text;
    facts.PreviewText = text;
    const QString usable = main_window::usableText(facts);
    // The text is taken whole or not at all, never trimmed or cut.
    check(usable.isEmpty() || usable == text);
    // Only the first 200 units are spaced out here, while the placement gets the full text.
    checkWrappable(text.left(200));
    checkPlacement(text, data, queries);
    return 0;
}
