#pragma once

#include <QStringList>

#include "core/ports/drop_down_menus_port.h"

namespace ovanta::testing {

// The drop-down menu windows, written down: which label's menu is shown and unloaded.
class RecordingDropDowns : public core::DropDownMenusPort {
public:
    QStringList calls;
    int open = 0;

    void ShowDropDown(int label) override {
        calls << QStringLiteral("Show %1").arg(label);
        open = label + 1;
    }
    void UnloadDropDown() override {
        calls << QStringLiteral("Unload");
        open = 0;
    }
    int OpenMenu() override { return open; }
};

}  // namespace ovanta::testing
