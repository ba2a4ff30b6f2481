#pragma once

#include <QFrame>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

#include "core/store/numbered_names.h"
#include "graphics_editor/crop_lines.h"
#include "picture_browser/touch_up.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QKeyEvent;
class QMouseEvent;

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

class PictureBrowserWindow;

// What the touch-up tools ask of the program.
class TouchUpHost {
public:
    virtual ~TouchUpHost() = default;
    virtual int largeGraphicFormat() = 0;  // SettingsRecord.LargeGraphicFormat: 0 JPEG, 1 Bitmap
    virtual core::SaveAsSuggestion saveAsSuggestion() = 0;
    virtual core::NumberedNames& numberedNames() = 0;
    virtual platform::FileDialogs& fileDialogs() = 0;
    // The preview's picture area (pixels), which bounds a clip's thumbnail.
    virtual QSize clipThumbnailBox() = 0;
    // GifWarnForm, centred over the browser or placed for the strip's "Rotate": true for
    // "Continue".
    virtual bool askTransparencyWarning(QWidget* browser, std::optional<StripWarnAnchor> strip) = 0;
    // SaveCrop (folder browser) or SaveCrop2 (sheet browser) at the browser's top-left: true for
    // "Save Crop".
    virtual bool askSaveCrop(QWidget* browser, BrowserKind kind) = 0;
    // The uncropped picture on the clipboard without the own marker, set once.
    virtual void putUncroppedPicture(const QImage& picture) = 0;
    virtual void showTouchUpMessage(const QString& text) = 0;  // style 48
    // Rotateit's turn; a null picture when it failed.
    virtual QImage turnedPicture(const QImage& picture, bool anticlockwise) {
        return turnQuarter(picture, anticlockwise);
    }
};

// A panel that its title label drags.
class TouchUpPanel : public QFrame {
    Q_OBJECT
public:
    TouchUpPanel(const QString& name, const QString& title, QWidget* browser);
    QLabel* Mover = nullptr;
    QLabel* CloseLabel = nullptr;  // " x", or none

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint dragLast_;
};

// The touch-up tools of one browser window: crop, red eye, photo enhance, the quarter turns and
// "Save &As...", with their panels, the crop lines over the single view and the save routine
// SaveFiles. The window's buttons, keys and pointer reach them through the window's hooks.
class TouchUpTools : public QObject {
    Q_OBJECT
public:
    enum class Mode { None, Crop, RedEye, Photo };

    TouchUpTools(PictureBrowserWindow& window, platform::FileSystem& files, TouchUpHost& host);
    ~TouchUpTools() override;

    Mode mode() const { return mode_; }
    // The panel of the mode shows (the window's release leaves the control panel alone).
    bool panelShown() const;

    // SaveOriginalPic: the shown picture becomes the kept picture.
    void pictureShown();
    // The buttons.
    void CropBtn();
    void RedEyeBtn();
    void PHotoEnhanceBtn();
    void RotateBtn(Qt::MouseButton button);
    void ThumbRotateBtn(Qt::MouseButton button);
    void SaveAsBtn();
    void CropDoItBtn();
    void CropCancelBtn();
    void RemoveRedEye();
    void UndoRedEye();
    void SaveRedEye();
    void ExitRedEye();
    void PhotoOption(int index);  // 0 Undo, 1 Save Changes, 2 Exit, 3 Redo
    void setSlider(PhotoSlider slider, int value);

    // The window's hooks: Esc for the open panel, the arrows' nudges, the panel letters; the
    // pointer over the single view; a resize of the window. True when the tools took it.
    bool escape();
    bool keyReleased(QKeyEvent* event);
    bool pointerPressed(QPoint at, Qt::MouseButton button);
    // False when the pointer is inside the lines (the picture's own move may follow).
    bool pointerMoved(QPoint at, Qt::MouseButtons buttons);
    void windowResized();

    // The four crop lines in window pixels (top, bottom, left, right) and the size caption.
    const graphics_editor::CropLines* lines() const { return lines_.get(); }
    QWidget* cropLine(int index) const { return lineBoxes_[std::size_t(index)]; }
    QString cropSizeText() const;
    const QImage& kept() const { return kept_; }

    TouchUpPanel* CropFrame = nullptr;
    TouchUpPanel* RedEyeFrame = nullptr;
    TouchUpPanel* PhotoFrame = nullptr;
    QPushButton* CropDoIt = nullptr;
    QPushButton* CropCancel = nullptr;
    QLabel* ShowCropSize = nullptr;
    std::array<QPushButton*, 2> RedEyeOptionsBtn{};
    QPushButton* UndoBtn = nullptr;
    QPushButton* SaveRedEyeBtn = nullptr;
    std::array<QPushButton*, 4> PhotoOptionsBtn{};
    std::array<QSlider*, kPhotoSliders> Slider{};
    std::array<QLabel*, kPhotoSliders> SliderValue{};
    QPushButton* ThumbRotate = nullptr;

protected:
    // The turn buttons' right-button release turns the other way; the panels' " x" exits.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCropFrame();
    void buildRedEyeFrame();
    void buildPhotoFrame();
    void connectButtons();
    void startMode(Mode mode, TouchUpPanel* panel);
    void endMode();
    void placeLines();
    void showLines();
    void setLineColour(QColor colour);
    void runFilters();
    void showSliders(const PhotoValues& values);
    // SaveFiles for the entry at `position`, with the picture it now holds; false on failure.
    bool SaveFiles(int position, const QImage& picture);
    bool warnFirst(int position, std::optional<StripWarnAnchor> strip = std::nullopt);
    core::TwipsBox shownBox() const;
    core::TwipsBox innerOnPicture() const;
    QRect innerSourcePixels() const;
    int currentPosition() const;

    PictureBrowserWindow& window_;
    platform::FileSystem& files_;
    TouchUpHost& host_;
    Mode mode_ = Mode::None;
    QImage kept_;
    std::unique_ptr<graphics_editor::CropLines> lines_;
    std::unique_ptr<graphics_editor::CropDrag> drag_;
    std::array<QWidget*, 4> lineBoxes_{};
    QColor lineColour_ = Qt::red;
    std::optional<PhotoEnhance> photo_;
    bool preview_ = false;
};

}  // namespace ovanta::picture_browser
