#pragma once

#include <QByteArray>

#include <array>

#include "menus_options/menu_window.h"

class QPushButton;

namespace ovanta::core {
class OptionsCopyCommandsPort;
}

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::menus_options {

// What the Copy menu reads and changes beyond its commands.
class CopyMenuHost {
public:
    virtual ~CopyMenuHost() = default;
    virtual void SaveSettings() = 0;      // Utils.SaveSettings
    virtual void SetCaptureChecks() = 0;  // Edit.SetCaptureChecks
    // Copies made in some programs are not captured.
    virtual bool ProgramsExcluded() = 0;
    // A name waits for the next captured clip.
    virtual bool NextClipNameWaiting() = 0;
    // The copy-into setup window is shown; closing it saves its texts.
    virtual bool CopyIntoSetupOpen() = 0;
    virtual void UnloadCopyIntoSetup() = 0;
    // A page of the program's help folder.
    virtual void ShowHelpFile(const QString& name) = 0;
};

inline constexpr int kCopyMenuItems = 22;
inline constexpr int kFirstCopyIntoItem = 10;
inline constexpr int kFirstLeadItem = 15;
inline constexpr int kFirstTrailItem = 19;

// What the Copy menu's ticks and blinks show.
struct CopyMenuFacts {
    int captureMode = 1;
    bool programsExcluded = false;
    bool excludeDuplicates = true;  // consecutive repeats are skipped
    bool nextClipNameWaiting = false;
    int copyIntoIndex = -1;
    int lazyMouseLead = 0;
    int lazyMouseTrail = 0;
};

struct CopyMenuMarks {
    std::array<bool, kCopyMenuItems> ticked{};
    std::array<bool, kCopyMenuItems> blinking{};
    bool anyBlinking() const;
};

// The ticks and the blinking ticks: every capture setting out of its ordinary state blinks.
CopyMenuMarks copyMenuMarks(const CopyMenuFacts& facts);

// Items 10..14 from the bytes of "Copies.dat": " 1: Into <name>" enabled, or "(Empty)" greyed.
std::array<MenuItem, 5> copyIntoItems(const QByteArray& copiesDat);

// The lazy-mouse option after choosing the option `chosen` (100..400 lead, 1..3 trail): the
// option already set switches off, any other becomes the chosen one.
int toggledLazyOption(int current, int chosen);

std::vector<MenuItem> copyMenuItems();

// NewMenuCopy: what copies of other programs are captured and how.
class CopyMenu : public MenuWindow {
    Q_OBJECT
public:
    CopyMenu(MenuWindowServices services, CopyMenuHost& host, core::OptionsCopyCommandsPort& commands,
             platform::FileSystem& files, QWidget* parent = nullptr);

    // The setup window closed, the pre-defined texts read, the ticks and blinks set.
    void Setup();
    void Clicked(int index, int button) override;
    void keyUp(int keyCode, int shift) override;
    void HelpBtn_Click();
    bool blinking(int index) const { return marks_.blinking[std::size_t(index)]; }
    QPushButton* helpButton() const { return helpBtn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void readCopyIntoItems();

    CopyMenuHost& host_;
    core::OptionsCopyCommandsPort& commands_;
    platform::FileSystem& files_;
    QPushButton* helpBtn_ = nullptr;
    CopyMenuMarks marks_;
};

}  // namespace ovanta::menus_options
