/*
 * Sorts the editor's text by what it could be used as and supplies the description for that use.
 * classifyOffer turns away empty and marked texts, lets classifyLinkTarget recognise the rest, and
 * splits only paths further, into programs and other files. The description functions take the
 * resulting kind; nothing is kept between calls.
 */
#include "text_editor/offer_action.h"

#include "capture_paste/link_clips.h"

namespace ovanta::text_editor {

namespace {

// The comparisons heed case, so the text must come in lower case. The test with a blank finds a
// program followed by arguments: "c:\edit.exe /r" matches on ".exe ", while "c:\my.exercise" does
// not.
bool namesWindowsProgram(const QString& lower) {
    for (const QLatin1String extension :
         {QLatin1String(".exe"), QLatin1String(".com"), QLatin1String(".bat")}) {
        if (lower.endsWith(extension) || lower.contains(extension + u' ')) return true;
    }
    return false;
}

}  // namespace

QString regularClipDescription(OfferKind kind) {
    switch (kind) {
        case OfferKind::Program:
            return QStringLiteral("Paste or use Run button.");
        case OfferKind::File:
            return QStringLiteral("Paste or use Open button.");
        case OfferKind::Email:
            return QStringLiteral("Paste or use Eml button.");
        case OfferKind::Net:
            return QStringLiteral("Paste or use Net button.");
        case OfferKind::None:
            break;
    }
    return {};
}

QString shortcutOnlyDescription(OfferKind kind) {
    switch (kind) {
        case OfferKind::Program:
            return QStringLiteral("Just run the program. - Never paste.");
        case OfferKind::File:
            return QStringLiteral("Just open the file. - Never Paste");
        case OfferKind::Email:
            return QStringLiteral("Just start an email. - Never paste.");
        case OfferKind::Net:
            return QStringLiteral("Just open the web page. - Never paste.");
        case OfferKind::None:
            break;
    }
    return {};
}

OfferKind classifyOffer(QStringView text, const std::function<bool(const QString&)>& isProgram) {
    if (text.isEmpty() || text.endsWith(capture_paste::kLinkMarker)) return OfferKind::None;
    switch (capture_paste::classifyLinkTarget(text)) {
        case capture_paste::LinkKind::PathOrCommand: {
            const QString path = text.toString();
            if (namesWindowsProgram(path.toLower())) return OfferKind::Program;
            // An empty std::function throws when called, so without a callback the extensions
            // alone decide.
            if (isProgram) {
                const qsizetype blank = path.indexOf(u' ');
                // The whole path is tried before its first word: in "/usr/bin/vi notes" the blank
                // is at 11, so "/usr/bin/vi" is tried next. A blank at 0 would leave an empty
                // word.
                if (isProgram(path) || (blank > 0 && isProgram(path.left(blank)))) return OfferKind::Program;
            }
            return OfferKind::File;
        }
        case capture_paste::LinkKind::EmailAddress:
            return OfferKind::Email;
        case capture_paste::LinkKind::WebAddress:
            return OfferKind::Net;
        case capture_paste::LinkKind::None:
            break;
    }
    return OfferKind::None;
}

}  // namespace ovanta::text_editor
