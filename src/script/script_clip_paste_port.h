#pragma once

#include <QString>

namespace ovanta::script {

// What PasteScriptClipById answers. Code is the DialogResult code: 0 done,
// core::dialog_result::kBadClipId (8), kMissingClipDescription (9, the clip is missing) or
// kEmptyClipId (10).
struct ScriptClipAnswer {
    int Code = 0;
    QString Text;       // FetchClipText: the clip's text, double quotes hidden as character 2
    QString ThisPaste;  // CheckClip and PasteClip: the clip's and the next clip's texts, quotes hidden
    QString NextPaste;
    // FetchClipText: the clip is there but its text could not be read (a damaged file, an
    // encrypted clip without the log-on).
    bool Unreadable = false;
};

// The clips a script addresses by identifier (a sheet letter, a cell number and an optional
// processing word: "Z1", "A12U", "H3Proper").
class ScriptClipPastePort {
public:
    virtual ~ScriptClipPastePort() = default;
    // The clip's text only; nothing is pasted and ThisPaste/NextPaste are left alone (GetText$).
    virtual ScriptClipAnswer FetchClipText(const QString& identifier) = 0;
    // Checks the clip and reads ThisPaste and NextPaste; nothing is pasted (PasteClipsFrom's loop).
    virtual ScriptClipAnswer CheckClip(const QString& identifier) = 0;
    // Reads ThisPaste and NextPaste and pastes the clip by its processing word.
    virtual ScriptClipAnswer PasteClip(const QString& identifier) = 0;
};

}  // namespace ovanta::script
