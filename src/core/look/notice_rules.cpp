#include "core/look/notice_rules.h"

#include <QRegularExpression>

#include "core/formats/shared_codes.h"
#include "core/formats/text_helpers.h"

namespace ovanta::core {

namespace {

constexpr int kMaxFitSteps = 4096;  // far more than any name or value needs

}  // namespace

ScriptMessageText prepareScriptMessage(const QString& message, double scale) {
    ScriptMessageText text;
    static const QRegularExpression br(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    text.Text = message;
    text.Text.replace(br, QStringLiteral("\r\n"));
    text.LineBreaks = int(text.Text.count(QStringLiteral("\r\n")));
    text.Centred = text.LineBreaks == 0;
    text.ExtraHeight = text.LineBreaks * 215 * scale;
    return text;
}

ScriptMessageTimer::Action ScriptMessageTimer::tick(qint32& dialogResult) {
    if (keyboardMode_) {
        if (dialogResult == dialog_result::kCtrlF1Pressed) {
            dialogResult = 0;
            return Action::PressContinue;
        }
        if (dialogResult == dialog_result::kCtrlF2Pressed) {
            dialogResult = 0;
            return Action::PressSecond;
        }
        return Action::None;
    }
    if (dialogResult == dialog_result::kAnswerByKeyboard) {
        dialogResult = 0;
        keyboardMode_ = true;
        return Action::EnterKeyboardMode;
    }
    return Action::BringToFront;
}

QString SetLen(const QString& name, const TextWidth& width) {
    const double column = width(QStringLiteral("12345678912345"));
    QString fitted = name;
    while (!fitted.isEmpty() && width(fitted) >= column) fitted.chop(1);
    for (int i = 0; i < kMaxFitSteps && width(fitted) <= column; ++i) fitted += QLatin1Char(' ');
    return fitted;
}

QString DeQuote(const QString& value, double maxWidth, const TextWidth& width) {
    QString text = value;
    if (text.startsWith(QLatin1Char('"'))) text.remove(0, 1);
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) ++blanks;
    text.remove(0, blanks);
    if (text.endsWith(QLatin1Char('"'))) text.chop(1);
    text = restoreQuotes(text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("Cr$"));
    while (!text.isEmpty() && width(text) > maxWidth - 30) text.chop(1);
    return text;
}

DebugContent LoadDebugValues(const ScriptDebugData& data, const DebugPanelValues& values, double valueWidth,
                             const TextWidth& width,
                             const std::function<QString(const QString&)>& properCase) {
    DebugContent content;
    for (const auto& variable : data.texts) {
        if (variable.value.isEmpty() || variable.value == QLatin1String("\"\"")) continue;
        content.VarList << SetLen(variable.name, width) + DeQuote(variable.value, valueWidth, width);
    }
    for (const auto& counter : data.counters) {
        if (counter.value == 0) continue;
        content.VarList << SetLen(counter.name, width) +
                               DeQuote(QString::number(counter.value), valueWidth, width);
    }

    const auto trimmedLeft = [](const QString& text) {
        qsizetype i = 0;
        while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
        return text.mid(i);
    };
    QString sounds = QStringLiteral("Both Off");
    if (values.SoundOnCapture && values.SoundOnPaste) {
        sounds = QStringLiteral("On Copy and Paste");
    } else if (values.SoundOnCapture) {
        sounds = QStringLiteral("On Copy");
    } else if (values.SoundOnPaste) {
        sounds = QStringLiteral("On Paste");
    }
    content.Panel = {
        {QStringLiteral("GraphicOption"), QString::number(values.ImagePasteOption + 1)},
        {QStringLiteral("CountOfClips"), QString::number(values.LastSlotIndex + 1)},
        {QStringLiteral("CountOfHistory"), QString::number(values.HistoryIndex + 1)},
        {QStringLiteral("LastCopy"), DeQuote(trimmedLeft(data.lastCopy), valueWidth, width)},
        {QStringLiteral("ThisPaste"), DeQuote(trimmedLeft(data.thisPaste), valueWidth, width)},
        {QStringLiteral("NextPaste"), DeQuote(trimmedLeft(data.nextPaste), valueWidth, width)},
        {QStringLiteral("Button"), QString::number(data.button)},
        {QStringLiteral("Clipboard Order"),
         values.LatestFirst ? QStringLiteral("Latest First") : QStringLiteral("Latest Last")},
        {QStringLiteral("Sounds"), sounds},
    };
    for (const QString& name : data.namedWindows) {
        const QString fitted = DeQuote(name, valueWidth, width);
        content.NamedWindows << (properCase ? properCase(fitted) : fitted);
    }
    return content;
}

QString aboutVersionText(double version) {
    return QString::number(version, 'f', 2);
}

}  // namespace ovanta::core
