#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QWidget>

#include "core/look/form_look_widgets.h"
#include "core/look/look_environment.h"

namespace ovanta::main_window {

// The look of the preview's text for the settings' preview font.
struct ViewerFont {
    QString Name;
    double Points = 8;  // at scale 1
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// The clip preview window Viewer: a title strip, the clip's text (Label1) or its thumbnail
// (Picture1), its source line and a bottom row with the font box, the information box and the
// clip identifier. Frameless, on top and never activated by being shown; the user gives it
// the focus only by clicking into it. Its rules live in Preview; this class lays it out and
// reports what the user does.
class Viewer : public QWidget {
    Q_OBJECT
public:
    explicit Viewer(core::LookEnvironment& env, QWidget* parent = nullptr);

    // Lays the window out for the monitor (at most a third of its width) with the font.
    void layOutFor(const core::MonitorInfo& monitor, const ViewerFont& font);
    // The scale it was laid out with (its "Tag").
    double layoutScale() const { return layoutScale_; }
    int layoutMonitorIndex() const { return layoutMonitor_; }
    void setLayoutMonitorIndex(int index) { layoutMonitor_ = index; }

    // Label1's text with its reading direction; SourceLabel's likewise.
    void setClipText(const QString& text, bool rightToLeft);
    void setSourceText(const QString& text, bool rightToLeft);
    void showPicture(const QImage& picture);
    void hidePicture();
    bool pictureShown() const;
    // Font and Information shown while the preview is held still.
    void setHeldBoxesVisible(bool visible);
    void selectText(QPlainTextEdit* box, int start, int length);
    void selectSource(int start, int length);

    // The window's place and size, screen twips.
    core::TwipsBox placeTwips() const;
    void moveToTwips(double left, double top);
    // The picture box's size, twips.
    QSize pictureBoxTwips() const;

    QLabel* Mover = nullptr;
    QLabel* MoverLabel = nullptr;
    QWidget* DisplayFrame = nullptr;
    QPlainTextEdit* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLineEdit* SourceLabel = nullptr;
    QLabel* FontFrame = nullptr;
    QLabel* FontLabel = nullptr;
    QLabel* InfoFrame = nullptr;
    QLabel* InfoCaption = nullptr;
    QLabel* ClipNoFrame = nullptr;
    QLabel* ClipNoCaption = nullptr;

signals:
    // F1..F12: the preview closes.
    void closeKeyPressed();
    void fontClicked();
    // The pointer over the information box (or a click on it), or over the clip identifier.
    void infoTipWanted();
    void clipIdTipWanted();
    // A drag of the title strip ended.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    core::LookEnvironment& env_;
    core::FormLayout form_;
    QImage picture_;
    double layoutScale_ = 1.0;
    int layoutMonitor_ = 0;
    bool copyKeyDown_ = false;
    std::optional<QPoint> dragFrom_;
    QPoint dragWindowFrom_;
};

// The preview's tip texts.
QString clipIdTipText();
QString previewInfoTipText();

}  // namespace ovanta::main_window
