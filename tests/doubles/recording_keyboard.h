/*
 * Stands in for what surrounds the main window's keys by turning the calls they cause into lines
 * of text in one list. Commands() and Letters() hand back this same object, so menu commands,
 * paste letters and button releases land in `calls` in the order they were made. Questions are
 * answered from public fields or with a fixed false and leave no line; PasteLetterTyped is the
 * exception and does both. The answers change when the test changes the fields, not through the
 * recorded calls.
 */
#pragma once

#include <QPoint>
#include <QStringList>

#include <set>

#include "main_window/floating_column_keys.h"
#include "main_window/key_dispatch.h"

namespace ovanta::testing {

// What the main window's keys reach beyond it, written down: the commands, the paste letters,
// the function buttons (those in `shown` count as shown), the view file and the pointer.
class RecordingKeyboard : public main_window::KeyboardCompanions,
                          public main_window::KeyCommands,
                          public main_window::PasteLetterKeys,
                          public main_window::ListKeyPort {
public:
    // One entry per recorded call: the method name, then its arguments separated by spaces, so
    // OpenMenu(2) is kept as "OpenMenu 2". A test that compares entries depends on this exact
    // spelling.
    QStringList calls;
    std::set<main_window::FunctionButton> shown;
    // The floating column's buttons in sight.
    QPoint mouse{-1, -1};
    // StopSearch adds its line without clearing this flag, so SearchActive goes on answering true
    // until the test resets it.
    bool searchActive = false;
    bool moveListHoldsClips = false;

    main_window::KeyCommands& Commands() override { return *this; }
    main_window::PasteLetterKeys& Letters() override { return *this; }
    bool ButtonShown(main_window::FunctionButton button) override { return shown.count(button) > 0; }
    void ReleaseButton(main_window::FunctionButton button) override {
        // The button is written as its enum number and is not taken out of `shown`, so ButtonShown
        // answers the same before and after the release.
        calls << QStringLiteral("ReleaseButton %1").arg(int(button));
    }
    void SaveView() override { calls << "SaveView"; }
    // The position goes to `mouse` and not to `calls`; a second move overwrites the first.
    void MoveMouse(const QPoint& screenPixels) override { mouse = screenPixels; }

    void OpenMenu(int index) override { calls << QStringLiteral("OpenMenu %1").arg(index); }
    void MenuEditCut() override { calls << "MenuEditCut"; }
    void MenuEditCopy() override { calls << "MenuEditCopy"; }
    void MenuEditPaste() override { calls << "MenuEditPaste"; }
    void MenuEditDelete() override { calls << "MenuEditDelete"; }
    void MenuEditSelectAll() override { calls << "MenuEditSelectAll"; }
    void MenuEditFind() override { calls << "MenuEditFind"; }
    void MenuEditFindNext() override { calls << "MenuEditFindNext"; }
    void MenuEditClearYellow() override { calls << "MenuEditClearYellow"; }
    void MenuEditBulk2() override { calls << "MenuEditBulk2"; }
    void MenuToolsBackup() override { calls << "MenuToolsBackup"; }
    void MenuToolsYPStartNow() override { calls << "MenuToolsYPStartNow"; }
    void MenuViewChangeView(int view) override { calls << QStringLiteral("MenuViewChangeView %1").arg(view); }
    void MenuOptionsOptionsGeneral() override { calls << "MenuOptionsOptionsGeneral"; }
    void MenuOptionsThisView() override { calls << "MenuOptionsThisView"; }
    void MenuOptionsEncrypt() override { calls << "MenuOptionsEncrypt"; }
    void MenuOptionsOneDrive() override { calls << "MenuOptionsOneDrive"; }
    bool SearchActive() override { return searchActive; }
    void StopSearch() override { calls << "StopSearch"; }
    bool CellsToPaste() override { return false; }
    bool IsCloudDataFolder() override { return false; }

    void KeyboardTwo(int keyCode) override { calls << QStringLiteral("KeyboardTwo %1").arg(keyCode); }
    void KeyboardThree(int keyCode) override { calls << QStringLiteral("KeyboardThree %1").arg(keyCode); }
    bool PasteLetterTyped(int keyCode, int shift) override {
        // The chained arg() calls fill %1 first and %2 next: key code 65 with shift 1 gives
        // "PasteLetterTyped 65 1". The false answer does not depend on the key.
        calls << QStringLiteral("PasteLetterTyped %1 %2").arg(keyCode).arg(shift);
        return false;
    }
    bool TakePasteLettersMoved() override { return false; }
    void RedrawPasteLettersVertically() override { calls << "RedrawPasteLettersVertically"; }
    void RedrawPasteLettersHorizontally() override { calls << "RedrawPasteLettersHorizontally"; }

    void HideListButtons() override { calls << "HideListButtons"; }
    bool MoveListHoldsClips() override { return moveListHoldsClips; }
};

}  // namespace ovanta::testing
