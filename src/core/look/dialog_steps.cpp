#include "core/look/dialog_steps.h"

#include <QChildEvent>
#include <QKeyEvent>

#include <array>

namespace ovanta::core {

namespace {

// Icon: dragged by all three parts of the strip; without it by the strip and its label.
constexpr ChromeParts parts(bool icon, bool closeBox, bool watcher, bool onTop = true) {
    ChromeParts p;
    p.Icon = icon;
    p.CloseBox = closeBox;
    p.Watcher = watcher;
    p.StayOnTop = onTop;
    return p;
}

using enum DialogForm;
using enum EnterKey;

// Dialogs whose Part makes them topmost only in some cases are not on top by their chrome;
// they decide at their load.
const std::array<DialogChrome, 32> kTable{{
    {Rename, "Rename", "Rename Clip", parts(true, true, true, false), Confirm, EscKey::OnRelease},
    {Recolor, "Recolor", " Highlight Clip", parts(true, true, true), Control, EscKey::OnRelease},
    {GetAutoClipName, "GetAutoClipName", "Choose Name", parts(true, true, true), Confirm, EscKey::OnRelease},
    {OverwriteForm, "OverwriteForm", "", parts(false, false, true, false), Control, EscKey::None},
    {ConfDelForm, "ConfDelForm", "Confirm Delete", parts(false, false, true), Control, EscKey::OnPress},
    {SaveChanges, "SaveChanges", "To use mouse here, hold down the Ctrl key",
     parts(false, false, false, false), Control, EscKey::None},
    {TextOrGraphic, "TextOrGraphic", "Choose Editor", parts(false, false, true), Control, EscKey::None},
    {ExcludeForm, "ExcludeForm", "Tolvane", parts(true, true, true), Control, EscKey::OnPress, true},
    {FFOptionsForm, "FFOptionsForm", "FF Button Options", parts(true, true, true), Control,
     EscKey::OnRelease, true},
    {FileTypeForm, "FileTypeForm", "File Type", parts(true, true, true), Control, EscKey::OnPress},
    {FontNameForm, "FontNameForm", "Font...", parts(true, true, true), Confirm, EscKey::OnRelease, true},
    // Its monitor timer runs without acting.
    {FontsForm, "FontsForm", "", parts(true, true, false), Control, EscKey::OnPress, true},
    {SettingsForm, "SettingsForm", "Options", parts(true, true, true), Control, EscKey::OnRelease, true},
    {SlotNosColorForm, "SlotNosColorForm", "Number Font", parts(true, true, false), Confirm, EscKey::OnPress, true},
    {ViewSettingsForm, "ViewSettingsForm", "View Options", parts(true, true, true), Control,
     EscKey::OnRelease, true},
    // Not dragged at all; its strip carries the icon.
    {Colors, "Colors", "Header Colors", parts(true, false, false), Control, EscKey::OnRelease, true},
    // On top only when the view keeps its windows on top.
    {TxtSettings, "TxtSettings", "Txt Button Options", parts(true, true, true, false), Control,
     EscKey::OnRelease, true},
    {AutoTxtSettings, "AutoTxtSettings", "Text Processing Options", parts(true, true, true, false), Control,
     EscKey::OnRelease, true},
    // Enter and F3 act when they go down, in the dialog itself.
    {FinderForm, "FinderForm", "Find...", parts(false, false, true, false), Control, EscKey::OnPress},
    // On top only when the view keeps its windows on top.
    {ReplaceForm, "ReplaceForm", "Replace", parts(true, true, true, false), Control, EscKey::OnRelease},
    {SpellForm, "SpellForm", "Spelling", parts(true, true, true, false), Control, EscKey::OnPress},
    // The graphics editor's "Save ?": over the editor, which covers its monitor.
    {ExitForm, "ExitForm", "Save ?", parts(false, false, true), Control, EscKey::None},
    {PaternForm, "PaternForm", "Patterns", parts(true, true, true), Control, EscKey::OnRelease},
    // Esc has no effect: only Cancel and the close box leave it without a block.
    {NewBlockForm, "NewBlockForm", "Blocks and lines", parts(true, true, true), Confirm, EscKey::None},
    // The year planner's highlight: every way of closing it applies it; Enter does nothing.
    {RecolorYP, "RecolorYP", "Highlight Clip", parts(true, true, true, false), Confirm, EscKey::OnRelease},
    // The alarm's dialog: Enter presses its default button, every close stores the fields.
    {ReminderGet, "ReminderGet", "Reminder", parts(false, true, true, false), Confirm, EscKey::OnRelease},
    // The alarm's notice and the slots-full notice: no close box, answered by their buttons.
    {ReminderShow, "ReminderShow", "", parts(false, false, true), Control, EscKey::None},
    {RemindForm, "RemindForm", "", parts(false, false, false), Control, EscKey::None},
    // The clip art picker: no close box; its strip shows the program's title.
    {ArtForm, "ArtForm", "To use mouse here, hold down the Ctrl key", parts(true, false, true), Confirm,
     EscKey::OnRelease},
    // The picture browsers' questions before a touch-up changes a file or a clip.
    {GifWarnForm, "GifWarnForm", "Caution", parts(false, false, true), Control, EscKey::OnRelease},
    {SaveCrop, "SaveCrop", "", parts(false, false, false), Control, EscKey::None},
    {SaveCrop2, "SaveCrop2", "", parts(false, false, false), Control, EscKey::None},
}};

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

const DialogChrome& dialogChrome(DialogForm form) {
    for (const DialogChrome& row : kTable) {
        if (row.Form == form) return row;
    }
    return kTable.front();
}

ChromedDialog::ChromedDialog(LookEnvironment& env, DialogForm form, double width, double height,
                             QWidget* parent)
    : FramedDialog(env, QString::fromLatin1(dialogChrome(form).Name), width, height, dialogChrome(form).Parts,
                   parent),
      row_(dialogChrome(form)) {
    const QString title = QString::fromLatin1(row_.Title);
    if (!title.isEmpty()) chrome().setTitle(title);
    if (row_.Options) countAsOptionsDialog();
    watchKeysOf(this);
}

void ChromedDialog::confirm() {
    accept();
}

bool ChromedDialog::formKey(QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    const int key = event.key();
    if (key == Qt::Key_Escape) {
        if (row_.Esc == EscKey::None) return true;
        if (event.isAutoRepeat()) return true;
        const bool acts = (row_.Esc == EscKey::OnPress) == press;
        if (acts) cancel();
        return true;
    }
    if (isEnter(key) && row_.Enter == EnterKey::Confirm) {
        if (!press && !event.isAutoRepeat()) confirm();
        return true;
    }
    return false;
}

void ChromedDialog::watchKeysOf(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) watchKeysOf(child);
    }
}

bool ChromedDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()) {
        // Only the widget that first receives the key asks; a key passed up to a parent
        // after that is not seen twice.
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget)) {
            if (widget->window() == this) {
                auto* key = static_cast<QKeyEvent*>(event);
                const bool focusTarget = widget == (focusWidget() ? focusWidget() : this);
                if (focusTarget && formKey(*key)) return true;
            }
        }
    }
    if (type == QEvent::ChildAdded) {
        auto* added = static_cast<QChildEvent*>(event)->child();
        if (added->isWidgetType()) watchKeysOf(added);
    }
    return FramedDialog::eventFilter(watched, event);
}

void ChromedDialog::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) watchKeysOf(event->child());
    FramedDialog::childEvent(event);
}

void ChromedDialog::keyPressEvent(QKeyEvent* event) {
    // The table's keys were asked for already. Esc is not QDialog's cancel, and an Enter that
    // no control took presses no button: only a focused button answers Enter.
    if (event->key() == Qt::Key_Escape || isEnter(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChromedDialog::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void ChromedDialog::showEvent(QShowEvent* event) {
    watchKeysOf(this);
    FramedDialog::showEvent(event);
}

MonitorInfo dialogOpenerMonitor(const LookEnvironment& env, const QRect& opener) {
    if (!opener.isValid()) return env.monitor(env.MainMonitorIndex);
    return dialogOpenerMonitor(env, pixelsToTwips(opener));
}

MonitorInfo dialogOpenerMonitor(const LookEnvironment& env, const TwipsBox& opener) {
    MonitorInfo monitor = env.monitor(env.MainMonitorIndex);
    if (opener.Width > 0 && opener.Height > 0) env.monitorTable().FindFormMonitor(opener, monitor);
    return monitor;
}

bool showDialogOnce(LookEnvironment& env, FramedDialog& dialog, bool handedOver, const DialogPlacer& place) {
    if (!handedOver && place) {
        dialog.move(twipsToPixels(place(dialog.chrome().windowTwips())));
    }
    dialog.exec();
    return env.Reshow().Reload == -1;
}

}  // namespace ovanta::core
