#include "core/look/look_environment.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cmath>
#include <limits>

namespace ovanta::core {

namespace {

double distanceToBox(QPointF point, const LookMonitor& m) {
    const double dx =
        point.x() < m.Left ? m.Left - point.x() : (point.x() > m.right() ? point.x() - m.right() : 0);
    const double dy =
        point.y() < m.Top ? m.Top - point.y() : (point.y() > m.bottom() ? point.y() - m.bottom() : 0);
    return std::hypot(dx, dy);
}

bool holds(const LookMonitor& m, QPointF point) {
    return point.x() >= m.Left && point.x() < m.right() && point.y() >= m.Top && point.y() < m.bottom();
}

}  // namespace

LookEnvironment::LookEnvironment(platform::MessageBox& messages, platform::Sound& sound,
                                 platform::TextMeasure& measure, QString programFolder)
    : messages_(messages), sound_(sound), measure_(measure), programFolder_(std::move(programFolder)) {
    setMonitors({});
    pointerPosition = [] { return QCursor::pos(); };
    leftButtonDown = [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); };
}

void LookEnvironment::setMonitors(std::vector<LookMonitor> monitors) {
    monitors_ = std::move(monitors);
    if (monitors_.empty())
        monitors_.push_back({1, 0, 0, 1920 * kLookTwipsPerPixel, 1080 * kLookTwipsPerPixel, 1.0});
}

LookMonitor LookEnvironment::monitor(int index) const {
    if (index < 0 || index >= int(monitors_.size())) return monitors_.front();
    return monitors_[std::size_t(index)];
}

int LookEnvironment::MonitorIndexOfForm(const TwipsBox& window) const {
    const QPointF corner(window.Left, window.Top);
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        if (holds(monitors_[i], corner)) return int(i);
        const double d = distanceToBox(corner, monitors_[i]);
        if (d < best) {
            best = d;
            nearest = int(i);
        }
    }
    return nearest;
}

int LookEnvironment::monitorIndexOfPoint(QPointF point) const {
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        if (holds(monitors_[i], point)) return int(i);
    }
    return 0;
}

std::optional<QString> LookEnvironment::pressedPicture() {
    const QString path = programFolder_ + QStringLiteral("/Green.jpg");
    if (pictureState_ == PictureState::Unknown) {
        pictureState_ = QImage(path).isNull() ? PictureState::Missing : PictureState::Present;
        if (pictureState_ == PictureState::Missing) {
            messages_.show(QStringLiteral("The file Green.jpg in the program folder is missing or corrupt. "
                                          "Please re-install to replace it."),
                           platform::MessageStyle::Ok);
        }
    }
    if (pictureState_ == PictureState::Missing) return std::nullopt;
    return path;
}

std::vector<LookMonitor> monitorsOfScreens() {
    std::vector<LookMonitor> monitors;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect r = screens[i]->geometry();
        monitors.push_back({qint64(i + 1), r.x() * kLookTwipsPerPixel, r.y() * kLookTwipsPerPixel,
                            r.width() * kLookTwipsPerPixel, r.height() * kLookTwipsPerPixel, 1.0});
    }
    return monitors;
}

}  // namespace ovanta::core
