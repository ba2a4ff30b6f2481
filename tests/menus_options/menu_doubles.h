// Recording doubles of what the Edit, Font, Tools and Help menus call.
#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

#include "core/ports/main_menu_commands_port.h"
#include "menus_options/edit_menu.h"
#include "menus_options/menu_window.h"
#include "menus_options/options_copy_doubles.h"
#include "menus_options/sheet_menu.h"
#include "menus_options/tools_menu.h"
#include "menus_options/view_menu.h"

namespace ovanta::menus_options {

// The strip as a menu sees it: fixed label places on one 1920 x 1080 monitor; the moves and
// unloads recorded by name, the View caption's flashing apart.
class RecordingStrip : public MenuStripAccess {
public:
    QStringList calls;
    QList<bool> flashing;
    void MoveToNeighbour(int label, bool rightwards) override {
        calls << QStringLiteral("MoveToNeighbour %1 %2").arg(label).arg(rightwards ? "R" : "L");
    }
    void UnloadStripCopy() override { calls << "UnloadStripCopy"; }
    QRect labelScreenRect(int label) override { return QRect(100 + 60 * label, 40, 58, 20); }
    QRect monitorRect() override { return QRect(0, 0, 1920, 1080); }
    void SetViewCaptionFlashing(bool on) override { flashing << on; }
};

// Every command recorded by name; the clearing questions answer with `clearAnswer` in
// DialogResult (6 Yes, 7 No).
class RecordingMenuCommands : public core::MainMenuCommandsPort {
public:
    explicit RecordingMenuCommands(qint32& dialogResult) : dialogResult_(dialogResult) {}
    QStringList calls;
    int clearAnswer = 7;

    void MenuCopyCopyWhat(int mode) override { calls << QStringLiteral("MenuCopyCopyWhat %1").arg(mode); }
    void MenuViewChangeView(int view) override { calls << QStringLiteral("MenuViewChangeView %1").arg(view); }
    void MenuOptionsOptionsGeneral() override { calls << "MenuOptionsOptionsGeneral"; }
    void MenuOptionsThisView() override { calls << "MenuOptionsThisView"; }
    void MnuShowClick(int index) override { calls << QStringLiteral("MnuShowClick %1").arg(index); }
    void MenuViewBookmark() override { calls << "MenuViewBookmark"; }
    void MenuViewLastUsed() override { calls << "MenuViewLastUsed"; }
    void MenuViewBrowseGraphics() override { calls << "MenuViewBrowseGraphics"; }
    void MenuFontChangeFont() override { calls << "MenuFontChangeFont"; }
    void MenuFontFontSize() override { calls << "MenuFontFontSize"; }
    void MenuFontBold() override { calls << "MenuFontBold"; }
    void MenuFontSML(int step) override { calls << QStringLiteral("MenuFontSML %1").arg(step); }
    void MenuToolsBackup() override { calls << "MenuToolsBackup"; }
    void MenuToolsColorPick() override { calls << "MenuToolsColorPick"; }
    void MenuToolsRemind() override { calls << "MenuToolsRemind"; }
    void MenuToolsPlaceMark() override { calls << "MenuToolsPlaceMark"; }
    void MenuToolsSaveScreenShots() override { calls << "MenuToolsSaveScreenShots"; }
    void MenuToolsImport() override { calls << "MenuToolsImport"; }
    void MenuToolsBrowsePasteGraphics() override { calls << "MenuToolsBrowsePasteGraphics"; }
    void MenuToolsYPStartNow() override { calls << "MenuToolsYPStartNow"; }
    void MenuToolsYPStart(int mode) override { calls << QStringLiteral("MenuToolsYPStart %1").arg(mode); }
    void MenuToolsClearWinClipboard() override { calls << "MenuToolsClearWinClipboard"; }
    void MenuToolsClearClipboardAuto(int minutes) override {
        calls << QStringLiteral("MenuToolsClearClipboardAuto %1").arg(minutes);
    }
    void MenuToolsClearHist() override {
        calls << "MenuToolsClearHist";
        dialogResult_ = clearAnswer;
    }
    void MenuToolsClearDel() override {
        calls << "MenuToolsClearDel";
        dialogResult_ = clearAnswer;
    }

private:
    qint32& dialogResult_;
};

using recording::RecordingOptionsCopyCommands;

class RecordingEditHost : public EditMenuHost {
public:
    EditMenuFacts facts;
    QStringList calls;
    // Runs inside every command, to look at the menu while it runs.
    std::function<void()> duringCommand = [] {};
    EditMenuFacts Facts() override { return facts; }
    void HideViewer() override { calls << "HideViewer"; }
    void DropCellJump() override { calls << "DropCellJump"; }
    void MenuEditCut() override {
        calls << "MenuEditCut";
        duringCommand();
    }
    void MenuEditCopy() override {
        calls << "MenuEditCopy";
        duringCommand();
    }
    void MenuEditPaste() override {
        calls << "MenuEditPaste";
        duringCommand();
    }
    void MenuEditFind() override {
        calls << "MenuEditFind";
        duringCommand();
    }
    void MenuEditFindNext() override {
        calls << "MenuEditFindNext";
        duringCommand();
    }
    void MenuEditSelectAll() override {
        calls << "MenuEditSelectAll";
        duringCommand();
    }
    void MenuEditDelete() override {
        calls << "MenuEditDelete";
        duringCommand();
    }
    void MenuEditClearYellow() override {
        calls << "MenuEditClearYellow";
        duringCommand();
    }
    void MenuEditBulk1() override {
        calls << "MenuEditBulk1";
        duringCommand();
    }
    void MenuEditBulk2() override {
        calls << "MenuEditBulk2";
        duringCommand();
    }
};

class RecordingToolsHost : public ToolsMenuHost {
public:
    bool alarmSet = false;
    bool markerOpen = false;
    QStringList calls;
    bool AlarmSet() override { return alarmSet; }
    bool MarkerOpen() override { return markerOpen; }
    void PutToolsCaptionBack() override { calls << "PutToolsCaptionBack"; }
    void ExportSheet() override { calls << "ExportSheet"; }
    void ImportSheet() override { calls << "ImportSheet"; }
};

// The View and Sheet menus' hosts, for tests that do not open those menus.
class UnusedViewSheetHosts : public ViewMenuHost, public SheetMenuHost {
public:
    QStringList names;
    QStringList& ViewNames() override { return names; }
    void SaveView() override {}
    void SaveToggles() override {}
    void SaveSettings() override {}
    void MovePasteLetters(int) override {}
    void ShowSlotNumberLabels() override {}
    bool AnyFunctionButtonShown() override { return false; }
    void HideFunctionButtons() override {}
    bool RestoreFunctionButtons() override { return false; }
    void CloseTips() override {}
    void MovePreview() override {}
    void SetMainTopMost(bool) override {}
    void SetTaskbarShown(bool) override {}
    void RefreshCaption() override {}
    void SetViewToEditRequest(int) override {}
    void ExitFromMenu() override {}
    void ShowSheetOfLetter(int) override {}
    void SheetRenamed(const QString&) override {}
    void SetBusyPointer(bool) override {}
};

}  // namespace ovanta::menus_options
