#pragma once

#include <QString>

namespace ovanta::core {

// What the main window does with a clip that the capture has just stored in a slot.
class CapturedClipPort {
public:
    virtual ~CapturedClipPort() = default;

    // Completes a picture copied from a word processor from the files its HTML links to. True
    // when the clip became the linked picture.
    virtual bool FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                const QString& descriptionFile) = 0;
    // Appends the word processor's linked files to the clip's data file.
    virtual void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                            const QString& descriptionFile) = 0;
    // Makes the slot the only entry of the cell copy buffer.
    virtual void LoadMoves(int slot) = 0;
    // Deletes the marked slots, or this slot when none is marked, without asking.
    virtual void DeleteSlotsQuietly(int slot) = 0;
};

}  // namespace ovanta::core
