#include "core/look/look_environment.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>

namespace ovanta::core {

LookEnvironment::LookEnvironment(LookServices services, const SettingsRecord& settings,
                                 const MonitorTable& monitors, QString programFolder)
    : services_(services),
      settings_(settings),
      monitors_(monitors),
      programFolder_(std::move(programFolder)) {
    pointerPosition = [] { return QCursor::pos(); };
    leftButtonDown = [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); };
}

int LookEnvironment::monitorIndexOfPoint(QPointF point) const {
    for (int i = 0; i < monitors_.size(); ++i) {
        const MonitorInfo& m = monitors_.at(i);
        if (point.x() >= m.Left && point.x() < m.Right && point.y() >= m.Top && point.y() < m.Bottom)
            return i;
    }
    return 0;
}

std::optional<QString> LookEnvironment::pressedPicture() {
    const QString path = programFolder_ + QStringLiteral("/Green.jpg");
    if (pictureState_ == PictureState::Unknown) {
        pictureState_ = QImage(path).isNull() ? PictureState::Missing : PictureState::Present;
        if (pictureState_ == PictureState::Missing) {
            services_.messages.show(
                QStringLiteral("The file Green.jpg in the program folder is missing or corrupt. "
                               "Please re-install to replace it."),
                platform::MessageStyle::Ok);
        }
    }
    if (pictureState_ == PictureState::Missing) return std::nullopt;
    return path;
}

}  // namespace ovanta::core
