#pragma once

#include <QPointF>
#include <QRect>

#include <functional>
#include <memory>
#include <type_traits>

#include "core/look/window_chrome.h"

class QKeyEvent;

namespace ovanta::core {

// The small dialogs of the main window, the floating column and the menus.
enum class DialogForm {
    Rename,
    Recolor,
    GetAutoClipName,
    OverwriteForm,
    ConfDelForm,
    SaveChanges,
    TextOrGraphic,
    ExcludeForm,
    FFOptionsForm,
    FileTypeForm,
    FontNameForm,
    FontsForm,
    SettingsForm,
    SlotNosColorForm,
    ViewSettingsForm,
    Colors,
    TxtSettings,
    AutoTxtSettings,
    FinderForm,
    ReplaceForm,
    SpellForm,
    ExitForm,
    PaternForm,
    NewBlockForm,
    RecolorYP,
    ReminderGet,
    ReminderShow,
    RemindForm,
    ArtForm,
    GifWarnForm,
    SaveCrop,
    SaveCrop2,
};

// What Enter does in a dialog.
enum class EnterKey {
    Control,  // it goes to the control with the focus: a focused button answers with itself;
              // no other button answers it
    Confirm,  // swallowed when it goes down; the dialog's confirm() runs when it comes up
};

// What Esc does in a dialog.
enum class EscKey {
    None,       // nothing: the dialog has no cancel key
    OnRelease,  // cancel() when the key comes up
    OnPress,    // cancel() when the key goes down
};

// One dialog's row of the chrome table.
struct DialogChrome {
    DialogForm Form;
    const char* Name;   // the window's name ("Rename")
    const char* Title;  // the title strip's design text; "" when the dialog sets its own
    ChromeParts Parts;  // Icon set: dragged by the strip, its icon and its label
    EnterKey Enter = EnterKey::Control;
    EscKey Esc = EscKey::OnRelease;
    bool Options = false;  // an options dialog of the program (FramedDialog::countAsOptionsDialog)
};

// The chrome, title and keys of each small dialog.
const DialogChrome& dialogChrome(DialogForm form);

// A small dialog built from its row of the chrome table: its chrome pieces, its design title and
// its Enter and Esc keys. Every key goes to the dialog before its controls (formKey).
class ChromedDialog : public FramedDialog {
    Q_OBJECT
public:
    ChromedDialog(LookEnvironment& env, DialogForm form, double width, double height,
                  QWidget* parent = nullptr);

    const DialogChrome& row() const { return row_; }

    // Enter where the table gives the dialog an Enter key; accepts by default.
    virtual void confirm();

protected:
    // Every key of the dialog and its controls, before the control with the focus sees it (key
    // presses and releases both). True: the key is used up. The table's Enter and Esc are
    // handled here; a dialog with more keys handles them first and then asks this one.
    virtual bool formKey(QKeyEvent& event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void watchKeysOf(QObject* object);
    const DialogChrome& row_;
};

// The monitor a dialog opens on when the window at `opener` (screen pixels) opens it: the
// monitor under the window's top-left corner (FindFormMonitor), else the main window's.
MonitorInfo dialogOpenerMonitor(const LookEnvironment& env, const QRect& opener);
// The same for a window's place in screen twips (as the main-window port gives it).
MonitorInfo dialogOpenerMonitor(const LookEnvironment& env, const TwipsBox& opener);

// Where a caller puts a dialog: given the dialog laid out for its monitor (screen twips), the
// top-left corner it moves to (screen twips).
using DialogPlacer = std::function<TwipsPoint(const TwipsBox& dialog)>;

// One showing of a made dialog: placed by `place` unless the dialog was made at a place
// handed over through ReshowPlacement, then shown modally. True when the dialog handed a
// re-show over, so the caller makes it and shows it again.
bool showDialogOnce(LookEnvironment& env, FramedDialog& dialog, bool handedOver, const DialogPlacer& place);

// The caller's steps of a modal dialog: the dialog is made for the monitor of the window that
// opens it (`opener`, see dialogOpenerMonitor), put where the caller wants it (`place`; empty:
// the dialog's own place), shown modally, and made and shown again while a window hands a
// re-show over (ReshowPlacement.Reload -1 when it returns); the answer is what `read` takes
// from the last dialog shown. The chrome lays a dialog out again in place on a monitor of
// another scale, so a dialog is shown once unless a window hands a re-show over.
template <class Dialog, class Make, class Read>
auto ShowDialog(LookEnvironment& env, const MonitorInfo& opener, Make&& make, Read&& read,
                const DialogPlacer& place = {}) -> std::invoke_result_t<Read, Dialog&> {
    constexpr int kMostShowings = 20;  // a window that hands the re-show over for ever
    for (int shown = 1;; ++shown) {
        const bool handedOver = env.Reshow().Reload == -1;
        std::unique_ptr<Dialog> dialog = make(opener);
        const bool again = showDialogOnce(env, *dialog, handedOver, place);
        if (!again || shown >= kMostShowings) {
            if (again) env.Reshow().Reload = 0;
            return read(*dialog);
        }
    }
}

}  // namespace ovanta::core
