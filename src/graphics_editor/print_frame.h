#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <optional>

#include "core/formats/monitors.h"
#include "core/look/form_look_widgets.h"
#include "graphics_editor/print_layout.h"

namespace ovanta::core {
class LookEnvironment;
}

namespace ovanta::graphics_editor {

// The window a print panel is built into; the captions and the keyboard differ.
enum class PrintFrameKind { Editor, FolderBrowser, SheetBrowser };

// The panel's controls that a letter key can give the focus to.
enum class PrintControl { PrintNow, HideLayout, ClearSelections, FullPage, FirstQuarter, PrinterSetup };

// The browsers' letter keys while the panel is enabled (released, no modifier needed): P or W
// "Print No&w", C or U "Hide Layo&ut", I "Clear Select&ions", G the full page, Q the first
// quarter, and E "Printer Setup", which the sheet browser's thumbnail view takes from T.
std::optional<PrintControl> printControlForKey(int key, bool setupOnT);

// A position's preview Sprint(n): the placed picture stretched over it; a release of any button
// on it chooses the position.
class PrintPreview : public QWidget {
    Q_OBJECT
public:
    PrintPreview(int position, QWidget* parent);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void released(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int position_;
    QImage picture_;
};

// A frame around previews: Picture1(n) in the browsers, where it takes the keyboard focus, red
// while it has it and white once it lost it, and Enter released on it acts as a release on its
// preview. The quarter-page sheet, Picture1(7), answers no Enter.
class PrintPreviewFrame : public QFrame {
    Q_OBJECT
public:
    PrintPreviewFrame(std::optional<int> position, bool takesFocus, QWidget* parent);
    std::optional<int> position() const { return position_; }

signals:
    void entered(int position);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setBack(const QColor& colour);
    std::optional<int> position_;
};

// PrintFrame: the print panel of the editor and of the two browsers, 4935 x 3345 twips. It
// draws the positions and routes the clicks; the rules live in PrintLayout.
class PrintFrame : public QFrame {
    Q_OBJECT
public:
    PrintFrame(PrintFrameKind kind, core::LookEnvironment& env, QWidget* parent);

    // Laid out for the monitor the window is on.
    void applyLook(const core::MonitorInfo& monitor);
    // The previews show what the positions hold.
    void showPositions(const PrintPositions& positions);
    // Hidden and disabled, or shown and enabled.
    void setShown(bool shown);
    bool isShownAndEnabled() const { return isVisible() && isEnabled(); }
    // The panel, its heading and its page labels in one colour.
    void setPanelColour(const QColor& colour);
    // The control a letter key focuses.
    QWidget* control(PrintControl which) const;

    QLabel* Heading = nullptr;  // Label6 in the editor, Label4 in the browsers
    QLabel* PrintFrameX = nullptr;
    std::array<PrintPreview*, kPrintPositionCount> Sprint{};
    // Picture1(0..7): the full page, the half page with its lower half, the four quarter cells
    // and the quarter-page sheet.
    std::array<PrintPreviewFrame*, 8> Picture1{};
    std::array<QLabel*, 3> PageLabels{};
    QLabel* Hint = nullptr;
    QPushButton* PrintCancelBtn = nullptr;
    QPushButton* PrintItBtn = nullptr;
    QPushButton* PrintSetupBtn = nullptr;
    QPushButton* PrintClearBtn = nullptr;

signals:
    // A preview released, or Enter on its frame.
    void positionChosen(int position);
    void printNowClicked();
    void clearClicked();
    void setupClicked();
    void hideClicked();
    void closeClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrintFrameKind kind_;
    core::LookEnvironment& env_;
    core::FormLayout form_;
};

}  // namespace ovanta::graphics_editor
