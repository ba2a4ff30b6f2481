#include "menus_options/view_menu.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/formats/ansi_codec.h"
#include "core/look/look_types.h"
#include "core/ports/main_menu_commands_port.h"
#include "core/store/app_state.h"
#include "core/store/view_names.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kViewChangeMs = 200;
constexpr int kPreviewItem = 10;
constexpr int kKeyboardItem = 11;
constexpr int kButtonsItem = 12;
constexpr int kGreenItem = 13;
constexpr int kYellowItem = 14;
constexpr int kBookmarkItem = 15;
constexpr int kLastUsedItem = 16;
constexpr int kTaskbarItem = 17;
constexpr int kMinimizeItem = 19;
constexpr int kBrowseItem = 20;
// The prefix "View <n>: " of a stored view label.
constexpr int kLabelPrefix = 8;
// "View <n>: " and 20 characters of name fit the 30-byte record.
constexpr int kNameBytes = 20;
constexpr int kPreviewCorners = 2;
constexpr int kPreviewByHand = 3;
constexpr int kMethodNumbers = 4;

const QStringList kEntries{QStringLiteral("  Rename"), QStringLiteral("  Options (This View)"),
                           QStringLiteral("  Cancel")};

qint16 toggled(qint16 value) {
    return value == -1 ? 0 : -1;
}
}  // namespace

std::vector<MenuItem> viewMenuItems(const QStringList& viewNames) {
    std::vector<MenuItem> items;
    for (int i = 0; i < 8; ++i)
        items.push_back({QStringLiteral("View &%1:").arg(i + 1), shownName(viewNames.value(i).mid(kLabelPrefix)),
                         QStringLiteral("Ctrl+F%1").arg(i + 1)});
    items.push_back({QStringLiteral("View &9:"), QStringLiteral("Hot Key Clips"), QStringLiteral("Ctrl+F9")});
    items.push_back({QStringLiteral("View 1&0:"), QStringLiteral("Macro Clips"), QStringLiteral("Ctrl+F10")});
    for (const char* text : {"Clip Preview Window", "Keyboard Pasting", "Function Buttons", "Green Popup Help",
                             "Yellow Popup Help", "Bookmark Finger Pointer", "Last Used Finger Pointer",
                             "Show on Taskbar", "Keep &On Top ", "Minimize &After Pasting",
                             "Graphic Clips on &This Sheet", "Exit"})
        items.push_back({QString::fromLatin1(text)});
    return items;
}

// MenuFrame: the three entries of a view's item menu, over the menu.
class ViewMenu::ItemMenu : public QWidget {
public:
    explicit ItemMenu(ViewMenu& menu) : QWidget(&menu), menu_(menu) {
        setObjectName(QStringLiteral("MenuFrame"));
        setMouseTracking(true);
        const QFontMetrics metrics(font());
        rowHeight_ = metrics.height() + 6;
        int width = 0;
        for (const QString& entry : kEntries) width = std::max(width, metrics.horizontalAdvance(entry));
        resize(width + 24, rowHeight_ * 3 + 2);
        hide();
    }
    QRect entryRect(int entry) const { return QRect(1, 1 + entry * rowHeight_, width() - 2, rowHeight_); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(core::colorFromRef(0xA6A6A6));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        for (int i = 0; i < 3; ++i) {
            if (i == menu_.popupItem()) painter.fillRect(entryRect(i), core::colorFromRef(0xFEECDD));
            painter.drawText(entryRect(i), Qt::AlignVCenter, kEntries[i]);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (const int entry = entryAt(event->position().toPoint()); entry >= 0) menu_.Menu_MouseMove(entry);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (const int entry = entryAt(event->position().toPoint()); entry >= 0) menu_.Menu_Click(entry);
    }

private:
    int entryAt(QPoint pos) const {
        const int entry = (pos.y() - 1) / rowHeight_;
        return pos.y() >= 1 && entry < 3 ? entry : -1;
    }
    ViewMenu& menu_;
    int rowHeight_ = 20;
};

ViewMenu::ViewMenu(MenuWindowServices services, ViewMenuHost& host, core::MainMenuCommandsPort& commands,
                   platform::FileSystem& files, QWidget* parent)
    : MenuWindow(0, viewMenuItems(host.ViewNames()), services, parent),
      host_(host),
      commands_(commands),
      files_(files) {
    setObjectName(QStringLiteral("NewMenuView"));
    setHelpLine(QStringLiteral("To  rename views, right click or space key."));
    itemMenu_ = new ItemMenu(*this);
    timerViewChange_ = services.clock.makeTimer(platform::TimerMode::SingleShot, [this] {
        timerViewChange_->stop();
        Clicked(model().keyItem(), 1);
    });
}

ViewMenu::~ViewMenu() = default;

void ViewMenu::Setup() {
    core::AppState& state = services().state;
    const core::ViewRecord& view = state.Views.CurrentView;
    const core::SettingsRecord& settings = state.Settings.Record;
    for (int i = 0; i < 10; ++i) setTicked(i, settings.CurrentView == i);
    CheckOverrides();
    setTicked(kMinimizeItem, view.AutoMinimize == -1);
    const bool onTop = view.OnTop == -1;
    host_.SetMainTopMost(onTop);
    setTicked(kKeepOnTopItem, onTop);
    setFlashing(kKeepOnTopItem, onTop);
    setTicked(kTaskbarItem, settings.ShowOnTaskbar == -1);
    setTicked(kGreenItem, settings.GreenPopupHelp != 1);
    setTicked(kYellowItem, settings.YellowPopupHelp != 1);
    setTicked(kLastUsedItem, settings.LastUsedPointer == -1);
    setTicked(kBookmarkItem, settings.BookmarkPointer == -1);
    Highlight(0);
}

void ViewMenu::CheckOverrides() {
    const core::ViewRecord& view = services().state.Views.CurrentView;
    setTicked(kPreviewItem, view.Viewer != 0);
    setTicked(kKeyboardItem, view.Keyboard != 0);
    setTicked(kButtonsItem, host_.AnyFunctionButtonShown());
}

bool ViewMenu::itemMenuShown() const {
    return !itemMenu_->isHidden();
}

bool ViewMenu::overlayShown() const {
    return itemMenuShown() || renameShown();
}

bool ViewMenu::viewChangePending() const {
    return timerViewChange_->isActive();
}

void ViewMenu::Highlight(int index) {
    MenuWindow::Highlight(index);
}

void ViewMenu::showItemMenu(int item) {
    renameItem_ = item;
    const QRect row = rowRect(item);
    itemMenu_->move(nameLeft(), row.y());
    popupItem_ = 0;
    itemMenu_->show();
    itemMenu_->raise();
    itemMenu_->update();
}

void ViewMenu::hideItemMenu() {
    itemMenu_->hide();
}

void ViewMenu::Clicked(int index, int button) {
    if (index < 0 || index >= kViewMenuItems) return;
    core::AppState& state = services().state;
    core::ViewRecord& view = state.Views.CurrentView;
    core::SettingsRecord& settings = state.Settings.Record;
    if (button == 2 && index <= 7) {
        if (renameShown()) return;
        showItemMenu(index);
        return;
    }
    if (itemMenuShown()) hideItemMenu();
    if (button != 1 || !model().item(index).enabled) return;

    if (index <= 9) {
        hideForCommand(false);
        commands_.MenuViewChangeView(index);
        unload();
        return;
    }
    switch (index) {
        case kPreviewItem: {
            if (model().item(index).ticked) {
                setTicked(index, false);
                view.Viewer = 0;
            } else {
                setTicked(index, true);
                const core::ViewToggleMemory& toggles = state.Views.CurrentViewToggles;
                view.Viewer = toggles.Viewer == 0 ? kPreviewCorners : toggles.Viewer;
                if (view.Viewer == kPreviewByHand) {
                    view.ViewerTop = toggles.ViewerTop;
                    view.ViewerLeft = toggles.ViewerLeft;
                    host_.MovePreview();
                }
            }
            host_.SaveView();
            return;
        }
        case kKeyboardItem: {
            const qint16 remembered = state.Views.CurrentViewToggles.Keyboard;
            if (model().item(index).ticked) {
                setTicked(index, false);
                host_.MovePasteLetters(0);
            } else {
                setTicked(index, true);
                if (remembered == kMethodNumbers) {
                    host_.MovePasteLetters(1);
                    host_.ShowSlotNumberLabels();
                    state.Views.ShowSlotNumbers = true;
                } else if (remembered >= 1 && remembered <= 3) {
                    host_.MovePasteLetters(remembered);
                } else {
                    host_.MovePasteLetters(2);
                }
            }
            // The method is the view's, as the view options keep it: it must outlive a restart.
            host_.SaveView();
            state.Views.CurrentViewToggles.Keyboard = remembered;
            host_.SaveToggles();
            return;
        }
        case kButtonsItem:
            if (model().item(index).ticked) {
                host_.HideFunctionButtons();
                setTicked(index, false);
            } else {
                setTicked(index, host_.RestoreFunctionButtons());
            }
            return;
        case kGreenItem:
        case kYellowItem: {
            quint8& setting = index == kGreenItem ? settings.GreenPopupHelp : settings.YellowPopupHelp;
            setting = setting == 0 ? 1 : 0;
            host_.SaveSettings();
            if (setting == 1) host_.CloseTips();
            setTicked(index, setting != 1);
            return;
        }
        case kBookmarkItem:
            commands_.MenuViewBookmark();
            setTicked(index, settings.BookmarkPointer == -1);
            return;
        case kLastUsedItem:
            commands_.MenuViewLastUsed();
            setTicked(index, settings.LastUsedPointer == -1);
            return;
        case kTaskbarItem:
            settings.ShowOnTaskbar = toggled(settings.ShowOnTaskbar);
            setTicked(index, settings.ShowOnTaskbar == -1);
            host_.SaveSettings();
            host_.SetTaskbarShown(settings.ShowOnTaskbar == -1);
            activateWindow();
            return;
        case kKeepOnTopItem: {
            view.OnTop = toggled(view.OnTop);
            host_.SaveView();
            const bool onTop = view.OnTop == -1;
            host_.SetMainTopMost(onTop);
            setTicked(index, onTop);
            setFlashing(index, onTop);
            if (onTop) {
                setWindowFlag(Qt::WindowStaysOnTopHint, true);
                show();
            }
            services().strip.SetViewCaptionFlashing(onTop);
            return;
        }
        case kMinimizeItem:
            view.AutoMinimize = toggled(view.AutoMinimize);
            host_.SaveView();
            setTicked(index, view.AutoMinimize == -1);
            return;
        case kBrowseItem:
            hideForCommand(true);
            commands_.MenuViewBrowseGraphics();
            unload();
            return;
        case kExitItem:
            exitRoad();
            return;
        default:
            return;
    }
}

void ViewMenu::exitRoad() {
    host_.ExitFromMenu();
    unload();
}

void ViewMenu::Menu_MouseMove(int entry) {
    if (entry < 0 || entry > 2 || entry == popupItem_) return;
    popupItem_ = entry;
    itemMenu_->update();
}

void ViewMenu::Menu_Click(int entry) {
    hideItemMenu();
    switch (entry) {
        case 0:
            showRename(renameItem_, model().item(renameItem_).name);
            return;
        case 1:
            setTimer1Enabled(false);
            host_.SetViewToEditRequest(10 + renameItem_);
            commands_.MenuOptionsThisView();
            CheckOverrides();
            setTimer1Enabled(true);
            return;
        default:
            return;
    }
}

bool ViewMenu::renameAccepts(const QString& text) const {
    return core::isAnsiEncodable(text) && core::toAnsi(text).size() <= kNameBytes;
}

void ViewMenu::commitRename() {
    const QString name = renameText().trimmed();
    model().item(renameItem_).name = name;
    hideRename();
    update();
    QString label = model().item(renameItem_).text;
    label.remove(QLatin1Char('&'));
    label += QLatin1Char(' ') + name;
    QStringList& names = host_.ViewNames();
    while (names.size() <= renameItem_) names << QString();
    names[renameItem_] = label;
    core::WriteViewName(files_, services().state.DataFolder, renameItem_, label);
    if (renameItem_ == services().state.Settings.Record.CurrentView) host_.RefreshCaption();
}

void ViewMenu::delayedClick() {
    timerViewChange_->start(kViewChangeMs);
}

void ViewMenu::keyDown(int keyCode, int shift) {
    if (keyCode == vk::Enter) return;
    if (itemMenuShown()) {
        if (keyCode == vk::Down) Menu_MouseMove((popupItem_ + 1) % 3);
        if (keyCode == vk::Up) Menu_MouseMove((popupItem_ + 2) % 3);
        return;
    }
    MenuWindow::keyDown(keyCode, shift);
}

void ViewMenu::keyUp(int keyCode, int) {
    if (keyCode == vk::Escape) {
        if (itemMenuShown())
            hideItemMenu();
        else if (renameShown())
            hideRename();
        else
            closeByEscape();
        return;
    }
    if ((keyCode == vk::Right || keyCode == vk::Left) && !renameShown()) {
        moveToNeighbour(keyCode == vk::Right);
        return;
    }
    if (itemMenuShown()) {
        if (keyCode == vk::Enter) Menu_Click(popupItem_);
        if (keyCode == 'R') Menu_Click(0);
        if (keyCode == 'O') Menu_Click(1);
        if (keyCode == 'C') Menu_Click(2);
        return;
    }
    if (renameShown()) {
        if (keyCode == vk::Enter) commitRename();
        return;
    }
    if (keyCode == vk::Enter) {
        if (model().keyItem() == kExitItem)
            exitRoad();
        else
            delayedClick();
        return;
    }
    if (const std::optional<int> digit = menuDigit(keyCode)) {
        Highlight(*digit == 0 ? 9 : *digit - 1);
        delayedClick();
        return;
    }
    if (keyCode == vk::Space || keyCode == 'M') {
        Clicked(model().keyItem(), 2);
        return;
    }
    static const QString kLetters = QStringLiteral("CKFGYBLSOAT");
    const int letter = keyCode >= 'A' && keyCode <= 'Z' ? int(kLetters.indexOf(QChar(keyCode))) : -1;
    if (letter >= 0) {
        const int item = kPreviewItem + letter;
        Highlight(item);
        if (item == kKeyboardItem) repaint();
        Clicked(item, 1);
        return;
    }
    if (keyCode == 'E' || keyCode == 'X') exitRoad();
}

}  // namespace ovanta::menus_options
