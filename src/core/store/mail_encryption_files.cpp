/*
 * Reads and writes two small files of the clip data folder: a fixed-size options record and the
 * encrypted correspondents table. The options go through a plain pair of encoder and decoder, and
 * loading them creates the file when it holds nothing to read. The table depends on the keys
 * passed in: loading accepts a sealed or a legacy form, while saving writes only the sealed one.
 * Writes go through an atomic replacement.
 */
#include "core/store/mail_encryption_files.h"

#include <QtEndian>

#include "core/store/clip_store_paths.h"
#include "core/store/reencryption.h"

namespace ovanta::core {

namespace {

// Printable ASCII but the percent sign stays as it is; everything else becomes its UTF-8 escapes.
QByteArray asciiAddress(const QString& address) {
    QByteArray out;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            out.append(char(c.unicode()));
            continue;
        }
        qsizetype length = 1;
        // A surrogate pair has to be converted as one character to give its four UTF-8 bytes; its
        // halves converted singly would lose it.
        if (c.isHighSurrogate() && i + 1 < address.size() && address[i + 1].isLowSurrogate()) length = 2;
        const QByteArray utf8 = QStringView(address).sliced(i, length).toUtf8();
        // Each byte takes three characters: "é" is the bytes C3 A9 and becomes "%C3%A9". The
        // padding to two digits keeps a byte such as 0A from becoming "%A".
        for (const char byte : utf8) out.append('%').append(QByteArray::number(quint8(byte), 16).rightJustified(2, '0').toUpper());
        // The loop adds one itself, so only the second half of a pair is skipped here.
        i += length - 1;
    }
    return out;
}

}  // namespace

QByteArray MailOptionsFile(const MailOptions& options) {
    QByteArray file(4, '\0');
    qToLittleEndian<qint32>(options.action, file.data());
    QByteArray address = asciiAddress(options.address);
    if (address.size() > kMailAddressCharacters) {
        address.truncate(kMailAddressCharacters);
        // An escape cut short would decode to something else.
        const qsizetype percent = address.lastIndexOf('%');
        // In the 256 characters left, a percent sign at 253 still has its two digits at 254 and
        // 255 and stays; one at 254 or 255 has lost a digit, and the text is cut just before it.
        if (percent >= 0 && percent > address.size() - 3) address.truncate(percent);
    }
    // The padding makes the file 4 + 256 = 260 bytes whatever the address length.
    file.append(address.leftJustified(kMailAddressCharacters, ' '));
    return file;
}

MailOptions ReadMailOptions(QByteArrayView file) {
    MailOptions options;
    if (file.size() >= 4) {
        const qint32 action = qFromLittleEndian<qint32>(file.data());
        options.action = action >= MailDoNothing && action <= MailOpenWebMail ? action : MailDoNothing;
    }
    if (file.size() > 4) {
        // A short file gives a short address: 10 bytes leave 6 characters. Bytes past the field
        // are ignored. The percent escapes are kept as text, not decoded back.
        QString address = QString::fromLatin1(file.sliced(4, qMin<qsizetype>(file.size() - 4, kMailAddressCharacters)));
        while (address.endsWith(u' ')) address.chop(1);
        options.address = address;
    }
    return options;
}

QString mailOptionsPathIn(const QString& clipDataFolder) {
    return joinPath(clipDataFolder, QStringLiteral("EEncryptOptions.dat"));
}

MailOptions LoadMailOptions(platform::FileSystem& files, const QString& clipDataFolder, qint32 createAction) {
    const QString path = mailOptionsPathIn(clipDataFolder);
    const auto bytes = files.readFile(path);
    if (bytes.ok() && !bytes.value.isEmpty()) return ReadMailOptions(bytes.value);
    MailOptions created;
    created.action = createAction;
    // The result of this write is not passed on; the caller gets the new options either way.
    files.writeFileAtomic(path, MailOptionsFile(created));
    return created;
}

platform::FileError SaveMailOptions(platform::FileSystem& files, const QString& clipDataFolder,
                                    const MailOptions& options) {
    return files.writeFileAtomic(mailOptionsPathIn(clipDataFolder), MailOptionsFile(options));
}

LoadedCorrespondents LoadCorrespondents(platform::FileSystem& files, const QString& clipDataFolder,
                                        const ClipKeys& keys) {
    LoadedCorrespondents loaded;
    const auto bytes = files.readFile(correspondentsFileIn(files, clipDataFolder));
    if (!bytes.ok() || bytes.value.isEmpty()) return loaded;
    // Assumed from here on, so each path that fails to open the table can simply leave; only a
    // successful opening changes it to Read.
    loaded.state = CorrespondentsState::Unreadable;
    switch (correspondentsForm(bytes.value)) {
        case CorrespondentsForm::Current:
            // The file names the key it was sealed with, so the lookup goes by that id and does
            // not assume the current key.
            if (const SealKey* key = keys.sealKeyFor(correspondentsKeyId(bytes.value))) {
                OpenedCorrespondents opened = OpenCorrespondents(bytes.value, *key);
                if (opened.status == SealStatus::Opened) {
                    loaded.state = CorrespondentsState::Read;
                    loaded.table = std::move(opened.table);
                }
            }
            break;
        case CorrespondentsForm::Legacy:
            if (!keys.clipKey().isEmpty()) {
                if (auto table = ReadLegacyCorrespondents(bytes.value, keys.clipKey())) {
                    loaded.state = CorrespondentsState::Read;
                    loaded.table = std::move(*table);
                }
            }
            break;
        case CorrespondentsForm::None:
        case CorrespondentsForm::Damaged:
            break;
    }
    // Applies to a table from either form, so callers can use the selected row as an index.
    if (loaded.table.selected < 0 || loaded.table.selected >= kCorrespondentRows) loaded.table.selected = 0;
    return loaded;
}

platform::FileError SaveCorrespondents(platform::FileSystem& files, const QString& clipDataFolder,
                                       const CorrespondentTable& table, const ClipKeys& keys) {
    // Both refusals come before the write, so the file on disk stays as it was when there is no
    // key or the sealing fails.
    if (keys.sealKey().isEmpty()) return platform::FileError::AccessDenied;
    const QByteArray file = SealCorrespondents(table, keys.sealKey());
    if (file.isEmpty()) return platform::FileError::AccessDenied;
    return files.writeFileAtomic(correspondentsFileIn(files, clipDataFolder), file);
}

}  // namespace ovanta::core
