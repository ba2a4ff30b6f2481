#include "menus_options/menuclips_model.h"

#include <qnamespace.h>
#include <QStringList>

namespace ovanta::menus_options {

using main_window::ClipMenuItems;
namespace item = main_window::clip_menu;
using namespace menuclips;

namespace {

constexpr int kCount = item::kItemCount;
constexpr std::array<double, kColumnLength> kRowTops = {60,   360,  660,  960,  1320, 1605, 1920, 2220,
                                                        2520, 2880, 3180, 3480, 3780, 4140, 4440};
constexpr double kRightColumnSixthRow = 1620;

int positionOf(int menuItem) {
    for (int p = 0; p < kCount; ++p)
        if (kKeyboardOrder[std::size_t(p)] == menuItem) return p;
    return 0;
}

// The letter keys: the item each chooses and the text its caption must hold.
struct LetterKey {
    char key;
    int item;
    const char* text;
};
constexpr LetterKey kLetterKeys[] = {
    {'E', item::Edit, "Edit"},
    {'N', item::Edit, "New"},
    {'C', item::Cut, "Cut"},
    {'O', item::Copy, "C&opy"},
    {'P', item::Paste, "Paste"},
    {'A', item::SelectAll, "Select"},
    {'R', item::Rename, "Rename"},
    {'G', item::Rename, "&Grap"},
    {'S', item::Sort, "Sort"},
    {'V', item::Sort, "View"},
    {'T', item::Sort, "Date/"},
    {'L', item::Sort, "C&lear"},
    {'H', item::Sort, "&Hist"},
    {'B', item::BulkPasteShow, "Bulk"},
    {'U', item::BulkPasteLast, "B&ulk"},
    {'M', item::SelectColumn, "Colu&mn"},
    {'I', item::InsertBlank, "Insert"},
    {'Y', item::NewEncrypted, "Encr&ypted"},
};

QString tipLines(std::initializer_list<const char*> lines) {
    QStringList joined;
    for (const char* line : lines) joined << QLatin1String(line);
    return joined.join(QStringLiteral("\r\n"));
}

}  // namespace

double menuclips::itemTop(int menuItem) {
    const int p = positionOf(menuItem);
    const int row = p % kColumnLength;
    if (p >= kColumnLength && row == 5) return kRightColumnSixthRow;
    return kRowTops[std::size_t(row)];
}

double menuclips::itemLeft(int menuItem) {
    return positionOf(menuItem) < kColumnLength ? kLeftColumn : kRightColumn;
}

bool menuclips::itemHidden(int menuItem) {
    return menuItem == item::InsertBlank || menuItem >= item::CopyColumn;
}

QSizeF menuclipsSize(double scale) {
    return {2 * kItemWidth * scale + 2 * kBorder + 90, kBottomLine * scale};
}

core::TwipsPoint placeMenuclips(core::TwipsPoint pointer, QSizeF size, const core::MonitorInfo& monitor) {
    double top = pointer.Y - kPointerOffset;
    double left = pointer.X - kPointerOffset;
    if (top + size.height() > monitor.Top + monitor.Height) {
        top = top - size.height() + kFlipInset;
        if (top < monitor.Top) top = monitor.Top + kFlipInset;
    }
    if (left + size.width() > monitor.Left + monitor.Width) left = left - size.width() + kFlipInset;
    return {left, top};
}

core::TwipsPoint saveAsRowPointer(core::TwipsPoint placement, double scale) {
    return {placement.X + kBorder + kRightColumn * scale + 1200,
            placement.Y + kBorder + itemTop(item::SaveAs) * scale + 120};
}

bool pointerLeftMenu(core::TwipsPoint pointer, const core::TwipsBox& window, double mainMonitorDpiScale) {
    const double m = kMargin * mainMonitorDpiScale;
    return pointer.Y > window.bottom() + m || pointer.Y < window.Top - m || pointer.X < window.Left - m ||
           pointer.X > window.right() + m;
}

QString menuclipsTip(int menuItem, const QString& caption) {
    const auto has = [&caption](const char* text) { return caption.contains(QLatin1String(text)); };
    const auto cutCopy = [] {
        return tipLines({"The cut and copy items are use to move clips from", "  one sheet to another ",
                         "  They do not copy them to the Windows clipboard "});
    };
    switch (menuItem) {
        case item::Edit:
            if (has("Combine"))
                return tipLines({"Joins the selected clips to form ", "  a new clip in the yellow section "});
            return {};
        case item::Cut:
            if (has("New Fl"))
                return tipLines({"Creates a single clip column ", "  which floats above your work "});
            return cutCopy();
        case item::Copy:
            if (has("New Scr")) return tipLines({"Write a script to automate your work "});
            return cutCopy();
        case item::Paste:
            return tipLines({"The paste item is used to paste clips which have ",
                             "  been cut or copied from Tolvane sheets ",
                             "  It does not paste in from the Windows clipboard "});
        case item::Rename:
            if (has("Rename"))
                return tipLines({"Change clip name without changing the clip ",
                                 "  Add color highlighting to clip name "});
            return {};
        case item::Sort:
            if (has("New Date"))
                return tipLines(
                    {"Create a clip which contains the current ", "  date and/or time in any format "});
            return {};
        case item::InsertBlank:
            if (has("Insert")) return tipLines({"Make room for another clip ", "  at this point "});
            return {};
        case item::NewEncrypted:
            if (has("New Enc"))
                return tipLines({"Encrypt your passwords and create ", "  log on clip sets "});
            if (has("Split Clip"))
                return tipLines(
                    {"Split a clip into smaller parts ", "  The parts appear in the yellow section "});
            return {};
        case item::HtmlEditor:
            return tipLines({"Replaces line feeds with <br> ", "  preserving your line spacing "});
        case item::FFButton:
            return tipLines(
                {"Sets this clip/script to be ", "  pasted/run after the form ", "  filling button "});
        case item::CopyColumn:
        case item::CopySheet:
            return tipLines({"Copies all the clips, preserving their positions ", "",
                             "  To copy only a selection of clips select them ",
                             "  right click in the selection and choose this ", "  option again "});
        default:
            return {};
    }
}

MenuclipsModel::MenuclipsModel(const ClipMenuItems& items) : items_(items) {}

bool MenuclipsModel::enabledAt(int position) const {
    return itemEnabled(kKeyboardOrder[std::size_t(position)]);
}

void MenuclipsModel::tick(core::TwipsPoint pointer, const core::TwipsBox& window,
                          double mainMonitorDpiScale) {
    if (closed_) return;
    enabled_ = true;
    if (pointerLeftMenu(pointer, window, mainMonitorDpiScale)) closed_ = true;
}

void MenuclipsModel::focusGained() {
    if (itemEnabled(item::Edit)) return;
    for (int p = 0; p < kCount; ++p) {
        if (enabledAt(p)) {
            position_ = p;
            return;
        }
    }
}

void MenuclipsModel::hover(int menuItem) {
    if (menuItem < 0 || menuItem >= kCount) return;
    position_ = positionOf(menuItem);
}

void MenuclipsModel::release(int menuItem, int button) {
    if (!enabled_ || closed_ || menuItem < 0 || menuItem >= kCount || !itemEnabled(menuItem)) return;
    choose(menuItem, button);
}

void MenuclipsModel::choose(int menuItem, int button) {
    answer_ = main_window::menuAnswer(items_, menuItem, button);
    closed_ = true;
}

// Down and Up: the next enabled item, round the ends; one full round at most.
void MenuclipsModel::step(int direction) {
    for (int k = 1; k <= kCount; ++k) {
        const int p = ((position_ + direction * k) % kCount + kCount) % kCount;
        if (enabledAt(p)) {
            position_ = p;
            return;
        }
    }
}

// Right and Left: the same row of the other column, else on in that direction, else back from
// the far end.
void MenuclipsModel::across(int direction) {
    if (direction > 0 ? position_ >= kColumnLength : position_ < kColumnLength) return;
    const int start = position_ + direction * kColumnLength;
    for (int p = start; p >= 0 && p < kCount; p += direction) {
        if (enabledAt(p)) {
            position_ = p;
            return;
        }
    }
    for (int k = 0; k < kCount; ++k) {
        const int p = direction > 0 ? kCount - 1 - k : k;
        if (enabledAt(p)) {
            position_ = p;
            return;
        }
    }
}

bool MenuclipsModel::keyUp(int key) {
    if (!enabled_ || closed_) return false;
    switch (key) {
        case Qt::Key_Escape:
            closed_ = true;
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!itemEnabled(highlightedItem())) return false;
            choose(highlightedItem(), 1);
            return true;
        case Qt::Key_Down:
            step(1);
            return false;
        case Qt::Key_Up:
            step(-1);
            return false;
        case Qt::Key_Right:
            across(1);
            return false;
        case Qt::Key_Left:
            across(-1);
            return false;
        default:
            break;
    }
    const auto offers = [this](int menuItem, const char* text) {
        const auto& it = items_[std::size_t(menuItem)];
        return it.enabled && it.caption.contains(QLatin1String(text));
    };
    if (key == Qt::Key_D) {
        if (offers(item::Delete, "Delete")) {
            choose(item::Delete, 1);
        } else if (offers(item::Sort, "&Deleted")) {
            choose(item::Sort, 1);
        }
        return false;
    }
    for (const LetterKey& letter : kLetterKeys) {
        if (key == letter.key && offers(letter.item, letter.text)) {
            choose(letter.item, 1);
            break;
        }
    }
    return false;
}

}  // namespace ovanta::menus_options
