/*
 * Finds a hunspell dictionary and runs a spelling check over one or more text boxes. SpellCheckBox
 * opens the engine and loads the user dictionary when no run is on, then walks the words of the
 * box, asks about unknown ones and acts on each answer. The engine and the set of ignored words
 * are shared by the boxes of a run, until endRun drops them after the last box or a cancel. Words
 * cross to hunspell and back through Impl, which converts between QString and the dictionary's
 * encoding.
 */
#include "main_window/spelling.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBoundaryFinder>

#include <hunspell/hunspell.hxx>

#include "core/formats/ansi_codec.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "platform/message_box.h"

namespace ovanta::main_window {

namespace {

const QString kFallbackLanguage = QStringLiteral("en_US");
// Stands in DialogResult both for a cancelled check and for one that had no dictionary.
constexpr int kCancelled = 1;

// Folder "/usr/share/hunspell" and language "en_US" give "/usr/share/hunspell/en_US.aff" and the
// ".dic" beside it. One file without the other counts as not found.
std::optional<DictionaryFiles> inFolder(const QString& folder, const QString& language) {
    QString base = folder;
    if (!base.endsWith(u'/')) base += u'/';
    base += language;
    DictionaryFiles files{base + QStringLiteral(".aff"), base + QStringLiteral(".dic")};
    if (QFileInfo(files.aff).isFile() && QFileInfo(files.dic).isFile()) return files;
    return std::nullopt;
}

// The boundary finder also returns spaces, punctuation and numbers as pieces; this test sorts them
// out. "42" is passed over, "3rd" is checked.
bool hasLetter(QStringView word) {
    for (QChar c : word) {
        if (c.isLetter()) return true;
    }
    return false;
}

// The next word of `text` at or after `from`: [start, end); nothing when none is left.
struct Word {
    int start = 0;
    int end = 0;
};

class WordFinder {
public:
    explicit WordFinder(const QString& text) : text_(text), finder_(QTextBoundaryFinder::Word, text_) {}

    // A position inside a piece moves on to the next boundary, so no half word is returned. In "It
    // is 42 ok" a search from 5 passes the space, "42" and another space, then gives [9, 11). The
    // finder reports -1 past the end, which ends the search.
    std::optional<Word> next(int from) {
        finder_.setPosition(from);
        if (!finder_.isAtBoundary()) finder_.toNextBoundary();
        int start = int(finder_.position());
        while (start >= 0 && start < text_.size()) {
            const int end = int(finder_.toNextBoundary());
            if (end < 0) break;
            const QStringView word = QStringView(text_).mid(start, end - start);
            if (hasLetter(word)) return Word{start, end};
            start = end;
        }
        return std::nullopt;
    }

private:
    // Declared before finder_, which is initialised from it.
    QString text_;
    QTextBoundaryFinder finder_;
};

}  // namespace

DictionarySearch programDictionarySearch(const QString& programFolder) {
    return {{programFolder, QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts")},
            QLocale::system().name()};
}

std::optional<DictionaryFiles> findDictionary(const DictionarySearch& search) {
    QStringList languages{search.language};
    if (search.language != kFallbackLanguage) languages.append(kFallbackLanguage);
    // Language is the outer loop: a "de_DE" pair in the last folder is preferred to an "en_US"
    // pair in the first.
    for (const QString& language : languages) {
        // An empty language would otherwise search for files named just ".aff" and ".dic".
        if (language.isEmpty()) continue;
        for (const QString& folder : search.folders) {
            if (auto files = inFolder(folder, language)) return files;
        }
    }
    return std::nullopt;
}

QString missingDictionaryMessage(const DictionarySearch& search, const QString& programTitle) {
    // Names the language first asked for, even though "en_US" was searched for as well.
    const QString language = search.language.isEmpty() ? kFallbackLanguage : search.language;
    return QStringLiteral("The file ") + language + QStringLiteral(".dic, which should be in the ") + programTitle +
           QStringLiteral(" folder....\r\n") + search.folders.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nis missing or corrupt. Please replace it.");
}

struct HunspellEngine::Impl {
    Hunspell hunspell;
    // Words go to hunspell in the dictionary's encoding, through one buffer kept between words.
    std::optional<QStringEncoder> encoder;
    // Set only for a dictionary that is not in UTF-8; from() takes its absence to mean UTF-8.
    std::optional<QStringDecoder> decoder;
    std::string encoded;

    Impl(const QByteArray& aff, const QByteArray& dic) : hunspell(aff.constData(), dic.constData()) {
        const QByteArray encoding = QByteArray::fromStdString(hunspell.get_dict_encoding());
        if (encoding.compare("UTF-8", Qt::CaseInsensitive) != 0) {
            // Stateless, so that nothing left over from one word is carried into the next.
            encoder.emplace(encoding.constData(), QStringConverter::Flag::Stateless);
            decoder.emplace(encoding.constData());
            // When Qt does not know the encoding, both converters are dropped together, so that
            // to() and from() agree on UTF-8.
            if (!encoder->isValid() || !decoder->isValid()) {
                encoder.reset();
                decoder.reset();
            }
        }
        if (!encoder) encoder.emplace(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    }
    // The result refers to the shared buffer and holds only until the next call.
    const std::string& to(QStringView word) {
        // Plain ASCII is the same in every encoding a dictionary uses.
        encoded.resize(size_t(word.size()));
        // Copies and tests in one pass. "cat" is finished here; "café" stops at the fourth
        // character and is encoded again from its start.
        bool ascii = true;
        for (qsizetype i = 0; i < word.size() && ascii; ++i) {
            const char16_t unit = word[i].unicode();
            ascii = unit < 0x80;
            encoded[size_t(i)] = char(unit);
        }
        if (ascii) return encoded;
        // requiredSpace is an upper bound, so the buffer is cut to the bytes really written. The
        // pointer is taken after this resize, which may move the buffer.
        encoded.resize(size_t(encoder->requiredSpace(word.size())));
        char* const begin = encoded.data();
        encoded.resize(size_t(encoder->appendToBuffer(begin, word) - begin));
        return encoded;
    }
    QString from(const std::string& word) {
        return decoder ? QString(decoder->decode(QByteArray::fromStdString(word))) : QString::fromStdString(word);
    }
};

std::unique_ptr<HunspellEngine> HunspellEngine::open(const DictionaryFiles& files) {
    // Tested before hunspell is constructed, so that an unreadable file gives null and the caller
    // can show its message.
    if (!QFileInfo(files.aff).isReadable() || !QFileInfo(files.dic).isReadable()) return nullptr;
    auto impl = std::make_unique<Impl>(QFileInfo(files.aff).absoluteFilePath().toLocal8Bit(),
                                       QFileInfo(files.dic).absoluteFilePath().toLocal8Bit());
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<HunspellEngine>(new HunspellEngine(std::move(impl)));
}

HunspellEngine::HunspellEngine(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::spell(QStringView word) {
    return impl_->hunspell.spell(impl_->to(word));
}

QStringList HunspellEngine::suggest(const QString& word) {
    QStringList list;
    for (const std::string& s : impl_->hunspell.suggest(impl_->to(word))) list.append(impl_->from(s));
    return list;
}

// Changes only the dictionary in memory; addToUserDictionary keeps a word for later runs.
void HunspellEngine::add(const QString& word) {
    impl_->hunspell.add(impl_->to(word));
}

std::unique_ptr<SpellEngine> HunspellEngines::open(QString& missing) {
    const std::optional<DictionaryFiles> files = findDictionary(search_);
    std::unique_ptr<SpellEngine> engine = files ? HunspellEngine::open(*files) : nullptr;
    if (!engine) missing = missingDictionaryMessage(search_, programTitle_);
    return engine;
}

QStringList readUserWords(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence makes the whole file count as ANSI, not just the line it is in.
    if (utf8.hasError()) text = core::fromAnsi(bytes);
    QStringList words;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (words.size() >= kUserWordsMax) break;
        // Trimming also removes the "\r" of files with Windows line ends. Blank and overlong lines
        // do not count towards the limit of words.
        const QStringView word = line.trimmed();
        if (word.isEmpty() || word.size() > kUserWordMaxChars) continue;
        words.append(word.toString());
    }
    return words;
}

QString SpellCheck::userDictionaryPath() const {
    QString folder = c_.state.ClipDataFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
    return folder + QStringLiteral("Dict25.u");
}

bool SpellCheck::startRun() {
    QString missing;
    engine_ = c_.engines.open(missing);
    // engine_ stays null after a failure, so the next box tries to open a dictionary again.
    if (!engine_) {
        c_.messages.show(missing, platform::MessageStyle::Ok);
        return false;
    }
    const QString path = userDictionaryPath();
    c_.layer.TouchFileU(path);
    core::DataFile file = c_.layer.OpenDataFile(path, core::OpenMode::Read);
    const QByteArray bytes = file.bytes();
    c_.layer.CloseDataFile(file);
    for (const QString& word : readUserWords(bytes)) engine_->add(word);
    ignored_.clear();
    return true;
}

// A null engine_ is the sign that no run is on: the next box then starts one and reads the user
// dictionary afresh.
void SpellCheck::endRun() {
    engine_.reset();
    ignored_.clear();
}

void SpellCheck::addToUserDictionary(const QString& word) {
    const QString path = userDictionaryPath();
    core::DataFile file = c_.layer.OpenDataFile(path, core::OpenMode::Read);
    const QByteArray bytes = file.bytes();
    c_.layer.CloseDataFile(file);
    QStringDecoder utf8(QStringConverter::Utf8);
    (void)utf8.decode(bytes);
    // A file of another machine's code page is written again in UTF-8.
    QByteArray contents = utf8.hasError() ? core::fromAnsi(bytes).toUtf8() : bytes;
    // Without this a last line "foo" that lacks its line end would join with a new "bar" into
    // "foobar".
    if (!contents.isEmpty() && !contents.endsWith('\n')) contents += '\n';
    contents += word.toUtf8() + '\n';
    c_.layer.WriteDataFile(path, contents);
}

bool SpellCheck::SpellCheckBox(SpellBox& box, QWidget* owner, bool lastBox) {
    if (!engine_ && !startRun()) {
        c_.state.DialogResult = kCancelled;
        return false;
    }
    QString text = box.text();
    auto finder = std::make_unique<WordFinder>(text);
    // `from` is where the search goes on; `caret` keeps the start of the last word asked about, or
    // 0 when there was none.
    int from = 0;
    int caret = 0;
    while (const std::optional<Word> found = finder->next(from)) {
        // Most words are known: they are looked at in place, and copied only when asked about.
        const QStringView inPlace = QStringView(text).mid(found->start, found->end - found->start);
        from = found->end;
        if (engine_->spell(inPlace)) continue;
        const QString word = inPlace.toString();
        // Compared in lower case: Ignore All on "Foo" also passes over "foo" and "FOO".
        if (ignored_.contains(word.toLower())) continue;
        caret = found->start;
        box.select(found->start, found->end - found->start);
        const SpellAnswer answer = c_.asker.ask(word, engine_->suggest(word), owner);
        switch (answer.action) {
            case SpellAction::Replace:
                box.replace(found->start, found->end, answer.word);
                // The finder holds its own copy of the text, so both are renewed after an edit.
                // The search resumes behind the replacement, which is not checked itself: "alot"
                // at 0 changed to "a lot" goes on from 5.
                text = box.text();
                finder = std::make_unique<WordFinder>(text);
                from = found->start + int(answer.word.size());
                break;
            case SpellAction::Add:
                // The engine accepts the word for the rest of this run, the file for later ones.
                // In lower case it also covers the capitalised form.
                engine_->add(word.toLower());
                addToUserDictionary(word.toLower());
                break;
            case SpellAction::IgnoreAll:
                ignored_.insert(word.toLower());
                break;
            case SpellAction::Ignore:
                break;
            // Replacements already made stay in the box. The run ends even when more boxes were to
            // follow, and false tells the caller so.
            case SpellAction::Cancel:
                c_.state.SwallowKeyPress = true;
                c_.state.DialogResult = kCancelled;
                box.select(found->start, 0);
                endRun();
                return false;
        }
    }
    c_.state.DialogResult = 0;
    box.select(caret, 0);
    // The engine and the ignored words are kept for the next box of the run.
    if (!lastBox) return true;
    c_.messages.show(kSpellCheckComplete.toString(), platform::MessageStyle::Ok);
    endRun();
    return true;
}

}  // namespace ovanta::main_window
