#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace ovanta::core {
struct AppState;
class FileLayer;
}  // namespace ovanta::core
namespace ovanta::platform {
class MessageBox;
}

namespace ovanta::main_window {

// What the spelling check asks of a dictionary.
class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    virtual bool spell(QStringView word) = 0;
    virtual QStringList suggest(const QString& word) = 0;
    // Accepted for as long as the engine lives.
    virtual void add(const QString& word) = 0;
};

// A dictionary's pair of files.
struct DictionaryFiles {
    QString aff;
    QString dic;
};

// Where dictionaries are looked for: the folders in order, for the language and then for "en_US".
struct DictionarySearch {
    QStringList folders;
    QString language;
};

// The program's folder, then the system's hunspell folders; the user's locale.
DictionarySearch programDictionarySearch(const QString& programFolder);

// The first folder holding both files of the language, else of "en_US".
std::optional<DictionaryFiles> findDictionary(const DictionarySearch& search);

// The message for a dictionary that is not found: the file, the folders searched.
QString missingDictionaryMessage(const DictionarySearch& search, const QString& programTitle);

// hunspell over one dictionary.
class HunspellEngine : public SpellEngine {
public:
    // Nothing when the files cannot be read.
    static std::unique_ptr<HunspellEngine> open(const DictionaryFiles& files);
    ~HunspellEngine() override;

    bool spell(QStringView word) override;
    QStringList suggest(const QString& word) override;
    void add(const QString& word) override;

private:
    struct Impl;
    explicit HunspellEngine(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Where engines come from: the dictionary found for the run, or the reason there is none.
class SpellEngines {
public:
    virtual ~SpellEngines() = default;
    // Nothing, with `missing` set to the message, when no dictionary can be had.
    virtual std::unique_ptr<SpellEngine> open(QString& missing) = 0;
};

class HunspellEngines : public SpellEngines {
public:
    HunspellEngines(DictionarySearch search, QString programTitle)
        : search_(std::move(search)), programTitle_(std::move(programTitle)) {}
    std::unique_ptr<SpellEngine> open(QString& missing) override;

private:
    DictionarySearch search_;
    QString programTitle_;
};

// The user dictionary "Dict25.u": UTF-8, one word per line. A file that is not UTF-8 is read as
// Windows-1252; lines over 100 characters and words beyond 100,000 are passed over.
QStringList readUserWords(const QByteArray& bytes);
inline constexpr int kUserWordMaxChars = 100;
inline constexpr int kUserWordsMax = 100000;

// Any text box whose spelling is checked; positions 0-based in its text.
class SpellBox {
public:
    virtual ~SpellBox() = default;
    virtual QString text() const = 0;
    // Selects, scrolls into view and repaints.
    virtual void select(int start, int length) = 0;
    // The text from `start` to `end` becomes `word`; the rest stays.
    virtual void replace(int start, int end, const QString& word) = 0;
};

enum class SpellAction { Replace, Add, Ignore, IgnoreAll, Cancel };

struct SpellAnswer {
    SpellAction action = SpellAction::Ignore;
    QString word;  // the replacement
};

// The dialog for an unknown word.
class SpellAsker {
public:
    virtual ~SpellAsker() = default;
    virtual SpellAnswer ask(const QString& word, const QStringList& suggestions, QWidget* owner) = 0;
};

struct SpellCheckContext {
    core::AppState& state;
    core::FileLayer& layer;
    platform::MessageBox& messages;
    SpellEngines& engines;
    SpellAsker& asker;
};

inline constexpr QStringView kSpellCheckComplete = u"Spell Check Complete";

// SPELL.SpellCheckBox and the run it belongs to: the engine, with the user dictionary, is made
// at the first box of a run; words ignored for good hold until the run ends after its last box
// or a cancel.
class SpellCheck {
public:
    explicit SpellCheck(SpellCheckContext context) : c_(context) {}

    // Checks the box's words; DialogResult 1 (and false) when cancelled or when no dictionary
    // could be had, else 0. After the last box "Spell Check Complete" is shown.
    bool SpellCheckBox(SpellBox& box, QWidget* owner, bool lastBox);

private:
    bool startRun();
    void endRun();
    void addToUserDictionary(const QString& word);
    QString userDictionaryPath() const;

    SpellCheckContext c_;
    std::unique_ptr<SpellEngine> engine_;
    QSet<QString> ignored_;
};

}  // namespace ovanta::main_window
