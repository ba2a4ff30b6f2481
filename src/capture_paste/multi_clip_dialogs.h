#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>
#include <optional>

#include "capture_paste/bulk_paste.h"
#include "capture_paste/copy_into.h"
#include "capture_paste/multi_clip_options.h"
#include "capture_paste/multi_copy.h"
#include "capture_paste/separators.h"
#include "core/look/window_chrome.h"

namespace ovanta::capture_paste {

class HelpTopics;

// The small dialogs of the multi-clip operations. Each is shown modally with exec(); accepted
// means OK (or "Go"). Typed characters choose options as the keys of each dialog say; codes go
// into the dialogs' own text boxes directly.

// SplitOptions ("Choose Delimiter").
class SplitOptionsDialog : public core::FramedDialog {
    Q_OBJECT
public:
    SplitOptionsDialog(core::LookEnvironment& env, int splitSeparator, bool onTop,
                       const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QRadioButton*, kSplitSeparatorCount> SeparatorOption{};
    QCheckBox* StripCheck = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // SettingsRecord.SplitSeparator as chosen: the option's index (0 when none), +100 to strip.
    int SplitSeparator() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// JoinOptions ("What would you like between Clips?") and, for the text editor, JoinOptions2
// ("Creating self-splitting clip").
class JoinOptionsDialog : public core::FramedDialog {
    Q_OBJECT
public:
    JoinOptionsDialog(core::LookEnvironment& env, const JoinOptionsChoice& shown, bool textEditor,
                      const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QRadioButton*, kSeparatorCount> SeparatorOption{};  // 14 and 15 are null for the text editor
    QCheckBox* AutoCheck = nullptr;
    QGroupBox* SplitTypeFrame = nullptr;
    std::array<QRadioButton*, 5> SplitTypeOption{};
    QCheckBox* StripCheck = nullptr;
    QGroupBox* SourceFrame = nullptr;
    std::array<QRadioButton*, 3> SourceOption{};
    QCheckBox* SpacesCheck = nullptr;  // null for the text editor
    QCheckBox* StripOnCopyCheck = nullptr;
    QLabel* HelpLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    HelpTopics* help = nullptr;

    JoinOptionsChoice choice() const;
    // Applied at once after every change: the self-splitting box only where it is offered, the
    // split types while it is checked, the source while the blank line is chosen.
    void refreshVisibility();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool textEditor_;
};

// What MultiCopyOptions needs besides the look.
struct MultiCopyOptionsServices {
    std::function<bool()> targetExists;
    // SaveItMCO: the settings (saved) and the sequence's place in "Sequence.dat".
    std::function<void(const MultiCopyChoice&, const QString& sequence, const QStringList& shown)> save;
    std::function<void()> clearSequences;  // "Clear": deletes "Sequence.dat"
};

// MultiCopyOptions ("Multi Cell Copy").
class MultiCopyOptionsDialog : public core::FramedDialog {
    Q_OBJECT
public:
    MultiCopyOptionsDialog(core::LookEnvironment& env, const MultiCopyChoice& shown,
                           const QStringList& previous, MultiCopyOptionsServices services,
                           const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QLineEdit* SequenceText = nullptr;
    std::array<QPushButton*, 6> Codes{};  // Copy, Move Right, Move Left, Move Up, Move Down, Clear
    std::array<QRadioButton*, kSplitSeparatorCount> SeparatorOption{};
    QCheckBox* AutoCheck = nullptr;
    QGroupBox* SplitTypeFrame = nullptr;
    std::array<QRadioButton*, 4> SplitTypeOption{};
    QCheckBox* StripCheck = nullptr;
    std::array<QPushButton*, kMaxSequences> PrevBtn{};
    std::array<QLabel*, kMaxSequences> Prevs{};
    QPushButton* ClearSlots = nullptr;
    QLabel* HelpLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    MultiCopyChoice choice() const;
    // The sequence to run; "" unless accepted.
    QString ResultText() const { return resultText_; }
    void acceptSequence();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dialogKey(QChar key);
    void insertCode(const QString& code);
    void ResizeIt();

    MultiCopyOptionsServices services_;
    bool stripFlag_ = false;
    QString resultText_;
    HelpTopics* help_ = nullptr;
};

// MultiCopy2Form ("Multi-Copy"): accepted for "Go".
class MultiCopyGoWindow : public core::FramedDialog {
    Q_OBJECT
public:
    // place: the remembered position (screen twips), kept up to date while the window is shown.
    MultiCopyGoWindow(core::LookEnvironment& env, std::optional<core::TwipsPoint>& place,
                      const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QPushButton* GoBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // Every 500 ms: the place remembered, the window in front again.
    void keepInFront();

private:
    std::optional<core::TwipsPoint>& place_;
    QTimer* frontTimer_ = nullptr;
};

// CopyIntoSetupForm ("Copy Into Existing Text (Setup)"): loads the texts when made, saves them
// whenever it closes.
class CopyIntoSetupDialog : public core::FramedDialog {
    Q_OBJECT
public:
    CopyIntoSetupDialog(core::LookEnvironment& env, CopyIntoStore& store, int& selected, bool onTop,
                        const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QRadioButton*, kCopyIntoTexts> TextOption{};
    std::array<QLineEdit*, kCopyIntoTexts> TextName{};
    QPlainTextEdit* TextBody = nullptr;
    QLabel* HelpLabel = nullptr;

    int shownText() const { return shown_; }
    // Shows text n (storing the one shown first).
    void selectText(int index);
    // Step 8 of closing: the texts and titles written.
    void saveTexts();
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CopyIntoStore& store_;
    int& selected_;
    CopyIntoSet set_;
    int shown_ = 0;
    bool saved_ = false;
    HelpTopics* help_ = nullptr;
};

// BulkPasteOptions ("Bulk Paste Options").
class BulkPasteOptionsDialog : public core::FramedDialog {
    Q_OBJECT
public:
    BulkPasteOptionsDialog(core::LookEnvironment& env, const BulkPasteSettings& settings, bool showClearBox,
                           bool onTop, const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QRadioButton*, 5> PasteAsOption{};
    std::array<QRadioButton*, 3> TargetOption{};
    QCheckBox* OrderOption = nullptr;
    QCheckBox* ClearCheck = nullptr;  // clear the slots
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The choices shown; Reverse starts unchecked at every opening.
    BulkPasteSettings choices() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showChoices(const BulkPasteSettings& choices);
    BulkPasteSettings base_;
};

// BulkPasteChoice ("Paste..."): the answer for one clip.
class BulkPasteChoiceWindow : public core::FramedDialog {
    Q_OBJECT
public:
    BulkPasteChoiceWindow(core::LookEnvironment& env, const QString& caption, bool clipboardSlot,
                          const core::MonitorInfo& monitor, QWidget* parent = nullptr);

    QLabel* LibFrame = nullptr;
    std::array<QPushButton*, 3> Buttons{};  // Regular, Plain Text, Cancel
    BulkPasteChoiceAnswer answer() const { return answer_; }
    void cancel() override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void answer(BulkPasteChoiceAnswer answer);
    BulkPasteChoiceAnswer answer_ = BulkPasteChoiceAnswer::Cancel;
};

}  // namespace ovanta::capture_paste
