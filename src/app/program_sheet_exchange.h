#pragma once

#include <memory>

#include "core/store/sheet_exchange.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class PleaseWaitWindow;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileDialogs;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

struct ProgramSheetExchangeParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& store;    // the clip store, through the file layer
    platform::FileSystem& outside;  // the user's folders
    platform::FileDialogs& dialogs;
    platform::MessageBox& messages;
    main_window::EditWindowPort& mainWindow;
};

// The Tools menu's Export Sheet and Import Sheet on the sheet on screen: the folder chosen over
// the main window, the program's messages, the "Please wait." notice, and the sheet loaded again
// after an import.
class ProgramSheetExchange : private core::SheetExchangeDialogs {
public:
    explicit ProgramSheetExchange(ProgramSheetExchangeParts parts);
    ~ProgramSheetExchange() override;

    void ExportSheet();
    void ImportSheet();

private:
    QString BrowseForFolder() override;
    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void ShowPleaseWait(bool shown) override;

    QString sheetFolder() const;

    ProgramSheetExchangeParts p_;
    core::SheetExchange exchange_;
    std::unique_ptr<core::PleaseWaitWindow> notice_;
};

}  // namespace ovanta::app
