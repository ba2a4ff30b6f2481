#pragma once

#include <QString>

namespace ovanta::tools {

// What the store generator writes into a clip data folder.
struct StoreLayout {
    int sheets = 20;           // "Group0" .. "Group<sheets-1>"
    int clipsPerSheet = 533;   // cells 0 .. clipsPerSheet-1 of each sheet
    int pictureEvery = 4;      // every n-th clip is a picture clip (0: none)
    int clipboardSlots = 25;   // clipboard slots 0 .. clipboardSlots-1 in "Clips"
    int historyInserts = 533;  // captures copied into the history ring "Group99" (533 fills it)
    quint32 seed = 1;

    // Every n-th cell of the sheets holds an encrypted text clip (0: none), and "Keys.dat" is
    // written for `password`: the old form (the verifier, clips enciphered with the password's
    // key) or the current one (a random clip key sealed under the password, clips sealed under it).
    enum class Encryption { Legacy, Current };
    int encryptedEvery = 0;
    Encryption encryption = Encryption::Legacy;
    QString password = QStringLiteral("secret words");
};

struct StoreCounts {
    int clips = 0;
    int encryptedClips = 0;
    int files = 0;
    qint64 bytes = 0;
};

// Writes the store in the layouts the program reads: text clips as the format list that
// capture writes (text and Unicode text) or the text layout that the editors write, picture
// clips as a format list with a device-independent bitmap and a JPEG thumbnail, every
// description with its long trailer. The history ring is filled the way captures fill it,
// gap included. Existing files are replaced. Returns false (and `error`) when a file cannot
// be written.
bool writeClipStore(const QString& clipDataFolder, const StoreLayout& layout, StoreCounts* counts = nullptr,
                    QString* error = nullptr);

}  // namespace ovanta::tools
