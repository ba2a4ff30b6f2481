#include "menus_options/ff_options.h"

#include <QStringList>

#include "core/store/clip_id.h"

namespace ovanta::menus_options {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString paragraphs(const QStringList& parts) {
    return parts.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace

std::optional<core::FixedBytes<4>> followUpClipField(QStringView typed) {
    core::FixedBytes<4> field;
    field.fill(' ');
    if (typed.isEmpty()) return field;
    if (typed.size() < 2) return std::nullopt;
    QChar letter = typed[0];
    if (letter >= u'a' && letter <= u'z') letter = QChar(letter.unicode() - 32);
    for (qsizetype i = 1; i < typed.size(); ++i)
        if (!isAsciiDigit(typed[i])) return std::nullopt;
    const QString upper = letter + typed.sliced(1).toString();
    if (!core::IsValidClipId(upper)) return std::nullopt;
    const std::optional<core::ClipId> id = core::parseClipId(upper);
    const QByteArray stored = QByteArray(1, char(letter.unicode())) + QByteArray::number(id->number);
    for (qsizetype i = 0; i < stored.size(); ++i) field[std::size_t(i)] = stored[i];
    return field;
}

QString badClipIdMessage(const QString& typed) {
    return QStringLiteral("Bad clip identifier (") + typed + u')';
}

FFOptionsOpener takeFFOptionsOpener(qint32& dialogResult) {
    if (dialogResult == kFFOptionsFromMainWindow) {
        dialogResult = 0;
        return FFOptionsOpener::MainWindow;
    }
    if (dialogResult == kFFOptionsFromFloatingColumn) {
        dialogResult = 0;
        return FFOptionsOpener::FloatingColumn;
    }
    return FFOptionsOpener::ViewOptions;
}

FFChoices ffChoicesOf(const core::SettingsRecord& record) {
    FFChoices choices;
    choices.keepText = record.FFKeepText;
    choices.followUp = record.FFFollowUp;
    choices.clip = QString::fromLatin1(record.FFFollowUpClip.data(), qsizetype(record.FFFollowUpClip.size()));
    while (choices.clip.endsWith(u' ')) choices.clip.chop(1);
    return choices;
}

std::optional<QString> commitFFChoices(const FFChoices& chosen, core::SettingsRecord& record) {
    const std::optional<core::FixedBytes<4>> field = followUpClipField(chosen.clip);
    if (!field) return badClipIdMessage(chosen.clip);
    record.FFKeepText = quint8(chosen.keepText);
    record.FFFollowUp = quint8(chosen.followUp == kFollowUpClip && chosen.clip.isEmpty() ? kFollowUpNothing
                                                                                         : chosen.followUp);
    record.FFFollowUpClip = *field;
    return std::nullopt;
}

HelpText ffOptionsHelp(const QString& key) {
    if (key == u"key") {
        return {QStringLiteral("Follow with a key"),
                QStringLiteral("Tolvane simulates the pressing of this key after pasting the clip.")};
    }
    if (key == u"clip") {
        return {
            QStringLiteral("Follow with another clip"),
            paragraphs(
                {QStringLiteral("Tolvane pastes another clip, (or runs a script) after pasting the clip."),
                 QStringLiteral("Enter the identifier for the clip here. (The clip identifier is shown in "
                                "the clip preview window, bottom right)"),
                 QStringLiteral("If you don't know the identifier or don't use the preview window, close "
                                "this dialog, right click on the clip you want to use and click this item "
                                "on the context menu.."),
                 QStringLiteral("\"Use for FF Button Action\""),
                 QStringLiteral("Tolvane will reopen this dialog with the clip identifier inserted.")})};
    }
    if (key == u"erase") {
        return {QStringLiteral("Erase Existing Text"),
                paragraphs(
                    {QStringLiteral("If this option is selected then..."),
                     QStringLiteral("If you paste into a form field, any existing text in the field is "
                                    "cleared first."),
                     QStringLiteral("If you paste into a document, any existing text on the line you paste "
                                    "to is cleared first.")})};
    }
    if (key == u"help") {
        return {
            QStringLiteral("Help and Close"),
            paragraphs(
                {QStringLiteral("Shows help for the item the mouse is over."),
                 QStringLiteral("KEYBOARD USERS - Park the mouse off this dialog to see help for the item "
                                "currently tabbed to."),
                 QStringLiteral("MAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move "
                                "the mouse here."),
                 QStringLiteral("You can also click here to exit the options screen.")})};
    }
    return {};
}

}  // namespace ovanta::menus_options
