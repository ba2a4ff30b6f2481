#pragma once

#include <QByteArray>
#include <QString>

namespace ovanta::main_window {

// What the preview's text box shows for a clip text (Viewer.Label1_Change2).
struct PreviewText {
    QString Text;
    QString ShownClipKind;  // "" ordinary, "D" date stamp, "E" encrypted, "L" floating column
    bool RightToLeft = false;
};

// A leading "$$DateStampClip$$" is taken off the shown text and off `clipText`; an encrypted
// text (" $$Encrypted$$ ") shows "Encrypted" and loses its marker in `clipText`; a clip
// collection ("$$Clip Coll$$") shows "Floating Column". The shown text reads right to left
// when it is right-to-left text.
PreviewText markPreviewText(const QString& label, QString& clipText);

// A description file is sound when it is longer than 110 bytes and ends in "$$Unicode$$", or
// longer than 49 bytes without that ending; `tail` is its last 11 bytes.
bool isSoundDescription(qint64 size, const QByteArray& tail);

// The preview font size kept in the settings for a size chosen on a monitor of `scale`.
int storedViewerFontSize(double chosenPoints, double scale);

// The texts the preview shows for files that cannot be shown.
inline constexpr char16_t kDescriptionCorrupt[] = u"The clip description file is missing or corrupt";
inline constexpr char16_t kClipFileMissing[] = u"The clip file is missing!";
inline constexpr char16_t kImageLibraryMissing[] =
    u"The file ImgProc.dll is missing from the program folder.";

}  // namespace ovanta::main_window
