// Any bytes as one of the small files the program keeps beside the clips; the first byte picks
// which. Each reader takes what it is given without crashing, gives no more than its form holds,
// and what it read, written again in its form, reads the same:
//   0 "Data.dir" / "Recovery/Moving.dat"   1 "Backup.fdr"           2 "Sequence.dat"
//   3 "EEncryptOptions.dat"                 4 "CustColr.dat"         5 "ChoiceColor.dat"
//   6 "Moves.bak"                           7 "Macros.dat"           8 "Dict25.u"
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "capture_paste/hot_key_tables.h"
#include "capture_paste/multi_copy.h"
#include "core/look/colour_choosers.h"
#include "core/store/clip_moves.h"
#include "core/store/data_folders.h"
#include "core/store/mail_encryption_files.h"
#include "main_window/spelling.h"
#include "protection/backup_folder_choice.h"

using namespace ovanta;

namespace {

// Takes off the selector byte, hands the rest to one reader and aborts if the result breaks its
// bounds. Where a writer exists for the form, the result is encoded and read again, and the
// decoded values are compared, not the bytes, because arbitrary input need not look like what the
// writer produces. Cases 0 and 8 check bounds alone. The cases share no variables but the input.
void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The selector needs one byte; on an empty input data[0] would read past the end and size - 1
    // would wrap around.
    if (size == 0) return 0;
    const QByteArray file(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // Byte values above 8 wrap: 9 picks case 0 again and 255 picks case 3. Renumbering the cases
    // changes what existing seeds exercise.
    switch (data[0] % 9) {
        case 0: {
            const QString folder = core::decodeFolderMarker(file);
            // The length counts UTF-16 units against bytes, so decoding may not yield more units
            // than the file has bytes.
            require(!folder.contains(QChar(u'\0')) && folder.size() <= file.size());
            break;
        }
        case 1: {
            const protection::RecentFile recent = protection::readBackupFdr(file);
            const QByteArray written = protection::writeBackupFdr(recent.entries);
            // The written size is fixed, however few entries were read. The check after it
            // compares only the number of entries, not their contents.
            require(written.size() == protection::kRecentCount * protection::kFdrEntryBytes);
            require(protection::readBackupFdr(written).entries.size() == recent.entries.size());
            break;
        }
        case 2: {
            const QStringList sequences = capture_paste::readSequences(file);
            require(sequences.size() <= capture_paste::kMaxSequences);
            for (const QString& sequence : sequences) require(sequence.size() <= capture_paste::kMaxSequenceLength);
            // Reusing the first sequence offers one the file already holds; "A1" stands in when
            // nothing was read.
            const QString newest = sequences.isEmpty() ? QStringLiteral("A1") : sequences.first();
            const QByteArray written = capture_paste::withNewSequence(file, newest);
            require(written.size() % capture_paste::kSequenceRecordBytes == 0);
            const QStringList again = capture_paste::readSequences(written);
            // The count must grow by one even when the new sequence repeats the first, so repeats
            // are not merged. An empty list becomes one entry, and a full list stays at
            // kMaxSequences. value(0) gives an empty string for an empty list, where first() would
            // be invalid.
            require(again.value(0) == newest &&
                    again.size() == std::min<qsizetype>(sequences.size() + 1, capture_paste::kMaxSequences));
            break;
        }
        case 3: {
            const core::MailOptions options = core::ReadMailOptions(file);
            require(options.action >= core::MailDoNothing && options.action <= core::MailOpenWebMail);
            require(core::MailOptionsFile(options).size() == core::kMailOptionsFileSize);
            // Only the action is compared after the round trip; other options may differ unnoticed
            // here.
            require(core::ReadMailOptions(core::MailOptionsFile(options)).action == options.action);
            break;
        }
        case 4: {
            const core::CustomColorSet colours = core::customColorsFromBytes(file);
            require(core::customColorsFromBytes(core::customColorsBytes(colours)) == colours);
            break;
        }
        case 5: {
            const core::ChoiceColorSet colours = core::choiceColorsFromBytes(file);
            require(core::choiceColorsFromBytes(core::choiceColorsBytes(colours)) == colours);
            break;
        }
        case 6: {
            const core::HeldList held = core::parseMoveList(file);
            // The pending cut is passed on separately from the entries, so both have to survive
            // the encoding.
            const core::HeldList again = core::parseMoveList(core::encodeMoveList(held.entries, held.cutPending));
            require(again.entries == held.entries && again.cutPending == held.cutPending);
            break;
        }
        case 7: {
            const std::vector<capture_paste::MacroEntry> macros = capture_paste::readMacroTable(file);
            // The division rounds down, so a partial record must not yield an entry: 50 bytes
            // allow at most two macros and 23 allow none.
            require(macros.size() <= std::size_t(file.size() / 24));
            require(capture_paste::readMacroTable(capture_paste::writeMacroRecords(macros)) == macros);
            break;
        }
        case 8: {
            const QStringList words = main_window::readUserWords(file);
            for (const QString& word : words) require(word.size() <= 100 && !word.contains(u'\n'));
            break;
        }
    }
    return 0;
}
