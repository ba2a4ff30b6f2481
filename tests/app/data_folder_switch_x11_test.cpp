// The program under X with a window manager: the user opens "Backup and Restore" with Ctrl+B,
// types another folder, and moves the data there or uses it for data. The copies made after
// that land in the new folder, each in a slot and in the history, beside the clips that folder
// held already, and none in the old one.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/look/first_run_windows.h"
#include "core/look/message_box_window.h"
#include "core/store/clip_store_paths.h"
#include "platform/clipboard.h"
#include "protection/backup_window.h"
#include "support/in_process_program.h"
#include "support/sheet_store.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::clickOn;
using ovanta::testing::pause;
using ovanta::testing::shownWindow;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

constexpr int kCopies = 10;
constexpr int kEarlierClips = 3;
constexpr int kTwoTicksMs = 2500;
constexpr int kMoveButton = 0;
constexpr int kUseButton = 1;

QString copyText(int i) {
    return QStringLiteral("copy %1 after the switch").arg(i);
}

QString earlierText(int slot) {
    return QStringLiteral("earlier clip %1").arg(slot);
}

// Text clips in the first slots and the first history cells of a store, as captures leave them.
bool writeEarlierClips(const QString& store) {
    for (int k = 0; k < kEarlierClips; ++k) {
        const QString text = earlierText(k);
        const QByteArray data = core::formatListClipData(
            {{platform::clipboard_format::UnicodeText, QString(), platform::toUnicodeTextFormat(text)}});
        const QByteArray description = core::textClipDescription(text, {}, text, 0xFFFFFF);
        for (const core::ClipFileSet& files : {core::slotFiles(store + QStringLiteral("/Clips"), k),
                                               core::cellFiles(store + QStringLiteral("/Group99"), k)}) {
            if (!ovanta::testing::writeStoreFile(files.data, data) ||
                !ovanta::testing::writeStoreFile(files.description, description))
                return false;
        }
    }
    return true;
}

QString clipText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const core::ClipDataFile clip = core::parseClipDataFile(file.readAll());
    const core::ClipFormatBlock* text = clip.findBlock(qint32(platform::clipboard_format::UnicodeText));
    return text ? platform::fromUnicodeTextFormat(text->data) : QString();
}

// One line each, as a failure prints them.
std::string lines(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')).toStdString();
}

// Every file under the folder with its size, so that a write anywhere in it shows.
QStringList filesUnder(const QString& folder) {
    QStringList found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                                             QDir::Hidden | QDir::System)) {
        if (entry.isDir()) {
            for (const QString& inner : filesUnder(entry.filePath()))
                found << entry.fileName() + QLatin1Char('/') + inner;
        } else {
            found << entry.fileName() + QLatin1Char(' ') + QString::number(entry.size());
        }
    }
    found.sort();
    return found;
}

class DataFolderSwitchOnX11 : public ovanta::testing::InProcessProgramTest,
                              public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        copiers.clear();
        InProcessProgramTest::TearDown();
    }

    // Ctrl+B in the main window, the folder typed after "Enter Folder", then the action's button;
    // a move ends on its message, which OK closes. The window is modal: a timer takes each step
    // once the window is ready for it.
    void switchTo(const QString& folder, int button) {
        struct Step {
            std::function<bool(protection::BackupWindow&)> ready;
            std::function<bool(protection::BackupWindow&)> act;
        };
        std::vector<Step> steps{
            {[](auto&) { return true; }, [](auto& w) { return clickOn(w.TypeBtn); }},
            {[](auto& w) { return w.Text1->isVisible() && w.Text1->hasFocus(); },
             [&](auto&) {
                 return xdotool(
                     {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), folder});
             }},
            {[&](auto& w) { return w.Text1->text() == folder; },
             [](auto& w) { return clickOn(w.TextOKBtn); }},
            {[=](auto& w) { return w.MoveBtn[button]->isVisible() && w.MoveBtn[button]->isEnabled(); },
             [=](auto& w) { return clickOn(w.MoveBtn[button]); }},
            {[](auto& w) { return w.EndBtn->isVisible(); },
             [this](auto& w) {
                 endMessage = w.EndMessage->text();
                 return clickOn(w.EndBtn);
             }},
        };
        if (button != kMoveButton) steps.pop_back();
        QElapsedTimer running;
        running.start();
        std::size_t next = 0;
        bool busy = false;
        bool opened = false;
        QString stuck;
        QTimer driver;
        driver.setInterval(100);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* backup = shownWindow<protection::BackupWindow>();
            if (busy || !backup || next == steps.size()) return;
            opened = true;
            // The test's own wait runs under the window's loop: the window closes for it.
            if (running.elapsed() > 30000) {
                stuck = backup->DataDisplay->text();
                backup->reject();
                return;
            }
            if (!steps[next].ready(*backup)) return;
            busy = true;
            if (steps[next].act(*backup)) ++next;
            busy = false;
        });
        driver.start();
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+b")}));
        // Runs inside the window's own loop until it closes.
        const bool closed = waitUntil(
            [&] { return opened && next == steps.size() && !shownWindow<protection::BackupWindow>(); },
            30000);
        driver.stop();
        ASSERT_TRUE(opened) << "no backup window opened";
        ASSERT_TRUE(closed && stuck.isEmpty())
            << "stopped before step " << next << " with " << stuck.toStdString() << " shown";
        if (button == kMoveButton) {
            EXPECT_TRUE(endMessage.startsWith(QStringLiteral("Move Complete !"))) << endMessage.toStdString();
        }
        ASSERT_TRUE(waitUntil([&] { return window->ClipboardTimer->isActive(); }, 3000))
            << "the watcher runs again";
    }

    // Ten texts copied in another program, each waited for in the history of `store`.
    void copyTenInto(const QString& store) {
        for (int i = 0; i < kCopies; ++i) {
            copiers.push_back(startXclipCopy(copyText(i).toUtf8()));
            ASSERT_TRUE(copiers.back());
            const QString cell = store + QStringLiteral("/Group99/Group.%1").arg(kEarlierClips + i);
            waitUntil([&] { return QFile::exists(cell); }, kTwoTicksMs);
        }
        pause(kTwoTicksMs);
    }

    // The ten copies come before the slots that the store held, newest first, and after its
    // history, oldest first.
    static void expectTheTenIn(const QString& store) {
        QStringList slotsExpected;
        QStringList historyExpected;
        for (int k = 0; k < kEarlierClips; ++k) historyExpected << earlierText(k);
        for (int i = 0; i < kCopies; ++i) {
            slotsExpected.prepend(copyText(i));
            historyExpected << copyText(i);
        }
        for (int k = 0; k < kEarlierClips; ++k) slotsExpected << earlierText(k);
        QStringList slotTexts;
        QStringList history;
        for (int k = 0; k < kCopies + kEarlierClips; ++k) {
            slotTexts << clipText(core::slotFiles(store + QStringLiteral("/Clips"), k).data);
            history << clipText(core::cellFiles(store + QStringLiteral("/Group99"), k).data);
        }
        EXPECT_EQ(lines(slotTexts), lines(slotsExpected));
        EXPECT_EQ(lines(history), lines(historyExpected));
        EXPECT_EQ(QDir(store + QStringLiteral("/Clips")).entryList({"Clip*.img"}, QDir::Files).size(),
                  kCopies + kEarlierClips);
    }

    // Notes and closes every message box while the test runs.
    void watchMessages() {
        boxes.setInterval(100);
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            if (auto* box = shownWindow<core::MessageBoxWindow>()) {
                messages << box->Msg()->text();
                box->accept();
            }
        });
        boxes.start();
    }

    QTemporaryDir elsewhere;
    std::vector<std::unique_ptr<QProcess>> copiers;
    QTimer boxes;
    QStringList messages;
    QString endMessage;
};

// The old folder as the switch left it: emptied by a move, untouched by a use. Neither the copies
// nor anything else of the program writes there afterwards. The folder in use holds three clips
// in its slots and its history before the copies: moved along from the old one, or there
// already for a use.
TEST_P(DataFolderSwitchOnX11, TenCopiesLandInTheNewFolderAndNoneInTheOld) {
    const int button = GetParam();
    ASSERT_TRUE(elsewhere.isValid());
    const QString oldStore = clipData();
    // The user names a folder; the clip data go into its "Clip_Data".
    const QString chosen = elsewhere.filePath(QStringLiteral("Chosen data"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const QString newStore = chosen + QStringLiteral("/Clip_Data");
    ASSERT_TRUE(writeEarlierClips(button == kMoveButton ? oldStore : newStore));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    watchMessages();
    const QStringList oldBefore = filesUnder(oldStore);

    ASSERT_NO_FATAL_FAILURE(switchTo(chosen, button));
    EXPECT_EQ(program->state().ClipDataFolder, newStore + QLatin1Char('/'));
    const QStringList oldAfterSwitch = filesUnder(oldStore);
    if (button == kMoveButton) {
        EXPECT_TRUE(QFile::exists(newStore + QStringLiteral("/Group0/Group.0"))) << "the sheet was moved";
    } else {
        EXPECT_EQ(lines(oldAfterSwitch), lines(oldBefore)) << "a use leaves the old folder as it was";
    }

    ASSERT_NO_FATAL_FAILURE(copyTenInto(newStore));
    expectTheTenIn(newStore);
    EXPECT_EQ(lines(filesUnder(oldStore)), lines(oldAfterSwitch)) << "nothing is written to the old folder";
    EXPECT_EQ(lines(messages), "");
}

INSTANTIATE_TEST_SUITE_P(MoveAndUse, DataFolderSwitchOnX11, ::testing::Values(kMoveButton, kUseButton),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kMoveButton ? "Move" : "Use");
                         });

}  // namespace
