#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "app/application.h"
#include "core/formats/clip_description.h"
#include "core/look/first_run_windows.h"
#include "core/store/app_state.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"
#include "support/x11_receiver_process.h"

namespace ovanta::testing {

// The visible top-level window of the class, if one is shown.
template <class Window>
Window* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

inline bool movePointerTo(QPoint at) {
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

// A left click in the middle of the widget, as the user's pointer makes it.
inline bool clickOn(QWidget* widget) {
    if (!movePointerTo(widget->mapToGlobal(widget->rect().center()))) return false;
    waitUntil([] { return false; }, 200);
    return xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// The whole program run inside the test process, in a throwaway home whose data folder holds
// one generated sheet and nothing else.
class InProcessProgramTest : public ::testing::Test {
protected:
    // filledCells: the clips of the generated sheet; the default fills it.
    explicit InProcessProgramTest(int filledCells = tools::StoreLayout{}.clipsPerSheet) : filledCells_(filledCells) {}

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(writeOneSheetStore(clipData(), filledCells_));
    }
    void TearDown() override {
        if (window) window->close();
    }

    QString clipData() const { return home.dataFolder() + QStringLiteral("Clip_Data"); }

    // Starts the program and waits for its main window.
    void startProgram() {
        program = std::make_unique<app::Application>();
        ASSERT_EQ(program->start(), std::nullopt);
        window = program->editWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    }

    // The program started, its greeting of a new user closed.
    void startAndGreet() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (waitUntil([] { return shownWindow<core::NewUser>() != nullptr; }, 3000))
            shownWindow<core::NewUser>()->close();
    }

    // A picture clip as the editor writes one: the bitmap, and the thumbnail with the long trailer.
    static bool writePictureClip(const QString& data, const QString& description, const QImage& picture,
                                 QStringView name) {
        QDir().mkpath(QFileInfo(data).path());
        QFile dataFile(data);
        QFile descriptionFile(description);
        return dataFile.open(QIODevice::WriteOnly) && dataFile.write(core::encodeBmp(picture)) > 0 &&
               descriptionFile.open(QIODevice::WriteOnly) &&
               descriptionFile.write(core::makeThumbnail(picture, QSize(200, 150)).jpeg +
                                     core::longTrailer(u"a test", name, 0xFFFFFF)) > 0;
    }
    // The same in a cell of the generated sheet.
    void addPictureClip(int cell, const QImage& picture, const QString& name) {
        const QString sheet = clipData() + QStringLiteral("/Group0/");
        ASSERT_TRUE(writePictureClip(sheet + QStringLiteral("Group.%1").arg(cell),
                                     sheet + QStringLiteral("Thumb.%1").arg(cell), picture, name));
    }

    // The user works in the window: the watcher takes it as the paste target.
    void workIn(platform::WindowId target) {
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, target));
        ASSERT_TRUE(waitUntil([&] { return program->state().TargetWindow == target; }, 5000))
            << "the window did not become the paste target";
    }

    ThrowawayHome home;
    platform::LinuxWindowSystem windows;
    std::unique_ptr<app::Application> program;
    main_window::EditWindow* window = nullptr;

private:
    int filledCells_;
};

}  // namespace ovanta::testing
