#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include "core/formats/view_records.h"

namespace ovanta::core {
class FileLayer;
struct AppState;
}  // namespace ovanta::core

namespace ovanta::text_editor {

// The twelve switches of a clean-up set, in the order the dialogs show them.
enum class CleanSwitch { Eml, Html, Ascii, SingleReturns, WordWrap, Spaces, BlankLines, LineFeed, OnePara, Upper, Lower, Proper };

struct CleanSwitchInfo {
    CleanSwitch Switch;
    const char* Key;                         // its name when copied to all views
    quint8 core::TextCleanOptions::*Field;
    const char* TxtCaption;                  // "Txt Button Options"
    const char* AutoCaption;                 // "Text Processing Options"
    char TxtLetter;                          // its letter key in each dialog; 0: none
    char AutoLetter;
};

const std::array<CleanSwitchInfo, 12>& cleanSwitches();
const CleanSwitchInfo& cleanSwitch(CleanSwitch which);

// The switch takes `checked`; checking one case switch unchecks the other two.
void setCleanSwitch(core::TextCleanOptions& options, CleanSwitch which, bool checked);

// "Views2.dat" with `options` as the record of `view`; a short file is first completed.
QByteArray views2WithView(const QByteArray& file, int view, const core::TextCleanOptions& options);
// "Views2.dat" with one switch of the user's views 0 to 7 set as in `options`; every other
// field, and the hot-key and macro views, keep theirs.
QByteArray views2WithSwitchForUserViews(const QByteArray& file, CleanSwitch which,
                                        const core::TextCleanOptions& options);

// The rules of "Txt Button Options": the current view's set (ViewCleanOptions) in
// "Views2.dat". Every change is saved at once.
class TxtSettings {
public:
    TxtSettings(core::AppState& state, core::FileLayer& files);

    const core::TextCleanOptions& options() const;
    // A switch changed by the user; `allViews`: a modifier key was held with a mouse release or
    // Enter, so the switch is copied to views 0 to 7 too. False when a file could not be written.
    bool Change(CleanSwitch which, bool checked, bool allViews);
    bool SaveOneView();
    bool SaveAllViews(CleanSwitch which);

private:
    QString path() const;
    core::AppState& state_;
    core::FileLayer& files_;
};

// The rules of "Text Processing Options": the automatic set (AutoCleanOptions) in
// "AutoClean.dat", always one record.
class AutoTxtSettings {
public:
    AutoTxtSettings(core::AppState& state, core::FileLayer& files);

    const core::TextCleanOptions& options() const;
    bool Change(CleanSwitch which, bool checked);
    bool SaveOneView();

private:
    core::AppState& state_;
    core::FileLayer& files_;
};

}  // namespace ovanta::text_editor
