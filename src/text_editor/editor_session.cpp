#include "text_editor/editor_session.h"

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_seal.h"
#include "core/formats/clip_text.h"
#include "core/formats/colours.h"
#include "core/formats/utf16_codec.h"
#include "core/ports/cell_captions_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "text_editor/text_positions.h"

namespace ovanta::text_editor {

using core::CellGrid;

namespace {

class PassThroughScriptCheck final : public ScriptCheck {
public:
    bool CheckScript(QString&, bool) override { return true; }
};

bool sameText(QStringView a, QStringView b) {
    return a == b || shownText(a) == shownText(b);
}

}  // namespace

ScriptCheck& passThroughScriptCheck() {
    static PassThroughScriptCheck check;
    return check;
}

EditorSession::EditorSession(EditorSessionContext context) : c_(context) {}

bool EditorSession::isDirty(QStringView text) const {
    return !sameText(text, savedText_);
}

OpenOutcome EditorSession::open(const core::ClipEditRequest& request) {
    if (open_) return OpenOutcome::Refused;
    doc_ = EditorDocument{};
    doc_.kind = request.SelectedClip.grid;
    doc_.number = request.SelectedClip.index;
    doc_.files = c_.host.clipFiles(request.SelectedClip);
    doc_.encrypted = request.EditClipEncrypted;
    scriptChecking_ = true;
    savedText_.clear();
    newScript_ = false;

    doc_.exists = !doc_.files.data.isEmpty() && c_.files.exists(doc_.files.data);
    if (doc_.exists) {
        if (const OpenOutcome read = readClip(); read != OpenOutcome::Opened) return read;
        const core::ClipTrailer trailer = core::ClipFiles(c_.files).readTrailer(doc_.files.description);
        doc_.name = trailer.name;
        doc_.colour = trailer.colour;
        doc_.source = trailer.source;
        core::ClipboardSlots* slotRow = c_.host.clipSlots();
        if (doc_.kind == CellGrid::ClipboardSlots && slotRow) {
            doc_.slotCaption = slotRow->markEditInProgress(doc_.number);
            c_.cells.SetCellCaption(request.SelectedClip, core::kEditInProgressCaption.toString());
        }
    } else {
        doc_.name = kUntitledClip.toString();
        doc_.colour = doc_.kind == CellGrid::ClipboardSlots ? core::kSlotColor : core::kSheetColor;
        newScript_ = request.NewScript;
    }
    savedText_ = doc_.text;
    open_ = true;
    return OpenOutcome::Opened;
}

OpenOutcome EditorSession::readClip() {
    core::ClipFiles clipFiles(c_.files);
    doc_.unicodeDescription = clipFiles.IsUnicodeClipFile(doc_.files.description);
    const auto size = c_.files.fileSize(doc_.files.description);
    doc_.longTrailer = doc_.unicodeDescription && size.ok() && size.value >= core::kLongTrailerSize;

    const platform::FileResult<QByteArray> file = core::readClipData(c_.files, doc_.files.data);
    if (!file.ok()) {
        doc_.text = core::kInsufficientMemory.toString();
        doc_.readOnly = true;
        return OpenOutcome::Opened;
    }
    const core::ClipDataFile data = core::parseClipDataFile(file.value);
    if (data.layout == core::ClipDataLayout::Unreadable) {
        doc_.text = core::kCannotReadThisFile.toString();
        doc_.readOnly = true;
        return OpenOutcome::Opened;
    }
    // The file decides whether the clip is encrypted, whatever the opener thought.
    doc_.encrypted =
        data.layout == core::ClipDataLayout::Text && data.content.startsWith(core::kEncryptedPrefix);
    if (!doc_.encrypted) {
        doc_.text = core::clipDisplayText(data, doc_.unicodeDescription);
        return OpenOutcome::Opened;
    }
    if (!c_.state.Keys.loggedOn() && !c_.host.ensureClipKey()) return OpenOutcome::Cancelled;
    core::DecipheredText opened =
        core::DecipherClipContent(c_.state.Keys, data.content, doc_.unicodeDescription);
    if (opened.status == core::DecipherStatus::LoggedOff) return OpenOutcome::Cancelled;
    if (opened.status != core::DecipherStatus::Text) {
        doc_.text = core::DecipherMessage(opened.status);
        doc_.readOnly = true;
        c_.host.showMessage(doc_.text);
        return OpenOutcome::Opened;
    }
    doc_.text = std::move(opened.text);
    return OpenOutcome::Opened;
}

std::optional<EditorSession::FirstFocus> EditorSession::takeNewScriptStart() {
    if (!newScript_) return std::nullopt;
    newScript_ = false;
    if (c_.state.ResultText == QLatin1String("new script")) c_.state.ResultText.clear();
    return FirstFocus{kNewScriptStart.toString(), kNewScriptCaret};
}

QString EditorSession::autoName(const QString& text) const {
    const core::TextWidthFunction width = [this](const QString& caption) -> std::optional<int> {
        return c_.cells.FitCellCaption(caption) == caption ? 0 : 1;
    };
    return core::MakeClipDescription(core::toUtf16Le(text), width, 1);
}

qint32 EditorSession::slotColour(qint32 colour) const {
    return doc_.kind == CellGrid::ClipboardSlots && colour == core::kSheetColor ? core::kSlotColor : colour;
}

SaveResult EditorSession::SaveBtn_Click(const EditorFields& fields, bool saveAndExit) {
    SaveResult result;
    result.text = fields.text;
    if (doc_.readOnly) {
        c_.host.showMessage(kUnreadableNotSaved.toString());
        saveTrailerOnly(fields);
        result.outcome = SaveOutcome::Refused;
        return result;
    }
    if (!c_.scriptCheck.CheckScript(result.text, scriptChecking_)) {
        result.outcome = SaveOutcome::KeptForFix;
        return result;
    }
    const OfferKind offer =
        classifyOffer(result.text, [this](const QString& path) { return c_.shell.isProgram(path); });
    if (offer != OfferKind::None && c_.host.askShortcutOnly(offer)) {
        result.text += QStringLiteral("<@>");
        c_.host.showShortcutMark(result.text);
    }
    EditorFields saved = fields;
    saved.text = result.text;
    result.outcome = SaveWholeClip(saved);
    if (result.wrote()) {
        savedText_ = result.text;
        result.unload = saveAndExit;
    }
    return result;
}

void EditorSession::saveTrailerOnly(const EditorFields& fields) {
    // A clip whose text could not be read keeps its files; only name and colour change.
    if (!doc_.exists || !doc_.unicodeDescription) return;
    QString name = fields.name.trimmed();
    if (name.isEmpty()) name = kUntitledClip.toString();
    const qint32 colour = slotColour(fields.colour.value_or(doc_.colour));
    core::ClipboardSlots* slotRow = c_.host.clipSlots();
    QString description = doc_.files.description;
    if (doc_.kind == CellGrid::ClipboardSlots) {
        const int slot = slotRow ? slotRow->editInProgressSlot() : -1;
        if (slot < 0) return;
        description = slotRow->files(slot).description;
    }
    if (core::ClipFiles(c_.files).WriteClipDescription(
            description, name, colour, core::TrailerWrite::InPlace) == platform::FileError::None) {
        doc_.name = name;
        doc_.colour = colour;
        if (doc_.kind == CellGrid::ClipboardSlots) doc_.slotCaption = c_.cells.FitCellCaption(name);
        c_.host.refresh(doc_.kind);
    }
}

SaveOutcome EditorSession::SaveWholeClip(const EditorFields& fields) {
    core::ClipboardSlots* slotRow = c_.host.clipSlots();
    int slot = -1;
    if (doc_.kind == CellGrid::ClipboardSlots) {
        slot = slotRow ? slotRow->editInProgressSlot() : -1;
        if (slot < 0) {
            c_.host.showMessage(kScrolledOffMessage.toString());
            // An encrypted text is never stored in the clear.
            if (doc_.encrypted) return SaveOutcome::NothingWritten;
            const QString source = fields.source.isEmpty()
                                       ? c_.state.ProgramTitle + QStringLiteral(" Text Editor")
                                       : fields.source;
            return c_.host.storeNewSlotClip(fields.text, source) ? SaveOutcome::StoredAsNew
                                                                 : SaveOutcome::NothingWritten;
        }
        doc_.number = slot;
        doc_.files = slotRow->files(slot);
    }

    const qint32 colour = slotColour(fields.colour.value_or(doc_.colour));
    QString name = fields.name.trimmed();
    if (name.isEmpty()) name = kUntitledClip.toString();
    if (name == kUntitledClip && !fields.text.trimmed().isEmpty() && !doc_.encrypted)
        name = autoName(fields.text);
    const QString source =
        fields.source.isEmpty() ? c_.state.ProgramTitle + QStringLiteral(" Text Editor") : fields.source;

    SaveOutcome outcome = SaveOutcome::Saved;
    if (doc_.unicodeDescription && doc_.longTrailer && sameText(fields.text, savedText_) &&
        c_.files.exists(doc_.files.data)) {
        const platform::FileError error = core::ClipFiles(c_.files).WriteClipNote(
            doc_.files.description, source, name, colour, core::TrailerWrite::InPlace);
        if (error != platform::FileError::None) {
            c_.layer.ReportWriteFailure(error);
            return SaveOutcome::NothingWritten;
        }
        outcome = SaveOutcome::NameOnly;
    } else {
        QByteArray content;
        if (doc_.encrypted) {
            if (c_.state.PasswordChangeRunning) {
                // The change would move the file under the new key from what it read before.
                c_.host.showMessage(QStringLiteral("Please wait until the change of master password is complete."));
                return SaveOutcome::NothingWritten;
            }
            if (!c_.state.Keys.loggedOn() && !c_.host.ensureClipKey()) return SaveOutcome::NothingWritten;
            content = core::EncipherClipContent(c_.state.Keys, fields.text);
            if (content.isEmpty()) {
                c_.host.showMessage(core::kEncryptionUnavailableMessage.toString());
                return SaveOutcome::NothingWritten;
            }
        } else {
            content = core::unicodeTextContent(fields.text);
        }
        platform::FileError error = platform::FileError::None;
        const bool written =
            c_.layer.WriteDataFiles({{doc_.files.data, core::textClipData(content)},
                                     {doc_.files.description, core::editorPreviewHead(content) +
                                                                  core::longTrailer(source, name, colour)}},
                                    &error);
        if (!written) {
            c_.layer.ReportWriteFailure(error);
            return SaveOutcome::NothingWritten;
        }
        doc_.unicodeDescription = true;
        doc_.longTrailer = true;
        doc_.exists = true;
        if (slotRow && slot >= 0) slotRow->markSavedByEditor(slot);
    }
    doc_.name = name;
    doc_.colour = colour;
    doc_.source = source;
    if (slot >= 0) doc_.slotCaption = c_.cells.FitCellCaption(name);
    c_.host.refresh(doc_.kind);
    return outcome;
}

void EditorSession::SaveClipName(std::optional<qint32> colour) {
    core::ClipboardSlots* slotRow = c_.host.clipSlots();
    if (doc_.kind != CellGrid::ClipboardSlots || !slotRow) return;
    const int slot = slotRow->editInProgressSlot();
    if (slot < 0) return;
    // The name on disk was never changed; only the chosen colour is kept.
    const qint32 chosen = slotColour(colour.value_or(core::kSheetColor));
    if (chosen != doc_.colour && core::ClipFiles(c_.files).WriteClipColor(
                                     slotRow->files(slot).description, chosen) == platform::FileError::None) {
        doc_.colour = chosen;
        if (core::IsLightColor(chosen)) slotRow->row().cells[std::size_t(slot)].backColor = chosen;
        c_.host.refresh(doc_.kind);
    }
}

CloseDecision EditorSession::QueryClose(const EditorFields& fields) {
    if (c_.state.EmergencyExit) return CloseDecision::Close;
    if (!isDirty(fields.text)) {
        SaveClipName(fields.colour);
        return CloseDecision::Close;
    }
    switch (c_.host.askSaveChanges()) {
        case core::SaveChangesAnswer::Save:
            // A save that wrote nothing keeps the editor and its text.
            return SaveBtn_Click(fields).wrote() ? CloseDecision::Close : CloseDecision::Stay;
        case core::SaveChangesAnswer::Cancel:
            return CloseDecision::Stay;
        case core::SaveChangesAnswer::Abandon:
            SaveClipName(fields.colour);
            return CloseDecision::Close;
    }
    return CloseDecision::Close;
}

void EditorSession::unload() {
    if (!open_) return;
    core::ClipboardSlots* slotRow = c_.host.clipSlots();
    core::CellRef edited{doc_.kind, doc_.number};
    if (doc_.kind == CellGrid::ClipboardSlots && slotRow) {
        const int slot = slotRow->editInProgressSlot();
        slotRow->clearEditInProgress(doc_.slotCaption);
        if (slot >= 0) {
            c_.cells.SetCellCaption({CellGrid::ClipboardSlots, slot}, doc_.slotCaption);
            // The slot may have moved down while it was edited.
            edited.index = slot;
        }
    }
    open_ = false;
    newScript_ = false;
    savedText_.clear();
    c_.host.selectCell(edited);
}

}  // namespace ovanta::text_editor
