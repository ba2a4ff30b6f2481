#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace ovanta::text_editor {

// What a text saved in the editor could be used as, besides being pasted.
enum class OfferKind {
    None,     // nothing to offer
    Program,  // P: a path that names a program
    File,     // F: any other path
    Email,    // E: an e-mail address
    Net,      // N: a web address
};

// The texts of AskActionForm's two descriptions for a kind ("" for None).
QString regularClipDescription(OfferKind kind);
QString shortcutOnlyDescription(OfferKind kind);

// What the save offers for the editor's whole text. A text already ending "<@>" offers
// nothing. Paths are found as a link clip's target is (drive, network, "%NAME%", "/" and
// "~/"); a path is a program when it ends ".exe", ".com" or ".bat", holds one of them
// followed by a blank, or `isProgram` says so of it or of its first word.
OfferKind classifyOffer(QStringView text, const std::function<bool(const QString&)>& isProgram);

}  // namespace ovanta::text_editor
