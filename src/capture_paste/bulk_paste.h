#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <functional>

#include "capture_paste/marked_cells.h"
#include "platform/window_system.h"

namespace ovanta::core {
class ClipFiles;
struct AppState;
}  // namespace ovanta::core
namespace ovanta::platform {
class Clipboard;
class Clock;
class FileSystem;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class KeystrokeSender;

// The bulk paste's choices, kept in memory for the program's run.
struct BulkPasteSettings {
    // 0 all regular, 1 all plain text, 2 odd regular and even plain, 3 even regular and odd
    // plain, 4 ask before each clip
    int PasteAs = 0;
    int Target = 0;  // 0 document, 1 cells across, 2 cells down
    int ClearSlots = 0;
    bool Chosen = false;  // the options dialog has been confirmed once
    bool Reverse = false;

    bool operator==(const BulkPasteSettings&) const = default;
};

// The keys sent after every clip, by target.
QString bulkPasteSeparatorKeys(int target);

// BulkPasteOptions' keys (B, A, D, P, T, O, E, L, R, C, any case) applied to the choices it
// shows; false for any other key.
bool applyBulkPasteOptionsKey(BulkPasteSettings& choices, QChar key);

// BulkPasteChoice's answers.
enum class BulkPasteChoiceAnswer { Regular = 0, PlainText = 1, Cancel = 2 };

// How a bulk paste ended. Only a completed walk lets its caller clear the slots it pasted.
enum class BulkPasteOutcome { Completed, NoTarget, NotFocused, OptionsCancelled, WalkCancelled };

struct BulkPasteResult {
    BulkPasteOutcome outcome = BulkPasteOutcome::Completed;
    QList<int> pastedCells;  // in the order they were pasted
};

// The slots the Edit-menu callers clear after the paste: those of a completed walk that were
// pasted, when the choice says so.
QList<int> slotsToClearAfter(const BulkPasteResult& result, const BulkPasteSettings& settings,
                             int markedGrid);

// One clip to paste, as the paste engine needs it.
struct ClipPasteRequest {
    core::ClipFileSet files;
    int grid = kGridSlots;  // CurrentClipKind
    int cell = 0;           // SelectedClip
    int pastePlainMode = 0;
};

// What the bulk paste uses of the paste engine.
struct PasteEngineSeam {
    // ClipActivation::UseClip with PasteIntoTarget 1: pastes one clip into the target window.
    std::function<void(const ClipPasteRequest&)> UseClip;
    // The case and HTML variants (PasteSpecialMode 1, 2, 3, 5) of the current clip.
    std::function<void(int pasteSpecialMode, const ClipPasteRequest&)> PasteVariant;
};

struct BulkPasteHooks {
    // Mode 1: shows BulkPasteOptions (which stores the choices on OK); false when cancelled.
    std::function<bool()> showOptions;
    // PasteAs 4: BulkPasteChoice for the clip with this caption.
    std::function<BulkPasteChoiceAnswer(const QString& caption, int grid)> choose;
    std::function<QString(int grid, int cell)> cellCaption;
    std::function<void(bool)> setClipboardTimer;  // the clipboard watcher on or off
    std::function<void()> minimiseMainWindow;
    std::function<void()> hideMainWindow;
    std::function<void()> showMainWindow;
    std::function<void()> putOwnClipboardMarker;
    std::function<void()> playPop;
};

class ClipActivation;
class PasteVariants;

// The seam on the program's paste engine: a regular paste is ClipActivation::UseClip with the
// clip's text loaded and PasteIntoTarget 1; the variants are the Paste menu's.
PasteEngineSeam pasteEngineSeam(core::AppState& state, platform::FileSystem& files,
                                ClipActivation& activation, PasteVariants& variants);

// Pastes every marked clip of the grid into the target window with the separating keys after
// each. It reads the paste engine's values in the program state: TargetWindow (forgotten when
// it is gone), PasteSpecialMode, PastePlainMode (put back after), the paste delays, the paste
// key and sound of the settings, the view's minimising.
class BulkPaster {
public:
    BulkPaster(core::AppState& state, KeystrokeSender& sender, platform::Clipboard& clipboard,
               platform::WindowSystem& windows, platform::Clock& clock, platform::MessageBox& messages,
               platform::FileSystem& files, core::ClipFiles& clipFiles, PasteEngineSeam engine,
               BulkPasteHooks hooks);

    // mode 1 shows the options first, 2 uses them as they are. The marks are left as they are.
    BulkPasteResult PasteToTarget(int mode, int markedGrid, const CellMarks& marks,
                                  const GridFolders& folders, BulkPasteSettings& settings);

private:
    void pasteText(const QString& text);
    void pasteOne(const ClipPasteRequest& request);

    core::AppState& state_;
    KeystrokeSender& sender_;
    platform::Clipboard& clipboard_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    platform::MessageBox& messages_;
    platform::FileSystem& files_;
    core::ClipFiles& clipFiles_;
    PasteEngineSeam engine_;
    BulkPasteHooks hooks_;
};

}  // namespace ovanta::capture_paste
