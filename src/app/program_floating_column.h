#pragma once

#include <QString>

#include <memory>

#include "main_window/floating_column.h"

namespace ovanta::core {
class ClipMoves;
class ProtectionPort;
class SearchClips;
class SheetCopy;
}  // namespace ovanta::core

namespace ovanta::app {

// What the floating column asks of the program: the store's parts that keep the open column's
// folder learn it, and the column asks whether a master-password dialog is up.
class ProgramFloatingColumnHost : public main_window::FloatingColumnHost {
public:
    struct Parts {
        // Made once the store is: they are reached at each change.
        const std::unique_ptr<core::ClipMoves>& moves;
        const std::unique_ptr<core::SheetCopy>& sheetCopy;
        const std::unique_ptr<core::SearchClips>& search;
        core::ProtectionPort& protection;
    };
    explicit ProgramFloatingColumnHost(Parts parts) : p_(parts) {}

    void FloatingColumnFolderChanged(const QString& folder) override;
    bool PasswordDialogOpen() override;

private:
    Parts p_;
};

}  // namespace ovanta::app
