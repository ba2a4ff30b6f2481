#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "main_window/edit_commands.h"
#include "main_window/spelling.h"

namespace ovanta::testing {

// The main window's find dialog, never answered.
class NoFinder : public main_window::FindDialog {
public:
    std::optional<QString> ShowFinderForm() override { return std::nullopt; }
};

// No spelling dictionary anywhere.
class NoDictionaries : public main_window::SpellEngines {
public:
    std::unique_ptr<main_window::SpellEngine> open(QString& missing) override {
        missing = QStringLiteral("no dictionary");
        return nullptr;
    }
};

}  // namespace ovanta::testing
