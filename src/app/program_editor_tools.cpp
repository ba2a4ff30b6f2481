/*
 * Serves the text editor's tools with help pictures, a font dialog and the capture of a mouse
 * position. Each request stands alone; the results of the dialogs are turned into values that keep
 * a cancel apart from an answer.
 */
#include "app/program_editor_tools.h"

#include <QFontDialog>
#include <QPainter>

namespace ovanta::app {

ProgramEditorTools::ProgramEditorTools(platform::FileDialogs& dialogs, core::NumberedNames& names,
                                       core::MainWindowFramePort& mainWindow,
                                       script::ScriptWindowsPort& scriptWindows, core::Sounds& sounds,
                                       platform::WindowSystem& windows, core::Icons& icons,
                                       platform::PrinterSetup& printer, QString programFolder)
    : dialogs_(dialogs),
      names_(names),
      mainWindow_(mainWindow),
      scriptWindows_(scriptWindows),
      sounds_(sounds),
      windows_(windows),
      icons_(icons),
      printer_(printer),
      programFolder_(std::move(programFolder)) {}

QPixmap ProgramEditorTools::HelpPicture(text_editor::PickerPicture picture) {
    // The name is appended without a separator, so `programFolder_` must end in one.
    if (picture == text_editor::PickerPicture::MousePosition)
        return QPixmap(programFolder_ + QStringLiteral("HelpMousePosition.png"));
    if (picture != text_editor::PickerPicture::ClipIdentifier) return {};
    QPixmap preview(programFolder_ + QStringLiteral("HelpClipIdentifier.png"));
    // A picture that failed to load is returned as it is, since a painter cannot draw on a null
    // pixmap.
    if (preview.isNull()) return preview;
    // A red arrow at the clip identifier in the window's lower right corner.
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    // The points are fractions of the picture's size, so the arrow scales with it: at 1000 by 500
    // the tip is at (700, 470) and the tail at (420, 350).
    const QPointF tip(preview.width() * 0.70, preview.height() * 0.94);
    const QPointF tail(preview.width() * 0.42, preview.height() * 0.70);
    QLineF back(tip, tail);
    // Shortening keeps the start at the tip, so the line's end moves to 18 pixels from the tip
    // towards the tail.
    back.setLength(18);
    QLineF left = back;
    QLineF right = back;
    left.setAngle(back.angle() + 25);
    right.setAngle(back.angle() - 25);
    painter.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(tail, back.p2()));
    // Without a pen the head is filled only, not widened by an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawPolygon(QPolygonF({tip, left.p2(), right.p2()}));
    return preview;
}

ProgramEditorTools::~ProgramEditorTools() = default;

std::optional<QFont> ProgramEditorTools::chooseFont(const QFont& initial, QWidget* owner) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, owner, QString(), QFontDialog::DontUseNativeDialog);
    // `ok` has to be tested: on a cancel getFont still returns a font, the initial one.
    if (!ok) return std::nullopt;
    return font;
}

text_editor::MouseCapture ProgramEditorTools::CaptureMousePosition() {
    const script::MouseAnswer answer = scriptWindows_.MouseForm();
    // Tested first, so a cancelled capture is reported as such even if the clipboard was locked
    // too.
    if (answer.Cancelled) return text_editor::MouseCapture::Cancelled;
    return answer.ClipboardLocked ? text_editor::MouseCapture::ClipboardLocked
                                  : text_editor::MouseCapture::Captured;
}

}  // namespace ovanta::app
