// The real program under X on a data folder whose macro sheet holds three macros in
// "Macros.dat": the macro view shows each abbreviation on the label beside its clip, and
// neither switching views nor ending the program changes a byte of the file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/application.h"
#include "capture_paste/hot_key_tables.h"
#include "core/formats/clip_description.h"
#include "core/session/shutdown.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "store_generator.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::waitUntil;

constexpr int kMacroView = capture_paste::kMacroView;

// label, cell and abbreviation of each macro; the records stand out of label order, as
// another program may have written them.
const std::vector<capture_paste::MacroEntry> kMacros{{"teh", 224, 37}, {"sig", 100, 1}, {"addr", 101, 2}};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class MacroViewOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data"), 20));
        const QString folder = macroFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const capture_paste::MacroEntry& macro : kMacros) {
            const QString name = QStringLiteral("clip %1").arg(macro.Cell);
            ASSERT_TRUE(writeFile(folder + QStringLiteral("/Group.%1").arg(macro.Cell),
                                  QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)));
            ASSERT_TRUE(writeFile(folder + QStringLiteral("/Thumb.%1").arg(macro.Cell),
                                  core::textClipDescription(name, {}, name, 0x80FF80)));
        }
        macros = capture_paste::writeMacroRecords(kMacros);
        ASSERT_TRUE(writeFile(macrosFile(), macros));
    }

    QString macroFolder() const { return home.dataFolder() + QStringLiteral("Clip_Data/Group21"); }
    QString macrosFile() const { return macroFolder() + QStringLiteral("/Macros.dat"); }

    ovanta::testing::ThrowawayHome home;
    QByteArray macros;
};

// Each abbreviation stands on the label at the left of its clip's cell.
void expectMacrosOnTheirCells(main_window::EditWindow& window) {
    const auto& labels = window.gridLayout().hotKeyLabels();
    for (const capture_paste::MacroEntry& macro : kMacros) {
        SCOPED_TRACE(macro.Abbreviation.toStdString());
        const main_window::GridLabel& label = labels[std::size_t(macro.LabelIndex)];
        EXPECT_TRUE(label.visible);
        EXPECT_EQ(label.caption, macro.Abbreviation);
        EXPECT_EQ(label.tag, macro.Cell);
        const core::TwipsBox cell = window.CellRect({CellGrid::Sheet, macro.Cell});
        EXPECT_EQ(int(label.place.Top), int(cell.Top));
        EXPECT_EQ(int(label.place.Left + label.place.Width), int(cell.Left));
        EXPECT_EQ(window.CellCaption({CellGrid::Sheet, macro.Cell}),
                  QStringLiteral("clip %1").arg(macro.Cell));
    }
    EXPECT_TRUE(window.MacroViewShown());
}

TEST_F(MacroViewOnX11, TheMacroViewShowsTheMacrosAndNoSwitchOrEndRewritesTheirFile) {
    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    const auto switchTo = [&](int view) {
        program.runTrayCommand({QString(), core::TrayCommand::View, view});
        EXPECT_EQ(program.state().Settings.Record.CurrentView, view);
        EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }));
    };

    switchTo(kMacroView);
    expectMacrosOnTheirCells(*window);
    switchTo(0);
    EXPECT_FALSE(window->MacroViewShown());
    EXPECT_EQ(readFile(macrosFile()), macros) << "leaving the macro view";
    switchTo(kMacroView);
    expectMacrosOnTheirCells(*window);

    QTimer::singleShot(0, qApp, [&program] {
        program.runTrayCommand({QStringLiteral("Exit"), core::TrayCommand::Exit});
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(program.shutdownRoad().finished());
    EXPECT_EQ(readFile(macrosFile()), macros) << "ending in the macro view";
}

}  // namespace
