// The program under X with a window manager: Ctrl+G opens the general options; F8 chosen there
// as the hot key (without a modifier) brings the hidden main window back when it is pressed. The
// preview that a hover brought up keeps out of the options' way while they are open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include "app/application.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "main_window/preview_window.h"
#include "menus_options/settings_form.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// Ctrl held around the key, as a hand does, in one run: the key may open a modal dialog while
// xdotool is waited for, and Ctrl must not stay down behind it.
bool ctrlKey(const char* key) {
    return xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("key"),
                    QString::fromLatin1(key), QStringLiteral("keyup"), QStringLiteral("ctrl")});
}

bool key(const char* name) {
    return xdotool({QStringLiteral("key"), QString::fromLatin1(name)});
}

menus_options::SettingsForm* shownSettingsForm() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<menus_options::SettingsForm*>(top);
        if (form && form->isVisible()) return form;
    }
    return nullptr;
}

bool clickAt(QWidget* widget) {
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

class GeneralOptionsOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(GeneralOptionsOnX11, CtrlGOpensTheOptionsAndTheChosenHotKeyShowsTheHiddenWindow) {
    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    platform::LinuxWindowSystem windows;
    ovanta::testing::bringToFront(windows, platform::WindowId(window->winId()));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window is not in front";

    // The dialog is modal: it is driven from a timer while its own loop runs.
    enum class Step { Open, ListFocused, KeyChosen, ModifierChosen, Closing };
    Step step = Step::Open;
    bool opened = false;
    QTimer driver;
    driver.setInterval(100);
    QElapsedTimer driving;
    QString shownKey;
    // xdotool is waited for while events are served: a tick must not start inside another.
    bool inTick = false;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        menus_options::SettingsForm* form = shownSettingsForm();
        if (!form || inTick) return;
        inTick = true;
        const auto done = qScopeGuard([&] { inTick = false; });
        if (!driving.isValid()) driving.start();
        shownKey = form->ListKey->currentText();
        // A step that never comes must not leave the dialog up for good.
        if (driving.elapsed() > 15000) form->reject();
        if (!form->isActiveWindow()) return;
        opened = true;
        const core::SettingsRecord& record = program.settings().Record;
        switch (step) {
            case Step::Open:
                // "A" takes the focus to the hot-key list, where typing picks an entry.
                if (key("a")) step = Step::ListFocused;
                break;
            case Step::ListFocused:
                if (form->focusWidget() != form->ListKey) break;
                // Typing in the closed list picks the entry that begins with the typed text.
                if (xdotool({QStringLiteral("type"), QStringLiteral("f8")})) step = Step::KeyChosen;
                break;
            case Step::KeyChosen:
                // A function key may go without a modifier.
                if (record.HotKeyCode == 308 && clickAt(form->ExtendedOption[0])) step = Step::ModifierChosen;
                break;
            case Step::ModifierChosen:
                if (record.HotKeyModifier == 0 && key("Escape")) step = Step::Closing;
                break;
            case Step::Closing:
                break;
        }
    });
    driver.start();
    ASSERT_TRUE(ctrlKey("g"));
    EXPECT_TRUE(waitUntil([&] { return step == Step::Closing && !shownSettingsForm(); }, 20000))
        << "opened " << opened << ", step " << int(step) << ", list at " << shownKey.toStdString() << ", hot key " << program.settings().Record.HotKeyCode
        << " with modifier " << program.settings().Record.HotKeyModifier;
    driver.stop();
    ASSERT_EQ(shownSettingsForm(), nullptr);
    EXPECT_EQ(program.settings().Record.HotKeyCode, 308);
    EXPECT_EQ(program.settings().Record.HotKeyModifier, 0);

    // Minimised, the main window is hidden; the hot key brings it back.
    window->showMinimized();
    ASSERT_TRUE(waitUntil([&] { return window->windowState().testFlag(Qt::WindowMinimized); }, 3000));
    ASSERT_TRUE(key("F8"));
    EXPECT_TRUE(waitUntil([&] { return !window->windowState().testFlag(Qt::WindowMinimized) && window->isVisible(); },
                          5000))
        << "F8 did not bring the main window back";
}

TEST_F(GeneralOptionsOnX11, ThePreviewStepsAsideWhileTheOptionsAreOpen) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    ovanta::testing::pause(1000);
    // At the screen's left edge, away from the dialog, so the pointer stays over the grid.
    const QString id = QString::number(window->winId());
    ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("40")}));
    platform::LinuxWindowSystem windows;
    ovanta::testing::bringToFront(windows, platform::WindowId(window->winId()));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000))
        << "the main window is not in front";

    using main_window::Viewer;
    for (int step = 1; step < 10 && !ovanta::testing::shownWindow<Viewer>(); ++step) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                 QString::number(window->width() * step / 10), QString::number(window->height() / 2)});
        waitUntil([] { return ovanta::testing::shownWindow<Viewer>() != nullptr; }, 500);
    }
    ASSERT_NE(ovanta::testing::shownWindow<Viewer>(), nullptr) << "no preview after the hover";

    // The dialog is modal: its life is watched from a timer while its own loop runs. A tick of
    // the preview's placement (300 ms) may pass before it steps aside.
    QElapsedTimer open;
    bool previewOverDialog = false;
    bool closing = false;
    QTimer watcher;
    watcher.setInterval(100);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        menus_options::SettingsForm* form = shownSettingsForm();
        if (!form || closing) return;
        if (!open.isValid()) open.start();
        if (open.elapsed() > 400 && ovanta::testing::shownWindow<Viewer>()) previewOverDialog = true;
        if (open.elapsed() < 2000) return;
        closing = true;
        form->reject();
    });
    watcher.start();
    ASSERT_TRUE(ctrlKey("g"));
    EXPECT_TRUE(waitUntil([&] { return closing && !shownSettingsForm(); }, 10000))
        << "the options never closed";
    watcher.stop();
    EXPECT_FALSE(previewOverDialog) << "the preview stood over the open options";
}

}  // namespace
