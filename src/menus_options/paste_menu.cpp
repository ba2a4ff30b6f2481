/*
 * Runs the Paste menu: a list of rows on the left and, beside the special pastes, three columns of
 * cells that assign a paste to each colour button. There is one highlight for both parts:
 * Highlight clears the cells, HighlightCell clears the main row, and active_ records which part
 * the arrows start from. Mouse and keys lead to Clicked for rows and CellClick for cells; these
 * call the commands port and then Setup, which reads the ticks back from the state. The plain text
 * options row closes the menu instead.
 */
#include "menus_options/paste_menu.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/look/look_types.h"
#include "core/ports/options_copy_commands_port.h"
#include "core/store/app_state.h"
#include "main_window/function_button_actions.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kLastItem = kPasteMenuItems - 1;
constexpr int kLastCell = kSpecialPastes - 1;
constexpr int kPlainOptionsItem = 3;
constexpr int kMinCellWidth = 60;
// The entries are in slot order (red, green, blue), with the red part in the lowest byte.
constexpr core::ColorRef kCellColors[] = {0x8080FF, 0x80FF80, 0xFF8080};
constexpr core::ColorRef kHighlightColor = 0xFEECDD;

// Red, Green and Blue give 0, 1 and 2. Main gives -1, so callers must rule it out before using the
// result as an index.
int slot(PasteColumn column) {
    return int(column) - int(PasteColumn::Red);
}

int wrapped(int row, int last) {
    if (row < 0) return last;
    if (row > last) return 0;
    return row;
}
}  // namespace

// Works out the next place without touching the menu. Right from row 6 gives red cell 2, and Left
// from there gives row 6 again; Down from row 20 gives row 0. An arrow that leads nowhere returns
// the focus unchanged, which keyDown takes as nothing to do.
PasteFocus pasteArrow(PasteFocus focus, int keyCode) {
    const bool main = focus.column == PasteColumn::Main;
    const int last = main ? kLastItem : kLastCell;
    switch (keyCode) {
        case vk::Down:
            return {focus.column, wrapped(focus.row + 1, last)};
        case vk::Up:
            return {focus.column, wrapped(focus.row - 1, last)};
        case vk::Right:
            if (main)
                return focus.row >= kFirstSpecialItem
                           ? PasteFocus{PasteColumn::Red, focus.row - kFirstSpecialItem}
                           : focus;
            if (focus.column == PasteColumn::Blue) return focus;
            return {PasteColumn(int(focus.column) + 1), focus.row};
        case vk::Left:
            if (main) return focus;
            if (focus.column == PasteColumn::Red) return {PasteColumn::Main, focus.row + kFirstSpecialItem};
            return {PasteColumn(int(focus.column) - 1), focus.row};
        default:
            return focus;
    }
}

std::vector<MenuItem> pasteMenuItems() {
    std::vector<MenuItem> items;
    for (const char* text : {"Regular Clips", "Plain Text from the Multi-Clipboard",
                             "Plain Text from Windows Clipboard", "Plain Text Processing Options"})
        items.push_back({QString::fromLatin1(text)});
    // The special pastes, in the order of their modes, as the custom buttons name them too.
    for (int mode = 1; !main_window::specialPasteCaption(mode).isEmpty(); ++mode)
        items.push_back({main_window::specialPasteCaption(mode)});
    // The first empty caption ends the list. The row constants count on 17 captions after the four
    // fixed rows, 21 in all, and Setup walks that number whatever the list holds.
    return items;
}

PasteMenu::PasteMenu(MenuWindowServices services, core::OptionsCopyCommandsPort& commands, QWidget* parent)
    : MenuWindow(7, pasteMenuItems(), services, parent), commands_(commands) {
    setObjectName(QStringLiteral("NewMenuPaste"));
    Highlight(0);
}

void PasteMenu::Setup() {
    const core::AppState& state = services().state;
    for (int i = 0; i < kPasteMenuItems; ++i) {
        // Rows 0 to 2 stand for the plain modes of the same number, and special mode 1 stands for
        // row 4, so mode 5 ticks row 8. A plain and a special row can be ticked together. Row 0 is
        // ticked but does not flash.
        const bool plain = i < kPlainOptionsItem && i == state.PastePlainMode;
        const bool special = state.PasteSpecialMode > 0 && i == state.PasteSpecialMode + kPlainOptionsItem;
        setTicked(i, plain || special);
        setFlashing(i, (plain && i != 0) || special);
    }
    const core::SettingsRecord& settings = state.Settings.Record;
    const int assigned[] = {settings.RedButtonPaste, settings.GreenButtonPaste, settings.BlueButtonPaste};
    // Settings count pastes from 1 and cells from 0, so a setting of 3 ticks cell 2. A value
    // outside 1 to 17 becomes -1, which ticks nothing.
    for (int c = 0; c < 3; ++c)
        cellTicks_[std::size_t(c)] = assigned[c] >= 1 && assigned[c] <= kSpecialPastes ? assigned[c] - 1 : -1;
    update();
}

void PasteMenu::Highlight(int index) {
    if (index < 0 || index >= kPasteMenuItems) return;
    // A cell is lit only after ClearMain has run, so when this row is already highlighted there
    // are no cells to clear.
    if (index == model().highlightItem()) {
        active_ = PasteColumn::Main;
        return;
    }
    cellItems_ = {-1, -1, -1};
    MenuWindow::Highlight(index);
    active_ = PasteColumn::Main;
    update();
}

void PasteMenu::HighlightCell(PasteColumn column, int cell) {
    if (column == PasteColumn::Main || cell < 0 || cell > kLastCell) return;
    ClearMain();
    for (const PasteColumn other : {PasteColumn::Red, PasteColumn::Green, PasteColumn::Blue})
        if (other != column) ClearCell(other);
    cellItems_[std::size_t(slot(column))] = cell;
    active_ = column;
    update();
}

void PasteMenu::ClearMain() {
    if (model().highlightItem() < 0) return;
    model().ClearHighlight();
    update();
}

void PasteMenu::ClearCell(PasteColumn column) {
    if (column == PasteColumn::Main) return;
    cellItems_[std::size_t(slot(column))] = -1;
    update();
}

int PasteMenu::cellItem(PasteColumn column) const {
    return column == PasteColumn::Main ? -1 : cellItems_[std::size_t(slot(column))];
}

bool PasteMenu::cellTicked(PasteColumn column, int cell) const {
    return column != PasteColumn::Main && cell >= 0 && cellTicks_[std::size_t(slot(column))] == cell;
}

void PasteMenu::CellClick(PasteColumn column, int cell) {
    if (column == PasteColumn::Main || cell < 0 || cell > kLastCell) return;
    const int special = cell + 1;
    // Cell, paste number and row count from different starts: cell 2 is paste 3 and takes its
    // caption from row 6.
    QString caption = model().item(cell + kFirstSpecialItem).text;
    if (column == PasteColumn::Red)
        commands_.MenuPasteRed(special, caption);
    else if (column == PasteColumn::Green)
        commands_.MenuPasteGreen(special, caption);
    else
        commands_.MenuPasteBlue(special, caption);
    Setup();
}

void PasteMenu::Clicked(int index, int button) {
    if (!model().clickRuns(index, button)) return;
    if (index < kPlainOptionsItem) {
        commands_.MenuPasteRegOrPlain(index);
        Setup();
    } else if (index == kPlainOptionsItem) {
        setTimer1Enabled(false);
        hideForCommand(false);
        commands_.MenuPastePlainTextOptions();
        unload();
    } else {
        // Rows 4 to 20 become special pastes 1 to 17.
        commands_.MenuPasteSpecials(index - kPlainOptionsItem);
        Setup();
    }
}

PasteFocus PasteMenu::focus() const {
    if (active_ == PasteColumn::Main) return {PasteColumn::Main, model().keyItem()};
    // ClearCell leaves active_ as it was, so the active column may have no lit cell; the arrows
    // then start from its cell 0.
    return {active_, std::max(0, cellItem(active_))};
}

void PasteMenu::keyDown(int keyCode, int) {
    if (keyCode != vk::Down && keyCode != vk::Up && keyCode != vk::Right && keyCode != vk::Left) return;
    const PasteFocus next = pasteArrow(focus(), keyCode);
    if (next == focus()) return;
    if (next.column == PasteColumn::Main)
        Highlight(next.row);
    else
        HighlightCell(next.column, next.row);
}

void PasteMenu::keyUp(int keyCode, int shift) {
    if (keyCode == vk::Escape) {
        closeByEscape();
        return;
    }
    // Only the first four rows have no cells beside them, so there the sideways arrows change to
    // the neighbouring menu. Left from a red cell has already moved to row 4 or below it on the
    // key press, so its release does not also leave the menu.
    if ((keyCode == vk::Right || keyCode == vk::Left) && active_ == PasteColumn::Main &&
        model().keyItem() < kFirstSpecialItem) {
        moveToNeighbour(keyCode == vk::Right);
        return;
    }
    if (keyCode == vk::Enter) {
        if (model().highlightItem() >= 0) {
            Clicked(model().keyItem(), 1);
            return;
        }
        for (const PasteColumn column : {PasteColumn::Red, PasteColumn::Green, PasteColumn::Blue})
            if (cellItem(column) >= 0) {
                CellClick(column, cellItem(column));
                return;
            }
        return;
    }
    (void)shift;
    int item = -1;
    // Keys 1 to 9 run rows 0 to 8, and 0 runs row 9. The six letters run rows 10 to 15 by their
    // place in the string, so G, at place 3, runs row 13. A letter that is not found stays at -1
    // and is dropped.
    if (keyCode >= '1' && keyCode <= '9')
        item = keyCode - '1';
    else if (keyCode == '0')
        item = 9;
    else if (keyCode >= 'A' && keyCode <= 'Z')
        item = int(QStringLiteral("CKFGYE").indexOf(QChar(keyCode)));
    if (keyCode >= 'A' && keyCode <= 'Z' && item >= 0) item += 10;
    if (item < 0) return;
    Highlight(item);
    // repaint draws at once, where update would wait for the event loop, so the new highlight
    // shows before this row's command starts.
    if (item == 11) repaint();
    Clicked(item, 1);
}

void PasteMenu::layOut() {
    MenuWindow::layOut();
    const QFontMetrics metrics(font());
    cellWidth_ = std::max(kMinCellWidth, metrics.horizontalAdvance(QStringLiteral("custom fun")));
    // The base layout has to run first, because its width sets where the columns begin. With a
    // width of 300 and cells of 60, they start at 298 and the menu grows to 486.
    columnsLeft_ = width() - 2;
    resize(columnsLeft_ + 3 * cellWidth_ + 8, height());
}

QRect PasteMenu::cellRect(PasteColumn column, int cell) const {
    if (column == PasteColumn::Main) return {};
    const QRect row = rowRect(cell + kFirstSpecialItem);
    // Each cell lies level with its special paste row. With cells of 60, the green column starts
    // 62 pixels after columnsLeft_ and is 58 wide, which leaves a gap of two.
    return QRect(columnsLeft_ + 2 + slot(column) * cellWidth_, row.y() + 1, cellWidth_ - 2, row.height() - 2);
}

std::optional<PasteFocus> PasteMenu::cellAt(QPoint pos) const {
    // The search uses the rectangles that paintEvent fills, so a hit matches what is drawn and the
    // gaps belong to no cell.
    for (const PasteColumn column : {PasteColumn::Red, PasteColumn::Green, PasteColumn::Blue})
        for (int cell = 0; cell < kSpecialPastes; ++cell)
            if (cellRect(column, cell).contains(pos)) return PasteFocus{column, cell};
    return std::nullopt;
}

void PasteMenu::paintEvent(QPaintEvent* event) {
    MenuWindow::paintEvent(event);
    QPainter painter(this);
    const QRect helpArea(columnsLeft_ + 2, rowRect(0).y() + 2, 3 * cellWidth_ - 2,
                         rowRect(kFirstSpecialItem).y() - rowRect(0).y() - 4);
    painter.fillRect(helpArea, core::colorFromRef(0xF0F0F0));
    painter.setPen(core::colorFromRef(0x000000));
    QFont small = font();
    // Qt reports -1 here for a font sized in pixels; such a font keeps its size.
    if (small.pointSizeF() > 0) small.setPointSizeF(small.pointSizeF() * 0.85);
    painter.setFont(small);
    painter.drawText(
        helpArea.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Choose the actions for the red, green and blue custom function buttons below."));
    painter.setFont(font());
    for (const PasteColumn column : {PasteColumn::Red, PasteColumn::Green, PasteColumn::Blue})
        for (int cell = 0; cell < kSpecialPastes; ++cell) {
            const QRect box = cellRect(column, cell);
            const bool hovered = cellItem(column) == cell;
            painter.fillRect(box, core::colorFromRef(hovered ? kHighlightColor : kCellColors[slot(column)]));
            if (cellTicked(column, cell)) painter.drawText(box, Qt::AlignCenter, QStringLiteral("\u2713"));
        }
}

void PasteMenu::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (const std::optional<PasteFocus> cell = cellAt(pos)) {
        HighlightCell(cell->column, cell->row);
        return;
    }
    // Over the help text or a gap between cells the highlight stays where it is.
    if (pos.x() < columnsLeft_) MenuWindow::mouseMoveEvent(event);
}

void PasteMenu::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (const std::optional<PasteFocus> cell = cellAt(pos)) {
        // Other buttons on a cell are dropped here and do not reach the base class.
        if (event->button() == Qt::LeftButton) CellClick(cell->column, cell->row);
        return;
    }
    if (pos.x() < columnsLeft_) MenuWindow::mouseReleaseEvent(event);
}

}  // namespace ovanta::menus_options
