/*
 * Runs the modal editor for one day's entry and the question it asks before closing. The
 * constructor builds the form, loads the entry through EntryFiles and then takes a snapshot of
 * what the boxes hold. save() compares the boxes with that snapshot, writes only on a difference,
 * updates the day cell and renews the snapshot. Closing goes through requestClose(), which
 * compares the text alone and may ask first; closing_ marks a close that is already decided. The
 * event filter adds the keys and mouse actions that the widgets lack.
 */
#include "year_planner/entry_editor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextOption>

#include "core/formats/clip_text.h"
#include "core/formats/settings_record.h"
#include "core/formats/twips.h"
#include "core/store/app_state.h"
#include "main_window/spell_form.h"
#include "main_window/spelling.h"
#include "platform/message_box.h"

namespace ovanta::year_planner {

namespace {

// Sizes and positions are in twips, 1440 to the inch: at 96 dpi, 15 to a pixel, the form is 440 by
// 352 pixels.
constexpr double kWidth = 6600;
constexpr double kHeight = 5280;

core::ChromeParts editorParts() {
    core::ChromeParts parts;
    parts.StayOnTop = false;
    return parts;
}

// SaveYPChanges: three buttons wide enough for "Abandon Changes" with room to spare.
constexpr double kButtonWidth = 1800;
constexpr double kButtonGap = 120;
// Three buttons with a gap on both sides of each: 3 * 1800 + 4 * 120 = 5880, with the buttons
// starting at 120, 2040 and 3960.
constexpr double kQuestionWidth = 3 * kButtonWidth + 4 * kButtonGap;
constexpr double kQuestionHeight = 1560;

core::ChromeParts questionParts() {
    core::ChromeParts parts = core::ChromeParts::titleStripOnly(false, false);
    parts.StayOnTop = false;
    return parts;
}

void setRightToLeft(QWidget& box, bool rightToLeft) {
    box.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace

// The base class reads context.look before the context is moved into c_, and files_ is built from
// c_. The members must therefore stay declared in that order, c_ before files_.
EditYP::EditYP(EntryEditorContext context, QWidget* planner)
    : core::FramedDialog(context.look, QStringLiteral("EditYP"), kWidth, kHeight, editorParts(), planner),
      c_(std::move(context)),
      files_(c_.files, SetFileNames(c_.plannerFolder, c_.dayTag)) {
    setModal(true);
    chrome().setTitle(QStringLiteral("Editor"));
    core::FormLayout& f = form();
    core::addLabel(f, this, QStringLiteral("CaptionLabel"), QStringLiteral("Caption"), {120, 480, 900, 285});
    ClipName = new QLineEdit(this);
    ClipName->setObjectName(QStringLiteral("ClipName"));
    ClipName->setMaxLength(kCaptionBoxChars);
    f.add(ClipName, QStringLiteral("ClipName"), {1080, 450, 5400, 315});
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setTabChangesFocus(true);
    f.add(Text1, QStringLiteral("Text1"), {120, 900, 6360, 2700});
    core::addLabel(f, this, QStringLiteral("ColorLabel"), QStringLiteral("Color"), {120, 3720, 700, 285});
    colors_ = new core::ColorOptionButtons(this, f, c_.look, c_.host.colourChoosers(), QPointF(840, 3720));
    const char* const repeats[] = {"This year only", "Every year"};
    for (std::size_t i = 0; i < RepeatOption.size(); ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(repeats[i]), this);
        option->setObjectName(QStringLiteral("RepeatOption(%1)").arg(i));
        f.add(option, option->objectName(), {120 + double(i) * 2400, 4200, 2200, 300});
        RepeatOption[i] = option;
    }
    SpellBtn = new QPushButton(QStringLiteral("Spell Check"), this);
    SaveBtn = new QPushButton(QStringLiteral("Save"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    SpellBtn->setObjectName(QStringLiteral("SpellBtn"));
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    f.add(SpellBtn, QStringLiteral("SpellBtn"), {120, 4680, 1500, 375});
    f.add(SaveBtn, QStringLiteral("SaveBtn"), {3600, 4680, 1380, 375});
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {5100, 4680, 1380, 375});
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the caption
    // box would then press one of them.
    SaveBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    SpellBtn->setAutoDefault(false);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { requestClose(); });
    connect(SpellBtn, &QPushButton::clicked, this, [this] { MnuCheckSpelling_Click(); });
    // Key events go first to the focused widget, so the boxes and buttons are watched as well as
    // the dialog; otherwise a text box could handle Ctrl+S or Ctrl+T itself.
    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(ClipName),
                             static_cast<QObject*>(Text1), static_cast<QObject*>(SaveBtn),
                             static_cast<QObject*>(CancelBtn), static_cast<QObject*>(SpellBtn)}) {
        watched->installEventFilter(this);
    }

    // Over the planner's top, centred across it; then laid out for its monitor.
    const core::TwipsBox owner = planner ? core::pixelsToTwips(planner->geometry()) : core::TwipsBox{};
    // A planner at left 1000 and 9600 wide gives 1000 + (9600 - 6600) / 2 = 2500.
    chrome().loadAt({owner.Left + (owner.Width - kWidth) / 2, owner.Top});
    const core::SettingsRecord& settings = c_.state.Settings.Record;
    const QString fontName = core::decodeFontName(
        QByteArrayView(settings.EditorFontName.data(), qsizetype(settings.EditorFontName.size())));
    // Without a font name or a positive size the box keeps its default font. The size is scaled
    // for the monitor the form was just placed on: 10 points at scale 1.5 become 15.
    if (!fontName.isEmpty() && settings.EditorFontSize > 0) {
        QFont font(fontName);
        font.setPointSizeF(settings.EditorFontSize * c_.look.monitor(chrome().LayoutMonitorIndex).Scale);
        font.setBold(settings.EditorFontBold != 0);
        font.setItalic(settings.EditorFontItalic != 0);
        font.setUnderline(settings.EditorFontUnderline != 0);
        Text1->setFont(font);
    }
    // These are the choices for a day without an entry; a loaded entry replaces them below.
    RepeatOption[0]->setChecked(true);
    colors_->select(0);
    const EditedEntry entry = files_.load();
    refusal_ = entry.Refusal;
    if (entry.Found && refusal_ == EntryRefusal::None) {
        RepeatOption[std::size_t(entry.RepeatKind)]->setChecked(true);
        LoadIt(entry);
    }
    // The text is read back from the box, not taken from the entry, because QPlainTextEdit may
    // normalise characters. Comparing box text with box text keeps such a difference from counting
    // as an edit.
    loadedText_ = Text1->toPlainText();
    loadedStoredText_ = entry.StoredText;
    // Taken after all the boxes are filled. For a day without an entry loaded_ stays empty, so its
    // first save writes a file even if nothing was typed.
    if (entry.Found && refusal_ == EntryRefusal::None) loaded_ = edited(loadedText_);
    layOutDirections();
}

EditYP::~EditYP() = default;

void EditYP::showModally() {
    if (refusal_ != EntryRefusal::None) {
        c_.look.messages().show(entryRefusalMessage(refusal_, c_.dayTag), platform::MessageStyle::Ok);
        return;
    }
    show();
    raise();
    Text1->setFocus();
    exec();
}

void EditYP::LoadIt(const EditedEntry& entry) {
    // Kept apart from the buttons because a light colour that matches none of them leaves no
    // button selected, and edited() then needs this value.
    entryColor_ = entry.Color;
    // The caption may be cut to fit the cell here. The snapshot is taken afterwards, so the cut
    // alone does not make the entry count as changed.
    ClipName->setText(!entry.Caption.isEmpty() ? c_.cell.FitCellCaption(entry.Caption) : entry.Caption);
    Text1->setPlainText(entry.Text);
    colors_->select(buttonForColor(colors_->colors(), entry.Color));
}

// Chooses each box's direction from its own content, left to right when empty. It runs after
// loading and when Text1 loses the focus, so the layout does not flip during typing.
void EditYP::layOutDirections() {
    const QString text = Text1->toPlainText();
    const bool textRtl = !text.isEmpty() && core::IsRightToLeftText(text);
    setRightToLeft(*Text1, textRtl);
    // The widget's direction alone does not align the paragraphs; the document's default option
    // does that.
    QTextOption option = Text1->document()->defaultTextOption();
    option.setTextDirection(textRtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(textRtl ? Qt::AlignRight : Qt::AlignLeft);
    Text1->document()->setDefaultTextOption(option);
    const bool captionRtl = !ClipName->text().isEmpty() && core::IsRightToLeftText(ClipName->text());
    setRightToLeft(*ClipName, captionRtl);
    ClipName->setAlignment(captionRtl ? Qt::AlignRight : Qt::AlignLeft);
}

Repeat EditYP::repeat() const {
    return RepeatOption[1]->isChecked() ? Repeat::EveryYear : Repeat::ThisYearOnly;
}

// Load and save both build their snapshot here, so they compare like with like. The index is
// checked first because -1, no button, cannot index the colour set.
EditYP::Edited EditYP::edited(const QString& text) const {
    const int button = colors_->selected();
    return Edited{text, ClipName->text(), button >= 0 ? colors_->colors()[std::size_t(button)] : entryColor_,
                  repeat()};
}

bool EditYP::save() {
    if (refusal_ != EntryRefusal::None) return false;
    const QString text = Text1->toPlainText();
    const Edited now = edited(text);
    // Nothing the user did not change is written again.
    if (loaded_ && now == *loaded_) return true;
    entryColor_ = now.Color;
    // Not a real measurement: 0 means the cell shows the caption uncut and 1 means it would be
    // cut. entryCaption() passes 1 as the matching limit.
    const core::TextWidthFunction width = [this](const QString& caption) -> std::optional<int> {
        return c_.cell.FitCellCaption(caption) == caption ? 0 : 1;
    };
    const QString caption = entryCaption(ClipName->text(), text, width);
    // Unchanged text is written in its loaded form. Converting the box text again would turn a
    // bare LF in the file into CR LF, although the user only changed the caption, colour or kind.
    const QString stored = text == loadedText_ ? loadedStoredText_ : storedText(text);
    // A failed write leaves the snapshot as it was, so the next save tries again and closing still
    // asks about changed text.
    if (!files_.save(repeat(), stored, caption, entryColor_)) return false;
    c_.cell.showSavedEntry(caption, entryColor_);
    loadedText_ = text;
    loadedStoredText_ = stored;
    // The snapshot holds the caption box as typed, not the derived caption. With an empty box and
    // the text "Dentist", a second save therefore finds no change, and a later text edit derives a
    // new caption.
    loaded_ = now;
    return true;
}

void EditYP::MnuCheckSpelling_Click() {
    main_window::PlainTextSpellBox text(*Text1);
    bool finished = c_.host.SpellCheckBox(text, this, false);
    // The caption is checked only after the text check ran to its end, and is announced as the
    // last box.
    if (finished) {
        main_window::LineEditSpellBox caption(*ClipName);
        finished = c_.host.SpellCheckBox(caption, this, true);
    }
    if (!finished) c_.state.DialogResult = 0;
}

bool EditYP::requestClose() {
    // An emergency exit skips the question and drops unsaved text.
    if (!c_.state.EmergencyExit && Text1->toPlainText() != loadedText_) {
        switch (c_.host.askSaveYPChanges(this)) {
            case SaveYPAnswer::Cancel:
                Text1->setFocus();
                return false;
            case SaveYPAnswer::Save:
                // If the save fails the editor stays open, so the typed text is not lost.
                if (!save()) return false;
                break;
            case SaveYPAnswer::Abandon:
                break;
        }
    }
    // Set before reject(), so that a close event that follows goes to the base class and does not
    // start requestClose() again.
    closing_ = true;
    reject();
    return true;
}

void EditYP::cancel() {
    c_.state.SwallowKeyPress = true;
    requestClose();
}

void EditYP::closeEvent(QCloseEvent* event) {
    if (closing_) {
        core::FramedDialog::closeEvent(event);
        return;
    }
    // The window's own close is refused first; requestClose() then closes through reject() unless
    // the user chooses to stay.
    event->ignore();
    requestClose();
}

bool EditYP::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
        if (ctrl && key->key() == Qt::Key_S) {
            save();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_T && watched == Text1) {
            // The tab goes straight into the text; Tab alone moves the focus.
            Text1->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    // Qt sends ShortcutOverride before the key press. Accepting it makes the key arrive as a
    // KeyPress for the branch above instead of triggering a shortcut elsewhere.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::ControlModifier) &&
            (key->key() == Qt::Key_S || key->key() == Qt::Key_T)) {
            event->accept();
            return true;
        }
    }
    // A QPushButton emits clicked only for the left button, so the right one is caught here. It
    // closes without the question, since the save has just succeeded.
    if (watched == SaveBtn && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (save()) {
            closing_ = true;
            reject();
        }
        return true;
    }
    // Done on release because the press places the cursor and would clear an earlier selection.
    if (watched == ClipName && event->type() == QEvent::MouseButtonRelease) ClipName->selectAll();
    if (watched == Text1 && event->type() == QEvent::FocusOut) layOutDirections();
    return core::FramedDialog::eventFilter(watched, event);
}

SaveYPChanges::SaveYPChanges(core::LookEnvironment& env, QWidget* editor)
    : core::FramedDialog(env, QStringLiteral("SaveYPChanges"), kQuestionWidth, kQuestionHeight,
                         questionParts(), editor) {
    setModal(true);
    chrome().setTitle(env.ProgramTitle);
    core::addLabel(form(), this, QStringLiteral("Label1"), QStringLiteral("The entry has been edited."),
                   {240, 480, kQuestionWidth - 480, 300}, 8.25, Qt::AlignCenter);
    const char* const captions[] = {"Abandon Changes", "Save Changes", "Cancel"};
    for (std::size_t i = 0; i < Sbtn.size(); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("Sbtn(%1)").arg(i));
        button->setAutoDefault(false);
        form().add(button, button->objectName(),
                   {kButtonGap + double(i) * (kButtonWidth + kButtonGap), 960, kButtonWidth, 375});
        connect(button, &QPushButton::clicked, this, [this, i] {
            // The button's index becomes the answer, so the captions must stay in the order of
            // SaveYPAnswer's values 0, 1 and 2.
            answer_ = SaveYPAnswer(int(i));
            accept();
        });
        Sbtn[i] = button;
    }
    // Over an editor of 6600 by 5280 twips the question sits 360 from the left and 1860 from the
    // top.
    const core::TwipsBox owner = editor ? core::pixelsToTwips(editor->geometry()) : core::TwipsBox{};
    chrome().loadAt(
        {owner.Left + (owner.Width - kQuestionWidth) / 2, owner.Top + (owner.Height - kQuestionHeight) / 2});
}

void SaveYPChanges::cancel() {
    answer_ = SaveYPAnswer::Cancel;
    reject();
}

// The sound is started before exec(), which blocks until the dialog closes. A dialog closed
// without a button press answers Cancel.
SaveYPAnswer showSaveYPChanges(core::LookEnvironment& env, QWidget* editor) {
    SaveYPChanges dialog(env, editor);
    env.sound().playExclamation();
    dialog.exec();
    return dialog.answer();
}

}  // namespace ovanta::year_planner
