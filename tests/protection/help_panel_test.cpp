// The help keys of the protection dialogs and their help panel, offscreen.
#include "protection/help_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using namespace ovanta::protection;

class EventLog : public QObject {
public:
    QList<QObject*> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) seen << watched;
        return false;
    }
};

TEST(HelpKeys, AWatchedControlGivesItsKeyAndSendsItsEventsToTheDialog) {
    QWidget dialog;
    auto* button = new QWidget(&dialog);
    auto* other = new QWidget(&dialog);
    EventLog log;
    HelpKeys help;
    help.watch(button, QStringLiteral("off"), &log);

    EXPECT_TRUE(button->testAttribute(Qt::WA_Hover));
    EXPECT_EQ(help.keyOf(button), QStringLiteral("off"));
    EXPECT_EQ(help.entered(button), QStringLiteral("off"));
    EXPECT_EQ(help.keyOf(other), std::nullopt);
    EXPECT_EQ(help.entered(other), std::nullopt);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    QCoreApplication::sendEvent(other, &enter);
    EXPECT_EQ(log.seen, QList<QObject*>{button});
}

TEST(HelpKeys, AKeyIsShownOnceUntilAnotherTakesItsPlace) {
    HelpKeys help;
    EXPECT_TRUE(help.shown().isEmpty());
    EXPECT_FALSE(help.show(QString()));  // nothing shown yet is the empty key
    EXPECT_TRUE(help.show(QStringLiteral("pass")));
    EXPECT_EQ(help.shown(), QStringLiteral("pass"));
    EXPECT_FALSE(help.show(QStringLiteral("pass")));
    EXPECT_TRUE(help.show(QStringLiteral("help")));
    EXPECT_TRUE(help.show(QStringLiteral("pass")));
}

TEST(HelpPanel, TheLabelWrapsInsideTheFrameAtItsInset) {
    QWidget dialog;
    core::FormLayout form(QStringLiteral("Options"), 7200, 7860);
    QWidget* frame = nullptr;
    QLabel* label = addHelpPanel(form, &dialog, {240, 5580, 6720, 2160}, &frame);

    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(qobject_cast<QFrame*>(frame)->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(frame->parentWidget(), &dialog);
    EXPECT_EQ(label->parentWidget(), frame);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(form.widget(QStringLiteral("HelpFrame")), frame);
    EXPECT_EQ(form.widget(QStringLiteral("HelpLabel")), label);
    EXPECT_EQ(form.find(QStringLiteral("HelpFrame"))->Place, (core::TwipsBox{240, 5580, 6720, 2160}));
    EXPECT_EQ(form.find(QStringLiteral("HelpLabel"))->Place, (core::TwipsBox{120, 60, 6480, 2040}));
}

}  // namespace
