/*
 * Carries a print layout to a real page device: PagedPrintSurface converts between twips and the
 * device's units, and PrintRoad::printNow runs the whole job. It checks for a picture, settles the
 * output, starts the job, lets the layout draw and then reports a failure.
 */
#include "graphics_editor/print_road.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPagedPaintDevice>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer_setup.h"

namespace ovanta::graphics_editor {

namespace {

// A point is 1/72 inch and a twip 1/1440, so a page 612 points wide is 12240 twips.
constexpr double kTwipsPerPoint = 20;

QRectF twipsOf(const QRectF& points) {
    return {points.x() * kTwipsPerPoint, points.y() * kTwipsPerPoint, points.width() * kTwipsPerPoint,
            points.height() * kTwipsPerPoint};
}

}  // namespace

QRectF PagedPrintSurface::paperTwips() {
    return twipsOf(device_.pageLayout().fullRect(QPageLayout::Point));
}

QRectF PagedPrintSurface::printableTwips() {
    return twipsOf(device_.pageLayout().paintRect(QPageLayout::Point));
}

bool PagedPrintSurface::begin() {
    return painter_.begin(&device_);
}

void PagedPrintSurface::drawImage(const QRectF& place, const QImage& picture) {
    // The painter's origin is the printable area's corner, in device dots.
    const double x = device_.logicalDpiX() / 1440.0, y = device_.logicalDpiY() / 1440.0;
    // Set for each picture, after begin(), because QPainter::begin() resets the painter's
    // settings.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    // Twips become dots by dpi / 1440, each axis by its own resolution: at 1200 dpi, 720 twips are
    // 600 dots.
    painter_.drawImage(QRectF(place.x() * x, place.y() * y, place.width() * x, place.height() * y), picture);
}

bool PagedPrintSurface::end() {
    return painter_.isActive() && painter_.end();
}

PrintResult PrintRoad::printNow(PrintLayout& layout, QWidget* owner) {
    // Asked first, so that no file dialog opens for an empty layout.
    if (!layout.positions().holdsPicture()) return PrintResult::NothingPrinted;
    printer_.setPageOrientation(QPageLayout::Portrait);
    const std::optional<QString> pdf =
        platform::choosePdfFile(printer_, dialogs_, owner, QStringLiteral("Pictures.pdf"));
    if (!pdf) {
        messages_.show(platform::kNothingPrintedMessage.toString(), platform::MessageStyle::Ok);
        return PrintResult::NothingPrinted;
    }
    // The arrow with the hourglass while the page is made and sent.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Starts as Failed so that a job that could not be started is reported like one that broke
    // off.
    PrintResult result = PrintResult::Failed;
    if (const std::unique_ptr<platform::PrintJob> job = platform::startPrintJob(printer_, *pdf)) {
        // Declared after the job and so destroyed before it: the painter inside must not outlive
        // the device it draws on.
        PagedPrintSurface surface(job->device());
        result = layout.PrintNow(surface);
        if (result == PrintResult::Printed && !job->finish()) result = PrintResult::Failed;
    }
    // Override cursors stack, so each one set needs one restore; a return added above would leave
    // the busy cursor on.
    QGuiApplication::restoreOverrideCursor();
    if (result == PrintResult::Failed)
        messages_.show(platform::kPageNotPrintedMessage.toString(), platform::MessageStyle::Ok);
    return result;
}

void PrintRoad::printerSetup(QWidget* owner) {
    printer_.SetPrinterOrientation(owner);
}

}  // namespace ovanta::graphics_editor
