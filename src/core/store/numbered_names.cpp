/*
 * Proposes numbered file names and learns from the names that were saved. The state's counter
 * holds the number to use next: a numbered proposal looks in the file name for the number before
 * it and puts the counter's text there, without moving the counter. LearnNumberedName moves it on,
 * so it has to run after a save and before the next proposal. Automatic clip names count apart,
 * with a counter of their own.
 */
#include "core/store/numbered_names.h"

namespace ovanta::core {

namespace {

constexpr int kHighestNumber = 999;
// Searches stop one short of the highest number, so that the number after a match still has three
// digits: 998 gives " 999", while 999 would give " 1000".
constexpr int kHighestSearchedNumber = 998;
constexpr qsizetype kMaxFileNameChars = 200;

QString numberText(int number) {
    return QStringLiteral(" %1").arg(number, 3, 10, QLatin1Char('0'));
}

// The value of the text's leading digits after leading blanks; 0 when there are none.
int leadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    int value = 0;
    // Only ASCII digits count, since subtracting '0' gives no digit value for other scripts; the
    // cap keeps a long run of digits from overflowing the int.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i) {
        value = qMin(value * 10 + (text[i].unicode() - u'0'), 1000000);
    }
    return value;
}

// Where the file name begins in a path.
qsizetype fileNameStart(QStringView path) {
    return path.lastIndexOf(u'/') + 1;
}

// Where the extension's dot is in a path's file name, or -1.
qsizetype extensionDot(QStringView path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder's name does not count: in "a.b/photo" the dot is at 1 and the name starts
    // at 4, so the result is -1.
    return dot >= fileNameStart(path) ? dot : -1;
}

// Looks at the last three characters whatever their case; "photo.jpeg" ends in "peg" and so does
// not match "jpg". The extension must already be in lower case.
bool endsWithExtension(QStringView name, QStringView extension) {
    return name.size() >= 3 && name.right(3).toString().toLower() == extension;
}

QString untitledName(QStringView extension) {
    return QStringLiteral("Untitled 001.") + extension.toString();
}

}  // namespace

// Text without digits counts as 0, so it steps up to " 001" and down to " 999".
QString StepNumberSuffix(QStringView numberText, QChar direction) {
    int number = leadingNumber(numberText);
    if (direction == u'+') {
        ++number;
        if (number > kHighestNumber) number = 1;
    } else {
        --number;
        if (number < 1) number = kHighestNumber;
    }
    // The parameter hides the function of the same name, hence the qualified call.
    return core::numberText(number);
}

QString fileNameFromClipName(QStringView clipName) {
    QString name;
    name.reserve(clipName.size());
    for (const QChar c : clipName) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) continue;
        name.append(c);
    }
    // Leading dots go after the separators, because dropping a separator can bring dots to the
    // front: "/../a" is "..a" by now and ends as "a". A name made only of dots and blanks ends up
    // empty.
    qsizetype start = 0;
    while (start < name.size() && (name[start] == u'.' || name[start] == u' ')) ++start;
    name.remove(0, start);
    if (name.size() > kMaxFileNameChars) {
        name.truncate(kMaxFileNameChars);
        if (name.back().isHighSurrogate()) name.chop(1);
    }
    return name;
}

void NumberedNames::NextNumberedFileName(QStringView extension, QStringView clipName,
                                         SaveAsSuggestion suggestion) {
    switch (suggestion) {
        case SaveAsSuggestion::LastName:
            return;
        case SaveAsSuggestion::NextNumber:
            if (!state_.fileName.isEmpty() && endsWithExtension(state_.fileName, extension)) {
                stepNumberedName();
            } else {
                state_.fileName = untitledName(extension);
                // The empty base makes LearnNumberedName take a new base from the name that is
                // saved.
                state_.fileBase.clear();
                state_.counter = numberText(1);
            }
            return;
        case SaveAsSuggestion::ClipName:
            state_.fileName = fileNameFromClipName(clipName);
            return;
        case SaveAsSuggestion::Nothing:
            state_.fileName.clear();
            return;
    }
}

// With the counter at " 008", "Photo 007.jpg" becomes "Photo 008.jpg". Where the previous number
// is not in the name, " 002" goes in before the extension: "Photo.jpg" becomes "Photo 002.jpg".
void NumberedNames::stepNumberedName() {
    QString& path = state_.fileName;
    // Only the file name is searched and changed: a folder may hold numbers and dots too.
    const qsizetype nameStart = fileNameStart(path);
    if (!state_.counter.isEmpty()) {
        const QString previous = StepNumberSuffix(state_.counter, u'-');
        const qsizetype at = path.indexOf(previous, nameStart);
        if (at >= 0) {
            path.replace(at, previous.size(), state_.counter);
            return;
        }
    }
    const qsizetype dot = extensionDot(path);
    if (dot >= 0) {
        path.insert(dot, numberText(2));
    } else {
        path.append(numberText(2));
    }
}

void NumberedNames::NewNumberedName(QStringView extension) {
    if (state_.fileName.isEmpty()) {
        state_.fileName = untitledName(extension);
        state_.fileBase.clear();
        state_.counter = numberText(1);
    } else {
        stepNumberedName();
    }
    // The whole extension is replaced ("photo.jpeg" becomes "photo.jpg"); a name without one
    // gets it.
    QString& path = state_.fileName;
    const qsizetype dot = extensionDot(path);
    if (dot < 0) {
        path += u'.' + extension.toString();
    } else if (QStringView(path).mid(dot + 1) != extension) {
        path.replace(dot + 1, path.size() - dot - 1, extension.toString());
    }
}

// The lowest number wins, not the leftmost: "Trip 005 002" gives the base "Trip 005" and the
// counter " 003".
void NumberedNames::learnFromStem(const QString& stem) {
    for (int number = 1; number <= kHighestSearchedNumber; ++number) {
        const qsizetype at = stem.indexOf(numberText(number));
        if (at >= 0) {
            state_.fileBase = stem.left(at);
            state_.counter = numberText(number + 1);
            return;
        }
    }
    // A stem without a number counts as the first of its series, which agrees with the " 002" that
    // stepNumberedName inserts.
    state_.fileBase = stem;
    state_.counter = numberText(2);
}

void NumberedNames::LearnNumberedName() {
    const QString name = state_.fileName.mid(fileNameStart(state_.fileName));
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot >= 0 ? name.left(dot) : name;

    // A counter of " 001" stands after a fresh "Untitled" name and after the wrap from 999; in
    // both cases the base is read anew.
    if (state_.counter == numberText(1) || state_.fileBase.isEmpty() || !stem.contains(state_.fileBase)) {
        learnFromStem(stem);
        return;
    }
    if (!state_.counter.isEmpty() && stem.contains(state_.counter)) {
        state_.counter = StepNumberSuffix(state_.counter, u'+');
        return;
    }
    // The base was kept but the number is another one: "Photo 020" moves the counter to " 021".
    // When no number is found the counter stays as it was.
    for (int number = 1; number <= kHighestSearchedNumber; ++number) {
        if (stem.contains(numberText(number))) {
            state_.counter = numberText(number + 1);
            return;
        }
    }
}

// The counter keeps the number last given, not the next one, so a fresh counter of 0 yields "
// 001".
QString AutoClipNames::NextAutoClipName() {
    if (AutoNameCounter < 0 || AutoNameCounter >= kHighestNumber) {
        AutoNameCounter = 1;
    } else {
        ++AutoNameCounter;
    }
    return NextClipName + QStringLiteral(" %1").arg(AutoNameCounter, 3, 10, QLatin1Char('0'));
}

}  // namespace ovanta::core
