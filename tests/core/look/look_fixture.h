#pragma once

#include <QRect>
#include <QString>

#include "core/look/look_environment.h"
#include "core/store/settings_store.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/fake_text_measure.h"

namespace ovanta::testing {

// The look's shared services with doubles: two monitors side by side, the left one primary at
// scale 1 and the right one at 1.5; default settings; an 8 x 16-pixel fixed-pitch font; the
// pointer where the test puts it.
struct LookFixture {
    FakeMessageBox messages;
    FakeSound sound;
    FakeTextMeasure measure;
    core::SettingsRecord record = core::loadSettingsBytes({}).state.Record;
    core::MonitorTable table = makeTable();
    QString programFolder = QStringLiteral("/nonexistent-program-folder");
    core::LookEnvironment env{{messages, sound, measure}, record, table, programFolder};
    QPoint pointer{5000, 5000};
    bool leftButton = false;

    LookFixture() {
        env.pointerPosition = [this] { return pointer; };
        env.leftButtonDown = [this] { return leftButton; };
    }

    static core::MonitorTable makeTable() {
        core::MonitorTable table;
        table.RebuildMonitorTable(
            {{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1920, 1080), false, 1.5}});
        table.SetupDpiScaling();
        table.LoadMonitorScales({});
        return table;
    }
};

}  // namespace ovanta::testing
