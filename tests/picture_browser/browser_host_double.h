#pragma once

// What the browsers ask of the program, as their tests answer it.
#include <QStringList>

#include "picture_browser/picture_browsers.h"
#include "picture_browser/sheet_double.h"

namespace ovanta::picture_browser {

class HostDouble : public PictureBrowsersHost {
public:
    QStringList messages;
    int exclamations = 0;
    SheetDouble sheet;
    QString picked;
    QString BrowseForFolder(QWidget*) override { return picked; }
    void playExclamation() override { ++exclamations; }
    bool swallow = false;
    bool& swallowKeyPress() override { return swallow; }
    QStringList copied;  // what went to the clipboard
    void copyUnicodeText(const QString& text) override { copied << text; }
    QStringList justLoading;
    void showJustLoading(const QString& name, QWidget*) override { justLoading << name; }
    void showMessage(const QString& text) override { messages << text; }
    bool emergencyExit() override { return false; }
    double monitorScaleAt(QPoint) override { return 1.0; }
    core::MonitorInfo mainWindowMonitor() override { return monitor; }
    core::MonitorInfo floatingColumnMonitor() override { return monitor; }
    core::TwipsPoint mainWindowCorner() override { return {1500, 1200}; }
    BrowsedCells& sheetCells(core::SheetBrowserSource) override { return sheet; }
    void RestoreMarkedCell() override {}
    core::MonitorInfo monitor{0, 0, 0, 16200, 0, 28800, 28800, 16200};
};

class NoOperations : public PictureOperationsPort {
public:
    bool IsPictureOpening() override { return false; }
    void ShowImportForm() override {}
};

}  // namespace ovanta::picture_browser
