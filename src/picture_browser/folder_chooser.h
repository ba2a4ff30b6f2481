#pragma once

#include <QString>

#include <optional>

#include "core/look/window_chrome.h"
#include "core/ports/picture_browser_port.h"
#include "picture_browser/browser_files.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

// The folder check of the chooser on Linux: an existing folder named by an absolute path, and
// never the file system's root (a walk of the whole file system).
bool usableFolder(platform::FileSystem& files, const QString& text);

// The folder chooser's rules without a window: the text box, the recent list, the keyboard
// position (0 the text box, 1 "Browse", 2 the check box, 3 "OK", 4 "Cancel", 5 to 10 the recent
// entries) and the answers.
class FolderChooserModel {
public:
    FolderChooserModel(RecentFolders recent, bool subFolders);

    QString text;
    bool subFolders = false;
    int position = 0;
    int hover = -1;
    const RecentFolders& recent() const { return recent_; }

    void tab();
    void backTab();
    void down();
    void up();
    // Enter in the text box: "OK" at position 0 (true), or the highlighted entry copied into
    // the text box at positions 5 to 10.
    bool enterAsksOk();
    void takeEntry(int index);  // a click on an entry, or an entry dropped on the text box
    void deleteEntry(int index);
    void swap(int a, int b);

    enum class Ok { Empty, Refused, Chosen };
    // "OK": a usable folder goes to the top of the list.
    Ok ok(platform::FileSystem& files);
    // The answer when the window closes: a cancel, or the folder check once more.
    core::FolderChoice closeAnswer(bool cancelled, platform::FileSystem& files) const;

private:
    RecentFolders recent_;
};

// What the chooser needs of the program beyond its look.
class FolderChooserHost {
public:
    virtual ~FolderChooserHost() = default;
    // The shell's folder picker titled "Please select a folder."; "" when cancelled.
    virtual QString BrowseForFolder(QWidget* owner) = 0;
    virtual void playExclamation() = 0;
};

// SlideshowDir, "Picture Browser": modal; answers through answer() once closed.
class SlideshowDir : public core::FramedDialog {
    Q_OBJECT
public:
    // Opened 60 twips right of and below `mainWindowCorner` (screen twips) when it is given, else
    // centred on `monitor`.
    SlideshowDir(core::LookEnvironment& env, platform::FileSystem& files, FolderChooserHost& host,
                 QString dataFolder, bool subFolders, const core::MonitorInfo& monitor,
                 std::optional<core::TwipsPoint> mainWindowCorner = std::nullopt, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QCheckBox* SubFolderCheck = nullptr;
    QLabel* SubFolderLabel = nullptr;
    QPushButton* OKBtn(int index) const { return okButtons_[index]; }
    QLabel* Lasts(int index) const { return lasts_[std::size_t(index)]; }
    QLabel* DelRecent(int index) const { return dels_[std::size_t(index)]; }

    core::FolderChoice answer() const { return answer_; }
    const FolderChooserModel& model() const { return model_; }
    // The folder and sub-folder choice once the answer is Chosen.
    QString BrowsePictureFolder() const { return model_.text; }
    bool BrowseSubFolders() const { return model_.subFolders; }

    // ShowTabbing: the focus and the highlight for the keyboard position.
    void ShowTabbing();
    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    // The system's close, and the owner's, cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    void okPressed();
    void showEntries();
    void highlight(int entry);
    bool key(QKeyEvent& event);

    platform::FileSystem& files_;
    FolderChooserHost& host_;
    QString dataFolder_;
    FolderChooserModel model_;
    std::array<QLabel*, kRecentFolderCount> lasts_{};
    std::array<QLabel*, kRecentFolderCount> dels_{};
    QPushButton* okButtons_[2] = {};
    core::FolderChoice answer_ = core::FolderChoice::Cancelled;
    bool cancelled_ = false;
    // The key that opened the chooser comes up in it: a release without its press is dropped.
    bool pressSeen_ = false;
    int pressedEntry_ = -1;
    QPoint pressPoint_;
    QPoint lastHoverPoint_;
};

}  // namespace ovanta::picture_browser
