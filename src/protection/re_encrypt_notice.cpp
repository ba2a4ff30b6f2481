#include "protection/re_encrypt_notice.h"

#include <algorithm>

namespace ovanta::protection {

namespace {
constexpr double kBoxWidth = 4200;
}  // namespace

double progressBarWidth(double boxWidth, int done, int total) {
    if (total <= 0) return boxWidth;
    return std::min(boxWidth, 60 + boxWidth * std::clamp(done, 0, total) / total);
}

ReEncryptNotice::ReEncryptNotice(core::LookEnvironment& env, const core::MonitorInfo& monitor,
                                 QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("ReEncryptNotice"), 4800, 1740,
                         core::ChromeParts::titleStripOnly(true, true), parent) {
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    Message = core::addLabel(f, this, QStringLiteral("Message"),
                             QStringLiteral("Please wait .... Re-encrypting files"),
                             {300, 540, kBoxWidth, 300}, 9.75, Qt::AlignCenter);
    Box = new QWidget(this);
    Box->setObjectName(QStringLiteral("Box"));
    Box->setStyleSheet(QStringLiteral("#Box { background: white; border: 1px solid #808080; }"));
    f.add(Box, QStringLiteral("Box"), {300, 1020, kBoxWidth, 300}, 0);
    Bar = new QWidget(Box);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setStyleSheet(QStringLiteral("#Bar { background: #000080; }"));
    f.add(Bar, QStringLiteral("Bar"), {0, 0, 60, 300}, 0);
    chrome().load(monitor);
}

void ReEncryptNotice::progress(int done, int total) {
    const double width = progressBarWidth(kBoxWidth, done, total);
    Bar->resize(std::max(1, int(width * Box->width() / kBoxWidth)), Box->height());
}

}  // namespace ovanta::protection
