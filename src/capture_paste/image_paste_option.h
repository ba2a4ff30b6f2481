#pragma once

namespace ovanta::capture_paste {

// SettingsRecord.ImagePasteOption.
enum class ImagePasteOption {
    FormatOne = 0,             // the picture as stored
    FormatOneReduced = 1,      // only the picture read back from the reduced JPEG
    FormatTwo = 2,             // the stored formats and an HTML entry for the full-size JPEG
    FormatTwoReduced = 3,      // the reduced picture and an HTML entry for it
    BothReducedFormatTwo = 4,  // the stored formats and an HTML entry for the reduced JPEG
};

}  // namespace ovanta::capture_paste
