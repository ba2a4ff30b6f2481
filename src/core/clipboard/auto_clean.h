#pragma once

#include <QString>

namespace ovanta::platform {
class Clock;
}

namespace ovanta::core {

class ClipboardGuard;
class OwnClipboardMarker;
class ScriptPort;
class TextEditorPort;
struct TextCleanOptions;

// The automatic clean-up of copied or pasted text, with the options of "AutoClean.dat".

// The switched-on clean-ups in their fixed order: e-mail quoting, HTML (and non-breaking
// spaces), high characters, single returns, word wrap, spaces, blank lines, line feeds, case,
// and paragraphs last.
QString AutoCleanText(const QString& text, const TextCleanOptions& options, TextEditorPort& tools,
                      ScriptPort* script);

struct AutoCleanServices {
    ClipboardGuard& guard;
    OwnClipboardMarker& marker;
    TextEditorPort& tools;
    ScriptPort* script = nullptr;  // for the proper case
    platform::Clock& clock;
};

// Mode 1 for the capture, 0 for the paste engine; the work is the same. The clipboard's
// text is replaced once, by its cleaned form with the own marker, after the cleaning is
// done. Contents without text (a picture, a file list) are left as they are, and so are
// contents whose text cleans away to nothing; both are marked as seen. False when the
// clipboard could not be read or written.
bool AutoCleanClipboardText(int mode, const TextCleanOptions& options, const AutoCleanServices& services);

}  // namespace ovanta::core
